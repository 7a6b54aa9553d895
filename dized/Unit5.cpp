/*
 * Shows, for a department and year, how many students passed and failed each course section, and
 * prints that list with group totals. FormShow fills the department grid for the user and opens
 * the section query with its current variables; SpeedButton3Click queries again for the chosen
 * department and year. The report reads the department heading from Bol's current row and every
 * section from Der. toplamlariKur hooks each group footer so that, just before it prints, the
 * shared m_toplam pipeline holds one row of sums over that group.
 */
#include "Unit5.h"
#include "ui_Unit5.h"

#include "DataSet.h"
#include "DataSetPipeline.h"
#include "GridColumns.h"
#include "LayoutEditor.h"
#include "ListeKurallari.h"
#include "ListePipelines.h"
#include "ListeRaporu.h"
#include "Pipeline.h"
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

// YUZDE is the passed share of the total as a fraction (a real division); sections nobody
// finished yet (total 0) are left out.
const QString DerSql = QStringLiteral(
    "select e.dersno,e.yil,subeno,"
    " f.ADI,"
    " genel.dersgecen(e.Dersno,e.Yil,SubeNo) GECEN,"
    " genel.derskalan(e.Dersno,e.Yil,SubeNo) KALAN,"
    " genel.derstoplam(e.Dersno,e.Yil,SubeNo) TOPLAM,"
    " genel.dersgecen(e.Dersno,e.Yil,SubeNo)::double precision"
    "   / nullif(genel.derstoplam(e.Dersno,e.Yil,SubeNo), 0) YUZDE,"
    " F.Donem"
    " from belvokogr.sube E, BelvokOgr.TDers F"
    " where (e.dersno, e.yil) in (select d.dersno, d.yil from belvokogr.tders d"
    "                              where d.bolumsirano=:BLM and d.yil=:YL)"
    " and e.dersno=f.dersno and e.yil=f.yil"
    " and genel.derstoplam(e.Dersno,e.Yil,SubeNo) > 0"
    " order by e.dersno, e.subeno");

// These are the columns added up for a group footer, in the order of m_toplam's fields and of each
// handler's sums.
const QStringList Toplananlar = {QStringLiteral("GECEN"), QStringLiteral("KALAN"),
                                 QStringLiteral("TOPLAM")};

} // namespace

const QString TForm5::DosyaAdi = QStringLiteral("liste2.rtm");

TForm5::TForm5(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , Der(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm5>())
    , m_toplam(std::make_shared<report::MemoryPipeline>(Toplananlar))
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Bol->setObjectName(QStringLiteral("Bol"));
    Bol->setSql(BolSql);
    Bol->setReadOnly(true);
    Der->setObjectName(QStringLiteral("Der"));
    Der->setSql(DerSql);
    Der->setReadOnly(true);
    // Until the first query: the old Industrial Engineering programme in 2002.
    Der->setVariable(QStringLiteral("BLM"), 149);
    Der->setVariable(QStringLiteral("YL"), 2002);

    Bol->setDisplayLabel(QStringLiteral("FAKNO"), QStringLiteral("Fak"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMNO"), QStringLiteral("Böl"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMADI"), QStringLiteral("Bölüm ADI"));
    Der->setDisplayLabel(QStringLiteral("DERSNO"), QStringLiteral("DersNO"));
    Der->setDisplayLabel(QStringLiteral("YIL"), QStringLiteral("Yıl"));
    Der->setDisplayLabel(QStringLiteral("SUBENO"), QStringLiteral("Şb."));
    Der->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Ders ADI"));
    Der->setDisplayLabel(QStringLiteral("GECEN"), QStringLiteral("Geçen"));
    Der->setDisplayLabel(QStringLiteral("KALAN"), QStringLiteral("Kalan"));
    Der->setDisplayLabel(QStringLiteral("TOPLAM"), QStringLiteral("Toplam"));
    Der->setDisplayLabel(QStringLiteral("YUZDE"), QStringLiteral("Baş.Yzd"));
    m_bolGrid = new GridColumns(ui->tsDBGrid1, Bol.get(),
                    {{QStringLiteral("FAKNO")}, {QStringLiteral("BOLUMNO")}, {QStringLiteral("BOLUMADI")}});
    // The course columns, the counts and the share each get their own background; only YUZDE is
    // shown with 2 decimals, so 0.75 reads 0,75.
    const QColor ders = windowsColour(10930928);
    const QColor sayi = windowsColour(16762880);
    const QColor oran = windowsColour(12639424);
    m_derGrid = new GridColumns(ui->tsDBGrid2, Der.get(),
                    {{QStringLiteral("DERSNO"), ders},
                     {QStringLiteral("YIL"), ders},
                     {QStringLiteral("SUBENO"), ders},
                     {QStringLiteral("ADI"), ders},
                     {QStringLiteral("GECEN"), sayi},
                     {QStringLiteral("KALAN"), sayi},
                     {QStringLiteral("TOPLAM"), sayi},
                     {QStringLiteral("YUZDE"), oran, false, 2}});
    ui->tsDBGrid1->setMaximumWidth(330);

    QString error;
    if (!report::loadBuiltInLayout(Rep, QStringLiteral("liste2.xml"), &error))
        qWarning("%s", qPrintable(error));
    Rep.setPipeline(QStringLiteral("Bol"), std::make_shared<CurrentRowPipeline>(Bol.get()));
    // Der is read whole, every section row, unlike Bol, which gives only the current department.
    Rep.setPipeline(QStringLiteral("Der"), std::make_shared<report::DataSetPipeline>(Der.get()));
    Rep.setPipeline(QStringLiteral("Toplam"), m_toplam);
    // The footers of the built-in layout are hooked now; B2Click hooks them again after loading a
    // file.
    toplamlariKur();
    Dsg = raporTasarimcisi(this);

    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm5::SpeedButton3Click);
    connect(ui->B2, &QToolButton::clicked, this, &TForm5::B2Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm5::SpeedButton2Click);
}

