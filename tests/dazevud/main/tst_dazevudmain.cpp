/*
 * Drives the main window TForm1 against a database built once in a temporary working directory.
 * Each test builds the window with createWindows, shows it, may set the year spin box and the type
 * combo, logs on through the session panel, then triggers menu actions and checks their enabled
 * state, the captured message texts, or the window they open. A window opened by an action is read
 * by a zero-delay timer queued on it before the trigger; the timer records its fields and closes
 * it with done(Accepted) so the trigger returns. ScriptedDialogsScope collects message texts
 * instead of showing boxes.
 */
#include "AppControl.h"
#include "Convert.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "DipBil01.h"
#include "DpYz01.h"
#include "LogonDialog.h"
#include "MainShell.h"
#include "Security.h"
#include "Session.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "TitleBarCheck.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Windows.h"
#include "main.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace dazevud;
using testsupport::logonThroughPanel;
using testsupport::TestDb;

namespace {
// The three menu actions that depend on logon rights; before any logon each of them is disabled.
const QStringList governed = {"BlmrenciListesi1", "N1", "SnavGiriBelgesi1"};
// Message expected when a print item is triggered while the type combo has no selection.
const QString TipSeciniz = QStringLiteral("Lütfen Belge Tipini Seçiniz..");
} // namespace

