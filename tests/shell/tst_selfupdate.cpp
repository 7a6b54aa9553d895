/*
 * Tests the after-logon sequence of MainShell that compares the running version with the database
 * and, when they differ, replaces the program. Window wires a MainShell to labels, a menu action,
 * two DataSets and a RecordingLauncher. Each test logs on to a test database and calls
 * SesBtn2Click as the session panel would. A matching version clears the logon password and
 * enables the menu. A differing version writes the new copy and the Renewer helper into the
 * working directory, launches Renewer and requests termination. The last test runs the real
 * Renewer process to check how it replaces the program file.
 */
#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "LogonScheme.h"
#include "MainShell.h"
#include "ProcessLauncher.h"
#include "Security.h"
#include "Session.h"
#include "TestDb.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace shell;
using testsupport::TestDb;

namespace {
// Program number used both in the rights component and in the program-id column of the version and
// verprog rows.
const int Prg = 91;

// Returns an empty array both for a file that cannot be opened and for an empty file; the tests
// compare contents, so the two cases look the same.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
} // namespace

class tst_SelfUpdate : public QObject
{
    Q_OBJECT

    QString m_role;
    QString m_password = QStringLiteral("Upd.Test1");
    QString m_startDir;

    // The main window's parts the after-logon sequence works on.
    struct Window
    {
        TSesControl ses;
        TPrgSecurity sec;
        QWidget window;
        // The version the running program reports; the sequence compares it with the version row
        // in the database.
        QLabel versiyon { QStringLiteral("1.136") };
        QLabel notice;
        QLabel panel0;
        QAction menu { QStringLiteral("Öğrenci") };
        data::DataSet ver;
        data::DataSet verprog;
        MainShell shell { &ses, &sec };
        // Ownership passes to ProcessLauncher::install through the unique_ptr in the constructor;
        // the test keeps the raw pointer to read the recorded starts.
        sys::RecordingLauncher *launcher = new sys::RecordingLauncher;

        Window()
        {
            sec.setSuiteDefaults();
            sec.setPrgName(QStringLiteral("Deneme.Exe"));
            sec.setPrgNumber(Prg);
            sec.setTableOwner(QStringLiteral("BelvokOgr"));
            sec.setSession(&ses);
            sec.setHakString({ "a" });
            shell.config.programNumber = Prg;
            shell.mainWindow = &window;
            shell.versiyon = &versiyon;
            shell.notice = &notice;
            shell.switchedMenu = &menu;
            shell.userPanel = &panel0;
            shell.ver = &ver;
            shell.verprog = &verprog;
            ver.setSession(ses.Session());
            verprog.setSession(ses.Session());
            notice.setVisible(false);
            menu.setEnabled(false);
            // FormCreate runs only after every shell field is wired.
            shell.FormCreate();
            sys::ProcessLauncher::install(std::unique_ptr<sys::ProcessLauncher>(launcher));
        }
        // Installs nullptr again, so the next test's Window starts from a fresh launcher.
        ~Window() { sys::ProcessLauncher::install(nullptr); }
    };

    // Stores the password on the session after logon; the after-logon sequence must clear it, as
    // currentVersionStaysAndCleansUp checks.
    bool logon(Window &w)
    {
        if (!TestDb::logon(*w.ses.Session(), m_role, m_password))
            return false;
        w.ses.Session()->setLogonPassword(m_password);
        return true;
    }

