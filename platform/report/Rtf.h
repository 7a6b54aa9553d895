#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QTextDocument;

// The subset of RTF in which the graduation texts are kept: groups, the font table,
// \b \i \ul \f \fs \par \pard \plain \ql \qc \qr \qj \tab \line \~ \'hh \uN, the escapes
// \\ \{ \}, raw bytes 80h-FFh; other control words and {\*...} groups are skipped. What other
// word processors add is read as far as it shows text: \binN data is skipped by its count,
// table cells end with a tab and rows with a paragraph, hidden text (\v) is left out, and so
// are pictures and embedded objects (\pict, \object, \shp).
// Every byte and \'hh is read as Windows-1254, whatever a font's \fcharset says, because the
// texts write Turkish letters through fonts declared Western. Malformed input (unbalanced
// braces, a cut escape, NUL bytes) is read as far as it makes sense and never fails.
//
// A document read from RTF remembers its font table, so that writing it back keeps every
// font at its number: the filled texts address "\f1" directly.
namespace report {

// Whether the bytes begin (after blanks) with "{\rtf".
bool isRtf(const QByteArray &bytes);
bool isRtf(const QString &text);

// The longest text read, in bytes: a longer one is refused unread, so that hostile input
// costs no more than this (the office's texts are a few kilobytes).
constexpr qsizetype maxRtfSize = 4 * 1024 * 1024;
// What a refused text is reported with.
QString rtfTooLargeMessage();

// Replaces the document's contents with the RTF text. Bytes that are not RTF are shown as
// plain Windows-1254 text. A text over maxRtfSize leaves the document empty: false, with the
// message in `error`. `objectsLeftOut` tells whether the text showed pictures or embedded
// objects, which are not read.
bool readRtf(const QByteArray &rtf, QTextDocument *document, QString *error = nullptr,
             bool *objectsLeftOut = nullptr);

// The document as RTF in Windows-1254 (\'hh escapes; \uN for characters outside the code
// page), with the font table it was read with, extended by fonts it did not have. Runs of
// one format are written whole, so a token typed in one format stays one piece, and each
// token ("#" and two letters or digits) is a group of its own.
QByteArray writeRtf(const QTextDocument *document);

// The RTF text as HTML for a QTextDocument (what the report engine lays out); empty, with
// the message in `error`, when the text is refused.
QString rtfToHtml(const QByteArray &rtf, QString *error = nullptr);

// What a rich-text item of a report shows for a value: RTF (bytes, or text holding RTF in
// Windows-1254 characters) as HTML; anything else as its text. A refused text shows nothing
// and sets `error`.
QString richTextForPage(const QVariant &value, QString *error = nullptr);

} // namespace report
