/*
 * Gives windows a title bar without buttons by replacing their window flags, optionally fixing
 * their size and recording that in a property. It also refuses the window manager's close through
 * an event-filter child. The child's object name lets refusesWindowManagerClose find it again, so
 * a window gets at most one guard.
 */
#include "TitleBar.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

const char *const FixedBorder = "belvokFixedBorder";
const char *const CloseGuardName = "belvokCloseGuard";

// Refuses the window manager's request to close the window (its close button, Alt+F4); the
// program's own close() still closes it.
class CloseGuard : public QObject
{
public:
    explicit CloseGuard(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QLatin1String(CloseGuardName));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A close from the window system is spontaneous; the program's own close() is not and
        // passes through.
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void withoutTitleBarButtons(QWidget *window, Sizing sizing)
{
    const Qt::WindowFlags type = window->windowFlags() & Qt::WindowType_Mask;
    // A plain widget becomes a top-level Window, and any other type is kept. CustomizeWindowHint
    // with only WindowTitleHint drops the other button hints.
    window->setWindowFlags((type == Qt::Widget ? Qt::Window : type) | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint);
    if (sizing == Sizing::Fixed) {
        window->setProperty(FixedBorder, true);
        // Fixed at the size the window has now.
        window->setFixedSize(window->size());
    }
}

void refuseWindowManagerClose(QWidget *window)
{
    if (!refusesWindowManagerClose(window))
        window->installEventFilter(new CloseGuard(window));
}

bool refusesWindowManagerClose(const QWidget *window)
{
    return window->findChild<QObject *>(QLatin1String(CloseGuardName), Qt::FindDirectChildrenOnly);
}

bool hasFixedBorder(const QWidget *window)
{
    return window->property(FixedBorder).toBool();
}

} // namespace ui
