#pragma once

#include "LogonScheme.h"
#include "Security.h"
#include "Session.h"
#include "TestDb.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// Accounts with exactly the rights a test needs, and the rights component a window receives.
namespace ektest {

using testsupport::TestDb;

// A StudentDesk rights mask (16 hex digits, bit n-1 for right n).
inline QString mask(const QList<int> &rights)
{
    quint64 m = 0;
    for (int r : rights)
        m |= quint64(1) << (r - 1);
    return QStringLiteral("%1").arg(m, 16, 16, QLatin1Char('0')).toUpper();
}

struct User
{
    QString role;
    QString password; // as the server holds it
    int userNo = 0;
};

// A login role with a Kullanici row, its own StudentDesk rights and its departments.
inline User makeUser(const QList<int> &rights, const QList<int> &departments)
{
    static int serial = 9300;
    User u;
    u.userNo = ++serial;
    u.password = shell::MD5Hex13(QStringLiteral("Ek.%1").arg(u.userNo));
    u.role = TestDb::createRole(QStringLiteral("ek"), u.password);
    QStringList sql;
    sql << QStringLiteral("INSERT INTO belvokogr.kullanici (userno, username, hakgurupno, adsoyad) "
                          "VALUES (%1, upper('%2'), 2, 'Ek Test')")
               .arg(u.userNo)
               .arg(u.role);
    sql << QStringLiteral("INSERT INTO belvokogr.kullanicihak VALUES (2, %1, '%2')").arg(u.userNo).arg(mask(rights));
    for (int d : departments)
        sql << QStringLiteral("INSERT INTO belvokogr.kullanicifak VALUES (%1, %2)").arg(u.userNo).arg(d);
    if (u.role.isEmpty() || !TestDb::exec(sql.join(QLatin1Char(';'))))
        qFatal("could not create the test user");
    return u;
}

// Every right the fixture's program catalogue grants.
inline QList<int> allRights()
{
    QList<int> r;
    for (int i = 1; i <= 62; ++i) {
        if (i < 9 || i > 18)
            r << i;
    }
    return r;
}

// The main window's session panel and rights component, logged on as the user.
struct Sec
{
    shell::TSesControl panel;
    shell::TPrgSecurity sec;

    explicit Sec(const User &u)
    {
        if (!TestDb::logon(*panel.Session(), u.role, u.password))
            qFatal("logon failed");
        sec.setSuiteDefaults();
        sec.setTableOwner(QStringLiteral("BelvokOgr"));
        sec.setPrgNumber(2);
        sec.setSession(&panel);
        sec.LoadUserRights();
    }
    data::Session *session() { return panel.Session(); }
};

// Makes the named routines ("schema.name") write each call to a log before they run, so that
// a test sees which were called, in which order and with which arguments.
inline bool logCalls(const QStringList &routines)
{
    QStringList quoted;
    for (const QString &r : routines)
        quoted << QLatin1Char('\'') + r + QLatin1Char('\'');
    return TestDb::exec(QStringLiteral(
        "CREATE TABLE public.cagrilar (n serial, ad text, args text);"
        "GRANT INSERT, SELECT ON public.cagrilar TO belvok_staff;"
        "GRANT USAGE ON SEQUENCE public.cagrilar_n_seq TO belvok_staff;"
        "DO $$ DECLARE f record; names text; body text; BEGIN "
        "FOR f IN SELECT p.oid, n.nspname, p.proname, p.proargnames, pg_get_function_arguments(p.oid) a, "
        "  pg_get_function_identity_arguments(p.oid) ia, pg_get_function_result(p.oid) r "
        "  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
        "  WHERE n.nspname || '.' || p.proname = ANY (ARRAY[%1]) LOOP "
        "  EXECUTE format('ALTER FUNCTION %I.%I(%s) RENAME TO %I', f.nspname, f.proname, f.ia, f.proname || '_asil'); "
        "  SELECT string_agg(quote_ident(x), ', ') INTO names FROM unnest(f.proargnames) x; "
        "  body := format('INSERT INTO public.cagrilar (ad, args) VALUES (%L, concat_ws(%L, %s)); ', "
        "                 f.proname, ',', names); "
        "  IF f.r = 'void' THEN body := body || format('PERFORM %I.%I(%s); RETURN;', f.nspname, f.proname || '_asil', names); "
        "  ELSE body := body || format('RETURN %I.%I(%s);', f.nspname, f.proname || '_asil', names); END IF; "
        "  EXECUTE format('CREATE FUNCTION %I.%I(%s) RETURNS %s LANGUAGE plpgsql AS %L', "
        "                 f.nspname, f.proname, f.a, f.r, 'BEGIN ' || body || ' END'); "
        "END LOOP; END $$")
                            .arg(quoted.join(QLatin1Char(','))));
}

// The logged calls, "name(arguments)", in order; the log is emptied.
inline QStringList calls()
{
    QStringList out;
    QSqlQuery q(TestDb::admin());
    q.exec(QStringLiteral("SELECT ad || '(' || coalesce(args, '') || ')' FROM public.cagrilar ORDER BY n"));
    while (q.next())
        out << q.value(0).toString();
    q.exec(QStringLiteral("DELETE FROM public.cagrilar"));
    return out;
}

inline QVariant value(const QString &sql)
{
    return TestDb::scalar(sql);
}

inline QString text(const QString &sql)
{
    return TestDb::scalar(sql).toString();
}

} // namespace ektest
