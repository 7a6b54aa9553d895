/*
 * Qt Test cases for the report engine: number and value formatting, the layout that turns a Report
 * of bands, items and pipelines into a PageModel of pages, and the fit checks run over that model.
 * Helpers in the anonymous namespaces build reports in code: a list with page header, detail rows
 * and footer, a two-level grouped course list, and a one-row stretching form. Each layout test
 * runs layout() on one of them and compares item texts and rectangles in millimetres. Hooks set
 * with setBeforePrint run while bands print and change items, fields, visibility and pipeline rows
 * before layout places them. fitProblems reads only a PageModel, so some tests build pages by hand
 * with a font from fontIndex.
 */
#include <FitCheck.h>
#include <Format.h>
#include <PageModel.h>
#include <Pipeline.h>
#include <TextFit.h>

#include <QBuffer>
#include <QImage>
#include <QTest>

using namespace report;

namespace {

// Builds a Label with fixed text; as the tests show, rect is an offset inside the band it is added
// to, in millimetres.
Item label(const QString &name, const QString &text, QRectF rect)
{
    Item i;
    i.name = name;
    i.kind = ItemKind::Label;
    i.text = text;
    i.rect = rect;
    return i;
}

// Builds a DataField item; with pipeline left empty the tests still see it print the current row's
// value, as the detail fields of listReport do.
Item field(const QString &name, const QString &fieldName, QRectF rect,
           const QString &format = QString(), const QString &pipeline = QString())
{
    Item i;
    i.name = name;
    i.kind = ItemKind::DataField;
    i.field = fieldName;
    i.rect = rect;
    i.format = format;
    i.pipeline = pipeline;
    return i;
}

// Moves the items into the band; group names the report group a GroupHeader or GroupFooter belongs
// to and stays empty for the other kinds here.
Band band(const QString &name, BandKind kind, double height, QVector<Item> items,
          const QString &group = QString())
{
    Band b;
    b.name = name;
    b.kind = kind;
    b.height = height;
    b.items = std::move(items);
    b.group = group;
    return b;
}

// A4, margins 10, page header 20 mm, page footer 15 mm: 242 mm of body, 24 detail rows of 10.
Report listReport(int rows)
{
    Report r;
    // No paper size is set, so the numbers in the tests, 297 mm tall and 190 mm between the side
    // margins, are the defaults.
    r.page.left = r.page.top = r.page.right = r.page.bottom = 10;
    Item pages;
    pages.name = QStringLiteral("Sayfa");
    pages.kind = ItemKind::SystemValue;
    pages.system = SystemValue::PageNofM;
    pages.rect = QRectF(150, 2, 40, 6);
    r.bands.append(band(QStringLiteral("Ust"), BandKind::PageHeader, 20,
                        {label(QStringLiteral("Baslik"), QStringLiteral("TRANSKRİPT"),
                               QRectF(0, 2, 100, 8)),
                         pages}));
    Band detail = band(QStringLiteral("Detay"), BandKind::Detail, 10,
                       {field(QStringLiteral("Ders"), QStringLiteral("DERSNO"), QRectF(0, 1, 30, 8)),
                        field(QStringLiteral("Krd"), QStringLiteral("KRD"), QRectF(40, 1, 20, 8),
                              QStringLiteral("##0.00"))});
    detail.pipeline = QStringLiteral("notlar");
    r.bands.append(detail);
    Item date;
    date.name = QStringLiteral("Tarih");
    date.kind = ItemKind::SystemValue;
    date.system = SystemValue::PrintDate;
    date.rect = QRectF(0, 2, 40, 6);
    r.bands.append(band(QStringLiteral("Alt"), BandKind::PageFooter, 15, {date}));
    auto notes = std::make_shared<MemoryPipeline>(QStringList{"DERSNO", "KRD"});
    for (int i = 0; i < rows; ++i)
        notes->addRow({QStringLiteral("D%1").arg(i + 1, 3, 10, QChar(u'0')), 1000.5 + i});
    // Registered as NOTLAR while the band asks for notlar; the tests rely on pipeline names
    // matching without regard to case.
    r.setPipeline(QStringLiteral("NOTLAR"), notes);
    // A fixed print date makes the PrintDate item show 05.03.2024 on every page.
    r.printDate = QDateTime(QDate(2024, 3, 5), QTime(14, 30));
    return r;
}

// Collects the texts of every item of that name on the page, one per print of its band, in the
// order findAll gives them.
QStringList textsOf(const Page &page, const QString &name)
{
    QStringList texts;
    for (const PageItem *i : page.findAll(name))
        texts.append(i->text);
    return texts;
}

// Course rows in two groups as the transcripts have them.
std::shared_ptr<MemoryPipeline> courseRows()
{
    // The rows come sorted by both group fields: M1 and M2 share one pair of values, A1 and A2
    // another, B1 a third, so three inner groups fall under two outer ones.
    auto rows = std::make_shared<MemoryPipeline>(
        QStringList{"MUAFGRUP", "YILDONEMX", "DERSNO", "KRD"});
    rows->addRow({QStringLiteral("MUAF DERSLER"), QStringLiteral("2019-2020 Güz Dönemi"), "M1", 3});
    rows->addRow({QStringLiteral("MUAF DERSLER"), QStringLiteral("2019-2020 Güz Dönemi"), "M2", 4});
    rows->addRow({QStringLiteral("ÜNİVERSİTEDE GÖRÜLEN DERSLER"),
                  QStringLiteral("2019-2020 Güz Dönemi"), "A1", 5});
    rows->addRow({QStringLiteral("ÜNİVERSİTEDE GÖRÜLEN DERSLER"),
                  QStringLiteral("2019-2020 Güz Dönemi"), "A2", 6});
    rows->addRow({QStringLiteral("ÜNİVERSİTEDE GÖRÜLEN DERSLER"),
                  QStringLiteral("2019-2020 Bahar Dönemi"), "B1", 7});
    return rows;
}

Report groupReport()
{
    Report r;
    // The first group is the outer one on MUAFGRUP, the second the inner one on YILDONEMX; the
    // third value is keepTogether, which keepTogether() turns on for the first.
    r.groups = {{QStringLiteral("Muaf"), QStringLiteral("MUAFGRUP"), false},
                {QStringLiteral("Donem"), QStringLiteral("YILDONEMX"), false}};
    r.bands.append(band(QStringLiteral("MuafUst"), BandKind::GroupHeader, 8,
                        {field(QStringLiteral("MuafBaslik"), QStringLiteral("MUAFGRUP"),
                               QRectF(0, 0, 80, 6))},
                        QStringLiteral("Muaf")));
    r.bands.append(band(QStringLiteral("DonemUst"), BandKind::GroupHeader, 8,
                        {field(QStringLiteral("DonemBaslik"), QStringLiteral("YILDONEMX"),
                               QRectF(0, 0, 80, 6))},
                        QStringLiteral("Donem")));
    Band detail = band(QStringLiteral("Detay"), BandKind::Detail, 5,
                       {field(QStringLiteral("Ders"), QStringLiteral("DERSNO"), QRectF(0, 0, 20, 5))});
    detail.pipeline = QStringLiteral("OgrNot");
    r.bands.append(detail);
    // DonemOrt reads ORT from a pipeline named Qry that groupReport never registers;
    // groupBandsAndHookRows expects it to print empty, and hooksChangeItemsAndBands registers it.
    r.bands.append(band(QStringLiteral("DonemAlt"), BandKind::GroupFooter, 6,
                        {field(QStringLiteral("DonemSon"), QStringLiteral("DERSNO"), QRectF(0, 0, 20, 5)),
                         field(QStringLiteral("DonemOrt"), QStringLiteral("ORT"), QRectF(30, 0, 20, 5),
                               QStringLiteral("##0.00"), QStringLiteral("Qry"))},
                        QStringLiteral("Donem")));
    // The outer group's footer is listed after the inner one's, the order in which they close.
    r.bands.append(band(QStringLiteral("MuafAlt"), BandKind::GroupFooter, 4,
                        {label(QStringLiteral("MuafCizgi"), QStringLiteral("----"), QRectF(0, 0, 20, 3))},
                        QStringLiteral("Muaf")));
    r.setPipeline(QStringLiteral("OgrNot"), courseRows());
    return r;
}

// The names of the items on a page in print order, one entry per band print.
QStringList sequence(const Page &page)
{
    QStringList names;
    // Each entry is name=text, so a data field that printed nothing still shows as "name=".
    for (const PageItem &i : page.items)
        names.append(i.name + u'=' + i.text);
    return names;
}

// An item of a page model as layout would place it.
PageItem pageItem(const QString &name, ItemKind kind, const QString &text, QRectF rect, int font)
{
    PageItem i;
    i.name = name;
    i.kind = kind;
    i.text = text;
    i.rect = rect;
    i.font = font;
    return i;
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the table that QTest feeds, one row
// at a time, to the slot of the same name without the suffix.
class tst_Layout : public QObject
{
    Q_OBJECT
private slots:
    void numberFormat_data();
    void numberFormat();
    void valueFormat_data();
    void valueFormat();
    void pagesHeadersFooters();
    void emptyPipelinePrintsHeaderAndFooter();
    void groupBandsAndHookRows();
    void hooksChangeItemsAndBands();
    void twoColumns();
    void keepTogether();
    void memoStretchesBand();
    void stretchPushesItemsBelow();
    void bandTallerThanPageContinues();
    void stretchingFooterTakesItsRoom();
    void nothingPrintedPastThePage();
    void fitProblemsFound();
    void fitProblemsOfWhatIsDrawn();
    void fitProblemsOfNamedTexts();
    void imageFromField();
};

void tst_Layout::numberFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // Expected texts put a comma before the decimals and, where the format groups, a dot between
    // thousands.
    QTest::newRow("grouping") << 1234567.891 << "#,##0.00" << "1.234.567,89";
    QTest::newRow("no grouping") << 1234.5 << "##0.00" << "1234,50";
    // 2.675 has no exact binary value and is stored a hair below it, yet the expected text rounds
    // up to 2,68.
    QTest::newRow("half away from zero") << 2.675 << "##0.00" << "2,68";
    QTest::newRow("three decimals") << 3.1255 << "##0.000" << "3,126";
    // A comma right after the point still groups the integer part: 1234 gives 1.234,0.
    QTest::newRow("credit ###.,0") << 1234.0 << "###.,0" << "1.234,0";
    QTest::newRow("credit ###.0") << 45.25 << "###.0" << "45,3";
    // A # before the point prints no zero for a value below one.
    QTest::newRow("no leading zero #.0") << 0.5 << "#.0" << ",5";
    QTest::newRow("optional decimals") << 2.5 << "0.##" << "2,5";
    QTest::newRow("negative") << -1234.5 << "#,##0.00" << "-1.234,50";
    // Once the value rounds to zero the minus sign is dropped.
    QTest::newRow("negative rounds to zero") << -0.001 << "0.00" << "0,00";
    // The second section is used for negative values, and its parentheses replace the minus sign.
    QTest::newRow("negative section") << -5.0 << "0.00;(0.00)" << "(5,00)";
    // A third section replaces a zero value with its own literal text.
    QTest::newRow("zero section") << 0.0 << "0.00;-0.00;Yok" << "Yok";
    // Text in single quotes is copied into the output as it stands.
    QTest::newRow("literal") << 85.0 << "0' puan'" << "85 puan";
    // With no format the value prints with just the decimals it needs.
    QTest::newRow("no format") << 3.25 << "" << "3,25";
}

void tst_Layout::numberFormat()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    // formatNumber takes a double; valueFormat below covers the QVariant entry point, formatValue.
    QCOMPARE(formatNumber(value, format), expected);
}

