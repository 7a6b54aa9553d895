#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Pasted HTML read as a browser reads it: the tree of a real HTML parser (so a new <p> or <li>
// closes the previous one). StyleSheet.h reads its <style> elements, Selectors.h matches their
// rules against the tree and Cascade.h tells what applies to each element, so that a paste can
// tell which text the source showed.
namespace report::html {

// An element or a text of the tree. Names are as written, in lower case ("o:p" stays "o:p").
struct Node
{
    QString name; // empty for a text
    QString text; // a text's characters
    QList<QPair<QString, QString>> attributes; // names in lower case, in source order
    QStringList classes; // as written; in quirks mode in ASCII lower case
    QString language; // its lang attribute's, or else its parent's
    bool quirks = false; // the document is read in quirks mode: class and id names in either case
    Node *parent = nullptr;
    int index = 0; // among the parent's children
    std::vector<std::unique_ptr<Node>> children;

    Node() = default;
    ~Node();
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    bool isText() const { return name.isEmpty(); }
    bool hasAttribute(QStringView attribute) const;
    QString attribute(QStringView attribute) const;
    const Node *parentElement() const;
    const Node *previousElement() const;
};

// The document's root (named "#document") with everything the parser built below it, as a
// browser builds it: an element that closes a <p> closes it (HTML 5's as well as those the
// parser knows), and the document's mode follows from its doctype.
std::unique_ptr<Node> parse(const QString &html);

// Text as HTML and CSS compare it.
QString asciiLower(QStringView s);
bool isHtmlSpace(QChar c);
QStringList splitOnSpace(QStringView s);

} // namespace report::html
