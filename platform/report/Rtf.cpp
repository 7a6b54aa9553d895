/*
 * Converts between RTF bytes and a QTextDocument: a hand-written one-pass Reader fills the
 * document, and a Writer turns it back into RTF while keeping the font table it was read with. The
 * Reader keeps a stack of group states, gathers characters of one format into a run and inserts
 * each run through a cursor. When it ends, it stores the font table and the \deff number on the
 * document as properties. The Writer reads those properties back, maps each fragment to a table
 * number (adding entries for new families) and writes the body before the header, so that added
 * fonts reach the table. Non-ASCII bytes go through code page 1254 in both directions, and input
 * that is not RTF is loaded as plain text.
 */
#include "Rtf.h"

#include "Cp1254.h"

#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>
#include <algorithm>
#include <utility>

namespace report {

namespace {

// Document property holding the QVector<Font> read from \fonttbl, so that writing can repeat the
// entries the reader saw.
const char *const fontTableProperty = "belvok.rtf.fonts";
// Document property holding the \deff number; when it is unset, the writer uses 0.
const char *const defaultFontProperty = "belvok.rtf.deff";
// The font number a run was read with, so that two table entries of one family keep theirs.
constexpr int fontIndexProperty = QTextFormat::UserProperty + 0x5254;

// 24 half points is 12 pt, used when \fs is missing or not positive.
constexpr int defaultHalfPoints = 24;
// Both \fs on reading and the point size on writing are clamped to this.
constexpr int maxHalfPoints = 3276; // QFont's limit, in half points

// One font table entry: its \fN number, its family name and its control words.
struct Font
{
    int index = 0;
    QString name;
    // The entry's control words after "\fN" as the text had them ("\fswiss\fprq2\fcharset162"),
    // so that writing keeps them in their order.
    QByteArray words = "\\fnil\\fcharset162";
};

// Character format of the reader's current group; the reader cuts a run wherever two of these
// differ by operator==.
struct CharProps
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false; // \v: text that is never shown or printed
    int font = -1; // -1: the default font
    int halfPoints = defaultHalfPoints;

    bool operator==(const CharProps &) const = default;
};

// Where the current group's characters go: into the document, into the name of a font entry, or
// nowhere.
enum class Dest { Text, FontTable, Skip };

struct GroupState
{
    CharProps chars;
    Qt::Alignment align = Qt::AlignLeft;
    Dest dest = Dest::Text;
    int uc = 1;
};

// The 256-entry table is built once, by converting every byte value in a single call.
QChar cp1254Char(unsigned char b)
{
    static const QString table = [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        return sys::fromCp1254(all);
    }();
    return table.at(b);
}

// Returns -1 for a non-hex byte, so that a malformed \' escape is left to normal reading.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A group that opens with any of these words switches to Dest::Skip, and nothing in it reaches the
// document.
bool skippedDestination(const QByteArray &word)
{
    static const char *const names[] = {
        "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "xe",
        "tc", "fldinst", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator",
        "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
        "pgdsctbl", "filetbl", "template", "userprops", "docvar", "nonshppict", "shpinst",
        "bkmkstart", "bkmkend", "atnid", "atnauthor", "private", "mmathPr", "shp", "shppict",
    };
    for (const char *n : names)
        if (word == n)
            return true;
    return false;
}

// Pictures and embedded objects: never read, and a reader may want to say so.
bool objectDestination(const QByteArray &word)
{
    return word == "pict" || word == "object" || word == "shp" || word == "shppict";
}

class Reader
{
public:
    Reader(const QByteArray &rtf, QTextDocument *doc)
        : m_in(rtf)
        , m_doc(doc)
        , m_cursor(doc)
    {
    }

    void run();
    // Whether the text showed a picture or an embedded object, which was left out.
    bool objectsLeftOut() const { return m_objectsLeftOut; }

private:
    void controlWord(const QByteArray &word, bool hasParam, int param);
    void text(QChar c);
    void flush();
    void paragraph();
    void endFontEntry();
    QTextCharFormat format(const CharProps &p) const;
    void finish();

