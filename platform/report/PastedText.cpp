#include "PastedText.h"

#include "Cascade.h"
#include "HtmlTree.h"
#include "Rtf.h"

#include <QFont>
#include <QMimeData>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVector>
#include <algorithm>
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
        QStringLiteral("head"),     QStringLiteral("script"), QStringLiteral("style"),
        QStringLiteral("template"), QStringLiteral("title"),  QStringLiteral("noscript"),
    };
    return names;
}

// Declarations that decide what shows; the cleaner applies them itself, so Qt's import never
// sees them.
bool decidesShowing(const QString &property)
{
    return property == u"display" || property == u"visibility" || property == u"mso-hide"
        || property == u"mso-tab-count";
}

QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (c == u'"')
            out += QLatin1String("&quot;");
        else
            out += c;
    }
    return out;
}

bool isBlank(QStringView text)
{
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// What the source shows of an element, decided twice: with every rule (A) and with only the
// rules that could be read exactly (B). Text shows only where both show it; where they
// differ, the paste leaves it out and says so.
struct Showing
{
    bool displayedA = true;
    bool displayedB = true;
    bool visibleA = true;
    bool visibleB = true;

    bool shownA() const { return displayedA && visibleA; }
    bool shownB() const { return displayedB && visibleB; }
};

// The HTML with what a browser would not show taken out, tabs written so that Qt's import
// keeps them, and the style sheets' formats written on each element (the sheets themselves
// do not reach the import).
class HtmlCleaner
{
public:
    explicit HtmlCleaner(const QString &html)
        : m_root(html::parse(html))
        , m_cascade(html::StyleSheet::fromDocument(*m_root))
    {
    }

    QString run()
    {
        QString out;
        for (const auto &child : m_root->children)
            node(*child, Showing(), true, &out);
        return out;
    }
    bool objectsLeftOut() const { return m_objects; }
    bool unreadableLeftOut() const { return m_unreadable; }

private:
    bool node(const html::Node &n, const Showing &parent, bool writing, QString *out);
    void text(QStringView run, QString *out);

    std::unique_ptr<html::Node> m_root;
    html::Cascade m_cascade;
    bool m_objects = false;
    bool m_unreadable = false;
};

QString keyword(const html::Applied *a)
{
    return a ? a->declaration.value.trimmed().toLower() : QString();
}

// "none", "block", "table-cell", "hidden": what a display or visibility value is when it can
// be read ("var(--x)" cannot).
bool isKeywords(const QString &value)
{
    if (value.isEmpty())
        return false;
    for (const QChar c : value)
        if (!((c >= u'a' && c <= u'z') || c == u'-' || c == u' '))
            return false;
    return true;
}

// A display or visibility whose value cannot be read is as uncertain as a rule that cannot.
bool uncertain(const html::Applied &a)
{
    const QString &p = a.declaration.property;
    return a.uncertain
        || ((p == u"display" || p == u"visibility") && !isKeywords(keyword(&a)));
}

// The declaration of a property that wins, with or without the uncertain ones.
const html::Applied *winner(const QVector<html::Applied> &applied, QStringView property,
                            bool withUncertain)
{
    for (auto it = applied.crbegin(); it != applied.crend(); ++it)
        if (it->declaration.property == property && (withUncertain || !uncertain(*it)))
            return &*it;
    return nullptr;
}

// Writes a node (when `writing`) and tells whether it wrote text that shows. It calls itself
// once a level: the tree is no deeper than its builder's bound (HtmlTree.cpp).
bool HtmlCleaner::node(const html::Node &n, const Showing &parent, bool writing, QString *out)
{
    if (n.isText()) {
        const bool shownA = parent.shownA();
        const bool shownB = parent.shownB();
        if (shownA != shownB && !isBlank(n.text))
            m_unreadable = true;
        if (!(writing && shownA && shownB))
            return false;
        text(n.text, out);
        return !isBlank(n.text);
    }
    if (unshownElements().contains(n.name))
        return false;
    const QVector<html::Applied> applied = m_cascade.applied(n);
    Showing s = parent;
    for (const bool withUncertain : {true, false}) {
        bool &displayed = withUncertain ? s.displayedA : s.displayedB;
        bool &visible = withUncertain ? s.visibleA : s.visibleB;
        const html::Applied *display = winner(applied, u"display", withUncertain);
        const QString d = keyword(display);
        // A value that cannot be read hides, but only in the decision with uncertain ones.
        if (n.hasAttribute(u"hidden") || (display && (d == u"none" || !isKeywords(d))))
            displayed = false;
        const QString hide = keyword(winner(applied, u"mso-hide", withUncertain));
        if (hide == u"all" || hide == u"screen")
            displayed = false;
        const html::Applied *visibility = winner(applied, u"visibility", withUncertain);
        const QString v = keyword(visibility);
        if (v == u"visible" || v == u"initial")
            visible = true;
        else if (v == u"hidden" || v == u"collapse" || (visibility && !isKeywords(v)))
            visible = false;
    }
    const bool write = writing && s.displayedA && s.displayedB;
    const bool shown = s.shownA() && s.shownB();
    if (objectElements().contains(n.name)) {
        if (write && shown)
            m_objects = true;
        return false;
    }
    if (const html::Applied *tab = winner(applied, u"mso-tab-count", false)) {
        // Word writes a tab as blanks in a span that counts the tabs.
        const int tabs = std::clamp(keyword(tab).section(u' ', 0, 0).toInt(), 1, 64);
        if (write && shown)
            *out += QStringLiteral("<span style=\"white-space:pre\">") + QString(tabs, u'\t')
                + QStringLiteral("</span>");
        return false;
    }
    // The element is written before what it holds and taken back if it is left out, so that
    // each character is written once however deep the tree.
    const qsizetype start = out->size();
    if (write) {
        *out += u'<' + n.name;
        for (const auto &[name, value] : n.attributes)
            if (name != u"style" && name != u"class" && name != u"id" && name != u"hidden")
                *out += u' ' + name + QStringLiteral("=\"") + escaped(value) + u'"';
        QString style;
        for (const html::Applied &a : applied) {
            if (uncertain(a) || decidesShowing(a.declaration.property))
                continue;
            style += a.declaration.property + u':' + a.declaration.value + u';';
        }
        const html::Applied *display = winner(applied, u"display", false);
        if (display && keyword(display) != u"none")
            style += QStringLiteral("display:") + keyword(display) + u';';
        if (!style.isEmpty())
            *out += QStringLiteral(" style=\"") + escaped(style) + u'"';
        *out += u'>';
    }
    bool wroteText = false;
    for (const auto &child : n.children)
        wroteText = node(*child, s, write, out) || wroteText;
    // What does not show is left out whole, unless something inside it shows.
    if (!write || (!shown && !wroteText)) {
        out->truncate(start);
        return false;
    }
    if (voidElements().contains(n.name))
        return wroteText;
    *out += QStringLiteral("</") + n.name + u'>';
    return wroteText;
}

// A tab in the text is a tab; one that indents a line of the source after a line break is
// the source's layout, which HTML collapses.
void HtmlCleaner::text(QStringView run, QString *out)
{
    bool indent = false;
    for (const QChar c : run) {
        if (c == u'\n' || c == u'\r')
            indent = true;
        else if (c != u' ' && c != u'\t')
            indent = false;
        if (c == u'\t')
            *out += indent ? QStringLiteral(" ")
                           : QStringLiteral("<span style=\"white-space:pre\">\t</span>");
        else if (c == u'&')
            *out += QLatin1String("&amp;");
        else if (c == u'<')
            *out += QLatin1String("&lt;");
        else if (c == u'>')
            *out += QLatin1String("&gt;");
        else
            *out += c;
    }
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
        } else if (first && b.text().isEmpty() && b.next().isValid()
                   && QTextCursor(b.next()).currentTable()) {
            continue; // the paragraph before a table that opens the document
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
        p.unreadableLeftOut = cleaner.unreadableLeftOut();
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
