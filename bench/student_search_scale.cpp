// The student search dialog's whole "Bul" (TOgrBL) for a number prefix and for an identity-
// number prefix, each matching 30 students, among 100,000 students against among 10,000, two
// databases in the same run, searches taken in turn. Prints the medians, their spread and the
// ratio; the search must not read the student table whole.
#include "Bench.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "LogonScheme.h"
#include "Session.h"
#include "TestDb.h"
#include "ogrbul01.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using testsupport::TestDb;

namespace {

const QString NumberPrefix = QStringLiteral("2403019");
const QString IdentityPrefix = QStringLiteral("9876543");
const int Matches = 30;

// Students spread over seven departments and the entry years 2018-2024 (numbers YY FF BB 5xxx-7xxx,
// clear of the fixture's; identity numbers beginning with 2), and the 30 students both
// searches find, the same in both databases. Run as the superuser.
QString generatorSql(int students)
{
    return QStringLiteral(
        "SET session_replication_role = replica;"
        "CREATE TEMP TABLE bench_bolum AS SELECT * FROM (VALUES (0,101,3,1),(1,102,3,2),(2,104,3,4),"
        "  (3,121,12,1),(4,172,3,72),(5,173,3,73),(6,551,55,1)) v(i, bolum, fak, bno);"
        "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, arsiv,"
        "  babaadi, dogumyeri, vatandaslikno, sinif)"
        "  SELECT lpad((18 + (g / 7) % 7)::text, 2, '0') || lpad(d.fak::text, 2, '0')"
        "         || lpad(d.bno::text, 2, '0') || (5000 + g / 49),"
        "         d.fak, d.bolum, 'AD' || g, 'SOYAD' || g, 1 + g % 2, CASE WHEN g % 40 = 0 THEN 1 ELSE 0 END,"
        "         'BABA' || g % 97, 'ŞEHİR' || g % 81, (20000000000 + g)::text, 1 + g % 4"
        "  FROM generate_series(0, %1 - 1) g JOIN bench_bolum d ON d.i = g % 7;"
        "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, babaadi,"
        "  dogumyeri, vatandaslikno, sinif)"
        "  SELECT '%2' || lpad(k::text, 3, '0'), 3, 101, 'HEDEF' || k, 'ÖĞRENCİ', 1, 'BABA', 'ANKARA',"
        "         '%3' || lpad(k::text, 4, '0'), 1"
        "  FROM generate_series(0, %4 - 1) k;"
        "RESET session_replication_role;"
        "DROP TABLE bench_bolum;"
        "ANALYZE;")
        .arg(students)
        .arg(NumberPrefix, IdentityPrefix)
        .arg(Matches);
}

// Whether the generated students are there.
bool counted(QSqlDatabase db, int students)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM belvokogr.togrenci")) || !q.next()
        || q.value(0).toInt() < students + Matches) {
        std::fprintf(stderr, "students were not generated: %s\n", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// The dialog on a logged-on session.
struct Dialog
{
    data::Session session;
    studentdesk::TOgrBL w;
    bool ok = false;

    explicit Dialog(const QString &alias)
    {
        session.beforeLogon = nullptr;
        if (!session.logon(QStringLiteral("tkayit"), shell::MD5Hex13(QStringLiteral("Kayit.1")), alias)) {
            std::fprintf(stderr, "logon to %s failed: %s\n", qPrintable(alias),
                         qPrintable(session.lastErrorText()));
            return;
        }
        w.setSession(&session);
        w.show();
        ok = true;
    }

    // One whole "Bul" with these boxes, from the criteria to the filled grid.
    bool search(const QString &number, const QString &identity, double *ms)
    {
        w.Button1Click(); // "Reset"
        w.findChild<QLineEdit *>(QStringLiteral("edit2"))->setText(number);
        w.findChild<QLineEdit *>(QStringLiteral("Ads"))->clear();
        w.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(identity);
        QElapsedTimer t;
        t.start();
        w.SpeedButton1Click();
        QApplication::sendPostedEvents();
        *ms = t.nsecsElapsed() / 1e6;
        if (w.ogr->recordCount() != Matches) {
            std::fprintf(stderr, "search %s/%s found %d rows\n", qPrintable(number),
                         qPrintable(identity), w.ogr->recordCount());
            return false;
        }
        return true;
    }
};

double spread(const std::vector<double> &v)
{
    const auto [lo, hi] = range(v);
    return hi - lo;
}

// Prints the scan lines of the search's plan on the large database; false when it reads the
// student table whole.
bool explainSearch(QSqlDatabase db)
{
    bool ok = true;
    for (const auto &[what, where] :
         { std::pair{ "number", QStringLiteral("ogrno like '%1%'").arg(NumberPrefix) },
           std::pair{ "identity", QStringLiteral("vatandaslikno like '%1%'").arg(IdentityPrefix) } }) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("EXPLAIN SELECT ogrno FROM belvokogr.togrenci WHERE arsiv = 0 AND ")
                    + where)) {
            std::fprintf(stderr, "EXPLAIN: %s\n", qPrintable(q.lastError().text()));
            return false;
        }
        QStringList scans;
        while (q.next()) {
            const QString line = q.value(0).toString().trimmed().remove(QStringLiteral("->  "));
            if (line.contains(QLatin1String("Scan")))
                scans << line.section(QStringLiteral("  ("), 0, 0);
            if (line.startsWith(QLatin1String("Seq Scan on togrenci")))
                ok = false;
        }
        std::printf("  %-9s %s\n", what, qPrintable(scans.join(QStringLiteral("; "))));
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    offscreenUnlessSet();
    QApplication app(argc, argv);
    ui::ScriptedDialogsScope dialogs; // a failure shows as text, never as a window
    const QString small = TestDb::create();
    if (small.isEmpty())
        return 1;
    QElapsedTimer gen;
    gen.start();
    if (!TestDb::exec(generatorSql(10000)) || !counted(TestDb::admin(), 10000))
        return 1;
    std::printf("10,000 students generated in %.1f s\n", gen.nsecsElapsed() / 1e9);

    BigDb big;
    if (!big.create(small))
        return 1;
    gen.restart();
    if (!big.exec(generatorSql(100000)) || !counted(big.admin(), 100000))
        return 1;
    std::printf("100,000 students generated in %.1f s\n", gen.nsecsElapsed() / 1e9);

    if (!big.writeAliases(small))
        return 1;

    std::printf("plans on the 100,000-student database:\n");
    if (!explainSearch(big.admin())) {
        std::fprintf(stderr, "the search reads the student table whole\n");
        return 1;
    }

    const int runs = 201;
    Dialog onSmall(QStringLiteral("SMALL"));
    Dialog onBig(QStringLiteral("BIG"));
    if (!onSmall.ok || !onBig.ok)
        return 1;
    std::vector<double> smallNo, bigNo, smallTc, bigTc, smallBoth, bigBoth;
    auto both = [](Dialog &d, std::vector<double> &no, std::vector<double> &tc) {
        return [&d, &no, &tc](double *ms) {
            double a = 0, b = 0;
            if (!d.search(NumberPrefix, QString(), &a) || !d.search(QString(), IdentityPrefix, &b))
                return false;
            no.push_back(a);
            tc.push_back(b);
            *ms = a + b;
            return true;
        };
    };
    if (!alternate(runs, both(onSmall, smallNo, smallTc), both(onBig, bigNo, bigTc), smallBoth, bigBoth))
        return 1;
    if (!dialogs->texts().isEmpty()) {
        std::fprintf(stderr, "messages: %s\n", qPrintable(dialogs->texts().join(QStringLiteral("; "))));
        return 1;
    }
    // The first two pairs warmed up; alternate() kept the counted runs only in *Both.
    auto counted = [](std::vector<double> v) {
        v.erase(v.begin(), v.begin() + 2);
        return v;
    };
    smallNo = counted(smallNo);
    bigNo = counted(bigNo);
    smallTc = counted(smallTc);
    bigTc = counted(bigTc);
    std::printf("number prefix,   10,000 students:  %.2f ms (median of %d, spread %.2f)\n",
                median(smallNo), runs, spread(smallNo));
    std::printf("number prefix,   100,000 students: %.2f ms (median of %d, spread %.2f)\n",
                median(bigNo), runs, spread(bigNo));
    std::printf("identity prefix, 10,000 students:  %.2f ms (median of %d, spread %.2f)\n",
                median(smallTc), runs, spread(smallTc));
    std::printf("identity prefix, 100,000 students: %.2f ms (median of %d, spread %.2f)\n",
                median(bigTc), runs, spread(bigTc));
    const double ms = median(smallBoth), mb = median(bigBoth);
    std::printf("both searches,   10,000 students:  %.2f ms (spread %.2f)\n", ms, spread(smallBoth));
    std::printf("both searches,   100,000 students: %.2f ms (spread %.2f)\n", mb, spread(bigBoth));
    std::printf("student_search_scale ratio %.2f goal 1.5\n", ms > 0 ? mb / ms : 0.0);
    return 0;
}
