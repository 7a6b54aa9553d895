/*
 * Checks, without a window, the rule functions of Zirud through data tables whose rows each slot
 * reads back with QFETCH. The tables cover the years a date gives to course definition, exams and
 * copying, the term parities, the copy precheck, the course grid's cell colours, the fixed value
 * and text lists, the open year, the fee search stop and the rule letter lists. The last test
 * checks the rights catalogue and the mask it converts to. Slots share no state, so they run in
 * any order.
 */
#include "Convert.h"
#include "ZirudRules.h"
#include "main.h"

#include <QTest>

using namespace zirud;

class tst_ZirudRules : public QObject
{
    Q_OBJECT
private slots:
    void years_data();
    void years();
    void termParities_data();
    void termParities();
    void copyTest_data();
    void copyTest();
    void courseColours_data();
    void courseColours();
    void lists();
    void openYear();
    void feeSearchTest_data();
    void feeSearchTest();
    void ruleLetters();
    void catalogue();
};

void tst_ZirudRules::years_data()
{
    // The course year moves on from 1 June, while the exam and copy years move on only from 1
    // August. So 1 June 2026 gives course year 2027 but exam year 2026.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("ders");
    QTest::addColumn<int>("sinav");
    QTest::addColumn<int>("kaynak");
    QTest::newRow("1 January") << QDate(2026, 1, 1) << 2026 << 2026 << 2026;
    QTest::newRow("31 May") << QDate(2026, 5, 31) << 2026 << 2026 << 2026;
    QTest::newRow("1 June") << QDate(2026, 6, 1) << 2027 << 2026 << 2026;
    QTest::newRow("31 July") << QDate(2026, 7, 31) << 2027 << 2026 << 2026;
    QTest::newRow("1 August") << QDate(2026, 8, 1) << 2027 << 2027 << 2027;
    QTest::newRow("31 December") << QDate(2026, 12, 31) << 2027 << 2027 << 2027;
}

void tst_ZirudRules::years()
{
    QFETCH(QDate, today);
    QFETCH(int, ders);
    QFETCH(int, sinav);
    QFETCH(int, kaynak);
    QCOMPARE(dersTanimYili(today), ders);
    QCOMPARE(sinavYili(today), sinav);
    // The copy pair runs from the source year to the next one: 1 August 2026 gives (2027, 2028).
    QCOMPARE(kopyaYillari(today), qMakePair(kaynak, kaynak + 1));
}

void tst_ZirudRules::termParities_data()
{
    // Spring maps to parity 0 and autumn to 1. A single term gives the same parity twice, and
    // neither flag falls back to both.
    QTest::addColumn<bool>("bahar");
    QTest::addColumn<bool>("guz");
    QTest::addColumn<int>("d1");
    QTest::addColumn<int>("d2");
    QTest::newRow("both") << true << true << 0 << 1;
    QTest::newRow("spring") << true << false << 0 << 0;
    QTest::newRow("autumn") << false << true << 1 << 1;
    QTest::newRow("neither: as both") << false << false << 0 << 1;
}

void tst_ZirudRules::termParities()
{
    QFETCH(bool, bahar);
    QFETCH(bool, guz);
    QFETCH(int, d1);
    QFETCH(int, d2);
    QCOMPARE(donemParitesi(bahar, guz), qMakePair(d1, d2));
}

void tst_ZirudRules::copyTest_data()
{
    const QString yapilabilir = QStringLiteral("Kopyalama İşlemi Yapılabilir.");
    const QString kaynakYok = QStringLiteral("Kaynak Yılda Ders Bulunamadı.");
    const QString hedefVar = QStringLiteral("Hedef Yılda Ders Bulundu.");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("t");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("enables");
    // s and t are the course counts of the source and target years. Only a non-empty source with
    // an empty target opens the copy.
    QTest::newRow("source only") << 12 << 0 << QStringList { yapilabilir } << true;
    QTest::newRow("both years") << 12 << 3 << QStringList { hedefVar } << false;
    QTest::newRow("neither") << 0 << 0 << QStringList { kaynakYok } << false;
    // The messages keep their order, with the source refusal before the target refusal.
    QTest::newRow("target only: both refusals") << 0 << 4 << QStringList { kaynakYok, hedefVar }
                                                << false;
    // A negative count gives no message at all and leaves the copy closed.
    QTest::newRow("negative s") << -1 << 0 << QStringList() << false;
    QTest::newRow("negative t") << 5 << -1 << QStringList() << false;
}

