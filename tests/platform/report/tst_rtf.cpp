/*
 * Exercises the RTF reader and writer against QTextDocument. readRtf decodes bytes through code
 * page 1254 into formatted blocks, and writeRtf turns a document back into pure-ASCII RTF that
 * keeps the font table it read. The report engine is also checked as it shows RTF from a field or
 * from a hook. The helpers reduce a document to strings the tests can check: plain gives its raw
 * text, runs lists each paragraph's alignment and every fragment's font, size, styles and text,
 * and fontTable cuts the font table group out of written RTF. Cases cover malformed and mutated
 * input, constructs from other word processors, large font tables and the size limit.
 */
#include <PageModel.h>
#include <Pipeline.h>
#include <Rtf.h>

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace report;

namespace {

// A department's text as the office writes it: a small font 0, the decorative font 1 declared
// Western, sans-serif fonts 2 and 3, tokens as plain runs inside formatted text.
const QByteArray sample =
    "{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}"
    "{\\f1\\fnil Weidemann Bk BT;}{\\f2\\fswiss\\fprq2\\fcharset162 Arial;}"
    "{\\f3\\fswiss\\fcharset162 Arial;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\qc\\lang1055\\f0\\fs16 #11\\par\r\n"
    "\\b\\f1\\fs24 #04\\par #10\\par\r\n"
    "\\pard\\qr\\b0\\f2\\fs20 Dazevud No #06\\par\r\n"
    "\\pard\\qj Belvok \\'dcniversitesi M\\'fchendislik Fak\\'fcltesi'nden #01 #02 #03 #04 "
    "do\\'f0umlu\\par\r\n"
    "\\pard\\qc\\b\\f3\\fs28 #05\\b0\\par\r\n"
    "\\pard diplomas\\'fdn\\'fd almaya hak kazanm\\'fd\\'fet\\'fdr.\\par\r\n"
    "}\r\n";

// toRawText keeps Unicode separators, U+2029 between paragraphs and U+2028 for \line, and the
// expected strings below rely on them.
QString plain(const QByteArray &rtf)
{
    QTextDocument doc;
    readRtf(rtf, &doc);
    return doc.toRawText();
}

// What a reader of the text sees, run by run: text with font, size and styles.
QStringList runs(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The bracketed number is the Qt alignment flag: 1 left, 2 right, 4 centred, 8 justified.
        // The vertical bits are masked off.
        QString line = QStringLiteral("[%1]").arg(int(b.blockFormat().alignment()
                                                      & Qt::AlignHorizontal_Mask));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Each fragment is a run of one format. Bold counts from DemiBold up, and the size is
            // in points, so \fs16 in the sample reads back as 8.
            line += QStringLiteral("<%1/%2%3%4%5>%6")
                        .arg(f.fontFamilies().toStringList().value(0))
                        .arg(f.fontPointSize())
                        .arg(f.fontWeight() >= QFont::DemiBold ? QStringLiteral("b") : QString())
                        .arg(f.fontItalic() ? QStringLiteral("i") : QString())
                        .arg(f.fontUnderline() ? QStringLiteral("u") : QString())
                        .arg(it.fragment().text());
        }
        out.append(line);
    }
    return out;
}

// One detail band whose rich-text item "txt" shows the field DIPTEXT1 of the pipeline's one
// row.
void textReport(Report &r, const QVariant &value)
{
    Band b;
    b.name = QStringLiteral("Govde");
    b.kind = BandKind::Detail;
    b.pipeline = QStringLiteral("DipHz");
    b.height = 100;
    Item text;
    text.name = QStringLiteral("txt");
    text.kind = ItemKind::RichText;
    text.field = QStringLiteral("DIPTEXT1");
    text.rect = QRectF(10, 10, 113, 40);
    b.items = {text};
    r.bands.append(b);
    // The single row holds value exactly as given, so a caller can pass RTF bytes or an over-long
    // text. The band finds the row through the name DipHz.
    auto p = std::make_shared<MemoryPipeline>(QStringList{QStringLiteral("DIPTEXT1")});
    p->addRow({value});
    r.setPipeline(QStringLiteral("DipHz"), p);
}

