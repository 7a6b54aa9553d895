#pragma once

#include "LogonScheme.h"
#include "Session.h"
#include "TestDb.h"

#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace gradetest {

// The fixture's administrator account, with the password as the server holds it.
inline bool logonStaff(data::Session &session)
{
    return testsupport::TestDb::logon(session, QStringLiteral("tyonetici"),
                                      shell::MD5Hex13(QStringLiteral("Yonetici.1")));
}

// A clerk of his own in the current test database: a throwaway login role whose user row holds
// only the given StudentDesk rights (program 2) and departments, in a group without rights.
inline bool logonClerk(data::Session &session, const QList<int> &rights, const QList<int> &departments = {})
{
    static int serial = 0;
    const QString password = QStringLiteral("Katip.1");
    const QString role = testsupport::TestDb::createRole(QStringLiteral("katip"), password);
    if (role.isEmpty())
        return false;
    quint64 mask = 0;
    for (int r : rights)
        mask |= quint64(1) << (r - 1);
    const int userNo = 950 + ++serial;
    QString sql = QStringLiteral("SET ROLE belvokogr;"
                                 "INSERT INTO belvokogr.kullanici (userno, username, hakgurupno) VALUES (%1, upper('%2'), 99);"
                                 "INSERT INTO belvokogr.kullanicihak VALUES (2, %1, '%3');")
                      .arg(userNo)
                      .arg(role)
                      .arg(QStringLiteral("%1").arg(mask, 16, 16, QLatin1Char('0')).toUpper());
    for (int d : departments)
        sql += QStringLiteral("INSERT INTO belvokogr.kullanicifak VALUES (%1, %2);").arg(userNo).arg(d);
    return testsupport::TestDb::exec(sql + QStringLiteral("RESET ROLE;"))
        && testsupport::TestDb::logon(session, role, password);
}

// Every row of a table as text, keyed by the given key columns.
inline QMap<QString, QString> snapshot(const QString &table, const QString &key)
{
    QMap<QString, QString> rows;
    QSqlQuery q(testsupport::TestDb::admin());
    q.exec(QStringLiteral("SELECT concat_ws('/', %1) AS k, t::text AS r FROM %2 t").arg(key, table));
    while (q.next())
        rows.insert(q.value(0).toString(), q.value(1).toString());
    return rows;
}

// Keys whose rows differ between two snapshots (added, removed or changed).
inline QStringList changedKeys(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList keys;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            keys.append(it.key());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            keys.append(it.key());
    }
    keys.sort();
    return keys;
}

inline QMap<QString, QString> registrations()
{
    return snapshot(QStringLiteral("belvokogr.tderskaydi"), QStringLiteral("ogrno, dersno, yil"));
}

} // namespace gradetest
