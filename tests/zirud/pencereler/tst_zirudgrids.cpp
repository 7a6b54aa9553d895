/*
 * A data-driven Qt test checks that each grid action takes the row the clerk clicked. The Cases
 * table pairs a row label with a member function; addGridCases turns the table into data rows, and
 * runGridCase calls the member for the current row. The database is created once in initTestCase
 * and is shared by every case, so several cases insert their own fixtures and delete them at the
 * end. Small helpers find a grid by object name, find a dataset row by a field's value, and read
 * one SQL value. Most cases click a row other than the first, trigger the action, and compare the
 * database or dataset with that row.
 */
#include "../DersPenceresi.h"

#include "DataSet.h"
#include "DersTanim.h"
#include "Dialogs.h"
#include "GridRows.h"
#include "Komite01.h"
#include "Navigator.h"
#include "SecClient.h"
#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit8.h"
#include "YeniDers01.h"
#include "sart.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zirud;
using namespace zirudtest;
using testsupport::clickRow;
using testsupport::doubleClickRow;
using testsupport::TestDb;

namespace {

QTableView *grid(QWidget &w, const char *name)
{
    // Returns null when no grid has that name. If the grid sits in another top-level window that
    // is hidden, that window is shown first so the click reaches it.
    auto *g = w.findChild<QTableView *>(QString::fromLatin1(name));
    // A grid of a tool window is clicked with its window open.
    if (g && g->window() != &w && g->window()->isHidden())
        g->window()->show();
    return g;
}

QString column(const data::DataSet &ds, int row, const char *field)
{
    return ds.value(row, QString::fromLatin1(field)).toString();
}

int rowOf(const data::DataSet &ds, const char *field, const QVariant &value)
{
    for (int r = 0; r < ds.recordCount(); ++r) {
        // Both sides are compared as strings, so an int 108 matches a field holding "108". The
        // first matching row wins, and -1 means none matched.
        if (ds.value(r, QString::fromLatin1(field)).toString() == value.toString())
            return r;
    }
    return -1;
}

QString scalar(const QString &sql)
{
    return TestDb::scalar(sql).toString();
}

// The course window with the windows it opens, on department 108's courses of 2023.
struct Dersler : DersPenceresi
{
    Dersler()
    {
        w.show();
        // The year is set after the window is shown, so the year-filtered reads use 2023.
        w.findChild<QSpinBox *>(QStringLiteral("YLL"))->setValue(2023);
    }
    // The department chosen with the mouse, its courses read again for the year.
    bool department(int bolum)
    {
        // Row 0 is refused because it is where the grid starts, so clicking it would not show that
        // the click was taken. A missing department gives -1 and is refused too.
        const int row = rowOf(*w.Bol, "BOLUMSIRANO", bolum);
        if (row <= 0 || !clickRow(grid(w, "tsDBGrid1"), row))
            return false;
        // LMDDBSpeedButton9 reads the courses again for the chosen department and year. The check
        // after it confirms the dataset really moved to the department asked for.
        w.findChild<QToolButton *>(QStringLiteral("LMDDBSpeedButton9"))->click();
        return w.Bol->integer(QStringLiteral("BOLUMSIRANO")) == bolum;
    }
};

// A window of the department picker shown as its menu item shows it, with department 108
// chosen with the mouse in its department grid.
template<typename Window>
bool department108(Window &f, Oturum &o, const char *gridName)
{
    f.Sc->setSecurity(&o.sec);
    f.setSession(o.session());
    f.show();
    const int row = rowOf(*f.Bol, "BOLUMSIRANO", 108);
    // The row > 0 rule from Dersler::department holds here too. The window must be exposed before
    // a click can land on its grid.
    return QTest::qWaitForWindowExposed(&f) && row > 0 && clickRow(grid(f, gridName), row);
}

} // namespace

// Every grid of Zirud whose current row a button, a double-click or a menu item reads: the
// clerk clicks a row other than the first and the action takes that row.
class tst_ZirudGrids : public QObject
{
    Q_OBJECT

    void departmentsAndCourses();
    void courseSections();
    void committees();
    void prerequisiteRules();
    void pools();
    void examDates();
    void yearCopy();
    void feeRows();

    // Each entry's label names a data row, and its member function runs that row's scenario.
    static const testsupport::GridCase<tst_ZirudGrids> Cases[];

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(showDepartment108());
    }

    void rowChosenByTheClerk_data();
    void rowChosenByTheClerk();
};

