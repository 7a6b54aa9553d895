/*
 * Reads CSS text into a StyleSheet: selectors, the list of selectors each rule has, rules with
 * their declarations, and cascade layers. add() reads one sheet with an explicit stack of open
 * blocks, so @media, @layer, condition blocks and nested rules take no recursion. What cannot be
 * decided for screen output (an unsure @media, @supports, a nested rule) still applies but is
 * marked uncertain. Each rule gets the next number, so the order of add() calls is the source
 * order, and fromDocument() supplies a tree's style elements in document order.
 */
#include "StyleSheet.h"

#include "CssText.h"

#include <algorithm>
#include <optional>

namespace report::html {

// Splits on ';' once comments are removed, and skips a piece with no property before its ':'. A
// trailing "!important", spaced or in any case, is taken off: "color: red ! IMPORTANT" gives value
// "red", important. Empty properties or values are dropped, and repeated properties stay in order.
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

// Returns whether a media list may apply on screen and whether it surely does. "print" gives
// {false, false}, "screen and (min-width: 10em)" gives {true, false} because features are not
// evaluated, and "print, screen" gives {true, true}.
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
        // A query starting with '(' has type all, and a type followed by anything is taken to
        // carry features.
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

// Finds or adds the named child layer, one dotted part at a time: "a.b" gives a's child b, adding
// each that is missing. A nameless layer is always new, so two anonymous @layer blocks never share
// one.
int StyleSheet::sublayer(int parent, QStringView dottedName)
{
    auto child = [this](int in, const QString &name) {
        if (!name.isEmpty())
            for (const int c : m_layers[size_t(in)].children)
                if (m_layers[size_t(c)].name == name)
                    return c;
        const int added = int(m_layers.size());
        m_layers.push_back(Layer{name, {}});
        m_layers[size_t(in)].children.push_back(added);
        return added;
    };
    if (dottedName.trimmed().isEmpty())
        return child(parent, QString()); // anonymous: a layer of its own
    int layer = parent;
    for (QStringView part : dottedName.trimmed().split(u'.'))
        layer = child(layer, part.trimmed().toString());
    return layer;
}

// Numbers each layer after its children, siblings in the order they were added, so the root (0)
// comes last. With a root holding a and b, and a holding x: x 0, a 1, b 2, root 3.
std::vector<int> StyleSheet::layerOrder() const
{
    std::vector<int> order(m_layers.size());
    int next = 0;
    std::vector<std::pair<int, size_t>> pending{{0, 0}}; // a layer, its next sublayer
    while (!pending.empty()) {
        const int layer = pending.back().first;
        const size_t child = pending.back().second;
        if (child < m_layers[size_t(layer)].children.size()) {
            ++pending.back().second;
            pending.push_back({m_layers[size_t(layer)].children[child], 0});
        } else {
            order[size_t(layer)] = next++;
            pending.pop_back();
        }
    }
    return order;
}

// `uncertain` marks every rule of this text, as for a style element whose media only may apply.
void StyleSheet::add(QStringView css, bool uncertain)
{
    const QString text = withoutComments(css);
    CssText in(text);
    // The blocks open at the reader's place, innermost last: lists of rules (the sheet, an
    // @media) and rules' blocks. `uncertain` when the block's condition cannot be read; a
    // rule's `list` is its selectors in m_lists.
    struct Block
    {
        bool rules;
        bool uncertain;
        int list = -1;
        QString declarations;
        int layer = 0; // in m_layers
    };
    // The bottom block is the sheet itself, in root layer 0, and it closes only when the text
    // ends.
    std::vector<Block> open{Block{true, uncertain, -1, QString(), 0}};
    Namespaces namespaces;
    bool begun = false; // a rule was read: @namespace no longer counts
    // A rule's block opens: its selectors, read within the rule it is nested in. One selector
    // a browser cannot read drops the rule for all of its list.
    auto openRule = [&](QStringView prelude, int within, bool uncertainBlock, int layer) {
        // An "&" in the nested rule adds the highest specificity found in the enclosing list.
        int specificity = 0;
        if (within >= 0)
            for (int i = m_lists[size_t(within)].first; i < m_lists[size_t(within)].second; ++i)
                specificity = std::max(specificity, m_selectors[size_t(i)].specificity);
        const size_t first = m_selectors.size();
        for (QStringView selector : splitTopLevel(prelude, u',')) {
            // An empty item, as in "a, , b", is invalid and so drops the whole list.
            std::optional<Selector> s =
                selector.trimmed().isEmpty()
                ? std::optional<Selector>(Selector{{}, {}, 0, false, true})
                : parseSelector(selector.trimmed(), within, specificity, namespaces);
            if (s && s->invalid) {
                // The selectors already read for this list are removed, but the block still opens.
                // Its declarations then apply to no selector, and nested rules linked to this
                // empty list match nothing.
                m_selectors.resize(first);
                break;
            }
            // A selector that can match no source text is left out by itself, and the rest of its
            // list is kept.
            if (!s)
                continue;
            s->uncertain = s->uncertain || uncertainBlock;
            m_selectors.push_back(std::move(*s));
        }
        // The list is recorded even when empty, because nested rules refer to it by index.
        m_lists.push_back({int(first), int(m_selectors.size())});
        open.push_back(Block{false, uncertainBlock, int(m_lists.size()) - 1, QString(), layer});
    };
    // A rule's block closes: its declarations apply to each of its selectors.
    auto closeRule = [&](const Block &b) {
        // Each selector of the list gets its own Rule sharing the declarations, numbered by the
        // count of rules so far, which is their source order.
        const QVector<Declaration> parsed = parseDeclarations(b.declarations);
        if (parsed.isEmpty())
            return;
        for (int i = m_lists[size_t(b.list)].first; i < m_lists[size_t(b.list)].second; ++i)
            m_rules.push_back(Rule{i, m_selectors[size_t(i)].uncertain || b.uncertain, parsed,
                                   int(m_rules.size()), b.layer});
    };
    // "@namespace h url(http://www.w3.org/1999/xhtml)"; without a prefix, the default one.
    auto addNamespace = [&](QStringView prelude) {
        CssText p(prelude);
        p.skipSpace();
        QString prefix;
        // A prefix is read only when the prelude does not begin with the name itself: '@namespace
        // "x"' sets the default namespace to x.
        if (p.peek() != u'"' && p.peek() != u'\''
            && !prelude.trimmed().startsWith(u"url(", Qt::CaseInsensitive)) {
            prefix = readIdent(p);
            p.skipSpace();
        }
        QStringView rest = p.readUntil(u";").trimmed();
        if (rest.startsWith(u"url(", Qt::CaseInsensitive) && rest.endsWith(u')'))
            rest = rest.mid(4, rest.size() - 5).trimmed();
        if (rest.size() >= 2 && (rest.front() == u'"' || rest.front() == u'\'')
            && rest.back() == rest.front())
            rest = rest.mid(1, rest.size() - 2);
        // A repeated prefix takes the later name.
        namespaces.insert(prefix, rest.toString());
    };
    while (!open.empty()) {
        if (open.back().rules) {
            const bool uncertainBlock = open.back().uncertain;
            const int layer = open.back().layer;
            const bool top = open.size() == 1;
            in.skipSpace();
            // At the end of the text each pass pops one open block. A '}' closes an @media or
            // @layer list.
            if (in.atEnd() || (in.peek() == u'}' && !top)) {
                in.skip();
                open.pop_back();
                continue;
            }
            if (in.peek() == u'}') {
                // A stray '}' begins a rule no selector can be read from: that rule is lost,
                // the rest is read.
                in.skip();
                in.readUntil(u"{");
                in.skip();
                in.skipBlock();
                continue;
            }
            if (in.peek() == u'@') {
                in.skip();
                const QString name = asciiLower(readIdent(in));
                const QStringView prelude = in.readUntil(u"{;");
                if (in.peek() != u'{') {
                    in.skip(); // @import, @charset: nothing to apply
                    // @namespace counts only at top level, before any rule or other at-rule.
                    // "@layer a, b;" adds those layers in that order before any block names them.
                    if (name == u"namespace" && top && !begun) {
                        addNamespace(prelude);
                    } else if (name == u"layer") {
                        for (QStringView n : splitTopLevel(prelude, u','))
                            if (!n.trimmed().isEmpty())
                                sublayer(layer, n);
                    } else if (name != u"charset" && name != u"import") {
                        begun = true;
                    }
                    continue;
                }
                in.skip();
                begun = true;
                if (name == u"media") {
                    // A list that cannot apply on screen is skipped, and one that only may apply
                    // is read as uncertain.
                    const auto [may, sure] = mediaApplies(prelude);
                    if (may)
                        open.push_back(Block{true, uncertainBlock || !sure, -1, QString(), layer});
                    else
                        in.skipBlock();
                } else if (name == u"supports" || name == u"container" || name == u"document"
                           || name == u"-moz-document" || name == u"scope") {
                    // These conditions are not evaluated, so their rules are read but marked
                    // uncertain.
                    open.push_back(Block{true, true, -1, QString(), layer});
                } else if (name == u"layer") {
                    // "@layer a { }" reads its rules in sublayer a of the current layer, and a
                    // nameless one gets a new anonymous layer.
                    open.push_back(
                        Block{true, uncertainBlock, -1, QString(), sublayer(layer, prelude)});
                } else {
                    in.skipBlock(); // @page, @font-face, Word's @list: no element's rules
                }
                continue;
            }
            begun = true;
            const QStringView prelude = in.readUntil(u"{");
            // A selector with no block after it ends this list.
            if (in.atEnd()) {
                open.pop_back();
                continue;
            }
            in.skip();
            openRule(prelude, -1, uncertainBlock, layer);
            continue;
        }
        // A rule's block: its declarations, and nested rules read as uncertain.
        Block &b = open.back();
        // Declarations are gathered as text and parsed only when the block closes.
        b.declarations += in.readUntil(u"{};");
        const QChar c = in.peek();
        in.skip();
        if (c.isNull() || c == u'}') {
            // `b` refers into `open`, so the block is moved out before pop_back destroys it.
            const Block closed = std::move(b);
            open.pop_back();
            closeRule(closed);
            continue;
        }
        // The ';' is kept, so the text after the last one is what a following '{' turns into a
        // selector.
        if (c == u';') {
            b.declarations += u';';
            continue;
        }
        // A nested rule: what was read since the last ';' is its selector, read within this
        // rule's ("&" stands for it).
        const qsizetype semicolon = b.declarations.lastIndexOf(u';');
        const QString nested = b.declarations.mid(semicolon + 1).trimmed();
        b.declarations.truncate(semicolon + 1);
        // A nested at-rule's block holds more declarations for the same selectors, applied
        // uncertain. Only an @media that cannot apply on screen is skipped.
        if (nested.startsWith(u'@')) {
            const bool media = nested.startsWith(u"@media", Qt::CaseInsensitive);
            if (media && !mediaApplies(QStringView(nested).mid(6)).first)
                in.skipBlock();
            else
                open.push_back(Block{false, true, b.list, QString(), b.layer});
            continue;
        }
        // A nested rule is always uncertain.
        openRule(nested, b.list, true, b.layer);
    }
}

// The text children of each style element are joined and added, marked uncertain when its media
// only may apply; one whose media cannot apply is skipped. The search goes no deeper than a style
// element and does not visit text nodes.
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
        // Children are pushed last to first so the first is popped first.
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
            if (!(*it)->isText())
                pending.push_back(it->get());
    }
    return sheet;
}

} // namespace report::html
