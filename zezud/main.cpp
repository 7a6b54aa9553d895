#include "main.h"
#include "ui_main.h"

#include "AppControl.h"
#include "BolMes.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonHook.h"
#include "MainShell.h"
#include "MainWindowParts.h"
#include "Security.h"
#include "Session.h"
#include "UnvMes.h"
#include "Unit2.h"
#include "fakmes.h"

#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QLayout>
#include <QToolButton>
#include <algorithm>

namespace zezud {

namespace {
// The client area between the menu and the status bar.
const int ClientWidth = 302;
const int ClientHeight = 67;
} // namespace

QStringList TForm1::rightsCatalogue()
{
    return { QStringLiteral("Üniversite Mesajlarını Yazabilsin"),
        QStringLiteral("Fakülte Mesajlarını Yazabilsin"),
        QStringLiteral("Bölüm Mesajlarını Yazabilsin") };
}

QString TForm1::abaTitle()
{
    return QStringLiteral("Belvok Üniversitesi Öğrenci İşleri");
}

QString TForm1::abaText()
{
    return QStringLiteral("BELVOK ÜNİVERSİTESİ\nÖğrenci İşleri\n\n"
                          "Öğrenci İşleri Zezud Sistem Modülü\n\n"
                          "Version      6.001\nAlt Version 1.001");
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // Single border, no title-bar buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    shell::MainWindowConfig config;
    config.prgName = QStringLiteral("Zezud.EXE");
    config.prgNumber = 6;
    config.tableOwner = QStringLiteral("Belvokogr");
    config.catalogue = rightsCatalogue();
    config.hak = QStringLiteral("0000000000000007");
    config.userPanelWidth = 230;
    config.dateFormat = QStringLiteral("dd.MM.yyyy");
    config.selfUpdate = false;
    m_parts = new shell::MainWindowParts(this, ui->centralwidget, ClientWidth, ui->Sb, config);
    Ses = m_parts->Ses;
    Sec = m_parts->Sec;
    Sc = m_parts->Sc;
    SpeedButton1 = m_parts->SpeedButton1;
    Panel0 = m_parts->Panel0;
    Panel1 = m_parts->Panel1;

    connect(Ses, &shell::TSesControl::btn2Click, this, &TForm1::SesBtn2Click);
    connect(m_parts, &shell::MainWindowParts::changePasswordRequested, this,
        &TForm1::SpeedButton1Click);
    m_parts->connectTaggedActions();
    connect(ui->ProgramHakkinda, &QAction::triggered, this, &TForm1::AboutClick);
    connect(ui->Cikis1, &QAction::triggered, this, &TForm1::CikisClick);

    // 302 x 67 between the menu and the status bar; wider only when the fonts need it for the
    // menu or the two status panels (230 pixels for the user, at least 50 for the date).
    Panel1->setMinimumWidth(std::max(50, Panel1->sizeHint().width()));
    ui->Sb->layout()->activate();
    const int width = std::max(
        { ClientWidth, menuBar()->sizeHint().width(), ui->Sb->layout()->minimumSize().width() });
    if (width > ClientWidth)
        Ses->move(width - Ses->width(), 0);
    setFixedSize(width, menuBar()->sizeHint().height() + ClientHeight + ui->Sb->sizeHint().height());
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::setWindows(TUnvMes *unvMes, Tfakmes *fakMes, TBolMes *bolMes, TForm2 *form2)
{
    UnvMes = unvMes;
    fakmes = fakMes;
    BolMes = bolMes;
    Form2 = form2;
    // The message windows get no rights component: their rights clients govern nothing.
    m_parts->setOpener(QStringLiteral("UnvMesajlari"), [this] {
        if (UnvMes)
            UnvMes->exec();
    });
    m_parts->setOpener(QStringLiteral("FakMesajlari"), [this] {
        if (fakmes)
            fakmes->exec();
    });
    m_parts->setOpener(QStringLiteral("BolMesajlari"), [this] {
        if (BolMes)
            BolMes->exec();
    });
}

QAction *TForm1::action(const QString &name) const
{
    return m_parts->action(name);
}

void TForm1::FormCreate()
{
    // The shell's preparation (logon dialog without retries), with Zezud's own hook.
    m_parts->FormCreate();
    installLogonHook(*Ses->Session());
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
    if (!durum)
        return;
    // LogonState 0, Sec.Start, the user's display text; the passwords of the logon cleared.
    m_parts->shell().SesBtn2Click(sender, durum);
    if (Sec->VersionUpdate())
        ui::dialogs().information(QStringLiteral("Update Var..."));
}

void TForm1::SpeedButton1Click()
{
    if (!Ses->Session()->isConnected() || !Form2)
        return;
    Form2->Ses = Ses;
    Form2->exec();
}

void TForm1::MenuClick(QAction *item)
{
    m_parts->MenuClick(item);
}

void TForm1::AboutClick()
{
    ui::dialogs().information(abaText(), abaTitle());
}

void TForm1::CikisClick()
{
    shell::requestTerminate();
}

} // namespace zezud