    const QByteArray &m_in;
    QTextDocument *m_doc;
    QTextCursor m_cursor;
    QVector<GroupState> m_stack;
    GroupState m_state;
    int m_skip = 0; // characters still to skip after \uN
    int m_deff = 0;
    QVector<Font> m_fonts;
    QHash<int, qsizetype> m_fontAt; // font number -> its entry in m_fonts
    int m_cellsEnded = 0; // table cells ended in the row: a tab each before the text to come
    Font m_entry;
    bool m_inEntry = false;
    QString m_entryName;
    // Characters still to insert, all in m_runProps; they are flushed when the format changes, at
    // a paragraph mark, at "}" and at the end.
    QString m_run;
    CharProps m_runProps;
    bool m_blockAligned = false;
    bool m_objectsLeftOut = false;
};

// Leading whitespace is skipped, and the first "{" opens the document's group without pushing a
// state, so the stack is empty only directly inside that group; the "}" that closes it stops
// reading.
void Reader::run()
{
    const int n = int(m_in.size());
    int i = 0;
    while (i < n && (m_in.at(i) == ' ' || m_in.at(i) == '\t' || m_in.at(i) == '\r'
                     || m_in.at(i) == '\n'))
        ++i;
    bool started = false;
    while (i < n) {
        const char c = m_in.at(i);
        if (c == '{') {
            ++i;
            if (!started) {
                started = true;
                continue;
            }
            m_stack.append(m_state);
            continue;
        }
        if (c == '}') {
            ++i;
            if (m_stack.isEmpty())
                break; // the document's own group ends: what follows is not part of it
            // A font entry whose ";" never came still ends with its group, before the state that
            // knew it was in the font table is dropped.
            if (m_state.dest == Dest::FontTable && m_inEntry)
                endFontEntry();
            flush();
            m_state = m_stack.takeLast();
            m_skip = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            if (i >= n)
                break;
            const char d = m_in.at(i);
            if (isLetter(d)) {
                const int start = i;
                while (i < n && isLetter(m_in.at(i)))
                    ++i;
                const QByteArray word = m_in.mid(start, i - start);
                bool hasParam = false;
                bool negative = false;
                qint64 value = 0;
                // A minus counts only when a digit follows it; otherwise the "-" is read next as
                // text.
                if (i < n && m_in.at(i) == '-' && i + 1 < n && isDigit(m_in.at(i + 1))) {
                    negative = true;
                    ++i;
                }
                while (i < n && isDigit(m_in.at(i))) {
                    hasParam = true;
                    // The value is capped at 1e9, so a long digit string cannot overflow. For
                    // example, "\fs99999999999" gives 1000000000, which \fs then clamps to
                    // maxHalfPoints.
                    value = std::min<qint64>(value * 10 + (m_in.at(i) - '0'), 1000000000);
                    ++i;
                }
                // The single space after a control word is its delimiter, not text.
                if (i < n && m_in.at(i) == ' ')
                    ++i;
                if (word == "bin") {
                    // N bytes of binary data follow, whatever they look like: never RTF.
                    if (hasParam && !negative)
                        i += int(std::min<qint64>(value, n - i));
                    continue;
                }
                controlWord(word, hasParam, int(negative ? -value : value));
                continue;
            }
            ++i;
            switch (d) {
            case '\'': {
                // Fewer than two bytes follow "\'".
                if (i + 1 >= n) {
                    i = n; // a cut escape ends the text
                    break;
                }
                const int hi = hexValue(m_in.at(i));
                const int lo = hexValue(m_in.at(i + 1));
                if (hi < 0 || lo < 0)
                    break; // not an escape: read on from the next byte
                i += 2;
                // "\'00" would give a NUL, which is dropped here instead.
                if (hi > 0 || lo > 0)
                    text(cp1254Char(static_cast<unsigned char>(hi * 16 + lo)));
                break;
            }
            case '\\':
            case '{':
            case '}':
                text(QChar::fromLatin1(d));
                break;
            case '~':
                text(QChar(QChar::Nbsp));
                break;
            case '_':
                text(QChar(u'-'));
                break;
            case '*':
                // Every "{\*..." group is skipped, whatever destination word follows it.
                m_state.dest = Dest::Skip;
                break;
            // A backslash before a line break is a paragraph mark, like \par.
            case '\r':
            case '\n':
                if (m_state.dest == Dest::Text)
                    paragraph();
                break;
            default: // \- optional hyphen, \| and the other symbols print nothing
                break;
            }
            continue;
        }
        ++i;
        // Raw line breaks are only source formatting, and NUL bytes are dropped.
        if (c == '\r' || c == '\n' || c == '\0')
            continue;
        if (c == '\t') {
            text(QChar(u'\t'));
            continue;
        }
        // Any other byte is a code page 1254 character, matching the \ansicpg1254 the writer
        // declares.
        text(cp1254Char(static_cast<unsigned char>(c)));
    }
    finish();
}

void Reader::controlWord(const QByteArray &word, bool hasParam, int param)
{
    // Picture and object words are noted before the skip check, so a group skipped by its star
    // still reports them; hidden ones are not reported.
    GroupState &s = m_state;
    // "{\*\shppict" is skipped by its star already: what counts is where its group stands.
    if (objectDestination(word) && !s.chars.hidden
        && (s.dest == Dest::Text || (!m_stack.isEmpty() && m_stack.last().dest == Dest::Text)))
        m_objectsLeftOut = true;
    if (s.dest == Dest::Skip)
        return;
    if (s.dest == Dest::FontTable) {
        // Each \fN starts a new entry; an entry still open (one whose ";" never came) is closed
        // first.
        if (word == "f") {
            if (m_inEntry)
                endFontEntry();
            m_inEntry = true;
            m_entry = Font();
            m_entry.index = param;
            // The default words are cleared, so the entry keeps exactly the words the text gives,
            // possibly none.
            m_entry.words.clear();
            m_entryName.clear();
        } else if (skippedDestination(word)) {
            s.dest = Dest::Skip;
        } else if (m_inEntry && (word == "fcharset" || word == "fprq" || word == "cpg"
                                 || (word.startsWith('f') && !hasParam))) {
            // Family words such as \fswiss have no parameter; \fcharset, \fprq and \cpg keep
            // theirs. "\fswiss\fprq2" is stored just as written.
            m_entry.words += '\\' + word;
            if (hasParam)
                m_entry.words += QByteArray::number(param);
        }
        return;
    }
    if (word == "fonttbl") {
        s.dest = Dest::FontTable;
        return;
    }
    if (skippedDestination(word)) {
        s.dest = Dest::Skip;
        return;
    }
    // A word without a parameter, or with a nonzero one, switches the flag on: "\b" and "\b1" set
    // bold, "\b0" clears it.
    const bool on = !hasParam || param != 0;
    if (word == "b") {
        s.chars.bold = on;
    } else if (word == "i") {
        s.chars.italic = on;
    } else if (word == "ul") {
        s.chars.underline = on;
    } else if (word == "ulnone") {
        s.chars.underline = false;
    } else if (word == "v") {
        s.chars.hidden = on;
    } else if (word == "f") {
        // "\f" without a number selects the default font.
        s.chars.font = hasParam ? param : m_deff;
    } else if (word == "fs") {
        // \fs20 is 10 pt; \fs0 or a negative size falls back to 24 half points.
        s.chars.halfPoints = hasParam && param > 0 ? std::min(param, maxHalfPoints)
                                                   : defaultHalfPoints;
    } else if (word == "plain") {
        // \plain resets the character format only; alignment stays.
        s.chars = CharProps();
    } else if (word == "pard") {
        s.align = Qt::AlignLeft;
    } else if (word == "ql") {
        s.align = Qt::AlignLeft;
    } else if (word == "qr") {
        s.align = Qt::AlignRight;
    } else if (word == "qc") {
        s.align = Qt::AlignHCenter;
    } else if (word == "qj") {
        s.align = Qt::AlignJustify;
    } else if (word == "par") {
        if (!s.chars.hidden) // a hidden paragraph mark joins its paragraph to the next
            paragraph();
    } else if (word == "cell" || word == "nestcell") {
        ++m_cellsEnded; // an empty cell keeps its column
    } else if (word == "row" || word == "nestrow") {
        m_cellsEnded = 0;
        // The end of a row closes the paragraph and drops any tabs still pending for its cells.
        paragraph();
    } else if (word == "line") {
        text(QChar(QChar::LineSeparator));
    } else if (word == "tab") {
        text(QChar(u'\t'));
    } else if (word == "deff") {
        m_deff = param;
    } else if (word == "uc") {
        s.uc = std::clamp(param, 0, 16);
    } else if (word == "u") {
        int code = param;
        if (code < 0)
            code += 65536;
        if (code > 0 && code < 65536)
            text(QChar(char16_t(code)));
        m_skip = s.uc;
        return;
    } else if (word == "emdash") {
        text(QChar(0x2014));
    } else if (word == "endash") {
        text(QChar(0x2013));
    } else if (word == "lquote") {
        text(QChar(0x2018));
    } else if (word == "rquote") {
        text(QChar(0x2019));
    } else if (word == "ldblquote") {
        text(QChar(0x201C));
    } else if (word == "rdblquote") {
        text(QChar(0x201D));
    } else if (word == "bullet") {
        text(QChar(0x2022));
    }
    // Every other word (\lang, \ansicpg, \viewkind ...) changes nothing shown here.
}

void Reader::text(QChar c)
{
    if (m_state.dest == Dest::Skip)
        return;
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (m_state.dest == Dest::FontTable) {
        // ";" ends the current entry; characters outside an entry are ignored.
        if (c == u';') {
            endFontEntry();
        } else if (m_inEntry) {
            m_entryName.append(c);
        }
        return;
    }
    // Control characters other than tab are dropped, and so is hidden text.
    if ((c.unicode() < 0x20 && c != u'\t') || m_state.chars.hidden)
        return;
    // Pending cell ends become tabs just before the next visible character: "a\cell\cell b" gives
    // "a", two tabs, "b". The nested calls see zero pending cells, so they add no tabs of their
    // own.
    for (int cells = std::exchange(m_cellsEnded, 0); cells > 0; --cells)
        text(QChar(u'\t'));
    if (!m_run.isEmpty() && !(m_state.chars == m_runProps))
        flush();
    if (m_run.isEmpty())
        m_runProps = m_state.chars;
    m_run.append(c);
}

// The family is set only when the font number has a table entry, but the number itself is always
// stored under fontIndexProperty, so the writer can keep it.
QTextCharFormat Reader::format(const CharProps &p) const
{
    QTextCharFormat f;
    const int index = p.font >= 0 ? p.font : m_deff;
    const auto at = m_fontAt.constFind(index);
    if (at != m_fontAt.constEnd())
        f.setFontFamilies({m_fonts.at(*at).name});
    f.setProperty(fontIndexProperty, index);
    f.setFontPointSize(p.halfPoints / 2.0);
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontUnderline(p.underline);
    return f;
}

void Reader::flush()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, format(m_runProps));
    m_run.clear();
}

