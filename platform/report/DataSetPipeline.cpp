/*
 * Adapts a data::DataSet to the report Pipeline interface. DataSetPipeline exposes every record,
 * while CurrentRowPipeline exposes only the current record, as row 0. Both hold a QPointer, so a
 * data set that has been destroyed reads as having no rows and no fields. Both take their read
 * error from readErrorOf.
 */
#include "DataSetPipeline.h"

#include "DataSet.h"

namespace report {

DataSetPipeline::DataSetPipeline(data::DataSet *dataSet)
    : m_dataSet(dataSet)
{
}

int DataSetPipeline::rowCount() const
{
    return m_dataSet ? m_dataSet->recordCount() : 0;
}

QStringList DataSetPipeline::fieldNames() const
{
    QStringList names;
    if (!m_dataSet)
        return names;
    for (int i = 0; i < m_dataSet->fieldCount(); ++i)
        names.append(m_dataSet->fieldName(i));
    return names;
}

QVariant DataSetPipeline::value(int row, const QString &fieldName) const
{
    if (!m_dataSet)
        return QVariant();
    const int col = m_dataSet->fieldIndex(fieldName);
    // An unknown field, or a row outside 0 to recordCount()-1, gives a null QVariant without
    // reaching the data set.
    if (col < 0 || row < 0 || row >= m_dataSet->recordCount())
        return QVariant();
    return m_dataSet->value(row, col);
}

int DataSetPipeline::column(const QString &fieldName) const
{
    return m_dataSet ? m_dataSet->fieldIndex(fieldName) : -1;
}

QVariant DataSetPipeline::valueAt(int row, int col) const
{
    return m_dataSet ? m_dataSet->value(row, col) : QVariant();
}

QString DataSetPipeline::readError() const
{
    return readErrorOf(m_dataSet);
}

CurrentRowPipeline::CurrentRowPipeline(data::DataSet *dataSet)
    : m_dataSet(dataSet)
{
}

int CurrentRowPipeline::rowCount() const
{
    return m_dataSet && m_dataSet->currentRow() >= 0 ? 1 : 0;
}

QStringList CurrentRowPipeline::fieldNames() const
{
    // A temporary DataSetPipeline over the same set lists the names, so both pipelines report the
    // same fields.
    return DataSetPipeline(m_dataSet).fieldNames();
}

QVariant CurrentRowPipeline::value(int row, const QString &fieldName) const
{
    if (row != 0 || rowCount() == 0)
        return QVariant();
    return m_dataSet->field(fieldName);
}

QString CurrentRowPipeline::readError() const
{
    return readErrorOf(m_dataSet);
}

QString readErrorOf(const data::DataSet *dataSet)
{
    return dataSet ? dataSet->readError() : QString();
}

} // namespace report
