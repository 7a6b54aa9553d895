#pragma once

namespace data {
class Session;
}

// Zezud's earlier logon hook: the older password form is tried first, then the typed text
// itself, whose account is then moved to the older form. It shares the shell's LogonState,
// older form and schema-owner rule.
namespace zezud {

// The before-logon hook.
void adegislogon(data::Session &session);
// FormCreate's part: LogonState 0 and this hook on the session.
void installLogonHook(data::Session &session);

} // namespace zezud