void tst_Layout::valueFormat_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // With no format a date prints as day.month.year with two-digit day and month.
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "" << "05.03.2024";
    // A QDateTime at midnight prints as the date alone.
    QTest::newRow("midnight timestamp") << QVariant(QDateTime(QDate(2001, 1, 1), QTime(0, 0)))
                                        << "" << "01.01.2001";
    // MMMM gives the month's name in Turkish, and d gives the day without a leading zero.
    QTest::newRow("month name") << QVariant(QDate(2024, 8, 5)) << "d MMMM yyyy" << "5 Ağustos 2024";
    // Text holding a number with a dot as decimal point is parsed and then formatted like a
    // number.
    QTest::newRow("numeric text") << QVariant(QStringLiteral("3.5")) << "0.00" << "3,50";
    QTest::newRow("integer") << QVariant(12) << "" << "12";
    // A null QVariant gives empty text whatever the format.
    QTest::newRow("null") << QVariant() << "0.00" << "";
    // Text that is not a number comes back unchanged and the format is ignored.
    QTest::newRow("text kept") << QVariant(QStringLiteral("ğüşıöç")) << "0.00" << "ğüşıöç";
}

void tst_Layout::valueFormat()
{
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(formatValue(value, format), expected);
}

void tst_Layout::pagesHeadersFooters()
{
    // 60 rows at 24 per page fill two pages and leave 12 rows for the third.
    Report r = listReport(60);
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 3);
    int rows = 0;
    for (int p = 0; p < 3; ++p) {
        const Page &page = m.pages.at(p);
        QCOMPARE(textsOf(page, QStringLiteral("Baslik")), QStringList{"TRANSKRİPT"});
        // Page 1 already shows the total of 3, so PageNofM needs the whole run's page count.
        QCOMPARE(textsOf(page, QStringLiteral("Sayfa")),
                 QStringList{QStringLiteral("Sayfa %1 / 3").arg(p + 1)});
        QCOMPARE(textsOf(page, QStringLiteral("Tarih")), QStringList{"05.03.2024"});
        // The footer sits on the bottom margin.
        QCOMPARE(page.find(QStringLiteral("Tarih"))->rect, QRectF(10, 297 - 10 - 15 + 2, 40, 6));
        const auto details = page.findAll(QStringLiteral("Ders"));
        // The failure text gives the row count and the first and last row texts, showing where a
        // page break fell.
        QVERIFY2(details.size() == (p < 2 ? 24 : 12), qPrintable(QStringLiteral("page %1: %2 rows, first %3 last %4").arg(p).arg(details.size()).arg(details.first()->text, details.last()->text)));
        // Rows start below the top margin and the 20 mm header at 30, plus the item's 1 mm offset:
        // 31.
        QCOMPARE(details.first()->rect, QRectF(10, 10 + 20 + 1, 30, 8));
        // Rows follow 10 mm apart with no gap: on a full page the 24th row's top is 31 + 230 =
        // 261.
        QCOMPARE(details.last()->rect.top(), 10 + 20 + 1 + 10.0 * (details.size() - 1));
        rows += int(details.size());
    }
    QCOMPARE(rows, 60);
    // Page 2 starts with the 25th row.
    QCOMPARE(m.pages.at(1).find(QStringLiteral("Ders"))->text, QStringLiteral("D025"));
    // ##0.00 has no comma, so 1000.5 prints without a thousands dot.
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Krd"))->text, QStringLiteral("1000,50"));
    QCOMPARE(m.pages.at(2).findAll(QStringLiteral("Krd")).last()->text, QStringLiteral("1059,50"));
}

