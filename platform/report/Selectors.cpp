/*
 * Reads one CSS selector into compounds joined by combinators, with a specificity and flags for
 * what could not be read exactly, and matches lists of such selectors against the elements of a
 * tree. parseSelector walks the text once with a CssText reader. A compound of a rule nested in
 * another is linked by `within` to the enclosing rule's selectors, which must come earlier in the
 * list so they are matched first. SelectorMatcher keeps, for each element it has seen, one state
 * byte per non-final compound of every selector, so each combinator is decided from the parent's
 * and previous sibling's bytes instead of a search. An element's parent and previous sibling must
 * be worked out before it, and matching() sees to that itself.
 */
#include "Selectors.h"

#include "CssText.h"

#include <QSet>

#include <algorithm>

namespace report::html {

namespace {

// An attribute or :lang() value is either a quoted string or an identifier. A quoted string is
// read to its closing quote or the end, with a backslash taking the next character as it is, so
// 'a\'b' gives a'b.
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

// Attributes whose values HTML compares in either case.
bool isCaseInsensitiveAttribute(QStringView name)
{
    // Built once, on first use, and shared by every call.
    static const QSet<QString> names = [] {
        QSet<QString> out;
        for (const char *n : {"accept", "accept-charset", "align", "alink", "axis", "bgcolor",
                              "charset", "checked", "clear", "codetype", "color", "compact",
                              "declare", "defer", "dir", "direction", "disabled", "enctype",
                              "face", "frame", "hreflang", "http-equiv", "lang", "language", "link",
                              "media", "method", "multiple", "nohref", "noresize", "noshade",
                              "nowrap", "readonly", "rel", "rev", "rules", "scope", "scrolling",
                              "selected", "shape", "target", "text", "type", "valign",
                              "valuetype", "vlink"})
            out.insert(QString::fromLatin1(n));
        return out;
    }();
    return names.contains(name.toString());
}

// An identifier cannot begin with a digit ("1a", "-1a").
bool startsIdent(const CssText &in)
{
    const QChar c = in.peek();
    if (c == u'-')
        return !in.peek(1).isDigit();
    return c == u'\\' || (isIdentChar(c) && !c.isDigit());
}

const QString &htmlNamespace()
{
    static const QString name = QStringLiteral("http://www.w3.org/1999/xhtml");
    return name;
}

enum class InNamespace { Html, None, Undeclared };

// Whether HTML elements are in the namespace a prefix names ("" is written "|p"); without one,
// in the sheet's default namespace.
InNamespace elementNamespace(bool prefixed, const QString &prefix, const Namespaces &namespaces)
{
    // Unprefixed: HTML when the sheet declares no default namespace or declares the XHTML one. Any
    // other default puts HTML elements outside it.
    if (!prefixed) {
        const auto it = namespaces.constFind(QString());
        return it == namespaces.cend() || *it == htmlNamespace() ? InNamespace::Html
                                                                   : InNamespace::None;
    }
    // "*|" takes any namespace, so HTML elements too. "|p" asks for no namespace, which no HTML
    // element is in.
    if (prefix == u"*")
        return InNamespace::Html;
    if (prefix.isEmpty())
        return InNamespace::None;
    const auto it = namespaces.constFind(prefix);
    // A prefix the sheet never declared makes the selector invalid.
    if (it == namespaces.cend())
        return InNamespace::Undeclared;
    return *it == htmlNamespace() ? InNamespace::Html : InNamespace::None;
}

} // namespace

// Empty text and generated-content pseudo-elements give nullopt. Ids, classes (attributes and
// pseudo-classes too) and types (pseudo-elements too) are counted for the specificity. Reading
// stops at the first invalid token, and the Selector is returned with `invalid` set so the caller
// drops the rule.
std::optional<Selector> parseSelector(QStringView text, int within, int withinSpecificity,
                                      const Namespaces &namespaces)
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
    bool typeRead = false;
    // A compound without a type is in the default namespace too.
    auto finishCompound = [&] {
        // A compound holding "&" is left alone, as it stands for the enclosing rule's elements. So
        // ".a" under a non-HTML default namespace matches nothing, but "&.a" is not touched.
        if (!typeRead && compound.within < 0
            && elementNamespace(false, QString(), namespaces) == InNamespace::None)
            compound.none = true;
    };
    // Closes the compound being built under `combinator`, which joins it to the next, and starts
    // an empty one. Each call adds one compound and one combinator; the dangling last combinator
    // is removed once reading ends.
    auto endCompound = [&](QChar combinator) {
        if (!compoundStarted && !s.compounds.isEmpty()) {
            s.invalid = true; // "a > > b"
            return;
        }
        finishCompound();
        s.compounds.append(compound);
        s.combinators.append(combinator);
        compound = Compound();
        compoundStarted = false;
        typeRead = false;
    };
    int nesting = 0; // the specificity "&" adds
    // When the text has no '&' anywhere, an "&" compound is put first: "b" becomes compounds [&,
    // b] joined by ' '. A leading '>', '+' or '~' is left for the loop below, which closes the "&"
    // compound with it.
    if (within >= 0 && !text.contains(u'&')) {
        // Within a rule, "b" is "& b" and "> b" is "& > b".
        compound.within = within;
        compoundStarted = true;
        nesting = withinSpecificity;
        if (in.peek() != u'>' && in.peek() != u'+' && in.peek() != u'~')
            endCompound(u' ');
    }
    while (!in.atEnd() && !s.invalid) {
        const QChar c = in.peek();
        // Blanks and a combinator are read together, so "a>b" and "a > b" each give one '>', and
        // blanks alone give the descendant ' '.
        if (c.isSpace() || c == u'>' || c == u'+' || c == u'~') {
            in.skipSpace();
            QChar combinator = u' ';
            if (in.peek() == u'>' || in.peek() == u'+' || in.peek() == u'~') {
                combinator = in.peek();
                in.skip();
                in.skipSpace();
            }
            // Trailing blanks end the selector without starting a new compound.
            if (in.atEnd()) {
                if (combinator != u' ')
                    s.invalid = true; // "a >"
                break;
            }
            // The combinator is dropped, so "> a" with no enclosing rule matches every a, marked
            // uncertain.
            if (!compoundStarted && s.compounds.isEmpty()) {
                s.uncertain = true; // a relative selector: matched from anywhere
                continue;
            }
            endCompound(combinator);
            continue;
        }
        // A type must come first in its compound. "[x]a", a second type, or an identifier
        // beginning with a digit makes the selector invalid.
        if (c == u'*' || c == u'|' || (c != u'-' && isIdentChar(c)) || c == u'\\'
            || (c == u'-' && startsIdent(in))) {
            // A type or "*", with or without a namespace prefix: first in its compound.
            if (compoundStarted || (!startsIdent(in) && c != u'*' && c != u'|')) {
                s.invalid = true;
                break;
            }
            compoundStarted = typeRead = true;
            bool prefixed = false;
            QString prefix;
            QString local;
            // The forms read are "a", "*", "ns|a", "ns|*", "*|a" and "|a". A '|' followed by '='
            // is not taken as a prefix separator.
            if (c == u'|') {
                in.skip();
                prefixed = true;
            } else {
                if (c == u'*') {
                    in.skip();
                    local = QStringLiteral("*");
                } else {
                    local = readIdent(in);
                }
                if (in.peek() == u'|' && in.peek(1) != u'=') {
                    in.skip();
                    prefixed = true;
                    prefix = local;
                    local.clear();
                }
            }
            if (prefixed) {
                if (in.peek() == u'*') {
                    in.skip();
                    local = QStringLiteral("*");
                } else if (startsIdent(in)) {
                    local = readIdent(in);
                }
            }
            const InNamespace ns = elementNamespace(prefixed, prefix, namespaces);
            // "ns|" with nothing after it, or an undeclared prefix, is invalid.
            if (local.isEmpty() || ns == InNamespace::Undeclared) {
                s.invalid = true;
                break;
            }
            // A namespace HTML elements are not in keeps the compound but makes it match nothing.
            if (ns == InNamespace::None)
                compound.none = true;
            // "*" adds no specificity, and types compare in ASCII lower case.
            if (local != u"*") {
                compound.type = asciiLower(local);
                ++types;
            }
            continue;
        }
        // Anything else starts the compound, so a type after it is refused.
        compoundStarted = true;
        if (c == u'.' || c == u'#') {
            in.skip();
            // "#1" or a lone "." is invalid.
            if (!startsIdent(in)) {
                s.invalid = true;
                break;
            }
            const QString name = readIdent(in);
            if (c == u'.') {
                compound.classes.append(name);
                ++classes;
            } else {
                compound.ids.append(name);
                ++ids;
            }
        } else if (c == u'[') {
            in.skip();
            // The bracket's text is read on its own reader, and a missing ']' is invalid. Each
            // attribute test counts as a class.
            const QString inside = in.readUntil(u"]").toString();
            if (in.peek() != u']') {
                s.invalid = true;
                break;
            }
            in.skip();
            ++classes;
            CssText a(inside);
            a.skipSpace();
            AttributeTest test;
            bool prefixed = false;
            QString prefix;
            // "*|n" is any namespace, "|n" is none and "ns|n" is a declared one; "|=" is the
            // operator, not a prefix.
            if (a.peek() == u'*' && a.peek(1) == u'|') {
                a.skip(2);
                prefixed = true;
                prefix = QStringLiteral("*");
            } else if (a.peek() == u'|' && a.peek(1) != u'=') {
                a.skip();
                prefixed = true;
            }
            test.name = asciiLower(readIdent(a));
            if (!prefixed && a.peek() == u'|' && a.peek(1) != u'=') {
                a.skip();
                prefixed = true;
                prefix = test.name;
                test.name = asciiLower(readIdent(a));
            }
            // An HTML element's attributes are in no namespace.
            if (prefixed && !prefix.isEmpty() && prefix != u"*") {
                // A declared prefix names a namespace HTML attributes are not in, so the compound
                // can match nothing.
                if (!namespaces.contains(prefix))
                    s.invalid = true;
                compound.none = true;
            }
            a.skipSpace();
            // Two-character operators are tried before a plain '='.
            if (QStringView(u"~|^$*").contains(a.peek()) && a.peek(1) == u'=') {
                test.op = a.peek();
                a.skip(2);
            } else if (a.peek() == u'=') {
                test.op = u'=';
                a.skip();
            }
            // The HTML list gives the default, and a trailing "i" or "s" after the value overrides
            // it: [type=TEXT s] compares as written.
            test.ignoreCase = isCaseInsensitiveAttribute(test.name);
            if (!test.op.isNull()) {
                a.skipSpace();
                test.value = readValue(a);
                a.skipSpace();
                if (a.peek() == u'i' || a.peek() == u'I') {
                    test.ignoreCase = true;
                    a.skip();
                } else if (a.peek() == u's' || a.peek() == u'S') {
                    test.ignoreCase = false;
                    a.skip();
                }
                a.skipSpace();
            }
            // No name, or text left after the flag as in "[a=b c]", is invalid.
            if (test.name.isEmpty() || !a.atEnd())
                s.invalid = true;
            // The value is lowered once here and the attribute at each match, so both sides
            // compare in lower case.
            if (test.ignoreCase)
                test.value = asciiLower(test.value);
            compound.attributes.append(test);
        } else if (c == u':') {
            in.skip();
            bool element = false;
            if (in.peek() == u':') {
                element = true;
                in.skip();
            }
            const QString name = asciiLower(readIdent(in));
            if (name.isEmpty()) {
                s.invalid = true;
                break;
            }
            QStringView arguments;
            bool function = false;
            // Arguments are taken as raw text up to ')'; only :lang() reads them.
            if (in.peek() == u'(') {
                in.skip();
                function = true;
                arguments = in.readUntil(u")");
                in.skip();
            }
            // The four pseudo-elements CSS2 wrote with one colon are read as pseudo-elements.
            if (!element
                && (name == u"before" || name == u"after" || name == u"first-line"
                    || name == u"first-letter"))
                element = true;
            // Hiding ::before and the like hides nothing of the source, so the whole selector is
            // dropped.
            if (element && isGeneratedContent(name))
                return std::nullopt;
            element ? ++types : ++classes;
            // ":lang(tr, "en")" adds one list ["tr", "en"], and the element needs to match only
            // one of them.
            if (!element && function && name == u"lang") {
                QStringList ranges;
                for (QStringView range : splitTopLevel(arguments, u',')) {
                    CssText r(range.trimmed());
                    const QString value = asciiLower(readValue(r));
                    if (value.isEmpty() || !r.atEnd()) {
                        s.uncertain = true; // a range we cannot read: matched as any
                        ranges.clear();
                        break;
                    }
                    ranges.append(value);
                }
                if (!ranges.isEmpty())
                    compound.languages.append(ranges);
                continue;
            }
            // Any other pseudo-class or pseudo-element (":hover", ":not(...)", "::first-line")
            // tests nothing, so the selector matches more, never less.
            s.uncertain = true; // matched as if it were not there
        } else if (c == u'&') {
            in.skip();
            // "&" links the compound to the enclosing rule's list. That list's highest specificity
            // is added once, however many times '&' appears.
            if (within >= 0) {
                compound.within = within;
                nesting = withinSpecificity;
            } else {
                s.uncertain = true; // no rule around it: matched as anything
            }
        } else {
            s.invalid = true; // a token no selector holds ("$", "}", ";")
            break;
        }
    }
    if (s.invalid)
        return s;
    finishCompound();
    // Text that ended right after a combinator was taken adds no empty compound; the leftover
    // combinator is removed, keeping one fewer combinator than compounds. When nothing was read at
    // all, one empty compound is still added, and any element matches it.
    if (compoundStarted || s.compounds.isEmpty())
        s.compounds.append(compound);
    else
        s.combinators.removeLast();
    // Each count is capped at 99 so it cannot carry into the next: "#a .b c" gives 10000 + 100 + 1
    // = 10101, plus the enclosing rule's specificity when nested.
    s.specificity = std::min(ids, 99) * 10000 + std::min(classes, 99) * 100 + std::min(types, 99)
        + nesting;
    return s;
}

