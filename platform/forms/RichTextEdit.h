#pragma once

#include <QTextEdit>

// The editor of the suite's rich texts. A paste (button, keys, context menu or a drop) takes
// only what the RTF texts carry, so the editor never shows what would not be stored or
// printed; when pictures or objects were left out the clerk is told once.
namespace data {

class RichTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget *parent = nullptr);

    // What the clerk is told when a paste left pictures or objects out.
    static QString objectsLeftOutMessage();

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace data
