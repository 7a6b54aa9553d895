/*
 * Ties Qt widgets to DataSet columns through the data::bind* functions, tested against a table
 * rebuilt before each case with rows A1 (filled), A2 (nullable columns NULL) and A3 (values the
 * choices do not hold). Each test opens a data set through open(), binds widgets and drives them
 * by setters, emitted signals or real keys and mouse clicks. It then checks the widget's text, the
 * data set's state and field values, and what dbValue reads back from the table. Binders write
 * only into the data set's buffer: rows reach the table through post(), or through a move to
 * another row that posts. ScriptedDialogsScope collects the dialog texts so refusals can be
 * compared as lists.
 */
#include "Binders.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Session.h"
#include "TestDb.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using testsupport::TestDb;

// One session, logged on once as the owner, serves every data set and lookup in the class.
class tst_Binders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void lineEditEditsAndPosts();
    void nullShowsEmptyAndShowingNeverEdits();
    void readOnlyRefusesEdits();
    void radioGroupShowsStoredValue_data();
    void radioGroupShowsStoredValue();
    void radioGroupStoresChoice();
    void checkBoxStoredValues();
    void comboValueListAndLookup();
    void dateSpinAndMemo();
    void numberBoxEmptied_data();
    void numberBoxEmptied();
    void dateTyped_data();
    void dateTyped();
    void dateCalendarOpensAtADay_data();
    void dateCalendarOpensAtADay();
    void imageRoundTrip();
    void boxTakesWhatItsColumnHolds();

private:
    // Every test reads through this select, so the rows come in kod order A1, A2, A3 and the data
    // set starts on A1.
    bool open(data::DataSet &ds);
    // column and kod are formatted into the SQL text. Callers pass expressions such as
    // length(email) as column, and test literals as kod.
    static QVariant dbValue(const QString &column, const QString &kod);

    data::Session m_session;
};

void tst_Binders::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
}

void tst_Binders::init()
{
    // A3 holds kilit 9 and bolum 7. The combo's value list has no 9, and tst_bindbol holds bolumno
    // 1 to 3 only until a test inserts 7. ao is NOT NULL, so A2 stores -1 there rather than NULL.
    QVERIFY(TestDb::exec(QStringLiteral(
        "DROP TABLE IF EXISTS belvokogr.tst_bind, belvokogr.tst_bindbol;"
        "CREATE TABLE belvokogr.tst_bind (kod varchar(10) NOT NULL, email varchar(60),"
        "  kilit integer, aktif varchar(1), bolum integer, tarih date, adet integer,"
        "  oran numeric(6,2), notlar text, foto bytea, ao numeric NOT NULL DEFAULT -1,"
        "  adres varchar(80), zaman timestamp,"
        "  rowid bigint generated always as identity unique);"
        "CREATE TABLE belvokogr.tst_bindbol (bolumno integer, adi varchar(40),"
        "  rowid bigint generated always as identity unique);"
        "ALTER TABLE belvokogr.tst_bind OWNER TO belvokogr;"
        "ALTER TABLE belvokogr.tst_bindbol OWNER TO belvokogr;"
        "INSERT INTO belvokogr.tst_bindbol (bolumno, adi) VALUES (1, 'Matematik'), (2, 'Fizik'),"
        "  (3, 'Kimya');"
        "INSERT INTO belvokogr.tst_bind (kod, email, kilit, aktif, bolum, tarih, adet, oran, "
        "notlar, ao, zaman)"
        "  VALUES ('A1', 'a@x.tr', 1, 'E', 2, DATE '2024-03-15', 5, 12.5, E'satır1\\nsatır2', 62.5,"
        "    TIMESTAMP '2024-03-15 09:30'),"
        "  ('A2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, -1, NULL),"
        "  ('A3', 'c@x.tr', 9, 'H', 7, DATE '2023-01-02', 0, 0, 'Ü', 0, NULL);")));
}

bool tst_Binders::open(data::DataSet &ds)
{
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select t.*, t.rowid from belvokogr.tst_bind t order by kod"));
    return ds.open();
}

QVariant tst_Binders::dbValue(const QString &column, const QString &kod)
{
    return TestDb::scalar(
        QStringLiteral("select %1 from belvokogr.tst_bind where kod = '%2'").arg(column, kod));
}