namespace {

// With no operator, the attribute only has to be present. For ~= ^= $= *= an empty value never
// matches, while = and |= still compare it.
bool matchesAttribute(const AttributeTest &t, const Node &e)
{
    if (!e.hasAttribute(t.name))
        return false;
    if (t.op.isNull())
        return true;
    const QString v = t.ignoreCase ? asciiLower(e.attribute(t.name)) : e.attribute(t.name);
    switch (t.op.unicode()) {
    case u'=':
        return v == t.value;
    case u'~':
        // ~= looks for the value as one whole word among the blank-separated ones.
        return !t.value.isEmpty() && splitOnSpace(v).contains(t.value);
    case u'|':
        // [lang|=en] matches "en" and "en-GB" but not "eng".
        return v == t.value || v.startsWith(t.value + u'-');
    case u'^':
        return !t.value.isEmpty() && v.startsWith(t.value);
    case u'$':
        return !t.value.isEmpty() && v.endsWith(t.value);
    case u'*':
        return !t.value.isEmpty() && v.contains(t.value);
    }
    return false;
}

// :lang(): the element's language is a range or begins with it and a '-', in either case.
bool matchesLanguage(const QStringList &ranges, const Node &e)
{
    if (e.language.isEmpty())
        return false;
    // The ranges were lowered when read, so "tr" matches "TR" and "tr-TR" but not "trk".
    const QString language = asciiLower(e.language);
    for (const QString &range : ranges)
        if (language == range || language.startsWith(range + u'-'))
            return true;
    return false;
}

// A compound matches only when every test holds: namespace, type, each id, each class, each
// attribute and each :lang() list.
bool matchesCompound(const Compound &c, const Node &e)
{
    if (c.none || (!c.type.isEmpty() && c.type != e.name))
        return false;
    // Class and id names as written, but in quirks mode (a word processor's page) ASCII
    // letters in either case; other letters ("ı") always as written.
    if (!c.ids.isEmpty()) {
        const QString id = e.attribute(u"id");
        // Every id written must equal the element's single id, so "#a#b" matches only when a and b
        // are the same name.
        for (const QString &name : c.ids)
            if (e.quirks ? asciiLower(name) != asciiLower(id) : name != id)
                return false;
    }
    for (const QString &cls : c.classes)
        if (!e.classes.contains(e.quirks ? asciiLower(cls) : cls))
            return false;
    for (const AttributeTest &t : c.attributes)
        if (!matchesAttribute(t, e))
            return false;
    for (const QStringList &ranges : c.languages)
        if (!matchesLanguage(ranges, e))
            return false;
    return true;
}

} // namespace

