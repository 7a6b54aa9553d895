#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>

class QAction;
class QLabel;
class QToolButton;

namespace Ui {
class TForm1;
}

namespace shell {
class MainWindowParts;
class TPrgSecurity;
class TSecClient;
class TSesControl;
}

namespace zezud {

class TBolMes;
class TForm2;
class TUnvMes;
class Tfakmes;

// Zezud's main window: the session panel with the older logon scheme, the rights component,
// and the menu that opens the three message windows. It never checks its version or
// replaces itself.
class TForm1 : public QMainWindow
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

    shell::TSesControl *Ses;
    shell::TPrgSecurity *Sec;
    shell::TSecClient *Sc;
    QToolButton *SpeedButton1;
    QLabel *Panel0; // status bar panel 0: the user's display text
    QLabel *Panel1; // status bar panel 1: the date

    // The windows the program creates at start-up after the main window.
    QPointer<TUnvMes> UnvMes;
    QPointer<Tfakmes> fakmes;
    QPointer<TBolMes> BolMes;
    QPointer<TForm2> Form2;
    void setWindows(TUnvMes *unvMes, Tfakmes *fakMes, TBolMes *bolMes, TForm2 *form2);

    QAction *action(const QString &name) const;

    void FormCreate();
    void FormShow();
    void SesBtn2Click(QObject *sender, bool durum);
    void SpeedButton1Click();
    void MenuClick(QAction *item);
    void AboutClick();
    void CikisClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm1> ui;
    shell::MainWindowParts *m_parts;
};

} // namespace zezud
