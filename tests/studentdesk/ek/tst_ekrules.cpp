/*
 * Checks the window rules of the fee, decision, diploma and relative-evaluation windows as plain
 * functions, with no window opened. The rules cover row colours, the upload limit and size text of
 * decision files, the notices and user name of decisions, the diploma university choice, the
 * evaluation state read from a section flag, which score columns a window offers, score cell
 * editability and colour, and grid geometry. Cases that vary are table-driven, each comparing one
 * function's output with a row's expected value.
 */
#include "BdsRules.h"
#include "EkRules.h"

#include <QTest>

using namespace studentdesk;

// The rules of the fee, decision, diploma and relative-evaluation windows, without windows.
class tst_EkRules : public QObject
{
    Q_OBJECT
private slots:
    void chargeRowColour_data()
    {
        QTest::addColumn<QVariant>("donem");
        QTest::addColumn<QColor>("colour");
        // The row names give the colour as hex with its bytes in the reverse of QColor's red,
        // green, blue order.
        QTest::newRow("odd term: $FEF9E7") << QVariant(1) << QColor(0xE7, 0xF9, 0xFE);
        QTest::newRow("odd term 7") << QVariant(7) << QColor(0xE7, 0xF9, 0xFE);
        QTest::newRow("even term: $FFF4F4") << QVariant(4) << QColor(0xF4, 0xF4, 0xFF);
        // A null term gives an invalid QColor, which leaves the row uncoloured.
        QTest::newRow("no term") << QVariant(QMetaType(QMetaType::Int)) << QColor();
    }
    void chargeRowColour()
    {
        QFETCH(QVariant, donem);
        QFETCH(QColor, colour);
        QCOMPARE(harcTahakkukRengi(donem), colour);
    }

