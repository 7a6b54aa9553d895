// Zezud's main window on the test fixture: logon through the session panel with the older
// scheme, the short after-logon sequence, the rights of the menu, the change-password form.
#include "AppControl.h"
#include "BolMes.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "Security.h"
#include "Session.h"
#include "Settings.h"
#include "TestDb.h"
#include "UnvMes.h"
#include "Unit2.h"
#include "fakmes.h"
#include "main.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zezud;
using testsupport::TestDb;

namespace {
// The three menu actions that rights guard, in the order enabledItems reports them.
const QStringList Items = { "UnvMesajlari", "FakMesajlari", "BolMesajlari" };
// The message the after-logon sequence shows when it registers the catalogue or finds a changed
// version row.
const QString UpdateVar = QStringLiteral("Update Var...");

// Types text as key events, Turkish letters included.
void typeText(QWidget *widget, const QString &text)
{
    // Each character goes as its own click with Key_unknown and the character as text, so letters
    // without a key code of their own, such as Ş, still arrive as typed.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// A separate session logs on with exactly this password, so the result tells which form the
// account holds without touching the main window's session.
bool takes(const QString &role, const QString &password)
{
    data::Session s;
    return TestDb::logon(s, role, password);
}
} // namespace

class tst_ZezudMain : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Answers the session panel's logon prompt with fixed values in place of a dialog, always to
    // the test alias, then presses the panel's A2 button as the clerk would.
    static void logonThroughPanel(TForm1 &w, const QString &user, const QString &typed)
    {
        w.Ses->LogonDialog()->setPrompter(
            [user, typed](QString &u, QString &password, QString &alias) {
                u = user;
                password = typed;
                alias = TestDb::alias();
                return true;
            });
        w.Ses->A2()->click();
        // Without this the posted rights message would still be queued and the menu checks that
        // follow would see the state before it.
        QCoreApplication::sendPostedEvents(); // the rights message
    }

    // Keeps the order of Items, so results compare against fixed lists.
    static QStringList enabledItems(TForm1 &w)
    {
        QStringList on;
        for (const QString &name : Items) {
            if (w.action(name)->isEnabled())
                on << name;
        }
        return on;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
    }

    // Runs before each test, so a terminate request or the user setting "6" left by an earlier
    // test cannot change the next one.
    void init()
    {
        shell::resetTerminateRequest();
        sys::userSettings()->remove(QStringLiteral("6"));
    }

    void startsLoggedOff()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        TForm2 form2(&w);
        // Only the change-password form is handed over; this test opens none of the message
        // windows.
        w.setWindows(nullptr, nullptr, nullptr, &form2);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Öğrenci İşleri Zezud Sistemi"));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(w.Sec->Hak(), QStringLiteral("0000000000000007"));
        // The mask held before logon is the one TConvert derives from the rights catalogue.
        QCOMPARE(shell::TConvert::catalogueToMask(TForm1::rightsCatalogue()), w.Sec->Hak());
        QCOMPARE(w.Sec->PrgName(), QStringLiteral("Zezud.EXE"));
        QCOMPARE(w.Sec->PrgNumber(), 6);
        QCOMPARE(w.Sec->TableOwner(), QStringLiteral("Belvokogr"));
        QCOMPARE(w.Sec->Interval(), 300000);
        QVERIFY(w.Sec->TimerStart());
        // Logged off, every guarded menu item is disabled.
        QVERIFY(enabledItems(w).isEmpty());
        QCOMPARE(w.findChild<QLabel *>("Label1")->text(), QStringLiteral("Version 1.001"));
        QVERIFY(w.findChild<QLabel *>("Label1")->font().bold());

