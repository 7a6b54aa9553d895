/*
 * Tests the main window TForm1 against a scratch database built once in initTestCase, with a role
 * whose stored hash comes from m_typed and a user 9301 tied to it. Before each test, init resets
 * the terminate request, the user's rights mask and the stored version, so no test depends on what
 * an earlier one changed. Logon always goes through logonThroughPanel, which scripts the logon
 * prompt and then presses A2. The tests cover the logged-off start state, rights applied at logon,
 * menu items opening windows with the shell's rights and session, the update path on a version
 * mismatch, and the change-password form.
 */
#include "AppControl.h"
#include "DersTanim.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "MainShell.h"
#include "MessageHub.h"
#include "ProcessLauncher.h"
#include "Security.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit4.h"
#include "Unit7.h"
#include "Windows.h"
#include "main.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zirud;
using testsupport::TestDb;

namespace {
// The six menu items whose enabled state follows the rights mask; the full mask is expected to
// enable all of them.
const QStringList governed = { "Bol01", "Drs01", "DersKOPYALA1", "SnavTarihleri1",
                               "lanEdilenSnavlar1", "HarBilgileri1" };
} // namespace

class tst_ZirudMain : public QObject
{
    Q_OBJECT

    QString m_role;
    const QString m_typed = QStringLiteral("Bolum.2024");
    QTemporaryDir m_dir;

    // Fills in the role, the given password and the test database alias, then clicks A2; returning
    // true lets the dialog go on with the logon.
    void logonThroughPanel(TForm1 &w, const QString &typed)
    {
        const QString role = m_role;
        w.Ses->LogonDialog()->setPrompter(
            [role, typed](QString &user, QString &password, QString &alias) {
                user = role;
                password = typed;
                alias = TestDb::alias();
                return true;
            });
        w.Ses->A2()->click();
        // Flushes the posted rights message, so the menu's enabled state is already updated when
        // the caller checks it.
        QCoreApplication::sendPostedEvents(); // the rights message
    }

