// The typing rules of the date boxes and date cells, one row per typed text: what the text
// holds in a date box and in a date-and-time box.
#include "DateTyping.h"

#include <QTest>

using ui::TypedDate;

// Registering the enum lets QTest::addColumn and QFETCH carry TypedDate::State through the test
// data; without it the state column cannot be stored.
Q_DECLARE_METATYPE(TypedDate::State)

class tst_DateTyping : public QObject
{
    Q_OBJECT

private slots:
    void readTypedDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<TypedDate::State>("state");
        QTest::addColumn<QDateTime>("value"); // invalid: no value

        // Hour and minute default to 0, so a row that gives only a date expects midnight of that
        // day.
        const auto at = [](int y, int mo, int d, int h = 0, int mi = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi));
        };
        // A default QDateTime is invalid; rows use it to say the text yields no value at all.
        const QDateTime none;
        // Returning the QTestData reference lets each row stream its cells in column order: typed
        // text, withTime, state, value.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        const TypedDate::State empty = TypedDate::Empty;
        const TypedDate::State incomplete = TypedDate::Incomplete;
        const TypedDate::State complete = TypedDate::Complete;

        // Date boxes.
        row("nothing") << "" << false << empty << none;
        row("blanks") << "   " << false << empty << none;
        row("dotted") << "14.12.2026" << false << complete << at(2026, 12, 14);
        row("one-digit day and month") << "1.2.2026" << false << complete << at(2026, 2, 1);
        row("slashes") << "14/12/2026" << false << complete << at(2026, 12, 14);
        row("dashes") << "14-12-2026" << false << complete << at(2026, 12, 14);
        row("commas") << "14,12,2026" << false << complete << at(2026, 12, 14);
        row("digits only") << "14122026" << false << complete << at(2026, 12, 14);
        row("blanks around") << "  14.12.2026 " << false << complete << at(2026, 12, 14);
        row("day and month only") << "14.12" << false << incomplete << none;
        row("year being typed") << "14.12.202" << false << incomplete << none;
        // A two-digit year is not widened to a century, so "14.12.26" counts as a year still being
        // typed and gives no value.
        row("two-digit year") << "14.12.26" << false << incomplete << none;
        row("six digits") << "141226" << false << incomplete << none;
        // A date that cannot exist gets no separate state: it is Incomplete with no value, the
        // same as text still being typed.
        row("no such day") << "31.02.2026" << false << incomplete << none;
        row("no such month") << "14.13.2026" << false << incomplete << none;
        row("letters") << "yarın" << false << incomplete << none;
        // A date box takes no time part: the trailing time keeps the whole text Incomplete instead
        // of being dropped.
        row("a time in a date box") << "14.12.2026 10:30" << false << incomplete << none;

        // Date-and-time boxes.
        row("date alone: midnight when ended") << "14.12.2026" << true << incomplete << at(2026, 12, 14);
        // In a date-and-time box a date alone stays Incomplete, yet it already carries midnight as
        // the value the box takes when typing ends.
        row("digits alone: midnight when ended") << "14122026" << true << incomplete << at(2026, 12, 14);
        row("time with a colon") << "14.12.2026 10:30" << true << complete << at(2026, 12, 14, 10, 30);
        row("time with a dot") << "14.12.2026 10.30" << true << complete << at(2026, 12, 14, 10, 30);
        row("time without a colon") << "14.12.2026 1030" << true << complete << at(2026, 12, 14, 10, 30);
        row("afternoon without a colon") << "08.11.2022 1330" << true << complete << at(2022, 11, 8, 13, 30);
        row("ten o'clock") << "22.11.2026 1000" << true << complete << at(2026, 11, 22, 10, 0);
        row("one-digit hour with a colon") << "08.11.2022 9:05" << true << complete << at(2022, 11, 8, 9, 5);
        row("one-digit hour with a dot") << "08.11.2022 9.05" << true << complete << at(2022, 11, 8, 9, 5);
        // A one-digit hour without its colon may yet grow ("103" into "1030"): the value is
        // taken only when the typing ends.
        row("one-digit hour without a colon") << "08.11.2022 905" << true << incomplete << at(2022, 11, 8, 9, 5);
        // Three digits read as hour 1, minute 3 (01:03); one more "0" gives "1030", which reads as
        // 10:30 and becomes Complete.
        row("three digits") << "14.12.2026 103" << true << incomplete << at(2026, 12, 14, 1, 3);
        row("midnight") << "14.12.2026 00:00" << true << complete << at(2026, 12, 14, 0, 0);
        row("last minute") << "31.12.2099 23:59" << true << complete << at(2099, 12, 31, 23, 59);
        // Twelve digits split as day, month, year, hour, minute: 08 11 2022 13 30 gives 8 November
        // 2022, 13:30.
        row("twelve digits") << "081120221330" << true << complete << at(2022, 11, 8, 13, 30);
        row("T between") << "14.12.2026T10:30" << true << complete << at(2026, 12, 14, 10, 30);
        row("several blanks between") << "14.12.2026   10:30" << true << complete << at(2026, 12, 14, 10, 30);
        // Unlike three digits, an hour with no minute digits gives no value at all.
        row("hour alone") << "14.12.2026 10" << true << incomplete << none;
        row("one minute digit") << "14.12.2026 10:3" << true << incomplete << none;
        // Hours run 0 to 23 and minutes 0 to 59, so 24:00 and 10:60 give no value, while 00:00 and
        // 23:59 above are Complete.
        row("no such hour") << "14.12.2026 24:00" << true << incomplete << none;
        row("no such minute") << "14.12.2026 10:60" << true << incomplete << none;
        row("no such day, with a time") << "30.02.2026 10:30" << true << incomplete << none;
        row("two-digit year, with a time") << "14.12.26 10:30" << true << incomplete << none;
        row("nothing, with a time") << "" << true << empty << none;
    }
    void readTypedDate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, withTime);
        QFETCH(TypedDate::State, state);
        QFETCH(QDateTime, value);
        const TypedDate t = ui::readTypedDate(typed, withTime);
        QCOMPARE(t.state, state);
        // Validity is checked first, so a row expecting no value fails if any value comes back;
        // the exact value is compared only when one is expected.
        QCOMPARE(t.value.isValid(), value.isValid());
        if (value.isValid())
            QCOMPARE(t.value, value);
    }
};

// The test needs no widgets: it runs under a core application and only reads text.
QTEST_GUILESS_MAIN(tst_DateTyping)
#include "tst_datetyping.moc"
