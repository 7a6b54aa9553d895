#pragma once

#include "ShellMainWindow.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TForm1;
}

namespace zirud {

class TForm7;

// Zirud's main window: the session panel, the rights component and the menu "Genel" that
// opens the department windows.
class TForm1 : public shell::ShellMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's rights catalogue (line n = right n).
    static QStringList rightsCatalogue();

    // The change-password form, created at start-up.
    QPointer<TForm7> Form7;

    QAction *GenelMenu() const;

    void AbaClick(); // the about box Aba
    void k2Click();

protected:
    shell::ChangePasswordForm *passwordForm() const override;

private:
    const std::unique_ptr<Ui::TForm1> ui;
};

} // namespace zirud
