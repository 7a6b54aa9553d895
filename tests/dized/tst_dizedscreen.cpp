#include "DizedTestSupport.h"

#include "AppInit.h"
#include "GridCheck.h"
#include "OfficeScreen.h"
#include "TestDb.h"
#include "TitleBarCheck.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "ValueGuardCheck.h"
#include "bolNotBel01.h"
#include "main.h"
#include "sube.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace dized;
using testsupport::TestDb;

namespace {

// Every grid of the program's windows: window class / grid.
const QStringList Grids = {
    "TBolNotBel/tsDBGrid1", "TBolNotBel/tsDBGrid2", "TForm2/Gr",
    "TForm3/tsDBGrid1",     "TForm5/tsDBGrid1",     "TForm5/tsDBGrid2",
};

// The number boxes that step by the wheel and the arrow keys while they have the focus.
const QStringList SpinEdits = {
    "TForm2/YLL", "TForm3/Dn", "TForm3/Yl", "TForm4/Sb", "TForm4/Yl", "TForm5/YLL",
};

} // namespace

// Dized's windows as the program creates them: every heading of every grid whole in this
// machine's font on the clerks' screen.
class tst_DizedScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    dizedtest::Oturum m_oturum;
    std::unique_ptr<TForm1> m_main;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        shell::initApplication(*qApp, QStringLiteral("Dized"));
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(m_oturum.ac());
        m_main = std::make_unique<TForm1>();
        auto *m = m_main.get();
        m->setWindows(new TBolNotBel(m), new TForm2(m), new TForm3(m), new TForm4(m), new TForm5(m),
                      new TForm6(m));
    }

    void cleanupTestCase() { m_main.reset(); }

    void headings_data() { testsupport::gridRows(Grids); }
    void onlySpinEditsStep() { QCOMPARE(testsupport::spinEdits(m_main.get()), SpinEdits); }
    void headings() { testsupport::checkGrid(m_main.get(), m_oturum.session()); }
    // The main window has a single border and no title-bar buttons.
    void titleBarsWithoutButtons_data()
    {
        testsupport::titleBarRows({ { "main window", true } });
    }
    void titleBarsWithoutButtons() { testsupport::checkTitleBar(m_main.get()); }

    void everyGridIsChecked() { testsupport::checkEveryGridListed(m_main.get(), Grids); }
};

QTEST_MAIN(tst_DizedScreen)
#include "tst_dizedscreen.moc"
