#include "../kayit/RecordTestSupport.h"

#include "AppInit.h"
#include "DataSet.h"
#include "Ders01.h"
#include "HavLs.h"
#include "Placement.h"
#include "RecordWindows.h"
#include "SecClient.h"
#include "Unit9.h"
#include "yenkay02.h"
#include "Dialogs.h"
#include "GridCheck.h"
#include "OfficeScreen.h"
#include "TestDb.h"
#include "TitleBarCheck.h"
#include "ValueGuardCheck.h"
#include "Windows.h"
#include "main.h"

#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace studentdesk;
using testsupport::TestDb;

namespace {

// Every grid of the program's windows: window class / grid.
const QStringList Grids = {
    "TBds/Gr",           "TBdsders/Gr",         "TDers/HzrGrid",      "TDers/KomDetGrid",
    "TDers/NotEkr",      "TDersKayit/tsDBGrid1", "TForm3/tsDBGrid1",  "TForm3/tsDBGrid2",
    "TForm3/tsDBGrid3",  "TForm4/Gr",           "TForm5/DBGrid1",     "TForm6/DBGrid1",
    "TForm6/DBGrid2",    "TForm6/DBGrid3",      "TForm9/tsDBGrid1",   "THrcF/Gr",
    "TKarar/DBGrid1",    "TLsBl/DBGrid1",       "TLsKL/DBGrid1",      "TOdm/Gr",
    "TOgrBL/RxDBGrid1",  "TUlke/DBGrid1",       "Tililce/DBGrid1",    "Tililce/DBGrid2",
    "THavLs/DBGrid1",
};

// The number boxes that step by the wheel and the arrow keys while they have the focus.
const QStringList SpinEdits = {
    "TBds/SB", "TBds/YL", "TBdsders/SB", "TBdsders/YL", "TDers/Dnm", "TDers/yilb",
    "TDersKayit/YY1", "TDersKayit/YY2", "TDersKayit/sube", "TForm3/Y1", "TForm3/Y2", "TForm4/Y",
    "TForm6/YY1", "TForm6/sube", "THrcF/DBSpinEdit1", "Tform2/DBSpinEdit1",
};

template<typename T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

} // namespace

