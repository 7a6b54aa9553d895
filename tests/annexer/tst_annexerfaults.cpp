#include "main.h"
#include "DataSet.h"
#include "DocumentFault.h"
#include "LogonDialog.h"
#include "Session.h"
#include "TestDb.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace annexer;
using testsupport::DocumentFault;
using testsupport::TestDb;

// A supplement whose course or programme rows fail to read after the student's row was read:
// the single print shows nothing; the batch of a date stops at that student, with the
// supplements before him printed.
class tst_AnnexerFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QVERIFY(!TestDb::create().isEmpty());
    }

    void aFailedReadPrintsNothing_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<int>("student"); // whose rows fail, counted from 1
        QTest::newRow("single supplement") << false << 1;
        QTest::newRow("batch of a date: the second supplement") << true << 2;
    }

    void aFailedReadPrintsNothing()
    {
        QFETCH(bool, batch);
        QFETCH(int, student);
        TForm1 f;
        f.ol()->setPrompter([](QString &u, QString &p, QString &a) {
            u = QStringLiteral("tmemur");
            p = QStringLiteral("Şifre.1");
            a = TestDb::alias();
            return true;
        });
        f.show();
        f.SpeedButton3Click();
        QVERIFY(f.OracleSession1()->isConnected());
        DocumentFault fault(f.OracleSession1(), DocumentFault::Kind::Terminate);
        fault.afterOpen(f.o2(), student);
        if (batch) {
            f.zaman()->setDate(QDate(2025, 7, 15)); // two diplomas of the clerk's department
            QTest::mouseClick(f.SpeedButton6(), Qt::LeftButton);
        } else {
            f.Edit1()->setText(QStringLiteral("2003010101"));
            QTest::mouseClick(f.SpeedButton4(), Qt::LeftButton);
        }
        QVERIFY2(fault.failures().isEmpty(), qPrintable(fault.failures()));
        QCOMPARE(fault.output.size(), student - 1);
        QCOMPARE(fault.pdfs.size(), student - 1);
    }
};

QTEST_MAIN(tst_AnnexerFaults)
#include "tst_annexerfaults.moc"
