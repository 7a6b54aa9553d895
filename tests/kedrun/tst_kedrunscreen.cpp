#include "AppInit.h"
#include "GridCheck.h"
#include "OfficeScreen.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit5.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kedrun;
using testsupport::TestDb;

namespace {

// Every grid of the program's window: window class / grid.
const QStringList Grids = { "TForm1/AdvStringGrid1", "TForm1/AdvStringGrid2", "TForm1/DBAdvGrid1",
                            "TForm1/DBGrid1" };

} // namespace

// Kedrun's window as the program creates it: every heading of every grid whole in this
// machine's font on the clerks' screen.
class tst_KedrunScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    data::Session m_session;
    std::unique_ptr<TForm1> m_form;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        shell::initApplication(*qApp, QStringLiteral("Kedrun"));
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
        m_form = std::make_unique<TForm1>();
    }

    void cleanupTestCase() { m_form.reset(); }

    void headings_data() { testsupport::gridRows(Grids); }
    void headings() { testsupport::checkGrid(m_form.get(), &m_session); }
    void everyGridIsChecked() { testsupport::checkEveryGridListed(m_form.get(), Grids); }
};

QTEST_MAIN(tst_KedrunScreen)
#include "tst_kedrunscreen.moc"
