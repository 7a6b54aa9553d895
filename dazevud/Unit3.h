#pragma once

#include "ChangePasswordForm.h"

namespace dazevud {

// "Şifre Değiştirme": the logged-on user sets a new password for his account.
class TForm3 : public shell::ChangePasswordForm
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr)
        : ChangePasswordForm(QStringLiteral("Şifre Değiştirme"), parent)
    {
        setObjectName(QStringLiteral("TForm3"));
    }
};

} // namespace dazevud