class tst_DazevudMain : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Test mode keeps QStandardPaths off the user's real locations, and the working directory
    // moves to the temporary directory before TestDb::create runs so the database lands there; an
    // empty result from create fails the whole run.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
    }

    // The terminate request is process-wide state that two tests set; clearing it before each test
    // keeps one test's quit from satisfying another test's check.
    void init()
    {
        shell::resetTerminateRequest();
    }

    void startsLoggedOffWithItsParts()
    {
        TForm1 w;
        createWindows(w);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Öğrenci İşleri Mezuniyet İşlemleri"));
        QCOMPARE(TForm1::rightsCatalogue().size(), 11);
        // Eleven catalogue entries set the low eleven bits, 0x7FF, written as sixteen hex digits;
        // the security object reports that same mask while nobody is logged on.
        QCOMPARE(shell::TConvert::catalogueToMask(TForm1::rightsCatalogue()), QStringLiteral("00000000000007FF"));
        QCOMPARE(w.Sec->Hak(), QStringLiteral("00000000000007FF"));
        QCOMPARE(w.Sec->PrgNumber(), 8);
        QCOMPARE(w.Sec->PrgName(), QStringLiteral("Dazevud.EXE"));
        QCOMPARE(w.shell().newerCopyName(), QStringLiteral("diplomay"));
        for (const QString &name : governed)
            QVERIFY2(!w.action(name)->isEnabled(), qPrintable(name));
        QVERIFY(!w.action("OnurBelgesiYazdr1")->isEnabled());
        QCOMPARE(w.action("N1")->property("tag").toInt(), 2);
        QCOMPARE(w.action("SnavGiriBelgesi1")->text(), QStringLiteral("Hatalı Dazevud Yazdır"));
        QCOMPARE(w.findChild<QMenu *>("GenelSabitler1")->title(), QStringLiteral("Dazevud"));
        QCOMPARE(w.findChild<QLabel *>("versiyon")->text(), QStringLiteral("1.033"));
        QCOMPARE(w.findChild<QLabel *>("RxLabel1")->text(), QStringLiteral("Version 1.001"));
        QCOMPARE(w.YLL()->value(), 2022);
        // Index -1 means no type has been chosen yet, so the placeholder shows.
        QCOMPARE(w.tip()->currentIndex(), -1);
        QCOMPARE(w.tip()->placeholderText(), QStringLiteral("Seçiniz"));
        QCOMPARE(w.tip()->count(), 3);
        QCOMPARE(w.tip()->itemText(2), QStringLiteral("Onur/Yonur"));
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Panel0->width(), 230);
        QVERIFY(w.Form3 && w.DipBil && w.DpYz && w.OnurYAz);
        QCOMPARE(w.Form3->windowTitle(), QStringLiteral("Şifre Değiştirme"));

        // From here message boxes are captured, so the about text can be read back from lastText.
        ui::ScriptedDialogsScope dialogs;
        w.action("ProramHakknda1")->trigger();
        QCOMPARE(dialogs->lastText(), QStringLiteral("Belvok Üniversitesi Öğrenci İşleri\n"
                                                     "Öğrenci İşleri Mezuniyet Modülü\n"
                                                     "Version      6.001\nAlt Version 1.001"));
        // Triggering k2 must raise the terminate request checked on the next line.
        w.action("k2")->trigger();
        QVERIFY(shell::terminateRequested());
    }

    // An ordinary title bar: its close ends the program as "Çıkış" does.
    void titleBarCloseQuits()
    {
        TForm1 w;
        createWindows(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        testsupport::checkOrdinaryTitleBar(&w);
        QVERIFY(shell::terminateRequested());
    }

    // tipAtLogon is the combo index set before logon and enabled is the honour item's state right
    // after it; among these rows only the clerk with index 2 gets it enabled.
    void honourItemFollowsTypeAndGroupAtLogon_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tipAtLogon");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("clerk, honour type") << "tmemur" << "Şifre.1" << 2 << true;
        QTest::newRow("group 5, honour type") << "tgrup5" << "Grup5.1" << 2 << false;
        QTest::newRow("clerk, diploma type") << "tmemur" << "Şifre.1" << 0 << false;
        QTest::newRow("clerk, no type") << "tmemur" << "Şifre.1" << -1 << false;
    }

    void honourItemFollowsTypeAndGroupAtLogon()
    {
        QFETCH(QString, user);
        QFETCH(QString, typed);
        QFETCH(int, tipAtLogon);
        QFETCH(bool, enabled);
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        createWindows(w);
        w.show();
        w.tip()->setCurrentIndex(tipAtLogon);
        logonThroughPanel(*w.Ses, user, typed);
        // On a refused logon the failure message lists every captured dialog text.
        QVERIFY2(w.Ses->Session()->isConnected(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(w.action("OnurBelgesiYazdr1")->isEnabled(), enabled);
        // Choosing the type later changes nothing until the next logon or log-off.
        w.tip()->setCurrentIndex(2);
        QCOMPARE(w.action("OnurBelgesiYazdr1")->isEnabled(), enabled);
        // A3 ends the session; with the type then at index 2 the item comes out enabled for every
        // user here but tgrup5, and moving the type back to 0 leaves it as it is.
        w.Ses->A3()->click();
        QCOMPARE(w.action("OnurBelgesiYazdr1")->isEnabled(), user != u"tgrup5");
        w.tip()->setCurrentIndex(0);
        QCOMPARE(w.action("OnurBelgesiYazdr1")->isEnabled(), user != u"tgrup5");
    }

    void menuItemsNeedATypeAndKeepHonourApart()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        createWindows(w);
        w.show();
        w.YLL()->setValue(2025);
        logonThroughPanel(*w.Ses, QStringLiteral("tmemur"), QStringLiteral("Şifre.1"));
        QVERIFY(w.Ses->Session()->isConnected());
        // The clerk's group prints but defines no texts.
        QVERIFY(!w.action("BlmrenciListesi1")->isEnabled());
        QVERIFY(w.action("N1")->isEnabled());
        QVERIFY(w.action("SnavGiriBelgesi1")->isEnabled());

        // The type combo was never set, so both print items stop at the type prompt and open no
        // printing window.
        w.action("N1")->trigger();
        w.action("SnavGiriBelgesi1")->trigger();
        QCOMPARE(dialogs->texts(), (QStringList{TipSeciniz, TipSeciniz}));
        QVERIFY(w.DpYz->isHidden());

        // "Dazevud Yazdır" with the honour type opens the honour window (the item is not
        // enabled for this logon, so nothing opens), "Hatalı Dazevud Yazdır" refuses.
        dialogs->clear();
        w.tip()->setCurrentIndex(2);
        w.action("N1")->trigger();
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(w.OnurYAz->isHidden());
        w.action("SnavGiriBelgesi1")->trigger();
        QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("Onur Belgeleri Bu Menüden Tekrar Yazdırılamaz..")});

        w.Ses->A3()->click(); // the rule again: honour type, group 2
        logonThroughPanel(*w.Ses, QStringLiteral("tmemur"), QStringLiteral("Şifre.1"));
        QVERIFY(w.action("OnurBelgesiYazdr1")->isEnabled());
        QString caption;
        int rows = -1;
        // Queued before the trigger because the honour window runs modally: the timer fires inside
        // its loop, reads the title and record count, and closes it so that trigger returns.
        QTimer::singleShot(0, w.OnurYAz, [&] {
            caption = w.OnurYAz->windowTitle();
            rows = w.OnurYAz->Dip->recordCount();
            w.OnurYAz->done(QDialog::Accepted);
        });
        w.action("N1")->trigger();
        QCOMPARE(caption, QStringLiteral("Onur/Yüksek Onur Belgesi Yazdırma"));
        // With the year set to 2025 the honour window's data set holds three records.
        QCOMPARE(rows, 3);
    }

    void printingWindowGetsModeQueryAndYear()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        createWindows(w);
        w.show();
        w.YLL()->setValue(2024);
        w.tip()->setCurrentIndex(1);
        logonThroughPanel(*w.Ses, QStringLiteral("tmemur"), QStringLiteral("Şifre.1"));
        QStringList seen;
        // capture must be called before each trigger, since the trigger blocks until the printing
        // window closes; each call queues one read of the title, the student numbers and two
        // button states.
        auto capture = [&] {
            QTimer::singleShot(0, w.DpYz, [&] {
                QStringList rows;
                for (int i = 0; i < w.DpYz->Dip->recordCount(); ++i)
                    rows.append(w.DpYz->Dip->value(i, QStringLiteral("OGRNO")).toString());
                seen.append(w.DpYz->windowTitle() + QLatin1Char(':') + rows.join(u','));
                // Rights: the clerk prints but edits no layout.
                seen.append(QString::number(w.DpYz->findChild<QToolButton *>("SpeedButton6")->isEnabled())
                            + QString::number(w.DpYz->findChild<QToolButton *>("SpeedButton4")->isEnabled()));
                w.DpYz->done(QDialog::Accepted);
            });
        };
        // Type 1 with N1 lists the one number starting 6003, type 0 with SnavGiriBelgesi1 opens
        // the Hatalı title with two numbers, and type 0 with N1 the plain title with two other
        // numbers.
        capture();
        w.action("N1")->trigger();
        w.tip()->setCurrentIndex(0);
        capture();
        w.action("SnavGiriBelgesi1")->trigger();
        capture();
        w.action("N1")->trigger();
        // Every second entry is SpeedButton6 then SpeedButton4 as 1 or 0, so 10 means the first is
        // enabled and the second is not.
        QCOMPARE(seen, (QStringList{QStringLiteral("Dazevud Yazdırma:6003010015"), QStringLiteral("10"),
                                    QStringLiteral("Hatalı Dazevud Yazdırma:2003010013,2003010014"),
                                    QStringLiteral("10"),
                                    QStringLiteral("Dazevud Yazdırma:2003010011,2003010012"),
                                    QStringLiteral("10")}));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
    }

    void textsWindowForTheChosenType()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 w;
        createWindows(w);
        w.show();
        w.tip()->setCurrentIndex(2);
        logonThroughPanel(*w.Ses, QStringLiteral("tdipyon"), QStringLiteral("Dipyon.1"));
        // Unlike the clerk, tdipyon gets BlmrenciListesi1 enabled.
        QVERIFY(w.action("BlmrenciListesi1")->isEnabled());
        QString caption;
        QVariant tip;
        int departments = 0;
        QTimer::singleShot(0, w.DipBil, [&] {
            caption = w.DipBil->windowTitle();
            tip = w.DipBil->Dip->field(QStringLiteral("TIP"));
            departments = w.DipBil->Bol->recordCount();
            w.DipBil->done(QDialog::Accepted);
        });
        w.action("BlmrenciListesi1")->trigger();
        QCOMPARE(caption, QStringLiteral("Dazevud Formatları"));
        // The texts window opens on the type chosen in the combo, index 2, and lists six
        // departments from the test database.
        QCOMPARE(tip.toInt(), 2);
        QCOMPARE(departments, 6);
        QVERIFY(dialogs->shown.isEmpty());
    }
};

QTEST_MAIN(tst_DazevudMain)
#include "tst_dazevudmain.moc"
