/*
 * Shows and edits the registration-freeze periods of one student, with a type list to pick each
 * period's kind from. The student row, the freeze periods and the type list are three data sets:
 * the periods follow the student as a detail set, and the type list fills the type combo box. Call
 * openFor or execFor first. They hand every set the session, bind the student number and reopen
 * the sets in master-to-detail order. Editing runs through the bound widgets and the navigator,
 * not the grid.
 */
#include "Unit5.h"
#include "ui_Unit5.h"

#include "Binders.h"
#include "DataSet.h"
#include "EkGrid.h"
#include "Navigator.h"
#include "PrgSecurity.h"
#include "SecClient.h"

#include <QShowEvent>

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlOgr = "Select E.*,E.RowId From BelvokOgr.TOgrenci E "
                           "Where OgrNo=:OgrN";
const char *const SqlCez = "Select E.*,E.RowId From BelvokOgr.Kaydondur E "
                           "where ogrno = :ogrno";
const char *const SqlCEzaSab = "Select * from BelvokOgr.kaydonsabit "
                               "Order By donno";

} // namespace

TForm5::TForm5(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Ogr(std::make_unique<data::DataSet>())
    , Cez(std::make_unique<data::DataSet>())
    , CEzaSab(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Ogr->setObjectName(QStringLiteral("Ogr"));
    Ogr->setSql(QString::fromUtf8(SqlOgr));
    Cez->setObjectName(QStringLiteral("Cez"));
    Cez->setSql(QString::fromUtf8(SqlCez));
    // Cez's :ogrno bind variable is taken from Ogr's OGRNO field, so the periods follow whichever
    // student row Ogr is on.
    Cez->setMaster(Ogr.get(), { QStringLiteral("OGRNO") }, { QStringLiteral("ogrno") });
    for (const char *f : { "OGRNO", "TIP", "BASTAR", "BITTAR", "ACIKLAMA" })
        Cez->setRequired(QLatin1String(f), true);
    // A new period gets the master's OGRNO, so the required OGRNO field is filled before the user
    // types anything.
    Cez->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("OGRNO"), Ogr->field(QStringLiteral("OGRNO")));
    };
    CEzaSab->setObjectName(QStringLiteral("CEzaSab"));
    CEzaSab->setSql(QString::fromUtf8(SqlCEzaSab));
    // The type list is only a lookup source, so it is never written.
    CEzaSab->setReadOnly(true);

    showColumns(ui->DBGrid1, Cez.get(),
                { { "BASTAR", "Başlangıç Tarihi" }, { "BITTAR", "Bitiş Tarihi" }, { "ACIKLAMA", "Açıklama" } });
    // The grid only lists and selects periods; changes go through the date, memo and type widgets
    // below it.
    setGridEditing(ui->DBGrid1, false);

    // The combo box shows a type's AD and stores that type's DONNO in the period's TIP field.
    data::bindLookupComboBox(ui->DBLookupCombo1, Cez.get(), QStringLiteral("TIP"), CEzaSab.get(),
                             QStringLiteral("DONNO"), QStringLiteral("AD"));
    data::bindDateEdit(ui->DBDateEdit1, Cez.get(), QStringLiteral("BASTAR"));
    data::bindDateEdit(ui->DBDateEdit2, Cez.get(), QStringLiteral("BITTAR"));
    data::bindMemo(ui->DBMemo1, Cez.get(), QStringLiteral("ACIKLAMA"));
    ui->DBNavigator1->setDataSet(Cez.get());
    ui->DBNavigator1->setVisibleButtons(data::Navigator::Insert | data::Navigator::Delete
                                        | data::Navigator::Edit | data::Navigator::Post
                                        | data::Navigator::Cancel | data::Navigator::Refresh);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TForm5::SpeedButton8Click);
}

TForm5::~TForm5() = default;

void TForm5::openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno)
{
    // Every set takes the session before any of them is reopened, so no open runs on a previous
    // session.
    for (data::DataSet *ds : { Ogr.get(), Cez.get(), CEzaSab.get() })
        ds->setSession(session);
    Sc->setSecurity(sec);
    Ogr->setVariable(QStringLiteral("OgrN"), ogrno);
    for (data::DataSet *ds : { Ogr.get(), Cez.get(), CEzaSab.get() })
        ds->close();
    // Ogr opens first so that Cez, its detail, finds a current student row to take OGRNO from.
    Ogr->open();
    Cez->open();
    CEzaSab->open();
}

int TForm5::execFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno)
{
    openFor(session, sec, ogrno);
    return exec();
}

void TForm5::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only shows started by the program run FormShow, not a restore by the window system, so the
    // security client is activated once per opening.
    if (!event->spontaneous())
        FormShow();
}

void TForm5::FormShow()
{
    Sc->setActive(true);
}

void TForm5::SpeedButton8Click()
{
    // Closing through this button accepts the dialog, which is what execFor returns.
    done(QDialog::Accepted);
}

} // namespace studentdesk
