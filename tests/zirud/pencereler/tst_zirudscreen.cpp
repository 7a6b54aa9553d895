#include "../ZirudTestSupport.h"

#include "AppControl.h"
#include "AppInit.h"
#include "DataSet.h"
#include "DersTanim.h"
#include "Dialogs.h"
#include "GridCheck.h"
#include "OfficeScreen.h"
#include "Placement.h"
#include "SecClient.h"
#include "TestDb.h"
#include "TitleBarCheck.h"
#include "ValueGuardCheck.h"
#include "Windows.h"
#include "YeniDers01.h"
#include "main.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zirud;
using namespace zirudtest;
using testsupport::TestDb;

namespace {

// Every grid of the program's windows: window class / grid.
const QStringList Grids = {
    "TDerTan/tsDBGrid1", "TDerTan/tsDBGrid2", "TDerTan/tsDBGrid3", "TKomi/tsDBGrid1",
    "TKomi/tsDBGrid2",   "TForm2/tsDBGrid1",  "TForm4/Gr",         "TForm4/tsDBGrid2",
    "TForm5/tsDBGrid1",  "TForm5/tsDBGrid2",  "TForm5/tsDBGrid3",  "TForm5/tsDBGrid4",
    "TForm6/tsDBGrid1",  "TForm6/tsDBGrid2",  "TForm6/tsDBGrid3",  "TForm8/DBGrid1",
    "TForm8/DBGrid2",    "TForm8/DBGrid3",
};

// The number boxes that step by the wheel and the arrow keys while they have the focus.
const QStringList SpinEdits = {
    "TDerTan/LMDDBSpinEdit1", "TDerTan/YLL", "TForm2/YL2", "TForm2/Yl1", "TForm4/YL", "TForm5/Ad",
    "TForm6/YLL", "TYeniDers/LMDDBSpinEdit1",
};

} // namespace

