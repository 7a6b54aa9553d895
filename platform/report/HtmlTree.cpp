#include "HtmlTree.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <tuple>

namespace report::html {

namespace {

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

// ---- the parser ---------------------------------------------------------------------------

QString utf8(const xmlChar *s)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(s));
}

// Builds our tree from the parser's events: they name elements as written ("o:p"), where the
// parser's own tree would drop the prefix and make Word's <o:p> a paragraph.
struct TreeBuilder
{
    Node *current = nullptr;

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
        auto node = std::make_unique<Node>();
        node->name = asciiLower(utf8(name));
        for (const xmlChar **a = attributes; a && a[0]; a += 2) {
            const QString attribute = asciiLower(utf8(a[0]));
            const QString value = a[1] ? utf8(a[1]) : QString();
            node->attributes.append({attribute, value});
        }
        node->classes = splitOnSpace(asciiLower(node->attribute(u"class")));
        Node *raw = node.get();
        b->append(std::move(node));
        b->current = raw;
    }
    static void endElement(void *context, const xmlChar *)
    {
        auto *b = static_cast<TreeBuilder *>(context);
        if (b->current->parent)
            b->current = b->current->parent;
    }
    static void characters(void *context, const xmlChar *chars, int length)
    {
        static_cast<TreeBuilder *>(context)->appendText(chars, length);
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
    context->sax->cdataBlock = &TreeBuilder::characters; // the text of <style> and <script>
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

// ---- declarations -------------------------------------------------------------------------

namespace {

// Reads CSS text with strings, brackets and escapes taken as they come.
class CssText
{
public:
    explicit CssText(QStringView s)
        : m_s(s)
    {
    }

    bool atEnd() const { return m_i >= m_s.size(); }
    QChar peek(qsizetype ahead = 0) const
    {
        return m_i + ahead < m_s.size() ? m_s.at(m_i + ahead) : QChar();
    }
    void skip(qsizetype count = 1) { m_i = std::min(m_s.size(), m_i + count); }
    void skipSpace()
    {
        while (!atEnd() && peek().isSpace())
            ++m_i;
    }
    qsizetype position() const { return m_i; }

    // Up to (not past) the first of `stops` outside strings and brackets; with `braces`,
    // balanced {...} blocks are read through as well.
    QStringView readUntil(QStringView stops, bool braces = false)
    {
        const qsizetype start = m_i;
        int depth = 0;
        while (!atEnd()) {
            const QChar c = peek();
            if (c == u'\\') {
                skip(2);
                continue;
            }
            if (c == u'"' || c == u'\'') {
                skipString();
                continue;
            }
            if (depth == 0 && stops.contains(c))
                break;
            if (c == u'(' || c == u'[' || (braces && c == u'{'))
                ++depth;
            else if ((c == u')' || c == u']' || (braces && c == u'}')) && depth > 0)
                --depth;
            ++m_i;
        }
        return m_s.mid(start, m_i - start);
    }
    // Past a balanced block whose '{' has been read.
    void skipBlock()
    {
        readUntil(u"}", true);
        skip();
    }

private:
    void skipString()
    {
        const QChar quote = peek();
        ++m_i;
        while (!atEnd() && peek() != quote && peek() != u'\n') {
            if (peek() == u'\\')
                ++m_i;
            ++m_i;
        }
        skip();
    }

    QStringView m_s;
    qsizetype m_i = 0;
};

// Comments out, and the "<!--" and "-->" that hide a sheet from old browsers.
QString withoutComments(QStringView css)
{
    QString out;
    out.reserve(css.size());
    QChar quote;
    for (qsizetype i = 0; i < css.size(); ++i) {
        const QChar c = css.at(i);
        if (!quote.isNull()) {
            out += c;
            if (c == u'\\' && i + 1 < css.size())
                out += css.at(++i);
            else if (c == quote || c == u'\n')
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            out += c;
        } else if (css.mid(i).startsWith(u"/*")) {
            const qsizetype close = css.indexOf(u"*/", i + 2);
            i = close < 0 ? css.size() : close + 1;
            out += u' ';
        } else if (css.mid(i).startsWith(u"<!--")) {
            i += 3;
            out += u' ';
        } else if (css.mid(i).startsWith(u"-->")) {
            i += 2;
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QVector<Declaration> parseDeclarations(QStringView css)
{
    QVector<Declaration> out;
    const QString text = withoutComments(css);
    CssText in(text);
    while (!in.atEnd()) {
        const QStringView declaration = in.readUntil(u";", true);
        in.skip();
        const qsizetype colon = declaration.indexOf(u':');
        if (colon <= 0)
            continue;
        Declaration d;
        d.property = asciiLower(declaration.left(colon).trimmed());
        QString value = declaration.mid(colon + 1).trimmed().toString();
        const qsizetype bang = value.lastIndexOf(u'!');
        if (bang >= 0
            && QStringView(value).mid(bang + 1).trimmed().compare(u"important", Qt::CaseInsensitive)
                == 0) {
            d.important = true;
            value = value.left(bang).trimmed();
        }
        d.value = value;
        if (!d.property.isEmpty() && !d.value.isEmpty())
            out.append(d);
    }
    return out;
}

// ---- selectors ----------------------------------------------------------------------------

namespace {

struct AttributeTest
{
    QString name;
    QChar op; // null: present; '=', '~', '|', '^', '$', '*'
    QString value;
    bool ignoreCase = false;
};

struct Compound
{
    QString type; // empty: any element
    QStringList classes; // ASCII lower case
    QStringList ids; // ASCII lower case
    QVector<AttributeTest> attributes;
};

struct Selector
{
    QVector<Compound> compounds;
    QVector<QChar> combinators; // between compound i and i+1: ' ', '>', '+', '~'
    int specificity = 0;
    bool uncertain = false;
};

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() >= 0x80;
}

// A name with its escapes read ("k\31" is "k1", "o\:p" is "o:p").
QString readIdent(CssText &in)
{
    QString out;
    while (!in.atEnd()) {
        const QChar c = in.peek();
        if (c == u'\\') {
            in.skip();
            if (in.atEnd())
                break;
            QString hex;
            while (hex.size() < 6 && !in.atEnd() && isHexDigit(in.peek())) {
                hex += in.peek();
                in.skip();
            }
            if (!hex.isEmpty()) {
                const char32_t code = char32_t(hex.toUInt(nullptr, 16));
                out += (code == 0 || code > 0x10FFFF) ? QString(QChar::ReplacementCharacter)
                                                      : QString::fromUcs4(&code, 1);
                if (isHtmlSpace(in.peek()))
                    in.skip();
            } else {
                out += in.peek();
                in.skip();
            }
        } else if (isIdentChar(c)) {
            out += c;
            in.skip();
        } else {
            break;
        }
    }
    return out;
}

QString readValue(CssText &in)
{
    const QChar c = in.peek();
    if (c == u'"' || c == u'\'') {
        in.skip();
        QString out;
        while (!in.atEnd() && in.peek() != c) {
            if (in.peek() == u'\\') {
                in.skip();
                if (in.atEnd())
                    break;
            }
            out += in.peek();
            in.skip();
        }
        in.skip();
        return out;
    }
    return readIdent(in);
}

// Pseudo-elements that stand for generated content: hiding them hides no text of the source.
bool isGeneratedContent(const QString &name)
{
    return name == u"before" || name == u"after" || name == u"marker" || name == u"placeholder"
        || name == u"selection" || name == u"backdrop" || name == u"file-selector-button";
}

// One selector of a list. What cannot be read exactly is left out of the test, so the selector
// matches at least what it should, and is marked uncertain. Empty when it can match no text.
std::optional<Selector> parseSelector(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    Selector s;
    int ids = 0;
    int classes = 0;
    int types = 0;
    CssText in(text);
    in.skipSpace();
    Compound compound;
    bool compoundStarted = false;
    auto endCompound = [&](QChar combinator) {
        if (!compoundStarted && !s.compounds.isEmpty()) {
            s.combinators.last() = combinator; // "a > > b" and the like: read what can be read
            s.uncertain = true;
            return;
        }
        s.compounds.append(compound);
        s.combinators.append(combinator);
        compound = Compound();
        compoundStarted = false;
    };
    while (!in.atEnd()) {
        const QChar c = in.peek();
        if (c.isSpace() || c == u'>' || c == u'+' || c == u'~') {
            in.skipSpace();
            QChar combinator = u' ';
            if (in.peek() == u'>' || in.peek() == u'+' || in.peek() == u'~') {
                combinator = in.peek();
                in.skip();
                in.skipSpace();
            }
            if (in.atEnd())
                break;
            if (!compoundStarted && s.compounds.isEmpty()) {
                s.uncertain = true; // a relative selector: matched from anywhere
                continue;
            }
            endCompound(combinator);
            continue;
        }
        compoundStarted = true;
        if (c == u'*') {
            in.skip();
            if (in.peek() == u'|' && in.peek(1) != u'=')
                in.skip(); // any namespace
        } else if (c == u'.') {
            in.skip();
            const QString name = readIdent(in);
            if (name.isEmpty())
                s.uncertain = true;
            else
                compound.classes.append(asciiLower(name));
            ++classes;
        } else if (c == u'#') {
            in.skip();
            const QString name = readIdent(in);
            if (name.isEmpty())
                s.uncertain = true;
            else
                compound.ids.append(asciiLower(name));
            ++ids;
        } else if (c == u'[') {
            in.skip();
            const QString inside = in.readUntil(u"]").toString();
            in.skip();
            ++classes;
            CssText a(inside);
            a.skipSpace();
            AttributeTest test;
            test.name = asciiLower(readIdent(a));
            if (a.peek() == u'|' && a.peek(1) != u'=') { // a namespace prefix
                a.skip();
                test.name = asciiLower(readIdent(a));
            }
            a.skipSpace();
            if (QStringView(u"~|^$*").contains(a.peek()) && a.peek(1) == u'=') {
                test.op = a.peek();
                a.skip(2);
            } else if (a.peek() == u'=') {
                test.op = u'=';
                a.skip();
            }
            if (!test.op.isNull()) {
                a.skipSpace();
                test.value = readValue(a);
                a.skipSpace();
                if (a.peek() == u'i' || a.peek() == u'I') {
                    test.ignoreCase = true;
                    a.skip();
                } else if (a.peek() == u's' || a.peek() == u'S') {
                    a.skip();
                }
                a.skipSpace();
            }
            if (test.name.isEmpty() || !a.atEnd())
                s.uncertain = true;
            else
                compound.attributes.append(test);
        } else if (c == u':') {
            in.skip();
            bool element = false;
            if (in.peek() == u':') {
                element = true;
                in.skip();
            }
            const QString name = asciiLower(readIdent(in));
            if (in.peek() == u'(') {
                in.skip();
                in.readUntil(u")");
                in.skip();
            }
            if (!element
                && (name == u"before" || name == u"after" || name == u"first-line"
                    || name == u"first-letter"))
                element = true;
            if (element && isGeneratedContent(name))
                return std::nullopt;
            element ? ++types : ++classes;
            s.uncertain = true; // matched as if it were not there
        } else if (isIdentChar(c) || c == u'\\') {
            QString name = readIdent(in);
            if (in.peek() == u'|' && in.peek(1) != u'=') { // a namespace prefix
                in.skip();
                name = in.peek() == u'*' ? QString() : readIdent(in);
                if (name.isEmpty() && in.peek() == u'*')
                    in.skip();
            }
            if (!name.isEmpty()) {
                compound.type = asciiLower(name);
                ++types;
            }
        } else if (c == u'&') {
            in.skip(); // a nested rule's parent: matched as anything
            s.uncertain = true;
        } else {
            in.skip(); // something we cannot read: left out of the test
            s.uncertain = true;
        }
    }
    if (compoundStarted || s.compounds.isEmpty())
        s.compounds.append(compound);
    else
        s.combinators.removeLast();
    s.specificity = std::min(ids, 99) * 10000 + std::min(classes, 99) * 100 + std::min(types, 99);
    return s;
}

bool matchesAttribute(const AttributeTest &t, const Node &e)
{
    if (!e.hasAttribute(t.name))
        return false;
    if (t.op.isNull())
        return true;
    const Qt::CaseSensitivity cs = t.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString v = e.attribute(t.name);
    switch (t.op.unicode()) {
    case u'=':
        return v.compare(t.value, cs) == 0;
    case u'~':
        return !t.value.isEmpty() && splitOnSpace(v).contains(t.value, cs);
    case u'|':
        return v.compare(t.value, cs) == 0 || v.startsWith(t.value + u'-', cs);
    case u'^':
        return !t.value.isEmpty() && v.startsWith(t.value, cs);
    case u'$':
        return !t.value.isEmpty() && v.endsWith(t.value, cs);
    case u'*':
        return !t.value.isEmpty() && v.contains(t.value, cs);
    }
    return false;
}

bool matchesCompound(const Compound &c, const Node &e)
{
    if (!c.type.isEmpty() && c.type != e.name)
        return false;
    for (const QString &id : c.ids)
        if (asciiLower(e.attribute(u"id")) != id)
            return false;
    // Classes as a page without a doctype (a word processor's) takes them: ASCII letters in
    // either case, other letters ("ı") as written.
    for (const QString &cls : c.classes)
        if (!e.classes.contains(cls))
            return false;
    for (const AttributeTest &t : c.attributes)
        if (!matchesAttribute(t, e))
            return false;
    return true;
}

bool matchesFrom(const Selector &s, qsizetype k, const Node &e)
{
    if (!matchesCompound(s.compounds[k], e))
        return false;
    if (k == 0)
        return true;
    switch (s.combinators[k - 1].unicode()) {
    case u'>': {
        const Node *p = e.parentElement();
        return p && matchesFrom(s, k - 1, *p);
    }
    case u'+': {
        const Node *p = e.previousElement();
        return p && matchesFrom(s, k - 1, *p);
    }
    case u'~':
        for (const Node *p = e.previousElement(); p; p = p->previousElement())
            if (matchesFrom(s, k - 1, *p))
                return true;
        return false;
    default:
        for (const Node *p = e.parentElement(); p; p = p->parentElement())
            if (matchesFrom(s, k - 1, *p))
                return true;
        return false;
    }
}

QVector<QStringView> splitTopLevel(QStringView text, QChar separator)
{
    QVector<QStringView> out;
    CssText in(text);
    while (true) {
        const qsizetype start = in.position();
        const QStringView part = in.readUntil(QStringView(&separator, 1));
        out.append(text.mid(start, part.size()));
        if (in.atEnd())
            break;
        in.skip();
    }
    return out;
}

} // namespace

// ---- style sheets -------------------------------------------------------------------------

struct StyleSheet::Rule
{
    Selector selector;
    QVector<Declaration> declarations;
    int order = 0;
};

StyleSheet::StyleSheet() = default;
StyleSheet::~StyleSheet() = default;
StyleSheet::StyleSheet(StyleSheet &&) noexcept = default;
StyleSheet &StyleSheet::operator=(StyleSheet &&) noexcept = default;

QPair<bool, bool> mediaApplies(QStringView media)
{
    if (media.trimmed().isEmpty())
        return {true, true};
    bool may = false;
    bool sure = false;
    for (QStringView query : splitTopLevel(media, u',')) {
        QString q = asciiLower(query.trimmed());
        bool negated = false;
        if (q.startsWith(u"not ")) {
            negated = true;
            q = q.mid(4).trimmed();
        } else if (q.startsWith(u"only ")) {
            q = q.mid(5).trimmed();
        }
        QString type = QStringLiteral("all");
        bool features = q.startsWith(u'(');
        if (!features) {
            const qsizetype space = q.indexOf(u' ');
            type = space < 0 ? q : q.left(space);
            features = space >= 0;
        }
        const bool screen = type == u"all" || type == u"screen";
        if (!negated) {
            if (!screen)
                continue;
            may = true;
            sure = sure || !features;
        } else if (!screen) {
            may = sure = true; // "not print": on screen, whatever its features say
        } else if (features) {
            may = true;
        }
    }
    return {may, sure};
}

void StyleSheet::add(QStringView css, bool uncertain)
{
    const QString text = withoutComments(css);
    // Rules of a block, at any depth; `uncertain` when the block's condition cannot be read.
    struct Reader
    {
        StyleSheet *sheet;
        CssText in;

        void rules(bool uncertainBlock)
        {
            while (true) {
                in.skipSpace();
                if (in.atEnd())
                    return;
                if (in.peek() == u'}') {
                    in.skip();
                    return;
                }
                if (in.peek() == u'@') {
                    in.skip();
                    const QString name = asciiLower(readIdent(in));
                    const QStringView prelude = in.readUntil(u"{;");
                    if (in.peek() != u'{') {
                        in.skip(); // @import, @charset, @namespace: nothing to apply
                        continue;
                    }
                    in.skip();
                    if (name == u"media") {
                        const auto [may, sure] = mediaApplies(prelude);
                        if (may)
                            rules(uncertainBlock || !sure);
                        else
                            in.skipBlock();
                    } else if (name == u"supports" || name == u"container" || name == u"document"
                               || name == u"-moz-document" || name == u"scope") {
                        rules(true);
                    } else if (name == u"layer") {
                        rules(uncertainBlock);
                    } else {
                        in.skipBlock(); // @page, @font-face, Word's @list: no element's rules
                    }
                    continue;
                }
                const QStringView prelude = in.readUntil(u"{");
                if (in.atEnd())
                    return;
                in.skip();
                block(prelude, uncertainBlock);
            }
        }

        // A rule's block: its declarations, and nested rules read as uncertain.
        void block(QStringView prelude, bool uncertainBlock)
        {
            QString declarations;
            while (true) {
                declarations += in.readUntil(u"{};");
                if (in.atEnd())
                    break;
                const QChar c = in.peek();
                in.skip();
                if (c == u'}')
                    break;
                if (c == u';') {
                    declarations += u';';
                    continue;
                }
                // A nested rule: what was read since the last ';' is its selector, read within
                // this rule's ("&" stands for it).
                const qsizetype semicolon = declarations.lastIndexOf(u';');
                const QString nested = declarations.mid(semicolon + 1).trimmed();
                declarations.truncate(semicolon + 1);
                if (nested.startsWith(u'@')) {
                    const bool media = nested.startsWith(u"@media", Qt::CaseInsensitive);
                    if (media && !mediaApplies(QStringView(nested).mid(6)).first)
                        in.skipBlock();
                    else
                        block(prelude, true);
                    continue;
                }
                QStringList within;
                for (QStringView outer : splitTopLevel(prelude, u','))
                    for (QStringView inner : splitTopLevel(nested, u',')) {
                        const QString o = outer.trimmed().toString();
                        const QString n = inner.trimmed().toString();
                        if (!o.isEmpty() && !n.isEmpty())
                            within.append(n.contains(u'&') ? QString(n).replace(u'&', o)
                                                           : o + u' ' + n);
                    }
                block(within.join(u", "), true);
            }
            const QVector<Declaration> parsed = parseDeclarations(declarations);
            if (parsed.isEmpty())
                return;
            for (QStringView selector : splitTopLevel(prelude, u',')) {
                std::optional<Selector> s = parseSelector(selector.trimmed());
                if (!s)
                    continue;
                s->uncertain = s->uncertain || uncertainBlock;
                sheet->m_rules.push_back(Rule{*s, parsed, int(sheet->m_rules.size())});
            }
        }
    };
    Reader reader{this, CssText(text)};
    reader.rules(uncertain);
}

StyleSheet StyleSheet::fromDocument(const Node &root)
{
    StyleSheet sheet;
    std::vector<const Node *> pending{&root};
    // Document order: depth first, children left to right.
    while (!pending.empty()) {
        const Node *n = pending.back();
        pending.pop_back();
        if (n->name == u"style") {
            const auto [may, sure] = mediaApplies(n->attribute(u"media"));
            if (may) {
                QString css;
                for (const auto &child : n->children)
                    css += child->text;
                sheet.add(css, !sure);
            }
            continue;
        }
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
            if (!(*it)->isText())
                pending.push_back(it->get());
    }
    return sheet;
}

QVector<Applied> StyleSheet::cascade(const Node &element) const
{
    struct Entry
    {
        Applied applied;
        bool important;
        bool inlineStyle;
        int specificity;
        int order;
        int index;
    };
    QVector<Entry> entries;
    for (const Rule &rule : m_rules) {
        if (!matchesFrom(rule.selector, rule.selector.compounds.size() - 1, element))
            continue;
        for (const Declaration &d : rule.declarations)
            entries.append({{d, rule.selector.uncertain}, d.important, false,
                            rule.selector.specificity, rule.order, int(entries.size())});
    }
    for (const Declaration &d : parseDeclarations(element.attribute(u"style")))
        entries.append({{d, false}, d.important, true, 0, 0, int(entries.size())});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::tie(a.important, a.inlineStyle, a.specificity, a.order, a.index)
            < std::tie(b.important, b.inlineStyle, b.specificity, b.order, b.index);
    });
    QVector<Applied> out;
    out.reserve(entries.size());
    for (const Entry &e : entries)
        out.append(e.applied);
    return out;
}

} // namespace report::html
