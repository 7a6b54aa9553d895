#pragma once

#include "DataSet.h"
#include "PrgSecurity.h"
#include "SesControl.h"
#include "Session.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Per-form rights client (Sc): applies the user's rights string to the form's widgets and
// actions by their integer property "tag" (right = tag mod 100, mode = tag div 100:
// 0 enabled, 1 visible, 2 read-only when the right is missing). It applies them whenever
// Active is written and on every rights message of the program.
namespace shell {

class TPrgSecurity;
class TSesControl;

class TSecClient : public QObject
{
    Q_OBJECT
public:
    // The owner is the form whose children are governed.
    explicit TSecClient(QObject *owner);
    ~TSecClient() override;

    TPrgSecurity *Security() const { return m_security; }
    void setSecurity(TPrgSecurity *security) { m_security = security; }
    // The session of the rights component's panel (null without either).
    data::Session *session() const;
    bool Active() const { return false; }
    void setActive(bool active);

    // The rights string last applied.
    QString appliedRights() const { return m_rights; }

    // The control tag rule on one object; returns whether anything was set.
    static bool applyTag(QObject *object, const QString &rights);

private:
    void AppHook();

    QPointer<TPrgSecurity> m_security;
    QString m_rights;
};

// A dataset that can take its session from a session panel.
class TSecDataSet : public data::DataSet
{
    Q_OBJECT
public:
    explicit TSecDataSet(QObject *parent = nullptr);
    TSesControl *Security() const { return m_panel; }
    void setSecurity(TSesControl *panel);

private:
    QPointer<TSesControl> m_panel;
};

} // namespace shell
