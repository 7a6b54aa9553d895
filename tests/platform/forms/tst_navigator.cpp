/*
 * Drives a data::Navigator and a QTableView linked through data::linkGrid against a real table
 * that is rebuilt before each test. It checks that button enablement follows the data set's
 * position and state, that each button moves or changes the data set, that delete asks first, and
 * that the grid's current and highlighted row stay the data set's current row. Every data set
 * opens through the open helper on the one session logged on in initTestCase, ordered by kod, so
 * the seeded rows sit at fixed positions: A1 at 0, A2 at 1, A3 at 2. Buttons are found by object
 * name. ScriptedDialogsScope records shown dialogs and takes the answers a test queues in its
 * answers list.
 */
#include "DataSet.h"
#include "Dialogs.h"
#include "GridRows.h"
#include "Navigator.h"
#include "Session.h"
#include "TestDb.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using testsupport::TestDb;

// QtTest runs initTestCase once, init before every test slot, and each _data slot feeds its rows
// to the slot of the same name.
class tst_Navigator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void enabledByState_data();
    void enabledByState();
    void buttonsAct();
    void deleteAsksFirst();
    void visibleButtons();
    void gridLinkBothWays();
    void cancelledInsertIsNotPosted();
    void highlightIsTheCurrentRow_data();
    void highlightIsTheCurrentRow();

private:
    // Binds ds to the shared session and opens it. The where text is substituted verbatim as a SQL
    // boolean expression, so "false" gives an empty result with the same columns, as the Empty
    // setup uses.
    bool open(data::DataSet &ds, const QString &where = QStringLiteral("true"));
    // Counts rows through TestDb rather than through a data set, so it shows what was actually
    // written to the table.
    static int rowCount();

    // One session for the whole run, logged on as owner in initTestCase; every data set in the
    // tests uses it.
    data::Session m_session;
};

namespace {

// Object names of the navigator's ten buttons, in the order that enabledButtons and visibleButtons
// report them. Expected strings in the tests must list names in this order.
const char *const names[] = { "nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete",
    "nbEdit", "nbPost", "nbCancel", "nbRefresh" };

// Looks a button up by object name, so the tests depend on the navigator naming its buttons with
// exactly these strings.
QToolButton *buttonOf(data::Navigator &nav, const char *name)
{
    return nav.findChild<QToolButton *>(QLatin1String(name));
}

// Space-joined names of the enabled buttons in the order of names, for example "nbFirst nbPrior
// nbNext nbLast ..." on a middle row; an empty string when none is enabled.
QString enabledButtons(data::Navigator &nav)
{
    QStringList out;
    for (const char *n : names) {
        if (buttonOf(nav, n)->isEnabled())
            out << QLatin1String(n);
    }
    return out.join(QLatin1Char(' '));
}

// The states enabledByState builds. Opened leaves the data set on its first row, Empty opens with
// where false, and NoDataSet leaves the navigator unbound. The values travel through the test data
// as int.
enum Setup { Opened, Middle, Last, Editing, Inserting, ReadOnly, Closed, Empty, NoDataSet };

} // namespace

// Creates the test database once and logs the shared session on as owner; a failed logon reports
// the session's error text.
void tst_Navigator::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
}

// Recreates tst_nav before each test with the three rows A1, A2 and A3, so inserts and deletes in
// one test never reach the next.
void tst_Navigator::init()
{
    QVERIFY(TestDb::exec(
        QStringLiteral("DROP TABLE IF EXISTS belvokogr.tst_nav;"
                       "CREATE TABLE belvokogr.tst_nav (kod varchar(10) NOT NULL, adi varchar(40),"
                       "  rowid bigint generated always as identity unique);"
                       "ALTER TABLE belvokogr.tst_nav OWNER TO belvokogr;"
                       "INSERT INTO belvokogr.tst_nav (kod, adi) VALUES ('A1', 'Ali'), ('A2', "
                       "'Ayşe'), ('A3', 'Can');")));
}

