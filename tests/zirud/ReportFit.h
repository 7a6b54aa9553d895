#pragma once

#include "PageModel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

// Whether every text of a laid-out document fits its box on paper: one line texts are not
// wider than their box, wrapped texts not taller, no two texts overlap and nothing lies off the
// paper. Texts are measured as the engine measures them (at the PDF writer's resolution).
namespace reportfit {

inline QPaintDevice *device()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(1200.0 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &image;
}

inline QStringList problems(const report::PageModel &m)
{
    const double pxPerMm = 1200.0 / 25.4;
    QStringList out;
    for (int p = 0; p < m.pages.size(); ++p) {
        const report::Page &page = m.pages.at(p);
        QVector<const report::PageItem *> texts;
        for (const report::PageItem &i : page.items) {
            const QRectF paper(QPointF(0, 0), m.paperSize);
            if (!paper.contains(i.rect))
                out << QStringLiteral("p%1 %2 off the paper").arg(p + 1).arg(i.name);
            if (i.text.isEmpty() || i.font < 0)
                continue;
            texts << &i;
            const QFontMetricsF fm(m.fonts.at(i.font), device());
            if (i.wordWrap || i.kind == report::ItemKind::Memo) {
                const QRectF need = fm.boundingRect(QRectF(0, 0, i.rect.width() * pxPerMm, 1e7),
                                                    int(i.alignment) | Qt::TextWordWrap, i.text);
                if (need.width() > i.rect.width() * pxPerMm + 0.5
                    || need.height() > i.rect.height() * pxPerMm + 0.5)
                    out << QStringLiteral("p%1 %2 \"%3\" does not fit").arg(p + 1).arg(i.name, i.text);
            } else if (fm.horizontalAdvance(i.text) > i.rect.width() * pxPerMm) {
                out << QStringLiteral("p%1 %2 \"%3\" wider than its box (%4 > %5 mm)")
                           .arg(p + 1)
                           .arg(i.name, i.text)
                           .arg(fm.horizontalAdvance(i.text) / pxPerMm, 0, 'f', 2)
                           .arg(i.rect.width(), 0, 'f', 2);
            }
        }
        for (int a = 0; a < texts.size(); ++a)
            for (int b = a + 1; b < texts.size(); ++b) {
                const QRectF overlap = texts[a]->rect.intersected(texts[b]->rect);
                if (overlap.width() > 0.05 && overlap.height() > 0.05)
                    out << QStringLiteral("p%1 %2 overlaps %3")
                               .arg(p + 1)
                               .arg(texts[a]->name, texts[b]->name);
            }
    }
    return out;
}

} // namespace reportfit
