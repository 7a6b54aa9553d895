/*
 * Reads, checks and writes report layout templates as XML, and finds them on disk or among the
 * built-in layouts. Reader walks one document with QXmlStreamReader into a fresh Report and keeps
 * only the first error it meets. checkTemplate then looks for duplicate item names, geometry the
 * page cannot hold and required items that are missing. parseTemplate runs both and only then
 * hands the result to the caller's Report through replaceLayout, so a failed load never reaches
 * it. templateXml writes the elements and attributes the Reader accepts, leaving out several whose
 * value equals the Reader's default. Built-in layouts are looked up first in a registry filled by
 * registerBuiltInLayout, then in a resource folder, both without regard to case.
 */
#include "Template.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace report {

namespace {

// The root element must carry exactly this format name, and its version must lie from 1 up to
// formatVersion, or Reader::read rejects the file before reading any content.
const QLatin1String formatName("belvok-layout");
constexpr int formatVersion = 1;
const QString resourceFolder = QStringLiteral(":/belvok/layouts");
// More columns than this leave no room for a readable line on any paper we print.
constexpr int maxColumns = 12;
// A column narrower than this holds no text.
constexpr double minColumnWidth = 5;
// Rounding of positions written with a few decimals.
constexpr double tolerance = 0.01;

// A function-local static, so it is built on first use. Keys are stored lower-cased by
// registerBuiltInLayout and looked up the same way, which makes names case-insensitive.
QHash<QString, QByteArray> &registry()
{
    static QHash<QString, QByteArray> layouts; // lower-case name -> XML
    return layouts;
}

struct AlignName
{
    Qt::Alignment flag;
    const char *name;
};
// The table's order fixes the order of names that alignmentText writes: AlignLeft|AlignVCenter
// becomes "left|vcenter" whatever order the flags were combined in.
constexpr AlignName alignNames[] = {
    {Qt::AlignLeft, "left"},     {Qt::AlignRight, "right"},   {Qt::AlignHCenter, "hcenter"},
    {Qt::AlignJustify, "justify"}, {Qt::AlignTop, "top"},     {Qt::AlignBottom, "bottom"},
    {Qt::AlignVCenter, "vcenter"},
};

// Joins the name of each table flag set in `a` with '|'. An alignment with none of these flags
// gives an empty string, which alignmentFromText reads back as no alignment.
QString alignmentText(Qt::Alignment a)
{
    QStringList parts;
    for (const auto &n : alignNames)
        if (a & n.flag)
            parts.append(QString::fromLatin1(n.name));
    return parts.join(u'|');
}

// Splits on '|', trims each part and compares it to the table without regard to case. "Left | TOP"
// gives AlignLeft|AlignTop. An unknown part clears *ok, but the parts that were recognised stay
// set. Empty text gives no flags with *ok true.
Qt::Alignment alignmentFromText(const QString &text, bool *ok)
{
    Qt::Alignment a;
    *ok = true;
    for (const QString &part : text.split(u'|', Qt::SkipEmptyParts)) {
        bool found = false;
        for (const auto &n : alignNames)
            if (part.trimmed().compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
                a |= n.flag;
                found = true;
            }
        *ok = *ok && found;
    }
    return a;
}

// Gives an empty string for any value outside the three cases, and systemFromName never matches an
// empty name.
QString systemName(SystemValue v)
{
    switch (v) {
    case SystemValue::PrintDate:
        return QStringLiteral("printDate");
    case SystemValue::PageNumber:
        return QStringLiteral("pageNumber");
    case SystemValue::PageNofM:
        return QStringLiteral("pageNofM");
    }
    return QString();
}

// Tries the three values in turn against their written names without regard to case. On no match
// `v` is left unchanged and false is returned.
bool systemFromName(const QString &name, SystemValue &v)
{
    for (SystemValue s : {SystemValue::PrintDate, SystemValue::PageNumber, SystemValue::PageNofM})
        if (name.compare(systemName(s), Qt::CaseInsensitive) == 0) {
            v = s;
            return true;
        }
    return false;
}

QString duplexName(Duplex d)
{
    switch (d) {
    case Duplex::None:
        return QStringLiteral("none");
    case Duplex::LongEdge:
        return QStringLiteral("long");
    case Duplex::ShortEdge:
        return QStringLiteral("short");
    }
    return QString();
}

// A missing or empty attribute means no duplex, which matches templateXml leaving the attribute
// out for Duplex::None.
bool duplexFromName(const QString &name, Duplex &d)
{
    if (name.isEmpty()) {
        d = Duplex::None;
        return true;
    }
    for (Duplex v : {Duplex::None, Duplex::LongEdge, Duplex::ShortEdge})
        if (name.compare(duplexName(v), Qt::CaseInsensitive) == 0) {
            d = v;
            return true;
        }
    return false;
}

QString num(double v)
{
    return QString::number(v, 'g', 10);
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Reads one template; errors carry the Turkish text shown to the user.
class Reader
{
public:
    // Each Reader parses one byte array once; `read` consumes the stream, so a second call would
    // start past the root element.
    explicit Reader(const QByteArray &xml)
        : x(xml)
    {
    }

    // Fills `out` and returns false on the first problem, leaving its message in `error`. `out`
    // may be partly filled when false is returned.
    bool read(Report &out);
    // Holds the first failure only: later calls to fail keep it, so the user sees the earliest
    // problem in the file.
    QString error;

private:
    // Returns `def` when the attribute is missing or empty. A value that is not a finite number is
    // recorded as an error and `def` is returned, so reading goes on with a usable value until the
    // caller checks `error`.
    double number(const QString &attr, double def);
    // A size or position in millimetres: a finite number, not below zero.
    double measure(const QString &attr, double def);
    // Only the exact lower-case strings "true", "1", "false" and "0" are accepted. Anything else,
    // "True" included, records an error and returns `def`.
    bool flag(const QString &attr, bool def);
    QString text(const QString &attr) const { return x.attributes().value(attr).toString(); }
    bool fail(const QString &message);
    bool readBand(Report &out);
    bool readItem(Band &band);

    QXmlStreamReader x;
};

// Always returns false, so a caller can write `return fail(...)` to stop. A message is stored only
// while no earlier one is held.
bool Reader::fail(const QString &message)
{
    if (error.isEmpty())
        error = message;
    return false;
}

double Reader::number(const QString &attr, double def)
{
    const QStringView v = x.attributes().value(attr);
    if (v.isEmpty())
        return def;
    bool ok = false;
    const double d = v.toDouble(&ok);
    ok = ok && qIsFinite(d);
    if (!ok)
        fail(QStringLiteral("Şablonda geçersiz sayı: %1=\"%2\" (satır %3).")
                 .arg(attr, v.toString())
                 .arg(x.lineNumber()));
    return ok ? d : def;
}

// A value already rejected by number() returns `def` from it and is not reported twice. Only a
// finite negative number is reported here, and `def` is used in its place.
double Reader::measure(const QString &attr, double def)
{
    const double d = number(attr, def);
    if (d < 0) {
        fail(QStringLiteral("Şablonda eksi ölçü: %1=\"%2\" (satır %3).")
                 .arg(attr, x.attributes().value(attr).toString())
                 .arg(x.lineNumber()));
        return def;
    }
    return d;
}

bool Reader::flag(const QString &attr, bool def)
{
    const QStringView v = x.attributes().value(attr);
    if (v.isEmpty())
        return def;
    if (v == u"true" || v == u"1")
        return true;
    if (v == u"false" || v == u"0")
        return false;
    fail(QStringLiteral("Şablonda geçersiz değer: %1=\"%2\" (satır %3).")
             .arg(attr, v.toString())
             .arg(x.lineNumber()));
    return def;
}

// Every page, region or group element is read in full before `error` is checked, so several bad
// attributes on one element yield only the first message. Bands stop at once through readBand's
// result.
bool Reader::read(Report &out)
{
    const QString notOurs = QStringLiteral("Bu dosya bir belge şablonu değil (biçimi tanınmadı).");
    // readNextStartElement skips the prolog and comments. A different root name or format
    // attribute is refused without reading further.
    if (!x.readNextStartElement() || x.name() != u"report"
        || x.attributes().value(QLatin1String("format")) != formatName)
        return fail(notOurs);
    // A missing or non-numeric version reads as 0 through toInt, so it fails the range check in
    // the same way as a version that is too new.
    const int version = x.attributes().value(QLatin1String("version")).toInt();
    if (version < 1 || version > formatVersion)
        return fail(QStringLiteral("Şablonun sürümü desteklenmiyor: %1.")
                        .arg(x.attributes().value(QLatin1String("version")).toString()));
    out.name = text(QStringLiteral("name"));
    // Child elements may come in any order and may repeat; a second page element overwrites the
    // first. Unknown elements are skipped whole, so their children are never read as content.
    while (x.readNextStartElement()) {
        if (x.name() == u"page") {
            PageSetup &p = out.page;
            const QString size = text(QStringLiteral("size"));
            // A missing size means A4. An unknown size records an error but still lets the rest of
            // the element be read, so that the message is the first one found.
            if (size.compare(u"A3", Qt::CaseInsensitive) == 0)
                p.size = PageSize::A3;
            else if (size.isEmpty() || size.compare(u"A4", Qt::CaseInsensitive) == 0)
                p.size = PageSize::A4;
            else
                fail(QStringLiteral("Şablonda bilinmeyen kağıt boyu: %1.").arg(size));
            // Anything other than exactly "landscape" reads as portrait, including a misspelt
            // value; no error is raised for it.
            p.landscape = text(QStringLiteral("orientation")) == u"landscape";
            p.left = measure(QStringLiteral("left"), p.left);
            p.top = measure(QStringLiteral("top"), p.top);
            p.right = measure(QStringLiteral("right"), p.right);
            p.bottom = measure(QStringLiteral("bottom"), p.bottom);
            // Read as a double so that "2.5" can be refused: floor(2.5) is 2, not 2.5. A missing
            // attribute defaults to 1, which passes the check.
            const double columns = number(QStringLiteral("columns"), 1);
            if (columns < 1 || columns > maxColumns || columns != std::floor(columns))
                fail(QStringLiteral("Şablonda geçersiz sütun sayısı: %1.")
                         .arg(text(QStringLiteral("columns"))));
            else
                p.columns = int(columns);
            p.columnGap = measure(QStringLiteral("columnGap"), 0);
            // Read as a number and cut to an int, then clamped, so a negative value means 0.
            // templateXml writes maxPages only when it is above 0.
            p.maxPages = qMax(0, int(number(QStringLiteral("maxPages"), 0)));
            const QString duplex = text(QStringLiteral("duplex"));
            if (!duplexFromName(duplex, p.duplex))
                fail(QStringLiteral("Şablonda bilinmeyen çift yüz baskı türü: %1.").arg(duplex));
            x.skipCurrentElement();
        } else if (x.name() == u"region") {
            FlowRegion region;
            region.page = int(number(QStringLiteral("page"), 1));
            region.rect = QRectF(measure(QStringLiteral("x"), 0), measure(QStringLiteral("y"), 0),
                                 measure(QStringLiteral("width"), 0),
                                 measure(QStringLiteral("height"), 0));
            // The region is still appended, but the error check after this element stops the read,
            // so a bad region never reaches the caller.
            if (region.page < 1)
                fail(QStringLiteral("Şablonda geçersiz sayfa numarası: %1 (satır %2).")
                         .arg(region.page)
                         .arg(x.lineNumber()));
            out.page.regions.append(region);
            x.skipCurrentElement();
        } else if (x.name() == u"group") {
            Group g;
            g.name = text(QStringLiteral("name"));
            g.field = text(QStringLiteral("field"));
            g.keepTogether = flag(QStringLiteral("keepTogether"), false);
            // A group without a name takes its field as name, so bands can name the group by its
            // field.
            if (g.name.isEmpty())
                g.name = g.field;
            out.groups.append(g);
            x.skipCurrentElement();
        } else if (x.name() == u"band") {
            if (!readBand(out))
                return false;
        } else {
            x.skipCurrentElement();
        }
        // This check is what turns the non-fatal fail calls for page, region and group into a
        // stop.
        if (!error.isEmpty())
            return false;
    }
    // Nothing but comments and blanks may follow the closing element.
    if (!x.hasError() && x.isEndElement()) {
        // Runs only after the loop has left on the root's end element. Comments, processing
        // instructions and whitespace are allowed there; another element or non-blank text is an
        // error.
        while (!x.atEnd()) {
            const QXmlStreamReader::TokenType token = x.readNext();
            if (x.hasError() || token == QXmlStreamReader::StartElement
                || (token == QXmlStreamReader::Characters && !x.isWhitespace()))
                return fail(QStringLiteral("Şablon dosyasının sonunda fazladan içerik var "
                                           "(satır %1).")
                                .arg(x.lineNumber()));
        }
    }
    // Covers malformed XML found inside the loop, where readNextStartElement just returns false,
    // as well as errors found while scanning the tail.
    if (x.hasError())
        return fail(QStringLiteral("Şablon dosyası bozuk: %1 (satır %2).")
                        .arg(x.errorString())
                        .arg(x.lineNumber()));
    // Runs after every element is read, so a band may name a group declared after it in the file.
    // Only group header and footer bands need their group; other kinds may leave it empty or
    // unknown.
    for (const Band &b : std::as_const(out.bands))
        if ((b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter)
            && out.groupIndex(b.group) < 0)
            return fail(QStringLiteral("Şablonda \"%1\" bandının grubu \"%2\" tanımlı değil.")
                            .arg(b.name, b.group));
    return true;
}

// Called with the reader on a band's start element. It reads the attributes, then the item
// children, and leaves the reader on the band's end element.
bool Reader::readBand(Report &out)
{
    Band band;
    band.name = text(QStringLiteral("name"));
    if (!bandKindFromName(text(QStringLiteral("kind")), band.kind))
        return fail(QStringLiteral("Şablonda bilinmeyen band türü: %1 (satır %2).")
                        .arg(text(QStringLiteral("kind")))
                        .arg(x.lineNumber()));
    band.group = text(QStringLiteral("group"));
    band.pipeline = text(QStringLiteral("pipeline"));
    band.height = measure(QStringLiteral("height"), band.height);
    band.visible = flag(QStringLiteral("visible"), true);
    band.stretch = flag(QStringLiteral("stretch"), false);
    // Cut to int and clamped at 0. templateXml writes this attribute only for Fixed bands, and it
    // is read here for any kind.
    band.page = qMax(0, int(number(QStringLiteral("page"), 0)));
    // For example, a group header of group "Customer" with no name gets bandKindName(kind)
    // followed by "Customer".
    if (band.name.isEmpty())
        band.name = bandKindName(band.kind) + band.group;
    // Unknown children are skipped whole; an item that fails stops the band at once, and the band
    // is not appended.
    while (x.readNextStartElement()) {
        if (x.name() == u"item") {
            if (!readItem(band))
                return false;
        } else {
            x.skipCurrentElement();
        }
    }
    out.bands.append(std::move(band));
    // Lets an error from measure or flag on the band's own attributes stop the whole read, even
    // though the band has been appended.
    return error.isEmpty();
}

// The item keeps its constructor defaults for every attribute that is missing, with the exceptions
// below that reset font style flags and visibility.
bool Reader::readItem(Band &band)
{
    Item item;
    item.name = text(QStringLiteral("name"));
    const QString kind = text(QStringLiteral("kind"));
    if (!itemKindFromName(kind, item.kind))
        return fail(QStringLiteral("Şablonda bilinmeyen öğe türü: %1 (satır %2).")
                        .arg(kind)
                        .arg(x.lineNumber()));
    // A name is required because checkTemplate and missingItems identify items by name.
    if (item.name.isEmpty())
        return fail(QStringLiteral("Şablonda adı olmayan bir öğe var (satır %1).")
                        .arg(x.lineNumber()));
    item.rect = QRectF(measure(QStringLiteral("x"), 0), measure(QStringLiteral("y"), 0),
                       measure(QStringLiteral("width"), 0), measure(QStringLiteral("height"), 0));
    item.pipeline = text(QStringLiteral("pipeline"));
    item.field = text(QStringLiteral("field"));
    item.format = text(QStringLiteral("format"));
    item.visible = flag(QStringLiteral("visible"), true);
    item.wordWrap = flag(QStringLiteral("wrap"), false);
    item.shrinkToFit = flag(QStringLiteral("shrink"), false);
    item.lineWidth = measure(QStringLiteral("lineWidth"), item.lineWidth);
    // The family changes only when the attribute is present. templateXml always writes it, so a
    // saved empty family reads back as empty and not as the default.
    if (x.attributes().hasAttribute(QLatin1String("font")))
        item.font.family = text(QStringLiteral("font"));
    item.font.size = number(QStringLiteral("size"), item.font.size);
    // The size must lie in (0, 200]. A bad value is recorded, and the error shows up through the
    // return value of this method.
    if (item.font.size <= 0 || item.font.size > 200)
        fail(QStringLiteral("Şablonda geçersiz yazı boyu: %1 (satır %2).")
                 .arg(text(QStringLiteral("size")))
                 .arg(x.lineNumber()));
    item.font.bold = flag(QStringLiteral("bold"), false);
    item.font.italic = flag(QStringLiteral("italic"), false);
    item.font.underline = flag(QStringLiteral("underline"), false);
    // Only when present: an existing empty "align" gives no alignment flags and no error, which is
    // how templateXml saves an item without alignment.
    if (x.attributes().hasAttribute(QLatin1String("align"))) {
        bool ok = false;
        item.alignment = alignmentFromText(text(QStringLiteral("align")), &ok);
        if (!ok)
            fail(QStringLiteral("Şablonda geçersiz hizalama: %1 (satır %2).")
                     .arg(text(QStringLiteral("align")))
                     .arg(x.lineNumber()));
    }
    if (x.attributes().hasAttribute(QLatin1String("system"))
        && !systemFromName(text(QStringLiteral("system")), item.system))
        fail(QStringLiteral("Şablonda bilinmeyen sistem değeri: %1 (satır %2).")
                 .arg(text(QStringLiteral("system")))
                 .arg(x.lineNumber()));
    // The first element of the same name wins only in the sense of order; a later text or image
    // element overwrites an earlier one.
    while (x.readNextStartElement()) {
        if (x.name() == u"text")
            item.text = x.readElementText();
        else if (x.name() == u"image")
            item.imageData = QByteArray::fromBase64(x.readElementText().toLatin1());
        else
            x.skipCurrentElement();
    }
    band.items.append(std::move(item));
    // Propagates errors from any attribute check above, although the item itself has already been
    // added to the band.
    return error.isEmpty();
}

} // namespace

namespace {

// These band kinds flow in the page's columns, so their items are measured against a column's
// width rather than the full body width.
bool isColumnBand(BandKind kind)
{
    return kind == BandKind::GroupHeader || kind == BandKind::Detail
        || kind == BandKind::GroupFooter;
}

// One decimal for messages: 56.666 is shown as "56.7".
QString mm(double v)
{
    return QString::number(v, 'f', 1);
}

// What the engine cannot honour: a page whose margins leave no room, columns too narrow to
// hold text, bands taller than the room a page gives them and items past the paper's edge.
QString geometryProblem(const Report &r)
{
    // Returns the first problem as a message or an empty string. Every check uses the page's paper
    // size minus the margins, read in millimetres.
    const PageSetup &p = r.page;
    const QSizeF paper = p.paperSize();
    const double bodyWidth = paper.width() - p.left - p.right;
    const double printable = paper.height() - p.top - p.bottom;
    if (bodyWidth <= 0 || printable <= 0)
        return QStringLiteral("Şablonun kenar boşlukları kağıttan büyük.");
    // A column count below 1 is treated as 1 so that the division below never runs on zero
    // columns.
    const int columns = qMax(1, p.columns);
    // The gaps lie only between columns. For example, a 180 mm body with 3 columns and a 5 mm gap
    // gives (180 - 2 * 5) / 3 = 56.67 mm per column.
    const double columnWidth = (bodyWidth - (columns - 1) * p.columnGap) / columns;
    if (columnWidth < minColumnWidth)
        return QStringLiteral("Şablonda geçersiz sütun sayısı: %1 (sütunlar %2 mm'den dar).")
            .arg(columns)
            .arg(mm(minColumnWidth));
    // Page header and footer bands share every page, so their heights are added up and compared
    // with the printable height as a whole.
    double pageBands = 0;
    for (const Band &b : r.bands)
        if (b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter)
            pageBands += b.height;
    if (pageBands > printable + tolerance)
        return QStringLiteral("Şablonda sayfa üst ve alt bantları (%1 mm) sayfadan uzun (%2 mm).")
            .arg(mm(pageBands), mm(printable));
    for (const Band &b : r.bands) {
        // Fixed content lies anywhere within the margins of its page, beside the flow.
        const bool pageBand = b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter
            || b.kind == BandKind::Fixed;
        // Flowing bands get only what the header and footer leave. For example, with 257 mm
        // printable and 30 mm of page bands, a detail band may be up to 227 mm, while a fixed band
        // may be up to 257 mm.
        const double room = pageBand ? printable : printable - pageBands;
        // Headers and footers are skipped here because the sum above already covers them. The
        // tolerance absorbs rounding from positions saved with a few decimals.
        if (b.kind != BandKind::PageHeader && b.kind != BandKind::PageFooter
            && b.height > room + tolerance)
            return QStringLiteral("Şablonda \"%1\" bandı (%2 mm) sayfaya sığmıyor: sayfada %3 mm "
                                  "yer var.")
                .arg(b.name, mm(b.height), mm(room));
        // Past the right edge is off the paper (or over the next column); fixed content also
        // must not run below the margins. Below a flowing band's own bottom an item only
        // reaches into the next band, which a layout may mean.
        const double width = isColumnBand(b.kind) ? columnWidth : bodyWidth;
        // Only the right edge is checked for every band. The bottom is checked only for fixed
        // bands, against the printable height rather than the band's own height.
        for (const Item &i : b.items)
            if (i.rect.right() > width + tolerance
                || (b.kind == BandKind::Fixed && i.rect.bottom() > printable + tolerance))
                return QStringLiteral("Şablonda \"%1\" öğesi \"%2\" bandının dışına taşıyor "
                                      "(bant %3 x %4 mm).")
                    .arg(i.name, b.name, mm(width),
                         mm(b.kind == BandKind::Fixed ? printable : b.height));
    }
    return QString();
}

} // namespace

// Checks run in a fixed order, and only the first problem found becomes the message: duplicate
// item names, then geometry, then required items missing. `error` is written only on failure; a
// null `error` is allowed.
bool checkTemplate(const Report &report, QString *error, const QStringList &required)
{
    QString message;
    QStringList seen;
    // Names are compared without regard to case, so "Total" and "total" count as duplicates. Each
    // name is checked against all earlier ones.
    for (const QString &n : report.itemNames()) {
        if (seen.contains(n, Qt::CaseInsensitive)) {
            message = QStringLiteral("Şablonda aynı adı taşıyan iki öğe var: %1.").arg(n);
            break;
        }
        seen.append(n);
    }
    // Geometry is looked at only when the names are unique, so the first message stays the one the
    // user sees.
    if (message.isEmpty())
        message = geometryProblem(report);
    const QStringList missing = report.missingItems(required);
    if (message.isEmpty() && !missing.isEmpty())
        message = QStringLiteral("Şablonda bu belgenin gerektirdiği öğeler yok: %1.")
                      .arg(missing.join(QStringLiteral(", ")));
    if (!message.isEmpty() && error)
        *error = message;
    return message.isEmpty();
}

// Parses into a local Report, so `out` changes only when both reading and checking succeed.
// checkTemplate's return value is not needed because an empty message already means success.
bool parseTemplate(const QByteArray &xml, Report &out, QString *error, const QStringList &required)
{
    Report parsed;
    Reader reader(xml);
    QString message;
    if (!reader.read(parsed))
        message = reader.error;
    else
        checkTemplate(parsed, &message, required);
    if (!message.isEmpty()) {
        if (error)
            *error = message;
        return false;
    }
    out.replaceLayout(parsed);
    return true;
}

namespace {

bool readTemplateFile(const QString &fileName, QByteArray &xml, QString *error)
{
    // findFileNoCase may return another spelling of the name, but messages use the name as the
    // caller gave it.
    QFile file(findFileNoCase(fileName));
    if (!file.exists()) {
        if (error)
            *error = QStringLiteral("\"%1\" şablon dosyası bulunamadı.").arg(fileName);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("\"%1\" şablon dosyası okunamadı: %2")
                         .arg(fileName, file.errorString());
        return false;
    }
    xml = file.readAll();
    return true;
}

} // namespace

// Attributes are written in the order the Reader does not depend on; page, regions and groups come
// before bands, and each band holds its items.
QByteArray templateXml(const Report &report)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("report"));
    w.writeAttribute(QStringLiteral("format"), formatName);
    w.writeAttribute(QStringLiteral("version"), QString::number(formatVersion));
    if (!report.name.isEmpty())
        w.writeAttribute(QStringLiteral("name"), report.name);
    const PageSetup &p = report.page;
    // writeEmptyElement leaves the element open for attributes until the next element is started,
    // so the attributes below belong to it.
    w.writeEmptyElement(QStringLiteral("page"));
    w.writeAttribute(QStringLiteral("size"), p.size == PageSize::A3 ? QStringLiteral("A3") : QStringLiteral("A4"));
    w.writeAttribute(QStringLiteral("orientation"), p.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    w.writeAttribute(QStringLiteral("left"), num(p.left));
    w.writeAttribute(QStringLiteral("top"), num(p.top));
    w.writeAttribute(QStringLiteral("right"), num(p.right));
    w.writeAttribute(QStringLiteral("bottom"), num(p.bottom));
    w.writeAttribute(QStringLiteral("columns"), QString::number(p.columns));
    w.writeAttribute(QStringLiteral("columnGap"), num(p.columnGap));
    // Left out at 0, which the Reader reads back as 0 through its default.
    if (p.maxPages > 0)
        w.writeAttribute(QStringLiteral("maxPages"), QString::number(p.maxPages));
    if (p.duplex != Duplex::None)
        w.writeAttribute(QStringLiteral("duplex"), duplexName(p.duplex));
    for (const FlowRegion &region : p.regions) {
        w.writeEmptyElement(QStringLiteral("region"));
        w.writeAttribute(QStringLiteral("page"), QString::number(region.page));
        w.writeAttribute(QStringLiteral("x"), num(region.rect.x()));
        w.writeAttribute(QStringLiteral("y"), num(region.rect.y()));
        w.writeAttribute(QStringLiteral("width"), num(region.rect.width()));
        w.writeAttribute(QStringLiteral("height"), num(region.rect.height()));
    }
    for (const Group &g : report.groups) {
        w.writeEmptyElement(QStringLiteral("group"));
        w.writeAttribute(QStringLiteral("name"), g.name);
        w.writeAttribute(QStringLiteral("field"), g.field);
        w.writeAttribute(QStringLiteral("keepTogether"), boolText(g.keepTogether));
    }
    // A default-constructed item supplies the line width the Reader falls back to, so a width
    // equal to it can be left out and read back unchanged.
    const Item defaults;
    for (const Band &b : report.bands) {
        w.writeStartElement(QStringLiteral("band"));
        w.writeAttribute(QStringLiteral("name"), b.name);
        w.writeAttribute(QStringLiteral("kind"), bandKindName(b.kind));
        if (!b.group.isEmpty())
            w.writeAttribute(QStringLiteral("group"), b.group);
        if (!b.pipeline.isEmpty())
            w.writeAttribute(QStringLiteral("pipeline"), b.pipeline);
        w.writeAttribute(QStringLiteral("height"), num(b.height));
        w.writeAttribute(QStringLiteral("visible"), boolText(b.visible));
        w.writeAttribute(QStringLiteral("stretch"), boolText(b.stretch));
        // Only fixed bands save their page; for other kinds the Reader's default of 0 is used on
        // reading.
        if (b.kind == BandKind::Fixed)
            w.writeAttribute(QStringLiteral("page"), QString::number(b.page));
        for (const Item &i : b.items) {
            w.writeStartElement(QStringLiteral("item"));
            w.writeAttribute(QStringLiteral("name"), i.name);
            w.writeAttribute(QStringLiteral("kind"), itemKindName(i.kind));
            w.writeAttribute(QStringLiteral("x"), num(i.rect.x()));
            w.writeAttribute(QStringLiteral("y"), num(i.rect.y()));
            w.writeAttribute(QStringLiteral("width"), num(i.rect.width()));
            w.writeAttribute(QStringLiteral("height"), num(i.rect.height()));
            if (!i.pipeline.isEmpty())
                w.writeAttribute(QStringLiteral("pipeline"), i.pipeline);
            if (!i.field.isEmpty())
                w.writeAttribute(QStringLiteral("field"), i.field);
            if (!i.format.isEmpty())
                w.writeAttribute(QStringLiteral("format"), i.format);
            if (i.kind == ItemKind::SystemValue)
                w.writeAttribute(QStringLiteral("system"), systemName(i.system));
            // Always written, even when empty, because the Reader only replaces the family when
            // the attribute is present.
            w.writeAttribute(QStringLiteral("font"), i.font.family);
            w.writeAttribute(QStringLiteral("size"), num(i.font.size));
            if (i.font.bold)
                w.writeAttribute(QStringLiteral("bold"), boolText(true));
            if (i.font.italic)
                w.writeAttribute(QStringLiteral("italic"), boolText(true));
            if (i.font.underline)
                w.writeAttribute(QStringLiteral("underline"), boolText(true));
            // Always written, even as an empty string, which the Reader reads back as no alignment
            // flags and no error.
            w.writeAttribute(QStringLiteral("align"), alignmentText(i.alignment));
            if (i.wordWrap)
                w.writeAttribute(QStringLiteral("wrap"), boolText(true));
            if (i.shrinkToFit)
                w.writeAttribute(QStringLiteral("shrink"), boolText(true));
            if (!i.visible)
                w.writeAttribute(QStringLiteral("visible"), boolText(false));
            if (i.lineWidth != defaults.lineWidth)
                w.writeAttribute(QStringLiteral("lineWidth"), num(i.lineWidth));
            if (!i.text.isEmpty())
                w.writeTextElement(QStringLiteral("text"), i.text);
            if (!i.imageData.isEmpty())
                w.writeTextElement(QStringLiteral("image"), QString::fromLatin1(i.imageData.toBase64()));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// An exact match wins. Otherwise the first file in the directory listing whose name differs only
// in case is returned, hidden files included. When nothing matches, the name comes back unchanged,
// so callers get the usual "not found" behaviour.
QString findFileNoCase(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.exists())
        return fileName;
    const QDir dir = info.dir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return fileName;
}

// Reading and parsing failures come back with the file name in front of the message. `report` is
// changed only on success.
bool loadTemplate(Report &report, const QString &fileName, QString *error,
                  const QStringList &required)
{
    QByteArray xml;
    if (!readTemplateFile(fileName, xml, error))
        return false;
    QString message;
    if (!parseTemplate(xml, report, &message, required)) {
        if (error)
            *error = QStringLiteral("\"%1\": %2").arg(fileName, message);
        return false;
    }
    return true;
}

// Unlike loadTemplate, a template with geometry problems or missing required items still loads so
// it can be corrected in an editor. That problem goes to `problem`, which is set to an empty
// string when there is none.
bool loadTemplateForEditing(Report &report, const QString &fileName, QString *error,
                            QString *problem, const QStringList &required)
{
    QByteArray xml;
    if (!readTemplateFile(fileName, xml, error))
        return false;
    Report parsed;
    Reader reader(xml);
    if (!reader.read(parsed)) {
        if (error)
            *error = QStringLiteral("\"%1\": %2").arg(fileName, reader.error);
        return false;
    }
    QString message;
    // The result is not needed: an empty message means the template passed every check.
    checkTemplate(parsed, &message, required);
    // This prefix is the start of the duplicate-name message in checkTemplate, so the two texts
    // must be changed together. Duplicate names are the one check failure that refuses editing.
    if (message.startsWith(QStringLiteral("Şablonda aynı adı taşıyan"))) {
        if (error)
            *error = QStringLiteral("\"%1\": %2").arg(fileName, message);
        return false;
    }
    if (problem)
        *problem = message;
    report.replaceLayout(parsed);
    return true;
}

// A file that exists under another case spelling is overwritten rather than a second file made
// next to it.
bool saveTemplate(const Report &report, const QString &fileName, QString *error)
{
    QSaveFile file(findFileNoCase(fileName));
    // Short-circuit order matters: a failed open or write skips commit, and an uncommitted
    // QSaveFile is discarded, so the existing file on disk is not replaced by a partial one.
    if (!file.open(QIODevice::WriteOnly) || file.write(templateXml(report)) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("\"%1\" şablon dosyası kaydedilemedi: %2")
                         .arg(fileName, file.errorString());
        return false;
    }
    return true;
}

// A second registration with a name that differs only in case replaces the first.
void registerBuiltInLayout(const QString &fileName, const QByteArray &xml)
{
    registry().insert(fileName.toLower(), xml);
}

// The registry is looked at first, so a registered layout hides a resource file of the same name.
// An empty result means no layout was found.
QByteArray builtInLayout(const QString &fileName)
{
    const auto it = registry().constFind(fileName.toLower());
    if (it != registry().constEnd())
        return it.value();
    // A matching file that cannot be opened does not end the search; the loop goes on to the
    // remaining files.
    QDirIterator files(resourceFolder, QDir::Files);
    while (files.hasNext()) {
        files.next();
        if (files.fileName().compare(fileName, Qt::CaseInsensitive) == 0) {
            QFile f(files.filePath());
            if (f.open(QIODevice::ReadOnly))
                return f.readAll();
        }
    }
    return QByteArray();
}

QStringList builtInLayoutNames()
{
    // Registry keys come out lower-cased, while resource names keep their own case. A resource is
    // added only when no name equal to it without regard to case is already listed.
    QStringList names = registry().keys();
    QDirIterator files(resourceFolder, QDir::Files);
    while (files.hasNext()) {
        files.next();
        if (!names.contains(files.fileName(), Qt::CaseInsensitive))
            names.append(files.fileName());
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool loadBuiltInLayout(Report &report, const QString &fileName, QString *error,
                       const QStringList &required)
{
    const QByteArray xml = builtInLayout(fileName);
    // An empty byte array counts as "no such layout", including one registered as empty, because
    // builtInLayout uses empty to mean not found.
    if (xml.isEmpty()) {
        if (error)
            *error = QStringLiteral("\"%1\" adlı yerleşik belge şekli yok.").arg(fileName);
        return false;
    }
    QString message;
    if (!parseTemplate(xml, report, &message, required)) {
        if (error)
            *error = QStringLiteral("\"%1\": %2").arg(fileName, message);
        return false;
    }
    return true;
}

} // namespace report
