/*
 * Checks, window by window, that a row the clerk picks in a StudentDesk grid is the one the window
 * acts on. Each check is an ordinary member listed in Cases. rowChosenByTheClerk_data turns each
 * entry into a data row, and rowChosenByTheClerk calls that entry's member through runGridCase.
 * initTestCase must run first: it builds the test database in a temporary working directory and
 * starts logging the procedures named in Watched. Each check then builds a Sec from makeUser,
 * opens one window and clicks or double-clicks a row other than row 0. Finally it compares dialog
 * texts, logged calls or database rows with values read from that same row.
 */
#include "BDS01.h"
#include "CezaFormu.h"
#include "DanAta02.h"
#include "DataSet.h"
#include "Ders01.h"
#include "DersKayitForm.h"
#include "Dialogs.h"
#include "EkTestSupport.h"
#include "GridRows.h"
#include "Harc01.h"
#include "IlIlce01.h"
#include "Karar01.h"
#include "Lise01.h"
#include "LiseKol01.h"
#include "Navigator.h"
#include "Odeme01.h"
#include "SecClient.h"
#include "Ulke01.h"
#include "Unit5.h"
#include "Unit6.h"
#include "ogrbul01.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using namespace ektest;
using testsupport::clickRow;
using testsupport::doubleClickRow;

namespace {

// Procedure names handed to logCalls in initTestCase; only calls to these show up in calls(),
// which the lock-switch and delete checks compare.
const QStringList Watched = { "ogrpack.notkilidi", "derskay.derssil" };

// Finds the grid by its object name, so each case must use the name the window gives its
// QTableView.
QTableView *grid(QWidget &w, const char *name)
{
    return w.findChild<QTableView *>(QString::fromLatin1(name));
}

// Reads a field of the given row by index, whatever row the data set currently stands on, so
// expected values can be taken from the clicked row before or after the action moves anything.
QString column(const data::DataSet &ds, int row, const char *field)
{
    return ds.value(row, QString::fromLatin1(field)).toString();
}

// Scans all rows and returns the first whose field matches as text, so an int such as 102 matches
// a stored "102"; it returns -1 when none match. Callers test the result with "> 0", which also
// rejects row 0, so the case never falls back to the first row.
int rowOf(const data::DataSet &ds, const char *field, const QVariant &value)
{
    for (int r = 0; r < ds.recordCount(); ++r) {
        if (ds.value(r, QString::fromLatin1(field)).toString() == value.toString())
            return r;
    }
    return -1;
}

// Deletes through the navigator's own Delete button, as the clerk would, so the delete reads
// whatever current row the preceding grid click set.
void pressDelete(QWidget &w, const char *navigator)
{
    auto *nav = w.findChild<data::Navigator *>(QString::fromLatin1(navigator));
    QVERIFY(nav);
    QTest::mouseClick(nav->button(data::Navigator::Delete), Qt::LeftButton);
}

} // namespace

// Every grid of StudentDesk whose current row a button, a double-click or a menu item reads:
// the clerk clicks a row other than the first and the action takes that row. (Grids typed in,
// whose edits go to the cell's own row, and grids nothing reads a row of are not listed.)
class tst_StudentDeskGrids : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // These checks are plain private members, not slots, so QTest never runs them on its own. They
    // run only as rows of rowChosenByTheClerk, through the pointers in Cases.
    void studentSearch();
    void courseRegistration();
    void summerSchoolFaculties();
    void summerSchoolDepartments();
    void summerSchoolCourses();
    void advisorAssignment();
    void relativeEvaluationPerStudent();
    void courseRecordRegistrations();
    void feeTerms();
    void payments();
    void decisions();
    void freezes();
    // One body serves every pick-list window: the window type, the grid's object name and the key
    // field that identifies the picked entry.
    template<typename Window>
    void pickList(const char *gridName, const char *key);
    // Each of these three pick lists is checked on grid DBGrid1, with its own key field.
    void countries() { pickList<TUlke>("DBGrid1", "ULKEKODU"); }
    void provincesAndDistricts();
    void highSchools() { pickList<TLsBl>("DBGrid1", "OKULKODU"); }
    void schoolTypes() { pickList<TLsKL>("DBGrid1", "LISEKOL"); }

    // One entry per checked grid, a label naming the window class and grid object, and the member
    // to run; the order here is the order of the data rows.
    static const testsupport::GridCase<tst_StudentDeskGrids> Cases[];

