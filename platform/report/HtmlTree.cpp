#include "HtmlTree.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace report::html {

QString asciiLower(QStringView s)
{
    QString out = s.toString();
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

QStringList splitOnSpace(QStringView s)
{
    QStringList out;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        const bool space = i == s.size() || isHtmlSpace(s.at(i));
        if (space && start >= 0) {
            out.append(s.mid(start, i - start).toString());
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return out;
}

namespace {

QString utf8(const xmlChar *s)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(s));
}

// How deep elements nest in our tree. An element opened deeper is put beside the others at the
// deepest level, and what it holds after it, as a browser does past its own bound: its text is
// kept, its nesting not; one that only formats text would hold nothing and is left out. No real
// page comes near it; a clipboard's HTML may nest without end, and Qt's import of the cleaned
// text costs each element its depth.
constexpr int MaxDepth = 128;

// Elements that only format the text they hold.
bool isPhrasing(const QString &name)
{
    static const QSet<QString> names = {
        QStringLiteral("a"),     QStringLiteral("abbr"),   QStringLiteral("b"),
        QStringLiteral("bdi"),   QStringLiteral("bdo"),    QStringLiteral("big"),
        QStringLiteral("cite"),  QStringLiteral("code"),   QStringLiteral("dfn"),
        QStringLiteral("em"),    QStringLiteral("font"),   QStringLiteral("i"),
        QStringLiteral("kbd"),   QStringLiteral("mark"),   QStringLiteral("nobr"),
        QStringLiteral("o:p"),   QStringLiteral("q"),      QStringLiteral("s"),
        QStringLiteral("samp"),  QStringLiteral("small"),  QStringLiteral("span"),
        QStringLiteral("strike"), QStringLiteral("strong"), QStringLiteral("sub"),
        QStringLiteral("sup"),   QStringLiteral("time"),   QStringLiteral("tt"),
        QStringLiteral("u"),     QStringLiteral("var"),
    };
    return names.contains(name);
}

// Builds our tree from the parser's events: they name elements as written ("o:p"), where the
// parser's own tree would drop the prefix and make Word's <o:p> a paragraph.
struct TreeBuilder
{
    Node *current = nullptr;
    int depth = 0; // of `current`
    int flat = 0; // elements open below MaxDepth

    void append(std::unique_ptr<Node> node)
    {
        node->parent = current;
        node->index = int(current->children.size());
        current->children.push_back(std::move(node));
    }
    void appendText(const xmlChar *chars, int length)
    {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(chars), length);
        if (!current->children.empty() && current->children.back()->isText()) {
            current->children.back()->text += text;
            return;
        }
        auto node = std::make_unique<Node>();
        node->text = text;
        append(std::move(node));
    }

    static void startElement(void *context, const xmlChar *name, const xmlChar **attributes)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        const QString lowerName = asciiLower(utf8(name));
        if (b->depth >= MaxDepth && isPhrasing(lowerName)) {
            ++b->flat;
            return;
        }
        auto node = std::make_unique<Node>();
        node->name = lowerName;
        for (const xmlChar **a = attributes; a && a[0]; a += 2) {
            const QString attribute = asciiLower(utf8(a[0]));
            const QString value = a[1] ? utf8(a[1]) : QString();
            node->attributes.append({attribute, value});
        }
        node->classes = splitOnSpace(asciiLower(node->attribute(u"class")));
        Node *raw = node.get();
        b->append(std::move(node));
        if (b->depth < MaxDepth) {
            b->current = raw;
            ++b->depth;
        } else {
            ++b->flat;
        }
    }
    static void endElement(void *context, const xmlChar *)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        if (b->flat > 0) {
            --b->flat;
        } else if (b->current->parent) {
            b->current = b->current->parent;
            --b->depth;
        }
    }
    static void characters(void *context, const xmlChar *chars, int length)
    {
        static_cast<TreeBuilder *>(context)->appendText(chars, length);
    }
    // A <style> or <script> read flat has no text of its own to put it in: none of it shows.
    static void rawText(void *context, const xmlChar *chars, int length)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        if (b->flat == 0)
            b->appendText(chars, length);
    }
};

