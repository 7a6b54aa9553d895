#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTimer;
class QToolButton;

namespace Ui {
class TForm1;
}

namespace data {
class DataSet;
}

namespace shell {
class MainShell;
class MainWindowParts;
class TPrgSecurity;
class TSecClient;
class TSesControl;
}

namespace dized {

class TBolNotBel;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// Dized's main window "Öğrenci İşleri Listeleri": the session panel, the rights component and
// the menu "Genel" that opens the lists, the bulk grade-status documents and the section
// numbers.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's rights catalogue (line n = right n).
    static QStringList rightsCatalogue();
    // The about box's title and text.
    static QString aboutTitle();
    static QString aboutText();

    shell::TSesControl *Ses;
    shell::TPrgSecurity *Sec;
    shell::TSecClient *Sc;
    QToolButton *SpeedButton1;
    QLabel *Panel0; // status bar panel 0: the user's display text
    QLabel *Panel1; // status bar panel 1: the date
    data::DataSet *ver;
    data::DataSet *verprog;
    QTimer *Timer1;

    // The windows the program creates at start-up, after the main window. Handing them over
    // attaches the menu items to them.
    QPointer<TBolNotBel> BolNotBel;
    QPointer<TForm2> Form2;
    QPointer<TForm3> Form3;
    QPointer<TForm4> Form4;
    QPointer<TForm5> Form5;
    QPointer<TForm6> Form6;
    void setWindows(TBolNotBel *bolNotBel, TForm2 *form2, TForm3 *form3, TForm4 *form4,
                    TForm5 *form5, TForm6 *form6);

    shell::MainShell &shell();
    QAction *action(const QString &name) const;
    QAction *GenelMenu() const;

    void FormCreate();
    void FormShow();
    void SesBtn2Click(QObject *sender, bool durum);
    void SpeedButton1Click();
    void MenuClick(QAction *item);
    // The menu items' handlers: each hands the window its datasets' session and the rights
    // component and shows it modally.
    void BolumOgrenciListesiClick();
    void DersListesiClick();
    void DersBasariOranlariClick();
    void BolumNotDurumBelgesiClick();
    void SubeBelirlemeClick();
    void AboutClick();
    void CikisClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm1> ui;
    shell::MainWindowParts *m_parts;
};

} // namespace dized