QByteArray fontTable(const QByteArray &rtf)
{
    // Starts at the font table's opening brace and counts depth, so nested font entries stay
    // inside the result. An unclosed table ends the loop and returns an empty array.
    const int start = rtf.indexOf("{\\fonttbl");
    int depth = 0;
    for (int i = start; i < rtf.size(); ++i) {
        if (rtf.at(i) == '{')
            ++depth;
        else if (rtf.at(i) == '}' && --depth == 0)
            return rtf.mid(start, i - start + 1);
    }
    return QByteArray();
}

} // namespace

class tst_Rtf : public QObject
{
    Q_OBJECT

private slots:
    void readsTurkishLettersThroughCp1254_data();
    void readsTurkishLettersThroughCp1254();
    void readsFormatsAndParagraphs();
    void skipsWhatItDoesNotShow_data();
    void skipsWhatItDoesNotShow();
    void writesCp1254EscapesAndKeepsFontTable();
    void writesEqualRunsWhole();
    void roundTripIsStable();
    void boldEditKeepsTokensAndFonts();
    void malformedInput_data();
    void malformedInput();
    void otherWordProcessors_data();
    void otherWordProcessors();
    void largeFontTableIsReadWhole();
    void overlongTextIsRefused();
    void randomMutationsNeverCrash();
    void engineShowsRtfFromFieldAndHook();
};

void tst_Rtf::readsTurkishLettersThroughCp1254_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // Font 1 is declared Western (charset 0): the bytes are still Turkish.
    QTest::newRow("escapes, Western font")
        << QByteArray("{\\rtf1{\\fonttbl{\\f1\\fnil\\fcharset0 Weidemann Bk BT;}}\\f1 "
                      "\\'dd\\'fd\\'de\\'fe\\'d0\\'f0\\'c7\\'e7\\'d6\\'f6\\'dc\\'fc\\'a0x}")
        << QStringLiteral("İıŞşĞğÇçÖöÜü\u00a0x");
    // Bytes of 0x80 and above outside escapes are also read through code page 1254.
    QTest::newRow("raw bytes")
        << QByteArray("{\\rtf1 \xdd\x6e\x63\x65 Hal\xfd}") << QStringLiteral("İnce Halı");
    // Control words between letters, such as \f1 before the last escape, add no characters.
    QTest::newRow("escape of the case routines")
        << QByteArray("{\\rtf1{\\fonttbl{\\f1\\fnil Weidemann Bk BT;}}"
                      "\\b0\\f1\\fs34\\'ddnce Hal\\f1\\'fd}")
        << QStringLiteral("İnce Halı");
    QTest::newRow("unicode with fallback")
        << QByteArray("{\\rtf1\\uc1 a\\u351?b\\u-3972?c}") << QStringLiteral("aşb\uf07cc");
    // \\, \{ and \} give the literal characters; \~ gives a no-break space, \tab a tab and \line
    // U+2028.
    QTest::newRow("symbols") << QByteArray("{\\rtf1 a\\\\b\\{c\\}d\\~e\\tab f\\line g}")
                             << QStringLiteral("a\\b{c}d\u00a0e\tf\u2028g");
}

void tst_Rtf::readsTurkishLettersThroughCp1254()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(plain(rtf), text);
}

void tst_Rtf::readsFormatsAndParagraphs()
{
    QTextDocument doc;
    readRtf(sample, &doc);
    const QStringList r = runs(doc);
    // Alignment comes from \qc, \qr and \qj, and each \pard resets it to left. \b set on one
    // paragraph carries into the next until \b0, as the #04 and #10 lines show.
    QCOMPARE(r.value(0), QStringLiteral("[4]<Tahoma/8>#11"));
    QCOMPARE(r.value(1), QStringLiteral("[4]<Weidemann Bk BT/12b>#04"));
    QCOMPARE(r.value(2), QStringLiteral("[4]<Weidemann Bk BT/12b>#10"));
    QCOMPARE(r.value(3), QStringLiteral("[2]<Arial/10>Dazevud No #06"));
    QCOMPARE(r.value(4),
             QStringLiteral("[8]<Arial/10>Belvok Üniversitesi Mühendislik Fakültesi'nden "
                            "#01 #02 #03 #04 doğumlu"));
    // \b0 after #05 ends the bold, so the last paragraph keeps font 3 at 14 points but not bold.
    QCOMPARE(r.value(5), QStringLiteral("[4]<Arial/14b>#05"));
    QCOMPARE(r.value(6), QStringLiteral("[1]<Arial/14>diplomasını almaya hak kazanmıştır."));
    QCOMPARE(r.size(), 8); // the last \par opens an empty paragraph
}