void tst_Layout::emptyPipelinePrintsHeaderAndFooter()
{
    // With zero rows layout still makes one page with header and footer, and the detail band never
    // prints.
    Report r = listReport(0);
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 1);
    QVERIFY(m.pages.at(0).find(QStringLiteral("Baslik")));
    QVERIFY(m.pages.at(0).find(QStringLiteral("Tarih")));
    QVERIFY(!m.pages.at(0).find(QStringLiteral("Ders")));
    // A single page reads 1 of 1.
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Sayfa"))->text, QStringLiteral("Sayfa 1 / 1"));
}

void tst_Layout::groupBandsAndHookRows()
{
    Report r = groupReport();
    QStringList calls;
    // Each hook records the band and the DERSNO of the row it sees, showing which row a header or
    // footer is printed with.
    for (const char *b : {"MuafUst", "DonemUst", "DonemAlt", "MuafAlt"})
        r.setBeforePrint(QString::fromLatin1(b), [&calls](BandContext &c) {
            calls.append(c.band.name + u':' + c.value(QStringLiteral("DERSNO")).toString());
        });
    // A1 has the same term as M2, yet DonemUst prints again for it: a break in the outer group
    // restarts the inner one, and footers close inner before outer (DonemAlt:M2, then MuafAlt:M2).
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 1);
    // Headers get the group's first row, footers its last one.
    QCOMPARE(calls, QStringList({"MuafUst:M1", "DonemUst:M1", "DonemAlt:M2", "MuafAlt:M2",
                                 "MuafUst:A1", "DonemUst:A1", "DonemAlt:A2", "DonemUst:B1",
                                 "DonemAlt:B1", "MuafAlt:B1"}));
    // DonemOrt has empty text because the Qry pipeline is not registered in groupReport.
    const QStringList seq = sequence(m.pages.at(0));
    QCOMPARE(seq.mid(0, 6), QStringList({"MuafBaslik=MUAF DERSLER",
                                         "DonemBaslik=2019-2020 Güz Dönemi", "Ders=M1", "Ders=M2",
                                         "DonemSon=M2", "DonemOrt="}));
    // Bands follow each other without gaps.
    const PageItem *first = m.pages.at(0).find(QStringLiteral("MuafBaslik"));
    // There is no page header here, so the first band starts at the 10 mm top margin.
    QCOMPARE(first->rect.top(), 10.0);
    // Two 8 mm group headers lie above the first row: 10 + 8 + 8 = 26.
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Ders"))->rect.top(), 10.0 + 8 + 8);
}

