/*
 * Builds the main window on the shared shell. The constructor sets up the designer form and fills
 * the shell configuration with the program's name, number, rights catalogue and texts. buildShell
 * then creates the shell parts in the central widget. After that the window hands over its version
 * label, notice label and switched menu, fixes its client size and runs FormCreate. The About and
 * exit menu items reach the shell's handlers through small forwarding slots.
 */
#include "main.h"
#include "ui_main.h"

#include "Unit7.h"

namespace zirud {

QStringList TForm1::rightsCatalogue()
{
    // An entry's position is its right's number, so entries must not be reordered or removed. The
    // "-" entry still holds its place so that later rights keep their numbers. The seventeenth
    // entry is the credits right that the course properties dialog checks.
    return {
        QStringLiteral("Bölüm Bilgilerine Girebilsin"),
        QStringLiteral("Bölüm Bilgilerini Düzeltebilsin"),
        QStringLiteral("Bölüm Ders Tanımlarına Girebilsin"),
        QStringLiteral("Bölüm Ders Tanımlarını Düzeltebilsin"),
        QStringLiteral("-"),
        QStringLiteral("Ders Dağıtım Tablolarına Girebilsin"),
        QStringLiteral("Sınav Tarihlerini Girebilsin"),
        QStringLiteral("Notu İlan Edilen Dersleri Görebilsin"),
        QStringLiteral("Öğrenci Belgelerini Alabilsin"),
        QStringLiteral("Bölüm Ders Listesi Yazdırabilsin"),
        QStringLiteral("Bölüm Ders Listesi Şeklini Düzenleyebilsin"),
        QStringLiteral("Bölüm Derslerini Kopyalayabilsin"),
        QStringLiteral("Ders BDS Uygulama durumunu değiştirebilsin"),
        QStringLiteral("Ders Havuz durumunu değiştirebilsin"),
        QStringLiteral("Ders Komite durumunu değiştirebilsin"),
        QStringLiteral("Ders Yıllık/Dönemlik durumunu değiştirebilsin"),
        QStringLiteral("Ders Kredilerini değiştirebilsin"),
        QStringLiteral("Ders Dönemlerini değiştirebilsin"),
        QStringLiteral("Ders Kilidini Kullanabilsin"),
        QStringLiteral("Ders Açabilsin"),
        QStringLiteral("Ders Silebilsin"),
        QStringLiteral("Şube Açabilsin"),
        QStringLiteral("Dersleri Sürekli Olarak Görüp Düzeltebilsin"),
        QStringLiteral("Bölüm Harç Bilgi Düzeltmeye Girebilsin"),
    };
}

TForm1::TForm1(QWidget *parent)
    : ShellMainWindow(TitleBar::Ordinary, parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);

    shell::MainWindowConfig config;
    config.prgName = QStringLiteral("Zirud.Exe");
    config.prgNumber = 3;
    config.catalogue = rightsCatalogue();
    config.hak = QStringLiteral("0000000000FFFFEF");
    config.userPanelWidth = 230;
    config.dateFormat = QStringLiteral("dd.MM.yyyy");
    config.timerDeletesRenewer = false;
    config.newerCopyName = QStringLiteral("bolumy");
    config.aboutText = QStringLiteral("BELVOK ÜNİVERSİTESİ\nÖğrenci İşleri\n\nÖğrenci İşleri Modülü");
    config.aboutTitle = QStringLiteral("Belvok Üniversitesi Öğrenci İşleri");
    // The catalogue and the other settings must be in config before buildShell takes them,
    // together with the client width 340.
    buildShell(ui->centralwidget, 340, config);
    setVersionLabel(ui->versiyon);
    setNotice(ui->Label1);
    setSwitchedMenu(ui->GenelSabitler1->menuAction());
    connect(ui->ProgramHakkinda1, &QAction::triggered, this, &TForm1::AbaClick);
    connect(ui->k2, &QAction::triggered, this, &TForm1::k2Click);

    // Client area 340 x 94 between the menu and the status bar: the user panel is 230 pixels
    // wide and the date beside it must show whole.
    setFixedClientSize(340, 94);
    // FormCreate runs last, after the shell parts, labels and menu connections exist.
    FormCreate();
}

TForm1::~TForm1() = default;

shell::ChangePasswordForm *TForm1::passwordForm() const
{
    // This is null until createWindows stores the change-password form in Form7.
    return Form7;
}

QAction *TForm1::GenelMenu() const
{
    return ui->GenelSabitler1->menuAction();
}

void TForm1::AbaClick()
{
    AboutClick();
}

void TForm1::k2Click()
{
    CikisClick();
}

} // namespace zirud
