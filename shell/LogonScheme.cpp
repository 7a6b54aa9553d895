#include "LogonScheme.h"

#include "Cp1254.h"
#include "Errors.h"
#include "Session.h"

#include <QCryptographicHash>

namespace shell {

int LogonState = 0;

namespace {
struct Kept
{
    QString typed;
    QString current;
    QString older;
    ~Kept() { clear(); }
    void clear()
    {
        typed.fill(QLatin1Char(' '));
        current.fill(QLatin1Char(' '));
        older.fill(QLatin1Char(' '));
        typed.clear();
        current.clear();
        older.clear();
    }
};

Kept &kept()
{
    static Kept k;
    return k;
}
} // namespace

QString MD5Hex13(const QString &text)
{
    const QByteArray digest
        = QCryptographicHash::hash(sys::toCp1254(text), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex()).toLower().left(13);
}

QString olderForm(const QString &text)
{
    return QStringLiteral("#!~") + text.left(1) + QStringLiteral("~|") + text.mid(1)
        + QStringLiteral("~#~");
}

QString asciiUpper(const QString &text)
{
    QString r = text;
    for (QChar &c : r) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return r;
}

bool isSchemaOwner(const QString &userName)
{
    return asciiUpper(userName) == QLatin1String("BELVOKOGR");
}

void adegislogon(data::Session &session)
{
    if (isSchemaOwner(session.logonUsername()) || LogonState != 0)
        return;

    Kept &k = kept();
    k.typed = session.logonPassword();
    k.current = MD5Hex13(k.typed);
    k.older = olderForm(k.typed);

    session.setLogonPassword(k.current);
    LogonState = 1;
    if (!session.connectNow()
        && session.lastLogonError() == data::Session::LogonError::WrongPassword) {
        session.setLogonPassword(k.older);
        LogonState = 2;
        data::QuietErrors quiet; // a failed retry or migration is swallowed
        if (!session.connectNow() || !session.changePassword(k.current))
            LogonState = 0;
    }
    // The server has no "password expired" answer, so there is no second error to handle.
    // Any logon that did not connect leaves the scheme idle, so the next logon of the run
    // derives the password again instead of sending it as typed.
    if (!session.isConnected())
        LogonState = 0;
}

void installLogonHook(data::Session &session)
{
    LogonState = 0;
    data::Session *s = &session;
    session.beforeLogon = [s] { adegislogon(*s); };
}

QString keptTypedPassword()
{
    return kept().typed;
}

void clearKeptTypedPassword()
{
    kept().typed.fill(QLatin1Char(' '));
    kept().typed.clear();
}

void clearKeptPasswords()
{
    kept().clear();
}

} // namespace shell
