#pragma once

#include <QString>

namespace data {
class Session;
}

// What every program's change-password form does on "Tamam": the account's password becomes
// the older form of the new password, so the next logon moves it to the current form. The
// server receives a verifier, never the text.
namespace shell {

enum class PasswordChange { Mismatch, SchemaOwner, Changed, Failed };

// Shows the mismatch message itself and reports a database error as the data layer's message.
// The form closes on every outcome but Failed.
PasswordChange changeAccountPassword(
    data::Session *session, const QString &sf1, const QString &sf2);

} // namespace shell