TForm5::~TForm5() = default;

QStringList TForm5::alanlar()
{
    return {QStringLiteral("DERSNO"), QStringLiteral("YIL"),    QStringLiteral("SUBENO"),
            QStringLiteral("ADI"),    QStringLiteral("GECEN"),  QStringLiteral("KALAN"),
            QStringLiteral("TOPLAM"), QStringLiteral("YUZDE"),  QStringLiteral("DONEM"),
            QStringLiteral("FAKADI"), QStringLiteral("BOLUMADI")};
}

void TForm5::toplamlariKur()
{
    for (const report::Band &band : std::as_const(Rep.bands)) {
        if (band.kind != report::BandKind::GroupFooter)
            continue;
        // A footer whose group is not found gets an empty key field, and then sums every row from
        // the first up to its own.
        const int g = Rep.groupIndex(band.group);
        const QString field = g >= 0 ? Rep.groups.at(g).field : QString();
        data::DataSet *der = Der.get();
        // The handler captures copies instead of this; its copy of the shared pointer keeps the
        // pipeline alive as long as the report holds the handler.
        auto toplam = m_toplam;
        Rep.setBeforePrint(band.name, [der, field, toplam](report::BandContext &c) {
            QVariantList sums(Toplananlar.size(), 0);
            // With a negative c.row, the footer gets a row of zeros.
            if (c.row >= 0) {
                const QVariant key = der->value(c.row, field);
                // The walk goes back from c.row while the key stays the same: if rows 3 to 5 share
                // the key and row 2 does not, GECEN values 4, 2 and 6 give 12.
                for (int row = c.row; row >= 0; --row) {
                    if (!field.isEmpty() && der->value(row, field) != key)
                        break;
                    for (int i = 0; i < Toplananlar.size(); ++i)
                        sums[i] = sums[i].toInt() + der->value(row, Toplananlar.at(i)).toInt();
                }
            }
            // Clearing first leaves m_toplam with exactly one row, the current group's sums.
            toplam->clear();
            toplam->addRow(sums);
        });
    }
}

void TForm5::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only shows the program makes itself refill the grids, not window-system ones such as
    // un-minimising.
    if (!event->spontaneous())
        FormShow();
}

void TForm5::FormShow()
{
    Sc->setActive(true);
    shell::TPrgSecurity *sec = Sc->Security();
    Bol->close();
    Bol->setVariable(QStringLiteral("USRN"), sec ? sec->UserNo() : 0);
    Bol->open();
    Der->close();
    // Der is reopened with whatever variables it last had: the starting ones at first, and
    // afterwards those of the last query.
    Der->open();
    m_bolGrid->fit();
    m_derGrid->fit();
}

void TForm5::SpeedButton3Click()
{
    Der->close();
    // With no department chosen, BLM is null and no section matches, so the grid empties.
    Der->setVariable(QStringLiteral("BLM"),
                     Bol->currentRow() >= 0 ? Bol->field(QStringLiteral("BOLUMSIRANO")) : QVariant());
    Der->setVariable(QStringLiteral("YL"), ui->YLL->value());
    Der->open();
    m_derGrid->fit();
}

void TForm5::B2Click()
{
    if (!sablonYukle(Rep, DosyaAdi))
        return;
    // The file just loaded brings its own bands, so the footer handlers are set again for it
    // before the preview.
    toplamlariKur();
    onizle(Rep, this);
}

void TForm5::SpeedButton1Click()
{
    // The designer opens on the report as last loaded; unlike B2Click, this reloads nothing first.
    tasarimiAc(Dsg, Rep, DosyaAdi, alanlar());
}

void TForm5::SpeedButton2Click()
{
    done(QDialog::Accepted);
}

} // namespace dized
