#pragma once

#include "Binders.h"
#include "RichTextEdit.h"

#include <QByteArray>

// Rich text kept as RTF (Windows-1254) in a binary column, edited with its formats in a
// RichTextEdit, whose pastes keep to what the RTF carries. Every change of the text or its
// formats writes the RTF back into the row, with the font table the text was read with, so
// fonts keep their numbers. A text too long to read shows why, read-only, and is never
// overwritten from the editor.
namespace data {

class RichTextBinder : public FieldBinder
{
    Q_OBJECT
public:
    RichTextBinder(RichTextEdit *edit, DataSet *dataSet, const QString &fieldName);

protected:
    void showValue(const QVariant &value) override;
    void setEditable(bool editable) override;

private:
    void documentChanged();

    RichTextEdit *m_edit;
    QByteArray m_written; // what this editor last wrote (not shown again)
    bool m_refused = false; // the row's text was not read: nothing is written back
};

RichTextBinder *bindRichText(RichTextEdit *edit, DataSet *dataSet, const QString &fieldName);

} // namespace data
