#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// How the data layer reports a failure no caller handled: through a reporter the program
// installs (the forms library's shows the data-access layer's message box; without one the
// text goes to the debug log). A QuietErrors scope lets a caller handle errors itself.
namespace data {

using ErrorReporter = std::function<void(const QString &text)>;

// What the data layer says when the database cannot be reached: the connection was lost (said
// when it is found out), or there is none.
QString connectionLostText();
QString notConnectedText();
// Another clerk's session holds the record (the server could not get its lock in time).
QString recordInUseText();
// The row the clerk saves or deletes is no longer there under the row id read: another
// session deleted it or gave it another row id.
QString rowGoneText();

// What the clerk reads when the server refuses a statement. The server's own texts are in
// English; the common refusals become one Turkish sentence each, chosen by the SQLSTATE (too
// long, missing value, duplicate, permission, lock, deadlock, a row changed by another session
// since this transaction's snapshot, lost connection), and any other
// reads failedOperationText. A text one of our routines raised is meant for the clerk already
// and is shown as it stands, whatever its SQLSTATE. serverText is the server's whole message:
// the primary text, then detail and context lines.
QString refusalText(const QString &sqlState, const QString &serverText);
// A failure without a sentence of its own: one Turkish sentence, then the server's text as it
// came (a missing routine, say), for whoever looks after the database.
QString failedOperationText(const QString &serverText);
// Why a logon failed, from the client library's text: the server could not be reached, the
// user name or password is wrong, or the account may not log on; the library's text follows
// on lines of its own.
QString logonFailureText(const QString &driverText);
// Whether the SQLSTATE says the connection is gone (class 08, the server shutting down).
bool isConnectionLostState(const QString &sqlState);

// Reports a failure. That the database cannot be reached is said once per user action: an
// action that meets a closed connection in several places (a window opening its data sets)
// says it once, and after "connection lost" it does not add "not connected".
void reportError(const QString &text);
// Forgets that the connection notice was given (a new logon).
void resetConnectionNotice();
// Installs the reporter; nullptr restores the debug log. Returns the previous one.
ErrorReporter setErrorReporter(ErrorReporter reporter);

// Watches the data layer while it lives: whether any statement, open or routine call failed
// (reported or quiet), and only the first failure is reported, so that work which makes many
// reads in a row (a document laid out page by page) says once why it failed.
class FailureWatch
{
public:
    FailureWatch();
    ~FailureWatch();
    FailureWatch(const FailureWatch &) = delete;
    FailureWatch &operator=(const FailureWatch &) = delete;

    bool failed() const;

private:
    quint64 m_start;
    bool m_outerReported;
};

class QuietErrors
{
public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors &) = delete;
    QuietErrors &operator=(const QuietErrors &) = delete;
};

// Records every reported text for a scope (tests of code without windows) and restores the
// previous reporter afterwards.
class ErrorCapture
{
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture &) = delete;
    ErrorCapture &operator=(const ErrorCapture &) = delete;

    QStringList texts;
    QString lastText() const { return texts.isEmpty() ? QString() : texts.constLast(); }

private:
    ErrorReporter m_previous;
};

} // namespace data
