/*
 * Fee window for one student. Four data sets share one session: Ogr is the student row selected by
 * number, HrcDrm the per-term fee status under Ogr, HrcTah the charges under the current HrcDrm
 * row, and HrcKod the read-only list of fee types that feeds both lookup combos. openFor must run
 * before the window is shown, because it sets the session and loads the student. The buttons then
 * post the student's fee status, fill in terms through a package procedure, or open the payment
 * window.
 */
#include "Harc01.h"
#include "ui_Harc01.h"

#include "Binders.h"
#include "DataSet.h"
#include "EkGrid.h"
#include "Odeme01.h"
#include "PackageCaller.h"
#include "PrgSecurity.h"
#include "SecClient.h"

#include <QShowEvent>

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlHrcDrm = "Select E.*,E.RowId,F.HarcTipAdi From BelvokOgr.HarcDurumu E,BelvokOgr.HarcTip F "
                              "Where ogrno = :ogrno And E.HarcDurumKodu=F.HarcDurumKodu "
                              "Order By Donem";
const char *const SqlHrcTah = "Select E.*,E.RowId From BelvokOgr.HarcTahakkuk E "
                              "where ogrno = :ogrno "
                              "Order By E.Donem,E.tahakkuktarihi";
const char *const SqlHrcKod = "Select * From BelvokOgr.HarcTip Order By HarcDurumKodu";
const char *const SqlOgr = "Select a.*,a.rowid from BelvokOgr.togrenci a "
                           "Where OgrNo=:OgrN";

// Called with the student number and Sy's value.
const char *const DonemTamamla = "BELVOKOGR.OGRPACK.HARCDONEMITAMAMLA";

} // namespace

THrcF::THrcF(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Ogr(std::make_unique<data::DataSet>())
    , HrcDrm(std::make_unique<data::DataSet>())
    , HrcTah(std::make_unique<data::DataSet>())
    , HrcKod(std::make_unique<data::DataSet>())
    , Pac(std::make_unique<data::PackageCaller>())
    , ui(std::make_unique<Ui::THrcF>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));

    Ogr->setObjectName(QStringLiteral("Ogr"));
    Ogr->setSql(QString::fromUtf8(SqlOgr));
    HrcDrm->setObjectName(QStringLiteral("HrcDrm"));
    HrcDrm->setSql(QString::fromUtf8(SqlHrcDrm));
    // The term list takes :ogrno from Ogr's OGRNO, so it follows the loaded student.
    HrcDrm->setMaster(Ogr.get(), { QStringLiteral("OGRNO") }, { QStringLiteral("ogrno") });
    HrcDrm->setRequired(QStringLiteral("OGRNO"), true);
    HrcDrm->setRequired(QStringLiteral("DONEM"), true);
    // A new term belongs to the shown student, as the master link gives it.
    HrcDrm->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("OGRNO"), Ogr->field(QStringLiteral("OGRNO")));
    };
    HrcTah->setObjectName(QStringLiteral("HrcTah"));
    HrcTah->setSql(QString::fromUtf8(SqlHrcTah));
    // The charges follow the OGRNO of the current term row.
    HrcTah->setMaster(HrcDrm.get(), { QStringLiteral("OGRNO") }, { QStringLiteral("ogrno") });
    // New charge rows take the number from Ogr rather than from the term row; both hold the same
    // student, since the term rows are selected by Ogr's number.
    HrcTah->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("OGRNO"), Ogr->field(QStringLiteral("OGRNO")));
    };
    HrcKod->setObjectName(QStringLiteral("HrcKod"));
    HrcKod->setSql(QString::fromUtf8(SqlHrcKod));
    HrcKod->setReadOnly(true);

    showColumns(ui->Gr, HrcDrm.get(),
                { { "DONEM", "Dön." }, { "HARCTIPADI", "Harç Durumu" }, { "HARCKREDINO", "Harç Numarası" },
                  { "OGRENIMKREDINO", "Öğr. Kredi Numarası" }, { "OGRYIL", "Yıl" } });
    // The term grid starts in list mode, so edits go through the bound controls and the navigator.
    setGridEditing(ui->Gr, false);

    data::bindSpinBox(ui->DBSpinEdit1, HrcDrm.get(), QStringLiteral("DONEM"));
    data::bindLookupComboBox(ui->DBLookupCombo1, HrcDrm.get(), QStringLiteral("HARCDURUMKODU"), HrcKod.get(),
                             QStringLiteral("HARCDURUMKODU"), QStringLiteral("HARCTIPADI"));
    data::bindLineEdit(ui->DBEdit1, HrcDrm.get(), QStringLiteral("HARCKREDINO"));
    data::bindLineEdit(ui->DBEdit2, HrcDrm.get(), QStringLiteral("OGRENIMKREDINO"));
    data::bindSpinBox(ui->DBSpinEdit2, HrcDrm.get(), QStringLiteral("OGRYIL"));
    ui->DBNavigator1->setDataSet(HrcDrm.get());
    // This combo edits the student's own fee status on Ogr, not the term row's.
    data::bindLookupComboBox(ui->DBLookupCombo2, Ogr.get(), QStringLiteral("HARCDURUMKODU"), HrcKod.get(),
                             QStringLiteral("HARCDURUMKODU"), QStringLiteral("HARCTIPADI"));
    // The binder writes the choice first (it was connected first); then it is posted.
    connect(ui->DBLookupCombo2, &QComboBox::activated, this, &THrcF::DBLookupCombo2Change);

    connect(ui->SpeedButton2, &QToolButton::clicked, this, &THrcF::SpeedButton2Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &THrcF::SpeedButton1Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &THrcF::SpeedButton8Click);
}

