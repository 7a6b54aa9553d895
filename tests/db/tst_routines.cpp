/*
 * Logs on once as a clerk and checks the shared stored routines against fixed fixture values,
 * mostly by calling them through data::PackageCaller under the mixed-case, partly qualified names
 * the windows send. The lock procedures are checked by reading the changed rows back over TestDb's
 * own connection. The honour test first plants a student and two courses as the owner, then checks
 * both the printed average and the one the certificate keeps. Slots after initTestCase depend on
 * the m_session logon it makes.
 */
#include "Errors.h"
#include "PackageCaller.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"

#include <QTest>

using testsupport::TestDb;

// Every shared stored routine answers through the package caller, by the qualified names the
// windows use, with the results the fixture's README states.
class tst_Routines : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void functions_data();
    void functions();
    void inQueries();
    void lockSwitches();
    void lockErrorsReachUser();
    void honourAverageNearThreshold_data();
    void honourAverageNearThreshold();

private:
    // Clerk session opened in initTestCase and used by every slot except lockSwitches, which logs
    // on its own clerk.
    data::Session m_session;
};

void tst_Routines::initTestCase()
{
    // TestDb::create must return a non-empty result before any logon can succeed.
    QVERIFY(!TestDb::create().isEmpty());
    // A clerk's account: the routines must be callable with staff rights, not only the owner's.
    QVERIFY2(TestDb::logon(m_session, QStringLiteral("tmemur"), QStringLiteral("9598925bbbaad")),
             qPrintable(m_session.lastErrorText()));
}

void tst_Routines::functions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QVariant>("expected");
    const QString s1 = QStringLiteral("2003010001");
    QTest::newRow("notharf letters") << "BELVOKOGR.OGRPACK.NOTHARF" << QVariantList { 101 } << QVariant(1);
    QTest::newRow("notharf pass grade") << "BELVOKOGR.OGRPACK.NOTHARF" << QVariantList { 102 } << QVariant(0);
    QTest::newRow("harftip") << "OgrPack.HARFTIP" << QVariantList { 101 } << QVariant(1);
    QTest::newRow("harflendir") << "OgrPack.Harflendir" << QVariantList { 2, 1 } << QVariant("BA");
    QTest::newRow("transharf") << "OgrPack.TransHarf" << QVariantList { 2, 87, 101, 0, 2 } << QVariant(1);
    // An invalid QVariant reaches the routine as a null argument.
    QTest::newRow("transharf under way") << "OgrPack.TransHarf" << QVariantList { QVariant(), QVariant(), 101, 0, 1 } << QVariant(0);
    QTest::newRow("transharf failed") << "OgrPack.TransHarf" << QVariantList { 9, 35, 101, 0, 3 } << QVariant(1);
    // Doubles are compared to two decimals only, so 3.15 also matches a result of 3.1499.
    QTest::newRow("whole-study average") << "OgrPack.DonemOrtalama" << QVariantList { s1, 0, 14 } << QVariant(3.15);
    QTest::newRow("term average") << "OgrPack.DonemOrtalama" << QVariantList { s1, 2024, 1 } << QVariant(3.20);
    QTest::newRow("100-point average") << "OgrPack.DonemOrtNot" << QVariantList { s1, 0, 14 } << QVariant(80.46);
    QTest::newRow("weighted total") << "OgrPack.AGIRNot" << QVariantList { s1, 2024, 0 } << QVariant(9.0);
    QTest::newRow("credit total") << "OgrPack.KREDITOPLAM" << QVariantList { s1, 0, 14 } << QVariant(13.0);
    QTest::newRow("class") << "BELVOKOGR.OGRPACK.SINIFBUL" << QVariantList { s1 } << QVariant(3);
    QTest::newRow("department by number") << "OgrPack.BOLUMBUL" << QVariantList { "2403029999" }
                                          << QVariant("İnşaat Mühendisliği");
    QTest::newRow("province") << "OgrPack.IlBul" << QVariantList { 6 } << QVariant("ANKARA");
    QTest::newRow("district") << "OgrPack.IlceBul" << QVariantList { 6, 1 } << QVariant("ÇANKAYA");
    QTest::newRow("status") << "OgrPack.DURUMBUL" << QVariantList { 2 } << QVariant("Mezun");
    QTest::newRow("term of section") << "belvokogr.donembul" << QVariantList { "0301102", 2024, 1 } << QVariant(2);
    QTest::newRow("whole-year section") << "belvokogr.donembul" << QVariantList { "0301100", 2024, 1 } << QVariant(-1);
    QTest::newRow("user sees department") << "BELVOKOGR.USERPACK.USEROGRENCIKONTROL" << QVariantList { 101, 2 } << QVariant(1);
    QTest::newRow("user refused") << "BELVOKOGR.USERPACK.USEROGRENCIKONTROL" << QVariantList { 102, 2 } << QVariant(0);
    QTest::newRow("student exists") << "BELVOKOGR.OGRPACK.OGRENCIVARMI" << QVariantList { s1 } << QVariant(1);
    QTest::newRow("no student") << "BELVOKOGR.OGRPACK.OGRENCIVARMI" << QVariantList { "9999999999" } << QVariant(-1);
    QTest::newRow("archived") << "BELVOKOGR.OGRPACK.OGRENCIVARMI" << QVariantList { "2003010003" } << QVariant(-2);
    QTest::newRow("archived, not in graduates") << "BELVOKOGR.OGRPACK.OGRENCIVARMI" << QVariantList { "1903010004" } << QVariant(-55);
    // Special exams: letter x 100 + status, 2 passed, 3 failed.
    QTest::newRow("single-course exam passed") << "BELVOKOGR.GENEL.TEKDERSHARFLENDIR" << QVariantList { 75.0, 104 } << QVariant(302);
    // Letter 8 times 100 plus status 3 (failed) gives 803.
    QTest::newRow("single-course exam failed") << "BELVOKOGR.GENEL.TEKDERSHARFLENDIR" << QVariantList { 45.0, 104 } << QVariant(803);
    QTest::newRow("internship failed") << "BELVOKOGR.GENEL.STAJHARFLENDIR" << QVariantList { 59.0, 104 } << QVariant(3);
    QTest::newRow("pass grade failed") << "BELVOKOGR.GENEL.EK1HARFLENDIR" << QVariantList { 50.0, 102 } << QVariant(3);
    QTest::newRow("second university") << "BELVOKOGR.UNISOR" << QVariantList { "2112010001" } << QVariant(1);
}

