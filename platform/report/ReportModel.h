#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

// The layout of one document as plain values: page setup, groups, bands and named items,
// all in millimetres. Besides the layout (what a template file stores) a Report carries the
// document's run-time bindings: its data pipelines and its before-print hooks.
namespace report {

class Pipeline;
class Report;

enum class ItemKind { Label, DataField, Memo, RichText, Image, Line, Rectangle, SystemValue };
enum class SystemValue { PrintDate, PageNumber, PageNofM };
// Fixed: content placed at the same spot of one page (or of every page) that takes no room
// from the flowing bands; see PageSetup::regions for where the flow goes beside it.
enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary, Fixed };
enum class PageSize { A4, A3 };
// Printing on both sides: LongEdge turns the sheet over its long edge (portrait books),
// ShortEdge over its short edge (a landscape sheet folded in the middle).
enum class Duplex { None, LongEdge, ShortEdge };

struct FontSpec
{
    QString family = QStringLiteral("Liberation Sans");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec &) const = default;
};

struct Item
{
    QString name; // unique in the report
    ItemKind kind = ItemKind::Label;
    QRectF rect;  // mm, relative to the band (and to its column)
    QString text; // label caption; memo or rich text content when no field is set
    QString pipeline; // empty: the detail band's pipeline
    QString field;    // data field, memo, rich text, image
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    // Number format ("#,##0.00"), date format ("dd.MM.yyyy"); for system values the page
    // text ("Sayfa %1 / %2", %1 the page, %2 the page count) or the print date's format.
    QString format;
    bool visible = true;
    // A text that does not fit its box at the font's size is set in a smaller size (never cut).
    bool shrinkToFit = false;
    SystemValue system = SystemValue::PrintDate;
    QByteArray imageData; // embedded picture (JPEG/PNG bytes)
    double lineWidth = 0.2; // mm, lines and rectangles
};

struct Band
{
    QString name;
    BandKind kind = BandKind::Detail;
    QString group;    // group bands: the group's name
    QString pipeline; // detail band: the pipeline whose rows it prints
    double height = 10; // mm
    bool visible = true;
    bool stretch = false; // grows to fit memos and rich texts that wrap
    int page = 0; // fixed bands: the 1-based page they print on, 0 every page
    QVector<Item> items;
};

struct Group
{
    QString name;
    QString field; // break field of the detail pipeline
    bool keepTogether = false;
};

// Where the flowing bands go on one page, beside that page's fixed content: a rectangle in mm
// from the corner of the margins. An empty rectangle: nothing flows on that page.
struct FlowRegion
{
    int page = 1; // 1-based
    QRectF rect;

    bool operator==(const FlowRegion &) const = default;
};

struct PageSetup
{
    PageSize size = PageSize::A4;
    bool landscape = false;
    double left = 10, top = 10, right = 10, bottom = 10; // margins, mm
    int columns = 1;
    double columnGap = 0; // mm
    // At most this many pages (0: no limit). Detail rows that do not fit are left out, so
    // that what follows them (group footers, summary) still prints on the last page.
    int maxPages = 0;
    Duplex duplex = Duplex::None;
    // Pages without an entry flow in the whole body between page header and footer.
    QVector<FlowRegion> regions;
    QSizeF paperSize() const; // mm, oriented
    const FlowRegion *region(int page) const; // nullptr when the page has none
};

// What a hook sees before a band prints.
struct BandContext
{
    Report &report;
    Band &band;
    // Row of the detail pipeline: the current one for the detail band, the group's first row
    // in a group header, its last row in a group footer; -1 when there is none.
    int row = -1;
    int page = 0; // 1-based page number being filled
    Pipeline *detail = nullptr;
    QVariant value(const QString &fieldName) const; // field of the detail pipeline at row
    Item *item(const QString &name) const;
};

using BandHook = std::function<void(BandContext &)>;

class Report
{
public:
    // Layout (stored in template files).
    QString name;
    PageSetup page;
    QVector<Group> groups; // outermost first
    QVector<Band> bands;

    // Items and bands by name, case-insensitive; nullptr when missing.
    Item *item(const QString &name);
    const Item *item(const QString &name) const;
    Band *band(const QString &name);
    const Band *band(const QString &name) const;
    Band *band(BandKind kind, const QString &group = QString());
    const Band *band(BandKind kind, const QString &group = QString()) const;
    int groupIndex(const QString &name) const;
    QStringList itemNames() const;
    // Names from `required` that the layout lacks.
    QStringList missingItems(const QStringList &required) const;
    // Replaces the layout with another's, keeping pipelines, hooks and the print date.
    void replaceLayout(const Report &other);
    // Item kind to a name for a new item that is not taken yet ("Label1", "Memo3").
    QString uniqueItemName(ItemKind kind) const;

    // Bindings (not stored).
    void setPipeline(const QString &name, std::shared_ptr<Pipeline> pipeline);
    Pipeline *pipeline(const QString &name) const;
    void setBeforePrint(const QString &bandName, BandHook hook);
    const BandHook *beforePrint(const QString &bandName) const;
    QDateTime printDate; // invalid: now, at layout time

private:
    QHash<QString, std::shared_ptr<Pipeline>> m_pipelines; // lower-case name
    QHash<QString, BandHook> m_hooks;                      // lower-case band name
};

QString itemKindName(ItemKind kind);
bool itemKindFromName(const QString &name, ItemKind &kind);
QString bandKindName(BandKind kind);
bool bandKindFromName(const QString &name, BandKind &kind);

} // namespace report
