#pragma once

#include "PageModel.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Shared by the benchmarks: medians (never single runs), the alternating timing loop, the
// plain statements and the directly drawn PDF a benchmark compares with, and the scale
// benchmarks' second database.

// Each benchmark prints medians, never single runs.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The fastest and the slowest run.
inline std::pair<double, double> range(const std::vector<double> &v)
{
    if (v.empty())
        return { 0, 0 };
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return { *lo, *hi };
}

// The median with the spread of the runs: "12.3 ms (median of 41, 11.9-14.0)".
inline std::string medianText(const std::vector<double> &v, const char *unit = "ms")
{
    if (v.empty())
        return "no runs";
    const auto [lo, hi] = range(v);
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.2f %s (median of %zu, min %.2f, max %.2f)", median(v), unit,
                  v.size(), lo, hi);
    return buf;
}

// Times two measurements in turn, `runs` counted pairs after two warm-up pairs, alternating
// which goes first so neither always finds the caches warmed by the other. Each measurement
// is a callable bool(double *ms); false stops the run.
template<typename A, typename B>
bool alternate(int runs, A &&first, B &&second, std::vector<double> &firstTimes,
               std::vector<double> &secondTimes)
{
    for (int run = 0; run < runs + 2; ++run) {
        double a = 0, b = 0;
        const bool ok = run % 2 ? (second(&b) && first(&a)) : (first(&a) && second(&b));
        if (!ok)
            return false;
        if (run >= 2) {
            firstTimes.push_back(a);
            secondTimes.push_back(b);
        }
    }
    return true;
}

// How many counted runs: BELVOK_BENCH_RUNS when it is set (more runs, for a profiler), else
// `usual`.
inline int benchRuns(int usual)
{
    const int asked = qEnvironmentVariableIntValue("BELVOK_BENCH_RUNS");
    return asked > 0 ? asked : usual;
}

// A PDF at the engine's resolution whose pages follow one another, the painter begun with the
// first. drawTexts is the document benchmarks' baseline: every text of a page model drawn where
// the model put it (`wrap`: word-wrapped items wrap).
struct OpenPdf
{
    static constexpr double PixelsPerMm = 1200 / 25.4;

    explicit OpenPdf(const QString &file, QPageSize::PageSizeId size = QPageSize::A4,
                     QPageLayout::Orientation orientation = QPageLayout::Portrait)
        : writer(file)
    {
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(size));
        writer.setPageOrientation(orientation);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    void newPage()
    {
        if (!painter.isActive())
            painter.begin(&writer);
        else
            writer.newPage();
    }
    void drawTexts(const report::PageModel &m, bool wrap = false)
    {
        for (const report::Page &page : m.pages) {
            newPage();
            for (const report::PageItem &item : page.items) {
                if (item.text.isEmpty() || item.font < 0)
                    continue;
                painter.setFont(m.fonts.at(item.font));
                painter.drawText(QRectF(item.rect.x() * PixelsPerMm, item.rect.y() * PixelsPerMm,
                                        item.rect.width() * PixelsPerMm, item.rect.height() * PixelsPerMm),
                                 int(item.alignment) | (wrap && item.wordWrap ? Qt::TextWordWrap : 0),
                                 item.text);
            }
        }
    }
    bool finish() { return !painter.isActive() || painter.end(); }

    QPdfWriter writer;
    QPainter painter;
};

// Windows are shown offscreen unless the caller asked for a platform.
inline void offscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The plain side of a benchmark: statements issued by hand with QSqlQuery on one connection,
// every row read whole, a failure printed and remembered (m_ok).
class PlainStatements
{
protected:
    explicit PlainStatements(QSqlDatabase db) : m_db(db) { }

