#include "HtmlTree.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <initializer_list>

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

QSet<QString> nameSet(std::initializer_list<const char16_t *> names)
{
    QSet<QString> out;
    for (const char16_t *n : names)
        out.insert(QString::fromUtf16(n));
    return out;
}

// Start tags that close an open <p> (HTML 5's blocks among them, which the parser does not know).
bool closesParagraph(const QString &name)
{
    static const QSet<QString> names = nameSet({
        u"address", u"article", u"aside", u"blockquote", u"center", u"details", u"dialog", u"dir",
        u"div", u"dl", u"fieldset", u"figcaption", u"figure", u"footer", u"header", u"hgroup",
        u"main", u"menu", u"nav", u"ol", u"p", u"search", u"section", u"summary", u"ul", u"h1",
        u"h2", u"h3", u"h4", u"h5", u"h6", u"pre", u"listing", u"form", u"li", u"dd", u"dt",
        u"plaintext", u"table", u"hr", u"xmp"});
    return names.contains(name);
}

// Elements a <p> is not looked for beyond.
bool isButtonScope(const QString &name)
{
    static const QSet<QString> names = nameSet({
        u"applet", u"caption", u"html", u"table", u"td", u"th", u"marquee", u"object",
        u"template", u"button", u"mi", u"mo", u"mn", u"ms", u"mtext", u"annotation-xml",
        u"foreignobject", u"desc"});
    return names.contains(name);
}

// Elements an <li>, <dd> or <dt> that is open is not looked for beyond.
bool endsItemScope(const QString &name)
{
    static const QSet<QString> names = nameSet({
        u"applet", u"area", u"article", u"aside", u"base", u"basefont", u"bgsound", u"blockquote",
        u"body", u"br", u"button", u"caption", u"center", u"col", u"colgroup", u"details", u"dir",
        u"dl", u"embed", u"fieldset", u"figcaption", u"figure", u"footer", u"form", u"frame",
        u"frameset", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"head", u"header", u"hgroup",
        u"hr", u"html", u"iframe", u"img", u"input", u"keygen", u"link", u"listing", u"main",
        u"marquee", u"menu", u"meta", u"nav", u"noembed", u"noframes", u"noscript", u"object",
        u"ol", u"param", u"plaintext", u"pre", u"script", u"search", u"section", u"select",
        u"source", u"style", u"summary", u"table", u"tbody", u"td", u"template", u"textarea",
        u"tfoot", u"th", u"thead", u"title", u"tr", u"track", u"ul", u"wbr", u"xmp"});
    return names.contains(name);
}

// Elements a browser keeps in <head>; any other ends it and opens the body.
bool belongsInHead(const QString &name)
{
    static const QSet<QString> names = nameSet({
        u"html", u"head", u"base", u"basefont", u"bgsound", u"link", u"meta", u"noframes",
        u"script", u"style", u"template", u"title", u"noscript"});
    return names.contains(name);
}

// Elements a browser opens again where the text they held goes on after a block closed them.
bool isFormatting(const QString &name)
{
    static const QSet<QString> names = nameSet({
        u"a", u"b", u"big", u"code", u"em", u"font", u"i", u"nobr", u"s", u"small", u"strike",
        u"strong", u"tt", u"u"});
    return names.contains(name);
}

