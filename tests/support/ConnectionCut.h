#pragma once

#include "TestDb.h"

#include <QSqlQuery>
#include <QStringList>

// A connection lost in the middle of an action, as a server restart or a network cut gives it:
// while the scope lasts, calling the routine ("schema.name", every overload) ends the calling
// session's backend. The routine's own definition is put back when the scope ends.
namespace testsupport {

class ConnectionCut
{
public:
    explicit ConnectionCut(const QString &routine)
    {
        const QString match = QStringLiteral("FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                                             "WHERE n.nspname || '.' || p.proname = '%1'")
                                  .arg(routine.toLower());
        QSqlQuery q(TestDb::admin());
        if (!q.exec(QStringLiteral("SELECT pg_get_functiondef(p.oid) ") + match))
            return;
        while (q.next())
            m_definitions << q.value(0).toString();
        ok = !m_definitions.isEmpty()
            && TestDb::exec(QStringLiteral(
                                "DO $$ DECLARE f record; BEGIN FOR f IN SELECT n.nspname, p.proname, "
                                "pg_get_function_arguments(p.oid) a, pg_get_function_result(p.oid) r %1 LOOP "
                                "EXECUTE format('CREATE OR REPLACE FUNCTION %I.%I(%s) RETURNS %s LANGUAGE plpgsql "
                                "AS %L', f.nspname, f.proname, f.a, f.r, "
                                "'BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN ' "
                                "|| CASE WHEN f.r = 'void' THEN '' ELSE 'NULL' END || '; END'); "
                                "END LOOP; END $$")
                                .arg(match));
    }
    ~ConnectionCut()
    {
        for (const QString &definition : std::as_const(m_definitions))
            TestDb::exec(definition);
    }
    ConnectionCut(const ConnectionCut &) = delete;
    ConnectionCut &operator=(const ConnectionCut &) = delete;

    bool ok = false;

private:
    QStringList m_definitions;
};

} // namespace testsupport
