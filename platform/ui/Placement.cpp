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
                  const QList<QRect> &keepClear, const QList<QRect> &ratherClear, bool *found)
{
    const auto onScreen = [&](const QPoint &at) {
        return QPoint(qBound(screen.left(), at.x(), qMax(screen.left(), screen.right() + 1 - frame.width())),
                      qBound(screen.top(), at.y(), qMax(screen.top(), screen.bottom() + 1 - frame.height())));
    };
    const auto covers = [](const QRect &r, const QList<QRect> &areas) {
        qint64 covered = 0;
        for (const QRect &a : areas) {
            const QRect both = r.intersected(a);
            if (!both.isEmpty())
                covered += qint64(both.width()) * both.height();
        }
        return covered;
    };
    if (found)
        *found = false;
    for (const QPoint &at : tries) {
        const QRect r(at, frame);
        if (screen.contains(r) && !covers(r, keepClear) && !covers(r, ratherClear)) {
            if (found)
                *found = true;
            return at;
        }
    }
    QPoint best = onScreen(tries.isEmpty() ? screen.topLeft() : tries.first());
    qint64 least = -1;
    for (const QPoint &at : tries) {
        const QRect r(onScreen(at), frame);
        if (covers(r, keepClear))
            continue;
        const qint64 rather = covers(r, ratherClear);
        if (least < 0 || rather < least) {
            least = rather;
            best = r.topLeft();
        }
    }
    return best;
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
