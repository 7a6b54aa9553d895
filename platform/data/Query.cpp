#include "Query.h"

#include "Errors.h"
#include "Session.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QRegularExpression>

namespace data {

Query::Query(Session *session, const QString &sql)
    : m_session(session)
    , m_sql(sql)
{
}

Query::~Query()
{
    releaseStatement();
}

// Gives a statement taken from the session back to it (its result is dropped).
void Query::releaseStatement()
{
    if (!m_statementText.isEmpty() && m_session && m_query)
        m_session->keepStatement(m_statementText, std::move(m_query), m_statementEpoch);
    m_query.reset();
    m_statementText.clear();
}

void Query::setSession(Session *session)
{
    if (session != m_session) {
        releaseStatement();
        m_session = session;
    }
}

void Query::setSql(const QString &sql)
{
    m_sql = sql;
}

void Query::clear()
{
    m_sql.clear();
    m_vars.clear();
    releaseStatement();
}

void Query::setVariable(const QString &name, const QVariant &value)
{
    QString key = name.toUpper();
    if (key.startsWith(QLatin1Char(':')))
        key.remove(0, 1);
    m_vars.insert(key, value);
}

QVariant Query::variable(const QString &name) const
{
    QString key = name.toUpper();
    if (key.startsWith(QLatin1Char(':')))
        key.remove(0, 1);
    return m_vars.value(key);
}

void Query::clearVariables()
{
    m_vars.clear();
}

QStringList Query::variableNames() const
{
    QStringList names;
    toPositional(m_sql, &names);
    names.removeDuplicates();
    return names;
}

static bool identStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

static bool identChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#')
        || c == QLatin1Char('$');
}

QString Query::render(const QString &sql, const std::function<QString(const QString &)> &marker)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = int(sql.indexOf(c, i + 1));
            const int stop = end < 0 ? n : end + 1;
            out += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const int end = int(sql.indexOf(QLatin1Char('\n'), i));
            const int stop = end < 0 ? n : end;
            out += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            const int stop = end < 0 ? n : end + 2;
            out += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
        } else if (c == QLatin1Char(':') && i + 1 < n && identStart(sql.at(i + 1))
                   && (i == 0 || sql.at(i - 1) != QLatin1Char(':'))) {
            int j = i + 1;
            while (j < n && identChar(sql.at(j)))
                ++j;
            out += marker(sql.mid(i + 1, j - i - 1).toUpper());
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

QString Query::toPositional(const QString &sql, QStringList *names)
{
    return render(sql, [names](const QString &name) {
        if (names)
            names->append(name);
        return QStringLiteral("?");
    });
}

QVariant Query::bindForm(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    switch (value.typeId()) {
    case QMetaType::QString:
        if (value.toString().isEmpty())
            return QVariant(QMetaType::fromType<QString>());
        return value;
    case QMetaType::QByteArray:
        return value;
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODate);
    default:
        return value.toString();
    }
}

bool Query::exec()
{
    m_lastError.clear();
    if (!m_session || !m_session->isConnected()) {
        m_lastError = notConnectedText();
        reportError(m_lastError);
        return false;
    }
    QSqlDatabase db = m_session->database();
    releaseStatement();
    if (execPrepared(db))
        return m_lastError.isEmpty();
    if (!m_query || m_queryConnection != m_session->connectionName()) {
        m_query = std::make_unique<QSqlQuery>(db);
        m_queryConnection = m_session->connectionName();
    }
    m_query->setForwardOnly(m_forwardOnly);
    m_query->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // Each value becomes a literal quoted by the driver (the client library's own escaping),
    // exactly as the driver sends bound values of a prepared statement; the literal's type is
    // resolved by the server from where it stands, as Oracle converts implicitly.
    QSqlDriver *driver = db.driver();
    const QString text = render(m_sql, [&](const QString &name) {
        const QVariant v = bindForm(m_vars.value(name));
        QSqlField f(QString(), v.metaType());
        f.setValue(v);
        return driver->formatValue(f);
    });
    if (!m_query->exec(text)) {
        const QSqlError e = m_query->lastError();
        m_lastError = m_session->noteError(e);
        reportError(m_lastError);
        return false;
    }
    return true;
}

// Rows beyond which a statement is not kept prepared.
static const int LargeResult = 1000;