void tst_Layout::hooksChangeItemsAndBands()
{
    Report r = groupReport();
    // One-row averages reopened per term, as the term footers do.
    auto qry = std::make_shared<MemoryPipeline>(QStringList{"ORT"});
    qry->addRow({0.0});
    // Registered as qry while DonemOrt names Qry; the averages checked below show the two still
    // meet.
    r.setPipeline(QStringLiteral("qry"), qry);
    int reopened = 0;
    // Runs before each print of the term footer: it refills the one-row pipeline so DonemOrt reads
    // 2.5 plus the call count, and makes DonemSon read KRD instead of DERSNO.
    r.setBeforePrint(QStringLiteral("DonemAlt"), [&](BandContext &c) {
        qry->clear();
        qry->addRow({2.5 + ++reopened});
        // c.item gives a writable Item of the band being printed, so the field this print reads
        // changes.
        c.item(QStringLiteral("DonemSon"))->field = QStringLiteral("KRD");
    });
    // The exempt rule: the exempt header prints only for exempt rows, term bands otherwise.
    r.setBeforePrint(QStringLiteral("DonemUst"), [](BandContext &c) {
        // MUAF DERSLER starts with M and the other outer group value does not, which splits the
        // two outer groups.
        const bool exempt = c.value(QStringLiteral("MUAFGRUP")).toString().startsWith(u'M');
        // Flags set on other bands through c.report are what those bands' later prints in this run
        // see; MuafAlt prints only once below because this hook hides it for the second outer
        // group.
        c.report.band(QStringLiteral("MuafUst"))->visible = exempt;
        // Hiding the band being printed leaves its items off the page, so DonemBaslik shows only
        // the two terms of the second outer group.
        c.band.visible = !exempt;
        c.report.band(QStringLiteral("DonemAlt"))->visible = !exempt;
        c.report.band(QStringLiteral("MuafAlt"))->visible = exempt;
    });
    // This hook runs before DonemUst's (see the call order in groupBandsAndHookRows), so it must
    // decide MuafUst's own visibility itself.
    r.setBeforePrint(QStringLiteral("MuafUst"), [](BandContext &c) {
        c.band.visible = c.value(QStringLiteral("MUAFGRUP")).toString().startsWith(u'M');
        Item *title = c.item(QStringLiteral("MuafBaslik"));
        // Offsets are inside the band; with the 10 mm margin the title lands at left 25, 50 mm
        // wide, as checked below.
        title->rect.moveLeft(15);
        title->rect.setWidth(50);
    });
    r.band(QStringLiteral("Detay"))->items.append(
        label(QStringLiteral("Gizli"), QStringLiteral("x"), QRectF(50, 0, 5, 5)));
    // r.item finds the item by name across the bands; a hidden item is left off the page while its
    // band still prints.
    r.item(QStringLiteral("Gizli"))->visible = false;

    const PageModel m = layout(r);
    const Page &page = m.pages.at(0);
    QCOMPARE(textsOf(page, QStringLiteral("MuafBaslik")), QStringList{"MUAF DERSLER"});
    QCOMPARE(page.find(QStringLiteral("MuafBaslik"))->rect, QRectF(25, 10, 50, 6));
    QCOMPARE(textsOf(page, QStringLiteral("DonemBaslik")),
             QStringList({"2019-2020 Güz Dönemi", "2019-2020 Bahar Dönemi"}));
    // Three term footers run the hook (3.5, 4.5, 5.5), but the first prints hidden, leaving 4,50
    // and 5,50.
    QCOMPARE(textsOf(page, QStringLiteral("DonemOrt")), QStringList({"4,50", "5,50"}));
    // The KRD of the last row of each visible term: A2 has 6, B1 has 7.
    QCOMPARE(textsOf(page, QStringLiteral("DonemSon")), QStringList({"6", "7"}));
    QCOMPARE(textsOf(page, QStringLiteral("MuafCizgi")), QStringList{"----"});
    QVERIFY(!page.find(QStringLiteral("Gizli")));
    QCOMPARE(reopened, 3); // a hidden band still runs its hook
}

void tst_Layout::twoColumns()
{
    Report r = listReport(60);
    // Columns split the detail band: 24 rows per column give 48 on page 1.
    r.page.columns = 2;
    r.page.columnGap = 10;
    for (Item &i : r.band(QStringLiteral("Detay"))->items)
        i.rect.setWidth(20);
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 2);
    const auto first = m.pages.at(0).findAll(QStringLiteral("Ders"));
    QCOMPARE(first.size(), 48);
    // Row 24 (index 23) ends the first column, still at the left margin.
    QCOMPARE(first.at(23)->rect.left(), 10.0);
    // Column width (190 - 10) / 2 = 90, so the second column starts at 10 + 90 + 10.
    QCOMPARE(first.at(24)->rect.topLeft(), QPointF(110, 31));
    QCOMPARE(first.at(24)->text, QStringLiteral("D025"));
    // Page 2 holds the remaining 12 rows; Sayfa keeps x 150 + 10 = 160 and is not placed in a
    // column.
    QCOMPARE(m.pages.at(1).findAll(QStringLiteral("Ders")).size(), 12);
    // Page-wide bands stay where they are.
    QCOMPARE(m.pages.at(1).find(QStringLiteral("Sayfa"))->rect.left(), 160.0);
}

void tst_Layout::keepTogether()
{
    Report r = groupReport();
    // These margins match the defaults the other group tests assume: 10 mm top and bottom.
    r.page.top = 10;
    r.page.bottom = 10;
    // Body from 10 to 287 mm. The exempt group ends at 10 + 8+8+50+50+6+4 = 136; the other
    // group needs 8+4 + 8+6 + 50+50 + 8+6 + 50 = 190 mm and so does not fit below it.
    r.band(QStringLiteral("Detay"))->height = 50;
    const QString other = QStringLiteral("ÜNİVERSİTEDE GÖRÜLEN DERSLER");
    PageModel m = layout(r);
    QCOMPARE(textsOf(m.pages.at(0), QStringLiteral("MuafBaslik")),
             QStringList({"MUAF DERSLER", other}));
    // Without keepTogether the second outer group starts right where the first ended, at 136.
    QCOMPARE(m.pages.at(0).findAll(QStringLiteral("MuafBaslik")).at(1)->rect.top(), 136.0);

    // groups[0] is the outer group; keeping it together moves the whole 190 mm second group to a
    // new page, where the 277 mm body holds it.
    r.groups[0].keepTogether = true;
    m = layout(r);
    QCOMPARE(m.pages.size(), 2);
    QCOMPARE(textsOf(m.pages.at(0), QStringLiteral("MuafBaslik")), QStringList{"MUAF DERSLER"});
    QCOMPARE(textsOf(m.pages.at(1), QStringLiteral("MuafBaslik")), QStringList{other});
    // The new page starts at the top margin, with no page header in this report.
    QCOMPARE(m.pages.at(1).find(QStringLiteral("MuafBaslik"))->rect.top(), 10.0);
    QCOMPARE(textsOf(m.pages.at(1), QStringLiteral("Ders")), QStringList({"A1", "A2", "B1"}));
}