void tst_Binders::lineEditEditsAndPosts()
{
    data::DataSet ds;
    QVERIFY(open(ds));
    auto *edit = new QLineEdit;
    // A QPointer lets the end of the test check that deleting the widget also deletes its binder.
    QPointer<data::LineEditBinder> binder = data::bindLineEdit(edit, &ds, QStringLiteral("EMAIL"));
    QCOMPARE(edit->text(), QStringLiteral("a@x.tr"));
    QVERIFY(!edit->isReadOnly());

    // Typing puts the row in edit and keeps the text as typed (no feedback from the row).
    edit->selectAll();
    // Typing over the selection replaces it; the first keystroke puts the data set into Edit.
    QTest::keyClicks(edit, QStringLiteral("yeni@x.tr"));
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QCOMPARE(ds.text(QStringLiteral("EMAIL")), QStringLiteral("yeni@x.tr"));
    QCOMPARE(edit->text(), QStringLiteral("yeni@x.tr"));
    // The cursor staying at the end shows that the binder does not write the field back into the
    // box while the user types.
    QCOMPARE(edit->cursorPosition(), edit->text().size());
    QCOMPARE(dbValue(QStringLiteral("email"), QStringLiteral("A1")).toString(),
        QStringLiteral("a@x.tr")); // the binder does not post
    QVERIFY(ds.post());
    QCOMPARE(dbValue(QStringLiteral("email"), QStringLiteral("A1")).toString(),
        QStringLiteral("yeni@x.tr"));

    // Clearing the text posts NULL.
    edit->selectAll();
    // Emptying the box stores NULL, not an empty string.
    QTest::keyClick(edit, Qt::Key_Delete);
    QVERIFY(ds.isNull(QStringLiteral("EMAIL")));
    QVERIFY(ds.post());
    QVERIFY(dbValue(QStringLiteral("email"), QStringLiteral("A1")).isNull());

    // Scrolling shows each row; cancel shows the stored value again.
    ds.next();
    QCOMPARE(edit->text(), QString());
    ds.next();
    QCOMPARE(edit->text(), QStringLiteral("c@x.tr"));
    QTest::keyClicks(edit, QStringLiteral("zz"));
    QCOMPARE(ds.text(QStringLiteral("EMAIL")), QStringLiteral("c@x.trzz"));
    ds.cancel();
    QCOMPARE(edit->text(), QStringLiteral("c@x.tr"));

    // Scrolling away posts what was typed.
    QTest::keyClicks(edit, QStringLiteral(".x"));
    // first() leaves A3 while it is in Edit, which posts the typed ".x".
    QVERIFY(ds.first());
    QCOMPARE(dbValue(QStringLiteral("email"), QStringLiteral("A3")).toString(),
        QStringLiteral("c@x.tr.x"));

    // With no row to show, the box is emptied and made read-only.
    ds.close();
    QCOMPARE(edit->text(), QString());
    QVERIFY(edit->isReadOnly());

    delete edit;
    QVERIFY(binder.isNull());
}

void tst_Binders::nullShowsEmptyAndShowingNeverEdits()
{
    data::DataSet ds;
    QVERIFY(open(ds));
    data::DataSet bol;
    bol.setSession(&m_session);
    bol.setSql(QStringLiteral("select b.*, b.rowid from belvokogr.tst_bindbol b order by bolumno"));
    QVERIFY(bol.open());

    QWidget w;
    auto *edit = new QLineEdit(&w);
    auto *box = new QGroupBox(&w);
    auto *boxLayout = new QVBoxLayout(box);
    QVariantList values;
    // The nine buttons in layout order pair with the values 1 to 9, so A1's kilit 1 checks the
    // first button.
    for (int i = 1; i <= 9; ++i) {
        boxLayout->addWidget(new QRadioButton(QString::number(i), box));
        values << i;
    }
    auto *check = new QCheckBox(&w);
    auto *combo = new QComboBox(&w);
    auto *date = new QDateEdit(&w);
    auto *spin = new QSpinBox(&w);
    auto *dspin = new QDoubleSpinBox(&w);
    auto *memo = new QPlainTextEdit(&w);
    auto *label = new QLabel(&w);
    data::bindLineEdit(edit, &ds, QStringLiteral("EMAIL"));
    data::bindRadioGroup(box, &ds, QStringLiteral("KILIT"), values);
    data::bindCheckBox(
        check, &ds, QStringLiteral("AKTIF"), QStringLiteral("E"), QStringLiteral("H"));
    // The combo shows the adi of the bol row whose bolumno equals BOLUM: A1's 2 shows Fizik.
    data::bindLookupComboBox(combo, &ds, QStringLiteral("BOLUM"), &bol, QStringLiteral("BOLUMNO"),
        QStringLiteral("ADI"));
    data::bindDateEdit(date, &ds, QStringLiteral("TARIH"));
    data::bindSpinBox(spin, &ds, QStringLiteral("ADET"));
    data::bindDoubleSpinBox(dspin, &ds, QStringLiteral("ORAN"));
    data::bindMemo(memo, &ds, QStringLiteral("NOTLAR"));
    data::bindImage(label, &ds, QStringLiteral("FOTO"));

    const auto radios = box->findChildren<QRadioButton *>();
    QVERIFY(radios.at(0)->isChecked());
    QVERIFY(check->isChecked());
    QCOMPARE(combo->currentText(), QStringLiteral("Fizik"));
    QCOMPARE(date->date(), QDate(2024, 3, 15));
    QCOMPARE(spin->value(), 5);
    QCOMPARE(dspin->value(), 12.5);
    QCOMPARE(memo->toPlainText(), QStringLiteral("satır1\nsatır2"));

    // On A2 every widget shows empty: no unchecked-default value, no zero and no minimum date. The
    // spin boxes' text is compared, not their value.
    QVERIFY(ds.next()); // every field NULL
    QCOMPARE(edit->text(), QString());
    for (QRadioButton *r : radios)
        QVERIFY(!r->isChecked());
    QVERIFY(!check->isChecked());
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(date->text().trimmed(), QString());
    QCOMPARE(spin->text(), QString());
    QCOMPARE(dspin->text(), QString());
    QCOMPARE(memo->toPlainText(), QString());
    QVERIFY(label->pixmap().isNull());

    // Filling the widgets from the rows never edits the data set.
    QVERIFY(ds.next());
    QVERIFY(ds.prior());
    QVERIFY(ds.first());
    QVERIFY(ds.refresh());
    QVERIFY(bol.refresh());
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QVERIFY(!ds.isModified());
    ds.close();
    QVERIFY(open(ds));
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QVERIFY(!ds.isModified());
    QCOMPARE(edit->text(), QStringLiteral("a@x.tr"));
}

