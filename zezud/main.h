#pragma once

#include "ShellMainWindow.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TForm1;
}

namespace zezud {

class TBolMes;
class TForm2;
class TUnvMes;
class Tfakmes;

// Zezud's main window: the session panel with the older logon scheme, the rights component,
// and the menu that opens the three message windows. It never checks its version or
// replaces itself.
class TForm1 : public shell::ShellMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's rights catalogue (line n = right n).
    static QStringList rightsCatalogue();
    // The about box's title and text.
    static QString abaTitle();
    static QString abaText();

    // The windows the program creates at start-up after the main window.
    QPointer<TUnvMes> UnvMes;
    QPointer<Tfakmes> fakmes;
    QPointer<TBolMes> BolMes;
    QPointer<TForm2> Form2;
    void setWindows(TUnvMes *unvMes, Tfakmes *fakMes, TBolMes *bolMes, TForm2 *form2);

    // The shell's preparation with Zezud's own logon hook.
    void FormCreate() override;
    // Only a logon: the shell's after-logon sequence, then the rights component's update flag.
    void SesBtn2Click(QObject *sender, bool durum) override;

protected:
    shell::ChangePasswordForm *passwordForm() const override;

private:
    const std::unique_ptr<Ui::TForm1> ui;
};

} // namespace zezud
