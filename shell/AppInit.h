#pragma once

class QApplication;
class QString;

// What every program does before creating its windows: Qt's own texts (standard buttons,
// dialogs) and the controls' month names and numbers in Turkish, the data layer's failures
// in message boxes under the program's name, read-only boxes that look so, values changed only
// by what the clerk types or chooses (no wheel over a box), drop-down lists eight rows high,
// grid headings shown whole, and the print preview window and printer as the report engine's
// output.
namespace shell {

void initApplication(QApplication &app, const QString &programName);

} // namespace shell