// Whether a doctype puts the document in quirks mode (the limited quirks mode is, for us,
// the standard one).
bool isQuirksDoctype(const QString &name, const QString &publicId, const QString &systemId,
                     bool hasSystemId)
{
    static const char *const legacy[] = {
        "+//silmaril//dtd html pro v0r11 19970101//",
        "-//as//dtd html 3.0 aswedit + extensions//",
        "-//advasoft ltd//dtd html 3.0 aswedit + extensions//",
        "-//ietf//dtd html 2.0 level 1//",
        "-//ietf//dtd html 2.0 level 2//",
        "-//ietf//dtd html 2.0 strict level 1//",
        "-//ietf//dtd html 2.0 strict level 2//",
        "-//ietf//dtd html 2.0 strict//",
        "-//ietf//dtd html 2.0//",
        "-//ietf//dtd html 2.1e//",
        "-//ietf//dtd html 3.0//",
        "-//ietf//dtd html 3.2 final//",
        "-//ietf//dtd html 3.2//",
        "-//ietf//dtd html 3//",
        "-//ietf//dtd html level 0//",
        "-//ietf//dtd html level 1//",
        "-//ietf//dtd html level 2//",
        "-//ietf//dtd html level 3//",
        "-//ietf//dtd html strict level 0//",
        "-//ietf//dtd html strict level 1//",
        "-//ietf//dtd html strict level 2//",
        "-//ietf//dtd html strict level 3//",
        "-//ietf//dtd html strict//",
        "-//ietf//dtd html//",
        "-//metrius//dtd metrius presentational//",
        "-//microsoft//dtd internet explorer 2.0 html strict//",
        "-//microsoft//dtd internet explorer 2.0 html//",
        "-//microsoft//dtd internet explorer 2.0 tables//",
        "-//microsoft//dtd internet explorer 3.0 html strict//",
        "-//microsoft//dtd internet explorer 3.0 html//",
        "-//microsoft//dtd internet explorer 3.0 tables//",
        "-//netscape comm. corp.//dtd html//",
        "-//netscape comm. corp.//dtd strict html//",
        "-//o'reilly and associates//dtd html 2.0//",
        "-//o'reilly and associates//dtd html extended 1.0//",
        "-//o'reilly and associates//dtd html extended relaxed 1.0//",
        "-//sq//dtd html 2.0 hotmetal + extensions//",
        "-//softquad software//dtd hotmetal pro 6.0::19990601::extensions to html 4.0//",
        "-//softquad//dtd hotmetal pro 4.0::19971010::extensions to html 4.0//",
        "-//spyglass//dtd html 2.0 extended//",
        "-//sun microsystems corp.//dtd hotjava html//",
        "-//sun microsystems corp.//dtd hotjava strict html//",
        "-//w3c//dtd html 3 1995-03-24//",
        "-//w3c//dtd html 3.2 draft//",
        "-//w3c//dtd html 3.2 final//",
        "-//w3c//dtd html 3.2//",
        "-//w3c//dtd html 3.2s draft//",
        "-//w3c//dtd html 4.0 frameset//",
        "-//w3c//dtd html 4.0 transitional//",
        "-//w3c//dtd html experimental 19960712//",
        "-//w3c//dtd html experimental 970421//",
        "-//w3c//dtd w3 html//",
        "-//w3o//dtd w3 html 3.0//",
        "-//webtechs//dtd mozilla html 2.0//",
        "-//webtechs//dtd mozilla html//",
    };
    const QString p = asciiLower(publicId);
    if (asciiLower(name) != u"html" || p == u"-//w3o//dtd w3 html strict 3.0//en//"
        || p == u"-/w3c/dtd html 4.0 transitional/en" || p == u"html"
        || asciiLower(systemId) == u"http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd")
        return true;
    for (const char *prefix : legacy)
        if (p.startsWith(QLatin1String(prefix)))
            return true;
    return !hasSystemId
        && (p.startsWith(u"-//w3c//dtd html 4.01 frameset//")
            || p.startsWith(u"-//w3c//dtd html 4.01 transitional//"));
}

// Builds our tree from the parser's events: they name elements as written ("o:p"), where the
// parser's own tree would drop the prefix and make Word's <o:p> a paragraph. The parser knows
// HTML 4's elements only, so a <p> that a browser closes (at <section>, or with an inline
// element between) is closed here, and the formatting elements it held (<b>, <font>) open
// again around the text that follows, as a browser does.
struct TreeBuilder
{
    // An element the parser has open, innermost last.
    struct Started
    {
        Node *node; // null for one read flat (past MaxDepth)
        bool closed = false; // a browser closed it already
        Node *copy = nullptr; // the copy that holds its text now, while open
    };
    // An element a browser has open, innermost last (the root first).
    struct Open
    {
        Node *node;
        int started; // in `started`, -1 for the root
        bool copy = false;
    };
    std::vector<Started> started;
    std::vector<Open> open;
    std::vector<int> paragraphs; // in `open`, the <p> elements
    std::vector<int> scopes; // in `open`, the elements a <p> is not looked for beyond
    std::vector<int> items; // in `open`, <li>
    std::vector<int> terms; // in `open`, <dd> and <dt>
    std::vector<int> itemScopes; // in `open`, the elements they are not looked for beyond
    std::vector<int> reopen; // in `started`, formatting elements a browser closed early
    Node *body = nullptr;
    int flat = 0; // elements open that were read flat
    bool quirks = true; // no doctype: quirks
    bool begun = false; // an element was seen: a doctype no longer counts

