/*
 * Tests the main window through its logon, rights and version checks against a temporary database.
 * initTestCase builds that database once: a role whose stored password is the MD5Hex13 of m_typed,
 * a user row for it and its rights mask. init puts the program's version row back before each
 * test. Each test then builds its own TForm1 and logs on through logonThroughPanel, which scripts
 * the logon prompt so no dialog blocks. The slots run in declaration order, and changePasswordForm
 * comes last because it leaves the role with a new password.
 */
#include "AppControl.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "ProcessLauncher.h"
#include "Security.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit8.h"
#include "main.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using testsupport::TestDb;

namespace {
// Rights 1, 2, 19 and 58.
const char *const Mask = "0200000000040003";
// Every action whose enabled state the rights decide: all are disabled before logon, and after
// logon with Mask only those in granted are enabled.
const QStringList governed = { "DersBilgileri", "TekDers", "StajNot", "EkSinav1", "EkSinav2",
    "SartliGecis", "EdoNot", "OgrenciBilgileri", "BelgeDuzenleme", "DanismanAtama", "OgrenciBagil",
    "DersBagil", "OsymKayitlari", "KayitListeleri" };
const QStringList granted = { "DersBilgileri", "SartliGecis", "OgrenciBilgileri", "OsymKayitlari" };
} // namespace

class tst_Main : public QObject
{
    Q_OBJECT

    QString m_role;
    // The password typed at logon; the role is created with its MD5Hex13, so only this text logs
    // on until changePasswordForm replaces it.
    const QString m_typed = QStringLiteral("Masa.2024");
    // Made the current directory in initTestCase, so files the program writes land in a folder
    // removed with the test object.
    QTemporaryDir m_dir;

    // Replaces the logon prompt with one that answers at once with the role, the given password
    // and the test database's alias, then presses the panel's logon button; the posted events are
    // flushed so the rights reach the window before the caller checks them.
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
        QCoreApplication::sendPostedEvents(); // the rights message
    }

