#pragma once

class QApplication;
class QWidget;

// Only what the clerk types or chooses changes a value. Installed once per program, for every
// box, picker and grid cell editor:
// - the mouse wheel never changes a picker (combo box) or a box: it goes on to the window or
//   grid under the pointer, which scrolls; nor does the wheel give them the focus;
// - a number box steps its value (the wheel, Up, Down, Page Up, Page Down) only where it is a
//   spin edit (the property "spinEdit", set in the form) and only while it has the focus; any
//   other number box shows no arrows, and the keys go on to what holds it (a grid moves to
//   the row above or below, posting the cell); a date box never steps by the wheel;
// - a drop-down list opens as many rows high as its maxVisibleItems, eight unless the window
//   sets another count, scrolling for the rest.
namespace ui {

void installValueGuard(QApplication &app);
// Whether the box steps by the wheel and the arrow keys while it has the focus.
bool isSpinEdit(const QWidget *box);

} // namespace ui
