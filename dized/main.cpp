/*
 * Builds Dized's main window and wires its menu to the list windows. The constructor fills a shell
 * configuration with the rights catalogue, about texts, panel width and date format, and hands it
 * to buildShell. It then sizes the window around the status bar's panels and runs FormCreate.
 * setWindows stores the other windows and registers one opener per menu entry. Each handler checks
 * that its window still exists, gives the window's datasets the current session, and shows it
 * modally; most handlers also pass the rights component.
 */
#include "main.h"
#include "ui_main.h"

#include "DataSet.h"
#include "Security.h"
#include "Session.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "bolNotBel01.h"
#include "sube.h"

#include <QLabel>
#include <QStatusBar>

namespace dized {

namespace {

// Client area of the window.
constexpr int ClientWidth = 302;
constexpr int ClientHeight = 92;

} // namespace

QStringList TForm1::rightsCatalogue()
{
    // Each text's position is its right's number, so reordering the texts would change which right
    // a number names.
    return {
        QStringLiteral("Bölüm Öğrenci Listesi Alabilsin"),
        QStringLiteral("Bölüm Öğrenci Listesinin Şeklini Düzenleyebilsin"),
        QStringLiteral("Ders Listesi Alabilsin"),
        QStringLiteral("Ders Listesi Şeklini Belirleyebilsin"),
        QStringLiteral("Ders Başarı Oranlarını Alabilsin"),
        QStringLiteral("Ders Başan Oran Dized Şeklini Düzenleyebilsin"),
        QStringLiteral("Bölüm Not Durum Belgesi Alabilsin"),
        QStringLiteral("Ders Üzerindeki Şubeleri Belirleyebilsin"),
    };
}

QString TForm1::aboutTitle()
{
    return QStringLiteral("Belvok Üniversitesi Öğrenci İşleri");
}

QString TForm1::aboutText()
{
    return QStringLiteral("BELVOK ÜNİVERSİTESİ\nÖğrenci İşleri\n\nÖğrenci İşleri Listeleme Modülü\n\n"
                          "Version      6.001\nAlt Version 1.001");
}

TForm1::TForm1(QWidget *parent)
    : ShellMainWindow(TitleBar::WithoutButtons, parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The notice label takes the tooltip colours from its own palette, so it reads as a hint on
    // the window.
    QPalette info = ui->Label1->palette();
    info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::WindowText, info.color(QPalette::ToolTipText));
    ui->Label1->setPalette(info);

    shell::MainWindowConfig config;
    config.prgName = QStringLiteral("Dized.EXE");
    config.prgNumber = 5;
    config.catalogue = rightsCatalogue();
    config.hak = QStringLiteral("00000000000000FF");
    config.userPanelWidth = 230;
    config.dateFormat = QStringLiteral("dd.MM.yyyy");
    // Dized fetches its newer copy under StudentDesk's name, as the original did.
    config.newerCopyName = QStringLiteral("studentdesky");
    config.aboutText = aboutText();
    config.aboutTitle = aboutTitle();

    ui->Sb->setSizeGripEnabled(false);
    // buildShell runs before the sizing below, which reads Panel1's text and font.
    buildShell(ui->centralwidget, ClientWidth, config);
    // The status bar shows its two panels whole: the window is wider than 302 only where the
    // fonts need it, and the session panel stays in the client area's top right corner.
    Panel1->setMinimumWidth(qMax(50, Panel1->fontMetrics().horizontalAdvance(Panel1->text()) + 4));
    // The status bar puts 2 pixels before the first panel, 6 between them and a few after.
    const int width = qMax(ClientWidth, config.userPanelWidth + Panel1->minimumWidth() + 12);
    // Worked example: a date needing 70 pixels gives Panel1 a minimum of 74, so the width is 230 +
    // 74 + 12 = 316. A date needing 40 pixels gets the floor of 50, which gives 292, so the width
    // stays at 302.
    placeSessionPanel(width);
    setVersionLabel(ui->versiyon);
    setNotice(ui->Label1);
    setSwitchedMenu(ui->Genel->menuAction());
    connect(ui->ProgramHakkinda, &QAction::triggered, this, &TForm1::AboutClick);
    connect(ui->Cikis1, &QAction::triggered, this, &TForm1::CikisClick);

    // The client size is fixed to the same width the session panel was placed for, and FormCreate
    // runs only once the window has its final size.
    setFixedClientSize(width, ClientHeight);
    FormCreate();
}

TForm1::~TForm1() = default;

// The pointers are QPointer, so a window deleted later reads as null and its handler returns
// without doing anything.
void TForm1::setWindows(TBolNotBel *bolNotBel, TForm2 *form2, TForm3 *form3, TForm4 *form4,
                        TForm5 *form5, TForm6 *form6)
{
    BolNotBel = bolNotBel;
    Form2 = form2;
    Form3 = form3;
    Form4 = form4;
    Form5 = form5;
    Form6 = form6;
    setOpener(QStringLiteral("BolumOgrenciListesi"), [this] { BolumOgrenciListesiClick(); });
    setOpener(QStringLiteral("DersListesi"), [this] { DersListesiClick(); });
    setOpener(QStringLiteral("DersBasariOranlari"), [this] { DersBasariOranlariClick(); });
    setOpener(QStringLiteral("BolumNotDurumBelgesi"), [this] { BolumNotDurumBelgesiClick(); });
    setOpener(QStringLiteral("SubeBelirleme"), [this] { SubeBelirlemeClick(); });
}

// Null until setWindows has been called, and again after the password window is deleted.
shell::ChangePasswordForm *TForm1::passwordForm() const
{
    return Form6;
}

QAction *TForm1::GenelMenu() const
{
    return ui->Genel->menuAction();
}

void TForm1::BolumOgrenciListesiClick()
{
    if (!Form3)
        return;
    // The session is read anew at each opening, so the window works on the session current when it
    // opens; Ses must be set by then.
    data::Session *session = Ses->Session();
    Form3->Bol->setSession(session);
    Form3->OGR->setSession(session);
    Form3->Sc->setSecurity(Sec);
    Form3->exec();
}

void TForm1::DersListesiClick()
{
    if (!Form4)
        return;
    data::Session *session = Ses->Session();
    Form4->Der->setSession(session);
    Form4->OGR->setSession(session);
    Form4->Sc->setSecurity(Sec);
    Form4->exec();
}

void TForm1::DersBasariOranlariClick()
{
    if (!Form5)
        return;
    data::Session *session = Ses->Session();
    Form5->Der->setSession(session);
    Form5->Bol->setSession(session);
    Form5->Sc->setSecurity(Sec);
    Form5->exec();
}

void TForm1::BolumNotDurumBelgesiClick()
{
    if (!BolNotBel)
        return;
    BolNotBel->setSession(Ses->Session());
    BolNotBel->Sc->setSecurity(Sec);
    BolNotBel->exec();
}

// Unlike the other handlers, this one hands over no rights component, because the section window
// has no TSecClient.
void TForm1::SubeBelirlemeClick()
{
    if (!Form2)
        return;
    data::Session *session = Ses->Session();
    Form2->Drs->setSession(session);
    Form2->Ders->setSession(session);
    Form2->exec();
}

} // namespace dized
