#include "PrinterOutput.h"

#include "Output.h"
#include "PrintJob.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace report {

namespace {

QPrinter::DuplexMode printerDuplex(Duplex duplex)
{
    switch (duplex) {
    case Duplex::None:
        return QPrinter::DuplexNone;
    case Duplex::LongEdge:
        return QPrinter::DuplexLongSide;
    case Duplex::ShortEdge:
        return QPrinter::DuplexShortSide;
    }
    return QPrinter::DuplexNone;
}

void preparePrinter(const PageModel &model, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(model));
    printer.setDocName(model.title);
    printer.setDuplex(printerDuplex(model.duplex));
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

bool choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setFullPage(true);
    return true;
}

bool printOnPrinter(const PageModel &model, bool showDialog, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(model, printer);
    if (showDialog && !choosePrinter(printer, parent))
        return false;
    return render(model, printer);
}

// The printer lives as long as the job; the dialog is shown once, when the job starts.
class PrinterJob : public PrintJob
{
public:
    PrinterJob()
        : m_printer(QPrinter::HighResolution)
        , m_job(&m_printer)
    {
    }
    QPrinter &printer() { return m_printer; }
    bool add(const PageModel &model) override { return m_job.add(model); }
    bool finish() override { return m_job.finish(); }

private:
    QPrinter m_printer;
    DeviceJob m_job;
};

std::unique_ptr<PrintJob> printerJob(const PageModel &setup, bool showDialog, QWidget *parent)
{
    auto job = std::make_unique<PrinterJob>();
    preparePrinter(setup, job->printer());
    if (showDialog && !choosePrinter(job->printer(), parent))
        return nullptr;
    return job;
}

} // namespace

void installPrinterOutput()
{
    setDefaultOutput(previewWindow, printOnPrinter);
    setDefaultPrintJobHandler(printerJob);
}

} // namespace report