// Numbers each selector's non-final compounds one after another: "a b c" and "d" give m_firstPart
// [0, 2] and m_parts 2, so each element's state is two bytes. m_matching starts with a zero for
// each selector.
SelectorMatcher::SelectorMatcher(const std::vector<Selector> &selectors,
                                 const std::vector<std::pair<int, int>> &lists)
    : m_selectors(selectors)
    , m_lists(lists)
    , m_matching(selectors.size(), 0)
{
    for (const Selector &s : m_selectors) {
        m_firstPart.push_back(m_parts);
        m_parts += int(s.compounds.size()) - 1;
    }
}

// The parent and previous sibling are brought up to date first, with all they depend on, because
// the combinators read their states. With no selector of two compounds there are no states, and
// only the element itself is matched.
const std::vector<char> &SelectorMatcher::matching(const Node &element)
{
    if (m_parts > 0) {
        known(element.parentElement());
        known(element.previousElement());
    }
    compute(element);
    return m_matching;
}

// The parts' states of an element and of every element they depend on (its parent and its
// previous sibling, theirs, and so on), each worked out once, without recursion.
void SelectorMatcher::known(const Node *element)
{
    if (!element || m_slots.contains(element))
        return;
    // An element is popped and computed only once its parent and previous sibling are known;
    // otherwise the missing one is pushed, parent first. Each pushed element precedes the one
    // below it in document order, so none is held twice, and long chains cost no call depth.
    std::vector<const Node *> pending{element};
    while (!pending.empty()) {
        const Node *e = pending.back();
        const Node *parent = e->parentElement();
        const Node *previous = e->previousElement();
        if (parent && !m_slots.contains(parent)) {
            pending.push_back(parent);
        } else if (previous && !m_slots.contains(previous)) {
            pending.push_back(previous);
        } else {
            pending.pop_back();
            compute(*e);
        }
    }
}

