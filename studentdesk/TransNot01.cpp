/*
 * A fixed-size note dialog with no title-bar buttons that closes through its toolbar button.
 * notIste empties the text box, runs the dialog modally and returns whatever was typed.
 */
#include "TransNot01.h"

#include "ui_TransNot01.h"

#include "TitleBar.h"

namespace studentdesk {

TTrNT::TTrNT(QWidget *parent)
    : ui::Form(parent)
    , ui(std::make_unique<Ui::TTrNT>())
{
    ui->setupUi(this);
    ui::withoutTitleBarButtons(this, ui::Sizing::Fixed);
    ui::refuseWindowManagerClose(this);
    connect(ui->ToolbarButton971, &QToolButton::clicked, this, &TTrNT::ToolbarButton971Click);
}

TTrNT::~TTrNT() = default;

QTextEdit *TTrNT::TrnNot1() const
{
    return ui->TrnNot1;
}

QToolButton *TTrNT::ToolbarButton971() const
{
    return ui->ToolbarButton971;
}

void TTrNT::ToolbarButton971Click()
{
    done(QDialog::Accepted);
}

QString TTrNT::notIste()
{
    // Cleared first so a previous note never carries over.
    ui->TrnNot1->clear();
    exec();
    return ui->TrnNot1->toPlainText();
}

} // namespace studentdesk
