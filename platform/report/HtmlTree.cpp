#include "HtmlTree.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <QSet>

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
    const QByteArray utf8 = withoutBogusComments(html).toUtf8();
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
