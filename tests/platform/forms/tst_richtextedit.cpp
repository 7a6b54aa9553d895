/*
 * Tests RichTextEdit's paste filtering. mimeData builds a clipboard offer of HTML, RTF, plain text
 * and an image from an Offer. The tests paste it by key, menu, drop or direct call, or, in the
 * deep case, through report::pastedText alone. Each case then checks the editor's plain text and
 * that no object replacement character is left. It also checks that the pasted document reads back
 * the same after an RTF write and read (storedRuns against textRuns). ScriptedDialogsScope
 * collects the messages raised, and the tests compare them with the objects-left-out and
 * unreadable-rule messages.
 */
#include "Dialogs.h"
#include "PastedText.h"
#include "RichTextEdit.h"
#include "Rtf.h"
#include "TextRuns.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using data::RichTextEdit;

namespace {

// What the clipboard offers in a case.
struct Offer
{
    // A member left null is not offered at all. A non-null empty string would still be put on the
    // clipboard, which is why the rows pass {} for formats they leave out.
    QString html;
    QByteArray rtf;
    QString plain;
    // Adds a 4×4 red image to the offer.
    bool picture = false;
};

QMimeData *mimeData(const Offer &o)
{
    // The caller takes ownership. QClipboard::setMimeData takes it over, while the drop and
    // deep-paste tests hold it in a unique_ptr.
    auto *m = new QMimeData;
    if (!o.html.isNull())
        m->setHtml(o.html);
    if (!o.rtf.isNull())
        m->setData(QStringLiteral("text/rtf"), o.rtf);
    if (!o.plain.isNull())
        m->setText(o.plain);
    if (o.picture) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        m->setImageData(image);
    }
    return m;
}


// The editor's text stored as RTF and read again.
QStringList storedRuns(const RichTextEdit &edit)
{
    // Written with writeRtf and read back with readRtf into a fresh document. A test whose runs
    // differ from the editor's shows that what was pasted could not be stored unchanged.
    QTextDocument stored;
    report::readRtf(report::writeRtf(edit.document()), &stored);
    return testsupport::textRuns(stored);
}

// The paragraph separator as toPlainText gives it, used to build expected texts.
const QString par = QStringLiteral("\n");

} // namespace

// Lets Offer be used as a QTest data column.
Q_DECLARE_METATYPE(Offer)

class tst_RichTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void pasteKeepsWhatTheTextCarries_data();
    void pasteKeepsWhatTheTextCarries();
    void pasteShowsWhatTheSourceShowed_data();
    void pasteShowsWhatTheSourceShowed();
    void formatsOutsideTheTextAreDropped();
    void styleSheetFormatsAreKept();
    void everyWayOfPastingFilters_data();
    void everyWayOfPastingFilters();
    void readOnlyTakesNothing();
    void deepPastesAreRead_data();
    void deepPastesAreRead();
};

