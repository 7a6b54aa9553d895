/*
 * Tests saving and loading report layout templates. fullReport builds one layout that covers every
 * band kind, item kind and attribute. roundTrip saves that layout and loads it back into a Report
 * that already has a pipeline bound, then compares the serialized XML and a set of single fields.
 * refused writes each refused_data row to a file and checks three things: the load fails, the
 * error starts with the quoted path and contains the expected message, and the target report's XML
 * is unchanged. The last two tests check that template files and built-in layouts are found by
 * name regardless of case.
 */
#include <Pipeline.h>
#include <Template.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

namespace {

// A layout that uses every kind of band, item and attribute.
Report fullReport()
{
    // Every band gets at least one item, and the flags vary by index so that a lost attribute
    // would show up in the XML comparison.
    Report r;
    r.name = QStringLiteral("Transkript");
    r.page.size = PageSize::A3;
    r.page.landscape = true;
    r.page.left = 6.35;
    r.page.top = 7;
    r.page.right = 8;
    r.page.bottom = 9.5;
    r.page.columns = 2;
    r.page.columnGap = 4;
    // The third member is keepTogether, which roundTrip checks as true only for the second group,
    // "Donem".
    r.groups = {{QStringLiteral("Muaf"), QStringLiteral("MUAFGRUP"), false},
                {QStringLiteral("Donem"), QStringLiteral("YILDONEMX"), true}};
    // The counter n runs from 1 to 7, giving ppBand1 to ppBand7 with heights 11.5 to 17.5. Only
    // ppBand3 (the group header) is hidden, and only ppBand4 (the detail band) stretches.
    const BandKind kinds[] = {BandKind::Title,      BandKind::PageHeader, BandKind::GroupHeader,
                              BandKind::Detail,     BandKind::GroupFooter, BandKind::PageFooter,
                              BandKind::Summary};
    int n = 0;
    for (BandKind kind : kinds) {
        Band b;
        b.kind = kind;
        b.name = QStringLiteral("ppBand%1").arg(++n);
        b.height = 10.5 + n;
        b.visible = n != 3;
        b.stretch = n == 4;
        // Group bands must name a group defined in r.groups; otherwise loading refuses the file
        // (see the "group band without group" row).
        if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter)
            b.group = QStringLiteral("Donem");
        if (kind == BandKind::Detail)
            b.pipeline = QStringLiteral("OgrNot");
        r.bands.append(b);
    }
    // There are eight kinds, so i runs from 1 to 8 and gives the names ppItem1 to ppItem8.
    const ItemKind itemKinds[] = {ItemKind::Label, ItemKind::DataField, ItemKind::Memo,
                                  ItemKind::RichText, ItemKind::Image, ItemKind::Line,
                                  ItemKind::Rectangle, ItemKind::SystemValue};
    int i = 0;
    for (ItemKind kind : itemKinds) {
        Item item;
        item.kind = kind;
        item.name = QStringLiteral("ppItem%1").arg(++i);
        // Each item is shifted by 1.25 mm per index. For example, ppItem3 starts at x = 3.75,
        // which roundTrip checks.
        item.rect = QRectF(1.25 * i, 2, 30.5, 4.75);
        // Only ppItem1 has text. It mixes XML markup characters, quotes, Turkish letters and a
        // newline, so writing and reading must escape and restore each of them.
        item.text = i == 1 ? QStringLiteral("Öğrenci <Belgesi> & \"ğüşıöçİĞÜŞÖÇ\"\nikinci satır")
                           : QString();
        item.field = kind == ItemKind::DataField ? QStringLiteral("KRD") : QString();
        item.pipeline = i == 2 ? QStringLiteral("ogrenci") : QString();
        item.format = kind == ItemKind::DataField ? QStringLiteral("###.,0") : QString();
        // The two booleans after the size follow i % 2 and i % 3. The second of them is italic, so
        // it is true for ppItem3 and ppItem6. The last flag is set only for ppItem4.
        item.font = {QStringLiteral("Liberation Serif"), 7.5, i % 2 == 0, i % 3 == 0, i == 4};
        // Only ppItem3, the memo, gets a non-default alignment, and roundTrip reads it back.
        item.alignment = i == 3 ? Qt::AlignRight | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignVCenter;
        item.wordWrap = kind == ItemKind::Memo;
        // ppItem5, the image, is the only hidden item.
        item.visible = i != 5;
        item.lineWidth = kind == ItemKind::Line ? 0.5 : 0.2;
        if (kind == ItemKind::Image)
            item.imageData = QByteArray("\x89PNG\r\n\x1a\n\0\1\2", 11);
        if (kind == ItemKind::SystemValue) {
            // The format has two placeholders for the PageNofM system value.
            item.system = SystemValue::PageNofM;
            item.format = QStringLiteral("Sayfa %1 / %2");
        }
        // Items go to bands[i % 7]. Items 1 to 6 land in bands 2 to 7, item 7 in the title band
        // and item 8 in the page header, next to item 1.
        r.bands[i % r.bands.size()].items.append(item);
    }
    return r;
}

} // namespace

