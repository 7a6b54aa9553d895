#include "Placement.h"

#include "AppWatcher.h"
#include "Form.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

const char *const PlacedItself = "belvokPlacedItself";

// A title bar and borders as X11 window managers draw them, until one has been seen.
const QMargins UsualFrame(4, 30, 4, 4);

bool framed(const QWidget *window)
{
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return !(window->windowFlags() & Qt::FramelessWindowHint);
    default:
        return false;
    }
}

QMargins knownMargins(const QWidget *window)
{
    // Asked of the window itself: the widget's own frame rectangle is only brought up to date
    // by its next move or resize, which may never come once the window manager has framed it.
    if (const QWindow *handle = window->windowHandle())
        return handle->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

// Whether the window manager has drawn the window's frame (a window never shown has none).
bool frameKnown(const QWidget *window)
{
    if (!window->testAttribute(Qt::WA_WState_Created) || !window->isVisible())
        return false;
    const QMargins m = knownMargins(window);
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

// What Qt gives a window that has never been resized when it is shown (QWidget::adjustSize).
QSize adjustedSize(const QWidget *window)
{
    QSize s = window->sizeHint();
    Qt::Orientations grows;
    if (const QLayout *layout = window->layout()) {
        if (layout->hasHeightForWidth())
            s.setHeight(layout->totalHeightForWidth(s.width()));
        grows = layout->expandingDirections();
    } else {
        if (window->sizePolicy().hasHeightForWidth())
            s.setHeight(window->heightForWidth(s.width()));
        grows = window->sizePolicy().expandingDirections();
    }
    if (grows & Qt::Horizontal)
        s.setWidth(qMax(s.width(), 200));
    if (grows & Qt::Vertical)
        s.setHeight(qMax(s.height(), 100));
    if (const QScreen *screen = window->screen()) {
        s.setWidth(qMin(s.width(), screen->geometry().width() * 2 / 3));
        s.setHeight(qMin(s.height(), screen->geometry().height() * 2 / 3));
    }
    if (!s.isValid())
        return window->size();
    return s.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
}

// The size the window has, or takes when it is next shown.
QSize shownSize(const QWidget *window)
{
    if (window->isVisible())
        return window->size();
    window->ensurePolished(); // the style's margins, as when shown
    QSize s = window->testAttribute(Qt::WA_Resized) ? window->size() : adjustedSize(window);
    if (qobject_cast<const Form *>(window)) {
        // A form grows to its contents when shown, as far as the screen allows.
        const QMargins m = frameMargins(window);
        s = s.expandedTo(window->sizeHint())
                .boundedTo(screenRoom(window).size().shrunkBy(m))
                .expandedTo(window->minimumSize())
                .boundedTo(window->maximumSize());
    }
    return s;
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

QMargins frameMargins(const QWidget *window)
{
    if (!framed(window))
        return QMargins();
    if (frameKnown(window))
        return knownMargins(window);
    // The window manager draws the same frame around windows of one kind.
    QMargins seen;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other == window || !other->isVisible() || !framed(other) || !frameKnown(other))
            continue;
        if (other->windowType() == window->windowType())
            return knownMargins(other);
        if (seen.isNull())
            seen = knownMargins(other);
    }
    return seen.isNull() ? UsualFrame : seen;
}

QRect screenRect(const QWidget *widget)
{
    if (widget->isWindow())
        return widget->geometry().marginsAdded(frameMargins(widget));
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QSize frameSize(const QWidget *window)
{
    return shownSize(window).grownBy(frameMargins(window));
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
    // Once the window manager has drawn the frame, the window's position is that of its frame;
    // before, it is that of the window itself. The window is made first, so that the window
    // manager meets a position the program asked for.
    if (framed(window) && !window->testAttribute(Qt::WA_WState_Created))
        window->winId();
    if (!framed(window)) {
        window->move(corner);
        return;
    }
    // The window itself goes inside the frame, drawn or still expected: placed by its own
    // position, which does not depend on what the widget last heard of its frame.
    const QMargins m = frameMargins(window);
    const QPoint inner = corner + QPoint(m.left(), m.top());
    if (frameKnown(window)) // shown: its size is its own
        window->setGeometry(QRect(inner, window->size()));
    else
        window->move(inner);
}

void markPlacedItself(QWidget *window)
{
    window->setProperty(PlacedItself, true);
}

void keepFrameOnScreen(QWidget *window)
{
    if (!window->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    // A window the program never placed is placed by the window manager, on the screen. A
    // dialog places itself over its parent when shown, without counting as moved, and may
    // then grow to its contents before the window manager has framed it.
    if (!window->testAttribute(Qt::WA_Moved) && !frameKnown(window)
        && !window->property(PlacedItself).toBool())
        return;
    const QRect room = screenRoom(window);
    QRect frame = screenRect(window);
    if (!room.contains(frame)) {
        // A window wider or taller than the screen holds with its frame gives way, a fixed
        // size or a minimum size included: it cannot be moved whole onto the screen.
        const QMargins m = frameMargins(window);
        const QSize fits = window->size().boundedTo(room.size().shrunkBy(m));
        if (fits != window->size()) {
            if (window->minimumSize() == window->maximumSize()) {
                window->setFixedSize(fits);
            } else {
                window->setMinimumSize(window->minimumSize().boundedTo(fits));
                window->resize(fits);
            }
            frame = screenRect(window);
        }
    }
    // A frame larger than the screen keeps its title bar in reach.
    const QPoint to(qBound(room.left(), frame.left(), qMax(room.left(), room.right() + 1 - frame.width())),
                    qBound(room.top(), frame.top(), qMax(room.top(), room.bottom() + 1 - frame.height())));
    if (to != frame.topLeft())
        moveFrameTo(window, to);
}

void centerFrameOnScreen(QWidget *window)
{
    const QRect room = screenRoom(window);
    const QSize frame = frameSize(window);
    moveFrameTo(window, QPoint(room.left() + qMax(0, (room.width() - frame.width()) / 2),
                               room.top() + qMax(0, (room.height() - frame.height()) / 2)));
}

namespace {

// Windows that have opened and whose frame the window manager has not drawn yet, or not whole
// on the screen.
const char *const Settling = "belvokFrameSettling";
// When the window last heard of a move, resize or exposure: while the window manager maps and
// frames a window, the window may for a moment be told of places it never takes.
const char *const LastChange = "belvokFrameChanged";
constexpr qint64 Quiet = 100; // ms without news before the window's place is believed

// Keeps the window's frame on the screen; true while the window manager has not framed it
// yet (or not where it fits), so that it is looked at again.
bool keepSettling(QWidget *window)
{
    keepFrameOnScreen(window);
    return !frameKnown(window) || !screenRoom(window).contains(screenRect(window));
}

// The window manager frames a window some time after it is shown, and may tell the window
// nothing when it does (no move, no resize): until the frame is known and on the screen, the
// window is looked at again every little while.
void settle(QWidget *window, int round)
{
    constexpr int Every = 50;     // ms
    constexpr int Unframed = 100; // rounds without a frame before the window manager is given up
    QTimer::singleShot(Every, window, [window, round] {
        if (!window->isVisible() || !window->property(Settling).toBool())
            return;
        // Its show is over: a dialog has centred itself by now.
        if (qobject_cast<QDialog *>(window))
            markPlacedItself(window);
        const qint64 since = QDateTime::currentMSecsSinceEpoch()
            - window->property(LastChange).toLongLong();
        if (since < Quiet && round + 1 < Unframed)
            settle(window, round + 1);
        else if (keepSettling(window) && round + 1 < Unframed)
            settle(window, round + 1);
        else
            window->setProperty(Settling, QVariant());
    });
}

} // namespace

void installFrameKeeper(QApplication &app)
{
    watchApplication(app, QStringLiteral("FrameKeeper"), [](QObject *watched, QEvent *event) {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move
            && type != QEvent::Resize && type != QEvent::Expose)
            return;
        QWidget *window = nullptr;
        if (type == QEvent::Expose) {
            const auto *handle = qobject_cast<QWindow *>(watched);
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget *w : windows) {
                if (handle && w->windowHandle() == handle)
                    window = w;
            }
        } else if (watched->isWidgetType()) {
            window = static_cast<QWidget *>(watched);
        }
        if (!window || !window->isWindow() || !framed(window)
            || window->testAttribute(Qt::WA_DontShowOnScreen))
            return;
        if (type == QEvent::Hide) {
            window->setProperty(Settling, QVariant());
            return;
        }
        if (type != QEvent::Show) {
            // Looked at once the news has settled.
            if (window->property(Settling).toBool())
                window->setProperty(LastChange, QDateTime::currentMSecsSinceEpoch());
            return;
        }
        window->setProperty(Settling, true);
        window->setProperty(LastChange, QVariant());
        if (!keepSettling(window))
            window->setProperty(Settling, QVariant());
        else
            settle(window, 0);
    });
}

} // namespace ui