void tst_ZirudRules::copyTest()
{
    QFETCH(int, s);
    QFETCH(int, t);
    QFETCH(QStringList, messages);
    QFETCH(bool, enables);
    const KopyaTestSonucu r = kopyaTestSonucu(s, t);
    QCOMPARE(r.mesajlar, messages);
    QCOMPARE(r.kopyaAcilir, enables);
}

void tst_ZirudRules::courseColours_data()
{
    // A default-constructed QColor is invalid, which stands for a cell given no colour.
    const QColor none;
    const QColor even(0xF4, 0xF4, 0xFF);
    const QColor pool(0xB7, 0xDB, 0xFF);
    const QColor silver(0xC0, 0xC0, 0xC0);
    QTest::addColumn<QVariant>("donem");
    QTest::addColumn<QVariant>("komite");
    QTest::addColumn<QVariant>("havuz");
    QTest::addColumn<QVariant>("durumu");
    QTest::addColumn<QList<QColor>>("columns"); // 1 to 7
    // In these rows durumu 0 greys columns 1 to 3, and an even term tints columns 4 to 6. A
    // committee (komite) tints columns 1 to 4 instead, and a committee or pool (havuz) turns
    // columns 5 and 6 pool blue. Column 7 stays uncoloured in every row.
    QTest::newRow("inactive, even term")
        << QVariant(2) << QVariant() << QVariant() << QVariant(0)
        << QList<QColor> { silver, silver, silver, even, even, even, none };
    QTest::newRow("pooled, odd term")
        << QVariant(3) << QVariant() << QVariant(58) << QVariant(1)
        << QList<QColor> { none, none, none, none, pool, pool, none };
    QTest::newRow("committee, even term")
        << QVariant(4) << QVariant(3) << QVariant() << QVariant(1)
        << QList<QColor> { even, even, even, even, pool, pool, none };
    QTest::newRow("plain, odd term")
        << QVariant(1) << QVariant() << QVariant() << QVariant(1)
        << QList<QColor> { none, none, none, none, none, none, none };
}

void tst_ZirudRules::courseColours()
{
    QFETCH(QVariant, donem);
    QFETCH(QVariant, komite);
    QFETCH(QVariant, havuz);
    QFETCH(QVariant, durumu);
    QFETCH(QList<QColor>, columns);
    // Columns are numbered from 1, so column c is checked against list entry c - 1.
    for (int c = 1; c <= 7; ++c)
        QCOMPARE(dersHucreRengi(c, donem, komite, havuz, durumu), columns.at(c - 1));
}

void tst_ZirudRules::lists()
{
    // 24 course types: 0 to 21, then 25 and 23; 22 and 24 are not offered.
    const QVariantList values = dersTipiDegerleri();
    QCOMPARE(values.size(), 24);
    QCOMPARE(values.mid(21), (QVariantList { 21, 25, 23 }));
    QCOMPARE(dersTipiMetinleri().size(), 24);
    // Entry 9 of the texts is empty.
    QCOMPARE(dersTipiMetinleri().at(9), QString());
    // Index 22 of the values holds 25, so this text belongs to course type 25. The true argument
    // changes only its spelling.
    QCOMPARE(dersTipiMetinleri().at(22), QStringLiteral("Ortak Zorunlu İnkılap Tarihi (UZEM)"));
    QCOMPARE(dersTipiMetinleri(true).at(22), QStringLiteral("Ortak Zorunlu İnkılap Tarih (UZEM)"));
    QCOMPARE(dersTipiMetinleri().at(21), QStringLiteral("Ortak Zorunlu Yabancı Dil  (UZEM)"));
    QCOMPARE(mufredatMetinleri().size(), 4);
    QCOMPARE(maxDurumMetinleri().size(), 3);
    QCOMPARE(ucretTipDegerleri(), (QVariantList { 1, 2, 3, 4 }));
    QCOMPARE(harcTipMetinleri().at(4), QStringLiteral("Harç Borcu"));
}

