/*
 * Creates the per-process PostgreSQL database the tests run on, cloned from the template in
 * BELVOK_TEMPLATE_DB, and gives admin access to it. create() clones the template, copies its
 * database settings, drops the previous clone and writes a pg_service.conf whose TEST entry names
 * the new one; admin(), exec() and scalar() then work on that clone. Named admin connections are
 * reused and reopened only when they point elsewhere, and a post routine drops the last clone when
 * the application ends.
 */
#include "TestDb.h"

#include "Session.h"

#include <libpq-fe.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlDriver>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

namespace {

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

// The clone in use; empty until create() succeeds, and then what name(), admin() and dropAtExit()
// work on.
QString &current()
{
    static QString db;
    return db;
}

// Returns the named connection, opened on db with the admin credentials from the environment
// unless already open there; a failed open is only warned about, so the caller gets a closed
// connection back.
QSqlDatabase connectAdmin(const QString &connection, const QString &db)
{
    QSqlDatabase d = QSqlDatabase::contains(connection)
        ? QSqlDatabase::database(connection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    if (d.isOpen() && d.databaseName() == db)
        return d;
    d.close();
    d.setHostName(env("BELVOK_PGHOST"));
    d.setPort(env("BELVOK_PGPORT").toInt());
    d.setUserName(env("BELVOK_PGADMIN"));
    d.setPassword(env("BELVOK_PGADMINPW"));
    d.setDatabaseName(db);
    if (!d.open())
        qWarning("test database: cannot connect to %s: %s", qPrintable(db),
                 qPrintable(d.lastError().text()));
    return d;
}

// The admin connection to the clone is closed first, and FORCE ends any other sessions still on
// it, since a database with open connections cannot be dropped.
void dropAtExit()
{
    const QString db = current();
    if (db.isEmpty())
        return;
    {
        QSqlDatabase::database(QStringLiteral("testdb-admin"), false).close();
        QSqlDatabase d = connectAdmin(QStringLiteral("testdb-drop"), QStringLiteral("postgres"));
        QSqlQuery q(d);
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
        d.close();
    }
}

// Holds the service file for the life of the process.
QTemporaryDir &serviceDir()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QString TestDb::create()
{
    if (env("BELVOK_PGHOST").isEmpty()) {
        qWarning("BELVOK_PGHOST is not set: run the tests through ./belvok test");
        return QString();
    }
    static int serial = 0;
    // For application tst-grid, pid 4321 and the first call, the name is t_tstgrid_4321_1; the
    // serial keeps later calls in one process apart.
    const QString db = QStringLiteral("t_%1_%2_%3")
                           .arg(QCoreApplication::applicationName().toLower().remove(QLatin1Char('-')))
                           .arg(QCoreApplication::applicationPid())
                           .arg(++serial);
    {
        QSqlDatabase d = connectAdmin(QStringLiteral("testdb-create"), QStringLiteral("postgres"));
        QSqlQuery q(d);
        // The template may be busy for a moment while another test clones it (object in use,
        // 55006); on a loaded machine that moment can be long, so only a generous bound ends it.
        QDeadlineTimer deadline(300000);
        bool ok = false;
        while (!(ok = q.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(db, env("BELVOK_TEMPLATE_DB"))))
               && q.lastError().nativeErrorCode() == QLatin1String("55006") && !deadline.hasExpired())
            QTest::qWait(100);
        if (!ok) {
            qWarning("cannot create %s: %s", qPrintable(db), qPrintable(q.lastError().text()));
            return QString();
        }
        // A clone does not take the template's own settings (lock_timeout): given as the
        // loader gave them, so that every session of a test gets them as a clerk's does.
        q.prepare(QStringLiteral(
            "SELECT format('ALTER DATABASE %I SET %s = %L', CAST(? AS text), split_part(c, '=', 1), "
            "substr(c, strpos(c, '=') + 1)) "
            "FROM pg_db_role_setting s JOIN pg_database d ON d.oid = s.setdatabase, unnest(s.setconfig) c "
            "WHERE d.datname = ? AND s.setrole = 0"));
        // The first placeholder is the clone's name, quoted by %I; the second picks the template's
        // own settings. An entry lock_timeout=5s becomes ALTER DATABASE ... SET lock_timeout =
        // '5s'.
        q.addBindValue(db);
        q.addBindValue(env("BELVOK_TEMPLATE_DB"));
        if (!q.exec()) {
            qWarning("settings of %s: %s", qPrintable(db), qPrintable(q.lastError().text()));
            return QString();
        }
        // Collected first, because running each statement on the same query discards its result
        // set.
        QStringList settings;
        while (q.next())
            settings.append(q.value(0).toString());
        for (const QString &setting : std::as_const(settings)) {
            if (!q.exec(setting)) {
                qWarning("%s: %s", qPrintable(setting), qPrintable(q.lastError().text()));
                return QString();
            }
        }
    }
    // The drop routine is registered once, however many databases are created.
    static bool registered = false;
    if (!registered) {
        registered = true;
        qAddPostRoutine(dropAtExit);
    }
    // A later create() in the same process drops the clone before it, so only the newest is left
    // for dropAtExit.
    if (!current().isEmpty() && current() != db) {
        const QString old = current();
        QSqlDatabase::database(QStringLiteral("testdb-admin"), false).close();
        QSqlDatabase d = connectAdmin(QStringLiteral("testdb-create"), QStringLiteral("postgres"));
        QSqlQuery(d).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(old));
    }
    current() = db;

