/*
 * Registers the student from the course record window in a summer-school course. Faculties, their
 * departments and the departments' summer courses for one year form a chain of master and detail
 * sets. The year comes from the YY1 box and is bound again on each opening and on each list
 * button. openFor sets the student number and session, reopens the chain and moves it to the
 * student's faculty and department. A double-click on a course asks for confirmation and calls the
 * registration procedure. The caller's refresh runs after the dialog whichever answer was given.
 */
#include "Unit6.h"
#include "ui_Unit6.h"

#include "DataSet.h"
#include "DersKayitForm.h"
#include "Dialogs.h"
#include "EkGrid.h"
#include "PackageCaller.h"

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlFak = "select * from belvokogr.fakulte";
const char *const SqlBol = "select * from belvokogr.zirud "
                           "where fakno = :fakno";
const char *const SqlBlDers = "Select * From BelvokOgr.TDers "
                              "where yil=:YL and yazokulu=1 and  bolumsirano = :bolumsirano "
                              "Order By DersNo,Yil";

const char *const DersKayit = "BelvokOgr.DersKay.DersKayit";

// Walks from the first row to the first whose field equals the value; without one the data
// set stays on its last row.
void moveTo(data::DataSet *ds, const char *field, const QVariant &value)
{
    const QString name = QLatin1String(field);
    if (!ds->first())
        return;
    // A null value or a null field never counts as a match, so with a null value the walk goes on
    // to the last row. Values are compared as strings, so for example 5 and "5" match.
    while (value.isNull() || ds->isNull(name) || ds->field(name).toString() != value.toString()) {
        if (!ds->next())
            return;
    }
}

} // namespace

TForm6::TForm6(QWidget *parent)
    : ui::Form(parent)
    , fak(std::make_unique<data::DataSet>())
    , bol(std::make_unique<data::DataSet>())
    , BlDers(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    fak->setObjectName(QStringLiteral("fak"));
    fak->setSql(QString::fromUtf8(SqlFak));
    fak->setReadOnly(true);
    bol->setObjectName(QStringLiteral("bol"));
    bol->setSql(QString::fromUtf8(SqlBol));
    bol->setReadOnly(true);
    // Departments follow the current faculty, and courses follow the current department, so moving
    // fak reloads both lower sets.
    bol->setMaster(fak.get(), { QStringLiteral("FAKNO") }, { QStringLiteral("fakno") });
    BlDers->setObjectName(QStringLiteral("BlDers"));
    BlDers->setSql(QString::fromUtf8(SqlBlDers));
    BlDers->setReadOnly(true);
    BlDers->setMaster(bol.get(), { QStringLiteral("BOLUMSIRANO") }, { QStringLiteral("bolumsirano") });
    // This binds the year the box shows at construction; openFor and SpeedButton9Click bind it
    // again before they open.
    BlDers->setVariable(QStringLiteral("YL"), ui->YY1->value());

    showColumns(ui->DBGrid1, fak.get(), { { "FAKNO", "No" }, { "FAKADI", "Fakülte" } });
    showColumns(ui->DBGrid2, bol.get(), { { "BOLUMNO", "No" }, { "BOLUMADI", "Bölüm" } });
    showColumns(ui->DBGrid3, BlDers.get(),
                { { "YIL", "Yıl" }, { "DERSNO", "Ders NO" }, { "ADI", "Ders ADI" }, { "KILIT", "Kilit" } });
    for (QTableView *g : { ui->DBGrid1, ui->DBGrid2, ui->DBGrid3 })
        setGridEditing(g, false);

    connect(ui->SpeedButton9, &QToolButton::clicked, this, &TForm6::SpeedButton9Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TForm6::SpeedButton8Click);
    connect(ui->DBGrid3, &QTableView::doubleClicked, this, &TForm6::DBGrid3DblClick);
}

TForm6::~TForm6() = default;

void TForm6::openFor(data::Session *session, const QString &ogrNo, const QVariant &fakulte,
                    const QVariant &bolum)
{
    ogrno = ogrNo;
    for (data::DataSet *ds : { fak.get(), bol.get(), BlDers.get() }) {
        ds->setSession(session);
        ds->close();
    }
    // The box may have been changed during an earlier opening, so the year is bound again before
    // the course list opens.
    BlDers->setVariable(QStringLiteral("YL"), ui->YY1->value());
    fak->open();
    bol->open();
    BlDers->open();
    // The faculty is positioned before the department. Moving fak reloads bol, so searching bol
    // first would be undone.
    moveTo(fak.get(), "FAKNO", fakulte);
    moveTo(bol.get(), "BOLUMSIRANO", bolum);
}

int TForm6::execFor(data::Session *session, const QString &ogrNo, const QVariant &fakulte,
                    const QVariant &bolum)
{
    openFor(session, ogrNo, fakulte, bolum);
    return exec();
}

void TForm6::SpeedButton9Click()
{
    BlDers->close();
    BlDers->setVariable(QStringLiteral("YL"), ui->YY1->value());
    BlDers->open();
}

void TForm6::DBGrid3DblClick()
{
    // A double-click on a closed or empty list does nothing at all, and the refresh callback does
    // not run either.
    if (!BlDers->isActive() || BlDers->isEmpty())
        return;
    const QString text = BlDers->text(QStringLiteral("DERSNO")) + QLatin1Char(' ')
        + BlDers->text(QStringLiteral("ADI")) + QLatin1Char('\n')
        + QStringLiteral("Dersini Kaydetmek istediğinizden Eminmisiniz?");
    if (ui::dialogs().question(text)) {
        data::PackageCaller pack(BlDers->session());
        // Arguments in order are the course number, the course year, the student number, the
        // intake type taken from the combo index, a constant 1, the section box as a double, and
        // DersKayitEkDeger.
        pack.callProcedure(QString::fromLatin1(DersKayit),
                           { BlDers->text(QStringLiteral("DERSNO")), BlDers->integer(QStringLiteral("YIL")),
                             ogrno, alisBicimi(ui->ComboBox1->currentIndex()), 1,
                             double(ui->sube->value()), DersKayitEkDeger });
    }
    // This runs whether the user answered Yes or No, so the caller's registration list is
    // refreshed after every double-click on a course row.
    if (refreshRegistrations)
        refreshRegistrations();
}

void TForm6::SpeedButton8Click()
{
    // The close button rejects the dialog, so execFor returns Rejected even after registrations
    // were made.
    done(QDialog::Rejected);
}

} // namespace studentdesk