bool tst_Navigator::open(data::DataSet &ds, const QString &where)
{
    ds.setSession(&m_session);
    // The order by kod keeps row positions stable across open, refresh and reopen.
    ds.setSql(QStringLiteral("select t.*, t.rowid from belvokogr.tst_nav t where %1 order by kod")
                  .arg(where));
    return ds.open();
}

int tst_Navigator::rowCount()
{
    return TestDb::scalar(QStringLiteral("select count(*) from belvokogr.tst_nav")).toInt();
}

// Each row pairs a Setup with the expected enabled buttons. First and Prior are off on the first
// row, and Next and Last are off on the last. In Edit or Insert, Edit goes off and Post and Cancel
// come on. Read-only leaves only forward moves and Refresh. Closed and unbound leave nothing.
void tst_Navigator::enabledByState_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("first row") << int(Opened) << "nbNext nbLast nbInsert nbDelete nbEdit nbRefresh";
    QTest::newRow("middle row") << int(
        Middle) << "nbFirst nbPrior nbNext nbLast nbInsert nbDelete nbEdit nbRefresh";
    QTest::newRow("last row") << int(Last) << "nbFirst nbPrior nbInsert nbDelete nbEdit nbRefresh";
    QTest::newRow("edit") << int(Editing)
                          << "nbNext nbLast nbInsert nbDelete nbPost nbCancel nbRefresh";
    QTest::newRow("insert") << int(Inserting)
                            << "nbNext nbLast nbInsert nbDelete nbPost nbCancel nbRefresh";
    QTest::newRow("read-only") << int(ReadOnly) << "nbNext nbLast nbRefresh";
    QTest::newRow("closed") << int(Closed) << "";
    QTest::newRow("empty") << int(Empty) << "nbInsert nbEdit nbRefresh";
    QTest::newRow("no data set") << int(NoDataSet) << "";
}

// The navigator is bound before the data set opens, so the expected set reflects every change made
// after binding. NoDataSet still opens ds, which shows that an unbound navigator stays fully
// disabled whatever ds does.
void tst_Navigator::enabledByState()
{
    QFETCH(int, setup);
    QFETCH(QString, enabled);
    data::DataSet ds;
    data::Navigator nav;
    if (setup != NoDataSet)
        nav.setDataSet(&ds);
    // Set before open; the read-only row expects Insert, Delete and Edit off.
    ds.setReadOnly(setup == ReadOnly);
    QVERIFY(open(ds, setup == Empty ? QStringLiteral("false") : QStringLiteral("true")));
    switch (setup) {
    case Middle:
        QVERIFY(ds.next());
        break;
    case Last:
        QVERIFY(ds.last());
        break;
    case Editing:
        QVERIFY(ds.edit());
        break;
    case Inserting:
        QVERIFY(ds.insert());
        break;
    case Closed:
        // Opened and then closed, so this case covers a data set that was open and no longer is.
        ds.close();
        break;
    default:
        break;
    }
    QCOMPARE(enabledButtons(nav), enabled);
}

// With three rows, Last gives row 2, Prior gives 1, First gives 0 and Next gives 1, and the edit
// that follows acts on row 1 (A2).
void tst_Navigator::buttonsAct()
{
    // Collects any dialog shown. The last check requires that none was, so no click here may raise
    // a message.
    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    data::Navigator nav;
    nav.setDataSet(&ds);
    QVERIFY(open(ds));

    buttonOf(nav, "nbLast")->click();
    QCOMPARE(ds.currentRow(), 2);
    buttonOf(nav, "nbPrior")->click();
    QCOMPARE(ds.currentRow(), 1);
    buttonOf(nav, "nbFirst")->click();
    QCOMPARE(ds.currentRow(), 0);
    buttonOf(nav, "nbNext")->click();
    QCOMPARE(ds.currentRow(), 1);

    buttonOf(nav, "nbEdit")->click();
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("Ayşe Nur")));
    buttonOf(nav, "nbCancel")->click();
    QCOMPARE(ds.state(), data::DataSet::Browse);
    // Cancel discarded the typed name, so the text is the stored value again.
    QCOMPARE(ds.text(QStringLiteral("ADI")), QStringLiteral("Ayşe"));

    buttonOf(nav, "nbInsert")->click();
    QCOMPARE(ds.state(), data::DataSet::Insert);
    // Only kod is NOT NULL, so setting it alone lets the post succeed, and the table then holds
    // four rows.
    QVERIFY(ds.setField(QStringLiteral("KOD"), QStringLiteral("A0")));
    buttonOf(nav, "nbPost")->click();
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QCOMPARE(rowCount(), 4);

    // Refresh posts a pending edit and shows rows added meanwhile.
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("Sıfır")));
    // Inserted behind the data set's back, so five records after Refresh shows that Refresh
    // re-reads the table.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO belvokogr.tst_nav (kod) VALUES ('A9')")));
    buttonOf(nav, "nbRefresh")->click();
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QCOMPARE(ds.recordCount(), 5);
    // The just-posted A0 row carries the name typed before Refresh, so Refresh posted the pending
    // edit rather than dropping it.
    QCOMPARE(TestDb::scalar(QStringLiteral("select adi from belvokogr.tst_nav where kod = 'A0'"))
                 .toString(),
        QStringLiteral("Sıfır"));
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'\n')));
}