void tst_Rtf::skipsWhatItDoesNotShow_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // A \* group is skipped whole, nested groups included.
    QTest::newRow("starred group") << QByteArray("{\\rtf1 a{\\*\\unknown b{c}}d}") << QStringLiteral("ad");
    // The colour table, stylesheet and info groups add no text.
    QTest::newRow("tables") << QByteArray("{\\rtf1{\\colortbl;\\red1;}{\\stylesheet{x;}}"
                                          "{\\info{\\author y}}z}")
                            << QStringLiteral("z");
    QTest::newRow("unknown words") << QByteArray("{\\rtf1\\lang1055\\sa200\\sl276\\slmult1 t}")
                                   << QStringLiteral("t");
    // Picture data is dropped even though its hex digits look like text.
    QTest::newRow("picture") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}b}") << QStringLiteral("ab");
    // Text after the outermost group closes is ignored.
    QTest::newRow("after the document") << QByteArray("{\\rtf1 a}b") << QStringLiteral("a");
    QTest::newRow("optional hyphen") << QByteArray("{\\rtf1 a\\-b}") << QStringLiteral("ab");
    // Input that does not start as RTF is read as plain text in code page 1254.
    QTest::newRow("not rtf") << QByteArray("d\xfc\x7a") << QStringLiteral("düz");
}

void tst_Rtf::skipsWhatItDoesNotShow()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(plain(rtf), text);
}

void tst_Rtf::writesCp1254EscapesAndKeepsFontTable()
{
    QTextDocument doc;
    readRtf(sample, &doc);
    const QByteArray out = writeRtf(&doc);
    // The header repeats the code page and default font of the input.
    QVERIFY(out.startsWith("{\\rtf1\\ansi\\ansicpg1254\\deff0"));
    // The table comes back byte for byte, with each index, family, charset and pitch, including
    // font 1 that has no charset.
    QCOMPARE(fontTable(out),
             QByteArray("{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}{\\f1\\fnil Weidemann Bk BT;}"
                        "{\\f2\\fswiss\\fprq2\\fcharset162 Arial;}{\\f3\\fswiss\\fcharset162 Arial;}}"));
    QVERIFY2(out.contains("\\'dcniversitesi M\\'fchendislik"), out.constData());
    QVERIFY(out.contains("diplomas\\'fdn\\'fd"));
    QVERIFY(out.contains("{\\f3\\fs28\\b {#05}}")); // font 3 stays 3 although font 2 is also Arial
    // Nothing but ASCII leaves the writer.
    for (const char c : out)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);

    // A font the table lacks is added after the others; characters outside the code page
    // become \uN.
    QTextCursor c(&doc);
    // Appending at the end gives the new text a font the table lacks.
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Liberation Serif")});
    c.insertText(QStringLiteral("€ \u0394 {x}\\"), f);
    const QByteArray more = writeRtf(&doc);
    // The new font takes the next free index, 4, and is declared with charset 162.
    QVERIFY(fontTable(more).endsWith("{\\f4\\fnil\\fcharset162 Liberation Serif;}}"));
    QVERIFY2(more.contains("\\f4\\fs18 \\'80 \\u916? \\{x\\}\\\\"), more.constData());
    // Reading the written text back gives the same characters as the document.
    QCOMPARE(plain(more), doc.toRawText());
}

void tst_Rtf::writesEqualRunsWhole()
{
    // Formats that differ only in what RTF does not keep here (a colour) are one run.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat a;
    a.setFontFamilies({QStringLiteral("Arial")});
    a.setFontPointSize(12);
    QTextCharFormat b = a;
    b.setForeground(Qt::red);
    c.insertText(QStringLiteral("x #"), a);
    c.insertText(QStringLiteral("0"), b);
    c.insertText(QStringLiteral("5 y"), a);
    const QByteArray out = writeRtf(&doc);
    // The #05 token spans three fragments, yet it is written as one group, so the colour
    // difference does not cut it apart.
    QVERIFY2(out.contains("x {#05} y"), out.constData());
}

