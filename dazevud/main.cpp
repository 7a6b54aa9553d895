/*
 * Dazevud's main window. It builds the shared shell from a configuration, holds the chosen
 * document type and year, and opens the texts, printing and honour windows from the menu. Each
 * opener hands its window the security client, the session and the query variables, then reopens
 * the window's data set. Only after that does it show the window modally, so a failed open leaves
 * the window unshown. Whether the honour item is enabled is decided at logon and log-off from the
 * type and the user's group.
 */
#include "main.h"
#include "ui_main.h"

#include "DataSet.h"
#include "DipBil01.h"
#include "Dialogs.h"
#include "DpYz01.h"
#include "Kurallar.h"
#include "Security.h"
#include "Session.h"
#include "Unit3.h"
#include "Unit4.h"

namespace dazevud {

// The rights are handed to the shell as its catalogue in exactly this order.
QStringList TForm1::rightsCatalogue()
{
    return {
        QStringLiteral("Dazevud Şekli Tanımlayabilsin"),
        QStringLiteral("Dazevud Yazdırabilsin"),
        QStringLiteral("Hatalı Dazevud Yazdırabilsin"),
        QStringLiteral("Dazevud Listesi Yazdırabilsin"),
        QStringLiteral("Örnek Dazevud Yazdırabilsin"),
        QStringLiteral("Tek Dazevud Yazdırabilsin"),
        QStringLiteral("Toplu Dazevud Yazdırabilsin"),
        QStringLiteral("Dazevud Şekli Düzenleyebilsin"),
        QStringLiteral("Tutanak Şekli Düzenleyebilsin"),
        QStringLiteral("Ortalama Yazdırmaya Müdahale Edebilsin"),
        QStringLiteral("Bakanlık İmzasına Müdahale Edebilsin"),
    };
}

TForm1::TForm1(QWidget *parent)
    : ShellMainWindow(TitleBar::Ordinary, parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // No type is chosen at start, so tipIndex is -1 and every opener that needs a type stops at
    // tipSecildi's warning.
    ui->tip->setCurrentIndex(-1);

    shell::MainWindowConfig config;
    config.prgName = QStringLiteral("Dazevud.EXE");
    config.prgNumber = 8;
    config.catalogue = rightsCatalogue();
    config.hak = QStringLiteral("00000000000007FF");
    config.userPanelWidth = 230;
    config.dateFormat = QStringLiteral("dd.MM.yyyy");
    config.newerCopyName = QStringLiteral("diplomay");
    config.aboutText = QStringLiteral("Belvok Üniversitesi Öğrenci İşleri\n"
                                      "Öğrenci İşleri Mezuniyet Modülü\n"
                                      "Version      6.001\n"
                                      "Alt Version 1.001");
    config.aboutTitle = QStringLiteral("Proğram Hakkında");
    buildShell(ui->centralwidget, width() - 4, config);
    setVersionLabel(ui->versiyon);
    setSwitchedMenu(ui->GenelSabitler1->menuAction());
    setOpener(QStringLiteral("BlmrenciListesi1"), [this] { BlmrenciListesi1Click(); });
    setOpener(QStringLiteral("N1"), [this] { N1Click(); });
    setOpener(QStringLiteral("SnavGiriBelgesi1"), [this] { SnavGiriBelgesi1Click(); });
    setOpener(QStringLiteral("OnurBelgesiYazdr1"), [this] { OnurBelgesiYazdr1Click(); });
    // Triggering the honour item passes the action to MenuClick, the same call N1Click makes for
    // the honour type.
    connect(ui->OnurBelgesiYazdr1, &QAction::triggered, this,
            [this] { MenuClick(ui->OnurBelgesiYazdr1); });
    connect(ui->ProramHakknda1, &QAction::triggered, this, &TForm1::ProramHakknda1Click);
    connect(ui->k2, &QAction::triggered, this, &TForm1::k2Click);

    setFixedClientSize(width(), 96);
    FormCreate();
}

TForm1::~TForm1() = default;

QSpinBox *TForm1::YLL() const
{
    return ui->YLL;
}

QComboBox *TForm1::tip() const
{
    return ui->tip;
}

int TForm1::tipIndex() const
{
    return ui->tip->currentIndex();
}

int TForm1::yil() const
{
    return ui->YLL->value();
}

shell::ChangePasswordForm *TForm1::passwordForm() const
{
    return Form3;
}

void TForm1::SesBtn2Click(QObject *sender, bool durum)
{
    ShellMainWindow::SesBtn2Click(sender, durum);
    // Fixed until the next logon or log-off: choosing another type later changes nothing.
    ui->OnurBelgesiYazdr1->setEnabled(onurBelgesiMenusuAcik(tipIndex(), Sec->UserGurupNo()));
}

bool TForm1::tipSecildi()
{
    if (tipIndex() >= 0)
        return true;
    ui::dialogs().warning(QStringLiteral("Lütfen Belge Tipini Seçiniz.."));
    return false;
}

void TForm1::BlmrenciListesi1Click()
{
    if (!DipBil || !tipSecildi())
        return;
    DipBil->setWindowTitle(QStringLiteral("Dazevud Formatları"));
    DipBil->Sc->setSecurity(Sec);
    DipBil->setSession(Ses->Session());
    DipBil->Bol->close();
    DipBil->Bol->setVariable(QStringLiteral("USR0"), Sec->UserNo());
    // If the department list fails to open, the texts are not opened and the window is not shown.
    if (!DipBil->Bol->open())
        return;
    // Read afresh: the rows belong to this user and type, and an edit left pending is dropped.
    DipBil->Dip->close();
    DipBil->Dip->setVariable(QStringLiteral("tp"), tipIndex());
    if (!DipBil->Dip->open())
        return;
    DipBil->exec();
}

void TForm1::yazdirmaPenceresi(const QString &baslik, int yazildi)
{
    // The type is read once, so the text-row variable and the list query use the same value.
    const int tip = tipIndex();
    DpYz->Sc->setSecurity(Sec);
    DpYz->setWindowTitle(baslik);
    DpYz->setSession(Ses->Session());
    // DipHz only receives its type here; this method does not open it.
    DpYz->DipHz->setVariable(QStringLiteral("tp"), tip);
    DpYz->Dip->close();
    // The list query is rebuilt for the type from the data set's current SQL after the close and
    // before any variable is set.
    DpYz->Dip->setSql(diplomaListesiSql(tip, DpYz->Dip->sql()));
    DpYz->Dip->setVariable(QStringLiteral("USN"), Sec->UserNo());
    // yazildi selects which list is read: 0 from N1Click for the ordinary print, 1 from
    // SnavGiriBelgesi1Click with the faulty-print title.
    DpYz->Dip->setVariable(QStringLiteral("YZL"), yazildi);
    DpYz->Dip->setVariable(QStringLiteral("DY"), yil());
    if (!DpYz->Dip->open())
        return;
    DpYz->exec();
}

void TForm1::N1Click()
{
    if (!DpYz || !tipSecildi())
        return;
    // Honour certificates go through their own window, as barred for group 5 as its item.
    if (tipIndex() == TipOnur) {
        MenuClick(ui->OnurBelgesiYazdr1);
        return;
    }
    yazdirmaPenceresi(TDpYz::yazdirmaBasligi(), 0);
}

void TForm1::SnavGiriBelgesi1Click()
{
    if (!DpYz || !tipSecildi())
        return;
    // The honour type is refused here because this path opens the list with yazildi 1, for
    // printing again.
    if (tipIndex() == TipOnur) {
        ui::dialogs().warning(QStringLiteral("Onur Belgeleri Bu Menüden Tekrar Yazdırılamaz.."));
        return;
    }
    yazdirmaPenceresi(TDpYz::hataliYazdirmaBasligi(), 1);
}

void TForm1::OnurBelgesiYazdr1Click()
{
    if (!OnurYAz)
        return;
    OnurYAz->Sc->setSecurity(Sec);
    OnurYAz->setWindowTitle(QStringLiteral("Onur/Yüksek Onur Belgesi Yazdırma"));
    OnurYAz->setSession(Ses->Session());
    // The text row's type comes from the combo box; when this is reached through N1Click, that
    // value is TipOnur.
    OnurYAz->DipHz->setVariable(QStringLiteral("tp"), tipIndex());
    OnurYAz->Dip->close();
    // The honour query is set again on each open, replacing whatever SQL the data set held.
    OnurYAz->Dip->setSql(onurListesiSql());
    OnurYAz->Dip->setVariable(QStringLiteral("USN"), Sec->UserNo());
    OnurYAz->Dip->setVariable(QStringLiteral("DY"), yil());
    if (!OnurYAz->Dip->open())
        return;
    OnurYAz->exec();
}

void TForm1::ProramHakknda1Click()
{
    AboutClick();
}

void TForm1::k2Click()
{
    CikisClick();
}

} // namespace dazevud
