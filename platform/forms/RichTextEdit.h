#pragma once

#include <QTextEdit>

// The editor of the suite's rich texts. A paste (button, keys, context menu or a drop) takes
// only what the RTF texts carry, so the editor never shows what would not be stored or
// printed; when pictures or objects, or text that a style rule we cannot read may hide, were
// left out the clerk is told once.
namespace data {

class RichTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget *parent = nullptr);

    // What the clerk is told when a paste left pictures or objects out.
    static QString objectsLeftOutMessage();
    // What he is told when text was left out because a rule that may hide it cannot be read.
    static QString unreadableLeftOutMessage();

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace data
