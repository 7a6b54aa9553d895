#include "ShrinkToFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>
#include <cmath>

namespace report {

bool textFits(const QString &text, const QFont &font, const TextBox &box, QPaintDevice *device,
              double pxPerMm)
{
    const double w = box.size.width() * pxPerMm;
    const double h = box.size.height() * pxPerMm;
    constexpr double slack = 0.5; // device pixels: rounding, not room
    if (box.rich) {
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(device);
        doc.setDocumentMargin(0);
        doc.setDefaultFont(font);
        doc.setTextWidth(w);
        if (Qt::mightBeRichText(text))
            doc.setHtml(text);
        else
            doc.setPlainText(text);
        return doc.idealWidth() <= w + slack && doc.size().height() <= h + slack;
    }
    const QFontMetricsF fm(font, device);
    const QRectF need = fm.boundingRect(QRectF(0, 0, w, 1e7), box.flags, text);
    return need.width() <= w + slack && need.height() <= h + slack;
}

double fittingPointSize(const QString &text, const QFont &font, const TextBox &box,
                        QPaintDevice *device, double pxPerMm, double minimumSize)
{
    const double own = font.pointSizeF();
    if (text.isEmpty() || own <= minimumSize || textFits(text, font, box, device, pxPerMm))
        return own;
    // Sizes in quarter points; fitting only gets easier as the size goes down.
    int lo = int(std::ceil(minimumSize * 4)); // assumed to fit (or the smallest allowed)
    int hi = int(std::floor(own * 4));        // does not fit
    if (hi * 0.25 >= own)
        --hi;
    QFont trial(font);
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        trial.setPointSizeF(mid * 0.25);
        if (textFits(text, trial, box, device, pxPerMm))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo * 0.25;
}

} // namespace report
