#include "RichTextBinder.h"

#include "Cp1254.h"
#include "Rtf.h"

#include <QTextDocument>

namespace data {

RichTextBinder::RichTextBinder(RichTextEdit *edit, DataSet *dataSet, const QString &fieldName)
    : FieldBinder(edit, dataSet, fieldName)
    , m_edit(edit)
{
    edit->setAcceptRichText(true);
    connect(edit->document(), &QTextDocument::contentsChanged, this,
            &RichTextBinder::documentChanged);
    refresh();
}

void RichTextBinder::showValue(const QVariant &value)
{
    QByteArray bytes;
    if (value.isValid() && !value.isNull())
        bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                        : sys::toCp1254(value.toString());
    // The row now holds what the editor wrote: reading it back would move the caret.
    if (!bytes.isEmpty() && bytes == m_written)
        return;
    m_written.clear();
    QString error;
    m_refused = !report::readRtf(bytes, m_edit->document(), &error);
    // A text too long to read is shown as the reason and kept as it is stored.
    if (m_refused)
        m_edit->setPlainText(error);
}

void RichTextBinder::setEditable(bool editable)
{
    m_edit->setReadOnly(!editable || m_refused);
}

void RichTextBinder::documentChanged()
{
    if (isShowing() || m_refused)
        return;
    const QByteArray rtf = report::writeRtf(m_edit->document());
    m_written = rtf;
    if (!store(rtf))
        m_written.clear();
}

RichTextBinder *bindRichText(RichTextEdit *edit, DataSet *dataSet, const QString &fieldName)
{
    return new RichTextBinder(edit, dataSet, fieldName);
}

} // namespace data
