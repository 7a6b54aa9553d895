/*
 * Checks the program's plain rules without any window: reading the command line, taking the
 * account password out of the environment, telling the modes apart, formatting version and display
 * text, counting which list rows are shown, deciding whether the leave tab appears, reading dates
 * and stepping the transcript poll. Each check is table driven: a _data slot adds named rows, and
 * the slot of the same name fetches them, calls the rule once and compares the result. The two
 * helpers fill records with nonempty defaults, so a row only spells out the field whose effect it
 * tests.
 */
#include "KedrunRules.h"

#include <QProcess>
#include <QTest>

using namespace kedrun;

namespace {
// University and identity number default to "U" and "1", so a student built from a name and
// surname alone passes every completeness rule.
ogrdetay student(const QString &ad, const QString &soyad, const QString &univ = QStringLiteral("U"),
                 const QString &tc = QStringLiteral("1"))
{
    ogrdetay r;
    r.ADI = ad;
    r.SOYADI = soyad;
    r.UNIV_ADI = univ;
    r.TC_KIMLIK_NO = tc;
    return r;
}

// Same defaults as student, but the graduate record names its fields UNIVERSITE_ADI and TCKNO.
mezundetay graduate(const QString &ad, const QString &soyad,
                    const QString &univ = QStringLiteral("U"), const QString &tc = QStringLiteral("1"))
{
    mezundetay r;
    r.ADI = ad;
    r.SOYADI = soyad;
    r.UNIVERSITE_ADI = univ;
    r.TCKNO = tc;
    return r;
}
} // namespace

