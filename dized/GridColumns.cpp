/*
 * Lays a data set's chosen fields out in a table view and paints them, acting as the view's item
 * delegate. Each time the data set opens or its model resets, arrange hides duplicate join fields,
 * moves the chosen fields into the given order and calls fit to size them. column maps a view
 * column to its Column by the data set's field name, case aside. createEditor, text and
 * initStyleOption all go through it, so a field missing from the list is drawn plainly and never
 * edited.
 */
#include "GridColumns.h"

#include "DataSet.h"
#include "Navigator.h"

#include <QHeaderView>
#include <algorithm>
#include <QLocale>
#include <QTableView>

namespace dized {

GridColumns::GridColumns(QTableView *view, data::DataSet *dataSet, QVector<Column> columns)
    : QStyledItemDelegate(view)
    , m_view(view)
    , m_dataSet(dataSet)
    , m_columns(std::move(columns))
{
    m_link = data::linkGrid(view, dataSet);
    QStringList fields;
    for (const Column &c : std::as_const(m_columns))
        fields.append(c.field);
    m_link->setVisibleColumns(fields);
    view->setItemDelegate(this);
    // Rows are the font's height plus 6 pixels, so a 14-pixel font gives 20-pixel rows.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // Reopening the data set, or a reset of its model, can bring the fields in a new order, so the
    // layout is redone each time.
    connect(dataSet, &data::DataSet::opened, this, &GridColumns::arrange);
    connect(dataSet, &QAbstractItemModel::modelReset, this, &GridColumns::arrange);
    arrange();
}

QColor GridColumns::colour(const QString &field) const
{
    for (const Column &c : m_columns) {
        if (c.field.compare(field, Qt::CaseInsensitive) == 0)
            return c.colour;
    }
    return QColor();
}

const GridColumns::Column *GridColumns::column(const QModelIndex &index) const
{
    // The data set is held by a QPointer, so once it is gone every cell counts as unlisted.
    if (!m_dataSet || !index.isValid())
        return nullptr;
    const QString name = m_dataSet->fieldName(index.column());
    for (const Column &c : m_columns) {
        if (c.field.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

QWidget *GridColumns::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const Column *c = column(index);
    // Returning no editor keeps unlisted and non-editable cells read-only, whatever editing the
    // view itself allows.
    if (!c || !c->editable)
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

QString GridColumns::text(const QModelIndex &index) const
{
    const Column *c = column(index);
    const QVariant v = index.data(Qt::EditRole); // the number, not its display text
    // With 2 decimals, 0.756 shows as 0,76, since the Turkish locale separates decimals with a
    // comma; a null value falls back to the display text.
    if (c && c->decimals >= 0 && v.isValid() && !v.isNull())
        return QLocale(QLocale::Turkish, QLocale::Turkey).toString(v.toDouble(), 'f', c->decimals);
    return index.data(Qt::DisplayRole).toString();
}

void GridColumns::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const Column *c = column(index);
    if (!c)
        return;
    if (c->colour.isValid())
        option->backgroundBrush = c->colour;
    if (c->decimals >= 0)
        option->text = text(index);
}

void GridColumns::fit()
{
    if (!m_dataSet)
        return;
    QHeaderView *header = m_view->horizontalHeader();
    for (int i = 0; i < m_columns.size(); ++i) {
        const int logical = m_dataSet->fieldIndex(m_columns.at(i).field);
        if (logical < 0 || logical >= header->count())
            continue;
        if (i + 1 < m_columns.size()) {
            header->setSectionResizeMode(logical, QHeaderView::Interactive);
            m_view->resizeColumnToContents(logical);
        } else {
            header->setSectionResizeMode(logical, QHeaderView::Stretch);
        }
    }
}

// The fields in their order, whatever order the query gives them.
void GridColumns::arrange()
{
    if (!m_dataSet)
        return;
    // A join may bring a field twice (E.*, F.*): the grid shows the one the data set reads.
    for (int i = 0; i < m_dataSet->fieldCount(); ++i) {
        const QString name = m_dataSet->fieldName(i);
        const bool ours = std::any_of(m_columns.cbegin(), m_columns.cend(), [&name](const Column &c) {
            return c.field.compare(name, Qt::CaseInsensitive) == 0;
        });
        // fieldIndex gives the column the data set reads for that name; any other column with the
        // same name is hidden.
        if (ours && m_dataSet->fieldIndex(name) != i)
            m_view->setColumnHidden(i, true);
    }
    QHeaderView *header = m_view->horizontalHeader();
    int visual = 0;
    for (const Column &c : std::as_const(m_columns)) {
        const int logical = m_dataSet->fieldIndex(c.field);
        if (logical < 0)
            continue;
        const int from = header->visualIndex(logical);
        // Each listed field is moved into the next visual slot in turn, so afterwards the listed
        // fields sit leftmost in their given order and unlisted ones follow.
        if (from != visual)
            header->moveSection(from, visual);
        ++visual;
    }
    fit();
}

} // namespace dized
