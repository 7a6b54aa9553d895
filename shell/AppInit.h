#pragma once

class QApplication;

// What every program does before creating its windows: Qt's own texts (standard buttons,
// dialogs) and the controls' month names and numbers in Turkish, the data layer's failures
// in message boxes, and the print preview window and printer as the report engine's output.
namespace shell {

void initApplication(QApplication &app);

} // namespace shell
