#include "main.h"
#include "ui_main.h"

#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "MainShell.h"
#include "MainWindowParts.h"
#include "Security.h"
#include "Session.h"
#include "Unit7.h"

#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace zirud {

QStringList TForm1::rightsCatalogue()
{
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
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    shell::MainWindowConfig config;
    config.prgName = QStringLiteral("Zirud.Exe");
    config.prgNumber = 3;
    config.catalogue = rightsCatalogue();
    config.hak = QStringLiteral("0000000000FFFFEF");
    config.userPanelWidth = 230;
    config.dateFormat = QStringLiteral("dd.MM.yyyy");
    config.timerDeletesRenewer = false;
    config.newerCopyName = QStringLiteral("bolumy");
    m_parts = new shell::MainWindowParts(this, ui->centralwidget, 340, ui->Sb, config);
    m_parts->setVersionLabel(ui->versiyon);
    m_parts->setNotice(ui->Label1);
    m_parts->setSwitchedMenu(ui->GenelSabitler1->menuAction());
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
    connect(ui->ProgramHakkinda1, &QAction::triggered, this, &TForm1::AbaClick);
    connect(ui->k2, &QAction::triggered, this, &TForm1::k2Click);

    // Client area 340 x 94 between the menu and the status bar: the user panel is 230 pixels
    // wide and the date beside it must show whole.
    setFixedSize(340, menuBar()->sizeHint().height() + 94 + ui->Sb->sizeHint().height());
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
    if (!Ses->Session()->isConnected() || !Form7)
        return;
    Form7->Ses = Ses;
    Form7->exec();
}

void TForm1::setOpener(const QString &actionName, std::function<void()> open)
{
    m_parts->setOpener(actionName, std::move(open));
}

QAction *TForm1::action(const QString &name) const
{
    return m_parts->action(name);
}

QAction *TForm1::GenelMenu() const
{
    return ui->GenelSabitler1->menuAction();
}

void TForm1::MenuClick(QAction *item)
{
    m_parts->MenuClick(item);
}

// The about box Aba.
void TForm1::AbaClick()
{
    ui::dialogs().information(
        QStringLiteral("BELVOK ÜNİVERSİTESİ\nÖğrenci İşleri\n\nÖğrenci İşleri Modülü"),
        QStringLiteral("Belvok Üniversitesi Öğrenci İşleri"));
}

void TForm1::k2Click()
{
    shell::requestTerminate();
}

} // namespace zirud