// StudentDesk's windows on the clerks' 1366x768 screen, as the program sets them up: every
// heading of every grid whole in this machine's font; the rejection list and the course record
// window's tool windows clear of the bottom bar (and grid) of the window they open beside.
class tst_StudentDeskScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<recordtest::Logon> m_logon;
    std::unique_ptr<TForm1> m_main;
    Windows m_windows;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        shell::initApplication(*qApp, QStringLiteral("StudentDesk"));
        QVERIFY(!TestDb::create().isEmpty());
        m_logon = std::make_unique<recordtest::Logon>(QStringLiteral("tyonetici"));
        m_main = std::make_unique<TForm1>();
        m_windows = createWindows(*m_main);
        new THavLs(m_main.get()); // the pool window, created the first time it opens
    }

    void cleanupTestCase()
    {
        m_main.reset();
        m_logon.reset();
    }

    void headings_data() { testsupport::gridRows(Grids); }
    void onlySpinEditsStep() { QCOMPARE(testsupport::spinEdits(m_main.get()), SpinEdits); }
    void headings() { testsupport::checkGrid(m_main.get(), m_logon->session()); }

    void theScreenIsTheClerks()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    }

    // "Öğrenci Bilgisi" of the course record window opens the master record beside it and the
    // rejection list beside that: the list stays on the screen and in front, off the master
    // record's bottom bar (number box, navigator, close button), with its given columns.
    void rejectionListLeavesTheBottomBar_data()
    {
        QTest::addColumn<bool>("fullHeight");
        QTest::newRow("beside the course record window") << false;
        QTest::newRow("record window as tall as the screen") << true;
    }

    void rejectionListLeavesTheBottomBar()
    {
        QFETCH(bool, fullHeight);
        ui::ScriptedDialogsScope dialogs;
        recordtest::Logon clerk(QStringLiteral("tkayit"));
        TDers *ders = m_windows.Ders;
        ders->Sc->setSecurity(&clerk.sec);
        ders->show();
        QVERIFY(QTest::qWaitForWindowExposed(ders));
        ders->setOnoText(QStringLiteral("2203017201"));
        ders->OnoKeyPress();
        auto *record = m_main->findChild<Tform2 *>(QStringLiteral("form2"));
        QVERIFY(record && record->Form9);
        TForm9 *list = record->Form9;
        if (fullHeight) {
            record->setGeometry(ui::screenRoom(record).adjusted(4, 30, -4, -4));
            list->hide();
        }
        openMasterRecordFromDers(ders, record);
        QVERIFY(QTest::qWaitForWindowExposed(record));
        QVERIFY(list->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QCoreApplication::processEvents(); // the windows' growth after their show handlers

        const QRect room = ui::screenRoom(record);
        const QRect shown = ui::screenRect(list);
        const QRect bar = ui::screenRect(child<QWidget>(record, "Panel1"));
        QVERIFY(room.contains(shown));
        QVERIFY(!shown.intersects(bar));
        QVERIFY(bar.intersects(ui::screenRect(record)));
        QCOMPARE(list->parentWidget(), record); // in front of the record window
        // The given widths; the numbers' columns no narrower, whole numbers in this font.
        auto *grid = child<QTableView>(list, "tsDBGrid1");
        QCOMPARE(grid->columnWidth(1), 177);
        QCOMPARE(grid->columnWidth(3), 647);
        QVERIFY(grid->columnWidth(0) >= 78 && grid->columnWidth(2) >= 94);
        const QFontMetrics fm(grid->font());
        QVERIFY(grid->columnWidth(0) > fm.horizontalAdvance(QStringLiteral("2203017201")) + 8);
        record->close();
        ders->hide();
    }

    // The course record window's tool windows open over its photo column: the registrations
    // and the bottom bar stay in sight. The committee window is too wide for the room beside
    // the grid: it covers the bottom bar never and the grid's right-hand columns at most.
    void toolWindowsLeaveTheGridAndBottomBar_data()
    {
        QTest::addColumn<QString>("dersno");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("gridWhole");
        QTest::newRow("committee") << "0301390" << "KomDetEkr" << false;
        QTest::newRow("preparatory") << "0301001" << "HzrEkr" << true;
        QTest::newRow("exam dates") << "0301302" << "SnvTar" << true;
    }

    void toolWindowsLeaveTheGridAndBottomBar()
    {
        QFETCH(QString, dersno);
        QFETCH(QString, tool);
        QFETCH(bool, gridWhole);
        ui::ScriptedDialogsScope dialogs;
        TDers *ders = m_windows.Ders;
        ders->Sc->setSecurity(&m_logon->sec);
        ders->show();
        QVERIFY(QTest::qWaitForWindowExposed(ders));
        ders->setOnoText(QStringLiteral("2203010005"));
        ders->OnoKeyPress();
        data::DataSet *l = ders->shownList();
        for (int r = 0; r < l->recordCount(); ++r)
            if (l->value(r, "DERSNO").toString() == dersno && l->value(r, "YIL").toInt() == 2022)
                l->setCurrentRow(r);
        QCOMPARE(l->text("DERSNO"), dersno);
        ders->NotEkrDblClick();
        auto *w = child<QWidget>(ders, qPrintable(tool));
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect shown = w->frameGeometry(); // title bar and borders included
        QVERIFY(ui::screenRoom(ders).contains(shown));
        QVERIFY(ui::screenRoom(ders).contains(ders->frameGeometry()));
        const QRect grid = ui::screenRect(child<QWidget>(ders, "NotEkr"));
        if (gridWhole)
            QVERIFY(!shown.intersects(grid));
        else
            QVERIFY(shown.intersected(grid).width() < grid.width() / 4);
        QVERIFY(!shown.intersects(ui::screenRect(child<QWidget>(ders, "P1"))));
        w->hide();
        ders->hide();
    }

    // Every grid of every window has its row in the list.
    // The main window, the registration and note forms, the pick lists and the student search have
    // a single border and no title-bar buttons; the placed-student registration only no buttons.
    void titleBarsWithoutButtons_data()
    {
        testsupport::titleBarRows({ { "main window", true },     { "TDersKayit", true }, { "TTrNT", true },
                                    { "TUlke", true },      { "Tililce", true },    { "TLsBl", true },
                                    { "TLsKL", true },      { "TOgrBL", true },     { "TYenKay", false } });
    }
    void titleBarsWithoutButtons() { testsupport::checkTitleBar(m_main.get()); }

    void everyGridIsChecked() { testsupport::checkEveryGridListed(m_main.get(), Grids); }
};

QTEST_MAIN(tst_StudentDeskScreen)
#include "tst_studentdeskscreen.moc"
