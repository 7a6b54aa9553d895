// A paste of HTML (report::pastedText, the path of every rich-text box) at two sizes in the same
// run, the one twice the other: a word processor's page repeated, and the shapes that crashed or
// froze the reader (unclosed <font> lines, nested <span>, a style sheet nested deep, descendant
// and sibling selectors over many elements, nested rule lists). Prints the medians and, for
// each, the time at twice the size over the time at the size (the median of the pairs' ratios);
// the last line the largest. Cost that grows faster than the paste shows here. Times are
// processor time, so that a busy machine does not move the ratio.
#include "Bench.h"
#include "PastedText.h"
#include "WordPage.h"

#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>

namespace {

QString repeated(const char *s, int times)
{
    return QString::fromUtf8(s).repeated(times);
}

struct Shape
{
    const char *name;
    int size; // the smaller size; the larger is twice it
    std::function<QString(int)> html;
};

const std::vector<Shape> &shapes()
{
    static const std::vector<Shape> all = {
        { "word processor's page, repeated", 40,
            [](int n) -> QString { return wordpage::document(n); } },
        { "unclosed <font> lines", 20000,
            [](int n) -> QString { return repeated("<font face=Arial>satır<br>", n); } },
        { "unclosed <font> lines, each with a stray end tag", 20000,
            [](int n) -> QString { return repeated("<font face=Arial>satır</b><br>", n); } },
        { "nested <span>", 200000,
            [](int n) -> QString {
                return repeated("<span>", n) + QStringLiteral("derin") + repeated("</span>", n);
            } },
        { "style sheet of a{ nested", 50000,
            [](int n) -> QString {
                return QStringLiteral("<style>") + repeated("a{", n)
                    + QStringLiteral("display:none") + repeated("}", n)
                    + QStringLiteral("</style><p>görünür <a>gizli</a></p>");
            } },
        { ".zz div div div div div over nested <div>", 200000,
            [](int n) -> QString {
                return QStringLiteral("<style>.zz div div div div div{display:none}</style>"
                                      "<p>görünür</p><div class=zz>")
                    + repeated("<div>", n) + QStringLiteral("metin") + repeated("</div>", n + 1);
            } },
        { "h1 ~ p over paragraphs", 20000,
            [](int n) -> QString {
                return QStringLiteral(
                           "<style>h1 ~ p{display:none}</style><p>önce</p><h1>başlık</h1>")
                    + repeated("<p>paragraf</p>", n);
            } },
        { "a,b{ nested", 20000,
            [](int n) -> QString {
                return QStringLiteral("<style>") + repeated("a,b{", n) + QStringLiteral("color:red")
                    + repeated("}", n) + QStringLiteral("</style><p>bir <a>iki</a> <b>üç</b></p>");
            } },
    };
    return all;
}

// The processor time this process has used, in milliseconds: what the work cost, whatever else
// the machine runs meanwhile.
double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One paste; false when it took nothing.
bool paste(const QString &html, double *ms)
{
    QMimeData data;
    data.setHtml(html);
    const double start = cpuMs();
    const report::PastedText p = report::pastedText(&data, QFont(QStringLiteral("Tahoma"), 10));
    *ms = cpuMs() - start;
    if (p.fragment.isEmpty()) {
        std::fprintf(
            stderr, "paste_scale: a paste of %lld characters took nothing\n", qint64(html.size()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    offscreenUnlessSet();
    // The heap is kept as it grows: the allocator would otherwise give large blocks back between
    // runs at one time and not at another, and the page faults of taking them again (costly on
    // a busy machine) would weigh on one size's runs more than on the other's.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    QGuiApplication app(argc, argv); // the paste reads fonts
    const int runs = benchRuns(7);
    double worst = 0;
    // A pattern as the argument measures the shapes whose names it finds (for a profiler).
    const QRegularExpression only(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    for (const Shape &shape : shapes()) {
        if (!only.match(QString::fromUtf8(shape.name)).hasMatch())
            continue;
        const QString small = shape.html(shape.size);
        const QString large = shape.html(2 * shape.size);
        std::vector<double> s, l;
        if (!alternate(
                runs, [&](double *ms) { return paste(small, ms); },
                [&](double *ms) { return paste(large, ms); }, s, l))
            return 1;
        // Each pair's ratio, the two run back to back so that a busy spell of the machine
        // weighs on both; their median.
        std::vector<double> ratios;
        for (size_t i = 0; i < s.size(); ++i)
            ratios.push_back(s[i] > 0 ? l[i] / s[i] : 99.0);
        const double ratio = median(ratios);
        std::printf("%s, %d (%lld KB): %s\n", shape.name, shape.size, qint64(small.size() / 1024),
            medianText(s).c_str());
        std::printf("%s, %d: %s\n", shape.name, 2 * shape.size, medianText(l).c_str());
        std::printf(
            "%s: time at twice the size %.2f times the time at the size\n", shape.name, ratio);
        worst = std::max(worst, ratio);
    }
    std::printf("paste_scale ratio %.2f goal 2.5\n", worst);
    return 0;
}
