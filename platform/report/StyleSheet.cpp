#include "StyleSheet.h"

#include "CssText.h"

#include <algorithm>
#include <optional>

namespace report::html {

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
    };
    std::vector<Block> open{Block{true, uncertain, -1, QString()}};
    // A rule's block opens: its selectors, read within the rule it is nested in.
    auto openRule = [&](QStringView prelude, int within, bool uncertainBlock) {
        int specificity = 0;
        if (within >= 0)
            for (int i = m_lists[size_t(within)].first; i < m_lists[size_t(within)].second; ++i)
                specificity = std::max(specificity, m_selectors[size_t(i)].specificity);
        const int first = int(m_selectors.size());
        for (QStringView selector : splitTopLevel(prelude, u',')) {
            std::optional<Selector> s = parseSelector(selector.trimmed(), within, specificity);
            if (!s)
                continue;
            s->uncertain = s->uncertain || uncertainBlock;
            m_selectors.push_back(std::move(*s));
        }
        m_lists.push_back({first, int(m_selectors.size())});
        open.push_back(Block{false, uncertainBlock, int(m_lists.size()) - 1, QString()});
    };
    // A rule's block closes: its declarations apply to each of its selectors.
    auto closeRule = [&](const Block &b) {
        const QVector<Declaration> parsed = parseDeclarations(b.declarations);
        if (parsed.isEmpty())
            return;
        for (int i = m_lists[size_t(b.list)].first; i < m_lists[size_t(b.list)].second; ++i)
            m_rules.push_back(Rule{i, m_selectors[size_t(i)].uncertain || b.uncertain, parsed,
                                   int(m_rules.size())});
    };
    while (!open.empty()) {
        if (open.back().rules) {
            const bool uncertainBlock = open.back().uncertain;
            in.skipSpace();
            if (in.atEnd() || in.peek() == u'}') {
                in.skip();
                open.pop_back();
                continue;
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
                        open.push_back(Block{true, uncertainBlock || !sure, -1, QString()});
                    else
                        in.skipBlock();
                } else if (name == u"supports" || name == u"container" || name == u"document"
                           || name == u"-moz-document" || name == u"scope") {
                    open.push_back(Block{true, true, -1, QString()});
                } else if (name == u"layer") {
                    open.push_back(Block{true, uncertainBlock, -1, QString()});
                } else {
                    in.skipBlock(); // @page, @font-face, Word's @list: no element's rules
                }
                continue;
            }
            const QStringView prelude = in.readUntil(u"{");
            if (in.atEnd()) {
                open.pop_back();
                continue;
            }
            in.skip();
            openRule(prelude, -1, uncertainBlock);
            continue;
        }
        // A rule's block: its declarations, and nested rules read as uncertain.
        Block &b = open.back();
        b.declarations += in.readUntil(u"{};");
        const QChar c = in.peek();
        in.skip();
        if (c.isNull() || c == u'}') {
            const Block closed = std::move(b);
            open.pop_back();
            closeRule(closed);
            continue;
        }
        if (c == u';') {
            b.declarations += u';';
            continue;
        }
        // A nested rule: what was read since the last ';' is its selector, read within this
        // rule's ("&" stands for it).
        const qsizetype semicolon = b.declarations.lastIndexOf(u';');
        const QString nested = b.declarations.mid(semicolon + 1).trimmed();
        b.declarations.truncate(semicolon + 1);
        if (nested.startsWith(u'@')) {
            const bool media = nested.startsWith(u"@media", Qt::CaseInsensitive);
            if (media && !mediaApplies(QStringView(nested).mid(6)).first)
                in.skipBlock();
            else
                open.push_back(Block{false, true, b.list, QString()});
            continue;
        }
        openRule(nested, b.list, true);
    }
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

} // namespace report::html
