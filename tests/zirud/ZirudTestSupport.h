#pragma once

#include "Convert.h"
#include "DataSet.h"
#include "LogonScheme.h"
#include "PrgSecurity.h"
#include "SesControl.h"
#include "Session.h"
#include "TestDb.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTimer>

// What Zirud's window tests share: a logged-on rights component as the main window hands it
// over, and the fixture's department 108 made visible to the test users.
namespace zirudtest {

inline QString typedPassword(const QString &user)
{
    return user == QLatin1String("tmemur") ? QStringLiteral("Şifre.1")
                                            : QStringLiteral("Yonetici.1");
}

// Department 108 for both test users (the fixture leaves it to the tests).
inline bool showDepartment108()
{
    return testsupport::TestDb::exec(QStringLiteral(
        "INSERT INTO belvokogr.kullanicifak VALUES (1, 108), (2, 108) ON CONFLICT DO NOTHING"));
}

// The main window's session panel and rights component for Zirud, logged on as `user`.
struct Oturum
{
    shell::TSesControl panel;
    shell::TPrgSecurity sec;

    explicit Oturum(const QString &user = QStringLiteral("tyonetici"))
    {
        if (!testsupport::TestDb::logon(*panel.Session(), user,
                                        shell::MD5Hex13(typedPassword(user))))
            qFatal("logon failed");
        sec.setSuiteDefaults();
        sec.setTableOwner(QStringLiteral("BelvokOgr"));
        sec.setPrgNumber(3);
        sec.setSession(&panel);
        sec.LoadUserRights();
    }
    data::Session *session() { return panel.Session(); }
    // Replaces the loaded rights by exactly these.
    void haklar(const QList<int> &rights)
    {
        QString s(64, QLatin1Char('0'));
        for (int r : rights)
            s[r - 1] = QLatin1Char('1');
        sec.setUserHak(s);
    }
};

// Moves a data set to the row whose field has this value.
inline bool git(data::DataSet *ds, const QString &field, const QVariant &value)
{
    return ds && ds->locate(field, value);
}

// Runs `f` once the modal window that is about to open has opened.
template<typename F> void whenShown(QObject *context, F f)
{
    QTimer::singleShot(0, context, f);
}

// A grid's headings, visible columns in the order they are shown.
inline QStringList headings(QTableView *view)
{
    QStringList out;
    auto *h = view->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (!view->isColumnHidden(logical))
            out << view->model()->headerData(logical, Qt::Horizontal).toString();
    }
    return out;
}

} // namespace zirudtest
