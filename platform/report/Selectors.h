#pragma once

#include "HtmlTree.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

// The selectors of style rules, read and matched against the tree.
namespace report::html {

struct AttributeTest
{
    QString name;
    QChar op; // null: present; '=', '~', '|', '^', '$', '*'
    QString value;
    bool ignoreCase = false; // "i", or an attribute HTML compares in either case ("lang")
};

struct Compound
{
    QString type; // empty: any element
    bool none = false; // a namespace no HTML element is in
    QStringList classes; // as written
    QStringList ids; // as written
    QVector<AttributeTest> attributes;
    QVector<QStringList> languages; // each :lang()'s ranges
    int within = -1; // "&": the selectors of the rule it is nested in (StyleSheet::lists())
};

struct Selector
{
    QVector<Compound> compounds;
    QVector<QChar> combinators; // between compound i and i+1: ' ', '>', '+', '~'
    int specificity = 0;
    bool uncertain = false;
    bool invalid = false; // not a selector: its whole rule is dropped
};

// A sheet's @namespace prefixes and their names; "" for the default namespace.
using Namespaces = QHash<QString, QString>;

// One selector of a list. What cannot be read exactly is left out of the test, so the selector
// matches at least what it should, and is marked uncertain. Empty when it can match no text.
// `within`: the list of the rule it is nested in (whose selectors "&" matches, adding the
// highest of their specificities), or -1.
std::optional<Selector> parseSelector(QStringView text, int within = -1,
                                      int withinSpecificity = 0,
                                      const Namespaces &namespaces = {});

// Selectors matched against the elements of one tree. What each part of a selector matched at
// an element is kept, so that its descendants and later siblings read it instead of searching
// again: an element costs the selectors' parts, however deep or long the tree.
class SelectorMatcher
{
public:
    // `lists`: the selectors ([first, last) in `selectors`) a compound's `within` names; they
    // come before any selector nested in them. Both outlive the matcher.
    SelectorMatcher(const std::vector<Selector> &selectors,
                    const std::vector<std::pair<int, int>> &lists);

    // Whether each selector matches the element, by index; good until the next call.
    const std::vector<char> &matching(const Node &element);

private:
    enum : unsigned char { Matched = 1, AncestorMatched = 2, EarlierMatched = 4 };

    void known(const Node *element);
    const unsigned char *state(const Node *element) const;
    void compute(const Node &e);

    const std::vector<Selector> &m_selectors;
    const std::vector<std::pair<int, int>> &m_lists;
    std::vector<int> m_firstPart; // each selector's parts but its last, in an element's state
    int m_parts = 0;
    QHash<const Node *, qsizetype> m_slots; // an element's state in m_states
    std::vector<unsigned char> m_states;
    std::vector<char> m_matching;
};

} // namespace report::html
