/*
 * Gives each caller its own QSettings on the per-user INI store named BELVOK.
 */
#include "Settings.h"

#include <QCoreApplication>

namespace sys {

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("BELVOK"), QStringLiteral("BELVOK"));
}

} // namespace sys