private slots:
    void initTestCase()
    {
        // Keeps QStandardPaths off the real user's folders while the tests run.
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        m_role = TestDb::createRole(QStringLiteral("desk"), shell::MD5Hex13(m_typed));
        QVERIFY(!m_role.isEmpty());
        // Replaces program 2's rights row, adds user 9201 under the upper-cased role name with the
        // rights in Mask, and replaces its verprog row.
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.hak WHERE programid = 2;"
            "INSERT INTO belvokogr.hak VALUES (2, '3FFFFFFFFFFC00FF', 'StudentDesk.Exe');"
            "INSERT INTO belvokogr.kullanici VALUES (9201, upper('%1'), 9202, 'Masa Kullanıcısı');"
            "INSERT INTO belvokogr.kullanicihak VALUES (2, 9201, '%2');"
            "DELETE FROM belvokogr.verprog WHERE programid = 2;"
            "INSERT INTO belvokogr.verprog VALUES (2, 0, '\\x01020304'::bytea, 'x')")
                                 .arg(m_role, QLatin1String(Mask))));
    }

    void init()
    {
        // versionDecidesTheStudentMenu sets the terminate request and changes the version row, so
        // both are reset here; startsLoggedOffWithEverythingDisabled expects the label to read
        // 1.136.
        shell::resetTerminateRequest();
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.version WHERE programid = 2;"
            "INSERT INTO belvokogr.version VALUES (2, 0, '1.136', 'StudentDesk.Exe')")));
    }

    void startsLoggedOffWithEverythingDisabled()
    {
        TForm1 w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Öğrenci İşleri Genel Sabitleri"));
        // The catalogue's 62 rights must turn into the same mask the security object holds.
        QCOMPARE(TForm1::rightsCatalogue().size(), 62);
        QCOMPARE(shell::TConvert::catalogueToMask(TForm1::rightsCatalogue()), w.Sec->Hak());
        for (const QString &name : governed)
            QVERIFY2(!w.action(name)->isEnabled(), qPrintable(name));
        QCOMPARE(w.action("EkSinav2")->text(), QStringLiteral("Ek Sınav 2 Not Girişi "));
        QVERIFY(w.findChild<QLabel *>("Label1")->isHidden());
        QCOMPARE(w.findChild<QLabel *>("versiyon")->text(), QStringLiteral("1.136"));

        // The change-password button does nothing while logged off.
        TForm8 form8(&w);
        w.Form8 = &form8;
        bool shown = false;
        // The timer can only fire once a dialog's event loop runs; clicking while logged off never
        // enters one, so shown stays false.
        QTimer::singleShot(0, &form8, [&] {
            shown = form8.isVisible();
            form8.reject();
        });
        w.SpeedButton1->click();
        QVERIFY(!shown);
    }

    // The status bar shows the user's panel (205 pixels) and the whole date and time; the
    // session panel stays in the top right corner.
    void statusPanelsWhole()
    {
        TForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Panel0->width(), 205);
        w.Panel1->setText(QStringLiteral("28.12.2026 23:58"));
        QVERIFY(w.Panel1->width() >= w.Panel1->sizeHint().width());
        QVERIFY(w.Panel1->geometry().right() < w.width());
        // The window stays between 316 and 400 pixels wide while the date panel shows its whole
        // text.
        QVERIFY(w.width() >= 316 && w.width() <= 400);
        QCOMPARE(w.Ses->geometry().right(), w.centralWidget()->width() - 1);
    }

    void logonAppliesTheUsersRights()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        w.show();
        int opened = 0;
        // Openers stand in for the windows, so opened counts what each action would open.
        w.setOpener(QStringLiteral("DersBilgileri"), [&] { ++opened; });
        w.setOpener(QStringLiteral("TekDers"), [&] { ++opened; });
        logonThroughPanel(w, m_typed);
        QVERIFY2(w.Ses->Session()->isConnected(), qPrintable(dialogs->texts().join('|')));
        QVERIFY(dialogs->shown.isEmpty());
        QCOMPARE(w.Panel0->text(), QStringLiteral("Masa Kullanıcısı"));
        QVERIFY(w.OgrenciMenu()->isEnabled());
        for (const QString &name : governed)
            QCOMPARE(w.action(name)->isEnabled(), granted.contains(name));

        w.action("DersBilgileri")->trigger();
        QCOMPARE(opened, 1);
        // MenuClick is called on the action directly to show that the rights are checked there
        // too, not only by the disabled action.
        w.MenuClick(w.action("TekDers")); // disabled by the rights: nothing
        w.action("SartliGecis")->trigger(); // no window behind it
        QCOMPARE(opened, 1);

        // Logging off keeps the rights until the next logon; the panel reports false.
        w.Ses->A3()->click();
        QVERIFY(!w.Ses->Session()->isConnected());
        QVERIFY(w.Ses->A3()->isChecked());
    }

    void versionDecidesTheStudentMenu()
    {
        // init restores this row before the next test.
        QVERIFY(TestDb::exec(
            QStringLiteral("UPDATE belvokogr.version SET versiyon = '1.137' WHERE programid = 2")));
        ui::ScriptedDialogsScope dialogs;
        auto *launcher = new sys::RecordingLauncher;
        // The launcher takes ownership of the recorder; the raw pointer stays readable until
        // install(nullptr) removes it at the end.
        sys::ProcessLauncher::install(std::unique_ptr<sys::ProcessLauncher>(launcher));
        TForm1 w;
        w.show();
        logonThroughPanel(w, m_typed);
        QVERIFY2(!w.OgrenciMenu()->isEnabled(), qPrintable(dialogs->texts().join('|')));
        QVERIFY(!w.findChild<QLabel *>("Label1")->isHidden());
        // A version that differs from the running one starts exactly one process and asks the
        // program to end.
        QCOMPARE(launcher->starts.size(), 1);
        QVERIFY(shell::terminateRequested());
        sys::ProcessLauncher::install(nullptr);
    }

    void changePasswordForm()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        TForm8 form8(&w);
        w.Form8 = &form8;
        w.show();
        logonThroughPanel(w, m_typed);
        QVERIFY(w.Ses->Session()->isConnected());
        QCOMPARE(form8.windowTitle(), QStringLiteral("Yeni Şifre"));

        const QString newTyped = QStringLiteral("Yeni.Şifre9");
        bool stayedOpen = false;
        // Queues typing and pressing OK so they run inside the dialog's event loop that the button
        // click starts; a form still visible afterwards is rejected so the loop can return.
        auto typeAndPress = [&](const QString &sf2) {
            QTimer::singleShot(0, &form8, [&form8, &stayedOpen, newTyped, sf2] {
                form8.findChild<QLineEdit *>("Sf1")->setText(newTyped);
                form8.findChild<QLineEdit *>("Sf2")->setText(sf2);
                form8.findChild<QPushButton *>("BitBtn2")->click();
                stayedOpen = form8.isVisible(); // only after a database error
                if (stayedOpen)
                    form8.reject();
            });
            w.SpeedButton1->click();
        };
        // A repeat that does not match gives exactly one message and closes the form without
        // saving.
        typeAndPress(QStringLiteral("baska"));
        QVERIFY(!stayedOpen);
        QCOMPARE(dialogs->texts(),
            QStringList { QStringLiteral("! Şifre tekrarını yanlış girdiniz !") });
        QCOMPARE(form8.findChild<QLineEdit *>("Sf1")->echoMode(), QLineEdit::Password);
        typeAndPress(newTyped);
        QVERIFY2(!stayedOpen, qPrintable(dialogs->lastText()));
        QVERIFY(form8.isHidden());
        QCOMPARE(form8.result(), int(QDialog::Rejected));

        // After logging off, the old password is refused and the new one is accepted.
        w.Ses->A3()->click();
        logonThroughPanel(w, m_typed);
        QVERIFY(!w.Ses->Session()->isConnected());
        logonThroughPanel(w, newTyped);
        QVERIFY(w.Ses->Session()->isConnected());
    }
};

QTEST_MAIN(tst_Main)
#include "tst_main.moc"
