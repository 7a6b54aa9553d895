#include "main.h"
#include "ui_main.h"

#include "BolMes.h"
#include "Dialogs.h"
#include "LogonHook.h"
#include "Security.h"
#include "Session.h"
#include "UnvMes.h"
#include "Unit2.h"
#include "fakmes.h"

#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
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
    : ShellMainWindow(TitleBar::WithoutButtons, parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);

    shell::MainWindowConfig config;
    config.prgName = QStringLiteral("Zezud.EXE");
    config.prgNumber = 6;
    config.tableOwner = QStringLiteral("Belvokogr");
    config.catalogue = rightsCatalogue();
    config.hak = QStringLiteral("0000000000000007");
    config.userPanelWidth = 230;
    config.dateFormat = QStringLiteral("dd.MM.yyyy");
    config.selfUpdate = false;
    config.aboutText = abaText();
    config.aboutTitle = abaTitle();
    buildShell(ui->centralwidget, ClientWidth, config);
    connect(ui->ProgramHakkinda, &QAction::triggered, this, &TForm1::AboutClick);
    connect(ui->Cikis1, &QAction::triggered, this, &TForm1::CikisClick);

    // 302 x 67 between the menu and the status bar; wider only when the fonts need it for the
    // menu or the two status panels (230 pixels for the user, at least 50 for the date).
    Panel1->setMinimumWidth(std::max(50, Panel1->sizeHint().width()));
    ui->Sb->layout()->activate();
    const int width = std::max(
        { ClientWidth, menuBar()->sizeHint().width(), ui->Sb->layout()->minimumSize().width() });
    placeSessionPanel(width);
    setFixedClientSize(width, ClientHeight);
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
    setOpener(QStringLiteral("UnvMesajlari"), [this] {
        if (UnvMes)
            UnvMes->exec();
    });
    setOpener(QStringLiteral("FakMesajlari"), [this] {
        if (fakmes)
            fakmes->exec();
    });
    setOpener(QStringLiteral("BolMesajlari"), [this] {
        if (BolMes)
            BolMes->exec();
    });
}

shell::ChangePasswordForm *TForm1::passwordForm() const
{
    return Form2;
}

void TForm1::FormCreate()
{
    // The shell's preparation (logon dialog without retries), with Zezud's own hook.
    ShellMainWindow::FormCreate();
    installLogonHook(*Ses->Session());
}

void TForm1::SesBtn2Click(QObject *sender, bool durum)
{
    if (!durum)
        return;
    // LogonState 0, Sec.Start, the user's display text; the passwords of the logon cleared.
    ShellMainWindow::SesBtn2Click(sender, durum);
    if (Sec->VersionUpdate())
        ui::dialogs().information(QStringLiteral("Update Var..."));
}

} // namespace zezud
