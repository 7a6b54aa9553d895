#pragma once

#include "HtmlTree.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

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
std::optional<Selector> parseSelector(QStringView text, const Namespaces &namespaces = {});

// Whether the selector matches the element.
bool matches(const Selector &s, const Node &element);

} // namespace report::html
