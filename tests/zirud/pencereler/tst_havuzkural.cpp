/*
 * Drives two windows against a test database built once in initTestCase: the pool window (TForm8)
 * and the course-rule window (TForm6). Each test opens a fresh window through the Havuz or Kural
 * fixture, which hands it the security and session of an Oturum before showing it. The test then
 * clicks named buttons and checks both the data sets the window holds and the rows in the
 * belvokogr tables. ScriptedDialogsScope records every message shown, so a test can compare their
 * texts. Slots run in declaration order and share the database, so existingPool puts pool 58 back
 * as later tests expect it.
 */
#include "../ZirudTestSupport.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "SecClient.h"
#include "Unit8.h"
#include "ZirudRules.h"
#include "sart.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace zirud;
using namespace zirudtest;
using testsupport::TestDb;

namespace {

// Collects the field's value as text for records 0 to recordCount()-1, in order; an empty data set
// gives an empty list.
QStringList column(data::DataSet *ds, const QString &field)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r)
        out << ds->value(r, field).toString();
    return out;
}

// Gives the havuzno of the course's 2023 row in belvokogr.tders. A course never put in a pool, or
// taken out of one, gives a null QVariant, which the tests check with isNull().
QVariant havuzOf(const QString &dersNo)
{
    return TestDb::scalar(QStringLiteral("SELECT havuzno FROM belvokogr.tders WHERE dersno = '%1' "
                                         "AND yil = 2023").arg(dersNo));
}

// Opens the pool window the same way for every test: security, then session, then show, and last
// prepare with the user and "3". prepare loads the lists the tests read, and existingPool calls it
// again to reload them.
struct Havuz
{
    Oturum o;
    TForm8 f;
    Havuz()
    {
        f.Sc->setSecurity(&o.sec);
        f.setSession(o.session());
        f.show();
        f.prepare(QStringLiteral("TYONETICI"), QStringLiteral("3"));
    }
    // findChild by object name; a missing name gives nullptr, so a renamed button fails at the
    // click.
    QToolButton *button(const char *name) { return f.findChild<QToolButton *>(QLatin1String(name)); }
    // Moves the offered-course list to the record whose DERSNO is dersNo and passes git's result
    // back, so callers can QVERIFY that the course was found.
    bool choose(const QString &dersNo) { return git(f.O1.get(), QStringLiteral("DERSNO"), dersNo); }
};

// Opens the rule window on course 0308102 of department 108; the year box then reads 2015 (see
// rulesListedByKind), so the rules listed are that year's.
struct Kural
{
    Oturum o;
    TForm6 f;
    Kural()
    {
        f.Sc->setSecurity(&o.sec);
        f.setSession(o.session());
        f.setCourse(QStringLiteral("0308102"), QStringLiteral("Elektronik I"), QStringLiteral("108"));
        f.show();
    }
    // Letters picked with letter() build up here as a comma-ended list; for example, A2 then A1
    // gives "A2,A1,".
    QString edit1() { return f.findChild<QLineEdit *>("Edit1")->text(); }
    // Picks the row with the given HARF, then double-clicks the grid as a user would. A QVERIFY
    // inside a void helper returns only from the helper, so a failed pick does not stop the
    // calling test.
    void letter(const QString &harf)
    {
        QVERIFY(git(f.sart.get(), QStringLiteral("HARF"), harf));
        f.tsDBGrid3DblClick();
    }
};

} // namespace