void tst_Binders::readOnlyRefusesEdits()
{
    ui::ScriptedDialogsScope dialogs;
    // First the data set itself is read-only. Then it is writable but each binder is made
    // read-only. Both ways must make the boxes read-only, ignore the key and the click, and show
    // no dialog.
    for (const bool datasetReadOnly : { true, false }) {
        data::DataSet ds;
        ds.setReadOnly(datasetReadOnly);
        QVERIFY(open(ds));
        auto *edit = new QLineEdit;
        auto *check = new QCheckBox;
        auto *memo = new QTextEdit;
        // The unique_ptrs delete the widgets at the end of each turn, before ds, which was
        // declared earlier.
        const std::unique_ptr<QWidget> owners[] = { std::unique_ptr<QWidget>(edit),
            std::unique_ptr<QWidget>(check), std::unique_ptr<QWidget>(memo) };
        auto *b1 = data::bindLineEdit(edit, &ds, QStringLiteral("EMAIL"));
        auto *b2 = data::bindCheckBox(
            check, &ds, QStringLiteral("AKTIF"), QStringLiteral("E"), QStringLiteral("H"));
        auto *b3 = data::bindMemo(memo, &ds, QStringLiteral("NOTLAR"));
        if (!datasetReadOnly) {
            b1->setReadOnly(true);
            b2->setReadOnly(true);
            b3->setReadOnly(true);
        }
        QVERIFY(edit->isReadOnly());
        QVERIFY(memo->isReadOnly());
        QTest::keyClicks(edit, QStringLiteral("x"));
        check->click();
        QCOMPARE(edit->text(), QStringLiteral("a@x.tr"));
        // A1's aktif is 'E', so the box is still checked after the ignored click.
        QVERIFY(check->isChecked());
        QCOMPARE(ds.state(), data::DataSet::Browse);
        QVERIFY(!ds.isModified());
    }
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'\n')));
}

void tst_Binders::radioGroupShowsStoredValue_data()
{
    QTest::addColumn<QString>("kilit");
    // The SQL text "NULL" clears the column. 0 and 12 are outside the bound values 1 to 9, so they
    // check no button either.
    QTest::addColumn<int>("checked"); // -1: none

    QTest::newRow("1 first item") << "1" << 0;
    QTest::newRow("5") << "5" << 4;
    QTest::newRow("9 dot item") << "9" << 8;
    QTest::newRow("0 no lock") << "0" << -1;
    QTest::newRow("NULL") << "NULL" << -1;
    QTest::newRow("12 matches none") << "12" << -1;
}

void tst_Binders::radioGroupShowsStoredValue()
{
    QFETCH(QString, kilit);
    QFETCH(int, checked);
    QVERIFY(TestDb::exec(
        QStringLiteral("UPDATE belvokogr.tst_bind SET kilit = %1 WHERE kod = 'A1'").arg(kilit)));
    data::DataSet ds;
    QVERIFY(open(ds));
    // A3's kilit 9 checks the last button first. After first(), the checks show that a row with no
    // match clears that button rather than leaving it checked.
    QVERIFY(ds.last()); // starts from a checked item (9)

    // A QButtonGroup over buttons of no common parent, in the order added.
    QWidget w;
    // The buttons share no group box; buttons() returns them in the order added, which is the
    // order paired with values.
    QButtonGroup group;
    QVariantList values;
    for (int i = 1; i <= 9; ++i) {
        group.addButton(new QRadioButton(&w));
        values << i;
    }
    data::bindRadioGroup(&group, &ds, QStringLiteral("KILIT"), values);
    // Index 8 is the ninth button, value 9, from A3.
    QCOMPARE(group.buttons().indexOf(group.checkedButton()), 8);
    QVERIFY(ds.first());
    QCOMPARE(group.buttons().indexOf(group.checkedButton()), checked);
    QCOMPARE(ds.state(), data::DataSet::Browse);
}

void tst_Binders::radioGroupStoresChoice()
{
    data::DataSet ds;
    QVERIFY(open(ds));
    QGroupBox box;
    auto *layout = new QVBoxLayout(&box);
    const QStringList items { "Öğrenci İşleri Kilidi", "Kütüphane Kilidi", "Harç Kilidi" };
    for (const QString &text : items)
        layout->addWidget(new QRadioButton(text, &box));
    data::bindRadioGroup(&box, &ds, QStringLiteral("KILIT"), { 1, 2, 3 });
    const auto radios = box.findChildren<QRadioButton *>();

    // A click both checks the button and puts the data set into Edit with that button's value, 3.
    radios.at(2)->click();
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QCOMPARE(ds.integer(QStringLiteral("KILIT")), 3);
    QVERIFY(ds.post());
    QCOMPARE(dbValue(QStringLiteral("kilit"), QStringLiteral("A1")).toInt(), 3);

    // The NULL row: a choice there is stored too.
    QVERIFY(ds.next());
    // A2's NULL kilit checks no button, and a click there stores its value as on any other row.
    QVERIFY(!radios.at(0)->isChecked() && !radios.at(1)->isChecked() && !radios.at(2)->isChecked());
    radios.at(1)->click();
    QVERIFY(ds.post());
    QCOMPARE(dbValue(QStringLiteral("kilit"), QStringLiteral("A2")).toInt(), 2);
}

