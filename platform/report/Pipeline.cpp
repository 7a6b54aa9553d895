/*
 * Lookups by field name or column over a row source, always ignoring case. The base class does
 * them by scanning fieldNames() and turning a column back into a name. MemoryPipeline instead
 * keeps its fields, a hash from lower-cased name to column, and its rows, and answers both kinds
 * of lookup through that hash. setFields rebuilds the hash and empties the rows, so rows added
 * before it are lost.
 */
#include "Pipeline.h"

namespace report {

int Pipeline::column(const QString &fieldName) const
{
    const QStringList names = fieldNames();
    // The first match wins. With fields "Ad" and "AD", this scan returns 0 for "ad".
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Pipeline::valueAt(int row, int col) const
{
    const QStringList names = fieldNames();
    return col >= 0 && col < names.size() ? value(row, names.at(col)) : QVariant();
}

MemoryPipeline::MemoryPipeline(const QStringList &fields)
{
    setFields(fields);
}

void MemoryPipeline::setFields(const QStringList &fields)
{
    m_fields = fields;
    m_index.clear();
    // If two names differ only in case, the later insert overwrites the earlier one. With "Ad" and
    // "AD" the hash maps "ad" to 1, unlike the base scan.
    for (int i = 0; i < fields.size(); ++i)
        m_index.insert(fields.at(i).toLower(), i);
    m_rows.clear();
}

void MemoryPipeline::addRow(const QVariantList &values)
{
    QVariantList row = values;
    // Short rows are padded to one entry per field, so setValue can index any known column. Longer
    // rows are stored as they are.
    while (row.size() < m_fields.size())
        row.append(QVariant());
    m_rows.append(row);
}

void MemoryPipeline::clear()
{
    m_rows.clear();
}

void MemoryPipeline::setValue(int row, const QString &fieldName, const QVariant &value)
{
    const int col = m_index.value(fieldName.toLower(), -1);
    if (row >= 0 && row < m_rows.size() && col >= 0)
        m_rows[row][col] = value;
}

QVariant MemoryPipeline::value(int row, const QString &fieldName) const
{
    const int col = m_index.value(fieldName.toLower(), -1);
    if (row < 0 || row >= m_rows.size() || col < 0)
        return QVariant();
    // QList::value returns an invalid QVariant for an index past the row's end.
    return m_rows.at(row).value(col);
}

int MemoryPipeline::column(const QString &fieldName) const
{
    return m_index.value(fieldName.toLower(), -1);
}

QVariant MemoryPipeline::valueAt(int row, int col) const
{
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    // A column of -1, or one past the row's end, gives an invalid QVariant through QList::value.
    return m_rows.at(row).value(col);
}

} // namespace report
