/*
 * Runs programs and opens files through one replaceable launcher. instance returns whatever
 * install last put in place, which is the QProcess-based launcher by default. RecordingLauncher
 * only appends each call to its lists and returns its preset result.
 */
#include "ProcessLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace sys {

namespace {
std::unique_ptr<ProcessLauncher> &current()
{
    // Created on first use. install replaces and destroys the object, so a reference from
    // instance() must not be kept across an install.
    static std::unique_ptr<ProcessLauncher> launcher = std::make_unique<ProcessLauncher>();
    return launcher;
}
} // namespace

bool ProcessLauncher::startDetached(const QString &program, const QStringList &arguments,
                                    const QString &workingDirectory,
                                    const QProcessEnvironment &extraEnv)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    // The child's environment is replaced only when extras are given; they are merged over the
    // system environment and override variables of the same name.
    if (!extraEnv.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extraEnv);
        p.setProcessEnvironment(env);
    }
    return p.startDetached();
}

bool ProcessLauncher::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

ProcessLauncher &ProcessLauncher::instance()
{
    return *current();
}

void ProcessLauncher::install(std::unique_ptr<ProcessLauncher> launcher)
{
    current() = launcher ? std::move(launcher) : std::make_unique<ProcessLauncher>();
}

bool RecordingLauncher::startDetached(const QString &program, const QStringList &arguments,
                                      const QString &workingDirectory,
                                      const QProcessEnvironment &extraEnv)
{
    starts.append({ program, arguments, workingDirectory, extraEnv });
    return result;
}

bool RecordingLauncher::openFile(const QString &path)
{
    opened.append(path);
    return result;
}

} // namespace sys
