// Dized's bulk grade-status run for a department of 300 active students (30 archived ones are
// not printed), each with 40 registrations over 8 terms, 2 of them exempt: the window's run (B2,
// no pauses, the printer output painting every student's pages onto one open QPdfWriter) against
// drawing the same documents' texts at the same positions straight onto one QPdfWriter, taken in
// turn in one run. Also the time per student, in the run and printed alone.
#include "Bench.h"
#include "DataSet.h"
#include "Output.h"
#include "PageModel.h"
#include "Session.h"
#include "TestDb.h"
#include "bolNotBel01.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <memory>

using testsupport::TestDb;

namespace {

constexpr int Students = 300;
constexpr double PixelsPerMm = 1200 / 25.4;

// One open PDF for a whole run: every document's pages follow the previous ones.
struct OpenPdf
{
    explicit OpenPdf(const QString &file)
        : writer(file)
    {
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    void newPage()
    {
        if (!painter.isActive())
            painter.begin(&writer);
        else
            writer.newPage();
    }
    bool finish() { return !painter.isActive() || painter.end(); }

    QPdfWriter writer;
    QPainter painter;
};

// The baseline: every text of the page models drawn where the models put them.
void drawDirect(const QVector<report::PageModel> &models, const QString &file)
{
    OpenPdf pdf(file);
    for (const report::PageModel &m : models) {
        for (const report::Page &page : m.pages) {
            pdf.newPage();
            for (const report::PageItem &item : page.items) {
                if (item.text.isEmpty() || item.font < 0)
                    continue;
                pdf.painter.setFont(m.fonts.at(item.font));
                pdf.painter.drawText(QRectF(item.rect.x() * PixelsPerMm, item.rect.y() * PixelsPerMm,
                                            item.rect.width() * PixelsPerMm,
                                            item.rect.height() * PixelsPerMm),
                                     int(item.alignment), item.text);
            }
        }
    }
    pdf.finish();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (TestDb::create().isEmpty())
        return 1;
    // Department 3990: 330 students, every eleventh archived; terms 1-8 of the years 2021-2024,
    // five courses each; every student takes all 40, the first course of terms 1 and 2 exempt.
    if (!TestDb::exec(QStringLiteral(
            "SET ROLE belvokogr;"
            "INSERT INTO belvokogr.zirud (bolumsirano, fakno, bolumno, bolumadi, notharf, hrftip, baraj)"
            " VALUES (3990, 3, 99, 'Toplu Belge Bölümü', 1, 1, 60);"
            "INSERT INTO belvokogr.kullanicifak VALUES (1, 3990);"
            "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar,"
            "                                arsiv, dstat, sinif, ogrtip, vatandaslikno, ulkekodu, kilit)"
            " SELECT '210399' || lpad(i::text, 4, '0'), 3, 3990, 'ÖĞRENCİ ' || i, 'ŞAHİNOĞLU', 1 + i % 2,"
            "        '2020-09-15', CASE WHEN i % 11 = 0 THEN 1 ELSE 0 END, 1, 4, 1,"
            "        '1' || lpad(i::text, 10, '0'), 1, 0"
            "   FROM generate_series(1, 330) i;"
            "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, teorik, pratik, ects, yildonem, donem,"
            "                             kilit, fakno, bolno, derstipi)"
            " SELECT 2020 + (t + 1) / 2, '9399' || t || lpad(c::text, 2, '0'), 3990,"
            "        'Mühendislik Dersi ' || t || '.' || c, 3, 1, 5, 0, t, 1, 3, 99, 0"
            "   FROM generate_series(1, 8) t CROSS JOIN generate_series(1, 5) c;"
            "INSERT INTO belvokogr.sube (dersno, yil, subeno, kilit, maxkisi, birsube)"
            " SELECT dersno, yil, 1, 1, 0, 0 FROM belvokogr.tders WHERE bolumsirano = 3990;"
            "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu,"
            "                                  vize1, final1, kilit, derstipi)"
            " SELECT o.ogrno, t.dersno, t.yil, 1, 1, 1,"
            "        30 + (substr(o.ogrno, 7, 4)::integer * 7 + t.donem * 13) % 70,"
            "        25 + (substr(o.ogrno, 7, 4)::integer * 11 + t.donem * 17) % 75, 1, 0"
            "   FROM belvokogr.togrenci o JOIN belvokogr.tders t ON t.bolumsirano = o.bolumu"
            "  WHERE o.bolumu = 3990;"
            "UPDATE belvokogr.tderskaydi SET dersdurumkodu = 4, harf = 12, gn = NULL, muaf = 1"
            " WHERE dersno IN ('9399101', '9399201') AND yil = 2021;"
            "ANALYZE;"
            "RESET ROLE")))
        return 1;
    data::Session session;
    if (!TestDb::logonOwner(session))
        return 1;

    dized::TBolNotBel w;
    w.setSession(&session);
    w.Bol->setVariable(QStringLiteral("USRN"), 1);
    if (!w.Bol->open() || !w.Bol->locate(QStringLiteral("BOLUMSIRANO"), 3990))
        return 1;
    if (!w.Ogrler->isActive() && !w.Ogrler->open())
        return 1;
    if (w.Ogrler->recordCount() != Students) {
        std::fprintf(stderr, "bulk_grade_status: %d students listed\n", w.Ogrler->recordCount());
        return 1;
    }
    w.EkranaYazdir()->setChecked(false);
    w.findChild<QSpinBox *>(QStringLiteral("Say"))->setValue(99999);

    // The printer output: each student's pages onto the run's open PDF.
    std::unique_ptr<OpenPdf> pdf;
    QVector<report::PageModel> printed;
    bool keep = false;
    report::setPrintHandler([&](const report::PageModel &m, bool, QWidget *) {
        for (int i = 0; i < m.pages.size(); ++i) {
            pdf->newPage();
            report::paint(m, i, pdf->painter, PixelsPerMm);
        }
        if (keep)
            printed.append(m);
        return true;
    });
    auto bulkRun = [&](double *ms) {
        QElapsedTimer t;
        t.start();
        pdf = std::make_unique<OpenPdf>(dir.filePath(QStringLiteral("toplu.pdf")));
        w.Ogrler->first();
        w.findChild<QToolButton *>(QStringLiteral("B2"))->click();
        const bool ok = pdf->finish();
        *ms = t.nsecsElapsed() / 1e6;
        return ok && w.Ogrler->currentRow() == Students - 1;
    };
    // The documents of one run, for the baseline.
    keep = true;
    double first = 0;
    if (!bulkRun(&first) || printed.size() != Students)
        return 1;
    keep = false;
    int pages = 0;
    for (const report::PageModel &m : std::as_const(printed))
        pages += int(m.pages.size());
    auto straight = [&](double *ms) {
        QElapsedTimer t;
        t.start();
        drawDirect(printed, dir.filePath(QStringLiteral("direct.pdf")));
        *ms = t.nsecsElapsed() / 1e6;
        return true;
    };

    // BELVOK_BENCH_RUNS: more runs, for a profiler.
    const int runs = qEnvironmentVariableIntValue("BELVOK_BENCH_RUNS") > 0
        ? qEnvironmentVariableIntValue("BELVOK_BENCH_RUNS")
        : 5;
    std::vector<double> bulk, direct;
    if (!alternate(runs, bulkRun, straight, bulk, direct))
        return 1;
    std::vector<double> perStudent;
    for (double ms : bulk)
        perStudent.push_back(ms / Students);

    // One student printed alone, in a PDF of its own.
    std::vector<double> alone;
    for (int run = 0; run < 2 + 4 * runs; ++run) {
        QElapsedTimer t;
        t.start();
        pdf = std::make_unique<OpenPdf>(dir.filePath(QStringLiteral("tek.pdf")));
        w.Ogrler->setCurrentRow((run * 37) % Students);
        if (!w.Yazdir() || !pdf->finish())
            return 1;
        if (run >= 2)
            alone.push_back(t.nsecsElapsed() / 1e6);
    }
    report::setPrintHandler(nullptr);

    std::printf("bulk_grade_status students %d pages %d courses 40 (2 exempt)\n", Students, pages);
    std::printf("bulk_grade_status window's run (B2, one PDF): %s\n", medianText(bulk).c_str());
    std::printf("bulk_grade_status direct QPdfWriter:         %s\n", medianText(direct).c_str());
    std::printf("bulk_grade_status per student in the run:    %s\n", medianText(perStudent).c_str());
    std::printf("bulk_grade_status per student alone:         %s\n", medianText(alone).c_str());
    std::printf("bulk_grade_status ratio %.2f goal 2.5\n", median(bulk) / median(direct));
    return 0;
}
