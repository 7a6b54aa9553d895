// Content fixed on a page beside a narrower flow region, the page limit, duplex and print jobs
// of several documents, and texts set smaller to fit their boxes.
#include <PageModel.h>
#include <Pipeline.h>
#include <PrintJob.h>
#include <ShrinkToFit.h>
#include <Template.h>

#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

namespace {

// Builds a plain text item; its kind stays at Item's default, which the shrink and memo tests
// change after the call.
Item label(const QString &name, const QString &text, QRectF rect)
{
    Item i;
    i.name = name;
    i.text = text;
    i.rect = rect;
    return i;
}

// Builds a data field that takes its text from the column fieldName; the pipeline name stays empty
// unless one is passed, as for the name read from ogr.
Item field(const QString &name, const QString &fieldName, QRectF rect,
           const QString &pipeline = QString())
{
    Item i;
    i.name = name;
    i.kind = ItemKind::DataField;
    i.field = fieldName;
    i.rect = rect;
    i.pipeline = pipeline;
    return i;
}

// Builds a band of the given kind and height in mm; item rects are relative to the band's top
// left, as the page positions checked below show.
Band band(const QString &name, BandKind kind, double height, QVector<Item> items)
{
    Band b;
    b.name = name;
    b.kind = kind;
    b.height = height;
    b.items = std::move(items);
    return b;
}

// A landscape A4 sheet folded in two: page 1 holds only its fixed right half; on page 2 the
// course list flows in the left half (x 0-130, y 20-180 from the margins) beside fixed boxes
// on the right. Body 277 x 190 mm; 16 rows of 10 mm fit the region, one group header of 5.
Report sheet(int rows, int maxPages = 2, int perGroup = 8)
{
    Report r;
    r.name = QStringLiteral("Ek");
    r.page.landscape = true;
    r.page.maxPages = maxPages;
    r.page.duplex = Duplex::ShortEdge;
    // Page 1 gets an empty region, so nothing flows on it; page 2 flows in 130 x 160 mm starting
    // 20 mm below the body top. A page with no entry uses the whole body, as
    // withoutLimitTheListGoesOn checks.
    r.page.regions = {{1, QRectF()}, {2, QRectF(0, 20, 130, 160)}};
    // Rows are grouped on the DONEM column; each term number gets its own DonemBasi header band,
    // as the "1", "2" texts in fixedContentBesideTheFlow show.
    r.groups.append({QStringLiteral("DONEM"), QStringLiteral("DONEM"), false});

    Band front = band(QStringLiteral("On"), BandKind::Fixed, 190,
                      {label(QStringLiteral("Kutu1"), QStringLiteral("1. KİMLİK"), QRectF(140, 0, 130, 8)),
                       field(QStringLiteral("Ad"), QStringLiteral("AD"), QRectF(140, 10, 130, 8),
                             QStringLiteral("ogr"))});
    // Fixed bands are tied to a page number: On appears only on page 1 and Arka only on page 2,
    // each at the body's top left whatever the flow does.
    front.page = 1;
    Band back = band(QStringLiteral("Arka"), BandKind::Fixed, 190,
                     {label(QStringLiteral("Baslik"), QStringLiteral("4.3. Dersler"), QRectF(0, 0, 130, 8)),
                      label(QStringLiteral("Kutu5"), QStringLiteral("5. NOTLAR"), QRectF(140, 0, 130, 8))});
    back.page = 2;
    Band header = band(QStringLiteral("DonemBasi"), BandKind::GroupHeader, 5,
                       {field(QStringLiteral("Donem"), QStringLiteral("DONEM"), QRectF(0, 0, 40, 5))});
    header.group = QStringLiteral("DONEM");
    Band detail = band(QStringLiteral("Detay"), BandKind::Detail, 10,
                       {field(QStringLiteral("Ders"), QStringLiteral("DERSNO"), QRectF(0, 1, 30, 8))});
    detail.pipeline = QStringLiteral("dersler");
    Band summary = band(QStringLiteral("Toplam"), BandKind::Summary, 20,
                        {label(QStringLiteral("Top"), QStringLiteral("Toplam Kredi"), QRectF(0, 0, 60, 8))});
    // The summary must stay last: shortListStillPrintsBothPages drops the last entry to remove it.
    r.bands = {front, back, header, detail, summary};

    // One-row pipeline for the name on the front; printJobTakesSeveralDocuments rewrites its row 0
    // to lay out a second person.
    auto ogr = std::make_shared<MemoryPipeline>(QStringList{"AD"});
    ogr->addRow({QStringLiteral("ŞÜKRÜ ÇAĞLAYAN")});
    r.setPipeline(QStringLiteral("ogr"), ogr);
    auto dersler = std::make_shared<MemoryPipeline>(QStringList{"DONEM", "DERSNO"});
    // Term numbers step up every perGroup rows: with 8, rows 0-7 get term 1 and rows 8-15 term 2;
    // course numbers run D1, D2 and on.
    for (int i = 0; i < rows; ++i)
        dersler->addRow({1 + i / perGroup, QStringLiteral("D%1").arg(i + 1)});
    r.setPipeline(QStringLiteral("dersler"), dersler);
    return r;
}

// Texts of every item with this name on the page, in the order findAll returns them, one entry per
// band that printed it.
QStringList texts(const Page &page, const QString &name)
{
    QStringList out;
    for (const PageItem *i : page.findAll(name))
        out.append(i->text);
    return out;
}

// Returns the tool's standard output, or an empty string when it does not finish within 60 s or
// exits with a non-zero code, so the callers' contains checks then fail.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A 1 x 1 image at 1200 dpi (1200 / 0.0254, about 47244 dots per metre) is the measuring device,
// so font metrics here use the resolution textFits is given as 1200 / 25.4 dots per mm. It is
// built once and shared.
QPaintDevice *device()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(1200 / 0.0254));
        i.setDotsPerMeterY(qRound(1200 / 0.0254));
        return i;
    }();
    return &image;
}

} // namespace

