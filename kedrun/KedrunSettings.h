#pragma once

#include "Client.h"

#include <QString>

// Where Kedrun finds the two web services and the logins it sends them. They are settings
// (group "Kedrun" of the user's settings), read over the defaults file "kedrun.ini" that the
// build places beside the program, so no address or login is built into the program. The
// logins are sent to the services only: never shown or logged.
namespace kedrun {

struct ServiceSettings
{
    QString studentServiceBase;  // base address of the university's student service
    QString universityNamespace; // namespace URI of its operations and records, ends in "/"
    QString registerServiceBase; // base address of the identity-register service
    QString asalUser;
    QString asalPassword;
    QString registerUser;
    QString registerPassword;
    int timeoutMs = 30000;
    qint64 maxAnswerBytes = soap::Client::defaultMaxAnswerSize; // a longer one is refused unread
    QString extraCaFile; // PEM file of a CA trusted besides the system's
};

// The defaults file beside the program.
QString defaultsFile();
ServiceSettings loadServiceSettings();

} // namespace kedrun