void tst_Binders::checkBoxStoredValues()
{
    data::DataSet ds;
    QVERIFY(open(ds));
    QCheckBox check;
    data::bindCheckBox(
        &check, &ds, QStringLiteral("AKTIF"), QStringLiteral("E"), QStringLiteral("H"));
    QVERIFY(check.isChecked());
    // Unchecking stores the second text given, "H"; checking stores the first, "E".
    check.click();
    QCOMPARE(ds.text(QStringLiteral("AKTIF")), QStringLiteral("H"));
    // next() posts A1's change before it moves to A2.
    QVERIFY(ds.next()); // posts
    QCOMPARE(
        dbValue(QStringLiteral("aktif"), QStringLiteral("A1")).toString(), QStringLiteral("H"));
    // A2's NULL shows unchecked, and a click from there stores the checked value "E".
    QVERIFY(!check.isChecked()); // NULL
    check.click();
    QCOMPARE(ds.text(QStringLiteral("AKTIF")), QStringLiteral("E"));
    QVERIFY(ds.post());
    QCOMPARE(
        dbValue(QStringLiteral("aktif"), QStringLiteral("A2")).toString(), QStringLiteral("E"));
    QVERIFY(ds.next());
    QVERIFY(!check.isChecked()); // "H"

    // Default stored values 1 and 0 against an integer column.
    QCheckBox numeric;
    // With no stored values given, 1 and 0 are used. The current row is A3, whose adet 0 shows
    // unchecked, and a click stores 1.
    data::bindCheckBox(&numeric, &ds, QStringLiteral("ADET"));
    QVERIFY(!numeric.isChecked()); // 0
    numeric.click();
    QCOMPARE(ds.integer(QStringLiteral("ADET")), 1);
}

void tst_Binders::comboValueListAndLookup()
{
    data::DataSet ds;
    QVERIFY(open(ds));
    data::DataSet bol;
    bol.setSession(&m_session);
    bol.setSql(QStringLiteral("select b.*, b.rowid from belvokogr.tst_bindbol b order by bolumno"));
    QVERIFY(bol.open());

    QComboBox lookup;
    // The lookup's key and text columns are given in lower case here and are still found.
    data::bindLookupComboBox(&lookup, &ds, QStringLiteral("BOLUM"), &bol, QStringLiteral("bolumno"),
        QStringLiteral("adi"));
    QComboBox list;
    // Texts and stored values pair by position (0, 1, 3), so A1's kilit 1 shows the second item.
    data::bindComboBox(
        &list, &ds, QStringLiteral("KILIT"), { "Yok", "Öğrenci İşleri", "Harç" }, { 0, 1, 3 });
    QCOMPARE(lookup.count(), 3);
    QCOMPARE(lookup.currentText(), QStringLiteral("Fizik"));
    QCOMPARE(list.currentText(), QStringLiteral("Öğrenci İşleri"));

    // The user's choice stores the key / the stored value.
    lookup.setCurrentIndex(2);
    // activated is what a user's pick emits, and setCurrentIndex alone does not emit it, so the
    // test emits it by hand to act as the pick.
    emit lookup.activated(2);
    list.setCurrentIndex(2);
    emit list.activated(2);
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QCOMPARE(ds.integer(QStringLiteral("BOLUM")), 3);
    QCOMPARE(ds.integer(QStringLiteral("KILIT")), 3);
    QVERIFY(ds.post());
    QCOMPARE(dbValue(QStringLiteral("bolum"), QStringLiteral("A1")).toInt(), 3);
    // After the post, key 3 shows Kimya.
    QCOMPARE(lookup.currentText(), QStringLiteral("Kimya"));

    // A key missing from the lookup selects nothing until the lookup has it.
    QVERIFY(ds.last());
    QCOMPARE(lookup.currentIndex(), -1);
    QCOMPARE(list.currentIndex(), -1); // 9 is not in the list
    QVERIFY(TestDb::exec(
        QStringLiteral("INSERT INTO belvokogr.tst_bindbol (bolumno, adi) VALUES (7, 'Biyoloji')")));
    // Refreshing only the lookup data set selects Biyoloji for key 7, without putting ds into
    // Edit.
    QVERIFY(bol.refresh());
    QCOMPARE(lookup.currentText(), QStringLiteral("Biyoloji"));
    QCOMPARE(ds.state(), data::DataSet::Browse);
    // Closing the lookup data set empties the combo and leaves ds untouched.
    bol.close();
    QCOMPARE(lookup.count(), 0);
    QCOMPARE(ds.state(), data::DataSet::Browse);

    // Rows arriving in the empty box select none of their own on a row without a key.
    QVERIFY(ds.setField(QStringLiteral("BOLUM"), QVariant()));
    QVERIFY(bol.open());
    QCOMPARE(lookup.count(), 4);
    QCOMPARE(lookup.currentIndex(), -1);
    QCOMPARE(lookup.currentText(), QString());
    ds.cancel();
    QCOMPARE(lookup.currentText(), QStringLiteral("Biyoloji"));
}

