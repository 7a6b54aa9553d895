#include "Errors.h"
#include "PackageCaller.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

using testsupport::TestDb;

class tst_Query : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void positional_data();
    void positional();
    void bindForm();
    void logonErrors();
    void namedBindsAnyCase();
    void raisedTextReachesUser();
    void packageCaller();
    void lostConnection();
    void statementsPreparedOnce();
    void unpreparableTextInTransaction();
    void tableChangedUnderStatement();
    void lockTimeoutAnswersOnce();

private:
    data::Session m_session;
};

void tst_Query::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
    QVERIFY(TestDb::exec(QStringLiteral(
        "CREATE SCHEMA tstpack AUTHORIZATION belvokogr;"
        "CREATE FUNCTION tstpack.twice(n integer) RETURNS integer LANGUAGE sql AS 'SELECT n * 2';"
        "CREATE FUNCTION tstpack.greet(s text) RETURNS text LANGUAGE sql AS $$SELECT 'Merhaba ' || s$$;"
        "CREATE FUNCTION tstpack.fail(s text) RETURNS void LANGUAGE plpgsql AS "
        "$$BEGIN RAISE EXCEPTION 'Öğrenci bulunamadı: %', s; END$$;"
        "CREATE FUNCTION tstpack.counts(n integer, INOUT a integer, INOUT b integer) LANGUAGE sql AS "
        "'SELECT a + n, b - n';"
        "GRANT USAGE ON SCHEMA tstpack TO PUBLIC;")));
}

void tst_Query::positional_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("plain") << "select * from t where a=:OgN and b = :ogn"
                           << "select * from t where a=? and b = ?" << QStringList { "OGN", "OGN" };
    QTest::newRow("cast kept") << "select a::text from t where x = :X1"
                               << "select a::text from t where x = ?" << QStringList { "X1" };
    QTest::newRow("quoted skipped") << "select ':a', \":b\" from t where c = :c -- :d\n"
                                    << "select ':a', \":b\" from t where c = ? -- :d\n"
                                    << QStringList { "C" };
    QTest::newRow("block comment") << "select /* :x */ 1 from t where k=:k"
                                   << "select /* :x */ 1 from t where k=?" << QStringList { "K" };
    QTest::newRow("turkish name") << "where ogrno=:öğr" << "where ogrno=?" << QStringList { "ÖĞR" };
}

void tst_Query::positional()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QFETCH(QStringList, names);
    QStringList got;
    QCOMPARE(data::Query::toPositional(sql, &got), expected);
    QCOMPARE(got, names);
}

void tst_Query::bindForm()
{
    QVERIFY(data::Query::bindForm(QString()).isNull());
    QVERIFY(data::Query::bindForm(QStringLiteral("")).isNull());
    QCOMPARE(data::Query::bindForm(42).toString(), QStringLiteral("42"));
    QCOMPARE(data::Query::bindForm(2.5).toString(), QStringLiteral("2.5"));
    QCOMPARE(data::Query::bindForm(QDate(2026, 3, 4)).toString(), QStringLiteral("2026-03-04"));
}

void tst_Query::logonErrors()
{
    data::Session s;
    QVERIFY(!TestDb::logon(s, QStringLiteral("belvokogr"), QStringLiteral("yanlis")));
    QCOMPARE(s.lastLogonError(), data::Session::LogonError::WrongPassword);
    QVERIFY(!s.lastErrorText().startsWith(QLatin1String("FATAL")));
    QVERIFY(!s.isConnected());

    QVERIFY(!s.logon(QStringLiteral("belvokogr"), QStringLiteral("belvokogr"), QStringLiteral("YOKBOYLE")));
    QCOMPARE(s.lastLogonError(), data::Session::LogonError::UnknownAlias);
    // What was typed is not repeated: it may be a password put into the wrong box.
    QCOMPARE(s.lastErrorText(), QStringLiteral("Veritabanı adı çözümlenemedi."));

    // The typed user name is lower-cased (ASCII only) to find the role.
    QVERIFY(TestDb::logon(s, QStringLiteral("BELVOKOGR"), QStringLiteral("belvokogr")));
    QCOMPARE(s.userName(), QStringLiteral("BELVOKOGR"));
}

void tst_Query::namedBindsAnyCase()
{
    data::Query q(&m_session, QStringLiteral("select :Ad || '-' || :aD, :Bos is null, :Sayi + 1, :Hic is null"));
    q.setVariable(QStringLiteral("ad"), QStringLiteral("O'Brien"));
    q.setVariable(QStringLiteral(":BOS"), QString(""));
    q.setVariable(QStringLiteral("sayi"), 41);
    QVERIFY(q.exec());
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("O'Brien-O'Brien"));
    QCOMPARE(q.value(1).toBool(), true);
    QCOMPARE(q.value(2).toInt(), 42);
    QCOMPARE(q.value(3).toBool(), true);
}

