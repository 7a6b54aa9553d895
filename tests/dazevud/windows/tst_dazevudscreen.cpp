#include "AppInit.h"
#include "GridCheck.h"
#include "OfficeScreen.h"
#include "Session.h"
#include "TestDb.h"
#include "ValueGuardCheck.h"
#include "Windows.h"
#include "main.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace dazevud;
using testsupport::TestDb;

namespace {

// Every grid of the program's windows: window class / grid.
const QStringList Grids = { "TDipBil/RxDBGrid2", "TDpYz/tsDBGrid1", "TOnurYAz/tsDBGrid1" };

// The number boxes that step by the wheel and the arrow keys while they have the focus.
const QStringList SpinEdits = {
    "TDpYz/Aralik", "TDpYz/basno", "TForm1/YLL",
};

} // namespace

// Dazevud's windows as the program creates them: every heading of every grid whole in this
// machine's font on the clerks' screen.
class tst_DazevudScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    data::Session m_session;
    std::unique_ptr<TForm1> m_main;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        shell::initApplication(*qApp, QStringLiteral("Dazevud"));
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
        m_main = std::make_unique<TForm1>();
        createWindows(*m_main);
    }

    void cleanupTestCase() { m_main.reset(); }

    void headings_data() { testsupport::gridRows(Grids); }
    void onlySpinEditsStep() { QCOMPARE(testsupport::spinEdits(m_main.get()), SpinEdits); }
    void headings() { testsupport::checkGrid(m_main.get(), &m_session); }
    void everyGridIsChecked() { testsupport::checkEveryGridListed(m_main.get(), Grids); }
};

QTEST_MAIN(tst_DazevudScreen)
#include "tst_dazevudscreen.moc"
