#include "ToolWindow.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

    class ToolWindowKeeper : public QObject
    {
    public:
        ToolWindowKeeper(QWidget *tool, QWidget *owner)
            : QObject(tool), m_tool(tool), m_owner(owner)
        {
            owner->installEventFilter(this);
            tool->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_owner && event->type() == QEvent::Hide && !event->spontaneous()) {
                // Qt leaves a child window shown when its parent hides.
                if (m_tool && !m_tool->isHidden())
                    m_tool->hide();
            } else if (watched == m_tool && event->type() == QEvent::Show && m_owner) {
                // Transient for the owner even when the tool's window was made before the
                // owner's.
                QWindow *own = m_tool->windowHandle();
                QWindow *owner = m_owner->windowHandle();
                if (own && owner && own->transientParent() != owner)
                    own->setTransientParent(owner);
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        QPointer<QWidget> m_tool;
        QPointer<QWidget> m_owner;
    };

} // namespace

void makeToolWindow(QWidget *tool, QWidget *owner)
{
    QWidget *window = owner->window();
    tool->setParent(window, Qt::Tool);
    tool->hide();
    new ToolWindowKeeper(tool, window);
}

} // namespace ui