void tst_Layout::memoStretchesBand()
{
    Report r = listReport(2);
    // A 5 mm memo in a 6 mm band, so the band has 1 mm below the memo, which it keeps when it
    // grows.
    Item memo;
    memo.name = QStringLiteral("Not");
    memo.kind = ItemKind::Memo;
    memo.rect = QRectF(0, 0, 40, 5);
    memo.text = QStringLiteral("Bir kredi, bir yarıyıl içinde haftada bir saat teorik ders, iki "
                               "saat uygulama, laboratuar, klinik, atölye ve benzeri "
                               "çalışmaları ifade eder.");
    // Cell rules: one from the band's top to its bottom, one shorter, one across.
    Item frame;
    frame.name = QStringLiteral("Cerceve");
    frame.kind = ItemKind::Line;
    // Offsets are inside the band: Cerceve spans the full 6 mm, Kisa half of it, and Yatay lies at
    // 5.9, just under the memo's 5 mm bottom.
    frame.rect = QRectF(42, 0, 0.1, 6);
    Item kisa = frame;
    kisa.name = QStringLiteral("Kisa");
    kisa.rect = QRectF(44, 0, 0.1, 3);
    Item yatay = frame;
    yatay.name = QStringLiteral("Yatay");
    yatay.rect = QRectF(0, 5.9, 60, 0.1);
    Band title = band(QStringLiteral("Aciklama"), BandKind::Title, 6, {memo, frame, kisa, yatay});
    // With stretch the band grows by as much as the memo needs beyond its 5 mm.
    title.stretch = true;
    // The Title band is appended after the footer, yet the checks below find it printed right
    // under the page header at 30, before the detail rows.
    r.bands.append(title);
    PageModel m = layout(r);
    const PageItem *note = m.pages.at(0).find(QStringLiteral("Not"));
    // The printed memo item has wordWrap set although the Item never set it.
    QVERIFY(note->wordWrap);
    const double grown = note->rect.height();
    // Only bounds are checked, since the height depends on the font's metrics.
    QVERIFY2(grown > 15 && grown < 60, qPrintable(QString::number(grown)));
    // The full-height rule reaches the grown band's bottom (the band keeps its millimetre below
    // the memo); the shorter one keeps its length; the rule below the memo moves down with it.
    const double top = note->rect.top();
    // The band's bottom is top + grown + 1; the detail row below starts at 30 + (grown + 1) + its
    // own 1 mm offset.
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Cerceve"))->rect.bottom(), top + grown + 1);
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Kisa"))->rect.height(), 3.0);
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Yatay"))->rect.top(), top + 5.9 + (grown - 5));
    // The detail rows start below the grown title band.
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Ders"))->rect.top(), 30.0 + grown + 1 + 1);

    // The same report laid out again without stretch.
    r.band(QStringLiteral("Aciklama"))->stretch = false;
    m = layout(r);
    // The memo keeps its 5 mm box and the band its 6 mm, so rows start at 30 + 6 + 1 = 37.
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Not"))->rect.height(), 5.0);
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Ders"))->rect.top(), 30.0 + 6 + 1);
}


namespace {

// A one-row document whose detail band stretches: the identity block of a form.
Report formReport(const QString &name)
{
    // No page setup, so the default margins apply; the tests below read them as 10.
    Report r;
    Item frame;
    frame.name = QStringLiteral("Cerceve");
    frame.kind = ItemKind::Rectangle;
    frame.rect = QRectF(0, 0, 100, 30);
    // Word wrap on a data field lets a long value break into lines that stretch the band.
    Item wrapped = field(QStringLiteral("Ad"), QStringLiteral("ADSOYAD"), QRectF(20, 2, 40, 5));
    wrapped.wordWrap = true;
    // Yan lies beside Ad, Alt and Son lie below it, and Cerceve encloses Ad, Yan and Alt.
    Band detail = band(QStringLiteral("Detay"), BandKind::Detail, 40,
                       {frame, wrapped,
                        label(QStringLiteral("Yan"), QStringLiteral("Şube"), QRectF(70, 2, 25, 5)),
                        field(QStringLiteral("Alt"), QStringLiteral("SINIF"), QRectF(20, 10, 60, 5)),
                        label(QStringLiteral("Son"), QStringLiteral("Son satır"), QRectF(0, 32, 50, 5))});
    detail.pipeline = QStringLiteral("ogrenci");
    detail.stretch = true;
    r.bands.append(detail);
    auto row = std::make_shared<MemoryPipeline>(QStringList{"ADSOYAD", "SINIF"});
    // One row only, so the detail band prints once.
    row->addRow({name, QStringLiteral("3")});
    r.setPipeline(QStringLiteral("ogrenci"), row);
    return r;
}

// Builds n texts "word 1" to "word n", in order.
QStringList lines(int n, const QString &word)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l.append(QStringLiteral("%1 %2").arg(word).arg(i));
    return l;
}

} // namespace