class tst_HavuzKural : public QObject
{
    Q_OBJECT

private slots:
    // create() returning an empty string counts as failure; department 108 must also be shown
    // before any window opens.
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(showDepartment108());
    }

    // The window offers 0308101 and 1201102, and none of the five excluded numbers; a failure
    // names the number found. Choosing 0308101 fills its department name and grading kind.
    void poolListsOfTheOpenYear()
    {
        ui::ScriptedDialogsScope dialogs;
        Havuz h;
        QCOMPARE(h.f.windowTitle(), QStringLiteral("Ders Havuzu"));
        const QStringList offered = column(h.f.O1.get(), QStringLiteral("DERSNO"));
        QVERIFY(offered.contains(QStringLiteral("0308101")));
        QVERIFY(offered.contains(QStringLiteral("1201102")));
        for (const char *never : { "0308106", "0308108", "0308109", "0308111", "0304101" })
            QVERIFY2(!offered.contains(QLatin1String(never)), never);
        QVERIFY(h.choose(QStringLiteral("0308101")));
        QCOMPARE(h.f.O1->text(QStringLiteral("BOLUMU")),
                 QStringLiteral("Elektrik-Elektronik Mühendisliği"));
        QCOMPARE(h.f.O1->text(QStringLiteral("DERSDRM")), QStringLiteral("BAGIL"));
        // Pools up to 10 are never listed as created.
        QCOMPARE(column(h.f.EklenenHavuzlar.get(), QStringLiteral("HAVUZNO")), QStringList { "58" });
    }

    // One row per course that Sp2 must refuse. Three are merged courses, each answered by
    // birlesikDersMesaji naming its partner; 1201102's faculty has no general pool to join.
    void refusals_data()
    {
        QTest::addColumn<QString>("dersNo");
        QTest::addColumn<QString>("message");
        QTest::newRow("own section merged") << "0308102" << birlesikDersMesaji(QStringLiteral("0308104"));
        QTest::newRow("merged into it") << "0308103" << birlesikDersMesaji(QStringLiteral("0308105"));
        QTest::newRow("merged with it, other side") << "0308104"
                                                    << birlesikDersMesaji(QStringLiteral("0308102"));
        QTest::newRow("faculty without a general pool")
            << "1201102" << "Lütfen ilk önce Yeni Havuz Oluşturunuz!!";
    }

    // Each refusal shows exactly its one message, and the course's havuzno stays null, so nothing
    // is written.
    void refusals()
    {
        QFETCH(QString, dersNo);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        Havuz h;
        QVERIFY(h.choose(dersNo));
        h.button("Sp2")->click();
        QCOMPARE(dialogs->texts(), QStringList { message });
        QVERIFY(havuzOf(dersNo).isNull());
    }

    // Sp2 puts the chosen course into the pool selected under the created pools, and Sp3 takes the
    // selected pool course out. After each click the pool's course list, the offered list and
    // tders must all follow.
    void existingPool()
    {
        ui::ScriptedDialogsScope dialogs;
        Havuz h;
        QVERIFY(h.choose(QStringLiteral("0308110")));
        h.button("Sp2")->click(); // into the pool chosen under "Oluşturulan Havuzlar": 58
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(havuzOf(QStringLiteral("0308110")).toInt(), 58);
        QCOMPARE(column(h.f.HavuzDersleri.get(), QStringLiteral("DERSNO")),
                 (QStringList { "0308106", "0308107", "0308110" }));
        QVERIFY(!column(h.f.O1.get(), QStringLiteral("DERSNO")).contains(QStringLiteral("0308110")));

        // Taken out again: the course chosen in "Havuzdaki Dersler".
        QVERIFY(git(h.f.HavuzDersleri.get(), QStringLiteral("DERSNO"), QStringLiteral("0308110")));
        h.button("Sp3")->click();
        QVERIFY(havuzOf(QStringLiteral("0308110")).isNull());
        QCOMPARE(column(h.f.HavuzDersleri.get(), QStringLiteral("DERSNO")),
                 (QStringList { "0308106", "0308107" }));
        QVERIFY(column(h.f.O1.get(), QStringLiteral("DERSNO")).contains(QStringLiteral("0308110")));

        // Without a created pool to choose, a course cannot go into an existing one.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.tders SET havuzno = NULL WHERE havuzno = 58")));
        // Pool 58 was emptied in the table, but the window sees that only after prepare reloads.
        // With no created pool left to select, Sp2 refuses with its message.
        h.f.prepare(QStringLiteral("TYONETICI"), QStringLiteral("3"));
        QVERIFY(h.f.EklenenHavuzlar->isEmpty());
        QVERIFY(h.choose(QStringLiteral("0308110")));
        h.button("Sp2")->click();
        QCOMPARE(dialogs->lastText(), QStringLiteral("Lütfen önce Yeni Havuz Oluşturunuz!"));
        QVERIFY(havuzOf(QStringLiteral("0308110")).isNull());
        // Restores pool 58's two courses, which newPoolTakesItsFirstCoursesName later expects to
        // find listed.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.tders SET havuzno = 58 WHERE dersno IN ('0308106', '0308107') AND yil = 2023")));
    }

    // SpeedButton1 creates a pool numbered one above the highest in use (58 gives 59) and switches
    // the window into new-pool mode. The create button hides, Sp4 shows, Label1 changes and
    // DBGrid3 is disabled. The dershavuzu row is written at once with genel 1, fakno 3 and no
    // name.
    void newPoolTakesItsFirstCoursesName()
    {
        ui::ScriptedDialogsScope dialogs;
        Havuz h;
        QVERIFY(h.choose(QStringLiteral("0308101")));
        h.button("SpeedButton1")->click();
        // Numbers are drawn over all faculties: 58 is the highest in use.
        QCOMPARE(h.f.Label5(), QStringLiteral("59"));
        QVERIFY(h.f.yeniHavuzModu());
        QVERIFY(h.button("SpeedButton1")->isHidden());
        QVERIFY(!h.button("Sp4")->isHidden());
        QCOMPARE(h.f.findChild<QLabel *>("Label1")->text(), QStringLiteral("Havuzu Kapat"));
        QVERIFY(!h.f.findChild<QWidget *>("DBGrid3")->isEnabled());
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT concat_ws('/', genel, fakno, "
                                               "coalesce(havuzadi, 'adsiz')) FROM belvokogr.dershavuzu "
                                               "WHERE havuzno = 59")).toString(),
                 QStringLiteral("1/3/adsiz"));

        // The first Sp2 adds the already chosen 0308101, and the pool takes that course's name.
        // Adding 0308110 afterwards does not rename it, and no message appears.
        h.button("Sp2")->click();
        QVERIFY(h.choose(QStringLiteral("0308110")));
        h.button("Sp2")->click();
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT havuzadi FROM belvokogr.dershavuzu "
                                               "WHERE havuzno = 59")).toString(),
                 QStringLiteral("Devre Teorisi"));
        QCOMPARE(column(h.f.HavuzDersleri.get(), QStringLiteral("DERSNO")),
                 (QStringList { "0308101", "0308110" }));

        // Sp4 closes the new pool and leaves the mode; 59 is then listed among the created pools
        // after 58.
        h.button("Sp4")->click();
        QVERIFY(!h.f.yeniHavuzModu());
        QCOMPARE(h.f.findChild<QLabel *>("Label1")->text(), QStringLiteral("Yeni Havuz Oluştur"));
        QCOMPARE(column(h.f.EklenenHavuzlar.get(), QStringLiteral("HAVUZNO")),
                 (QStringList { "58", "59" }));

        // After the last course leaves, the pool is no longer listed; its row remains.
        for (const char *ders : { "0308101", "0308110" }) {
            // Each pass selects pool 59 again and re-sets its current row before the course to
            // remove is picked from HavuzDersleri.
            QVERIFY(git(h.f.EklenenHavuzlar.get(), QStringLiteral("HAVUZNO"), 59));
            h.f.EklenenHavuzlar->setCurrentRow(h.f.EklenenHavuzlar->currentRow());
            QVERIFY(git(h.f.HavuzDersleri.get(), QStringLiteral("DERSNO"), QLatin1String(ders)));
            h.button("Sp3")->click();
        }
        // Two removals empty pool 59: the list falls back to 58 alone, while dershavuzu still
        // holds one row for 59.
        QCOMPARE(column(h.f.EklenenHavuzlar.get(), QStringLiteral("HAVUZNO")), QStringList { "58" });
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.dershavuzu "
                                               "WHERE havuzno = 59")).toInt(), 1);
    }

    // On year 2015 the window opens on the VE kind, showing one rule with SARTA "AA,BA" and its
    // banner text and colour. RadioButton4 switches to the Veya kind, which changes the banner and
    // lists that kind's own rule.
    void rulesListedByKind()
    {
        ui::ScriptedDialogsScope dialogs;
        Kural k;
        QCOMPARE(k.f.windowTitle(), QStringLiteral("Ders Şartları"));
        QCOMPARE(k.f.findChild<QSpinBox *>("YLL")->value(), 2015);
        QCOMPARE(column(k.f.kural.get(), QStringLiteral("SARTA")), QStringList { "AA,BA" });
        QCOMPARE(column(k.f.kural.get(), QStringLiteral("DURUM")), QStringList { "GEÇME" });
        auto *banner = k.f.findChild<QLabel *>("Panel1");
        QCOMPARE(banner->text(), QStringLiteral("VE (Bütün Şartlar Sağlanacak)"));
        QCOMPARE(banner->palette().color(QPalette::Window), QColor(0x80, 0, 0));
        k.f.findChild<QRadioButton *>("RadioButton4")->click();
        QCOMPARE(banner->text(), QStringLiteral("Veya (Şartlardan Bir Tanesi Sağlanacak)"));
        QCOMPARE(banner->palette().color(QPalette::Window), QColor(Qt::blue));
        QCOMPARE(column(k.f.kural.get(), QStringLiteral("SDERSNO")), QStringList { "0308104" });
        QCOMPARE(column(k.f.kural.get(), QStringLiteral("DURUM")), QStringList { "ŞARTSIZ" });
    }

    // SpeedButton1 with no letters entered shows only "Şart Girmelisiniz", and the unchanged
    // kural1 count shows that nothing was inserted.
    void savingRules()
    {
        ui::ScriptedDialogsScope dialogs;
        Kural k;
        const int before = TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.kural1")).toInt();
        k.f.SpeedButton1Click();
        QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("Şart Girmelisiniz") });
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.kural1")).toInt(), before);

        // 2015 has no courses: the prerequisite stays empty.
        k.letter(QStringLiteral("A2"));
        k.letter(QStringLiteral("A1"));
        QCOMPARE(k.edit1(), QStringLiteral("A2,A1,"));
        k.f.findChild<QRadioButton *>("RadioButton2")->click(); // Şartsız
        // The saved row, read as the newest by rowid: year 2015, department 108, course 0308102, a
        // null sdersno shown as "bos", and sarta as the letters without the trailing comma. sartv
        // is 0 here, and 1 below once Veya is chosen.
        k.f.SpeedButton1Click();
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT concat_ws('/', yil, bolumid, dersno, coalesce(sdersno, 'bos'), sart, "
                     "sarta, sart1, sartv) FROM belvokogr.kural1 ORDER BY rowid DESC LIMIT 1")).toString(),
                 QStringLiteral("2015/108/0308102/bos/'2','1'/A2,A1/1/0"));
        QCOMPARE(k.edit1(), QStringLiteral("A2,A1,")); // the letters stay

        // A changed year is stored at once; the lists follow at the next showing.
        k.f.findChild<QSpinBox *>("YLL")->setValue(2023);
        QVERIFY(k.f.ders->isEmpty());
        k.f.hide();
        k.f.show();
        QVERIFY(git(k.f.ders.get(), QStringLiteral("DERSNO"), QStringLiteral("0308101")));
        k.f.findChild<QRadioButton *>("RadioButton4")->click(); // Veya
        // SpeedButton3 clears Edit1, so the 2015 letters left after saving do not carry into the
        // 2023 rule.
        k.f.SpeedButton3Click();
        QCOMPARE(k.edit1(), QString());
        k.letter(QStringLiteral("B1"));
        // With prerequisite 0308101 and the Veya kind, the row gets yil 2023, sdersno 0308101 and
        // sartv 1.
        k.f.SpeedButton1Click();
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT concat_ws('/', yil, sdersno, sart, sarta, sart1, sartv) FROM "
                     "belvokogr.kural1 ORDER BY rowid DESC LIMIT 1")).toString(),
                 QStringLiteral("2023/0308101/'3'/B1/1/1"));
        QCOMPARE(k.f.kural->recordCount(), 1); // 2023's "Veya" rules

        // Deleting asks nothing.
        k.f.SpeedButton2Click();
        // The only message shown is the earlier "Şart Girmelisiniz"; the delete added none.
        QVERIFY(dialogs->shown.size() == 1);
        QVERIFY(k.f.kural->isEmpty());
        // Two rows were saved and one deleted, so the count ends one above where it started.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.kural1")).toInt(),
                 before + 1);
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order.
QTEST_MAIN(tst_HavuzKural)
#include "tst_havuzkural.moc"
