#include "LogonHook.h"

#include "Errors.h"
#include "LogonScheme.h"
#include "Session.h"

#include <QScopeGuard>

namespace zezud {

void adegislogon(data::Session &session)
{
    using shell::LogonState;
    if (shell::isSchemaOwner(session.logonUsername()) || LogonState != 0)
        return;

    // Kept only while the hook runs: nothing reads it afterwards.
    QString typed = session.logonPassword();
    const auto wipe = qScopeGuard([&typed] {
        typed.fill(QLatin1Char(' '));
        typed.clear();
    });

    session.setLogonPassword(shell::olderForm(typed));
    LogonState = 1;
    if (!session.connectNow()
        && session.lastLogonError() == data::Session::LogonError::WrongPassword) {
        session.setLogonPassword(typed);
        LogonState = 2;
        data::QuietErrors quiet; // a failed retry or move is swallowed
        if (session.connectNow()) {
            if (!session.changePassword(shell::olderForm(typed)))
                LogonState = 0;
        } else if (session.lastLogonError() == data::Session::LogonError::WrongPassword) {
            // A logon through another program moved the account to the current form; it
            // logs on with that form and stays on it. LogonState is still non-zero here, so
            // a nested logon would not run the hook again.
            session.setLogonPassword(shell::MD5Hex13(typed));
            session.connectNow();
        }
    }
    // The server has no "password expired" answer. A logon that did not connect leaves the
    // scheme idle, so the next logon of the run goes through the hook again.
    if (!session.isConnected())
        LogonState = 0;
}

void installLogonHook(data::Session &session)
{
    shell::LogonState = 0;
    data::Session *s = &session;
    session.beforeLogon = [s] { adegislogon(*s); };
}

} // namespace zezud