private slots:
    // Runs once before any data row; every case relies on the working directory, database and call
    // log set up here.
    void initTestCase()
    {
        // Test mode makes QStandardPaths point at test locations, so the run does not touch the
        // user's own settings or data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        // Makes the temporary directory the working directory, so files written relative to it are
        // removed with m_dir.
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(logCalls(Watched));
    }

    void rowChosenByTheClerk_data();
    void rowChosenByTheClerk();
};

const testsupport::GridCase<tst_StudentDeskGrids> tst_StudentDeskGrids::Cases[] = {
    { "TOgrBL RxDBGrid1 student search", &tst_StudentDeskGrids::studentSearch },
    { "TDersKayit tsDBGrid1 course registration", &tst_StudentDeskGrids::courseRegistration },
    { "TForm6 DBGrid1 summer school faculties", &tst_StudentDeskGrids::summerSchoolFaculties },
    { "TForm6 DBGrid2 summer school departments", &tst_StudentDeskGrids::summerSchoolDepartments },
    { "TForm6 DBGrid3 summer school courses", &tst_StudentDeskGrids::summerSchoolCourses },
    { "TForm3 tsDBGrid1-3 departments, students, staff", &tst_StudentDeskGrids::advisorAssignment },
    { "TBds Gr relative evaluation per student", &tst_StudentDeskGrids::relativeEvaluationPerStudent },
    { "TDers NotEkr registrations", &tst_StudentDeskGrids::courseRecordRegistrations },
    { "THrcF Gr fee terms", &tst_StudentDeskGrids::feeTerms },
    { "TOdm Gr payments", &tst_StudentDeskGrids::payments },
    { "TKarar DBGrid1 decisions", &tst_StudentDeskGrids::decisions },
    { "TForm5 DBGrid1 freezes", &tst_StudentDeskGrids::freezes },
    { "TUlke DBGrid1 countries", &tst_StudentDeskGrids::countries },
    { "Tililce DBGrid1-2 provinces and districts", &tst_StudentDeskGrids::provincesAndDistricts },
    { "TLsBl DBGrid1 high schools", &tst_StudentDeskGrids::highSchools },
    { "TLsKL DBGrid1 school types", &tst_StudentDeskGrids::schoolTypes },
};

// Adds one QTest data row per Cases entry, named by its label.
void tst_StudentDeskGrids::rowChosenByTheClerk_data()
{
    testsupport::addGridCases(Cases);
}

// Looks up the current data row's entry and calls its member on this object.
void tst_StudentDeskGrids::rowChosenByTheClerk()
{
    testsupport::runGridCase(this, Cases);
}

// A double-click hands back the number of the row clicked.
void tst_StudentDeskGrids::studentSearch()
{
    // Holds the dialogs the window shows for the length of this check, so texts() and answers
    // refer to this check only.
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser({ 2 }, { 101 }));
    TOgrBL w;
    w.setSession(s.session());
    QString handed;
    // The callback records the number the window hands back; it stays empty if the double-click
    // never reaches it.
    w.setOnoText = [&handed](const QString &ogrno) { handed = ogrno; };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A search on the name text "A" followed by SpeedButton1 fills ogr; more than three rows are
    // required so that row 2 exists and is not the first.
    w.findChild<QLineEdit *>("Ads")->setText(QStringLiteral("A"));
    QTest::mouseClick(w.findChild<QPushButton *>("SpeedButton1"), Qt::LeftButton);
    QVERIFY(w.ogr->recordCount() > 3);
    QVERIFY(doubleClickRow(grid(w, "RxDBGrid1"), 2));
    // The handed number must be row 2's OGRNO, and the window must close as accepted.
    QCOMPARE(handed, column(*w.ogr, 2, "OGRNO"));
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

