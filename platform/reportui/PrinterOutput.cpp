#include "PrinterOutput.h"

#include "Output.h"
#include "PrintJob.h"

#include <QAction>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace report {

namespace {

constexpr int FrameSide = 4;
constexpr int FrameTop = 30;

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

// The preview opens over most of the screen with the page as wide as the window, so that the
// clerk reads it without zooming first.
void readableAtOnce(QPrintPreviewDialog &dialog)
{
    const QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen()
                                                  : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        QRect frame(QPoint(), room.size() * 0.9);
        frame.moveCenter(room.center());
        // The title bar and borders the window manager adds stay on the screen too.
        dialog.setGeometry(frame.adjusted(FrameSide, FrameTop, -FrameSide, -FrameSide));
    }
    if (auto *fitWidth = dialog.findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    else if (auto *view = dialog.findChild<QPrintPreviewWidget *>())
        view->fitToWidth();
}

void previewWindow(const PageModel &model, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(model, printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(model.title.isEmpty() ? QStringLiteral("Önizleme") : model.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&model](QPrinter *p) { render(model, *p); });
    readableAtOnce(dialog);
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

QString documentFileName(const QString &title)
{
    QString name = title;
    for (QChar &c : name)
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    while (!name.isEmpty() && (name.front().isSpace() || name.front() == u'.'))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == u'.'))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Belge") : name;
}

void preparePrinter(const PageModel &model, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(model));
    // The dialog takes what follows the name's last dot for an extension and puts ".pdf" in
    // its place; a name with a dot of its own gets the extension it may take away.
    const QString name = documentFileName(model.title);
    printer.setDocName(name.contains(u'.') ? name + QStringLiteral(".pdf") : name);
    printer.setDuplex(printerDuplex(model.duplex));
}

void installPrinterOutput()
{
    setDefaultOutput(previewWindow, printOnPrinter);
    setDefaultPrintJobHandler(printerJob);
}

} // namespace report
