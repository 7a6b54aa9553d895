#pragma once

#include "VersionCheck.h"

#include <QPointer>

class QDialog;
class QLabel;

// The main-window routines every program of the shell shares: logon preparation, the
// after-logon sequence with the version check and self-update, and the start-up timer that
// removes a left-over updater. A program fills in its configuration instead of copying them.
namespace shell {

class TPrgSecurity;
class TSecClient;
class TSesControl;

// The version check itself (configuration, window parts, datasets) is the VersionCheck base.
class MainShell : public VersionCheck
{
    Q_OBJECT
public:
    MainShell(TSesControl *ses, TPrgSecurity *sec, QObject *parent = nullptr);

    // The status panel that shows the user's display text (may be null).
    QPointer<QLabel> userPanel;
    // false: a program that never replaces itself; the after-logon sequence ends once the
    // user's display text is shown.
    bool selfUpdate = true;

    // FormCreate: LogonState 0, logon dialog without retries, the password hook.
    void FormCreate();
    // The session panel's event (OnBtn2Click).
    void SesBtn2Click(QObject *sender, bool durum);
    // The start-up timer: removes "Renewer" left by the previous update.
    static void Timer1Timer();

    // Hands a form the main window's rights component and shows it modally.
    static int showForm(QDialog *form, TSecClient *sc, TPrgSecurity *sec);

private:
    TSesControl *m_ses;
    TPrgSecurity *m_sec;
};

} // namespace shell
