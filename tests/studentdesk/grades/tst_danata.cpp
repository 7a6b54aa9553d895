/*
 * Drives the advisor-assignment window TForm3 against a freshly created test database. Each test
 * signs a staff member on through TSesControl and TPrgSecurity, then opens the window with those
 * rights. The tests check the department and staff lists the window loads, and the student list it
 * fills for department 104 and a year range. The staff list is searched through scripted input
 * boxes. An assignment is checked by comparing advisor snapshots of the student table taken before
 * and after the click. The last test triggers the main window's menu actions and checks which
 * modal window each opens, and with which exam kind and rights.
 */
#include "DanAta02.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "GradeTestSupport.h"
#include "GradeWindows.h"
#include "Security.h"
#include "TekDers02.h"
#include "TestDb.h"
#include "main.h"

#include <QAction>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using testsupport::TestDb;

// Department 104 lists, in number order: 1903040001, 2003040001, 2003040002, 2103040001,
// 2103040002, 2203040001, 2303040001 for the years 2019-2023 (2303040002 is archived). The
// academic staff in surname order: 202 AKIN, 201 AKSOY, 203 BALCI, 204 ÇELİK, K12 ÖZ.
class tst_DanAta : public QObject
{
    Q_OBJECT

    std::unique_ptr<shell::TSesControl> m_panel;
    // Keeps the m_panel pointer given to it by setSession, which is why cleanup releases it first.
    std::unique_ptr<shell::TPrgSecurity> m_sec;

    // Gives the window m_sec's rights before showing it; listsTheUsersDepartmentsAndStaff reads
    // the loaded lists straight after this returns.
    std::unique_ptr<TForm3> openForm()
    {
        auto w = std::make_unique<TForm3>();
        w->Sc->setSecurity(m_sec.get());
        w->show();
        return w;
    }

    // Selects department 104, sets the entry-year range and clicks SpeedButton3 to fill the
    // student list. A failing QVERIFY here only returns from this helper; the calling test goes on
    // with the failure already recorded.
    static void list(TForm3 &w, int y1, int y2)
    {
        QVERIFY(w.Bol->locate("BOLUMSIRANO", 104));
        w.findChild<QSpinBox *>("Y1")->setValue(y1);
        w.findChild<QSpinBox *>("Y2")->setValue(y2);
        w.findChild<QToolButton *>("SpeedButton3")->click();
    }

    // Reads one field from every record, as text and in dataset order, so a QCOMPARE against it
    // checks order as well as content.
    static QStringList column(data::DataSet &ds, const QString &name)
    {
        QStringList v;
        for (int i = 0; i < ds.recordCount(); ++i)
            v << ds.value(i, name).toString();
        return v;
    }

