#pragma once

#include "ChangePasswordForm.h"

namespace zirud {

// "Yeni Şifre": the logged-on user sets a new password for his account.
class TForm7 : public shell::ChangePasswordForm
{
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr)
        : ChangePasswordForm(QStringLiteral("Yeni Şifre"), parent)
    {
        setObjectName(QStringLiteral("TForm7"));
    }
};

} // namespace zirud