void tst_RichTextEdit::pasteKeepsWhatTheTextCarries_data()
{
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("objects");
    // The columns are the offer, the expected plain text, and whether the objects-left-out and
    // unreadable-rule messages are expected.
    QTest::addColumn<bool>("unreadable"); // a rule that may hide text could not be read

    // Every hiding form drops its text: inline display:none, visibility with !important, the
    // hidden attribute, a sheet class among several, nested content, and a hidden div with an
    // image. Title and script never show, and the image inside the hidden div raises no objects
    // message.
    QTest::newRow("html hidden text")
        << Offer{QStringLiteral(
               "<html><head><title>BAŞLIK</title><style>.gizli { display: none }</style>"
               "<script>var s = '<p>BETİK</p>';</script></head><body><p>a"
               "<span style=\"display:none\">GİZLİ1</span>"
               "<span style=\"visibility: hidden !important\">GİZLİ2</span>"
               "<span hidden>GİZLİ3</span><span class=\"x gizli\">GİZLİ4</span>"
               "<span style='display:none;mso-hide:all'><b>GİZLİ5</b><span>iç</span></span>"
               "<div style=\"display:none\"><p>GİZLİ6</p><img src=\"g.png\"></div>b</p></body></html>"),
                 {}, {}, false}
        << QStringLiteral("a") + par + QStringLiteral("b") // the <div> ends the paragraph
        << false << false;
    // Cells are joined by tabs and rows become paragraphs. The empty cell still gives its tab, so
    // the second row has two tabs between its first and third cells.
    QTest::newRow("html table")
        << Offer{QStringLiteral("<p>Önce</p><table><tr><td>Ad</td><td>Soyad</td></tr>"
                                "<tr><td>Ayşe</td><td></td><td>#09</td></tr></table><p>Sonra</p>"),
                 {}, {}, false}
        << QStringLiteral("Önce") + par + QStringLiteral("Ad\tSoyad") + par
            + QStringLiteral("Ayşe\t\t#09") + par + QStringLiteral("Sonra")
        << false << false;
    // A literal tab and &#9; give one tab each; the mso-tab-count:2 span gives two tabs in place
    // of its spaces. The tabs and newline between the paragraphs are dropped.
    QTest::newRow("html tabs")
        << Offer{QStringLiteral("<p>a\tb&#9;c<span style='mso-tab-count:2'>&nbsp;&nbsp; </span>d</p>\n"
                                "\t\t<p>e</p>"),
                 {}, {}, false}
        << QStringLiteral("a\tb\tc\t\td") + par + QStringLiteral("e") << false << false;
    // The image, the object with its fallback paragraph, and the svg with its text are all
    // dropped, and the objects message is expected. The plain text with U+FFFC is ignored because
    // HTML is offered.
    QTest::newRow("html picture and object")
        << Offer{QStringLiteral("<p>a<img src=\"r.png\">b<object data=\"n.bin\"><p>yedek</p></object>"
                                "c<svg><text>çizim</text></svg>d</p>"),
                 {}, QStringLiteral("a\ufffcb"), true}
        << QStringLiteral("abcd") << true << false;
    // The descendant rule hides only the span inside .k1; the bold sibling and the span in the
    // other paragraph show.
    QTest::newRow("html sheet, descendant selector")
        << Offer{QStringLiteral("<style>.k1 span { display: none }</style>"
                                "<p class=\"k1\">a<span>GİZLİ</span><b>b</b></p><p>c<span>d</span></p>"),
                 {}, {}, false}
        << QStringLiteral("ab") + par + QStringLiteral("cd") << false << false;
    // The k6 span inside <b> is not a child of the div, so it shows.
    QTest::newRow("html sheet, child selector")
        << Offer{QStringLiteral("<style>div > span.k6 { display: none }</style>"
                                "<div>a<span class=\"k6\">GİZLİ</span><b><span class=\"k6\">b</span></b>"
                                "<span>c</span></div>"),
                 {}, {}, false}
        << QStringLiteral("abc") << false << false;
    // Only a span carrying both classes is hidden, in either order; the <b> with both classes
    // shows.
    QTest::newRow("html sheet, compound selector")
        << Offer{QStringLiteral("<style>span.k2.k3 { display: none }</style>"
                                "<p>a<span class=\"k3 k2\">GİZLİ</span><span class=\"k2\">b</span>"
                                "<span class=\"k3\">c</span><b class=\"k2 k3\">d</b></p>"),
                 {}, {}, false}
        << QStringLiteral("abcd") << false << false;
    // ~= matches whole words of the class list, so "k55" and the <i> with class k5 differ: the
    // latter matches and is hidden.
    QTest::newRow("html sheet, attribute selector")
        << Offer{QStringLiteral("<style>[class~=k5] { display: none }</style>"
                                "<p>a<span class=\"x k5\">GİZLİ</span><span class=\"k55\">b</span>"
                                "<i class=\"k5\">GİZLİ</i></p>"),
                 {}, {}, false}
        << QStringLiteral("ab") << false << false;
    // One rule with three selectors; the first matches nothing, and each of the other two hides
    // one span.
    QTest::newRow("html sheet, one rule for a list of selectors")
        << Offer{QStringLiteral("<style>p.yok, .k1 span, div > span.k6 { display: none }</style>"
                                "<div class=\"k1\">a<span class=\"k6\">GİZLİ</span></div>"
                                "<div>b<span class=\"k6\">GİZLİ</span></div>"),
                 {}, {}, false}
        << QStringLiteral("a") + par + QStringLiteral("b") << false << false;
    // An implied end tag closes the hidden <p>, so later paragraphs show.
    QTest::newRow("html a new p closes the hidden one")
        << Offer{QStringLiteral("<p style=\"display:none\">gizli<p>açık</p><p>son</p>"), {}, {}, false}
        << QStringLiteral("açık") + par + QStringLiteral("son") << false << false;
    // A new <li> closes the hidden one; items show with a "• " marker.
    QTest::newRow("html a new li closes the hidden one")
        << Offer{QStringLiteral("<ul><li style=\"display:none\">gizli<li>bir<li>iki</ul>"), {}, {}, false}
        << QStringLiteral("• bir") + par + QStringLiteral("• iki") << false << false;
    // Print rules, from @media print or a print <style>, hide nothing, while screen, all and
    // not-print rules apply.
    QTest::newRow("html media blocks: print hides nothing on screen")
        << Offer{QStringLiteral("<style>@media print { .k1 { display: none } }"
                                "@media screen { .k2 { display: none } }"
                                "@media all { .k3 { display: none } }"
                                "@media not print { .k4 { display: none } }</style>"
                                "<style media=\"print\">.k5 { display: none }</style>"
                                "<p>a<span class=\"k1\">b</span><span class=\"k2\">GİZLİ</span>"
                                "<span class=\"k3\">GİZLİ</span><span class=\"k4\">GİZLİ</span>"
                                "<span class=\"k5\">c</span></p>"),
                 {}, {}, false}
        << QStringLiteral("abc") << false << false;
    // Unlike display, visibility:visible inside a hidden element shows again, whether set inline
    // or by the sheet.
    QTest::newRow("html visible inside hidden")
        << Offer{QStringLiteral("<style>.k1 { visibility: hidden } .k2 { visibility: visible }</style>"
                                "<p>a<span style=\"visibility:hidden\">GİZLİ<b style=\"visibility:visible\">b"
                                "</b>GİZLİ</span><span class=\"k1\">GİZLİ<i class=\"k2\">c</i></span>"
                                "<span class=\"k1\">GİZLİ</span>d</p>"),
                 {}, {}, false}
        << QStringLiteral("abcd") << false << false;
    // Class names are compared as written: "gizlı" with a dotless ı does not match "gizli", and
    // the Turkish capitals of ŞİRİN match themselves.
    QTest::newRow("html class names with Turkish letters")
        << Offer{QStringLiteral("<style>.gizlı { display: none } .ŞİRİN span { display: none }</style>"
                                "<p>a<span class=\"gizlı\">GİZLİ</span><span class=\"gizli\">b</span>"
                                "<span class=\"ŞİRİN\">c<span>GİZLİ</span></span></p>"),
                 {}, {}, false}
        << QStringLiteral("abc") << false << false;
    // A table at the very start of the paste is still turned into tab-separated lines.
    QTest::newRow("html beginning with a table")
        << Offer{QStringLiteral("<table><tr><td>Ad</td><td>Soyad</td></tr>"
                                "<tr><td>Ayşe</td><td>Kaya</td></tr></table><p>Sonra</p>"),
                 {}, {}, false}
        << QStringLiteral("Ad\tSoyad") + par + QStringLiteral("Ayşe\tKaya") + par + QStringLiteral("Sonra")
        << false << false;
    // The blanks between inline elements are kept.
    QTest::newRow("html blanks between inline elements")
        << Offer{QStringLiteral("a <b>b</b> c"), {}, {}, false} << QStringLiteral("a b c") << false << false;
    // Conditional comments, the XML island, a sheet wrapped in comment markers and at-rules such
    // as @font-face, @page and @list are all read past. The hiding class still applies, and the
    // "1." inside the supportLists block is kept.
    QTest::newRow("html word processor's page")
        << Offer{QStringLiteral(
               "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><head>"
               "<meta http-equiv=Content-Type content=\"text/html; charset=windows-1254\">"
               "<!--[if gte mso 9]><xml><o:OfficeDocumentSettings>AYAR</o:OfficeDocumentSettings></xml>"
               "<![endif]--><style><!--\n/* Style Definitions */\n"
               "@font-face {font-family:Calibri;}\np.MsoNormal {margin:0cm; font-family:\"Calibri\",sans-serif;}\n"
               "span.Gizli {display:none;}\n@page WordSection1 {size:595.3pt 841.9pt;}\n"
               "div.WordSection1 {page:WordSection1;}\n@list l0:level1 {mso-level-text:\\F0B7;}\n--></style>"
               "</head><body lang=TR><div class=WordSection1>"
               "<p class=MsoNormal>Işık <span class=Gizli>GİZLİ</span>Öğrenci<o:p></o:p></p>"
               "<p class=MsoNormal><![if !supportLists]>1.<![endif]>madde<o:p></o:p></p>"
               "</div></body></html>"),
                 {}, {}, false}
        << QStringLiteral("Işık Öğrenci") + par + QStringLiteral("1.madde") << false << false;
    // Text that a rule of uncertain effect could hide or show is left out: hover, var(), and a
    // hiding rule with a focus rule that could show it again. A rule on ::before and a hover rule
    // that only shows leave their text in. The unreadable-rule message is expected.
    QTest::newRow("html rule that cannot be read: left out and said")
        << Offer{QStringLiteral("<style>.k7:hover { display: none } .k8 { display: var(--gizle) }"
                                ".k9::before { display: none } a:hover { display: inline-block }"
                                ".k10 { display: none } span.k10:focus { display: inline }</style>"
                                "<p>a<span class=\"k7\">BELKİ</span><i class=\"k8\">BELKİ</i>"
                                "<i class=\"k9\">b</i><a href=\"#\">c</a><span class=\"k10\">BELKİ</span>d</p>"),
                 {}, {}, false}
        << QStringLiteral("abcd") << false << true;
    // A media query with a width condition cannot be decided, so its text is left out. Together
    // with the picture, both messages are expected as one dialog.
    QTest::newRow("html rule that cannot be read and a picture: one message")
        << Offer{QStringLiteral("<style>@media screen and (min-width: 40em) { .k1 { display: none } }</style>"
                                "<p>a<span class=\"k1\">BELKİ</span><img src=\"r.png\">b</p>"),
                 {}, {}, false}
        << QStringLiteral("ab") << true << true;
    // RTF is taken over the HTML and plain text. \v text is dropped, \tab and table cells become
    // tabs, and the \shppict picture is dropped and reported. The \nonshppict alternative adds
    // nothing, and the final \par leaves a trailing separator.
    QTest::newRow("rtf hidden text, table, tab, picture")
        << Offer{QStringLiteral("<p>HTML</p>"),
                 QByteArray("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
                            "a{\\v G\\'ddZL\\'dd}b\\tab c\\par"
                            "\\trowd\\cellx1000\\cellx2000\\pard\\intbl Ad\\cell Soyad\\cell\\row"
                            "\\pard d{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict 00}}e\\par}"),
                 QStringLiteral("düz"), false}
        << QStringLiteral("ab\tc") + par + QStringLiteral("Ad\tSoyad") + par + QStringLiteral("de") + par
        << true << false;
    // The \listtext marker is kept once; the list table adds no second one.
    QTest::newRow("rtf list keeps its own marker once")
        << Offer{QStringLiteral("<ol><li>Birinci</ol>"),
                 QByteArray("{\\rtf1{\\*\\listtable{\\list{\\listlevel{\\leveltext \\'02\\'00.;}}}}"
                            "\\pard\\ls1{\\listtext 1.\\tab}Birinci\\par}"),
                 {}, false}
        << QStringLiteral("1.\tBirinci") + par << false << false;
    QTest::newRow("rtf beginning with a table")
        << Offer{{}, QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl Ad\\cell Soyad\\cell\\row"
                                "\\pard Sonra}"),
                 {}, false}
        << QStringLiteral("Ad\tSoyad") + par + QStringLiteral("Sonra") << false << false;
    // An embedded object and its \result are both dropped, and the objects message is expected.
    QTest::newRow("rtf object")
        << Offer{{}, QByteArray("{\\rtf1 a{\\object\\objemb{\\*\\objdata 01}{\\result b}}c}"), {}, false}
        << QStringLiteral("ac") << true << false;
    // A bullet picture in the list table is neither kept nor reported.
    QTest::newRow("rtf list bullet picture: not shown as one")
        << Offer{{}, QByteArray("{\\rtf1{\\*\\listtable{\\list{\\*\\listpicture{\\pict 00}}}}a}"), {}, false}
        << QStringLiteral("a") << false << false;
    QTest::newRow("rtf object replacement character")
        << Offer{{}, QByteArray("{\\rtf1 a\\u-4?b}"), {}, false} << QStringLiteral("ab") << true << false;
    // RTF over report::maxRtfSize is passed over in favour of the offered HTML.
    QTest::newRow("rtf over the limit: the html")
        << Offer{QStringLiteral("<p>yedek</p>"),
                 "{\\rtf1 " + QByteArray(report::maxRtfSize, 'x') + '}', {}, false}
        << QStringLiteral("yedek") << false << false;
    // CRLF becomes one paragraph break, while U+FFFC and the control character are dropped; this
    // row expects the objects message.
    QTest::newRow("plain text")
        << Offer{{}, {}, QStringLiteral("a\tb\r\nc\ufffcd\u0007e"), false}
        << QStringLiteral("a\tb") + par + QStringLiteral("cde") << true << false;
    // An image alone inserts nothing and raises the objects message.
    QTest::newRow("picture alone") << Offer{{}, {}, {}, true} << QString() << true << false;
}