    // Each create() rewrites the file so that the TEST service names the new clone; libpq finds it
    // through PGSERVICEFILE.
    const QString file = serviceDir().filePath(QStringLiteral("pg_service.conf"));
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QStringLiteral("[TEST]\nhost=%1\nport=%2\ndbname=%3\n")
                .arg(env("BELVOK_PGHOST"), env("BELVOK_PGPORT"), db)
                .toUtf8());
    f.close();
    qputenv("PGSERVICEFILE", file.toLocal8Bit());
    return db;
}

QString TestDb::unreachableAlias()
{
    // Computed once: a socket bound to an ephemeral loopback port and never put to listen, so
    // connections there are refused while the port stays taken; 0 when binding fails.
    static int port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0); // held, never listening, to the end
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n) != 0)
            return 0;
        return int(ntohs(a.sin_port));
    }();
    const QString alias = QStringLiteral("KAPALI");
    QFile f(qEnvironmentVariable("PGSERVICEFILE"));
    if (port == 0 || !f.open(QIODevice::ReadWrite | QIODevice::Text))
        return QString();
    // readAll leaves the position at the end, so the entry is appended, and only when it is not
    // there yet.
    if (!f.readAll().contains("[KAPALI]"))
        f.write(QStringLiteral("[%1]\nhost=127.0.0.1\nport=%2\ndbname=%3\n").arg(alias).arg(port).arg(current()).toUtf8());
    return alias;
}

QString TestDb::name()
{
    return current();
}

QSqlDatabase TestDb::admin()
{
    return connectAdmin(QStringLiteral("testdb-admin"), current());
}

bool TestDb::exec(const QString &sql)
{
    // Through libpq itself: the driver reports only the first statement's result of a text
    // holding several, so a later statement's error would pass unnoticed.
    QSqlDatabase db = admin();
    // The QPSQL driver's handle carries the PGconn pointer; both spellings of its type name are
    // accepted.
    const QVariant handle = db.driver()->handle();
    PGconn *conn = (qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0)
        ? *static_cast<PGconn *const *>(handle.constData())
        : nullptr;
    if (!conn) {
        qWarning("no connection for %s", qPrintable(sql));
        return false;
    }
    // PQexec runs the statements of the text in turn and returns the last result, or the first
    // error, which stops the rest.
    PGresult *res = PQexec(conn, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(res);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok)
        qWarning("%s\n-> %s", qPrintable(sql), PQresultErrorMessage(res));
    PQclear(res);
    return ok;
}

// The first column of the first row; a null QVariant, with a warning, when the query fails or
// yields no row.
QVariant TestDb::scalar(const QString &sql)
{
    QSqlQuery q(admin());
    if (!q.exec(sql) || !q.next()) {
        qWarning("%s\n-> %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return QVariant();
    }
    return q.value(0);
}

bool TestDb::endBackend(int pid)
{
    // The server waits this long at most for the process to go: a bound for something that
    // must happen, not a measure.
    return scalar(QStringLiteral("SELECT pg_terminate_backend(%1, 120000)").arg(pid)).toBool();
}

// beforeLogon is cleared so nothing set on the session runs before the logon to the test alias.
bool TestDb::logon(data::Session &session, const QString &user, const QString &password)
{
    session.beforeLogon = nullptr;
    return session.logon(user, password, alias());
}

bool TestDb::logonOwner(data::Session &session)
{
    return logon(session, QStringLiteral("belvokogr"), QStringLiteral("belvokogr"));
}

QString TestDb::createRole(const QString &prefix, const QString &password)
{
    static int serial = 0;
    // For prefix Clerk, pid 4321 and the first call, the role is clerk_4321_1. Any role of that
    // name is dropped first, and the CREATE ROLE built by format() runs through exec() so that its
    // error is reported.
    const QString role = QStringLiteral("%1_%2_%3")
                             .arg(prefix.toLower())
                             .arg(QCoreApplication::applicationPid())
                             .arg(++serial);
    QSqlQuery q(admin());
    q.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    q.prepare(QStringLiteral("SELECT format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE belvok_staff', "
                             "CAST(? AS text), CAST(? AS text))"));
    q.addBindValue(role);
    q.addBindValue(password);
    if (!q.exec() || !q.next())
        return QString();
    const QString stmt = q.value(0).toString();
    if (!exec(stmt))
        return QString();
    return role;
}

} // namespace testsupport
