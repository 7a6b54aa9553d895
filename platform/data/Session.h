#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSqlError;
class QSqlQuery;

// One connection to the database server, owned by a program's main window and lent to
// every form. Logon goes through a before-logon hook (the password scheme installs itself
// there); errors are kept as the server's primary message, without "ERROR:" and context lines.
namespace data {

// A connection service file (pg_service.conf format): alias -> host, port, dbname.
struct Service
{
    QString alias;
    QString host;
    int port = 0;
    QString dbname;
};

class ServiceFile
{
public:
    // $PGSERVICEFILE, else ~/.pg_service.conf.
    static QString path();
    static QList<Service> read(const QString &file);
    static QList<Service> read() { return read(path()); }
    static QStringList aliases();
    static bool find(const QString &alias, Service *out);
};

class Session : public QObject
{
    Q_OBJECT
public:
    enum class LogonError { None, WrongPassword, UnknownAlias, Other };

    explicit Session(QObject *parent = nullptr);
    ~Session() override;

    // The three logon values, as the logon dialog fills them.
    QString logonUsername() const { return m_user; }
    void setLogonUsername(const QString &user) { m_user = user; }
    QString logonPassword() const { return m_password; }
    void setLogonPassword(const QString &password) { m_password = password; }
    QString logonDatabase() const { return m_alias; }
    void setLogonDatabase(const QString &alias) { m_alias = alias; }

    // Runs the before-logon hook, then connects with the values as the hook left them
    // (unless the hook connected already). Returns whether the session is connected.
    bool logon();
    bool logon(const QString &user, const QString &password, const QString &alias);
    // Connects with the current values without running the hook (the hook's own attempts).
    bool connectNow();
    void logoff();

    bool isConnected() const;
    QString userName() const { return m_user; }
    QString alias() const { return m_alias; }
    QSqlDatabase database() const;
    QString connectionName() const { return m_connectionName; }

    std::function<void()> beforeLogon;

    // Sets the account's password; the server receives a verifier, never the clear text.
    bool changePassword(const QString &newPassword);

    bool startTransaction();
    bool commit();
    bool rollback();

    QString lastErrorText() const { return m_lastError; }
    LogonError lastLogonError() const { return m_lastLogonError; }
    static bool isWrongPassword(const QString &errorText);

    // Called by the data layer after a failed statement: what the clerk reads of it (see
    // refusalText in Errors.h), and when the connection is gone the session closes itself
    // and says so. The text-only form reads the SQLSTATE the driver appends to the text.
    QString noteError(const QSqlError &error);
    QString noteError(const QString &driverOrDbText);
    static QString primaryMessage(const QString &serverText);

    // Statements kept prepared on this connection for reuse (the data layer's queries use
    // them): the server parses and plans a text once per connection instead of at each
    // execution, which is most of its work for the short statements of a window. A statement
    // is taken while a query uses it and kept again afterwards; logging off drops them all.
    std::unique_ptr<QSqlQuery> takeStatement(const QString &text);
    void keepStatement(const QString &text, std::unique_ptr<QSqlQuery> statement, quint64 epoch);
    quint64 statementEpoch() const { return m_statementEpoch; }
    // Whether a new statement may be prepared for the text: not run as text, and the
    // connection outside a transaction (a failed PREPARE would abort it).
    bool mayPrepare(const QString &text) const;
    // The text runs as text from now on (the server cannot prepare it, or its results are
    // large); a statement kept for it is let go when given back.
    void noteRunAsText(const QString &text);

signals:
    void connected();
    void disconnected();

private:
    bool connectionBroken() const;
    QString noteError(const QString &sqlState, const QString &text);
    void dropStatements();

    QString m_connectionName;
    QString m_user;
    QString m_password;
    QString m_alias;
    QString m_lastError;
    LogonError m_lastLogonError = LogonError::None;
    QMultiHash<QString, QSqlQuery *> m_statements; // idle, by text
    QSet<QString> m_runAsText;
    quint64 m_statementEpoch = 0;
    bool m_inTransaction = false; // between startTransaction and commit or rollback
};

} // namespace data
