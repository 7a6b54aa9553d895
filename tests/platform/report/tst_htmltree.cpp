#include <Cascade.h>
#include <HtmlTree.h>

#include <QTest>

using namespace report::html;

namespace {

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
    auto row = [](const char *name, const char *css, const char *html, const QString &display,
                  bool uncertain = false) {
        QTest::newRow(name) << QString::fromUtf8(css) << QString::fromUtf8(html) << display << uncertain;
    };
    row("type", "span { display: none }", "<span id=t>x</span>", none);
    row("universal", "* { display: none }", "<span id=t>x</span>", none);
    row("class, ASCII letters in either case", ".Gizli { display: none }",
        "<span class='a gizli' id=t>x</span>", none);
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
    row("escaped class", ".k\\31  { display: none }", "<span class=k1 id=t>x</span>", none);
    row("prefixed element", "o\\:p { display: none }", "<p><o:p id=t>x</o:p></p>", none);
    row("list of selectors", "b, .k1 span, i { display: none }",
        "<div class=k1><span id=t>x</span></div>", none);
    row("more specific wins", ".a span { display: none } span { display: inline }",
        "<div class=a><span id=t>x</span></div>", none);
    row("as specific: the later wins", "span.b { display: inline } .a span { display: none }",
        "<div class=a><span class=b id=t>x</span></div>", none);
    row("as specific: the later wins again", ".a span { display: none } span.b { display: inline }",
        "<div class=a><span class=b id=t>x</span></div>", QStringLiteral("inline"));
    row("style attribute wins", "#t { display: none }",
        "<span style='display: inline' id=t>x</span>", QStringLiteral("inline"));
    row("important wins", "span { display: none !important }",
        "<span style='display: inline' id=t>x</span>", none);
    row("pseudo-class: matched wider", "span:hover { display: none }", "<span id=t>x</span>", none,
        true);
    row("generated content hides no text", "span::before, span:after { display: none }",
        "<span id=t>x</span>", QString());
    row("print media", "@media print { span { display: none } }", "<span id=t>x</span>", QString());
    row("print media with a feature", "@media print and (color) { span { display: none } }",
        "<span id=t>x</span>", QString());
    row("screen media", "@media only screen { span { display: none } }", "<span id=t>x</span>", none);
    row("not print", "@media not print { span { display: none } }", "<span id=t>x</span>", none);
    row("one of a media list", "@media print, all { span { display: none } }", "<span id=t>x</span>",
        none);
    row("screen with a feature", "@media screen and (min-width: 40em) { span { display: none } }",
        "<span id=t>x</span>", none, true);
    row("supports", "@supports (display: grid) { span { display: none } }", "<span id=t>x</span>",
        none, true);
    row("comments and old browsers' marks", "<!-- /* b { display: inline } */ span { display: none } -->",
        "<span id=t>x</span>", none);
    row("at-rules without rules for elements",
        "@charset \"utf-8\"; @font-face { font-family: x } @page s { margin: 0 } "
        "@list l0:level1 { mso-level-text: x } span { display: none }",
        "<span id=t>x</span>", none);
    row("nested rule", ".a { color: red; span { display: none } }",
        "<div class=a><span id=t>x</span></div>", none, true);
    row("nested rule, elsewhere", ".a { color: red; span { display: none } }",
        "<div class=b><span id=t>x</span></div>", QString());
    row("nested rule with its parent", "span { &:hover { display: none } &.k1 { display: none } }",
        "<span class=k2 id=t>x</span>", none, true);
    row("nested rule with its parent, another element", "span { &:hover { display: none } }",
        "<b id=t>x</b>", QString());
    row("nested rules within a list, each level", "i, .a { u, b { span { display: none } } }",
        "<div class=a><b><span id=t>x</span></b></div>", none, true);
    row("nested rules within a list, a level missing", "i, .a { u, b { span { display: none } } }",
        "<div class=a><span id=t>x</span></div>", QString());
    row("nested child and sibling rules", ".a { > b { & + span { display: none } } }",
        "<div class=a><b>y</b><span id=t>x</span></div>", none, true);
    row("nested child rule, not a child", ".a { > span { display: none } }",
        "<div class=a><p><span id=t>x</span></p></div>", QString());
    row("nested rule as specific as its parent's most specific",
        ".a, #k { .c { display: none } } .a .c.c { display: inline }",
        "<div class=a><span class=c id=t>x</span></div>", none, true);
    row("nested print media", "span { @media print { display: none } }", "<span id=t>x</span>",
        QString());
    row("a part that cannot be read", "span$ { display: none }", "<span id=t>x</span>", none, true);
}

void tst_HtmlTree::displayThatApplies()
{
    QFETCH(QString, css);
    QFETCH(QString, html);
    QFETCH(QString, display);
    QFETCH(bool, uncertain);
    const auto root = parse(QStringLiteral("<style>") + css + QStringLiteral("</style>") + html);
    const Node *t = findId(*root, u"t");
    QVERIFY(t);
    const QVector<Applied> applied = Cascade(StyleSheet::fromDocument(*root)).applied(*t);
    const Applied *last = nullptr;
    for (const Applied &a : applied)
        if (a.declaration.property == u"display")
            last = &a;
    QCOMPARE(last ? last->declaration.value : QString(), display);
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
    QCOMPARE(findId(*root, u"a")->children.size(), size_t(1));
    const Node *b = findId(*root, u"b");
    QCOMPARE(b->parentElement()->name, QStringLiteral("body"));
    QCOMPARE(b->children.back()->name, QStringLiteral("o:p"));
    QCOMPARE(findId(*root, u"c")->children.front()->text, QStringLiteral("üç"));
    QCOMPARE(findId(*root, u"d")->previousElement(), findId(*root, u"c"));
}

QTEST_GUILESS_MAIN(tst_HtmlTree)
#include "tst_htmltree.moc"
