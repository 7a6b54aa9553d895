/*
 * Lists the students of a department the user may see. FormShow fills the department grid for the
 * logged-on user. B2Click reads the students of the grid's current department with the class and
 * year filters and previews them through the template file. SpeedButton1Click opens the designer
 * on the same report. The report reads the chosen department's row through the Bol pipeline and
 * the numbered students through OGR.
 */
#include "Unit3.h"
#include "ui_Unit3.h"

#include "DataSet.h"
#include "GridColumns.h"
#include "LayoutEditor.h"
#include "ListePipelines.h"
#include "ListeRaporu.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "Template.h"

#include <QHeaderView>
#include <QShowEvent>

namespace dized {

namespace {

// Only departments that KullaniciFak lists for the user are returned, ordered by faculty and then
// by department number.
const QString BolSql = QStringLiteral(
    "Select E.*,F.* from BelvokOgr.Zirud E,BelvokOgr.Fakulte F "
    "Where BolumSiraNo In "
    "( Select BolumSiraNo From BelvokOgr.KullaniciFak "
    "Where UserNo=:USRN "
    ") "
    "And E.Fakno=F.FakNo "
    "Order By E.FakNo,BolumNo");

// One statement for every filter: a negative class or year means no filter on it (class 0,
// the preparatory class, is a filter); without a department nothing is listed. The student's
// name as the list prints it, given name and surname, comes first, so that ADI reads it.
const QString OgrSql = QStringLiteral(
    "Select concat_ws(' ', E.adi, E.soyad) as adi, E.*, ogrpack.sinifbul(E.OgrNo) SNF"
    " from BelvokOgr.TOgrenci E"
    " Where E.BOLUMU = :BLM"
    " And (:DN < 0 Or ogrpack.sinifbul(E.OgrNo) = :DN)"
    " And (:YL < 0 Or extract(year from E.KAYITTAR) = :YL)"
    " And E.Arsiv=0  Order By E.OgrNO");

} // namespace

const QString TForm3::DosyaAdi = QStringLiteral("Liste1.rtm");

TForm3::TForm3(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , OGR(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Bol->setObjectName(QStringLiteral("Bol"));
    Bol->setSql(BolSql);
    Bol->setReadOnly(true);
    OGR->setObjectName(QStringLiteral("OGR"));
    OGR->setSql(OgrSql);
    OGR->setReadOnly(true);
    Bol->setDisplayLabel(QStringLiteral("FAKNO"), QStringLiteral("Fak"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMNO"), QStringLiteral("Böl"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMADI"), QStringLiteral("Bölüm ADI"));
    m_bolGrid = new GridColumns(ui->tsDBGrid1, Bol.get(),
                    {{QStringLiteral("FAKNO")}, {QStringLiteral("BOLUMNO")}, {QStringLiteral("BOLUMADI")}});

    QString error;
    if (!report::loadBuiltInLayout(Rep, QStringLiteral("liste1.xml"), &error))
        qWarning("%s", qPrintable(error));
    // Bol serves only the grid's current row, so the list is headed by the chosen department; OGR
    // numbers each student for SN.
    Rep.setPipeline(QStringLiteral("Bol"), std::make_shared<CurrentRowPipeline>(Bol.get()));
    Rep.setPipeline(QStringLiteral("OGR"), std::make_shared<CountingPipeline>(OGR.get()));
    Dsg = raporTasarimcisi(this);

    connect(ui->B2, &QToolButton::clicked, this, &TForm3::B2Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm3::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm3::SpeedButton2Click);
}

TForm3::~TForm3() = default;

QStringList TForm3::alanlar()
{
    return {QStringLiteral("SN"),       QStringLiteral("OGRNO"),    QStringLiteral("ADI"),
            QStringLiteral("SOYAD"),    QStringLiteral("SNF"),      QStringLiteral("KAYITTAR"),
            QStringLiteral("SINIF"),    QStringLiteral("FAKADI"),   QStringLiteral("BOLUMADI"),
            QStringLiteral("BOLUMNO"),  QStringLiteral("FAKNO")};
}

void TForm3::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only shows the program makes itself reload the departments, not ones the window system
    // reports, such as restoring a minimised window.
    if (!event->spontaneous())
        FormShow();
}

void TForm3::FormShow()
{
    Sc->setActive(true);
    shell::TPrgSecurity *sec = Sc->Security();
    Bol->close();
    Bol->setVariable(QStringLiteral("USRN"), sec ? sec->UserNo() : 0);
    Bol->open();
    // Columns are sized after the rows arrive, since fit measures their contents.
    m_bolGrid->fit();
}

void TForm3::B2Click()
{
    OGR->close();
    // With no department chosen, BLM is null, and E.BOLUMU = null matches no row, so the list
    // comes out empty.
    OGR->setVariable(QStringLiteral("BLM"),
                     Bol->currentRow() >= 0 ? Bol->field(QStringLiteral("BOLUMSIRANO")) : QVariant());
    // For example, Dn 2 with Yl -1 lists second-class students of any registration year.
    OGR->setVariable(QStringLiteral("DN"), ui->Dn->value());
    OGR->setVariable(QStringLiteral("YL"), ui->Yl->value());
    if (!OGR->open())
        return;
    // The template is read again on each print, so a layout saved from the designer is used at
    // once.
    if (!sablonYukle(Rep, DosyaAdi))
        return;
    onizle(Rep, this);
}

void TForm3::SpeedButton1Click()
{
    tasarimiAc(Dsg, Rep, DosyaAdi, alanlar());
}

void TForm3::SpeedButton2Click()
{
    done(QDialog::Accepted);
}

} // namespace dized
