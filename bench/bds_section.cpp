// "BDS Uygula" of the per-section relative-evaluation window (TBdsders) on a 600-student
// section: the load (every call and the grade rows), the evaluation and the locking that
// follows it (course, section and each student's grade, with the refreshes), against the same
// statements issued one after another with plain QSqlQuery on the same connection. The
// section is put back untimed before each run. Prints both medians and their ratio, and the
// repainting of the grid that follows, which is timed apart.
#include "BdsBench.h"

using namespace bdsbench;

int main(int argc, char **argv)
{
    offscreenUnlessSet();
    QApplication app(argc, argv);
    if (TestDb::create().isEmpty())
        return 1;
    const QString dersno = QStringLiteral("0305600");
    const int students = 600;
    if (!TestDb::exec(sectionSql(dersno, 0, students)))
        return 1;
    Window window(TestDb::alias());
    if (!window.ok)
        return 1;
    Plain plain(window.database());

    const int runs = 31;
    std::vector<double> viaWindow, direct, paint;
    const auto timed = [&](auto &&f) {
        return [&, f](double *ms) { return reset(dersno) && f(ms) && evaluated(dersno, students); };
    };
    if (!alternate(runs, timed([&](double *ms) {
                       double p = 0;
                       const bool ok = window.run(dersno, students, ms, &p);
                       paint.push_back(p);
                       return ok;
                   }),
                   timed([&](double *ms) { return plain.run(dersno, students, ms); }), viaWindow, direct))
        return 1;
    const double mw = median(viaWindow), mp = median(direct);
    const auto spread = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return std::pair { v.front(), v.back() };
    };
    const auto [wlo, whi] = spread(viaWindow);
    const auto [plo, phi] = spread(direct);
    std::printf("window, load + BDS Uygula, %d students: %.1f ms (median of %d, %.1f-%.1f)\n", students, mw, runs,
                wlo, whi);
    std::printf("plain QSqlQuery statements:            %.1f ms (median of %d, %.1f-%.1f)\n", mp, runs, plo,
                phi);
    std::printf("the grid repainted afterwards (not in the ratio): %.1f ms (median)\n", median(paint));
    std::printf("bds_section ratio %.2f goal 1.3\n", mw / mp);
    return 0;
}
