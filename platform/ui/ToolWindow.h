#pragma once

class QWidget;

namespace ui {

// Makes `tool` a floating tool window of `owner`'s window: a Qt::Tool window whose parent, and
// so whose transient parent, is that window, which the window manager keeps above it when the
// clerk clicks there. It hides when that window hides or closes (not when it is minimised: the
// window manager minimises it along). Hidden to begin with.
void makeToolWindow(QWidget *tool, QWidget *owner);

} // namespace ui
