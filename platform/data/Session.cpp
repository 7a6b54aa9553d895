#include "Session.h"

#include "Errors.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QUuid>

#include <libpq-fe.h>

namespace data {

QString ServiceFile::path()
{
    const QString env = qEnvironmentVariable("PGSERVICEFILE");
    if (!env.isEmpty())
        return env;
    return QDir::homePath() + QStringLiteral("/.pg_service.conf");
}

QList<Service> ServiceFile::read(const QString &file)
{
    QList<Service> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    Service *cur = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            out.append(Service { line.mid(1, line.size() - 2).trimmed(), QString(), 0, QString() });
            cur = &out.last();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (!cur || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("host"))
            cur->host = value;
        else if (key == QLatin1String("port"))
            cur->port = value.toInt();
        else if (key == QLatin1String("dbname"))
            cur->dbname = value;
    }
    return out;
}

QStringList ServiceFile::aliases()
{
    QStringList out;
    for (const Service &s : read())
        out.append(s.alias);
    return out;
}

bool ServiceFile::find(const QString &alias, Service *outService)
{
    for (const Service &s : read()) {
        if (s.alias.compare(alias, Qt::CaseInsensitive) == 0) {
            *outService = s;
            return true;
        }
    }
    return false;
}

// The driver's connection handle; its type name is "pg_conn*" (the struct's own name).
static bool isPgHandle(const QVariant &handle)
{
    return handle.isValid()
        && (qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0);
}

static PGconn *pgConnection(const QVariant &handle)
{
    return isPgHandle(handle) ? *static_cast<PGconn *const *>(handle.data()) : nullptr;
}

