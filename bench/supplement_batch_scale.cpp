// Time per student of "TOPLU DUBLEX" for a diploma date of 200 graduates against one of 20, both
// in one database and taken in turn. Prints both medians per student and their ratio.
#include "SupplementBench.h"

using namespace supplementbench;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Separate dates keep the two batches apart; the 20 are numbered from 201 so their numbers do
    // not clash with the 200.
    const QDate large(2030, 6, 30), small(2030, 9, 30);
    if (TestDb::create().isEmpty() || !createCourses() || !createGraduates(1, 200, large)
        || !createGraduates(201, 20, small))
        return 1;
    annexer::TForm1 f;
    if (!logon(f))
        return 1;

    std::vector<double> big, few;
    // f and dir are captured by reference, which holds because both live until main returns and
    // the closures are only called inside it.
    auto batch = [&](const QDate &date, int graduates, std::vector<double> *) {
        return [&f, &dir, date, graduates](double *ms) {
            QElapsedTimer t;
            t.start();
            int pages = 0;
            const bool done = engineBatch(f, date, dir.filePath(QStringLiteral("batch.pdf")), nullptr, &pages);
            *ms = t.nsecsElapsed() / 1e6 / graduates;
            // Two pages per supplement, so a batch of 20 must print 40 pages.
            return done && pages == 2 * graduates;
        };
    };
    if (!alternate(3, batch(large, 200, &big), batch(small, 20, &few), big, few)) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    const double mb = median(big), mf = median(few);
    auto spread = [](const std::vector<double> &v) {
        const auto [lo, hi] = range(v);
        return QStringLiteral("%1-%2").arg(lo, 0, 'f', 1).arg(hi, 0, 'f', 1);
    };
    std::printf("supplement_batch_scale 200 graduates median %.1f ms per student (runs %s)\n", mb,
                qPrintable(spread(big)));
    std::printf("supplement_batch_scale 20 graduates median %.1f ms per student (runs %s)\n", mf,
                qPrintable(spread(few)));
    // Above 1 means each student costs more in the larger batch; the goal is printed, not
    // enforced.
    std::printf("supplement_batch_scale ratio %.2f goal 1.25\n", mb / mf);
    return 0;
}