void tst_Binders::dateSpinAndMemo()
{
    data::DataSet ds;
    QVERIFY(open(ds));
    QDateEdit date;
    QSpinBox spin;
    QDoubleSpinBox dspin;
    QPlainTextEdit memo;
    data::bindDateEdit(&date, &ds, QStringLiteral("TARIH"));
    data::bindSpinBox(&spin, &ds, QStringLiteral("ADET"));
    data::bindDoubleSpinBox(&dspin, &ds, QStringLiteral("ORAN"));
    data::bindMemo(&memo, &ds, QStringLiteral("NOTLAR"));

    // Values set from code, not only typed ones, reach the data set, which goes into Edit.
    date.setDate(QDate(2025, 9, 1));
    spin.setValue(8);
    dspin.setValue(3.25);
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("!"));
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QVERIFY(ds.post());
    QCOMPARE(dbValue(QStringLiteral("tarih"), QStringLiteral("A1")).toDate(), QDate(2025, 9, 1));
    QCOMPARE(dbValue(QStringLiteral("adet"), QStringLiteral("A1")).toInt(), 8);
    QCOMPARE(dbValue(QStringLiteral("oran"), QStringLiteral("A1")).toDouble(), 3.25);
    QCOMPARE(dbValue(QStringLiteral("notlar"), QStringLiteral("A1")).toString(),
        QStringLiteral("satır1\nsatır2!"));

    // Emptying: the minimum date and an empty memo store NULL.
    date.setDate(date.minimumDate());
    QCOMPARE(date.text().trimmed(), QString());
    memo.clear();
    QVERIFY(ds.post());
    QVERIFY(dbValue(QStringLiteral("tarih"), QStringLiteral("A1")).isNull());
    QVERIFY(dbValue(QStringLiteral("notlar"), QStringLiteral("A1")).isNull());

    // A date typed into the NULL row.
    QVERIFY(ds.next());
    // 2020-02-29, a leap day, is stored into A2's NULL date.
    date.setDate(QDate(2020, 2, 29));
    QVERIFY(ds.post());
    QCOMPARE(dbValue(QStringLiteral("tarih"), QStringLiteral("A2")).toDate(), QDate(2020, 2, 29));
}

// A number box emptied by the user stores NULL and stays empty; a box whose blank minimum means
// "empty" never stores that minimum; where the column cannot be NULL (a section statistic whose
// -1 is a stored value) the minimum shows as a number and emptying is refused. Real keys: the
// user selects the text, deletes it, types, and leaves the box with Tab or Enter.
void tst_Binders::numberBoxEmptied_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("blankMinimum"); // minimum -1 shown blank, as the score boxes
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leave"); // the key that ends the editing
    QTest::addColumn<QVariant>("stored"); // invalid: NULL
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");

    // A default QVariant is invalid and stands for a stored NULL in the rows below.
    const QVariant null;
    QTest::newRow("score emptied, Tab") << "A1" << "ORAN" << true << "" << int(Qt::Key_Tab) << null << ""
                                        << QStringList();
    QTest::newRow("score emptied, Enter") << "A1" << "ORAN" << true << "" << int(Qt::Key_Return) << null
                                          << "" << QStringList();
    // With a blank minimum, typing -1 lands on that minimum, so it is stored as NULL and shown
    // blank.
    QTest::newRow("score typed -1") << "A1" << "ORAN" << true << "-1" << int(Qt::Key_Tab) << null << ""
                                    << QStringList();
    QTest::newRow("score typed") << "A1" << "ORAN" << true << "7.5" << int(Qt::Key_Tab) << QVariant(7.5)
                                 << "7.50" << QStringList();
    QTest::newRow("plain box emptied") << "A1" << "ADET" << false << "" << int(Qt::Key_Tab) << null << ""
                                       << QStringList();
    // A plain box has no blank text, so its minimum 0 is a real value that is stored and shown.
    QTest::newRow("plain box: its minimum into an empty one")
        << "A2" << "ADET" << false << "0" << int(Qt::Key_Tab) << QVariant(0) << "0" << QStringList();
    // AO is NOT NULL with default -1. A2's -1 shows as "-1.00", not blank, even though -1 is the
    // box's blank minimum, and emptying it is refused with the -1 kept.
    QTest::newRow("stored -1 shown and kept")
        << "A2" << "AO" << true << "" << int(Qt::Key_Tab) << QVariant(-1) << "-1.00"
        << QStringList { "'AO' alanı boş bırakılamaz." };
    // A1's 62.5 is kept after the refused emptying, and shown again with two decimals.
    QTest::newRow("stored value emptied, refused")
        << "A1" << "AO" << true << "" << int(Qt::Key_Return) << QVariant(62.5) << "62.50"
        << QStringList { "'AO' alanı boş bırakılamaz." };
    // In AO, -1 typed by the user is stored as the number -1, and no message is raised.
    QTest::newRow("-1 typed where it is a value")
        << "A1" << "AO" << true << "-1" << int(Qt::Key_Tab) << QVariant(-1) << "-1.00" << QStringList();
}

