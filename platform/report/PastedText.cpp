#include "PastedText.h"

#include "Rtf.h"

#include <QFont>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVector>
#include <utility>

namespace report {

namespace {

// How word processors offer RTF: X11 and macOS by MIME type, Windows by the clipboard name.
QByteArray offeredRtf(const QMimeData *source)
{
    for (const char *type : {"text/rtf", "application/rtf", "text/richtext"})
        if (source->hasFormat(QLatin1String(type)))
            return source->data(QLatin1String(type));
    for (const QString &format : source->formats())
        if (format.contains(QLatin1String("\"Rich Text Format\"")))
            return source->data(format);
    return QByteArray();
}

bool hasPicture(const QMimeData *source)
{
    if (source->hasImage())
        return true;
    for (const QString &format : source->formats())
        if (format.startsWith(QLatin1String("image/")))
            return true;
    return false;
}

const QSet<QString> &voidElements()
{
    static const QSet<QString> names = {
        QStringLiteral("area"),  QStringLiteral("base"),   QStringLiteral("br"),
        QStringLiteral("col"),   QStringLiteral("embed"),  QStringLiteral("hr"),
        QStringLiteral("img"),   QStringLiteral("input"),  QStringLiteral("link"),
        QStringLiteral("meta"),  QStringLiteral("param"),  QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr"),    QStringLiteral("basefont"),
        QStringLiteral("frame"), QStringLiteral("keygen"),
    };
    return names;
}

// Pictures and embedded objects: left out with whatever they hold.
const QSet<QString> &objectElements()
{
    static const QSet<QString> names = {
        QStringLiteral("img"),    QStringLiteral("object"), QStringLiteral("embed"),
        QStringLiteral("iframe"), QStringLiteral("svg"),    QStringLiteral("video"),
        QStringLiteral("audio"),  QStringLiteral("canvas"), QStringLiteral("applet"),
        QStringLiteral("picture"), QStringLiteral("frame"),
    };
    return names;
}

// Elements a browser never shows.
const QSet<QString> &unshownElements()
{
    static const QSet<QString> names = {
        QStringLiteral("script"), QStringLiteral("template"), QStringLiteral("title"),
        QStringLiteral("noscript"),
    };
    return names;
}

struct Declarations
{
    bool hides = false;
    int tabs = 0; // a word processor's tab: the element stands for this many tabs
};

Declarations readDeclarations(const QString &css)
{
    Declarations d;
    for (const QString &declaration : css.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = declaration.left(colon).trimmed().toLower();
        QString value = declaration.mid(colon + 1).toLower();
        value.remove(QLatin1String("!important"));
        value = value.trimmed();
        if ((name == u"display" && value == u"none")
            || (name == u"visibility" && (value == u"hidden" || value == u"collapse"))
            || (name == u"mso-hide" && value == u"all"))
            d.hides = true;
        else if (name == u"mso-tab-count")
            d.tabs = std::max(1, std::min(value.section(u' ', 0, 0).toInt(), 64));
    }
    return d;
}

struct Tag
{
    QString name; // lower case
    bool closing = false;
    bool selfClosing = false;
    QHash<QString, QString> attributes; // names in lower case
    qsizetype end = 0; // just past the '>'
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

// The tag starting at `at` ('<' and a letter or '/').
Tag readTag(const QString &in, qsizetype at)
{
    Tag t;
    const qsizetype n = in.size();
    qsizetype i = at + 1;
    if (i < n && in.at(i) == u'/') {
        t.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < n && isNameChar(in.at(i)))
        ++i;
    t.name = in.mid(nameStart, i - nameStart).toLower();
    while (i < n && in.at(i) != u'>') {
        const QChar c = in.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'/') {
            t.selfClosing = i + 1 < n && in.at(i + 1) == u'>';
            ++i;
            continue;
        }
        const qsizetype a = i;
        while (i < n && !in.at(i).isSpace() && in.at(i) != u'=' && in.at(i) != u'>'
               && in.at(i) != u'/')
            ++i;
        const QString attribute = in.mid(a, i - a).toLower();
        while (i < n && in.at(i).isSpace())
            ++i;
        QString value;
        if (i < n && in.at(i) == u'=') {
            ++i;
            while (i < n && in.at(i).isSpace())
                ++i;
            if (i < n && (in.at(i) == u'"' || in.at(i) == u'\'')) {
                const QChar quote = in.at(i);
                const qsizetype close = in.indexOf(quote, i + 1);
                const qsizetype stop = close < 0 ? n : close;
                value = in.mid(i + 1, stop - i - 1);
                i = std::min(n, stop + 1);
            } else {
                const qsizetype v = i;
                while (i < n && !in.at(i).isSpace() && in.at(i) != u'>')
                    ++i;
                value = in.mid(v, i - v);
            }
        }
        if (attribute.isEmpty())
            ++i; // a stray character ('=' or a quote): read on
        else if (!t.attributes.contains(attribute))
            t.attributes.insert(attribute, value);
    }
    t.end = std::min(n, i + 1);
    return t;
}

// The HTML with what a browser would not show taken out, and tabs written so that the HTML
// import keeps them. The rest goes to Qt's import as it came.
class HtmlCleaner
{
public:
    explicit HtmlCleaner(const QString &html)
        : m_in(html)
    {
        readStyleSheets();
    }

