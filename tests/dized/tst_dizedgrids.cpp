#include "DizedTestSupport.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "GridRows.h"
#include "SecClient.h"
#include "Unit3.h"
#include "Unit5.h"
#include "bolNotBel01.h"

#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace dized;
using namespace dizedtest;
using testsupport::clickRow;
using testsupport::TestDb;

namespace {

int rowOf(const data::DataSet &ds, const char *field, const QVariant &value)
{
    for (int r = 0; r < ds.recordCount(); ++r) {
        if (ds.value(r, QString::fromLatin1(field)).toString() == value.toString())
            return r;
    }
    return -1;
}

QTableView *grid(QWidget &w, const char *name)
{
    return w.findChild<QTableView *>(QString::fromLatin1(name));
}

} // namespace

// Every grid of Dized whose current row a button reads: the clerk clicks a row other than the
// first and the action takes that row. (The section-number grid is typed in: an edit goes to
// the cell's own row; the success-rate grid prints every row.)
class tst_DizedGrids : public QObject
{
    Q_OBJECT

    Oturum m_oturum;

    // The window shown as its menu item shows it, department 188 chosen with the mouse.
    template<typename Window>
    bool department188(Window &w)
    {
        w.Bol->setSession(m_oturum.session());
        w.Sc->setSecurity(m_oturum.sec.get());
        w.show();
        const int bolum = rowOf(*w.Bol, "BOLUMSIRANO", 188);
        return QTest::qWaitForWindowExposed(&w) && bolum > 0 && clickRow(::grid(w, "tsDBGrid1"), bolum);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(m_oturum.ac());
    }

    void rowChosenByTheClerk_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("TBolNotBel tsDBGrid1-2 departments, students") << "TBolNotBel";
        QTest::newRow("TForm3 tsDBGrid1 departments") << "TForm3";
        QTest::newRow("TForm5 tsDBGrid1 departments") << "TForm5";
    }
    void rowChosenByTheClerk()
    {
        QFETCH(QString, grid);
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        if (grid == u"TBolNotBel") {
            // The department clicked lists its students; "Yazdır" starts at the student clicked.
            TBolNotBel w;
            w.setSession(m_oturum.session());
            w.Sc->setSecurity(m_oturum.sec.get());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const int bolum = rowOf(*w.Bol, "BOLUMSIRANO", 188);
            QVERIFY(bolum > 0);
            QVERIFY(clickRow(::grid(w, "tsDBGrid1"), bolum));
            QCOMPARE(w.Ogrler->value(0, QStringLiteral("OGRNO")).toString(), QStringLiteral("2403880001"));
            QVERIFY(clickRow(::grid(w, "tsDBGrid2"), 4));
            QCOMPARE(w.Ogrler->text(QStringLiteral("OGRNO")), QStringLiteral("2403880006"));
            w.findChild<QToolButton *>(QStringLiteral("B2"))->click();
            QVERIFY(!cikti.onizlenen.isEmpty());
            QCOMPARE(metinler(cikti.onizlenen.first(), QStringLiteral("ppDBText502")).value(0),
                     QStringLiteral("2403880006"));
            QCOMPARE(cikti.onizlenen.size(), 9); // 2403880006 to 2403880014
        } else if (grid == u"TForm3") {
            // The list is read for the department clicked.
            TForm3 w;
            w.OGR->setSession(m_oturum.session());
            QVERIFY(department188(w));
            w.findChild<QToolButton *>(QStringLiteral("B2"))->click();
            QCOMPARE(w.OGR->variable(QStringLiteral("BLM")).toInt(), 188);
        } else {
            // The success rates are read for the department clicked.
            TForm5 w;
            w.Der->setSession(m_oturum.session());
            QVERIFY(department188(w));
            w.findChild<QSpinBox *>(QStringLiteral("YLL"))->setValue(2024);
            w.findChild<QToolButton *>(QStringLiteral("SpeedButton3"))->click();
            QCOMPARE(w.Der->variable(QStringLiteral("BLM")).toInt(), 188);
            QCOMPARE(w.Der->value(0, QStringLiteral("DERSNO")).toString(), QStringLiteral("0388100"));
        }
    }
};

QTEST_MAIN(tst_DizedGrids)
#include "tst_dizedgrids.moc"
