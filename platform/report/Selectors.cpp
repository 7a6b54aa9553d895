#include "Selectors.h"

#include "CssText.h"

#include <algorithm>

namespace report::html {

namespace {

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

} // namespace

std::optional<Selector> parseSelector(QStringView text, int within, int withinSpecificity)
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
    int nesting = 0; // the specificity "&" adds
    if (within >= 0 && !text.contains(u'&')) {
        // Within a rule, "b" is "& b" and "> b" is "& > b".
        compound.within = within;
        compoundStarted = true;
        nesting = withinSpecificity;
        if (in.peek() != u'>' && in.peek() != u'+' && in.peek() != u'~')
            endCompound(u' ');
    }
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
            in.skip();
            if (within >= 0) {
                compound.within = within;
                nesting = withinSpecificity;
            } else {
                s.uncertain = true; // no rule around it: matched as anything
            }
        } else {
            in.skip(); // something we cannot read: left out of the test
            s.uncertain = true;
        }
    }
    if (compoundStarted || s.compounds.isEmpty())
        s.compounds.append(compound);
    else
        s.combinators.removeLast();
    s.specificity = std::min(ids, 99) * 10000 + std::min(classes, 99) * 100 + std::min(types, 99)
        + nesting;
    return s;
}

namespace {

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

} // namespace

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
    for (size_t i = 0; i < m_selectors.size(); ++i) {
        const Selector &s = m_selectors[i];
        const int first = m_firstPart[i];
        bool matched = false;
        for (qsizetype k = 0; k < s.compounds.size(); ++k) {
            matched = matchesCompound(s.compounds[k], e);
            const Compound &c = s.compounds[k];
            if (matched && c.within >= 0) {
                const auto [from, to] = m_lists[size_t(c.within)];
                matched = std::any_of(m_matching.begin() + from, m_matching.begin() + to,
                                      [](char m) { return m != 0; });
            }
            if (matched && k > 0) {
                const int part = first + int(k) - 1;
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
            if (k + 1 < s.compounds.size()) {
                const int part = first + int(k);
                own[part] = (matched ? Matched : 0)
                    | (parent && (parent[part] & (Matched | AncestorMatched)) ? AncestorMatched : 0)
                    | (previous && (previous[part] & (Matched | EarlierMatched)) ? EarlierMatched
                                                                                 : 0);
            }
        }
        m_matching[i] = matched;
    }
}

} // namespace report::html
