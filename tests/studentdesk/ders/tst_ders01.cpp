/*
 * Tests the course-registration window against a test database. It covers student lookup and its
 * refusals, messages and lock-down look; the header and panels that follow the loaded student;
 * score editing and posting, with the database computing average and letter; the lock switches;
 * tool windows; storing photos and honour certificates; keys; connection loss; and how the window
 * fits the screen. initTestCase creates the database once for the whole run, so tests that change
 * shared rows set them back themselves. Each test builds a Desk, which logs a user on and hands
 * the rights to the window, then drives the window through lookup and go. It reads results back
 * from widgets, the shown data set and SQL.
 */
#include "AtMessage.h"
#include "GridRows.h"
#include "ConnectionCut.h"
#include "DataSet.h"
#include "Ders01.h"
#include "DersRules.h"
#include "Dialogs.h"
#include "LogonScheme.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "ShellLogon.h"
#include "Session.h"
#include "TestDb.h"
#include "ValueGuard.h"
#include "ValueGuardCheck.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSqlQuery>
#include <QLayout>
#include <QTableView>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

using namespace studentdesk;
using testsupport::TestDb;

namespace {

// The extra message for an archived student who is not registered in the graduates' system, kept
// exactly as the window must show it.
const QString GraduatesMessage = QStringLiteral(
    "ÖĞRENCİ MEZUN BİLGİ SİSTEMİNE KAYIT OLMAMIŞ. LÜTFEN ÖĞRENCİYİ, https://mezun.belvok.edu.tr "
    "ADRESİNE KAYIT OLMASINI SAĞLAYINIZ..");

// These are the plain passwords of the test users; the logon is given their MD5Hex13 form. Any
// name other than the first two gets the last password.
QString typedPassword(const QString &user)
{
    if (user == QLatin1String("tmemur"))
        return QStringLiteral("Şifre.1");
    if (user == QLatin1String("tozel"))
        return QStringLiteral("Ozel.1");
    return QStringLiteral("Yonetici.1");
}

// The window as the main window hands it over: its rights component on a logged-on session.
struct Desk : testsupport::ShellLogon
{
    // As a member, the window is built after the ShellLogon base, so the session exists before the
    // constructor body hands the rights over.
    TDers w;

    explicit Desk(const QString &user)
        : ShellLogon(user, shell::MD5Hex13(typedPassword(user)), 2)
    {
        // A failed logon aborts the whole run through qFatal, since no test can work without a
        // session.
        if (!ok)
            qFatal("logon failed");
        w.Sc->setSecurity(&sec);
        // FormShow is called directly, so the rights apply without the window being shown; tests
        // that need it on screen show it themselves.
        w.FormShow();
    }

    template<typename T> T *get(const char *name) { return w.findChild<T *>(QString::fromLatin1(name)); }
    QAction *act(const char *name) { return get<QAction>(name); }

    // Types the number and calls the key handler directly, standing in for Enter. This needs
    // neither focus nor a visible window.
    void lookup(const QString &ogrno)
    {
        get<QLineEdit>("Ono")->setText(ogrno);
        w.OnoKeyPress();
    }
    // Makes the registration course/year current in the shown list.
    bool go(const QString &dersno, int yil)
    {
        // Scans the shown list for the first row with this course number and year. It returns
        // false when nothing matches, or when setting that row fails or leaves another row
        // current.
        data::DataSet *l = w.shownList();
        for (int r = 0; r < l->recordCount(); ++r) {
            if (l->value(r, "DERSNO").toString() == dersno && l->value(r, "YIL").toInt() == yil)
                return l->setCurrentRow(r) && l->currentRow() == r;
        }
        return false;
    }
    // Lists the shown rows in their own order as course/year, for example "0301102/2024", so
    // filters can be compared as whole lists.
    QStringList rows()
    {
        QStringList out;
        data::DataSet *l = w.shownList();
        for (int r = 0; r < l->recordCount(); ++r)
            out << l->value(r, "DERSNO").toString() + QLatin1Char('/') + l->value(r, "YIL").toString();
        return out;
    }
};

// What the window said, without the file dialogs it opened.
QStringList said(const ui::ScriptedDialogs &d)
{
    // File dialogs are recorded with kind "open". Leaving them out keeps only the messages and
    // questions, so the photo test can compare those alone.
    QStringList out;
    for (const auto &m : d.shown) {
        if (m.kind != QLatin1String("open"))
            out << m.text;
    }
    return out;
}

} // namespace

