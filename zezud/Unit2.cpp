/*
 * A password dialog for the account of the current session. BitBtn1 closes it with reject. BitBtn2
 * hands Ses to sifre and asks shell::changeAccountPassword to apply Sf1 and Sf2 on that session.
 * It then closes the same way unless the change failed.
 */
#include "Unit2.h"
#include "ui_Unit2.h"

#include "ChangePassword.h"
#include "SecClient.h"
#include "SesControl.h"

namespace zezud {

TForm2::TForm2(QWidget *parent)
    : ui::Form(parent)
    , sifre(std::make_unique<shell::TSecDataSet>())
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
}

TForm2::~TForm2() = default;

void TForm2::BitBtn1Click()
{
    reject();
}

void TForm2::BitBtn2Click()
{
    sifre->setSecurity(Ses);
    const auto result = shell::changeAccountPassword(
        Ses ? Ses->Session() : nullptr, ui->Sf1->text(), ui->Sf2->text());
    if (result == shell::PasswordChange::Failed)
        return; // the form stays open after a database error
    reject();
}

} // namespace zezud
