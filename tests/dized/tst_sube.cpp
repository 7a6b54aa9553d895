/*
 * Tests the section-assignment form (TForm2) against a fresh fixture database for each test. Every
 * test opens the form listed for course 0388101 in 2024, types a section into a row's "Şube" cell
 * and leaves the row. It then checks what the dialogs scope recorded, what the data set's state
 * and current row are, and what tderskaydi holds. The Oturum member is opened in init and reset in
 * cleanup, and the helpers read it through listed. A refused post keeps the data set in Edit on
 * the same row, and the last tests check every way out of that state.
 */
#include "DataSet.h"
#include "Dialogs.h"
#include "DizedTestSupport.h"
#include "sube.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dized;
using namespace dizedtest;
using testsupport::TestDb;

// 0388101/2024 has sections 1, 2 and 3 and twelve registrations (2403880001-12), in sections 1
// and 2 by the number's parity.
class tst_Sube : public QObject
{
    Q_OBJECT

    Oturum m_oturum;

    // Both data sets get the session before the window is shown. Null comes back when the window
    // never becomes active, so callers QVERIFY the result: the key clicks the tests send later
    // only reach the grid in an active window.
    std::unique_ptr<TForm2> listed(const QString &dersno, int yil)
    {
        auto w = std::make_unique<TForm2>();
        w->Drs->setSession(m_oturum.session());
        w->Ders->setSession(m_oturum.session());
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
        // The year and the course number are filled before the list button is clicked, because the
        // click lists by what these two fields hold.
        w->findChild<QSpinBox *>("YLL")->setValue(yil);
        w->findChild<QLineEdit *>("DN")->setText(dersno);
        w->findChild<QToolButton *>("SpeedButton3")->click();
        return w;
    }

    // The whole text of the one dialog a refused move out of locked section 1 shows; the tests
    // compare the complete dialog list with it, so any extra message fails them.
    static inline const QString LockRefusal =
        QStringLiteral("Şube kilitli, öğrenci başka şubeye aktarılamaz: 0388101 / 2024 / 1");

    // Section 1 is locked; the clerk holds every StudentDesk right but 50, the section lock's
    // switch.
    static void lockSectionOneWithoutRight50()
    {
        // Both statements run in one exec call. The DELETE in
        // aMoveOutOfALockedSectionNeedsTheLocksRight removes this row again, which gives the clerk
        // right 50 back.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.sube SET kilit = 1 WHERE dersno = '0388101' AND yil = 2024 AND subeno = 1;"
            "INSERT INTO belvokogr.kullanicihak VALUES (2, 1, '3FFDFFFFFFFC00FF')")));
    }

    static int sectionOf(const QString &ogrno)
    {
        // Reads the stored section from the table, not from the form, so a check sees only what
        // was really posted; a missing row reads as 0.
        return TestDb::scalar(QStringLiteral("SELECT subeno FROM belvokogr.tderskaydi"
                                             " WHERE ogrno = '%1' AND dersno = '0388101' AND yil = 2024")
                                  .arg(ogrno))
            .toInt();
    }

    // Types a section number into the current row's "Şube" cell and leaves the row downwards.
    static void typeSection(TForm2 &w, int row, const QString &typed)
    {
        auto *grid = w.findChild<QTableView *>("Gr");
        grid->setFocus();
        // The current index is put on the SUBENO column so that the typed keys go to the section
        // cell and not to the number or the name.
        grid->setCurrentIndex(w.Drs->index(row, w.Drs->fieldIndex("SUBENO")));
        QTest::keyClicks(grid, typed); // starts the editor with the key
        QWidget *editor = QApplication::focusWidget();
        // The first key must have opened an editor that took the focus; on a read-only cell the
        // focus stays on the grid and this check fails.
        QVERIFY(editor && editor != grid);
        QTest::keyClick(editor, Qt::Key_Return);
        // Moving down leaves the row, and that is what posts the edit; when the post is refused
        // the row stays current, and the later checks rely on that.
        QTest::keyClick(grid, Qt::Key_Down);
        QCoreApplication::processEvents(); // the grid follows a row that could not be left
    }

