#pragma once

class QWidget;

namespace ui {

// Makes `tool` a floating tool window of `owner`'s window: a Qt::Tool window whose parent, and
// so whose transient parent, is that window. It floats over the program's windows while the
// program is the active one and nothing modal stands over that window (a window manager such
// as openbox stacks a modal window over its own transients, and the program's windows are
// modal), and hides when that window hides or closes (not when it is minimised: the window
// manager minimises it along). Hidden to begin with.
void makeToolWindow(QWidget *tool, QWidget *owner);

} // namespace ui