// "<![if !supportLists]>" and "<![endif]>" (Word's lists) are comments to a browser, which
// shows what lies between them; the parser would show them as text.
QString withoutBogusComments(const QString &in)
{
    QString out;
    out.reserve(in.size());
    qsizetype i = 0;
    const qsizetype n = in.size();
    while (i < n) {
        const qsizetype lt = in.indexOf(QLatin1String("<!"), i);
        if (lt < 0) {
            out += QStringView(in).mid(i);
            break;
        }
        out += QStringView(in).mid(i, lt - i);
        const QStringView rest = QStringView(in).mid(lt);
        if (rest.startsWith(u"<!--")) {
            const qsizetype close = in.indexOf(QLatin1String("-->"), lt + 4);
            const qsizetype end = close < 0 ? n : close + 3;
            out += QStringView(in).mid(lt, end - lt);
            i = end;
        } else if (rest.mid(2).startsWith(u"doctype", Qt::CaseInsensitive)) {
            out += u"<!";
            i = lt + 2;
        } else {
            const qsizetype close = in.indexOf(u'>', lt);
            i = close < 0 ? n : close + 1;
        }
    }
    return out;
}

// How deep the parser's own open elements go. It searches all of them for each end tag that
// closes none, so that old generated HTML (unclosed <font> lines each with a stray </b>) costs
// it the square of its length; start tags deeper than this are left out before it reads them,
// with the end tags that close them, their text kept. Our tree goes no deeper than MaxDepth.
constexpr int ParserDepth = 256;

bool isTagNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u':' || c == u'-' || c == u'_' || c == u'.';
}

// The end tag's weight in the parser: one meeting an open element of more weight before its own
// is ignored.
int endPriority(const QByteArray &name)
{
    static const QHash<QByteArray, int> priorities = {
        {"div", 150},   {"td", 160},    {"th", 160},    {"tr", 170},   {"thead", 180},
        {"tbody", 180}, {"tfoot", 180}, {"table", 190}, {"head", 200}, {"body", 200},
        {"html", 220},
    };
    return priorities.value(name, 100);
}

// Whether the parser closes the open element `open` when it meets a start tag `tag`.
bool closes(const QByteArray &tag, const QByteArray &open)
{
    if (tag == open) {
        static const QSet<QByteArray> itsLike = {"a",  "p",  "li", "td", "th", "tr", "option",
                                                 "form", "dt", "dd", "thead", "tbody", "tfoot"};
        return itsLike.contains(tag);
    }
    if ((tag == "dt" && open == "dd") || (tag == "dd" && open == "dt"))
        return true;
    xmlNode element {};
    element.name = reinterpret_cast<const xmlChar *>(tag.constData());
    return htmlAutoCloseTag(nullptr, reinterpret_cast<const xmlChar *>(open.constData()),
                            &element) != 0;
}

