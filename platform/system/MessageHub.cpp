/*
 * Delivers the rights message through Qt's event queue. post puts a custom event on the single
 * hub, created on first use, and event turns it into the rightsMessage signal when the loop
 * reaches it.
 */
#include "MessageHub.h"

#include <QCoreApplication>
#include <QEvent>

namespace sys {

MessageHub &MessageHub::instance()
{
    static MessageHub hub;
    return hub;
}

void MessageHub::post()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + RightsMessage)));
}

bool MessageHub::event(QEvent *e)
{
    if (e->type() == QEvent::Type(QEvent::User + RightsMessage)) {
        emit rightsMessage();
        return true;
    }
    return QObject::event(e);
}

} // namespace sys
