#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class QPaintDevice;

// Finding the font size at which a text fits its box, for items marked shrinkToFit. Texts are
// measured on the device the layout measures on, so what fits here fits when painted.
namespace report {

struct TextBox
{
    QSizeF size;       // mm
    int flags = 0;     // alignment and Qt::TextWordWrap, as painted
    bool rich = false; // laid out as a text document (rich text)
};

// Whether `text` in `font` fits the box: no line wider, the lines together no taller.
bool textFits(const QString &text, const QFont &font, const TextBox &box, QPaintDevice *device,
              double pxPerMm);

// The largest point size, in quarter points from the font's own down to minimumSize, at which
// the text fits; the font's own size when it fits already, minimumSize when nothing does.
double fittingPointSize(const QString &text, const QFont &font, const TextBox &box,
                        QPaintDevice *device, double pxPerMm, double minimumSize = 3);

} // namespace report
