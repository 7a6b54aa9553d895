/*
 * Tests the course-section grade window TBds against a freshly built test database, driving it as
 * a user would and checking the messages shown, the database routines called, grid editability and
 * colours, and the stored grades. init builds the database and wraps the Watched routines so each
 * call is logged. A test calls open to create a user with rights 2 and 57, log on, hand the rights
 * component to the window and show it, then load to choose a course, section and year. calls()
 * returns and empties the log, so tests call it to drop earlier calls before the step they check.
 */
#include "BDS01.h"
#include "BdsGrid.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "EkGrid.h"
#include "EkTestSupport.h"
#include "Navigator.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace studentdesk;
using namespace ektest;

namespace {

// Routines wrapped in init; the log keeps only the routine name without its schema, which is why
// expected calls read "harftip(105)" and not "ogrpack.harftip(105)".
const QStringList Watched = { "ogrpack.dersbolumubul", "userpack.userderskontrol", "ogrpack.harftip",
                              "ogrpack.notharf", "ogrpack.derskilidi", "ogrpack.subekilidi",
                              "ogrpack.notkilidi", "bdspack.ogrduzelt" };

} // namespace

// The sections of db/test/74-ogrenci-ek.sql, department 105 (letters): 0305501/1 "00",
// 0305501/2 "ABCDEFGH01" (both grades locked), 0305502/1 "11" with course and section locked,
// 0305503/1 a short FLAG, 0305504/1 no students; 0302501/1 of department 102 (no letters).
class tst_Bds : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sec> m_sec;
    // The window holds a pointer to m_sec's rights component, so cleanup destroys the window
    // before m_sec.
    std::unique_ptr<TBds> m_w;
    // Kept so that expected call lists can swap the placeholder "U" for this user's number.
    User m_user;

    // The default departments cover both 105, whose sections use letter grades, and 102, whose
    // section does not.
    TBds &open(const QList<int> &departments = { 105, 102 })
    {
        // makeUser gives each call a new user number, so every test logs on as a fresh account
        // with only these rights.
        m_user = makeUser({ 2, 57 }, departments);
        m_sec = std::make_unique<Sec>(m_user);
        m_w = std::make_unique<TBds>();
        m_w->Sc->setSecurity(&m_sec->sec);
        m_w->show();
        // Drops calls made while the window opened, so a test sees only the calls from its own
        // steps.
        calls();
        return *m_w;
    }
    // The default year 2023 matches the fixture's courses and sections.
    void load(const QString &dersno, int subeno, int yil = 2023)
    {
        m_w->findChild<QSpinBox *>("SB")->setValue(subeno);
        m_w->findChild<QSpinBox *>("YL")->setValue(yil);
        auto *kod = m_w->findChild<QLineEdit *>("DKod");
        kod->setText(dersno);
        // Section and year are set before Return, so the load that Return triggers reads them.
        QTest::keyClick(kod, Qt::Key_Return);
    }
    QTableView *grid() { return m_w->findChild<QTableView *>("Gr"); }
    QModelIndex cell(int row, const char *field) { return m_w->Der->index(row, m_w->Der->fieldIndex(field)); }
    bool editable(int row, const char *field) { return m_w->grid()->editable(cell(row, field)); }
    // Course lock, then each section's lock in section order, e.g. "0/0" for 0305502 once both its
    // locks are opened.
    QString kilitler(const QString &dersno)
    {
        return text(QStringLiteral("SELECT concat_ws('/', d.kilit, (SELECT string_agg(s.kilit::text, '' ORDER BY s.subeno) "
                                   "FROM belvokogr.sube s WHERE s.dersno = d.dersno AND s.yil = d.yil)) "
                                   "FROM belvokogr.tders d WHERE d.dersno = '%1' AND d.yil = 2023")
                        .arg(dersno));
    }
    // Types a score into a cell through the grid's editor.
    void type(int row, const char *field, const QString &score)
    {
        grid()->setFocus();
        grid()->setCurrentIndex(cell(row, field));
        // The first character typed on the grid opens its editor; the rest go straight into that
        // editor.
        QTest::keyClicks(grid(), score.left(1));
        QLineEdit *editor = nullptr;
        // The last visible line edit is taken, because hidden editors can remain among the grid's
        // children.
        for (QLineEdit *e : grid()->findChildren<QLineEdit *>()) {
            if (e->isVisible())
                editor = e;
        }
        QVERIFY(editor);
        QTest::keyClicks(editor, score.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets queued work from committing the edit finish before the test checks anything.
        QCoreApplication::processEvents();
    }

private slots:
    // Each test gets a new database, so changes and wrapped routines never carry over; logCalls
    // must follow create because it renames routines in that database.
    void init()
    {
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(logCalls(Watched));
    }
    void cleanup()
    {
        // Window first, because it still points to the rights component in m_sec.
        m_w.reset();
        m_sec.reset();
    }

    void loadMessagesAndCalls_data()
    {
        QTest::addColumn<QString>("dersno");
        QTest::addColumn<int>("subeno");
        QTest::addColumn<QList<int>>("departments");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("called"); // after the first call; "U" the user's number
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("editing");
        QTest::newRow("no such course") << "9999999" << 1 << QList<int> { 105 } << QStringList { "Ders Bulunamadı !..." }
                                        << QStringList() << false << false;
        QTest::newRow("department gone") << "0399501" << 1 << QList<int> { 105 }
                                         << QStringList { "Bölüm Bulunamadı !..." } << QStringList() << false << false;
        // The user has only department 101, so the check of the course's department 105 fails and
        // nothing after it runs.
        QTest::newRow("another department's course")
            << "0305501" << 1 << QList<int> { 101 } << QStringList { "Ders Üzerinde İşlem Yapma Hakkınız Yok !..." }
            << QStringList { "userderskontrol(105,U)" } << false << false;
        QTest::newRow("no students") << "0305504" << 1 << QList<int> { 105 }
                                     << QStringList { "Dersin Şubesi Üzerine Kayıtlı Öğrenci Bulunamadı !..." }
                                     << QStringList { "userderskontrol(105,U)", "harftip(105)", "notharf(105)" } << false
                                     << false;
        // Rows are loaded, but the grid stays out of edit mode.
        QTest::newRow("not evaluated") << "0305501" << 1 << QList<int> { 105 }
                                       << QStringList { "Ders Üzerinde Değerlendirme Uygulanmamış !..." }
                                       << QStringList { "userderskontrol(105,U)", "harftip(105)", "notharf(105)" } << true
                                       << false;
        // The course lock is reported and opened before the section lock; both routines are called
        // with 0 to open.
        QTest::newRow("locked course and section, course first")
            << "0305502" << 1 << QList<int> { 105 }
            << QStringList { "Ders Üzerinde Kilit Bulunmuştur. Ders Kilidi Açılacak.",
                             "Şube Üzerinde Kilit Bulunmuştur. Şube Kilidi Açılacak." }
            << QStringList { "userderskontrol(105,U)", "harftip(105)", "notharf(105)", "derskilidi(0305502,2023,0)",
                             "subekilidi(0305502,2023,1,0)" }
            << true << true;
        QTest::newRow("short FLAG") << "0305503" << 1 << QList<int> { 105 } << QStringList()
                                    << QStringList { "userderskontrol(105,U)", "harftip(105)", "notharf(105)" } << true
                                    << true;
    }
    void loadMessagesAndCalls()
    {
        QFETCH(QString, dersno);
        QFETCH(int, subeno);
        QFETCH(QList<int>, departments);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, called);
        QFETCH(bool, loaded);
        QFETCH(bool, editing);
        ui::ScriptedDialogsScope dialogs;
        open(departments);
        load(dersno, subeno);
        QCOMPARE(dialogs->texts(), messages);
        // The first call is always dersbolumubul with the typed code and year 2023, even for a
        // course that does not exist.
        QStringList expected { QStringLiteral("dersbolumubul(%1,2023)").arg(dersno) };
        for (const QString &c : called)
            expected << QString(c).replace(QLatin1String(",U)"), QStringLiteral(",%1)").arg(m_user.userNo));
        QCOMPARE(calls(), expected);
        QCOMPARE(m_w->Der->isActive(), loaded);
        QCOMPARE(isGridEditing(grid()), editing);
        // The navigator stays disabled in every case, whether or not rows loaded.
        QVERIFY(!m_w->findChild<data::Navigator *>("DBNavigator1")->isEnabled());
        if (dersno == QLatin1String("0305502")) {
            QCOMPARE(kilitler(dersno), QStringLiteral("0/0"));
            // "11": only the make-up score can be corrected (rows locked here).
            QVERIFY(!editable(0, "BUT1") && !editable(0, "FINAL1"));
            QCOMPARE(m_w->findChild<QLineEdit *>("DBEdit1")->text(), QStringLiteral("Ali BALCI"));
        }
    }

    void headerAndGrid()
    {
        ui::ScriptedDialogsScope dialogs;
        open();
        load("0305501", 2);
        // Drops the load's calls, so the comparison after the menu action sees only that action's
        // call.
        calls();
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(m_w->findChild<QLineEdit *>("DBEdit6")->text(), QStringLiteral("ABCDEFGH01"));
        QCOMPARE(m_w->findChild<QLineEdit *>("DBEdit7")->text(), QStringLiteral("60"));
        QCOMPARE(m_w->findChild<QLabel *>("DBText1")->text(), QStringLiteral("Olasılık"));
        QVERIFY(m_w->grid()->harfli());
        QCOMPARE(grid()->x(), 2);
        QVERIFY(!grid()->isColumnHidden(m_w->Der->fieldIndex("T_SKORU")));
        // "01": the scores up to the final of open rows; both rows are locked.
        QVERIFY(!editable(0, "VIZE1"));
        // Row 1 is locked, so its score cell shows the locked colour.
        QCOMPARE(m_w->grid()->background(cell(1, "VIZE1")), QColor(0xE2, 0xD8, 0xCB));
        // Acts on current row 0, student 2303050006; its call passes 0 to open the grade.
        m_w->PopupMenu1()->actions().at(0)->trigger(); // "Kilit Durumu Değiştir"
        QCOMPARE(calls(), QStringList { "notkilidi(0305501,2023,2303050006,0)" });
        // Once the row is open, the "01" FLAG allows scores up to the final; BUT1 and GN stay
        // read-only.
        QVERIFY(editable(0, "VIZE1") && editable(0, "FINAL1") && !editable(0, "BUT1") && !editable(0, "GN"));
        QVERIFY(!editable(1, "VIZE1"));
        // GN keeps the locked colour even on an open row, while an editable score cell has no
        // colour set.
        QCOMPARE(m_w->grid()->background(cell(0, "GN")), QColor(0xE2, 0xD8, 0xCB));
        QCOMPARE(m_w->grid()->background(cell(0, "VIZE1")), QColor());

        // A department without letters: no letter columns, a narrower grid further right; both
        // widths as given, the columns scroll.
        QCOMPARE(grid()->width(), 590);
        // Loading a second section on the same window reshapes the grid for a department without
        // letters.
        load("0302501", 1);
        QVERIFY(!m_w->grid()->harfli());
        QVERIFY(grid()->isColumnHidden(m_w->Der->fieldIndex("HRF")));
        QCOMPARE(grid()->x(), 50);
        QCOMPARE(grid()->width(), 500);
    }

    void leavingAChangedRowCorrectsItOnce()
    {
        ui::ScriptedDialogsScope dialogs;
        open();
        load("0305501", 2);
        // Opens row 0's grade, as the menu action does in headerAndGrid.
        m_w->KilitA1Click(); // open 2303050006's grade
        calls();
        QVERIFY(m_w->Der->setCurrentRow(1));
        QVERIFY(m_w->Der->setCurrentRow(0));
        QCoreApplication::processEvents();
        // Moving between rows that were not changed calls no routine.
        QCOMPARE(calls(), QStringList()); // unchanged rows: nothing

        type(0, "VIZE1", "90");
        type(0, "FINAL1", "80");
        QCOMPARE(m_w->Der->state(), data::DataSet::Edit);
        // Leaving the changed row runs the correction, then locks the grade again with 1.
        QTest::keyClick(grid(), Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(calls(), QStringList({ "ogrduzelt(0305501,2,2023,2303050006)",
                                        "notkilidi(0305501,2023,2303050006,1)" }));
        // The row is handled by the routines, not posted by the data set.
        QVERIFY(!m_w->postedRow());
        // GN (90 x 40% + the make-up 70 x 60%) 78 on the stored statistics 60/10: T 68.
        QCOMPARE(text("SELECT concat_ws('/', vize1, final1, gn, t_skoru, kilit) FROM belvokogr.tderskaydi "
                      "WHERE ogrno = '2303050006' AND dersno = '0305501'"),
                 QStringLiteral("90/80/78/68.00/1"));
        QCOMPARE(m_w->Der->value(0, "KILIT").toInt(), 1); // shown locked again
        QCOMPARE(dialogs->texts(), QStringList());
    }

    // A row still in edit is corrected and relocked before another section loads.
    void pendingCorrectionRunsBeforeAnotherSection()
    {
        ui::ScriptedDialogsScope dialogs;
        open();
        load("0305501", 2);
        m_w->KilitA1Click();
        calls();
        type(0, "VIZE1", "90"); // still being typed in the row
        load("0305503", 1);
        // Only the first two calls are compared, because the new section's load calls follow them.
        QCOMPARE(calls().mid(0, 2), QStringList({ "ogrduzelt(0305501,2,2023,2303050006)",
                                                  "notkilidi(0305501,2023,2303050006,1)" }));
        QCOMPARE(text("SELECT concat_ws('/', vize1, kilit) FROM belvokogr.tderskaydi "
                      "WHERE ogrno = '2303050006' AND dersno = '0305501'"),
                 QStringLiteral("90/1"));
        QVERIFY(m_w->isVisible());
    }

    // "Çıkış" and the title bar's close only hide: a row still in edit is not posted, stays in
    // edit for the next opening, and Escape in the grid gives it up.
    void leavingPostsNothing_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("Çıkış") << false;
        QTest::newRow("title bar") << true;
    }
    void leavingPostsNothing()
    {
        QFETCH(bool, titleBar);
        ui::ScriptedDialogsScope dialogs;
        open();
        load("0305501", 2);
        m_w->KilitA1Click();
        const QString before = text("SELECT concat_ws('/', vize1, kilit) FROM belvokogr.tderskaydi "
                                    "WHERE ogrno = '2303050006' AND dersno = '0305501'");
        QVERIFY(m_w->Der->setCurrentRow(0));
        const QVariant stored = m_w->Der->field("VIZE1");
        // Makes sure that typing 90 really changes the row.
        QVERIFY(stored.toDouble() != 90.0);
        calls();
        type(0, "VIZE1", "90");
        if (titleBar)
            QVERIFY(m_w->close());
        else
            QTest::mouseClick(m_w->findChild<QToolButton *>("SpeedButton8"), Qt::LeftButton);
        QVERIFY(m_w->isHidden());
        QCOMPARE(m_w->result(), int(QDialog::Accepted));
        // Hiding calls no routine, and the stored score and lock stay as they were before typing.
        QCOMPARE(calls(), QStringList());
        QCOMPARE(text("SELECT concat_ws('/', vize1, kilit) FROM belvokogr.tderskaydi "
                      "WHERE ogrno = '2303050006' AND dersno = '0305501'"),
                 before);
        // The typed value stays in the row, still in edit, for the next time the window is shown.
        QCOMPARE(m_w->Der->state(), data::DataSet::Edit);
        QCOMPARE(m_w->Der->number("VIZE1"), 90.0);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        grid()->setFocus();
        // Escape cancels the edit and restores the stored value; the null check covers a score
        // that was empty.
        QTest::keyClick(grid(), Qt::Key_Escape);
        QCOMPARE(m_w->Der->state(), data::DataSet::Browse);
        QCOMPARE(m_w->Der->field("VIZE1").isNull(), stored.isNull());
        QCOMPARE(m_w->Der->field("VIZE1").toDouble(), stored.toDouble());
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
    }

    void reEvaluationUsesTheCurrentRow()
    {
        ui::ScriptedDialogsScope dialogs;
        open();
        load("0305501", 2);
        QVERIFY(m_w->Der->setCurrentRow(1));
        calls();
        // The second action works on current row 1, student 2303050007: it opens, corrects, then
        // locks again.
        m_w->PopupMenu1()->actions().at(1)->trigger(); // "Yeniden Değerlendir"
        QCOMPARE(calls(), QStringList({ "notkilidi(0305501,2023,2303050007,0)", "ogrduzelt(0305501,2,2023,2303050007)",
                                        "notkilidi(0305501,2023,2303050007,1)" }));
        QCOMPARE(text("SELECT t_skoru::text FROM belvokogr.tderskaydi WHERE ogrno = '2303050007' AND dersno = '0305501'"),
                 QStringLiteral("62.00"));
    }
};

// Runs every private slot as a test, with init before and cleanup after each one.
QTEST_MAIN(tst_Bds)
#include "tst_bds.moc"
