/*
 * Opens each Dazevud window whose button acts on the grid's current row, clicks a row other than
 * the first, and checks that the row clicked is the one acted on. The database is created once in
 * initTestCase, so the three data rows share it, and the diploma row's recording stays in it.
 * CiktiKaydi captures previews into a Cikti so they can be read with metin, and the helpers below
 * read grid cells and single SQL values as text.
 */
#include "DazevudTest.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "DipBil01.h"
#include "DpYz01.h"
#include "GridRows.h"
#include "Kurallar.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit4.h"

#include <QDir>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace dazevud;
using namespace dazevudtest;
using testsupport::clickRow;
using testsupport::TestDb;

namespace {

// Reads one cell of a data set by row and field name, as text.
QString column(const data::DataSet &ds, int row, const char *field)
{
    return ds.value(row, QString::fromLatin1(field)).toString();
}

// The first value a query returns, as text.
QString scalar(const QString &sql)
{
    return TestDb::scalar(sql).toString();
}

} // namespace

// Every grid of Dazevud whose current row a button reads: the clerk clicks a row other than
// the first and the action takes that row.
class tst_DazevudGrids : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    data::Session m_session;
    shell::TPrgSecurity m_sec; // every right of the program

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        // Created once for every data row; a later row sees what an earlier row recorded.
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
        // A string of 64 '1' characters is given as the user's rights.
        m_sec.setUserHak(QString(64, u'1'));
        QVERIFY(sablonYaz(QStringLiteral("diploma2003.xml"), QStringLiteral("diploma2003.rtm")));
        QVERIFY(sablonYaz(QStringLiteral("yonur2.xml"), QStringLiteral("yonur2.rtm")));
    }

    void rowChosenByTheClerk_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("TDipBil RxDBGrid2 departments") << "TDipBil";
        QTest::newRow("TDpYz tsDBGrid1 diplomas") << "TDpYz";
        QTest::newRow("TOnurYAz tsDBGrid1 honour certificates") << "TOnurYAz";
    }
    void rowChosenByTheClerk()
    {
        QFETCH(QString, grid);
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        // Previews and prints are recorded for the whole slot, and the handlers are cleared when
        // the recorder leaves scope.
        CiktiKaydi kayitci(c);
        if (grid == u"TDipBil") {
            // The department clicked shows its texts.
            TDipBil w;
            w.anaTip = [] { return 0; };
            w.Sc->setSecurity(&m_sec);
            w.setSession(&m_session);
            w.Bol->setVariable(QStringLiteral("USR0"), 842);
            QVERIFY(w.Bol->open());
            w.Dip->setVariable(QStringLiteral("tp"), 0);
            QVERIFY(w.Dip->open());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The search starts at row 1, so department 701 must sit below the first row; if it is
            // not found, row stays -1 and the check fails.
            int row = -1;
            for (int r = 1; r < w.Bol->recordCount(); ++r) {
                if (w.Bol->value(r, QStringLiteral("BOLUMSIRANO")).toInt() == 701)
                    row = r;
            }
            QVERIFY(row > 0);
            QVERIFY(clickRow(w.findChild<QTableView *>(QStringLiteral("RxDBGrid2")), row));
            QVERIFY(w.A1()->toPlainText().contains(QStringLiteral("İlahiyat Fakültesi İlahiyat Bölümünü")));
        } else if (grid == u"TDpYz") {
            // "Tek Dazevud Yazdır" prints and records the diploma clicked.
            TDpYz w;
            w.anaTip = [] { return TipDiploma; };
            w.anaYil = [] { return 2024; };
            w.kullaniciNo = [] { return 842; };
            w.setWindowTitle(TDpYz::yazdirmaBasligi());
            w.Sc->setSecurity(&m_sec);
            w.setSession(&m_session);
            w.DipHz->setVariable(QStringLiteral("tp"), TipDiploma);
            w.Dip->setSql(diplomaListesiSql(TipDiploma, w.Dip->sql()));
            w.Dip->setVariable(QStringLiteral("USN"), 842);
            w.Dip->setVariable(QStringLiteral("YZL"), 0);
            w.Dip->setVariable(QStringLiteral("DY"), 2024);
            QVERIFY(w.Dip->open());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // More than three rows, so row 2 exists and is not the first.
            QVERIFY(w.Dip->recordCount() > 3);
            QVERIFY(clickRow(w.findChild<QTableView *>(QStringLiteral("tsDBGrid1")), 2));
            const QString ogrno = column(*w.Dip, 2, "OGRNO");
            QTest::mouseClick(w.findChild<QToolButton *>(QStringLiteral("SpeedButton6")), Qt::LeftButton);
            QCOMPARE(c.onizlenen.size(), 1);
            // The preview's name field must come from the clicked row, not from row 0.
            QCOMPARE(metin(c.onizlenen.at(0), QStringLiteral("ppDBText8")), column(*w.Dip, 2, "ADI"));
            auto kayit = [](const QString &no) {
                return scalar(QStringLiteral("SELECT yazildi || '/' || verildi FROM belvokogr.dazevud "
                                             "WHERE ogrno = '%1'").arg(no));
            };
            // Only the clicked diploma is recorded as 1/1, while row 0 stays 0/0, which shows the
            // action did not fall back to the first row.
            QCOMPARE(kayit(ogrno), QStringLiteral("1/1"));
            QCOMPARE(kayit(column(*w.Dip, 0, "OGRNO")), QStringLiteral("0/0"));
        } else {
            // "Tek ... Yazdır" prints and marks the certificate clicked.
            TOnurYAz w;
            w.Sc->setSecurity(&m_sec);
            w.setSession(&m_session);
            w.DipHz->setVariable(QStringLiteral("tp"), 2);
            w.Dip->setSql(onurListesiSql());
            w.Dip->setVariable(QStringLiteral("USN"), 2);
            w.Dip->setVariable(QStringLiteral("DY"), 2025);
            QVERIFY(w.Dip->open());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // At least three certificates are needed for row 2 to exist.
            QVERIFY(w.Dip->recordCount() >= 3);
            QVERIFY(clickRow(w.findChild<QTableView *>(QStringLiteral("tsDBGrid1")), 2));
            const QString ogrno = column(*w.Dip, 2, "OGRNO");
            QTest::mouseClick(w.findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
            QCOMPARE(c.onizlenen.size(), 1);
            QVERIFY(metin(c.onizlenen.at(0), QStringLiteral("txt")).contains(ogrno));
            // The joined list of marked certificates must equal the clicked number alone. Any
            // other marked certificate would add a comma and another number.
            QCOMPARE(scalar(QStringLiteral("SELECT string_agg(ogrno, ',') FROM belvokogr.yonurbelgesi WHERE yazildi = 1")),
                     ogrno);
        }
    }
};

// Builds the application object and runs the slots in order, with each data row of
// rowChosenByTheClerk as its own run.
QTEST_MAIN(tst_DazevudGrids)
#include "tst_dazevudgrids.moc"
