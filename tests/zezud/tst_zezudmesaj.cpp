// The three message windows on the test fixture, driven with mouse and keys: what each shows,
// what a post writes, the picker and the key of new messages, and two clerks on one row.
#include "BolMes.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "Navigator.h"
#include "Security.h"
#include "Session.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "UnvMes.h"
#include "fakmes.h"
#include "main.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace zezud;
using testsupport::TestDb;
using N = data::Navigator;

namespace {

// Drives the three message windows (TUnvMes, Tfakmes, TBolMes) with real mouse clicks and key
// events against the fixture database. It then checks both what the widgets show and which rows
// the tables hold. Each test logs a Clerk on through the panel and clears the recorded dialog
// texts so logon messages are not counted. It then opens a window on that clerk's session and
// compares dialog texts, dataset state and SQL scalars. The helpers find controls by object name,
// so renaming a form control breaks the lookups here. Busy and Changed are the exact texts
// expected when a clerk tries to edit a row that another clerk holds or has altered.
const QString Busy = QStringLiteral("Bu kayıt başka bir kullanıcı tarafından düzenleniyor.");
const QString Changed = QStringLiteral("Bu kayıt başka bir kullanıcı tarafından değiştirilmiş.");

// A main window logged on as one of the fixture's clerks.
struct Clerk
{
    // The message windows are built after the Clerk and take &w as parent, so they are destroyed
    // before the session they use.
    TForm1 w;
    // Logs on through the logon panel; success is not checked here, so callers must test
    // connected() themselves.
    explicit Clerk(const QString &user, const QString &typed)
    {
        testsupport::logonThroughPanel(*w.Ses, user, typed);
    }
    // Every test that builds a Clerk checks this first, so a failed logon shows up as such rather
    // than as a missing row or control later.
    bool connected() const { return w.Ses->Session()->isConnected(); }
};

// Types text as key events, Turkish letters included.
void typeText(QWidget *widget, const QString &text)
{
    // Each character is sent as a click with Key_unknown and the character as its text, so letters
    // such as ğ or ı reach the widget as text without needing a key code of their own.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// findChild returns null when no child has that name and type, and callers dereference the result
// unchecked, so a renamed control fails at its first use.
template<typename W> W *child(QWidget *window, const char *name)
{
    return window->findChild<W *>(QLatin1String(name));
}

QToolButton *navButton(QWidget *window, N::Button b)
{
    // The navigator must be the child named DBNavigator1; button(b) gives its tool button for
    // action b.
    return child<data::Navigator>(window, "DBNavigator1")->button(b);
}

void click(QAbstractButton *b)
{
    // The click goes to the centre of the button's own rect, so it lands inside whatever size the
    // layout gave the button.
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

void clickRadio(QWidget *window, const QString &text)
{
    // Every descendant radio button is searched, and the first whose caption matches exactly is
    // taken, so a caption shared by two groups would pick whichever comes first.
    for (QRadioButton *r : window->findChildren<QRadioButton *>()) {
        // The click lands 8 pixels from the left edge at half height, near the start of the
        // button, so it stays on the control even when the button is wide.
        if (r->text() == text)
            return QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
    }
    // QFAIL records the failure and returns from this helper only, so a caller such as fill goes
    // on with its next step.
    QFAIL(qPrintable(QStringLiteral("no radio button ") + text));
}

QStringList headers(QTableView *grid)
{
    QStringList out;
    // Only visible columns are listed, in model order, so hidden key columns never appear in the
    // expected header lists.
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (!grid->isColumnHidden(c))
            out << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    return out;
}

QStringList column(const data::DataSet &ds, const QString &field)
{
    QStringList out;
    // Reads one field from every row in dataset order as strings; for TARIH in the university
    // window this yields ISO dates such as 2024-06-03.
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.value(r, field).toString();
    return out;
}

// Fills a new or edited row as a clerk does: audience, state, the date typed, and text.
void fill(QWidget *window, const QString &tip, const QString &aktif, const QString &date,
    const QString &text)
{
    // The audience is chosen first and then the state; the university test shows that such a click
    // can by itself put a browsed row into edit.
    clickRadio(window, tip);
    clickRadio(window, aktif);
    // The date box gets focus before typing, and the caller's text is typed as given, with dots
    // (01.10.2024) or without them (04112024).
    auto *box = child<QDateEdit>(window, "DBDateEdit1");
    box->setFocus();
    QTest::keyClicks(box, date);
    QLineEdit *edit = child<QLineEdit>(window, "DBEdit1");
    // selectAll makes the typed text replace the field's current value rather than being inserted
    // into it.
    edit->selectAll();
    typeText(edit, text);
}

} // namespace

// Each private slot is one test case, run in declaration order. The database is created only once,
// so later cases see rows written by earlier ones; for example, department 101 keeps the message
// posted in departmentMessages.
class tst_ZezudMesaj : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode sends the standard locations to a separate test area, so settings written by
        // the windows stay apart from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // If this check fails in initTestCase, Qt skips every other case, and no case could run
        // without the fixture database.
        QVERIFY(!TestDb::create().isEmpty());
    }

