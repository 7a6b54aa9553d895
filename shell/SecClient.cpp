/*
 * Binds the rights component to one form: each rights message from the hub sets the client active,
 * and setActive copies the component's UserHak and walks every descendant of the owner form,
 * writing one boolean property per tagged object.
 */
#include "SecClient.h"

#include "Convert.h"
#include "MessageHub.h"
#include "PrgSecurity.h"
#include "SesControl.h"

#include <QMetaProperty>

namespace shell {

TSecClient::TSecClient(QObject *owner) : QObject(owner), m_rights(64, QLatin1Char('0'))
{
    connect(
        &sys::MessageHub::instance(), &sys::MessageHub::rightsMessage, this, &TSecClient::AppHook);
}

TSecClient::~TSecClient() = default;

data::Session *TSecClient::session() const
{
    return m_security && m_security->Session() ? m_security->Session()->Session() : nullptr;
}

void TSecClient::AppHook()
{
    setActive(true);
}

void TSecClient::setActive(bool active)
{
    // Copied even when deactivating; without a rights component the string is 64 '0' characters.
    m_rights = m_security ? m_security->UserHak() : QString(64, QLatin1Char('0'));
    if (!active)
        return;
    QObject *form = parent();
    if (!form)
        return;
    const QList<QObject *> children = form->findChildren<QObject *>();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        applyTag(*it, m_rights);
}

bool TSecClient::applyTag(QObject *object, const QString &rights)
{
    bool ok = false;
    const int tag = object->property("tag").toInt(&ok);
    if (!ok || tag <= 0)
        return false;
    // Example: tag 105 is right 5 in mode 1, so visible follows right 5; tag 207 sets readOnly
    // when right 7 is missing; tag 365 names right 65 and is ignored.
    const int right = tag % 100;
    const int mode = tag / 100;
    if (right < 1 || right > 64)
        return false;
    static const char *const names[] = { "enabled", "visible", "readOnly" };
    if (mode > 2)
        return false;
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(names[mode]);
    if (index < 0)
        return false;
    const QMetaProperty prop = meta->property(index);
    // Only a writable bool property is written, so an object whose named property is missing or of
    // another type is skipped.
    if (!prop.isWritable() || prop.metaType().id() != QMetaType::Bool)
        return false;
    const bool granted = TConvert::grants(rights, right);
    return prop.write(object, mode == 2 ? !granted : granted);
}

TSecDataSet::TSecDataSet(QObject *parent) : data::DataSet(parent)
{
}

void TSecDataSet::setSecurity(TSesControl *panel)
{
    m_panel = panel;
    if (panel)
        setSession(panel->Session());
}

} // namespace shell
