/*
 * Checks Zirud's database routines and triggers through the data layer, as the clerk tyonetici,
 * who is logged on once in initTestCase with department 108 made visible to him. Before each case,
 * init deletes the 2024 courses and sections whose numbers start with 0308, so every copy case
 * starts from an empty target year. Stored routines go through data::PackageCaller and plain
 * statements through data::Query. Refusal texts are read from a data::ErrorCapture that is alive
 * during the call, and row counts afterwards are read straight from the tables with the count
 * helper.
 */
#include "Errors.h"
#include "LogonScheme.h"
#include "PackageCaller.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit5.h"

#include <QTest>

using testsupport::TestDb;

// Zirud's routines, guards and fee search, called as a clerk would through the data layer.
class tst_ZirudRoutines : public QObject
{
    Q_OBJECT

    data::Session m_session;

    // Prefixes the text with SELECT count(*) FROM, so `where` names the table and may carry its
    // own WHERE clause, e.g. "belvokogr.tders WHERE yil = 2024".
    int count(const QString &where)
    {
        return TestDb::scalar(QStringLiteral("SELECT count(*) FROM ") + where).toInt();
    }

private slots:
    void initTestCase()
    {
        // The database is built once for the whole class. Every case shares it, so each one either
        // rolls back, removes what it added or relies on init's cleanup.
        QVERIFY(!TestDb::create().isEmpty());
        // A clerk with every right of Zirud who handles department 108.
        QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO belvokogr.kullanicifak VALUES (1, 108)")));
        // Logs on with the MD5Hex13 form of the typed password, the same form Oturum hands to
        // TestDb::logon.
        QVERIFY(TestDb::logon(m_session, QStringLiteral("tyonetici"),
                              shell::MD5Hex13(QStringLiteral("Yonetici.1"))));
    }

