// Zezud's older logon scheme against the server: which form each kind of account logs on
// with, what it is left on, and that no password reaches the server's log.
#include "LogonHook.h"
#include "LogonFailures.h"
#include "LogonScheme.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using shell::LogonState;
using shell::MD5Hex13;
using shell::olderForm;
using testsupport::TestDb;

class tst_ZezudLogon : public QObject
{
    Q_OBJECT

    // Logs on through Zezud's hook as the main window does, from an idle scheme.
    static bool logonWithHook(data::Session &s, const QString &user, const QString &typed,
        const QString &alias = TestDb::alias())
    {
        s.logoff();
        zezud::installLogonHook(s);
        return s.logon(user, typed, alias);
    }

    // Whether the account takes exactly this password (no scheme involved).
    static bool takes(const QString &role, const QString &password)
    {
        data::Session s;
        return TestDb::logon(s, role, password);
    }

    static QVariant adminValue(const QString &sql, const QVariantList &binds)
    {
        QSqlQuery q(TestDb::admin());
        q.prepare(sql);
        for (const QVariant &v : binds)
            q.addBindValue(v);
        if (!q.exec() || !q.next()) {
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            return QVariant();
        }
        return q.value(0);
    }

private slots:
    void initTestCase() { QVERIFY(!TestDb::create().isEmpty()); }

    void accountForms_data()
    {
        QTest::addColumn<QString>("stored"); // what the account holds: typed, older, current
        QTest::addColumn<int>("state");      // LogonState once connected
        QTest::addColumn<QString>("after");  // what it holds afterwards
        QTest::newRow("typed text: second attempt, moved to the older form") << "typed" << 2
                                                                            << "older";
        QTest::newRow("older form: first attempt") << "older" << 1 << "older";
        QTest::newRow("current form (moved by another program): kept") << "current" << 2
                                                                      << "current";
    }
    void accountForms()
    {
        QFETCH(QString, stored);
        QFETCH(int, state);
        QFETCH(QString, after);
        const QString typed = QStringLiteral("Şifre.Öz1");
        auto form = [&typed](const QString &kind) {
            return kind == QLatin1String("typed") ? typed
                : kind == QLatin1String("older")  ? olderForm(typed)
                                                  : MD5Hex13(typed);
        };
        const QString role = TestDb::createRole(QStringLiteral("zz"), form(stored));
        QVERIFY(!role.isEmpty());

        data::Session s;
        QVERIFY2(logonWithHook(s, role.toUpper(), typed), qPrintable(s.lastErrorText()));
        QCOMPARE(LogonState, state);
        for (const QString &kind : { QStringLiteral("typed"), QStringLiteral("older"),
                 QStringLiteral("current") })
            QCOMPARE(takes(role, form(kind)), kind == after);

        // The next logon of the run goes through the hook again; an account on the older
        // form succeeds at once.
        QVERIFY(logonWithHook(s, role, typed));
        QCOMPARE(LogonState, after == QLatin1String("older") ? 1 : 2);
    }

    void failedLogonLeavesSchemeIdle_data() { testsupport::addFailedLogonRows(); }
    void failedLogonLeavesSchemeIdle()
    {
        QFETCH(QString, typed);
        QFETCH(QString, alias);
        QFETCH(int, error);
        QFETCH(QString, said);
        const QString role = TestDb::createRole(QStringLiteral("zzbad"), QStringLiteral("Dogru.1"));
        data::Session s;
        QVERIFY(!logonWithHook(s, role, typed, alias));
        QCOMPARE(int(s.lastLogonError()), error);
        QCOMPARE(s.lastErrorText().section(QLatin1Char('\n'), 0, 0), said);
        QCOMPARE(LogonState, 0);
        QVERIFY(takes(role, QStringLiteral("Dogru.1"))); // nothing was moved
        // The next logon of the run still runs the scheme: the account moves.
        s.setLogonUsername(role);
        s.setLogonPassword(QStringLiteral("Dogru.1"));
        s.setLogonDatabase(TestDb::alias());
        QVERIFY2(s.logon(), qPrintable(s.lastErrorText()));
        QCOMPARE(LogonState, 2);
        QVERIFY(takes(role, olderForm(QStringLiteral("Dogru.1"))));
    }

    void schemaOwnerIsNotDerived_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("upper") << "BELVOKOGR";
        QTest::newRow("lower") << "belvokogr";
    }
    void schemaOwnerIsNotDerived()
    {
        QFETCH(QString, user);
        data::Session s;
        QVERIFY2(logonWithHook(s, user, QStringLiteral("belvokogr")), qPrintable(s.lastErrorText()));
        QCOMPARE(LogonState, 0);
        QVERIFY(takes(QStringLiteral("belvokogr"), QStringLiteral("belvokogr")));
    }

    // With every statement of the account logged, moving it to the older form leaves neither
    // the typed password nor its older form in the server's log.
    void noPasswordInTheServerLog()
    {
        const QString typed = QStringLiteral("Gizli.Kayit.") + QString::number(QCoreApplication::applicationPid());
        const QString role = TestDb::createRole(QStringLiteral("zzlog"), typed);
        QVERIFY(!role.isEmpty());
        QVERIFY(TestDb::exec(QStringLiteral("ALTER ROLE %1 SET log_statement = 'all'").arg(role)));
        const QString log = qEnvironmentVariable("BELVOK_PGHOST") + QStringLiteral("/server.log");
        const qint64 from
            = adminValue(QStringLiteral("SELECT size FROM pg_stat_file(?)"), { log }).toLongLong();
        QVERIFY2(from > 0, qPrintable(log));

        data::Session s;
        QVERIFY2(logonWithHook(s, role, typed), qPrintable(s.lastErrorText()));
        QCOMPARE(LogonState, 2);
        QVERIFY(takes(role, olderForm(typed)));
        const QString marker = QStringLiteral("zezud-log-") + role;
        data::Query q(&s, QStringLiteral("SELECT :M"));
        q.setVariable(QStringLiteral("M"), marker);
        QVERIFY(q.exec());
        s.logoff();

        const QString text = adminValue(
            QStringLiteral("SELECT pg_read_file(?, ?, (pg_stat_file(?)).size - ?)"),
            { log, from, log, from })
                                 .toString();
        QVERIFY2(text.contains(marker), "the account's statements were not logged");
        QVERIFY2(text.contains(QStringLiteral("ALTER ROLE")), "the move was not logged");
        QVERIFY(!text.contains(typed));
        QVERIFY(!text.contains(olderForm(typed)));
    }
};

QTEST_MAIN(tst_ZezudLogon)
#include "tst_zezudlogon.moc"
