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
            } else if (event->type() == QEvent::Show) {
                keepTransient();
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        // Transient for the owner even when the tool's window was made before the owner's.
        void keepTransient()
        {
            QWindow *own = m_tool ? m_tool->windowHandle() : nullptr;
            QWindow *owner = m_owner ? m_owner->windowHandle() : nullptr;
            if (own && owner && own->transientParent() != owner)
                own->setTransientParent(owner);
        }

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
