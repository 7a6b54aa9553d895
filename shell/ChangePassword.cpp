/*
 * Checks that the two typed passwords match and refuses the schema owner's account, then sets the
 * session's password to the older form of the new text.
 */
#include "ChangePassword.h"

#include "Dialogs.h"
#include "Errors.h"
#include "LogonScheme.h"
#include "Session.h"

namespace shell {

PasswordChange changeAccountPassword(data::Session *session, const QString &sf1, const QString &sf2)
{
    if (sf1 != sf2) {
        ui::dialogs().information(QStringLiteral("! Şifre tekrarını yanlış girdiniz !"));
        return PasswordChange::Mismatch;
    }
    if (!session || isSchemaOwner(session->userName()))
        return PasswordChange::SchemaOwner;
    bool ok = false;
    {
        // Errors from the change stay silent here, so a failure is reported only once below, from
        // the session's last error text.
        data::QuietErrors quiet;
        ok = session->changePassword(olderForm(sf1));
    }
    if (!ok) {
        data::reportError(session->lastErrorText());
        return PasswordChange::Failed;
    }
    return PasswordChange::Changed;
}

} // namespace shell
