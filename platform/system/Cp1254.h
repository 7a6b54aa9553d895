#pragma once

#include <QByteArray>
#include <QString>

// Windows-1254 (Turkish) text, which Qt 6 has no codec for. Characters outside the
// code page become '?', as the platform's own conversion does.
namespace sys {

QByteArray toCp1254(const QString &text);
QString fromCp1254(const QByteArray &bytes);

} // namespace sys