void tst_Rtf::roundTripIsStable()
{
    QTextDocument first;
    readRtf(sample, &first);
    // After one write the output is a fixed point: reading and writing again gives the same bytes,
    // and the runs match those of the first read.
    const QByteArray once = writeRtf(&first);
    QTextDocument second;
    readRtf(once, &second);
    QCOMPARE(runs(second), runs(first));
    QCOMPARE(writeRtf(&second), once);
}

void tst_Rtf::boldEditKeepsTokensAndFonts()
{
    QTextDocument doc;
    readRtf(sample, &doc);
    QTextCursor c = doc.find(QStringLiteral("Mühendislik"));
    QVERIFY(!c.isNull());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    const QByteArray out = writeRtf(&doc);
    // Writing twice gives the same table, so writing adds no fonts.
    QCOMPARE(fontTable(out), fontTable(writeRtf(&doc)));
    // The bold edit must not reorder the table: fonts 0 and 1 stay first.
    QVERIFY(fontTable(out).startsWith("{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}{\\f1\\fnil Weidemann"));
    // Every token of the sample must survive intact, each inside its own group.
    for (const char *token : {"{#01} {#02} {#03} {#04}", "{#05}", "{#06}", "{#10}", "{#11}"})
        QVERIFY2(out.contains(token), token);
    // Only the word found gains \b. It keeps font 2 and the half-point size 20 of its paragraph.
    QVERIFY2(out.contains("{\\f2\\fs20\\b M\\'fchendislik}"), out.constData());
    QTextDocument back;
    readRtf(out, &back);
    QCOMPARE(back.toPlainText(), doc.toPlainText());
}

void tst_Rtf::malformedInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // Groups left open end with the input, and the text read so far is kept.
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 a{\\b b{{{") << QStringLiteral("ab");
    // Extra closing braces end the document, so b is dropped.
    QTest::newRow("too many closing") << QByteArray("{\\rtf1 a}}}}b") << QStringLiteral("a");
    QTest::newRow("cut escape") << QByteArray("{\\rtf1 a\\'") << QStringLiteral("a");
    QTest::newRow("half escape") << QByteArray("{\\rtf1 a\\'d") << QStringLiteral("a");
    // An escape without two hex digits yields nothing, and the letters after it stay as text.
    QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << QStringLiteral("azzb");
    QTest::newRow("cut word") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    // The explicit length keeps the raw NUL byte in the input; both it and \'00 are dropped.
    QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0b\\'00c}", 16) << QStringLiteral("abc");
    // Oversized numbers must leave only the letters; the size, Unicode value and font index add
    // nothing.
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999 a\\u99999999999?b\\f-999999999999 c}")
                                  << QStringLiteral("abc");
    // A font table cut off before its end gives no text, and its partial name is not shown.
    QTest::newRow("cut font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << QString();
    QTest::newRow("unicode skip past end") << QByteArray("{\\rtf1\\uc9\\u351") << QStringLiteral("ş");
    QTest::newRow("empty") << QByteArray() << QString();
    // A bare {\rtf without the 1 gives empty text.
    QTest::newRow("only the start") << QByteArray("{\\rtf") << QString();
}

void tst_Rtf::malformedInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(plain(rtf), text);
}

void tst_Rtf::otherWordProcessors_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // U+2029 stands in the expected text for each \par and \row.
    const QString par(QChar::ParagraphSeparator);
    // The picture's bytes hold braces, backslashes and a NUL: they are data, not RTF.
    QTest::newRow("binary picture")
        << QByteArray("{\\rtf1 a{\\pict\\wmetafile8\\picw10\\bin9 ")
            + QByteArray("}{\\x\0\\'}\\", 9) + QByteArray("}b\\par c}")
        << QStringLiteral("ab") + par + QStringLiteral("c");
    // \bin4 takes the four bytes after its delimiter space, {}}\, as data, which leaves ac.
    QTest::newRow("binary data outside a picture")
        << QByteArray("{\\rtf1 a\\bin4 {}}\\c}") << QStringLiteral("ac");
    // A \bin count that runs past the end consumes the rest of the input.
    QTest::newRow("binary count past the end") << QByteArray("{\\rtf1 a\\bin99 }}x") << QStringLiteral("a");
    // \cell gives a tab, except the last cell of a row, where \row ends the paragraph instead.
    QTest::newRow("table")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl Ad\\'fd\\cell "
                      "Soyad\\'fd\\cell No\\cell\\row\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard"
                      "\\intbl Ay\\'fee\\cell Kaya\\cell #09\\cell\\row\\pard Sonras\\'fd\\par}")
        << QStringLiteral("Adı\tSoyadı\tNo") + par + QStringLiteral("Ayşe\tKaya\t#09") + par
            + QStringLiteral("Sonrası") + par;
    // An empty cell still adds its tab, giving two tabs in a row.
    QTest::newRow("empty cells") << QByteArray("{\\rtf1\\intbl a\\cell\\cell b\\cell\\row c}")
                                 << QStringLiteral("a\t\tb") + par + QStringLiteral("c");
    // \v hides text, tabs included, until \v0, \plain or the end of the group.
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v gizli}b\\v c\\tab\\v0 d\\v e\\plain f}")
                                 << QStringLiteral("abdf");
    // A hidden \par does not split the paragraph, so a and b join.
    QTest::newRow("hidden paragraph mark") << QByteArray("{\\rtf1 a\\v\\par\\v0 b\\par c}")
                                           << QStringLiteral("ab") + par + QStringLiteral("c");
}

