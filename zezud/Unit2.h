#pragma once

#include "ChangePasswordForm.h"

namespace zezud {

// "Form2": the logged-on user sets a new password for his account.
class TForm2 : public shell::ChangePasswordForm
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr)
        : ChangePasswordForm(QStringLiteral("Form2"), parent)
    {
        setObjectName(QStringLiteral("TForm2"));
    }
};

} // namespace zezud
