/*
 * Print jobs come from two replaceable factories, tried in order, or from the PDF path. That path
 * owns a QSaveFile, a QPdfWriter writing into it, and a DeviceJob painting on the writer.
 * DeviceJob begins its painter on the first page and asks the device for a new page for each later
 * one. It keeps a failure flag, so once the device fails, every later add and finish returns
 * false.
 */
#include "PrintJob.h"

#include "Output.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {

namespace {

PrintJobHandler &jobHandler()
{
    // These are two separate statics, so an installed handler and the default are kept apart.
    // Setting the first to an empty function makes startPrintJob fall back to the second.
    static PrintJobHandler handler;
    return handler;
}

PrintJobHandler &defaultJobHandler()
{
    static PrintJobHandler handler;
    return handler;
}

// The PDF writer and its file live as long as the job.
class PdfJob : public PrintJob
{
public:
    PdfJob(const QString &fileName, const PageModel &setup)
        : m_fileName(fileName)
        , m_file(fileName)
    {
        // When the open fails, m_job stays null. isOpen reports that, and add and finish treat it
        // as failure.
        if (!m_file.open(QIODevice::WriteOnly))
            return;
        m_writer = std::make_unique<QPdfWriter>(&m_file);
        // DeviceJob scales millimetres by logicalDpiX / 25.4, which is about 47.24 device units
        // per mm at this resolution.
        m_writer->setResolution(1200);
        m_writer->setPageLayout(pageLayout(setup));
        m_writer->setTitle(setup.title);
        m_writer->setCreator(QStringLiteral("Belvok"));
        m_job = std::make_unique<DeviceJob>(m_writer.get());
    }

    bool isOpen() const { return m_job != nullptr; }
    QString errorText() const
    {
        return QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(m_fileName, m_file.errorString());
    }

    bool add(const PageModel &model) override { return m_job && m_job->add(model); }

    bool finish() override
    {
        if (!m_job)
            return false;
        // A job that drew no pages counts as failed, so commit is skipped and the save file's
        // temporary is discarded on destruction.
        const bool drawn = m_job->finish() && m_job->pageCount() > 0;
        // The job and then the writer are released before the commit, so the writer is done with
        // the file before it is committed.
        m_job.reset();
        m_writer.reset();
        return drawn && m_file.commit();
    }

private:
    QString m_fileName;
    QSaveFile m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<DeviceJob> m_job;
};

} // namespace

DeviceJob::DeviceJob(QPagedPaintDevice *device)
    : m_device(device)
{
}

DeviceJob::~DeviceJob()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool DeviceJob::add(const PageModel &model)
{
    // A model whose reads failed adds nothing but leaves m_failed unset, so later documents in the
    // batch still print.
    if (m_failed || model.readFailed)
        return false;
    for (int i = 0; i < model.pages.size(); ++i) {
        // The first page's layout is set before begin, which opens that page. Later pages need
        // newPage, and the layout changes only when it differs, e.g. a landscape document after
        // portrait ones.
        if (m_pages == 0) {
            m_device->setPageLayout(pageLayout(model));
            if (!m_painter.begin(m_device)) {
                m_failed = true;
                return false;
            }
        } else {
            if (!m_device->pageLayout().isEquivalentTo(pageLayout(model)))
                m_device->setPageLayout(pageLayout(model));
            if (!m_device->newPage()) {
                m_failed = true;
                return false;
            }
        }
        paint(model, i, m_painter, m_device->logicalDpiX() / 25.4);
        ++m_pages;
    }
    return true;
}

bool DeviceJob::finish()
{
    // After a successful end the painter is inactive, so a second finish just returns the stored
    // result.
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
    return !m_failed;
}

std::unique_ptr<PrintJob> startPrintJob(const PageModel &setup, bool showDialog, QWidget *parent)
{
    // An empty std::function tests false, so the default handler is used only when no handler of
    // its own is installed.
    if (const PrintJobHandler &handler = jobHandler())
        return handler(setup, showDialog, parent);
    if (const PrintJobHandler &fallback = defaultJobHandler())
        return fallback(setup, showDialog, parent);
    return nullptr;
}

std::unique_ptr<PrintJob> startPdfJob(const QString &fileName, const PageModel &setup,
                                      QString *error)
{
    auto job = std::make_unique<PdfJob>(fileName, setup);
    if (!job->isOpen()) {
        if (error)
            *error = job->errorText();
        return nullptr;
    }
    return job;
}

void setPrintJobHandler(PrintJobHandler handler)
{
    jobHandler() = std::move(handler);
}

void setDefaultPrintJobHandler(PrintJobHandler handler)
{
    defaultJobHandler() = std::move(handler);
}

} // namespace report
