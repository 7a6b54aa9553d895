#include "main.h"
#include "ui_main.h"

#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "MainShell.h"
#include "MainWindowParts.h"
#include "Security.h"
#include "Session.h"
#include "Unit8.h"

#include <QDateTime>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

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
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->Ogrenci->setDefaultAction(ui->DersBilgileri);

    shell::MainWindowConfig config;
    config.prgName = QStringLiteral("StudentDesk.Exe");
    config.prgNumber = 2;
    config.catalogue = rightsCatalogue();
    config.hak = QStringLiteral("3FFFFFFFFFFC00FF");
    config.userPanelWidth = 205;
    m_parts = new shell::MainWindowParts(this, ui->centralwidget, 316, ui->Sb, config);
    m_parts->setVersionLabel(ui->versiyon);
    m_parts->setNotice(ui->Label1);
    m_parts->setSwitchedMenu(ui->Ogrenci->menuAction());
    Ses = m_parts->Ses;
    Sec = m_parts->Sec;
    Sc = m_parts->Sc;
    SpeedButton1 = m_parts->SpeedButton1;
    Panel0 = m_parts->Panel0;
    Panel1 = m_parts->Panel1;
    ver = m_parts->ver.get();
    verprog = m_parts->verprog.get();
    Timer1 = m_parts->Timer1;

    connect(Ses, &shell::TSesControl::btn2Click, this, &TForm1::SesBtn2Click);
    connect(m_parts, &shell::MainWindowParts::changePasswordRequested, this,
            &TForm1::SpeedButton1Click);
    m_parts->connectTaggedActions();
    connect(ui->ProgramHakkinda, &QAction::triggered, this, &TForm1::AboutClick);
    connect(ui->Cikis1, &QAction::triggered, this, &TForm1::CikisClick);

    // Client area 316 x 94 between the menu and the status bar, wider where the status bar's
    // panels need more in this font.
    ui->Sb->setSizeGripEnabled(false);
    setFixedSize(m_parts->fitWidth(316), menuBar()->sizeHint().height() + 94 + ui->Sb->sizeHint().height());
    FormCreate();
}

TForm1::~TForm1() = default;

shell::MainShell &TForm1::shell()
{
    return m_parts->shell();
}

void TForm1::FormCreate()
{
    m_parts->FormCreate();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    m_parts->FormShow();
}

void TForm1::SesBtn2Click(QObject *sender, bool durum)
{
    m_parts->shell().SesBtn2Click(sender, durum);
}

void TForm1::SpeedButton1Click()
{
    if (!Ses->Session()->isConnected() || !Form8)
        return;
    Form8->Ses = Ses;
    Form8->exec();
}

void TForm1::setOpener(const QString &actionName, std::function<void()> open)
{
    m_parts->setOpener(actionName, std::move(open));
}

QAction *TForm1::action(const QString &name) const
{
    return m_parts->action(name);
}

QAction *TForm1::OgrenciMenu() const
{
    return ui->Ogrenci->menuAction();
}

void TForm1::MenuClick(QAction *item)
{
    m_parts->MenuClick(item);
}

void TForm1::AboutClick()
{
    ui::dialogs().information(QStringLiteral("StudentDesk\nVersion 1.012"), windowTitle());
}

void TForm1::CikisClick()
{
    shell::requestTerminate();
}

} // namespace studentdesk
