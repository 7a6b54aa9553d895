/*
 * Builds the service settings from two layers: each key under "Kedrun/" comes from the user's
 * settings when present there and from kedrun.ini beside the program otherwise. Texts are copied
 * as found; the two numbers replace their defaults only when they are whole numbers above zero.
 */
#include "KedrunSettings.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace kedrun {

QString defaultsFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kedrun.ini"));
}

ServiceSettings loadServiceSettings()
{
    const auto user = sys::userSettings();
    const QSettings defaults(defaultsFile(), QSettings::IniFormat);
    auto value = [&](const char *key) {
        const QString k = QStringLiteral("Kedrun/") + QLatin1String(key);
        return user->contains(k) ? user->value(k) : defaults.value(k);
    };
    ServiceSettings s;
    s.studentServiceBase = value("StudentService").toString();
    s.universityNamespace = value("UniversityNamespace").toString();
    s.registerServiceBase = value("RegisterService").toString();
    s.asalUser = value("AsalUser").toString();
    s.asalPassword = value("AsalPassword").toString();
    s.registerUser = value("RegisterUser").toString();
    s.registerPassword = value("RegisterPassword").toString();
    bool ok = false;
    const int timeout = value("TimeoutSeconds").toInt(&ok);
    if (ok && timeout > 0)
        s.timeoutMs = timeout * 1000;
    const int megabytes = value("MaxAnswerMegabytes").toInt(&ok);
    // Widening to qint64 before multiplying keeps large values from overflowing int: 4096
    // megabytes gives 4294967296 bytes.
    if (ok && megabytes > 0)
        s.maxAnswerBytes = qint64(megabytes) * 1024 * 1024;
    s.extraCaFile = value("ExtraCaFile").toString();
    return s;
}

} // namespace kedrun