class tst_Template : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void refused_data();
    void refused();
    void fileNamesIgnoreCase();
    void builtInLayouts();
};

void tst_Template::roundTrip()
{
    QTemporaryDir dir;
    const Report original = fullReport();
    // The extension's case does not matter to save or load (see fileNamesIgnoreCase).
    const QString file = dir.filePath(QStringLiteral("Trans.Rtm"));
    QString error;
    QVERIFY2(saveTemplate(original, file, &error), qPrintable(error));

    Report loaded;
    // The loaded report starts with a pipeline bound so the test can show that loading a template
    // replaces the layout but keeps the data bindings.
    loaded.setPipeline(QStringLiteral("x"), std::make_shared<MemoryPipeline>());
    // The required names are matched regardless of case, so "PPITEM1" is satisfied by ppItem1.
    QVERIFY2(loadTemplate(loaded, file, &error, {QStringLiteral("PPITEM1"), QStringLiteral("ppItem8")}),
             qPrintable(error));
    QVERIFY(loaded.pipeline(QStringLiteral("x"))); // bindings stay
    // Equal XML before and after shows that every attribute survived. The checks below pin a few
    // values directly, so a fault shared by writer and reader is still caught.
    QCOMPARE(templateXml(loaded), templateXml(original));

    const Item *label = loaded.item(QStringLiteral("ppItem1"));
    QCOMPARE(label->text, original.item(QStringLiteral("ppItem1"))->text);
    const Item *image = loaded.item(QStringLiteral("ppItem5"));
    QCOMPARE(image->imageData, original.item(QStringLiteral("ppItem5"))->imageData);
    QVERIFY(!image->visible);
    const Item *memo = loaded.item(QStringLiteral("ppItem3"));
    QCOMPARE(memo->alignment, Qt::AlignRight | Qt::AlignBottom);
    QCOMPARE(memo->font.italic, true);
    QCOMPARE(memo->rect, QRectF(3.75, 2, 30.5, 4.75));
    QCOMPARE(loaded.page.size, PageSize::A3);
    // A3 in landscape gives 420 x 297 mm.
    QCOMPARE(loaded.page.paperSize(), QSizeF(420, 297));
    QCOMPARE(loaded.page.left, 6.35);
    QCOMPARE(loaded.page.columns, 2);
    QCOMPARE(loaded.groups.size(), 2);
    QVERIFY(loaded.groups.at(1).keepTogether);
    QCOMPARE(loaded.band(QStringLiteral("ppBand4"))->pipeline, QStringLiteral("OgrNot"));
    QVERIFY(loaded.band(QStringLiteral("ppBand4"))->stretch);
    QVERIFY(!loaded.band(QStringLiteral("ppBand3"))->visible);
    QCOMPARE(loaded.item(QStringLiteral("ppItem8"))->system, SystemValue::PageNofM);
}