    QString run();
    bool objectsLeftOut() const { return m_objects; }

private:
    void readStyleSheets();
    bool hidden(const Tag &tag, const Declarations &style) const;
    void openTag(const Tag &tag, qsizetype start);
    void closeTag(const Tag &tag, qsizetype start);
    void rawText(const Tag &tag, qsizetype start);
    void text(QString run);
    bool shown() const { return m_hiddenFrom < 0 && m_headDepth < 0; }

    const QString m_in;
    QString m_out;
    qsizetype m_i = 0;
    QVector<QString> m_open; // the elements open where the reading is
    qsizetype m_hiddenFrom = -1; // the first open element that is not shown
    qsizetype m_headDepth = -1; // where <head> is open: its text is never shown
    bool m_objects = false;
    // Simple selectors of style sheet rules that hide: "span", ".c", "span.c", "#i".
    QSet<QString> m_hidingSelectors;
};

void HtmlCleaner::readStyleSheets()
{
    static const QRegularExpression sheet(
        QStringLiteral("<style[^>]*>(.*?)</style"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    static const QRegularExpression simple(
        QStringLiteral("^[a-z][\\w-]*$|^([a-z][\\w-]*)?[.#][\\w-]+$"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto s = sheet.globalMatch(m_in); s.hasNext();) {
        QString css = s.next().captured(1);
        css.remove(comment);
        for (auto r = rule.globalMatch(css); r.hasNext();) {
            const auto m = r.next();
            if (!readDeclarations(m.captured(2)).hides)
                continue;
            for (const QString &selector : m.captured(1).split(u',')) {
                const QString trimmed = selector.trimmed();
                if (simple.match(trimmed).hasMatch())
                    m_hidingSelectors.insert(trimmed.toLower());
            }
        }
    }
}

bool HtmlCleaner::hidden(const Tag &tag, const Declarations &style) const
{
    if (style.hides || tag.attributes.contains(QStringLiteral("hidden"))
        || unshownElements().contains(tag.name))
        return true;
    if (m_hidingSelectors.isEmpty())
        return false;
    if (m_hidingSelectors.contains(tag.name))
        return true;
    const QString id = tag.attributes.value(QStringLiteral("id")).toLower();
    if (!id.isEmpty()
        && (m_hidingSelectors.contains(u'#' + id) || m_hidingSelectors.contains(tag.name + u'#' + id)))
        return true;
    const QStringList classes = tag.attributes.value(QStringLiteral("class"))
                                    .toLower()
                                    .split(QRegularExpression(QStringLiteral("\\s+")),
                                           Qt::SkipEmptyParts);
    for (const QString &c : classes)
        if (m_hidingSelectors.contains(u'.' + c) || m_hidingSelectors.contains(tag.name + u'.' + c))
            return true;
    return false;
}

void HtmlCleaner::openTag(const Tag &tag, qsizetype start)
{
    const bool isVoid = voidElements().contains(tag.name) || tag.selfClosing;
    const Declarations style = readDeclarations(tag.attributes.value(QStringLiteral("style")));
    bool hideContents = false;
    if (shown()) {
        if (hidden(tag, style)) {
            hideContents = true;
        } else if (objectElements().contains(tag.name)) {
            m_objects = true;
            hideContents = true;
        } else if (style.tabs > 0) {
            // Word writes a tab as blanks in a span that counts the tabs.
            m_out += QStringLiteral("<span style=\"white-space:pre\">") + QString(style.tabs, u'\t')
                + QStringLiteral("</span>");
            hideContents = true;
        } else {
            m_out += m_in.mid(start, tag.end - start);
        }
    }
    if (tag.name == u"body" && m_headDepth >= 0) {
        m_open.resize(m_headDepth); // a body ends an unclosed head
        if (m_hiddenFrom >= m_headDepth)
            m_hiddenFrom = -1;
        m_headDepth = -1;
    }
    if (isVoid)
        return;
    m_open.append(tag.name);
    if (hideContents && m_hiddenFrom < 0)
        m_hiddenFrom = m_open.size() - 1;
    if (tag.name == u"head" && m_headDepth < 0)
        m_headDepth = m_open.size() - 1;
}

void HtmlCleaner::closeTag(const Tag &tag, qsizetype start)
{
    const qsizetype at = m_open.lastIndexOf(tag.name);
    if (at < 0) {
        if (shown())
            m_out += m_in.mid(start, tag.end - start);
        return;
    }
    // The element's own start tag was written only where it was shown.
    const bool wasShown = (m_hiddenFrom < 0 || at < m_hiddenFrom);
    m_open.resize(at);
    if (m_hiddenFrom >= at)
        m_hiddenFrom = -1;
    if (m_headDepth >= at)
        m_headDepth = -1;
    if (wasShown && shown())
        m_out += m_in.mid(start, tag.end - start);
}

// <script> and <style> hold text that is not HTML up to their end tag.
void HtmlCleaner::rawText(const Tag &tag, qsizetype start)
{
    const qsizetype close =
        m_in.indexOf(QStringLiteral("</") + tag.name, tag.end, Qt::CaseInsensitive);
    const qsizetype closeEnd = close < 0 ? m_in.size() : m_in.indexOf(u'>', close);
    const qsizetype end = closeEnd < 0 ? m_in.size() : closeEnd + 1;
    if (tag.name == u"style" && m_hiddenFrom < 0)
        m_out += m_in.mid(start, end - start); // its formats apply; its text never shows
    m_i = end;
}

// A tab in the text is a tab; one that indents a line of the source after a line break is
// the source's layout, which HTML collapses.
void HtmlCleaner::text(QString run)
{
    if (!shown())
        return;
    for (const char *tab : {"&#9;", "&#09;", "&#x9;", "&#x09;", "&Tab;"})
        run.replace(QLatin1String(tab), QStringLiteral("\t"), Qt::CaseInsensitive);
    bool indent = false;
    for (const QChar c : std::as_const(run)) {
        if (c == u'\n' || c == u'\r')
            indent = true;
        else if (c != u' ' && c != u'\t')
            indent = false;
        if (c != u'\t')
            m_out += c;
        else if (indent)
            m_out += u' ';
        else
            m_out += QStringLiteral("<span style=\"white-space:pre\">\t</span>");
    }
}

QString HtmlCleaner::run()
{
    const qsizetype n = m_in.size();
    while (m_i < n) {
        const qsizetype lt = m_in.indexOf(u'<', m_i);
        if (lt < 0) {
            text(m_in.mid(m_i));
            break;
        }
        if (lt > m_i)
            text(m_in.mid(m_i, lt - m_i));
        m_i = lt;
        const QChar next = lt + 1 < n ? m_in.at(lt + 1) : QChar();
        if (m_in.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype close = m_in.indexOf(QLatin1String("-->"), lt + 4);
            const qsizetype end = close < 0 ? n : close + 3;
            if (shown())
                m_out += m_in.mid(lt, end - lt);
            m_i = end;
        } else if (next == u'!' || next == u'?') {
            const qsizetype close = m_in.indexOf(u'>', lt);
            const qsizetype end = close < 0 ? n : close + 1;
            if (shown())
                m_out += m_in.mid(lt, end - lt);
            m_i = end;
        } else if (next.isLetter() || next == u'/') {
            const Tag tag = readTag(m_in, lt);
            m_i = tag.end;
            if (tag.closing)
                closeTag(tag, lt);
            else if (tag.name == u"script" || tag.name == u"style")
                rawText(tag, lt);
            else
                openTag(tag, lt);
        } else {
            text(QStringLiteral("&lt;"));
            m_i = lt + 1;
        }
    }
    return m_out;
}

// A run's format as the subset carries it: font, size, bold, italic, underline.
QTextCharFormat subsetFormat(const QTextCharFormat &f)
{
    QTextCharFormat out;
    const QString family = f.fontFamilies().toStringList().value(0);
    if (!family.isEmpty())
        out.setFontFamilies({family});
    if (f.fontPointSize() > 0)
        out.setFontPointSize(f.fontPointSize());
    else if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0)
        out.setFontPointSize(f.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0);
    out.setFontWeight(f.fontWeight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(f.fontItalic());
    out.setFontUnderline(f.fontUnderline());
    return out;
}

// The imported document as paragraphs of runs: a table's rows become paragraphs and its cells
// are separated by tabs (as the RTF reader does with an RTF table: an empty cell keeps its
// column, empty cells at a row's end add nothing); pictures and other objects are left out.
// From HTML, blanks that end a paragraph are the source's layout, as a browser takes them.
void flatten(const QTextDocument &from, QTextDocument *to, bool fromHtml, bool *objects)
{
    QTextCursor out(to);
    const QTextTable *lastTable = nullptr;
    int lastRow = -1;
    int lastColumn = -1;
    int tabs = 0; // cells passed in the row, written before the row's next text
    bool first = true;
    auto endParagraph = [&] {
        while (fromHtml && out.block().text().endsWith(u' '))
            out.deletePreviousChar();
    };
    for (QTextBlock b = from.begin(); b.isValid(); b = b.next()) {
        const QTextTable *table = QTextCursor(b).currentTable();
        int row = -1;
        int column = -1;
        if (table) {
            const QTextTableCell cell = table->cellAt(b.position());
            row = cell.row();
            column = cell.column();
        } else if (lastTable && b.text().isEmpty()) {
            lastTable = nullptr; // the paragraph a table always ends with
            continue;
        }
        QTextBlockFormat block;
        if (b.blockFormat().hasProperty(QTextFormat::BlockAlignment))
            block.setAlignment(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        if (first) {
            out.setBlockFormat(block);
        } else if (table && table == lastTable && row == lastRow && column != lastColumn) {
            ++tabs;
        } else {
            endParagraph();
            out.insertBlock(block, subsetFormat(b.charFormat()));
            tabs = 0;
        }
        first = false;
        lastTable = table;
        lastRow = row;
        lastColumn = column;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat() || fragment.charFormat().objectType() != 0) {
                *objects = true;
                continue;
            }
            QString text = fragment.text();
            if (text.contains(QChar::ObjectReplacementCharacter)) {
                *objects = true;
                text.remove(QChar::ObjectReplacementCharacter);
            }
            if (text.isEmpty())
                continue;
            const QTextCharFormat format = subsetFormat(fragment.charFormat());
            if (tabs > 0)
                out.insertText(QString(std::exchange(tabs, 0), u'\t'), format);
            out.insertText(text, format);
        }
    }
    endParagraph();
}

// The document as our writer and reader carry it.
QTextDocumentFragment throughSubset(const QTextDocument &flat, const QFont &font)
{
    QTextDocument subset;
    subset.setDefaultFont(font);
    readRtf(writeRtf(&flat), &subset);
    return QTextDocumentFragment(&subset);
}

} // namespace

bool canPaste(const QMimeData *source)
{
    return source
        && (!offeredRtf(source).isEmpty() || source->hasHtml()
            || (source->hasText() && !source->text().isEmpty()) || hasPicture(source));
}

PastedText pastedText(const QMimeData *source, const QFont &font)
{
    PastedText p;
    if (!source)
        return p;
    QTextDocument imported;
    imported.setDefaultFont(font);
    bool rich = false;
    bool fromRtf = false;
    // An RTF over the reader's limit (pictures make it so) is taken from the other forms.
    const QByteArray rtf = offeredRtf(source);
    if (!rtf.isEmpty() && readRtf(rtf, &imported, nullptr, &p.objectsLeftOut)) {
        rich = fromRtf = true;
    } else if (source->hasHtml()) {
        HtmlCleaner cleaner(source->html());
        imported.setHtml(cleaner.run());
        p.objectsLeftOut = cleaner.objectsLeftOut();
        rich = true;
    }
    if (rich) {
        QTextDocument flat;
        flat.setDefaultFont(font);
        flatten(imported, &flat, !fromRtf, &p.objectsLeftOut);
        p.fragment = throughSubset(flat, font);
        return p;
    }
    p.plain = true;
    if (source->hasText()) {
        p.text = source->text();
        if (p.text.contains(QChar::ObjectReplacementCharacter))
            p.objectsLeftOut = true;
        p.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        p.text.removeIf([](QChar c) {
            return (c.unicode() < 0x20 && c != u'\t' && c != u'\n')
                || c == QChar::ObjectReplacementCharacter;
        });
    }
    if (hasPicture(source) && p.text.isEmpty())
        p.objectsLeftOut = true;
    return p;
}

} // namespace report
