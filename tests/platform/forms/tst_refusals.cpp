// What a clerk reads when the server refuses a statement, and how long he waits for a row
// another session holds: against the server, as a clerk of the staff group.
#include "Binders.h"
#include "DataSet.h"
#include "Errors.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"

#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <libpq-fe.h>
#include <sys/socket.h>

using testsupport::TestDb;

namespace {
// Password of the role that createRole makes; both sessions and the libpq clients log on with it.
const QString Password = QStringLiteral("Katip.1");
// Clerk sentences that several data rows expect, kept in one place so every row compares against
// the same text.
const QString InUse = QStringLiteral("Bu kayıt başka bir kullanıcı tarafından düzenleniyor.");
const QString NoRight = QStringLiteral("Bu işlem için yetkiniz yok.");
const QString Lost = QStringLiteral("Veritabanı bağlantısı koptu. Lütfen yeniden bağlanınız.");

// Reads ad directly through TestDb, so it shows what is committed in the table, not what a data
// set holds. kod is pasted into the SQL, and the tests pass single letters.
QString storedName(const QString &kod)
{
    return TestDb::scalar(QStringLiteral("SELECT ad FROM belvokogr.tst_red WHERE kod = '%1'").arg(kod))
        .toString();
}

// Asks the session itself through current_setting, so the value is the one in effect there. An
// empty string means the query failed or returned no row.
QString show(data::Session &session, const QString &setting)
{
    data::Query q(&session, QStringLiteral("SELECT current_setting(:S)"));
    q.setVariable(QStringLiteral("S"), setting);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}
} // namespace

// One role is created for the run, and two sessions log on as it. cleanup rolls back m_other so
// that a row held by one test is free for the next.
class tst_Refusals : public QObject
{
    Q_OBJECT

    data::Session m_clerk;
    data::Session m_other; // another clerk's session, which holds a row
    // The name returned by createRole; ownClient logs on with it too.
    QString m_role;

    // A client of the clerk's own, as psql would be: libpq with nothing of the data layer.
    PGconn *ownClient(const char *options = "") const
    {
        // Host and port come from the environment, and the rest comes from the test database and
        // the role.
        const QByteArray host = qgetenv("BELVOK_PGHOST"), port = qgetenv("BELVOK_PGPORT"),
                         db = TestDb::name().toUtf8(), user = m_role.toUtf8(),
                         password = Password.toUtf8();
        // Both arrays end with nullptr, which PQconnectdbParams uses to find their end. The
        // expand_dbname argument of 0 keeps dbname from being read as a connection string.
        const char *keys[] = { "host", "port", "dbname", "user", "password", "options", nullptr };
        const char *values[] = { host.constData(), port.constData(), db.constData(),
                                 user.constData(), password.constData(), options, nullptr };
        // The caller checks PQstatus, and the PGconn is the caller's to release with PQfinish.
        return PQconnectdbParams(keys, values, 0);
    }

    // Returns the first column of the first row on success, or else the server's error text, so a
    // failed SHOW compares unequal. The result is freed before returning.
    static QString clientValue(PGconn *conn, const char *sql)
    {
        PGresult *res = PQexec(conn, sql);
        const QString value = PQresultStatus(res) == PGRES_TUPLES_OK
            ? QString::fromUtf8(PQgetvalue(res, 0, 0))
            : QString::fromUtf8(PQresultErrorMessage(res));
        PQclear(res);
        return value;
    }