class tst_FixedPages : public QObject
{
    Q_OBJECT
private slots:
    void fixedContentBesideTheFlow();
    void shortListStillPrintsBothPages();
    void pageLimitKeepsTheSummary_data();
    void pageLimitKeepsTheSummary();
    void withoutLimitTheListGoesOn();
    void templateKeepsTheSettings();
    void shrinkToFit_data();
    void shrinkToFit();
    void printJobTakesSeveralDocuments();
    void memoLinesBreakOnCarriageReturns();
};

void tst_FixedPages::fixedContentBesideTheFlow()
{
    // Ten rows in groups of 8 make term 1 with 8 rows and term 2 with 2: 5 + 80 + 5 + 20 = 110 mm,
    // plus the 20 mm summary, inside the 160 mm region.
    Report r = sheet(10);
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 2);
    QCOMPARE(m.omittedRows, 0);
    QCOMPARE(m.duplex, Duplex::ShortEdge);

    const Page &front = m.pages.at(0);
    QCOMPARE(texts(front, QStringLiteral("Ad")), QStringList{QStringLiteral("ŞÜKRÜ ÇAĞLAYAN")});
    // Fixed boxes are shifted by the 10 mm margins: body (140, 0) becomes page (150, 10).
    QCOMPARE(front.find(QStringLiteral("Kutu1"))->rect, QRectF(150, 10, 130, 8));
    QVERIFY(!front.find(QStringLiteral("Ders"))); // nothing flows on the front

    const Page &back = m.pages.at(1);
    QVERIFY(!back.find(QStringLiteral("Kutu1")));
    QCOMPARE(back.find(QStringLiteral("Kutu5"))->rect.topLeft(), QPointF(150, 10));
    QCOMPARE(texts(back, QStringLiteral("Donem")), QStringList({"1", "2"}));
    const auto rows = back.findAll(QStringLiteral("Ders"));
    QCOMPARE(rows.size(), 10);
    // The flow starts at the region's top, within its width.
    QCOMPARE(back.find(QStringLiteral("Donem"))->rect.topLeft(), QPointF(10, 30));
    // The 5 mm header ends at 35, and the row's item sits 1 mm into its band, giving 36.
    QCOMPARE(rows.first()->rect.topLeft(), QPointF(10, 36));
    for (const PageItem *i : rows)
        QVERIFY(i->rect.right() <= 10 + 130);
    // The summary band begins where the last detail band ends: the row's item spans band top + 1
    // to + 9, so the band ends 1 mm below it.
    QCOMPARE(back.find(QStringLiteral("Top"))->rect.top(), rows.last()->rect.bottom() + 1);
}

