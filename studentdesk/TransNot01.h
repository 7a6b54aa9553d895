#pragma once

#include "Form.h"
#include <memory>

namespace Ui {
class TTrNT;
}
class QTextEdit;
class QToolButton;

namespace studentdesk {

// The note form: the clerk types the free note a document prints.
class TTrNT : public ui::Form
{
    Q_OBJECT
public:
    explicit TTrNT(QWidget *parent = nullptr);
    ~TTrNT() override;

    QTextEdit *TrnNot1() const;
    QToolButton *ToolbarButton971() const;

    // Clears the note, shows the form modally and returns the typed text.
    QString notIste();

    void ToolbarButton971Click();

private:
    const std::unique_ptr<Ui::TTrNT> ui;
};

} // namespace studentdesk
