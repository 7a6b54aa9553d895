// Opens a 10,000-row DataSet over a join and walks every row, against a plain QSqlQuery over
// the same statement in the same run. Prints the median times with their spread and the ratio
// of the medians.
#include "Bench.h"
#include "DataSet.h"
#include "Session.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>

using testsupport::TestDb;

// The :B placeholder is bound to 0 in both paths, and every student's bolumu is at least 1, so all
// 10,000 rows pass the filter and both walks read the same rows in ogrno order.
static const char *const kSql =
    "select e.*, b.adi as bolumadi, upper(e.adi) as buyuk, e.rowid "
    "from belvokogr.bench_ogr e join belvokogr.bench_bolum b on b.bolumsirano = e.bolumu "
    "where e.bolumu > :B order by e.ogrno";

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // An empty result from TestDb::create ends the program with status 1 before any table is
    // built.
    if (TestDb::create().isEmpty())
        return 1;
    // bolumu = 1 + g % 40 puts each student in a department from 1 to 40 (g = 40 gives 1, g = 39
    // gives 40), so the join finds a match for every row; lpad keeps ogrno ten characters long, so
    // text order equals numeric order.
    if (!TestDb::exec(QStringLiteral(
            "CREATE TABLE belvokogr.bench_bolum (bolumsirano integer primary key, adi varchar(60));"
            "CREATE TABLE belvokogr.bench_ogr (ogrno varchar(10) primary key, adi varchar(40), soyad varchar(40),"
            "  bolumu integer, puan numeric, kayit date, notu varchar(200),"
            "  rowid bigint generated always as identity unique);"
            "INSERT INTO belvokogr.bench_bolum SELECT g, 'Bölüm ' || g FROM generate_series(1, 40) g;"
            "INSERT INTO belvokogr.bench_ogr (ogrno, adi, soyad, bolumu, puan, kayit, notu)"
            "  SELECT lpad(g::text, 10, '0'), 'Ad' || g, 'Soyadı' || g, 1 + g % 40, (g % 100) + 0.5,"
            "         date '2020-09-01' + (g % 365), repeat('not ', g % 20)"
            "  FROM generate_series(1, 10000) g;"
            "ALTER TABLE belvokogr.bench_bolum OWNER TO belvokogr;"
            "ALTER TABLE belvokogr.bench_ogr OWNER TO belvokogr;"
            "ANALYZE belvokogr.bench_ogr; ANALYZE belvokogr.bench_bolum;")))
        return 1;
    data::Session session;
    if (!TestDb::logonOwner(session))
        return 1;

    const int runs = 31;
    std::vector<double> ds, plain;
    // Both walks add to this count of non-null fields, and the exit status depends on it being
    // positive, so the reads done in the loops affect the program's result.
    long long checksum = 0;
    bool countOk = true;
    // The timer covers construction, open and the full walk, so the DataSet's open cost is part of
    // the measured time; the row count is checked only after the time is stored.
    auto dataSet = [&](double *ms) {
        QElapsedTimer t;
        t.start();
        data::DataSet d;
        d.setSession(&session);
        d.setSql(QString::fromLatin1(kSql));
        d.setVariable(QStringLiteral("B"), 0);
        d.open();
        const int cols = d.fieldCount();
        for (d.first(); !d.eof(); d.next()) {
            for (int c = 0; c < cols; ++c)
                checksum += d.field(c).isNull() ? 0 : 1;
        }
        *ms = t.nsecsElapsed() / 1e6;
        // countOk is never set back to true, so after one wrong count every later DataSet run also
        // returns false.
        if (d.recordCount() != 10000) {
            std::fprintf(stderr, "unexpected row count %d\n", d.recordCount());
            countOk = false;
        }
        return countOk;
    };
    auto direct = [&](double *ms) {
        QElapsedTimer t;
        t.start();
        QSqlQuery q(session.database());
        q.setForwardOnly(true);
        // The named placeholder is rewritten as a positional one, so the same statement text runs
        // with a bind by position.
        q.prepare(QString::fromLatin1(kSql).replace(QLatin1String(":B"), QLatin1String("?")));
        q.addBindValue(0);
        q.exec();
        const int cols = q.record().count();
        while (q.next()) {
            for (int c = 0; c < cols; ++c)
                checksum += q.value(c).isNull() ? 0 : 1;
        }
        *ms = t.nsecsElapsed() / 1e6;
        return true;
    };
    // Taken in turn (the first pairs warm the server's caches), so that a busy machine slows
    // both alike.
    if (!alternate(runs, dataSet, direct, ds, plain))
        return 1;
    std::printf("DataSet open+walk: %s\n", medianText(ds).c_str());
    std::printf("QSqlQuery walk:    %s\n", medianText(plain).c_str());
    std::printf("dataset_open ratio %.2f goal 1.25\n", median(ds) / median(plain));
    return checksum > 0 ? 0 : 1;
}
