// "TOPLU DUBLEX" of 100 graduates of one diploma date (40 courses over 8 terms each) into one
// PDF, against the same statements run with plain QSqlQuery and the same pages' texts drawn
// straight onto a QPdfWriter, taken in turn in one run. Prints the medians and their ratio.
#include "SupplementBench.h"

using namespace supplementbench;

// The first batch is run untimed: it yields the page models and page count, and fewer or more than
// one model per graduate stops the run before anything is timed.
int main(int argc, char **argv)
{
    // Set unconditionally, so even a shown display is ignored and the windows stay offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QDate date(2030, 6, 30);
    const int graduates = 100;
    // Courses first, then graduates numbered from 1, all with the one diploma date the batch
    // selects.
    if (TestDb::create().isEmpty() || !createCourses() || !createGraduates(1, graduates, date))
        return 1;
    annexer::TForm1 f;
    if (!logon(f))
        return 1;

    QVector<report::PageModel> models;
    int pages = 0;
    if (!engineBatch(f, date, dir.filePath(QStringLiteral("first.pdf")), &models, &pages)
        || models.size() != graduates) {
        std::fprintf(stderr, "the batch did not print %d supplements\n", graduates);
        return 1;
    }
    // Statements taken from the logged-on window, passed to the direct path so both paths issue
    // the same SQL.
    const Statements s = statements(f);
    QSqlDatabase db = TestDb::admin();

    std::vector<double> engine, direct;
    // Five engine and direct runs taken in turn, their times collected into engine and direct.
    const bool ok = alternate(
        5,
        [&](double *ms) {
            QElapsedTimer t;
            t.start();
            int n = 0;
            const bool done = engineBatch(f, date, dir.filePath(QStringLiteral("engine.pdf")), nullptr, &n);
            *ms = t.nsecsElapsed() / 1e6;
            // Each supplement is two pages, so a run counts only if 100 graduates give exactly 200
            // pages.
            return done && n == 2 * graduates;
        },
        [&](double *ms) {
            QElapsedTimer t;
            t.start();
            // The direct path reuses the models from the first batch, so it draws their texts
            // without laying anything out.
            const bool done = directBatch(db, s, date, User, models, dir.filePath(QStringLiteral("direct.pdf")));
            *ms = t.nsecsElapsed() / 1e6;
            return done;
        },
        engine, direct);
    if (!ok) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    const double me = median(engine), md = median(direct);
    // Lowest and highest run without decimals, for example 812.4 and 905.7 give "812-906".
    auto spread = [](const std::vector<double> &v) {
        const auto [lo, hi] = range(v);
        return QStringLiteral("%1-%2").arg(lo, 0, 'f', 0).arg(hi, 0, 'f', 0);
    };
    std::printf("supplement_batch graduates %d pages %d\n", graduates, pages);
    std::printf("supplement_batch engine (window's batch, layout, PDF) median %.0f ms (runs %s ms)\n",
                me, qPrintable(spread(engine)));
    std::printf("supplement_batch direct (QSqlQuery, QPdfWriter) median %.0f ms (runs %s ms)\n", md,
                qPrintable(spread(direct)));
    // Above 1 means the window's batch is slower; the goal is only printed and the exit code stays
    // 0.
    std::printf("supplement_batch ratio %.2f goal 1.5\n", me / md);
    return 0;
}
