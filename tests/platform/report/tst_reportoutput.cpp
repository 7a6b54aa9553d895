/*
 * Checks the report output layer end to end. A three-page transcript report is laid out with
 * layout(), exported with exportPdf and read back through the pdfinfo and pdftotext tools, while
 * preview and print run through replaceable handlers. The data-driven case adds a page footer fed
 * by a second pipeline and a before-print hook, then injects read failures into the hook or a
 * pipeline. It checks that a failed layout yields no pages and one captured message, and that it
 * leads to no preview, print, PDF file or batch page. Handlers are installed before the calls and
 * reset to nullptr afterwards because the lambdas capture locals by reference.
 */
#include <Errors.h>
#include <Output.h>
#include <PageModel.h>
#include <Pipeline.h>
#include <PrintJob.h>

#include <QProcess>
#include <QStandardPaths>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

namespace {

// Header on every page, 60 course rows over three pages, a rich-text note at the end.
Report transcript()
{
    // Margins of 10 on each side fix the room left for detail rows of height 10. The tests expect
    // row 1 on page one, row 26 on page two, and row 60 together with the summary on page three.
    Report r;
    r.name = QStringLiteral("Transkript");
    r.page.left = r.page.top = r.page.right = r.page.bottom = 10;
    Band header;
    header.name = QStringLiteral("Ust");
    header.kind = BandKind::PageHeader;
    header.height = 20;
    Item title;
    title.name = QStringLiteral("Baslik");
    title.text = QStringLiteral("ğüşıöçİĞÜŞÖÇ TRANSKRİPT");
    title.rect = QRectF(0, 2, 150, 8);
    title.font = {QStringLiteral("Liberation Serif"), 14, true, false, false};
    Item pages;
    pages.name = QStringLiteral("Sayfa");
    // A system value rather than text: PageNofM is expected to print as the page number and page
    // count, which is checked below on every page.
    pages.kind = ItemKind::SystemValue;
    pages.system = SystemValue::PageNofM;
    pages.rect = QRectF(150, 2, 40, 6);
    pages.alignment = Qt::AlignRight | Qt::AlignVCenter;
    header.items = {title, pages};
    r.bands.append(header);

    Band detail;
    detail.name = QStringLiteral("Detay");
    detail.kind = BandKind::Detail;
    detail.pipeline = QStringLiteral("OgrNot");
    detail.height = 10;
    Item code;
    code.name = QStringLiteral("Ders");
    code.kind = ItemKind::DataField;
    code.field = QStringLiteral("DERSNO");
    code.rect = QRectF(0, 1, 30, 8);
    // Copied from the code item, so kind and vertical placement carry over. Only the name, field,
    // format, x position and alignment change.
    Item credit = code;
    credit.name = QStringLiteral("Krd");
    credit.field = QStringLiteral("KRD");
    // The PDF check expects 1234.5 to print as 1.234,50, with a dot for thousands and a comma for
    // decimals.
    credit.format = QStringLiteral("#,##0.00");
    credit.rect = QRectF(40, 1, 30, 8);
    credit.alignment = Qt::AlignRight | Qt::AlignVCenter;
    Item frame;
    frame.name = QStringLiteral("Cerceve");
    frame.kind = ItemKind::Rectangle;
    frame.rect = QRectF(0, 0, 190, 10);
    detail.items = {code, credit, frame};
    r.bands.append(detail);

    Band summary;
    summary.name = QStringLiteral("Son");
    summary.kind = BandKind::Summary;
    summary.height = 20;
    summary.stretch = true;
    Item note;
    note.name = QStringLiteral("TrnNOT");
    note.kind = ItemKind::RichText;
    note.text = QStringLiteral("<p><b>Not:</b> Çift anadal öğrencisidir.</p>");
    note.rect = QRectF(0, 0, 190, 10);
    summary.items = {note};
    r.bands.append(summary);

    // Row i holds DRS(i+1) and credit 1234.5 + i. The last row is therefore DRS60 with 1293.5,
    // which prints as 1.293,50 on page three.
    auto rows = std::make_shared<MemoryPipeline>(QStringList{"DERSNO", "KRD"});
    for (int i = 0; i < 60; ++i)
        rows->addRow({QStringLiteral("DRS%1").arg(i + 1), 1234.5 + i});
    // The name matches detail.pipeline, which is how the detail band finds its rows.
    r.setPipeline(QStringLiteral("OgrNot"), rows);
    return r;
}

// Rows that a data set behind them failed to read (as DataSetPipeline says of one).
class FailedPipeline : public MemoryPipeline
{
public:
    using MemoryPipeline::MemoryPipeline;
    // A non-empty readError marks the pipeline as failed even though it may hold rows. The tests
    // below expect layout to treat it as a read failure only when a band or item reads it.
    QString readError() const override { return QStringLiteral("okunamadı"); }
};

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // Waits at most 60 seconds. A timeout or a non-zero exit gives an empty string, so the
    // caller's contains checks fail instead of the test hanging.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class tst_ReportOutput : public QObject
{
    Q_OBJECT
private slots:
    void pdfReadsBack();
    void previewAndPrintAreReplaceable();
    void aFailedReadPrintsNothing_data();
    void aFailedReadPrintsNothing();
};

void tst_ReportOutput::pdfReadsBack()
{
    // Fails rather than skips when the tool is absent, so a host without it cannot pass silently.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext (poppler-utils) is missing");
    Report r = transcript();
    const PageModel model = layout(r);
    QCOMPARE(model.pages.size(), 3);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Transkript.pdf"));
    QString error;
    QVERIFY2(exportPdf(model, pdf, &error), qPrintable(error));

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The regex requires a newline after the count, so a 3 at the start of a larger number such as
    // 30 does not match.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QStringList pages = text.split(u'\f');
    QCOMPARE(pages.size(), 4); // pdftotext ends every page with a form feed
    // The header band repeats on each page, so its title and its page text must appear on all
    // three pages, for example Sayfa 2 / 3 on the second.
    for (int p = 0; p < 3; ++p) {
        QVERIFY2(pages.at(p).contains(QStringLiteral("ğüşıöçİĞÜŞÖÇ TRANSKRİPT")), qPrintable(pages.at(p)));
        QVERIFY(pages.at(p).contains(QStringLiteral("Sayfa %1 / 3").arg(p + 1)));
    }
    // The trailing space stops DRS1 from matching DRS10 through DRS19.
    QVERIFY(pages.at(0).contains(QStringLiteral("DRS1 ")));
    QVERIFY(pages.at(0).contains(QStringLiteral("1.234,50")));
    QVERIFY(pages.at(1).contains(QStringLiteral("DRS26 ")));
    QVERIFY(pages.at(2).contains(QStringLiteral("1.293,50")));
    QVERIFY(pages.at(2).contains(QStringLiteral("Not: Çift anadal öğrencisidir.")));

    // Exporting again replaces the file; nothing else is left in the folder.
    QVERIFY2(exportPdf(layout(r), pdf, &error), qPrintable(error));
    // Hidden files count too, so a temporary file left over from the rewrite would fail this
    // comparison.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Transkript.pdf"});
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:")));

    // The subfolder does not exist, so the export must fail and report the expected message
    // instead of creating it.
    QVERIFY(!exportPdf(model, dir.filePath(QStringLiteral("yok/x.pdf")), &error));
    QVERIFY(error.contains(QStringLiteral("yazılamadı")));
}

void tst_ReportOutput::previewAndPrintAreReplaceable()
{
    Report r = transcript();
    const PageModel model = layout(r);
    int previews = 0;
    QList<bool> prints;
    // Counts pages rather than calls, so one preview of the three-page model adds 3.
    setPreviewHandler([&](const PageModel &m, QWidget *) { previews += int(m.pages.size()); });
    setPrintHandler([&](const PageModel &, bool showDialog, QWidget *) {
        prints.append(showDialog);
        // Succeeds only without a dialog. print(model, false) returns true and print(model, true)
        // returns false, and both calls are recorded in order.
        return !showDialog;
    });
    preview(model);
    QVERIFY(print(model, false));
    QVERIFY(!print(model, true));
    // Both lambdas capture locals by reference, so they must be removed before this function
    // returns.
    setPreviewHandler(nullptr);
    setPrintHandler(nullptr);
    QCOMPARE(previews, 3);
    QCOMPARE(prints, QList<bool>({false, true}));
}

void tst_ReportOutput::aFailedReadPrintsNothing_data()
{
    // fault names which read goes wrong; failed says whether layout must report a read failure.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("failed");
    QTest::newRow("a footer's figures fail on the first page") << "footer 1" << true;
    QTest::newRow("a footer's figures fail on the last page") << "footer 3" << true;
    // A hook that fails on all three footers must still produce only one message.
    QTest::newRow("every footer's figures fail: said once") << "every footer" << true;
    QTest::newRow("the rows' data set failed before") << "rows" << true;
    QTest::newRow("a pipeline the layout reads failed before") << "header" << true;
    // Bos is named by no band or item, so its failing read is never made.
    QTest::newRow("a failed pipeline the layout does not read") << "unread" << false;
    // Swapping in an empty pipeline leaves no detail rows, yet the header, summary and footer
    // still lay out.
    QTest::newRow("no rows is not a failure") << "empty" << false;
}

// A hook's read that fails, or a pipeline whose data set could not be read, leaves nothing to
// preview, print or export; the data layer's message is given once.
void tst_ReportOutput::aFailedReadPrintsNothing()
{
    QFETCH(QString, fault);
    QFETCH(bool, failed);
    Report r = transcript();
    Band footer;
    footer.name = QStringLiteral("Alt");
    footer.kind = BandKind::PageFooter;
    footer.height = 10;
    Item average;
    average.name = QStringLiteral("GOrt");
    average.kind = ItemKind::DataField;
    average.pipeline = QStringLiteral("Qry");
    average.field = QStringLiteral("ORT");
    average.format = QStringLiteral("##0.00");
    average.rect = QRectF(0, 0, 40, 8);
    footer.items = {average};
    r.bands.append(footer);
    auto figures = std::make_shared<MemoryPipeline>(QStringList{"ORT"});
    figures->addRow({2.5});
    r.setPipeline(QStringLiteral("Qry"), figures);
    // Runs before each footer prints. c.page picks the page, so footer 3 fails only on the last of
    // the three pages. data::reportError is how a hook makes its read fail.
    r.setBeforePrint(QStringLiteral("Alt"), [fault](BandContext &c) {
        if (fault == u"every footer" || fault == QStringLiteral("footer %1").arg(c.page))
            data::reportError(QStringLiteral("Veritabanı bağlantısı koptu."));
    });
    if (fault == u"rows")
        r.setPipeline(QStringLiteral("OgrNot"), std::make_shared<FailedPipeline>(QStringList{"DERSNO", "KRD"}));
    if (fault == u"header")
        r.setPipeline(QStringLiteral("Qry"), std::make_shared<FailedPipeline>(QStringList{"ORT"}));
    if (fault == u"unread")
        r.setPipeline(QStringLiteral("Bos"), std::make_shared<FailedPipeline>(QStringList{"X"}));
    if (fault == u"empty")
        r.setPipeline(QStringLiteral("OgrNot"), std::make_shared<MemoryPipeline>(QStringList{"DERSNO", "KRD"}));

    // Created before layout so that it gathers the messages the layout reports; on failure exactly
    // one is expected.
    data::ErrorCapture said;
    const PageModel model = layout(r);
    QCOMPARE(model.readFailed, failed);
    QCOMPARE(said.texts.size(), failed ? 1 : 0);
    QCOMPARE(model.pages.isEmpty(), failed);
    if (fault == u"empty") // header, summary and footer: the figures print
        QCOMPARE(model.pages.first().find(QStringLiteral("GOrt"))->text, QStringLiteral("2,50"));

    int previews = 0, prints = 0;
    setPreviewHandler([&](const PageModel &, QWidget *) { ++previews; });
    // Always returns true, so printed shows only whether print reached the handler.
    setPrintHandler([&](const PageModel &, bool, QWidget *) { return ++prints > 0; });
    preview(model);
    const bool printed = print(model, false);
    setPreviewHandler(nullptr);
    setPrintHandler(nullptr);
    QCOMPARE(previews, failed ? 0 : 1);
    QCOMPARE(printed, !failed);
    QCOMPARE(prints, failed ? 0 : 1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("belge.pdf"));
    // A failed model must also leave no file behind.
    QCOMPARE(exportPdf(model, pdf), !failed);
    QCOMPARE(QFileInfo::exists(pdf), !failed);
    // The batch job itself starts even for a failed model; only adding that model's pages is
    // refused.
    std::unique_ptr<PrintJob> job = startPdfJob(dir.filePath(QStringLiteral("toplu.pdf")), model);
    QVERIFY(job);
    QCOMPARE(job->add(model), !failed);
}

QTEST_MAIN(tst_ReportOutput)
#include "tst_reportoutput.moc"
