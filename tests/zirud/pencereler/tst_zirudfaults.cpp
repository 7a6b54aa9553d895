/*
 * A Qt test checks that printing after a failed read shows no list. The test runs once per data
 * row. It opens either the course window or the exam timetable on department 108 and arms a
 * DocumentFault that terminates the session. It then makes the window read, which must fail and
 * leave a read error on the dataset. Finally it clicks SpeedButton7 with the fault watching that
 * next action. The fault reports what it saw go wrong through failures(), and an empty report
 * passes the row.
 */
#include "DataSet.h"
#include "DersTanim.h"
#include "DocumentFault.h"
#include "SecClient.h"
#include "Template.h"
#include "Unit4.h"
#include "../ZirudTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zirud;
using namespace zirudtest;
using testsupport::DocumentFault;
using testsupport::TestDb;

// The course list and the exam timetable print the rows their window read last. When that read
// failed (the server went away as the clerk chose a department or listed the sections), printing
// shows nothing and says why once: the header alone is never printed as an empty list.
class tst_ZirudFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The layout file below is opened by a relative name, so moving the current directory
        // makes it land in the temporary directory, which lives as long as the test object.
        QDir::setCurrent(m_dir.path());
        QFile f(QStringLiteral("sinavcizelgesi.rtm"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Puts the built-in layout for sinavcizelgesi.xml on disk under the .rtm name, so the
        // timetable row has a layout file in the current directory.
        f.write(report::builtInLayout(QStringLiteral("sinavcizelgesi.xml")));
    }

    void init()
    {
        // Each data row starts from a freshly created database; an empty result from create fails
        // the row before any window opens.
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(showDepartment108());
    }

    void aListThatFailedToReadPrintsNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("course list: the department's courses") << "courses";
        QTest::newRow("exam timetable: the sections") << "timetable";
    }

    void aListThatFailedToReadPrintsNothing()
    {
        QFETCH(QString, list);
        Oturum o;
        if (list == u"courses") {
            TDerTan w;
            w.Sc->setSecurity(&o.sec);
            w.setSession(o.session());
            w.show();
            QVERIFY(git(w.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108));
            // The fault is armed only after department 108 has been read, so the window opens with
            // good rows and only the reads that follow fail.
            DocumentFault fault(o.session(), DocumentFault::Kind::Terminate);
            fault.now();
            // Picks whichever of rows 0 and 1 is not current: with row 0 current it moves to 1,
            // otherwise to 0. This always changes the department, which triggers the course read
            // that fails.
            QVERIFY(w.Bol->setCurrentRow(w.Bol->currentRow() == 0 ? 1 : 0)); // its courses fail
            // Without a recorded read error the print check below would prove nothing, so the row
            // stops here if the read somehow succeeded.
            QVERIFY(!w.Ders->readError().isEmpty());
            fault.nextAction();
            w.findChild<QToolButton *>(QStringLiteral("SpeedButton7"))->click();
            // An empty failure text passes; otherwise that text is the message of the failed
            // check.
            QVERIFY2(fault.failures().isEmpty(), qPrintable(fault.failures()));
        } else {
            TForm4 f;
            f.Sc->setSecurity(&o.sec);
            f.SinavModu = 0;
            f.setSession(o.session());
            f.show();
            QVERIFY(git(f.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108));
            // The year is set before the fault is armed, so only the listing triggered by
            // SpeedButton1 meets the terminated session.
            f.findChild<QSpinBox *>(QStringLiteral("YL"))->setValue(2023);
            DocumentFault fault(o.session(), DocumentFault::Kind::Terminate);
            fault.now();
            f.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click(); // the listing fails
            QVERIFY(!f.Sb->readError().isEmpty());
            fault.nextAction();
            f.findChild<QToolButton *>(QStringLiteral("SpeedButton7"))->click();
            QVERIFY2(fault.failures().isEmpty(), qPrintable(fault.failures()));
        }
    }
};

QTEST_MAIN(tst_ZirudFaults)
#include "tst_zirudfaults.moc"