// A double-click asks about the course clicked.
void tst_StudentDeskGrids::courseRegistration()
{
    ui::ScriptedDialogsScope dialogs;
    // The confirmation is answered "no", so nothing is registered; the check only needs the
    // question text to name the clicked course.
    dialogs->answers << false;
    Sec s(makeUser({ 2, 26 }, { 104 }));
    // The student data set is declared before the window, so it is destroyed after w, which keeps
    // a pointer to it in Ogr.
    data::DataSet ogr;
    ogr.setSession(s.session());
    ogr.setSql(QStringLiteral("Select e.*,e.rowid from BelvokOgr.TOgrenci e Where OgrNo=:OgN"));
    ogr.setVariable(QStringLiteral("OgN"), QStringLiteral("2303040001"));
    QVERIFY(ogr.open());
    TDersKayit w;
    w.BlDers->setSession(s.session());
    w.Ogr = &ogr;
    w.setToday(QDate(2024, 6, 30));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    int row = -1;
    // Starts at row 1 so row 0 is never chosen, and takes the first course whose KILIT is 0.
    for (int r = 1; r < w.BlDers->recordCount() && row < 0; ++r) {
        if (w.BlDers->value(r, QStringLiteral("KILIT")).toInt() == 0)
            row = r;
    }
    QVERIFY(row > 0);
    QVERIFY(doubleClickRow(grid(w, "tsDBGrid1"), row));
    // The question reads "<DERSNO> <ADI>" followed by a line break and the fixed question, all
    // taken from the clicked row.
    QCOMPARE(dialogs->texts(), QStringList { column(*w.BlDers, row, "DERSNO") + QLatin1Char(' ')
                                             + column(*w.BlDers, row, "ADI")
                                             + QStringLiteral("\nDersini Kaydetmek istediğinizden Eminmisiniz?") });
}

// The faculty clicked lists its departments.
void tst_StudentDeskGrids::summerSchoolFaculties()
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser({ 2 }, { 101 }));
    TForm6 w;
    w.openFor(s.session(), QStringLiteral("2003010001"), 3, 101);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.fak->recordCount() > 2);
    // The window opens standing on the student's own faculty, 3.
    QCOMPARE(w.fak->integer(QStringLiteral("FAKNO")), 3);
    // Another faculty than the student's, not the first row.
    const int row = w.fak->currentRow() == 1 ? 2 : 1;
    // Taken before the click, so the check compares against the row chosen and not against
    // whatever row the click leaves current.
    const int fakno = w.fak->value(row, QStringLiteral("FAKNO")).toInt();
    QVERIFY(clickRow(grid(w, "DBGrid1"), row));
    QCOMPARE(w.fak->integer(QStringLiteral("FAKNO")), fakno);
    // An empty department list would pass the loop below vacuously; the variable check after it is
    // what ties the reopened query to the clicked faculty.
    QVERIFY(w.bol->isActive());
    for (int r = 0; r < w.bol->recordCount(); ++r)
        QCOMPARE(w.bol->value(r, QStringLiteral("FAKNO")).toInt(), fakno);
    QCOMPARE(w.bol->variable(QStringLiteral("fakno")).toInt(), fakno);
}

// The department clicked lists its summer-school courses; a double-click asks about one.
void tst_StudentDeskGrids::summerSchoolDepartments()
{
    ui::ScriptedDialogsScope dialogs;
    dialogs->answers << false;
    Sec s(makeUser({ 2 }, { 101 }));
    TForm6 w;
    w.openFor(s.session(), QStringLiteral("2003010001"), 3, 101);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Department 102 is found by value so the clicked row does not depend on the list's order.
    const int row = rowOf(*w.bol, "BOLUMSIRANO", 102);
    QVERIFY(row > 0);
    QVERIFY(clickRow(grid(w, "DBGrid2"), row));
    QCOMPARE(w.bol->integer(QStringLiteral("BOLUMSIRANO")), 102);
    // The clicked department has exactly one summer-school course, so row 0 of DBGrid3 is the only
    // one to double-click.
    QCOMPARE(w.BlDers->recordCount(), 1);
    QVERIFY(doubleClickRow(grid(w, "DBGrid3"), 0));
    QCOMPARE(dialogs->texts().size(), 1);
    QVERIFY(dialogs->lastText().startsWith(QLatin1String("0302901 ")));
}

// A double-click takes the course clicked: the second, locked, is asked about and refused by
// name.
void tst_StudentDeskGrids::summerSchoolCourses()
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser({ 2 }, { 101 }));
    TForm6 w;
    w.openFor(s.session(), QStringLiteral("2003010001"), 3, 101);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Row 1 of the two courses is the locked one, so a single double-click yields two texts: the
    // question, then the refusal naming the same course.
    QCOMPARE(w.BlDers->recordCount(), 2);
    QVERIFY(doubleClickRow(grid(w, "DBGrid3"), 1));
    QCOMPARE(dialogs->texts(), QStringList({ "0301902 Yaz Okulu Fizik\nDersini Kaydetmek istediğinizden Eminmisiniz?",
                                             "Ders kilitli, kayıt yapılamaz: 0301902 / 2022" }));
}

