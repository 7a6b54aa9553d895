/*
 * Tests an HTML parser and a CSS cascade through their results. displayThatApplies puts the row's
 * CSS in a style element, parses the page into a Node tree, finds the element with id t, collects
 * the page's sheets with StyleSheet::fromDocument and asks a Cascade which declarations apply to
 * it; the last display declaration is taken as the winner. The other two tests check the tree
 * after implicit closes and reopened formatting elements, and the quirks flag each node gets from
 * the doctype. findId serves every lookup.
 */
#include <Cascade.h>
#include <HtmlTree.h>

#include <QTest>

using namespace report::html;

namespace {

// Depth first, parent before children, returning the first element whose id equals the argument
// exactly; text nodes are passed over and nullptr means no match.
const Node *findId(const Node &n, QStringView id)
{
    if (!n.isText() && n.attribute(u"id") == id)
        return &n;
    for (const auto &child : n.children)
        if (const Node *found = findId(*child, id))
            return found;
    return nullptr;
}

} // namespace

class tst_HtmlTree : public QObject
{
    Q_OBJECT
private slots:
    void displayThatApplies_data();
    void displayThatApplies();
    void parserClosesAsBrowsersDo();
    void treeAsBrowsersBuildIt();
};

// The display the cascade gives the element "t": which rules match it, in which order they
// win, and which of them could not be read exactly.
void tst_HtmlTree::displayThatApplies_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("display"); // empty: no rule gives one
    QTest::addColumn<bool>("uncertain");

    const QString none = QStringLiteral("none");
    // Rows default to a certain match; CSS and HTML are read as UTF-8 so Turkish letters survive.
    auto row = [](const char *name, const char *css, const char *html, const QString &display,
                  bool uncertain = false) {
        QTest::newRow(name) << QString::fromUtf8(css) << QString::fromUtf8(html) << display << uncertain;
    };
    row("type", "span { display: none }", "<span id=t>x</span>", none);
    row("universal", "* { display: none }", "<span id=t>x</span>", none);
    // Without a doctype the page is in quirks mode, where class and id names match ASCII letters
    // in either case: .Gizli matches gizli.
    row("class, ASCII letters in either case", ".Gizli { display: none }",
        "<span class='a gizli' id=t>x</span>", none);
    // Dotless ı is not an ASCII letter, so .gizlı and gizli stay different.
    row("class, Turkish letters as written", ".gizlı { display: none }",
        "<span class=gizli id=t>x</span>", QString());
    row("class, Turkish letters matched", ".gizlı { display: none }",
        "<span class='gizlı' id=t>x</span>", none);
    row("id", "#T { display: none }", "<span id=t>x</span>", none);
    row("descendant", ".k1 span { display: none }",
        "<div class=k1><p><b><span id=t>x</span></b></p></div>", none);
    row("descendant, no ancestor", ".k1 span { display: none }",
        "<div class=k2><span id=t>x</span></div>", QString());
    row("child", "div > span.k6 { display: none }",
        "<div><span class=k6 id=t>x</span></div>", none);
    row("child, a grandchild", "div > span.k6 { display: none }",
        "<div><b><span class=k6 id=t>x</span></b></div>", QString());
    // Text between elements does not count as a sibling: only the text b sits between i and span.
    row("next sibling", "i + span { display: none }", "<p><i>a</i> b <span id=t>x</span></p>", none);
    row("next sibling, one between", "i + span { display: none }",
        "<p><i>a</i><b>b</b><span id=t>x</span></p>", QString());
    row("later sibling", "i ~ span { display: none }",
        "<p><i>a</i><b>b</b><span id=t>x</span></p>", none);
    row("compound", "span.k2.k3 { display: none }", "<span class='k3 x k2' id=t>x</span>", none);
    row("compound, one class missing", "span.k2.k3 { display: none }",
        "<span class=k2 id=t>x</span>", QString());
    row("compound, another element", "span.k2.k3 { display: none }",
        "<b class='k2 k3' id=t>x</b>", QString());
    row("attribute, word", "[class~=k5] { display: none }", "<span class='x k5' id=t>x</span>", none);
    row("attribute, word not whole", "[class~=k5] { display: none }",
        "<span class=k55 id=t>x</span>", QString());
    row("attribute, present", "[title] { display: none }", "<span title id=t>x</span>", none);
    row("attribute, equal", "[lang=\"tr\"] { display: none }", "<span lang=tr id=t>x</span>", none);
    row("attribute, language", "[lang|=tr] { display: none }", "<span lang=tr-TR id=t>x</span>", none);
    row("attribute, begins, ends, holds",
        "[title^=ab][title$=yz][title*=mn] { display: none }",
        "<span title=abmnyz id=t>x</span>", none);
    row("attribute, either case", "[title='GIZLI' i] { display: none }",
        "<span title=gizli id=t>x</span>", none);
    row("attribute, case", "[title='GIZLI'] { display: none }", "<span title=gizli id=t>x</span>",
        QString());
    // The CSS escape \31 is the code point 0x31, the digit 1, and the space after it ends the
    // escape, so the selector is .k1.
    row("escaped class", ".k\\31  { display: none }", "<span class=k1 id=t>x</span>", none);
    // An escaped colon lets the type selector name o:p, the name the parser kept.
    row("prefixed element", "o\\:p { display: none }", "<p><o:p id=t>x</o:p></p>", none);
    row("list of selectors", "b, .k1 span, i { display: none }",
        "<div class=k1><span id=t>x</span></div>", none);
    // .a span counts (0,1,1) and beats span at (0,0,1) whatever the order.
    row("more specific wins", ".a span { display: none } span { display: inline }",
        "<div class=a><span id=t>x</span></div>", none);
    // span.b and .a span both count (0,1,1); equal specificity goes to the later rule.
    row("as specific: the later wins", "span.b { display: inline } .a span { display: none }",
        "<div class=a><span class=b id=t>x</span></div>", none);
    row("as specific: the later wins again", ".a span { display: none } span.b { display: inline }",
        "<div class=a><span class=b id=t>x</span></div>", QStringLiteral("inline"));
    // A style attribute outranks even an id selector, and an !important sheet rule outranks a
    // normal style attribute.
    row("style attribute wins", "#t { display: none }",
        "<span style='display: inline' id=t>x</span>", QStringLiteral("inline"));
    row("important wins", "span { display: none !important }",
        "<span style='display: inline' id=t>x</span>", none);
    // A :hover rule is applied as if hovered and flagged uncertain.
    row("pseudo-class: matched wider", "span:hover { display: none }", "<span id=t>x</span>", none,
        true);
    row("generated content hides no text", "span::before, span:after { display: none }",
        "<span id=t>x</span>", QString());
    // Rules under print media are left out; screen, not print and a list holding all are kept, as
    // the next rows show.
    row("print media", "@media print { span { display: none } }", "<span id=t>x</span>", QString());
    row("print media with a feature", "@media print and (color) { span { display: none } }",
        "<span id=t>x</span>", QString());
    row("screen media", "@media only screen { span { display: none } }", "<span id=t>x</span>", none);
    row("not print", "@media not print { span { display: none } }", "<span id=t>x</span>", none);
    row("one of a media list", "@media print, all { span { display: none } }", "<span id=t>x</span>",
        none);
    // A screen query with a feature applies but is flagged uncertain, as is a @supports block.
    row("screen with a feature", "@media screen and (min-width: 40em) { span { display: none } }",
        "<span id=t>x</span>", none, true);
    row("supports", "@supports (display: grid) { span { display: none } }", "<span id=t>x</span>",
        none, true);
    // The HTML comment marks are skipped and the CSS comment hides the b rule.
    row("comments and old browsers' marks", "<!-- /* b { display: inline } */ span { display: none } -->",
        "<span id=t>x</span>", none);
    row("at-rules without rules for elements",
        "@charset \"utf-8\"; @font-face { font-family: x } @page s { margin: 0 } "
        "@list l0:level1 { mso-level-text: x } span { display: none }",
        "<span id=t>x</span>", none);
    // A nested rule resolves against its parent, here as .a span, and matches nothing when the
    // ancestor lacks class a.
    row("nested rule", ".a { color: red; span { display: none } }",
        "<div class=a><span id=t>x</span></div>", none, true);
    row("nested rule, elsewhere", ".a { color: red; span { display: none } }",
        "<div class=b><span id=t>x</span></div>", QString());
    row("nested rule with its parent", "span { &:hover { display: none } &.k1 { display: none } }",
        "<span class=k2 id=t>x</span>", none, true);
    row("nested rule with its parent, another element", "span { &:hover { display: none } }",
        "<b id=t>x</b>", QString());
    // Each level of a nested list is combined: i or .a, then u or b, then span, so span needs a b
    // inside .a.
    row("nested rules within a list, each level", "i, .a { u, b { span { display: none } } }",
        "<div class=a><b><span id=t>x</span></b></div>", none, true);
    row("nested rules within a list, a level missing", "i, .a { u, b { span { display: none } } }",
        "<div class=a><span id=t>x</span></div>", QString());
    row("nested child and sibling rules", ".a { > b { & + span { display: none } } }",
        "<div class=a><b>y</b><span id=t>x</span></div>", none, true);
    row("nested child rule, not a child", ".a { > span { display: none } }",
        "<div class=a><p><span id=t>x</span></p></div>", QString());
    // Nesting under .a, #k counts as its most specific parent, #k, so .c there counts (1,1,0) and
    // beats .a .c.c at (0,3,0) though that rule comes later.
    row("nested rule as specific as its parent's most specific",
        ".a, #k { .c { display: none } } .a .c.c { display: inline }",
        "<div class=a><span class=c id=t>x</span></div>", none, true);
    row("nested print media", "span { @media print { display: none } }", "<span id=t>x</span>",
        QString());
    row("a token no selector holds: its rule is dropped", "span$ { display: none }",
        "<span id=t>x</span>", QString());
    // A prefix never declared makes the selector invalid; |span names elements with no namespace,
    // which HTML elements are not.
    row("namespace: none written matches no HTML element", "o|span { display: none }",
        "<span id=t>x</span>", QString());
    row("namespace: no namespace matches no HTML element", "|span { display: none }",
        "<span id=t>x</span>", QString());
    row("namespace: any", "*|span { display: none }", "<span id=t>x</span>", none);
    row("namespace: declared as HTML's",
        "@namespace h url(http://www.w3.org/1999/xhtml); h|span { display: none }",
        "<span id=t>x</span>", none);
    // A default namespace other than HTML's applies to span and to .k alike, so neither matches.
    row("namespace: another default", "@namespace url(urn:x); span, .k { display: none }",
        "<span class=k id=t>x</span>", QString());
    // One invalid selector drops the whole list, span included.
    row("namespace never declared: the whole list is dropped", "span, o|p { display: none }",
        "<span id=t>x</span>", QString());
    row("namespace of an attribute", "@namespace o url(urn:o); [o|title] { display: none }",
        "<span title=x id=t>x</span>", QString());
    // The hidden attribute gives display none from the browser's own style, and any author rule
    // overrides it, as the next row shows.
    row("hidden attribute: a browser's own style", "", "<span hidden id=t>x</span>", none);
    row("hidden attribute: below the sheet", "span { display: inline }",
        "<span hidden id=t>x</span>", QStringLiteral("inline"));
    row("dialog not open", "", "<dialog id=t>x</dialog>", none);
    row("dialog open", "", "<dialog open id=t>x</dialog>", QString());
    // Normal rules outside any layer beat layered ones, even an id selector inside a layer.
    row("layer: loses to no layer, however specific", "@layer a { #t { display: none } } span { display: inline }",
        "<span id=t>x</span>", QStringLiteral("inline"));
    // The @layer a, b; statement fixes the order first, so b is the later layer though its block
    // comes first.
    row("layer: the later wins", "@layer a, b; @layer b { span { display: none } } "
        "@layer a { span { display: inline } }", "<span id=t>x</span>", none);
    // Rules written directly in layer a beat those of its sublayer, whether nested or named a.b.
    row("layer: a sublayer loses to its layer's own rules",
        "@layer a { span { display: inline } @layer b { span { display: none } } }",
        "<span id=t>x</span>", QStringLiteral("inline"));
    row("layer: dotted names", "@layer a.b { span { display: inline } } @layer a { span { display: none } }",
        "<span id=t>x</span>", none);
    row("layer: anonymous", "@layer { span { display: none } } span { display: inline }",
        "<span id=t>x</span>", QStringLiteral("inline"));
    // For !important the order flips: the earliest layer wins over a later layer and over the
    // unlayered rule.
    row("layer: important, the earlier wins",
        "@layer a { span { display: none !important } } @layer b { span { display: inline !important } }"
        " span { display: block !important }",
        "<span id=t>x</span>", none);
    row("layer: in a media block", "@media screen { @layer a { span { display: none } } } span { display: inline }",
        "<span id=t>x</span>", QStringLiteral("inline"));
    // A stray } becomes part of the next rule's selector, which is then invalid and dropped.
    row("stray }: the next rule is lost", "} span { display: none }", "<span id=t>x</span>", QString());
    row("stray }: the rest is read", "b { color: red }} i { display: none } span { display: none }",
        "<span id=t>x</span>", none);
    // The } after the media block takes the #t rule down with it, so the later span rule sets
    // block.
    row("stray } after a media block",
        "@media screen { span { display: inline } } } #t { display: none } span { display: block }",
        "<span id=t>x</span>", QStringLiteral("block"));
    // Each broken declaration is dropped up to its semicolon and the valid one after it is kept.
    row("bad declaration: the next is read", "span { =; display none; display: none }",
        "<span id=t>x</span>", none);
    // With <!DOCTYPE html> the page is in standard mode, where class names and ids match only as
    // written.
    row("standard mode: class names as written", ".Gizli { display: none }",
        "<!DOCTYPE html><span class=gizli id=t>x</span>", QString());
    row("standard mode: id as written", "#T { display: none }", "<!DOCTYPE html><span id=t>x</span>",
        QString());
    row("standard mode: class names matched", ".Gizli { display: none }",
        "<!DOCTYPE html><span class=Gizli id=t>x</span>", none);
    // HTML 4.0 Transitional without a system identifier gives quirks mode; 4.01 Transitional with
    // one does not, so classes match as written.
    row("legacy doctype: quirks mode", ".Gizli { display: none }",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><span class=gizli id=t>x</span>",
        none);
    row("HTML 4.01 Transitional with its address: standard mode", ".Gizli { display: none }",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\"><span class=gizli id=t>x</span>",
        QString());
    // lang values match in either case even in standard mode; the s flag asks for case, so TR no
    // longer matches tr.
    row("language attribute in either case", "[lang|=TR] { display: none }",
        "<!DOCTYPE html><span lang=tr-tr id=t>x</span>", none);
    row("language attribute, case asked for", "[lang|=TR s] { display: none }",
        "<!DOCTYPE html><span lang=tr id=t>x</span>", QString());
    // :lang takes the language from an ancestor and ignores case.
    row("language of an ancestor", ":lang(tr) { display: none }",
        "<div lang=TR-tr><span id=t>x</span></div>", none);
    row("language of an ancestor, another", "span:lang(en, de) { display: none }",
        "<div lang=tr><span id=t>x</span></div>", QString());
}

