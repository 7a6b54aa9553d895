#pragma once

#include "ChangePasswordForm.h"

namespace dized {

// "Şifre": the logged-on user sets a new password for his account.
class TForm6 : public shell::ChangePasswordForm
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr)
        : ChangePasswordForm(QStringLiteral("Şifre"), parent)
    {
        setObjectName(QStringLiteral("TForm6"));
    }
};

} // namespace dized
