/*
 * Converts item and band kinds to and from names through two fixed tables. It also gives page
 * geometry in millimetres and looks up a Report's bands, items and groups by name, ignoring case.
 * Pipelines and beforePrint hooks are kept in hashes keyed by lower-cased names, so those names
 * are matched without regard to case too. Each const lookup shares the search of its non-const
 * overload.
 */
#include "ReportModel.h"

#include "Pipeline.h"

namespace report {

namespace {

struct KindName
{
    ItemKind kind;
    const char *name;
};
// Names are matched without regard to case, so "RICHTEXT" reads as RichText.
constexpr KindName itemKinds[] = {
    {ItemKind::Label, "label"},         {ItemKind::DataField, "field"},
    {ItemKind::Memo, "memo"},           {ItemKind::RichText, "richText"},
    {ItemKind::Image, "image"},         {ItemKind::Line, "line"},
    {ItemKind::Rectangle, "rectangle"}, {ItemKind::SystemValue, "system"},
};

struct BandName
{
    BandKind kind;
    const char *name;
};
constexpr BandName bandKinds[] = {
    {BandKind::Title, "title"},           {BandKind::PageHeader, "pageHeader"},
    {BandKind::GroupHeader, "groupHeader"}, {BandKind::Detail, "detail"},
    {BandKind::GroupFooter, "groupFooter"}, {BandKind::PageFooter, "pageFooter"},
    {BandKind::Summary, "summary"},       {BandKind::Fixed, "fixed"},
};

} // namespace

QString itemKindName(ItemKind kind)
{
    for (const auto &k : itemKinds)
        if (k.kind == kind)
            return QString::fromLatin1(k.name);
    // A kind missing from the table gets an empty name.
    return QString();
}

bool itemKindFromName(const QString &name, ItemKind &kind)
{
    for (const auto &k : itemKinds)
        if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
            kind = k.kind;
            return true;
        }
    // On failure `kind` is left as the caller set it.
    return false;
}

QString bandKindName(BandKind kind)
{
    for (const auto &k : bandKinds)
        if (k.kind == kind)
            return QString::fromLatin1(k.name);
    return QString();
}

bool bandKindFromName(const QString &name, BandKind &kind)
{
    for (const auto &k : bandKinds)
        if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
            kind = k.kind;
            return true;
        }
    return false;
}

QSizeF PageSetup::paperSize() const
{
    // Any size other than A3 gets A4 millimetres. Example: A3 landscape gives 420 × 297.
    const QSizeF portrait = size == PageSize::A3 ? QSizeF(297, 420) : QSizeF(210, 297);
    return landscape ? portrait.transposed() : portrait;
}

const FlowRegion *PageSetup::region(int pageNumber) const
{
    // When several regions name the same page, the first one in the list is used.
    for (const FlowRegion &r : regions)
        if (r.page == pageNumber)
            return &r;
    return nullptr;
}

QVariant BandContext::value(const QString &fieldName) const
{
    // Without a detail pipeline, every field reads as an invalid QVariant.
    return detail ? detail->value(row, fieldName) : QVariant();
}

Item *BandContext::item(const QString &name) const
{
    return report.item(name);
}

Item *Report::item(const QString &itemName)
{
    // Bands are searched in order and the first match is returned. An item sharing its name with
    // an earlier one cannot be reached by name.
    for (Band &b : bands)
        for (Item &i : b.items)
            if (i.name.compare(itemName, Qt::CaseInsensitive) == 0)
                return &i;
    return nullptr;
}

const Item *Report::item(const QString &itemName) const
{
    // The found item is returned as const.
    return const_cast<Report *>(this)->item(itemName);
}

Band *Report::band(const QString &bandName)
{
    for (Band &b : bands)
        if (b.name.compare(bandName, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

const Band *Report::band(const QString &bandName) const
{
    return const_cast<Report *>(this)->band(bandName);
}

Band *Report::band(BandKind kind, const QString &group)
{
    for (Band &b : bands)
        if (b.kind == kind && b.group.compare(group, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

const Band *Report::band(BandKind kind, const QString &group) const
{
    return const_cast<Report *>(this)->band(kind, group);
}

int Report::groupIndex(const QString &groupName) const
{
    for (int i = 0; i < groups.size(); ++i)
        if (groups.at(i).name.compare(groupName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList Report::itemNames() const
{
    QStringList names;
    for (const Band &b : bands)
        for (const Item &i : b.items)
            names.append(i.name);
    return names;
}

QStringList Report::missingItems(const QStringList &required) const
{
    QStringList missing;
    for (const QString &n : required)
        if (!item(n))
            missing.append(n);
    return missing;
}

// Only the layout is copied. Pipelines and hooks set on this report stay bound.
void Report::replaceLayout(const Report &other)
{
    name = other.name;
    page = other.page;
    groups = other.groups;
    bands = other.bands;
}

QString Report::uniqueItemName(ItemKind kind) const
{
    QString base = itemKindName(kind);
    base[0] = base.at(0).toUpper();
    // Counts up from 1 until a name is free, e.g. Label1, then Label2 if Label1 exists. item()
    // ignores case, so "label1" also blocks Label1.
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!item(candidate))
            return candidate;
    }
}

void Report::setPipeline(const QString &pipelineName, std::shared_ptr<Pipeline> pipeline)
{
    // A null pipeline removes the entry. Setting the same name again, in any case, replaces the
    // earlier pipeline.
    if (pipeline)
        m_pipelines.insert(pipelineName.toLower(), std::move(pipeline));
    else
        m_pipelines.remove(pipelineName.toLower());
}

Pipeline *Report::pipeline(const QString &pipelineName) const
{
    // An unknown name yields an empty shared_ptr, so the result is null.
    return m_pipelines.value(pipelineName.toLower()).get();
}

void Report::setBeforePrint(const QString &bandName, BandHook hook)
{
    if (hook)
        m_hooks.insert(bandName.toLower(), std::move(hook));
    else
        m_hooks.remove(bandName.toLower());
}

const BandHook *Report::beforePrint(const QString &bandName) const
{
    // The pointer refers into the hash, so it should not be kept across later setBeforePrint
    // calls, which change the hash.
    const auto it = m_hooks.constFind(bandName.toLower());
    return it == m_hooks.constEnd() ? nullptr : &it.value();
}

} // namespace report
