#pragma once

#include "Selectors.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <utility>
#include <vector>

// The style sheets of a pasted document, read as a browser reads them on screen.
namespace report::html {

struct Declaration
{
    QString property; // lower case
    QString value; // as written, without "!important"
    bool important = false;
};

// The declarations of a style attribute or of a rule's block.
QVector<Declaration> parseDeclarations(QStringView css);

// The rules of a document's style sheets that apply on screen.
class StyleSheet
{
public:
    struct Rule
    {
        int selector = 0; // in selectors()
        bool uncertain = false; // its selector or its block's condition cannot be read exactly
        QVector<Declaration> declarations;
        int order = 0;
        int layer = 0; // in the cascade layers, 0 for none
    };
    // A cascade layer (@layer): its sublayers in the order they were first named.
    struct Layer
    {
        QString name; // empty for an anonymous one and for the rules in none
        std::vector<int> children;
    };

    // The sheets of every <style> element of the tree whose media apply on screen.
    static StyleSheet fromDocument(const Node &root);
    // One sheet's text; `uncertain` when it is not sure to apply (its media could not be read).
    void add(QStringView css, bool uncertain = false);

    // In the sheets' order, one for each selector of a list.
    const std::vector<Rule> &rules() const { return m_rules; }
    // Every style rule's selectors, a rule nested in another after it.
    const std::vector<Selector> &selectors() const { return m_selectors; }
    // Each style rule's list of selectors, [first, last) in selectors(): what "&" stands for
    // in the rules nested in it.
    const std::vector<std::pair<int, int>> &lists() const { return m_lists; }
    // Each layer's place in the cascade, the later winning: a layer's sublayers come before
    // its own rules, and the rules in no layer come last.
    std::vector<int> layerOrder() const;

private:
    int sublayer(int parent, QStringView dottedName);

    std::vector<Rule> m_rules;
    std::vector<Selector> m_selectors;
    std::vector<std::pair<int, int>> m_lists;
    std::vector<Layer> m_layers{Layer()};
};

// Whether a media list ("print", "screen and (min-width: 40em)") applies on screen: the
// first is whether it may, the second whether that is sure.
QPair<bool, bool> mediaApplies(QStringView media);

} // namespace report::html
