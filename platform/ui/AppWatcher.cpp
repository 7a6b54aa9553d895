/*
 * Forwards every event reaching the application to a callback through an event filter, one filter
 * per object name.
 */
#include "AppWatcher.h"

#include <QApplication>

namespace ui {

namespace {

class Watcher : public QObject
{
public:
    Watcher(QObject *parent, const QString &name, std::function<void(QObject *, QEvent *)> watch)
        : QObject(parent)
        , m_watch(std::move(watch))
    {
        setObjectName(name);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_watch(watched, event);
        // False lets every event go on to its object unchanged.
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> m_watch;
};

} // namespace

void watchApplication(QApplication &app, const QString &name,
                      std::function<void(QObject *, QEvent *)> watch)
{
    // The watcher itself, a direct child named `name`, marks the name as taken.
    if (!app.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        app.installEventFilter(new Watcher(&app, name, std::move(watch)));
}

} // namespace ui