// Refusals for what the server waited on, not for the statement's form: a lock held past the
// lock timeout, a statement timeout, a deadlock, a conflict. Another form of the statement
// would meet the same after another wait.
static bool waitedInVain(const QString &sqlState)
{
    static const QStringList states = { QStringLiteral("55P03"), QStringLiteral("57014"),
                                        QStringLiteral("40P01"), QStringLiteral("40001") };
    return states.contains(sqlState);
}

// The statement kept prepared for the text, made when there is none; false when the text
// is not run that way (then nothing was sent).
bool Query::execPrepared(QSqlDatabase &db)
{
    static const QRegularExpression query(
        QStringLiteral("^\\s*(select|insert|update|delete|with|values)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (!query.match(m_sql).hasMatch())
        return false;
    QStringList names;
    const QString text = toPositional(m_sql, &names);
    std::unique_ptr<QSqlQuery> statement = m_session->takeStatement(text);
    if (!statement) {
        if (!m_session->mayPrepare(text))
            return false;
        statement = std::make_unique<QSqlQuery>(db);
        if (!statement->prepare(text)) {
            const QSqlError e = statement->lastError();
            const QString error = m_session->noteError(e);
            // Refused for a lock or a timeout, the text would wait as long again before the
            // same answer: that is the statement's answer, and it is prepared next time.
            if (!m_session->isConnected() || waitedInVain(e.nativeErrorCode())) {
                m_lastError = error;
                reportError(m_lastError);
                return true;
            }
            // Outside a transaction a refused PREPARE leaves nothing behind; the text runs as
            // text from now on.
            m_session->noteRunAsText(text);
            return false;
        }
    }
    // The whole result at once: the data sets read every row anyway, and the connection is
    // free for the next statement as soon as this one returns.
    statement->setForwardOnly(false);
    statement->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    for (int i = 0; i < names.size(); ++i)
        statement->bindValue(i, bindForm(m_vars.value(names.at(i))));
    m_statementEpoch = m_session->statementEpoch();
    m_statementText = text;
    m_query = std::move(statement);
    m_queryConnection.clear();
    bool ok = m_query->exec();
    // A table whose columns changed since the statement was prepared: prepare it again.
    if (!ok && m_query->lastError().databaseText().contains(QLatin1String("cached plan must not change result type"))
        && m_session->mayPrepare(text)) {
        QSqlQuery again(db);
        again.setForwardOnly(false);
        again.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        if (again.prepare(text)) {
            for (int i = 0; i < names.size(); ++i)
                again.bindValue(i, bindForm(m_vars.value(names.at(i))));
            *m_query = std::move(again);
            ok = m_query->exec();
        } else {
            // The clerk reads why preparing it again failed (a lock, say), not the stale plan.
            m_lastError = m_session->noteError(again.lastError());
            reportError(m_lastError);
            return true;
        }
    }
    if (!ok) {
        const QSqlError e = m_query->lastError();
        m_lastError = m_session->noteError(e);
        reportError(m_lastError);
    } else if (m_query->size() > LargeResult) {
        // Planning is little beside reading so many rows, and a plan made once for any value
        // (the server's choice after a few runs) can be slower than one made for the values
        // given: such a text runs as text from now on.
        m_session->noteRunAsText(text);
    }
    return true;
}

bool Query::next()
{
    return m_query && m_query->next();
}

bool Query::seek(int row)
{
    return m_query && (m_query->at() == row || m_query->seek(row));
}

int Query::size() const
{
    return m_query ? m_query->size() : -1;
}

QVariant Query::value(int column) const
{
    return m_query ? m_query->value(column) : QVariant();
}

QVariant Query::value(const QString &name) const
{
    if (!m_query)
        return QVariant();
    const int i = m_query->record().indexOf(name);
    return i < 0 ? QVariant() : m_query->value(i);
}

QSqlRecord Query::record() const
{
    return m_query ? m_query->record() : QSqlRecord();
}

int Query::numRowsAffected() const
{
    return m_query ? m_query->numRowsAffected() : -1;
}

bool Query::isActive() const
{
    return m_query && m_query->isActive();
}

QSqlQuery &Query::sqlQuery()
{
    if (!m_query)
        m_query = std::make_unique<QSqlQuery>(m_session ? m_session->database() : QSqlDatabase());
    return *m_query;
}

} // namespace data
