#include "main.h"
#include "ui_main.h"

#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "MainShell.h"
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
    , ver(std::make_unique<data::DataSet>())
    , verprog(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->Ogrenci->setDefaultAction(ui->DersBilgileri);

    Ses = new shell::TSesControl(ui->centralwidget);
    Ses->setObjectName(QStringLiteral("Ses"));
    SpeedButton1 = new QToolButton(Ses);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(Ses->A1()->geometry());
    Ses->setImages(shell::TSesControl::defaultImages());
    SpeedButton1->setIcon(Ses->A1()->icon());
    SpeedButton1->setToolTip(Ses->A1()->toolTip());
    SpeedButton1->raise();

    Sec = new shell::TPrgSecurity(this);
    Sec->setObjectName(QStringLiteral("Sec"));
    Sec->setSuiteDefaults();
    Sec->setPrgName(QStringLiteral("StudentDesk.Exe"));
    Sec->setPrgNumber(2);
    Sec->setTableOwner(QStringLiteral("BelvokOgr"));
    Sec->setSession(Ses);
    Sec->setHakString(rightsCatalogue());
    Sec->setHak(QStringLiteral("3FFFFFFFFFFC00FF"));

    Sc = new shell::TSecClient(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Sc->setSecurity(Sec);

    Panel0 = new QLabel(this);
    Panel0->setFixedWidth(205);
    Panel1 = new QLabel(this);
    // 50 pixels do not hold the date and time in any font: the panel takes what they need.
    Panel1->setMinimumWidth(qMax(50, Panel1->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 00:00")) + 8));
    ui->Sb->setSizeGripEnabled(false);
    ui->Sb->addWidget(Panel0);
    ui->Sb->addWidget(Panel1, 1);
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &TForm1::updateClock);
    clock->start(1000);
    updateClock();

    m_shell = std::make_unique<shell::MainShell>(Ses, Sec);
    m_shell->config.programNumber = 2;
    m_shell->mainWindow = this;
    m_shell->versiyon = ui->versiyon;
    m_shell->notice = ui->Label1;
    m_shell->switchedMenu = ui->Ogrenci->menuAction();
    m_shell->userPanel = Panel0;
    m_shell->ver = ver.get();
    m_shell->verprog = verprog.get();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();

    connect(Ses, &shell::TSesControl::btn2Click, this, &TForm1::SesBtn2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    const QList<QAction *> actions = findChildren<QAction *>();
    for (QAction *a : actions) {
        if (a->property("tag").isValid())
            connect(a, &QAction::triggered, this, [this, a] { MenuClick(a); });
    }
    connect(ui->ProgramHakkinda, &QAction::triggered, this, &TForm1::AboutClick);
    connect(ui->Cikis1, &QAction::triggered, this, &TForm1::CikisClick);

    // Client area 316 x 94 between the menu and the status bar, wider where the status bar's
    // two panels need more in this font; the session panel stays in the top right corner.
    const int width = qMax(316, ui->Sb->sizeHint().width());
    setFixedSize(width, menuBar()->sizeHint().height() + 94 + ui->Sb->sizeHint().height());
    Ses->move(width - Ses->width(), 0);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    m_shell->FormCreate();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    Sc->setActive(true);
    ver->setSession(Ses->Session());
    verprog->setSession(Ses->Session());
    ui->Label1->setVisible(false);
}

void TForm1::SesBtn2Click(QObject *sender, bool durum)
{
    m_shell->SesBtn2Click(sender, durum);
}

void TForm1::SpeedButton1Click()
{
    if (!Ses->Session()->isConnected() || !Form8)
        return;
    Form8->Ses = Ses;
    Form8->exec();
}

void TForm1::Timer1Timer()
{
    shell::MainShell::Timer1Timer();
    Timer1->stop();
}

void TForm1::setOpener(const QString &actionName, std::function<void()> open)
{
    m_openers.insert(actionName, std::move(open));
}

QAction *TForm1::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

QAction *TForm1::OgrenciMenu() const
{
    return ui->Ogrenci->menuAction();
}

void TForm1::MenuClick(QAction *item)
{
    if (!item->isEnabled())
        return;
    const auto it = m_openers.constFind(item->objectName());
    if (it != m_openers.constEnd() && *it)
        (*it)();
}

void TForm1::AboutClick()
{
    ui::dialogs().information(QStringLiteral("StudentDesk\nVersion 1.012"), windowTitle());
}

void TForm1::CikisClick()
{
    shell::requestTerminate();
}

void TForm1::updateClock()
{
    Panel1->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

} // namespace studentdesk
