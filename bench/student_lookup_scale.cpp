// The course record window's student lookup (TDers::OgrenciKontrol) of the same 60-registration
// student among 100,000 students against among 10,000, two databases in the same run, lookups
// taken in turn. Then checks on the large one that the lookup's statements use indexes: their
// plans (EXPLAIN) and the table scan counters after the window's own lookups, which also cover
// the routines' bodies. Prints both medians with the spread of their runs, and their ratio.
#include "LookupBench.h"

#include "Query.h"

#include <QThread>

using namespace lookupbench;

namespace {

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

QSqlDatabase adminTo(const QString &connection, const QString &db)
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

bool run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s\n-> %s\n", qPrintable(sql.left(300)), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// The large database lives beside the TestDb clone (which TestDb drops at exit) and is dropped
// here.
struct BigDb
{
    QString name;
    ~BigDb()
    {
        if (name.isEmpty())
            return;
        QSqlDatabase::database(QStringLiteral("big-admin"), false).close();
        run(adminTo(QStringLiteral("big-drop"), QStringLiteral("postgres")),
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    }
};

// Sequential and index scans of the tables the lookup reads, in the large database.
struct ScanCounts
{
    QHash<QString, qint64> seq, idx;
};

const QStringList LookupTables = { "togrenci", "tderskaydi", "tders", "sube", "zirud", "kullanicifak",
                                   "harfdeger", "fotograf", "dazevud", "ozelnot", "tkomitekaydi",
                                   "thazirlik", "mezunsistemi" };
// Tables that grow with the number of students: a sequential scan of one is a fault (the
// planner rightly reads a table of a few pages whole; none of these is that small here).
const QStringList StudentTables = { "togrenci", "tderskaydi", "fotograf", "dazevud", "ozelnot",
                                    "tkomitekaydi", "thazirlik" };

ScanCounts scanCounts(QSqlDatabase db)
{
    ScanCounts c;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
    q.exec(QStringLiteral("SELECT relname, coalesce(seq_scan, 0), coalesce(idx_scan, 0) "
                          "FROM pg_stat_user_tables WHERE schemaname = 'belvokogr'"));
    while (q.next()) {
        c.seq.insert(q.value(0).toString(), q.value(1).toLongLong());
        c.idx.insert(q.value(0).toString(), q.value(2).toLongLong());
    }
    return c;
}

// Prints the scan lines of each statement's plan; false when one reads a student table whole.
bool explainLookup(QSqlDatabase db, const QString &dersno, int yil)
{
    const QString o = QLatin1Char('\'') + Target + QLatin1Char('\'');
    auto bind = [&](const char *text, const QHash<QString, QString> &values) {
        return data::Query::render(QString::fromUtf8(text),
                                   [&](const QString &name) { return values.value(name, QStringLiteral("NULL")); });
    };
    const QHash<QString, QString> v = {
        { "OGN", o }, { "OGRNO", o }, { "HTIP", "'1'" }, { "Y1", "'0'" }, { "Y2", "'2700'" },
        { "DERSNO", QLatin1Char('\'') + dersno + QLatin1Char('\'') }, { "YIL", QString::number(yil) },
        { "TP", "'1'" }
    };
    const QList<std::pair<const char *, QString>> statements = {
        { "ogrencivarmi", QStringLiteral("SELECT ogrpack.ogrencivarmi(%1)").arg(o) },
        { "OgrDers", bind(sql::OgrDers, v) },
        { "Ogr", bind(sql::Ogr, v) },
        { "Fot", bind(sql::Fot, v) },
        { "diploma", bind(sql::Diploma, v) },
        { "OzelNot", bind(sql::OzelNot, v) },
        { "KomDet", bind(sql::KomDet, v) },
        { "Hzr", bind(sql::Hzr, v) },
        { "Hrf", bind(sql::Hrf, v) },
    };
    bool ok = true;
    std::printf("plans on the 100,000-student database:\n");
    for (const auto &[name, text] : statements) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("EXPLAIN ") + text)) {
            std::fprintf(stderr, "EXPLAIN %s: %s\n", name, qPrintable(q.lastError().text()));
            return false;
        }
        QStringList scans;
        while (q.next()) {
            const QString line = q.value(0).toString().trimmed().remove(QStringLiteral("->  "));
            if (!line.contains(QLatin1String("Scan")))
                continue;
            scans << line.section(QStringLiteral("  ("), 0, 0);
            for (const QString &t : StudentTables) {
                if (line.startsWith(QStringLiteral("Seq Scan on ") + t + QLatin1Char(' ')))
                    ok = false;
            }
        }
        std::printf("  %-13s %s\n", name, qPrintable(scans.isEmpty() ? QStringLiteral("(no table scan)")
                                                                       : scans.join(QStringLiteral("; "))));
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    offscreenUnlessSet();
    QApplication app(argc, argv);
    const QString small = TestDb::create();
    if (small.isEmpty())
        return 1;
    QElapsedTimer gen;
    gen.start();
    if (!TestDb::exec(generatorSql(10000)) || !TestDb::exec(SettleSql.at(0)))
        return 1;
    std::printf("10,000 students generated in %.1f s\n", gen.nsecsElapsed() / 1e9);

