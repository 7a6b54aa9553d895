#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace report {
class LayoutEditor;
class Report;
}

// What the three list windows share: their reports' template files beside the program, the
// preview, and the layout editor ("ReportBuilder") in which the clerk redesigns a list.
namespace dized {

// The designer window of a list: blocks the rest of the program while open, as a modal one
// would, without blocking its caller; its caption is "ReportBuilder".
report::LayoutEditor *raporTasarimcisi(QWidget *owner);

// Loads the template file (from the current folder, its name's case aside) into the report;
// the engine's message and false when it cannot.
bool sablonYukle(report::Report &rep, const QString &fileName,
                 const QStringList &required = QStringList());

// Lays the report out and shows the preview; a layout the engine could not honour is not
// shown: its reason is, and false. A list whose rows could not be read is not shown either
// (the data layer has said why).
bool onizle(report::Report &rep, QWidget *owner);

// Opens the designer on the report as it stands; saving writes the template file.
void tasarimiAc(report::LayoutEditor *dsg, const report::Report &rep, const QString &fileName,
                const QStringList &fields);

} // namespace dized
