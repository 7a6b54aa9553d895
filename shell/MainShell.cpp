/*
 * Shell routines driven by the main window's events: preparing the logon, finishing after a logon,
 * and showing forms with the rights component handed over.
 */
#include "MainShell.h"

#include "LogonDialog.h"
#include "LogonScheme.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Session.h"

#include <QDialog>
#include <QLabel>

namespace shell {

MainShell::MainShell(TSesControl *ses, TPrgSecurity *sec, QObject *parent)
    : VersionCheck(parent), m_ses(ses), m_sec(sec)
{
}

void MainShell::FormCreate()
{
    m_ses->LogonDialog()->setRetries(0);
    installLogonHook(*m_ses->Session());
}

void MainShell::Timer1Timer()
{
    removeRenewer();
}

// Only a successful logon (durum true) goes on: the scheme goes idle, the session's logon password
// and the kept typed password are cleared, and self-updating programs then remove the updater and
// check the version.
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
    if (!selfUpdate)
        return;
    removeRenewer();
    checkVersion();
}

int MainShell::showForm(QDialog *form, TSecClient *sc, TPrgSecurity *sec)
{
    if (sc)
        sc->setSecurity(sec);
    return form->exec();
}

} // namespace shell
