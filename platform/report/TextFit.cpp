/*
 * Measures text on one shared one-pixel image set to measureDpi and turns every pixel result into
 * millimetres by dividing by measurePxPerMm. Fonts come from makeFont, heights and widths from
 * QFontMetricsF on that image, and wrapped lines from QFontMetricsF plus QTextLayout for plain
 * text or from a QTextDocument laid out on the same image for rich text. prepareRichText has to
 * run before a document's sizes are read, since it sets the device, margin, font and width they
 * depend on.
 */
#include "TextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace report {

QPaintDevice *measureDevice()
{
    // Built once, on the first call. 1200 dpi / 0.0254 m per inch = 47244.09 dots per metre,
    // rounded to 47244, so the image reports very nearly 1200 dpi in both directions.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(measureDpi / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return &device;
}

QFont makeFont(const FontSpec &spec)
{
    QFont f(spec.family);
    // A size of zero or less falls back to 10 points, so a font setting without a size still
    // measures and prints.
    f.setPointSizeF(spec.size > 0 ? spec.size : 10);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    // Without hinting, glyph advances follow the font's outlines rather than being grid-fitted to
    // device pixels.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double lineSpacingMm(const QFont &font)
{
    return QFontMetricsF(font, measureDevice()).lineSpacing() / measurePxPerMm;
}

double lineHeightMm(const QFont &font)
{
    return QFontMetricsF(font, measureDevice()).height() / measurePxPerMm;
}

double linesHeightMm(const QFont &font, int lines)
{
    if (lines <= 0)
        return 0;
    const QFontMetricsF fm(font, measureDevice());
    // Example: 3 lines with a spacing of 5 mm and a height of 4.5 mm give 2 × 5 + 4.5 = 14.5 mm;
    // no leading is added below the last line.
    return ((lines - 1) * fm.lineSpacing() + fm.height()) / measurePxPerMm;
}

namespace {

QStringList paragraphs(const QString &text)
{
    QString t = text;
    // "\r\n" must be replaced first: replacing lone '\r' first would turn each "\r\n" into two
    // breaks and leave an empty paragraph between them.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    // An empty text yields one empty paragraph, so breakLines returns one empty line rather than
    // none.
    return t.split(u'\n');
}

QString withoutTrailingBlanks(QString s)
{
    qsizetype n = s.size();
    // isSpace also covers tabs, so a line made only of blanks becomes empty.
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    s.truncate(n);
    return s;
}

} // namespace

double textWidthMm(const QString &text, const QFont &font)
{
    const QFontMetricsF fm(font, measureDevice());
    double widest = 0;
    // A single-line text is measured directly without being split.
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return fm.horizontalAdvance(text) / measurePxPerMm;
    for (const QString &line : paragraphs(text))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest / measurePxPerMm;
}

QStringList breakLines(const QString &text, const QFont &font, double widthMm)
{
    QStringList out;
    const double widthPx = widthMm * measurePxPerMm;
    const QFontMetricsF fm(font, measureDevice());
    for (const QString &para : paragraphs(text)) {
        // Most texts fit on one line: measuring is cheaper than laying out.
        if (fm.horizontalAdvance(para) <= widthPx) {
            out.append(withoutTrailingBlanks(para));
            continue;
        }
        // A paragraph too wide for widthPx is laid out on the measuring device with the same font,
        // so its breaks match what painting at that resolution produces.
        QTextLayout layout(para, font, measureDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each createLine takes the next stretch of the paragraph that fits widthPx; the loop ends
        // when no text is left and the new line is invalid.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthPx);
            out.append(withoutTrailingBlanks(para.mid(line.textStart(), line.textLength())));
        }
        layout.endLayout();
    }
    return out;
}

void setRichText(QTextDocument &doc, const QString &text)
{
    if (Qt::mightBeRichText(text))
        doc.setHtml(text);
    else
        doc.setPlainText(text);
}

void prepareRichText(QTextDocument &doc, const QString &text, const QFont &font, double widthMm)
{
    // The device is set before the text, so the document lays out at measureDpi and all sizes read
    // below are in pixels of that resolution; a zero margin keeps the height to the text alone.
    doc.documentLayout()->setPaintDevice(measureDevice());
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    doc.setTextWidth(widthMm * measurePxPerMm);
    setRichText(doc, text);
}

RichTextLines richTextLines(const QString &text, const QFont &font, double widthMm)
{
    QTextDocument doc;
    prepareRichText(doc, text, font, widthMm);
    RichTextLines r;
    r.height = doc.size().height() / measurePxPerMm;
    double widest = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        if (!l)
            continue;
        const QPointF origin = l->position();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine line = l->lineAt(i);
            const double top = origin.y() + line.y();
            // Each pair is a line's top and bottom in mm from the document top: the block's origin
            // plus the line's offset inside the block.
            r.lines.append({top / measurePxPerMm, (top + line.height()) / measurePxPerMm});
            // naturalTextWidth is the width of the text actually on the line, so r.width can be
            // smaller than widthMm.
            widest = qMax(widest, origin.x() + line.naturalTextWidth());
        }
    }
    r.width = widest / measurePxPerMm;
    return r;
}

} // namespace report