// Each row gives the file bytes, the required item names and a fragment the error must contain.
void tst_Template::refused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("required");
    QTest::addColumn<QString>("message");
    // Anything not recognized as this template format, including binary, empty and foreign XML
    // files, gets this one message.
    const QString notOurs = QStringLiteral("Bu dosya bir belge şablonu değil (biçimi tanınmadı).");
    // The explicit length keeps the NUL byte and the high bytes that follow it.
    QTest::newRow("binary") << QByteArray("TPF0\x0bTppReport\x04Rep1\x00\xff\xfe", 20)
                            << QStringList() << notOurs;
    QTest::newRow("empty") << QByteArray() << QStringList() << notOurs;
    QTest::newRow("other xml")
        << QByteArray("<?xml version=\"1.0\"?><Report><Band/></Report>") << QStringList()
        << notOurs;
    QTest::newRow("other format")
        << QByteArray("<report format=\"other\" version=\"1\"/>") << QStringList() << notOurs;
    // The format name is right but the version is 2, which is reported as unsupported rather than
    // unrecognized.
    QTest::newRow("newer version")
        << QByteArray("<report format=\"belvok-layout\" version=\"2\"/>") << QStringList()
        << QStringLiteral("Şablonun sürümü desteklenmiyor: 2.");
    // A truncated document is reported as a damaged file.
    QTest::newRow("broken")
        << QByteArray("<report format=\"belvok-layout\" version=\"1\"><band kind=\"detail\">")
        << QStringList() << QStringLiteral("Şablon dosyası bozuk");
    // ppLabel4 is present, so the message lists only the missing names, in the order they were
    // required.
    QTest::newRow("missing required name")
        << QByteArray("<report format=\"belvok-layout\" version=\"1\"><band kind=\"detail\">"
                      "<item name=\"ppLabel4\" kind=\"label\"/></band></report>")
        << QStringList({"ppLabel4", "OgrBelNOT", "ppImage1"})
        << QStringLiteral("Şablonda bu belgenin gerektirdiği öğeler yok: OgrBelNOT, ppImage1.");
    // Item names clash regardless of case, and the message names the second of the two.
    QTest::newRow("duplicate names")
        << QByteArray("<report format=\"belvok-layout\" version=\"1\"><band kind=\"detail\">"
                      "<item name=\"A\" kind=\"label\"/><item name=\"a\" kind=\"memo\"/>"
                      "</band></report>")
        << QStringList() << QStringLiteral("Şablonda aynı adı taşıyan iki öğe var: a.");
    QTest::newRow("bad number")
        << QByteArray("<report format=\"belvok-layout\" version=\"1\"><band kind=\"detail\" "
                      "height=\"on\"/></report>")
        << QStringList() << QStringLiteral("Şablonda geçersiz sayı: height=\"on\"");
    QTest::newRow("unknown item kind")
        << QByteArray("<report format=\"belvok-layout\" version=\"1\"><band kind=\"detail\">"
                      "<item name=\"A\" kind=\"chart\"/></band></report>")
        << QStringList() << QStringLiteral("Şablonda bilinmeyen öğe türü: chart");
    const QByteArray head("<report format=\"belvok-layout\" version=\"1\">");
    // The helper wraps a body in the accepted header and the closing tag, so the rows below differ
    // only in what they test.
    auto doc = [&head](const char *body) -> QByteArray { return head + body + "</report>"; };
    // Extra content after the root element is refused, and the message gives its line.
    QTest::newRow("junk after the closing element")
        << doc("<band kind=\"detail\"/>") + "<band kind=\"detail\"/>" << QStringList()
        << QStringLiteral("Şablon dosyasının sonunda fazladan içerik var (satır 1).");
    QTest::newRow("text after the closing element")
        << doc("<band kind=\"detail\"/>") + "\n  tail" << QStringList()
        << QStringLiteral("Şablon dosyasının sonunda fazladan içerik var");
    // The words inf and nan are not accepted as numbers, even though a floating-point parser could
    // read them.
    QTest::newRow("infinite size")
        << doc("<band kind=\"detail\"><item name=\"A\" kind=\"label\" width=\"inf\"/></band>")
        << QStringList() << QStringLiteral("Şablonda geçersiz sayı: width=\"inf\"");
    QTest::newRow("not a number")
        << doc("<band kind=\"detail\"><item name=\"A\" kind=\"label\" x=\"nan\"/></band>")
        << QStringList() << QStringLiteral("Şablonda geçersiz sayı: x=\"nan\"");
    QTest::newRow("negative width")
        << doc("<band kind=\"detail\"><item name=\"A\" kind=\"label\" width=\"-5\"/></band>")
        << QStringList() << QStringLiteral("Şablonda eksi ölçü: width=\"-5\"");
    QTest::newRow("negative band height")
        << doc("<band kind=\"detail\" height=\"-1\"/>") << QStringList()
        << QStringLiteral("Şablonda eksi ölçü: height=\"-1\"");
    QTest::newRow("negative margin")
        << doc("<page left=\"-10\"/>") << QStringList()
        << QStringLiteral("Şablonda eksi ölçü: left=\"-10\"");
    QTest::newRow("zero font size")
        << doc("<band kind=\"detail\"><item name=\"A\" kind=\"label\" size=\"0\"/></band>")
        << QStringList() << QStringLiteral("Şablonda geçersiz yazı boyu: 0");
    // The column count must be a whole number within a limit. Both 100000 and 2.5 are refused with
    // the value echoed back.
    QTest::newRow("absurd columns")
        << doc("<page columns=\"100000\"/>") << QStringList()
        << QStringLiteral("Şablonda geçersiz sütun sayısı: 100000.");
    QTest::newRow("fractional columns")
        << doc("<page columns=\"2.5\"/>") << QStringList()
        << QStringLiteral("Şablonda geçersiz sütun sayısı: 2.5.");
    // The band here is 190 mm wide. Ten columns with nine 16 mm gaps leave (190 - 144) / 10 = 4.6
    // mm per column, which is below the 5.0 mm minimum.
    QTest::newRow("columns too narrow")
        << doc("<page columns=\"10\" columnGap=\"16\"/>") << QStringList()
        << QStringLiteral("Şablonda geçersiz sütun sayısı: 10 (sütunlar 5.0 mm'den dar).");
    // The margins add up to 220 mm across.
    QTest::newRow("margins wider than the paper")
        << doc("<page left=\"150\" right=\"70\"/>") << QStringList()
        << QStringLiteral("Şablonun kenar boşlukları kağıttan büyük.");
    // The page here has 277 mm of height inside its margins, and the 300 mm header alone exceeds
    // it.
    QTest::newRow("page header taller than the page")
        << doc("<band name=\"Ust\" kind=\"pageHeader\" height=\"300\"/>") << QStringList()
        << QStringLiteral("Şablonda sayfa üst ve alt bantları (300.0 mm) sayfadan uzun (277.0 mm).");
    // The page header and footer are summed: 150 + 150 = 300 mm, which is over 277 mm.
    QTest::newRow("header and footer leave no room")
        << doc("<band name=\"Ust\" kind=\"pageHeader\" height=\"150\"/>"
               "<band name=\"Alt\" kind=\"pageFooter\" height=\"150\"/>")
        << QStringList()
        << QStringLiteral("Şablonda sayfa üst ve alt bantları (300.0 mm) sayfadan uzun (277.0 mm).");
    // After the 40 mm header, 277 - 40 = 237 mm remain, so a 250 mm detail band cannot fit.
    QTest::newRow("detail band taller than the page")
        << doc("<band name=\"Ust\" kind=\"pageHeader\" height=\"40\"/>"
               "<band name=\"Detay\" kind=\"detail\" height=\"250\"/>")
        << QStringList()
        << QStringLiteral("Şablonda \"Detay\" bandı (250.0 mm) sayfaya sığmıyor: sayfada 237.0 mm yer var.");
    // The field spans x = 85 to 85 + 130 = 215 mm, which is past the band's 190 mm width.
    QTest::newRow("item past the paper's edge")
        << doc("<band name=\"Detay\" kind=\"detail\" height=\"20\"><item name=\"SOYAD\" "
               "kind=\"field\" x=\"85\" width=\"130\" height=\"6\"/></band>")
        << QStringList()
        << QStringLiteral("Şablonda \"SOYAD\" öğesi \"Detay\" bandının dışına taşıyor (bant 190.0 x 20.0 mm).");
    // Two columns with a 10 mm gap give bands (190 - 10) / 2 = 90 mm wide. An item from x = 50 to
    // 100 overflows its column even though it is still on the paper.
    QTest::newRow("item past its column")
        << doc("<page columns=\"2\" columnGap=\"10\"/><band name=\"Detay\" kind=\"detail\" "
               "height=\"5\"><item name=\"ADI\" kind=\"field\" x=\"50\" width=\"50\" height=\"4\"/></band>")
        << QStringList()
        << QStringLiteral("Şablonda \"ADI\" öğesi \"Detay\" bandının dışına taşıyor (bant 90.0 x 5.0 mm).");
    QTest::newRow("group band without group")
        << QByteArray("<report format=\"belvok-layout\" version=\"1\"><band name=\"G\" "
                      "kind=\"groupHeader\" group=\"Yok\"/></report>")
        << QStringList() << QStringLiteral("Şablonda \"G\" bandının grubu \"Yok\" tanımlı değil.");
}