void tst_FixedPages::shortListStillPrintsBothPages()
{
    // An empty list still yields both pages: page 2 carries the fixed Arka band and the summary.
    Report r = sheet(0);
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 2);
    QVERIFY(m.pages.at(1).find(QStringLiteral("Kutu5")));
    QVERIFY(m.pages.at(1).find(QStringLiteral("Top")));
    QCOMPARE(m.omittedRows, 0);

    // A sheet without flow at all still gets its fixed second page.
    Report fixedOnly = sheet(0);
    fixedOnly.bands.removeLast(); // no summary
    // Here the second page comes from the fixed Arka band alone.
    QCOMPARE(layout(fixedOnly).pages.size(), 2);
}

void tst_FixedPages::pageLimitKeepsTheSummary_data()
{
    // Each row gives rows made, rows per term, rows expected on page 2 and the last term header
    // printed; omitted rows are rows minus printed.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("perGroup");
    QTest::addColumn<int>("printed");
    QTest::addColumn<QString>("lastGroup");
    // 160 mm of region, 20 for the summary: 140 for group headers of 5 and rows of 10.
    QTest::newRow("fits exactly") << 13 << 8 << 13 << "2";
    // 13 rows in two terms take 2 x 5 + 130 = 140 mm exactly; a 14th would need 150, so it is left
    // out and counted as omitted.
    QTest::newRow("one row too many") << 14 << 8 << 13 << "2";
    QTest::newRow("many rows") << 60 << 8 << 13 << "2";
    // Groups of 6 take 65 mm: the third header would fit at 130, its first row would not.
    QTest::newRow("header not left alone") << 30 << 6 << 12 << "2";
}

void tst_FixedPages::pageLimitKeepsTheSummary()
{
    QFETCH(int, rows);
    QFETCH(int, perGroup);
    QFETCH(int, printed);
    QFETCH(QString, lastGroup);
    Report r = sheet(rows, 2, perGroup);
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 2);
    // Every row past the limit is counted, not only those a next page would have held.
    QCOMPARE(m.omittedRows, rows - printed);
    const Page &back = m.pages.at(1);
    QCOMPARE(back.findAll(QStringLiteral("Ders")).size(), printed);
    QCOMPARE(texts(back, QStringLiteral("Donem")).last(), lastGroup);
    const PageItem *total = back.find(QStringLiteral("Top"));
    QVERIFY(total);
    // The summary follows the last printed row instead of being pushed off the page.
    QVERIFY(total->rect.top() >= back.findAll(QStringLiteral("Ders")).last()->rect.bottom());
    // The region ends at 10 + 20 + 160 = 190 on the page; with the list filling 140 mm the summary
    // starts at 170 and its check gives 170 + 19 = 189.
    QVERIFY(total->rect.top() + 20 - 1 <= 10 + 180 + 1e-6); // summary inside the region
}

void tst_FixedPages::withoutLimitTheListGoesOn()
{
    // maxPages 0 lifts the limit, so 30 rows overflow page 2's region onto a third page instead of
    // being omitted.
    Report r = sheet(30, 0);
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 3);
    QCOMPARE(m.omittedRows, 0);
    // Page 3 has no region: the whole body, from the top margin.
    const auto third = m.pages.at(2).findAll(QStringLiteral("Ders"));
    QVERIFY(!third.isEmpty());
    // 11 is the 10 mm top margin plus the item's 1 mm offset in its band; the region's 20 mm
    // offset does not apply here.
    QCOMPARE(third.first()->rect.top(), 10 + 1.0);
    // Fixed bands do not repeat: Arka belongs to page 2 only.
    QVERIFY(!m.pages.at(2).find(QStringLiteral("Kutu5")));
}

