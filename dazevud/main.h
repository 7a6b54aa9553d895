#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QSpinBox;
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

namespace dazevud {

class TDipBil;
class TDpYz;
class TForm3;
class TOnurYAz;

// Dazevud's main window: the session panel and rights component, the graduation year and
// document type the clerk works on, and the menu that opens the texts, diploma printing and
// honour-certificate windows.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's rights catalogue (line n = right n).
    static QStringList rightsCatalogue();

    shell::TSesControl *Ses;
    shell::TPrgSecurity *Sec;
    shell::TSecClient *Sc;
    QToolButton *SpeedButton1;
    QLabel *Panel0; // status bar panel 0: the user's display text
    QLabel *Panel1; // status bar panel 1: the date
    data::DataSet *ver;
    data::DataSet *verprog;
    QTimer *Timer1;
    QSpinBox *YLL() const;
    QComboBox *tip() const;

    // The windows the program creates at start-up.
    QPointer<TForm3> Form3;
    QPointer<TDipBil> DipBil;
    QPointer<TDpYz> DpYz;
    QPointer<TOnurYAz> OnurYAz;

    shell::MainShell &shell();
    QAction *action(const QString &name) const;
    // The document type (index of `tip`, -1 while "Seçiniz" shows) and the year.
    int tipIndex() const;
    int yil() const;

    void FormCreate();
    void FormShow();
    void SesBtn2Click(QObject *sender, bool durum);
    void SpeedButton1Click();
    void MenuClick(QAction *item);
    void BlmrenciListesi1Click();
    void N1Click();
    void SnavGiriBelgesi1Click();
    void OnurBelgesiYazdr1Click();
    void ProramHakknda1Click();
    void k2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool tipSecildi();
    void yazdirmaPenceresi(const QString &baslik, int yazildi);

    const std::unique_ptr<Ui::TForm1> ui;
    shell::MainWindowParts *m_parts;
};

} // namespace dazevud