void tst_Query::raisedTextReachesUser()
{
    data::ErrorCapture dialogs;
    data::PackageCaller pack(&m_session);
    QVERIFY(!pack.callProcedure(QStringLiteral("BELVOKOGR.TSTPACK.FAIL"), { QStringLiteral("991") }));
    QCOMPARE(dialogs.texts, QStringList { QStringLiteral("Öğrenci bulunamadı: 991") });
    QCOMPARE(pack.lastErrorText(), QStringLiteral("Öğrenci bulunamadı: 991"));
    // The session is still usable afterwards.
    QCOMPARE(pack.callIntegerFunction(QStringLiteral("tstpack.twice"), { 4 }), 8);
}

void tst_Query::packageCaller()
{
    QCOMPARE(data::PackageCaller::routineName(QStringLiteral("BELVOKOGR.OGRPACK.NOTHARF")),
             QStringLiteral("ogrpack.notharf"));
    QCOMPARE(data::PackageCaller::routineName(QStringLiteral("OgrPack.Harflendir")),
             QStringLiteral("ogrpack.harflendir"));
    data::PackageCaller pack(&m_session);
    bool ok = false;
    QCOMPARE(pack.callIntegerFunction(QStringLiteral("belvokogr.TstPack.Twice"), { QStringLiteral("21") }, &ok), 42);
    QVERIFY(ok);
    QCOMPARE(pack.callFunction(QStringLiteral("TSTPACK.GREET"), { QStringLiteral("Ayşe") }).toString(),
             QStringLiteral("Merhaba Ayşe"));
    // IN OUT arguments go in with their starting values and come back in order.
    QVariantList out;
    QVERIFY(pack.callProcedure(QStringLiteral("BELVOKOGR.TSTPACK.COUNTS"), { 3, 0, 10 }, &out));
    QCOMPARE(out, (QVariantList { 3, 7 }));
    // A name that is not a routine name is refused before anything is sent.
    data::ErrorCapture dialogs;
    QVERIFY(!pack.callProcedure(QStringLiteral("tstpack.twice(1); drop table x; --")));
    QCOMPARE(dialogs.texts.size(), 1);
}

void tst_Query::lostConnection()
{
    data::Session s;
    QVERIFY(TestDb::logonOwner(s));
    data::Query pid(&s, QStringLiteral("select pg_backend_pid()"));
    QVERIFY(pid.exec() && pid.next());
    QVERIFY(TestDb::endBackend(pid.value(0).toInt()));
    QSignalSpy lost(&s, &data::Session::disconnected);
    data::ErrorCapture dialogs;
    data::Query q(&s, QStringLiteral("select 1"));
    QVERIFY(!q.exec());
    QCOMPARE(dialogs.lastText(), QStringLiteral("Veritabanı bağlantısı koptu. Lütfen yeniden bağlanınız."));
    QVERIFY(!s.isConnected());
    QCOMPARE(lost.count(), 1);
    // Further statements say so without crashing; a new logon works.
    QVERIFY(!q.exec());
    QVERIFY(TestDb::logonOwner(s));
    QVERIFY(q.exec());
}

// How many statements the session holds prepared whose text contains the marker.
static int prepared(data::Session &s, const QString &marker)
{
    QSqlQuery q(s.database());
    q.exec(QStringLiteral("select count(*) from pg_prepared_statements where statement like '%%1%'").arg(marker));
    return q.next() ? q.value(0).toInt() : -1;
}

void tst_Query::statementsPreparedOnce()
{
    data::Session s;
    QVERIFY(TestDb::logonOwner(s));
    const QString text = QStringLiteral("select tstpack.twice(:n) as once_marker");
    for (int n = 1; n <= 6; ++n) {
        data::Query q(&s, text);
        q.setVariable(QStringLiteral("n"), n);
        QVERIFY(q.exec() && q.next());
        QCOMPARE(q.value(0).toInt(), 2 * n);
    }
    QCOMPARE(prepared(s, QStringLiteral("once_marker")), 1);
    // Two queries of one text at the same time each have their own result.
    data::Query a(&s, text), b(&s, text);
    a.setVariable(QStringLiteral("n"), 10);
    b.setVariable(QStringLiteral("n"), 20);
    QVERIFY(a.exec() && b.exec() && a.next() && b.next());
    QCOMPARE(a.value(0).toInt(), 20);
    QCOMPARE(b.value(0).toInt(), 40);
    // A value is a value, whatever it holds.
    data::Query c(&s, QStringLiteral("select tstpack.greet(:s) as greet_marker"));
    c.setVariable(QStringLiteral("s"), QStringLiteral("O'Brien'); drop table x; --"));
    QVERIFY(c.exec() && c.next());
    QCOMPARE(c.value(0).toString(), QStringLiteral("Merhaba O'Brien'); drop table x; --"));
    // Logging on again starts from no statements, and they work.
    s.logoff();
    QVERIFY(TestDb::logonOwner(s));
    data::Query d(&s, text);
    d.setVariable(QStringLiteral("n"), 4);
    QVERIFY(d.exec() && d.next());
    QCOMPARE(d.value(0).toInt(), 8);
    QCOMPARE(prepared(s, QStringLiteral("once_marker")), 1);

    // A text whose result is large is planned for its values each time: after its first run
    // it is no longer kept prepared, and it still gives every row.
    const QString large = QStringLiteral("select g as large_marker from generate_series(1, :n) g");
    for (int n : { 5000, 2000 }) {
        data::Query l(&s, large);
        l.setVariable(QStringLiteral("n"), n);
        QVERIFY(l.exec());
        int rows = 0;
        while (l.next())
            ++rows;
        QCOMPARE(rows, n);
    }
    QCOMPARE(prepared(s, QStringLiteral("large_marker")), 0);
}

