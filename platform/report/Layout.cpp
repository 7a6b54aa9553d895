#include "PageModel.h"

#include "Errors.h"
#include "Format.h"
#include "Pipeline.h"
#include "Rtf.h"
#include "ShrinkToFit.h"
#include "TextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QTextDocument>
#include <optional>

namespace report {

namespace {

bool isColumnBand(BandKind kind)
{
    return kind == BandKind::GroupHeader || kind == BandKind::Detail
        || kind == BandKind::GroupFooter;
}

class Engine
{
public:
    Engine(Report &report, const data::FailureWatch &watch)
        : r(report)
        , m_watch(watch)
    {
    }

    PageModel run();
    // Why a pipeline whose rows the pages show could not be read; empty when all were read.
    QString failedPipelineRead() const;

private:
    struct Pending
    {
        int page;
        int item;
        QString format;
    };
    // A band's items positioned relative to the band, before placing.
    struct Built
    {
        QVector<PageItem> items;
        QVector<QString> pageFormats; // "page n of m" format per item, empty when none
        double height = 0;
    };

    void newPage();
    void finishPage();
    // False when the band found no room within the page limit (it is then not printed).
    bool flow(Band *band, int row);
    void runHook(Band &band, int row);
    void placeFixedBands();
    bool canAddPage() const { return r.page.maxPages <= 0 || m.pages.size() < r.page.maxPages; }
    bool onLastPage() const { return r.page.maxPages > 0 && m.pages.size() >= r.page.maxPages; }
    // On the last page the flowing bands leave room for the summary.
    double summaryReserve();
    Built buildItems(Band &band, int row);
    void shrink(PageItem &pi, const Item &item);
    double fitText(PageItem &item, bool stretch);
    static void pushDown(Built &built, const QVector<double> &growth);
    double footerHeight();
    double columnX(BandKind kind) const;
    // False when the page limit leaves no further page.
    bool nextColumnOrPage(BandKind kind);
    bool flowSplit(BandKind kind, Built &built);
    double findCut(const Built &built, double cut) const;
    double lineBoundary(const PageItem &item, double cut) const;
    std::pair<PageItem, PageItem> splitItem(const PageItem &item, double cut) const;
    PageItem makeItem(const Item &item, int row);
    QVariant fieldValue(const Item &item, int row);
    QStringList linesOf(const QString &text, int font, double widthMm);
    double linesHeight(int font, int lines);
    QImage decodeImage(const QByteArray &bytes);
    void place(Built &built, double x, double y);
    double bodyBottom() const { return m_bodyBottom; }
    double groupHeightEstimate(int group, int row) const;
    QVariant groupKey(int group, int row) const;

    Report &r;
    const data::FailureWatch &m_watch;
    bool m_readFailed = false;
    QSet<const Pipeline *> m_read;
    PageModel m;
    Pipeline *m_detail = nullptr;
    QString m_detailName;
    // The flow area of the current page: the body, or the page's region.
    bool m_hasFlow = true;
    double m_flowLeft = 0;
    double m_colWidth = 0;
    double m_reserve = -1; // summary height, measured once
    double m_bodyBottom = 0;
    double m_colTop = 0;
    double m_y = 0;
    int m_col = 0;
    int m_lastRow = -1;
    bool m_titleDone = false;
    bool m_pageOpen = false;
    QDateTime m_printDate;
    QVector<Pending> m_pending;
    QHash<quintptr, std::pair<QByteArray, QImage>> m_images; // keeps the bytes alive

