#include "PrinterOutput.h"

#include "Output.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace report {

namespace {

void preparePrinter(const PageModel &model, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(model));
    printer.setDocName(model.title);
}

void previewWindow(const PageModel &model, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(model, printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(model.title.isEmpty() ? QStringLiteral("Önizleme") : model.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&model](QPrinter *p) { render(model, *p); });
    dialog.exec();
}

bool printOnPrinter(const PageModel &model, bool showDialog, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(model, printer);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        printer.setFullPage(true);
    }
    return render(model, printer);
}

} // namespace

void installPrinterOutput()
{
    setDefaultOutput(previewWindow, printOnPrinter);
}

} // namespace report
