/*
 * Tests TSesControl, the four-button session panel, against a test database. A1 through A4 are
 * checked for layout, and their clicks for changing the password, logging on, logging off and
 * quitting. The answer helper installs a prompter on the panel's logon dialog that supplies the
 * test role, so clicks can log on without a real dialog. Each click that logs on or off emits
 * btn2Click with the panel and the result. The Logon property is checked separately through the
 * username, password and database setters.
 */
#include "AppControl.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "SesControl.h"
#include "Session.h"
#include "TestDb.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace shell;
using testsupport::TestDb;

class tst_SesControl : public QObject
{
    Q_OBJECT

    QString m_role;
    const QString m_typed = QStringLiteral("Panel.1");

    // The prompter copies the role and typed text into locals, so the lambda does not read fixture
    // members. It counts calls through asked and returns ok to accept or cancel the prompt.
    void answer(TSesControl &ses, bool ok, int *asked = nullptr)
    {
        const QString role = m_role;
        const QString typed = m_typed;
        ses.LogonDialog()->setPrompter([=](QString &user, QString &password, QString &alias) {
            if (asked)
                ++*asked;
            user = role;
            password = typed;
            alias = TestDb::alias();
            return ok;
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        // The role's password is the MD5Hex13 form of m_typed, while the prompter and
        // logonProperty type m_typed itself.
        m_role = TestDb::createRole(QStringLiteral("pnl"), MD5Hex13(m_typed));
        QVERIFY(!m_role.isEmpty());
    }

    void layout()
    {
        TSesControl ses;
        QCOMPARE(ses.size(), QSize(132, 43));
        QCOMPARE(ses.A1()->pos(), QPoint(8, 8));
        QCOMPARE(ses.A2()->pos(), QPoint(40, 8));
        QCOMPARE(ses.A3()->pos(), QPoint(64, 8));
        QCOMPARE(ses.A4()->pos(), QPoint(96, 8));
        QVERIFY(ses.A3()->isChecked());
        ses.setImages({ QIcon(), QIcon(), QIcon(), QIcon() });
        // An empty list leaves the image count at 4.
        ses.setImages({});
        QCOMPARE(ses.Images().size(), 4);
    }

    void buttons()
    {
        ui::ScriptedDialogsScope dialogs;
        resetTerminateRequest();
        TSesControl ses;
        installLogonHook(*ses.Session());
        // With no retries, a failed prompt ends at once instead of asking again.
        ses.LogonDialog()->setRetries(0);
        QSignalSpy events(&ses, &TSesControl::btn2Click);
        QSignalSpy a1(&ses, &TSesControl::changePasswordRequested);

        // Logged off, A1 emits nothing, but A3 still reports a logoff with a false result.
        ses.A1()->click(); // logged off: nothing
        QCOMPARE(a1.size(), 0);
        ses.A3()->click(); // logged off: still reports false
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).at(1).toBool(), false);

        answer(ses, false); // cancelled
        ses.A2()->click();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(1).at(1).toBool(), false);
        QVERIFY(ses.A3()->isChecked());

        int asked = 0;
        answer(ses, true, &asked);
        ses.A2()->click();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events.at(2).at(0).value<QObject *>(), &ses);
        QCOMPARE(events.at(2).at(1).toBool(), true);
        QVERIFY(ses.A2()->isChecked());
        QVERIFY(ses.Logon());

        // Already connected, A2 neither prompts again nor emits btn2Click.
        ses.A2()->click(); // connected: nothing, no event
        QCOMPARE(asked, 1);
        QCOMPARE(events.size(), 3);
        QVERIFY(ses.A2()->isChecked());
        ses.A1()->click();
        QCOMPARE(a1.size(), 1);

        ses.A3()->click();
        QVERIFY(!ses.Logon());
        QCOMPARE(events.size(), 4);
        QVERIFY(ses.A3()->isChecked());

        LogonState = 0; // as the after-logon handler leaves it
        ses.A2()->click();
        QVERIFY(ses.Logon());
        // A4 both logs off and requests termination.
        ses.A4()->click();
        QVERIFY(!ses.Logon());
        QVERIFY(terminateRequested());
    }

    void logonProperty()
    {
        TSesControl ses;
        installLogonHook(*ses.Session());
        ses.setLogonUsername(m_role);
        ses.setLogonPassword(m_typed);
        ses.setLogonDatabase(TestDb::alias());
        ses.setLogon(true);
        QVERIFY(ses.Logon());
        ses.setLogon(false);
        QVERIFY(!ses.Logon());
        // A wrong password makes setLogon(true) fail, so Logon() stays false.
        ses.setLogonPassword(QStringLiteral("yanlis"));
        ses.setLogon(true);
        QVERIFY(!ses.Logon());
    }
};

QTEST_MAIN(tst_SesControl)
#include "tst_sescontrol.moc"
