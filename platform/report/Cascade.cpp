#include "Cascade.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace report::html {

namespace {

// What a browser's own style sheet gives an element that decides whether it shows.
QVector<Declaration> userAgentDeclarations(const Node &e)
{
    QVector<Declaration> out;
    const bool hidden = e.hasAttribute(u"hidden")
        || (e.name == u"dialog" && !e.hasAttribute(u"open")) || e.name == u"rp"
        || e.name == u"datalist" || e.name == u"noembed" || e.name == u"noframes";
    if (hidden)
        out.append(Declaration{QStringLiteral("display"), QStringLiteral("none"), false});
    else if (e.name == u"li")
        out.append(Declaration{QStringLiteral("display"), QStringLiteral("list-item"), false});
    return out;
}

} // namespace

Cascade::Cascade(StyleSheet sheet)
    : m_sheet(std::move(sheet))
    , m_layerOrder(m_sheet.layerOrder())
    , m_matcher(m_sheet.selectors(), m_sheet.lists())
{
}

QVector<Applied> Cascade::applied(const Node &element) const
{
    // A browser's normal declarations, the page's normal ones, its important ones, a browser's
    // important ones; within the page's, the style attribute's last, then by layer, the later
    // winning for normal declarations and the earlier for important ones.
    struct Entry
    {
        Applied applied;
        int level;
        bool inlineStyle;
        int layer;
        int specificity;
        int order;
        int index;
    };
    QVector<Entry> entries;
    for (const Declaration &d : userAgentDeclarations(element))
        entries.append({{d, false, true}, d.important ? 3 : 0, false, 0, 0, 0,
                        int(entries.size())});
    const std::vector<char> &matching = m_matcher.matching(element);
    for (const StyleSheet::Rule &rule : m_sheet.rules()) {
        if (!matching[size_t(rule.selector)])
            continue;
        const int specificity = m_sheet.selectors()[size_t(rule.selector)].specificity;
        const int layer = m_layerOrder[size_t(rule.layer)];
        for (const Declaration &d : rule.declarations)
            entries.append({{d, rule.uncertain}, d.important ? 2 : 1, false,
                            d.important ? -layer : layer, specificity, rule.order,
                            int(entries.size())});
    }
    for (const Declaration &d : parseDeclarations(element.attribute(u"style")))
        entries.append({{d, false}, d.important ? 2 : 1, true, 0, 0, 0, int(entries.size())});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::tie(a.level, a.inlineStyle, a.layer, a.specificity, a.order, a.index)
            < std::tie(b.level, b.inlineStyle, b.layer, b.specificity, b.order, b.index);
    });
    QVector<Applied> out;
    out.reserve(entries.size());
    for (const Entry &e : entries)
        out.append(e.applied);
    return out;
}

} // namespace report::html
