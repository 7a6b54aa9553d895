/*
 * Keeps a process-wide flag for a termination request and queues the application's quit, so it
 * runs once the event loop regains control.
 */
#include "AppControl.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace shell {

namespace {
bool requested = false;
}

void requestTerminate()
{
    requested = true;
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool terminateRequested()
{
    return requested;
}

void resetTerminateRequest()
{
    requested = false;
}

} // namespace shell