void tst_Query::unpreparableTextInTransaction()
{
    // A parameter whose type nothing decides cannot be prepared; inside a transaction that is
    // not even tried (a refused PREPARE would abort the transaction), so the work goes on.
    data::Session s;
    QVERIFY(TestDb::logonOwner(s));
    QVERIFY(TestDb::exec(QStringLiteral("SET ROLE belvokogr; CREATE TABLE tstpack.log (n integer); RESET ROLE")));
    QVERIFY(s.startTransaction());
    data::Query ins(&s, QStringLiteral("insert into tstpack.log values (:n)"));
    ins.setVariable(QStringLiteral("n"), 1);
    QVERIFY(ins.exec());
    data::Query q(&s, QStringLiteral("select :x is null, :y is null"));
    q.setVariable(QStringLiteral("y"), 3);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toBool(), true);
    QCOMPARE(q.value(1).toBool(), false);
    QVERIFY(s.commit());
    QCOMPARE(TestDb::scalar(QStringLiteral("select count(*) from tstpack.log")).toInt(), 1);
    // Outside a transaction it is tried once and then run as text.
    QVERIFY(q.exec() && q.next() && q.exec() && q.next());
    QCOMPARE(q.value(1).toBool(), false);
}

void tst_Query::tableChangedUnderStatement()
{
    data::Session s;
    QVERIFY(TestDb::logonOwner(s));
    QVERIFY(TestDb::exec(QStringLiteral("SET ROLE belvokogr; CREATE TABLE tstpack.t (a integer); "
                                        "INSERT INTO tstpack.t VALUES (1); RESET ROLE")));
    const QString text = QStringLiteral("select * from tstpack.t where a = :a");
    data::Query q(&s, text);
    q.setVariable(QStringLiteral("a"), 1);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.record().count(), 1);
    QVERIFY(TestDb::exec(QStringLiteral("ALTER TABLE tstpack.t ADD COLUMN b text DEFAULT 'x'")));
    data::ErrorCapture dialogs;
    QVERIFY2(q.exec(), qPrintable(q.lastErrorText()));
    QVERIFY(q.next());
    QCOMPARE(q.record().count(), 2);
    QCOMPARE(q.value(1).toString(), QStringLiteral("x"));
    QVERIFY(dialogs.texts.isEmpty());
}

void tst_Query::lockTimeoutAnswersOnce()
{
    // Another session holds the table: preparing the statement waits the lock timeout and is
    // refused. The clerk reads the in-use sentence then; the statement is not sent again as text
    // (a second wait as long), and once the table is free it is prepared as any other.
    data::Session s;
    QVERIFY(TestDb::logonOwner(s));
    QVERIFY(TestDb::exec(QStringLiteral("SET ROLE belvokogr; CREATE TABLE tstpack.tutulan (a integer); "
                                        "INSERT INTO tstpack.tutulan VALUES (1); RESET ROLE")));
    data::Query pid(&s, QStringLiteral("select pg_backend_pid()"));
    QVERIFY(pid.exec() && pid.next());
    const int backend = pid.value(0).toInt();
    // The answer is the same whatever the timeout: a short one keeps the test quick.
    data::Query timeout(&s, QStringLiteral("set lock_timeout = '100ms'"));
    QVERIFY(timeout.exec());

    data::Session holder;
    QVERIFY(TestDb::logonOwner(holder));
    QVERIFY(holder.startTransaction());
    data::Query lock(&holder, QStringLiteral("lock table tstpack.tutulan in access exclusive mode"));
    QVERIFY(lock.exec());

    const QString text = QStringLiteral("select a as held_marker from tstpack.tutulan where a = :a");
    data::ErrorCapture dialogs;
    data::Query q(&s, text);
    q.setVariable(QStringLiteral("a"), 1);
    QVERIFY(!q.exec());
    QCOMPARE(q.lastErrorText(), data::recordInUseText());
    QCOMPARE(dialogs.texts, QStringList { data::recordInUseText() });
    QVERIFY(s.isConnected());
    QVERIFY(holder.rollback());
    // The last statement the server had from the session is the refused one, with its
    // placeholder: nothing followed it.
    const QString last = TestDb::scalar(QStringLiteral("select query from pg_stat_activity where pid = %1").arg(backend)).toString();
    QVERIFY2(last.contains(QLatin1String("held_marker")) && last.contains(QLatin1String("$1")), qPrintable(last));

    QVERIFY2(q.exec(), qPrintable(q.lastErrorText()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(prepared(s, QStringLiteral("held_marker")), 1);
    QCOMPARE(dialogs.texts.size(), 1);
}

QTEST_GUILESS_MAIN(tst_Query)
#include "tst_query.moc"
