/*
 * Measures every item of one printed page so that texts, pictures and ink overlaps can be judged
 * in millimetres. olcuAygiti gives one shared 1200 dpi device for all font metrics and text
 * layouts, and pxPerMm turns its pixels back into millimetres. sigKontrol walks the page's items
 * in order, records each inked area as a Murekkep, and places it inside its box with hizali. It
 * then compares every pair of Murekkep for overlap. The problems come back as readable sentences,
 * and an empty list means the page passes.
 */
#pragma once

#include "PageModel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// The fit check of a printed page: every text fits its box (width, and height for wrapped and
// rich texts), no two inked texts or pictures overlap, and no box lies off the paper. Texts are
// measured as the engine measures them (1200 dpi); a rich text's ink is its lines, so a text
// may be designed around another item that lies inside its box.
namespace dazevudtest {

inline QPaintDevice *olcuAygiti()
{
    // Built once on first call and shared by every later measurement; 1200 / 0.0254 rounds to
    // 47244 dots per metre on both axes.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(1200 / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return &device;
}

// About 47.24 pixels per millimetre, so a 10 mm box is measured as 472.4 pixels wide.
constexpr double pxPerMm = 1200 / 25.4;

// One item's ink: only items that produced at least one area are kept for the overlap pass.
struct Murekkep
{
    QString ad;
    QRectF kutu;
    QVector<QRectF> alanlar; // mm on the page
};

// Horizontal centring is tested before right alignment, and anything else falls to left and top.
// For example, a 40 mm wide text right-aligned in a box from 0 to 100 mm starts at x = 60.
inline QRectF hizali(const QRectF &box, const QSizeF &size, Qt::Alignment a)
{
    double x = box.left();
    if (a & Qt::AlignHCenter)
        x = box.center().x() - size.width() / 2;
    else if (a & Qt::AlignRight)
        x = box.right() - size.width();
    double y = box.top();
    if (a & Qt::AlignVCenter)
        y = box.center().y() - size.height() / 2;
    else if (a & Qt::AlignBottom)
        y = box.bottom() - size.height();
    return QRectF(QPointF(x, y), size);
}

// Checks one page; the problems found, empty when it fits.
inline QStringList sigKontrol(const report::PageModel &m, int page)
{
    QStringList problems;
    QVector<Murekkep> ink;
    const QRectF paper(QPointF(0, 0), m.paperSize);
    // The paper is widened by eps on every side, so a box that ends on the paper edge after
    // rounding is not reported.
    const double eps = 0.05; // mm
    for (const report::PageItem &i : m.pages.at(page).items) {
        if (!paper.adjusted(-eps, -eps, eps, eps).contains(i.rect))
            problems << QStringLiteral("%1 lies off the paper").arg(i.name);
        Murekkep k{i.name, i.rect, {}};
        // A negative font index means the item has no font of its own, so the default QFont is
        // measured.
        const QFont font = i.font >= 0 ? m.fonts.at(i.font) : QFont();
        switch (i.kind) {
        case report::ItemKind::Label:
        case report::ItemKind::DataField:
        case report::ItemKind::Memo:
        case report::ItemKind::SystemValue: {
            if (i.text.isEmpty())
                break;
            const QFontMetricsF fm(font, olcuAygiti());
            const bool wrap = i.wordWrap || i.kind == report::ItemKind::Memo;
            // Wrapped texts are laid out at the box width with an effectively unbounded height of
            // 1e7 pixels. Single-line texts get 1e7 in both directions, so only their natural
            // width counts.
            QRectF r = wrap ? fm.boundingRect(QRectF(0, 0, i.rect.width() * pxPerMm, 1e7),
                                              int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap, i.text)
                            : fm.boundingRect(QRectF(0, 0, 1e7, 1e7), int(Qt::AlignLeft | Qt::AlignTop), i.text);
            const QSizeF size(r.width() / pxPerMm, r.height() / pxPerMm);
            if (size.width() > i.rect.width() + eps)
                problems << QStringLiteral("%1 \"%2\" is %3 mm wide in a box of %4 mm")
                                .arg(i.name, i.text).arg(size.width(), 0, 'f', 1).arg(i.rect.width());
            // Height gets a looser 0.5 mm tolerance than width.
            if (size.height() > i.rect.height() + 0.5)
                problems << QStringLiteral("%1 \"%2\" is %3 mm high in a box of %4 mm")
                                .arg(i.name, i.text).arg(size.height(), 0, 'f', 1).arg(i.rect.height());
            // The ink is the measured text size aligned in the box, not the whole box, so a short
            // label in a wide box only claims its letters.
            k.alanlar.append(hizali(i.rect, size, i.alignment));
            break;
        }
        case report::ItemKind::RichText: {
            if (i.text.isEmpty())
                break;
            QTextDocument doc;
            // The layout uses the same 1200 dpi device and no document margin, so sizes match the
            // font metrics used for the other kinds.
            doc.documentLayout()->setPaintDevice(olcuAygiti());
            doc.setDocumentMargin(0);
            doc.setDefaultFont(font);
            doc.setTextWidth(i.rect.width() * pxPerMm);
            doc.setHtml(i.text);
            const double h = doc.size().height() / pxPerMm;
            if (h > i.rect.height() + eps)
                problems << QStringLiteral("%1 is %2 mm high in a box of %3 mm")
                                .arg(i.name).arg(h, 0, 'f', 1).arg(i.rect.height());
            // The ideal width exceeds the set text width only when some unbreakable run cannot be
            // wrapped into the box.
            if (doc.idealWidth() / pxPerMm > i.rect.width() + eps)
                problems << QStringLiteral("%1 has a word wider than its box").arg(i.name);
            // Each non-blank line becomes its own ink area. Its rectangle is moved by its block's
            // position, then offset from the box's top-left in millimetres.
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
                if (b.text().trimmed().isEmpty())
                    continue;
                const QRectF br = doc.documentLayout()->blockBoundingRect(b);
                const QTextLayout *l = b.layout();
                for (int n = 0; n < l->lineCount(); ++n) {
                    const QRectF lr = l->lineAt(n).naturalTextRect().translated(br.topLeft());
                    if (lr.width() <= 0)
                        continue;
                    k.alanlar.append(QRectF(i.rect.left() + lr.left() / pxPerMm,
                                            i.rect.top() + lr.top() / pxPerMm,
                                            lr.width() / pxPerMm, lr.height() / pxPerMm));
                }
            }
            break;
        }
        case report::ItemKind::Image:
            if (!i.image.isNull()) {
                // The picture is scaled to fit the box with its aspect ratio kept and is centred,
                // matching how it is inked.
                const QSizeF s = QSizeF(i.image.size()).scaled(i.rect.size(), Qt::KeepAspectRatio);
                k.alanlar.append(hizali(i.rect, s, Qt::AlignCenter));
            }
            break;
        // Lines and rectangles add no ink, so they are never reported as overlapping anything.
        case report::ItemKind::Line:
        case report::ItemKind::Rectangle:
            break;
        }
        if (!k.alanlar.isEmpty())
            ink.append(k);
    }
    // Two items overlap only when some pair of their areas shares more than 0.2 mm in both
    // directions, so texts that merely touch pass.
    auto ortusur = [](const Murekkep &x, const Murekkep &y) {
        for (const QRectF &a : x.alanlar)
            for (const QRectF &b : y.alanlar) {
                const QRectF o = a.intersected(b);
                if (o.width() > 0.2 && o.height() > 0.2)
                    return true;
            }
        return false;
    };
    // Each pair is compared once, with the earlier item in page order named first.
    for (int a = 0; a < ink.size(); ++a)
        for (int b = a + 1; b < ink.size(); ++b)
            if (ortusur(ink.at(a), ink.at(b)))
                problems << QStringLiteral("%1 overlaps %2").arg(ink.at(a).ad, ink.at(b).ad);
    return problems;
}

} // namespace dazevudtest
