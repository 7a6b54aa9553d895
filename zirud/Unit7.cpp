/*
 * Dialog that sets a new password for the session's user from the two entered texts, closing
 * unless the change reports Failed.
 */
#include "Unit7.h"
#include "ui_Unit7.h"

#include "ChangePassword.h"
#include "SecClient.h"
#include "SesControl.h"

namespace zirud {

TForm7::TForm7(QWidget *parent)
    : ui::Form(parent)
    , sifre(std::make_unique<shell::TSecDataSet>())
    , ui(std::make_unique<Ui::TForm7>())
{
    ui->setupUi(this);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm7::BitBtn2Click);
}

TForm7::~TForm7() = default;

void TForm7::BitBtn1Click()
{
    reject();
}

void TForm7::BitBtn2Click()
{
    // With no session, a null session is passed to the password change.
    sifre->setSecurity(Ses);
    const auto result = shell::changeAccountPassword(
        Ses ? Ses->Session() : nullptr, ui->Sf1->text(), ui->Sf2->text());
    if (result == shell::PasswordChange::Failed)
        return; // the form stays open after a database error
    reject();
}

} // namespace zirud