void tst_RichTextEdit::pasteKeepsWhatTheTextCarries()
{
    QFETCH(Offer, offer);
    QFETCH(QString, text);
    QFETCH(bool, objects);
    QFETCH(bool, unreadable);
    // Collects the messages the paste raises, read back through texts() and shown.
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.setFont(QFont(QStringLiteral("Tahoma"), 10));
    edit.show();
    QApplication::clipboard()->setMimeData(mimeData(offer));
    edit.setFocus();
    // Goes through key handling rather than calling paste().
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), text);
    // No U+FFFC may remain, even where the source offered one.
    QVERIFY(!edit.toPlainText().contains(QChar::ObjectReplacementCharacter));
    QCOMPARE(storedRuns(edit), testsupport::textRuns(*edit.document()));
    QStringList leftOut;
    if (objects)
        leftOut.append(RichTextEdit::objectsLeftOutMessage());
    if (unreadable)
        leftOut.append(RichTextEdit::unreadableLeftOutMessage());
    // When both messages apply, they are joined by one space into a single dialog; when neither
    // applies, no dialog is expected.
    QCOMPARE(dialogs->texts(), leftOut.isEmpty() ? QStringList() : QStringList{leftOut.join(u' ')});
}

// Each form in which a source shows or hides text, pasted as HTML: what the editor holds is
// what a browser showed.
void tst_RichTextEdit::pasteShowsWhatTheSourceShowed_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    // Converts each expected text from UTF-8 so Turkish letters compare correctly.
    auto row = [](const char *name, const QString &html, const char *text) {
        QTest::newRow(name) << html << QString::fromUtf8(text);
    };
    auto utf8 = [](const char *s) { return QString::fromUtf8(s); };

    // The o prefix is never declared and |p matches only elements without a namespace, so neither
    // hides an HTML <p>.
    row("namespace prefix: no HTML element",
        utf8("<style>o|p { display: none } |p { display: none }</style><p>bir</p><p>iki</p>"),
        "bir\niki");
    // *|span matches in any namespace, and h is declared as the HTML namespace, so both rules
    // hide.
    row("namespace prefix: any, or declared as HTML's",
        utf8("<style>@namespace h url(http://www.w3.org/1999/xhtml); *|span.k1 { display: none }"
             "h|b { display: none }</style><p>a<span class=k1>GİZLİ</span><b>GİZLİ</b>b</p>"),
        "ab");
    // The undeclared prefix drops the whole selector list, so <b> stays visible too.
    row("namespace prefix never declared: the rule is dropped",
        utf8("<style>b, o|p { display: none }</style><p>a<b>b</b></p>"), "ab");
    // Each block element opened inside a hidden <p> closes it, so its text shows. For "details
    // open", section(' ', 0, 0) gives "details", used as the end tag and in the row name.
    for (const char *name : {"section", "article", "aside", "figure", "main", "header", "footer",
                             "nav", "details open", "dialog open", "figcaption", "hgroup", "search"}) {
        const QString tag = QString::fromLatin1(name);
        const QString end = tag.section(u' ', 0, 0);
        QTest::newRow(qPrintable(QStringLiteral("<%1> closes the hidden p").arg(end)))
            << utf8("<p style=\"display:none\">gizli<") + tag + utf8(">bölüm</") + end
                + utf8("></p><p>son</p>")
            << utf8("bölüm\nson");
    }
    // The block closes the hidden <p> even through an open inline <span>.
    row("a block closes the p through inline elements",
        utf8("<p style=\"display:none\"><span>gizli<div>bölüm</div></span></p>"), "bölüm");
    // A new <li>, or a <dd> after a <dt>, closes the hidden item through open inline elements.
    row("a new item closes the hidden one through inline elements",
        utf8("<ul><li style=\"display:none\"><b>gizli<li>bir</ul>"
             "<dl><dt style=\"display:none\"><i>gizli<dd>tanım</dl>"),
        "• bir\ntanım");
    // Text following a block or a table begins a new line.
    row("text after a block begins a line",
        utf8("<div><div>a</div>b<span>c</span></div><p>d<table><tr><td>e</td></tr></table>f</p>"),
        "a\nbc\nd\ne\nf");
    // Unknown elements such as o:p and custom-el after <meta> and <style> are read as inline, and
    // the sheet still hides <i>.
    row("an element the parser does not know, after a <meta> or <style>",
        utf8("<meta charset='utf-8'><style>i { display: none }</style><section>bölüm</section>"
             "<o:p>a</o:p><custom-el>b<i>GİZLİ</i></custom-el>"),
        "bölüm\nab");
    // Unlayered p { display: block } beats the layered class rule.
    row("layered rules lose to unlayered ones",
        utf8("<style>@layer base { .k { display: none } } p { display: block }</style>"
             "<p class=k>görünür</p>"),
        "görünür");
    // "@layer a, b" fixes the order, so b's hiding rule wins over a's inline rule despite coming
    // first.
    row("layers: the later wins",
        utf8("<style>@layer a, b; @layer b { .k { display: none } } @layer a { .k { display: inline } }"
             "</style><p>a<span class=k>GİZLİ</span>b</p>"),
        "ab");
    // The stray } costs only .b, so "2" shows while .a and .c still hide.
    row("a stray } costs the next rule only",
        utf8("<style>.a { display: none }} .b { display: none } .c { display: none }</style>"
             "<p>1<span class=a>GİZLİ</span><span class=b>2</span><span class=c>GİZLİ</span>3</p>"),
        "123");
    // The bad selector .d$ drops its whole list, so "1" and "2" show. The "=" in .f's block costs
    // only that declaration, so .f still hides.
    row("a bad token costs its own rule only",
        utf8("<style>.d$, .e { display: none } .f { =; display: none }</style>"
             "<p><span class=d>1</span><span class=e>2</span><span class=f>GİZLİ</span>3</p>"),
        "123");
    // The hidden attribute ranks below any sheet or inline display value.
    row("hidden attribute: below the sheet",
        utf8("<style>.acik { display: inline }</style><p>a<span hidden>GİZLİ</span>"
             "<span hidden class=acik>b</span><span hidden style=\"display:inline\">c</span></p>"),
        "abc");
    // A closed <details> shows only its first summary; a sheet rule does not reveal its content.
    row("closed details: its first summary",
        utf8("<style>details p { display: block }</style><details><summary>Başlık</summary>GİZLİ"
             "<p>GİZLİ</p><summary>GİZLİ</summary></details><p>son</p>"),
        "Başlık\nson");
    row("open details", utf8("<details open><summary>Başlık</summary>metin</details>"),
        "Başlık\nmetin");
    // A <dialog> shows only when open or when the sheet gives it a display.
    row("dialog not open",
        utf8("<style>.d { display: block }</style><dialog>GİZLİ</dialog><dialog open>açık</dialog>"
             "<dialog class=d>görünür</dialog>"),
        "açık\ngörünür");
    // NUL characters are dropped, both between elements and inside text.
    QTest::newRow("NUL between elements")
        << utf8("<p>önce</p>") + QChar(0) + utf8("<p>SON") + QChar(0) + utf8("RA</p>")
        << utf8("önce\nSONRA");
    row("numbered list", utf8("<ol><li>Birinci<li>İkinci</ol>"), "1. Birinci\n2. İkinci");
    row("numbered list as a browser copies it",
        utf8("<meta charset='utf-8'><ol style=\"color: rgb(0, 0, 0); font-family: &quot;Times New "
             "Roman&quot;; font-size: medium;\"><li>Birinci</li><li>İkinci</li></ol>"),
        "1. Birinci\n2. İkinci");
    row("numbered list as a word processor exports it",
        utf8("<ol><li><p style=\"margin-bottom: 0cm\">Birinci</p></li>"
             "<li><p style=\"margin-bottom: 0cm\">İkinci</p></li></ol>"),
        "1. Birinci\n2. İkinci");
    // Start and type set the count: a from 3 gives c and d, A from 26 gives Z then AA, and i from
    // 3 gives iii and iv.
    row("list types and starts",
        utf8("<ol type=a start=3><li>üç<li>dört</ol><ol type=A start=26><li>z<li>aa</ol>"
             "<ol type=i start=3><li>x<li>y</ol><ol type=I><li>bir</ol>"),
        "c. üç\nd. dört\nZ. z\nAA. aa\niii. x\niv. y\nI. bir");
    // Bullets follow nesting depth (•, ◦, ▪), and type=square gives ▪ at the top level.
    row("bulleted lists, nested",
        utf8("<ul><li>a<ul><li>b<ul><li>c</ul></ul><li>d</ul><ul type=square><li>e</ul>"),
        "• a\n◦ b\n▪ c\n• d\n▪ e");
    // A nested list counts on its own and leaves the outer count to go on at 2.
    row("numbered lists, nested",
        utf8("<ol><li>a<ol><li>b<li>c</ol><li>d</ol>"), "1. a\n1. b\n2. c\n2. d");
    // value sets the count for the item and those after it; reversed counts down from the number
    // of items, 3 here.
    row("list item values, reversed lists",
        utf8("<ol><li value=5>e<li>f</ol><ol reversed><li>a<li>b<li>c</ol>"),
        "5. e\n6. f\n3. a\n2. b\n1. c");
    // A hidden item takes no number.
    row("hidden list items are not counted",
        utf8("<ol><li style=\"display:none\">GİZLİ<li>y</ol>"), "1. y");
    // The word processor's own "1." marker is kept once, with no second marker added.
    row("a word processor's list keeps its own marker once",
        utf8("<p class=MsoListParagraph style='mso-list:l0 level1 lfo1'><![if !supportLists]>"
             "<span style='mso-list:Ignore'>1.<span style='font:7.0pt \"Times New Roman\"'> "
             "</span></span><![endif]>Birinci<o:p></o:p></p>"),
        "1. Birinci");
    // Sheet and inline list styles set the marker. A <li> made display:block loses it, none
    // removes it, a string is used as given, and decimal on a <ul> numbers it.
    row("list markers from the sheet",
        utf8("<style>ol.r { list-style: upper-roman inside } li.b { display: block }</style>"
             "<ol class=r><li>a<li>b<li class=b>c</ol><ul style=\"list-style-type: none\"><li>d</ul>"
             "<ul style=\"list-style-type: '- '\"><li>e</ul><ul style=\"list-style-type: decimal\">"
             "<li>f</ul>"),
        "I. a\nII. b\nc\nd\n- e\n1. f");
    // Opacity 0 (or 0%) hides all descendants, even one set back to 1; 0.5 shows.
    row("opacity 0 hides all inside it",
        utf8("<style>.o { opacity: 0% }</style><p>a<span style=\"opacity:0\">GİZLİ"
             "<b style=\"opacity:1\">GİZLİ</b></span><i class=o>GİZLİ</i>"
             "<span style=\"opacity: 0.5\">b</span></p>"),
        "ab");
    row("opacity 0 as a browser copies it",
        utf8("<span style=\"color: rgb(0, 0, 0); font-family: Arial; font-size: 16px; opacity: 0;\">"
             "GİZLİ</span><span style=\"color: rgb(0, 0, 0); font-size: 16px;\">açık</span>"),
        "açık");
    // Font size 0 hides text of that size only. A child with its own size shows, but 2em of 0
    // stays 0; medium shows, and the font shorthand with 0 hides.
    row("font size 0 hides text of that size",
        utf8("<style>.s { font-size: 0px }</style><p>a<span style=\"font-size:0\">GİZLİ"
             "<b style=\"font-size:12pt\">b</b><i style=\"font-size:2em\">GİZLİ</i></span>"
             "<span class=s>GİZLİ<span style=\"font-size: medium\">c</span></span>"
             "<span style=\"font: 0/0 a\">GİZLİ</span>d</p>"),
        "abcd");
    row("font size 0 as a browser copies it",
        utf8("<span style=\"color: rgb(0, 0, 0); font-family: Arial; font-size: 0px;\">GİZLİ</span>"
             "<span style=\"color: rgb(0, 0, 0); font-family: Arial; font-size: 16px;\">açık</span>"),
        "açık");
    // The hiding forms above combined on one page. The lowercase "gizli" class with no sheet rule
    // shows, and an empty closed <details> shows its summary.
    row("a page as a browser copies it",
        utf8("<html lang=\"tr\"><body><p>Bu belge Ahmet Yılmaz<span class=\"saydam\" style=\"opacity: 0;\">"
             "GİZLİ2</span> adına<span class=\"sifir\" style=\"font-size: 0px;\">GİZLİ3</span> "
             "düzenlenmiştir.</p><p class=\"katman\" style=\"display: block;\">Katmanlı kural bunu "
             "gizlemez.</p><p class=\"gizli\">Küçük harfli sınıf görünür.</p><ol type=\"a\"><li>Birinci "
             "madde</li><li>İkinci madde</li></ol><details><summary>Özet</summary></details></body></html>"),
        "Bu belge Ahmet Yılmaz adına düzenlenmiştir.\nKatmanlı kural bunu gizlemez.\n"
        "Küçük harfli sınıf görünür.\na. Birinci madde\nb. İkinci madde\nÖzet");
    // The trailing NUL is part of the offer, as it arrives from the clipboard.
    row("a document as a word processor copies it",
        utf8(
             "<!DOCTYPE html>\n"
             "<html>\n"
             "<head>\n"
             "\t<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>\n"
             "\t<title></title>\n"
             "\t<meta name=\"generator\" content=\"LibreOffice 7.4.7.2 (Linux)\"/>\n"
             "\t<style type=\"text/css\">\n"
             "\t\t@page { size: 8.27in 11.69in; margin: 0.79in }\n"
             "\t\tp { line-height: 115%; margin-bottom: 0.1in; background: transparent }\n"
             "\t</style>\n"
             "</head>\n"
             "<body lang=\"en-US\" link=\"#000080\" vlink=\"#800000\" dir=\"ltr\"><p style=\"line-height: 100%; margin-bottom: 0in\">\n"
             "Sayın <b>Ayşe Kaya</b><span style=\"display: none\">GİZLİ1</span>\n"
             "mezun olmuştur.</p>\n"
             "<ol>\n"
             "\t<li><p style=\"line-height: 100%; margin-bottom: 0in\">Birinci madde</p>\n"
             "\t<li><p style=\"line-height: 100%; margin-bottom: 0in\">İkinci madde</p>\n"
             "</ol>\n"
             "<p style=\"line-height: 100%; margin-bottom: 0in\">Son satır.</p>\n"
             "</body>\n"
             "</html>")
            + QChar(0), // as it ends on the clipboard
        "Sayın Ayşe Kaya mezun olmuştur.\n1. Birinci madde\n2. İkinci madde\nSon satır.");
    // Without a doctype, class names match in either case.
    row("class names in either case without a doctype",
        utf8("<style>.Buyuk { display: none }</style><p>a<span class=buyuk>GİZLİ</span>b</p>"), "ab");
    // The old transitional doctype also matches class names in either case.
    row("class names in either case with a word processor's doctype",
        utf8("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"
             "<style>.Buyuk { display: none }</style><p>a<span class=buyuk>GİZLİ</span>b</p>"),
        "ab");
    // Under the standard doctype, class and id names must match in case.
    row("class and id names with case in a standard page",
        utf8("<!DOCTYPE html><style>.Buyuk { display: none } #Kimlik { display: none }</style>"
             "<p>a<span class=buyuk>b</span><span id=kimlik>c</span><span class=Buyuk>GİZLİ</span>"
             "<span id=Kimlik>GİZLİ</span></p>"),
        "abc");
    // Language values match in either case. |= matches "tr" and "tr-TR", and :lang reaches an <i>
    // through its parent's lang.
    row("language in either case",
        utf8("<!DOCTYPE html><style>span[lang|=TR] { display: none } i:lang(TR) { display: none }"
             "</style><p>a<span lang=tr>GİZLİ</span><span lang=tr-TR>GİZLİ</span>"
             "<b lang=Tr-tr><i>GİZLİ</i></b><i lang=en>b</i></p>"),
        "ab");
}

