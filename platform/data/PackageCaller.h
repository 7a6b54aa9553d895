#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// Calls a stored routine by its qualified name ("BELVOKOGR.OGRPACK.NOTHARF"): a three-part
// name drops its first part, so the routine is "ogrpack.notharf". Runs "SELECT routine(...)"
// with bound arguments. Failures are reported (see Errors.h).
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

    QString lastErrorText() const { return m_lastError; }
    static QString routineName(const QString &qualifiedName);

private:
    Session *m_session;
    QString m_lastError;
};

} // namespace data