// Answers are consumed per question. False keeps both the table and the data set at three rows;
// true removes row 1 (A2) from both.
void tst_Navigator::deleteAsksFirst()
{
    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    data::Navigator nav;
    nav.setDataSet(&ds);
    QVERIFY(open(ds));
    QVERIFY(ds.next());

    dialogs->answers = { false };
    buttonOf(nav, "nbDelete")->click();
    // Exactly one dialog text is expected, and it must be of the question kind.
    QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("Kayıt silinsin mi?") });
    QCOMPARE(dialogs->shown.first().kind, QStringLiteral("question"));
    QCOMPARE(rowCount(), 3);
    QCOMPARE(ds.recordCount(), 3);

    dialogs->answers = { true };
    buttonOf(nav, "nbDelete")->click();
    QCOMPARE(rowCount(), 2);
    QCOMPARE(ds.recordCount(), 2);
    QCOMPARE(
        TestDb::scalar(QStringLiteral("select count(*) from belvokogr.tst_nav where kod = 'A2'"))
            .toInt(),
        0);

    // Deleting a row being inserted only drops the new row.
    buttonOf(nav, "nbInsert")->click();
    // An answer is queued in case a question is shown. The checks only require Browse state and
    // two rows in both the data set and the table.
    dialogs->answers = { true };
    buttonOf(nav, "nbDelete")->click();
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QCOMPARE(ds.recordCount(), 2);
    QCOMPARE(rowCount(), 2);
}

// isHidden is used rather than isVisible because the navigator is never shown, and isVisible would
// then be false for every button.
void tst_Navigator::visibleButtons()
{
    data::Navigator nav;
    nav.setVisibleButtons(
        data::Navigator::Post | data::Navigator::Cancel | data::Navigator::Refresh);
    QStringList shown;
    for (const char *n : names) {
        if (!buttonOf(nav, n)->isHidden())
            shown << QLatin1String(n);
    }
    QCOMPARE(shown, (QStringList { "nbPost", "nbCancel", "nbRefresh" }));
    // button() maps a flag to the same object that is found by name.
    QCOMPARE(nav.button(data::Navigator::Post), buttonOf(nav, "nbPost"));
}

