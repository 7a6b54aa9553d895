#pragma once

#include "ChangePasswordForm.h"

namespace studentdesk {

// "Yeni Şifre": the logged-on user sets a new password for his account.
class TForm8 : public shell::ChangePasswordForm
{
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr)
        : ChangePasswordForm(QStringLiteral("Yeni Şifre"), parent)
    {
        setObjectName(QStringLiteral("TForm8"));
    }
};

} // namespace studentdesk