void tst_ZirudRules::openYear()
{
    // The open year accepts an int or a string. A null QVariant is not open, but acikYaDaBos
    // counts both a null QVariant and an empty string as allowed.
    QCOMPARE(AcikYil, 2023);
    QVERIFY(acikYil(2023));
    QVERIFY(acikYil(QStringLiteral("2023")));
    QVERIFY(!acikYil(2022));
    QVERIFY(!acikYil(QVariant()));
    QVERIFY(acikYaDaBos(QVariant()));
    QVERIFY(acikYaDaBos(QString()));
    QVERIFY(!acikYaDaBos(2021));
}

void tst_ZirudRules::feeSearchTest_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QVariant>("donem");
    QTest::addColumn<QString>("ogrno");
    QTest::addColumn<QString>("yl");
    QTest::addColumn<bool>("stops");
    // With 8 as the third argument, the search goes on for exactly 8 rows, for no rows, or for a
    // single row whose term is 8. It stops for 7 rows or a single row of term 3.
    QTest::newRow("eight rows") << 8 << QVariant() << "2105050001" << "21" << false;
    QTest::newRow("seven rows") << 7 << QVariant() << "2105050003" << "21" << true;
    QTest::newRow("one row of term 8") << 1 << QVariant(8) << "2105050004" << "21" << false;
    QTest::newRow("one row of term 3") << 1 << QVariant(3) << "2105050005" << "21" << true;
    QTest::newRow("no rows") << 0 << QVariant() << "2105050006" << "21" << false;
    // A student number whose leading digits differ from yl stops the search, and so does an empty
    // yl.
    QTest::newRow("other entry year") << 8 << QVariant() << "2205050001" << "21" << true;
    QTest::newRow("empty year") << 8 << QVariant() << "2105050001" << "" << true;
}

void tst_ZirudRules::feeSearchTest()
{
    QFETCH(int, n);
    QFETCH(QVariant, donem);
    QFETCH(QString, ogrno);
    QFETCH(QString, yl);
    QFETCH(bool, stops);
    QCOMPARE(harcAramaDurur(n, donem, 8, ogrno, yl), stops);
}

void tst_ZirudRules::ruleLetters()
{
    QString harfler, numaralar;
    // Letters and quoted numbers keep the order they were added in, not sorted order.
    // sonKarakterSiz then drops the trailing separator, which turns "BA,AA," into "BA,AA".
    harfEkle(harfler, numaralar, QStringLiteral("BA"), 2);
    harfEkle(harfler, numaralar, QStringLiteral("AA"), 1);
    QCOMPARE(sonKarakterSiz(harfler), QStringLiteral("BA,AA"));
    QCOMPARE(sonKarakterSiz(numaralar), QStringLiteral("'2','1'"));
    QCOMPARE(sonKarakterSiz(QString()), QString());
}

void tst_ZirudRules::catalogue()
{
    // The catalogue has 24 lines, and index 4 is a "-" line. catalogueToMask turns the whole list
    // into a fixed 16-character hex string.
    const QStringList lines = TForm1::rightsCatalogue();
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines.at(4), QStringLiteral("-"));
    QCOMPARE(shell::TConvert::catalogueToMask(lines), QStringLiteral("0000000000FFFFEF"));
}

QTEST_GUILESS_MAIN(tst_ZirudRules)
#include "tst_zirudrules.moc"