Session::Session(QObject *parent)
    : QObject(parent)
    , m_connectionName(QStringLiteral("belvok-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

Session::~Session()
{
    dropStatements();
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

QSqlDatabase Session::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Session::isConnected() const
{
    return QSqlDatabase::contains(m_connectionName) && database().isOpen();
}

bool Session::logon(const QString &user, const QString &password, const QString &alias)
{
    m_user = user;
    m_password = password;
    m_alias = alias;
    return logon();
}

bool Session::logon()
{
    if (beforeLogon)
        beforeLogon();
    if (isConnected())
        return true;
    return connectNow();
}

static QString asciiLower(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return out;
}

bool Session::connectNow()
{
    m_lastError.clear();
    m_lastLogonError = LogonError::None;
    if (isConnected())
        logoff();
    dropStatements();
    Service service;
    if (!ServiceFile::find(m_alias, &service)) {
        m_lastLogonError = LogonError::UnknownAlias;
        // Not repeated back: what was typed may be a password put in the wrong box.
        m_lastError = QStringLiteral("Veritabanı adı çözümlenemedi.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    db.setHostName(service.host);
    if (service.port > 0)
        db.setPort(service.port);
    db.setDatabaseName(service.dbname);
    db.setUserName(asciiLower(m_user));
    db.setPassword(m_password);
    // No clerk waits long for a row another session holds: after lock_timeout the statement
    // fails and he reads that the record is in use. The database sets the same for every
    // other client of it; said here too, so that a database without it still behaves.
    db.setConnectOptions(QStringLiteral("connect_timeout=10;options='-c lock_timeout=5s'"));
    if (!db.open()) {
        m_lastError = logonFailureText(db.lastError().databaseText().isEmpty()
                                           ? db.lastError().text()
                                           : db.lastError().databaseText());
        m_lastLogonError = isWrongPassword(db.lastError().text()) ? LogonError::WrongPassword
                                                                  : LogonError::Other;
        db.setPassword(QString());
        return false;
    }
    db.setPassword(QString());
    // Every statement of the suite reads names case-insensitively; dates as the office writes them.
    QSqlQuery q(db);
    q.exec(QStringLiteral("SET datestyle = 'ISO, DMY'"));
    resetConnectionNotice();
    emit connected();
    return true;
}

void Session::logoff()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    dropStatements();
    QSqlDatabase db = database();
    if (db.isOpen()) {
        db.close();
        emit disconnected();
    }
}

std::unique_ptr<QSqlQuery> Session::takeStatement(const QString &text)
{
    const auto it = m_statements.find(text);
    if (it == m_statements.end())
        return nullptr;
    std::unique_ptr<QSqlQuery> statement(it.value());
    m_statements.erase(it);
    return statement;
}

void Session::keepStatement(const QString &text, std::unique_ptr<QSqlQuery> statement, quint64 epoch)
{
    // One made before the connection was last closed belongs to no connection now.
    if (!statement || epoch != m_statementEpoch || !isConnected() || m_runAsText.contains(text))
        return;
    statement->finish();
    // A program's windows use a few hundred texts at most; beyond that, let one go.
    if (m_statements.size() >= 400) {
        const auto first = m_statements.begin();
        delete first.value();
        m_statements.erase(first);
    }
    m_statements.insert(text, statement.release());
}

bool Session::mayPrepare(const QString &text) const
{
    if (m_runAsText.contains(text) || !isConnected())
        return false;
    PGconn *conn = pgConnection(database().driver()->handle());
    if (!conn)
        return false;
    // Busy finishing a result (a failed statement's, one not read to its end): the driver
    // ends it first; whether that was inside a transaction is known from our own bracket.
    const PGTransactionStatusType status = PQtransactionStatus(conn);
    return status == PQTRANS_IDLE || (status == PQTRANS_ACTIVE && !m_inTransaction);
}

void Session::noteRunAsText(const QString &text)
{
    m_runAsText.insert(text);
}

// While the connection is still open, so that the server forgets them now. The ones queries
// still hold keep their results and are let go when the query gives them back.
void Session::dropStatements()
{
    m_inTransaction = false;
    ++m_statementEpoch;
    qDeleteAll(m_statements);
    m_statements.clear();
}

bool Session::isWrongPassword(const QString &errorText)
{
    return errorText.contains(QLatin1String("password authentication failed"))
        || errorText.contains(QLatin1String("28P01"));
}

bool Session::changePassword(const QString &newPassword)
{
    m_lastError.clear();
    if (!isConnected()) {
        m_lastError = notConnectedText();
        return false;
    }
    QSqlDatabase db = database();
    const QVariant handle = db.driver()->handle();
    PGconn *conn = pgConnection(handle);
    if (!conn) {
        m_lastError = QStringLiteral("Şifre değiştirilemedi.");
        return false;
    }
    const QByteArray role = asciiLower(m_user).toUtf8();
    char *verifier = PQencryptPasswordConn(conn, newPassword.toUtf8().constData(),
                                           role.constData(), nullptr);
    if (!verifier) {
        m_lastError = failedOperationText(primaryMessage(QString::fromUtf8(PQerrorMessage(conn))));
        return false;
    }
    const QString verifierText = QString::fromLatin1(verifier);
    PQfreemem(verifier);
    QSqlQuery q(db);
    // The role is quoted as an identifier and the verifier as a literal by the server's own
    // format(), so neither can change the statement.
    q.prepare(QStringLiteral("SELECT format('ALTER ROLE %I PASSWORD %L', CAST(? AS text), CAST(? AS text))"));
    q.addBindValue(QString::fromUtf8(role));
    q.addBindValue(verifierText);
    if (!q.exec() || !q.next()) {
        m_lastError = noteError(q.lastError());
        return false;
    }
    const QString stmt = q.value(0).toString();
    QSqlQuery alter(db);
    if (!alter.exec(stmt)) {
        m_lastError = noteError(alter.lastError());
        return false;
    }
    return true;
}

bool Session::startTransaction()
{
    m_inTransaction = isConnected() && database().transaction();
    return m_inTransaction;
}

bool Session::commit()
{
    m_inTransaction = false;
    return isConnected() && database().commit();
}

bool Session::rollback()
{
    m_inTransaction = false;
    return isConnected() && database().rollback();
}

QString Session::primaryMessage(const QString &serverText)
{
    QString text = serverText.trimmed();
    const int nl = text.indexOf(QLatin1Char('\n'));
    if (nl >= 0)
        text = text.left(nl).trimmed();
    for (const char *prefix : { "ERROR:", "FATAL:", "PANIC:" }) {
        if (text.startsWith(QLatin1String(prefix))) {
            text = text.mid(int(qstrlen(prefix))).trimmed();
            break;
        }
    }
    // The driver may add the SQLSTATE in parentheses at the end.
    static const QRegularExpression state(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)$"));
    text.remove(state);
    return text;
}

bool Session::connectionBroken() const
{
    if (!isConnected())
        return true;
    const QVariant handle = database().driver()->handle();
    if (!isPgHandle(handle))
        return false;
    PGconn *conn = pgConnection(handle);
    return !conn || PQstatus(conn) == CONNECTION_BAD;
}

static bool looksDisconnected(const QString &text)
{
    static const char *const signs[] = { "terminating connection", "server closed the connection",
                                         "no connection to the server", "connection to server was lost",
                                         "could not receive data from server" };
    for (const char *sign : signs) {
        if (text.contains(QLatin1String(sign)))
            return true;
    }
    return false;
}

QString Session::noteError(const QSqlError &error)
{
    return noteError(error.nativeErrorCode(),
                     error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

QString Session::noteError(const QString &text)
{
    static const QRegularExpression state(QStringLiteral("\\(([0-9A-Z]{5})\\)\\s*$"));
    return noteError(state.match(text).captured(1), text);
}

QString Session::noteError(const QString &sqlState, const QString &text)
{
    m_lastError = refusalText(sqlState, text);
    // The driver may have closed the connection itself already (a failed PREPARE does).
    const bool lost = isConnectionLostState(sqlState) || looksDisconnected(text);
    if (QSqlDatabase::contains(m_connectionName)
        && (lost || (database().isOpen() && connectionBroken()))) {
        dropStatements();
        database().close();
        m_lastError = connectionLostText();
        emit disconnected();
    }
    return m_lastError;
}

} // namespace data