// The file starts from a report already in use, so the test can show that a failed load changes
// nothing in it.
void tst_Template::refused()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, required);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ogrbel.Rtm"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    Report report = fullReport();
    const QByteArray before = templateXml(report);
    QString error;
    QVERIFY(!loadTemplate(report, file, &error, required));
    // Every refusal is prefixed with the quoted path of the file that was read.
    QVERIFY2(error.startsWith(QStringLiteral("\"%1\": ").arg(file)), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // A failed load must leave the layout exactly as it was, not half-replaced.
    QCOMPARE(templateXml(report), before); // the layout in use stays as it was
}

void tst_Template::fileNamesIgnoreCase()
{
    QTemporaryDir dir;
    QString error;
    const Report original = fullReport();
    // The file is saved with a lower-case name and loaded below under a different case.
    QVERIFY(saveTemplate(original, dir.filePath(QStringLiteral("ogrbel.rtm")), &error));

    Report loaded;
    QVERIFY2(loadTemplate(loaded, dir.filePath(QStringLiteral("ogrbel.Rtm")), &error),
             qPrintable(error));
    QCOMPARE(loaded.name, QStringLiteral("Transkript"));

    // Saving under another case writes the one existing file.
    loaded.name = QStringLiteral("Değişti");
    // Saving under the upper-case name must reuse the existing file instead of creating a second
    // one beside it, as the directory listing shows.
    QVERIFY(saveTemplate(loaded, dir.filePath(QStringLiteral("OGRBEL.RTM")), &error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"ogrbel.rtm"});
    Report again;
    QVERIFY(loadTemplate(again, dir.filePath(QStringLiteral("Ogrbel.rtm")), &error));
    QCOMPARE(again.name, QStringLiteral("Değişti"));

    QVERIFY(!loadTemplate(again, dir.filePath(QStringLiteral("Trans.Rtm")), &error));
    // A missing file is reported with the path exactly as it was requested.
    QCOMPARE(error, QStringLiteral("\"%1\" şablon dosyası bulunamadı.")
                        .arg(dir.filePath(QStringLiteral("Trans.Rtm"))));
    // The subdirectory "yok" does not exist, so the save fails.
    QVERIFY(!saveTemplate(loaded, dir.filePath(QStringLiteral("yok/ogrbel.rtm")), &error));
    QVERIFY(error.contains(QStringLiteral("kaydedilemedi")));
}

