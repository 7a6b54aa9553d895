#include "main.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "DocumentFault.h"
#include "LogonDialog.h"
#include "Session.h"
#include "TestDb.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <utility>

using namespace annexer;
using testsupport::DocumentFault;
using testsupport::TestDb;

// A supplement whose course or programme rows fail to read after the student's row was read
// (the server gone, or the letter routine missing): the single print shows nothing; the batch
// of a date stops at that student, with the supplements before him printed.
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
        QTest::addColumn<QString>("routine"); // renamed then; else the server stops
        QTest::newRow("single supplement") << false << 1 << "";
        QTest::newRow("batch of a date: the second supplement") << true << 2 << "";
        QTest::newRow("single supplement: the letter routine missing")
            << false << 1 << "ogrpack.harflendir";
    }

    void aFailedReadPrintsNothing()
    {
        QFETCH(bool, batch);
        QFETCH(int, student);
        QFETCH(QString, routine);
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
        DocumentFault fault(f.OracleSession1(),
                            routine.isEmpty() ? DocumentFault::Kind::Terminate : DocumentFault::Kind::Rename,
                            routine);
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

    // "Oturum Aç" with a wrong password says so in Turkish; the batch stays closed.
    void refusedLogonSaidInTurkish()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 f;
        bool asked = false;
        f.ol()->setPrompter([&asked](QString &u, QString &p, QString &a) {
            if (std::exchange(asked, true))
                return false;
            u = QStringLiteral("tmemur");
            p = QStringLiteral("Yanlis.1");
            a = TestDb::alias();
            return true;
        });
        f.show();
        f.SpeedButton3Click();
        QVERIFY(!f.OracleSession1()->isConnected());
        QCOMPARE(dialogs->texts().size(), 1);
        QCOMPARE(dialogs->texts().first().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Kullanıcı adı ya da şifre yanlış."));
        QVERIFY(!f.SpeedButton6()->isEnabled());
    }
};

QTEST_MAIN(tst_AnnexerFaults)
#include "tst_annexerfaults.moc"
