#pragma once

#include <QString>
#include <functional>

class QApplication;
class QEvent;
class QObject;

// Program-wide behaviour of the windows' controls (their look, their columns) without touching
// every window: `watch` sees each event of every object before the object handles it. One
// watcher per name; installing a name twice keeps the first.
namespace ui {

void watchApplication(QApplication &app, const QString &name,
                      std::function<void(QObject *, QEvent *)> watch);

} // namespace ui
