/*
 * Table-driven Qt tests for the free functions of DersRules. Each "_data" slot declares typed
 * columns and adds named rows. QTest then calls the slot of the same name once per row. That slot
 * fetches each column by the same name and type and compares the function's result with the
 * expected value.
 */
#include "DersRules.h"

#include <QTest>

using namespace studentdesk;

class tst_DersRules : public QObject
{
    Q_OBJECT

private slots:
    void restrictedView_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("restricted");
        // Only the "99001" account is restricted here. The rows expect an ogrno whose third and
        // fourth characters are "99", as in "2099010001", to lift that restriction.
        QTest::newRow("restricted account, other faculty") << "99001" << "2003010001" << true;
        QTest::newRow("restricted account, faculty 99") << "99001" << "2099010001" << false;
        QTest::newRow("any other account") << "tmemur" << "2003010001" << false;
        QTest::newRow("account name without case") << "99001" << "2012010001" << true;
    }
    void restrictedView()
    {
        QFETCH(QString, user);
        QFETCH(QString, ogrno);
        QFETCH(bool, restricted);
        QCOMPARE(dersRestrictedView(user, ogrno), restricted);
    }

    void yearRange_data()
    {
        QTest::addColumn<int>("yilb");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("y2");
        // Zero and negative values give a range ending 2700 years later, so 0 gives (0, 2700) and
        // -5 gives (-5, 2695). A year such as 2020 gives the single-year range (2020, 2020).
        QTest::newRow("every year") << 0 << 0 << 2700;
        QTest::newRow("one year") << 2020 << 2020 << 2020;
        QTest::newRow("negative") << -5 << -5 << 2695;
    }
    void yearRange()
    {
        QFETCH(int, yilb);
        QFETCH(int, y1);
        QFETCH(int, y2);
        QCOMPARE(dersYearRange(yilb), std::make_pair(y1, y2));
    }

    void locks_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("n");
        QTest::addColumn<bool>("editable");
        // Each argument is a lock mark. A "*" in any one of the three makes the row read-only, so
        // only the all-blank row stays editable.
        QTest::newRow("all open") << " " << " " << " " << true;
        QTest::newRow("course") << "*" << " " << " " << false;
        QTest::newRow("section") << " " << "*" << " " << false;
        QTest::newRow("grade") << " " << " " << "*" << false;
        QTest::newRow("all closed") << "*" << "*" << "*" << false;
    }
    void locks()
    {
        QFETCH(QString, d);
        QFETCH(QString, s);
        QFETCH(QString, n);
        QFETCH(bool, editable);
        QCOMPARE(dersRowEditable(d, s, n), editable);
    }

    void lockSwitch()
    {
        // The switch value inverts the mark: a locked "*" maps to 0 and a blank maps to 1.
        QCOMPARE(dersLockSwitchValue(QStringLiteral("*")), 0);
        QCOMPARE(dersLockSwitchValue(QStringLiteral(" ")), 1);
    }

    void colour_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("renkli");
        QTest::addColumn<QVariant>("durum");
        QTest::addColumn<QVariant>("donem");
        QTest::addColumn<QColor>("colour");
        // A default QColor is invalid, and the rows use it to mean the cell gets no colour.
        const QColor none;
        // Column 6 is coloured by durum only while renkli is true. Statuses 3, 2 and 1 each get
        // their own colour, while status 4 or colouring off gives none.
        QTest::newRow("grade, status 3") << 6 << true << QVariant(3) << QVariant(1) << QColor(0xFF, 0xCE, 0xE7);
        QTest::newRow("grade, status 2") << 6 << true << QVariant(2) << QVariant(1) << QColor(0xE1, 0xFF, 0xE1);
        QTest::newRow("grade, status 1") << 6 << true << QVariant(1) << QVariant(2) << QColor(0xB7, 0xDB, 0xFF);
        QTest::newRow("grade, other status") << 6 << true << QVariant(4) << QVariant(2) << none;
        QTest::newRow("grade, colouring off") << 6 << false << QVariant(3) << QVariant(2) << none;
        // Columns 2 and 5 get the pale shade on even terms whatever renkli says, and term 0 counts
        // as even. An odd term, columns 1, 4 and 7, or an invalid donem give no colour.
        QTest::newRow("name, even term") << 5 << false << QVariant(1) << QVariant(2) << QColor(0xF4, 0xF4, 0xFF);
        QTest::newRow("number, term 0") << 2 << true << QVariant(1) << QVariant(0) << QColor(0xF4, 0xF4, 0xFF);
        QTest::newRow("section, odd term") << 4 << false << QVariant(1) << QVariant(3) << none;
        QTest::newRow("type letter, even term") << 1 << false << QVariant(1) << QVariant(2) << none;
        QTest::newRow("lock mark, even term") << 7 << true << QVariant(3) << QVariant(2) << none;
        QTest::newRow("no term") << 3 << false << QVariant(1) << QVariant() << none;
    }
    void colour()
    {
        QFETCH(int, column);
        QFETCH(bool, renkli);
        QFETCH(QVariant, durum);
        QFETCH(QVariant, donem);
        QFETCH(QColor, colour);
        QCOMPARE(dersCellColour(column, renkli, durum, donem), colour);
    }

    void webLock_data()
    {
        QTest::addColumn<int>("kilit");
        QTest::addColumn<QString>("message");
        // Codes 1 through 8 each map to a fixed message. The rows at 0 and 9, just outside that
        // span, expect an empty result.
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("1") << 1 << "Öğrenci İşleri Kilidi Var...";
        QTest::newRow("2") << 2 << "Kütüphane Kilidi Var...";
        QTest::newRow("3") << 3 << "Harç Kilidi Var...";
        QTest::newRow("4") << 4 << "Bölüm Kilidi Var...";
        QTest::newRow("5") << 5 << "Fakülte Kilidi Var...";
        QTest::newRow("6") << 6 << "Bilgi İşlem Kilidi Var...";
        QTest::newRow("7") << 7 << "Sağlık Kültür Kilidi Var...";
        QTest::newRow("8") << 8 << "Merkezi Öğrenci İşleri Kilidi Var...";
        QTest::newRow("9") << 9 << QString();
    }
    void webLock()
    {
        QFETCH(int, kilit);
        QFETCH(QString, message);
        QCOMPARE(dersWebLockMessage(kilit), message);
    }

    void jpgName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        // Only a lower-case ".jpg" ending passes. ".JPG", ".jpeg", an empty name and a path where
        // ".jpg" sits only in a folder name are all rejected.
        QTest::newRow("jpg") << "/tmp/a.jpg" << true;
        QTest::newRow("upper case") << "/tmp/a.JPG" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("jpeg") << "/tmp/a.jpeg" << false;
        QTest::newRow("dot in folder only") << "/tmp/x.jpg/a" << false;
    }
    void jpgName()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QCOMPARE(dersIsJpgName(name), ok);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object. The moc include
// supplies the meta-object that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_DersRules)
#include "tst_dersrules.moc"
