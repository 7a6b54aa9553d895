#pragma once

#include "PageModel.h"

#include <QString>
#include <functional>

class QWidget;
class QPagedPaintDevice;
class QPageLayout;

// Preview, printing and PDF of a laid-out document, all through paint(); a document whose reads
// failed (PageModel::readFailed) goes to none of them. The preview window
// and the printer belong to the report UI library, which installs them as the default output
// (installPrinterOutput); tests install handlers of their own so that no dialog ever opens.
namespace report {

// Writes the pages to a PDF file atomically (never half written under its name); false with a
// Turkish message on failure.
bool exportPdf(const PageModel &model, const QString &fileName, QString *error = nullptr);

// Shows the print preview window modally; returns when it closes.
void preview(const PageModel &model, QWidget *parent = nullptr);

// Prints on the default printer, or on the one the user picks when showDialog is set.
// False when the user cancelled the print dialog.
bool print(const PageModel &model, bool showDialog, QWidget *parent = nullptr);

// Draws every page on a paged device whose origin is the paper's corner.
bool render(const PageModel &model, QPagedPaintDevice &device);

using PreviewHandler = std::function<void(const PageModel &, QWidget *parent)>;
using PrintHandler = std::function<bool(const PageModel &, bool showDialog, QWidget *parent)>;
// nullptr restores the default output.
void setPreviewHandler(PreviewHandler handler);
void setPrintHandler(PrintHandler handler);
// The default output: the preview window and the printer (see reportui's PrinterOutput.h).
void setDefaultOutput(PreviewHandler preview, PrintHandler print);

// The page layout of the model's paper, without margins (the model positions everything).
QPageLayout pageLayout(const PageModel &model);

} // namespace report