    // Qt resource path of the Renewer helper, which the update copies out to disk.
    static QString renewerImage() { return QStringLiteral(":/renewer/Renewer"); }

private slots:
    void initTestCase()
    {
        // Keeps standard paths away from the real user directories while the tests run.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!TestDb::create().isEmpty());
        m_role = TestDb::createRole(QStringLiteral("upd"), m_password);
        QVERIFY(!m_role.isEmpty());
        // The user row holds the upper-cased role name with the full name that the user panel must
        // show after logon.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanici VALUES (9101, upper('%1'), 0, 'Güncel Kullanıcı')")
                                 .arg(m_role)));
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.hak VALUES (%1, '0000000000000001', 'Deneme.Exe')")
                                 .arg(Prg)));
        QVERIFY(QFile::exists(renewerImage()));
        m_startDir = QDir::currentPath();
    }

    void init()
    {
        // Each test starts with no termination request and no version or copy rows for Prg; rows
        // from one data row would otherwise leak into the next.
        resetTerminateRequest();
        QVERIFY(TestDb::exec(
            QStringLiteral("DELETE FROM belvokogr.version WHERE programid = %1").arg(Prg)));
        QVERIFY(TestDb::exec(
            QStringLiteral("DELETE FROM belvokogr.verprog WHERE programid = %1").arg(Prg)));
    }

    // Tests switch into a QTemporaryDir; restoring the directory lets that directory be removed
    // and keeps relative paths in later tests pointing at the start directory.
    void cleanup() { QDir::setCurrent(m_startDir); }

    void currentVersionStaysAndCleansUp()
    {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        // A stale Renewer that the matching-version path must delete.
        QVERIFY(writeAll(QStringLiteral("Renewer"), "left over"));
        QVERIFY(TestDb::exec(
            QStringLiteral("INSERT INTO belvokogr.version VALUES (%1, 0, '1.136', 'Deneme.Exe')")
                .arg(Prg)));
        ui::ScriptedDialogsScope dialogs;
        Window w;
        QVERIFY(logon(w));
        // The sequence must reset LogonState from 2 to 0.
        LogonState = 2;
        w.shell.SesBtn2Click(&w.ses, true);
        QCOMPARE(LogonState, 0);
        QVERIFY(w.ses.Session()->logonPassword().isEmpty());
        QCOMPARE(w.panel0.text(), QStringLiteral("Güncel Kullanıcı"));
        QVERIFY(!QFile::exists(QStringLiteral("Renewer")));
        QVERIFY(w.menu.isEnabled());
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(w.launcher->starts.isEmpty());
        QVERIFY(!terminateRequested());
    }

    void failedLogonChangesNothing()
    {
        ui::ScriptedDialogsScope dialogs;
        Window w;
        LogonState = 1;
        // With a false result, LogonState, the user panel and the menu must all stay as they were.
        w.shell.SesBtn2Click(&w.ses, false);
        QCOMPARE(LogonState, 1);
        QVERIFY(w.panel0.text().isEmpty());
        QVERIFY(!w.menu.isEnabled());
    }

    void differentVersionUpdates_data()
    {
        QTest::addColumn<QString>("version");
        // The comparison is exact: a suffix letter or a trailing blank also counts as a different
        // version.
        QTest::newRow("newer") << "1.137";
        QTest::newRow("letter case") << "1.136A";
        QTest::newRow("trailing blank") << "1.136 ";
    }
    void differentVersionUpdates()
    {
        QFETCH(QString, version);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        QVERIFY(TestDb::exec(
            QStringLiteral("INSERT INTO belvokogr.version VALUES (%1, 0, '%2', 'Deneme.Exe')")
                .arg(Prg)
                .arg(version)));
        // The copy is stored as bytea and must reach disk byte for byte.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.verprog VALUES (%1, 0, '\\x7f454c46aabb'::bytea, '%2')")
                                 .arg(Prg)
                                 .arg(version)));
        ui::ScriptedDialogsScope dialogs;
        Window w;
        QVERIFY(logon(w));
        w.shell.SesBtn2Click(&w.ses, true);

        QCOMPARE(dialogs->texts(),
            QStringList { QStringLiteral("! Versiyon değişikliği vardır. Tamam Tuşuna bastıktan "
                                         "sonra program kendini yenileyecektir. !") });
        QVERIFY(!w.menu.isEnabled());
        QVERIFY(!w.notice.isHidden());

        // The new copy is the running file name plus 'y', so for a program named tst_selfupdate it
        // is tst_selfupdatey in the working directory.
        const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QString newer = own + QLatin1Char('y');
        QCOMPARE(readAll(dir.filePath(newer)), QByteArray::fromHex("7f454c46aabb"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Renewer"))), readAll(renewerImage()));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Renewer"))).isExecutable());

        QCOMPARE(w.launcher->starts.size(), 1);
        const auto start = w.launcher->starts.first();
        QCOMPARE(start.program, QDir(dir.path()).absoluteFilePath(QStringLiteral("Renewer")));
        // Renewer gets the old name, the new copy's name, and the name to restart, the same order
        // that renewerReplacesTheProgram uses with prog, progy, prog.
        QCOMPARE(start.arguments, QStringList({ own, newer, own }));
        QVERIFY(terminateRequested());
    }

    // Each row makes the update impossible in a different way; the hard-coded 91 equals Prg, and
    // version '1.2' differs from the running '1.136'.
    void updateRefused_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        const QString noRow
            = QStringLiteral("! Programın versiyon kaydı bulunamadı. Program güncellenemez. !");
        const QString noCopy = QStringLiteral(
            "! Programın yeni sürümü veritabanında bulunamadı. Program güncellenmedi. !");
        QTest::newRow("no version row") << "" << noRow;
        QTest::newRow("no copy row")
            << "INSERT INTO belvokogr.version VALUES (91, 0, '1.2', 'x')" << noCopy;
        QTest::newRow("NULL copy") << "INSERT INTO belvokogr.version VALUES (91, 0, '1.2', 'x');"
                                      "INSERT INTO belvokogr.verprog VALUES (91, 0, NULL, '1.2')"
                                   << noCopy;
        QTest::newRow("empty copy")
            << "INSERT INTO belvokogr.version VALUES (91, 0, '1.2', 'x');"
               "INSERT INTO belvokogr.verprog VALUES (91, 0, ''::bytea, '1.2')"
            << noCopy;
    }
    // A refused update must write no file, launch nothing, request no termination, and leave the
    // menu enabled with the notice hidden.
    void updateRefused()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        if (!setup.isEmpty())
            QVERIFY(TestDb::exec(setup));
        ui::ScriptedDialogsScope dialogs;
        Window w;
        QVERIFY(logon(w));
        w.shell.SesBtn2Click(&w.ses, true);
        QCOMPARE(dialogs->texts().last(), message);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(w.launcher->starts.isEmpty());
        QVERIFY(!terminateRequested());
        QVERIFY(w.menu.isEnabled());
        QVERIFY(w.notice.isHidden());
    }

    // copyExists and replaced drive the expected outcome: a non-empty copy replaces prog, while an
    // empty or missing copy leaves it alone.
    void renewerReplacesTheProgram_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<bool>("copyExists");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("newer copy") << QByteArray("new program") << true << true;
        QTest::newRow("empty copy") << QByteArray() << true << false;
        QTest::newRow("missing copy") << QByteArray() << false << false;
    }
    void renewerReplacesTheProgram()
    {
        QFETCH(QByteArray, copy);
        QFETCH(bool, copyExists);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString renewer = dir.filePath(QStringLiteral("Renewer"));
        QVERIFY(writeAll(renewer, readAll(renewerImage())));
        QFile::setPermissions(renewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString prog = dir.filePath(QStringLiteral("prog"));
        QVERIFY(writeAll(prog, "old program"));
        // prog starts without the execute bit, so isExecutable below shows whether Renewer set it.
        QFile::setPermissions(prog, QFile::ReadOwner | QFile::WriteOwner);
        if (copyExists)
            QVERIFY(writeAll(dir.filePath(QStringLiteral("progy")), copy));

        QProcess p;
        p.setWorkingDirectory(dir.path());
        // Renewer runs from the temporary directory with relative names, so it resolves them
        // against its working directory.
        p.start(renewer, { "prog", "progy", "prog" });
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode() == 0, replaced);
        QCOMPARE(readAll(prog), replaced ? copy : QByteArray("old program"));
        QCOMPARE(QFileInfo(prog).isExecutable(), replaced);
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("progy"))), copyExists && !replaced);
        // The files are Renewer and prog, plus progy only when a copy was written but not used.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), copyExists && !replaced ? 3 : 2);
    }
};

QTEST_MAIN(tst_SelfUpdate)
#include "tst_selfupdate.moc"