// The department clicked is listed; the assignment starts at the student clicked and gives
// him the advisor clicked.
void tst_StudentDeskGrids::advisorAssignment()
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser({ 2, 62 }, { 101, 102, 104 })); // right 62: "Danışman Atama"
    TForm3 w;
    w.Sc->setSecurity(&s.sec);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Department 104 is found by value and clicked, and the student and advisor lists below depend
    // on it.
    const int bolum = rowOf(*w.Bol, "BOLUMSIRANO", 104);
    QVERIFY(bolum > 0);
    QVERIFY(clickRow(grid(w, "tsDBGrid1"), bolum));
    w.findChild<QSpinBox *>("Y1")->setValue(2019);
    w.findChild<QSpinBox *>("Y2")->setValue(2023);
    // With the year range 2019–2023 set, SpeedButton3 fills the student list; characters 2 to 5 of
    // the first student number must be "0304".
    QTest::mouseClick(w.findChild<QToolButton *>("SpeedButton3"), Qt::LeftButton);
    QVERIFY(w.Ogr->recordCount() >= 4);
    QCOMPARE(column(*w.Ogr, 0, "OGRNO").mid(2, 4), QStringLiteral("0304"));
    QVERIFY(w.Dan->recordCount() >= 3);
    // Student row 1 and advisor row 2 are clicked, so the assignment begins at the second student
    // and uses the third advisor.
    QVERIFY(clickRow(grid(w, "tsDBGrid2"), 1));
    QVERIFY(clickRow(grid(w, "tsDBGrid3"), 2));
    const QString sicil = column(*w.Dan, 2, "SICILNO");
    QStringList students;
    for (int r = 0; r < 4; ++r)
        students << column(*w.Ogr, r, "OGRNO");
    // E1 holds the fourth student's number. The checks below show that student 3 is left out and
    // so is student 0, before the clicked row, while students 1 and 2 receive the advisor.
    w.findChild<QLineEdit *>("E1")->setText(students.at(3));
    QTest::mouseClick(w.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(dialogs->texts(), QStringList());
    // Reads the stored advisor straight from the database. coalesce turns a missing advisor into
    // an empty string, so it compares unequal to the registry number.
    auto advisor = [](const QString &ogrno) {
        return text(QStringLiteral("SELECT coalesce(danismani::text, '') FROM belvokogr.togrenci WHERE ogrno = '%1'")
                        .arg(ogrno));
    };
    QVERIFY(advisor(students.at(0)) != sicil);
    QCOMPARE(advisor(students.at(1)), sicil);
    QCOMPARE(advisor(students.at(2)), sicil);
    QVERIFY(advisor(students.at(3)) != sicil);
}

// "Kilit Durumu Değiştir" switches the grade lock of the student clicked.
void tst_StudentDeskGrids::relativeEvaluationPerStudent()
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser({ 2, 57 }, { 105 }));
    TBds w;
    w.Sc->setSecurity(&s.sec);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Semester, year and course code are entered, and Return loads the course's students into Der.
    w.findChild<QSpinBox *>("SB")->setValue(2);
    w.findChild<QSpinBox *>("YL")->setValue(2023);
    auto *kod = w.findChild<QLineEdit *>("DKod");
    kod->setText(QStringLiteral("0305501"));
    QTest::keyClick(kod, Qt::Key_Return);
    QCOMPARE(w.Der->recordCount(), 2);
    // Read and thrown away here, so the comparison after the menu action sees only the calls that
    // action makes.
    calls();
    QVERIFY(clickRow(grid(w, "Gr"), 1));
    // The first action of the grid's popup menu is triggered directly and acts on the row the
    // click made current.
    w.PopupMenu1()->actions().at(0)->trigger();
    QCOMPARE(calls(), QStringList { QStringLiteral("notkilidi(0305501,2023,%1,0)").arg(column(*w.Der, 1, "OGRNO")) });
}

