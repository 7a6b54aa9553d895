#pragma once

#include "ReportModel.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

class QPaintDevice;
class QTextDocument;

// How the engine measures text and breaks it into lines. Layout, painting and the fit check
// all measure here, at the PDF writer's resolution, so that what layout decided is what paper
// shows. Sizes are millimetres.
namespace report {

constexpr double measureDpi = 1200.0;
constexpr double measurePxPerMm = measureDpi / 25.4;
QPaintDevice *measureDevice();

// The font a layout's font setting prints with.
QFont makeFont(const FontSpec &spec);

// Distance from one line's top to the next one's.
double lineSpacingMm(const QFont &font);
// Height of one line of text (ascent and descent).
double lineHeightMm(const QFont &font);
// Height of n lines: n - 1 line spacings and one line.
double linesHeightMm(const QFont &font, int lines);
// Width of the widest line ('\n' separates lines).
double textWidthMm(const QString &text, const QFont &font);

// Breaks text into lines no wider than widthMm: at blanks where it can, inside a word only when
// the word alone is wider than the line. '\n' (and "\r\n") start a new line; trailing blanks of
// a line are dropped.
QStringList breakLines(const QString &text, const QFont &font, double widthMm);

// Rich text: HTML when the text looks like it, plain text otherwise.
void setRichText(QTextDocument &doc, const QString &text);
void prepareRichText(QTextDocument &doc, const QString &text, const QFont &font, double widthMm);

// A rich text laid out for a width: the width it needs, its height and where each of its lines
// begins and ends vertically (mm from its top).
struct RichTextLines
{
    double width = 0;
    double height = 0;
    QVector<std::pair<double, double>> lines;
};
RichTextLines richTextLines(const QString &text, const QFont &font, double widthMm);

} // namespace report
