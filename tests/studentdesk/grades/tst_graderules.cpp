/*
 * Checks the grade and registration rules that need neither a database nor a window. These are the
 * academic year for a date, the stored taking mode for a combo-box index, the data for each exam
 * kind, the split of a combined grade code, and the staff search pattern with the row it selects.
 * Each rule is a free function called with fixed inputs, and QTEST_GUILESS_MAIN runs them without
 * a GUI application.
 */
#include "DanAta02.h"
#include "DersKayitForm.h"
#include "TekDers02.h"

#include <QTest>

using namespace studentdesk;

class tst_GradeRules : public QObject
{
    Q_OBJECT

private slots:
    void academicYear_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("year");
        QTest::newRow("1 January") << QDate(2024, 1, 1) << 2024;
        QTest::newRow("30 June") << QDate(2024, 6, 30) << 2024;
        // The year turns on 1 July: from then until 31 December, a date belongs to the next
        // academic year.
        QTest::newRow("1 July") << QDate(2024, 7, 1) << 2025;
        QTest::newRow("31 December") << QDate(2024, 12, 31) << 2025;
    }
    void academicYear()
    {
        QFETCH(QDate, date);
        QFETCH(int, year);
        QCOMPARE(dersKayitYili(date), year);
    }

    void takingMode()
    {
        // Index -1 (nothing chosen) gives 0, and indices 0 to 2 give one more than the index.
        QCOMPARE(alisBicimi(-1), 0);
        QCOMPARE(alisBicimi(0), 1);
        QCOMPARE(alisBicimi(1), 2);
        QCOMPARE(alisBicimi(2), 3);
    }

    void examKinds_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("internshipOnly");
        QTest::newRow("single course") << 1 << "TEKDERS" << "T.D." << "BELVOKOGR.GENEL.TEKDERSHARFLENDIR" << false;
        QTest::newRow("internship") << 2 << "STAJ" << "S.T" << "BELVOKOGR.GENEL.STAJHARFLENDIR" << true;
        QTest::newRow("extra 1") << 3 << "EKSINAV1" << "EK1" << "BELVOKOGR.GENEL.EK1HARFLENDIR" << false;
        QTest::newRow("extra 2") << 4 << "EKSINAV2" << "EK2" << "BELVOKOGR.GENEL.EK2HARFLENDIR" << false;
        // Kind 5 writes the STAJ column yet, unlike kind 2, does not restrict itself to internship
        // courses.
        QTest::newRow("EDÖ in the internship column") << 5 << "STAJ" << "EDO" << "BELVOKOGR.GENEL.EDOHARFLENDIR" << false;
    }
    void examKinds()
    {
        QFETCH(int, tip);
        QFETCH(QString, field);
        QFETCH(QString, heading);
        QFETCH(QString, function);
        QFETCH(bool, internshipOnly);
        // Kinds outside 1 to 5 give an empty result, checked for 0 and 6 below.
        const auto info = sinavTipiBilgisi(tip);
        QVERIFY(info);
        QCOMPARE(info->alan, field);
        QCOMPARE(info->baslik, heading);
        QCOMPARE(info->fonksiyon, function);
        QCOMPARE(info->stajKontrolu, internshipOnly);
    }

    void unknownKindAndInternshipTypes()
    {
        QVERIFY(!sinavTipiBilgisi(0));
        QVERIFY(!sinavTipiBilgisi(6));
        // Course types 19, 5 and 6 count as internship courses; 0, 13, 16 and 20 do not.
        for (int t : { 19, 5, 6 })
            QVERIFY(stajDersiMi(t));
        for (int t : { 0, 13, 16, 20 })
            QVERIFY(!stajDersiMi(t));
    }

    void gradeCode_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("harf");
        QTest::addColumn<int>("durum");
        // The digits above the last two give the letter and the last two the status: 1203 is
        // letter 12, status 3, and 402 is letter 4, status 2.
        QTest::newRow("1203") << 1203 << 12 << 3;
        // When the last two digits are 00 there is no letter (-1), and the whole code is the
        // status.
        QTest::newRow("100 has no letter") << 100 << -1 << 100;
        QTest::newRow("101") << 101 << 1 << 1;
        QTest::newRow("402") << 402 << 4 << 2;
        // Codes below 100, zero included, carry a status only.
        QTest::newRow("status only") << 2 << -1 << 2;
        QTest::newRow("zero") << 0 << -1 << 0;
    }
    void gradeCode()
    {
        QFETCH(int, c);
        QFETCH(int, harf);
        QFETCH(int, durum);
        const NotKodu k = notKodunuCoz(c);
        QCOMPARE(k.harf, harf);
        QCOMPARE(k.durum, durum);
    }

    void staffMatch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("match");
        // A pattern matches from the first character and is case sensitive. * matches any run, ?
        // exactly one character, and every other character, the dot included, only itself.
        QTest::newRow("prefix") << "A" << "Ali BALCI" << true;
        QTest::newRow("case counts") << "a" << "Ali BALCI" << false;
        QTest::newRow("not at the start") << "BAL" << "Ali BALCI" << false;
        QTest::newRow("star") << "*BAL" << "Ali BALCI" << true;
        QTest::newRow("question mark") << "2?3" << "203" << true;
        QTest::newRow("question mark needs a character") << "20?" << "20" << false;
        QTest::newRow("dot is a letter") << "2.3" << "213" << false;
        // An empty pattern matches any value; a pattern longer than the value never matches.
        QTest::newRow("empty matches all") << "" << "K12" << true;
        QTest::newRow("longer than the value") << "2034" << "203" << false;
    }
    void staffMatch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QFETCH(bool, match);
        QCOMPARE(aramaEslesir(typed, value), match);
    }

    void staffSearchRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        // Rows 0 to 2 all start with A, and the last of them, row 2, is returned.
        QTest::newRow("last match wins") << "A" << 2;
        // No match falls back to row 0, while an empty pattern matches all five names and so gives
        // the last row, 4.
        QTest::newRow("no match: first row") << "x" << 0;
        QTest::newRow("empty: last row") << "" << 4;
        QTest::newRow("single match") << "Cem" << 3;
    }
    void staffSearchRow()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        const QStringList names = { "Ayşe AKIN", "Ahmet AKSOY", "Ali BALCI", "Cem ÇELİK", "Kemal ÖZ" };
        QCOMPARE(aramaSatiri(names, typed), row);
        // An empty list gives -1 whatever the pattern.
        QCOMPARE(aramaSatiri({}, typed), -1);
    }
};

QTEST_GUILESS_MAIN(tst_GradeRules)
#include "tst_graderules.moc"
