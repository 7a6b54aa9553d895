#pragma once
// Shared by the student record tests: a logged-on rights component as the main window hands
// it over, the recording launcher and the dialogs' texts.

#include "Dialogs.h"
#include "PageModel.h"
#include "LogonScheme.h"
#include "PrgSecurity.h"
#include "ProcessLauncher.h"
#include "SesControl.h"
#include "Session.h"
#include "TestDb.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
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
struct Logon
{
    shell::TSesControl panel;
    shell::TPrgSecurity sec;

    explicit Logon(const QString &user)
    {
        const QString password = user == QLatin1String("teski")
            ? QStringLiteral("#!~E~|ski.1~#~")
            : shell::MD5Hex13(typedPassword(user));
        if (!TestDb::logon(*panel.Session(), user, password))
            qFatal("logon as %s failed", qPrintable(user));
        sec.setSuiteDefaults();
        sec.setTableOwner(QStringLiteral("BelvokOgr"));
        sec.setPrgNumber(2);
        sec.setSession(&panel);
        sec.LoadUserRights();
    }
    data::Session *session() { return panel.Session(); }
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

// Whether a printed page model fits: no text wider (or, wrapped, taller) than its box, no two
// visible texts over each other, nothing off the paper. Texts are measured as the engine lays
// them out, at 1200 dpi.
inline QStringList fitProblems(const report::PageModel &model)
{
    constexpr double dpi = 1200.0;
    constexpr double pxPerMm = dpi / 25.4;
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        return image;
    }();
    const double eps = 0.05; // mm
    QStringList problems;
    for (int p = 0; p < model.pages.size(); ++p) {
        QList<const report::PageItem *> texts;
        for (const report::PageItem &item : model.pages.at(p).items) {
            const QRectF paper(QPointF(0, 0), model.paperSize);
            if (!paper.adjusted(-eps, -eps, eps, eps).contains(item.rect))
                problems << QStringLiteral("%1 lies off the paper").arg(item.name);
            const bool text = item.kind == report::ItemKind::Label
                || item.kind == report::ItemKind::DataField || item.kind == report::ItemKind::Memo
                || item.kind == report::ItemKind::SystemValue;
            if (!text || item.text.isEmpty())
                continue;
            texts << &item;
            const QFontMetricsF fm(model.fonts.at(item.font), &device);
            if (item.wordWrap) {
                const QRectF need = fm.boundingRect(QRectF(0, 0, item.rect.width() * pxPerMm, 1e7),
                                                    int(item.alignment) | Qt::TextWordWrap, item.text);
                if (need.height() / pxPerMm > item.rect.height() + eps
                    || need.width() / pxPerMm > item.rect.width() + eps)
                    problems << QStringLiteral("%1 needs %2 x %3 mm, has %4 x %5")
                                    .arg(item.name)
                                    .arg(need.width() / pxPerMm, 0, 'f', 1)
                                    .arg(need.height() / pxPerMm, 0, 'f', 1)
                                    .arg(item.rect.width(), 0, 'f', 1)
                                    .arg(item.rect.height(), 0, 'f', 1);
            } else {
                const double w = fm.horizontalAdvance(item.text) / pxPerMm;
                if (w > item.rect.width() + eps)
                    problems << QStringLiteral("%1 needs %2 mm, has %3")
                                    .arg(item.name)
                                    .arg(w, 0, 'f', 1)
                                    .arg(item.rect.width(), 0, 'f', 1);
                if (fm.height() / pxPerMm > item.rect.height() + eps)
                    problems << QStringLiteral("%1 is taller than its box").arg(item.name);
            }
        }
        for (int i = 0; i < texts.size(); ++i) {
            for (int j = i + 1; j < texts.size(); ++j) {
                const QRectF both = texts.at(i)->rect.intersected(texts.at(j)->rect);
                if (both.width() > eps && both.height() > eps)
                    problems << QStringLiteral("%1 overlaps %2").arg(texts.at(i)->name, texts.at(j)->name);
            }
        }
    }
    return problems;
}

} // namespace recordtest
