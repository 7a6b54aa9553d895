/*
 * Qt Test suite for the TForm5 enrollment-freeze window, opened with openFor on a session, a
 * security object and a student number. One test checks the row shown for a student with one
 * freeze. It also checks that the editing widgets and navigator follow right 55. The other test
 * inserts a freeze through the navigator and expects the post to be refused until a note is
 * entered.
 */
#include "DataSet.h"
#include "Dialogs.h"
#include "EkTestSupport.h"
#include "Navigator.h"
#include "Unit5.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace studentdesk;
using namespace ektest;

// 2303050001 has one freeze; 2303050004 none.
class tst_Dondurma : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(!TestDb::create().isEmpty()); }

    void rights_data()
    {
        QTest::addColumn<bool>("right55");
        QTest::newRow("with right 55") << true;
        QTest::newRow("without right 55") << false;
    }
    void rights()
    {
        QFETCH(bool, right55);
        // Without right 55 the user gets 2 and 36 instead, so the row is still readable.
        Sec s(makeUser(right55 ? QList<int> { 2, 55 } : QList<int> { 2, 36 }, { 105 }));
        TForm5 w;
        w.openFor(s.session(), &s.sec, "2303050001");
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Kayıt Dondurma"));
        auto *grid = w.findChild<QTableView *>("DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 1);
        QStringList headings;
        // Collects row 0's visible cell values in displayed order; hidden columns are skipped.
        for (int v = 0; v < grid->horizontalHeader()->count(); ++v) {
            const int c = grid->horizontalHeader()->logicalIndex(v);
            if (!grid->isColumnHidden(c))
                headings << grid->model()->index(0, c).data().toString();
        }
        QCOMPARE(headings, QStringList({ "16.09.2024", "07.02.2025", "Sağlık raporu" }));
        // Each editing widget is enabled exactly when right 55 is granted, and the navigator is
        // shown under the same rule.
        for (const char *name : { "DBLookupCombo1", "DBDateEdit1", "DBDateEdit2", "DBMemo1" })
            QVERIFY2(w.findChild<QWidget *>(name)->isEnabled() == right55, name);
        QCOMPARE(w.findChild<data::Navigator *>("DBNavigator1")->isVisible(), right55);
        QCOMPARE(w.findChild<QComboBox *>("DBLookupCombo1")->currentText(), QStringLiteral("Sağlık Nedeniyle"));
    }

    void newFreezeNeedsEveryColumn()
    {
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser({ 2, 30, 36, 55 }, { 105 }));
        TForm5 w;
        w.openFor(s.session(), &s.sec, "2303050004");
        w.show();
        auto *nav = w.findChild<data::Navigator *>("DBNavigator1");
        // Insert fills OGRNO with the student the window was opened for.
        nav->click(data::Navigator::Insert);
        QCOMPARE(w.Cez->text("OGRNO"), QStringLiteral("2303050004"));
        auto *tip = w.findChild<QComboBox *>("DBLookupCombo1");
        tip->setFocus();
        // Two Down presses pick the type that is stored as tip 2, as the final row shows.
        QTest::keyClick(tip, Qt::Key_Down);
        QTest::keyClick(tip, Qt::Key_Down);
        w.findChild<QDateEdit *>("DBDateEdit1")->setDate(QDate(2025, 2, 17));
        w.findChild<QDateEdit *>("DBDateEdit2")->setDate(QDate(2025, 6, 20));
        // Posting without ACIKLAMA brings one message naming that field, keeps the Insert state
        // and writes nothing.
        nav->click(data::Navigator::Post); // no note
        QCOMPARE(dialogs->texts().size(), 1);
        QVERIFY(dialogs->lastText().contains("ACIKLAMA", Qt::CaseInsensitive));
        QCOMPARE(w.Cez->state(), data::DataSet::Insert);
        QCOMPARE(value("SELECT count(*) FROM belvokogr.kaydondur WHERE ogrno = '2303050004'").toInt(), 0);

        w.findChild<QPlainTextEdit *>("DBMemo1")->setPlainText("Askerlik");
        nav->click(data::Navigator::Post);
        // With the note filled in the post succeeds, and the stored row carries every entered
        // value.
        QCOMPARE(w.Cez->state(), data::DataSet::Browse);
        QCOMPARE(text("SELECT concat_ws('/', ogrno, tip, bastar, bittar, aciklama) FROM belvokogr.kaydondur "
                      "WHERE ogrno = '2303050004'"),
                 QStringLiteral("2303050004/2/2025-02-17/2025-06-20/Askerlik"));
    }
};

QTEST_MAIN(tst_Dondurma)
#include "tst_dondurma.moc"