// The alignment in force at the mark goes to the block being closed; the new block's alignment is
// set at its own mark or in finish().
void Reader::paragraph()
{
    flush();
    QTextBlockFormat bf = m_cursor.blockFormat();
    bf.setAlignment(m_state.align);
    m_cursor.setBlockFormat(bf);
    // The mark of the paragraph carries the format that follows it.
    m_cursor.insertBlock(bf, format(m_state.chars));
}

// The name is trimmed, so "{\f0\fswiss Arial;}" gives "Arial". A second entry with a number
// already taken is dropped.
void Reader::endFontEntry()
{
    if (!m_inEntry)
        return;
    m_inEntry = false;
    m_entry.name = m_entryName.trimmed();
    if (m_fontAt.contains(m_entry.index))
        return; // the first entry of a number counts
    m_fontAt.insert(m_entry.index, m_fonts.size());
    m_fonts.append(m_entry);
}

// The last block has no paragraph mark, so it takes the alignment in force at the end of the text.
void Reader::finish()
{
    flush();
    QTextBlockFormat bf = m_cursor.blockFormat();
    bf.setAlignment(m_state.align);
    m_cursor.setBlockFormat(bf);
    m_doc->setProperty(fontTableProperty, QVariant::fromValue(m_fonts));
    m_doc->setProperty(defaultFontProperty, m_deff);
}