    Node *current() const { return open.back().node; }

    void append(std::unique_ptr<Node> node)
    {
        Node *parent = current();
        node->parent = parent;
        node->index = int(parent->children.size());
        if (!node->isText()) {
            node->quirks = quirks;
            node->language = node->hasAttribute(u"lang") ? node->attribute(u"lang")
                                                          : parent->language;
        }
        parent->children.push_back(std::move(node));
    }
    void push(Node *node, int startedIndex, bool copy)
    {
        const int at = int(open.size());
        if (node->name == u"p")
            paragraphs.push_back(at);
        if (isButtonScope(node->name))
            scopes.push_back(at);
        if (node->name == u"li")
            items.push_back(at);
        else if (node->name == u"dd" || node->name == u"dt")
            terms.push_back(at);
        else if (endsItemScope(node->name))
            itemScopes.push_back(at);
        open.push_back(Open{node, startedIndex, copy});
    }
    // Closes the open elements from the innermost down to `size` left open; `early` when a
    // browser closes them before the parser does.
    void popTo(size_t size, bool early)
    {
        std::vector<int> closed;
        while (open.size() > size) {
            const Open o = open.back();
            open.pop_back();
            for (std::vector<int> *indexes : {&paragraphs, &scopes, &items, &terms, &itemScopes})
                if (!indexes->empty() && indexes->back() == int(open.size()))
                    indexes->pop_back();
            if (o.started < 0)
                continue;
            Started &s = started[size_t(o.started)];
            if (o.copy) {
                s.copy = nullptr; // opened again where text goes on
            } else if (early) {
                s.closed = true;
                if (isFormatting(o.node->name))
                    closed.push_back(o.started);
            }
        }
        for (auto it = closed.rbegin(); it != closed.rend(); ++it)
            remember(*it);
    }
    // A formatting element to open again: as a browser keeps them, no more than three alike
    // (and, here, no more than a few dozen in all).
    void remember(int startedIndex)
    {
        const Node *n = started[size_t(startedIndex)].node;
        int alike = 0;
        for (auto it = reopen.rbegin(); it != reopen.rend(); ++it) {
            const Node *o = started[size_t(*it)].node;
            if (o->name == n->name && o->attributes == n->attributes && ++alike == 3) {
                reopen.erase(std::next(it).base());
                break;
            }
        }
        if (reopen.size() >= 32)
            reopen.erase(reopen.begin());
        reopen.push_back(startedIndex);
    }
    // Opens again the formatting elements closed early, around what comes next (those still
    // open with a copy come first).
    void reconstruct()
    {
        size_t from = reopen.size();
        while (from > 0 && !started[size_t(reopen[from - 1])].copy)
            --from;
        for (size_t k = from; k < reopen.size() && open.size() <= size_t(MaxDepth); ++k) {
            const int i = reopen[k];
            Started &s = started[size_t(i)];
            auto copy = std::make_unique<Node>();
            copy->name = s.node->name;
            copy->attributes = s.node->attributes;
            copy->classes = s.node->classes;
            s.copy = copy.get();
            append(std::move(copy));
            push(s.copy, i, true);
        }
    }
    void appendText(QString text)
    {
        Node *parent = current();
        if (!parent->children.empty() && parent->children.back()->isText()) {
            parent->children.back()->text += text;
            return;
        }
        auto node = std::make_unique<Node>();
        node->text = std::move(text);
        append(std::move(node));
    }