        // 302 x 67 of client area at least; the panel, the menu and both status panels whole.
        QVERIFY(w.width() >= 302 && w.width() <= 330);
        // The session panel lies wholly inside the window and to the right of the version label.
        QVERIFY(w.Ses->geometry().right() < w.width());
        QVERIFY(w.Ses->geometry().left() > w.findChild<QLabel *>("Label1")->geometry().right());
        QCOMPARE(w.Panel0->width(), 230);
        // Panel1 is at least as wide as its text asks, so the date shows whole.
        QVERIFY(w.Panel1->width() >= w.Panel1->sizeHint().width());
        QCOMPARE(w.Panel1->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

        // The change-password button does nothing while logged off.
        bool shown = false;
        // A zero-delay timer also runs inside any modal loop the button starts; it records whether
        // the form was showing and closes it, so the test cannot hang.
        QTimer::singleShot(0, &form2, [&] {
            shown = form2.isVisible();
            form2.reject();
        });
        w.SpeedButton1->click();
        QVERIFY(!shown);

        // The about box.
        w.findChild<QAction *>("ProgramHakkinda")->trigger();
        // The about box goes through the scripted dialogs, so its title and text are read without
        // a real window.
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.at(0).title, QStringLiteral("Belvok Üniversitesi Öğrenci İşleri"));
        QCOMPARE(dialogs->shown.at(0).text,
            QStringLiteral("BELVOK ÜNİVERSİTESİ\nÖğrenci İşleri\n\nÖğrenci İşleri Zezud Sistem "
                           "Modülü\n\nVersion      6.001\nAlt Version 1.001"));
        w.findChild<QAction *>("Cikis1")->trigger();
        // Cikis1 only requests the end; the test checks the request rather than letting the
        // program stop.
        QVERIFY(shell::terminateRequested());
    }

    // A clerk whose account holds his typed password: the first logon moves him to the older
    // form, registers Zezud's catalogue and says "Update Var..." once.
    void firstLogonMovesTheAccountAndRegisters()
    {
        // Roles belong to the whole server: the test makes its own rather than move a
        // fixture account that other tests log on with.
        const QString role = TestDb::createRole(QStringLiteral("zzsade"), QStringLiteral("Sade.1"));
        // A user row with mask ...6 for program 6, a program row holding an all-zero mask and no
        // right texts: the logon has to register the catalogue again.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanici VALUES (8903, upper('%1'), 2, 'Test Sade');"
            "INSERT INTO belvokogr.kullanicihak VALUES (6, 8903, '0000000000000006');"
            "UPDATE belvokogr.hak SET hak = '0000000000000000' WHERE programid = 6;"
            "DELETE FROM belvokogr.hakstr WHERE programid = 6").arg(role)));
        // Before the logon the account takes the typed password itself.
        QVERIFY(takes(role, QStringLiteral("Sade.1")));
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        w.show();
        logonThroughPanel(w, role, QStringLiteral("Sade.1"));
        // The dialog texts join into the failure message, so a failed logon shows what the program
        // said.
        QVERIFY2(w.Ses->Session()->isConnected(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(dialogs->texts(), QStringList { UpdateVar });
        QCOMPARE(shell::LogonState, 0);
        // Once logged on, the typed password is no longer kept on the session.
        QVERIFY(w.Ses->Session()->logonPassword().isEmpty());
        QCOMPARE(w.Panel0->text(), QStringLiteral("Test Sade"));
        QCOMPARE(enabledItems(w), (QStringList { "FakMesajlari", "BolMesajlari" }));
        // The account has moved: the typed password is refused and its older form taken.
        QVERIFY(!takes(role, QStringLiteral("Sade.1")));
        QVERIFY(takes(role, shell::olderForm(QStringLiteral("Sade.1"))));
        // Registration wrote the full catalogue mask and the program name into program 6's row.
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT hak || ' ' || prgname FROM belvokogr.hak WHERE programid = 6"))
                     .toString(),
            QStringLiteral("0000000000000007 Zezud.EXE"));
        // One right text per catalogue entry, numbered 0 to 2 in order.
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT string_agg(sirano || ':' || hakstr, '|' ORDER BY sirano) "
                     "FROM belvokogr.hakstr WHERE programid = 6"))
                     .toString(),
            QStringLiteral("0:Üniversite Mesajlarını Yazabilsin|1:Fakülte Mesajlarını "
                           "Yazabilsin|2:Bölüm Mesajlarını Yazabilsin"));

        // Logged off and on again: the hook runs again, the older form succeeds at the first
        // attempt, and nothing has changed to announce.
        dialogs->clear();
        w.Ses->A3()->click();
        QVERIFY(!w.Ses->Session()->isConnected());
        // The same account logs on with its name upper-cased.
        logonThroughPanel(w, role.toUpper(), QStringLiteral("Sade.1"));
        QVERIFY(w.Ses->Session()->isConnected());
        QVERIFY(dialogs->shown.isEmpty());

        // A new version row of program 6 is announced once, at the next logon; the program
        // goes on.
        QVERIFY(TestDb::exec(
            QStringLiteral("UPDATE belvokogr.version SET versiyon = '1.002' WHERE programid = 6")));
        // A3 logs off; the next logon sees the changed version row.
        w.Ses->A3()->click();
        logonThroughPanel(w, role, QStringLiteral("Sade.1"));
        QCOMPARE(dialogs->texts(), QStringList { UpdateVar });
        QVERIFY(!shell::terminateRequested());
        QVERIFY(w.action("BolMesajlari")->isEnabled());
        // Puts the version row back, so it matches the program's version again.
        QVERIFY(TestDb::exec(
            QStringLiteral("UPDATE belvokogr.version SET versiyon = '1.001' WHERE programid = 6")));
    }

    // TMEMUR's account was moved to the current form by another program: Zezud still lets
    // him in; his group grants right 1 only.
    void clerkWithoutFacultyRight()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        int opened = 0;
        w.show();
        // A wrong password leaves the session unconnected, the scheme idle and every item
        // disabled.
        logonThroughPanel(w, QStringLiteral("tmemur"), QStringLiteral("Yanlış"));
        QVERIFY(!w.Ses->Session()->isConnected());
        QCOMPARE(shell::LogonState, 0);
        QVERIFY(enabledItems(w).isEmpty());
        dialogs->clear();

        logonThroughPanel(w, QStringLiteral("tmemur"), QStringLiteral("Şifre.1"));
        QVERIFY2(w.Ses->Session()->isConnected(), qPrintable(dialogs->texts().join('|')));
        // The account still holds the current form: Zezud lets it in without moving it back.
        QVERIFY(takes(QStringLiteral("tmemur"), shell::MD5Hex13(QStringLiteral("Şifre.1"))));
        QCOMPARE(enabledItems(w), QStringList { "UnvMesajlari" });
        QCOMPARE(w.Panel0->text(), QStringLiteral("Test Memur"));
        // A disabled item clicked from code opens nothing.
        TUnvMes unv(w.Ses, w.Sec, &w);
        Tfakmes fak(w.Ses, w.Sec, &w);
        TBolMes bol(w.Ses, w.Sec, &w);
        w.setWindows(&unv, &fak, &bol, nullptr);
        // Runs inside the message window's modal loop: counts it as opened, checks it got no
        // rights component and closes it.
        QTimer::singleShot(0, &unv, [&] {
            opened += unv.isVisible() ? 1 : 0;
            QCOMPARE(unv.Sc->Security(), nullptr); // no rights component handed over
            unv.reject();
        });
        w.action("UnvMesajlari")->trigger();
        // MenuClick is called directly with the disabled action; it must not open the faculty
        // window.
        w.MenuClick(w.action("FakMesajlari"));
        // Only the enabled item's window opened.
        QCOMPARE(opened, 1);
        QVERIFY(fak.isHidden());
    }

    void changePasswordForm()
    {
        ui::ScriptedDialogsScope dialogs;
        const QString role
            = TestDb::createRole(QStringLiteral("zzpw"), shell::olderForm(QStringLiteral("Eski.1")));
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanici VALUES (8901, upper('%1'), 2, 'Şifre Değiştiren')")
                                 .arg(role)));
        TForm1 w;
        TForm2 form2(&w);
        w.setWindows(nullptr, nullptr, nullptr, &form2);
        w.show();
        logonThroughPanel(w, role, QStringLiteral("Eski.1"));
        QVERIFY(w.Ses->Session()->isConnected());
        dialogs->clear();
        QCOMPARE(form2.windowTitle(), QStringLiteral("Form2"));

        const QString newTyped = QStringLiteral("Yeni.Şifre9");
        bool stayedOpen = false;
        // The timer is set before SpeedButton1 opens the form, so it runs inside the form's loop:
        // types both boxes, presses Enter, then BitBtn2, and closes the form itself if it stayed
        // open.
        auto typeAndPress = [&](const QString &sf2) {
            QTimer::singleShot(0, &form2, [&form2, &stayedOpen, newTyped, sf2] {
                typeText(form2.findChild<QLineEdit *>("Sf1"), newTyped);
                typeText(form2.findChild<QLineEdit *>("Sf2"), sf2);
                QTest::keyClick(form2.findChild<QLineEdit *>("Sf2"), Qt::Key_Return);
                QVERIFY(form2.isVisible()); // Enter does nothing of its own
                QTest::mouseClick(form2.findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
                stayedOpen = form2.isVisible();
                if (stayedOpen)
                    form2.reject();
            });
            w.SpeedButton1->click();
        };
        // A repeat that differs closes the form too, with an error message and no change.
        typeAndPress(QStringLiteral("baska"));
        QVERIFY(!stayedOpen);
        QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("! Şifre tekrarını yanlış girdiniz !") });
        // The form keeps its text between openings, so both boxes are emptied before the second
        // try.
        form2.findChild<QLineEdit *>("Sf1")->clear();
        form2.findChild<QLineEdit *>("Sf2")->clear();
        typeAndPress(newTyped);
        QVERIFY2(!stayedOpen, qPrintable(dialogs->lastText()));
        // A successful change also ends the form as Rejected.
        QCOMPARE(form2.result(), int(QDialog::Rejected));
        // The new password is stored in its older form.
        QVERIFY(takes(role, shell::olderForm(newTyped)));

        w.Ses->A3()->click();
        // The old password no longer logs on, the new one does.
        logonThroughPanel(w, role, QStringLiteral("Eski.1"));
        QVERIFY(!w.Ses->Session()->isConnected());
        logonThroughPanel(w, role, newTyped);
        QVERIFY(w.Ses->Session()->isConnected());
        QCOMPARE(shell::LogonState, 0);
    }
};

QTEST_MAIN(tst_ZezudMain)
#include "tst_zezudmain.moc"