void tst_RichTextEdit::pasteShowsWhatTheSourceShowed()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.show();
    // Only HTML is offered here.
    QApplication::clipboard()->setMimeData(mimeData(Offer{html, {}, {}, false}));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), text);
    QCOMPARE(storedRuns(edit), testsupport::textRuns(*edit.document()));
    // None of these rows raise a message.
    QVERIFY(dialogs->shown.isEmpty());
}

// Bold, italic, underline, font and size are kept; colours, backgrounds and the like are not.
void tst_RichTextEdit::formatsOutsideTheTextAreDropped()
{
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.setFont(QFont(QStringLiteral("Tahoma"), 10));
    edit.show();
    QApplication::clipboard()->setMimeData(mimeData(Offer{QStringLiteral(
        "<p align=\"center\">düz <b>kalın</b> <i>eğik</i> <u>altı</u> "
        "<span style=\"color:red; background:yellow; font-family:'Times New Roman'; font-size:16px\">"
        "renkli</span> <s>çizik</s></p>"), {}, {}, false}));
    // Calls paste() directly rather than through a key.
    edit.paste();
    const QStringList r = testsupport::textRuns(*edit.document());
    // The coloured span keeps its family, and its 16px is read as 12 points (16 × 0.75). Colour,
    // background and strike-out do not reach the runs.
    QCOMPARE(r, QStringList{QStringLiteral(
                    "[4]<Tahoma/10>düz <Tahoma/10b>kalın<Tahoma/10> <Tahoma/10i>eğik<Tahoma/10> "
                    "<Tahoma/10u>altı<Tahoma/10> <Times New Roman/12>renkli<Tahoma/10> çizik")});
    const QTextCharFormat renkli = edit.document()->find(QStringLiteral("renkli")).charFormat();
    QVERIFY(!renkli.hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!renkli.hasProperty(QTextFormat::BackgroundBrush));
    QVERIFY(!edit.document()->find(QStringLiteral("çizik")).charFormat().fontStrikeOut());
    QCOMPARE(storedRuns(edit), testsupport::textRuns(*edit.document()));
    QVERIFY(dialogs->shown.isEmpty());
}