// The lock switch and "Ders Sil" take the registration clicked.
void tst_StudentDeskGrids::courseRecordRegistrations()
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser(allRights(), { 101 }));
    TDers w;
    w.Sc->setSecurity(&s.sec);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.findChild<QLineEdit *>("Ono")->setText(QStringLiteral("2003010001"));
    // Calls the key handler directly instead of sending a key event, which fills the list shown by
    // shownList().
    w.OnoKeyPress();
    data::DataSet *l = w.shownList();
    QVERIFY(l->recordCount() >= 4);
    calls();
    QVERIFY(clickRow(grid(w, "NotEkr"), 3));
    const QString dersno = column(*l, 3, "DERSNO");
    const QString yil = column(*l, 3, "YIL");
    const QString subeno = column(*l, 3, "SUBENO");
    // A registration showing "*" in NKILIT is expected to produce 0 in the call, and any other
    // value 1; for example "*" gives "notkilidi(d,y,2003010001,0)".
    const int k = column(*l, 3, "NKILIT") == u"*" ? 0 : 1;
    w.findChild<QAction *>("Bt13")->trigger();
    QCOMPARE(calls(), QStringList { QStringLiteral("notkilidi(%1,%2,2003010001,%3)").arg(dersno, yil).arg(k) });
    // The lock switch must leave the list on the same registration, because "Ders Sil" reads the
    // current row next.
    QCOMPARE(column(*l, l->currentRow(), "DERSNO"), dersno);
    // The delete confirmation is answered "yes"; without it the derssil call would not be
    // expected.
    dialogs->answers << true;
    w.findChild<QAction *>("DersSil1")->trigger();
    QCOMPARE(calls(), QStringList { QStringLiteral("derssil(%1,%2,2003010001,%3,0)").arg(dersno, yil, subeno) });
}

// The term clicked shows in the edit boxes and is the one deleted.
void tst_StudentDeskGrids::feeTerms()
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser(allRights(), { 108 }));
    THrcF w;
    w.openFor(s.session(), &s.sec, QStringLiteral("2103080001"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.HrcDrm->recordCount() > 3);
    QVERIFY(clickRow(grid(w, "Gr"), 3));
    const QString donem = column(*w.HrcDrm, 3, "DONEM");
    // The edit box must already show the clicked term's DONEM before anything is deleted.
    QCOMPARE(QString::number(w.findChild<QSpinBox *>("DBSpinEdit1")->value()), donem);
    pressDelete(w, "DBNavigator1");
    QCOMPARE(text(QStringLiteral("SELECT count(*) FROM belvokogr.harcdurumu WHERE ogrno = '2103080001' AND donem = %1")
                      .arg(donem)),
             QStringLiteral("0"));
    // The list is expected to be reloaded after the delete and to hold 7 rows.
    QCOMPARE(w.HrcDrm->recordCount(), 7);
}

// The payment clicked is the one deleted.
void tst_StudentDeskGrids::payments()
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser(allRights(), { 108 }));
    // The fee window owns HrcTah. It is declared before TOdm, which only shows that data set, so
    // hrc outlives w.
    THrcF hrc;
    hrc.openFor(s.session(), &s.sec, QStringLiteral("2103080001"));
    TOdm w;
    w.setDataSet(hrc.HrcTah.get());
    w.Sc->setSecurity(&s.sec);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(hrc.HrcTah->recordCount() >= 3);
    QVERIFY(clickRow(grid(w, "Gr"), 1));
    // ROWID is read before the delete, because afterwards row 1 holds a different payment.
    const QString rowid = column(*hrc.HrcTah, 1, "ROWID");
    pressDelete(w, "DBNavigator1");
    QCOMPARE(text(QStringLiteral("SELECT count(*) FROM belvokogr.harctahakkuk WHERE rowid = %1").arg(rowid)),
             QStringLiteral("0"));
    // The rows left in the table for the student must equal what the list still shows, so the list
    // and the database agree after the delete.
    QCOMPARE(text(QStringLiteral("SELECT count(*) FROM belvokogr.harctahakkuk WHERE ogrno = '2103080001'")),
             QString::number(hrc.HrcTah->recordCount()));
}

