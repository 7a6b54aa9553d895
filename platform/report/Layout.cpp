#include "PageModel.h"

#include "Format.h"
#include "Pipeline.h"
#include "Rtf.h"
#include "ShrinkToFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextDocument>

namespace report {

namespace {

// Text is measured at the PDF writer's resolution so that layout and output agree.
constexpr double measureDpi = 1200.0;
constexpr double measurePxPerMm = measureDpi / 25.4;

QPaintDevice *measureDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(measureDpi / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return &device;
}

QFont makeFont(const FontSpec &spec)
{
    QFont f(spec.family);
    f.setPointSizeF(spec.size > 0 ? spec.size : 10);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void setRichText(QTextDocument &doc, const QString &text)
{
    if (Qt::mightBeRichText(text))
        doc.setHtml(text);
    else
        doc.setPlainText(text);
}

bool isColumnBand(BandKind kind)
{
    return kind == BandKind::GroupHeader || kind == BandKind::Detail
        || kind == BandKind::GroupFooter;
}

class Engine
{
public:
    explicit Engine(Report &report)
        : r(report)
    {
    }

    PageModel run();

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
    PageItem makeItem(const Item &item, int row);
    QVariant fieldValue(const Item &item, int row) const;
    QImage decodeImage(const QByteArray &bytes);
    void place(Built &built, double x, double y);
    double bodyBottom() const { return m_bodyBottom; }
    double groupHeightEstimate(int group, int row) const;
    QVariant groupKey(int group, int row) const;

    Report &r;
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
    return m_detail ? m_detail->value(row, r.groups.at(group).field) : QVariant();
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
    const double bottom = m.paperSize.height() - r.page.bottom;
    const Band *footer = r.band(BandKind::PageFooter);
    m_bodyBottom = bottom - (footer && footer->visible ? footer->height : 0);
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
    if (const BandHook *hook = r.beforePrint(band.name)) {
        BandContext ctx{r, band, row, int(m.pages.size()), m_detail};
        (*hook)(ctx);
    }
}

bool Engine::flow(Band *band, int row)
{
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
    const double x = m_flowLeft
        + (isColumnBand(band->kind) ? m_col * (m_colWidth + r.page.columnGap) : 0);
    place(built, x, m_y);
    m_y += h;
    return true;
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
    double height = band.height;
    for (const Item &item : std::as_const(band.items)) {
        if (!item.visible)
            continue;
        PageItem pi = makeItem(item, row);
        const bool pending = item.kind == ItemKind::SystemValue
            && item.system == SystemValue::PageNofM;
        const bool stretches = band.stretch
            && (item.kind == ItemKind::Memo || item.kind == ItemKind::RichText);
        if (item.shrinkToFit && !stretches && !pending)
            shrink(pi, item);
        if (stretches && !pi.text.isEmpty()) {
            const QFont &font = m.fonts.at(pi.font);
            const double widthPx = pi.rect.width() * measurePxPerMm;
            double needPx = 0;
            if (item.kind == ItemKind::Memo) {
                const QFontMetricsF fm(font, measureDevice());
                needPx = fm.boundingRect(QRectF(0, 0, widthPx, 1e7),
                                         int(pi.alignment) | Qt::TextWordWrap, pi.text)
                             .height();
            } else {
                QTextDocument doc;
                doc.documentLayout()->setPaintDevice(measureDevice());
                doc.setDocumentMargin(0);
                doc.setDefaultFont(font);
                doc.setTextWidth(widthPx);
                setRichText(doc, pi.text);
                needPx = doc.size().height();
            }
            const double need = needPx / measurePxPerMm;
            if (need > pi.rect.height())
                pi.rect.setHeight(need);
            height = qMax(height, pi.rect.bottom());
        }
        built.items.append(std::move(pi));
        built.pageFormats.append(pending ? (item.format.isEmpty() ? QStringLiteral("Sayfa %1 / %2")
                                                                  : item.format)
                                         : QString());
    }
    // A vertical rule that reaches the band's bottom frames a cell: it grows with the band.
    if (height > band.height)
        for (PageItem &pi : built.items)
            if (pi.kind == ItemKind::Line && pi.rect.height() > pi.rect.width()
                && pi.rect.bottom() >= band.height - 1e-6)
                pi.rect.setBottom(height);
    built.height = height;
    return built;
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

QVariant Engine::fieldValue(const Item &item, int row) const
{
    if (item.field.isEmpty())
        return QVariant();
    Pipeline *p = nullptr;
    if (item.pipeline.isEmpty() || item.pipeline.compare(m_detailName, Qt::CaseInsensitive) == 0) {
        p = m_detail;
    } else {
        p = r.pipeline(item.pipeline);
        row = 0;
    }
    if (!p)
        return QVariant();
    return p->value(qMax(row, 0), item.field);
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
    case ItemKind::RichText:
        pi.text = richTextForPage(item.field.isEmpty() ? QVariant(item.text)
                                                       : fieldValue(item, row));
        break;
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
    return Engine(report).run();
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
            painter.drawText(rect, int(item.alignment) | (item.wordWrap ? Qt::TextWordWrap : 0),
                             item.text);
            break;
        case ItemKind::RichText: {
            if (item.text.isEmpty())
                break;
            QTextDocument doc;
            doc.documentLayout()->setPaintDevice(measureDevice());
            doc.setDocumentMargin(0);
            doc.setDefaultFont(item.font >= 0 ? model.fonts.at(item.font) : QFont());
            doc.setTextWidth(item.rect.width() * measurePxPerMm);
            setRichText(doc, item.text);
            painter.save();
            painter.translate(rect.topLeft());
            const double s = pixelsPerMm / measurePxPerMm;
            painter.scale(s, s);
            doc.drawContents(&painter, QRectF(0, 0, item.rect.width() * measurePxPerMm,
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
