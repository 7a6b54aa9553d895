/*
 * Turns CSS list-style values and HTML `type` attributes into a list-style-type string, and turns
 * that type and an item's number into the marker text placed before the item. listStyleType and
 * listTypeAttribute produce the type; listMarker reads it. A quoted string prints as its contents
 * and bullet keywords print a fixed symbol. Counting styles go through alphabetic or roman, and
 * any type or value those cannot write falls back to decimal. The functions share no state.
 */
#include "ListMarkers.h"

#include <QStringList>

namespace report::html {

namespace {

bool isString(QStringView value)
{
    // The quote must be the same at both ends and there must be two characters, so a lone quote or
    // "'a\"" is not a string.
    return value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front();
}

// Counting with letters: 1 "a", 26 "z", 27 "aa".
QString alphabetic(int value, QStringView digits)
{
    QString out;
    while (value > 0) {
        // Decrementing before each digit makes the count bijective: for 27 with 26 letters, 26
        // gives "a" and leaves 1, then 0 gives "a" again, so the result is "aa". A value of 0 or
        // less returns empty.
        --value;
        out.prepend(digits.at(value % digits.size()));
        value /= int(digits.size());
    }
    return out;
}

QString roman(int value)
{
    static const struct
    {
        int value;
        const char *digits;
    } table[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
                 {50, "l"},   {40, "xl"},  {10, "x"},  {9, "ix"},   {5, "v"},   {4, "iv"},
                 {1, "i"}};
    QString out;
    // Greedy from the largest entry: 1994 takes m, cm, xc, iv and gives "mcmxciv". listMarker only
    // calls it below 4000.
    for (const auto &t : table)
        while (value >= t.value) {
            out += QLatin1String(t.digits);
            value -= t.value;
        }
    return out;
}

} // namespace

QString listStyleType(QStringView property, const QString &value)
{
    const QString v = value.trimmed();
    // Any other property is read as the `list-style` shorthand. A keyword is lowered, but a quoted
    // string keeps its case.
    if (property == u"list-style-type")
        return isString(v) ? v : asciiLower(v);
    // The shorthand: a position, an image and a type in any order; "none" alone is the type.
    QString type;
    bool none = false;
    for (const QString &token : splitOnSpace(v)) {
        const QString t = asciiLower(token);
        if (t == u"inside" || t == u"outside" || t.startsWith(u"url(")
            || t.contains(u"gradient("))
            continue;
        // "none" is the type only when no other type token appears, so "none square" gives
        // "square". Of several type tokens, the first is kept.
        if (t == u"none")
            none = true;
        else if (type.isEmpty())
            type = isString(token) ? token : t;
    }
    return !type.isEmpty() ? type : none ? QStringLiteral("none") : QString();
}

QString listTypeAttribute(const Node &element)
{
    if (!element.hasAttribute(u"type"))
        return QString();
    const QString type = element.attribute(u"type").trimmed();
    // Numbers: the letters' case counts; bullets: it does not.
    if (type == u"1")
        return QStringLiteral("decimal");
    if (type == u"a")
        return QStringLiteral("lower-alpha");
    if (type == u"A")
        return QStringLiteral("upper-alpha");
    if (type == u"i")
        return QStringLiteral("lower-roman");
    if (type == u"I")
        return QStringLiteral("upper-roman");
    // Bullets are accepted only outside <ol>. A numbering letter in the wrong case, such as "b",
    // matches nothing and gives empty.
    const QString bullet = asciiLower(type);
    if (element.name != u"ol"
        && (bullet == u"disc" || bullet == u"circle" || bullet == u"square" || bullet == u"none"))
        return bullet;
    return QString();
}

QString listMarker(const QString &styleType, int value)
{
    // The string's contents are the whole marker, with no ". " added.
    if (isString(styleType))
        return styleType.mid(1, styleType.size() - 2);
    if (styleType == u"none")
        return QString();
    if (styleType == u"disc")
        return QStringLiteral("\u2022 ");
    if (styleType == u"circle")
        return QStringLiteral("\u25e6 ");
    if (styleType == u"square")
        return QStringLiteral("\u25aa ");
    if (styleType == u"disclosure-open")
        return QStringLiteral("\u25be ");
    if (styleType == u"disclosure-closed")
        return QStringLiteral("\u25b8 ");
    QString number;
    // Letters and numerals need a positive value: lower-alpha with 0 falls back to "0. ".
    if (value > 0) {
        if (styleType == u"lower-alpha" || styleType == u"lower-latin")
            number = alphabetic(value, u"abcdefghijklmnopqrstuvwxyz");
        else if (styleType == u"upper-alpha" || styleType == u"upper-latin")
            number = alphabetic(value, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        else if (styleType == u"lower-greek")
            number = alphabetic(value, u"αβγδεζηθικλμνξοπρστυφχψω");
        else if (value < 4000 && styleType == u"lower-roman")
            number = roman(value);
        else if (value < 4000 && styleType == u"upper-roman")
            number = roman(value).toUpper();
    }
    if (number.isEmpty()) {
        // decimal, and what the others fall back on
        number = QString::number(value);
        // Only 0 to 9 get the zero: 7 gives "07. ", 12 gives "12. ", and -3 gives "-3. ".
        if (styleType == u"decimal-leading-zero" && value >= 0 && value < 10)
            number.prepend(u'0');
    }
    return number + QStringLiteral(". ");
}

} // namespace report::html