const testsupport::GridCase<tst_ZirudGrids> tst_ZirudGrids::Cases[] = {
    { "TDerTan tsDBGrid1-2 departments, courses", &tst_ZirudGrids::departmentsAndCourses },
    { "TDerTan tsDBGrid3 sections", &tst_ZirudGrids::courseSections },
    { "TKomi tsDBGrid1-2 committees, sub-courses", &tst_ZirudGrids::committees },
    { "TForm6 tsDBGrid1-3 courses, letters, rules", &tst_ZirudGrids::prerequisiteRules },
    { "TForm8 DBGrid1-3 courses, pool courses, pools", &tst_ZirudGrids::pools },
    { "TForm4 tsDBGrid2 departments", &tst_ZirudGrids::examDates },
    { "TForm2 tsDBGrid1 departments", &tst_ZirudGrids::yearCopy },
    { "TForm5 tsDBGrid1-4 departments, students, terms, amounts", &tst_ZirudGrids::feeRows },
};

void tst_ZirudGrids::rowChosenByTheClerk_data()
{
    testsupport::addGridCases(Cases);
}

void tst_ZirudGrids::rowChosenByTheClerk()
{
    testsupport::runGridCase(this, Cases);
}

// The department clicked lists its courses; a double-click opens the properties of the course
// clicked, and "Ders Kuralı Oluştur" the rules of the course clicked.
void tst_ZirudGrids::departmentsAndCourses()
{
    ui::ScriptedDialogsScope dialogs;
    Dersler p;
    QVERIFY(p.department(108));
    QVERIFY(p.w.Ders->recordCount() > 3);
    for (int r = 0; r < p.w.Ders->recordCount(); ++r)
        QCOMPARE(column(*p.w.Ders, r, "BOLUMSIRANO"), QStringLiteral("108"));
    QString edited;
    // A zero-delay timer fires inside the modal dialog's event loop once the double-click opens
    // it. It records DERSNO only if the course dataset is in Edit state, and an empty string would
    // fail the comparison. reject() then closes the dialog so the double-click call returns. The
    // timer is tied to p.d, so it is dropped if that dialog goes away.
    QTimer::singleShot(0, &p.d, [&] {
        edited = p.w.Ders->state() == data::DataSet::Edit ? p.w.Ders->text(QStringLiteral("DERSNO")) : QString();
        p.d.reject();
    });
    // Row 2 is used because it is not the row the grid starts on, so an edit of the wrong course
    // shows up as a DERSNO mismatch.
    QVERIFY(doubleClickRow(grid(p.w, "tsDBGrid2"), 2));
    QCOMPARE(edited, column(*p.w.Ders, 2, "DERSNO"));

    QVERIFY(clickRow(grid(p.w, "tsDBGrid2"), 3));
    QString ruled;
    // Same pattern as above: Label2 of the rules dialog is read while the dialog is open, then the
    // dialog is rejected so the button click returns.
    QTimer::singleShot(0, &p.f6, [&] {
        ruled = p.f6.findChild<QLabel *>(QStringLiteral("Label2"))->text();
        p.f6.reject();
    });
    p.w.findChild<QToolButton *>(QStringLiteral("SpeedButton8"))->click();
    QCOMPARE(ruled, column(*p.w.Ders, 3, "DERSNO"));
}

// The section clicked is the one deleted.
void tst_ZirudGrids::courseSections()
{
    ui::ScriptedDialogsScope dialogs;
    Dersler p;
    QVERIFY(p.department(108));
    // This course is located by value, so its row may be 0. Only the section click below has to
    // avoid the first row.
    const int ders = rowOf(*p.w.Ders, "DERSNO", QStringLiteral("0308101"));
    QVERIFY(ders >= 0);
    QVERIFY(clickRow(grid(p.w, "tsDBGrid2"), ders));
    QCOMPARE(p.w.Sb->recordCount(), 2);
    QVERIFY(clickRow(grid(p.w, "tsDBGrid3"), 1));
    const QString subeno = column(*p.w.Sb, 1, "SUBENO");
    p.w.findChild<QToolButton *>(QStringLiteral("LMDDBSpeedButton13"))->click();
    // After row 1 is deleted, exactly one section should remain for the course and year, so
    // string_agg yields a single number equal to row 0's SUBENO.
    QCOMPARE(scalar(QStringLiteral("SELECT string_agg(subeno::text, ',') FROM belvokogr.sube "
                                   "WHERE dersno = '0308101' AND yil = 2023")),
             column(*p.w.Sb, 0, "SUBENO"));
    QVERIFY(subeno != column(*p.w.Sb, 0, "SUBENO"));
}

