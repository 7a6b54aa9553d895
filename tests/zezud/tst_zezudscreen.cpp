#include "AppInit.h"
#include "BolMes.h"
#include "Dialogs.h"
#include "GridCheck.h"
#include "OfficeScreen.h"
#include "SesControl.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "TitleBarCheck.h"
#include "Unit2.h"
#include "UnvMes.h"
#include "fakmes.h"
#include "main.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zezud;
using testsupport::TestDb;

namespace {

// Every grid of the program's windows: window class / grid.
const QStringList Grids = {
    "TBolMes/DBGrid1", "TBolMes/DBGrid2", "TUnvMes/DBGrid1", "Tfakmes/DBGrid1", "Tfakmes/DBGrid2",
};

} // namespace

// Zezud's windows as the program creates them: every heading of every grid whole in this
// machine's font on the clerks' screen.
class tst_ZezudScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> m_main;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        shell::initApplication(*qApp, QStringLiteral("Zezud"));
        QVERIFY(!TestDb::create().isEmpty());
        m_main = std::make_unique<TForm1>();
        TForm1 *m = m_main.get();
        m->setWindows(new TUnvMes(m->Ses, m->Sec, m), new Tfakmes(m->Ses, m->Sec, m),
                      new TBolMes(m->Ses, m->Sec, m), new TForm2(m));
        ui::ScriptedDialogsScope dialogs; // what the logon says
        testsupport::logonThroughPanel(*m->Ses, QStringLiteral("tyonetici"),
                                       QStringLiteral("Yonetici.1"));
        QVERIFY(m->Ses->Session()->isConnected());
    }

    void cleanupTestCase() { m_main.reset(); }

    void headings_data() { testsupport::gridRows(Grids); }
    void headings() { testsupport::checkGrid(m_main.get(), m_main->Ses->Session()); }
    // The main window and the message windows have a single border and no title-bar buttons.
    void titleBarsWithoutButtons_data()
    {
        testsupport::titleBarRows({ { "main window", true },
                                    { "TUnvMes", true },
                                    { "Tfakmes", true },
                                    { "TBolMes", true } });
    }
    void titleBarsWithoutButtons() { testsupport::checkTitleBar(m_main.get()); }

    void everyGridIsChecked() { testsupport::checkEveryGridListed(m_main.get(), Grids); }
};

QTEST_MAIN(tst_ZezudScreen)
#include "tst_zezudscreen.moc"