namespace {

// The entry clicked is the one deleted.
void deleteClicked(CezaFormu &w, Sec &s, const char *table)
{
    // Both callers insert a second entry before this runs, which is why exactly two rows are
    // expected.
    w.openFor(s.session(), &s.sec, QStringLiteral("2303050001"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.Cez->recordCount(), 2);
    QVERIFY(clickRow(w.findChild<QTableView *>(QStringLiteral("DBGrid1")), 1));
    // Both ROWIDs are captured before the delete shifts the rows.
    const QString kept = column(*w.Cez, 0, "ROWID");
    const QString gone = column(*w.Cez, 1, "ROWID");
    pressDelete(w, "DBNavigator1");
    // string_agg over the rows left yields just row 0's ROWID only if exactly one row remains and
    // it is the unclicked one.
    QCOMPARE(text(QStringLiteral("SELECT string_agg(rowid::text, ',') FROM belvokogr.%1 WHERE ogrno = '2303050001'")
                      .arg(QLatin1String(table))),
             kept);
    QVERIFY(kept != gone);
}

} // namespace

void tst_StudentDeskGrids::decisions()
{
    // Adds a second decision for the student, so the grid has a row other than the first to click.
    QVERIFY(TestDb::exec("INSERT INTO belvokogr.tceza (ogrno, yerno, cezano, bastar, bittar, kartar, karsay, aciklama) "
                         "VALUES ('2303050001', 1, 1, DATE '2024-01-01', DATE '2024-02-01', DATE '2023-12-20', "
                         "'2023/99', 'İkinci karar')"));
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser(allRights(), { 105 }));
    TKarar w;
    deleteClicked(w, s, "tceza");
}

void tst_StudentDeskGrids::freezes()
{
    // Adds a second freeze for the student, for the same reason.
    QVERIFY(TestDb::exec("INSERT INTO belvokogr.kaydondur (ogrno, tip, bastar, bittar, aciklama) "
                         "VALUES ('2303050001', 1, DATE '2024-02-01', DATE '2024-06-30', 'İkinci dondurma')"));
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser(allRights(), { 105 }));
    TForm5 w;
    deleteClicked(w, s, "kaydondur");
}

// A pick list hands back the entry clicked: its data set stands on that row when it closes.
template<typename Window>
void tst_StudentDeskGrids::pickList(const char *gridName, const char *key)
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser({ 2, 19 }, { 101 }));
    Window w;
    w.setSession(s.session());
    data::DataSet *list = nullptr;
    bool clicked = false;
    QTimer::singleShot(0, &w, [&] {
        QTableView *g = grid(w, gridName);
        list = qobject_cast<data::DataSet *>(g->model());
        clicked = list && list->recordCount() > 3 && clickRow(g, 2);
        // "template" is required because w has a type that depends on Window.
        QTest::mouseClick(w.template findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    });
    QCOMPARE(w.exec(), int(QDialog::Accepted));
    QVERIFY(clicked);
    QCOMPARE(list->field(QString::fromLatin1(key)).toString(), column(*list, 2, key));
}

// The province clicked lists its districts; both stand on the rows clicked.
void tst_StudentDeskGrids::provincesAndDistricts()
{
    ui::ScriptedDialogsScope dialogs;
    Sec s(makeUser({ 2, 19 }, { 101 }));
    Tililce w;
    w.setSession(s.session());
    bool clicked = false;
    // The district list must have more than one row after the province click, so district row 1
    // exists; the "&&" chain skips the district click when that is not so.
    QTimer::singleShot(0, &w, [&] {
        clicked = clickRow(grid(w, "DBGrid1"), 1) && w.Ilce->recordCount() > 1
            && clickRow(grid(w, "DBGrid2"), 1);
        QTest::mouseClick(w.findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    });
    QCOMPARE(w.exec(), int(QDialog::Accepted));
    QVERIFY(clicked);
    QCOMPARE(w.Il->field(QStringLiteral("ILKOD")).toString(), column(*w.Il, 1, "ILKOD"));
    // The current district must belong to the clicked province, which shows the district list was
    // reloaded for it.
    QCOMPARE(w.Ilce->field(QStringLiteral("ILKOD")).toString(), column(*w.Il, 1, "ILKOD"));
    QCOMPARE(w.Ilce->field(QStringLiteral("ILCEKOD")).toString(), column(*w.Ilce, 1, "ILCEKOD"));
}

QTEST_MAIN(tst_StudentDeskGrids)
#include "tst_studentdeskgrids.moc"