// A double-click reads the sub-courses of the committee clicked; "Sil" deletes the sub-course
// clicked.
void tst_ZirudGrids::committees()
{
    // ON CONFLICT keeps a rerun from failing on committee 82. Its details are deleted and inserted
    // again so it always holds exactly two sub-courses.
    QVERIFY(TestDb::exec("INSERT INTO belvokogr.tkomite (komiteno, bolumsirano, komiteadi) "
                         "VALUES (82, 108, 'İkinci Komite') ON CONFLICT DO NOTHING;"
                         "DELETE FROM belvokogr.tkomitedetay WHERE komiteno = 82;"
                         "INSERT INTO belvokogr.tkomitedetay (bolumsirano, komiteno, dersno, dersadi) "
                         "VALUES (108, 82, '0308191', 'Birinci Ders'), (108, 82, '0308192', 'İkinci Ders')"));
    ui::ScriptedDialogsScope dialogs;
    Dersler p;
    QVERIFY(p.department(108));
    // With the inserted committee, department 108 is expected to have two committees, so row 1 is
    // the one that is not first.
    QCOMPARE(p.w.Kom->recordCount(), 2);
    p.k.show();
    QVERIFY(doubleClickRow(grid(p.k, "tsDBGrid1"), 1));
    QCOMPARE(p.w.KomDet->variable(QStringLiteral("komiteno")).toInt(), 82);
    QCOMPARE(p.w.Kom->integer(QStringLiteral("KOMITENO")), 82);
    QCOMPARE(p.w.KomDet->recordCount(), 2);
    QVERIFY(clickRow(grid(p.k, "tsDBGrid2"), 1));
    // Row 0's DERSNO is taken before the delete. If the clicked row 1 is the one removed, this
    // value is all that is left.
    const QString kept = p.w.KomDet->value(0, QStringLiteral("DERSNO")).toString();
    p.k.findChild<QToolButton *>(QStringLiteral("LMDDBSpeedButton6"))->click();
    QCOMPARE(scalar(QStringLiteral("SELECT string_agg(dersno, ',') FROM belvokogr.tkomitedetay WHERE komiteno = 82")),
             kept);
}

// A rule is written for the course clicked with the letter double-clicked; "Sil" deletes the
// rule clicked.
void tst_ZirudGrids::prerequisiteRules()
{
    ui::ScriptedDialogsScope dialogs;
    Oturum o;
    TForm6 f;
    f.Sc->setSecurity(&o.sec);
    f.setSession(o.session());
    f.setCourse(QStringLiteral("0308110"), QStringLiteral("Bitirme Projesi"), QStringLiteral("108"));
    f.findChild<QSpinBox *>(QStringLiteral("YLL"))->setValue(2023);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(f.ders->recordCount() > 3 && f.sart->recordCount() > 3);
    auto *edit1 = f.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QStringList written;
    // For rows 2 and then 3, the letters are cleared, the letter row is double-clicked, and the
    // course row is clicked before the rule is written. Each rule therefore pairs the letter and
    // course of the same row.
    for (int r : { 2, 3 }) {
        f.findChild<QToolButton *>(QStringLiteral("SpeedButton3"))->click(); // clears the letters
        QVERIFY(doubleClickRow(grid(f, "tsDBGrid3"), r));
        // A double-click appends the row's HARF and a comma, so with a cleared field and a letter
        // of A the edit reads "A,".
        QCOMPARE(edit1->text(), column(*f.sart, r, "HARF") + QLatin1Char(','));
        QVERIFY(clickRow(grid(f, "tsDBGrid1"), r));
        written << column(*f.ders, r, "DERSNO");
        f.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    }
    const QString sql = QStringLiteral("SELECT string_agg(sdersno, ',' ORDER BY sdersno) FROM belvokogr.kural1 "
                                       "WHERE dersno = '0308110' AND bolumid = '108'");
    // The query orders by sdersno, so this holds only if row 2's DERSNO sorts before row 3's.
    QCOMPARE(scalar(sql), written.join(QLatin1Char(',')));
    QCOMPARE(f.kural->recordCount(), 2);
    QVERIFY(clickRow(grid(f, "tsDBGrid2"), 1));
    const QString kept = column(*f.kural, 0, "SDERSNO");
    f.findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
    QCOMPARE(scalar(sql), kept);
    // Clears the rules for this course so they do not linger in the shared database.
    QVERIFY(TestDb::exec("DELETE FROM belvokogr.kural1 WHERE dersno = '0308110'"));
}