void tst_HtmlTree::displayThatApplies()
{
    QFETCH(QString, css);
    QFETCH(QString, html);
    QFETCH(QString, display);
    QFETCH(bool, uncertain);
    // The style element goes after a leading doctype so the doctype still sets the mode: for
    // <!DOCTYPE html> indexOf gives 14, so 15 characters come first. Without <! it goes at the
    // start.
    const qsizetype doctype = html.startsWith(u"<!") ? html.indexOf(u'>') + 1 : 0;
    const auto root = parse(html.left(doctype) + QStringLiteral("<style>") + css
                            + QStringLiteral("</style>") + html.mid(doctype));
    const Node *t = findId(*root, u"t");
    QVERIFY(t);
    // The test takes the last display declaration applied to t as the one that wins.
    const QVector<Applied> applied = Cascade(StyleSheet::fromDocument(*root)).applied(*t);
    const Applied *last = nullptr;
    for (const Applied &a : applied)
        if (a.declaration.property == u"display")
            last = &a;
    // No display declaration compares as an empty string, matching rows that expect none.
    QCOMPARE(last ? last->declaration.value : QString(), display);
    // uncertain is checked only when some display applies.
    if (last)
        QCOMPARE(last->uncertain, uncertain);
}

// The tree a browser builds: implicit closes, names as written, text as UTF-8 whatever charset
// the page names.
void tst_HtmlTree::parserClosesAsBrowsersDo()
{
    const auto root = parse(QStringLiteral(
        "<meta charset=windows-1254><p id=a>bir<p id=b>iki<o:p></o:p></p><ul><li id=c>üç<li id=d>dört</ul>"));
    for (const char *id : {"a", "b", "c", "d"})
        QVERIFY2(findId(*root, QString::fromLatin1(id)), id);
    // <p id=b> closes the open <p id=a>, so a keeps only its text, and b sits directly in body.
    QCOMPARE(findId(*root, u"a")->children.size(), size_t(1));
    const Node *b = findId(*root, u"b");
    QCOMPARE(b->parentElement()->name, QStringLiteral("body"));
    // The prefixed name o:p is kept as written, and the element stays inside b.
    QCOMPARE(b->children.back()->name, QStringLiteral("o:p"));
    // Text comes through as given although the meta element names windows-1254.
    QCOMPARE(findId(*root, u"c")->children.front()->text, QStringLiteral("üç"));
    // <li id=d> closes c, making them siblings.
    QCOMPARE(findId(*root, u"d")->previousElement(), findId(*root, u"c"));
}

