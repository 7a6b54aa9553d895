#pragma once

#include "ShellMainWindow.h"

#include <QPointer>
#include <memory>

class QComboBox;
class QSpinBox;

namespace Ui {
class TForm1;
}

namespace dazevud {

class TDipBil;
class TDpYz;
class TForm3;
class TOnurYAz;

// Dazevud's main window: the session panel and rights component, the graduation year and
// document type the clerk works on, and the menu that opens the texts, diploma printing and
// honour-certificate windows.
class TForm1 : public shell::ShellMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's rights catalogue (line n = right n).
    static QStringList rightsCatalogue();

    QSpinBox *YLL() const;
    QComboBox *tip() const;

    // The windows the program creates at start-up.
    QPointer<TForm3> Form3;
    QPointer<TDipBil> DipBil;
    QPointer<TDpYz> DpYz;
    QPointer<TOnurYAz> OnurYAz;

    // The document type (index of `tip`, -1 while "Seçiniz" shows) and the year.
    int tipIndex() const;
    int yil() const;

    // The shell's after-logon sequence, then the honour item's rule.
    void SesBtn2Click(QObject *sender, bool durum) override;
    void BlmrenciListesi1Click();
    void N1Click();
    void SnavGiriBelgesi1Click();
    void OnurBelgesiYazdr1Click();
    void ProramHakknda1Click();
    void k2Click();

protected:
    shell::ChangePasswordForm *passwordForm() const override;

private:
    bool tipSecildi();
    void yazdirmaPenceresi(const QString &baslik, int yazildi);

    const std::unique_ptr<Ui::TForm1> ui;
};

} // namespace dazevud