// The course clicked goes into the pool clicked; the pool course clicked comes out again.
void tst_ZirudGrids::pools()
{
    // Pool 60 gets one existing course, so after the add the pool holds two. Removing only the
    // clicked course then shows that 0308107 stays.
    QVERIFY(TestDb::exec("INSERT INTO belvokogr.dershavuzu (havuzno, havuzadi, genel, fakno) "
                         "VALUES (60, 'Deneme Havuzu', 1, 3);"
                         "UPDATE belvokogr.tders SET havuzno = 60 WHERE dersno = '0308107' AND yil = 2023"));
    ui::ScriptedDialogsScope dialogs;
    Oturum o;
    TForm8 f;
    f.Sc->setSecurity(&o.sec);
    f.setSession(o.session());
    f.show();
    f.prepare(QStringLiteral("TYONETICI"), QStringLiteral("3"));
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.EklenenHavuzlar->recordCount(), 2);
    QVERIFY(clickRow(grid(f, "DBGrid3"), 1));
    // Clicking row 1 must make pool 60 current, since the add below goes into the current pool.
    QCOMPARE(f.EklenenHavuzlar->integer(QStringLiteral("HAVUZNO")), 60);
    const int ders = rowOf(*f.O1, "DERSNO", QStringLiteral("0308110"));
    QVERIFY(ders > 0);
    QVERIFY(clickRow(grid(f, "DBGrid1"), ders));
    f.findChild<QToolButton *>(QStringLiteral("Sp2"))->click();
    // An empty list means the add showed no message.
    QCOMPARE(dialogs->texts(), QStringList());
    auto havuz = [](const char *dersno) {
        return scalar(QStringLiteral("SELECT coalesce(havuzno::text, '') FROM belvokogr.tders "
                                     "WHERE dersno = '%1' AND yil = 2023").arg(QLatin1String(dersno)));
    };
    QCOMPARE(havuz("0308110"), QStringLiteral("60"));
    const int cikan = rowOf(*f.HavuzDersleri, "DERSNO", QStringLiteral("0308110"));
    QVERIFY(cikan > 0);
    QVERIFY(clickRow(grid(f, "DBGrid2"), cikan));
    f.findChild<QToolButton *>(QStringLiteral("Sp3"))->click();
    QCOMPARE(havuz("0308110"), QString());
    // Only the clicked pool course comes out; the other course keeps pool 60.
    QCOMPARE(havuz("0308107"), QStringLiteral("60"));
    // Sets 0308107's pool to 58 and removes pool 60, so other cases do not see the fixture.
    QVERIFY(TestDb::exec("UPDATE belvokogr.tders SET havuzno = 58 WHERE dersno = '0308107' AND yil = 2023;"
                         "DELETE FROM belvokogr.dershavuzu WHERE havuzno = 60"));
}

// "Listele" lists the sections of the department clicked.
void tst_ZirudGrids::examDates()
{
    ui::ScriptedDialogsScope dialogs;
    Oturum o;
    TForm4 f;
    QVERIFY(department108(f, o, "tsDBGrid2"));
    f.findChild<QSpinBox *>(QStringLiteral("YL"))->setValue(2023);
    f.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    // The listing query's BlN parameter must carry the clicked department, not the first row's.
    QCOMPARE(f.Sb->variable(QStringLiteral("BlN")).toInt(), 108);
    QVERIFY(f.Sb->recordCount() > 0);
    QVERIFY(column(*f.Sb, 0, "DERSNO").startsWith(QLatin1String("0308")));
}

