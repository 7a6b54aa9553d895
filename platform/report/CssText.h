#pragma once

#include <QString>
#include <QVector>
#include <algorithm>

// What the style-sheet reader and the selector reader share: CSS text read with strings,
// brackets, escapes and comments taken as CSS takes them.
namespace report::html {

// Reads CSS text with strings, brackets and escapes taken as they come.
class CssText
{
public:
    explicit CssText(QStringView s)
        : m_s(s)
    {
    }

    bool atEnd() const { return m_i >= m_s.size(); }
    QChar peek(qsizetype ahead = 0) const
    {
        return m_i + ahead < m_s.size() ? m_s.at(m_i + ahead) : QChar();
    }
    void skip(qsizetype count = 1) { m_i = std::min(m_s.size(), m_i + count); }
    void skipSpace()
    {
        while (!atEnd() && peek().isSpace())
            ++m_i;
    }
    qsizetype position() const { return m_i; }

    // Up to (not past) the first of `stops` outside strings and brackets; with `braces`,
    // balanced {...} blocks are read through as well.
    QStringView readUntil(QStringView stops, bool braces = false)
    {
        const qsizetype start = m_i;
        int depth = 0;
        while (!atEnd()) {
            const QChar c = peek();
            if (c == u'\\') {
                skip(2);
                continue;
            }
            if (c == u'"' || c == u'\'') {
                skipString();
                continue;
            }
            if (depth == 0 && stops.contains(c))
                break;
            if (c == u'(' || c == u'[' || (braces && c == u'{'))
                ++depth;
            else if ((c == u')' || c == u']' || (braces && c == u'}')) && depth > 0)
                --depth;
            ++m_i;
        }
        return m_s.mid(start, m_i - start);
    }
    // Past a balanced block whose '{' has been read.
    void skipBlock()
    {
        readUntil(u"}", true);
        skip();
    }

private:
    void skipString()
    {
        const QChar quote = peek();
        ++m_i;
        while (!atEnd() && peek() != quote && peek() != u'\n') {
            if (peek() == u'\\')
                ++m_i;
            ++m_i;
        }
        skip();
    }

    QStringView m_s;
    qsizetype m_i = 0;
};

// Comments out, and the "<!--" and "-->" that hide a sheet from old browsers.
QString withoutComments(QStringView css);

bool isIdentChar(QChar c);

// A name with its escapes read ("k\31" is "k1", "o\:p" is "o:p").
QString readIdent(CssText &in);

// The parts of a list ("a, b", a media list), brackets and strings read through.
QVector<QStringView> splitTopLevel(QStringView text, QChar separator);

} // namespace report::html