THrcF::~THrcF() = default;

void THrcF::openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno)
{
    // The session is set on every set before any of them is opened.
    for (data::DataSet *ds : { Ogr.get(), HrcDrm.get(), HrcTah.get(), HrcKod.get() })
        ds->setSession(session);
    Pac->setSession(session);
    Sc->setSecurity(sec);
    // The detail and lookup sets are opened only if they are not already active. Ogr is always
    // closed and reopened so that a new student number takes effect.
    for (data::DataSet *ds : { HrcDrm.get(), HrcTah.get(), HrcKod.get() }) {
        if (!ds->isActive())
            ds->open();
    }
    Ogr->close();
    Ogr->setVariable(QStringLiteral("OgrN"), ogrno);
    Ogr->open();
}

int THrcF::execFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno)
{
    openFor(session, sec, ogrno);
    return exec();
}

void THrcF::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void THrcF::FormShow()
{
    // Runs on each programmatic show, after openFor has handed over the rights component.
    Sc->setActive(true);
}

void THrcF::DBLookupCombo2Change()
{
    // Posts only when Ogr is in edit or insert state; in browse state there is nothing to save.
    if (Ogr->state() == data::DataSet::Edit || Ogr->state() == data::DataSet::Insert)
        Ogr->post();
}

void THrcF::SpeedButton2Click()
{
    // Does nothing when no student is loaded.
    if (!Ogr->isActive() || Ogr->isEmpty())
        return;
    // The term list is reread only when the procedure reports success.
    if (Pac->callProcedure(QString::fromLatin1(DonemTamamla),
                           { Ogr->field(QStringLiteral("OGRNO")), ui->Sy->value() }))
        HrcDrm->refresh();
}

void THrcF::SpeedButton1Click()
{
    // Odm is set from outside by createEkWindows; without it, the button does nothing.
    if (!Odm)
        return;
    // The payment window gets this window's current rights component before each modal show.
    Odm->Sc->setSecurity(Sc->Security());
    Odm->exec();
}

void THrcF::SpeedButton8Click()
{
    // Closes with Accepted; any pending edits in the bound sets are left as they are.
    done(QDialog::Accepted);
}

} // namespace studentdesk
