#include "Unit3.h"
#include "ui_Unit3.h"

#include "DataSet.h"
#include "DataSetPipeline.h"
#include "GridColumns.h"
#include "KullaniciBolumleri.h"
#include "LayoutEditor.h"
#include "ListePipelines.h"
#include "ListeRaporu.h"
#include "SecClient.h"
#include "Template.h"

#include <QHeaderView>
#include <QShowEvent>

namespace dized {

namespace {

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
    shell::kullaniciBolumleriKur(*Bol);
    OGR->setObjectName(QStringLiteral("OGR"));
    OGR->setSql(OgrSql);
    OGR->setReadOnly(true);
    m_bolGrid = bolumIzgarasi(ui->tsDBGrid1, Bol.get());

    QString error;
    if (!report::loadBuiltInLayout(Rep, QStringLiteral("liste1.xml"), &error))
        qWarning("%s", qPrintable(error));
    Rep.setPipeline(QStringLiteral("Bol"), std::make_shared<report::CurrentRowPipeline>(Bol.get()));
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
    if (!event->spontaneous())
        FormShow();
}

void TForm3::FormShow()
{
    Sc->setActive(true);
    shell::kullaniciBolumleriAc(*Bol, Sc->Security());
    m_bolGrid->fit();
}

void TForm3::B2Click()
{
    OGR->close();
    OGR->setVariable(QStringLiteral("BLM"),
                     Bol->currentRow() >= 0 ? Bol->field(QStringLiteral("BOLUMSIRANO")) : QVariant());
    OGR->setVariable(QStringLiteral("DN"), ui->Dn->value());
    OGR->setVariable(QStringLiteral("YL"), ui->Yl->value());
    if (!OGR->open())
        return;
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