    void decisionFileSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("size");
        // The size is bytes / 1024 truncated: 5000 gives 4, 6000 gives 5 and 10239 gives 9. Only
        // sizes above 5000 bytes are stored.
        QTest::newRow("5000 bytes: ignored") << qint64(5000) << false << "4 KB";
        QTest::newRow("5001 bytes") << qint64(5001) << true << "4 KB";
        QTest::newRow("6000 bytes") << qint64(6000) << true << "5 KB";
        QTest::newRow("10239 bytes") << qint64(10239) << true << "9 KB";
        QTest::newRow("10240 bytes") << qint64(10240) << true << "10 KB";
        // With zero bytes nothing is stored, yet the size text still reads "0 KB".
        QTest::newRow("nothing chosen") << qint64(0) << false << "0 KB";
    }
    void decisionFileSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, stored);
        QFETCH(QString, size);
        QCOMPARE(kararDosyasiYuklenir(bytes), stored);
        QCOMPARE(kararDosyaBoyutu(bytes), size);
        // The success message is built from the same size text.
        QCOMPARE(kararYuklendiMesaji(bytes), size + " boyutundaki dosya başarıyla yüklendi..");
    }

    void decisionNotice()
    {
        QCOMPARE(kararDosyaNotu(0), QStringLiteral("    ( Sistemde yüklü karar dosyası yoktur... )"));
        QCOMPARE(kararDosyaNotu(3), QStringLiteral("( Sistemde, 3 adet karar dosyası bulunmuşturr... )"));
        // a-z are raised to upper case while 'ı' is kept lower case, as the expected value shows.
        QCOMPARE(kararKullanici(QStringLiteral("memur1_ıi")), QStringLiteral("MEMUR1_ıI"));
    }

    void diplomaUniversity_data()
    {
        QTest::addColumn<bool>("belvok");
        QTest::addColumn<bool>("zarem");
        QTest::addColumn<int>("k");
        // The result matches the DIPKOPYA_ZRM choices: 0 for BELVOK only, 1 for ZAREM only, and 2
        // for both or neither.
        QTest::newRow("BELVOK") << true << false << 0;
        QTest::newRow("ZAREM TEKNİK") << false << true << 1;
        QTest::newRow("neither") << false << false << 2;
        QTest::newRow("both") << true << true << 2;
    }
    void diplomaUniversity()
    {
        QFETCH(bool, belvok);
        QFETCH(bool, zarem);
        QFETCH(int, k);
        QCOMPARE(dipKopyaSecimi(belvok, zarem), k);
    }

    void sectionState_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("durum");
        // Only the last two of ten characters decide the state. Shorter flags, including ones
        // padded with spaces to ten, are Diger.
        QTest::newRow("00") << "0000000000" << int(BdsDurum::Uygulanmamis);
        QTest::newRow("01, characters 1-8 ignored") << "ABCDEFGH01" << int(BdsDurum::Final);
        QTest::newRow("11") << "0000000011" << int(BdsDurum::Butunleme);
        QTest::newRow("10") << "0000000010" << int(BdsDurum::Diger);
        QTest::newRow("short") << "0000000" << int(BdsDurum::Diger);
        QTest::newRow("short, padded by the server") << "0000000   " << int(BdsDurum::Diger);
        QTest::newRow("empty") << "" << int(BdsDurum::Diger);
    }
    void sectionState()
    {
        QFETCH(QString, flag);
        QFETCH(int, durum);
        QCOMPARE(int(bdsDurumu(flag)), durum);
    }

    void scoreColumnsByWindow()
    {
        // Per student: corrections of what was evaluated; per section: what is still entered.
        QCOMPARE(bdsOgrenciSutunlari(BdsDurum::Final), std::optional(BdsSutunlar { true, false }));
        QCOMPARE(bdsOgrenciSutunlari(BdsDurum::Butunleme), std::optional(BdsSutunlar { false, true }));
        QVERIFY(!bdsOgrenciSutunlari(BdsDurum::Uygulanmamis));
        QVERIFY(!bdsOgrenciSutunlari(BdsDurum::Diger));
        QCOMPARE(bdsSubeSutunlari(BdsDurum::Uygulanmamis), std::optional(BdsSutunlar { true, false }));
        QCOMPARE(bdsSubeSutunlari(BdsDurum::Final), std::optional(BdsSutunlar { false, true }));
        QVERIFY(!bdsSubeSutunlari(BdsDurum::Butunleme));
        QVERIFY(!bdsSubeSutunlari(BdsDurum::Diger));
    }

    void scoreCell_data()
    {
        QTest::addColumn<bool>("column");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("kilit");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QColor>("colour");
        const QColor grey(0xE2, 0xD8, 0xCB);
        const QColor tint(0xE6, 0xFF, 0xF2);
        // A cell is editable only when its column is writable and kilit is 0. Locked or read-only
        // cells are grey, open even records are tinted, and open odd records are uncoloured.
        QTest::newRow("open odd row") << true << 1 << 0 << true << QColor();
        QTest::newRow("open even row: tinted") << true << 2 << 0 << true << tint;
        QTest::newRow("locked odd row") << true << 3 << 1 << false << grey;
        QTest::newRow("locked even row: grey wins") << true << 4 << 1 << false << grey;
        QTest::newRow("read-only column") << false << 2 << 0 << false << grey;
    }
    void scoreCell()
    {
        QFETCH(bool, column);
        QFETCH(int, record);
        QFETCH(int, kilit);
        QFETCH(bool, editable);
        QFETCH(QColor, colour);
        const BdsHucre h = bdsSkorHucresi(column, record, kilit);
        QCOMPARE(h.editable, editable);
        QCOMPARE(h.colour, colour);
    }

    void gridPlace()
    {
        // The first flag gives x 2 and width 590 against x 50 and width 500. The second flag adds
        // 23 to the width, and y and height pass through unchanged.
        QCOMPARE(bdsIzgara(true, false, 2, 300), QRect(2, 2, 590, 300));
        QCOMPARE(bdsIzgara(false, false, 2, 300), QRect(50, 2, 500, 300));
        QCOMPARE(bdsIzgara(true, true, 2, 300), QRect(2, 2, 613, 300));
        QCOMPARE(bdsIzgara(false, true, 2, 300), QRect(50, 2, 523, 300));
        // kilit 1 shows red and 0 shows green.
        QCOMPARE(bdsKilitRengi(1), QColor(255, 0, 0));
        QCOMPARE(bdsKilitRengi(0), QColor(0, 255, 0));
    }
};

QTEST_GUILESS_MAIN(tst_EkRules)
#include "tst_ekrules.moc"
