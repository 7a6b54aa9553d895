#include "ToolWindow.h"

#include <QEvent>
#include <QGuiApplication>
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
            connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                    &ToolWindowKeeper::keepOnTop);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            switch (event->type()) {
            case QEvent::Hide:
                // Qt leaves a child window shown when its parent hides.
                if (watched == m_owner && !event->spontaneous() && m_tool && !m_tool->isHidden())
                    m_tool->hide();
                break;
            case QEvent::Show:
                keepTransient();
                keepOnTop();
                break;
            case QEvent::WindowBlocked:
            case QEvent::WindowUnblocked:
                if (watched == m_tool)
                    keepOnTop();
                break;
            default:
                break;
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

        // Over the program's windows, not over other programs' nor over a message or dialog
        // that blocks the owner.
        void keepOnTop()
        {
            if (!m_tool)
                return;
            const QWindow *modal = QGuiApplication::modalWindow();
            const bool onTop = QGuiApplication::applicationState() == Qt::ApplicationActive
                && !m_tool->isHidden() && (!modal || (m_owner && modal == m_owner->windowHandle()));
            Qt::WindowFlags flags = m_tool->windowFlags();
            if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop)
                return;
            flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
            // Told to the window system directly: setWindowFlags() would hide the window.
            m_tool->overrideWindowFlags(flags);
            if (QWindow *own = m_tool->windowHandle())
                own->setFlags(flags);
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