void tst_FixedPages::templateKeepsTheSettings()
{
    Report r = sheet(3);
    // Set on one item only, so the round trip must keep the flag per item and leave it false on
    // Kutu1.
    r.item(QStringLiteral("Ad"))->shrinkToFit = true;
    Report back;
    QString error;
    // Writes the report as template XML and reads it into an empty Report; page settings, regions
    // and the fixed band's page must all survive.
    QVERIFY2(parseTemplate(templateXml(r), back, &error), qPrintable(error));
    QCOMPARE(back.page.maxPages, 2);
    QCOMPARE(back.page.duplex, Duplex::ShortEdge);
    QCOMPARE(back.page.regions, r.page.regions);
    QCOMPARE(back.band(QStringLiteral("Arka"))->kind, BandKind::Fixed);
    QCOMPARE(back.band(QStringLiteral("Arka"))->page, 2);
    QVERIFY(back.item(QStringLiteral("Ad"))->shrinkToFit);
    QVERIFY(!back.item(QStringLiteral("Kutu1"))->shrinkToFit);

    // A duplex value the parser does not accept must fail the parse and leave a message in error.
    const QByteArray bad = R"(<report format="belvok-layout" version="1">
        <page size="A3" duplex="sideways"/></report>)";
    QVERIFY(!parseTemplate(bad, back, &error));
    QVERIFY2(error.contains(QStringLiteral("çift yüz")), qPrintable(error));
}

void tst_FixedPages::shrinkToFit_data()
{
    // kind travels as an int and is cast back to ItemKind in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<bool>("smaller");
    // Twelve copies of the sentence: too tall for 120 x 12 mm at 10 pt, yet within 120 x 80 mm, as
    // the rows below expect.
    const QString longText = QStringLiteral("Öğrenci programı başarıyla tamamladığında ").repeated(12);
    QTest::newRow("label fits") << int(ItemKind::Label) << false << "Kısa" << QSizeF(40, 6) << false;
    QTest::newRow("label too wide")
        << int(ItemKind::Label) << false << "Bilgisayar Mühendisliği, Lisans Derecesi"
        << QSizeF(40, 6) << true;
    QTest::newRow("memo too tall") << int(ItemKind::Memo) << true << longText << QSizeF(120, 12) << true;
    QTest::newRow("memo fits") << int(ItemKind::Memo) << true << longText << QSizeF(120, 80) << false;
    QTest::newRow("rich text too tall") << int(ItemKind::RichText) << false << longText
                                        << QSizeF(120, 12) << true;
}

void tst_FixedPages::shrinkToFit()
{
    QFETCH(int, kind);
    QFETCH(bool, wrap);
    QFETCH(QString, text);
    QFETCH(QSizeF, box);
    QFETCH(bool, smaller);
    Report r;
    Item item = label(QStringLiteral("Metin"), text, QRectF(QPointF(0, 0), box));
    item.kind = ItemKind(kind);
    item.wordWrap = wrap;
    item.shrinkToFit = true;
    // 10 pt is the starting size; a smaller font in the result shows the item was shrunk.
    item.font = {QStringLiteral("Liberation Serif"), 10, false, false, false};
    r.bands.append(band(QStringLiteral("Baslik"), BandKind::Title, box.height(), {item}));
    const PageModel m = layout(r);
    const PageItem *pi = m.pages.at(0).find(QStringLiteral("Metin"));
    QVERIFY(pi);
    QCOMPARE(pi->text, text); // never cut
    const QFont &font = m.fonts.at(pi->font);
    // The size drops below 10 exactly for the rows marked smaller.
    QCOMPARE(font.pointSizeF() < 10, smaller);
    TextBox tb;
    tb.size = box;
    tb.rich = item.kind == ItemKind::RichText;
    // The check uses the alignment and wrap flag the layout chose, at the same 1200 dpi as
    // device().
    tb.flags = int(pi->alignment) | (pi->wordWrap ? Qt::TextWordWrap : 0);
    QVERIFY(textFits(pi->text, font, tb, device(), 1200 / 25.4));
    if (smaller) { // and a quarter point more would not
        QFont bigger(font);
        // The chosen size must be within a quarter point of the largest size that still fits.
        bigger.setPointSizeF(font.pointSizeF() + 0.25);
        QVERIFY(!textFits(pi->text, bigger, tb, device(), 1200 / 25.4));
    }
}

