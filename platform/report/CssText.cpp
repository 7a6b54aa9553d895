/*
 * Helpers that the CSS readers share. They strip comments before parsing, read identifiers with
 * their escapes resolved, and split lists at a separator that lies outside strings and brackets;
 * the splitting relies on CssText::readUntil.
 */
#include "CssText.h"

#include "HtmlTree.h"

namespace report::html {

QString withoutComments(QStringView css)
{
    QString out;
    out.reserve(css.size());
    QChar quote;
    for (qsizetype i = 0; i < css.size(); ++i) {
        const QChar c = css.at(i);
        if (!quote.isNull()) {
            out += c;
            if (c == u'\\' && i + 1 < css.size())
                out += css.at(++i);
            else if (c == quote || c == u'\n')
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            out += c;
        } else if (css.mid(i).startsWith(u"/*")) {
            const qsizetype close = css.indexOf(u"*/", i + 2);
            i = close < 0 ? css.size() : close + 1;
            out += u' ';
        } else if (css.mid(i).startsWith(u"<!--")) {
            i += 3;
            out += u' ';
        } else if (css.mid(i).startsWith(u"-->")) {
            i += 2;
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() >= 0x80;
}

QString readIdent(CssText &in)
{
    QString out;
    while (!in.atEnd()) {
        const QChar c = in.peek();
        if (c == u'\\') {
            in.skip();
            if (in.atEnd())
                break;
            QString hex;
            while (hex.size() < 6 && !in.atEnd() && isHexDigit(in.peek())) {
                hex += in.peek();
                in.skip();
            }
            if (!hex.isEmpty()) {
                // Up to six hex digits make one code point, so "\31" gives "1". Zero or a value
                // past U+10FFFF becomes the replacement character, and one space after the digits
                // belongs to the escape.
                const char32_t code = char32_t(hex.toUInt(nullptr, 16));
                out += (code == 0 || code > 0x10FFFF) ? QString(QChar::ReplacementCharacter)
                                                      : QString::fromUcs4(&code, 1);
                if (isHtmlSpace(in.peek()))
                    in.skip();
            } else {
                out += in.peek();
                in.skip();
            }
        } else if (isIdentChar(c)) {
            out += c;
            in.skip();
        } else {
            break;
        }
    }
    return out;
}

QVector<QStringView> splitTopLevel(QStringView text, QChar separator)
{
    QVector<QStringView> out;
    CssText in(text);
    while (true) {
        const qsizetype start = in.position();
        const QStringView part = in.readUntil(QStringView(&separator, 1));
        // A separator at the very end gives a trailing empty part, so "a," gives "a" and "". Empty
        // text gives one empty part.
        out.append(text.mid(start, part.size()));
        if (in.atEnd())
            break;
        in.skip();
    }
    return out;
}

} // namespace report::html
