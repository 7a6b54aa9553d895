#pragma once

#include "HtmlTree.h"

#include <QString>

// The markers a browser draws before list items ("1. ", "c. ", "iv. ", "• "), which a paste
// keeps as text.
namespace report::html {

// The list-style-type a "list-style-type" or "list-style" value sets: a keyword
// ("lower-roman", "none") or a quoted string ("'- '"); empty when it sets none ("inherit" and
// the like are returned as they are).
QString listStyleType(QStringView property, const QString &value);

// The list-style-type the `type` attribute of an <ol>, <ul> or <li> gives; empty if none.
QString listTypeAttribute(const Node &element);

// The marker of the item numbered `value` in a list of that type; empty for "none".
QString listMarker(const QString &styleType, int value);

} // namespace report::html