private slots:
    void initTestCase()
    {
        // Test mode keeps the standard locations away from the user's real settings and data
        // directories.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // A new fixture database for each test, so a section written by one test never reaches the
        // next; the session is opened on it afterwards.
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(m_oturum.ac());
    }

    void cleanup()
    {
        m_oturum.sec.reset();
        m_oturum.panel.reset();
    }

    void listsTheCoursesRegistrations()
    {
        ui::ScriptedDialogsScope dialogs;
        auto w = listed("0388101", 2024);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Öğrenci Şube Belirleme"));
        // Only the lower bound is checked: a year of 2020 or earlier must still be selectable.
        QCOMPARE(w->findChild<QSpinBox *>("YLL")->minimum() <= 2020, true);
        QCOMPARE(w->Drs->recordCount(), 12);
        QCOMPARE(w->Drs->value(0, "OGRNO").toString(), QStringLiteral("2403880001"));
        QCOMPARE(w->Drs->value(0, "ADI").toString(), QStringLiteral("ARDA ÖNER"));
        // Three columns: number and name read-only, the section editable.
        auto *grid = w->findChild<QTableView *>("Gr");
        QStringList shown;
        // Walks the header in visual order and maps each position to its logical column, so the
        // list holds the visible titles as the clerk reads them from left to right.
        for (int v = 0; v < w->Drs->columnCount(); ++v) {
            const int logical = grid->horizontalHeader()->logicalIndex(v);
            if (!grid->isColumnHidden(logical))
                shown.append(w->Drs->headerData(logical, Qt::Horizontal).toString());
        }
        QCOMPARE(shown, QStringList({"Ögr.NO", "Adı SOYADI", "Şube"}));
        QVERIFY(dialogs->shown.isEmpty());

        // An unknown course lists nothing and says nothing.
        auto none = listed("0000000", 2024);
        QVERIFY(none);
        QCOMPARE(none->Drs->recordCount(), 0);
        QVERIFY(dialogs->shown.isEmpty());
    }

    void aChangedSectionIsWrittenOnLeavingTheRow()
    {
        ui::ScriptedDialogsScope dialogs;
        auto w = listed("0388101", 2024);
        QVERIFY(w);
        QCOMPARE(sectionOf("2403880001"), 1);
        // Registration 2403880001 is odd and so in section 1; typing 2 on row 0 and moving down
        // writes section 2 and makes row 1 current.
        typeSection(*w, 0, "2");
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(sectionOf("2403880001"), 2);
        QCOMPARE(w->Drs->currentRow(), 1);
        // The number and the name do not take an editor.
        auto *grid = w->findChild<QTableView *>("Gr");
        grid->setCurrentIndex(w->Drs->index(1, w->Drs->fieldIndex("OGRNO")));
        // A key typed on the OGRNO cell opens no editor, so the data set stays in Browse.
        QTest::keyClicks(grid, "9");
        QCOMPARE(w->Drs->state(), data::DataSet::Browse);
    }

    void aMissingSectionIsRefused()
    {
        ui::ScriptedDialogsScope dialogs;
        auto w = listed("0388101", 2024);
        QVERIFY(w);
        // The course has only sections 1 to 3, so 7 is refused: one message, nothing stored, and
        // the row stays in Edit at row 0.
        typeSection(*w, 0, "7");
        QCOMPARE(dialogs->texts(), QStringList{"Şube bulunamadı: 0388101 / 2024 / 7"});
        QCOMPARE(sectionOf("2403880001"), 1);
        QCOMPARE(w->Drs->state(), data::DataSet::Edit);
        QCOMPARE(w->Drs->currentRow(), 0);
        // Mended, it is written when the row is left.
        typeSection(*w, 0, "3");
        QCOMPARE(dialogs->texts().size(), 1);
        QCOMPARE(sectionOf("2403880001"), 3);
        QCOMPARE(w->Drs->currentRow(), 1);
    }

    void aMoveOutOfALockedSectionNeedsTheLocksRight()
    {
        lockSectionOneWithoutRight50();
        ui::ScriptedDialogsScope dialogs;
        auto w = listed("0388101", 2024);
        QVERIFY(w);
        typeSection(*w, 0, "2");
        QCOMPARE(dialogs->texts(), QStringList{LockRefusal});
        QCOMPARE(sectionOf("2403880001"), 1);
        QCOMPARE(w->Drs->state(), data::DataSet::Edit);
        QCOMPARE(w->Drs->currentRow(), 0);
        // With right 50 the same move is written when the row is left.
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.kullanicihak WHERE userno = 1 AND programid = 2")));
        QTest::keyClick(w->findChild<QTableView *>("Gr"), Qt::Key_Down);
        QCOMPARE(dialogs->texts().size(), 1);
        QCOMPARE(sectionOf("2403880001"), 2);
        QCOMPARE(w->Drs->currentRow(), 1);
    }

    // After the refusal nothing tries the post again: Escape gives the edit up, "Listele"
    // reads the list again, "Çıkış" and the title bar's close hide the window.
    void aRefusedRowNeverTrapsTheClerk_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Listele") << "SpeedButton3";
        QTest::newRow("Çıkış") << "SpeedButton2";
        QTest::newRow("title bar") << "close";
    }
    void aRefusedRowNeverTrapsTheClerk()
    {
        QFETCH(QString, way);
        lockSectionOneWithoutRight50();
        ui::ScriptedDialogsScope dialogs;
        auto w = listed("0388101", 2024);
        QVERIFY(w);
        typeSection(*w, 0, "2");
        QCOMPARE(dialogs->texts(), QStringList{LockRefusal});
        QCOMPARE(w->Drs->state(), data::DataSet::Edit);
        auto *grid = w->findChild<QTableView *>("Gr");
        // Escape cancels the edit in the grid; the two buttons are clicked with the mouse at their
        // centres, and "close" uses the window's close, which must accept.
        if (way == u"escape") {
            QTest::keyClick(grid, Qt::Key_Escape);
        } else if (way == u"close") {
            QVERIFY(w->close());
        } else {
            auto *button = w->findChild<QToolButton *>(way);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        QCOMPARE(dialogs->texts().size(), 1);
        QCOMPARE(sectionOf("2403880001"), 1);
        // Only "Çıkış" and the title-bar close hide the window, and both leave it with the
        // Accepted result; Escape and "Listele" keep it open.
        const bool leaves = way == u"SpeedButton2" || way == u"close";
        QCOMPARE(w->isHidden(), leaves);
        if (leaves) {
            QCOMPARE(w->result(), int(QDialog::Accepted));
            return;
        }
        // The stored value shows again, in the data set and in the grid.
        QCOMPARE(w->Drs->state(), data::DataSet::Browse);
        QCOMPARE(w->Drs->recordCount(), 12);
        // Both the data set and the grid's model read back section 1, which shows that the refused
        // value was dropped and not just hidden.
        const QModelIndex cell = w->Drs->index(0, w->Drs->fieldIndex("SUBENO"));
        QCOMPARE(w->Drs->data(cell).toInt(), 1);
        QCOMPARE(grid->model()->data(cell).toInt(), 1);
    }
};

// Creates the QApplication that the widget tests need, and runs every private slot.
QTEST_MAIN(tst_Sube)
#include "tst_sube.moc"
