#pragma once

#include <QSettings>
#include <memory>

// The per-user settings store of the suite (organisation "BELVOK"): the registry on Windows,
// an INI file elsewhere. Version rows live under "<program>/<sub-program>/Version".
namespace sys {

std::unique_ptr<QSettings> userSettings();

} // namespace sys