void tst_Binders::numberBoxEmptied()
{
    QFETCH(QString, kod);
    QFETCH(QString, field);
    QFETCH(bool, blankMinimum);
    QFETCH(QString, typed);
    QFETCH(int, leave);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);

    // The C locale gives the double box a dot separator, which the typed "7.5" and the expected
    // "7.50" and "-1.00" rely on. It is set before the boxes are created.
    QLocale::setDefault(QLocale::c());
    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    QVERIFY(open(ds));
    QVERIFY(ds.locate(QStringLiteral("KOD"), kod));
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    QAbstractSpinBox *box = nullptr;
    // ADET gets an integer box from 0 to 1000. The other fields get a double box whose minimum is
    // -1 with one-space special text when blankMinimum is set, which is why texts are trimmed
    // before comparing.
    if (field == QLatin1String("ADET")) {
        auto *spin = new QSpinBox;
        spin->setRange(0, 1000);
        data::bindSpinBox(spin, &ds, field);
        box = spin;
    } else {
        auto *spin = new QDoubleSpinBox;
        spin->setRange(blankMinimum ? -1 : 0, 1000);
        if (blankMinimum)
            spin->setSpecialValueText(QStringLiteral(" "));
        data::bindDoubleSpinBox(spin, &ds, field);
        box = spin;
    }
    auto *next = new QLineEdit;
    layout->addWidget(box);
    layout->addWidget(next);
    // The window must be shown and active for keyboard focus, and for Tab and Enter to end the
    // editing as for a user.
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    box->setFocus();
    QVERIFY(box->hasFocus());
    if (field == QLatin1String("AO") && kod == QLatin1String("A2"))
        QCOMPARE(box->text(), QStringLiteral("-1.00")); // a stored -1 is a number, not a blank

    // Ctrl+A and Backspace empty the box before the typed text; the leave key then ends the
    // editing.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key(leave));

    QCOMPARE(dialogs->texts(), messages);
    QCOMPARE(box->text().trimmed(), shown);
    const QVariant now = ds.field(field);
    QCOMPARE(now.isNull(), stored.isNull());
    if (!stored.isNull())
        QCOMPARE(now.toDouble(), stored.toDouble());
    // The post must succeed in every row, including refused ones, because a refusal keeps a valid
    // value in the field.
    QVERIFY2(ds.post(), qPrintable(dialogs->texts().join(u'|')));
    const QVariant inDb = dbValue(field.toLower(), kod);
    QCOMPARE(inDb.isNull(), stored.isNull());
    if (!stored.isNull())
        QCOMPARE(inDb.toDouble(), stored.toDouble());
    // Focus back and away again: an empty box stays empty, a refused one keeps its value.
    box->setFocus();
    next->setFocus();
    QCOMPARE(box->text().trimmed(), shown);
}

// A date box takes the date a clerk types by keys, in an empty and in a filled row, over a date
// and over a date-and-time column: the whole date with or without dots, Delete (or Backspace
// over the whole text) to empty it, Backspace to correct it from its end. A text that is no
// date is said and the box shows the row's date again; emptying a required field is refused.
// Steps: text typed as keys, or <Del>, <Bs>, <All> (Ctrl+A).
void tst_Binders::dateTyped_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("leave"); // the key that ends the typing
    QTest::addColumn<QDate>("stored"); // invalid: NULL
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");

    const QDate null;
    // typed is the date most rows store; filled is A1's stored date, which refused rows keep.
    const QDate typed(2025, 10, 21);
    const auto tab = int(Qt::Key_Tab);
    const auto enter = int(Qt::Key_Return);
    const QString notDate = QStringLiteral("'%1' geçerli bir tarih değildir.");
    const QDate filled(2024, 3, 15);
    // Each case is made twice, once per column. The column name in the row name keeps the names
    // distinct.
    for (const char *field : { "TARIH", "ZAMAN" }) { // a date and a date-and-time column
        // Returning the QTestData lets each row's values be streamed right after the name.
        auto row = [field](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(field),
                                                                         QLatin1String(name))));
        };
        row("empty row, dotted") << "A2" << field << false << QStringList { "21.10.2025" } << tab
                                  << typed << "21.10.2025" << QStringList();
        row("empty row, no dots") << "A2" << field << false << QStringList { "21102025" } << enter
                                   << typed << "21.10.2025" << QStringList();
        // Day comes first: "1.2.2025" is the 1st of February and shows with leading zeros.
        row("empty row, one-digit day and month")
            << "A2" << field << false << QStringList { "1.2.2025" } << tab << QDate(2025, 2, 1)
            << "01.02.2025" << QStringList();
        row("filled row, dotted") << "A1" << field << false << QStringList { "21.10.2025" } << tab
                                   << typed << "21.10.2025" << QStringList();
        row("filled row, no dots") << "A1" << field << false << QStringList { "21102025" } << enter
                                    << typed << "21.10.2025" << QStringList();
        row("filled row, Delete") << "A1" << field << false << QStringList { "<Del>" } << tab << null
                                   << "" << QStringList();
        row("filled row, all selected, Backspace")
            << "A1" << field << false << QStringList { "<All>", "<Bs>" } << enter << null << ""
            << QStringList();
        // Backspace at the end removes the year's last digit ("2024" to "202"), and "5" makes it
        // 2025, leaving day and month as they were.
        row("filled row, year corrected") << "A1" << field << false << QStringList { "<Bs>", "5" }
                                           << tab << QDate(2025, 3, 15)
                                           << "15.03.2025" << QStringList();
        // There is no 31 February, so the message names the text and the box shows A1's date
        // again, still stored.
        row("filled row, no such day") << "A1" << field << false << QStringList { "31.02.2025" }
                                        << tab << filled << "15.03.2024"
                                        << QStringList { notDate.arg("31.02.2025") };
        // Half a date on the empty row gets the message, and the field stays NULL.
        row("empty row, half a date") << "A2" << field << false << QStringList { "21.10" } << enter
                                       << null << "" << QStringList { notDate.arg("21.10") };
        // A required field refuses Delete with a message naming the column, and keeps its date.
        row("required, filled row, Delete")
            << "A1" << field << true << QStringList { "<Del>" } << tab << filled << "15.03.2024"
            << QStringList { QStringLiteral("'%1' alanı boş bırakılamaz.").arg(QLatin1String(field)) };
        row("required, empty row, typed") << "A2" << field << true << QStringList { "21102025" }
                                           << tab << typed << "21.10.2025" << QStringList();
    }
}

