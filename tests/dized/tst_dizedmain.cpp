/*
 * Checks Dized's main window from its logged-off start through logon, rights-driven menu items,
 * the windows opened from the menu, a password change, the self-update and the about box. Each
 * test builds its own Program, so the main window and its six windows are created in the program's
 * order and joined with setWindows. init clears the terminate request and recreates the database
 * before every test, so no test sees another's logon, catalogue registration or version rows.
 * Logon goes through the session panel's A2 button with a scripted prompter. Modal windows are
 * inspected and closed by zero-delay timers that fire inside their event loops.
 */
#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "ProcessLauncher.h"
#include "Security.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "bolNotBel01.h"
#include "main.h"
#include "sube.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace dized;
using testsupport::TestDb;

namespace {

// The five rights-bound menu actions, looked up by object name. Each test checks all of them,
// whether they are expected on or off.
const QStringList Items = {"BolumOgrenciListesi", "DersListesi", "DersBasariOranlari",
                           "BolumNotDurumBelgesi", "SubeBelirleme"};

// The main window with its six windows, created in the program's order.
struct Program
{
    // Parent of the six windows below. Declared first, it is destroyed last, so each child's own
    // destructor has already run and detached it before form1 would delete its children.
    TForm1 form1;
    TBolNotBel bolNotBel{&form1};
    TForm2 form2{&form1};
    TForm3 form3{&form1};
    TForm4 form4{&form1};
    TForm5 form5{&form1};
    TForm6 form6{&form1};
    // The main window receives all six windows in its constructor, so every Program is complete
    // before show().
    Program() { form1.setWindows(&bolNotBel, &form2, &form3, &form4, &form5, &form6); }
};

} // namespace

class tst_DizedMain : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The prompter fills the user, the typed password and the test database's alias, and returns
    // true to accept them. Clicking A2 then starts the logon. sendPostedEvents delivers the posted
    // rights message, so the menu state is settled when logon returns.
    static void logon(TForm1 &w, const QString &user, const QString &typed)
    {
        w.Ses->LogonDialog()->setPrompter([user, typed](QString &u, QString &p, QString &a) {
            u = user;
            p = typed;
            a = TestDb::alias();
            return true;
        });
        w.Ses->A2()->click();
        QCoreApplication::sendPostedEvents(); // the rights message
    }

