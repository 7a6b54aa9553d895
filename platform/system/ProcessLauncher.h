#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <memory>

// Starting other programs and opening files. Programs are started detached with a list of
// arguments, never through a shell. Tests install a recorder in place of the real launcher.
namespace sys {

class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // extraEnv is added to this process's environment for the child only.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingDirectory = QString(),
                               const QProcessEnvironment &extraEnv = QProcessEnvironment());
    virtual bool openFile(const QString &path);

    static ProcessLauncher &instance();
    // Takes ownership; nullptr restores the real launcher.
    static void install(std::unique_ptr<ProcessLauncher> launcher);
};

// Records every start instead of running anything.
class RecordingLauncher : public ProcessLauncher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        QProcessEnvironment env;
    };
    QList<Start> starts;
    QStringList opened;
    bool result = true;

    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory,
                       const QProcessEnvironment &extraEnv) override;
    bool openFile(const QString &path) override;
};

} // namespace sys
