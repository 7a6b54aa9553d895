/*
 * Runs each paste through report::pastedText so the editor only takes what it can store, and
 * inserts the result as one undoable edit. canInsertFromMimeData decides whether a paste is
 * offered at all. insertFromMimeData does the insert, then shows the clerk a single information
 * dialog that names everything the paste left out.
 */
#include "RichTextEdit.h"

#include "Dialogs.h"
#include "PastedText.h"

#include <QStringList>
#include <QTextCursor>

namespace data {

RichTextEdit::RichTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

QString RichTextEdit::objectsLeftOutMessage()
{
    return QStringLiteral("Yapıştırılan metindeki resimler ve nesneler alınmadı.");
}

QString RichTextEdit::unreadableLeftOutMessage()
{
    return QStringLiteral(
        "Yapıştırılan metinde gizli olup olmadığı anlaşılamayan yazılar alınmadı.");
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return report::canPaste(source);
}

void RichTextEdit::insertFromMimeData(const QMimeData *source)
{
    // A read-only editor takes nothing and shows no message.
    if (isReadOnly())
        return;
    const report::PastedText pasted = report::pastedText(source, document()->defaultFont());
    // One step to undo, and one change for the row.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    // Plain text is inserted in the cursor's current format, while a fragment keeps its own
    // formats.
    if (pasted.plain) {
        if (!pasted.text.isEmpty())
            cursor.insertText(pasted.text);
    } else if (!pasted.fragment.isEmpty()) {
        cursor.insertFragment(pasted.fragment);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    // One message for everything the paste left out.
    QStringList leftOut;
    if (pasted.objectsLeftOut)
        leftOut.append(objectsLeftOutMessage());
    if (pasted.unreadableLeftOut)
        leftOut.append(unreadableLeftOutMessage());
    if (!leftOut.isEmpty())
        ui::dialogs().information(leftOut.join(u' '));
}

} // namespace data