    // Opens a transaction on m_other and locks the row with FOR UPDATE. The lock lasts until
    // m_other rolls back, either in the test itself or in cleanup.
    void holdRow(const QString &kod)
    {
        QVERIFY(m_other.startTransaction());
        data::Query q(&m_other, QStringLiteral("SELECT * FROM belvokogr.tst_red WHERE kod = :K FOR UPDATE"));
        q.setVariable(QStringLiteral("K"), kod);
        QVERIFY2(q.exec(), qPrintable(q.lastErrorText()));
    }

private slots:
    // The staff group gets select, insert and update on tst_red and nothing on tst_gizli, which
    // yields the permission refusal. tst_yetkisiz raises its own text under SQLSTATE 42501 for the
    // routine case.
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        m_role = TestDb::createRole(QStringLiteral("tkatip"), Password);
        QVERIFY(!m_role.isEmpty());
        QVERIFY(TestDb::exec(QStringLiteral(
            "CREATE TABLE belvokogr.tst_red (kod varchar(4) PRIMARY KEY, ad varchar(10) NOT NULL,"
            "  rowid bigint generated always as identity unique);"
            "CREATE TABLE belvokogr.tst_gizli (kod varchar(4));"
            "ALTER TABLE belvokogr.tst_red OWNER TO belvokogr;"
            "ALTER TABLE belvokogr.tst_gizli OWNER TO belvokogr;"
            "GRANT SELECT, INSERT, UPDATE ON belvokogr.tst_red TO belvok_staff;"
            "CREATE FUNCTION belvokogr.tst_yetkisiz() RETURNS void LANGUAGE plpgsql AS $$"
            "  BEGIN RAISE EXCEPTION 'Bu notu degistiremezsiniz.' USING ERRCODE = '42501'; END $$;"
            "ALTER FUNCTION belvokogr.tst_yetkisiz() OWNER TO belvokogr;"
            "GRANT EXECUTE ON FUNCTION belvokogr.tst_yetkisiz() TO belvok_staff;")));
        QVERIFY2(TestDb::logon(m_clerk, m_role, Password), qPrintable(m_clerk.lastErrorText()));
        // Two sessions of the same role: m_clerk does the work and m_other holds rows against it.
        QVERIFY2(TestDb::logon(m_other, m_role, Password), qPrintable(m_other.lastErrorText()));
    }

    void init()
    {
        // Resets tst_red to rows A and B before each test, working as the owner through TestDb.
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.tst_red;"
            "INSERT INTO belvokogr.tst_red (kod, ad) VALUES ('A', 'bir'), ('B', 'iki');")));
    }

    void cleanup()
    {
        // Rolling back releases any row holdRow locked, including after a failed check left the
        // test early.
        if (m_other.isConnected())
            m_other.rollback();
    }

    // The server's English for the common refusals becomes one sentence each; a text one of
    // our routines raised stays as it is, whatever its SQLSTATE.
    void refusalText_data()
    {
        // Columns: the SQLSTATE, the server's message text, and the sentence the clerk should
        // read.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("clerk");
        // The width is taken from the server's type text: 50 here, and 2 for character(2) in the
        // next row.
        QTest::newRow("too long") << "22001" << "ERROR:  value too long for type character varying(50)\n"
                                  << "Girilen metin çok uzun: bu alan en çok 50 karakter alır.";
        QTest::newRow("too long, fixed width") << "22001" << "ERROR:  value too long for type character(2)"
                                               << "Girilen metin çok uzun: bu alan en çok 2 karakter alır.";
        // The column name is taken out of the quoted part of the message and upper-cased, so ad
        // becomes 'AD'; the DETAIL line is not shown.
        QTest::newRow("missing value")
            << "23502"
            << "ERROR:  null value in column \"ad\" of relation \"tst_red\" violates not-null constraint\n"
               "DETAIL:  Failing row contains (C, null, 3).\n"
            << "'AD' alanı boş bırakılamaz.";
        QTest::newRow("duplicate key")
            << "23505"
            << "ERROR:  duplicate key value violates unique constraint \"tst_red_pkey\"\n"
               "DETAIL:  Key (kod)=(A) already exists.\n"
            << "Bu bilgilerle bir kayıt zaten var.";
        QTest::newRow("permission") << "42501" << "ERROR:  permission denied for table tst_gizli\n" << NoRight;
        QTest::newRow("row security")
            << "42501" << "ERROR:  new row violates row-level security policy for table \"togrenci\"" << NoRight;
        // A refusal met by a statement inside a routine maps as if it were met directly; the
        // CONTEXT lines do not change the result.
        QTest::newRow("refused inside a routine's statement")
            << "42501"
            << "ERROR:  permission denied for table tst_gizli\n"
               "CONTEXT:  SQL statement \"update belvokogr.tst_gizli set kod = 'x'\"\n"
               "PL/pgSQL function belvokogr.f() line 3 at SQL statement\n"
            << NoRight;
        QTest::newRow("row held, no wait") << "55P03" << "ERROR:  could not obtain lock on row in relation \"tst_red\"" << InUse;
        QTest::newRow("row held, timeout")
            << "55P03"
            << "ERROR:  canceling statement due to lock timeout\n"
               "CONTEXT:  while updating tuple (0,1) in relation \"tst_red\"\n"
            << InUse;
        QTest::newRow("deadlock")
            << "40P01"
            << "ERROR:  deadlock detected\nDETAIL:  Process 10 waits for ShareLock on transaction 7; blocked by process 11.\n"
            << "İşlem başka bir kullanıcının işlemiyle çakıştı. Lütfen yeniden deneyiniz.";
        QTest::newRow("serialization failure")
            << "40001"
            << "ERROR:  could not serialize access due to concurrent delete\n"
               "CONTEXT:  SQL statement \"SELECT 1 FROM belvokogr.sube s WHERE s.subeno = 2 FOR KEY SHARE\"\n"
            << "Kayıt bu arada başka bir kullanıcı tarafından değiştirildi; işlemi yeniden deneyin.";
        QTest::newRow("connection failure") << "08006" << "server closed the connection unexpectedly" << Lost;
        QTest::newRow("server shut down") << "57P01" << "FATAL:  terminating connection due to administrator command" << Lost;
        QTest::newRow("server crashed") << "57P02" << "FATAL:  terminating connection because of crash of another server process" << Lost;
        QTest::newRow("server starting") << "57P03" << "FATAL:  the database system is starting up" << Lost;
        // A routine's text that equals NoRight still gives NoRight. Other routine texts under
        // 42501, 23505 or P0001 come through as raised, without the ERROR prefix or the CONTEXT
        // lines.
        QTest::newRow("a guard's own sentence")
            << "42501"
            << "ERROR:  Bu işlem için yetkiniz yok.\nCONTEXT:  PL/pgSQL function belvokogr.guard() line 4 at RAISE\n"
            << NoRight;
        QTest::newRow("a routine's own text in plain letters")
            << "42501"
            << "ERROR:  Bu notu degistiremezsiniz.\nCONTEXT:  PL/pgSQL function belvokogr.tst_yetkisiz() line 1 at RAISE\n"
            << "Bu notu degistiremezsiniz.";
        QTest::newRow("a routine's Turkish duplicate")
            << "23505" << "ERROR:  Bu ders bu dönem için zaten kayıtlı." << "Bu ders bu dönem için zaten kayıtlı.";
        QTest::newRow("a routine's message")
            << "P0001"
            << "ERROR:  HATA 0001 : Kullanıcı Tanımlanmamış.\nCONTEXT:  PL/pgSQL function userpack.x() line 5 at RAISE\n"
            << "HATA 0001 : Kullanıcı Tanımlanmamış.";
        // Anything else: one Turkish sentence, the server's own text after it.
        QTest::newRow("a missing routine")
            << "42883" << "ERROR:  function belvokogr.yok() does not exist\nHINT:  No function matches.\n"
            << "Veritabanı işlemi yapılamadı.\nfunction belvokogr.yok() does not exist";
        // The CONTEXT line, like the HINT line in the row before, is left out; only the first
        // message line follows the general sentence.
        QTest::newRow("a missing routine called by a routine")
            << "42883"
            << "ERROR:  function ogrpack.harflendir(integer, integer) does not exist\n"
               "CONTEXT:  PL/pgSQL function ogrpack.x() line 3 at assignment\n"
            << "Veritabanı işlemi yapılamadı.\nfunction ogrpack.harflendir(integer, integer) does not exist";
        QTest::newRow("a foreign key")
            << "23503"
            << "ERROR:  update or delete on table \"tders\" violates foreign key constraint \"f\" on table \"sube\""
            << "Veritabanı işlemi yapılamadı.\nupdate or delete on table \"tders\" violates foreign key "
               "constraint \"f\" on table \"sube\"";
        // A missing SQLSTATE also falls into the general case.
        QTest::newRow("no SQLSTATE") << "" << "Unable to create query"
                                     << "Veritabanı işlemi yapılamadı.\nUnable to create query";
        // With no server text the general sentence stands alone, and a RAISE with an empty message
        // is treated the same.
        QTest::newRow("nothing said") << "XX000" << "" << "Veritabanı işlemi yapılamadı.";
        QTest::newRow("a routine's empty RAISE")
            << "P0001" << "ERROR:  \nCONTEXT:  PL/pgSQL function belvokogr.f() line 2 at RAISE\n"
            << "Veritabanı işlemi yapılamadı.";
    }
    void refusalText()
    {
        QFETCH(QString, state);
        QFETCH(QString, server);
        QFETCH(QString, clerk);
        // A pure mapping of state and text, needing no server.
        QCOMPARE(data::refusalText(state, server), clerk);
    }

    // The same, from the server itself, for what the clerk's statements meet.
    void serverRefusals_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("clerk");
        // ad is varchar(10), and the value has 11 characters, so the expected width is 10.
        QTest::newRow("too long") << "INSERT INTO belvokogr.tst_red (kod, ad) VALUES ('C', 'on bir harf')"
                                  << "Girilen metin çok uzun: bu alan en çok 10 karakter alır.";
        QTest::newRow("missing value") << "INSERT INTO belvokogr.tst_red (kod) VALUES ('C')"
                                       << "'AD' alanı boş bırakılamaz.";
        QTest::newRow("duplicate key") << "INSERT INTO belvokogr.tst_red (kod, ad) VALUES ('A', 'yine')"
                                       << "Bu bilgilerle bir kayıt zaten var.";
        QTest::newRow("no grant") << "UPDATE belvokogr.tst_gizli SET kod = 'x'" << NoRight;
        QTest::newRow("a routine's refusal") << "SELECT belvokogr.tst_yetkisiz()" << "Bu notu degistiremezsiniz.";
        // The expected server text shows the argument type of :A as unknown.
        QTest::newRow("a missing routine")
            << "SELECT belvokogr.tst_yok(:A)"
            << "Veritabanı işlemi yapılamadı.\nfunction belvokogr.tst_yok(unknown) does not exist";
        QTest::newRow("text for a number")
            << "SELECT CAST('on' AS integer)"
            << "Veritabanı işlemi yapılamadı.\ninvalid input syntax for type integer: \"on\"";
    }
    void serverRefusals()
    {
        QFETCH(QString, sql);
        QFETCH(QString, clerk);
        // ErrorCapture collects what is shown to the clerk. Each statement must give exactly one
        // text, equal to lastErrorText, and the session must stay connected after the refusal.
        data::ErrorCapture errors;
        data::Query q(&m_clerk, sql);
        QVERIFY(!q.exec());
        QCOMPARE(q.lastErrorText(), clerk);
        QCOMPARE(errors.texts, QStringList { clerk });
        QVERIFY(m_clerk.isConnected());
    }

    // Every session of a clerk waits a few seconds at most for a row, through the programs or
    // any other client.
    void everySessionWaitsAFewSecondsAtMost()
    {
        // A plain libpq client, with no data layer, sees the database-level setting, which must be
        // 5s.
        PGconn *conn = ownClient();
        QVERIFY2(PQstatus(conn) == CONNECTION_OK, PQerrorMessage(conn));
        const QString database = clientValue(conn, "SHOW lock_timeout");
        PQfinish(conn);
        QCOMPARE(database, QStringLiteral("5s"));

        // The programs' sessions ask for it themselves, on a database without it too.
        QVERIFY(TestDb::exec(QStringLiteral("ALTER DATABASE %1 RESET lock_timeout").arg(TestDb::name())));
        data::Session fresh;
        QVERIFY2(TestDb::logon(fresh, m_role, Password), qPrintable(fresh.lastErrorText()));
        const QString programs = show(fresh, QStringLiteral("lock_timeout"));
        QVERIFY(TestDb::exec(QStringLiteral("ALTER DATABASE %1 SET lock_timeout = '%2'").arg(TestDb::name(), database)));
        QCOMPARE(programs, database);
    }

    // A post that waits for a row another session holds fails after the timeout with the
    // sentence; the window keeps what was typed, and it is posted once the row is free.
    void heldRowKeepsWhatWasTyped()
    {
        QLineEdit edit;
        data::DataSet ds;
        ds.setSession(&m_clerk);
        ds.setSql(QStringLiteral("SELECT t.*, t.rowid FROM belvokogr.tst_red t ORDER BY kod"));
        QVERIFY(ds.open());
        // Binding shows row A's ad value, bir, in the edit.
        data::bindLineEdit(&edit, &ds, QStringLiteral("AD"));
        QCOMPARE(edit.text(), QStringLiteral("bir"));
        // m_other locks row A, the data set's current row.
        holdRow(QStringLiteral("A"));
        // The clerk waits a moment rather than the full timeout, so that the test is quick.
        data::Query wait(&m_clerk, QStringLiteral("SET lock_timeout = '20ms'"));
        QVERIFY(wait.exec());

        // Selecting everything first makes the typed text replace bir entirely.
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("yeni"));
        data::ErrorCapture errors;
        // The post waits 20ms on the lock and then fails, with InUse as the one shown text. The
        // data set stays in Edit and the typed text survives.
        QVERIFY(!ds.post());
        QCOMPARE(errors.texts, QStringList { InUse });
        QCOMPARE(ds.state(), data::DataSet::Edit);
        QCOMPARE(edit.text(), QStringLiteral("yeni"));
        // Rolling back frees the row, and the table still holds bir, so nothing of the failed post
        // was written.
        QVERIFY(m_other.rollback());
        QCOMPARE(storedName(QStringLiteral("A")), QStringLiteral("bir"));

        // The same post, retried unchanged, now succeeds.
        QVERIFY(ds.post());
        QCOMPARE(storedName(QStringLiteral("A")), QStringLiteral("yeni"));
        // RESET returns m_clerk's lock_timeout from 20ms to its session default for the tests that
        // follow.
        data::Query reset(&m_clerk, QStringLiteral("RESET lock_timeout"));
        QVERIFY(reset.exec());
    }

    // A client that dies while its statement waits for a row: the server notices and ends the
    // statement, so nothing of it is applied when the row is freed.
    void deadClientsStatementIsNotApplied()
    {
        // The server looks at every client while its statement runs.
        PGconn *plain = ownClient();
        // A value of 0 turns the check off, so the test requires another value; if SHOW fails, its
        // error text is shown instead.
        QVERIFY2(PQstatus(plain) == CONNECTION_OK, PQerrorMessage(plain));
        const QString interval = clientValue(plain, "SHOW client_connection_check_interval");
        PQfinish(plain);
        QVERIFY2(interval != QLatin1String("0"), qPrintable(interval));

        // m_other locks row B, which the dying client's update then waits for.
        holdRow(QStringLiteral("B"));
        // The server's interval is set for an office; the test's own client asks to be looked
        // at sooner, so that the test is quick, and waits for the row as long as it takes, so
        // that only the server's look at the client ends the statement.
        PGconn *conn = ownClient("-c client_connection_check_interval=10ms -c lock_timeout=0");
        QVERIFY2(PQstatus(conn) == CONNECTION_OK, PQerrorMessage(conn));
        // PQsendQuery returns without waiting for the result, so the update can sit on the lock
        // while the test goes on.
        QVERIFY(PQsendQuery(conn, "UPDATE belvokogr.tst_red SET ad = 'ölü' WHERE kod = 'B'"));
        // The backend pid identifies the server process serving this client in pg_stat_activity.
        const int pid = PQbackendPID(conn);
        const QString waiting = QStringLiteral(
            "SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND wait_event_type = 'Lock'").arg(pid);
        // Polls for up to 60 seconds until that process waits on a lock, so the socket is closed
        // only once the update is really blocked.
        QTRY_COMPARE_WITH_TIMEOUT(TestDb::scalar(waiting).toInt(), 1, 60000);

        // The client's end of the connection closes, as when its process is killed.
        QCOMPARE(::shutdown(PQsocket(conn), SHUT_RDWR), 0);
        const QString alive = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid);
        // The process leaving pg_stat_activity shows that the server ended the statement and the
        // session.
        QTRY_COMPARE_WITH_TIMEOUT(TestDb::scalar(alive).toInt(), 0, 60000);
        // PQfinish still releases the PGconn after its socket was shut down.
        PQfinish(conn);

        // Once the lock is released, B keeps its old name iki, so the dead client's update was
        // never applied.
        QVERIFY(m_other.rollback());
        QCOMPARE(storedName(QStringLiteral("B")), QStringLiteral("iki"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot in declaration order.
QTEST_MAIN(tst_Refusals)
#include "tst_refusals.moc"
