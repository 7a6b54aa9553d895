#pragma once

#include <QHash>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

// An SQL text with named bind variables (":OgN", any case) executed on a session. Values are
// always bound (as literals quoted by the driver), never pasted as text; an empty text binds
// as NULL, as Oracle treats it. A variable
// that is never set binds as NULL. Failures are reported (see Errors.h) and return false.
// A query (SELECT, INSERT, UPDATE, DELETE) runs as a statement the session keeps prepared, so
// the server plans a text once per connection; a text the server cannot prepare (a parameter
// whose type nothing in the text decides) runs as text with its values in place.
namespace data {

class Session;

class Query
{
public:
    explicit Query(Session *session = nullptr, const QString &sql = QString());
    ~Query();

    void setSession(Session *session);
    Session *session() const { return m_session; }
    void setSql(const QString &sql);
    QString sql() const { return m_sql; }
    void clear(); // empties the text and the variables

    void setVariable(const QString &name, const QVariant &value);
    QVariant variable(const QString &name) const;
    void clearVariables();
    // Variable names in the text, upper-cased, in order of first use.
    QStringList variableNames() const;

    // A forward-only query (the default) streams its rows; one that is not keeps the whole
    // result in the client, where any row can be read again (seek()).
    void setForwardOnly(bool forwardOnly) { m_forwardOnly = forwardOnly; }
    bool isForwardOnly() const { return m_forwardOnly; }

    bool exec();
    bool next();
    bool seek(int row);
    int size() const; // rows of a result that is not forward-only; -1 otherwise
    QVariant value(int column) const;
    QVariant value(const QString &name) const;
    QSqlRecord record() const;
    int numRowsAffected() const;
    bool isActive() const;
    QString lastErrorText() const { return m_lastError; }
    QSqlQuery &sqlQuery();

    // Turns ":name" into positional markers; names are upper-cased. Skips quoted text,
    // comments and "::" casts. Exposed for tests.
    static QString toPositional(const QString &sql, QStringList *names);
    // The form in which a value is bound (numbers and dates as text, so the server resolves
    // their type from the context as Oracle converts implicitly; empty text as NULL).
    static QVariant bindForm(const QVariant &value);

    // Copies the text, replacing each ":name" outside quotes and comments by marker(NAME).
    static QString render(const QString &sql, const std::function<QString(const QString &)> &marker);

private:
    void releaseStatement();
    bool execPrepared(QSqlDatabase &db);

    QPointer<Session> m_session;
    QString m_sql;
    QString m_queryConnection;
    QHash<QString, QVariant> m_vars; // upper-cased name -> value
    std::unique_ptr<QSqlQuery> m_query;
    QString m_statementText; // set while m_query is a statement taken from the session
    quint64 m_statementEpoch = 0;
    QString m_lastError;
    bool m_forwardOnly = true;
};

} // namespace data