class tst_Ders01 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Test mode keeps standard paths apart from the user's real folders. The current folder
        // moves to the temporary one, so files the window writes, such as Foto.jpg, land there.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        // create returns an empty string on failure, which stops the run here.
        QVERIFY(!TestDb::create().isEmpty());
        ui::installValueGuard(*qApp);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QStringList>("messages");
        // loaded means the window holds the student afterwards; lockedDown means the archived
        // look, with tabs disabled, the third tool bar hidden and a red background.
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("lockedDown");
        QTest::newRow("not found") << "tyonetici" << "9999999999"
                                   << QStringList { "Öğrenci Bulunamadı.." } << false << false;
        QTest::newRow("archived") << "tyonetici" << "2003010003"
                                  << QStringList { "Öğrenci Arşivlenmiş.." } << true << true;
        QTest::newRow("archived, not in graduates' system")
            << "tyonetici" << "1903010004"
            << QStringList { "Öğrenci Arşivlenmiş..", GraduatesMessage } << true << true;
        // A user without the right on the student's department gets only the refusal, and no
        // student is loaded.
        QTest::newRow("no right on the department")
            << "tmemur" << "2003020001" << QStringList { "Öğrenciyi Görme Hakkınız YOK. !..." }
            << false << false;
        QTest::newRow("normal") << "tyonetici" << "2003010001" << QStringList() << true << false;
        // The fee lock raises its message but still loads the student normally, with no lock-down.
        QTest::newRow("fee lock") << "tmemur" << "2103010002" << QStringList { "Harç Kilidi Var..." }
                                  << true << false;
    }
    void lookup()
    {
        QFETCH(QString, user);
        QFETCH(QString, ogrno);
        QFETCH(QStringList, messages);
        QFETCH(bool, loaded);
        QFETCH(bool, lockedDown);
        ui::ScriptedDialogsScope dialogs;
        Desk d(user);
        // A student loaded before keeps nothing of his on a failed lookup.
        d.lookup(QStringLiteral("2003010001"));
        // Only the second lookup's dialogs are compared.
        dialogs->clear();
        d.lookup(ogrno);
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(d.w.hasStudent(), loaded);
        QCOMPARE(d.w.panelText(0), loaded ? ogrno : QString());
        QCOMPARE(d.act("Bt5")->isEnabled(), loaded);
        QCOMPARE(!d.get<QTabWidget>("Pg1")->isEnabled(), lockedDown);
        QCOMPARE(d.get<QToolBar>("Tb3")->isHidden(), lockedDown);
        QCOMPARE(!d.act("Bt3")->isVisible(), lockedDown);
        // The red background must appear exactly in the locked-down rows, and nowhere else.
        QCOMPARE(d.get<QWidget>("P1")->palette().color(QPalette::Window) == QColor(Qt::red), lockedDown);
        if (!loaded)
            QCOMPARE(d.w.shownList()->recordCount(), 0);
        if (lockedDown) // archived students show with letter type 0
            QCOMPARE(d.w.OgrHarfTipi, 0);
    }

    void normalLookupHeader()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2003010001"));
        QCOMPARE(d.w.panelText(1), QStringLiteral("AHMET"));
        QCOMPARE(d.get<QLabel>("SNF")->text(), QStringLiteral("SINIFI : 3"));
        // With HarfModu 1, the letter list starts at AA and its widget is shown; the student has
        // five registrations.
        QCOMPARE(d.w.HarfModu, 1);
        QCOMPARE(d.get<QComboBox>("Harfler")->itemText(0), QStringLiteral("AA"));
        QVERIFY(!d.get<QWidget>("Hr")->isHidden());
        QCOMPARE(d.rows().size(), 5);
        // Summer-school filter and the year box.
        d.get<QCheckBox>("CheckBox1")->setChecked(true);
        // Each change is followed by the click handler, which rebuilds the shown rows from both
        // the check box and the year box. With summer checked only the 2024 row is left; unchecked
        // with year 2023, only the 2023 row is left.
        d.w.CheckBox1Click();
        QCOMPARE(d.rows(), QStringList { "0301102/2024" });
        d.get<QCheckBox>("CheckBox1")->setChecked(false);
        d.get<QSpinBox>("yilb")->setValue(2023);
        d.w.CheckBox1Click();
        QCOMPARE(d.rows(), QStringList { "0301101/2023" });
        // A pass-grade department hides the letter drop-down.
        d.get<QSpinBox>("yilb")->setValue(0);
        d.lookup(QStringLiteral("2003020001"));
        // This student's department uses pass grades, so HarfModu is 0 and the letter widget is
        // hidden.
        QCOMPARE(d.w.HarfModu, 0);
        QVERIFY(d.get<QWidget>("Hr")->isHidden());
    }

    void webLock_data()
    {
        QTest::addColumn<int>("kilit");
        // One row for each lock value from 1 to 9.
        for (int k = 1; k <= 9; ++k)
            QTest::newRow(qPrintable(QString::number(k))) << k;
    }
    void webLock()
    {
        QFETCH(int, kilit);
        // The lock goes on a student that other tests also use, and the last line sets it back to
        // 0.
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.togrenci SET kilit = %1 WHERE ogrno = '2003020001'").arg(kilit)));
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2003020001"));
        // dersWebLockMessage gives the expected text. It is empty for a value that raises no
        // message, and then no dialog is expected.
        const QString msg = dersWebLockMessage(kilit);
        QCOMPARE(dialogs->texts(), msg.isEmpty() ? QStringList() : QStringList { msg });
        // The radio button named after the value must be checked, and the one for 9 is labelled
        // ".".
        auto *item = d.get<QRadioButton>(qPrintable(QStringLiteral("Kilit%1").arg(kilit)));
        QVERIFY(item->isChecked());
        if (kilit == 9)
            QCOMPARE(item->text(), QStringLiteral("."));
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.togrenci SET kilit = 0 WHERE ogrno = '2003020001'")));
    }

    // The header names only the student the window holds: while a lookup's messages are up,
    // the student shown before is gone from the status bar and the class label; a web-lock
    // message comes once the new student is loaded, under his own name.
    void headerDuringMessages_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("ownHeader"); // the new student's header under his messages
        QTest::newRow("archived") << "tyonetici" << "2003010003"
                                  << QStringList { "Öğrenci Arşivlenmiş.." } << false;
        QTest::newRow("archived, not in graduates' system")
            << "tyonetici" << "1903010004" << QStringList { "Öğrenci Arşivlenmiş..", GraduatesMessage }
            << false;
        QTest::newRow("not found") << "tyonetici" << "9999999999"
                                   << QStringList { "Öğrenci Bulunamadı.." } << false;
        QTest::newRow("fee lock") << "tmemur" << "2103010002" << QStringList { "Harç Kilidi Var..." }
                                  << true;
    }
    void headerDuringMessages()
    {
        QFETCH(QString, user);
        QFETCH(QString, ogrno);
        QFETCH(QStringList, messages);
        QFETCH(bool, ownHeader);
        // Unlike the scripted scope, this scope calls look for each dialog as it appears, so the
        // test can read the header while the message is up.
        testsupport::WatchedDialogsScope dialogs;
        Desk d(user);
        d.w.show();
        d.lookup(QStringLiteral("2003010001"));
        QCOMPARE(d.w.panelText(1), QStringLiteral("AHMET"));
        QCOMPARE(d.get<QLabel>("SNF")->text(), QStringLiteral("SINIFI : 3"));
        dialogs->clear();
        // The header as the clerk sees it: the number panel, the name panel and the class label.
        auto header = [&d] {
            return QStringList { d.w.panelText(0), d.w.panelText(1), d.get<QLabel>("SNF")->text() };
        };
        QList<QStringList> seen;
        dialogs->look = [&](const QString &) { seen << header(); };
        d.lookup(ogrno);
        QCOMPARE(dialogs->texts(), messages);
        // The emptied header has both panels blank and the class label with nothing after its
        // prefix.
        const QStringList none { QString(), QString(), QStringLiteral("SINIFI : ") };
        // When the new student's own header is expected, it is read after the lookup and must
        // start with his number.
        const QStringList expected = ownHeader ? header() : none;
        if (ownHeader)
            QCOMPARE(expected.first(), ogrno);
        // Every message must have seen this same header, one entry per message shown.
        QCOMPARE(seen, QList<QStringList>(messages.size(), expected));
        // No text anywhere in the window may still hold the previous student's name once the
        // lookup is over.
        QVERIFY(testsupport::textsHolding(&d.w, { "AHMET" }).isEmpty());
    }

    // A search given up leaves the window without a student: no header, no class, no buttons.
    void cancelledSearchEmptiesTheHeader()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.w.show();
        d.lookup(QStringLiteral("2003010001"));
        QVERIFY(d.w.hasStudent());
        int searches = 0;
        QString duringSearch;
        // The search is replaced so no real search window opens. Returning false stands for a
        // cancelled search, and the panels are read while the search runs.
        d.w.openSearch = [&] {
            ++searches;
            duringSearch = d.w.panelText(0) + d.w.panelText(1);
            return false;
        };
        auto *search = d.get<QAbstractButton>("SpeedButton9");
        // A real mouse click at the button's centre goes through the widget's own event handling
        // instead of calling a slot.
        QTest::mouseClick(search, Qt::LeftButton, {}, search->rect().center());
        QCOMPARE(searches, 1);
        QCOMPARE(duringSearch, QString());
        QVERIFY(!d.w.hasStudent());
        QCOMPARE(d.w.panelText(0), QString());
        QCOMPARE(d.w.panelText(1), QString());
        QCOMPARE(d.get<QLabel>("SNF")->text(), QStringLiteral("SINIFI : "));
        QVERIFY(!d.act("Bt5")->isEnabled());
        QVERIFY(dialogs->texts().isEmpty());
    }

    void archivedThenNormal_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("certificates"); // rights 41 and 42
        QTest::newRow("clerk with document rights") << "tmemur" << true;
        QTest::newRow("user without them") << "tozel" << false;
    }
    void archivedThenNormal()
    {
        QFETCH(QString, user);
        QFETCH(bool, certificates);
        ui::ScriptedDialogsScope dialogs;
        Desk d(user);
        d.lookup(QStringLiteral("2003010003"));
        QVERIFY(!d.get<QTabWidget>("Pg1")->isEnabled());
        // A normal student after an archived one must undo the lock-down: tabs enabled again, and
        // the background back to the window's button colour.
        d.lookup(QStringLiteral("2003010001"));
        QVERIFY(d.get<QTabWidget>("Pg1")->isEnabled());
        QCOMPARE(d.get<QWidget>("P1")->palette().color(QPalette::Window),
                 d.w.palette().color(QPalette::Button));
        // After the lock-down is undone, the two certificate actions show only for a user holding
        // those rights.
        QCOMPARE(d.act("Bt3")->isVisible(), certificates);
        QCOMPARE(d.act("Bt4")->isVisible(), certificates);
        QVERIFY(!d.get<QToolBar>("Tb3")->isHidden()); // right 30 for both
    }

    void editPanelFollowsLocks()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2003010001"));
        // The expected editability of the edit panel for each registration, taken from its locks
        // in the test data. The list goes back to 0301101/2024 at the end, which shows the panel
        // follows every move in either direction.
        const struct { const char *dersno; int yil; bool editable; } rows[] = {
            { "0301101", 2023, false }, { "0301101", 2024, true }, { "0301102", 2024, false },
            { "0301201", 2024, false }, { "0301100", 2024, true }, { "0301101", 2024, true }
        };
        for (const auto &r : rows) {
            QVERIFY(d.go(QString::fromLatin1(r.dersno), r.yil));
            QCOMPARE(d.get<QWidget>("NotPanel")->isEnabled(), r.editable);
        }
    }

    // The registration clicked at the bottom of the grid, cut in half, is the one highlighted,
    // the one the panel edits and the one stored, however the grid scrolls under the click.
    void clickedHalfRowIsEdited()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.w));
        d.lookup(QStringLiteral("2003010001"));
        auto *grid = d.get<QTableView>("NotEkr");
        data::DataSet *l = d.w.shownList();
        // An editable registration with rows above and below it.
        int row = -1;
        // Only rows 1 to count - 2 are tried, so the chosen row has a row above and below it; the
        // first row whose edit panel is enabled is taken.
        for (int r = 1; r + 1 < l->recordCount() && row < 0; ++r) {
            QVERIFY(l->setCurrentRow(r));
            if (d.get<QWidget>("NotPanel")->isEnabled())
                row = r;
        }
        QVERIFY2(row > 0, qPrintable(d.rows().join(' ')));
        // The course and year of the chosen row are kept, so its database row can be found after
        // the edit.
        const QString dersno = l->text("DERSNO");
        const QString yil = l->text("YIL");
        // Row 0 is made current again, so the click itself has to move the selection to the
        // target.
        QVERIFY(l->setCurrentRow(0));
        const QPoint at = testsupport::halfVisibleRow(grid, row, qMin(row, 3));
        // A null point means no half-visible position could be found for the row.
        QVERIFY(!at.isNull());
        // The scroll bar must not be at its end, so the grid can still scroll when it brings the
        // row into view.
        QVERIFY(grid->verticalScrollBar()->value() < grid->verticalScrollBar()->maximum());
        // The row counts only if every selected index is on it, the selection is not empty, and
        // both the data set and the grid's current index agree on it.
        const auto onRow = [&] {
            const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
            for (const QModelIndex &i : selected)
                if (i.row() != row)
                    return false;
            return !selected.isEmpty() && l->currentRow() == row && grid->currentIndex().row() == row;
        };
        // Checked after the press and again after the release, since the grid scrolling between
        // the two could move the selection under the pointer.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(onRow());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(onRow());
        QVERIFY(d.get<QWidget>("NotPanel")->isEnabled());
        // The grid brings the row into sight a moment later; nothing else moves.
        QTRY_VERIFY(grid->visualRect(l->index(row, 0)).bottom() < grid->viewport()->height());
        QVERIFY(onRow());
        QCOMPARE(l->text("DERSNO"), dersno);
        // The next row's VIZE1 is saved first, to show that the edit did not land on the
        // neighbouring row.
        const QVariant nextBefore = row + 1 < l->recordCount() ? l->value(row + 1, "VIZE1") : QVariant();
        for (const char *box : { "edVIZE1", "edFINAL1" }) {
            auto *edit = d.get<QDoubleSpinBox>(box);
            edit->setFocus();
            edit->selectAll();
            // Selecting all first makes the typed text replace the old value: 65 goes into VIZE1
            // and 70 into FINAL1.
            QTest::keyClicks(edit, QLatin1String(qstrcmp(box, "edVIZE1") == 0 ? "65" : "70"));
        }
        QTest::mouseClick(d.get<QToolButton>("LMDDBSpeedButton1"), Qt::LeftButton);
        QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join('|')));
        // The stored row, found by the kept course and year, must read "65/70".
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT concat(vize1, '/', final1) FROM belvokogr.tderskaydi "
                     "WHERE ogrno = '2003010001' AND dersno = '%1' AND yil = %2").arg(dersno, yil)).toString(),
                 QStringLiteral("65/70"));
        if (row + 1 < l->recordCount())
            QCOMPARE(l->value(row + 1, "VIZE1"), nextBefore);
        QVERIFY(onRow());
    }

    // A wheel notch over the V1 box, focused or not, and the arrow keys in it change no score:
    // clicking another row stores nothing. The term box, a spin edit, steps only while it has
    // the focus.
    void wheelOverScores()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.w.show();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        d.lookup(QStringLiteral("2003010001"));
        QVERIFY(d.go(QStringLiteral("0301100"), 2024));
        data::DataSet *l = d.w.shownList();
        const int row = l->currentRow();
        const QString where = QStringLiteral(
            " FROM belvokogr.tderskaydi WHERE ogrno = '2003010001' AND dersno = '0301100' AND yil = 2024");
        // The old score is read as text, with '-' standing for NULL, so a NULL score can be
        // compared too.
        const QString before = TestDb::scalar(QStringLiteral("SELECT coalesce(vize1::text, '-')") + where).toString();
        auto *v1 = d.get<QDoubleSpinBox>("edVIZE1");
        const QString shown = v1->text();
        QVERIFY(!v1->hasFocus());
        // A wheel notch over the unfocused box must neither change its text nor take the focus.
        testsupport::wheelOver(v1, 1);
        QCOMPARE(v1->text(), shown);
        QVERIFY(!v1->hasFocus());
        v1->setFocus();
        QTRY_VERIFY(v1->hasFocus());
        // Once focused, neither the wheel nor Up may step the score.
        testsupport::wheelOver(v1, 1);
        QTest::keyClick(v1, Qt::Key_Up);
        QCOMPARE(v1->text(), shown);
        // Browse shows no edit was started, so moving to another row has nothing to post.
        QCOMPARE(l->state(), data::DataSet::Browse);
        auto *grid = d.get<QTableView>("NotEkr");
        // The neighbour is the row above, or the row below when the current row is the first.
        const int other = row > 0 ? row - 1 : row + 1;
        QVERIFY(testsupport::clickRow(grid, other));
        QCOMPARE(l->currentRow(), other);
        QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT coalesce(vize1::text, '-')") + where).toString(), before);

        auto *term = d.get<QSpinBox>("Dnm");
        const int value = term->value();
        testsupport::wheelOver(term, 1);
        QCOMPARE(term->value(), value);
        term->setFocus();
        QTRY_VERIFY(term->hasFocus());
        testsupport::wheelOver(term, 1);
        // The term box steps up by one on a focused notch, and Down steps it back.
        QCOMPARE(term->value(), value + 1);
        QTest::keyClick(term, Qt::Key_Down);
        QCOMPARE(term->value(), value);
    }

    void postedScoreComesBack()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2003010001"));
        QVERIFY(d.go(QStringLiteral("0301100"), 2024));
        d.get<QDoubleSpinBox>("edVIZE1")->setValue(70);
        d.get<QDoubleSpinBox>("edFINAL1")->setValue(80);
        // The edit is posted and then the second button is pressed. The list must then hold the
        // values the database computed.
        d.get<QToolButton>("LMDDBSpeedButton1")->click();
        d.get<QToolButton>("LMDDBSpeedButton3")->click();
        QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join('|')));
        data::DataSet *l = d.w.shownList();
        QCOMPARE(l->text("DERSNO"), QStringLiteral("0301100"));
        QCOMPARE(l->number("GN"), 76.0); // 70 x 40% + 80 x 60%
        // BB is the letter expected for 76 under this student's letter type.
        QCOMPARE(l->text("HRR"), QStringLiteral("BB"));
        QCOMPARE(d.get<QDoubleSpinBox>("edGN")->value(), 76.0);
        QCOMPARE(d.get<QDoubleSpinBox>("edVZORT")->value(), 70.0);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT gn FROM belvokogr.tderskaydi WHERE ogrno = '2003010001' AND dersno = '0301100'")).toInt(), 76);
    }

    // A lock was closed by another clerk after the list was read: the database refuses the
    // post by the lock's name, nothing is written, and the row stays in edit with what the
    // clerk typed.
    void refusedPostSaysWhy_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("refusal");
        // Each statement takes the lock value as %1: 1 closes the lock after the score is typed,
        // and 0 opens it again afterwards.
        QTest::newRow("grade lock") << "UPDATE belvokogr.tderskaydi SET kilit = %1 WHERE ogrno = '2003010001' AND dersno = '0301100' AND yil = 2024"
                                    << "Not kilitli, not değiştirilemez: 2003010001 / 0301100 / 2024";
        QTest::newRow("course lock") << "UPDATE belvokogr.tders SET kilit = %1 WHERE dersno = '0301100' AND yil = 2024"
                                     << "Ders kilitli, not değiştirilemez: 0301100 / 2024";
        QTest::newRow("section lock") << "UPDATE belvokogr.sube SET kilit = %1 WHERE dersno = '0301100' AND yil = 2024 AND subeno = 1"
                                      << "Şube kilitli, not değiştirilemez: 0301100 / 2024 / 1";
    }
    void refusedPostSaysWhy()
    {
        QFETCH(QString, lock);
        QFETCH(QString, refusal);
        ui::ScriptedDialogsScope dialogs;
        // Scores by right 34, none of the evaluation or special-exam rights that write past a lock.
        Desk d(QStringLiteral("tozel"));
        d.w.show();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        d.lookup(QStringLiteral("2003010001"));
        QVERIFY(d.go(QStringLiteral("0301100"), 2024));
        QVERIFY(d.get<QWidget>("NotPanel")->isEnabled());
        const QString row = QStringLiteral(" FROM belvokogr.tderskaydi WHERE ogrno = '2003010001' AND dersno = '0301100' AND yil = 2024");
        // concat_ws skips NULLs, so final and average compare correctly whether or not they are
        // set.
        const QString before = TestDb::scalar(QStringLiteral("SELECT concat_ws('/', final1, gn)") + row).toString();
        auto *final1 = d.get<QDoubleSpinBox>("edFINAL1");
        final1->setFocus();
        final1->selectAll();
        QTest::keyClicks(final1, QStringLiteral("99"));
        // The list is already in Edit before the lock closes, so the refusal comes only when the
        // edit is posted.
        QCOMPARE(d.w.shownList()->state(), data::DataSet::Edit);
        QVERIFY(TestDb::exec(lock.arg(1)));
        // The guard opens the lock again even if a check below fails, so later tests find it open.
        const auto unlock = qScopeGuard([&] { TestDb::exec(lock.arg(0)); });
        QTest::mouseClick(d.get<QToolButton>("LMDDBSpeedButton1"), Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { refusal });
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT concat_ws('/', final1, gn)") + row).toString(), before);
        QCOMPARE(d.w.shownList()->state(), data::DataSet::Edit);
        // The typed 99 survives the refusal, both in the box and in the data set's edit state.
        QCOMPARE(final1->value(), 99.0);
    }

    // A score emptied in its box (or typed as -1, the box's blank minimum) is posted as NULL,
    // and the database computes the average and letter without it.
    void scoreCleared_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("emptied") << QString();
        QTest::newRow("-1 typed") << QStringLiteral("-1");
    }
    void scoreCleared()
    {
        QFETCH(QString, typed);
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.w.show();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        d.lookup(QStringLiteral("2003010001"));
        QVERIFY(d.go(QStringLiteral("0301100"), 2024));
        d.get<QDoubleSpinBox>("edVIZE1")->setValue(70);
        d.get<QDoubleSpinBox>("edFINAL1")->setValue(20);
        d.get<QDoubleSpinBox>("edBUT1")->setValue(90);
        d.get<QToolButton>("LMDDBSpeedButton1")->click();
        const QString row = QStringLiteral(" FROM belvokogr.tderskaydi WHERE ogrno = '2003010001' AND dersno = '0301100' AND yil = 2024");
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT gn") + row).toInt(), 82); // 70 x 40% + 90 x 60%

        auto *bt = d.get<QDoubleSpinBox>("edBUT1");
        bt->setFocus();
        QVERIFY(bt->hasFocus());
        // Ctrl+A then Backspace empties the box, and then either nothing or "-1" is typed.
        QTest::keyClick(bt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(bt, Qt::Key_Backspace);
        QTest::keyClicks(bt, typed);
        // Tab takes the focus out of the box so it commits its text; both inputs must leave it
        // showing blank.
        QTest::keyClick(bt, Qt::Key_Tab);
        QCOMPARE(bt->text().trimmed(), QString());
        d.get<QToolButton>("LMDDBSpeedButton1")->click();
        d.get<QToolButton>("LMDDBSpeedButton3")->click();
        QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join('|')));

        QVERIFY(TestDb::scalar(QStringLiteral("SELECT but1 IS NULL") + row).toBool());
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT gn") + row).toInt(), 40); // 70 x 40% + 20 x 60%
        // The expected letter is looked up independently: the lowest-numbered letter whose bounds
        // hold 40, in the letter type of the student's department row.
        const int letter = TestDb::scalar(QStringLiteral(
            "SELECT d.no FROM belvokogr.harfdeger d, belvokogr.togrenci e, belvokogr.zirud z "
            "WHERE e.ogrno = '2003010001' AND z.bolumsirano = e.bolumu AND d.harftip = z.hrftip "
            "AND 40 BETWEEN d.altsinir AND d.ustsinir ORDER BY d.no LIMIT 1")).toInt();
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT harf") + row).toInt(), letter);
        QCOMPARE(d.get<QDoubleSpinBox>("edGN")->value(), 40.0);
        // Both the data set and the box show the cleared score as empty, not as -1.
        QVERIFY(d.w.shownList()->isNull("BUT1"));
        QCOMPARE(bt->text().trimmed(), QString());
    }

    void lockSwitches()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2003010001"));
        // Course lock: opens for every student of the course, then closes again.
        QVERIFY(d.go(QStringLiteral("0301101"), 2023));
        // A '*' marks a closed lock and a space an open one.
        QCOMPARE(d.w.shownList()->text("DKILIT"), QStringLiteral("*"));
        d.w.Bt11Click();
        QCOMPARE(d.w.shownList()->text("DKILIT"), QStringLiteral(" "));
        QCOMPARE(TestDb::scalar("SELECT kilit FROM belvokogr.tders WHERE dersno = '0301101' AND yil = 2023").toInt(), 0);
        {
            // A second Desk that reads another student of the course sees the lock open, which
            // shows it was stored for the course and not only for this row.
            Desk other(QStringLiteral("tyonetici"));
            other.lookup(QStringLiteral("2003010003"));
            QVERIFY(other.go(QStringLiteral("0301101"), 2023));
            QCOMPARE(other.w.shownList()->text("DKILIT"), QStringLiteral(" "));
        }
        dialogs->clear();
        d.w.Bt11Click();
        QCOMPARE(d.w.shownList()->text("DKILIT"), QStringLiteral("*"));
        // Closing the course lock again also disables the edit panel on that row.
        QVERIFY(!d.get<QWidget>("NotPanel")->isEnabled());
        // Section lock of an open row closes it and the panel follows.
        QVERIFY(d.go(QStringLiteral("0301100"), 2024));
        QVERIFY(d.get<QWidget>("NotPanel")->isEnabled());
        d.w.Bt12Click();
        QCOMPARE(d.w.shownList()->text("SKILIT"), QStringLiteral("*"));
        QVERIFY(!d.get<QWidget>("NotPanel")->isEnabled());
        QCOMPARE(TestDb::scalar("SELECT kilit FROM belvokogr.sube WHERE dersno = '0301100' AND yil = 2024 AND subeno = 1").toInt(), 1);
        d.w.Bt12Click();
        QCOMPARE(d.w.shownList()->text("SKILIT"), QStringLiteral(" "));
        // Grade lock: only this student's row.
        QVERIFY(d.go(QStringLiteral("0301102"), 2024));
        // This row's grade lock starts closed, and each press toggles it in both the list and the
        // database.
        d.w.Bt13Click();
        QCOMPARE(d.w.shownList()->text("NKILIT"), QStringLiteral(" "));
        QCOMPARE(TestDb::scalar("SELECT kilit FROM belvokogr.tderskaydi WHERE ogrno = '2003010001' AND dersno = '0301102'").toInt(), 0);
        d.w.Bt13Click();
        QCOMPARE(d.w.shownList()->text("NKILIT"), QStringLiteral("*"));
        QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join('|')));
    }

    void courseTypeWindows()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2203010005"));
        QVERIFY(d.go(QStringLiteral("0301390"), 2022));
        // Each of these three courses makes the double-click open a different tool window, filled
        // with that row's own data.
        d.w.NotEkrDblClick();
        QVERIFY(!d.w.KomDetEkr()->isHidden());
        QCOMPARE(d.w.KomDet->recordCount(), 2);
        QCOMPARE(d.w.KomDet->text("DERSADI"), QStringLiteral("Anatomi"));
        QVERIFY(d.go(QStringLiteral("0301001"), 2022));
        d.w.NotEkrDblClick();
        QVERIFY(!d.w.HzrEkr()->isHidden());
        QCOMPARE(d.w.Hzr->recordCount(), 3);
        QCOMPARE(d.w.Hzr->text("ACK"), QStringLiteral("Quiz"));
        QVERIFY(d.go(QStringLiteral("0301302"), 2022));
        d.w.NotEkrDblClick();
        QVERIFY(!d.w.SnvTar()->isHidden());
        QCOMPARE(d.w.SnvTar()->windowTitle(), QStringLiteral("0301302"));
        QCOMPARE(d.get<QLineEdit>("GnAo")->text(), QStringLiteral("62.5"));

        // Tool windows transient for the window (kept above it), going with it.
        d.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.w));
        for (QWidget *tool : { d.w.KomDetEkr(), d.w.HzrEkr(), d.w.SnvTar() }) {
            QCOMPARE(tool->windowType(), Qt::Tool);
            QVERIFY(tool->windowHandle());
            QCOMPARE(tool->windowHandle()->transientParent(), d.w.windowHandle());
        }
        // Hiding the main window must hide all three tool windows with it.
        d.w.hide();
        QVERIFY(d.w.KomDetEkr()->isHidden() && d.w.HzrEkr()->isHidden() && d.w.SnvTar()->isHidden());
    }

    void deleteRegistration()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2203010005"));
        QVERIFY(d.go(QStringLiteral("0301302"), 2022));
        // First No is answered: the question appears and all three rows stay. Then Yes removes the
        // current row from the list and the database.
        dialogs->answers = { false };
        d.w.DersSil1Click();
        QCOMPARE(dialogs->texts(), QStringList { "Dersi Silmek istediğinizden Eminmisiniz?" });
        QCOMPARE(d.rows().size(), 3);
        dialogs->answers = { true };
        d.w.DersSil1Click();
        QCOMPARE(d.rows(), (QStringList { "0301001/2022", "0301390/2022" }));
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.tderskaydi WHERE ogrno = '2203010005'").toInt(), 2);
    }

    void deleteUnderALockNeedsItsSwitch()
    {
        // The clerk holds every StudentDesk right but 51, the grade lock's switch: the database
        // refuses to delete a grade-locked registration and the window shows its sentence.
        QVERIFY(TestDb::exec("INSERT INTO belvokogr.kullanicihak VALUES (2, 1, '3FFBFFFFFFFC00FF')"));
        ui::ScriptedDialogsScope dialogs;
        {
            Desk d(QStringLiteral("tyonetici"));
            d.lookup(QStringLiteral("2003010001"));
            QVERIFY(d.go(QStringLiteral("0301102"), 2024));
            dialogs->answers = { true };
            d.w.DersSil1Click();
            QCOMPARE(dialogs->lastText(),
                     QStringLiteral("Not kilitli, ders kaydı silinemez: 2003010001 / 0301102 / 2024"));
            // The row can still be made current after the refusal, so it stayed in the list.
            QVERIFY(d.go(QStringLiteral("0301102"), 2024));
        }
        // The extra rights row is removed once the Desk is gone, so later logons get the user's
        // usual rights.
        QVERIFY(TestDb::exec("DELETE FROM belvokogr.kullanicihak WHERE userno = 1 AND programid = 2"));
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.tderskaydi WHERE ogrno = '2003010001' "
                                "AND dersno = '0301102' AND yil = 2024").toInt(), 1);
    }

    void photo()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2003010001"));
        auto *b1 = d.get<QLabel>("b1");
        QVERIFY(!d.w.Fot->isActive()); // no photo is read while the display is off
        d.act("Bt2")->trigger();
        QVERIFY(d.w.FotoGoster);
        QCOMPARE(b1->pixmap().size(), QSize(8, 8)); // half of the stored 16x16
        // Showing the photo also writes Foto.jpg into the current folder.
        QVERIFY(QFile::exists(QStringLiteral("Foto.jpg")));

        // The picture to store: the stored one, written under another name.
        const QString file = m_dir.filePath(QStringLiteral("yeni.jpg"));
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::green);
        QVERIFY(img.save(file, "JPG"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file's bytes give the length the database must hold once the picture is stored.
        const QByteArray bytes = f.readAll();

        // No file chosen yet: the extension message and nothing else.
        dialogs->clear();
        d.w.b1DblClick();
        QCOMPARE(said(*dialogs), QStringList { "! JPG uzantılı dosya kaydetmelisiniz !" });

        // The number box names another student: the loaded one gets the picture.
        d.get<QLineEdit>("Ono")->setText(QStringLiteral("2103010002"));
        dialogs->clear();
        dialogs->fileNames = { file };
        // The scripted file dialog returns the new picture, and the confirmation is answered Yes.
        dialogs->answers = { true };
        d.w.b1DblClick();
        QCOMPARE(said(*dialogs), QStringList { "Resim üzerinde değişiklik yapmak istediğinize eminmisiniz?" });
        QCOMPARE(TestDb::scalar("SELECT length(fotograf) FROM belvokogr.fotograf WHERE ogrno = '2003010001'").toInt(), int(bytes.size()));
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.fotograf WHERE ogrno = '2103010002'").toInt(), 0);
        QVERIFY(!d.w.FotoGoster); // the display was on, so it is off now
        QVERIFY(b1->pixmap().isNull());

        // No keeps the stored photo; a cancelled dialog goes on with the last file.
        dialogs->answers = { false };
        d.w.b1DblClick();
        QCOMPARE(TestDb::scalar("SELECT length(fotograf) FROM belvokogr.fotograf WHERE ogrno = '2003010001'").toInt(), int(bytes.size()));

        // Without a loaded student nothing happens.
        d.lookup(QStringLiteral("9999999999"));
        dialogs->clear();
        dialogs->fileNames = { file };
        d.w.b1DblClick();
        QVERIFY(said(*dialogs).isEmpty());
    }

    void honourCertificate()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        auto *box = d.get<QGroupBox>("RadioGroup1");
        auto *button = d.get<QPushButton>("SpBtn1");
        // This student already has a certificate recorded for the term, so its option is checked
        // and the record button is disabled.
        d.lookup(QStringLiteral("2112010001"));
        QCOMPARE(box->title(), QStringLiteral("2024-2025 YILI Güz Dönemi Onur/Yüksek Onur Belgesi"));
        QVERIFY(d.get<QRadioButton>("Onur2")->isChecked());
        QVERIFY(!button->isEnabled());

        d.lookup(QStringLiteral("2003010001"));
        for (const char *n : { "Onur1", "Onur2", "Onur3" })
            QVERIFY(!d.get<QRadioButton>(n)->isChecked());
        QVERIFY(button->isEnabled());
        d.get<QRadioButton>("Onur1")->setChecked(true);
        // The number box changes after loading, but the record must still go to the loaded
        // student, as the two SQL checks show.
        d.get<QLineEdit>("Ono")->setText(QStringLiteral("2103010002"));
        dialogs->clear();
        button->click();
        QCOMPARE(dialogs->texts(), QStringList { "Onur/Yüksek Onur Belgesi Sisteme Eklenmiştir." });
        QVERIFY(!button->isEnabled());
        // Onur1 is stored as onur_yonur 1 for the year 2025.
        QCOMPARE(TestDb::scalar("SELECT onur_yonur FROM belvokogr.yonurbelgesi WHERE ogrno = '2003010001' AND yil = 2025").toInt(), 1);
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.yonurbelgesi WHERE ogrno = '2103010002'").toInt(), 0);

        // Nobody loaded: nothing can be recorded.
        d.lookup(QStringLiteral("9999999999"));
        QVERIFY(!button->isEnabled());
    }

    // Keys as the clerk presses them: Enter in the number box only looks the student up (the
    // "Genel" tab's record button is no default button), Esc leaves the window open, the close
    // button closes it.
    void enterAndEscape()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.w.show();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        auto *ono = d.get<QLineEdit>("Ono");
        QCOMPARE(QApplication::focusWidget(), ono); // the number is typed first, into Ono
        d.get<QTabWidget>("Pg1")->setCurrentIndex(1); // "Genel"
        // Three numbers are typed in turn, the first one twice, with "Genel" current. Each time,
        // Enter loads the student and leaves the record button enabled, so nothing was recorded.
        for (const char *ogrno : { "2003020001", "2103010002", "2003020001" }) {
            ono->setFocus();
            ono->selectAll();
            QTest::keyClicks(ono, QString::fromLatin1(ogrno));
            QTest::keyClick(ono, Qt::Key_Return);
            QCOMPARE(d.w.loadedOgrNo(), QString::fromLatin1(ogrno));
            QVERIFY(d.get<QPushButton>("SpBtn1")->isEnabled()); // no certificate recorded
        }
        // Only the fee lock's message of the second student; nothing recorded.
        QCOMPARE(dialogs->texts(), QStringList { "Harç Kilidi Var..." });
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.yonurbelgesi WHERE ogrno IN ('2003020001', '2103010002')").toInt(), 0);

        // Escape in the box and then on the window leaves it open; only the close button shuts it
        // and accepts.
        QTest::keyClick(ono, Qt::Key_Escape);
        QTest::keyClick(&d.w, Qt::Key_Escape);
        QVERIFY(d.w.isVisible());
        auto *close = d.get<QToolButton>("SpeedButton8");
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!d.w.isVisible());
        QCOMPARE(d.w.result(), int(QDialog::Accepted));
    }

    // The server ends the connection (as a restarted server or a network cut does): the next
    // action says so once, the session panel shows the logged-off state, and the window still
    // closes without a word.
    void lostConnection()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.w.show();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        auto *ono = d.get<QLineEdit>("Ono");
        ono->setFocus();
        QTest::keyClicks(ono, QStringLiteral("2003010001"));
        QTest::keyClick(ono, Qt::Key_Return);
        QVERIFY(d.w.hasStudent());
        d.panel.A2()->setChecked(true); // as after the logon through the panel
        QSqlQuery q(d.panel.Session()->database());
        // The session's own server process id is read, so only that backend is ended.
        QVERIFY(q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next());
        const QString pid = q.value(0).toString();
        // finish releases the query before its backend goes away.
        q.finish();
        QVERIFY(TestDb::endBackend(pid.toInt()));
        dialogs->clear();

        ono->selectAll();
        QTest::keyClicks(ono, QStringLiteral("2103010002"));
        QTest::keyClick(ono, Qt::Key_Return);
        QVERIFY2(dialogs->texts() == QStringList { "Veritabanı bağlantısı koptu. Lütfen yeniden bağlanınız." }, qPrintable(dialogs->texts().join(u'|')));
        QVERIFY(!d.panel.Session()->isConnected());
        QVERIFY(d.panel.A3()->isChecked());

        // Every further action says at most once that there is no connection (each action
        // ends in the event loop, as it does in the program).
        QCoreApplication::processEvents();
        // Each action is triggered, and then the events are processed, as the program's loop
        // would.
        for (const char *action : { "Bt1", "Bt2", "Bt11", "DersEkle1", "SnavTarihleri1" }) {
            dialogs->clear();
            d.act(action)->trigger();
            QVERIFY2(dialogs->texts().size() <= 1, qPrintable(dialogs->texts().join('|')));
            QCoreApplication::processEvents();
        }
        dialogs->clear();
        QTest::keyClick(ono, Qt::Key_Return);
        // Enter now gives the not-connected message, since the lost-connection message was said
        // only once.
        QCOMPARE(dialogs->texts(), QStringList { "Veritabanına bağlı değilsiniz." });
        QCoreApplication::processEvents();
        dialogs->clear();
        d.get<QTabWidget>("Pg1")->setCurrentIndex(1);
        QTest::mouseClick(d.get<QToolButton>("SpeedButton8"), Qt::LeftButton);
        QVERIFY(!d.w.isVisible());
        QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join('|')));
    }

    // Refused, nothing of the student shows, not even behind the message: not his courses,
    // his header, his contact data or his notes; the photo of the student seen before is gone.
    void refusedStudentShowsNothing()
    {
        // Contact data and a private note are put on the refused student, so any leak would show
        // up as text in the window.
        QVERIFY(TestDb::exec("UPDATE belvokogr.togrenci SET email = 'fatma@ornek.tr', tel = '03120000001' "
                             "WHERE ogrno = '2003020001';"
                             "DELETE FROM belvokogr.ozelnot WHERE ogrno = '2003020001';"
                             "INSERT INTO belvokogr.ozelnot (ogrno, not1) VALUES ('2003020001', 'Gizli not')"));
        testsupport::WatchedDialogsScope dialogs;
        // This clerk may see only the first student's department, so the second lookup is refused.
        Desk d(QStringLiteral("tmemur")); // department 101 only
        d.w.show();
        d.lookup(QStringLiteral("2003010001"));
        d.act("Bt2")->trigger(); // the photo display on
        QVERIFY(!d.get<QLabel>("b1")->pixmap().isNull());
        QStringList shown;
        int rows = -1;
        bool photo = true;
        // look runs while the refusal is up, capturing the texts, grid rows and photo state at
        // that moment.
        dialogs->look = [&](const QString &) {
            shown = testsupport::textsHolding(&d.w, { "FATMA", "fatma@ornek.tr", "03120000001", "Gizli not",
                                                      "AHMET" });
            rows = d.get<QTableView>("NotEkr")->model()->rowCount();
            photo = !d.get<QLabel>("b1")->pixmap().isNull();
        };
        d.lookup(QStringLiteral("2003020001"));
        QCOMPARE(dialogs->texts(), QStringList { "Öğrenciyi Görme Hakkınız YOK. !..." });
        QCOMPARE(shown, QStringList());
        QCOMPARE(rows, 0);
        QVERIFY(!photo);
        QVERIFY(!d.w.hasStudent());
        // The changes to the shared student row are undone.
        QVERIFY(TestDb::exec("DELETE FROM belvokogr.ozelnot WHERE ogrno = '2003020001';"
                             "UPDATE belvokogr.togrenci SET email = NULL, tel = NULL WHERE ogrno = '2003020001'"));
    }

    // The connection lost at any step of a lookup: the data layer says so, nothing else is
    // said (a failed read is no refusal) and no student is shown.
    void connectionLostDuringLookup_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::newRow("existence check") << "ogrpack.ogrencivarmi";
        QTest::newRow("the student's courses") << "ogrpack.harflendir";
        QTest::newRow("the right on the department") << "userpack.userogrencikontrol";
    }
    void connectionLostDuringLookup()
    {
        QFETCH(QString, routine);
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.w.show();
        d.lookup(QStringLiteral("2103010002"));
        QVERIFY(d.w.hasStudent());
        dialogs->clear();
        {
            // The cut is set on the routine named in the row and lasts only for this block, so
            // just this lookup meets it.
            testsupport::ConnectionCut cut(routine);
            QVERIFY(cut.ok);
            d.lookup(QStringLiteral("2003010001"));
        }
        QCOMPARE(dialogs->texts(), QStringList { "Veritabanı bağlantısı koptu. Lütfen yeniden bağlanınız." });
        QVERIFY(!d.w.hasStudent());
        QCOMPARE(d.get<QTableView>("NotEkr")->model()->rowCount(), 0);
        QCOMPARE(d.w.panelText(0), QString());
        QCOMPARE(d.w.panelText(1), QString());
        QVERIFY(!d.act("Bt5")->isEnabled());
    }

    // Status panel 2 shows the hint of the control or tool bar button under the mouse.
    void hintsInStatusPanel()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.w));
        d.lookup(QStringLiteral("2003010001"));
        QTest::mouseMove(d.get<QDoubleSpinBox>("edVIZE1"));
        // The hint reaches the panel after a delay, hence the retrying compare with a long
        // timeout.
        QTRY_COMPARE_WITH_TIMEOUT(d.w.panelText(2), QStringLiteral("Ara Sınav 1"), 60000);
        QTest::mouseMove(d.get<QToolBar>("Tb2")->widgetForAction(d.act("Bt6")));
        QTRY_COMPARE_WITH_TIMEOUT(d.w.panelText(2), QStringLiteral("Transkript"), 60000);
        QTest::mouseMove(d.get<QLineEdit>("LMDDBEdit1"));
        QTRY_COMPARE_WITH_TIMEOUT(d.w.panelText(2),
                                  QStringLiteral("Üniversitemizdeki Dersin, Geldiği Üniversitedeki Ders Kodu Karşılığı"),
                                  60000);
    }

    // At the size it opens with, on a 1366 x 768 screen, the window shows every tool bar
    // without its overflow button and every grid column whole.
    void fitsTheScreen()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        d.lookup(QStringLiteral("2003010001"));
        const QSize hint = d.w.sizeHint();
        QVERIFY2(hint.width() <= 1366 - 16, qPrintable(QString::number(hint.width())));
        QVERIFY2(d.w.minimumSizeHint().height() <= 768 - 40, qPrintable(QString::number(d.w.minimumSizeHint().height())));
        d.w.resize(hint.width(), qMin(hint.height(), 768 - 40));
        d.w.layout()->activate();
        for (const char *name : { "Tb1", "Tb2", "Tb3" }) {
            auto *tb = d.get<QToolBar>(name);
            // A tool bar narrower than its size hint would need its overflow button, so every bar
            // must get at least its hint.
            QVERIFY2(tb->width() >= tb->sizeHint().width(), name);
        }
        auto *grid = d.get<QTableView>("NotEkr");
        grid->resize(grid->size()); // laid out
        int total = 0;
        // The widths of the visible columns must add up to no more than the viewport, so no column
        // is cut off.
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (!grid->isColumnHidden(c))
                total += grid->columnWidth(c);
        }
        QVERIFY2(total <= grid->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(total).arg(grid->viewport()->width())));
        const QFontMetrics fm(grid->font());
        for (const char *name : { "dersno", "yil" }) {
            const int c = d.w.shownList()->fieldIndex(QString::fromLatin1(name));
            // The course number and year columns must be wider than the first row's text in them.
            QVERIFY(grid->columnWidth(c) > fm.horizontalAdvance(d.w.shownList()->value(0, c).toString()));
        }
    }

    void termAverageAndHooks()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(QStringLiteral("tyonetici"));
        QStringList printed;
        // Printing and the diploma window are replaced with recorders, so calls are noted and
        // nothing prints or opens.
        d.w.printDocument = [&](const QString &b) { printed << b; };
        bool second = false, shown = false;
        d.w.openDiploma = [&](bool s, bool v) { second = s; shown = v; };
        // Triggered before any student is loaded; the printed list later shows this call added
        // nothing.
        d.act("Bt6")->trigger(); // disabled without a student
        d.lookup(QStringLiteral("2112010001"));
        d.act("Bt6")->trigger();
        d.act("Bt14")->trigger();
        QCOMPARE(printed, (QStringList { "Bt6", "Bt14" }));
        d.act("Bt8")->trigger();
        QVERIFY(second && shown);
        d.lookup(QStringLiteral("2003010001"));
        d.get<QSpinBox>("Dnm")->setValue(3);
        d.get<QToolButton>("HesMAk")->click();
        // The term average for term 3 shows with a comma as the decimal separator.
        QCOMPARE(d.get<QLineEdit>("OOr")->text(), QStringLiteral("2,50"));
    }
};

QTEST_MAIN(tst_Ders01)
#include "tst_ders01.moc"