// Zirud's windows on the clerks' 1366x768 screen, as the program sets them up: every heading of
// every grid whole in this machine's font, the course window's tool window clear of the
// window's bottom panel and large buttons, the dialogs it opens whole on the screen.
class tst_ZirudScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Oturum> m_oturum;
    std::unique_ptr<TForm1> m_main;
    Windows m_windows;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        shell::initApplication(*qApp, QStringLiteral("Zirud"));
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(showDepartment108());
        m_oturum = std::make_unique<Oturum>();
        m_main = std::make_unique<TForm1>();
        m_windows = createWindows(*m_main);
    }

    void cleanupTestCase()
    {
        m_main.reset();
        m_oturum.reset();
    }

    void headings_data() { testsupport::gridRows(Grids); }
    void onlySpinEditsStep() { QCOMPARE(testsupport::spinEdits(m_main.get()), SpinEdits); }
    void headings() { testsupport::checkGrid(m_main.get(), m_oturum->session()); }

    // The course window on department 108, shown as the menu shows it.
    TDerTan *courseWindow()
    {
        TDerTan *w = m_windows.DerTan;
        w->Sc->setSecurity(&m_oturum->sec);
        w->YeniDers->Sc->setSecurity(&m_oturum->sec);
        w->setSession(m_oturum->session());
        if (!w->isVisible()) {
            w->show();
            if (!QTest::qWaitForWindowExposed(w))
                return nullptr;
        }
        git(w->Bol.get(), QStringLiteral("BOLUMSIRANO"), 108);
        w->findChild<QSpinBox *>(QStringLiteral("YLL"))->setValue(2023);
        w->findChild<QToolButton *>(QStringLiteral("LMDDBSpeedButton9"))->click();
        return w;
    }

    void theScreenIsTheClerks()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    }

    // The tool window opens on the screen, clear of the bottom panel (navigation, post,
    // cancel, close) and of the large buttons, one of which hides it again.
    void toolWindowLeavesTheWindowUsable()
    {
        TDerTan *w = courseWindow();
        QVERIFY(w);
        QCoreApplication::processEvents(); // the window's growth after its show handler
        QVERIFY(ui::screenRoom(w).contains(ui::screenRect(w)));
        w->findChild<QToolButton *>(QStringLiteral("SpeedButton6"))->click();
        QWidget *dt = w->Dt();
        QVERIFY(QTest::qWaitForWindowExposed(dt));
        const QRect tool = ui::screenRect(dt);
        QVERIFY(ui::screenRoom(w).contains(tool));
        for (const char *panel : { "Panel1", "Panel2" })
            QVERIFY2(!tool.intersects(ui::screenRect(w->findChild<QWidget *>(QLatin1String(panel)))),
                     panel);
        w->findChild<QToolButton *>(QStringLiteral("SpeedButton6"))->click();
        QVERIFY(dt->isHidden());
    }

    // The dialogs the course window opens show whole on the screen.
    void dialogsOpenOnTheScreen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Ders Kuralı Oluştur") << "SpeedButton8";
        QTest::newRow("Ders Havuzu Oluştur") << "SpeedButton9";
        QTest::newRow("Komite Tanımla") << "SpeedButton1";
        QTest::newRow("Ders Özellikleri (double-click)") << QString();
    }

    void dialogsOpenOnTheScreen()
    {
        QFETCH(QString, button);
        ui::ScriptedDialogsScope dialogs;
        TDerTan *w = courseWindow();
        QVERIFY(w);
        QRect shown;
        QString title;
        whenShown(w, [&] {
            QWidget *d = QApplication::activeModalWidget();
            if (!d)
                return;
            title = d->windowTitle();
            shown = ui::screenRect(d);
            static_cast<QDialog *>(d)->reject();
        });
        if (button.isEmpty())
            w->tsDBGrid2DblClick();
        else
            w->findChild<QToolButton *>(button)->click();
        w->Ders->cancel();
        QVERIFY2(!title.isEmpty(), "no dialog opened");
        QVERIFY2(ui::screenRoom(w).contains(shown), qPrintable(title + QStringLiteral(" %1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    }

    // A large button the clerk may not press has a grey caption; with the right it is black,
    // red under the mouse.
    void disabledCaptionsAreGrey_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("without right 23") << QList<int> { 3 } << false;
        QTest::newRow("with right 23") << QList<int> { 3, 23 } << true;
    }

    void disabledCaptionsAreGrey()
    {
        QFETCH(QList<int>, rights);
        QFETCH(bool, enabled);
        TDerTan *w = courseWindow();
        QVERIFY(w);
        m_oturum->haklar(rights);
        w->Sc->setActive(true);
        for (const char *name : { "SpeedButton6", "SpeedButton8" }) {
            QCOMPARE(w->findChild<QToolButton *>(QLatin1String(name))->isEnabled(), enabled);
        }
        for (const char *name : { "Label6", "Label8" }) {
            auto *label = w->findChild<QLabel *>(QLatin1String(name));
            QCOMPARE(label->isEnabled(), enabled);
            const QColor text = label->palette().color(QPalette::WindowText);
            QCOMPARE(text == QColor(Qt::black), enabled);
        }
        m_oturum->sec.LoadUserRights();
        w->Sc->setActive(true);
    }

    // Every grid of every window has its row in the list.
    // The course properties dialog has no title-bar buttons; it is left by its exit button.
    void titleBarsWithoutButtons_data()
    {
        testsupport::titleBarRows({ { "TYeniDers", false } });
    }
    void titleBarsWithoutButtons() { testsupport::checkTitleBar(m_main.get()); }

    // The main window has an ordinary title bar: its close ends the program as "Çıkış" does.
    void mainWindowTitleBarCloseQuits()
    {
        shell::resetTerminateRequest();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        testsupport::checkOrdinaryTitleBar(m_main.get());
        QVERIFY(shell::terminateRequested());
        shell::resetTerminateRequest();
        m_main->hide();
    }

    void everyGridIsChecked() { testsupport::checkEveryGridListed(m_main.get(), Grids); }
};

QTEST_MAIN(tst_ZirudScreen)
#include "tst_zirudscreen.moc"
