#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cstdlib>

// Included once by a window test that needs the clerks' screen: the offscreen platform then
// shows one 1366x768 screen (96 dpi, window frames drawn) in place of its default 800x800.
namespace testsupport {

inline void officeScreen()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    static const QString path = QDir::temp().filePath(
        QStringLiteral("belvok-screen-1366x768-%1.json").arg(QCoreApplication::applicationPid()));
    std::atexit([] { QFile::remove(path); });
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(R"({"windowFrameMargins": true, "screens": [{"name": "office", "x": 0, "y": 0,
                   "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,
                   "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

} // namespace testsupport

namespace {
void officeScreenAtStart()
{
    testsupport::officeScreen();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(officeScreenAtStart)
