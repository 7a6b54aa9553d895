#include "RichTextEdit.h"

#include "Dialogs.h"
#include "PastedText.h"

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

bool RichTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return report::canPaste(source);
}

void RichTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly())
        return;
    const report::PastedText pasted = report::pastedText(source, document()->defaultFont());
    // One step to undo, and one change for the row.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    if (pasted.plain) {
        if (!pasted.text.isEmpty())
            cursor.insertText(pasted.text);
    } else if (!pasted.fragment.isEmpty()) {
        cursor.insertFragment(pasted.fragment);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    if (pasted.objectsLeftOut)
        ui::dialogs().information(objectsLeftOutMessage());
}

} // namespace data
