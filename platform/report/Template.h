#pragma once

#include "ReportModel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Template files: the layout of a report in our XML format
//   <report format="belvok-layout" version="1"> ... </report>   (units in millimetres)
// Anything else is refused with a Turkish message and leaves the report as it was.
namespace report {

// Parses a template; `required` lists item names the document addresses and must find.
bool parseTemplate(const QByteArray &xml, Report &out, QString *error,
                   const QStringList &required = QStringList());
QByteArray templateXml(const Report &report);
// What the loader checks beyond the file's syntax: unique item names, a geometry the engine can
// honour (margins, columns, bands that fit a page, items inside their band) and the required
// items. False with the Turkish message of the first problem.
bool checkTemplate(const Report &report, QString *error,
                   const QStringList &required = QStringList());

// Loading replaces the report's layout only (pipelines, hooks and print date stay).
// The file is looked up without regard to the case of its name.
bool loadTemplate(Report &report, const QString &fileName, QString *error,
                  const QStringList &required = QStringList());
// Loads a template to be edited: refused only when the file is not a template of ours (or names
// two items alike). What stops it from printing (geometry the engine cannot honour, a required
// item missing) is loaded all the same and described in *problem, so that the clerk can mend it.
bool loadTemplateForEditing(Report &report, const QString &fileName, QString *error,
                            QString *problem, const QStringList &required = QStringList());
// Writes atomically (QSaveFile) under the name of an existing file that differs only in case.
bool saveTemplate(const Report &report, const QString &fileName, QString *error);

// The existing file in fileName's folder whose name equals fileName's without regard to
// case; fileName itself when there is none.
QString findFileNoCase(const QString &fileName);

// Built-in layouts: compiled in as Qt resources under ":/belvok/layouts/" (see
// belvok_add_layouts in this folder's CMakeLists.txt) or registered from code. Names are
// matched without regard to case. Empty when unknown.
void registerBuiltInLayout(const QString &fileName, const QByteArray &xml);
QByteArray builtInLayout(const QString &fileName);
QStringList builtInLayoutNames();
bool loadBuiltInLayout(Report &report, const QString &fileName, QString *error,
                       const QStringList &required = QStringList());

} // namespace report
