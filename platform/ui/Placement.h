#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

// Where a window that opens beside another goes (a reminder list, a floating tool window): on
// the screen, and clear of the other window's controls that must stay in reach, such as its
// bottom panel with the number box and the close button. Positions and sizes are those of the
// window's frame, title bar included.
namespace ui {

// The first of `tries` (top-left corners, in order of preference) at which a frame of `frame`
// size lies on `screen` and covers none of `keepClear` nor of `ratherClear`; `found` says
// whether one did. Failing that, of the tries pulled onto the screen the first that covers
// none of `keepClear` and least of `ratherClear`; failing even that, the first try pulled
// onto the screen.
QPoint clearPlace(const QSize &frame, const QRect &screen, const QList<QPoint> &tries,
                  const QList<QRect> &keepClear, const QList<QRect> &ratherClear = {},
                  bool *found = nullptr);

// What the window manager adds around `window`: its real frame once it has drawn one, else
// the frame it draws around the program's other windows, else a usual title bar and border.
QMargins frameMargins(const QWidget *window);
// A widget's rectangle on the screen; a window's with its frame.
QRect screenRect(const QWidget *widget);
// The size the window's frame has, or will have when the window is next shown (a window never
// resized takes the size its contents ask for then).
QSize frameSize(const QWidget *window);
// The screen area windows may take, of the screen `widget` is on.
QRect screenRoom(const QWidget *widget);
// Moves the window so that its frame's top-left corner is at `corner`.
void moveFrameTo(QWidget *window, const QPoint &corner);
// Moves a shown window back as far as its frame went off the screen, and makes it smaller
// where it cannot fit with its frame.
void keepFrameOnScreen(QWidget *window);
// Says that the window has placed itself, as a dialog centres itself over its parent once it
// is shown, though Qt does not count that as moved: kept on the screen from then on even
// before the window manager has framed it.
void markPlacedItself(QWidget *window);
// Moves the window so that its frame is in the middle of the screen.
void centerFrameOnScreen(QWidget *window);

// Every window of the program opens with its frame, title bar included, on the screen: until
// the window manager has drawn the frame of a window that has just opened (its size was only
// estimated until then; the window manager may not say when it has), the window is looked at
// again and moved back as far as the frame went off the screen, or made smaller where it
// cannot fit. Afterwards the window stays where the clerk puts it.
void installFrameKeeper(QApplication &app);

} // namespace ui