    void universityMessages()
    {
        // Dialog texts raised while this scope lives are read back through texts(), lastText() and
        // shown; the scope ends with the function.
        ui::ScriptedDialogsScope dialogs;
        Clerk c(QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        QVERIFY(c.connected());
        // Clearing after logon keeps logon messages out of the exact list comparisons below.
        dialogs->clear();
        TUnvMes unv(c.w.Ses, c.w.Sec, &c.w);
        unv.show();
        QCOMPARE(unv.windowTitle(), QStringLiteral("Üniversite Mesajları"));
        // Without a close button, the exit button SpeedButton2 is the way out that this case
        // tests.
        QVERIFY(!(unv.windowFlags() & Qt::WindowCloseButtonHint));
        QTableView *grid = child<QTableView>(&unv, "DBGrid1");
        QCOMPARE(headers(grid), (QStringList { "Ak.", "Tp", "Tarih", "Zezud" }));
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The fixture holds two university messages, listed by ascending date.
        QCOMPARE(column(*unv.Mes, "TARIH"), (QStringList { "2024-06-03", "2024-09-02" }));
        // Delete, Refresh and Cancel are hidden here, whereas the department window keeps Cancel
        // visible.
        for (N::Button b : { N::Delete, N::Refresh, N::Cancel })
            QVERIFY(navButton(&unv, b)->isHidden());
        for (N::Button b : { N::First, N::Prior, N::Next, N::Last, N::Edit, N::Post, N::Insert })
            QVERIFY(!navButton(&unv, b)->isHidden());
        // The first row's values in the controls.
        QVERIFY(child<QRadioButton>(&unv, "Tip1")->isChecked());
        QVERIFY(child<QRadioButton>(&unv, "Aktif0")->isChecked());
        QCOMPARE(child<QLineEdit>(&unv, "DBEdit1")->text(), QStringLiteral("Final programı ilan edildi."));

        // A new row without its columns is refused before anything is sent.
        click(navButton(&unv, N::Insert));
        QCOMPARE(unv.Mes->state(), data::DataSet::Insert);
        click(navButton(&unv, N::Post));
        // The empty new row is refused at its first required column, AKTIF, and stays in insert so
        // the clerk can complete it.
        QCOMPARE(dialogs->texts(), QStringList { "'AKTIF' alanı boş bırakılamaz." });
        QCOMPARE(unv.Mes->state(), data::DataSet::Insert);
        clickRadio(&unv, QStringLiteral("Aktif"));
        clickRadio(&unv, QStringLiteral("Öğretim Elemanlarına"));
        click(navButton(&unv, N::Post));
        QCOMPARE(dialogs->lastText(), QStringLiteral("'TARIH' alanı boş bırakılamaz."));
        // With state and audience chosen, the next refusal names TARIH; a count still at 2 shows
        // that neither refused post reached the table.
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.unvmesaj").toInt(), 2);

        // Traced in the SQL check below: "Her İkisine" is stored as tip 3, Aktif as 1, and the
        // typed 01.10.2024 as 2024-10-01.
        fill(&unv, QStringLiteral("Her İkisine"), QStringLiteral("Aktif"), QStringLiteral("01.10.2024"),
            QStringLiteral("Kayıt yenileme 7 Ekim'de biter."));
        click(navButton(&unv, N::Post));
        QCOMPARE(unv.Mes->state(), data::DataSet::Browse);
        QCOMPARE(TestDb::scalar("SELECT concat_ws('|', aktif, tip, tarih, mesaj) FROM "
                                "belvokogr.unvmesaj WHERE tarih = '2024-10-01'")
                     .toString(),
            QStringLiteral("1|3|2024-10-01|Kayıt yenileme 7 Ekim'de biter."));

        // Set passive: the click itself puts the row in edit; the post writes it.
        clickRadio(&unv, QStringLiteral("Pasif"));
        QCOMPARE(unv.Mes->state(), data::DataSet::Edit);
        click(navButton(&unv, N::Post));
        QCOMPARE(TestDb::scalar("SELECT aktif FROM belvokogr.unvmesaj WHERE tarih = '2024-10-01'").toInt(), 0);
        // Only the two earlier refusals are recorded, so neither the insert post nor the passive
        // post raised a message.
        QCOMPARE(dialogs->texts().size(), 2);

        // Esc and Enter do nothing; the exit button hides the window with OK.
        QTest::keyClick(&unv, Qt::Key_Escape);
        // The Escape key was sent to the window just before this line; with Return sent to the
        // text box as well, neither key closes the window or leaves the row out of browse.
        QTest::keyClick(child<QLineEdit>(&unv, "DBEdit1"), Qt::Key_Return);
        QVERIFY(unv.isVisible());
        QCOMPARE(unv.Mes->state(), data::DataSet::Browse);
        child<QToolButton>(&unv, "SpeedButton2")->setFocus();
        // Focus alone puts no text in the status bar; the status-tip event sent next shows its
        // text there.
        QCOMPARE(unv.findChild<QStatusBar *>()->currentMessage(), QString());
        QStatusTipEvent tip(QStringLiteral("Çıkış"));
        QCoreApplication::sendEvent(child<QToolButton>(&unv, "SpeedButton2"), &tip);
        QCOMPARE(unv.findChild<QStatusBar *>()->currentMessage(), QStringLiteral("Çıkış"));
        click(child<QToolButton>(&unv, "SpeedButton2"));
        QVERIFY(unv.isHidden());
        // The window is a dialog, and the exit button accepts it, so result() reads Accepted.
        QCOMPARE(unv.result(), int(QDialog::Accepted));

        // Kept for the run: rows written meanwhile by others are not read again.
        QVERIFY(TestDb::exec("INSERT INTO belvokogr.unvmesaj (aktif, tip, tarih, mesaj) "
                             "VALUES (1, 1, '2024-12-01', 'Başkası yazdı.')"));
        unv.show();
        // Traced: the two fixture rows plus the one posted at 2024-10-01 make 3; the row inserted
        // straight into the table would make 4, so it was not loaded.
        QCOMPARE(unv.Mes->recordCount(), 3);
        // Messages are never deleted: the server refuses it too.
        QVERIFY(TestDb::exec("SET ROLE tyonetici"));
        QSqlQuery del(TestDb::admin());
        QVERIFY(!del.exec(QStringLiteral("DELETE FROM belvokogr.unvmesaj")));
        QVERIFY(TestDb::exec("RESET ROLE"));
    }

    void facultyAnnouncements()
    {
        ui::ScriptedDialogsScope dialogs;
        Clerk c(QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        QVERIFY(c.connected());
        dialogs->clear();
        Tfakmes fak(c.w.Ses, c.w.Sec, &c.w);
        fak.show();
        QCOMPARE(fak.windowTitle(), QStringLiteral("Fakülte Duyuruları"));
        QTableView *picker = child<QTableView>(&fak, "DBGrid2");
        // The picker hides its header, yet headerData still names its three visible columns.
        QVERIFY(picker->horizontalHeader()->isHidden());
        QCOMPARE(headers(picker), (QStringList { "Fak", "Böl", "Bölüm ADI" }));
        // Only the user's departments, by faculty and number.
        QCOMPARE(column(*fak.Bol, "BOLUMSIRANO"), (QStringList { "101", "102", "121" }));
        QCOMPARE(headers(child<QTableView>(&fak, "DBGrid1")),
            (QStringList { "Fak", "Ak.", "Tp", "Tarih", "Zezud" }));
        const QStringList faculty3 = { "Fakülte kurulu ertelendi.", "Oryantasyon 19 Eylül'de." };
        // The lower grid starts on the announcements of the first department's faculty, faculty 3.
        QCOMPARE(column(*fak.Mes, "MESAJ"), faculty3);

        // Two departments of one faculty show the same announcements.
        QTest::keyClick(picker, Qt::Key_Down);
        // Moving down reaches department 102; SpeedButton1 reloads the announcements, and 102
        // shares faculty 3, so the list is unchanged.
        QCOMPARE(fak.Bol->integer("BOLUMSIRANO"), 102);
        click(child<QToolButton>(&fak, "SpeedButton1"));
        QCOMPARE(column(*fak.Mes, "MESAJ"), faculty3);
        QTest::keyClick(picker, Qt::Key_Down);
        click(child<QToolButton>(&fak, "SpeedButton1"));
        // One more step reaches department 121, whose faculty, 12 as the insert below shows, has a
        // single announcement.
        QCOMPARE(column(*fak.Mes, "MESAJ"), QStringList { "Zarem kütüphanesi açık." });

        // Back to a department of faculty 3 without reloading: a new announcement still
        // belongs to the faculty whose announcements are on screen.
        QTest::keyClick(picker, Qt::Key_Home, Qt::ControlModifier);
        // Ctrl+Home moves the picker back to a faculty-3 department, but without SpeedButton1 the
        // lower grid still shows faculty 12, and the new row takes FAKNO 12 from it.
        QCOMPARE(fak.Bol->integer("FAKNO"), 3);
        click(navButton(&fak, N::Insert));
        QCOMPARE(fak.Mes->integer("FAKNO"), 12);
        // Typed without dots, 04112024 is stored as 2024-11-04, and "Öğrencilere" as tip 1.
        fill(&fak, QStringLiteral("Öğrencilere"), QStringLiteral("Aktif"), QStringLiteral("04112024"),
            QStringLiteral("Zarem'de kayıtlar uzatıldı."));
        click(navButton(&fak, N::Post));
        // On failure, the message lists any dialog texts that were raised.
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(TestDb::scalar("SELECT concat_ws('|', fakno, aktif, tip, tarih) FROM belvokogr.fakmesaj "
                                "WHERE mesaj = 'Zarem''de kayıtlar uzatıldı.'")
                     .toString(),
            QStringLiteral("12|1|1|2024-11-04"));

        // Each opening reloads the picker and its first department's announcements.
        fak.accept();
        // After accept hides the window, show reopens it at picker row 0 with faculty 3's two
        // announcements, undoing the earlier moves.
        fak.show();
        QCOMPARE(fak.Bol->currentRow(), 0);
        QCOMPARE(column(*fak.Mes, "MESAJ"), faculty3);
    }

    void departmentMessages()
    {
        ui::ScriptedDialogsScope dialogs;
        // A different clerk, whose first department is 101, as the stored key below shows.
        Clerk c(QStringLiteral("tozel"), QStringLiteral("Ozel.1"));
        QVERIFY(c.connected());
        dialogs->clear();
        TBolMes bol(c.w.Ses, c.w.Sec, &c.w);
        bol.show();
        QCOMPARE(bol.windowTitle(), QStringLiteral("Bölüm Mesajları"));
        QCOMPARE(headers(child<QTableView>(&bol, "DBGrid1")),
            (QStringList { "Ak.", "Tp", "Tarih", "Zezud" }));
        // Unlike the university window, this window shows Cancel.
        QVERIFY(!navButton(&bol, N::Cancel)->isHidden());
        QCOMPARE(column(*bol.Mes, "MESAJ"),
            (QStringList { "Jüri listeleri güncellendi.", "Laboratuvar grupları asıldı." }));

        // Insert and give up; insert, move the picker and post: the shown department's key.
        click(navButton(&bol, N::Insert));
        click(navButton(&bol, N::Cancel));
        // Cancel on a fresh insert drops the row, leaving the two fixture messages.
        QCOMPARE(bol.Mes->recordCount(), 2);
        click(navButton(&bol, N::Insert));
        // The picker moves after the insert has begun, yet the row is still stored with 101, the
        // department whose messages are on screen.
        QTest::keyClick(child<QTableView>(&bol, "DBGrid2"), Qt::Key_Down);
        // The new row's date box shows nothing and takes the date as the clerk types it.
        auto *date = child<QDateEdit>(&bol, "DBDateEdit1");
        // The text is trimmed so that only visible characters count when the box is checked for
        // emptiness.
        QCOMPARE(date->text().trimmed(), QString());
        fill(&bol, QStringLiteral("Öğretim Elemanlarına"), QStringLiteral("Pasif"),
            QStringLiteral("14.12.2026"), QStringLiteral("Ders programı taslağı."));
        QCOMPARE(date->text(), QStringLiteral("14.12.2026"));
        click(navButton(&bol, N::Post));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        // Pasif is stored as 0 and "Öğretim Elemanlarına" as tip 2, giving 101|0|2|2026-12-14.
        QCOMPARE(TestDb::scalar("SELECT concat_ws('|', bolumsirano, aktif, tip, tarih) FROM "
                                "belvokogr.bolmesaj WHERE mesaj = 'Ders programı taslağı.'")
                     .toString(),
            QStringLiteral("101|0|2|2026-12-14"));
        // The date cannot be emptied: the required-field message, the date kept.
        date->setFocus();
        // Delete then Tab with the row in browse: the box is emptied, and the refusal comes as
        // focus leaves it.
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(dialogs->texts(), QStringList { "'TARIH' alanı boş bırakılamaz." });
        QCOMPARE(date->text(), QStringLiteral("14.12.2026"));
        // Browse shows that the refused attempt left no pending edit behind.
        QCOMPARE(bol.Mes->state(), data::DataSet::Browse);
        dialogs->clear();

        // A row left in insert is given up when the window closes.
        click(navButton(&bol, N::Insert));
        // Exit is clicked with the insert still pending, and the window drops that row.
        click(child<QToolButton>(&bol, "SpeedButton2"));
        QCOMPARE(bol.Mes->state(), data::DataSet::Browse);
        // Traced: the two fixture rows plus the one posted above make 3, so the pending insert was
        // not written.
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.bolmesaj WHERE bolumsirano = 101").toInt(), 3);
    }

    // The navigator's post takes no focus: what the date box shows is posted, or the post is
    // refused at once with nothing written (an emptied required date, a text that is no date).
    void postTakesWhatTheDateBoxShows_data()
    {
        QTest::addColumn<QString>("typed"); // "<Del>": the box emptied
        QTest::addColumn<QString>("stored"); // empty: unchanged
        QTest::addColumn<QString>("message");
        // Each row gives the typed text, the ISO date expected in the table, and the one dialog
        // text expected, if any.
        QTest::newRow("a date typed") << "15.12.2026" << "2026-12-15" << QString();
        QTest::newRow("emptied") << "<Del>" << QString() << "'TARIH' alanı boş bırakılamaz.";
        // "15.12" has no year and is refused with a message quoting the typed text.
        QTest::newRow("half a date") << "15.12" << QString() << "'15.12' geçerli bir tarih değildir.";
    }
    void postTakesWhatTheDateBoxShows()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        // The lowest rowid of department 101 is taken, so inserts from earlier cases do not change
        // which row this case edits.
        const QString rowid = TestDb::scalar("SELECT min(rowid) FROM belvokogr.bolmesaj "
                                             "WHERE bolumsirano = 101").toString();
        // tarih::text yields the ISO form, which compares directly with stored and with
        // date().toString(Qt::ISODate).
        const QString dateOf = QStringLiteral("SELECT tarih::text FROM belvokogr.bolmesaj WHERE rowid = ") + rowid;
        const QString before = TestDb::scalar(dateOf).toString();
        {
            // Inside the block, the window and then the Clerk are destroyed before the UPDATE
            // below restores the date.
            Clerk c(QStringLiteral("tozel"), QStringLiteral("Ozel.1"));
            QVERIFY(c.connected());
            dialogs->clear();
            TBolMes bol(c.w.Ses, c.w.Sec, &c.w);
            bol.show();
            QVERIFY(bol.Mes->locate("ROWID", rowid));
            click(navButton(&bol, N::Edit));
            QCOMPARE(bol.Mes->state(), data::DataSet::Edit);
            auto *date = child<QDateEdit>(&bol, "DBDateEdit1");
            date->setFocus();
            // With focus in the box, Delete empties it, which is the "<Del>" case.
            if (typed == QLatin1String("<Del>"))
                QTest::keyClick(date, Qt::Key_Delete);
            else
                QTest::keyClicks(date, typed);
            click(navButton(&bol, N::Post));
            // Exactly one expected message, or none at all.
            QCOMPARE(dialogs->texts(), message.isEmpty() ? QStringList() : QStringList { message });
            QCOMPARE(TestDb::scalar(dateOf).toString(), stored.isEmpty() ? before : stored);
            // Refused, the row stays in edit showing its date; posted, it is stored as shown.
            QCOMPARE(bol.Mes->state(), message.isEmpty() ? data::DataSet::Browse : data::DataSet::Edit);
            // For "half a date", 15.12 was typed, yet the box's date() still equals before, the
            // stored value.
            QCOMPARE(date->date().toString(Qt::ISODate), stored.isEmpty() ? before : stored);
            click(child<QToolButton>(&bol, "SpeedButton2"));
        }
        // The original date is written back so later cases and reruns see the fixture value; for
        // "a date typed" this undoes 2026-12-15.
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.bolmesaj SET tarih = '%1' WHERE rowid = %2")
                                 .arg(before, rowid)));
    }

    // The date box is left by Tab and Shift+Tab as any box: what was typed is taken then (or
    // refused, the focus kept), and what the clerk types next goes into the next box. Up, Down
    // and Page Down step no day.
    void tabLeavesTheDateBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("Tab to the message") << "tab" << "2. sınav 16.12 saat 10.30'da.";
        QTest::newRow("Shift+Tab back from the message") << "backtab" << "Ara sınav 3-4 Ocak/2027.";
        QTest::newRow("half a date refused, then the whole") << "refused" << "Bütünleme 16.12.2026.";
    }
    void tabLeavesTheDateBox()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        Clerk c(QStringLiteral("tozel"), QStringLiteral("Ozel.1"));
        QVERIFY(c.connected());
        dialogs->clear();
        TBolMes bol(c.w.Ses, c.w.Sec, &c.w);
        bol.show();
        // typeHere and key send to QApplication::focusWidget(), which only points into this window
        // once it is active.
        QVERIFY(QTest::qWaitForWindowActive(&bol));
        click(navButton(&bol, N::Insert));
        clickRadio(&bol, QStringLiteral("Öğrencilere"));
        clickRadio(&bol, QStringLiteral("Aktif"));
        auto *date = child<QDateEdit>(&bol, "DBDateEdit1");
        auto *edit = child<QLineEdit>(&bol, "DBEdit1");
        // Keys go where the focus is, as the clerk's do.
        const auto typeHere = [](const QString &text) {
            // Unlike typeText, the focus widget is looked up for each character, so a focus move
            // partway through would send the rest elsewhere.
            for (const QChar ch : text)
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                    QString(ch), Qt::NoModifier);
        };
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        // Backtab order: the message is typed first, Shift+Tab moves to the date, the date is
        // typed, and a second Shift+Tab leaves to a control before the date, so the date must be
        // taken as the box is left.
        if (how == QLatin1String("backtab")) {
            edit->setFocus();
            typeHere(message);
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), date);
            typeHere(QStringLiteral("16.12.2026"));
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(QApplication::focusWidget() != date && QApplication::focusWidget() != edit);
        } else {
            date->setFocus();
            if (how == QLatin1String("refused")) {
                // Tab after "16.12" is refused with a message, focus stays in the box, and the box
                // is emptied, so the whole date typed next starts clean.
                typeHere(QStringLiteral("16.12"));
                key(Qt::Key_Tab);
                QCOMPARE(dialogs->texts(), QStringList { "'16.12' geçerli bir tarih değildir." });
                QCOMPARE(QApplication::focusWidget(), date);
                QCOMPARE(date->text().trimmed(), QString());
                dialogs->clear();
            }
            typeHere(QStringLiteral("16.12.2026"));
            // The text is still 16.12.2026 after these keys, so none of them stepped the day.
            for (Qt::Key k : { Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp })
                key(k);
            QCOMPARE(date->text(), QStringLiteral("16.12.2026"));
            QCOMPARE(QApplication::focusWidget(), date);
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), edit);
            typeHere(message);
        }
        QCOMPARE(date->text(), QStringLiteral("16.12.2026"));
        QCOMPARE(edit->text(), message);
        click(navButton(&bol, N::Post));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        // Apostrophes are doubled for the SQL literal because two of the messages contain one; all
        // three rows must give 101|1|1|2026-12-16.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT concat_ws('|', bolumsirano, aktif, tip, tarih) "
                                               "FROM belvokogr.bolmesaj WHERE mesaj = '%1'")
                                    .arg(QString(message).replace(u'\'', QStringLiteral("''"))))
                     .toString(),
            QStringLiteral("101|1|1|2026-12-16"));
    }

    void emptyPickerOffersNoInsert()
    {
        ui::ScriptedDialogsScope dialogs;
        // The role's password is set through shell::olderForm of the typed password, and the
        // kullanici row inserted next gives the user no departments, so the picker is empty.
        const QString role = TestDb::createRole(QStringLiteral("zzbos"), shell::olderForm(QStringLiteral("Bos.1")));
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanici VALUES (8902, upper('%1'), 1, 'Bölümsüz')").arg(role)));
        Clerk c(role, QStringLiteral("Bos.1"));
        QVERIFY(c.connected());
        TBolMes bol(c.w.Ses, c.w.Sec, &c.w);
        bol.show();
        QVERIFY(bol.Bol->isEmpty());
        // The message dataset is open but holds no rows, since there is no department to show.
        QVERIFY(bol.Mes->isActive());
        QVERIFY(bol.Mes->isEmpty());
        QVERIFY(!navButton(&bol, N::Insert)->isEnabled());
        QVERIFY(!navButton(&bol, N::Edit)->isEnabled());
        // With Insert and Edit disabled, typing into the text box must not start an edit either.
        typeText(child<QLineEdit>(&bol, "DBEdit1"), QStringLiteral("x"));
        QCOMPARE(bol.Mes->state(), data::DataSet::Browse);
        // No row was written with department key 0.
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.bolmesaj WHERE bolumsirano = 0").toInt(), 0);
    }

    // Two clerks on one row: the second is refused at once, a row changed meanwhile is
    // refused when its edit begins and shows the new values, and closing a window frees the row.
    void twoClerksOnOneRow()
    {
        ui::ScriptedDialogsScope dialogs;
        Clerk one(QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        // Two sessions on separate connections, both with department 101 first, so they see the
        // same rows.
        Clerk two(QStringLiteral("tozel"), QStringLiteral("Ozel.1"));
        QVERIFY(one.connected() && two.connected());
        dialogs->clear();
        TBolMes a(one.w.Ses, one.w.Sec, &one.w);
        TBolMes b(two.w.Ses, two.w.Sec, &two.w);
        a.show();
        b.show();
        QCOMPARE(a.Bol->integer("BOLUMSIRANO"), 101);
        QCOMPARE(b.Bol->integer("BOLUMSIRANO"), 101);
        QVERIFY(a.Mes->locate("MESAJ", QStringLiteral("Laboratuvar grupları asıldı.")));
        QVERIFY(b.Mes->locate("MESAJ", QStringLiteral("Laboratuvar grupları asıldı.")));

        click(navButton(&a, N::Edit));
        QCOMPARE(a.Mes->state(), data::DataSet::Edit);
        click(navButton(&b, N::Edit));
        // The first clerk's edit holds the row, so the second clerk's Edit is refused with Busy
        // and the row stays in browse.
        QCOMPARE(dialogs->texts(), QStringList { Busy });
        QCOMPARE(b.Mes->state(), data::DataSet::Browse);
        QLineEdit *bEdit = child<QLineEdit>(&b, "DBEdit1");
        typeText(bEdit, QStringLiteral("!"));
        // Typing in the second window tries to start an edit again, raises a second Busy, and
        // leaves the text unchanged.
        QCOMPARE(dialogs->texts(), (QStringList { Busy, Busy }));
        QCOMPARE(bEdit->text(), QStringLiteral("Laboratuvar grupları asıldı."));

        QLineEdit *aEdit = child<QLineEdit>(&a, "DBEdit1");
        aEdit->selectAll();
        typeText(aEdit, QStringLiteral("Gruplar B-201'de."));
        click(navButton(&a, N::Post));
        QCOMPARE(a.Mes->state(), data::DataSet::Browse);
        // The post writes the new text and returns the first window to browse, which releases the
        // row.
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.bolmesaj WHERE mesaj = 'Gruplar B-201''de.'").toInt(), 1);

        dialogs->clear();
        click(navButton(&b, N::Edit));
        QCOMPARE(dialogs->texts(), QStringList { Changed });
        QCOMPARE(b.Mes->state(), data::DataSet::Browse);
        // The second window's first Edit after the change is refused with Changed and reloads the
        // row, so the box now shows the first clerk's text.
        QCOMPARE(bEdit->text(), QStringLiteral("Gruplar B-201'de."));
        click(navButton(&b, N::Edit));
        // A second Edit succeeds now that the window holds the current values.
        QCOMPARE(b.Mes->state(), data::DataSet::Edit);
        click(navButton(&a, N::Edit));
        // Now the first clerk is the one refused, with Busy.
        QCOMPARE(dialogs->texts(), (QStringList { Changed, Busy }));

        // The second clerk leaves with the row in edit: the row is free again.
        click(child<QToolButton>(&b, "SpeedButton2"));
        // Exiting the second window left its edit, so the first clerk's next Edit succeeds with no
        // new message, and the count stays at 2.
        QCOMPARE(b.Mes->state(), data::DataSet::Browse);
        click(navButton(&a, N::Edit));
        QCOMPARE(a.Mes->state(), data::DataSet::Edit);
        QCOMPARE(dialogs->texts().size(), 2);
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs the slots in order.
QTEST_MAIN(tst_ZezudMesaj)
#include "tst_zezudmesaj.moc"
