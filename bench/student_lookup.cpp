// The course record window's student lookup (TDers::OgrenciKontrol) of a student with 60
// registrations among 10,000 students, against the same statements and routine calls issued
// one after another with plain QSqlQuery on the same connection (see LookupBench.h for the
// list). Prints both medians with the spread of their runs, and the ratio of the medians.
// With --trace, the server also logs every statement of one window lookup and one plain lookup
// with its duration (log_min_duration_statement 0 on the benchmark's database; the cluster's
// server.log, between the "trace:" markers).
#include "LookupBench.h"

using namespace lookupbench;

int main(int argc, char **argv)
{
    offscreenUnlessSet();
    QApplication app(argc, argv);
    if (TestDb::create().isEmpty())
        return 1;
    QElapsedTimer gen;
    gen.start();
    if (!TestDb::exec(generatorSql(10000)) || !TestDb::exec(SettleSql.at(0))
        || !TestDb::exec(SettleSql.at(1)))
        return 1;
    std::printf("10,000 students generated in %.1f s\n", gen.nsecsElapsed() / 1e9);

    const bool trace = app.arguments().contains(QStringLiteral("--trace"));
    if (trace && !TestDb::exec(QStringLiteral("ALTER DATABASE %1 SET log_min_duration_statement = 0")
                                   .arg(TestDb::name())))
        return 1;
    {
        Desk desk(TestDb::alias());
        if (!desk.ok)
            return 1;
        PlainLookup plain(desk.database());
        if (trace) {
            double a = 0, b = 0;
            QSqlQuery mark(desk.database());
            desk.lookup(&a);
            mark.exec(QStringLiteral("SELECT 'trace: window lookup'"));
            desk.lookup(&a);
            mark.exec(QStringLiteral("SELECT 'trace: plain lookup'"));
            plain.run(&b);
            mark.exec(QStringLiteral("SELECT 'trace: end'"));
            std::printf("traced: window %.2f ms, plain %.2f ms\n", a, b);
            return 0;
        }

        const int runs = 41;
        std::vector<double> window, direct;
        if (!alternate(runs, [&](double *ms) { return desk.lookup(ms); },
                       [&](double *ms) { return plain.run(ms); }, window, direct))
            return 1;
        const double mw = median(window), mp = median(direct);
        std::printf("window lookup (OgrenciKontrol): %s\n", medianText(window).c_str());
        std::printf("plain QSqlQuery statements:     %s\n", medianText(direct).c_str());
        std::printf("student_lookup ratio %.2f goal 1.3\n", mw / mp);
    }
    return 0;
}