void tst_Navigator::gridLinkBothWays()
{
    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    QVERIFY(open(ds));
    QTableView view;
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    // linkGrid makes the data set the view's model and returns an object for column settings; the
    // view starts on row 0.
    auto *link = data::linkGrid(&view, &ds);
    // The hidden ROWID column is checked further down to survive both refresh and reopen.
    link->setColumnVisible(QStringLiteral("ROWID"), false);
    QCOMPARE(view.model(), &ds);
    QCOMPARE(view.currentIndex().row(), 0);

    // Data set -> view.
    QVERIFY(ds.last());
    QCOMPARE(view.currentIndex().row(), 2);
    // With SelectRows the selection follows the current row: row 2 is selected and row 0 is no
    // longer.
    QVERIFY(view.selectionModel()->isRowSelected(2, QModelIndex()));
    QVERIFY(!view.selectionModel()->isRowSelected(0, QModelIndex()));

    // View -> data set.
    view.setCurrentIndex(ds.index(1, 1));
    QCOMPARE(ds.currentRow(), 1);
    QCOMPARE(ds.text(QStringLiteral("KOD")), QStringLiteral("A2"));

    // A pending edit that cannot be posted keeps the row, and the view goes back to it.
    QVERIFY(ds.setField(QStringLiteral("KOD"), QString()));
    view.setCurrentIndex(ds.index(0, 1));
    QCOMPARE(ds.currentRow(), 1);
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QCOMPARE(dialogs->shown.size(), 1);
    // The view is moved back to row 1 only once pending events run, so that check comes after
    // processEvents.
    QCoreApplication::processEvents();
    QCOMPARE(view.currentIndex().row(), 1);
    // Drops the pending empty KOD before the refresh and reopen checks.
    ds.cancel();

    // Hidden columns stay hidden after reopening.
    const int rowid = ds.fieldIndex(QStringLiteral("rowid"));
    QVERIFY(rowid >= 0);
    QVERIFY(view.isColumnHidden(rowid));
    QVERIFY(!view.isColumnHidden(0));
    // Refresh keeps the current row at 1 while a reopen starts again at 0; the hidden column
    // survives both.
    QVERIFY(ds.refresh());
    QVERIFY(view.isColumnHidden(rowid));
    QCOMPARE(view.currentIndex().row(), 1);
    ds.close();
    QVERIFY(open(ds));
    QVERIFY(view.isColumnHidden(rowid));
    QCOMPARE(view.currentIndex().row(), 0);
}

// A grid moves its current row off a row that is removed; cancelling a new row must not
// turn that move into a post of the row.
void tst_Navigator::cancelledInsertIsNotPosted()
{
    // The loop runs once with KOD typed and once with nothing typed. An attempted post of the
    // blank row would fail on the NOT NULL kod and show a dialog, so the empty dialog list at the
    // end catches it.
    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    QVERIFY(open(ds));
    QTableView view;
    data::linkGrid(&view, &ds);
    data::Navigator nav;
    nav.setDataSet(&ds);
    for (const QString &kod : { QStringLiteral("B1"), QString() }) {
        // The new row takes position 0, the current row, and Cancel must return the data set and
        // the view to A1 at row 0 with three records.
        nav.click(data::Navigator::Insert);
        QCOMPARE(ds.currentRow(), 0);
        if (!kod.isEmpty())
            QVERIFY(ds.setField(QStringLiteral("KOD"), kod));
        nav.click(data::Navigator::Cancel);
        QCOMPARE(ds.state(), data::DataSet::Browse);
        QCOMPARE(ds.recordCount(), 3);
        QCOMPARE(ds.currentRow(), 0);
        QCOMPARE(ds.text(QStringLiteral("KOD")), QStringLiteral("A1"));
        QCOMPARE(view.currentIndex().row(), 0);
    }
    // The table still holds only the three seeded rows, so neither pass wrote anything.
    QCOMPARE(rowCount(), 3);
    QVERIFY(dialogs->shown.isEmpty());
}

namespace {

// The rows the grid highlights.
QList<int> highlighted(const QTableView &view)
{
    // Distinct rows of the selected cells, in selection order. With SelectRows each row
    // contributes one index per column, hence the duplicate check.
    QList<int> rows;
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    for (const QModelIndex &i : selected) {
        if (!rows.contains(i.row()))
            rows.append(i.row());
    }
    return rows;
}

// The grid shows the data set's current row as the one highlighted and current.
bool onCurrentRow(const QTableView &view, const data::DataSet &ds)
{
    // True only when exactly one row is highlighted and both it and the view's current row equal
    // the data set's current row; a second highlighted row makes it false.
    return highlighted(view) == QList<int> { ds.currentRow() }
        && view.currentIndex().row() == ds.currentRow();
}

// Gestures that highlightIsTheCurrentRow plays on a grid of 30 rows. ClickHalfRowNoMove holds the
// button down long enough for the view to scroll.
enum GridAction { ClickHalfRow, ClickHalfRowNoMove, DragDown, PageDown, CtrlClickSelf, ShiftClick,
                  RefusedClick };

} // namespace

