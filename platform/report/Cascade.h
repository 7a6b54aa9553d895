#pragma once

#include "StyleSheet.h"

#include <QVector>
#include <vector>

// What applies to each element of a pasted document: its sheets' rules and its own style
// attribute, in the cascade's order.
namespace report::html {

// A declaration as it applies to an element, in the cascade's order (the last of a property
// wins). `uncertain`: it comes from a rule whose selector or media could not be read exactly
// (it was matched as widely as the readable part allows) or its value cannot be read.
struct Applied
{
    Declaration declaration;
    bool uncertain = false;
    bool userAgent = false; // a browser's own style ("hidden" hides), below every other
};

// The cascade of one document's sheets over its elements.
class Cascade
{
public:
    explicit Cascade(StyleSheet sheet);

    // A browser's own style, the sheets' declarations and the element's own style attribute,
    // lowest priority first.
    // The elements asked about are of one tree, best in document order.
    QVector<Applied> applied(const Node &element) const;

private:
    StyleSheet m_sheet;
    std::vector<int> m_layerOrder;
    mutable SelectorMatcher m_matcher;
};

} // namespace report::html
