/*
 * Compares the program's version label with its row in belvokogr.version and, when they differ,
 * replaces the running program. The newer copy is read from belvokogr.verprog and written beside
 * the program. The updater is copied out of the Qt resource as an executable file and started
 * detached, and then the program ends. ver and verprog must be set before checkVersion runs. Each
 * failure shows a dialog and returns false, so the program keeps running.
 */
#include "VersionCheck.h"

#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "ProcessLauncher.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

namespace shell {

namespace {
// The updater's bytes are embedded at this Qt resource path; runUpdate copies them to a file in
// the current folder.
const char *const renewerResource = ":/renewer/Renewer";

// Truncates any existing file and writes the whole buffer. A failed open or a short write shows an
// error naming the file and returns false. With `executable`, the file becomes runnable by owner,
// group and others, which the detached start needs.
bool writeFile(const QString &name, const QByteArray &bytes, bool executable)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        ui::dialogs().error(QStringLiteral("! Dosya yazılamadı: ") + name + QStringLiteral(" !"));
        return false;
    }
    f.close();
    if (executable) {
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::ExeOther);
    }
    return true;
}
} // namespace

VersionCheck::VersionCheck(QObject *parent)
    : QObject(parent)
{
}

QString VersionCheck::ownFileName() const
{
    if (!config.ownFileName.isEmpty())
        return config.ownFileName;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString VersionCheck::newerCopyName() const
{
    // Example: an own file name "prog.exe" with no configured name gives "prog.exey".
    return config.newerCopyName.isEmpty() ? ownFileName() + QLatin1Char('y') : config.newerCopyName;
}

QString VersionCheck::renewerFileName()
{
    // A relative name, so it resolves against the current folder; removeRenewer and runUpdate both
    // use it and therefore point at the same file.
    return QStringLiteral("Renewer");
}

QString VersionCheck::versionSql() const
{
    // The program number is placed into the text with arg, and the sub-program number is fixed at
    // 0; program 12 gives "a.programid=12".
    return QStringLiteral(
        "select * from belvokogr.version a where a.programid=%1 and a.altprogramno=0")
        .arg(config.programNumber);
}

QString VersionCheck::verprogSql() const
{
    return QStringLiteral(
        "select prog from belvokogr.verprog a where a.programid=%1 and a.altprogramno=0")
        .arg(config.programNumber);
}

void VersionCheck::removeRenewer()
{
    QFile::remove(renewerFileName());
}

bool VersionCheck::checkVersion()
{
    // Closed before the SQL is replaced, so each check reopens with the current text.
    ver->close();
    ver->setSql(versionSql());
    if (!ver->open())
        return false;
    // The switched menu is enabled once the version row has been read, whatever the outcome.
    if (switchedMenu)
        switchedMenu->setEnabled(true);
    if (ver->isEmpty()) {
        // Nothing to compare with: keep this copy rather than update from nothing.
        ui::dialogs().warning(
            QStringLiteral("! Programın versiyon kaydı bulunamadı. Program güncellenemez. !"));
        return false;
    }
    // Field 2 of the version row is compared as text. With no label set, the comparison is skipped
    // and the update proceeds.
    if (versiyon && versiyon->text() == ver->field(2).toString())
        return false;

    // While updating, the switched menu is disabled and the notice shown; keepRunning undoes both
    // on the recoverable failures.
    if (switchedMenu)
        switchedMenu->setEnabled(false);
    if (notice)
        notice->setVisible(true);
    ui::dialogs().information(QStringLiteral("! Versiyon değişikliği vardır. Tamam Tuşuna "
                                             "bastıktan sonra program kendini yenileyecektir. !"));
    return runUpdate();
}

void VersionCheck::keepRunning()
{
    if (notice)
        notice->setVisible(false);
    if (switchedMenu)
        switchedMenu->setEnabled(true);
}

bool VersionCheck::runUpdate()
{
    verprog->close();
    verprog->setSql(verprogSql());
    if (!verprog->open())
        return false;
    // An empty result and an empty prog column both count as no copy.
    const QByteArray copy = verprog->isEmpty() ? QByteArray() : verprog->field(0).toByteArray();
    verprog->close();
    if (copy.isEmpty()) {
        ui::dialogs().warning(QStringLiteral(
            "! Programın yeni sürümü veritabanında bulunamadı. Program güncellenmedi. !"));
        keepRunning();
        return false;
    }
    if (!writeFile(newerCopyName(), copy, false))
        return false;

    QFile res(QString::fromLatin1(renewerResource));
    const QByteArray renewer = res.open(QIODevice::ReadOnly) ? res.readAll() : QByteArray();
    if (renewer.isEmpty()) {
        // Without an updater, the newer copy just written is deleted, so no half-prepared update
        // remains.
        QFile::remove(newerCopyName());
        ui::dialogs().error(
            QStringLiteral("! Güncelleme programı bulunamadı. Program güncellenmedi. !"));
        keepRunning();
        return false;
    }
    if (!writeFile(renewerFileName(), renewer, true))
        return false;

    const QString own = ownFileName();
    // The updater receives the own name, the newer copy's name and the own name again, and runs in
    // the current folder.
    if (!sys::ProcessLauncher::instance().startDetached(
            QDir::current().absoluteFilePath(renewerFileName()), { own, newerCopyName(), own },
            QDir::currentPath())) {
        ui::dialogs().error(QStringLiteral("! Güncelleme programı başlatılamadı. !"));
        return false;
    }
    // Termination is requested before the window closes; true tells the caller the program is
    // ending.
    requestTerminate();
    if (mainWindow)
        mainWindow->close();
    return true;
}

} // namespace shell