void tst_Binders::dateTyped()
{
    QFETCH(QString, kod);
    QFETCH(QString, field);
    QFETCH(bool, required);
    QFETCH(QStringList, steps);
    QFETCH(int, leave);
    QFETCH(QDate, stored);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    const QDate filled(2024, 3, 15);

    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    // The field is marked required before open().
    if (required)
        ds.setRequired(field, true);
    QVERIFY(open(ds));
    QVERIFY(ds.locate(QStringLiteral("KOD"), kod));
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    // The popup calendar and the dd.MM.yyyy format match how the windows set their boxes, and they
    // fix the text the rows expect.
    auto *box = new QDateEdit; // as the windows have them
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto *next = new QLineEdit;
    layout->addWidget(box);
    layout->addWidget(next);
    data::bindDateEdit(box, &ds, field);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Before any typing, A1 shows its date and A2 an empty box.
    QCOMPARE(box->text().trimmed(), kod == QLatin1String("A1") ? QStringLiteral("15.03.2024") : QString());

    box->setFocus();
    QVERIFY(box->hasFocus());
    // Each step is a named key or a text typed key by key.
    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("<Del>"))
            QTest::keyClick(box, Qt::Key_Delete);
        else if (step == QLatin1String("<Bs>"))
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (step == QLatin1String("<All>"))
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClicks(box, step);
    }
    QTest::keyClick(box, Qt::Key(leave));

    QCOMPARE(dialogs->texts(), messages);
    QCOMPARE(box->text().trimmed(), shown);
    const QVariant now = ds.field(field);
    QCOMPARE(now.isNull(), !stored.isValid());
    if (stored.isValid())
        QCOMPARE(now.toDate(), stored);
    // When nothing changed, or a refusal put the value back, the data set is still in Browse and
    // the || skips post().
    QVERIFY2(ds.state() == data::DataSet::Browse || ds.post(), qPrintable(dialogs->texts().join(u'|')));
    const QVariant inDb = dbValue(field.toLower(), kod);
    QCOMPARE(inDb.isNull(), !stored.isValid());
    if (stored.isValid()) {
        QCOMPARE(inDb.toDate(), stored);
        // A date typed over a date-and-time column is the day's start; one kept keeps its time.
        if (field == QLatin1String("ZAMAN"))
            QCOMPARE(inDb.toDateTime().time(), stored == filled ? QTime(9, 30) : QTime(0, 0));
    }
    // Focus back and away: the box shows what the row holds.
    box->setFocus();
    next->setFocus();
    QCOMPARE(box->text().trimmed(), shown);
}

// The calendar of an empty box opens at today and leaves the box empty until a day is chosen;
// a filled box's calendar opens at the row's date.
void tst_Binders::dateCalendarOpensAtADay_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QDate>("opensAt");
    QTest::newRow("empty row") << "A2" << QDate::currentDate();
    QTest::newRow("filled row") << "A1" << QDate(2024, 3, 15);
}

void tst_Binders::dateCalendarOpensAtADay()
{
    QFETCH(QString, kod);
    QFETCH(QDate, opensAt);

    data::DataSet ds;
    QVERIFY(open(ds));
    QVERIFY(ds.locate(QStringLiteral("KOD"), kod));
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *box = new QDateEdit;
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    layout->addWidget(box);
    data::bindDateEdit(box, &ds, QStringLiteral("TARIH"));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString before = box->text();

    // The point 6 pixels inside the right edge, at half the height, is aimed at the popup's
    // drop-down arrow.
    const QPoint arrow(box->width() - 6, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow);
    QCalendarWidget *calendar = box->calendarWidget();
    // The popup may take a while to appear, hence a long timeout.
    QTRY_VERIFY_WITH_TIMEOUT(calendar->isVisible(), 30000);
    QCOMPARE(calendar->selectedDate(), opensAt);
    QCOMPARE(calendar->yearShown(), opensAt.year());
    QCOMPARE(calendar->monthShown(), opensAt.month());
    // Closed without a choice: nothing changes.
    calendar->window()->close();
    QCOMPARE(box->text(), before);
    QCOMPARE(ds.state(), data::DataSet::Browse);

    // A day chosen is the box's date.
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow);
    QTRY_VERIFY_WITH_TIMEOUT(calendar->isVisible(), 30000);
    // Return on the calendar's view picks the selected day: today for A2, the row's date for A1.
    QTest::keyClick(calendar->findChild<QAbstractItemView *>(), Qt::Key_Return);
    QCOMPARE(box->date(), opensAt);
    // On A2 the pick turns NULL into today's date and puts the data set into Edit; on A1 the day
    // picked is the one already stored.
    if (kod == QLatin1String("A2")) {
        QCOMPARE(ds.state(), data::DataSet::Edit);
        QCOMPARE(ds.field(QStringLiteral("TARIH")).toDate(), opensAt);
    }
}