// Null for no element or one with no slot yet. The pointer is good only until m_states next grows.
const unsigned char *SelectorMatcher::state(const Node *element) const
{
    if (!element)
        return nullptr;
    const auto it = m_slots.constFind(element);
    return it == m_slots.cend() ? nullptr : m_states.data() + *it;
}

// Whether each selector matches the element, from the states of its parent and its previous
// sibling (known already); the element's own state is kept for those that come after it.
void SelectorMatcher::compute(const Node &e)
{
    const unsigned char *parent = state(e.parentElement());
    const unsigned char *previous = state(e.previousElement());
    unsigned char *own = nullptr;
    if (m_parts > 0) {
        const auto it = m_slots.constFind(&e);
        qsizetype slot = 0;
        // A new element gets m_parts zeroed bytes at the end of m_states, and an element seen
        // again reuses its slot.
        if (it == m_slots.cend()) {
            slot = qsizetype(m_states.size());
            m_slots.insert(&e, slot);
            m_states.resize(m_states.size() + size_t(m_parts), 0);
            // the states of the parent and of the sibling may have moved
            parent = state(e.parentElement());
            previous = state(e.previousElement());
        } else {
            slot = *it;
        }
        own = m_states.data() + slot;
    }
    // For part p, Matched means the selector's first p+1 compounds match this element.
    // AncestorMatched means they match some ancestor, and EarlierMatched some earlier sibling.
    for (size_t i = 0; i < m_selectors.size(); ++i) {
        const Selector &s = m_selectors[i];
        const int first = m_firstPart[i];
        bool matched = false;
        for (qsizetype k = 0; k < s.compounds.size(); ++k) {
            // Each compound is tested at this element. Whether the compounds before it matched is
            // read from the parent's or sibling's byte for the previous part.
            matched = matchesCompound(s.compounds[k], e);
            const Compound &c = s.compounds[k];
            // "&" holds when one of the enclosing rule's selectors matches this same element.
            // Those selectors come earlier in m_selectors, so m_matching already holds their
            // results for this element.
            if (matched && c.within >= 0) {
                const auto [from, to] = m_lists[size_t(c.within)];
                matched = std::any_of(m_matching.begin() + from, m_matching.begin() + to,
                                      [](char m) { return m != 0; });
            }
            if (matched && k > 0) {
                const int part = first + int(k) - 1;
                // ' ' wants the prefix at any ancestor, '>' at the parent, '+' at the previous
                // sibling and '~' at any earlier sibling. For "div p" with div > section > p:
                // div's byte is Matched, section's becomes AncestorMatched, so p passes.
                switch (s.combinators[k - 1].unicode()) {
                case u'>':
                    matched = parent && (parent[part] & Matched);
                    break;
                case u'+':
                    matched = previous && (previous[part] & Matched);
                    break;
                case u'~':
                    matched = previous && (previous[part] & (Matched | EarlierMatched));
                    break;
                default:
                    matched = parent && (parent[part] & (Matched | AncestorMatched));
                }
            }
            // Every part but the last is stored for this element's children and later siblings.
            // `own` is set whenever this runs, because a selector of two compounds makes m_parts
            // positive.
            if (k + 1 < s.compounds.size()) {
                const int part = first + int(k);
                own[part] = (matched ? Matched : 0)
                    | (parent && (parent[part] & (Matched | AncestorMatched)) ? AncestorMatched : 0)
                    | (previous && (previous[part] & (Matched | EarlierMatched)) ? EarlierMatched
                                                                                 : 0);
            }
        }
        // The last compound's result, after its combinator test, is the selector's result.
        m_matching[i] = matched;
    }
}

} // namespace report::html
