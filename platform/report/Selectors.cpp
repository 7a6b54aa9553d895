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

} // namespace

bool matches(const Selector &s, const Node &element)
{
    return matchesFrom(s, s.compounds.size() - 1, element);
}

} // namespace report::html
