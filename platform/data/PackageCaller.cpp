/*
 * Calls stored routines by name through Query on the lent session. routineName normalizes the name
 * and validName screens it. callText then builds a SELECT with placeholders :A0 to :An-1, and each
 * argument is bound under the matching name. Function calls read column 0 of the first row; the
 * OUT-value procedure reads every column of that row. m_lastError is cleared at each call.
 */
#include "PackageCaller.h"

#include "Errors.h"
#include "Query.h"
#include "Session.h"

namespace data {

QString PackageCaller::routineName(const QString &qualifiedName)
{
    // Example: " A.Pkg.Fn " gives "pkg.fn"; one- or two-part names keep every part.
    QStringList parts = qualifiedName.trimmed().split(QLatin1Char('.'));
    if (parts.size() == 3)
        parts.removeFirst();
    for (QString &p : parts)
        p = p.trimmed().toLower();
    return parts.join(QLatin1Char('.'));
}

static bool validName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        // The routine name is spliced into the statement text, unlike the arguments, so only
        // letters, digits, '_' and '.' pass.
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.')))
            return false;
    }
    return true;
}

static QString callText(const QString &routine, int argc, bool outValues = false)
{
    QString sql = (outValues ? QStringLiteral("SELECT * FROM ") : QStringLiteral("SELECT "))
        + routine + QLatin1Char('(');
    // Example: two arguments give "SELECT pkg.fn(:A0, :A1)"; none gives "SELECT pkg.fn()".
    for (int i = 0; i < argc; ++i) {
        if (i)
            sql += QLatin1String(", ");
        sql += QStringLiteral(":A%1").arg(i);
    }
    sql += QLatin1Char(')');
    return sql;
}

QVariant PackageCaller::callFunction(const QString &name, const QVariantList &args, bool *ok)
{
    if (ok)
        *ok = false;
    m_lastError.clear();
    const QString routine = routineName(name);
    if (!validName(routine)) {
        m_lastError = QStringLiteral("Geçersiz yordam adı: %1").arg(name);
        reportError(m_lastError);
        return QVariant();
    }
    Query q(m_session, callText(routine, int(args.size())));
    for (int i = 0; i < args.size(); ++i)
        q.setVariable(QStringLiteral("A%1").arg(i), args.at(i));
    // Query reports its own execution failures; only the text is kept here.
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return QVariant();
    }
    if (ok)
        *ok = true;
    // A call returning no row still sets ok to true.
    return q.next() ? q.value(0) : QVariant();
}

int PackageCaller::callIntegerFunction(const QString &name, const QVariantList &args, bool *ok)
{
    // A failed call yields 0, so only ok tells failure from a real zero.
    return callFunction(name, args, ok).toInt();
}

bool PackageCaller::callProcedure(const QString &name, const QVariantList &args)
{
    bool ok = false;
    callFunction(name, args, &ok);
    return ok;
}

bool PackageCaller::callProcedure(const QString &name, const QVariantList &args,
                                  QVariantList *outValues)
{
    m_lastError.clear();
    if (outValues)
        outValues->clear();
    const QString routine = routineName(name);
    if (!validName(routine)) {
        m_lastError = QStringLiteral("Geçersiz yordam adı: %1").arg(name);
        reportError(m_lastError);
        return false;
    }
    Query q(m_session, callText(routine, int(args.size()), true));
    for (int i = 0; i < args.size(); ++i)
        q.setVariable(QStringLiteral("A%1").arg(i), args.at(i));
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    // Only the first row is read, one value per result column.
    if (outValues && q.next()) {
        const int n = q.record().count();
        for (int c = 0; c < n; ++c)
            outValues->append(q.value(c));
    }
    return true;
}

} // namespace data