QVector<Font> fontTable(const QTextDocument *doc)
{
    return doc->property(fontTableProperty).value<QVector<Font>>();
}

void appendText(QByteArray &out, const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
            out += "\\\\";
            continue;
        case u'{':
            out += "\\{";
            continue;
        case u'}':
            out += "\\}";
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case QChar::LineSeparator:
            out += "\\line ";
            continue;
        case QChar::Nbsp:
            out += "\\~";
            continue;
        default:
            break;
        }
        if (u < 0x20)
            continue;
        if (u < 0x80) {
            out += char(u);
            continue;
        }
        const QByteArray b = sys::toCp1254(QString(c));
        // A '?' result means the code page has no byte for the character, since a real '?' is
        // ASCII and was written above.
        if (b.size() == 1 && b.at(0) != '?') {
            static const char hex[] = "0123456789abcdef";
            const unsigned char v = static_cast<unsigned char>(b.at(0));
            out += "\\'";
            out += hex[v >> 4];
            out += hex[v & 15];
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}

// Unlike CharProps, font always holds a real table number, never -1.
struct RunProps
{
    int font = 0;
    int halfPoints = defaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const RunProps &) const = default;
};

class Writer
{
public:
    explicit Writer(const QTextDocument *doc)
        : m_doc(doc)
        , m_fonts(fontTable(doc))
    {
        // A document that was never read from RTF has no such property and gets \deff0.
        m_deff = doc->property(defaultFontProperty).isValid()
            ? doc->property(defaultFontProperty).toInt()
            : 0;
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            indexFont(i);
    }