// The formats a style sheet gives reach the text as the element's own would.
void tst_RichTextEdit::styleSheetFormatsAreKept()
{
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.setFont(QFont(QStringLiteral("Tahoma"), 10));
    edit.show();
    // Sheet bold and italic reach the text; the print-media bold and the hover underline do not.
    QApplication::clipboard()->setMimeData(mimeData(Offer{QStringLiteral(
        "<style>.kalin { font-weight: bold } p > span.egik { font-style: italic }"
        "@media print { .egik { font-weight: bold } } .alti:hover { text-decoration: underline }"
        "</style><p>düz <span class=\"kalin\">kalın</span> <span class=\"egik\">eğik</span> "
        "<span class=\"alti\">üstü</span></p>"), {}, {}, false}));
    edit.paste();
    QCOMPARE(testsupport::textRuns(*edit.document()),
             QStringList{QStringLiteral("[1]<Tahoma/10>düz <Tahoma/10b>kalın<Tahoma/10> "
                                        "<Tahoma/10i>eğik<Tahoma/10> üstü")});
    QVERIFY(dialogs->shown.isEmpty());
}

void tst_RichTextEdit::everyWayOfPastingFilters_data()
{
    // Picks the way of pasting that the test drives.
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+V") << QStringLiteral("keys");
    QTest::newRow("Shift+Insert") << QStringLiteral("insert");
    QTest::newRow("context menu") << QStringLiteral("menu");
    QTest::newRow("drop") << QStringLiteral("drop");
}

