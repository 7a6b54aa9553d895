#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class ChangePasswordForm;
}

namespace shell {

class TSecDataSet;
class TSesControl;

// The form on which the logged-on user sets a new password for his account; every program
// shows it under its own class name and caption.
class ChangePasswordForm : public ui::Form
{
    Q_OBJECT
public:
    ChangePasswordForm(const QString &caption, QWidget *parent = nullptr);
    ~ChangePasswordForm() override;

    // The main window's session panel, handed over before the form is shown.
    QPointer<TSesControl> Ses;
    std::unique_ptr<TSecDataSet> sifre;

    void BitBtn1Click();
    void BitBtn2Click();

private:
    const std::unique_ptr<Ui::ChangePasswordForm> ui;
};

} // namespace shell