// The test and the copy take the department clicked.
void tst_ZirudGrids::yearCopy()
{
    ui::ScriptedDialogsScope dialogs;
    Oturum o;
    TForm2 f;
    QVERIFY(department108(f, o, "tsDBGrid1"));
    f.findChild<QSpinBox *>(QStringLiteral("Yl1"))->setValue(2023);
    f.findChild<QSpinBox *>(QStringLiteral("YL2"))->setValue(2024);
    auto courses = [](int bolum) {
        return scalar(QStringLiteral("SELECT count(*) FROM belvokogr.tders WHERE bolumsirano = %1 AND yil = 2024")
                          .arg(bolum));
    };
    // The course count for the first department row in 2024 is taken before the copy. An unchanged
    // count afterwards shows that the copy took only the clicked department.
    const QString first = courses(f.Bol->value(0, QStringLiteral("BOLUMSIRANO")).toInt());
    f.findChild<QToolButton *>(QStringLiteral("B2"))->click();
    f.findChild<QToolButton *>(QStringLiteral("B1"))->click();
    // B2 and then B1 each show one message, in this order.
    QCOMPARE(dialogs->texts(), QStringList({ "Kopyalama İşlemi Yapılabilir.", "Kopyalama İşlemi Gerçekleştirildi..." }));
    QCOMPARE(courses(108), QStringLiteral("12"));
    QCOMPARE(courses(f.Bol->value(0, QStringLiteral("BOLUMSIRANO")).toInt()), first);
    // Removes the copied 2024 rows so the shared database keeps its 2023-only courses.
    QVERIFY(TestDb::exec("DELETE FROM belvokogr.sube WHERE yil = 2024 AND dersno LIKE '0308%';"
                         "DELETE FROM belvokogr.tders WHERE yil = 2024 AND bolumsirano = 108"));
}

// The department clicked lists its students, the student clicked his terms and the term his
// amounts; the search starts at the student clicked; the navigators delete the rows clicked.
void tst_ZirudGrids::feeRows()
{
    // Two amounts in terms 1 and 2 are added for the student, so the amount grid has a second row
    // to click.
    QVERIFY(TestDb::exec("INSERT INTO belvokogr.harctahakkuk (ogrno, donem, tip, miktar, odendi) "
                         "VALUES ('2103080002', 1, 1, 100, 0), ('2103080002', 2, 1, 200, 0)"));
    ui::ScriptedDialogsScope dialogs;
    Oturum o;
    TForm5 f;
    QVERIFY(department108(f, o, "tsDBGrid1"));
    const int ogr = rowOf(*f.Ogr, "OGRNO", QStringLiteral("2103080002"));
    QVERIFY(ogr > 0);
    QVERIFY(clickRow(grid(f, "tsDBGrid2"), ogr));
    QCOMPARE(f.Hrc->variable(QStringLiteral("ogrno")).toString(), QStringLiteral("2103080002"));
    // With no entry year the search stops at once, on the student clicked.
    f.findChild<QLineEdit *>(QStringLiteral("YL"))->clear();
    f.findChild<QToolButton *>(QStringLiteral("SpeedButton9"))->click();
    QCOMPARE(f.Ogr->text(QStringLiteral("OGRNO")), QStringLiteral("2103080002"));

    QVERIFY(f.HrcTah->recordCount() >= 2);
    QVERIFY(clickRow(grid(f, "tsDBGrid4"), 1));
    // The ROWID is read before the delete, because row 1 shifts once the row is gone.
    const QString amount = column(*f.HrcTah, 1, "ROWID");
    QTest::mouseClick(f.findChild<data::Navigator *>(QStringLiteral("DBNavigator2"))->button(data::Navigator::Delete),
                      Qt::LeftButton);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM belvokogr.harctahakkuk WHERE rowid = %1").arg(amount)),
             QStringLiteral("0"));

    QVERIFY(f.Hrc->recordCount() > 3);
    QVERIFY(clickRow(grid(f, "tsDBGrid3"), 3));
    // DONEM is read before the delete for the same reason.
    const QString donem = column(*f.Hrc, 3, "DONEM");
    QTest::mouseClick(f.findChild<data::Navigator *>(QStringLiteral("DBNavigator1"))->button(data::Navigator::Delete),
                      Qt::LeftButton);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM belvokogr.harcdurumu WHERE ogrno = '2103080002' AND donem = %1")
                        .arg(donem)),
             QStringLiteral("0"));
    // Each navigator delete asks for confirmation once, so the two deletes give two identical
    // prompts.
    QCOMPARE(dialogs->texts(), QStringList({ "Kayıt silinsin mi?", "Kayıt silinsin mi?" }));
}

QTEST_MAIN(tst_ZirudGrids)
#include "tst_zirudgrids.moc"
