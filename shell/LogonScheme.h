#pragma once

#include <QString>

namespace data {
class Session;
}

// The logon password scheme: the account's password is derived from the typed one. The
// current form is MD5Hex13; accounts still on the older form are moved to the current form
// at their next logon. The scheme runs as the session's before-logon hook.
namespace shell {

// 0 idle, 1 first attempt (current form) under way, 2 second attempt (older form) under way.
extern int LogonState;

// First 13 characters of the lower-case hex MD5 of the text's Windows-1254 bytes.
QString MD5Hex13(const QString &text);
// "#!~" + first character + "~|" + the rest + "~#~".
QString olderForm(const QString &text);
// Whether a logon name is the schema owner's account (never derived or migrated).
bool isSchemaOwner(const QString &userName);
// Upper-cases a to z only.
QString asciiUpper(const QString &text);

// The before-logon hook.
void adegislogon(data::Session &session);
// The main windows' logon preparation: LogonState 0 and the hook on the session.
void installLogonHook(data::Session &session);

// What the hook keeps of the last logon: the typed password and its two forms.
QString keptTypedPassword();
void clearKeptTypedPassword();
void clearKeptPasswords();

} // namespace shell
