/*
 * Sends a laid-out PageModel to a PDF file, a preview or a printer. render draws each page through
 * paint on any paged device, and exportPdf runs it into a QPdfWriter on a temporary file. preview
 * and print draw nothing themselves: they call the installed handler, or else the default one,
 * each held in a function-local static. Each of these entry points refuses a model with readFailed
 * before anything is opened.
 */
#include "Output.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace report {

namespace {

PreviewHandler &previewHandler()
{
    // Built on first use, so a handler installed before the first call is never overwritten by a
    // later initialisation.
    static PreviewHandler handler;
    return handler;
}

PrintHandler &printHandler()
{
    static PrintHandler handler;
    return handler;
}

PreviewHandler &defaultPreviewHandler()
{
    static PreviewHandler handler;
    return handler;
}

PrintHandler &defaultPrintHandler()
{
    static PrintHandler handler;
    return handler;
}

} // namespace

bool render(const PageModel &model, QPagedPaintDevice &device)
{
    if (model.readFailed)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Device pixels per millimetre: at the writer's 1200 dpi this is about 47.24.
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    for (int i = 0; i < model.pages.size(); ++i) {
        // The device starts on a page, so a new one is added only between pages.
        if (i > 0)
            device.newPage();
        paint(model, i, painter, pixelsPerMm);
    }
    return painter.end();
}

// Written beside the target under a temporary name and renamed over it, so that no half-written
// PDF ever stands under the name; not synced to disk (a document can be exported again).
bool exportPdf(const PageModel &model, const QString &fileName, QString *error)
{
    const QFileInfo target(fileName);
    // The temporary file sits in the target's directory, so the rename stays in one directory.
    // Until auto-remove is turned off, every failing return deletes it.
    QTemporaryFile file(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(fileName, why);
        return false;
    };
    if (model.readFailed)
        return fail(QStringLiteral("belgenin verileri okunamadı"));
    if (!file.open())
        return fail(file.errorString());
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setPageLayout(pageLayout(model));
        writer.setTitle(model.title);
        writer.setCreator(QStringLiteral("Belvok"));
        drawn = render(model, writer);
    }
    if (!drawn || !file.flush())
        return fail(file.errorString());
    file.close();
    // QFile::rename fails when the target exists, so the old file is removed first.
    if (target.exists() && !QFile::remove(target.absoluteFilePath()))
        return fail(QStringLiteral("eski dosya silinemedi"));
    if (!file.rename(target.absoluteFilePath()))
        return fail(file.errorString());
    // Keeps the temporary object from deleting the file that now carries the target's name.
    file.setAutoRemove(false);
    return true;
}

void preview(const PageModel &model, QWidget *parent)
{
    if (model.readFailed)
        return;
    // An empty std::function tests false, so a cleared handler falls through to the default.
    if (const PreviewHandler &handler = previewHandler())
        handler(model, parent);
    else if (const PreviewHandler &fallback = defaultPreviewHandler())
        fallback(model, parent);
}

bool print(const PageModel &model, bool showDialog, QWidget *parent)
{
    if (model.readFailed)
        return false;
    if (const PrintHandler &handler = printHandler())
        return handler(model, showDialog, parent);
    if (const PrintHandler &fallback = defaultPrintHandler())
        return fallback(model, showDialog, parent);
    // With no handler at all, print reports false, the same as a cancelled dialog.
    return false;
}

void setPreviewHandler(PreviewHandler handler)
{
    previewHandler() = std::move(handler);
}

void setPrintHandler(PrintHandler handler)
{
    printHandler() = std::move(handler);
}

void setDefaultOutput(PreviewHandler preview, PrintHandler print)
{
    defaultPreviewHandler() = std::move(preview);
    defaultPrintHandler() = std::move(print);
}

QPageLayout pageLayout(const PageModel &model)
{
    // Any size other than A3 is laid out as A4.
    return QPageLayout(QPageSize(model.size == PageSize::A3 ? QPageSize::A3 : QPageSize::A4),
                       model.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace report
