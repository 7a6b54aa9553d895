#include "PastedText.h"

#include "Cascade.h"
#include "HtmlTree.h"
#include "ListMarkers.h"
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
#include <optional>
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

// Blocks to a browser that Qt's import does not know (it would run their text into the next):
// written as <div>.
const QSet<QString> &unknownBlocks()
{
    static const QSet<QString> names = {
        QStringLiteral("article"), QStringLiteral("aside"),   QStringLiteral("details"),
        QStringLiteral("dialog"),  QStringLiteral("dir"),     QStringLiteral("fieldset"),
        QStringLiteral("figcaption"), QStringLiteral("figure"), QStringLiteral("footer"),
        QStringLiteral("form"),    QStringLiteral("header"),  QStringLiteral("hgroup"),
        QStringLiteral("legend"),  QStringLiteral("main"),    QStringLiteral("menu"),
        QStringLiteral("nav"),     QStringLiteral("search"),  QStringLiteral("section"),
        QStringLiteral("summary"), QStringLiteral("listing"), QStringLiteral("xmp"),
    };
    return names;
}

bool isBlockToQt(const QString &name)
{
    static const QSet<QString> names = {
        QStringLiteral("p"),     QStringLiteral("div"),     QStringLiteral("h1"),
        QStringLiteral("h2"),    QStringLiteral("h3"),      QStringLiteral("h4"),
        QStringLiteral("h5"),    QStringLiteral("h6"),      QStringLiteral("ul"),
        QStringLiteral("ol"),    QStringLiteral("li"),      QStringLiteral("table"),
        QStringLiteral("blockquote"), QStringLiteral("pre"), QStringLiteral("dl"),
        QStringLiteral("dd"),    QStringLiteral("dt"),      QStringLiteral("center"),
        QStringLiteral("address"), QStringLiteral("hr"),
    };
    return names.contains(name) || unknownBlocks().contains(name);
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
struct ListCounter
{
    int next = 1;
    int step = 1; // -1 in a reversed list
};

struct Showing
{
    bool displayedA = true;
    bool displayedB = true;
    bool visibleA = true;
    bool visibleB = true;
    bool noSizeA = false; // the text's font size is 0
    bool noSizeB = false;

    bool shownA() const { return displayedA && visibleA; }
    bool shownB() const { return displayedB && visibleB; }

    // Lists: the inherited list-style-type, how many lists enclose, the nearest one's count.
    QString listStyle = QStringLiteral("disc");
    int lists = 0;
    ListCounter *counter = nullptr;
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
    QString m_marker; // a list item's marker, written before its first text
    ListCounter m_documentCounter; // for items in no list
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

// The display that wins; "revert" gives a browser's own.
const html::Applied *displayWinner(const QVector<html::Applied> &applied, bool withUncertain)
{
    const html::Applied *display = winner(applied, u"display", withUncertain);
    const QString d = keyword(display);
    if (d != u"revert" && d != u"revert-layer")
        return display;
    for (auto it = applied.crbegin(); it != applied.crend(); ++it)
        if (it->userAgent && it->declaration.property == u"display")
            return &*it;
    return nullptr;
}

// The last of either property that applies.
const html::Applied *winnerOf(const QVector<html::Applied> &applied, QStringView property,
                              QStringView shorthand, bool withUncertain)
{
    for (auto it = applied.crbegin(); it != applied.crend(); ++it)
        if ((it->declaration.property == property || it->declaration.property == shorthand)
            && (withUncertain || !uncertain(*it)))
            return &*it;
    return nullptr;
}

// A length, percentage or number that is zero ("0", "0px", "0.0%").
bool isZero(QStringView value)
{
    qsizetype end = 0;
    auto numeric = [&](qsizetype i) {
        const QChar c = value.at(i);
        return c.isDigit() || c == u'.' || (i == 0 && (c == u'+' || c == u'-'));
    };
    while (end < value.size() && numeric(end))
        ++end;
    bool ok = false;
    const double number = value.left(end).toDouble(&ok);
    const QStringView unit = value.mid(end);
    for (const QChar c : unit)
        if (!((c >= u'a' && c <= u'z') || c == u'%'))
            return false;
    return ok && number == 0;
}

// Whether a font size is 0: `font-size`, or the size in the `font` shorthand ("0/0 a").
bool hasNoSize(const html::Applied &a, bool parentHasNone)
{
    QString size = a.declaration.value.trimmed().toLower();
    if (a.declaration.property == u"font") {
        QString found;
        for (const QString &token : html::splitOnSpace(size)) {
            const QString t = token.section(u'/', 0, 0);
            static const QStringList keywords = {
                QStringLiteral("xx-small"), QStringLiteral("x-small"), QStringLiteral("small"),
                QStringLiteral("medium"), QStringLiteral("large"), QStringLiteral("x-large"),
                QStringLiteral("xx-large"), QStringLiteral("xxx-large"), QStringLiteral("larger"),
                QStringLiteral("smaller")};
            if (keywords.contains(t) || (!t.isEmpty() && (t.at(0).isDigit() || t.at(0) == u'.')
                                         && (isZero(t) || !t.back().isDigit()))) {
                found = t;
                break;
            }
        }
        if (size == u"inherit" || size == u"unset")
            return parentHasNone;
        size = found;
    }
    if (size.isEmpty() || size == u"initial")
        return false;
    if (size == u"inherit" || size == u"unset" || size == u"revert" || size == u"revert-layer"
        || size == u"larger" || size == u"smaller")
        return parentHasNone;
    if (isZero(size))
        return true;
    // Sizes relative to the parent's are 0 where the parent's is.
    for (const QStringView unit : {u"em", u"%", u"ex", u"ch", u"cap", u"ic"})
        if (size.endsWith(unit) && !size.endsWith(u"rem")
            && (size.at(0).isDigit() || size.at(0) == u'.'))
            return parentHasNone;
    return false;
}

bool hasNoOpacity(const html::Applied *a)
{
    return a && isZero(a->declaration.value.trimmed().toLower());
}

// Writes a node (when `writing`) and tells whether it wrote text that shows. It calls itself
// once a level: the tree is no deeper than its builder's bound (HtmlTree.cpp).
bool HtmlCleaner::node(const html::Node &n, const Showing &parent, bool writing, QString *out)
{
    if (n.isText()) {
        const bool shownA = parent.shownA() && !parent.noSizeA;
        const bool shownB = parent.shownB() && !parent.noSizeB;
        if (shownA != shownB && !isBlank(n.text))
            m_unreadable = true;
        if (!(writing && shownA && shownB))
            return false;
        if (!m_marker.isEmpty() && !isBlank(n.text)) {
            text(m_marker, out);
            m_marker.clear();
        }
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
        const html::Applied *display = displayWinner(applied, withUncertain);
        const QString d = keyword(display);
        // A value that cannot be read hides, but only in the decision with uncertain ones.
        if (display && (d == u"none" || !isKeywords(d)))
            displayed = false;
        // Nothing in an element of opacity 0 shows, whatever it says of itself.
        if (hasNoOpacity(winner(applied, u"opacity", withUncertain)))
            displayed = false;
        bool &noSize = withUncertain ? s.noSizeA : s.noSizeB;
        if (const html::Applied *size = winnerOf(applied, u"font-size", u"font", withUncertain))
            noSize = hasNoSize(*size, noSize);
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
    // Lists: the type of their markers, and their count.
    std::optional<ListCounter> counter;
    const bool list = n.name == u"ol" || n.name == u"ul" || n.name == u"menu" || n.name == u"dir";
    QString listStyle;
    if (const html::Applied *style =
            winnerOf(applied, u"list-style-type", u"list-style", false); style && !style->userAgent)
        listStyle = html::listStyleType(style->declaration.property, style->declaration.value);
    if (listStyle == u"initial")
        listStyle = QStringLiteral("disc");
    if (listStyle.isEmpty() || listStyle == u"revert" || listStyle == u"revert-layer") {
        listStyle = html::listTypeAttribute(n);
        if (listStyle.isEmpty() && n.name == u"ol")
            listStyle = QStringLiteral("decimal");
        else if (listStyle.isEmpty() && list)
            listStyle = parent.lists == 0 ? QStringLiteral("disc")
                : parent.lists == 1       ? QStringLiteral("circle")
                                          : QStringLiteral("square");
    }
    if (!listStyle.isEmpty() && listStyle != u"inherit" && listStyle != u"unset")
        s.listStyle = listStyle;
    if (list) {
        counter.emplace();
        if (n.hasAttribute(u"reversed")) {
            counter->step = -1;
            counter->next = 0;
            for (const auto &child : n.children)
                counter->next += child->name == u"li" ? 1 : 0;
        }
        bool ok = false;
        const int start = n.attribute(u"start").trimmed().toInt(&ok);
        if (ok && n.name == u"ol")
            counter->next = start;
        s.counter = &*counter;
        ++s.lists;
    }
    const QString markerBefore = m_marker;
    if (s.displayedA && s.displayedB
        && keyword(displayWinner(applied, false)).contains(u"list-item")) {
        ListCounter &c = parent.counter ? *parent.counter : m_documentCounter;
        bool ok = false;
        int value = n.name == u"li" ? n.attribute(u"value").trimmed().toInt(&ok) : 0;
        if (!ok)
            value = c.next;
        c.next = value + c.step;
        if (s.visibleA && s.visibleB)
            m_marker += html::listMarker(s.listStyle, value);
    }

    // The element is written before what it holds and taken back if it is left out, so that
    // each character is written once however deep the tree.
    const qsizetype start = out->size();
    const QString tag = unknownBlocks().contains(n.name) ? QStringLiteral("div") : n.name;
    if (write) {
        *out += u'<' + tag;
        for (const auto &[name, value] : n.attributes)
            if (name != u"style" && name != u"class" && name != u"id" && name != u"hidden")
                *out += u' ' + name + QStringLiteral("=\"") + escaped(value) + u'"';
        QString style;
        for (const html::Applied &a : applied) {
            if (a.userAgent || uncertain(a) || decidesShowing(a.declaration.property))
                continue;
            // A size of 0 hid the text it applies to; Qt's import cannot take it.
            const QString &property = a.declaration.property;
            if ((property == u"font-size" || property == u"font") && hasNoSize(a, false))
                continue;
            style += a.declaration.property + u':' + a.declaration.value + u';';
        }
        const html::Applied *display = winner(applied, u"display", false);
        if (display && !display->userAgent && keyword(display) != u"none")
            style += QStringLiteral("display:") + keyword(display) + u';';
        if (!style.isEmpty())
            *out += QStringLiteral(" style=\"") + escaped(style) + u'"';
        *out += u'>';
    }
    bool wroteText = false;
    // A closed <details> shows its first <summary> only.
    const html::Node *summary = nullptr;
    const bool closedDetails = n.name == u"details" && !n.hasAttribute(u"open");
    if (closedDetails)
        for (const auto &child : n.children)
            if (child->name == u"summary") {
                summary = child.get();
                break;
            }
    Showing hidden = s;
    hidden.displayedA = hidden.displayedB = false;
    // Qt's import runs text that follows a block into that block: such text is put in a
    // block of its own, as a browser shows it.
    qsizetype wrapAt = -1;
    bool wrapText = false;
    bool afterBlock = false;
    auto endRun = [&] {
        if (wrapAt >= 0 && wrapText)
            *out += QStringLiteral("</div>");
        else if (wrapAt >= 0)
            out->remove(wrapAt, 5);
        wrapAt = -1;
        wrapText = false;
    };
    for (const auto &child : n.children) {
        const bool shows = !closedDetails || child.get() == summary;
        const bool block = isBlockToQt(child->name);
        if (block) {
            endRun();
        } else if (write && afterBlock && wrapAt < 0) {
            wrapAt = out->size();
            *out += QStringLiteral("<div>");
        }
        const bool wrote = node(*child, shows ? s : hidden, write && shows, out);
        wrapText = wrapText || (wrapAt >= 0 && wrote);
        afterBlock = afterBlock || block;
        wroteText = wrote || wroteText;
    }
    endRun();
    if (m_marker.size() > markerBefore.size())
        m_marker = markerBefore; // an item without text: its marker goes with it
    // What does not show is left out whole, unless something inside it shows.
    if (!write || (!shown && !wroteText)) {
        out->truncate(start);
        return false;
    }
    if (voidElements().contains(n.name))
        return wroteText;
    *out += QStringLiteral("</") + tag + u'>';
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