    QByteArray run();

private:
    RunProps props(const QTextCharFormat &f);
    int fontIndex(const QTextCharFormat &f);
    void indexFont(qsizetype at);
    static void change(QByteArray &out, const RunProps &to);
    static void appendRun(QByteArray &out, const RunProps &props, const QString &text);
    void paragraphMark(QByteArray &out, const QTextCharFormat &next);

    const QTextDocument *m_doc;
    QVector<Font> m_fonts;
    // Looked up per run: the number's family, and the first number of each family (made when
    // a run first needs it: most runs keep the number they were read with).
    QHash<int, QString> m_familyOf;
    QHash<QString, int> m_firstOfFamily; // case-folded family
    // m_firstOfFamily is filled on the first lookup in fontIndex; until then indexFont leaves it
    // alone.
    bool m_familiesIndexed = false;
    // One above the largest number seen, so entries added later never reuse a number.
    int m_nextIndex = 0;
    int m_deff = 0;
};

// With entries 0 and 3, m_nextIndex becomes 4.
void Writer::indexFont(qsizetype at)
{
    const Font &font = m_fonts.at(at);
    m_familyOf.insert(font.index, font.name);
    if (m_familiesIndexed)
        m_firstOfFamily.insert(font.name.toCaseFolded(), font.index);
    m_nextIndex = std::max(m_nextIndex, font.index + 1);
}

