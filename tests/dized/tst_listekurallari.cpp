/*
 * Table-driven checks of three rules from ListeKurallari.h. windowsColour turns an integer colour
 * into a QColor, sonAlani picks a field name from a value, and sorulanBelgeler lists the document
 * numbers at which a pause is asked for a given say. No widgets are involved, so the test runs
 * with QTEST_GUILESS_MAIN.
 */
#include "ListeKurallari.h"

#include <QTest>

using namespace dized;

class tst_ListeKurallari : public QObject
{
    Q_OBJECT

private slots:
    void windowsColours_data()
    {
        QTest::addColumn<int>("bgr");
        QTest::addColumn<QColor>("colour");
        // Blue sits in the high byte and red in the low byte: 10930928 is 0xA6CAF0, which gives
        // red F0, green CA and blue A6.
        QTest::newRow("course columns") << 10930928 << QColor(0xF0, 0xCA, 0xA6);
        QTest::newRow("figures") << 16762880 << QColor(0x00, 0xC8, 0xFF);
        QTest::newRow("rate (money green)") << 12639424 << QColor(0xC0, 0xDC, 0xC0);
        QTest::newRow("section grid") << 13359330 << QColor(0xE2, 0xD8, 0xCB);
    }
    void windowsColours()
    {
        QFETCH(int, bgr);
        QFETCH(QColor, colour);
        QCOMPARE(windowsColour(bgr), colour);
    }

    void finalColumn_data()
    {
        QTest::addColumn<QVariant>("notHarf");
        QTest::addColumn<QString>("field");
        // Only 1 gives HRF. 0, any other number and a null QVariant all give GN.
        QTest::newRow("letters") << QVariant(1) << "HRF";
        QTest::newRow("pass grade") << QVariant(0) << "GN";
        QTest::newRow("another value") << QVariant(2) << "GN";
        QTest::newRow("none") << QVariant() << "GN";
    }
    void finalColumn()
    {
        QFETCH(QVariant, notHarf);
        QFETCH(QString, field);
        QCOMPARE(sonAlani(notHarf), field);
    }

    void pauses_data()
    {
        QTest::addColumn<int>("say");
        QTest::addColumn<int>("documents");
        QTest::addColumn<QVector<int>>("asked");
        // The period is say + 1. Say 10 over 40 documents asks at 11, 22 and 33; say 0 asks at
        // every one, and say 1 at every second one.
        QTest::newRow("10: after 10, then every 11") << 10 << 40 << QVector<int>{11, 22, 33};
        QTest::newRow("10: fewer documents, no question") << 10 << 10 << QVector<int>{};
        QTest::newRow("0: before every one") << 0 << 3 << QVector<int>{1, 2, 3};
        QTest::newRow("1: every other") << 1 << 6 << QVector<int>{2, 4, 6};
    }
    void pauses()
    {
        QFETCH(int, say);
        QFETCH(int, documents);
        QFETCH(QVector<int>, asked);
        QCOMPARE(sorulanBelgeler(say, documents), asked);
    }
};

QTEST_GUILESS_MAIN(tst_ListeKurallari)
#include "tst_listekurallari.moc"
