#pragma once

#include <QString>
#include <QTextDocumentFragment>

class QFont;
class QMimeData;

// What a paste into an editor of RTF texts takes from the clipboard: the offered RTF through
// our reader, otherwise the HTML or the plain text, cut down to what the RTF subset carries
// (Rtf.h), so that what the editor shows after a paste is what is stored and printed. Hidden
// text is left out (HTML as a browser shows it: its parser's tree and its style sheets on
// screen), a table becomes paragraphs of tab-separated cells, tabs are kept, and pictures and
// embedded objects are left out (said in `objectsLeftOut`). Text that a style rule we cannot
// read may hide is left out too (said in `unreadableLeftOut`).
namespace report {

struct PastedText
{
    // Plain text is typed in the editor's current format; anything else is a fragment with
    // the formats of the subset.
    bool plain = false;
    QString text;
    QTextDocumentFragment fragment;
    bool objectsLeftOut = false;
    bool unreadableLeftOut = false;
};

// Whether the data holds anything a paste takes (or a picture it leaves out and says so).
bool canPaste(const QMimeData *source);

// The clipboard's contents as a paste takes them. `font` is what runs without a font or size
// of their own get (the editor's font).
PastedText pastedText(const QMimeData *source, const QFont &font);

} // namespace report
