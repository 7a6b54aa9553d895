#pragma once

class QApplication;
class QWidget;

// Qt's styles draw a read-only box like an editable one. Installed once per program, this gives
// every box that cannot be typed into (line, spin, text and plain-text edits) the window's
// background in place of the editing one, and gives the editing one back when it becomes
// editable again; a box's own colours (a style sheet, a palette of its own) come back as they
// were.
namespace ui {

void installReadOnlyLook(QApplication &app);
// Whether the box shows the read-only background now.
bool looksReadOnly(const QWidget *box);

} // namespace ui
