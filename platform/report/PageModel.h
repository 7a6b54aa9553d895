#pragma once

#include "ReportModel.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

// The laid-out document: pages of positioned, fully formatted items in millimetres from
// the paper's top-left corner. Everything a page shows is decided here; painting only draws.
namespace report {

struct PageItem
{
    QString name; // the layout item's name
    ItemKind kind = ItemKind::Label;
    QRectF rect;  // mm on the page
    QString text; // formatted text (rich text: HTML or plain)
    int font = -1; // index into PageModel::fonts
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // A wrapping text (memos, wrapping fields and labels, rich text items that hold plain
    // text): layout breaks it into `lines`, which are drawn one by one as layout measured them.
    bool wordWrap = false;
    QStringList lines; // empty: `text` prints as it stands
    // Rich text continued from an earlier page: millimetres of the text printed before this part.
    double contentOffset = 0;
    QImage image;
    double lineWidth = 0.2; // mm
};

struct Page
{
    QVector<PageItem> items;
    // The first item of that name on the page; nullptr when none.
    const PageItem *find(const QString &name) const;
    QVector<const PageItem *> findAll(const QString &name) const;
};

struct PageModel
{
    QSizeF paperSize{210, 297}; // mm
    PageSize size = PageSize::A4;
    bool landscape = false;
    Duplex duplex = Duplex::None;
    QString title;
    // Detail rows left out by the page limit.
    int omittedRows = 0;
    QVector<FontSpec> fontSpecs;
    QVector<QFont> fonts; // built from fontSpecs, shared by every page
    QVector<Page> pages;
    // Set when the document could not be laid out as its template says (an item taller than a
    // whole page); the pages then hold what fits, and the document must not be printed.
    QString error;
    // Set when a read the document draws on failed while it was laid out (a data set a hook
    // reopened, a routine it called) or before (a pipeline whose data set failed to open): the
    // data layer has told the user why, the model holds no page, and nothing of it is printed,
    // previewed or logged as issued.
    bool readFailed = false;

    int fontIndex(const FontSpec &spec); // adds the font when new
};

// Runs the hooks and flows the bands of `report` over its pipelines into pages. The first
// failed read stops it (see PageModel::readFailed).
PageModel layout(Report &report);
// The report's paper, orientation, duplex and title without any page: what a print job
// needs before the first document of a batch is laid out.
PageModel pageSetupModel(const Report &report);

// Draws one page. pixelsPerMm maps millimetres to the painter's device coordinates.
void paint(const PageModel &model, int page, QPainter &painter, double pixelsPerMm);

} // namespace report
