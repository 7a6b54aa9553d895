#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// Calls a stored routine by its qualified name ("BELVOKOGR.OGRPACK.NOTHARF"): a three-part
// name drops its first part, so the routine is "ogrpack.notharf". Runs "SELECT routine(...)"
// with bound arguments ("SELECT * FROM routine(...)" when OUT values are read). Failures are reported (see Errors.h).
namespace data {

class Session;

class PackageCaller
{
public:
    explicit PackageCaller(Session *session = nullptr) : m_session(session) { }
    void setSession(Session *session) { m_session = session; }
    Session *session() const { return m_session; }

    // The function's value; an invalid QVariant when the call failed (ok says which).
    QVariant callFunction(const QString &name, const QVariantList &args = {}, bool *ok = nullptr);
    int callIntegerFunction(const QString &name, const QVariantList &args = {}, bool *ok = nullptr);
    bool callProcedure(const QString &name, const QVariantList &args = {});
    // A procedure with OUT or IN OUT arguments: every argument is passed (IN OUT ones with
    // their starting value) and outValues receives the values the routine gives back, in the
    // order of its OUT and IN OUT arguments ("SELECT * FROM routine(...)").
    bool callProcedure(const QString &name, const QVariantList &args, QVariantList *outValues);

    QString lastErrorText() const { return m_lastError; }
    static QString routineName(const QString &qualifiedName);

private:
    Session *m_session;
    QString m_lastError;
};

} // namespace data
