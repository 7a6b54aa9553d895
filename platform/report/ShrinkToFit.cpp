#include "ShrinkToFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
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

namespace {

// A document prints the same fixed texts in the same boxes for every student of a batch: the
// answers are kept (per thread, bounded) so that each is measured once.
struct FitKey
{
    QString text;
    QString font;
    QSizeF size;
    int flags;
    bool rich;
    double minimum;
    const QPaintDevice *device;
    double pxPerMm;
    bool operator==(const FitKey &) const = default;
};

size_t qHash(const FitKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.size.width(), k.size.height(), k.flags, k.rich,
                      k.minimum, quintptr(k.device), k.pxPerMm);
}

double search(const QString &text, const QFont &font, const TextBox &box, QPaintDevice *device,
              double pxPerMm, double minimumSize)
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

} // namespace

double fittingPointSize(const QString &text, const QFont &font, const TextBox &box,
                        QPaintDevice *device, double pxPerMm, double minimumSize)
{
    thread_local QHash<FitKey, double> known;
    const FitKey key{text, font.key(), box.size, box.flags, box.rich, minimumSize, device, pxPerMm};
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return it.value();
    if (known.size() > 20000)
        known.clear();
    const double size = search(text, font, box, device, pxPerMm, minimumSize);
    known.insert(key, size);
    return size;
}

} // namespace report