    QSqlQuery prepare(const char *text)
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!q.prepare(QString::fromUtf8(text)))
            fail(q);
        return q;
    }
    // Runs the query and reads every value of every row, calling `each` after each row.
    template<typename F = void (*)()> void walk(QSqlQuery &q, F each = [] {})
    {
        if (!q.exec()) {
            fail(q);
            return;
        }
        const int cols = q.record().count();
        while (q.next()) {
            ++m_rows;
            for (int c = 0; c < cols; ++c)
                m_sink += q.value(c).isNull() ? 0 : 1;
            each();
        }
    }
    QVariant scalar(const char *text, const QVariantList &args)
    {
        QSqlQuery q = prepare(text);
        for (int i = 0; i < args.size(); ++i)
            q.bindValue(i, args.at(i));
        if (!q.exec() || !q.next()) {
            fail(q);
            return QVariant();
        }
        return q.value(0);
    }
    void fail(const QSqlQuery &q)
    {
        m_ok = false;
        std::fprintf(stderr, "%s\n-> %s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
    }

    QSqlDatabase m_db;
    bool m_ok = true;
    int m_rows = 0;
    long long m_sink = 0;
};

// The scale benchmarks' second database: "<clone>_big", created from the template beside the
// TestDb clone (which TestDb drops at exit), filled through a superuser connection of its own,
// and dropped here. Sessions reach the clone as "SMALL" and this one as "BIG".
class BigDb
{
public:
    ~BigDb()
    {
        if (m_name.isEmpty())
            return;
        QSqlDatabase::database(QStringLiteral("big-admin"), false).close();
        run(adminTo(QStringLiteral("big-drop"), QStringLiteral("postgres")),
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    }

    bool create(const QString &small)
    {
        if (!run(adminTo(QStringLiteral("big-create"), QStringLiteral("postgres")),
                 QStringLiteral("CREATE DATABASE %1_big TEMPLATE %2").arg(small, env("BELVOK_TEMPLATE_DB"))))
            return false;
        m_name = small + QStringLiteral("_big");
        QSqlDatabase::database(QStringLiteral("big-create"), false).close();
        return true;
    }
    const QString &name() const { return m_name; }
    // The superuser connection to it.
    QSqlDatabase admin() { return adminTo(QStringLiteral("big-admin"), m_name); }
    bool exec(const QString &sql) { return run(admin(), sql); }

    // Writes a connection service file with the aliases SMALL (the clone `small`) and BIG, kept
    // as long as this object, and points the sessions at it.
    bool writeAliases(const QString &small)
    {
        QFile service(m_dir.filePath(QStringLiteral("pg_service.conf")));
        if (!m_dir.isValid() || !service.open(QIODevice::WriteOnly))
            return false;
        for (const auto &[alias, db] : { std::pair{ QStringLiteral("SMALL"), small },
                                         std::pair{ QStringLiteral("BIG"), m_name } }) {
            service.write(QStringLiteral("[%1]\nhost=%2\nport=%3\ndbname=%4\n")
                              .arg(alias, env("BELVOK_PGHOST"), env("BELVOK_PGPORT"), db)
                              .toUtf8());
        }
        service.close();
        qputenv("PGSERVICEFILE", service.fileName().toLocal8Bit());
        return true;
    }

private:
    static QString env(const char *name) { return qEnvironmentVariable(name); }
    static QSqlDatabase adminTo(const QString &connection, const QString &db)
    {
        QSqlDatabase d = QSqlDatabase::contains(connection)
            ? QSqlDatabase::database(connection, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        if (d.isOpen())
            return d;
        d.setHostName(env("BELVOK_PGHOST"));
        d.setPort(env("BELVOK_PGPORT").toInt());
        d.setUserName(env("BELVOK_PGADMIN"));
        d.setPassword(env("BELVOK_PGADMINPW"));
        d.setDatabaseName(db);
        if (!d.open())
            std::fprintf(stderr, "cannot connect to %s: %s\n", qPrintable(db), qPrintable(d.lastError().text()));
        return d;
    }
    static bool run(QSqlDatabase db, const QString &sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            std::fprintf(stderr, "%s\n-> %s\n", qPrintable(sql.left(300)), qPrintable(q.lastError().text()));
            return false;
        }
        return true;
    }

    QString m_name;
    QTemporaryDir m_dir;
};