// Keeps the number the reader stored when its entry still names the same family (ignoring case).
// Otherwise it takes the family's first entry, or appends a new entry with the default words. An
// empty family falls back to the document's default font.
int Writer::fontIndex(const QTextCharFormat &f)
{
    QString family = f.fontFamilies().toStringList().value(0);
    if (family.isEmpty())
        family = m_doc->defaultFont().family();
    if (f.hasProperty(fontIndexProperty)) {
        const int kept = f.intProperty(fontIndexProperty);
        const auto it = m_familyOf.constFind(kept);
        // Checking the family as well keeps two entries of one family apart, yet notices a family
        // changed after reading.
        if (it != m_familyOf.constEnd() && it->compare(family, Qt::CaseInsensitive) == 0)
            return kept;
    }
    if (!m_familiesIndexed) {
        m_familiesIndexed = true;
        for (const Font &font : std::as_const(m_fonts)) {
            const QString key = font.name.toCaseFolded();
            // The first entry of each family wins.
            if (!m_firstOfFamily.contains(key))
                m_firstOfFamily.insert(key, font.index);
        }
    }
    const auto first = m_firstOfFamily.constFind(family.toCaseFolded());
    if (first != m_firstOfFamily.constEnd())
        return *first;
    Font added;
    added.index = m_nextIndex;
    added.name = family; // Turkish character set, as the editors declare new fonts
    m_fonts.append(added);
    indexFont(m_fonts.size() - 1);
    return added.index;
}

// The size falls back to the document's default font, then to 12 pt, and is rounded: 10.5 pt gives
// 21 half points. Weights from DemiBold up count as bold.
RunProps Writer::props(const QTextCharFormat &f)
{
    RunProps p;
    p.font = fontIndex(f);
    double size = f.fontPointSize();
    if (size <= 0)
        size = m_doc->defaultFont().pointSizeF();
    if (size <= 0)
        size = defaultHalfPoints / 2.0;
    p.halfPoints = std::clamp(int(std::lround(size * 2)), 1, maxHalfPoints);
    p.bold = f.fontWeight() >= QFont::DemiBold;
    p.italic = f.fontItalic();
    p.underline = f.fontUnderline();
    return p;
}

// Flags that are off are left out, since bold, italic and underline are only ever switched on
// inside a run's own group.
void Writer::change(QByteArray &out, const RunProps &to)
{
    out += "\\f" + QByteArray::number(to.font) + "\\fs" + QByteArray::number(to.halfPoints);
    if (to.bold)
        out += "\\b";
    if (to.italic)
        out += "\\i";
    if (to.underline)
        out += "\\ul";
    out += ' ';
}

// The font and size in force where a paragraph begins, written before the "\par" that begins
// it (as the reader takes them): they give an empty paragraph the height of its line. Runs
// set their own, so nothing else follows from them.
void Writer::paragraphMark(QByteArray &out, const QTextCharFormat &next)
{
    // A format with neither a font nor a size writes nothing, so a plain next block adds no words.
    const bool hasFont = next.hasProperty(fontIndexProperty)
        || !next.fontFamilies().toStringList().isEmpty();
    const bool hasSize = next.fontPointSize() > 0;
    if (!hasFont && !hasSize)
        return;
    const RunProps p = props(next);
    if (hasFont)
        out += "\\f" + QByteArray::number(p.font);
    out += "\\fs" + QByteArray::number(p.halfPoints) + ' ';
}

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// A run as a group with its whole format. Every token ("#" and two letters or digits) is a
// group of its own inside it, as the office writes them: what a fill puts there (the case
// routines' font switches) then ends with the token, whatever the run holds around it.
void Writer::appendRun(QByteArray &out, const RunProps &props, const QString &text)
{
    out += '{';
    change(out, props);
    qsizetype done = 0;
    // "Ad #ab x" is written as "Ad ", "{#ab}", " x"; in "#abc" only "#ab" becomes a token, because
    // the scan resumes after the third character.
    for (qsizetype i = 0; i + 2 < text.size(); ++i) {
        if (text.at(i) != u'#' || !isAsciiLetterOrDigit(text.at(i + 1))
            || !isAsciiLetterOrDigit(text.at(i + 2)))
            continue;
        appendText(out, text.mid(done, i - done));
        out += '{';
        appendText(out, text.mid(i, 3));
        out += '}';
        done = i + 3;
        i += 2;
    }
    appendText(out, text.mid(done));
    out += '}';
}

