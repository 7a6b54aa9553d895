#pragma once

#include "LogonScheme.h"
#include "Session.h"
#include "TestDb.h"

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