void tst_Rtf::otherWordProcessors()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(plain(rtf), text);
}

// A large font table with high font numbers: every run keeps its own font, read and written.
// (What it costs as it grows is measured by bench/rtf_scale.)
void tst_Rtf::largeFontTableIsReadWhole()
{
    // 20000 entries; the runs use the top 2000 indices, 18000 to 19999.
    constexpr int fonts = 20000;
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < fonts; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fnil F" + QByteArray::number(i) + ";}";
    rtf += "}";
    // Runs in many fonts, so that the writer looks a font up for each.
    for (int i = fonts - 2000; i < fonts; ++i)
        rtf += "\\f" + QByteArray::number(i) + " x";
    rtf += "}";
    QTextDocument doc;
    // No \fs appears, so each run reads at 12 points and is written back as \fs24.
    QVERIFY(readRtf(rtf, &doc));
    const QStringList r = runs(doc);
    // There is no \par, so all runs sit in one left-aligned paragraph.
    QCOMPARE(r.size(), 1);
    QVERIFY2(r.first().startsWith(QStringLiteral("[1]<F18000/12>x<F18001/12>x")), qPrintable(r.first().left(80)));
    QVERIFY(r.first().endsWith(QStringLiteral("<F19999/12>x")));
    // Each run stays its own fragment: 2000 x's, one per font.
    QCOMPARE(r.first().count(QStringLiteral(">x")), 2000);
    const QByteArray out = writeRtf(&doc);
    // The last font entry closing the table shows that the whole table was kept.
    QVERIFY(out.contains("{\\f19999\\fnil F19999;}}"));
    QVERIFY(out.contains("{\\f18000\\fs24 x}{\\f18001\\fs24 x}"));
}

void tst_Rtf::overlongTextIsRefused()
{
    // {\rtf1 with its space is 7 bytes and the closing brace is 1, so maxRtfSize - 8 letters make
    // the input exactly maxRtfSize long.
    const QByteArray longest = "{\\rtf1 " + QByteArray(maxRtfSize - 8, 'a') + '}';
    QCOMPARE(longest.size(), maxRtfSize);
    QTextDocument doc;
    QString error;
    QVERIFY(readRtf(longest, &doc, &error));
    // characterCount includes the document's final paragraph separator, hence the + 1.
    QCOMPARE(doc.characterCount(), int(maxRtfSize - 8 + 1));

    // One byte over the limit is refused, and the document is left empty.
    const QByteArray over = longest + ' ';
    QVERIFY(!readRtf(over, &doc, &error));
    QCOMPARE(error, QStringLiteral("Metin okunmadı: 4 MB sınırını aşıyor."));
    QVERIFY(doc.isEmpty());
    // The limit applies to input that is not RTF as well.
    QVERIFY(!readRtf(QByteArray(maxRtfSize + 1, 'p'), &doc)); // plain text too

    // A document that shows such a text is not printable and says why.
    Report r;
    textReport(r, over);
    // The reader's message reaches the page model's error. The page is still laid out, with the
    // item's text left empty.
    const PageModel m = layout(r);
    QCOMPARE(m.error, QStringLiteral("Metin okunmadı: 4 MB sınırını aşıyor."));
    QVERIFY(m.pages.at(0).find(QStringLiteral("txt"))->text.isEmpty());
}

