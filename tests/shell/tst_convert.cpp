#include "Convert.h"

#include <QTest>

using shell::TConvert;

class tst_Convert : public QObject
{
    Q_OBJECT

    static QStringList offered(int lines, int withheldFrom = 0, int withheldTo = -1)
    {
        // Builds `lines` catalogue lines: "-" for lines withheldFrom to withheldTo (1-based, both
        // included) and "x" for the rest. The default range 0 to -1 holds no line, so every line
        // is offered.
        QStringList c;
        for (int i = 1; i <= lines; ++i)
            c << (i >= withheldFrom && i <= withheldTo ? QStringLiteral("-") : QStringLiteral("x"));
        return c;
    }

private slots:
    void catalogueToMask_data()
    {
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<QString>("mask");
        QTest::newRow("empty") << QStringList() << "0000000000000000";
        QTest::newRow("3 rights") << offered(3) << "0000000000000007";
        QTest::newRow("8 rights") << offered(8) << "00000000000000FF";
        QTest::newRow("11 rights") << offered(11) << "00000000000007FF";
        QTest::newRow("24, line 5 withheld") << offered(24, 5, 5) << "0000000000FFFFEF";
        // Bits 0-61 set give 3FFF...F; clearing bits 8-17 zeroes hex digits 2 and 3 and the two
        // low bits of digit 4, which gives C00FF at the end.
        QTest::newRow("62, lines 9-18 withheld") << offered(62, 9, 18) << "3FFFFFFFFFFC00FF";
        QTest::newRow("empty line withholds") << QStringList { "a", "", "c" } << "0000000000000005";
        // Only a "-" in the first position withholds: " -x" starts with a blank and is offered as
        // right 1, and "-x" withholds right 2.
        QTest::newRow("blank then dash is offered")
            << QStringList { " -x", "-x" } << "0000000000000001";
        QTest::newRow("past 64 lines ignored") << offered(70) << "FFFFFFFFFFFFFFFF";
    }
    void catalogueToMask()
    {
        QFETCH(QStringList, catalogue);
        QFETCH(QString, mask);
        QCOMPARE(TConvert::catalogueToMask(catalogue), mask);
    }

    void maskToRights_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("rights");
        QTest::newRow("24-line mask")
            << "0000000000FFFFEF" << QString("1111") + "0" + QString(19, '1') + QString(40, '0');
        QTest::newRow("right 64 only") << "8000000000000000" << QString(63, '0') + "1";
        QTest::newRow("right 1 only") << "0000000000000001"
                                      << "1" + QString(63, '0');
        QTest::newRow("lower case digits")
            << "00000000000000ff" << QString(8, '1') + QString(56, '0');
        // A short mask is read as the low digits of the number, so "FF" gives the same rights as
        // 00000000000000FF.
        QTest::newRow("short mask counts from its end")
            << "FF" << QString(8, '1') + QString(56, '0');
        QTest::newRow("empty") << "" << QString(64, '0');
        // A digit that is not hex makes the whole mask read as 0, so every right is withheld.
        QTest::newRow("junk reads as 0") << "000000000000000G" << QString(64, '0');
    }
    void maskToRights()
    {
        QFETCH(QString, mask);
        QFETCH(QString, rights);
        QCOMPARE(TConvert::maskToRights(mask), rights);
    }

    void converterSteps()
    {
        TConvert c;
        c.setInHex(QStringLiteral("0A5F"));
        QCOMPARE(c.OutBin(), QStringLiteral("0000101001011111"));
        // 0A5F is 0000 1010 0101 1111; read backwards it is 1111 1010 0101 0000.
        c.setBinReverse(true);
        QCOMPARE(c.OutBin(), QStringLiteral("1111101001010000"));
        c.setBinReverse(true); // reverses on every write
        QCOMPARE(c.OutBin(), QStringLiteral("0000101001011111"));

        c.setInHex(QStringLiteral("0123456789ABCDEF0123"));
        QCOMPARE(c.OutBin().size(), 64); // only the first 16 digits

        // Any character other than '1' counts as 0, so "12x1" reads 1001, which is hex 9.
        c.setInBin(QStringLiteral("12x1") + QString(60, '0'));
        QCOMPARE(c.OutHex(), QStringLiteral("9000000000000000"));
        // A single "1" is filled out on the right to 64 bits, so it is the top bit: 8 followed by
        // fifteen zeros.
        c.setInBin(QStringLiteral("1"));
        QCOMPARE(c.OutHex(), QStringLiteral("8000000000000000"));
        // The hex digits are reversed, not the bits: 8000000000000000 becomes 0000000000000008.
        c.setHexReverse(true);
        QCOMPARE(c.OutHex(), QStringLiteral("0000000000000008"));
    }

    void roundTrip()
    {
        // A catalogue that offers exactly the granted rights gives the mask back.
        const QString mask = QStringLiteral("000700023F90000B");
        const QString rights = TConvert::maskToRights(mask);
        QStringList catalogue;
        // Each granted right becomes a non-empty line and each withheld one an empty line, so the
        // catalogue has 64 lines in the order of the rights.
        for (const QChar ch : rights)
            catalogue << (ch == '1' ? QStringLiteral("r") : QString());
        QCOMPARE(TConvert::catalogueToMask(catalogue), mask);
    }

    void grants()
    {
        // Rights are numbered from 1 to 64. Numbers 0 and 65 are outside that range and grant
        // nothing, and so does a number past the end of a shorter rights string.
        const QString r = TConvert::maskToRights(QStringLiteral("8000000000000001"));
        QVERIFY(TConvert::grants(r, 1));
        QVERIFY(TConvert::grants(r, 64));
        QVERIFY(!TConvert::grants(r, 2));
        QVERIFY(!TConvert::grants(r, 0));
        QVERIFY(!TConvert::grants(r, 65));
        QVERIFY(!TConvert::grants(QStringLiteral("1"), 2));
    }
};

QTEST_GUILESS_MAIN(tst_Convert)
#include "tst_convert.moc"
