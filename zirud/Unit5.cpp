/*
 * Shows the fee records of a department's students and searches for the next student whose records
 * fail a check. Bol, Ogr, Hrc and HrcTah form a master-detail chain. Ogr follows the chosen
 * department, Hrc follows the chosen student's fee-status rows, and HrcTah follows the charges of
 * that row's student. New detail rows take OGRNO from their master's current row.
 * SpeedButton9Click collects the listed student numbers and hands them to harcAra, which runs one
 * statement. The list then jumps to the student the search stopped at, or to the last student.
 */
#include "Unit5.h"
#include "ui_Unit5.h"

#include "DataSet.h"
#include "FormSupport.h"
#include "Grids.h"
#include "Navigator.h"
#include "PrgSecurity.h"
#include "Query.h"
#include "SecClient.h"
#include "ZirudRules.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>

namespace zirud {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlOgr = "Select * from BelvokOgr.TOgrenci "
                           "  where bolumu = :bolumu And Arsiv=0 "
                           "Order By OgrNO";
// Of HarcTip only the name is read: its code is the row's own (the join), so it is not
// selected twice.
const char *const SqlHrc =
    "Select e.*,e.rowid,f.HarcTipAdi From BelvokOgr.HarcDurumu e,BelvokOgr.HarcTip F "
    "   where e.ogrno = :ogrno And "
    "         e.HarcDurumKodu=F.HarcDurumKodu "
    "   Order By Donem";
// Bound to the fee-status row's OGRNO, so it shows all of that student's charges, not only those
// of the row's term.
const char *const SqlHrcTah = "Select E.*,E.RowId From BelvokOgr.HarcTahakkuk E "
                              "where ogrno = :ogrno "
                              "order by donem";
// The search's walk in one statement: the students from the chosen one on, in the list's
// order, with the number of their fee-status rows that have a type (and the term of the only
// one); the first that fails a test. An empty entry year fails every student.
const char *const SqlArama =
    "select l.sira from unnest(string_to_array(:LISTE, ',')) with ordinality l(ogrno, sira) "
    "cross join lateral (select count(*) n, min(e.donem) donem "
    "                      from belvokogr.harcdurumu e "
    "                      join belvokogr.harctip f on f.harcdurumkodu = e.harcdurumkodu "
    "                     where e.ogrno = l.ogrno) h "
    "where (h.n > 1 and h.n <> :AD) "
    "   or (h.n = 1 and h.donem is distinct from :AD) "
    "   or substr(l.ogrno, 1, 2) <> coalesce(:YL, '') "
    "order by l.sira "
    "limit 1";

} // namespace

TForm5::TForm5(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , Ogr(std::make_unique<data::DataSet>())
    , Hrc(std::make_unique<data::DataSet>())
    , HrcTah(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    setGlyph(ui->SpeedButton9, QStyle::SP_FileDialogContentsView, 20);
    setupBol(*Bol);
    // Students are only browsed here; SqlOgr also leaves out archived ones (Arsiv=0).
    Ogr->setSql(QString::fromUtf8(SqlOgr));
    Ogr->setReadOnly(true);
    Ogr->setMaster(Bol.get(), { "BOLUMSIRANO" }, { "bolumu" });
    Hrc->setSql(QString::fromUtf8(SqlHrc));
    // The master's OGRNO is bound to :ogrno, so a change of student re-reads the fee-status rows.
    Hrc->setMaster(Ogr.get(), { "OGRNO" }, { "ogrno" });
    for (const char *f : { "OGRNO", "DONEM", "HARCDURUMKODU" })
        Hrc->setRequired(QLatin1String(f), true);
    // OGRNO is required, so each new fee-status row takes the current student's number.
    Hrc->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("OGRNO"), Ogr->field(QStringLiteral("OGRNO")));
    };
    HrcTah->setSql(QString::fromUtf8(SqlHrcTah));
    HrcTah->setMaster(Hrc.get(), { "OGRNO" }, { "ogrno" });
    // Taken from Hrc, not Ogr: a charge belongs to the student of the chosen fee-status row.
    HrcTah->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("OGRNO"), Hrc->field(QStringLiteral("OGRNO")));
    };

    showBolGrid(ui->tsDBGrid1, Bol.get());
    showColumns(ui->tsDBGrid2, Ogr.get(),
                { { QStringLiteral("OGRNO"), QStringLiteral("OGRNO"), 90 },
                  { QStringLiteral("ADI"), QStringLiteral("ADI"), 160 } });
    setListMode(ui->tsDBGrid2);
    ui->tsDBGrid2->horizontalHeader()->setStretchLastSection(true);

    showColumns(ui->tsDBGrid3, Hrc.get(),
                { { QStringLiteral("DONEM"), QStringLiteral("Dnm"), 40 },
                  { QStringLiteral("HARCDURUMKODU"), QStringLiteral("Kod"), 40 },
                  { QStringLiteral("HARCTIPADI"), QStringLiteral("Adı"), 200 } });
    setListMode(ui->tsDBGrid3, false);
    auto *hrcCells = new CellDelegate(ui->tsDBGrid3);
    // The type name comes from the HarcTip join, so only the code is editable.
    hrcCells->setReadOnly(QStringLiteral("HARCTIPADI"));
    ui->tsDBGrid3->setItemDelegate(hrcCells);
    ui->tsDBGrid3->horizontalHeader()->setStretchLastSection(true);
    ui->DBNavigator1->setDataSet(Hrc.get());
    ui->DBNavigator1->setVisibleButtons(data::Navigator::Insert | data::Navigator::Delete
                                        | data::Navigator::Edit | data::Navigator::Post
                                        | data::Navigator::Cancel | data::Navigator::Refresh);

    showColumns(ui->tsDBGrid4, HrcTah.get(),
                { { QStringLiteral("DONEM"), QStringLiteral("Dnm"), 40 },
                  { QStringLiteral("TIP"), QStringLiteral("Tip"), 130 },
                  { QStringLiteral("MIKTAR"), QStringLiteral("Tutar"), 80 },
                  { QStringLiteral("TAHAKKUKTARIHI"), QStringLiteral("Tah.Tarihi"), 110 },
                  { QStringLiteral("ODENDI"), QStringLiteral("Ödm"), 40 },
                  { QStringLiteral("ODEMETARIHI"), QStringLiteral("Ödeme Tarihi"), 110 } });
    setListMode(ui->tsDBGrid4, false);
    setGridColour(ui->tsDBGrid4, QColor(0xC0, 0xC0, 0xC0));
    auto *tahCells = new CellDelegate(ui->tsDBGrid4);
    // TIP is entered from a fixed list of texts, each mapped to a stored value.
    tahCells->setValueList(QStringLiteral("TIP"), harcTipMetinleri(), harcTipDegerleri());
    tahCells->setCheck(QStringLiteral("ODENDI"));
    const CalendarTexts takvim { QStringLiteral("Tarih"), QStringLiteral("&Tamam"),
                                 QStringLiteral("&Vazgeç"), false };
    tahCells->setDateTime(QStringLiteral("TAHAKKUKTARIHI"), takvim);
    tahCells->setDateTime(QStringLiteral("ODEMETARIHI"), takvim);
    ui->tsDBGrid4->setItemDelegate(tahCells);
    ui->DBNavigator2->setDataSet(HrcTah.get());

    connect(ui->SpeedButton9, &QToolButton::clicked, this, &TForm5::SpeedButton9Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm5::SpeedButton2Click);
}