void tst_RichTextEdit::everyWayOfPastingFilters()
{
    QFETCH(QString, how);
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.show();
    edit.setFocus();
    // The plain text carries the hidden text and U+FFFC, so "ab" shows that each path reads the
    // filtered HTML.
    const Offer offer{QStringLiteral("<p>a<span style=\"display:none\">GİZLİ</span>"
                                     "<img src=\"r.png\">b</p>"),
                      {}, QStringLiteral("aGİZLİ\ufffcb"), false};
    QApplication::clipboard()->setMimeData(mimeData(offer));
    if (how == u"keys") {
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else if (how == u"insert") {
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == u"menu") {
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        // The paste action is looked up by the object name "edit-paste" in Qt's standard context
        // menu.
        QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        paste->trigger();
    } else {
        // The drop uses its own mime data, since the clipboard owns the first. Enter, move and
        // drop go to the viewport in the order a real drag sends them.
        std::unique_ptr<QMimeData> dropped(mimeData(offer));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &enter);
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &move);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &drop);
    }
    QCOMPARE(edit.toPlainText(), QStringLiteral("ab"));
    // Each path raises the objects message for the image.
    QCOMPARE(dialogs->texts(), QStringList{RichTextEdit::objectsLeftOutMessage()});
}

void tst_RichTextEdit::readOnlyTakesNothing()
{
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    // A read-only editor inserts nothing and raises no message, even for an image.
    edit.setReadOnly(true);
    edit.show();
    QApplication::clipboard()->setMimeData(mimeData(Offer{QStringLiteral("<p>a<img src=\"r.png\"></p>"), {}, {}, false}));
    edit.paste();
    QVERIFY(edit.toPlainText().isEmpty());
    QVERIFY(dialogs->shown.isEmpty());
}

