/*
 * The first button cancels; the second runs the shared password change with the session panel's
 * session and both fields, and closes the form unless the change failed.
 */
#include "ChangePasswordForm.h"
#include "ui_ChangePasswordForm.h"

#include "ChangePassword.h"
#include "SecClient.h"
#include "SesControl.h"

namespace shell {

ChangePasswordForm::ChangePasswordForm(const QString &caption, QWidget *parent)
    : ui::Form(parent)
    , sifre(std::make_unique<TSecDataSet>())
    , ui(std::make_unique<Ui::ChangePasswordForm>())
{
    ui->setupUi(this);
    setWindowTitle(caption);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &ChangePasswordForm::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &ChangePasswordForm::BitBtn2Click);
}

ChangePasswordForm::~ChangePasswordForm() = default;

void ChangePasswordForm::BitBtn1Click()
{
    reject();
}

void ChangePasswordForm::BitBtn2Click()
{
    // The security dataset gets the session panel first, and the panel may be null: then a null
    // session is passed, which changeAccountPassword answers with SchemaOwner, changing nothing.
    sifre->setSecurity(Ses);
    const auto result = changeAccountPassword(
        Ses ? Ses->Session() : nullptr, ui->Sf1->text(), ui->Sf2->text());
    if (result == PasswordChange::Failed)
        return; // the form stays open after a database error
    reject();
}

} // namespace shell
