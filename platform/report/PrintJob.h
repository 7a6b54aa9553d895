#pragma once

#include "PageModel.h"

#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QWidget;

// A print job that takes several documents in turn, as a batch prints one per student: the
// printer is chosen (or the file opened) once, when the job starts, and each document's pages
// follow the previous ones on it. The printer job lives in the report UI library, which
// installs it as the default (installPrinterOutput); tests install a handler of their own.
namespace report {

class PrintJob
{
public:
    virtual ~PrintJob() = default;
    // Appends the document's pages; false when the device failed, or (nothing added) when the
    // document's reads failed.
    virtual bool add(const PageModel &model) = 0;
    // Ends the job (sends it to the printer, commits the file).
    virtual bool finish() = 0;
};

// Pages painted on one paged device (a PDF writer, a printer) that the caller keeps alive.
class DeviceJob : public PrintJob
{
public:
    explicit DeviceJob(QPagedPaintDevice *device);
    ~DeviceJob() override;
    bool add(const PageModel &model) override;
    bool finish() override;
    int pageCount() const { return m_pages; }

private:
    QPagedPaintDevice *m_device;
    QPainter m_painter;
    int m_pages = 0;
    bool m_failed = false;
};

using PrintJobHandler
    = std::function<std::unique_ptr<PrintJob>(const PageModel &setup, bool showDialog, QWidget *parent)>;

// A job on the printer, with the paper, orientation and duplex of `setup` (a model without
// pages will do, see pageSetupModel) preset in the print dialog when showDialog is set.
// nullptr when the user cancelled the dialog or no printer output is installed.
std::unique_ptr<PrintJob> startPrintJob(const PageModel &setup, bool showDialog,
                                        QWidget *parent = nullptr);
// A job that writes one PDF file, atomically when it finishes; nullptr with a Turkish message
// when the file cannot be opened.
std::unique_ptr<PrintJob> startPdfJob(const QString &fileName, const PageModel &setup,
                                      QString *error = nullptr);

// nullptr restores the default.
void setPrintJobHandler(PrintJobHandler handler);
void setDefaultPrintJobHandler(PrintJobHandler handler);

} // namespace report
