#pragma once

#include "HtmlTree.h"

#include <QChar>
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
    bool ignoreCase = false;
};

struct Compound
{
    QString type; // empty: any element
    QStringList classes; // ASCII lower case
    QStringList ids; // ASCII lower case
    QVector<AttributeTest> attributes;
};

struct Selector
{
    QVector<Compound> compounds;
    QVector<QChar> combinators; // between compound i and i+1: ' ', '>', '+', '~'
    int specificity = 0;
    bool uncertain = false;
};

// One selector of a list. What cannot be read exactly is left out of the test, so the selector
// matches at least what it should, and is marked uncertain. Empty when it can match no text.
std::optional<Selector> parseSelector(QStringView text);

// Whether the selector matches the element.
bool matches(const Selector &s, const Node &element);

} // namespace report::html
