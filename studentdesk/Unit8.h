#pragma once

#include "Form.h"
#include <QPointer>
#include <memory>

namespace Ui {
class TForm8;
}

namespace shell {
class TSecDataSet;
class TSesControl;
}

namespace studentdesk {

// "Yeni Şifre": the logged-on user sets a new password for his account.
class TForm8 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
    ~TForm8() override;

    // The main window's session panel, handed over before the form is shown.
    QPointer<shell::TSesControl> Ses;
    std::unique_ptr<shell::TSecDataSet> sifre;

    void BitBtn1Click();
    void BitBtn2Click();

private:
    const std::unique_ptr<Ui::TForm8> ui;
};

} // namespace studentdesk
