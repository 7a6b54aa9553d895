#include "DataSet.h"
#include "Dialogs.h"
#include "Navigator.h"
#include "Session.h"
#include "TestDb.h"

#include <QTableView>
#include <QTest>
#include <QToolButton>

using testsupport::TestDb;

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

private:
    bool open(data::DataSet &ds, const QString &where = QStringLiteral("true"));
    static int rowCount();

    data::Session m_session;
};

namespace {

const char *const names[] = { "nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete",
    "nbEdit", "nbPost", "nbCancel", "nbRefresh" };

QToolButton *buttonOf(data::Navigator &nav, const char *name)
{
    return nav.findChild<QToolButton *>(QLatin1String(name));
}

QString enabledButtons(data::Navigator &nav)
{
    QStringList out;
    for (const char *n : names) {
        if (buttonOf(nav, n)->isEnabled())
            out << QLatin1String(n);
    }
    return out.join(QLatin1Char(' '));
}

enum Setup { Opened, Middle, Last, Editing, Inserting, ReadOnly, Closed, Empty, NoDataSet };

} // namespace

void tst_Navigator::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
}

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
    ds.setSql(QStringLiteral("select t.*, t.rowid from belvokogr.tst_nav t where %1 order by kod")
                  .arg(where));
    return ds.open();
}

int tst_Navigator::rowCount()
{
    return TestDb::scalar(QStringLiteral("select count(*) from belvokogr.tst_nav")).toInt();
}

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

void tst_Navigator::enabledByState()
{
    QFETCH(int, setup);
    QFETCH(QString, enabled);
    data::DataSet ds;
    data::Navigator nav;
    if (setup != NoDataSet)
        nav.setDataSet(&ds);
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
        ds.close();
        break;
    default:
        break;
    }
    QCOMPARE(enabledButtons(nav), enabled);
}

void tst_Navigator::buttonsAct()
{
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
    QCOMPARE(ds.text(QStringLiteral("ADI")), QStringLiteral("Ayşe"));

    buttonOf(nav, "nbInsert")->click();
    QCOMPARE(ds.state(), data::DataSet::Insert);
    QVERIFY(ds.setField(QStringLiteral("KOD"), QStringLiteral("A0")));
    buttonOf(nav, "nbPost")->click();
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QCOMPARE(rowCount(), 4);

    // Refresh posts a pending edit and shows rows added meanwhile.
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("Sıfır")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO belvokogr.tst_nav (kod) VALUES ('A9')")));
    buttonOf(nav, "nbRefresh")->click();
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QCOMPARE(ds.recordCount(), 5);
    QCOMPARE(TestDb::scalar(QStringLiteral("select adi from belvokogr.tst_nav where kod = 'A0'"))
                 .toString(),
        QStringLiteral("Sıfır"));
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'\n')));
}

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
    dialogs->answers = { true };
    buttonOf(nav, "nbDelete")->click();
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QCOMPARE(ds.recordCount(), 2);
    QCOMPARE(rowCount(), 2);
}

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
    QCOMPARE(nav.button(data::Navigator::Post), buttonOf(nav, "nbPost"));
}

void tst_Navigator::gridLinkBothWays()
{
    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    QVERIFY(open(ds));
    QTableView view;
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *link = data::linkGrid(&view, &ds);
    link->setColumnVisible(QStringLiteral("ROWID"), false);
    QCOMPARE(view.model(), &ds);
    QCOMPARE(view.currentIndex().row(), 0);

    // Data set -> view.
    QVERIFY(ds.last());
    QCOMPARE(view.currentIndex().row(), 2);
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
    QCoreApplication::processEvents();
    QCOMPARE(view.currentIndex().row(), 1);
    ds.cancel();

    // Hidden columns stay hidden after reopening.
    const int rowid = ds.fieldIndex(QStringLiteral("rowid"));
    QVERIFY(rowid >= 0);
    QVERIFY(view.isColumnHidden(rowid));
    QVERIFY(!view.isColumnHidden(0));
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
    ui::ScriptedDialogsScope dialogs;
    data::DataSet ds;
    QVERIFY(open(ds));
    QTableView view;
    data::linkGrid(&view, &ds);
    data::Navigator nav;
    nav.setDataSet(&ds);
    for (const QString &kod : { QStringLiteral("B1"), QString() }) {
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
    QCOMPARE(rowCount(), 3);
    QVERIFY(dialogs->shown.isEmpty());
}

QTEST_MAIN(tst_Navigator)
#include "tst_navigator.moc"
