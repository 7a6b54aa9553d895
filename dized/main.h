#pragma once

#include "ShellMainWindow.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TForm1;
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
class TForm1 : public shell::ShellMainWindow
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

    QAction *GenelMenu() const;

    // The menu items' handlers: each hands the window its datasets' session and the rights
    // component and shows it modally.
    void BolumOgrenciListesiClick();
    void DersListesiClick();
    void DersBasariOranlariClick();
    void BolumNotDurumBelgesiClick();
    void SubeBelirlemeClick();

protected:
    shell::ChangePasswordForm *passwordForm() const override;

private:
    const std::unique_ptr<Ui::TForm1> ui;
};

} // namespace dized