void tst_Rtf::randomMutationsNeverCrash()
{
    // Deterministic mutations of real texts; every result is read, written and read again.
    QRandomGenerator rng(20240730);
    const QByteArray seeds[] = {
        sample,
        QByteArray("{\\rtf1{\\fonttbl{\\f1\\fnil Weidemann Bk BT;}}\\b0\\f1\\fs34\\'ddnce Hal\\f1\\'fd\\par}"),
        QByteArray(2000, '{') + "\\rtf1 deep" + QByteArray(2000, '}'),
    };
    // Each piece fits in six bytes with its terminator. The entry "\0" has length zero, so qMax
    // inserts one NUL byte for it.
    const char pieces[][6] = {"{", "}", "\\", "\\'", "\\'f", "\\u", "\\*", "\\par", "\0", "\\b0",
                              "\xfd", "\\f9", "\\fs", ";", "\\uc9"};
    int runsDone = 0;
    // 600 rounds cycle through the three seeds; the third nests 2000 groups deep.
    for (int round = 0; round < 600; ++round) {
        QByteArray t = seeds[round % 3];
        // Makes 1 to 8 edits. Each one overwrites a byte, inserts a piece, cuts the tail or
        // deletes up to 19 bytes at a random position.
        const int edits = 1 + int(rng.bounded(8));
        // The loop stops once t is empty, since choosing a position needs at least one byte.
        for (int e = 0; e < edits && !t.isEmpty(); ++e) {
            const int pos = int(rng.bounded(quint32(t.size())));
            switch (rng.bounded(4)) {
            case 0:
                t[pos] = char(rng.bounded(256));
                break;
            case 1: {
                const char *p = pieces[rng.bounded(quint32(std::size(pieces)))];
                t.insert(pos, QByteArray(p, qMax<qsizetype>(1, qstrlen(p))));
                break;
            }
            case 2:
                t.truncate(pos);
                break;
            default:
                t.remove(pos, int(rng.bounded(20)));
                break;
            }
        }
        QTextDocument doc;
        readRtf(t, &doc);
        const QByteArray out = writeRtf(&doc);
        QTextDocument again;
        readRtf(out, &again);
        // The property checked is that writing loses no characters: read, write and read again
        // gives the same raw text.
        QCOMPARE(again.toRawText(), doc.toRawText());
        ++runsDone;
    }
    QCOMPARE(runsDone, 600);
}

void tst_Rtf::engineShowsRtfFromFieldAndHook()
{
    Report r;
    r.page.landscape = true;
    textReport(r, QByteArray("{\\rtf1{\\fonttbl{\\f1\\fnil Weidemann Bk BT;}}\\b0\\f1\\fs34\\'ddnce Hal\\f1\\'fd}"));
    // The second item copies the rich-text item, clears its field so its content comes only from
    // the hook, and moves down 50 to sit below the first.
    Item fromHook = r.bands.first().items.first();
    fromHook.name = QStringLiteral("txt2");
    fromHook.field.clear();
    fromHook.rect.moveTop(50);
    r.bands.first().items.append(fromHook);
    // Runs before the Govde band prints and sets txt2's text directly.
    r.setBeforePrint(QStringLiteral("Govde"), [](BandContext &c) {
        // A hook hands the engine RTF as text of Windows-1254 characters.
        c.item(QStringLiteral("txt2"))->text = QStringLiteral("{\\rtf1 \u015e\\'fck\\'fcr}");
    });
    const PageModel m = layout(r);
    QCOMPARE(m.pages.size(), 1);
    QTextDocument doc;
    // Page items hold HTML, so the check reads them back through setHtml and compares the plain
    // text.
    doc.setHtml(m.pages.at(0).find(QStringLiteral("txt"))->text);
    QCOMPARE(doc.toPlainText(), QStringLiteral("İnce Halı"));
    doc.setHtml(m.pages.at(0).find(QStringLiteral("txt2"))->text);
    QCOMPARE(doc.toPlainText(), QStringLiteral("Şükür"));
}

QTEST_MAIN(tst_Rtf)
#include "tst_rtf.moc"