// The ok flag is checked before the value so that a failed call reports the caller's error text
// rather than a misleading comparison.
void tst_Routines::functions()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, args);
    QFETCH(QVariant, expected);
    data::PackageCaller pack(&m_session);
    bool ok = false;
    const QVariant got = pack.callFunction(name, args, &ok);
    QVERIFY2(ok, qPrintable(pack.lastErrorText()));
    // A result of 80.4649 becomes 8046 and matches 80.46; ints compare with toInt, and anything
    // else compares as text.
    if (expected.typeId() == QMetaType::Double)
        QCOMPARE(qRound(got.toDouble() * 100), qRound(expected.toDouble() * 100));
    else if (expected.typeId() == QMetaType::Int)
        QCOMPARE(got.toInt(), expected.toInt());
    else
        QCOMPARE(got.toString(), expected.toString());
}

// The statement binds :TP and :OgN, but the values are set as "TP" and "ogn", and the columns are
// read as "HRF", "SNF" and "FAK" although their aliases are lower case. The test passes only if
// both names are matched regardless of case.
void tst_Routines::inQueries()
{
    // As the documents call them: columns of a SELECT with bound arguments.
    data::Query q(&m_session,
                  QStringLiteral("select OgrPack.Harflendir(e.harf, :TP) as hrf, OgrPack.SINIFBUL(e.ogrno) as snf, "
                                 "OgrPack.FAKULTEBUL(e.ogrno) as fak from belvokogr.tderskaydi e "
                                 "where e.ogrno = :OgN and e.dersno = '0301100'"));
    q.setVariable(QStringLiteral("TP"), 1);
    q.setVariable(QStringLiteral("ogn"), QStringLiteral("2003010001"));
    QVERIFY(q.exec());
    QVERIFY(q.next());
    QCOMPARE(q.value(QStringLiteral("HRF")).toString(), QStringLiteral("AA"));
    QCOMPARE(q.value(QStringLiteral("SNF")).toInt(), 3);
    QCOMPARE(q.value(QStringLiteral("FAK")).toString(), QStringLiteral("Mühendislik Fakültesi"));
}

// Runs as a second clerk, because the lock switches need rights that tmemur is not relied on to
// hold.
void tst_Routines::lockSwitches()
{
    // A clerk who holds the lock switches (rights 49-51).
    data::Session clerk;
    QVERIFY2(TestDb::logon(clerk, QStringLiteral("tozel"), QStringLiteral("ed0d080a2f217")),
             qPrintable(clerk.lastErrorText()));
    data::PackageCaller pack(&clerk);
    // Section 2 of 0301101/2024 is closed in the fixture: open it, then close the course.
    QVERIFY(pack.callProcedure(QStringLiteral("BELVOKOGR.OGRPACK.SUBEKILIDI"), { "0301101", 2024, 2, 0 }));
    // With the last argument 0 the section is opened, so its lock state reads back as 0.
    QCOMPARE(pack.callIntegerFunction(QStringLiteral("ogrpack.subekilitdurumu"), { "0301101", 2024, 2 }), 0);
    // DERSKILIDI with lock value 1 must set tders.kilit to 1 for that course and year; the row is
    // read back outside the clerk's session.
    QVERIFY(pack.callProcedure(QStringLiteral("BELVOKOGR.OGRPACK.DERSKILIDI"), { "0301101", 2024, 1 }));
    QCOMPARE(TestDb::scalar(QStringLiteral("select kilit from belvokogr.tders where dersno='0301101' and yil=2024")).toInt(), 1);
    // NOTKILIDI locks one student's registration and sets its kilit to 1.
    QVERIFY(pack.callProcedure(QStringLiteral("BELVOKOGR.OGRPACK.NOTKILIDI"), { "0301101", 2024, "2003010001", 1 }));
    QCOMPARE(TestDb::scalar(QStringLiteral("select kilit from belvokogr.tderskaydi where dersno='0301101' "
                                           "and yil=2024 and ogrno='2003010001'")).toInt(), 1);
}