    // Deletes the old row before inserting, so user 9301 keeps exactly one mask row for program 3.
    void setMask(const QString &mask)
    {
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.kullanicihak WHERE userno = 9301;"
                                            "INSERT INTO belvokogr.kullanicihak VALUES (3, 9301, '%1')")
                                 .arg(mask)));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        // The role's stored hash is MD5Hex13 of m_typed, so logging on with m_typed succeeds.
        m_role = TestDb::createRole(QStringLiteral("bolum"), shell::MD5Hex13(m_typed));
        QVERIFY(!m_role.isEmpty());
        // Stores the user under the upper-cased role name, links it to faculty 108, and replaces
        // program 3's verprog row.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanici VALUES (9301, upper('%1'), 2, 'Bölüm Sekreteri');"
            "INSERT INTO belvokogr.kullanicifak VALUES (9301, 108);"
            "DELETE FROM belvokogr.verprog WHERE programid = 3;"
            "INSERT INTO belvokogr.verprog VALUES (3, 0, '\\x01020304'::bytea, 'x')")
                                 .arg(m_role)));
    }

    void init()
    {
        shell::resetTerminateRequest();
        // Stored version 1.101 matches the version label, so logon triggers no update unless a
        // test changes it first.
        setMask(QStringLiteral("0000000000FFFFEF"));
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.version SET versiyon = '1.101' WHERE programid = 3")));
    }

    void startsLoggedOffWithEverythingDisabled()
    {
        TForm1 w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Öğrenci İşleri Bölüm Sabitleri"));
        // Sec already reports the program's number, name, interval and mask before logon, yet the
        // loop below shows every governed item still disabled.
        QCOMPARE(w.Sec->Hak(), QStringLiteral("0000000000FFFFEF"));
        QCOMPARE(w.Sec->PrgNumber(), 3);
        QCOMPARE(w.Sec->PrgName(), QStringLiteral("Zirud.Exe"));
        QCOMPARE(w.Sec->Interval(), 300000);
        for (const QString &name : governed)
            QVERIFY2(!w.action(name)->isEnabled(), qPrintable(name));
        QCOMPARE(w.action("lanEdilenSnavlar1")->text(), QStringLiteral("İlan Edilen Sınavlar"));
        QVERIFY(w.findChild<QLabel *>("Label1")->isHidden());
        QCOMPARE(w.findChild<QLabel *>("versiyon")->text(), QStringLiteral("1.101"));
        QCOMPARE(w.findChild<QLabel *>("RxLabel1")->text(), QStringLiteral("Version 1.006.2"));
        QCOMPARE(w.Panel0->width(), 230);
        QCOMPARE(w.Panel1->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

        // Zirud's start-up timer deletes nothing.
        QFile renewer(shell::MainShell::renewerFileName());
        QVERIFY(renewer.open(QIODevice::WriteOnly));
        renewer.close();
        // Emits the timer's timeout signal directly; the renewer file must survive and the timer
        // must end up stopped.
        QVERIFY(QMetaObject::invokeMethod(w.Timer1, "timeout"));
        QVERIFY(QFile::exists(shell::MainShell::renewerFileName()));
        QVERIFY(!w.Timer1->isActive());
        QFile::remove(shell::MainShell::renewerFileName());

        // About box.
        ui::ScriptedDialogsScope dialogs;
        w.action("ProgramHakkinda1")->trigger();
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.at(0).title, QStringLiteral("Belvok Üniversitesi Öğrenci İşleri"));
        QVERIFY(dialogs->shown.at(0).text.contains(QStringLiteral("BELVOK ÜNİVERSİTESİ")));
        QVERIFY(dialogs->shown.at(0).text.contains(QStringLiteral("Öğrenci İşleri Modülü")));
    }

    void logonRegistersTheCatalogueAndAppliesRights_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("enabled");
        // Full mask: every governed item is enabled.
        QTest::newRow("every right") << "0000000000FFFFEF" << governed;
        // 0x205 sets bits 0, 2 and 9, which are rights 1, 3 and 10, so only Bol01 and Drs01 are
        // enabled.
        QTest::newRow("clerk: 1, 3, 10") << "0000000000000205" << QStringList { "Bol01", "Drs01" };
        // 0x800800 sets bits 11 and 23, which are rights 12 and 24, enabling the copy and fees
        // items.
        QTest::newRow("copy and fees") << "0000000000800800"
                                       << QStringList { "DersKOPYALA1", "HarBilgileri1" };
    }

    void logonRegistersTheCatalogueAndAppliesRights()
    {
        QFETCH(QString, mask);
        QFETCH(QStringList, enabled);
        setMask(mask);
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        w.show();
        logonThroughPanel(w, m_typed);
        // On failure, the texts of any dialogs that were shown are put into the message.
        QVERIFY2(w.Ses->Session()->isConnected(), qPrintable(dialogs->texts().join('|')));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(w.Panel0->text(), QStringLiteral("Bölüm Sekreteri"));
        QVERIFY(w.GenelMenu()->isEnabled());
        for (const QString &name : governed)
            QCOMPARE(w.action(name)->isEnabled(), enabled.contains(name));
        // The catalogue went to the database with its "-" line.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT hak FROM belvokogr.hak WHERE programid = 3"))
                     .toString(),
                 QStringLiteral("0000000000FFFFEF"));
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT string_agg(hakstr, '|' ORDER BY sirano) FROM belvokogr.hakstr "
                     "WHERE programid = 3")).toString(),
                 TForm1::rightsCatalogue().join(QLatin1Char('|')));
    }

    void menuHandsOverRightsAndSession()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        const Windows windows = createWindows(w);
        w.show();
        logonThroughPanel(w, m_typed);
        QVERIFY(w.Ses->Session()->isConnected());

        bool shown = false;
        // A zero timer with DerTan as its context runs inside the modal loop; it records
        // visibility and rejects, so trigger can return.
        QTimer::singleShot(0, windows.DerTan, [&] {
            shown = windows.DerTan->isVisible();
            windows.DerTan->reject();
        });
        w.action("Drs01")->trigger();
        QVERIFY(shown);
        QCOMPARE(windows.DerTan->windowTitle(), QStringLiteral("Bölüm Ders Tanımları"));
        QCOMPARE(windows.DerTan->Sec(), w.Sec);
        QCOMPARE(windows.DerTan->session(), w.Ses->Session());
        QVERIFY(windows.DerTan->Bol->isActive());

        // The two exam-date items open one window in two modes.
        for (const char *item : { "lanEdilenSnavlar1", "SnavTarihleri1" }) {
            int mode = -1;
            QTimer::singleShot(0, windows.Form4, [&] {
                mode = windows.Form4->SinavModu;
                windows.Form4->reject();
            });
            w.action(QString::fromLatin1(item))->trigger();
            // SnavTarihleri1 is expected to open mode 0 and lanEdilenSnavlar1 mode 1.
            QCOMPARE(mode, qstrcmp(item, "SnavTarihleri1") == 0 ? 0 : 1);
        }

        // A disabled item opens nothing.
        setMask(QStringLiteral("0000000000000001"));
        // Reloads the rights after narrowing the mask to right 1; posting and flushing the hub
        // message makes the menu apply it.
        w.Sec->LoadUserRights();
        sys::MessageHub::instance().post();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!w.action("Drs01")->isEnabled());
        shown = false;
        QTimer::singleShot(0, windows.DerTan, [&] {
            shown = windows.DerTan->isVisible();
            windows.DerTan->reject();
        });
        // Calls MenuClick directly, skipping the disabled action, to check that the handler itself
        // refuses to open the window.
        w.MenuClick(w.action("Drs01"));
        QVERIFY(!shown);
    }

    void versionMismatchUpdatesFromBolumy()
    {
        QVERIFY(TestDb::exec(
            QStringLiteral("UPDATE belvokogr.version SET versiyon = '1.102' WHERE programid = 3")));
        ui::ScriptedDialogsScope dialogs;
        // Keeps a raw pointer after install takes ownership, so the recorded starts can still be
        // read.
        auto *launcher = new sys::RecordingLauncher;
        sys::ProcessLauncher::install(std::unique_ptr<sys::ProcessLauncher>(launcher));
        TForm1 w;
        w.show();
        logonThroughPanel(w, m_typed);
        // A newer stored version (1.102 against 1.101) leaves the menu disabled and shows Label1.
        // It also starts one process whose second argument is bolumy, writes that file and
        // requests termination.
        QVERIFY(!w.GenelMenu()->isEnabled());
        QVERIFY(!w.findChild<QLabel *>("Label1")->isHidden());
        QCOMPARE(launcher->starts.size(), 1);
        QCOMPARE(launcher->starts.at(0).arguments.value(1), QStringLiteral("bolumy"));
        QVERIFY(QFile::exists(QStringLiteral("bolumy")));
        QVERIFY(shell::terminateRequested());
        sys::ProcessLauncher::install(nullptr);
        QFile::remove(QStringLiteral("bolumy"));
        QFile::remove(shell::MainShell::renewerFileName());
    }

    void changePasswordForm()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        TForm7 form7(&w);
        // Wiring form7 into w lets SpeedButton1 open it.
        w.Form7 = &form7;
        w.show();
        logonThroughPanel(w, m_typed);
        QCOMPARE(form7.windowTitle(), QStringLiteral("Yeni Şifre"));
        const QString newTyped = QStringLiteral("Yeni.Bolum5");
        // Types the same new password into both fields and confirms. The form being hidden
        // afterwards shows the change was accepted.
        QTimer::singleShot(0, &form7, [&form7, newTyped] {
            form7.findChild<QLineEdit *>("Sf1")->setText(newTyped);
            form7.findChild<QLineEdit *>("Sf2")->setText(newTyped);
            form7.findChild<QPushButton *>("BitBtn2")->click();
        });
        w.SpeedButton1->click();
        QVERIFY2(form7.isHidden(), qPrintable(dialogs->texts().join('|')));
        // Logs off with A3, then logs on again with the new password to prove the database now
        // accepts it.
        w.Ses->A3()->click();
        logonThroughPanel(w, newTyped);
        QVERIFY(w.Ses->Session()->isConnected());
    }
};

QTEST_MAIN(tst_ZirudMain)
#include "tst_zirudmain.moc"