    static void startElement(void *context, const xmlChar *name, const xmlChar **attributes)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        b->begun = true;
        auto node = std::make_unique<Node>();
        node->name = asciiLower(utf8(name));
        for (const xmlChar **a = attributes; a && a[0]; a += 2) {
            const QString attribute = asciiLower(utf8(a[0]));
            const QString value = a[1] ? utf8(a[1]) : QString();
            node->attributes.append({attribute, value});
        }
        const QString classes = node->attribute(u"class");
        node->classes = splitOnSpace(b->quirks ? asciiLower(classes) : classes);
        // The parser keeps an element it does not know (<section>, <o:p>) in <head> after a
        // <meta> or <style>; a browser ends the head there and opens the body.
        if (b->current()->name == u"head" && !belongsInHead(node->name)) {
            b->popTo(b->open.size() - 1, true);
            if (!b->body && b->current()->name == u"html") {
                auto body = std::make_unique<Node>();
                body->name = QStringLiteral("body");
                b->body = body.get();
                b->append(std::move(body));
                b->push(b->body, -1, false);
            }
        }
        if (node->name == u"body" && b->body) {
            // The body opened already: the parser's is the same.
            for (const auto &a : node->attributes)
                if (!b->body->hasAttribute(a.first))
                    b->body->attributes.append(a);
            b->started.push_back(Started{b->body});
            return;
        }
        if (node->name == u"body")
            b->body = node.get();
        // A new item closes the open one, through inline elements (the parser closes it only
        // when it is the innermost).
        const std::vector<int> *item = node->name == u"li" ? &b->items
            : node->name == u"dd" || node->name == u"dt"   ? &b->terms
                                                           : nullptr;
        if (item && !item->empty()
            && (b->itemScopes.empty() || b->itemScopes.back() < item->back()))
            b->popTo(size_t(item->back()), true);
        if (closesParagraph(node->name)) {
            // (In quirks mode a <table> does not, but the parser closes a <p> just before.)
            if (!(b->quirks && node->name == u"table") && !b->paragraphs.empty()
                && (b->scopes.empty() || b->scopes.back() < b->paragraphs.back()))
                b->popTo(size_t(b->paragraphs.back()), true);
        } else {
            b->reconstruct();
        }
        Node *raw = node.get();
        if (b->open.size() > size_t(MaxDepth)) {
            // Read flat: a formatting element is left out, another put beside the others.
            if (!isPhrasing(raw->name))
                b->append(std::move(node));
            b->started.push_back(Started{nullptr});
            ++b->flat;
            return;
        }
        b->append(std::move(node));
        b->push(raw, int(b->started.size()), false);
        b->started.push_back(Started{raw});
    }
    static void endElement(void *context, const xmlChar *)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        if (b->started.empty())
            return;
        const int i = int(b->started.size()) - 1;
        const Started s = b->started.back();
        if (!s.node) {
            --b->flat;
            b->started.pop_back();
            return;
        }
        const Node *closing = s.closed ? s.copy : s.node;
        if (closing) {
            size_t at = b->open.size();
            while (at > 1 && b->open[at - 1].node != closing)
                --at;
            if (at > 1)
                b->popTo(at - 1, false);
        }
        if (!b->reopen.empty() && b->reopen.back() == i)
            b->reopen.pop_back();
        b->started.pop_back();
    }
    static void characters(void *context, const xmlChar *chars, int length)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        b->reconstruct();
        b->appendText(QString::fromUtf8(reinterpret_cast<const char *>(chars), length));
    }
    // The text of <style> and <script>. One read flat has no text of its own to put it in:
    // none of it shows.
    static void rawText(void *context, const xmlChar *chars, int length)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        if (b->flat == 0)
            b->appendText(QString::fromUtf8(reinterpret_cast<const char *>(chars), length));
    }
    static void doctype(void *context, const xmlChar *name, const xmlChar *publicId,
                        const xmlChar *systemId)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        if (b->begun)
            return; // a doctype within the document is no doctype
        b->begun = true;
        b->quirks = isQuirksDoctype(name ? utf8(name) : QString(),
                                    publicId ? utf8(publicId) : QString(),
                                    systemId ? utf8(systemId) : QString(), systemId != nullptr);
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
    // A NUL ends the parser's input; a browser reads on past it.
    QString text = html;
    text.remove(QChar(0));
    const QByteArray utf8 = withinParserDepth(withoutBogusComments(text)).toUtf8();
    if (utf8.isEmpty())
        return root;
    htmlParserCtxtPtr context = htmlCreateMemoryParserCtxt(utf8.constData(), int(utf8.size()));
    if (!context)
        return root;
    TreeBuilder builder;
    builder.open.push_back(TreeBuilder::Open{root.get(), -1});
    // Only the events we build from; errors and warnings stay silent.
    std::memset(context->sax, 0, sizeof(htmlSAXHandler));
    context->sax->initialized = 1;
    context->sax->startElement = &TreeBuilder::startElement;
    context->sax->endElement = &TreeBuilder::endElement;
    context->sax->characters = &TreeBuilder::characters;
    context->sax->ignorableWhitespace = &TreeBuilder::characters;
    context->sax->cdataBlock = &TreeBuilder::rawText;
    context->sax->internalSubset = &TreeBuilder::doctype;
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
