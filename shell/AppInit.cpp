#include "AppInit.h"

#include "ErrorDialogs.h"
#include "PrinterOutput.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

void initApplication(QApplication &app)
{
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtTexts);
    data::showErrorsInDialogs();
    report::installPrinterOutput();
}

} // namespace shell