// ErrorCapture records the message that would reach the user, so the routines' own refusal texts
// can be compared.
void tst_Routines::lockErrorsReachUser()
{
    data::ErrorCapture dialogs;
    data::PackageCaller pack(&m_session);
    // 5 is neither 1 nor 0, so the procedure refuses it before anything changes.
    QVERIFY(!pack.callProcedure(QStringLiteral("BELVOKOGR.OGRPACK.DERSKILIDI"), { "0301101", 2024, 5 }));
    QCOMPARE(dialogs.lastText(), QStringLiteral("Kilit değeri 1 (kilitle) ya da 0 (aç) olmalıdır."));
    // Section 7 does not exist; only the start of the message is compared.
    QVERIFY(!pack.callProcedure(QStringLiteral("BELVOKOGR.OGRPACK.SUBEKILIDI"), { "0301101", 2024, 7, 1 }));
    QVERIFY(dialogs.lastText().startsWith(QStringLiteral("Şube bulunamadı")));
}

void tst_Routines::honourAverageNearThreshold_data()
{
    QTest::addColumn<QString>("ogrno");
    // The BA course has baCredit credits and the BB course has one, so the average is (3.5n +
    // 3)/(n + 1).
    QTest::addColumn<int>("baCredit"); // credits at BA (3.50) beside one credit at BB (3.00)
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("stored");
    // 3.5 - 0.5 / (n + 1): the average the documents print, and what the certificate keeps.
    QTest::newRow("3.495: prints 3,50, high honour") << "2003019101" << 99 << "3.4950" << "3.50";
    // With n = 98 the average is 3.5 - 0.5/99 = 3.494949…, which rounds down to 3.4949 and then to
    // 3.49. With n = 99 it is exactly 3.495, which rounds up to 3.50.
    QTest::newRow("3.49495: prints 3,49, honour") << "2003019102" << 98 << "3.4949" << "3.49";
}

void tst_Routines::honourAverageNearThreshold()
{
    QFETCH(QString, ogrno);
    QFETCH(int, baCredit);
    // The last digit of the student number goes at the end of both course numbers, so each data
    // row plants its own pair of courses.
    const QString n = ogrno.right(1);
    // The rows are inserted as belvokogr and the role is reset at the end. The BA course's teorik
    // value carries baCredit, and grade codes 2 and 3 stand for BA and BB.
    QVERIFY(TestDb::exec(QStringLiteral(
        "SET ROLE belvokogr;"
        "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, dstat, sinif, ogrtip)"
        " VALUES ('%1', 3, 101, 'ONUR', 'ADAYI', 1, '2020-09-15', 1, 4, 1);"
        "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, teorik, pratik, ects, yildonem, donem, fakno, bolno)"
        " VALUES (2024, '03991%2', 101, 'A', %3, 0, 5, 0, 1, 3, 1), (2024, '03992%2', 101, 'B', 1, 0, 5, 0, 1, 3, 1);"
        "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)"
        " VALUES ('%1', '03991%2', 2024, 1, 1, 2, 87, 2, 1, 0), ('%1', '03992%2', 2024, 1, 1, 2, 78, 3, 1, 0);"
        "RESET ROLE").arg(ogrno, n).arg(baCredit)));
    // The average is rounded to four places as text and compared with the "average" column.
    QTEST(TestDb::scalar(QStringLiteral("SELECT round((ogrpack.ortalamalar('%1', 0, 14)).ort, 4)::text").arg(ogrno))
              .toString(),
          "average");
    data::PackageCaller pack(&m_session);
    // The certificate is issued from the clerk's session, so the procedure must work with staff
    // rights.
    QVERIFY2(pack.callProcedure(QStringLiteral("belvokogr.ONUR_BELGESI"), { ogrno, QStringLiteral("tmemur"), 1 }),
             qPrintable(pack.lastErrorText()));
    // The certificate row must keep the two-decimal value given in the "stored" column.
    QTEST(TestDb::scalar(QStringLiteral("SELECT ort::text FROM belvokogr.yonurbelgesi WHERE ogrno = '%1'").arg(ogrno))
              .toString(),
          "stored");
}

QTEST_GUILESS_MAIN(tst_Routines)
#include "tst_routines.moc"