    // Looked up once per layout rather than once per item and row.
    struct FieldRef
    {
        QString field;
        QString pipeline;
        Pipeline *source = nullptr;
        int column = -1;
        bool detail = false;
    };
    QHash<const Item *, FieldRef> m_fields;
    QVector<int> m_groupColumns;
    QHash<const Band *, BandHook> m_hooks;
    // Per font: line metrics and the advances of the characters met so far (px at the
    // measuring resolution), for telling cheaply that a text fits on one line.
    struct FontCache
    {
        double spacing = -1;
        double height = -1;
        QHash<char16_t, double> advances;
    };
    QVector<FontCache> m_fontCache;
    FontCache &fontCache(int font);
};

PageModel Engine::run()
{
    const QSizeF paper = r.page.paperSize();
    m.paperSize = paper;
    m.size = r.page.size;
    m.landscape = r.page.landscape;
    m.duplex = r.page.duplex;
    m.title = r.name;
    m_printDate = r.printDate.isValid() ? r.printDate : QDateTime::currentDateTime();

    Band *detailBand = r.band(BandKind::Detail);
    if (detailBand && !detailBand->pipeline.isEmpty()) {
        m_detailName = detailBand->pipeline;
        m_detail = r.pipeline(m_detailName);
    }
    int rows = 0;
    if (detailBand)
        rows = m_detail ? m_detail->rowCount() : (detailBand->pipeline.isEmpty() ? 1 : 0);

    for (const Group &g : std::as_const(r.groups))
        m_groupColumns.append(m_detail ? m_detail->column(g.field) : -1);
    QVector<Band *> headers, footers;
    for (const Group &g : std::as_const(r.groups)) {
        headers.append(r.band(BandKind::GroupHeader, g.name));
        footers.append(r.band(BandKind::GroupFooter, g.name));
    }
    const int groupCount = int(r.groups.size());

    newPage();
    bool stopped = false;
    for (int row = 0; row < rows && !stopped; ++row) {
        // Where the row starts, to take back its group headers when its detail finds no room.
        const int markPage = int(m.pages.size());
        const int markItems = int(m.pages.last().items.size());
        const int markPending = int(m_pending.size());
        const double markY = m_y;
        const int markCol = m_col;
        int level = groupCount;
        if (row == 0) {
            level = 0;
        } else {
            for (int g = 0; g < groupCount; ++g)
                if (groupKey(g, row) != groupKey(g, row - 1)) {
                    level = g;
                    break;
                }
            for (int g = groupCount - 1; g >= level && !stopped; --g)
                stopped = !flow(footers.at(g), row - 1);
        }
        for (int g = level; g < groupCount && !stopped; ++g) {
            if (r.groups.at(g).keepTogether && m_y > m_colTop) {
                const double need = groupHeightEstimate(g, row);
                if (m_y + need > bodyBottom() && need <= bodyBottom() - m_colTop) {
                    if (m_col + 1 < qMax(1, r.page.columns)) {
                        ++m_col;
                        m_y = m_colTop;
                    } else if (canAddPage()) {
                        newPage();
                    }
                }
            }
            stopped = !flow(headers.at(g), row);
        }
        if (!stopped)
            stopped = !flow(detailBand, row);
        if (stopped) {
            m.omittedRows = rows - row;
            if (int(m.pages.size()) == markPage) {
                m.pages.last().items.resize(markItems);
                m_pending.resize(markPending);
                m_y = markY;
                m_col = markCol;
            }
            break;
        }
        m_lastRow = row;
    }
    for (int g = groupCount - 1; g >= 0 && rows > 0 && !stopped; --g)
        flow(footers.at(g), rows - 1);
    if (Band *summary = r.band(BandKind::Summary)) {
        if (m_col > 0 && canAddPage())
            newPage();
        flow(summary, m_lastRow);
    }
    // A page that holds fixed content is printed even when the flow ended before it.
    int fixedPages = 0;
    for (const Band &b : std::as_const(r.bands))
        if (b.kind == BandKind::Fixed)
            fixedPages = qMax(fixedPages, b.page);
    while (m.pages.size() < fixedPages && canAddPage())
        newPage();
    finishPage();

    const QString total = QString::number(m.pages.size());
    for (const Pending &p : std::as_const(m_pending)) {
        QString text = p.format;
        text.replace(QLatin1String("%1"), QString::number(p.page + 1));
        text.replace(QLatin1String("%2"), total);
        m.pages[p.page].items[p.item].text = text;
    }
    return std::move(m);
}

QVariant Engine::groupKey(int group, int row) const
{
    return m_detail ? m_detail->valueAt(row, m_groupColumns.at(group)) : QVariant();
}

double Engine::groupHeightEstimate(int group, int row) const
{
    // Declared heights of the visible bands the group will print, inner groups included.
    auto height = [this](BandKind kind, int g) {
        const Band *b = r.band(kind, r.groups.at(g).name);
        return b && b->visible ? b->height : 0.0;
    };
    const Band *detail = r.band(BandKind::Detail);
    const double detailHeight = detail && detail->visible ? detail->height : 0.0;
    const int groupCount = int(r.groups.size());
    const QVariant key = groupKey(group, row);
    const int rows = m_detail ? m_detail->rowCount() : 0;
    double h = height(BandKind::GroupHeader, group) + height(BandKind::GroupFooter, group);
    for (int i = row; i < rows; ++i) {
        if (i > row && groupKey(group, i) != key)
            break;
        int level = group + 1;
        if (i > row)
            while (level < groupCount && groupKey(level, i) == groupKey(level, i - 1))
                ++level;
        for (int g = level; g < groupCount; ++g)
            h += height(BandKind::GroupHeader, g) + height(BandKind::GroupFooter, g);
        h += detailHeight;
    }
    return h;
}

void Engine::newPage()
{
    if (m_pageOpen)
        finishPage();
    m.pages.append(Page());
    m_pageOpen = true;
    m_col = 0;
    m_y = r.page.top;
    m_colTop = m_y;
    m_bodyBottom = m.paperSize.height() - r.page.bottom - footerHeight();
    if (Band *header = r.band(BandKind::PageHeader))
        flow(header, m_lastRow);
    placeFixedBands();

    const int columns = qMax(1, r.page.columns);
    double flowWidth = m.paperSize.width() - r.page.left - r.page.right;
    m_flowLeft = r.page.left;
    m_hasFlow = true;
    if (const FlowRegion *region = r.page.region(int(m.pages.size()))) {
        m_hasFlow = !region->rect.isEmpty();
        m_flowLeft = r.page.left + region->rect.left();
        flowWidth = region->rect.width();
        m_y = qMax(m_y, r.page.top + region->rect.top());
        m_bodyBottom = qMin(m_bodyBottom, r.page.top + region->rect.bottom());
    }
    m_colWidth = (flowWidth - (columns - 1) * r.page.columnGap) / columns;
    m_colTop = m_y;
    if (!m_titleDone && m_hasFlow) {
        m_titleDone = true;
        flow(r.band(BandKind::Title), m_lastRow);
    }
    m_colTop = m_y;
}

void Engine::placeFixedBands()
{
    const int pageNumber = int(m.pages.size());
    for (Band &band : r.bands) {
        if (band.kind != BandKind::Fixed || (band.page != 0 && band.page != pageNumber))
            continue;
        runHook(band, m_lastRow);
        if (!band.visible)
            continue;
        Built built = buildItems(band, m_lastRow);
        place(built, r.page.left, r.page.top);
    }
}

double Engine::summaryReserve()
{
    if (m_reserve >= 0)
        return m_reserve;
    m_reserve = 0;
    if (Band *summary = r.band(BandKind::Summary); summary && summary->visible)
        m_reserve = buildItems(*summary, m_lastRow).height;
    return m_reserve;
}

void Engine::finishPage()
{
    if (!m_pageOpen)
        return;
    m_pageOpen = false;
    Band *footer = r.band(BandKind::PageFooter);
    if (!footer)
        return;
    runHook(*footer, m_lastRow);
    if (!footer->visible)
        return;
    Built built = buildItems(*footer, m_lastRow);
    place(built, r.page.left, m.paperSize.height() - r.page.bottom - built.height);
}

void Engine::runHook(Band &band, int row)
{
    auto it = m_hooks.constFind(&band);
    if (it == m_hooks.constEnd()) {
        const BandHook *hook = r.beforePrint(band.name);
        it = m_hooks.insert(&band, hook ? *hook : BandHook());
    }
    if (*it && !m_readFailed) {
        BandContext ctx{r, band, row, int(m.pages.size()), m_detail};
        (*it)(ctx);
        // A hook that reopened a data set or called a routine and failed: the figures it was
        // to give are not there, so the document is not made at all.
        m_readFailed = m_watch.failed();
    }
}

QString Engine::failedPipelineRead() const
{
    if (m_detail) {
        const QString error = m_detail->readError();
        if (!error.isEmpty())
            return error;
    }
    for (const Pipeline *p : m_read) {
        const QString error = p->readError();
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

bool Engine::flow(Band *band, int row)
{
    if (m_readFailed)
        return false;
    if (!band)
        return true;
    const bool pageBand = band->kind == BandKind::PageHeader;
    runHook(*band, row);
    if (!band->visible)
        return true;
    Built built = buildItems(*band, row);
    const double h = built.height;
    if (pageBand) {
        place(built, r.page.left, m_y);
        m_y += h;
        return true;
    }
    while (!m_hasFlow) {
        if (!canAddPage())
            return false;
        newPage();
    }
    const bool reserve = band->kind != BandKind::Summary;
    auto bottom = [&] { return bodyBottom() - (reserve && onLastPage() ? summaryReserve() : 0); };
    if (h > bottom() - m_colTop + 1e-6)
        // Stretched beyond what a whole page holds: continued on the next pages.
        return flowSplit(band->kind, built);
    if (m_y + h > bottom() + 1e-6 && m_y > m_colTop + 1e-6) {
        if (isColumnBand(band->kind) && m_col + 1 < qMax(1, r.page.columns)) {
            ++m_col;
            m_y = m_colTop;
        } else {
            if (!canAddPage())
                return false;
            newPage();
            while (!m_hasFlow) {
                if (!canAddPage())
                    return false;
                newPage();
            }
        }
    }
    // On the last page a band that does not fit is left out rather than printed over the
    // bands below it or past the page.
    if (onLastPage() && m_y + h > bottom() + 1e-6)
        return false;
    place(built, columnX(band->kind), m_y);
    m_y += h;
    return true;
}

double Engine::columnX(BandKind kind) const
{
    return m_flowLeft + (isColumnBand(kind) ? m_col * (m_colWidth + r.page.columnGap) : 0);
}

bool Engine::nextColumnOrPage(BandKind kind)
{
    if (isColumnBand(kind) && m_col + 1 < qMax(1, r.page.columns)) {
        ++m_col;
        m_y = m_colTop;
        return true;
    }
    do {
        if (!canAddPage())
            return false;
        newPage();
    } while (!m_hasFlow);
    return true;
}

// The room a page footer takes: its stretched height when it stretches to fit its texts.
double Engine::footerHeight()
{
    Band *footer = r.band(BandKind::PageFooter);
    if (!footer || !footer->visible)
        return 0;
    if (!footer->stretch)
        return footer->height;
    return buildItems(*footer, m_lastRow).height;
}

void Engine::place(Built &built, double x, double y)
{
    Page &page = m.pages.last();
    for (int i = 0; i < built.items.size(); ++i) {
        PageItem &item = built.items[i];
        item.rect.translate(x, y);
        if (!built.pageFormats.at(i).isEmpty())
            m_pending.append({int(m.pages.size()) - 1, int(page.items.size()),
                              built.pageFormats.at(i)});
        page.items.append(std::move(item));
    }
}

Engine::Built Engine::buildItems(Band &band, int row)
{
    Built built;
    built.items.reserve(band.items.size());
    built.pageFormats.reserve(band.items.size());
    QVector<double> growth;
    bool grown = false;
    for (const Item &item : std::as_const(band.items)) {
        if (!item.visible)
            continue;
        PageItem pi = makeItem(item, row);
        const bool pending = item.kind == ItemKind::SystemValue
            && item.system == SystemValue::PageNofM;
        const bool stretches = band.stretch
            && (item.kind == ItemKind::Memo || item.kind == ItemKind::RichText || item.wordWrap);
        if (item.shrinkToFit && !stretches && !pending)
            shrink(pi, item);
        const double grow = fitText(pi, band.stretch);
        grown = grown || grow > 0;
        growth.append(grow);
        built.items.append(std::move(pi));
        built.pageFormats.append(pending ? (item.format.isEmpty() ? QStringLiteral("Sayfa %1 / %2")
                                                                  : item.format)
                                         : QString());
    }
    // Vertical rules that frame a cell grow with the band (pushDown treats them as frames).
    built.height = band.height;
    if (grown)
        pushDown(built, growth);
    return built;
}

// Breaks a wrapping text into the lines it prints as; returns how much taller than its box
// the text is when the band stretches (0 otherwise).
double Engine::fitText(PageItem &pi, bool stretch)
{
    if (pi.text.isEmpty() || pi.font < 0)
        return 0;
    const QFont &font = m.fonts.at(pi.font);
    double need = 0;
    // A rich text item holding plain text (a typed note) prints as lines, like a memo.
    if (pi.kind == ItemKind::RichText && !Qt::mightBeRichText(pi.text))
        pi.wordWrap = true;
    if (pi.kind == ItemKind::RichText && !pi.wordWrap) {
        if (!stretch)
            return 0;
        QTextDocument doc;
        prepareRichText(doc, pi.text, font, pi.rect.width());
        need = doc.size().height() / measurePxPerMm;
    } else {
        if (!pi.wordWrap)
            return 0;
        const QStringList lines = linesOf(pi.text, pi.font, pi.rect.width());
        pi.lines = lines;
        if (!stretch)
            return 0;
        need = linesHeight(pi.font, int(lines.size()));
    }
    return need > pi.rect.height() + 1e-6 ? need - pi.rect.height() : 0;
}

void Engine::shrink(PageItem &pi, const Item &item)
{
    if (pi.text.isEmpty() || pi.font < 0)
        return;
    TextBox box;
    box.size = pi.rect.size();
    box.rich = item.kind == ItemKind::RichText;
    box.flags = int(pi.alignment) | (pi.wordWrap ? Qt::TextWordWrap : 0);
    const QFont &font = m.fonts.at(pi.font);
    const double size
        = fittingPointSize(pi.text, font, box, measureDevice(), measurePxPerMm);
    if (size < font.pointSizeF()) {
        FontSpec smaller = m.fontSpecs.at(pi.font);
        smaller.size = size;
        pi.font = m.fontIndex(smaller);
    }
}

namespace {

// Rectangles and vertical lines frame what lies inside them: they grow rather than move.
bool isFrame(const PageItem &i)
{
    return i.kind == ItemKind::Rectangle
        || (i.kind == ItemKind::Line && i.rect.height() > i.rect.width());
}

} // namespace

// Items that grew push down everything below them; frames around them grow with them, and so
// does the band.
void Engine::pushDown(Built &built, const QVector<double> &growth)
{
    constexpr double eps = 1e-6;
    const int n = int(built.items.size());
    QVector<QRectF> orig(n);
    QVector<int> order;
    for (int i = 0; i < n; ++i) {
        orig[i] = built.items.at(i).rect;
        if (!isFrame(built.items.at(i)))
            order.append(i);
    }
    std::stable_sort(order.begin(), order.end(), [&orig](int a, int b) {
        return orig.at(a).top() < orig.at(b).top()
            || (orig.at(a).top() == orig.at(b).top() && orig.at(a).bottom() < orig.at(b).bottom());
    });
    QVector<double> shift(n, 0);
    // How far down the bottom of what ends above y moved.
    auto movedAbove = [&](double y) {
        double s = 0;
        for (int i : std::as_const(order))
            if (orig.at(i).bottom() <= y + eps)
                s = qMax(s, shift.at(i) + growth.at(i));
        return s;
    };
    for (int j : std::as_const(order))
        shift[j] = movedAbove(orig.at(j).top());
    for (int j = 0; j < n; ++j) {
        QRectF &rect = built.items[j].rect;
        if (isFrame(built.items.at(j))) {
            const double top = movedAbove(orig.at(j).top());
            const double bottom = qMax(top, movedAbove(orig.at(j).bottom()));
            rect = QRectF(orig.at(j).left(), orig.at(j).top() + top, orig.at(j).width(),
                          orig.at(j).height() + bottom - top);
        } else {
            rect.translate(0, shift.at(j));
            rect.setHeight(rect.height() + growth.at(j));
        }
    }
    built.height += movedAbove(built.height);
    for (const PageItem &i : std::as_const(built.items))
        built.height = qMax(built.height, i.rect.bottom());
}

// Places a band taller than a page: as much as the page has room for, the rest on the next
// columns or pages. Cuts fall between lines of text; frames are cut where the page ends.
bool Engine::flowSplit(BandKind kind, Built &built)
{
    constexpr double eps = 1e-6;
    double offset = 0; // top of what is still to be placed, band-relative
    for (;;) {
        const double room = bodyBottom() - m_y;
        if (built.height - offset <= room + eps) {
            Built rest;
            rest.items = built.items;
            rest.pageFormats = built.pageFormats;
            place(rest, columnX(kind), m_y - offset);
            m_y += built.height - offset;
            return true;
        }
        double cut = findCut(built, offset + room);
        bool forced = false;
        if (cut <= offset + eps) {
            if (m_y > m_colTop + eps) {
                if (!nextColumnOrPage(kind))
                    return false;
                continue;
            }
            // Something no page can hold (a picture or a line of text taller than a page): what
            // fits is kept, the document is marked as not printable.
            if (m.error.isEmpty())
                m.error = QStringLiteral("Belgenin bir bölümü bir sayfaya sığmıyor; belge "
                                         "yazdırılamaz.");
            cut = offset + room;
            forced = true;
        }
        Built now, later;
        for (int i = 0; i < built.items.size(); ++i) {
            const PageItem &item = built.items.at(i);
            const QString &format = built.pageFormats.at(i);
            if (item.rect.bottom() <= cut + eps) {
                now.items.append(item);
                now.pageFormats.append(format);
            } else if (item.rect.top() >= cut - eps) {
                later.items.append(item);
                later.pageFormats.append(format);
            } else {
                auto [first, second] = splitItem(item, cut);
                now.items.append(first);
                now.pageFormats.append(format);
                if (forced && !isFrame(item) && item.kind != ItemKind::Line)
                    continue; // cut off: never printed past the page
                later.items.append(second);
                later.pageFormats.append(format);
            }
        }
        place(now, columnX(kind), m_y - offset);
        built.items = later.items;
        built.pageFormats = later.pageFormats;
        offset = cut;
        if (!nextColumnOrPage(kind))
            return false; // the page limit: the rest of the band is left out
    }
}

// The lowest place at or above `cut` where no text is cut through.
double Engine::findCut(const Built &built, double cut) const
{
    constexpr double eps = 1e-6;
    for (bool moved = true; moved;) {
        moved = false;
        for (const PageItem &item : built.items) {
            if (isFrame(item) || item.kind == ItemKind::Line)
                continue;
            if (item.rect.top() >= cut - eps || item.rect.bottom() <= cut + eps)
                continue;
            const double b = lineBoundary(item, cut);
            if (b < cut - eps) {
                cut = b;
                moved = true;
            }
        }
    }
    return cut;
}

namespace {

// Top of the first line of a text broken into lines, inside its box.
double firstLineOffset(const PageItem &item, const QFont &font, int lines)
{
    const double block = linesHeightMm(font, lines);
    if (block >= item.rect.height())
        return 0;
    if (item.alignment & Qt::AlignBottom)
        return item.rect.height() - block;
    if (item.alignment & Qt::AlignVCenter)
        return (item.rect.height() - block) / 2;
    return 0;
}

} // namespace

// The lowest boundary between two lines of `item` at or above `cut`; the item's top when none.
double Engine::lineBoundary(const PageItem &item, double cut) const
{
    if (item.font < 0 || item.text.isEmpty())
        return item.rect.top();
    const QFont &font = m.fonts.at(item.font);
    double best = item.rect.top();
    if (item.kind == ItemKind::RichText && !item.wordWrap) {
        const RichTextLines rt = richTextLines(item.text, font, item.rect.width());
        for (int i = 1; i < rt.lines.size(); ++i) {
            const double y = item.rect.top() + rt.lines.at(i).first - item.contentOffset;
            if (y > item.rect.top() && y <= cut)
                best = qMax(best, y);
        }
        return best;
    }
    if (item.lines.isEmpty())
        return best;
    const int lines = int(item.lines.size());
    const double top = item.rect.top() + firstLineOffset(item, font, lines);
    const double spacing = lineSpacingMm(font);
    for (int k = 1; k < lines; ++k) {
        const double y = top + k * spacing;
        if (y <= cut + 1e-9)
            best = qMax(best, y);
    }
    return best;
}

// The parts of an item above and below `cut` (a line boundary for texts).
std::pair<PageItem, PageItem> Engine::splitItem(const PageItem &item, double cut) const
{
    PageItem first = item, second = item;
    first.rect.setBottom(cut);
    second.rect.setTop(cut);
    if (item.font < 0 || item.text.isEmpty() || isFrame(item) || item.kind == ItemKind::Line)
        return {first, second};
    const QFont &font = m.fonts.at(item.font);
    const Qt::Alignment top = (item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    if (item.kind == ItemKind::RichText && !item.wordWrap) {
        second.contentOffset = item.contentOffset + (cut - item.rect.top());
        return {first, second};
    }
    if (item.lines.isEmpty())
        return {first, second};
    const QStringList &lines = item.lines;
    const double from = item.rect.top() + firstLineOffset(item, font, int(lines.size()));
    const int k = qBound(0, int(std::lround((cut - from) / lineSpacingMm(font))), int(lines.size()));
    first.lines = lines.mid(0, k);
    second.lines = lines.mid(k);
    // Each part holds the text it prints.
    first.text = first.lines.join(u'\n');
    second.text = second.lines.join(u'\n');
    first.rect.setTop(from);
    first.alignment = second.alignment = top;
    second.rect.setHeight(qMax(second.rect.height(), linesHeightMm(font, int(lines.size()) - k)));
    return {first, second};
}

QVariant Engine::fieldValue(const Item &item, int row)
{
    if (item.field.isEmpty())
        return QVariant();
    FieldRef &ref = m_fields[&item];
    // A hook may have pointed the item at another field since it was last looked up, or opened
    // the data set that was closed then.
    if (ref.column < 0 || ref.field != item.field || ref.pipeline != item.pipeline) {
        ref.field = item.field;
        ref.pipeline = item.pipeline;
        ref.detail = item.pipeline.isEmpty()
            || item.pipeline.compare(m_detailName, Qt::CaseInsensitive) == 0;
        ref.source = ref.detail ? m_detail : r.pipeline(item.pipeline);
        ref.column = ref.source ? ref.source->column(item.field) : -1;
        if (ref.source)
            m_read.insert(ref.source);
    }
    if (!ref.source || ref.column < 0)
        return QVariant();
    return ref.source->valueAt(ref.detail ? qMax(row, 0) : 0, ref.column);
}

Engine::FontCache &Engine::fontCache(int font)
{
    if (m_fontCache.size() <= font)
        m_fontCache.resize(font + 1);
    FontCache &c = m_fontCache[font];
    if (c.spacing < 0) {
        const QFontMetricsF fm(m.fonts.at(font), measureDevice());
        c.spacing = fm.lineSpacing() / measurePxPerMm;
        c.height = fm.height() / measurePxPerMm;
    }
    return c;
}

double Engine::linesHeight(int font, int lines)
{
    const FontCache &c = fontCache(font);
    return lines > 0 ? (lines - 1) * c.spacing + c.height : 0;
}

// A text's lines in a box of that width. Most texts fit on one line: the sum of their
// characters' advances, kept per font, tells so without shaping the text; a margin covers
// kerning. The others are broken by breakLines.
QStringList Engine::linesOf(const QString &text, int font, double widthMm)
{
    FontCache &c = fontCache(font);
    double sum = 0;
    bool simple = true;
    QFontMetricsF *fm = nullptr;
    std::optional<QFontMetricsF> metrics;
    for (const QChar ch : text) {
        if (ch.isSurrogate() || ch == u'\n' || ch == u'\r') {
            simple = false;
            break;
        }
        auto it = c.advances.constFind(ch.unicode());
        if (it == c.advances.constEnd()) {
            if (!fm)
                fm = &metrics.emplace(m.fonts.at(font), measureDevice());
            it = c.advances.insert(ch.unicode(), fm->horizontalAdvance(ch));
        }
        sum += *it;
    }
    if (simple && sum <= widthMm * measurePxPerMm * 0.98) {
        QString line = text;
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        return {line};
    }
    return breakLines(text, m.fonts.at(font), widthMm);
}

QImage Engine::decodeImage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QImage();
    const quintptr key = quintptr(bytes.constData());
    auto it = m_images.constFind(key);
    if (it != m_images.constEnd() && it->first.size() == bytes.size())
        return it->second;
    const QImage image = QImage::fromData(bytes);
    m_images.insert(key, {bytes, image});
    return image;
}

PageItem Engine::makeItem(const Item &item, int row)
{
    PageItem pi;
    pi.name = item.name;
    pi.kind = item.kind;
    pi.rect = item.rect;
    pi.alignment = item.alignment;
    pi.wordWrap = item.wordWrap;
    pi.lineWidth = item.lineWidth;
    switch (item.kind) {
    case ItemKind::Label:
        pi.text = item.text;
        break;
    case ItemKind::DataField:
        pi.text = formatValue(fieldValue(item, row), item.format);
        break;
    case ItemKind::Memo:
        pi.wordWrap = true;
        pi.text = item.field.isEmpty() ? item.text : fieldValue(item, row).toString();
        // Lines stored with carriage returns (CR LF or a lone CR) break as LF does.
        if (pi.text.contains(u'\r'))
            pi.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        break;
    case ItemKind::RichText: {
        QString refused;
        pi.text = richTextForPage(item.field.isEmpty() ? QVariant(item.text)
                                                       : fieldValue(item, row),
                                  &refused);
        // A text that was not read leaves the document unprintable, never printed without it.
        if (!refused.isEmpty() && m.error.isEmpty())
            m.error = refused;
        break;
    }
    case ItemKind::Image:
        pi.image = decodeImage(item.field.isEmpty() ? item.imageData
                                                    : fieldValue(item, row).toByteArray());
        break;
    case ItemKind::Line:
    case ItemKind::Rectangle:
        break;
    case ItemKind::SystemValue:
        switch (item.system) {
        case SystemValue::PrintDate:
            // A format of its own may print the time too ("dd.MM.yyyy hh:mm").
            pi.text = item.format.isEmpty() ? formatValue(m_printDate.date(), item.format)
                                            : formatValue(m_printDate, item.format);
            break;
        case SystemValue::PageNumber:
            pi.text = item.format.isEmpty() ? QStringLiteral("%1") : item.format;
            pi.text.replace(QLatin1String("%1"), QString::number(m.pages.size()));
            break;
        case SystemValue::PageNofM:
            break; // filled when the page count is known
        }
        break;
    }
    if (item.kind != ItemKind::Line && item.kind != ItemKind::Rectangle
        && item.kind != ItemKind::Image)
        pi.font = m.fontIndex(item.font);
    return pi;
}

} // namespace

const PageItem *Page::find(const QString &itemName) const
{
    for (const PageItem &i : items)
        if (i.name.compare(itemName, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

QVector<const PageItem *> Page::findAll(const QString &itemName) const
{
    QVector<const PageItem *> found;
    for (const PageItem &i : items)
        if (i.name.compare(itemName, Qt::CaseInsensitive) == 0)
            found.append(&i);
    return found;
}

int PageModel::fontIndex(const FontSpec &spec)
{
    for (int i = 0; i < fontSpecs.size(); ++i)
        if (fontSpecs.at(i) == spec)
            return i;
    fontSpecs.append(spec);
    fonts.append(makeFont(spec));
    return int(fontSpecs.size()) - 1;
}

PageModel layout(Report &report)
{
    const data::FailureWatch watch;
    Engine engine(report, watch);
    PageModel m = engine.run();
    if (!watch.failed()) {
        // A data set that failed to open before the layout began reads as no rows: it is
        // said again here, where the clerk asks for the document.
        const QString error = engine.failedPipelineRead();
        if (!error.isEmpty())
            data::reportError(error);
    }
    if (watch.failed()) {
        m.pages.clear();
        m.omittedRows = 0;
        m.readFailed = true;
    }
    return m;
}

PageModel pageSetupModel(const Report &report)
{
    PageModel m;
    m.paperSize = report.page.paperSize();
    m.size = report.page.size;
    m.landscape = report.page.landscape;
    m.duplex = report.page.duplex;
    m.title = report.name;
    return m;
}

namespace {

// Lines decided by layout, each where layout measured it, so no device wraps them again.
void paintLines(const PageItem &item, const QFont &modelFont, const QRectF &rect,
                QPainter &painter, double pixelsPerMm)
{
    const QStringList &lines = item.lines;
    const double spacing = lineSpacingMm(modelFont) * pixelsPerMm;
    const double block = linesHeightMm(modelFont, int(lines.size())) * pixelsPerMm;
    double y = rect.top();
    if (block < rect.height()) {
        if (item.alignment & Qt::AlignBottom)
            y = rect.bottom() - block;
        else if (item.alignment & Qt::AlignVCenter)
            y = rect.top() + (rect.height() - block) / 2;
    }
    Qt::Alignment horizontal = item.alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignJustify)
        horizontal = Qt::AlignLeft;
    const double lineHeight = lineHeightMm(modelFont) * pixelsPerMm;
    for (const QString &line : lines) {
        painter.drawText(QRectF(rect.left(), y, rect.width(), lineHeight),
                         int(horizontal | Qt::AlignTop), line);
        y += spacing;
    }
}

} // namespace

void paint(const PageModel &model, int pageIndex, QPainter &painter, double pixelsPerMm)
{
    if (pageIndex < 0 || pageIndex >= model.pages.size())
        return;
    const Page &page = model.pages.at(pageIndex);
    // Fonts are sized in points for the device; rescale when the caller zooms.
    const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    const double fontScale = pixelsPerMm * 25.4 / deviceDpi;
    QVector<QFont> fonts = model.fonts;
    if (qAbs(fontScale - 1.0) > 1e-3)
        for (QFont &f : fonts)
            f.setPointSizeF(f.pointSizeF() * fontScale);

    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QPen textPen(Qt::black);
    int currentFont = -1;
    for (const PageItem &item : page.items) {
        const QRectF rect(item.rect.x() * pixelsPerMm, item.rect.y() * pixelsPerMm,
                          item.rect.width() * pixelsPerMm, item.rect.height() * pixelsPerMm);
        switch (item.kind) {
        case ItemKind::Label:
        case ItemKind::DataField:
        case ItemKind::Memo:
        case ItemKind::SystemValue:
            if (item.text.isEmpty())
                break;
            if (item.font != currentFont && item.font >= 0) {
                painter.setFont(fonts.at(item.font));
                currentFont = item.font;
            }
            painter.setPen(textPen);
            if (!item.lines.isEmpty() && item.font >= 0)
                paintLines(item, model.fonts.at(item.font), rect, painter, pixelsPerMm);
            else
                painter.drawText(rect, int(item.alignment), item.text);
            break;
        case ItemKind::RichText: {
            if (item.text.isEmpty())
                break;
            if (!item.lines.isEmpty() && item.font >= 0) {
                if (item.font != currentFont) {
                    painter.setFont(fonts.at(item.font));
                    currentFont = item.font;
                }
                painter.setPen(textPen);
                paintLines(item, model.fonts.at(item.font), rect, painter, pixelsPerMm);
                break;
            }
            QTextDocument doc;
            prepareRichText(doc, item.text, item.font >= 0 ? model.fonts.at(item.font) : QFont(),
                            item.rect.width());
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
            painter.translate(rect.topLeft());
            const double s = pixelsPerMm / measurePxPerMm;
            painter.scale(s, s);
            const double offset = item.contentOffset * measurePxPerMm;
            painter.translate(0, -offset);
            doc.drawContents(&painter, QRectF(0, offset, item.rect.width() * measurePxPerMm,
                                              item.rect.height() * measurePxPerMm));
            painter.restore();
            currentFont = -1;
            break;
        }
        case ItemKind::Image: {
            if (item.image.isNull())
                break;
            QSizeF size = QSizeF(item.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(rect.center());
            painter.drawImage(target, item.image);
            break;
        }
        case ItemKind::Line: {
            painter.setPen(QPen(Qt::black, item.lineWidth * pixelsPerMm));
            if (rect.width() >= rect.height())
                painter.drawLine(QPointF(rect.left(), rect.center().y()),
                                 QPointF(rect.right(), rect.center().y()));
            else
                painter.drawLine(QPointF(rect.center().x(), rect.top()),
                                 QPointF(rect.center().x(), rect.bottom()));
            break;
        }
        case ItemKind::Rectangle:
            painter.setPen(QPen(Qt::black, item.lineWidth * pixelsPerMm));
            painter.drawRect(rect);
            break;
        }
    }
    painter.restore();
}

} // namespace report