    BigDb big;
    if (!run(adminTo(QStringLiteral("big-create"), QStringLiteral("postgres")),
             QStringLiteral("CREATE DATABASE %1_big TEMPLATE %2").arg(small, env("BELVOK_TEMPLATE_DB"))))
        return 1;
    big.name = small + QStringLiteral("_big");
    QSqlDatabase::database(QStringLiteral("big-create"), false).close();
    gen.restart();
    if (!run(adminTo(QStringLiteral("big-admin"), big.name), generatorSql(100000)))
        return 1;
    for (const QString &settle : SettleSql) {
        if (!run(adminTo(QStringLiteral("big-admin"), big.name), settle))
            return 1;
    }
    std::printf("100,000 students generated in %.1f s\n", gen.nsecsElapsed() / 1e9);

    // Both databases by alias; sessions read the service file when they connect.
    QTemporaryDir dir;
    QFile service(dir.filePath(QStringLiteral("pg_service.conf")));
    if (!dir.isValid() || !service.open(QIODevice::WriteOnly))
        return 1;
    for (const auto &[alias, db] : { std::pair{ QStringLiteral("SMALL"), small },
                                     std::pair{ QStringLiteral("BIG"), big.name } }) {
        service.write(QStringLiteral("[%1]\nhost=%2\nport=%3\ndbname=%4\n")
                          .arg(alias, env("BELVOK_PGHOST"), env("BELVOK_PGPORT"), db)
                          .toUtf8());
    }
    service.close();
    qputenv("PGSERVICEFILE", service.fileName().toLocal8Bit());

    const ScanCounts before = scanCounts(adminTo(QStringLiteral("big-admin"), big.name));
    // Rounds of fresh windows: each round's two server processes start anew, so one that the
    // machine happens to place on a busy core does not decide a whole run.
    const int rounds = 5;
    const int pairsPerRound = 9;
    int lookupsOnBig = 0;
    QString firstDersNo;
    int firstYil = 0;
    {
        std::vector<double> onSmall, onBig;
        for (int round = 0; round < rounds; ++round) {
            Desk deskSmall(QStringLiteral("SMALL"));
            Desk deskBig(QStringLiteral("BIG"));
            if (!deskSmall.ok || !deskBig.ok)
                return 1;
            if (!alternate(pairsPerRound, [&](double *ms) { return deskSmall.lookup(ms); },
                           [&](double *ms) { ++lookupsOnBig; return deskBig.lookup(ms); }, onSmall,
                           onBig))
                return 1;
            firstDersNo = deskBig.w.shownList()->text(QStringLiteral("DERSNO"));
            firstYil = deskBig.w.shownList()->integer(QStringLiteral("YIL"));
            deskBig.panel.Session()->logoff(); // its server process reports its counters as it ends
        }

        const double ms = median(onSmall), mb = median(onBig);
        std::printf("window lookup, 10,000 students:  %s\n", medianText(onSmall).c_str());
        std::printf("window lookup, 100,000 students: %s\n", medianText(onBig).c_str());

        QSqlDatabase admin = adminTo(QStringLiteral("big-admin"), big.name);
        const bool plansOk = explainLookup(admin, firstDersNo, firstYil);
        // Counters of the ended session arrive shortly after it closes.
        ScanCounts after;
        for (int i = 0; i < 50; ++i) {
            after = scanCounts(admin);
            if (after.idx.value("togrenci") - before.idx.value("togrenci") >= lookupsOnBig)
                break;
            QThread::msleep(100);
        }
        bool scansOk = true;
        std::printf("scans during %d lookups on the 100,000-student database (sequential / index):\n",
                    lookupsOnBig);
        for (const QString &t : LookupTables) {
            const qint64 seq = after.seq.value(t) - before.seq.value(t);
            const qint64 idx = after.idx.value(t) - before.idx.value(t);
            if (seq == 0 && idx == 0)
                continue;
            std::printf("  %-13s %lld / %lld\n", qPrintable(t), seq, idx);
            if (seq > 0 && StudentTables.contains(t))
                scansOk = false;
        }
        if (!plansOk || !scansOk)
            std::printf("a lookup statement reads a student table sequentially\n");
        std::printf("student_lookup_scale ratio %.2f goal 1.5\n", mb / ms);
        if (!plansOk || !scansOk)
            return 1;
    }
    return 0;
}
