/*
 * Builds StudentDesk's main window on the shared shell. The constructor sets up the designer UI,
 * fills a shell configuration and builds the shell in the central widget. It then fixes the client
 * size and runs FormCreate last, once everything it may use exists. The rights catalogue numbers
 * each right by its line. The password form and the student menu are handed out through accessors.
 */
#include "main.h"
#include "ui_main.h"

#include "Unit8.h"

namespace studentdesk {

QStringList TForm1::rightsCatalogue()
{
    QStringList lines = {
        QStringLiteral("Yeni Ögrenci Girişi Yapılabilsin"),
        QStringLiteral("Öğrenci Ders Bilgilerine Girebilsin"),
        QStringLiteral("Yeni Ögrenci Kaydı Açabilsin"),
        QStringLiteral("Belge Şekillerini Düzenleyebilsin"),
        QStringLiteral("Tek Ders Girişi Yapabilsin"),
        QStringLiteral("Staj Not Girişi Yapabilsin"),
        QStringLiteral("Ek Sınav 1 Not Girişi Yapabilsin"),
        QStringLiteral("Ek Sınav 2 Not Girişi Yapabilsin"),
    };
    for (int i = 9; i <= 18; ++i)
        lines << QStringLiteral("-");
    lines << QStringLiteral("Osym Kayıtlarını Yapabilsin")
          << QStringLiteral("Ösym Kayıt Listelerini Alabilsin")
          << QStringLiteral("Belge Öğrenci Belge Şeklini Düzenleyebilsin")
          << QStringLiteral("Belge Askerlik Belge Şeklini Düzenleyebilsin")
          << QStringLiteral("Belge Not Durum Belge Şeklini Düzenleyebilsin")
          << QStringLiteral("Belge Transkript Şeklini Düzenleyebilsin")
          << QStringLiteral("Belge Transkript Arka Sayfa Şeklini Düzenleyebilsin")
          << QStringLiteral("Öğrenciye Ders Ekleyebilsin")
          << QStringLiteral("Öğrenciden Ders Silebilsin")
          << QStringLiteral("Öğrenci Genel Bilgilerini Kullanabilsin")
          << QStringLiteral("Öğrenci Belgelerini Kullanabilsin")
          << QStringLiteral("Öğrenci ile ilgili diğer işlemleri yapabilsin")
          << QStringLiteral("Öğrenci Derse ait harfleri değiştirebilsin")
          << QStringLiteral("Öğrenci Derse ait durumları değiştirebilsin")
          << QStringLiteral("Öğrenci Derse ait Geçme Notunu değiştirebilsin")
          << QStringLiteral("Öğrenci Derslere ait Notları değiştirebilsin")
          << QStringLiteral("Öğrenci Harçları Değiştirebilsin")
          << QStringLiteral("Öğrenci Yönetim Kurulu Kararlarını işleyebilsin")
          << QStringLiteral("Öğrenci Dazevud Hazırlayabilsin")
          << QStringLiteral("Öğrenci Transkript arka yüzünü yazdırabilsin")
          << QStringLiteral("Öğrenci Transkript ön yüzünü yazdırabilsin")
          << QStringLiteral("Öğrenci Not durum belgesi yazdırabilsin")
          << QStringLiteral("Öğrenci Askerlik belgesi yazdırabilsin")
          << QStringLiteral("Öğrenci Belgesi yazdırabilsin")
          << QStringLiteral("Öğrenci Fotoğraflarını görebilsin")
          << QStringLiteral("Öğrenci Komite derslerine not yazabilsin")
          << QStringLiteral("Öğrenci Hazırlık derslerine not yazabilsin")
          << QStringLiteral("Öğrenci Hizmetlerini kilitleyebilsin")
          << QStringLiteral("Öğrenci web üzerine not yazabilsin")
          << QStringLiteral("Öğrenci işlerine not yazabilsin")
          << QStringLiteral("Öğrenci Ders Kilidi Açabilsin")
          << QStringLiteral("Öğrenci Şube Kilidi Açabilsin")
          << QStringLiteral("Öğrenci Not Kilidi Açabilsin")
          << QStringLiteral("Öğrenci Harç Bilgilerini Değiştirebilsin")
          << QStringLiteral("Öğrenci Harç Tahakkuk-Ödeme bilgilerini Görebilsin")
          << QStringLiteral("Öğrenci Harç Tahakkuk-Ödeme bilgilerini Değiştirebilsin")
          << QStringLiteral("Öğrenci Yönetim Kurulu Kararlarını Değiştirebilsin")
          << QStringLiteral("Öğrenci Harç Dönemlerini Toplu Kopyalayabilsin")
          << QStringLiteral("Bağıl Değerlendirme Düzeltmesi  Yapabilsin")
          << QStringLiteral("Şartlı Geçer Bilgisini Değiştirebilsin")
          << QStringLiteral("Edö Dersine Not Girişi Yapabilsin")
          << QStringLiteral("Ders Bağıl Değerlendirmesi Yapabilsin")
          << QStringLiteral("BDS Genel Değerlerine Müdahale Edebilsin")
          << QStringLiteral("Öğrenci Üzerine Toplu Danışman Atayabilsin");
    return lines;
}

TForm1::TForm1(QWidget *parent)
    : ShellMainWindow(TitleBar::WithoutButtons, parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The Ogrenci button's plain click runs the DersBilgileri action; its menu stays available for
    // the other entries.
    ui->Ogrenci->setDefaultAction(ui->DersBilgileri);

    shell::MainWindowConfig config;
    config.prgName = QStringLiteral("StudentDesk.Exe");
    config.prgNumber = 2;
    config.catalogue = rightsCatalogue();
    config.hak = QStringLiteral("3FFFFFFFFFFC00FF");
    config.userPanelWidth = 205;
    config.aboutText = QStringLiteral("StudentDesk\nVersion 1.012");
    // The 316 passed here matches the client width given to setFixedClientSize below.
    buildShell(ui->centralwidget, 316, config);
    setVersionLabel(ui->versiyon);
    setNotice(ui->Label1);
    setSwitchedMenu(ui->Ogrenci->menuAction());
    connect(ui->ProgramHakkinda, &QAction::triggered, this, &TForm1::AboutClick);
    connect(ui->Cikis1, &QAction::triggered, this, &TForm1::CikisClick);

    // Client area 316 x 94 between the menu and the status bar, wider where the status bar's
    // panels need more in this font.
    ui->Sb->setSizeGripEnabled(false);
    // fitWidth may return more than 316 when the status bar's panels need it in the current font.
    // The height is always 94.
    setFixedClientSize(fitWidth(316), 94);
    // FormCreate runs only after the shell, the labels and the menu connections are in place.
    FormCreate();
}

TForm1::~TForm1() = default;

shell::ChangePasswordForm *TForm1::passwordForm() const
{
    // Form8 is a QPointer, so this returns null when no password window was assigned or it has
    // been destroyed.
    return Form8;
}

QAction *TForm1::OgrenciMenu() const
{
    return ui->Ogrenci->menuAction();
}

} // namespace studentdesk