class tst_KedrunRules : public QObject
{
    Q_OBJECT
private slots:
    // The error message quotes the bad text and names its 1-based argument position; arguments 4
    // and 5 are never rejected here, so only the first and sixth are read as numbers.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::newRow("query mode") << QStringList { "38000000102", "2103019101", "1,03", "BELVOK", "memur1", "1", "" }
                                    << true << QString();
        // Identity mode adds an eighth argument, the birth date; query mode stops at seven.
        QTest::newRow("identity mode") << QStringList { "38000000102", "2103019101", "1,01", "BELVOK", "memur1", "2", "", "1.2.2000" }
                                       << true << QString();
        QTest::newRow("identity number not a number")
            << QStringList { "3800000010X", "2103019101", "1,03", "BELVOK", "memur1", "1", "" } << false
            << "'3800000010X' geçerli bir tam sayı değildir (1. argüman: kimlik numarası).";
        QTest::newRow("identity number empty")
            << QStringList { "", "2103019101", "1,03", "BELVOK", "memur1", "1", "" } << false
            << "'' geçerli bir tam sayı değildir (1. argüman: kimlik numarası).";
        QTest::newRow("gender not a number")
            << QStringList { "38000000102", "2103019101", "1,03", "BELVOK", "memur1", "E", "" } << false
            << "'E' geçerli bir tam sayı değildir (6. argüman: cinsiyet kodu).";
        // Only three arguments are given, so the sixth reads as empty and fails the integer check.
        QTest::newRow("gender missing") << QStringList { "38000000102", "2103019101", "1,03" } << false
                                        << "'' geçerli bir tam sayı değildir (6. argüman: cinsiyet kodu).";
    }

    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        CommandLine c;
        QString message;
        // The message must stay empty on success and must match exactly on failure.
        QCOMPARE(readCommandLine(args, &c, &message), ok);
        QCOMPARE(message, error);
        if (!ok)
            return;
        QCOMPARE(c.tcNo, Q_INT64_C(38000000102));
        QCOMPARE(c.tcNoText, QStringLiteral("38000000102"));
        QCOMPARE(c.ogrNo, QStringLiteral("2103019101"));
        QCOMPARE(c.alias, QStringLiteral("BELVOK"));
        QCOMPARE(c.operatorName, QStringLiteral("memur1"));
        // args.value(7) yields an empty string when there are only seven arguments, so query mode
        // must leave birthDate empty.
        QCOMPARE(c.birthDate, args.value(7));
        // The mode comes from the third argument, so "1,01" rows must report identity mode and
        // "1,03" rows must not.
        QCOMPARE(isIdentityMode(c.mode), args.at(2) == QLatin1String("1,01"));
    }

    // The password is read once and gone from the environment: a program started afterwards
    // (the updater) does not see it.
    void accountPasswordLeavesTheEnvironment()
    {
        const QByteArray name("BELVOK_KEDRX_PASSWORD");
        QVERIFY(qputenv(name.constData(), "418273"));
        QCOMPARE(takeAccountPassword(), QStringLiteral("418273"));
        QVERIFY(!qEnvironmentVariableIsSet(name.constData()));
        QProcess child;
        child.start(QStringLiteral("/usr/bin/env"), {});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray seen = child.readAllStandardOutput();
        // Seeing PATH= proves the child's output was really read, so the missing name below means
        // the variable was gone, not that nothing was captured.
        QVERIFY(seen.contains("PATH="));
        QVERIFY(!seen.contains(name));
        // A second take finds nothing, so the password can be read only once.
        QCOMPARE(takeAccountPassword(), QString());
    }

    void modes()
    {
        QVERIFY(isIdentityMode(QStringLiteral("1,01")));
        QVERIFY(!isIdentityMode(QStringLiteral("1,03")));
        // Only the comma form counts; "1.01" with a dot is not identity mode.
        QVERIFY(!isIdentityMode(QStringLiteral("1.01")));
        QVERIFY(!isIdentityMode(QString()));
    }

    void version_data()
    {
        // Versions are written with a decimal comma, no group separator and no trailing zeros: 2.0
        // gives "2", 1234.5 gives "1234,5"; a null double and an invalid variant both give an
        // empty string.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.66") << QVariant(1.66) << "1,66";
        QTest::newRow("1.65") << QVariant(1.65) << "1,65";
        QTest::newRow("whole") << QVariant(2.0) << "2";
        QTest::newRow("no group separator") << QVariant(1234.5) << "1234,5";
        QTest::newRow("null") << QVariant(QMetaType(QMetaType::Double)) << "";
        QTest::newRow("invalid") << QVariant() << "";
    }

    void version()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(versionText(value), text);
    }

    void display()
    {
        QCOMPARE(displayText(QStringLiteral("ŞİĞÜÖÇ ışığ")), QStringLiteral("ŞİĞÜÖÇ ışığ"));
        // Turkish letters pass through unchanged, while a letter outside the code page, such as Ə,
        // becomes '?'.
        QCOMPARE(displayText(QStringLiteral("ƏMİNƏ")), QStringLiteral("?MİN?"));
    }

    // Rows are counted from the start and counting stops at the first row with an empty name or
    // surname, no university, no identity number, a name starting with '?' or a letter outside the
    // code page; the first row is always counted.
    void studentList_data()
    {
        QTest::addColumn<ArrayOfOgrdetay>("list");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("pairAd");
        QTest::addColumn<QString>("pairSoyad");
        const ogrdetay a = student("ALİ", "KAYA");
        QTest::newRow("empty") << ArrayOfOgrdetay {} << 0 << "" << "";
        QTest::newRow("all complete") << ArrayOfOgrdetay { a, a, a } << 3 << "ALİ" << "KAYA";
        // The complete third row is not counted: the list ends at the first bad row instead of
        // skipping it.
        QTest::newRow("second without university, third complete")
            << ArrayOfOgrdetay { a, student("ALİ", "KAYA", ""), a } << 1 << "ALİ" << "KAYA";
        QTest::newRow("first shown whatever it holds")
            << ArrayOfOgrdetay { student("", "", "", "") } << 1 << "" << "";
        // The pair carries the row that ended the list, here VELİ with an empty surname, while the
        // count stays 1.
        QTest::newRow("empty surname ends") << ArrayOfOgrdetay { a, student("VELİ", "") } << 1 << "VELİ" << "";
        QTest::newRow("empty name ends") << ArrayOfOgrdetay { a, student("", "DEMİR") } << 1 << "" << "DEMİR";
        QTest::newRow("no identity number ends")
            << ArrayOfOgrdetay { a, student("VELİ", "DEMİR", "U", "") } << 1 << "VELİ" << "DEMİR";
        QTest::newRow("name with a question mark ends")
            << ArrayOfOgrdetay { a, student("?VELİ", "DEMİR") } << 1 << "?VELİ" << "DEMİR";
        // The first row is shown although its letters fall outside the code page; the identical
        // second row ends the list.
        QTest::newRow("first letter outside the code page ends")
            << ArrayOfOgrdetay { student("ƏLİ", "ƏLİYEV"), student("ƏLİ", "ƏLİYEV") } << 1 << "ƏLİ" << "ƏLİYEV";
        QTest::newRow("surname outside the code page ends")
            << ArrayOfOgrdetay { a, student("ALİ", "ƏLİYEV") } << 1 << "ALİ" << "ƏLİYEV";
    }

    void studentList()
    {
        QFETCH(ArrayOfOgrdetay, list);
        QFETCH(int, shown);
        QFETCH(QString, pairAd);
        QFETCH(QString, pairSoyad);
        NamePair pair;
        QCOMPARE(studentRowsShown(list, &pair), shown);
        QCOMPARE(pair.ad, pairAd);
        QCOMPARE(pair.soyad, pairSoyad);
    }

    // Graduates follow the same rules as students except that an empty surname does not end the
    // list.
    void graduateList_data()
    {
        QTest::addColumn<ArrayOfMezundetay>("list");
        QTest::addColumn<int>("shown");
        const mezundetay a = graduate("ALİ", "KAYA");
        QTest::newRow("empty") << ArrayOfMezundetay {} << 0;
        QTest::newRow("two") << ArrayOfMezundetay { a, a } << 2;
        QTest::newRow("empty surname does not end") << ArrayOfMezundetay { a, graduate("ALİ", "") } << 2;
        QTest::newRow("empty name ends") << ArrayOfMezundetay { a, graduate("", "KAYA"), a } << 1;
        QTest::newRow("no university ends") << ArrayOfMezundetay { a, graduate("ALİ", "KAYA", "") } << 1;
        QTest::newRow("no identity number ends")
            << ArrayOfMezundetay { a, graduate("ALİ", "KAYA", "U", "") } << 1;
        QTest::newRow("outside the code page ends") << ArrayOfMezundetay { a, graduate("ƏLİ", "KAYA") } << 1;
    }

    void graduateList()
    {
        QFETCH(ArrayOfMezundetay, list);
        QFETCH(int, shown);
        NamePair pair;
        QCOMPARE(graduateRowsShown(list, &pair), shown);
    }

    // The tab appears only when the third and fourth digits are "37"; "37" at the start or further
    // on does not count.
    void leaveTab_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("shown");
        QTest::newRow("faculty 37") << "2237019102" << true;
        QTest::newRow("faculty 03") << "2103019101" << false;
        QTest::newRow("begins with 37") << "3703010001" << false;
        QTest::newRow("37 elsewhere") << "2103013701" << false;
        QTest::newRow("empty") << "" << false;
    }

    void leaveTab()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, shown);
        QCOMPARE(leaveTabShown(ogrno), shown);
    }

    // Exactly three dot-separated numbers, day then month then year, with optional padding; an
    // impossible day such as 31 February, a month name or an ISO date gives no value.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("padded") << "14.03.2002" << QDate(2002, 3, 14);
        QTest::newRow("unpadded") << "1.2.2000" << QDate(2000, 2, 1);
        QTest::newRow("no such day") << "31.02.2001" << QDate();
        QTest::newRow("two parts") << "1.2" << QDate();
        QTest::newRow("four parts") << "1.2.2000.5" << QDate();
        QTest::newRow("not a number") << "1.Şubat.2000" << QDate();
        QTest::newRow("iso") << "2000-02-01" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const std::optional<QDate> d = dayMonthYear(text);
        // A null QDate in the table stands for rejection, so presence must match validity.
        QCOMPARE(d.has_value(), date.isValid());
        if (d)
            QCOMPARE(*d, date);
    }

    void poll_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("resend");
        // The enum values are stored as ints so they fit the int column and compare with
        // int(r.look).
        const int Sending = PollResult::Sending, Success = PollResult::Success,
                  Error = PollResult::Error, Unchanged = PollResult::Unchanged;
        const QString sending = QStringLiteral("Transkript Tekrar Gönderiliyor");
        const QString ok = QStringLiteral("Transkript Başarılı Bir Şekilde Gönderilmiştir");
        for (int d = 0; d <= 9; ++d) {
            // Indexed by the seconds digit: digit 0 gives four dots, then 1, 2 and 3 give one, two
            // and three dots and the cycle repeats.
            static const char *const dots[] = { "....", ".", "..", "...", ".", "..", "...", ".", "..", "..." };
            QTest::addRow("empty label, second %d", d)
                << "" << "" << d << Sending << sending + QLatin1String(dots[d]) << false;
            QTest::addRow("created, second %d", d)
                << "x" << "Created" << d << Success
                << ok + QLatin1String(d == 1 ? "..." : "....") << false;
        }
        // With the label already at one dot, digit 2 carries the animation on to two dots.
        QTest::newRow("animation goes on") << QString(sending + ".") << "" << 2 << Sending << QString(sending + "..") << false;
        QTest::newRow("empty status starts on a 1") << "Başka" << "" << 1 << Sending << QString(sending + ".") << false;
        // An empty status under a label that is not animating starts the animation only on digit 1
        // and otherwise leaves the label alone.
        QTest::newRow("empty status waits otherwise") << "Başka" << "" << 2 << Unchanged << "" << false;
        // Any other status is an error shown word for word, leading space included, and asks for a
        // resend.
        QTest::newRow("error text") << QString(sending + ".") << " HATA 12 Eksik" << 3 << Error << " HATA 12 Eksik" << true;
        QTest::newRow("other text is an error") << "" << "Kuyrukta" << 0 << Error << "Kuyrukta" << true;
        QTest::newRow("Created and more is neither") << "Transkript Başarılı" << "Created - güncel" << 5
                                                     << Unchanged << "" << false;
        QTest::newRow("success wins over animation") << "" << "Created" << 0 << Success << QString(ok + "....") << false;
    }

    void poll()
    {
        QFETCH(QString, label);
        QFETCH(QString, status);
        QFETCH(int, second);
        QFETCH(int, look);
        QFETCH(QString, text);
        QFETCH(bool, resend);
        // The seconds run 50 to 59, so pollDigit returns their last digit: 14:27:53 gives '3'.
        const QChar d = pollDigit(QTime(14, 27, 50 + second));
        QCOMPARE(d, QChar(u'0' + second));
        const PollResult r = pollTick(label, status, d);
        QCOMPARE(int(r.look), look);
        // Unchanged rows carry no text, so the text is compared only when the look changes.
        if (look != PollResult::Unchanged)
            QCOMPARE(r.text, text);
        QCOMPARE(r.resend, resend);
    }
};

// No GUI application is built, so these rules run without a display.
QTEST_GUILESS_MAIN(tst_KedrunRules)
#include "tst_kedrunrules.moc"