    // Sections are deleted before courses because the course trigger refuses to delete a course
    // that still has sections, as the guards rows show.
    void init()
    {
        // Every case starts without a copy of 2024 for department 108.
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.sube WHERE yil = 2024 AND dersno LIKE '0308%';"
            "DELETE FROM belvokogr.tders WHERE yil = 2024 AND dersno LIKE '0308%';")));
    }

    // kaynak is the source year and hedef the target year. s and t are the two values
    // DersKopyaTest hands back, matching the course counts of the two years: 2023 holds the 12
    // courses copied below, 2022 holds 2, and after init 2024 and 2021 hold none.
    void copyTestCounts_data()
    {
        QTest::addColumn<int>("kaynak");
        QTest::addColumn<int>("hedef");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("t");
        QTest::newRow("open year to an empty one") << 2023 << 2024 << 12 << 0;
        QTest::newRow("into the open year") << 2022 << 2023 << 2 << 12;
        QTest::newRow("empty source") << 2021 << 2024 << 0 << 0;
    }

    void copyTestCounts()
    {
        QFETCH(int, kaynak);
        QFETCH(int, hedef);
        QFETCH(int, s);
        QFETCH(int, t);
        // The call passes the department, both years and two zeros, and out must come back as
        // exactly the pair {s, t}, so an extra or missing value fails as well.
        data::PackageCaller pac(&m_session);
        QVariantList out;
        QVERIFY(pac.callProcedure(QStringLiteral("BelvokOgr.OgrPack.DersKopyaTest"),
                                  { 108, kaynak, hedef, 0, 0 }, &out));
        QCOMPARE(out, (QVariantList { s, t }));
    }

    void copyCopiesCoursesAndSections()
    {
        data::PackageCaller pac(&m_session);
        // Copies department 108's 2023 courses and their sections into 2024; the checks below read
        // the copy back from the tables.
        QVERIFY(pac.callProcedure(QStringLiteral("BelvokOgr.OgrPack.DersYILKopyala"),
                                  { 108, 2023, 2024 }));
        QCOMPARE(count(QStringLiteral("belvokogr.tders WHERE bolumsirano = 108 AND yil = 2024")), 12);
        // No copied course may carry a non-zero kilit.
        QCOMPARE(count(QStringLiteral("belvokogr.tders WHERE bolumsirano = 108 AND yil = 2024 "
                                      "AND kilit <> 0")), 0);
        // Courses keep their definitions, pool and committee included.
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT concat_ws('/', adi, teorik, pratik, ects, donem, havuzno, "
                     "coalesce(komiteno, 0), derstipi, muftip) FROM belvokogr.tders "
                     "WHERE dersno = '0308106' AND yil = 2024"))
                     .toString(),
                 QStringLiteral("Güç Elektroniği/3/0/4/6/58/0/3/1"));
        // The copy must keep 0308190's committee number as 81.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT komiteno FROM belvokogr.tders "
                                               "WHERE dersno = '0308190' AND yil = 2024"))
                     .toInt(),
                 81);
        // Sections start without evaluation values, state, dates and lock; the rest stays.
        QCOMPARE(count(QStringLiteral("belvokogr.sube WHERE dersno LIKE '0308%' AND yil = 2024")), 7);
        // concat_ws skips NULL arguments, so the dates are turned into 'bos' first; without that,
        // a missing date would shift every later slot of the expected string. The four evaluation
        // values must be -1, the flag all zeros and the lock 0, while the remaining values shown
        // carry over.
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT concat_ws('/', gn_ao, gn_ss, but_ao, but_ss, flag, vizekatkisi, "
                     "vizesayisi, kilit, maxkisi, maxdurum, sicilno, "
                     "coalesce(v1tarih::text, 'bos'), coalesce(b1ytarih::text, 'bos')) "
                     "FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2024 AND subeno = 1"))
                     .toString(),
                 QStringLiteral("-1/-1/-1/-1/0000000000/40/2/0/60/1/201/bos/bos"));
        // Merge references are copied unchanged: 0308105's section still names course 0308103,
        // section 1.
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT concat_ws('/', birders, birsube) FROM belvokogr.sube "
                     "WHERE dersno = '0308105' AND yil = 2024")).toString(),
                 QStringLiteral("0308103/1"));
    }

    // In each row DersYILKopyala itself must refuse with exactly this message: 2021 has no
    // courses, and 2023 already has some.
    void copyRefusedWhenTheTestNoLongerHolds_data()
    {
        QTest::addColumn<int>("kaynak");
        QTest::addColumn<int>("hedef");
        QTest::addColumn<QString>("message");
        QTest::newRow("no source courses") << 2021 << 2024 << "Kaynak Yılda Ders Bulunamadı.";
        QTest::newRow("target has courses") << 2022 << 2023 << "Hedef Yılda Ders Bulundu.";
    }

    void copyRefusedWhenTheTestNoLongerHolds()
    {
        QFETCH(int, kaynak);
        QFETCH(int, hedef);
        QFETCH(QString, message);
        // The count covers every year and department, so any course inserted before the refusal
        // would show.
        const int before = count(QStringLiteral("belvokogr.tders"));
        // Created before the call so that it collects the refusal; texts must then hold that one
        // message and nothing else.
        data::ErrorCapture errors;
        data::PackageCaller pac(&m_session);
        QVERIFY(!pac.callProcedure(QStringLiteral("BelvokOgr.OgrPack.DersYILKopyala"),
                                   { 108, kaynak, hedef }));
        QCOMPARE(errors.texts, QStringList { message });
        QCOMPARE(count(QStringLiteral("belvokogr.tders")), before);
    }

    void copyFailingHalfWayLeavesTheTargetEmpty()
    {
        // Another department already has one of the course numbers in 2024: the courses before
        // it are inserted, then the whole copy is undone.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, fakno, bolno) "
            "VALUES (2024, '0308110', 101, 'Başka Bölümün Dersi', 3, 1)")));
        data::ErrorCapture errors;
        data::PackageCaller pac(&m_session);
        QVERIFY(!pac.callProcedure(QStringLiteral("BelvokOgr.OgrPack.DersYILKopyala"),
                                   { 108, 2023, 2024 }));
        QCOMPARE(errors.texts,
                 QStringList { QStringLiteral("Hedef yılda aynı numaralı bir ders bulunduğundan "
                                              "kopyalama yapılamadı.") });
        // Both counts being zero shows that the courses inserted before the clash were undone, and
        // their sections with them.
        QCOMPARE(count(QStringLiteral("belvokogr.tders WHERE bolumsirano = 108 AND yil = 2024")), 0);
        QCOMPARE(count(QStringLiteral("belvokogr.sube WHERE dersno LIKE '0308%' AND yil = 2024")), 0);
        // init's 0308 prefix would also match this 2024 row, but it is removed here so that no
        // later case in this run sees it.
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.tders WHERE dersno = '0308110' AND yil = 2024")));
    }

    // sql is one statement against the fixture. refusal is the exact text the database must raise,
    // or empty when the statement must pass and touch exactly one row.
    void guards_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("refusal"); // empty: allowed
        QTest::newRow("course with sections and registrations")
            << "DELETE FROM belvokogr.tders WHERE dersno = '0308101' AND yil = 2022"
            << "Dersin şubeleri ya da öğrenci kayıtları olduğundan ders silinemez: 0308101 / 2022";
        QTest::newRow("course with sections")
            << "DELETE FROM belvokogr.tders WHERE dersno = '0308104' AND yil = 2023"
            << "Dersin şubeleri ya da öğrenci kayıtları olduğundan ders silinemez: 0308104 / 2023";
        QTest::newRow("renumbering a course with sections")
            << "UPDATE belvokogr.tders SET dersno = '0308199' WHERE dersno = '0308104' AND yil = 2023"
            << "Dersin şubeleri ya da öğrenci kayıtları olduğundan ders numarası ve yılı "
               "değiştirilemez: 0308104 / 2023";
        QTest::newRow("moving a course with sections to another year")
            << "UPDATE belvokogr.tders SET yil = 2021 WHERE dersno = '0308101' AND yil = 2022"
            << "Dersin şubeleri ya da öğrenci kayıtları olduğundan ders numarası ve yılı "
               "değiştirilemez: 0308101 / 2022";
        QTest::newRow("section with registrations")
            << "DELETE FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2022 AND subeno = 1"
            << "Şubede kayıtlı öğrenci olduğundan şube silinemez: 0308101 / 2022 / 1";
        QTest::newRow("other fields of such a course")
            << "UPDATE belvokogr.tders SET adi = 'Devre Teorisi I' WHERE dersno = '0308101' AND yil = 2022"
            << QString();
        QTest::newRow("section without registrations")
            << "DELETE FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2023 AND subeno = 2"
            << QString();
        QTest::newRow("course without sections")
            << "DELETE FROM belvokogr.tders WHERE dersno = '0308110' AND yil = 2023" << QString();
    }

    // The statement runs in a transaction that is rolled back right after it, before any check. An
    // allowed delete or renumbering therefore never reaches the fixture, and a failed comparison
    // cannot leave the transaction open.
    void guards()
    {
        QFETCH(QString, sql);
        QFETCH(QString, refusal);
        data::ErrorCapture errors;
        QVERIFY(m_session.startTransaction());
        data::Query q(&m_session, sql);
        const bool ok = q.exec();
        m_session.rollback();
        // For an allowed statement lastText must be empty too, so success with a captured error
        // text also fails.
        QCOMPARE(ok, refusal.isEmpty());
        QCOMPARE(errors.lastText(), refusal);
        // Requiring one affected row keeps a statement whose WHERE matches nothing from passing as
        // allowed.
        if (ok)
            QCOMPARE(q.numRowsAffected(), 1);
    }

    void departmentName()
    {
        data::PackageCaller pac(&m_session);
        // Faculty 3 and department 8 are the FAKNO and BOLNO that department 108 hands to a new
        // course in tst_derstanim.
        QCOMPARE(pac.callFunction(QStringLiteral("belvokogr.ogrweb.BOLUMADIBUL"), { 3, 8 }).toString(),
                 QStringLiteral("Elektrik-Elektronik Mühendisliği"));
        // The function is reached under a shorter lower-case name here, and a department number
        // with no row gives null.
        QVERIFY(pac.callFunction(QStringLiteral("ogrweb.bolumadibul"), { 3, 99 }).isNull());
    }

    void feeSearch_data()
    {
        // from is the index in the list below where the search starts. stop is the index harcAra
        // returns, or -1. ad and yl are passed through unchanged.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("ad");
        QTest::addColumn<QString>("yl");
        QTest::addColumn<int>("stop"); // index into the list, -1: none
        // The department's active students in number order.
        QTest::newRow("seven rows stop") << 0 << 8 << "21" << 2;
        QTest::newRow("the failing one itself") << 2 << 8 << "21" << 2;
        QTest::newRow("single row of term 8 and none pass") << 3 << 8 << "21" << 4;
        QTest::newRow("a code without a type is not counted") << 5 << 8 << "21" << 6;
        QTest::newRow("another entry year") << 7 << 8 << "21" << 7;
        // With an empty yl the search stops at its first index.
        QTest::newRow("empty year stops at once") << 0 << 8 << "" << 0;
        QTest::newRow("from the last, passing") << 7 << 8 << "22" << -1;
        QTest::newRow("seven expected") << 2 << 7 << "21" << 3;
    }

    // The search includes its start index, as the row that starts and stops at 2 shows. ok must be
    // set true in every row, including the one that returns -1.
    void feeSearch()
    {
        QFETCH(int, from);
        QFETCH(int, ad);
        QFETCH(QString, yl);
        QFETCH(int, stop);
        const QStringList list = { "2103080001", "2103080002", "2103080003", "2103080004",
                                   "2103080005", "2103080006", "2103080007", "2203080001" };
        bool ok = false;
        QCOMPARE(zirud::TForm5::harcAra(&m_session, list, from, ad, yl, &ok), stop);
        QVERIFY(ok);
    }
};

// No GUI is needed, since only the data layer and the static harcAra search are used.
QTEST_GUILESS_MAIN(tst_ZirudRoutines)
#include "tst_zirudroutines.moc"
