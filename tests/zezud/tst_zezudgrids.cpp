// Every grid of Zezud whose current row a button reads: the clerk chooses a row other than the
// first, with the mouse in the message grids and with the keys in the one-row department
// picker, and the action takes that row.
#include "BolMes.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "GridRows.h"
#include "LogonDialog.h"
#include "Navigator.h"
#include "Security.h"
#include "Session.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "UnvMes.h"
#include "fakmes.h"
#include "main.h"

#include <QLineEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace zezud;
using testsupport::TestDb;
using N = data::Navigator;

namespace {

// Looks up the window's navigator by its object name, DBNavigator1, and returns the tool button
// for one of its actions, so the test presses the same buttons the clerk would.
QToolButton *navButton(QWidget *window, N::Button b)
{
    return window->findChild<data::Navigator *>(QStringLiteral("DBNavigator1"))->button(b);
}

// The message clicked shows in the boxes, and "Düzelt", a new text and "Kaydet" write that row.
void editClicked(MesajFormu &w, const QString &table)
{
    QTableView *grid = w.findChild<QTableView *>(QStringLiteral("DBGrid1"));
    // Two rows at least, because the click goes to row 1, the second row, to prove the action
    // takes a row other than the first.
    QVERIFY(w.Mes->recordCount() >= 2);
    QVERIFY(testsupport::clickRow(grid, 1));
    auto *text = w.findChild<QLineEdit *>(QStringLiteral("DBEdit1"));
    // The edit box follows the grid's current row, so after the click it must show row 1's MESAJ
    // rather than row 0's.
    QCOMPARE(text->text(), w.Mes->value(1, QStringLiteral("MESAJ")).toString());
    // The clicked row's ROWID is read before editing so the checks below can find exactly that row
    // in the table.
    const QString rowid = w.Mes->value(1, QStringLiteral("ROWID")).toString();
    QTest::mouseClick(navButton(&w, N::Edit), Qt::LeftButton);
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("Duzeltildi"));
    QTest::mouseClick(navButton(&w, N::Post), Qt::LeftButton);
    QCOMPARE(TestDb::scalar(QStringLiteral("SELECT mesaj FROM belvokogr.%1 WHERE rowid = %2").arg(table, rowid))
                 .toString(),
             QStringLiteral("Duzeltildi"));
    // A count of 1 shows the post wrote only the clicked row and changed no other row to the same
    // text.
    QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.%1 WHERE mesaj = 'Duzeltildi'").arg(table))
                 .toInt(),
             1);
}

} // namespace

class tst_ZezudGrids : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!TestDb::create().isEmpty());
    }

    // Each row names the window to build; its tag lists the grids that window's path drives.
    void rowChosenByTheClerk_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("TUnvMes DBGrid1 messages") << "TUnvMes";
        QTest::newRow("Tfakmes DBGrid2 picker by keys, DBGrid1 announcements") << "Tfakmes";
        QTest::newRow("TBolMes DBGrid2 picker by keys, DBGrid1 messages") << "TBolMes";
    }
    void rowChosenByTheClerk()
    {
        QFETCH(QString, grid);
        ui::ScriptedDialogsScope dialogs;
        TForm1 main;
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        // The windows read through the main window's session, so the logon must have connected
        // before any of them opens.
        QVERIFY(main.Ses->Session()->isConnected());
        // Drops what the logon showed, so the final check sees only dialogs raised by the grid
        // actions.
        dialogs->clear();
        if (grid == u"TUnvMes") {
            TUnvMes w(main.Ses, main.Sec, &main);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            editClicked(w, QStringLiteral("unvmesaj"));
        } else {
            // Tfakmes and TBolMes are both held as BirimMesajFormu, which gives one path the Bol
            // picker, the Mes query and SpeedButton1 for both.
            std::unique_ptr<BirimMesajFormu> w;
            if (grid == u"Tfakmes")
                w = std::make_unique<Tfakmes>(main.Ses, main.Sec, &main);
            else
                w = std::make_unique<TBolMes>(main.Ses, main.Sec, &main);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            // The picker shows one department at a time: the clerk moves down with the keys.
            QTableView *picker = w->findChild<QTableView *>(QStringLiteral("DBGrid2"));
            const int row = grid == u"Tfakmes" ? 2 : 1; // faculty 12's department; department 102
            // keyToRow moves the picker with the keys; the Bol dataset's current row must follow
            // the view, or SpeedButton1 would read the wrong department.
            QVERIFY(testsupport::keyToRow(picker, row));
            QCOMPARE(w->Bol->currentRow(), row);
            QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
            const QString key = grid == u"Tfakmes" ? QStringLiteral("FAKNO") : QStringLiteral("BOLUMSIRANO");
            // SpeedButton1 loads the messages of the picked row: the query's Fk variable equals
            // that row's key column, FAKNO in the faculty picker and BOLUMSIRANO in the department
            // picker.
            QCOMPARE(w->Mes->variable(QStringLiteral("Fk")), w->Bol->value(row, key));
            QVERIFY(!w->Mes->isEmpty());
            if (grid == u"TBolMes") {
                // Two messages of department 101 to choose between.
                QTest::keyClick(picker, Qt::Key_Home, Qt::ControlModifier);
                QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
                editClicked(*w, QStringLiteral("bolmesaj"));
            } else {
                // Adds a second announcement for faculty 12; pressing SpeedButton1 again reloads
                // the grid so it holds the two rows editClicked needs.
                QVERIFY(TestDb::exec("INSERT INTO belvokogr.fakmesaj (fakno, aktif, tip, tarih, mesaj) "
                                     "VALUES (12, 1, 1, '2024-12-02', 'Zarem ikinci duyuru.')"));
                QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
                editClicked(*w, QStringLiteral("fakmesaj"));
            }
        }
        // No dialog at all may have appeared while the clerk chose rows and edited.
        QCOMPARE(dialogs->texts(), QStringList());
    }
};

QTEST_MAIN(tst_ZezudGrids)
#include "tst_zezudgrids.moc"