// The HTML with start tags beyond ParserDepth left out, as the parser would nest them.
QString withinParserDepth(const QString &in)
{
    QString out;
    struct Open
    {
        QByteArray name;
        int priority;
    };
    std::vector<Open> open; // the parser's open elements, as far as we can tell
    QHash<QByteArray, int> opened; // how many of them of each name
    auto pop = [&] {
        --opened[open.back().name];
        open.pop_back();
    };
    QHash<QByteArray, int> leftOut; // open elements left out, by name
    const qsizetype n = in.size();
    qsizetype copied = 0; // what is copied to `out` so far
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = in.indexOf(u'<', i);
        if (lt < 0 || lt + 1 >= n)
            break;
        const QChar next = in.at(lt + 1);
        if (next == u'!' || next == u'?') { // a comment, a doctype
            const bool comment = QStringView(in).mid(lt).startsWith(u"<!--");
            const qsizetype close = comment ? in.indexOf(QLatin1String("-->"), lt + 4)
                                            : in.indexOf(u'>', lt);
            i = close < 0 ? n : close + (comment ? 3 : 1);
            continue;
        }
        const bool end = next == u'/';
        qsizetype j = lt + (end ? 2 : 1);
        const qsizetype nameStart = j;
        while (j < n && isTagNameChar(in.at(j)))
            ++j;
        if (j == nameStart || !in.at(nameStart).isLetter()) {
            i = lt + 1; // text
            continue;
        }
        const QByteArray name = asciiLower(QStringView(in).mid(nameStart, j - nameStart)).toUtf8();
        // The tag's end: quoted values may hold a '>'.
        QChar quote;
        bool afterEquals = false;
        bool selfClosing = false;
        for (; j < n; ++j) {
            const QChar c = in.at(j);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'>') {
                break;
            } else if ((c == u'"' || c == u'\'') && afterEquals) {
                quote = c;
            } else if (!c.isSpace()) {
                afterEquals = c == u'=';
            }
            selfClosing = c == u'/';
        }
        const qsizetype tagEnd = std::min(n, j + 1);
        i = tagEnd;
        if (end) {
            if (leftOut.value(name) > 0) {
                --leftOut[name];
                out += QStringView(in).mid(copied, lt - copied);
                copied = tagEnd;
                continue;
            }
            if (name == "html" || name == "body" || name == "head" || opened.value(name) == 0)
                continue;
            qsizetype k = qsizetype(open.size()) - 1;
            const int priority = endPriority(name);
            for (; k >= 0 && open[size_t(k)].name != name; --k)
                if (open[size_t(k)].priority > priority) {
                    k = -1;
                    break;
                }
            if (k >= 0) {
                while (open.size() > size_t(k))
                    pop();
                leftOut.clear(); // they were within what this closes
            }
            continue;
        }
        const htmlElemDesc *description =
            htmlTagLookup(reinterpret_cast<const xmlChar *>(name.constData()));
        while (!open.empty() && closes(name, open.back().name))
            pop();
        if (selfClosing || (description && description->empty))
            continue;
        if (open.size() >= size_t(ParserDepth)) {
            ++leftOut[name];
            out += QStringView(in).mid(copied, lt - copied);
            copied = tagEnd;
            continue;
        }
        open.push_back({name, endPriority(name)});
        ++opened[name];
        if (name == "script" || name == "style") { // their text is no HTML
            const qsizetype close = in.indexOf(QStringLiteral("</") + QString::fromUtf8(name), i,
                                               Qt::CaseInsensitive);
            i = close < 0 ? n : close;
        }
    }
    if (copied == 0)
        return in;
    out += QStringView(in).mid(copied);
    return out;
}

} // namespace

// Freed level by level: a tree may be deeper than the stack.
Node::~Node()
{
    std::vector<std::unique_ptr<Node>> pending = std::move(children);
    while (!pending.empty()) {
        std::unique_ptr<Node> n = std::move(pending.back());
        pending.pop_back();
        for (auto &child : n->children)
            pending.push_back(std::move(child));
        n->children.clear();
    }
}

bool Node::hasAttribute(QStringView attribute) const
{
    for (const auto &a : attributes)
        if (a.first == attribute)
            return true;
    return false;
}

QString Node::attribute(QStringView attribute) const
{
    for (const auto &a : attributes)
        if (a.first == attribute)
            return a.second;
    return QString();
}

const Node *Node::parentElement() const
{
    return parent && parent->parent ? parent : nullptr; // the root is no element
}

const Node *Node::previousElement() const
{
    if (!parent)
        return nullptr;
    for (int i = index - 1; i >= 0; --i)
        if (!parent->children[i]->isText())
            return parent->children[i].get();
    return nullptr;
}

std::unique_ptr<Node> parse(const QString &html)
{
    auto root = std::make_unique<Node>();
    root->name = QStringLiteral("#document");
    const QByteArray utf8 = withinParserDepth(withoutBogusComments(html)).toUtf8();
    if (utf8.isEmpty())
        return root;
    htmlParserCtxtPtr context = htmlCreateMemoryParserCtxt(utf8.constData(), int(utf8.size()));
    if (!context)
        return root;
    TreeBuilder builder;
    builder.current = root.get();
    // Only the events we build from; errors and warnings stay silent.
    std::memset(context->sax, 0, sizeof(htmlSAXHandler));
    context->sax->initialized = 1;
    context->sax->startElement = &TreeBuilder::startElement;
    context->sax->endElement = &TreeBuilder::endElement;
    context->sax->characters = &TreeBuilder::characters;
    context->sax->ignorableWhitespace = &TreeBuilder::characters;
    context->sax->cdataBlock = &TreeBuilder::rawText; // the text of <style> and <script>
    context->userData = &builder;
    // The clipboard's HTML reaches us as text: a charset the source names no longer applies.
    htmlCtxtUseOptions(context, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET
                           | HTML_PARSE_IGNORE_ENC);
    xmlSwitchEncoding(context, XML_CHAR_ENCODING_UTF8);
    htmlParseDocument(context);
    if (context->myDoc)
        xmlFreeDoc(context->myDoc);
    htmlFreeParserCtxt(context);
    return root;
}

} // namespace report::html