void tst_Binders::imageRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("foto.png"));
    QVERIFY(picture.save(png));
    // The .jpg name holds plain text, so loading it fails on the content, not on the name.
    const QString notPicture = dir.filePath(QStringLiteral("foto.jpg"));
    {
        QFile f(notPicture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The block closes the file, so its bytes are written before the load is tried.
        f.write("bu bir resim değil");
    }

    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    QVERIFY(open(ds));
    QLabel label;
    label.resize(100, 100);
    auto *binder = data::bindImage(&label, &ds, QStringLiteral("FOTO"));
    QVERIFY(binder->pixmap().isNull());
    QVERIFY(label.pixmap().isNull());

    // A failed load names the file in its message and does not start an edit.
    QVERIFY(!binder->loadFromFile(notPicture));
    QCOMPARE(dialogs->lastText(), QStringLiteral("Resim dosyası okunamadı: ") + notPicture);
    QCOMPARE(ds.state(), data::DataSet::Browse);

    // A good load puts the row into Edit. pixmap() keeps the picture's own 40×20, while the label
    // may show a scaled copy.
    QVERIFY(binder->loadFromFile(png));
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QCOMPARE(binder->pixmap().size(), QSize(40, 20));
    QVERIFY(ds.post());
    QFile file(png);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The column holds the file's bytes unchanged, not a copy encoded again from the picture.
    QCOMPARE(dbValue(QStringLiteral("foto"), QStringLiteral("A1")).toByteArray(), file.readAll());

    // Read back after reopening, scaled into the label with its proportions.
    ds.close();
    QVERIFY(label.pixmap().isNull());
    QVERIFY(open(ds));
    QCOMPARE(binder->pixmap().size(), QSize(40, 20));
    QCOMPARE(binder->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    const QSize shown = label.pixmap().size();
    // 40×20 scaled into the 100×100 label keeps its 2:1 shape and fits the label's content width.
    QCOMPARE(shown.width(), 2 * shown.height());
    QVERIFY(shown.width() <= label.contentsRect().width());
    // A2's NULL foto shows no picture.
    QVERIFY(ds.next());
    QVERIFY(label.pixmap().isNull());
}

// A box over a varchar(n) column takes n characters of whatever is pasted or typed into it, so
// the post succeeds; a box over a text column keeps everything.
void tst_Binders::boxTakesWhatItsColumnHolds()
{
    data::DataSet ds;
    QVERIFY(open(ds));
    QWidget w;
    auto *edit = new QLineEdit(&w);
    auto *shortEdit = new QLineEdit(&w);
    auto *memo = new QPlainTextEdit(&w);
    auto *textMemo = new QTextEdit(&w);
    // kod is varchar(10), yet the box keeps 4 because its own limit is tighter.
    shortEdit->setMaxLength(4); // the form's own, tighter limit stays
    data::bindLineEdit(edit, &ds, QStringLiteral("EMAIL"));
    data::bindLineEdit(shortEdit, &ds, QStringLiteral("KOD"));
    data::bindMemo(memo, &ds, QStringLiteral("ADRES"));
    data::bindMemo(textMemo, &ds, QStringLiteral("NOTLAR"));

    // 100000 characters is more than any of these columns' limits.
    const QString pasted = QString(100000, QChar(u'ş'));
    QApplication::clipboard()->setText(pasted);
    const auto paste = [](QWidget *box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); };
    edit->selectAll();
    paste(edit);
    // email is varchar(60), so the paste is cut to 60 characters.
    QCOMPARE(edit->text().size(), 60);
    shortEdit->selectAll();
    paste(shortEdit);
    QCOMPARE(shortEdit->text().size(), 4);

    // In the memo, what goes beyond the column is dropped where it went in.
    memo->selectAll();
    // adres is varchar(80). With the 6 characters of "Ankara" already in, a paste at the start
    // keeps 74, making 80.
    QTest::keyClicks(memo, QStringLiteral("Ankara"));
    memo->moveCursor(QTextCursor::Start);
    paste(memo);
    QCOMPARE(memo->toPlainText(), QString(74, QChar(u'ş')) + QStringLiteral("Ankara"));
    memo->moveCursor(QTextCursor::End);
    // Typing into the full memo changes nothing: its length stays 80 and it still ends in
    // "Ankara".
    QTest::keyClicks(memo, QStringLiteral("yz"));
    QCOMPARE(memo->toPlainText().size(), 80);
    QVERIFY(memo->toPlainText().endsWith(QStringLiteral("Ankara")));

    textMemo->selectAll();
    paste(textMemo);
    // notlar is text, with no limit, so the whole paste is kept.
    QCOMPARE(textMemo->toPlainText().size(), pasted.size());

    QCOMPARE(ds.text(QStringLiteral("ADRES")).size(), 80);
    QVERIFY(ds.post());
    // After the post, A1's kod is the pasted four characters, so the row is read back by that
    // value.
    QCOMPARE(dbValue(QStringLiteral("length(email)"), QStringLiteral("şşşş")).toInt(), 60);
    QCOMPARE(dbValue(QStringLiteral("kod"), QStringLiteral("şşşş")).toString(), QStringLiteral("şşşş"));
    QCOMPARE(dbValue(QStringLiteral("adres"), QStringLiteral("şşşş")).toString(), memo->toPlainText());
    QCOMPARE(dbValue(QStringLiteral("length(notlar)"), QStringLiteral("şşşş")).toInt(), pasted.size());
}

QTEST_MAIN(tst_Binders)
#include "tst_binders.moc"
