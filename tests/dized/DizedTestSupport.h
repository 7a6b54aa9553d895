#pragma once

#include "LogonScheme.h"
#include "Output.h"
#include "PageModel.h"
#include "Security.h"
#include "Session.h"
#include "TestDb.h"

#include <QStringList>
#include <QVector>
#include <memory>

namespace dizedtest {

// Dized's rights component on a session panel logged on as the fixture's administrator (user 1),
// who sees the departments 121, 149, 188 and 189 besides his own.
struct Oturum
{
    std::unique_ptr<shell::TSesControl> panel;
    std::unique_ptr<shell::TPrgSecurity> sec;

    bool ac()
    {
        using testsupport::TestDb;
        if (!TestDb::exec(QStringLiteral(
                "INSERT INTO belvokogr.kullanicifak VALUES (1, 149), (1, 188), (1, 189)")))
            return false;
        panel = std::make_unique<shell::TSesControl>();
        sec = std::make_unique<shell::TPrgSecurity>();
        sec->setSuiteDefaults();
        sec->setPrgName(QStringLiteral("Dized.EXE"));
        sec->setPrgNumber(5);
        sec->setTableOwner(QStringLiteral("BelvokOgr"));
        sec->setTimerStart(false);
        sec->setSession(panel.get());
        return TestDb::logon(*panel->Session(), QStringLiteral("tyonetici"),
                             shell::MD5Hex13(QStringLiteral("Yonetici.1")))
            && sec->Start() && sec->UserNo() == 1;
    }
    data::Session *session() const { return panel->Session(); }
};

// Keeps what the windows preview and print instead of showing it.
struct Cikti
{
    QVector<report::PageModel> onizlenen;
    QVector<report::PageModel> basilan;
    QVector<bool> diyalog; // the print dialog asked for, per print
    int basilabilir = -1;  // prints that succeed before the next one fails; -1: all succeed

    Cikti()
    {
        report::setPreviewHandler([this](const report::PageModel &m, QWidget *) { onizlenen.append(m); });
        report::setPrintHandler([this](const report::PageModel &m, bool showDialog, QWidget *) {
            diyalog.append(showDialog);
            if (basilabilir == 0)
                return false;
            if (basilabilir > 0)
                --basilabilir;
            basilan.append(m);
            return true;
        });
    }
    ~Cikti()
    {
        report::setPreviewHandler(nullptr);
        report::setPrintHandler(nullptr);
    }
};

// Texts of the items of that name on every page, in order.
inline QStringList metinler(const report::PageModel &m, const QString &name)
{
    QStringList t;
    for (const report::Page &p : m.pages)
        for (const report::PageItem *i : p.findAll(name))
            t.append(i->text);
    return t;
}

inline QStringList tumMetinler(const report::PageModel &m)
{
    QStringList t;
    for (const report::Page &p : m.pages)
        for (const report::PageItem &i : p.items)
            t.append(i.text);
    return t;
}

inline bool var(const report::PageModel &m, const QString &name)
{
    for (const report::Page &p : m.pages)
        if (p.find(name))
            return true;
    return false;
}

} // namespace dizedtest
