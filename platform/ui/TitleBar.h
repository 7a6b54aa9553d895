#pragma once

class QWidget;

// Windows with a title bar and no title-bar buttons: no system menu, no minimise, maximise or
// close box. Such a window is left only through its own controls; a window manager that draws
// buttons whatever the window asks for (openbox keeps close and minimise) cannot close it.
namespace ui {

enum class Sizing {
    Fixed,    // a single border: the clerk cannot resize it; it opens as large as its contents ask
    Sizeable, // a resizable border
};

void withoutTitleBarButtons(QWidget *window, Sizing sizing);
// Whether the window has a fixed size (set by withoutTitleBarButtons).
bool hasFixedBorder(const QWidget *window);

} // namespace ui
