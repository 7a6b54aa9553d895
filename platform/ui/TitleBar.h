#pragma once

class QWidget;

// Windows with a title bar and no title-bar buttons: no system menu, no minimise, maximise or
// close box. Such a window is left only through its own controls; a window manager that draws
// buttons whatever the window asks for (openbox keeps close and minimise) would still close
// it, so these windows also refuse the window manager's close.
namespace ui {

enum class Sizing {
    Fixed,    // a single border: the clerk cannot resize it; it opens as large as its contents ask
    Sizeable, // a resizable border
};

// Asks the window manager for a title bar without buttons and gives the window its border.
void withoutTitleBarButtons(QWidget *window, Sizing sizing);
// Refuses the window manager's request to close the window (a close button it draws anyway,
// Alt+F4); the program's own close() still closes it.
void refuseWindowManagerClose(QWidget *window);
// Whether the window has a fixed size (set by withoutTitleBarButtons).
bool hasFixedBorder(const QWidget *window);
// Whether the window refuses the window manager's close (refuseWindowManagerClose).
bool refusesWindowManagerClose(const QWidget *window);

} // namespace ui
