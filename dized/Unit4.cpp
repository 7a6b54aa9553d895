/*
 * Prints one course section's grade sheet. SpeedButton3Click reads the section by course number,
 * section and year, then reads its grade rows with letters converted by the department's letter
 * type, and decides which field the final column SON shows. B2Click previews and SpeedButton1Click
 * opens the designer; both go through yukle, which reloads the template and applies that choice
 * again. Der heads the sheet as the current row and OGR gives the numbered rows. A template
 * without an item named SON is refused.
 */
#include "Unit4.h"
#include "ui_Unit4.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "LayoutEditor.h"
#include "ListeKurallari.h"
#include "ListePipelines.h"
#include "ListeRaporu.h"
#include "SecClient.h"
#include "Template.h"

#include <QShowEvent>

namespace dized {

namespace {

// A section whose instructor has no staff row, or whose title has no title row, is not found.
const QString DerSql = QStringLiteral(
    "Select E.*, F.*, ogrweb.siciladi(g.sicil) IMZ1, I.NotHarf, I.HrfTip,"
    " I.BolumBaskani IMZ2, I.BolumAdi, J.Adi UNVADI, J.Logo, K.FakAdi"
    " From BelvokOgr.TDers E, BelvokOgr.Sube F, PerBelvok.Personel G, PerBelvok.Unvan H,"
    " BelvokOgr.Zirud I, BelvokOgr.Universite J, BelvokOgr.Fakulte K"
    " Where E.DersNo=:Dno And E.Yil=:YL And"
    " (E.DersNo=F.DersNo And E.Yil=F.Yil And SubeNo=:Sb) And"
    " (G.Sicil=F.SicilNo) And (G.UnvanNo=H.UnvanNo) And"
    " (E.BolumSiraNo=I.BolumSiraNo) And"
    " (E.FakNO=K.FakNO)");

// The student's name as the sheet prints it: given name and surname.
const QString OgrSql = QStringLiteral(
    "Select E.*,"
    " concat_ws(' ', F.Adi, F.Soyad) as adi,"
    " ogrpack.harflendir(E.Harf,:HT) HRF"
    " from BelvokOgr.TDersKaydi E,BelvokOgr.TOgrenci F"
    " Where E.DersNo=:DerN And E.Yil=:YL And E.SubeNO=:Sb And"
    " E.OgrNo=F.OgrNo"
    " Order By E.OgrNO");

} // namespace

const QString TForm4::DosyaAdi = QStringLiteral("DersListe1.rtm");

// The built-in layout, the template loader and the designer are all given this list, so SON must
// be present in all three.
QStringList TForm4::gerekenOgeler()
{
    return {QStringLiteral("SON")};
}

TForm4::TForm4(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Der(std::make_unique<data::DataSet>())
    , OGR(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Der->setObjectName(QStringLiteral("Der"));
    Der->setSql(DerSql);
    Der->setReadOnly(true);
    OGR->setObjectName(QStringLiteral("OGR"));
    OGR->setSql(OgrSql);
    OGR->setReadOnly(true);

    QString error;
    if (!report::loadBuiltInLayout(Rep, QStringLiteral("dersliste1.xml"), &error, gerekenOgeler()))
        qWarning("%s", qPrintable(error));
    // Der's current row heads the sheet with the course, instructor, signatures and logo; OGR
    // numbers each grade row for SN.
    Rep.setPipeline(QStringLiteral("Der"), std::make_shared<CurrentRowPipeline>(Der.get()));
    Rep.setPipeline(QStringLiteral("OGR"), std::make_shared<CountingPipeline>(OGR.get()));
    Dsg = raporTasarimcisi(this);
    // The designer refuses to save the grade sheet's file without SON, as the loader refuses it.
    Dsg->setRequiredItems(DosyaAdi, gerekenOgeler());

    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm4::SpeedButton3Click);
    connect(ui->B2, &QToolButton::clicked, this, &TForm4::B2Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm4::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm4::SpeedButton2Click);
}

TForm4::~TForm4() = default;

QStringList TForm4::alanlar()
{
    return {QStringLiteral("SN"),     QStringLiteral("OGRNO"),  QStringLiteral("ADI"),
            QStringLiteral("MUAF"),   QStringLiteral("VIZE1"),  QStringLiteral("VIZE2"),
            QStringLiteral("VIZE3"),  QStringLiteral("VIZE4"),  QStringLiteral("VZORT"),
            QStringLiteral("FINAL1"), QStringLiteral("FNORT"),  QStringLiteral("BUT1"),
            QStringLiteral("GN"),     QStringLiteral("HRF"),    QStringLiteral("DERSNO"),
            QStringLiteral("YIL"),    QStringLiteral("SUBENO"), QStringLiteral("GN_AO"),
            QStringLiteral("GN_SS"),  QStringLiteral("IMZ1"),   QStringLiteral("IMZ2"),
            QStringLiteral("BOLUMADI"), QStringLiteral("UNVADI"), QStringLiteral("LOGO"),
            QStringLiteral("FAKADI")};
}

void TForm4::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm4::FormShow()
{
    // Only the security client is activated here; nothing is read until a section is looked up.
    Sc->setActive(true);
}

// The template file, with the final column as the last find chose it.
bool TForm4::yukle()
{
    if (!sablonYukle(Rep, DosyaAdi, gerekenOgeler()))
        return false;
    // Before the first successful find, SON keeps the field the template gives it.
    if (!m_son.isEmpty()) {
        // sablonYukle has refused any template without SON, so the item is there to be pointed at
        // m_son.
        if (report::Item *son = Rep.item(QStringLiteral("SON")))
            son->field = m_son;
    }
    return true;
}

void TForm4::SpeedButton3Click()
{
    Der->close();
    Der->setVariable(QStringLiteral("Dno"), ui->Dn->text());
    Der->setVariable(QStringLiteral("SB"), ui->Sb->value());
    Der->setVariable(QStringLiteral("YL"), ui->Yl->value());
    if (!Der->open())
        return;
    // With no row, the course name left from an earlier find is cleared before the message.
    if (Der->isEmpty()) {
        ui->DBText1->clear();
        ui::dialogs().information(QStringLiteral("Ders Bulunamadı...."));
        return;
    }
    ui->DBText1->setText(Der->text(QStringLiteral("ADI")));
    // OGR is read after Der because its letter conversion takes Der's HRFTIP as HT.
    OGR->close();
    OGR->setVariable(QStringLiteral("DerN"), ui->Dn->text());
    OGR->setVariable(QStringLiteral("SB"), ui->Sb->value());
    OGR->setVariable(QStringLiteral("YL"), ui->Yl->value());
    OGR->setVariable(QStringLiteral("HT"), Der->field(QStringLiteral("HRFTIP")));
    if (!OGR->open())
        return;
    // m_son changes only when both reads succeed: NOTHARF 1 gives HRF, so SON prints letter
    // grades, and any other value gives GN.
    m_son = dized::sonAlani(Der->field(QStringLiteral("NOTHARF")));
    // The template is reloaded here too, so the report matches the new section's grading before
    // any preview or design.
    yukle();
}

void TForm4::B2Click()
{
    // yukle reloads the file each time, so designer saves are used and SON is set again.
    if (!yukle())
        return;
    onizle(Rep, this);
}

void TForm4::SpeedButton1Click()
{
    if (!yukle())
        return;
    // The designer opens on the reloaded report, with SON already pointing at this section's
    // field.
    tasarimiAc(Dsg, Rep, DosyaAdi, alanlar());
}

void TForm4::SpeedButton2Click()
{
    done(QDialog::Accepted);
}

} // namespace dized
