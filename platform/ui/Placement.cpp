#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

namespace {

// The frame an X11 window manager draws, for a window not yet shown.
const QMargins EstimatedFrame(4, 30, 4, 4);

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->isVisible() && frame != inner)
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                        frame.right() - inner.right(), frame.bottom() - inner.bottom());
    return window->isVisible() ? QMargins() : EstimatedFrame;
}

} // namespace

QPoint clearPlace(const QSize &frame, const QRect &screen, const QList<QPoint> &tries,
                  const QList<QRect> &keepClear, bool *found)
{
    for (const QPoint &at : tries) {
        const QRect r(at, frame);
        bool clear = screen.contains(r);
        for (const QRect &k : keepClear)
            clear = clear && !r.intersects(k);
        if (clear) {
            if (found)
                *found = true;
            return at;
        }
    }
    if (found)
        *found = false;
    const QPoint first = tries.isEmpty() ? screen.topLeft() : tries.first();
    return QPoint(qBound(screen.left(), first.x(), qMax(screen.left(), screen.right() + 1 - frame.width())),
                  qBound(screen.top(), first.y(), qMax(screen.top(), screen.bottom() + 1 - frame.height())));
}

QRect screenRect(const QWidget *widget)
{
    if (widget->isWindow()) {
        const QMargins m = frameMargins(widget);
        return widget->geometry().marginsAdded(m);
    }
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QSize frameSize(const QWidget *window)
{
    return window->size().grownBy(frameMargins(window));
}

int frameExtraHeight(const QWidget *window)
{
    const QMargins m = frameMargins(window);
    return m.top() + m.bottom();
}

QRect screenRoom(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void moveFrameTo(QWidget *window, const QPoint &corner)
{
    // A window's position is that of its frame (QWidget::pos).
    window->move(corner);
}

} // namespace ui
