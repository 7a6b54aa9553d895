// The per-section window's load and "BDS Uygula" (as bds_section) on a section of 1,000
// students against one of 100, in the same database, runs taken in turn: the cost per student
// should not grow with the section (linear at worst). Prints both medians per student and their
// ratio.
#include "BdsBench.h"

using namespace bdsbench;

int main(int argc, char **argv)
{
    offscreenUnlessSet();
    QApplication app(argc, argv);
    if (TestDb::create().isEmpty())
        return 1;
    const QString small = QStringLiteral("0305601"), large = QStringLiteral("0305602");
    if (!TestDb::exec(sectionSql(small, 0, 100)) || !TestDb::exec(sectionSql(large, 100, 1000)))
        return 1;
    Window window(TestDb::alias());
    if (!window.ok)
        return 1;

    const int runs = 15;
    std::vector<double> onSmall, onLarge;
    const auto run = [&](const QString &dersno, int count) {
        return [&window, dersno, count](double *ms) {
            if (!reset(dersno) || !window.run(dersno, count, ms) || !evaluated(dersno, count))
                return false;
            *ms /= count;
            return true;
        };
    };
    if (!alternate(runs, run(small, 100), run(large, 1000), onSmall, onLarge))
        return 1;
    const double ms = median(onSmall), ml = median(onLarge);
    std::printf("per student, 100 students:   %.3f ms (median of %d, %.3f-%.3f)\n", ms, runs,
                *std::min_element(onSmall.begin(), onSmall.end()), *std::max_element(onSmall.begin(), onSmall.end()));
    std::printf("per student, 1,000 students: %.3f ms (median of %d, %.3f-%.3f)\n", ml, runs,
                *std::min_element(onLarge.begin(), onLarge.end()), *std::max_element(onLarge.begin(), onLarge.end()));
    std::printf("bds_section_scale ratio %.2f goal 1.2\n", ml / ms);
    return 0;
}