void tst_Template::builtInLayouts()
{
    // Compiled in from layouts/Sample.Rtm.
    QVERIFY(builtInLayoutNames().contains(QStringLiteral("Sample.Rtm")));
    Report r;
    QString error;
    // Built-in names are looked up regardless of case, and the required-item check applies to
    // built-in layouts as it does to files.
    QVERIFY2(loadBuiltInLayout(r, QStringLiteral("SAMPLE.rtm"), &error, {"ppLabel4"}),
             qPrintable(error));
    QCOMPARE(r.name, QStringLiteral("Örnek"));
    QCOMPARE(r.item(QStringLiteral("ppLabel4"))->text, QStringLiteral("Bölümü"));
    QVERIFY(!loadBuiltInLayout(r, QStringLiteral("Sample.Rtm"), &error, {"ppImage3"}));
    QVERIFY(error.contains(QStringLiteral("ppImage3")));

    // A layout is registered from XML bytes at run time and is then found under a different case,
    // like the compiled-in ones.
    registerBuiltInLayout(QStringLiteral("Rep2.xml"), templateXml(fullReport()));
    QVERIFY(loadBuiltInLayout(r, QStringLiteral("rep2.XML"), &error));
    QCOMPARE(r.name, QStringLiteral("Transkript"));
    QVERIFY(!loadBuiltInLayout(r, QStringLiteral("yok.xml"), &error));
    QCOMPARE(error, QStringLiteral("\"yok.xml\" adlı yerleşik belge şekli yok."));
}

// Template handling needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Template)
#include "tst_template.moc"