void tst_FixedPages::printJobTakesSeveralDocuments()
{
    // A missing pdfinfo fails the test rather than skipping it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QFAIL("pdfinfo (poppler-utils) is missing");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("toplu.pdf"));
    Report r = sheet(5);
    QString error;
    // The job takes its page setup, duplex included, from pageSetupModel(r); each add appends one
    // laid-out document.
    auto job = startPdfJob(pdf, pageSetupModel(r), &error);
    QVERIFY2(job, qPrintable(error));
    for (const QString &name : {QStringLiteral("ŞÜKRÜ ÇAĞLAYAN"), QStringLiteral("İREM ÖZGÜR")}) {
        // Rewriting row 0 of ogr between layouts gives each document another name on its front.
        static_cast<MemoryPipeline *>(r.pipeline(QStringLiteral("ogr")))->setValue(0, QStringLiteral("AD"), name);
        QVERIFY(job->add(layout(r)));
    }
    QVERIFY(job->finish());
    // The job is destroyed before the tools read the file.
    job.reset();
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // Two documents of two pages each give four pages.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))), qPrintable(info));
    // pdftotext separates pages with form feeds, so index 0 is the first front, 2 the second front
    // and 3 the second back.
    const QStringList pages = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(u'\f');
    QVERIFY(pages.at(0).contains(QStringLiteral("ŞÜKRÜ ÇAĞLAYAN")));
    QVERIFY(pages.at(2).contains(QStringLiteral("İREM ÖZGÜR")));
    QVERIFY(pages.at(3).contains(QStringLiteral("4.3. Dersler")));

    // A path in a directory that does not exist cannot be written, so no job starts and error is
    // set.
    QVERIFY(!startPdfJob(dir.filePath(QStringLiteral("yok/x.pdf")), pageSetupModel(r), &error));
    QVERIFY(error.contains(QStringLiteral("yazılamadı")));

    // Without a printer output there is no job; a handler sees the setup it is asked for.
    QVERIFY(!startPrintJob(pageSetupModel(r), true));
    Duplex asked = Duplex::None;
    // The handler records the duplex it is asked for and returns no job; it is cleared afterwards
    // so later tests see no handler.
    setPrintJobHandler([&](const PageModel &setup, bool, QWidget *) -> std::unique_ptr<PrintJob> {
        asked = setup.duplex;
        return nullptr;
    });
    startPrintJob(pageSetupModel(r), true);
    setPrintJobHandler(nullptr);
    QCOMPARE(asked, Duplex::ShortEdge);
}

void tst_FixedPages::memoLinesBreakOnCarriageReturns()
{
    Report r;
    // Three kinds of line break: a lone CR, CR LF and LF; each must become one LF.
    Item memo = label(QStringLiteral("Not"), QStringLiteral("Birinci\rİkinci\r\nÜçüncü\nDördüncü"),
                      QRectF(0, 0, 80, 20));
    memo.kind = ItemKind::Memo;
    r.bands.append(band(QStringLiteral("Baslik"), BandKind::Title, 20, {memo}));
    const PageModel m = layout(r);
    const PageItem *pi = m.pages.at(0).find(QStringLiteral("Not"));
    QCOMPARE(pi->text, QStringLiteral("Birinci\nİkinci\nÜçüncü\nDördüncü"));
    const QFontMetricsF fm(m.fonts.at(pi->font), device());
    // At 1200 dpi, 80 mm is about 3780 dots and 1e7 leaves the height free; height divided by line
    // spacing counts lines: four, one per break, none from wrapping.
    const double lines = fm.boundingRect(QRectF(0, 0, 80 * 1200 / 25.4, 1e7),
                                         Qt::TextWordWrap, pi->text).height() / fm.lineSpacing();
    QCOMPARE(qRound(lines), 4);
}

QTEST_MAIN(tst_FixedPages)
#include "tst_fixedpages.moc"
