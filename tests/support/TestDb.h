#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace data {
class Session;
}

// Every test program gets its own database cloned from the template that `./belvok test`
// loaded (schema, routines and the test fixture), reached through the alias "TEST" of a
// private service file. The server is found through BELVOK_PG* variables; tests fail clearly
// when they are missing.
namespace testsupport {

class TestDb
{
public:
    // Clones the template into a new database, points the alias "TEST" at it and makes it the
    // current test database. Dropped when the program ends. Returns the database's name.
    static QString create();
    static QString name();                 // the current test database
    static QString alias() { return QStringLiteral("TEST"); }
    // An alias of the same service file that reaches no server: a port of this machine the
    // test program holds without listening on it, so every logon there is refused at once.
    static QString unreachableAlias();
    // A superuser connection to the current test database, for setting up and checking rows.
    static QSqlDatabase admin();
    // Runs statements as the superuser; fails the test (returns false) on error.
    static bool exec(const QString &sql);
    static QVariant scalar(const QString &sql);
    // Ends a session's server process, as a server restart or a network cut would, and returns
    // once it has gone.
    static bool endBackend(int pid);
    // Logs a session on as the given role with the password as the server holds it (no
    // password scheme involved).
    static bool logon(data::Session &session, const QString &user, const QString &password);
    // The schema owner's session, the usual one for data-layer tests.
    static bool logonOwner(data::Session &session);
    // Creates a throwaway login role in the staff group with this password; returns its name.
    static QString createRole(const QString &prefix, const QString &password);
};

} // namespace testsupport
