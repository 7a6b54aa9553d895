/*
 * Base dialog for a student's dated entries. The constructor wires three data sets with SQL the
 * subclass passes in: the student row, his entries as a detail keyed by OGRNO, and a read-only
 * list of kinds. openFor binds all three to a session and opens them student first, and execFor
 * then runs the dialog modally. A subclass calls setupControls after its setupUi, since it needs
 * the grid, navigator and exit button.
 */
#include "CezaFormu.h"

#include "DataSet.h"
#include "EkGrid.h"
#include "Navigator.h"
#include "SecClient.h"

#include <QShowEvent>
#include <QToolButton>

namespace studentdesk {

namespace {

const char *const SqlOgr = "Select E.*,E.RowId From BelvokOgr.TOgrenci E "
                           "Where OgrNo=:OgrN";

} // namespace

CezaFormu::CezaFormu(const char *sqlCez, const char *sqlCEzaSab, QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Ogr(std::make_unique<data::DataSet>())
    , Cez(std::make_unique<data::DataSet>())
    , CEzaSab(std::make_unique<data::DataSet>())
{
    Sc->setObjectName(QStringLiteral("Sc"));
    Ogr->setObjectName(QStringLiteral("Ogr"));
    Ogr->setSql(QString::fromUtf8(SqlOgr));
    Cez->setObjectName(QStringLiteral("Cez"));
    Cez->setSql(QString::fromUtf8(sqlCez));
    // Cez's :ogrno variable follows Ogr's OGRNO, which is why Cez opens after Ogr in openFor.
    Cez->setMaster(Ogr.get(), { QStringLiteral("OGRNO") }, { QStringLiteral("ogrno") });
    Cez->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("OGRNO"), Ogr->field(QStringLiteral("OGRNO")));
    };
    CEzaSab->setObjectName(QStringLiteral("CEzaSab"));
    CEzaSab->setSql(QString::fromUtf8(sqlCEzaSab));
    // The kinds are only looked up, never written.
    CEzaSab->setReadOnly(true);
}

CezaFormu::~CezaFormu() = default;

void CezaFormu::setupControls(QTableView *grid, data::Navigator *navigator, QToolButton *exitButton)
{
    // The entries are changed through the navigator only, not by typing in the grid.
    setGridEditing(grid, false);
    navigator->setDataSet(Cez.get());
    navigator->setVisibleButtons(data::Navigator::Insert | data::Navigator::Delete
                                 | data::Navigator::Edit | data::Navigator::Post
                                 | data::Navigator::Cancel | data::Navigator::Refresh);
    connect(exitButton, &QToolButton::clicked, this, &CezaFormu::SpeedButton8Click);
}

void CezaFormu::openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno)
{
    for (data::DataSet *ds : { Ogr.get(), Cez.get(), CEzaSab.get() }) {
        ds->setSession(session);
        // Each set is closed before the new session and variable, so openFor can be called again
        // for another student.
        ds->close();
    }
    Sc->setSecurity(sec);
    Ogr->setVariable(QStringLiteral("OgrN"), ogrno);
    Ogr->open();
    Cez->open();
    CEzaSab->open();
}

int CezaFormu::execFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno)
{
    openFor(session, sec, ogrno);
    return exec();
}

void CezaFormu::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only a show the program asks for, not one the window system sends, activates the security
    // client.
    if (!event->spontaneous())
        FormShow();
}

void CezaFormu::FormShow()
{
    Sc->setActive(true);
}

void CezaFormu::SpeedButton8Click()
{
    done(QDialog::Accepted);
}

} // namespace studentdesk