QByteArray Writer::run()
{
    // The body first: it may add fonts to the table. Each run is a group of its own with its
    // whole format, so that what a fill puts into a run (a font change of the case escapes)
    // ends with the run.
    QByteArray body;
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
        body += "\\pard";
        const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            body += "\\qc";
        else if (a & Qt::AlignRight)
            body += "\\qr";
        else if (a & Qt::AlignJustify)
            body += "\\qj";
        else
            body += "\\ql";
        body += ' ';
        QString text;
        RunProps textProps;
        // Adjacent fragments with equal RunProps merge into one run, even when they differ in
        // formats not written here.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const RunProps p = props(fragment.charFormat());
            if (!text.isEmpty() && !(p == textProps)) {
                appendRun(body, textProps, text);
                text.clear();
            }
            if (text.isEmpty())
                textProps = p;
            text += fragment.text();
        }
        if (!text.isEmpty())
            appendRun(body, textProps, text);
        // Only between blocks: the last block gets no \par, just as the reader opens no block
        // after the last text.
        if (block.next().isValid()) {
            paragraphMark(body, block.next().charFormat());
            body += "\\par\r\n";
        }
    }

    // The header is built after the body, so fonts that fontIndex appended are listed too.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff" + QByteArray::number(m_deff);
    out += "{\\fonttbl";
    for (const Font &f : std::as_const(m_fonts)) {
        // Words are written as read; a newly added entry carries Font's default words.
        out += "{\\f" + QByteArray::number(f.index) + f.words + ' ';
        appendText(out, f.name);
        out += ";}";
    }
    out += "}\r\n";
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace

// Whitespace around the text is ignored, as the reader also skips leading whitespace.
bool isRtf(const QByteArray &bytes)
{
    return bytes.trimmed().startsWith("{\\rtf");
}

bool isRtf(const QString &text)
{
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString rtfTooLargeMessage()
{
    return QStringLiteral("Metin okunmadı: %1 MB sınırını aşıyor.")
        .arg(maxRtfSize / (1024 * 1024));
}

// The document and its stored table are cleared first, so a rejected or plain-text read leaves no
// table from an earlier text. Input that is too large returns false with a message; non-RTF input
// is decoded as code page 1254, stripped of control characters other than tab and newline, and
// loaded as plain text.
bool readRtf(const QByteArray &rtf, QTextDocument *document, QString *error,
             bool *objectsLeftOut)
{
    if (objectsLeftOut)
        *objectsLeftOut = false;
    document->clear();
    document->setProperty(fontTableProperty, QVariant());
    document->setProperty(defaultFontProperty, QVariant());
    if (rtf.size() > maxRtfSize) {
        if (error)
            *error = rtfTooLargeMessage();
        return false;
    }
    if (!isRtf(rtf)) {
        QString text = sys::fromCp1254(rtf);
        text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
        document->setPlainText(text);
        return true;
    }
    Reader reader(rtf, document);
    reader.run();
    if (objectsLeftOut)
        *objectsLeftOut = reader.objectsLeftOut();
    return true;
}

QByteArray writeRtf(const QTextDocument *document)
{
    return Writer(document).run();
}

// Returns an empty string when reading fails, with the message in *error when asked for.
QString rtfToHtml(const QByteArray &rtf, QString *error)
{
    QTextDocument doc;
    if (!readRtf(rtf, &doc, error))
        return QString();
    return doc.toHtml();
}

// Byte arrays and strings that start as RTF become HTML; any other value is returned as its text,
// unchanged. A string is re-encoded to code page 1254 first, since the reader works on bytes.
QString richTextForPage(const QVariant &value, QString *error)
{
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        if (isRtf(bytes))
            return rtfToHtml(bytes, error);
        return value.toString();
    }
    const QString text = value.toString();
    if (isRtf(text)) {
        // Counted before conversion: a hostile text costs no copy either.
        if (text.size() > maxRtfSize) {
            if (error)
                *error = rtfTooLargeMessage();
            return QString();
        }
        return rtfToHtml(sys::toCp1254(text), error);
    }
    return text;
}

} // namespace report