private slots:
    void initTestCase()
    {
        // Test mode and the temporary working directory keep files the program writes, such as the
        // fetched copy, out of real locations.
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
    }

    void init()
    {
        // An earlier test (the about box, the newer version) may have requested termination.
        // Clearing the request here keeps it from satisfying a later terminateRequested check.
        shell::resetTerminateRequest();
        // A fresh database for each test. rightsDecideTheItems expects the first logon to register
        // the catalogue, and the version test rewrites version rows.
        QVERIFY(!TestDb::create().isEmpty());
    }

    // Checks the state before any logon: a fixed title and an eight-entry rights catalogue whose
    // mask equals Sec->Hak(). It also checks the program name and number, that all five items are
    // disabled, that Label1 is hidden, the version label, and the window's geometry.
    void startsLoggedOff()
    {
        Program p;
        TForm1 &w = p.form1;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Öğrenci İşleri Listeleri"));
        QCOMPARE(TForm1::rightsCatalogue(),
                 QStringList({"Bölüm Öğrenci Listesi Alabilsin",
                              "Bölüm Öğrenci Listesinin Şeklini Düzenleyebilsin",
                              "Ders Listesi Alabilsin", "Ders Listesi Şeklini Belirleyebilsin",
                              "Ders Başarı Oranlarını Alabilsin",
                              "Ders Başan Oran Dized Şeklini Düzenleyebilsin",
                              "Bölüm Not Durum Belgesi Alabilsin",
                              "Ders Üzerindeki Şubeleri Belirleyebilsin"}));
        QCOMPARE(w.Sec->Hak(), QStringLiteral("00000000000000FF"));
        // Converting the catalogue to a mask must give exactly the mask the security object holds,
        // so the two can never drift apart.
        QCOMPARE(shell::TConvert::catalogueToMask(TForm1::rightsCatalogue()), w.Sec->Hak());
        QCOMPARE(w.Sec->PrgName(), QStringLiteral("Dized.EXE"));
        QCOMPARE(w.Sec->PrgNumber(), 5);
        for (const QString &name : Items) {
            QVERIFY2(w.action(name) && !w.action(name)->isEnabled(), qPrintable(name));
        }
        QCOMPARE(w.action("BolumNotDurumBelgesi")->property("tag").toInt(), 7);
        QCOMPARE(w.action("SubeBelirleme")->property("tag").toInt(), 8);
        QVERIFY(w.findChild<QLabel *>("Label1")->isHidden());
        QCOMPARE(w.findChild<QLabel *>("versiyon")->text(), QStringLiteral("1.013"));
        // Client area 302 x 92 (wider only where the status bar's panels need it), the session
        // panel in its top right corner.
        QVERIFY(w.width() >= 302);
        // The height is exact: menu bar, a 92-pixel client area and the status bar. Any extra row
        // of widgets would fail this, while the width may grow for the status panels.
        QCOMPARE(w.height(), w.menuBar()->height() + 92 + w.statusBar()->height());
        // right() is the last pixel column, so right() + 1 equals the width only when the session
        // panel touches the right edge.
        QCOMPARE(w.Ses->geometry().right() + 1, w.width());
        QCOMPARE(w.Ses->geometry().top(), 0);
        QCOMPARE(w.Panel0->width(), 230);
        // Panel1 must be at least as wide as its own text in the current font.
        QVERIFY(w.Panel1->width() >= w.Panel1->fontMetrics().horizontalAdvance(w.Panel1->text()));
        // The change-password button does nothing while logged off.
        bool shown = false;
        // The timer has form6 as its context. If the click opened form6 modally, the lambda runs
        // inside that loop, records the fact and rejects the dialog. If it did not, the pending
        // timer is dropped when p is destroyed.
        QTimer::singleShot(0, &p.form6, [&] {
            shown = p.form6.isVisible();
            p.form6.reject();
        });
        w.SpeedButton1->click();
        QVERIFY(!shown);
    }

    void rightsDecideTheItems_data()
    {
        // Each row gives a user, the password typed and the object names of the items expected to
        // be enabled.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("enabled");
        // The administrator gets all five items. The clerk gets every item except SubeBelirleme. A
        // user with its own row but no rights gets none.
        QTest::newRow("administrator: all") << "tyonetici" << "Yonetici.1" << Items;
        QTest::newRow("clerk: rights 1, 3, 5, 7")
            << "tmemur" << "Şifre.1"
            << QStringList{"BolumOgrenciListesi", "DersListesi", "DersBasariOranlari",
                           "BolumNotDurumBelgesi"};
        QTest::newRow("own row without rights: none") << "tozel" << "Ozel.1" << QStringList();
    }
    // After logon the session must be connected with no dialog shown and GenelMenu enabled. Each
    // item must be enabled exactly when the row lists it.
    void rightsDecideTheItems()
    {
        QFETCH(QString, user);
        QFETCH(QString, typed);
        QFETCH(QStringList, enabled);
        ui::ScriptedDialogsScope dialogs;
        Program p;
        p.form1.show();
        logon(p.form1, user, typed);
        QVERIFY2(p.form1.Ses->Session()->isConnected(), qPrintable(dialogs->texts().join('|')));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QVERIFY(p.form1.GenelMenu()->isEnabled());
        for (const QString &name : Items)
            QCOMPARE(p.form1.action(name)->isEnabled(), enabled.contains(name));
        // The first logon registered the catalogue.
        QCOMPARE(TestDb::scalar("SELECT hak || ' ' || prgname FROM belvokogr.hak WHERE programid = 5").toString(),
                 QStringLiteral("00000000000000FF Dized.EXE"));
        // The catalogue is stored one entry per row. Joining hakstr by sirano with '|' rebuilds it
        // in order, for comparison with rightsCatalogue.
        QCOMPARE(TestDb::scalar("SELECT string_agg(hakstr, '|' ORDER BY sirano) FROM belvokogr.hakstr"
                                " WHERE programid = 5").toString(),
                 TForm1::rightsCatalogue().join('|'));
        // A disabled item opens nothing when clicked from code.
        if (!enabled.contains("SubeBelirleme")) {
            // MenuClick is called directly on the disabled action, so the handler itself has to
            // refuse. form2 is modal, so if it did open, the timer records that and rejects it so
            // the call returns.
            bool opened = false;
            QTimer::singleShot(0, &p.form2, [&] {
                opened = p.form2.isVisible();
                p.form2.reject();
            });
            p.form1.MenuClick(p.form1.action("SubeBelirleme"));
            QVERIFY(!opened);
        }
    }

    // Each item must open its window modally. By then the panel's session must be set on every
    // data set of that window, and the main window's Sec on its Sc where it has one.
    void menuItemsHandTheirWindowsTheSession()
    {
        ui::ScriptedDialogsScope dialogs;
        Program p;
        p.form1.show();
        logon(p.form1, "tyonetici", "Yonetici.1");
        data::Session *session = p.form1.Ses->Session();
        QVERIFY(session->isConnected());
        struct Case
        {
            const char *item;
            QDialog *window;
            std::function<bool()> check;
        };
        const QList<Case> cases = {
            {"BolumOgrenciListesi", &p.form3,
             [&] { return p.form3.Bol->session() == session && p.form3.OGR->session() == session
                       && p.form3.Sc->Security() == p.form1.Sec; }},
            {"DersListesi", &p.form4,
             [&] { return p.form4.Der->session() == session && p.form4.OGR->session() == session
                       && p.form4.Sc->Security() == p.form1.Sec; }},
            {"DersBasariOranlari", &p.form5,
             [&] { return p.form5.Der->session() == session && p.form5.Bol->session() == session
                       && p.form5.Sc->Security() == p.form1.Sec; }},
            {"BolumNotDurumBelgesi", &p.bolNotBel,
             [&] { return p.bolNotBel.Bol->session() == session && p.bolNotBel.Ogrler->session() == session
                       && p.bolNotBel.Belge.Ogr01.session() == session
                       && p.bolNotBel.Belge.OgrNot.session() == session
                       && p.bolNotBel.Belge.Qry.session() == session
                       && p.bolNotBel.Belge.Spans.session() == session
                       && p.bolNotBel.Belge.Pack.session() == session
                       && p.bolNotBel.Sc->Security() == p.form1.Sec; }},
            {"SubeBelirleme", &p.form2,
             [&] { return p.form2.Drs->session() == session && p.form2.Ders->session() == session; }},
        };
        // One case at a time: the timer fires inside the window's modal loop, checks the window
        // while it is shown, then rejects it so trigger() returns and the next case can run.
        for (const Case &c : cases) {
            bool shown = false, handed = false;
            QTimer::singleShot(0, c.window, [&] {
                shown = c.window->isVisible() && c.window->isModal();
                handed = c.check();
                c.window->reject();
            });
            p.form1.action(QLatin1String(c.item))->trigger();
            QVERIFY2(shown && handed, c.item);
        }
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
    }

    // Creates a role whose password is stored as MD5Hex13 of Eski.9, together with its kullanici
    // row, and logs on with it. The password is changed in form6, with the same text in both boxes
    // and BitBtn2 to confirm. The role then logs off with A3 and must log on again with the new
    // password.
    void changePasswordWindow()
    {
        ui::ScriptedDialogsScope dialogs;
        const QString role = TestDb::createRole(QStringLiteral("dizsifre"), shell::MD5Hex13("Eski.9"));
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanici VALUES (9501, upper('%1'), 1, 'Şifre Deneyen')").arg(role)));
        Program p;
        p.form1.show();
        logon(p.form1, role, "Eski.9");
        QVERIFY(p.form1.Ses->Session()->isConnected());
        QCOMPARE(p.form6.windowTitle(), QStringLiteral("Şifre"));
        // Queued before SpeedButton1 opens form6, so the text is typed and confirmed from inside
        // form6's modal loop.
        QTimer::singleShot(0, &p.form6, [&] {
            p.form6.findChild<QLineEdit *>("Sf1")->setText("Yeni.9");
            p.form6.findChild<QLineEdit *>("Sf2")->setText("Yeni.9");
            p.form6.findChild<QPushButton *>("BitBtn2")->click();
        });
        p.form1.SpeedButton1->click();
        // A hidden form6 means the confirmation closed the dialog and SpeedButton1's click has
        // returned.
        QVERIFY(p.form6.isHidden());
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        p.form1.Ses->A3()->click();
        logon(p.form1, role, "Yeni.9");
        QVERIFY(p.form1.Ses->Session()->isConnected());
    }

    // Sets version 1.014 and a two-byte program image for programid 5, one step above the running
    // 1.013. The logon must then write the image to studentdesky in the working directory and
    // start it once through the recording launcher. It must also request termination, leave
    // GenelMenu disabled and show Label1.
    void newerVersionFetchesTheCopyUnderStudentDesksName()
    {
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.version SET versiyon = '1.014' WHERE programid = 5;"
            "UPDATE belvokogr.verprog SET prog = '\\x0102'::bytea WHERE programid = 5")));
        ui::ScriptedDialogsScope dialogs;
        // Ownership passes to install through unique_ptr. The raw pointer is read only before
        // install(nullptr) at the end replaces the launcher.
        auto *launcher = new sys::RecordingLauncher;
        sys::ProcessLauncher::install(std::unique_ptr<sys::ProcessLauncher>(launcher));
        Program p;
        p.form1.show();
        logon(p.form1, "tyonetici", "Yonetici.1");
        QVERIFY(!p.form1.GenelMenu()->isEnabled());
        QVERIFY(!p.form1.findChild<QLabel *>("Label1")->isHidden());
        QFile copy(QStringLiteral("studentdesky"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("\x01\x02", 2));
        QCOMPARE(launcher->starts.size(), 1);
        // value(1) is the second argument. On a shorter list it returns an empty string, so the
        // compare fails instead of reading out of range.
        QCOMPARE(launcher->starts.first().arguments.value(1), QStringLiteral("studentdesky"));
        QVERIFY(shell::terminateRequested());
        sys::ProcessLauncher::install(nullptr);
    }

    // Runs without any logon. The about item shows exactly one message with a fixed title and
    // text. Cikis1 then only requests termination, which the test reads back.
    void aboutBox()
    {
        ui::ScriptedDialogsScope dialogs;
        Program p;
        p.form1.findChild<QAction *>("ProgramHakkinda")->trigger();
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.first().title, QStringLiteral("Belvok Üniversitesi Öğrenci İşleri"));
        QCOMPARE(dialogs->shown.first().text,
                 QStringLiteral("BELVOK ÜNİVERSİTESİ\nÖğrenci İşleri\n\nÖğrenci İşleri Listeleme Modülü\n\n"
                                "Version      6.001\nAlt Version 1.001"));
        p.form1.findChild<QAction *>("Cikis1")->trigger();
        QVERIFY(shell::terminateRequested());
    }
};

QTEST_MAIN(tst_DizedMain)
#include "tst_dizedmain.moc"