void tst_Layout::stretchPushesItemsBelow()
{
    const QString name = QStringLiteral("MUHAMMED MUSTAFA KEMAL ABDURRAHMAN YILDIRIMOĞLU");
    Report r = formReport(name);
    PageModel m = layout(r);
    const Page &page = m.pages.at(0);
    const PageItem *ad = page.find(QStringLiteral("Ad"));
    // lines holds the text as broken for printing, while text keeps the whole value.
    const QStringList printed = ad->lines;
    QCOMPARE(ad->text, name); // the item keeps its whole text
    QVERIFY2(printed.size() >= 2, qPrintable(printed.join(u'|')));
    QCOMPARE(printed.join(u' '), name); // broken at blanks, nothing lost
    // Ad's box was 5 mm, so this is how much the band grew.
    const double grown = ad->rect.height() - 5;
    QVERIFY(grown > 3);
    // The grown height is exactly the font's height for that many lines.
    QCOMPARE(ad->rect.height(), linesHeightMm(m.fonts.at(ad->font), int(printed.size())));
    // What lies beside the name stays; what lies below it moves down; the frame grows.
    QCOMPARE(page.find(QStringLiteral("Yan"))->rect.top(), 10.0 + 2);
    // Alt at 10 and Son at 32 start below Ad's first bottom at 2 + 5 = 7 and move down by the
    // growth; Yan, starting at Ad's top 2, stays.
    QCOMPARE(page.find(QStringLiteral("Alt"))->rect.top(), 10.0 + 10 + grown);
    QCOMPARE(page.find(QStringLiteral("Son"))->rect.top(), 10.0 + 32 + grown);
    // The frame starts above Ad and ends below it, so it keeps its top and grows by the same
    // amount.
    QCOMPARE(page.find(QStringLiteral("Cerceve"))->rect, QRectF(10, 10, 100, 30 + grown));
    // With the box grown to fit, the check finds nothing.
    QCOMPARE(fitProblems(m), QStringList());

    // A name that fits moves nothing.
    r = formReport(QStringLiteral("AYŞE KAYA"));
    m = layout(r);
    // The band offset (20, 2) plus the 10 mm margins gives (30, 12).
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Ad"))->rect, QRectF(30, 12, 40, 5));
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Son"))->rect.top(), 42.0);

    // Without stretching the lines stay in the box they do not fit, and the check says so.
    r = formReport(name);
    r.band(QStringLiteral("Detay"))->stretch = false;
    m = layout(r);
    // The box stays 5 mm although the text needs more than one line.
    QCOMPARE(m.pages.at(0).find(QStringLiteral("Ad"))->rect.height(), 5.0);
    const QStringList problems = fitProblems(m);
    QCOMPARE(problems.size(), 1);
    // The message counts pages from 1 and names the item in quotes.
    QVERIFY2(problems.at(0).startsWith(QStringLiteral("page 1: \"Ad\"")), qPrintable(problems.at(0)));
    QVERIFY2(problems.at(0).contains(QStringLiteral("taller than its box")), qPrintable(problems.at(0)));
}

void tst_Layout::bandTallerThanPageContinues()
{
    // 150 year lines in a memo framed by a rectangle, a note below them: three pages.
    Report r = listReport(0);
    // Drops the list's own detail band; the new one has no pipeline and, as the checks show,
    // prints once.
    r.bands.removeIf([](const Band &b) { return b.kind == BandKind::Detail; });
    Item memo;
    memo.name = QStringLiteral("Yillar");
    memo.kind = ItemKind::Memo;
    // The memo sits 1 mm inside the frame at offset 5, with a 5 mm box.
    memo.rect = QRectF(2, 6, 80, 5);
    const QStringList years = lines(150, QStringLiteral("2020-2021 dönemi"));
    // 150 lines joined by newlines, far more than one 242 mm body holds.
    memo.text = years.join(u'\n');
    Item frame;
    frame.name = QStringLiteral("Cerceve");
    frame.kind = ItemKind::Rectangle;
    frame.rect = QRectF(0, 5, 90, 7);
    Item note;
    note.name = QStringLiteral("Not");
    note.kind = ItemKind::RichText;
    note.rect = QRectF(0, 20, 60, 4);
    // A RichText of 90 lines below the memo, also far too tall for its 4 mm box.
    note.text = lines(90, QStringLiteral("not satırı")).join(u'\n');
    Band detail = band(QStringLiteral("Detay"), BandKind::Detail, 30,
                       {label(QStringLiteral("Ust"), QStringLiteral("Öğretim YILI"), QRectF(0, 0, 50, 5)),
                        frame, memo, note,
                        label(QStringLiteral("Alt"), QStringLiteral("Sebebi"), QRectF(0, 25, 50, 5))});
    detail.stretch = true;
    r.bands.append(detail);
    const PageModel m = layout(r);
    // Unlike nothingPrintedPastThePage, a stretched band split over pages sets no error.
    QVERIFY(m.error.isEmpty());
    QVERIFY2(m.pages.size() >= 3, qPrintable(QString::number(m.pages.size())));
    QStringList printed;
    int notes = 0;
    for (const Page &page : m.pages) {
        QCOMPARE(textsOf(page, QStringLiteral("Baslik")), QStringList{"TRANSKRİPT"});
        for (const PageItem &i : page.items) {
            if (i.name == u"Baslik" || i.name == u"Sayfa" || i.name == u"Tarih")
                continue;
            // Between the page header (10 + 20) and the page footer (297 - 10 - 15).
            QVERIFY2(i.rect.top() >= 30 - 1e-6 && i.rect.bottom() <= 272 + 1e-6,
                     qPrintable(i.name + QStringLiteral(" %1 %2").arg(i.rect.top()).arg(i.rect.bottom())));
        }
        // Each page's part of the memo is its own item; their lines joined must give every year
        // line once, in order.
        for (const PageItem *i : page.findAll(QStringLiteral("Yillar")))
            printed += i->lines;
        notes += int(page.findAll(QStringLiteral("Not")).size());
    }
    QCOMPARE(printed, years);
    QVERIFY(notes >= 2);
    // Ust, at the band's top, prints only on the first page, and Alt, at its bottom, only on the
    // last.
    QCOMPARE(m.pages.first().findAll(QStringLiteral("Ust")).size(), 1);
    QCOMPARE(m.pages.last().findAll(QStringLiteral("Alt")).size(), 1);
    // The frame goes on around the rest of the lines on the next page.
    QVERIFY(m.pages.at(1).find(QStringLiteral("Cerceve")));
    // Every line whole, the note continued where it stopped.
    QCOMPARE(fitProblems(m), QStringList());
}

