/*
 * Runs the start-up setup in a fixed order: the Turkish default locale, Qt's Turkish texts, the
 * program name for dialogs, then the application-wide installers.
 */
#include "AppInit.h"

#include "Dialogs.h"
#include "ErrorDialogs.h"
#include "GridHeadings.h"
#include "Placement.h"
#include "PrinterOutput.h"
#include "ReadOnlyLook.h"
#include "ValueGuard.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

void initApplication(QApplication &app, const QString &programName)
{
    // Month and day names, decimal commas in the editing controls: the office's own.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto *qtTexts = new QTranslator(&app);
    // The translator is installed only when the qtbase catalogue loads; otherwise Qt's
    // untranslated texts stay and the unused translator just lives under the application.
    if (qtTexts->load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtTexts);
    ui::Dialogs::setProgramName(programName);
    ui::installReadOnlyLook(app);
    ui::installValueGuard(app);
    ui::installHeadingKeeper(app);
    ui::installFrameKeeper(app);
    data::showErrorsInDialogs();
    report::installPrinterOutput();
}

} // namespace shell