// What the parser does not know and a browser does: HTML 5's blocks close a <p>, the
// formatting elements it held open again after them, an element the parser does not know
// ends the head, a NUL is passed over, and the doctype sets the mode.
void tst_HtmlTree::treeAsBrowsersBuildIt()
{
    const auto root = parse(QStringLiteral("<meta charset=utf-8><o:p id=o>x</o:p>"
                                           "<p id=a>x<section id=s>y</section>z</p>"
                                           "<p id=p><b id=k>a<div id=d>x</div>y</b>")
                            + QChar(0) + QStringLiteral("<p id=n>son</p>"));
    // o:p is no head element, so it ends the head and lands in body; with no doctype the body is
    // in quirks mode.
    const Node *body = findId(*root, u"o")->parentElement();
    QCOMPARE(body->name, QStringLiteral("body"));
    QVERIFY(body->quirks);
    // section closes <p id=a> and goes into body after it.
    QCOMPARE(findId(*root, u"s")->parentElement(), body);
    QCOMPARE(findId(*root, u"a")->children.size(), size_t(1));
    QCOMPARE(findId(*root, u"s")->children.back()->text, QStringLiteral("y"));
    const Node *s = findId(*root, u"s");
    // index is the node's position among its parent's children, so index + 1 is what follows
    // section: the text z, outside a.
    QCOMPARE(body->children[size_t(s->index + 1)]->text, QStringLiteral("z"));
    const Node *d = findId(*root, u"d");
    // div closes <p id=p> while b is open, so div goes into body and b is opened again inside it
    // around x.
    QCOMPARE(d->parentElement(), body);
    QCOMPARE(d->children.front()->name, QStringLiteral("b")); // <b> opened again
    QCOMPARE(d->children.front()->children.front()->text, QStringLiteral("x"));
    // After the div, b is opened once more around y.
    const Node &after = *body->children[size_t(d->index + 1)];
    QCOMPARE(after.name, QStringLiteral("b"));
    QCOMPARE(after.children.front()->text, QStringLiteral("y"));
    // The NUL before the last paragraph is passed over and parsing goes on.
    QVERIFY(findId(*root, u"n"));

    // Each doctype with the quirks flag expected; a comment before the doctype leaves standard
    // mode in place.
    for (const auto &[doctype, quirks] :
         {std::pair{"", true}, std::pair{"<!DOCTYPE html>", false},
          std::pair{"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">", true},
          std::pair{"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", false},
          std::pair{"<!-- a --><!DOCTYPE html>", false}}) {
        const auto page = parse(QString::fromLatin1(doctype) + QStringLiteral("<p id=a>x</p>"));
        QVERIFY2(findId(*page, u"a")->quirks == quirks, doctype);
    }
    // A doctype after content is ignored, so the page stays in quirks mode.
    const auto late = parse(QStringLiteral("<p id=a>x<!DOCTYPE html><b id=b>y</b></p>"));
    QVERIFY(findId(*late, u"b")->quirks);
}

QTEST_GUILESS_MAIN(tst_HtmlTree)
#include "tst_htmltree.moc"
