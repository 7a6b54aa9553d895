#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

// Pasted HTML read as a browser reads it: the tree of a real HTML parser (so a new <p> or <li>
// closes the previous one), and the style sheets of its <style> elements matched against that
// tree, so that a paste can tell which text the source showed.
namespace report::html {

// An element or a text of the tree. Names are as written, in lower case ("o:p" stays "o:p").
struct Node
{
    QString name; // empty for a text
    QString text; // a text's characters
    QList<QPair<QString, QString>> attributes; // names in lower case, in source order
    QStringList classes; // ASCII lower case
    Node *parent = nullptr;
    int index = 0; // among the parent's children
    std::vector<std::unique_ptr<Node>> children;

    bool isText() const { return name.isEmpty(); }
    bool hasAttribute(QStringView attribute) const;
    QString attribute(QStringView attribute) const;
    const Node *parentElement() const;
    const Node *previousElement() const;
};

// The document's root (named "#document") with everything the parser built below it.
std::unique_ptr<Node> parse(const QString &html);

struct Declaration
{
    QString property; // lower case
    QString value; // as written, without "!important"
    bool important = false;
};

// The declarations of a style attribute or of a rule's block.
QVector<Declaration> parseDeclarations(QStringView css);

// A declaration as it applies to an element, in the cascade's order (the last of a property
// wins). `uncertain`: it comes from a rule whose selector or media could not be read exactly
// (it was matched as widely as the readable part allows) or its value cannot be read.
struct Applied
{
    Declaration declaration;
    bool uncertain = false;
};

// The rules of a document's style sheets that apply on screen.
class StyleSheet
{
public:
    StyleSheet();
    ~StyleSheet();
    StyleSheet(StyleSheet &&) noexcept;
    StyleSheet &operator=(StyleSheet &&) noexcept;

    // The sheets of every <style> element of the tree whose media apply on screen.
    static StyleSheet fromDocument(const Node &root);
    // One sheet's text; `uncertain` when it is not sure to apply (its media could not be read).
    void add(QStringView css, bool uncertain = false);

    // The sheets' declarations and the element's own style attribute, lowest priority first.
    QVector<Applied> cascade(const Node &element) const;

    struct Rule;

private:
    std::vector<Rule> m_rules;
};

// Whether a media list ("print", "screen and (min-width: 40em)") applies on screen: the
// first is whether it may, the second whether that is sure.
QPair<bool, bool> mediaApplies(QStringView media);

} // namespace report::html
