/*
 * Drives the decision window TKarar, its file list TForm10, and the path from the course window
 * TDers to TKarar on the fixture database. Test files are written in a temporary directory that is
 * also made the current directory. The tests check the file notice, right 55 governing the
 * decision fields, inserting a decision, what the navigator's post stores from a date box, Tab
 * through the date boxes, uploads of several sizes, cancelled and unreadable uploads, listing and
 * opening stored files, and opening for the loaded student. Messages go to ScriptedDialogs, and
 * said drops file-open prompts so only what the clerk is told is compared.
 */
#include "DataSet.h"
#include "Ders01.h"
#include "Dialogs.h"
#include "EkTestSupport.h"
#include "EkWindows.h"
#include "Karar01.h"
#include "Navigator.h"
#include "ProcessLauncher.h"
#include "Unit10.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace studentdesk;
using namespace ektest;

// Department 105's students: 2303050001 has a decision and three files (the first and the
// third are both "karar.pdf"), 2303050002 one file, 2303050003 seven, 2303050004 none; the
// files are numbered 1-11.
class tst_Karar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString makeFile(const QString &name, int bytes)
    {
        // Writes a file of exactly bytes bytes: the 9-byte PDF header, then 'x' padding. 5000
        // gives 9 + 4991, so bytes must be at least 9.
        const QString path = QDir(m_dir.path()).filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the test file");
        QByteArray b("%PDF-1.4\n");
        b.append(QByteArray(bytes - b.size(), 'x'));
        f.write(b);
        return path;
    }

    // Lists the visible rows' names, marking "(eksik)" any row whose show button, size or date is
    // hidden, so a half-shown row fails the comparison.
    static QStringList visibleNames(TForm10 &f)
    {
        QStringList names;
        for (int k = 1; k <= f.rowCount(); ++k) {
            const TForm10::Row r = f.row(k);
            if (r.name->isVisible()) {
                const bool whole = r.show->isVisible() && r.size->isVisible() && r.date->isVisible();
                names << (whole ? r.name->text() : r.name->text() + QStringLiteral(" (eksik)"));
            }
        }
        return names;
    }
    // Starts at row 2 because separators sit between rows: three files show two.
    static int visibleSeparators(TForm10 &f)
    {
        int n = 0;
        for (int k = 2; k <= f.rowCount(); ++k)
            n += f.row(k).separator->isVisible() ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths off the user's own locations. The current directory
        // becomes m_dir, where showOpensTheRowsOwnFile expects Dosyaicerigi.pdf.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
    }
    void init() { QVERIFY(!TestDb::create().isEmpty()); }

    void noticeAndRights_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("right55");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("decisions");
        QTest::newRow("three files, may change") << "2303050001" << true
                                                 << "( Sistemde, 3 adet karar dosyası bulunmuşturr... )" << 1;
        QTest::newRow("no files, may not change") << "2303050004" << false
                                                  << "    ( Sistemde yüklü karar dosyası yoktur... )" << 0;
    }
    void noticeAndRights()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, right55);
        QFETCH(QString, notice);
        QFETCH(int, decisions);
        // Rights 2, 30 and 36 open the window, and 55 is added only for the rows that may change
        // decisions.
        QList<int> rights = { 2, 30, 36 };
        if (right55)
            rights << 55;
        Sec s(makeUser(rights, { 105 }));
        TKarar w;
        w.openFor(s.session(), &s.sec, ogrno);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Yönetim Kurulu  KARARLARI"));
        QCOMPARE(w.findChild<QLabel *>("Label1")->text(), notice);
        // The button is shown only when the student has a decision.
        QCOMPARE(w.findChild<QToolButton *>("SPT2")->isVisible(), decisions > 0);
        QCOMPARE(w.Cez->recordCount(), decisions);
        for (const char *name : { "DBLookupCombo1", "DBDateEdit1", "DBEdit1", "DBDateEdit2", "DBDateEdit3", "DBMemo1" })
            QVERIFY2(w.findChild<QWidget *>(name)->isEnabled() == right55, name);
        QCOMPARE(w.findChild<data::Navigator *>("DBNavigator1")->isVisible(), right55);
        // Uploading stays enabled without right 55.
        QVERIFY(w.findChild<QToolButton *>("SpeedButton1")->isEnabled()); // upload: no right
        if (decisions) {
            QCOMPARE(w.findChild<QComboBox *>("DBLookupCombo1")->currentText(), QStringLiteral("Kınama Cezası"));
            QCOMPARE(w.findChild<QLineEdit *>("DBEdit1")->text(), QStringLiteral("2024/12-3"));
        }
    }

    void newDecisionTakesTheStudent()
    {
        Sec s(makeUser({ 2, 30, 36, 55 }, { 105 }));
        TKarar w;
        w.openFor(s.session(), &s.sec, "2303050004");
        w.show();
        w.findChild<data::Navigator *>("DBNavigator1")->click(data::Navigator::Insert);
        auto *tip = w.findChild<QComboBox *>("DBLookupCombo1");
        tip->setFocus();
        QTest::keyClick(tip, Qt::Key_Down);
        QTest::keyClicks(w.findChild<QLineEdit *>("DBEdit1"), "2025/01-9");
        w.findChild<QPlainTextEdit *>("DBMemo1")->setPlainText("Not");
        w.findChild<data::Navigator *>("DBNavigator1")->click(data::Navigator::Post);
        QCOMPARE(text("SELECT concat_ws('/', cezano, karsay, aciklama) FROM belvokogr.tceza WHERE ogrno = '2303050004'"),
                 QStringLiteral("1/2025/01-9/Not"));
    }

    // The navigator's post takes no focus: it posts what the date box shows, an emptied
    // nullable date as NULL; a text that is no date is refused with nothing written. "Çıkış"
    // posts nothing.
    void postTakesWhatTheDateBoxShows_data()
    {
        QTest::addColumn<QString>("typed"); // "<Del>": the box emptied
        QTest::addColumn<bool>("exit"); // "Çıkış" instead of the post
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("emptied") << "<Del>" << false << "" << QString();
        QTest::newRow("a date typed") << "20.03.2023" << false << "2023-03-20" << QString();
        // An incomplete date is refused with a message. The stored end date stays 2023-03-15 and
        // the record stays in Edit.
        QTest::newRow("half a date") << "20.03" << false << "2023-03-15"
                                     << "'20.03' geçerli bir tarih değildir.";
        // Çıkış closes the window as accepted without posting, so the emptied box is not stored.
        QTest::newRow("emptied, then Çıkış") << "<Del>" << true << "2023-03-15" << QString();
    }
    void postTakesWhatTheDateBoxShows()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exit);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        // Each row starts from the same known end date, which the stored column is compared
        // against.
        QVERIFY(TestDb::exec("UPDATE belvokogr.tceza SET bittar = '2023-03-15' WHERE ogrno = '2303050001'"));
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser({ 2, 30, 36, 55 }, { 105 }));
        TKarar w;
        w.openFor(s.session(), &s.sec, "2303050001");
        w.show();
        // The window must be active for the focus and mouse clicks below to reach its widgets.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *nav = w.findChild<data::Navigator *>("DBNavigator1");
        // A real mouse click, so the navigator's post runs while the date box keeps the focus, as
        // it does for the clerk.
        auto click = [](QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); };
        click(nav->button(data::Navigator::Edit));
        QCOMPARE(w.Cez->state(), data::DataSet::Edit);
        auto *bitis = w.findChild<QDateEdit *>("DBDateEdit3");
        bitis->setFocus();
        if (typed == QLatin1String("<Del>"))
            QTest::keyClick(bitis, Qt::Key_Delete);
        else
            QTest::keyClicks(bitis, typed);
        // Checks that the box shows the typed text before the post, so the result depends on the
        // post alone.
        QCOMPARE(bitis->text().trimmed(), typed == QLatin1String("<Del>") ? QString() : typed);
        click(exit ? w.findChild<QToolButton *>("SpeedButton8") : nav->button(data::Navigator::Post));
        QCOMPARE(dialogs->texts(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(text("SELECT coalesce(bittar::text, '') FROM belvokogr.tceza WHERE ogrno = '2303050001'"),
                 stored);
        if (exit) {
            QVERIFY(w.isHidden());
            QCOMPARE(w.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(w.Cez->state(), message.isEmpty() ? data::DataSet::Browse : data::DataSet::Edit);
            // After a post the box shows the stored date as dd.MM.yyyy, or nothing when NULL was
            // stored.
            QCOMPARE(bitis->text().trimmed(),
                     stored.isEmpty() ? QString() : QDate::fromString(stored, Qt::ISODate).toString("dd.MM.yyyy"));
        }
    }

    // The date boxes are left by Tab and Shift+Tab as the other boxes: the date typed is taken
    // and what is typed next goes into the next box (a decision number of digits, '/' and '-'
    // included); Up, Down, Page Up and Page Down step no day.
    void tabLeavesTheDateBoxes()
    {
        // Known values in every column, so the final comparison shows each box's change; aciklama
        // starts NULL.
        QVERIFY(TestDb::exec("UPDATE belvokogr.tceza SET kartar = '2024-12-10', karsay = '2024/12-3', "
                             "bastar = '2025-01-01', bittar = '2023-03-15', aciklama = NULL "
                             "WHERE ogrno = '2303050001'"));
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser({ 2, 30, 36, 55 }, { 105 }));
        TKarar w;
        w.openFor(s.session(), &s.sec, "2303050001");
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *nav = w.findChild<data::Navigator *>("DBNavigator1");
        nav->click(data::Navigator::Edit);
        QCOMPARE(w.Cez->state(), data::DataSet::Edit);
        // Keys go where the focus is, as the clerk's do.
        const auto type = [](const char *text) { QTest::keyClicks(QApplication::focusWidget(), text); };
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        const auto focused = [] { return QApplication::focusWidget()->objectName(); };

        w.findChild<QDateEdit *>("DBDateEdit1")->setFocus();
        type("20.03.2023");
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("DBEdit1"));
        // Selected first so the typed number replaces the old one instead of being added to it.
        w.findChild<QLineEdit *>("DBEdit1")->selectAll();
        type("2025/02-7");
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("DBDateEdit2"));
        type("01.04.2023");
        // None of these keys may move the date or the focus.
        for (Qt::Key k : { Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown })
            key(k);
        QCOMPARE(focused(), QStringLiteral("DBDateEdit2"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("DBDateEdit3"));
        type("30.06.2023");
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("DBMemo1"));
        // A date-like text in the memo is stored exactly as typed.
        type("Itiraz 12.07.2023");
        // Back from the end date to the start date, which is typed again.
        w.findChild<QDateEdit *>("DBDateEdit3")->setFocus();
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("DBDateEdit2"));
        // Typing again replaces 01.04.2023, so 2023-04-02 is stored.
        type("02.04.2023");
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("DBEdit1"));

        nav->click(data::Navigator::Post);
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(w.Cez->state(), data::DataSet::Browse);
        QCOMPARE(text("SELECT concat_ws('|', kartar, karsay, bastar, bittar, aciklama) FROM belvokogr.tceza "
                      "WHERE ogrno = '2303050001'"),
                 QStringLiteral("2023-03-20|2025/02-7|2023-04-02|2023-06-30|Itiraz 12.07.2023"));
    }

    void upload_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("size"); // empty: nothing stored, nothing said
        // 5000 bytes is at the limit and is not stored, with nothing said, as kararDosyasiYuklenir
        // rules.
        QTest::newRow("5000 bytes") << 5000 << "";
        QTest::newRow("5001 bytes") << 5001 << "4 KB";
        QTest::newRow("6000 bytes") << 6000 << "5 KB";
        QTest::newRow("10239 bytes") << 10239 << "9 KB";
        QTest::newRow("10240 bytes") << 10240 << "10 KB";
    }
    void upload()
    {
        QFETCH(int, bytes);
        QFETCH(QString, size);
        ui::ScriptedDialogsScope dialogs;
        const User u = makeUser({ 2, 30, 36 }, { 105 });
        Sec s(u);
        TKarar w;
        w.openFor(s.session(), &s.sec, "2303050004");
        w.show();
        const QString path = makeFile(QStringLiteral("karar-%1.pdf").arg(bytes), bytes);
        // The queued name answers the upload's file dialog.
        dialogs->fileNames << path;
        w.findChild<QToolButton *>("SpeedButton1")->click();
        const QString stored = text("SELECT concat_ws('|', ogrno, dosyaadi, kullanici, tarih = current_date, dosyaboyutu, "
                                    "idno, length(yk_karari)) FROM dorx1.yon_karar_pdf WHERE ogrno = '2303050004'");
        if (size.isEmpty()) {
            QCOMPARE(said(*dialogs), QStringList());
            QCOMPARE(stored, QString());
            QCOMPARE(w.findChild<QLabel *>("Label1")->text(), QStringLiteral("    ( Sistemde yüklü karar dosyası yoktur... )"));
            return;
        }
        QCOMPARE(said(*dialogs), QStringList { size + " boyutundaki dosya başarıyla yüklendi.." });
        // The row holds the user's role in upper case, today's date ('t'), the size text, id 12
        // following files 1-11, and the file's full length in bytes.
        QCOMPARE(stored, QStringLiteral("2303050004|karar-%1.pdf|%2|t|%3|12|%1").arg(bytes).arg(u.role.toUpper(), size));
        QCOMPARE(w.findChild<QLabel *>("Label1")->text(), QStringLiteral("( Sistemde, 1 adet karar dosyası bulunmuşturr... )"));
        QVERIFY(w.findChild<QToolButton *>("SPT2")->isVisible());
    }

    void uploadCancelledOrUnreadable()
    {
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser({ 2, 30, 36 }, { 105 }));
        TKarar w;
        w.openFor(s.session(), &s.sec, "2303050004");
        w.show();
        // No file name is queued, so the dialog is answered as cancelled and nothing is said.
        w.findChild<QToolButton *>("SpeedButton1")->click(); // cancelled: no file name
        QCOMPARE(said(*dialogs), QStringList());

        const QString path = makeFile(QStringLiteral("kilitli.pdf"), 6000);
        // Removes every permission; where the user can still read the file, the unreadable case
        // cannot be produced and the rest is skipped.
        QFile::setPermissions(path, QFileDevice::Permissions());
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("files stay readable to this user");
        dialogs->fileNames << path;
        w.findChild<QToolButton *>("SpeedButton1")->click();
        // The message names the file without its directory, and no row is stored.
        QCOMPARE(said(*dialogs), QStringList { "Dosya okunamadı: kilitli.pdf" });
        QCOMPARE(value("SELECT count(*) FROM dorx1.yon_karar_pdf WHERE ogrno = '2303050004'").toInt(), 0);
    }

    void fileList()
    {
        Sec s(makeUser({ 2 }, { 105 }));
        TForm10 f;
        f.openFor(s.session(), "2303050001");
        f.show();
        // Both files named "karar.pdf" are listed, so equal names are not merged.
        QCOMPARE(visibleNames(f), QStringList({ "karar.pdf", "savunma.pdf", "karar.pdf" }));
        QCOMPARE(visibleSeparators(f), 2);
        QCOMPARE(f.row(2).size->text(), QStringLiteral("9 KB"));
        QCOMPARE(f.row(2).date->text(), QStringLiteral("12.05.2024"));
        // Closing hides every row's widgets.
        f.close();
        QCOMPARE(visibleNames(f), QStringList());
        QCOMPARE(visibleSeparators(f), 0);

        f.openFor(s.session(), "2303050002");
        f.show();
        QCOMPARE(visibleNames(f), QStringList { "uyari.pdf" });
        QCOMPARE(visibleSeparators(f), 0);
        f.close();

        // More than five files: the list grows, and shrinks back when closed.
        f.openFor(s.session(), "2303050003");
        f.show();
        // Seven files grow the list past five rows; "Kapat" shrinks it back to five, all hidden.
        QCOMPARE(f.rowCount(), 7);
        QCOMPARE(visibleNames(f).size(), 7);
        QCOMPARE(f.row(7).name->text(), QStringLiteral("ek-7.pdf"));
        QCOMPARE(visibleSeparators(f), 6);
        f.findChild<QToolButton *>("SpeedButton1")->click(); // "Kapat"
        QCOMPARE(f.rowCount(), 5);
        QCOMPARE(visibleNames(f), QStringList());
    }

    void showOpensTheRowsOwnFile()
    {
        // Records the paths it is asked to open instead of launching a viewer. install takes
        // ownership, the raw pointer is kept for inspection, and install(nullptr) at the end
        // removes it.
        auto *launcher = new sys::RecordingLauncher;
        sys::ProcessLauncher::install(std::unique_ptr<sys::ProcessLauncher>(launcher));
        Sec s(makeUser({ 2 }, { 105 }));
        TForm10 f;
        f.openFor(s.session(), "2303050001");
        f.show();
        const QString view = QDir(m_dir.path()).filePath("Dosyaicerigi.pdf");
        const auto content = [&] {
            QFile file(view);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Rows 1 and 3 have the same name, but their contents end in A and C, which shows each row
        // writes its own file's content and not one looked up by name.
        f.row(3).show->click();
        QCOMPARE(content(), QByteArray("%PDF-1.4 C"));
        f.row(1).show->click();
        QCOMPARE(content(), QByteArray("%PDF-1.4 A"));
        // Both openings use the same path, overwritten each time.
        QCOMPARE(launcher->opened, QStringList({ view, view }));
        sys::ProcessLauncher::install(nullptr);
    }

    // The course record window's button: the loaded student, whatever the number box holds.
    void openedForTheLoadedStudent()
    {
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser(allRights(), { 105 }));
        TDers ders;
        ders.Sc->setSecurity(&s.sec);
        ders.show();
        // Creates the extra windows and hooks them to the course window, whose Bt9 action opens
        // the decision window.
        EkWindows w = createEkWindows(&ders);
        attachEkWindows(w, &ders);
        ders.findChild<QLineEdit *>("Ono")->setText("2303050001");
        // The key press loads 2303050001; setOnoText then only changes the box, without loading a
        // student.
        ders.OnoKeyPress();
        ders.setOnoText("2303050004");
        QString shownFor, notice;
        int decisions = -1;
        // The click returns only once the decision window is closed, so its checks are queued on a
        // zero timer inside its loop and then done closes it.
        QTimer::singleShot(0, w.Karar, [&] {
            shownFor = w.Karar->ogrNo();
            notice = w.Karar->findChild<QLabel *>("Label1")->text();
            decisions = w.Karar->Cez->recordCount();
            w.Karar->done(QDialog::Accepted);
        });
        auto *tb3 = ders.findChild<QToolBar *>("Tb3");
        QTest::mouseClick(tb3->widgetForAction(ders.findChild<QAction *>("Bt9")), Qt::LeftButton);
        // The window is opened for the loaded 2303050001, not for 2303050004 shown in the box.
        QCOMPARE(shownFor, QStringLiteral("2303050001"));
        QCOMPARE(decisions, 1);
        QCOMPARE(notice, QStringLiteral("( Sistemde, 3 adet karar dosyası bulunmuşturr... )"));
    }

private:
    // Drops the file-open prompts, keeping only messages shown to the clerk.
    static QStringList said(const ui::ScriptedDialogs &d)
    {
        QStringList out;
        for (const auto &m : d.shown) {
            if (m.kind != QLatin1String("open"))
                out << m.text;
        }
        return out;
    }
};

QTEST_MAIN(tst_Karar)
#include "tst_karar.moc"
