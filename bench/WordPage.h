/*
 * Builds, as one QString, an HTML document laid out like a word processor's clipboard copy. head()
 * opens the document with the style sheet and leaves the body open after a StartFragment marker.
 * page() gives the markup of one page and never wraps itself in html or body. tail() closes what
 * head() opened. document() joins them in the order head, one wrapper div, the repeated page, the
 * closing div and tail, and any other order gives broken markup. Every line in these strings ends
 * with CRLF.
 */
#pragma once

#include <QString>

// A page as a word processor (Word 2016) puts it on the clipboard: its head with the document's
// style sheet (mso classes, @list, @page), and the body of one page: headings, paragraphs in
// classes and inline styles, a bulleted and a numbered list, a table, tabs and hidden text.
// The body may be repeated to make a longer document.
namespace wordpage {

// Returns everything up to and including the opening body tag and the StartFragment marker, with
// no closing tags, so its text must be followed by page content and then tail(). Its style sheet
// defines the classes and list l0 that page() refers to (MsoNormal,
// MsoListParagraphCxSpFirst/Last, Gizli, MsoTableGrid). It also holds the @page and div rules for
// WordSection1, which document()'s wrapper div uses.
inline QString head()
{
    // Adjacent literals are joined by the compiler into one QStringLiteral, so the string is built
    // without any runtime concatenation. The meta charset inside is only text, and the QString
    // itself is UTF-16 whatever charset that line names.
    return QStringLiteral(
        "<html xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:w=\"urn:schemas-microsoft-com:office:word\" "
        "xmlns:m=\"http://schemas.microsoft.com/office/2004/12/omml\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n<head>\r\n"
        "<meta http-equiv=Content-Type content=\"text/html; charset=windows-1254\">\r\n"
        "<meta name=ProgId content=Word.Document>\r\n<meta name=Generator content=\"Microsoft Word "
        "15\">\r\n"
        "<meta name=Originator content=\"Microsoft Word 15\">\r\n"
        "<link rel=File-List "
        "href=\"file:///C:/Users/memur/AppData/Local/Temp/msohtmlclip1/01/clip_filelist.xml\">\r\n"
        "<!--[if gte mso 9]><xml>\r\n <o:OfficeDocumentSettings>\r\n  <o:AllowPNG/>\r\n"
        " </o:OfficeDocumentSettings>\r\n</xml><![endif]-->\r\n"
        "<!--[if gte mso 9]><xml>\r\n <w:WordDocument>\r\n  <w:View>Normal</w:View>\r\n"
        "  <w:Zoom>0</w:Zoom>\r\n  <w:TrackMoves/>\r\n  <w:TrackFormatting/>\r\n"
        "  <w:HyphenationZone>21</w:HyphenationZone>\r\n  <w:PunctuationKerning/>\r\n"
        "  <w:ValidateAgainstSchemas/>\r\n  <w:LidThemeOther>TR</w:LidThemeOther>\r\n"
        " </w:WordDocument>\r\n</xml><![endif]-->\r\n"
        "<style>\r\n<!--\r\n /* Font Definitions */\r\n"
        " @font-face\r\n\t{font-family:\"Cambria Math\";\r\n\tpanose-1:2 4 5 3 5 4 6 3 2 4;\r\n"
        "\tmso-font-charset:162;\r\n\tmso-generic-font-family:roman;\r\n\tmso-font-pitch:variable;}"
        "\r\n"
        "@font-face\r\n\t{font-family:Calibri;\r\n\tpanose-1:2 15 5 2 2 2 4 3 2 4;\r\n"
        "\tmso-font-charset:162;\r\n\tmso-generic-font-family:swiss;}\r\n"
        " /* Style Definitions */\r\n"
        " p.MsoNormal, li.MsoNormal, div.MsoNormal\r\n\t{mso-style-unhide:no;\r\n"
        "\tmso-style-qformat:yes;\r\n\tmso-style-parent:\"\";\r\n\tmargin-top:0cm;\r\n"
        "\tmargin-right:0cm;\r\n\tmargin-bottom:8.0pt;\r\n\tmargin-left:0cm;\r\n"
        "\tline-height:107%;\r\n\tmso-pagination:widow-orphan;\r\n\tfont-size:11.0pt;\r\n"
        "\tfont-family:\"Calibri\",sans-serif;\r\n\tmso-fareast-font-family:Calibri;\r\n"
        "\tmso-fareast-language:EN-US;}\r\n"
        "h1\r\n\t{mso-style-priority:9;\r\n\tmso-style-qformat:yes;\r\n\tmso-style-link:\"Başlık 1 "
        "Char\";\r\n"
        "\tmargin-top:12.0pt;\r\n\tmargin-right:0cm;\r\n\tmargin-bottom:0cm;\r\n\tmargin-left:0cm;"
        "\r\n"
        "\tpage-break-after:avoid;\r\n\tmso-outline-level:1;\r\n\tfont-size:16.0pt;\r\n"
        "\tfont-family:\"Calibri "
        "Light\",sans-serif;\r\n\tcolor:#2F5496;\r\n\tfont-weight:normal;}\r\n"
        "p.MsoListParagraph, li.MsoListParagraph, "
        "div.MsoListParagraph\r\n\t{mso-style-priority:34;\r\n"
        "\tmargin-top:0cm;\r\n\tmargin-right:0cm;\r\n\tmargin-bottom:8.0pt;\r\n\tmargin-left:36."
        "0pt;\r\n"
        "\tmso-add-space:auto;\r\n\tline-height:107%;\r\n\tfont-size:11.0pt;\r\n"
        "\tfont-family:\"Calibri\",sans-serif;}\r\n"
        "p.MsoListParagraphCxSpFirst, li.MsoListParagraphCxSpFirst\r\n\t{mso-style-priority:34;\r\n"
        "\tmso-style-type:export-only;\r\n\tmargin-left:36.0pt;\r\n\tmso-add-space:auto;}\r\n"
        "p.MsoListParagraphCxSpLast, li.MsoListParagraphCxSpLast\r\n\t{mso-style-priority:34;\r\n"
        "\tmso-style-type:export-only;\r\n\tmargin-bottom:8.0pt;\r\n\tmargin-left:36.0pt;}\r\n"
        "span.Balk1Char\r\n\t{mso-style-name:\"Başlık 1 Char\";\r\n\tmso-style-priority:9;\r\n"
        "\tmso-style-unhide:no;\r\n\tmso-style-locked:yes;\r\n\tmso-style-link:\"Başlık 1\";\r\n"
        "\tfont-family:\"Calibri Light\",sans-serif;\r\n\tcolor:#2F5496;}\r\n"
        "span.Gizli\r\n\t{mso-style-name:Gizli;\r\n\tdisplay:none;\r\n\tmso-hide:all;}\r\n"
        ".MsoChpDefault\r\n\t{mso-style-type:export-only;\r\n\tmso-default-props:yes;\r\n"
        "\tfont-family:\"Calibri\",sans-serif;\r\n\tmso-fareast-language:EN-US;}\r\n"
        ".MsoPapDefault\r\n\t{mso-style-type:export-only;\r\n\tmargin-bottom:8.0pt;\r\n\tline-"
        "height:107%;}\r\n"
        "@page WordSection1\r\n\t{size:595.3pt 841.9pt;\r\n\tmargin:70.85pt 70.85pt 70.85pt "
        "70.85pt;\r\n"
        "\tmso-header-margin:35.4pt;\r\n\tmso-footer-margin:35.4pt;\r\n\tmso-paper-source:0;}\r\n"
        "div.WordSection1\r\n\t{page:WordSection1;}\r\n"
        " /* List Definitions */\r\n @list l0\r\n\t{mso-list-id:1052533447;\r\n"
        "\tmso-list-type:hybrid;\r\n\tmso-list-template-ids:-1 68222977 68222979;}\r\n"
        "@list l0:level1\r\n\t{mso-level-number-format:bullet;\r\n\tmso-level-text:\\F0B7;\r\n"
        "\tmso-level-tab-stop:none;\r\n\tmso-level-number-position:left;\r\n\ttext-indent:-18.0pt;"
        "\r\n"
        "\tfont-family:Symbol;}\r\n"
        "@list l1\r\n\t{mso-list-id:2014185210;\r\n\tmso-list-type:hybrid;}\r\n"
        "@list l1:level1\r\n\t{mso-level-tab-stop:none;\r\n\tmso-level-number-position:left;\r\n"
        "\ttext-indent:-18.0pt;}\r\n"
        "ol\r\n\t{margin-bottom:0cm;}\r\nul\r\n\t{margin-bottom:0cm;}\r\n"
        "-->\r\n</style>\r\n"
        "<!--[if gte mso 10]>\r\n<style>\r\n /* Style Definitions */\r\n"
        " table.MsoNormalTable\r\n\t{mso-style-name:\"Normal "
        "Tablo\";\r\n\tmso-tstyle-rowband-size:0;\r\n"
        "\tmso-style-noshow:yes;\r\n\tmso-padding-alt:0cm 5.4pt 0cm 5.4pt;\r\n"
        "\tfont-size:11.0pt;\r\n\tfont-family:\"Calibri\",sans-serif;}\r\n"
        "table.MsoTableGrid\r\n\t{mso-style-name:\"Tablo "
        "Kılavuzu\";\r\n\tmso-style-priority:39;\r\n"
        "\tborder:solid windowtext 1.0pt;\r\n\tmso-border-alt:solid windowtext .5pt;}\r\n"
        "</style>\r\n<![endif]-->\r\n</head>\r\n\r\n<body lang=TR "
        "style='tab-interval:35.4pt;word-wrap:break-word'>\r\n"
        "<!--StartFragment-->\r\n");
}

// One page's body: a heading, justified text with inline bold and italic and a Gizli span hidden
// by display:none, a line whose mso-tab-count spans hold spaces in place of tabs, two bulleted
// list paragraphs using list l0, a two-by-two table and a centred closing line. It ends with a
// blank line, so copies appended back to back stay separated. It depends on head()'s style sheet
// for its classes.
inline QString page()
{
    // The list paragraphs carry their bullet inside an `<![if !supportLists]>` block, so a reader
    // that ignores that conditional shows the Symbol-font bullet as ordinary text.
    return QStringLiteral(
        "<h1><span style='mso-fareast-font-family:\"Times New Roman\"'>Mezuniyet Belgesi "
        "Açıklamaları<o:p></o:p></span></h1>\r\n\r\n"
        "<p class=MsoNormal style='text-align:justify'><span "
        "style='font-size:12.0pt;line-height:107%;"
        "font-family:\"Times New Roman\",serif'>Öğrencinin <b>bitirme çalışması</b> bölüm "
        "kurulunca "
        "kabul edilmiş, <i>ders yükü</i> eksiksiz tamamlanmıştır. Diploma, mezuniyet tarihinden "
        "itibaren otuz gün içinde öğrenci işleri daire başkanlığından teslim alınır.<span "
        "class=Gizli>İÇ NOT: kontrol edilecek</span><o:p></o:p></span></p>\r\n\r\n"
        "<p class=MsoNormal><span style='font-size:12.0pt;line-height:107%;font-family:\"Times New "
        "Roman\","
        "serif'>Sicil No:<span style='mso-tab-count:1'>          </span>2024-0153<span "
        "style='mso-spacerun:yes'>  </span>Tarih:<span style='mso-tab-count:2'>                 "
        "</span>15.06.2024<o:p></o:p></span></p>\r\n\r\n"
        "<p class=MsoListParagraphCxSpFirst style='text-indent:-18.0pt;mso-list:l0 level1 "
        "lfo1'><![if "
        "!supportLists]><span "
        "style='font-family:Symbol;mso-fareast-font-family:Symbol;mso-bidi-font-family:"
        "Symbol'><span style='mso-list:Ignore'>·<span style='font:7.0pt \"Times New "
        "Roman\"'>&nbsp;&nbsp;&nbsp;"
        "&nbsp;&nbsp;&nbsp;&nbsp; </span></span></span><![endif]>Nüfus cüzdanı "
        "fotokopisi<o:p></o:p></p>\r\n\r\n"
        "<p class=MsoListParagraphCxSpLast style='text-indent:-18.0pt;mso-list:l0 level1 "
        "lfo1'><![if "
        "!supportLists]><span "
        "style='font-family:Symbol;mso-fareast-font-family:Symbol;mso-bidi-font-family:"
        "Symbol'><span style='mso-list:Ignore'>·<span style='font:7.0pt \"Times New "
        "Roman\"'>&nbsp;&nbsp;&nbsp;"
        "&nbsp;&nbsp;&nbsp;&nbsp; </span></span></span><![endif]>İlişik kesme "
        "belgesi<o:p></o:p></p>\r\n\r\n"
        "<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0 "
        "style='border-collapse:collapse;"
        "border:none;mso-border-alt:solid windowtext "
        ".5pt;mso-yfti-tbllook:1184;mso-padding-alt:0cm 5.4pt "
        "0cm 5.4pt'>\r\n <tr style='mso-yfti-irow:0;mso-yfti-firstrow:yes'>\r\n"
        "  <td width=302 valign=top style='width:226.55pt;border:solid windowtext "
        "1.0pt;mso-border-alt:solid "
        "windowtext .5pt;padding:0cm 5.4pt 0cm 5.4pt'>\r\n  <p class=MsoNormal "
        "style='margin-bottom:0cm;"
        "line-height:normal'><b>Ders<o:p></o:p></b></p>\r\n  </td>\r\n"
        "  <td width=302 valign=top style='width:226.55pt;border:solid windowtext "
        "1.0pt;border-left:none;"
        "padding:0cm 5.4pt 0cm 5.4pt'>\r\n  <p class=MsoNormal "
        "style='margin-bottom:0cm;line-height:normal'>"
        "<b>Not<o:p></o:p></b></p>\r\n  </td>\r\n </tr>\r\n"
        " <tr style='mso-yfti-irow:1;mso-yfti-lastrow:yes'>\r\n"
        "  <td width=302 valign=top style='width:226.55pt;border:solid windowtext "
        "1.0pt;border-top:none;"
        "padding:0cm 5.4pt 0cm 5.4pt'>\r\n  <p class=MsoNormal "
        "style='margin-bottom:0cm;line-height:normal'>"
        "Türk Dili I<o:p></o:p></p>\r\n  </td>\r\n"
        "  <td width=302 valign=top "
        "style='width:226.55pt;border-top:none;border-left:none;border-bottom:"
        "solid windowtext 1.0pt;border-right:solid windowtext 1.0pt;padding:0cm 5.4pt 0cm "
        "5.4pt'>\r\n"
        "  <p class=MsoNormal style='margin-bottom:0cm;line-height:normal'>AA<o:p></o:p></p>\r\n"
        "  </td>\r\n </tr>\r\n</table>\r\n\r\n"
        "<p class=MsoNormal><o:p>&nbsp;</o:p></p>\r\n\r\n"
        "<p class=MsoNormal align=center style='text-align:center'><span style='font-size:12.0pt;"
        "line-height:107%;font-family:\"Times New Roman\",serif;mso-fareast-language:TR'>Öğrenci "
        "İşleri "
        "Daire Başkanı<o:p></o:p></span></p>\r\n\r\n");
}

// The counterpart of head(): closes the fragment marker, the body and the html element.
inline QString tail()
{
    return QStringLiteral("<!--EndFragment-->\r\n</body>\r\n\r\n</html>\r\n");
}

// The document of `pages` pages as the clipboard holds it.
inline QString document(int pages)
{
    // Collects the page copies before the head and tail are added, so the final join happens only
    // once.
    QString body;
    // page() is called once and the same string is appended on each pass, so every page in the
    // document is identical.
    const QString one = page();
    // Reserves room for every copy at once. With a page of L characters and pages = 3, 3L is
    // reserved and the three appends below do not reallocate. With pages = 0 nothing is reserved
    // and the loop does not run.
    body.reserve(one.size() * pages);
    for (int i = 0; i < pages; ++i)
        body += one;
    // The copies sit inside a single div of class WordSection1, which head()'s style ties to the
    // @page WordSection1 rule. With pages = 0 the result is head, an empty div and tail.
    return head() + QStringLiteral("<div class=WordSection1>\r\n\r\n") + body
        + QStringLiteral("</div>\r\n\r\n") + tail();
}

} // namespace wordpage
