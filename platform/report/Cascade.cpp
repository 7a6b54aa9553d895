#include "Cascade.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace report::html {

Cascade::Cascade(StyleSheet sheet)
    : m_sheet(std::move(sheet))
    , m_matcher(m_sheet.selectors(), m_sheet.lists())
{
}

QVector<Applied> Cascade::applied(const Node &element) const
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
    const std::vector<char> &matching = m_matcher.matching(element);
    for (const StyleSheet::Rule &rule : m_sheet.rules()) {
        if (!matching[size_t(rule.selector)])
            continue;
        const int specificity = m_sheet.selectors()[size_t(rule.selector)].specificity;
        for (const Declaration &d : rule.declarations)
            entries.append({{d, rule.uncertain}, d.important, false, specificity, rule.order,
                            int(entries.size())});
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