TForm5::~TForm5() = default;

void TForm5::setSession(data::Session *session)
{
    for (data::DataSet *ds : { Bol.get(), Ogr.get(), Hrc.get(), HrcTah.get() })
        ds->setSession(session);
}

void TForm5::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm5::FormShow()
{
    Sc->setActive(true);
    openBolFor(*Bol, Sc->Security());
    // Parents come before children, so each master is already open when its detail is checked; a
    // detail whose master has no current row stays closed.
    for (data::DataSet *ds : { Ogr.get(), Hrc.get(), HrcTah.get() })
        if (!ds->isActive() && ds->master() && ds->master()->currentRow() >= 0)
            ds->open();
}

// Returns the index into ogrNolar of the first student, from `from` on, that fails a check. A
// student fails when it has several typed fee-status rows and their count differs from beklenen,
// or one row whose term differs from beklenen, or a number whose first two characters differ from
// girisYili. The result is -1 when nobody fails, and *ok is false only when the query fails.
int TForm5::harcAra(data::Session *session, const QStringList &ogrNolar, int from, int beklenen,
                    const QString &girisYili, bool *ok)
{
    if (ok)
        *ok = true;
    // An out-of-range start returns -1 without a query, with *ok still true.
    if (from < 0 || from >= ogrNolar.size())
        return -1;
    data::Query q(session, QString::fromUtf8(SqlArama));
    // The tail of the list goes over as one comma-separated string; WITH ORDINALITY numbers its
    // items from 1 in list order.
    q.setVariable(QStringLiteral("LISTE"), ogrNolar.mid(from).join(QLatin1Char(',')));
    q.setVariable(QStringLiteral("AD"), beklenen);
    q.setVariable(QStringLiteral("YL"), girisYili);
    if (!q.exec()) {
        if (ok)
            *ok = false;
        return -1;
    }
    // sira 1 is ogrNolar[from]. For example, from=3 and sira=2 give index 4.
    return q.next() ? from + q.value(0).toInt() - 1 : -1;
}

void TForm5::SpeedButton9Click()
{
    // A search needs an open student list with a current row; the current student is the first one
    // checked.
    if (!Ogr->isActive() || Ogr->currentRow() < 0)
        return;
    QStringList ogrNolar;
    ogrNolar.reserve(Ogr->recordCount());
    for (int r = 0; r < Ogr->recordCount(); ++r)
        ogrNolar << Ogr->value(r, QStringLiteral("OGRNO")).toString();
    bool ok = false;
    const int at = harcAra(Ogr->session(), ogrNolar, Ogr->currentRow(), ui->Ad->value(),
                           ui->YL->text(), &ok);
    // After a query failure the current student is left as it was.
    if (!ok)
        return;
    // If nobody fails, the list moves to its last student, which marks the end of the walk.
    if (at >= 0)
        Ogr->setCurrentRow(at);
    else
        Ogr->last();
}

void TForm5::SpeedButton2Click()
{
    accept();
}

} // namespace zirud
