/*
 * Backs the password window: the first button rejects it; the second gives the dataset the session
 * control, asks changeAccountPassword to set the account's password from the two fields, and
 * closes the window unless that call reports Failed.
 */
#include "Unit6.h"
#include "ui_Unit6.h"

#include "ChangePassword.h"
#include "SecClient.h"
#include "SesControl.h"

namespace dized {

TForm6::TForm6(QWidget *parent)
    : ui::Form(parent)
    , sifre(std::make_unique<shell::TSecDataSet>())
    , ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm6::BitBtn2Click);
}

TForm6::~TForm6() = default;

void TForm6::BitBtn1Click()
{
    reject();
}

void TForm6::BitBtn2Click()
{
    sifre->setSecurity(Ses);
    const auto result = shell::changeAccountPassword(
        Ses ? Ses->Session() : nullptr, ui->Sf1->text(), ui->Sf2->text());
    if (result == shell::PasswordChange::Failed)
        return; // the form stays open after a database error
    reject();
}

} // namespace dized