    // Snapshot of the student table's advisor column, taken with ogrno as the key;
    // gradetest::changedKeys on two snapshots gives the students whose advisor changed.
    static QMap<QString, QString> advisors()
    {
        return gradetest::snapshot("(SELECT ogrno, danismani FROM belvokogr.togrenci)", "ogrno");
    }

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test-only locations, so settings the windows save
        // stay out of the user's real ones.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Each test starts from a new database, so advisor writes made by one assignment case do
        // not leak into the next.
        QVERIFY(!TestDb::create().isEmpty());
        // Ties user 1 to department 104, the department list() selects; the UserNo check below
        // expects this same user.
        QVERIFY(TestDb::exec("INSERT INTO belvokogr.kullanicifak VALUES (1, 104)"));
        m_panel = std::make_unique<shell::TSesControl>();
        m_sec = std::make_unique<shell::TPrgSecurity>();
        m_sec->setSuiteDefaults();
        m_sec->setPrgName("StudentDesk.Exe");
        m_sec->setPrgNumber(2);
        m_sec->setTableOwner("BelvokOgr");
        m_sec->setTimerStart(false);
        // The session is attached before the staff logon on it and before Start, which must then
        // report user 1.
        m_sec->setSession(m_panel.get());
        QVERIFY(gradetest::logonStaff(*m_panel->Session()));
        QVERIFY(m_sec->Start());
        QCOMPARE(m_sec->UserNo(), 1);
    }

    void cleanup()
    {
        // m_sec is released before m_panel because it still holds the panel pointer from
        // setSession.
        m_sec.reset();
        m_panel.reset();
    }

    void listsTheUsersDepartmentsAndStaff()
    {
        ui::ScriptedDialogsScope dialogs;
        auto w = openForm();
        // Departments come in number order, staff in surname order, so 202 AKIN precedes 201
        // AKSOY.
        QCOMPARE(column(*w->Bol, "BOLUMSIRANO"), QStringList({ "101", "102", "104", "121" }));
        QCOMPARE(column(*w->Dan, "SICILNO"), QStringList({ "202", "201", "203", "204", "K12" }));
        QCOMPARE(column(*w->Dan, "ADSOY").first(), QStringLiteral("Ayşe AKIN"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    // The status bar shows the hint of the button under the mouse.
    void hintsInTheStatusBar()
    {
        ui::ScriptedDialogsScope dialogs;
        auto w = openForm();
        // The mouse moves below only reach buttons of a window that is really exposed on screen.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *bar = w->findChild<QStatusBar *>("StatusBar1");
        for (const auto &[button, hint] : { std::pair { "SpeedButton3", "Öğrenci Listele" },
                                            std::pair { "SpeedButton1", "Danışman ATA" },
                                            std::pair { "SpeedButton8", "Çıkış" } }) {
            QTest::mouseMove(w->findChild<QToolButton *>(button));
            // Hover hints arrive through the event loop, so the message is polled for up to 60
            // seconds instead of read once; the literals are UTF-8, hence fromUtf8.
            QTRY_COMPARE_WITH_TIMEOUT(bar->currentMessage(), QString::fromUtf8(hint), 60000);
        }
    }

    void studentsByEntryYears_data()
    {
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("y2");
        QTest::addColumn<QStringList>("students");
        QTest::newRow("2019-2023") << 2019 << 2023
                                   << QStringList { "1903040001", "2003040001", "2003040002", "2103040001",
                                                    "2103040002", "2203040001", "2303040001" };
        // 2303040002 is also a 2023 student but is archived, so only 2303040001 is listed.
        QTest::newRow("2023: not the archived one") << 2023 << 2023 << QStringList { "2303040001" };
        // The 1999 student is 9903040001, which is absent from the 2019-2023 list.
        QTest::newRow("1999") << 1999 << 1999 << QStringList { "9903040001" };
        // Although this range spans 1999 and 2000, the expected list is empty, not 9903040001 plus
        // the 2000 students.
        QTest::newRow("1989-2002 crosses 2000: nobody") << 1989 << 2002 << QStringList {};
    }
    void studentsByEntryYears()
    {
        QFETCH(int, y1);
        QFETCH(int, y2);
        QFETCH(QStringList, students);
        auto w = openForm();
        list(*w, y1, y2);
        QCOMPARE(column(*w->Ogr, "OGRNO"), students);
    }

    void staffSearch_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed"); // empty: the input box is cancelled
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("sicil");
        // Names starting with A are rows 0 to 2 (AKIN, AKSOY, BALCI); the last of them, Ali BALCI
        // with 203, becomes current.
        QTest::newRow("name A: last in surname order") << "SpeedButton4" << QStringList { "A" } << "Ad SOYAD" << "203";
        // Matching is case sensitive, so nothing matches and the first row, 202, becomes current.
        QTest::newRow("name, lower case: no match") << "SpeedButton4" << QStringList { "a" } << "Ad SOYAD" << "202";
        // 202, 201, 203 and 204 all start with 20; the last of them, 204, wins.
        QTest::newRow("number 20") << "SpeedButton2" << QStringList { "20" } << "Sicil NO" << "204";
        // ? stands for exactly one character, so only 201 fits.
        QTest::newRow("number 2?1") << "SpeedButton2" << QStringList { "2?1" } << "Sicil NO" << "201";
        // A cancelled box ends on the last row, K12, the same row an empty pattern gives in
        // tst_graderules.
        QTest::newRow("cancelled: last row") << "SpeedButton2" << QStringList {} << "Sicil NO" << "K12";
    }
    void staffSearch()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QString, prompt);
        QFETCH(QString, sicil);
        ui::ScriptedDialogsScope dialogs;
        dialogs->inputs = typed;
        auto w = openForm();
        // The search starts on row 3 (204); only the number 20 case expects to end there.
        w->Dan->setCurrentRow(3);
        w->findChild<QToolButton *>(button)->click();
        // Each click opens exactly one input box, titled Arama, with the prompt named by the case.
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.first().title, QStringLiteral("Arama"));
        QCOMPARE(dialogs->shown.first().text, prompt);
        QCOMPARE(w->Dan->text("SICILNO"), sicil);
    }

    void assignment_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("last"); // Son Öğrenci NO
        QTest::addColumn<QString>("sicil");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QStringList>("messages");
        // Starting at row 2 (2003040002) with last number 2203040001 (row 5), only rows 2, 3 and 4
        // change, so the student named in E1 is itself left out.
        QTest::newRow("third up to the sixth") << 2 << "2203040001" << "203"
                                               << QStringList { "2003040002", "2103040001", "2103040002" }
                                               << QStringList {};
        // The last number equals the current student, so the range is empty and no advisor
        // changes.
        QTest::newRow("the current student himself") << 2 << "2003040002" << "203" << QStringList {} << QStringList {};
        // An empty E1 runs from row 4 (2103040002) to the end of the list, row 6.
        QTest::newRow("no last student: to the end") << 4 << "" << "204"
                                                     << QStringList { "2103040002", "2203040001", "2303040001" }
                                                     << QStringList {};
        // K12 is refused with a message and no advisor is written.
        QTest::newRow("staff number not an integer") << 0 << "" << "K12" << QStringList {}
                                                     << QStringList { "'K12' geçerli bir tamsayı değil." };
    }
    void assignment()
    {
        QFETCH(int, start);
        QFETCH(QString, last);
        QFETCH(QString, sicil);
        QFETCH(QStringList, changed);
        QFETCH(QStringList, messages);
        ui::ScriptedDialogsScope dialogs;
        auto w = openForm();
        list(*w, 2019, 2023);
        QVERIFY(w->Dan->locate("SICILNO", sicil));
        // Row indices refer to the 2019-2023 list, where 0 is 1903040001 and 6 is 2303040001.
        QVERIFY(w->Ogr->setCurrentRow(start));
        w->findChild<QLineEdit *>("E1")->setText(last);
        // Taken after the list is built and right before the click, so only the assignment shows
        // up in changedKeys.
        const auto before = advisors();
        w->findChild<QToolButton *>("SpeedButton1")->click();
        // No answers are scripted, so only the listed messages may appear; an empty list means the
        // assignment ran without any message box.
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(gradetest::changedKeys(before, advisors()), changed);
        // Each changed student must now carry the chosen staff number as advisor.
        for (const QString &ogrno : changed)
            QCOMPARE(TestDb::scalar("SELECT danismani FROM belvokogr.togrenci WHERE ogrno = '" + ogrno + "'").toString(),
                     sicil);
    }

    // The main window's menu items open the windows with the main window's rights component
    // and the exam kind.
    void menuItemsOpenTheWindows_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("tip"); // 0: TForm3
        QTest::newRow("Tek Ders Girişi") << "TekDers" << 1;
        QTest::newRow("Staj Not Girişi") << "StajNot" << 2;
        QTest::newRow("Ek Sınav 1 Not Girişi") << "EkSinav1" << 3;
        QTest::newRow("Ek Sınav 2 Not Girişi") << "EkSinav2" << 4;
        QTest::newRow("Edö Dersi Not Girişi") << "EdoNot" << 5;
        QTest::newRow("Danışman Atama") << "DanismanAtama" << 0;
    }
    void menuItemsOpenTheWindows()
    {
        QFETCH(QString, action);
        QFETCH(int, tip);
        ui::ScriptedDialogsScope dialogs;
        TForm1 main;
        // The returned windows are the ones the menu actions open, and all three must be set.
        const GradeWindows windows = registerGradeWindows(main);
        QVERIFY(windows.DersKayit && windows.Form3 && windows.Form4);
        // tip 0 selects TForm3; any other tip selects TForm4, whose SinavTipi is expected to equal
        // tip.
        QDialog *target = tip ? static_cast<QDialog *>(windows.Form4) : windows.Form3;
        bool shown = false;
        // QVERIFY(shown) right after trigger only passes if this zero timer runs while trigger is
        // still running, that is, inside the window's own modal loop. Rejecting the window ends
        // that loop so that trigger returns. With target as the context, the call is dropped if
        // the window is gone.
        QTimer::singleShot(0, target, [&] {
            shown = target->isVisible() && target->isModal();
            target->reject();
        });
        main.action(action)->setEnabled(true);
        main.action(action)->trigger();
        QVERIFY(shown);
        if (tip) {
            // Both kinds of window must use main.Sec, the main window's rights object.
            QCOMPARE(windows.Form4->SinavTipi, tip);
            QCOMPARE(windows.Form4->Sc->Security(), main.Sec);
        } else {
            QCOMPARE(windows.Form3->Sc->Security(), main.Sec);
        }
    }
};

QTEST_MAIN(tst_DanAta)
#include "tst_danata.moc"