void tst_Layout::stretchingFooterTakesItsRoom()
{
    Report r = listReport(60);
    Band *footer = r.band(QStringLiteral("Alt"));
    Item note;
    note.name = QStringLiteral("Not");
    note.kind = ItemKind::RichText;
    // The note sits at 9 with a 5 mm height, ending 1 mm above the 15 mm footer's bottom.
    note.rect = QRectF(0, 9, 150, 5);
    note.text = lines(8, QStringLiteral("Diğer üniversitelerde alınan dersler")).join(u'\n');
    footer->items.append(note);
    // The footer grows with its note on every page, so the detail body shrinks on each.
    footer->stretch = true;
    const PageModel m = layout(r);
    QCOMPARE(fitProblems(m), QStringList());
    int rows = 0;
    for (const Page &page : m.pages) {
        // Every page prints the footer together with its note.
        const PageItem *n = page.find(QStringLiteral("Not"));
        QVERIFY(n);
        QCOMPARE(n->rect.bottom(), 297.0 - 10 - 1); // the footer keeps its millimetre below the note
        // Detail rows end at or above the top of the footer's Tarih item.
        for (const PageItem *d : page.findAll(QStringLiteral("Ders")))
            QVERIFY(d->rect.bottom() <= page.find(QStringLiteral("Tarih"))->rect.top());
        rows += int(page.findAll(QStringLiteral("Ders")).size());
    }
    QCOMPARE(rows, 60);
    // Fewer rows per page than the 24 the plain footer leaves room for.
    QVERIFY(m.pages.at(0).findAll(QStringLiteral("Ders")).size() < 24);
}

void tst_Layout::nothingPrintedPastThePage()
{
    // A label taller than a page (a layout built in code; the loader refuses such files).
    Report r;
    Item tall = label(QStringLiteral("Uzun"), QStringLiteral("x"), QRectF(0, 0, 50, 400));
    // The band is 420 mm, taller than the 277 mm between the default top and bottom margins.
    r.bands.append(band(QStringLiteral("Detay"), BandKind::Detail, 420, {tall}));
    const PageModel m = layout(r);
    // layout sets this text in error for a band that no page can hold.
    QCOMPARE(m.error, QStringLiteral("Belgenin bir bölümü bir sayfaya sığmıyor; belge yazdırılamaz."));
    // Whatever pages come back, nothing passes the bottom margin at 287.
    for (const Page &page : m.pages)
        for (const PageItem &i : page.items)
            QVERIFY(i.rect.bottom() <= 297 - 10 + 1e-6);
}

void tst_Layout::fitProblemsFound()
{
    PageModel m;
    // fontIndex adds the default FontSpec to the model and returns its index into m.fonts, which
    // fitProblems uses to measure each text.
    const int font = m.fontIndex(FontSpec());
    auto text = [font](const QString &name, const QString &t, QRectF rect) {
        PageItem i;
        i.name = name;
        i.text = t;
        i.rect = rect;
        i.font = font;
        return i;
    };
    Page page;
    // Dar is too long for 10 mm; Bir overlaps Iki and Uc, which share one rect; Bos holds only a
    // blank; Disari ends at 205 + 10, past the 210 mm paper width.
    page.items = {text(QStringLiteral("Dar"), QStringLiteral("MUHAMMED MUSTAFA KEMAL"), QRectF(10, 10, 10, 5)),
                  text(QStringLiteral("Bir"), QStringLiteral("A"), QRectF(10, 20, 10, 5)),
                  text(QStringLiteral("Iki"), QStringLiteral("B"), QRectF(15, 22, 10, 5)),
                  text(QStringLiteral("Uc"), QStringLiteral("C"), QRectF(15, 22, 10, 5)),
                  text(QStringLiteral("Bos"), QStringLiteral(" "), QRectF(10, 20, 10, 5)),
                  text(QStringLiteral("Disari"), QStringLiteral("D"), QRectF(205, 280, 10, 5))};
    m.pages.append(page);
    // The pair names two items whose overlap is allowed, matched without regard to case, so Iki
    // and Uc are not reported.
    const QStringList problems = fitProblems(m, {{QStringLiteral("uc"), QStringLiteral("IKI")}});
    // Blank Bos overlaps Bir and is not reported either, which leaves four problems.
    QCOMPARE(problems.size(), 4);
    // Problems of one item's box come before overlaps between items.
    QVERIFY2(problems.at(0).contains(QStringLiteral("\"Dar\" (MUHAMMED MUSTAFA KEMAL) is wider than its box")),
             qPrintable(problems.join(u'\n')));
    QVERIFY(problems.at(1).contains(QStringLiteral("\"Disari\" (D) lies off the paper")));
    QVERIFY(problems.at(2).contains(QStringLiteral("\"Bir\" (A) and \"Iki\" (B) overlap")));
    QVERIFY(problems.at(3).contains(QStringLiteral("\"Bir\" (A) and \"Uc\" (C) overlap")));
}

