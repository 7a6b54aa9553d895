// Renewer: replaces a program file with its newer copy once the program has ended.
//   Renewer <program> <newer copy> <program>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace {

// Whether a process other than this one runs the given executable (Linux /proc).
bool running(const QString &program)
{
    const QString target = QFileInfo(program).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList pids
        = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        if (pid == self || !pid.at(0).isDigit())
            continue;
        const QString exe
            = QFile::symLinkTarget(QStringLiteral("/proc/") + pid + QStringLiteral("/exe"));
        if (exe == target)
            return true;
    }
    return false;
}

int fail(const char *text)
{
    std::fprintf(stderr, "Renewer: %s\n", text);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail("usage: Renewer <program> <newer copy> <program>");
    const QString program = QDir::current().absoluteFilePath(args.at(1));
    const QString copy = QDir::current().absoluteFilePath(args.at(2));

    const QFileInfo copyInfo(copy);
    if (!copyInfo.isFile() || copyInfo.size() == 0)
        return fail("the newer copy is missing or empty; nothing replaced");

    // Wait (at most about 30 s) for the caller to end; renaming over a running program
    // is safe here, so the update goes on after the wait in any case.
    for (int i = 0; i < 150 && running(program); ++i)
        QThread::msleep(200);

    QFile in(copy);
    if (!in.open(QIODevice::ReadOnly))
        return fail("cannot read the newer copy");
    const QByteArray bytes = in.readAll();
    in.close();
    if (bytes.isEmpty())
        return fail("the newer copy is empty; nothing replaced");

    const QString temp = program + QStringLiteral(".renewing");
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()
        || !out.flush()) {
        out.remove();
        return fail("cannot write beside the program");
    }
    out.close();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOther);
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(program).constData())
        != 0) {
        QFile::remove(temp);
        return fail("cannot replace the program");
    }
    QFile::remove(copy);
    return 0;
}
