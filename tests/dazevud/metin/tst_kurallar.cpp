/*
 * Table-driven checks of three rule functions. onurBelgesiMenusuAcik decides the honour menu item
 * from document type and user group. kagitKontrolu and onurKagidi are called once per printed row
 * and carry their state in a caller-owned int that starts at 0, so the tests loop over the rows
 * and record what each call returns.
 */
#include "Kurallar.h"

#include <QTest>

using namespace dazevud;

class tst_Kurallar : public QObject
{
    Q_OBJECT
private slots:
    // Among these rows the item opens for type 2 with group 1 or 2; group 5 and every other type
    // keep it closed.
    void honourItem_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("grup");
        QTest::addColumn<bool>("acik");
        QTest::newRow("honour, clerk") << 2 << 2 << true;
        QTest::newRow("honour, administrator") << 2 << 1 << true;
        QTest::newRow("honour, group 5") << 2 << 5 << false;
        QTest::newRow("diploma") << 0 << 2 << false;
        QTest::newRow("minor programme") << 1 << 1 << false;
        QTest::newRow("no type") << -1 << 2 << false;
    }
    void honourItem()
    {
        QFETCH(int, tip);
        QFETCH(int, grup);
        QFETCH(bool, acik);
        QCOMPARE(onurBelgesiMenusuAcik(tip, grup), acik);
    }

    void paperCheckOfTheBatch_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("aralik");
        QTest::addColumn<QList<int>>("sonra"); // rows (1-based) after which the clerk is asked
        // The clerk is asked once the count passes the interval, so interval 20 asks every 21 rows
        // and interval 1 every 2 rows; 0 never asks.
        QTest::newRow("45 rows, every 20") << 45 << 20 << QList<int>{21, 42};
        QTest::newRow("6 rows, every 1") << 6 << 1 << QList<int>{2, 4, 6};
        QTest::newRow("never with 0") << 30 << 0 << QList<int>{};
        QTest::newRow("fewer rows than the interval") << 20 << 20 << QList<int>{};
    }
    void paperCheckOfTheBatch()
    {
        QFETCH(int, satir);
        QFETCH(int, aralik);
        QFETCH(QList<int>, sonra);
        int sayac = 0;
        QList<int> sorulan;
        // sayac carries the count from call to call, so each row's answer depends on the rows
        // before it.
        for (int i = 1; i <= satir; ++i)
            if (kagitKontrolu(sayac, aralik))
                sorulan.append(i);
        QCOMPARE(sorulan, sonra);
    }

    void honourPaper_data()
    {
        QTest::addColumn<QList<int>>("turler"); // ONUR_YONUR of the rows, in print order
        QTest::addColumn<QStringList>("mesajlar"); // before each row, empty for none
        const QString yo = QStringLiteral("Yüksek Onur Belgesini Yazıcıya Yerleştiriniz..");
        const QString o = QStringLiteral("Onur Belgesini Yazıcıya Yerleştiriniz..");
        // A message comes before the first row of kind 2 or 1 and before a 2 that follows a kind
        // 3; repeated kinds get none, a 2 right after a 1 gets none, and kind 3 itself gets none.
        QTest::newRow("3 high, 5 honour") << QList<int>{2, 2, 2, 1, 1, 1, 1, 1}
                                          << QStringList{yo, {}, {}, o, {}, {}, {}, {}};
        QTest::newRow("starting on honour") << QList<int>{1, 1} << QStringList{o, {}};
        QTest::newRow("only high honour") << QList<int>{2, 2} << QStringList{yo, {}};
        QTest::newRow("high honour after honour") << QList<int>{1, 2} << QStringList{o, {}};
        QTest::newRow("other kind") << QList<int>{3, 2} << QStringList{{}, yo};
    }
    void honourPaper()
    {
        QFETCH(QList<int>, turler);
        QFETCH(QStringList, mesajlar);
        int durum = 0;
        QStringList gorulen;
        for (int t : turler)
            gorulen.append(onurKagidi(durum, t));
        QCOMPARE(gorulen, mesajlar);
    }
};

QTEST_GUILESS_MAIN(tst_Kurallar)
#include "tst_kurallar.moc"