// Each gesture runs with the selection mode it exercises. The ExtendedSelection rows cover
// Ctrl-click, Shift-click and dragging, where a Qt grid can highlight more than one row.
void tst_Navigator::highlightIsTheCurrentRow_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("selectionMode");
    QTest::newRow("click on the half-visible last row") << int(ClickHalfRow)
                                                        << int(QAbstractItemView::SingleSelection);
    QTest::newRow("click on it, a grid that selects many") << int(ClickHalfRow)
                                                           << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("press on it, hold and move") << int(ClickHalfRowNoMove)
                                          << int(QAbstractItemView::SingleSelection);
    QTest::newRow("drag across rows") << int(DragDown) << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("page down") << int(PageDown) << int(QAbstractItemView::SingleSelection);
    QTest::newRow("ctrl-click on the highlighted row") << int(CtrlClickSelf)
                                                       << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("shift-click further down") << int(ShiftClick)
                                              << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("click refused by a pending edit") << int(RefusedClick)
                                                     << int(QAbstractItemView::SingleSelection);
}

// Whatever the clerk does with the mouse or keys, the highlighted row is the data set's current
// row, and a post writes that row.
void tst_Navigator::highlightIsTheCurrentRow()
{
    QFETCH(int, action);
    QFETCH(int, selectionMode);
    // Adds 27 rows B01 to B27, zero-padded by lpad so that they sort after A1 to A3, for 30 in
    // all. That is far more than the 300-pixel view shows, so paging and scrolling really move.
    QVERIFY(TestDb::exec(QStringLiteral(
        "INSERT INTO belvokogr.tst_nav (kod, adi) "
        "SELECT 'B' || lpad(i::text, 2, '0'), 'Ad' || i FROM generate_series(1, 27) i")));
    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    QVERIFY(open(ds));
    QCOMPARE(ds.recordCount(), 30);
    QTableView view;
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SelectionMode(selectionMode));
    data::linkGrid(&view, &ds)->setColumnVisible(QStringLiteral("ROWID"), false);
    view.resize(300, 300);
    // The view must be shown and exposed before mouse positions and visualRect refer to real
    // pixels.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget *port = view.viewport();
    // Five whole rows in sight and the sixth cut in half.
    const int half = 5;
    // A point on row 5 inside its visible part, or a null point if the layout does not cut that
    // row; the scroll bar at 0 and indexAt confirm the layout.
    const QPoint onHalf = testsupport::halfVisibleRow(&view, half, 5);
    QVERIFY(!onHalf.isNull());
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    QCOMPARE(view.indexAt(onHalf).row(), half);
    // Stays -1 until a case sets it; every case of the switch assigns it.
    int expected = -1;

    switch (GridAction(action)) {
    case ClickHalfRow:
        QTest::mousePress(port, Qt::LeftButton, {}, onHalf);
        // The data set must already follow on press, before the release.
        QVERIFY(onCurrentRow(view, ds));
        QTest::mouseRelease(port, Qt::LeftButton, {}, onHalf);
        expected = half;
        break;
    case ClickHalfRowNoMove:
        // The view scrolls a pressed row into sight after a while; the button still down, the
        // mouse then lies on the next row.
        QTest::mousePress(port, Qt::LeftButton, {}, onHalf);
        // Polls until the view's delayed scrolling brings row 5's bottom inside the viewport.
        QTRY_VERIFY(view.visualRect(ds.index(half, 0)).bottom() < port->height());
        QVERIFY(onCurrentRow(view, ds));
        QCOMPARE(ds.currentRow(), half);
        // The rows shifted up, so the unmoved press point now lies on row 6 while the current row
        // is still 5.
        QCOMPARE(view.indexAt(onHalf).row(), half + 1);
        // The hand moves a little: the row now under it is chosen, highlight and all.
        QTest::mouseMove(port, onHalf - QPoint(1, 1));
        QVERIFY(onCurrentRow(view, ds));
        QTest::mouseRelease(port, Qt::LeftButton, {}, onHalf - QPoint(1, 1));
        // A one-pixel move therefore hands the current row to 6.
        expected = half + 1;
        break;
    case DragDown: {
        // A press on row 1 and a move to row 3 without release would drag out a range in
        // ExtendedSelection, yet only row 3 may end up highlighted.
        const QPoint from = view.visualRect(ds.index(1, 0)).center();
        const QPoint to = view.visualRect(ds.index(3, 0)).center();
        QTest::mousePress(port, Qt::LeftButton, {}, from);
        QTest::mouseMove(port, to);
        QVERIFY(onCurrentRow(view, ds));
        QTest::mouseRelease(port, Qt::LeftButton, {}, to);
        expected = 3;
        break;
    }
    case PageDown:
        // Focus is needed for the key events. One PageDown must already keep the highlight and the
        // current row together. After the second, the expected row is read from ds, since the page
        // size depends on row height, and must lie past row 5.
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_PageDown);
        QVERIFY(onCurrentRow(view, ds));
        QTest::keyClick(&view, Qt::Key_PageDown);
        expected = ds.currentRow();
        QVERIFY(expected > half);
        break;
    case CtrlClickSelf: {
        // A plain click makes row 2 current. In ExtendedSelection the Ctrl-click on the same row
        // would normally toggle it off, yet row 2 must stay current and highlighted.
        const QPoint at = view.visualRect(ds.index(2, 0)).center();
        QTest::mouseClick(port, Qt::LeftButton, {}, at);
        QTest::mouseClick(port, Qt::LeftButton, Qt::ControlModifier, at);
        expected = 2;
        break;
    }
    case ShiftClick:
        // A Shift-click on row 4 after row 1 would select rows 1 to 4 in ExtendedSelection; only
        // row 4 is expected.
        QTest::mouseClick(port, Qt::LeftButton, {}, view.visualRect(ds.index(1, 0)).center());
        QTest::mouseClick(port, Qt::LeftButton, Qt::ShiftModifier,
                          view.visualRect(ds.index(4, 0)).center());
        expected = 4;
        break;
    case RefusedClick:
        QVERIFY(ds.setField(QStringLiteral("KOD"), QString())); // cannot be posted
        // Clicking away tries to post the empty KOD. The refusal shows one dialog and the data set
        // stays on row 0.
        QTest::mouseClick(port, Qt::LeftButton, {}, onHalf);
        QCOMPARE(dialogs->shown.size(), 1);
        // Right after the click the view may still show only row 0 highlighted, without the
        // current index matching, so either form is accepted; the waits below settle both.
        QVERIFY(onCurrentRow(view, ds) || highlighted(view) == QList<int> { 0 });
        expected = 0;
        break;
    }
    QCOMPARE(ds.currentRow(), expected);
    QCOMPARE(highlighted(view), QList<int> { expected });
    // After the view's own delayed scrolling.
    QTRY_VERIFY(view.visualRect(ds.index(expected, 0)).bottom() < port->height());
    QTRY_VERIFY(onCurrentRow(view, ds));
    QCOMPARE(ds.currentRow(), expected);
    // The refused row still holds the empty KOD, so it is cancelled instead of posted.
    if (action == RefusedClick) {
        ds.cancel();
        return;
    }
    // A post writes the highlighted row.
    const QString kod = ds.text(QStringLiteral("KOD"));
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("düzeltildi")));
    QVERIFY2(ds.post(), qPrintable(ds.lastErrorText()));
    // string_agg over every row carrying the new name must equal the one current kod, so exactly
    // one row, the highlighted one, was updated.
    QCOMPARE(TestDb::scalar(QStringLiteral(
                 "SELECT string_agg(kod, ',') FROM belvokogr.tst_nav WHERE adi = 'düzeltildi'"))
                 .toString(),
             kod);
    QCOMPARE(ds.recordCount(), 30);
    QCOMPARE(highlighted(view), QList<int> { ds.currentRow() });
}

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot.
QTEST_MAIN(tst_Navigator)
#include "tst_navigator.moc"