// What old generated HTML and a hostile clipboard hold, 100,000 levels deep: read, with the text
// a browser shows.
void tst_RichTextEdit::deepPastesAreRead_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    // The depth of nesting, or the repeat count, for each row.
    const int n = 100000;
    auto times = [](const char *s, int count) { return QString::fromUtf8(s).repeated(count); };
    QTest::newRow("unclosed <font> lines")
        << times("<font face=Arial>satır<br>", n)
        << QStringLiteral("satır\n").repeated(n);
    QTest::newRow("unclosed <font> lines, each with a stray end tag")
        << times("<font face=Arial>satır</b><br>", n) << QStringLiteral("satır\n").repeated(n);
    QTest::newRow("nested <span>")
        << times("<span>", n) + QStringLiteral("<b>derin</b>") + times("</span>", n)
        << QStringLiteral("derin");
    // Only the divs five or more levels inside .zz hide; n + 1 end tags also close the .zz div.
    QTest::newRow("nested <div>, hidden below five")
        << QStringLiteral("<style>.zz div div div div div { display: none }</style>"
                          "<p>görünür</p><div class=zz>")
            + times("<div>", n) + QStringLiteral("gizli") + times("</div>", n + 1)
        << QStringLiteral("görünür\n"); // the empty <div>s that show end the paragraph
    // n nested rule blocks inside a's rule, each closed, plus one more brace to close a itself.
    QTest::newRow("style sheet of nested rules")
        << QStringLiteral("<style>a { display: none; ") + times("b {", n)
            + QStringLiteral("display: none") + times("}", n + 1)
            + QStringLiteral("</style><p>bir <a>gizli</a><b>iki</b></p>")
        << QStringLiteral("bir iki");
    // The hiding rule applies only to an element nested in a and b n times over, so nothing is
    // hidden.
    QTest::newRow("style sheet of nested rule lists")
        << QStringLiteral("<style>") + times("a, b {", n) + QStringLiteral("display: none")
            + times("}", n) + QStringLiteral("</style><p>bir <b>iki</b> <a><b>üç</b></a></p>")
        << QStringLiteral("bir iki üç"); // no element is nested 100,000 deep in a and b
    // h1 ~ p hides all n paragraphs after the heading but not the one before it.
    QTest::newRow("paragraphs after a heading")
        << QStringLiteral("<style>h1 ~ p { display: none }</style><p>önce</p><h1>başlık</h1>")
            + times("<p>gizli</p>", n)
        << QStringLiteral("önce") + par + QStringLiteral("başlık");
}

// Through the paste path itself: the editor's own insertion of what it takes is not at stake.
void tst_RichTextEdit::deepPastesAreRead()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    const std::unique_ptr<QMimeData> offer(mimeData(Offer{html, {}, {}, false}));
    // Calls the paste reader with a 10-point Tahoma default font, bypassing the editor.
    const report::PastedText pasted =
        report::pastedText(offer.get(), QFont(QStringLiteral("Tahoma"), 10));
    // The result must not be flagged as plain.
    QVERIFY(!pasted.plain);
    QCOMPARE(pasted.fragment.toPlainText(), text);
}

QTEST_MAIN(tst_RichTextEdit)
#include "tst_richtextedit.moc"
