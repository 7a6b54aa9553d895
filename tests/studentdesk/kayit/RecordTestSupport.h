#pragma once
// Shared by the student record tests: a logged-on rights component as the main window hands
// it over, the recording launcher and the dialogs' texts.

#include "Dialogs.h"
#include "FitCheck.h"
#include "LogonScheme.h"
#include "PrgSecurity.h"
#include "ProcessLauncher.h"
#include "SesControl.h"
#include "ShellLogon.h"
#include "Session.h"
#include "TestDb.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QTest>

namespace recordtest {

using testsupport::TestDb;

inline QString typedPassword(const QString &user)
{
    if (user == QLatin1String("tmemur"))
        return QStringLiteral("Şifre.1");
    if (user == QLatin1String("tozel"))
        return QStringLiteral("Ozel.1");
    if (user == QLatin1String("tkayit"))
        return QStringLiteral("Kayit.1");
    return QStringLiteral("Yonetici.1");
}

// The main window's session panel and rights component, logged on as a test user.
struct Logon : testsupport::ShellLogon
{
    explicit Logon(const QString &user)
        : ShellLogon(user,
                     user == QLatin1String("teski") ? QStringLiteral("#!~E~|ski.1~#~")
                                                     : shell::MD5Hex13(typedPassword(user)),
                     2)
    {
        if (!ok)
            qFatal("logon as %s failed", qPrintable(user));
    }
};

// Installs a recording launcher for a scope.
struct Launches
{
    sys::RecordingLauncher *rec;
    Launches()
    {
        auto r = std::make_unique<sys::RecordingLauncher>();
        rec = r.get();
        sys::ProcessLauncher::install(std::move(r));
    }
    ~Launches() { sys::ProcessLauncher::install(nullptr); }
};

// What a combo's user choice does: the item of that value becomes current and "activated"
// goes out, as when the list closes on it.
inline bool choose(QComboBox *combo, const QVariant &value)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == value.toString()) {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            return true;
        }
    }
    return false;
}

inline QVariant scalar(const QString &sql)
{
    return TestDb::scalar(sql);
}

// A text of exactly n characters made of the given words (the longest value a column allows).
inline QString longText(const QString &words, int n)
{
    QString out;
    while (out.size() < n)
        out += words;
    out.truncate(n);
    while (out.endsWith(QLatin1Char(' ')))
        out[out.size() - 1] = QLatin1Char('X');
    return out;
}

} // namespace recordtest
