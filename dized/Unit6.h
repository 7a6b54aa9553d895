#pragma once

#include "Form.h"
#include <QPointer>
#include <memory>

namespace Ui {
class TForm6;
}

namespace shell {
class TSecDataSet;
class TSesControl;
}

namespace dized {

// "Şifre": the logged-on user sets a new password for his account.
class TForm6 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
    ~TForm6() override;

    // The main window's session panel, handed over before the form is shown.
    QPointer<shell::TSesControl> Ses;
    std::unique_ptr<shell::TSecDataSet> sifre;

    void BitBtn1Click();
    void BitBtn2Click();

private:
    const std::unique_ptr<Ui::TForm6> ui;
};

} // namespace dized