void tst_Layout::fitProblemsOfWhatIsDrawn()
{
    PageModel m;
    const int font = m.fontIndex(FontSpec());
    const QFont f = m.fonts.at(font);
    auto item = [font](const QString &name, ItemKind kind, const QString &t, QRectF rect) {
        return pageItem(name, kind, t, rect, font);
    };
    // A name set in the blank lines of a text around it; capitals in a box a hair lower than
    // the font's line.
    const QString text = QStringLiteral("BELGE\n\n\n\nile verilmiştir.");
    const RichTextLines rt = richTextLines(text, f, 150);
    QCOMPARE(rt.lines.size(), 5);
    Page first;
    first.items = {item(QStringLiteral("Metin"), ItemKind::RichText, text, QRectF(10, 10, 150, rt.height)),
                   item(QStringLiteral("Ad"), ItemKind::Label, QStringLiteral("AYŞE KAYA"),
                        QRectF(20, 10 + rt.lines.at(1).first, 60, rt.lines.at(3).second - rt.lines.at(1).first)),
                   item(QStringLiteral("Baslik"), ItemKind::Label, QStringLiteral("BELGE NO"),
                        QRectF(10, 100, 150, lineHeightMm(f) - 0.1))};
    // A picture under a text.
    PageItem photo = item(QStringLiteral("Foto"), ItemKind::Image, QString(), QRectF(10, 10, 30, 40));
    // An image has no font, marked with -1.
    photo.font = -1;
    photo.image = QImage(30, 40, QImage::Format_RGB32);
    photo.image.fill(Qt::red);
    Page second;
    second.items = {photo, item(QStringLiteral("Yazi"), ItemKind::Label, QStringLiteral("X"), QRectF(20, 20, 50, 5))};
    m.pages = {first, second};

    // With drawn set, only what is actually drawn counts: Ad over blank lines and capitals a hair
    // past their box pass, while the picture under a text is reported.
    FitRules drawn;
    drawn.drawn = true;
    QCOMPARE(fitProblems(m, drawn),
             QStringList{QStringLiteral("page 2: \"Foto\" () and \"Yazi\" (X) overlap")});
    // The default check compares boxes: Baslik's box is too short and Ad's box overlaps Metin's,
    // while nothing is reported for page 2.
    const QStringList boxes = fitProblems(m);
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.at(0).startsWith(QStringLiteral("page 1: \"Baslik\" (BELGE NO) is taller than its box")),
             qPrintable(boxes.join(u'\n')));
    // The item's text is quoted with its blank lines dropped and its lines joined by a space.
    QCOMPARE(boxes.at(1), QStringLiteral("page 1: \"Metin\" (BELGE ile verilmiştir.) and \"Ad\" (AYŞE KAYA) overlap"));

    // What is drawn past its box, or over another text's written line, is still found.
    m.pages = {first};
    // Moving Ad to the top, aligned to its top, puts it over the written BELGE line.
    m.pages[0].items[1].rect.moveTop(10);
    m.pages[0].items[1].alignment = Qt::AlignLeft | Qt::AlignTop;
    // Half a line's height is too short even for the drawn check.
    m.pages[0].items[2].rect.setHeight(lineHeightMm(f) / 2);
    const QStringList faults = fitProblems(m, drawn);
    QCOMPARE(faults.size(), 2);
    QVERIFY2(faults.at(0).startsWith(QStringLiteral("page 1: \"Baslik\" (BELGE NO) is drawn past its box")),
             qPrintable(faults.join(u'\n')));
    QCOMPARE(faults.at(1), QStringLiteral("page 1: \"Metin\" (BELGE ile verilmiştir.) and \"Ad\" (AYŞE KAYA) overlap"));
}

// A rich text clipped by its box: cut only where a written line lies past it; with `only`, the
// problems of the named texts alone (their own, and what meets them).
void tst_Layout::fitProblemsOfNamedTexts()
{
    PageModel m;
    const int font = m.fontIndex(FontSpec());
    const QFont f = m.fonts.at(font);
    const QString blankBelow = QStringLiteral("BELGE\n\n\n");
    // Four lines: BELGE and three blank ones.
    const RichTextLines rt = richTextLines(blankBelow, f, 100);
    QCOMPARE(rt.lines.size(), 4);
    auto item = [font](const QString &name, ItemKind kind, const QString &t, QRectF rect) {
        return pageItem(name, kind, t, rect, font);
    };
    Page page;
    page.items = {item(QStringLiteral("txt"), ItemKind::RichText, blankBelow,
                       QRectF(10, 10, 100, rt.lines.at(1).second)),
                  item(QStringLiteral("Bir"), ItemKind::Label, QStringLiteral("A"), QRectF(150, 10, 10, 5)),
                  item(QStringLiteral("Iki"), ItemKind::Label, QStringLiteral("B"), QRectF(152, 10, 10, 5))};
    m.pages = {page};
    FitRules rules;
    rules.drawn = true;
    // only is matched without regard to case; with txt alone in it, the Bir and Iki overlap is
    // left out.
    rules.only = {QStringLiteral("TXT")};
    QCOMPARE(fitProblems(m, rules), QStringList());
    rules.only.clear();
    // With only empty every item is checked.
    QCOMPARE(fitProblems(m, rules), QStringList{QStringLiteral("page 1: \"Bir\" (A) and \"Iki\" (B) overlap")});

    // A written line past the box, and a text set over a written line.
    m.pages[0].items[0].text = QStringLiteral("BELGE\n\nSON SATIR");
    // The new text's third line is written outside the box, and Iki now sits over BELGE.
    m.pages[0].items[2].rect = QRectF(10, 10, 10, 5);
    rules.only = {QStringLiteral("txt")};
    const QStringList problems = fitProblems(m, rules);
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems.at(0).contains(QStringLiteral("\"txt\" (BELGE SON SATIR) and \"Iki\" (B) overlap")),
             qPrintable(problems.join(u'\n')));
    // Here the overlap is listed before the cut.
    QVERIFY(problems.at(1).contains(QStringLiteral("\"txt\" (BELGE SON SATIR) is cut")));
    rules.only = {QStringLiteral("Bir")};
    // Bir meets nothing now that Iki has moved away.
    QCOMPARE(fitProblems(m, rules), QStringList());
}

void tst_Layout::imageFromField()
{
    QImage photo(30, 40, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The pipeline holds these PNG bytes as a QByteArray value.
    photo.save(&buffer, "PNG");

    Report r;
    Item picture;
    picture.name = QStringLiteral("ppImage1");
    picture.kind = ItemKind::Image;
    picture.field = QStringLiteral("LOGO");
    picture.pipeline = QStringLiteral("ogrenci");
    picture.rect = QRectF(5, 5, 30, 40);
    // The image item takes its field from pipeline ogrenci although it sits in a page header.
    r.bands.append(band(QStringLiteral("Ust"), BandKind::PageHeader, 50, {picture}));
    // The column is logo and the item's field LOGO, so field names match without regard to case
    // too.
    auto header = std::make_shared<MemoryPipeline>(QStringList{"logo"});
    header->addRow({png});
    r.setPipeline(QStringLiteral("ogrenci"), header);
    PageModel m = layout(r);
    const PageItem *item = m.pages.at(0).find(QStringLiteral("ppImage1"));
    // The bytes are decoded into an image of the saved size and colour.
    QCOMPARE(item->image.size(), QSize(30, 40));
    QCOMPARE(item->image.pixelColor(3, 3), QColor(Qt::red));

    // Bytes that are not an image leave a null image on the item.
    header->setValue(0, QStringLiteral("LOGO"), QByteArray("bozuk"));
    m = layout(r);
    QVERIFY(m.pages.at(0).find(QStringLiteral("ppImage1"))->image.isNull());
}

// QTEST_MAIN builds the application object and runs every slot; the moc include supplies
// tst_Layout's meta-object because the class is declared in this .cpp.
QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
