// Lays out a 60-course Turkish transcript from its datasets (term averages reopened per term)
// and writes it to a PDF, against drawing the same texts at the same positions straight onto a
// QPdfWriter in the same run. Prints the medians with the spread of the runs and their ratio.
#include "Bench.h"
#include "DersBelge.h"
#include "Output.h"
#include "PageModel.h"
#include "ReportModel.h"
#include "Session.h"
#include "TestDb.h"
#include "TransNot01.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

using testsupport::TestDb;

// The baseline: every text of the page model drawn where the model put it.
static void drawDirect(const report::PageModel &m, const QString &file)
{
    QPdfWriter w(file);
    w.setResolution(1200);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    const double px = 1200 / 25.4;
    for (int i = 0; i < m.pages.size(); ++i) {
        if (i > 0)
            w.newPage();
        for (const report::PageItem &item : m.pages.at(i).items) {
            if (item.text.isEmpty() || item.font < 0)
                continue;
            p.setFont(m.fonts.at(item.font));
            p.drawText(QRectF(item.rect.x() * px, item.rect.y() * px, item.rect.width() * px,
                              item.rect.height() * px),
                       int(item.alignment), item.text);
        }
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (TestDb::create().isEmpty())
        return 1;
    // Four years, eight terms of seven or eight courses (terms 1..8: odd autumn, even spring).
    if (!TestDb::exec(QStringLiteral(
            "SET ROLE belvokogr;"
            "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, dstat, sinif, ogrtip)"
            " VALUES ('2003018888', 3, 101, 'ŞÜKRÜ', 'ÇAĞLAYAN', 1, '2019-09-16', 1, 4, 1);"
            "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, teorik, pratik, ects, yildonem, donem, fakno, bolno)"
            " SELECT 2020 + (i % 8) / 2, '38' || lpad(i::text, 5, '0'), 101, 'Ölçme ve Değerlendirme ' || i, 3, 0, 5, 0, 1 + i % 8, 3, 1"
            "   FROM generate_series(0, 59) i;"
            "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)"
            " SELECT '2003018888', '38' || lpad(i::text, 5, '0'), 2020 + (i % 8) / 2, 1, 1, 2, 60 + i % 40, 1 + i % 8, 1, 0"
            "   FROM generate_series(0, 59) i;"
            "RESET ROLE")))
        return 1;
    data::Session session;
    if (!TestDb::logonOwner(session))
        return 1;

    QWidget owner;
    studentdesk::TDersBelge belge(&owner);
    report::PageModel first;
    report::setPreviewHandler([&first](const report::PageModel &m, QWidget *) { first = m; });
    QTimer::singleShot(0, belge.TrNT(), [&belge] { belge.TrNT()->ToolbarButton971()->click(); });
    studentdesk::TDersBelge::Context c;
    c.session = &session;
    c.ogrno = c.onoText = QStringLiteral("2003018888");
    belge.print(QStringLiteral("Bt6"), c);
    report::Report &rep = *belge.rapor(QStringLiteral("Rep4"));

    // BELVOK_BENCH_RUNS: more runs, for a profiler.
    const int runs = qEnvironmentVariableIntValue("BELVOK_BENCH_RUNS") > 0
        ? qEnvironmentVariableIntValue("BELVOK_BENCH_RUNS")
        : 21;
    std::vector<double> engine, direct, layout;
    report::PageModel model;
    auto viaEngine = [&](double *ms) {
        QElapsedTimer t;
        t.start();
        model = report::layout(rep);
        layout.push_back(t.nsecsElapsed() / 1e6);
        const bool ok = report::exportPdf(model, dir.filePath(QStringLiteral("engine.pdf")));
        *ms = t.nsecsElapsed() / 1e6;
        return ok;
    };
    auto straight = [&](double *ms) {
        QElapsedTimer t;
        t.start();
        drawDirect(first, dir.filePath(QStringLiteral("direct.pdf")));
        *ms = t.nsecsElapsed() / 1e6;
        return true;
    };
    // Taken in turn, so that a busy machine slows both alike.
    if (!alternate(runs, viaEngine, straight, engine, direct))
        return 1;
    layout.erase(layout.begin(), layout.begin() + 2); // the warm-up pairs
    std::printf("report_transcript pages %d courses 60\n", int(first.pages.size()));
    std::printf("report_transcript engine (datasets, layout, PDF): %s\n", medianText(engine).c_str());
    std::printf("report_transcript   of which datasets and layout: %s\n", medianText(layout).c_str());
    std::printf("report_transcript direct QPdfWriter:              %s\n", medianText(direct).c_str());
    std::printf("report_transcript ratio %.2f goal 1.5\n", median(engine) / median(direct));
    return 0;
}
