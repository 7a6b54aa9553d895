// A stored rich text read and written again (the diploma editor's load and save) at two sizes in
// the same run, the one five times the other: a font table of 20,000 fonts against 100,000 (runs
// in one font of fifty), and groups nested 20,000 deep against 100,000 (a malformed text). Prints
// the medians and, for each, the cost per font or per group at the large size over the small;
// the last line the larger of the two. Cost that grows faster than the text shows here. Times
// are processor time, so that a busy machine does not move the ratio.
#include "Bench.h"
#include "Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <ctime>

namespace {

QByteArray fontTable(int fonts)
{
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < fonts; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fnil F" + QByteArray::number(i) + ";}";
    rtf += "}";
    for (int i = 0; i < fonts; i += 50)
        rtf += "\\f" + QByteArray::number(i) + " x";
    return rtf + "}";
}

QByteArray nested(int depth)
{
    return "{\\rtf1 " + QByteArray(depth, '{') + "\\b derin" + QByteArray(depth, '}') + " son}";
}

// The processor time this process has used, in milliseconds: what the work cost, whatever else
// the machine runs meanwhile.
double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One read and one write; false when the text was refused or came back empty.
bool readAndWrite(const QByteArray &rtf, double *ms)
{
    const double start = cpuMs();
    QTextDocument doc;
    const bool read = report::readRtf(rtf, &doc);
    const QByteArray out = report::writeRtf(&doc);
    *ms = cpuMs() - start;
    if (!read || out.isEmpty()) {
        std::fprintf(stderr, "rtf_scale: a text of %lld bytes was not read\n", qint64(rtf.size()));
        return false;
    }
    return true;
}

// The cost per unit at five times the size over the cost per unit at the small size (a cost that
// grows with the square of the size gives 5).
bool measure(const char *what, const QByteArray &small, const QByteArray &large, int runs,
             double *ratio)
{
    std::vector<double> s, l;
    if (!alternate(runs, [&](double *ms) { return readAndWrite(small, ms); },
                   [&](double *ms) { return readAndWrite(large, ms); }, s, l))
        return false;
    std::printf("%s, small: %s\n", what, medianText(s).c_str());
    std::printf("%s, large: %s\n", what, medianText(l).c_str());
    *ratio = median(s) > 0 ? median(l) / (5 * median(s)) : 99.0;
    std::printf("%s: cost per unit at five times the size %.2f times the small one's\n", what, *ratio);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    offscreenUnlessSet();
    QGuiApplication app(argc, argv); // the reader sets fonts on the document
    const int runs = benchRuns(21);
    double fonts = 0, groups = 0;
    if (!measure("font table, 20,000 / 100,000 fonts", fontTable(20000), fontTable(100000), runs, &fonts)
        || !measure("nested groups, 20,000 / 100,000 deep", nested(20000), nested(100000), runs, &groups))
        return 1;
    std::printf("rtf_scale ratio %.2f goal 3.0\n", std::max(fonts, groups));
    return 0;
}
