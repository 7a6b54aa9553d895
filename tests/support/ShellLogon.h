#pragma once

#include "LogonDialog.h"
#include "PrgSecurity.h"
#include "SesControl.h"
#include "Session.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QToolButton>

// The main window's session panel and rights component as a shell program hands them to its
// windows, for the tests and benchmarks that drive those windows: logged on as `user` with the
// password as the server holds it (no password scheme involved), the rights of program
// `prgNumber` loaded. `ok` says whether the logon went through.
namespace testsupport {

struct ShellLogon
{
    shell::TSesControl panel;
    shell::TPrgSecurity sec;
    bool ok = false;

    ShellLogon(const QString &user, const QString &password, int prgNumber,
               const QString &alias = TestDb::alias())
    {
        data::Session *s = panel.Session();
        s->beforeLogon = nullptr;
        if (!s->logon(user, password, alias))
            return;
        sec.setSuiteDefaults();
        sec.setTableOwner(QStringLiteral("BelvokOgr"));
        sec.setPrgNumber(prgNumber);
        sec.setSession(&panel);
        sec.LoadUserRights();
        ok = true;
    }

    data::Session *session() { return panel.Session(); }
};

// Logs a main window's session panel on as a clerk does: its logon button, the dialog answered
// with the user and the password as typed (the program's password scheme applies); the rights
// message that follows is delivered.
inline void logonThroughPanel(shell::TSesControl &panel, const QString &user, const QString &typed)
{
    panel.LogonDialog()->setPrompter([user, typed](QString &u, QString &password, QString &alias) {
        u = user;
        password = typed;
        alias = TestDb::alias();
        return true;
    });
    panel.A2()->click();
    QCoreApplication::sendPostedEvents();
}

} // namespace testsupport
