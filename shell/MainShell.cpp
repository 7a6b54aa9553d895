#include "MainShell.h"

#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "PrgSecurity.h"
#include "ProcessLauncher.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Session.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace shell {

namespace {
const char *const renewerResource = ":/renewer/Renewer";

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

MainShell::MainShell(TSesControl *ses, TPrgSecurity *sec, QObject *parent)
    : QObject(parent), m_ses(ses), m_sec(sec)
{
}

QString MainShell::ownFileName() const
{
    if (!config.ownFileName.isEmpty())
        return config.ownFileName;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString MainShell::newerCopyName() const
{
    return config.newerCopyName.isEmpty() ? ownFileName() + QLatin1Char('y') : config.newerCopyName;
}

QString MainShell::renewerFileName()
{
    return QStringLiteral("Renewer");
}

QString MainShell::versionSql() const
{
    return QStringLiteral(
        "select * from belvokogr.version a where a.programid=%1 and a.altprogramno=0")
        .arg(config.programNumber);
}

QString MainShell::verprogSql() const
{
    return QStringLiteral(
        "select prog from belvokogr.verprog a where a.programid=%1 and a.altprogramno=0")
        .arg(config.programNumber);
}

void MainShell::FormCreate()
{
    m_ses->LogonDialog()->setRetries(0);
    installLogonHook(*m_ses->Session());
}

void MainShell::Timer1Timer()
{
    QFile::remove(renewerFileName());
}

void MainShell::SesBtn2Click(QObject *, bool durum)
{
    if (!durum)
        return;
    LogonState = 0;
    m_ses->Session()->setLogonPassword(QString());
    m_sec->Start();
    clearKeptTypedPassword();
    if (userPanel)
        userPanel->setText(m_sec->UserAdi());
    if (!config.selfUpdate)
        return;
    QFile::remove(renewerFileName());

    ver->close();
    ver->setSql(versionSql());
    if (!ver->open())
        return;
    if (switchedMenu)
        switchedMenu->setEnabled(true);
    if (ver->isEmpty()) {
        // Nothing to compare with: keep this copy rather than update from nothing.
        ui::dialogs().warning(
            QStringLiteral("! Programın versiyon kaydı bulunamadı. Program güncellenemez. !"));
        return;
    }
    if (versiyon && versiyon->text() == ver->field(2).toString())
        return;

    if (switchedMenu)
        switchedMenu->setEnabled(false);
    if (notice)
        notice->setVisible(true);
    ui::dialogs().information(QStringLiteral("! Versiyon değişikliği vardır. Tamam Tuşuna "
                                             "bastıktan sonra program kendini yenileyecektir. !"));
    runUpdate();
}

void MainShell::keepRunning()
{
    if (notice)
        notice->setVisible(false);
    if (switchedMenu)
        switchedMenu->setEnabled(true);
}

void MainShell::runUpdate()
{
    verprog->close();
    verprog->setSql(verprogSql());
    if (!verprog->open())
        return;
    const QByteArray copy = verprog->isEmpty() ? QByteArray() : verprog->field(0).toByteArray();
    verprog->close();
    if (copy.isEmpty()) {
        ui::dialogs().warning(QStringLiteral(
            "! Programın yeni sürümü veritabanında bulunamadı. Program güncellenmedi. !"));
        keepRunning();
        return;
    }
    if (!writeFile(newerCopyName(), copy, false))
        return;

    QFile res(QString::fromLatin1(renewerResource));
    const QByteArray renewer = res.open(QIODevice::ReadOnly) ? res.readAll() : QByteArray();
    if (renewer.isEmpty()) {
        QFile::remove(newerCopyName());
        ui::dialogs().error(
            QStringLiteral("! Güncelleme programı bulunamadı. Program güncellenmedi. !"));
        keepRunning();
        return;
    }
    if (!writeFile(renewerFileName(), renewer, true))
        return;

    const QString own = ownFileName();
    if (!sys::ProcessLauncher::instance().startDetached(
            QDir::current().absoluteFilePath(renewerFileName()), { own, newerCopyName(), own },
            QDir::currentPath())) {
        ui::dialogs().error(QStringLiteral("! Güncelleme programı başlatılamadı. !"));
        return;
    }
    requestTerminate();
    if (mainWindow)
        mainWindow->close();
}

int MainShell::showForm(QDialog *form, TSecClient *sc, TPrgSecurity *sec)
{
    if (sc)
        sc->setSecurity(sec);
    return form->exec();
}

} // namespace shell
