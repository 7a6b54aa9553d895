#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// A widget's rectangle on the screen; a window's with its frame.
QRect screenRect(const QWidget *widget);
// The window's size with the title bar and borders the window manager adds (an estimate until
// it has been shown once).
QSize frameSize(const QWidget *window);
// What the frame adds to the window's own height.
int frameExtraHeight(const QWidget *window);
// The screen area windows may take, of the screen `widget` is on.
QRect screenRoom(const QWidget *widget);
// Moves the window so that its frame's top-left corner is at `corner`.
void moveFrameTo(QWidget *window, const QPoint &corner);

} // namespace ui
