/*
 * Wraps a data set as a report pipeline that adds a running row number. Row count, field names and
 * values are read from the data set, and SN is answered from the row index instead.
 */
#include "ListePipelines.h"

#include "DataSet.h"
#include "DataSetPipeline.h"

namespace dized {

namespace {

QStringList fieldsOf(const data::DataSet *ds)
{
    QStringList names;
    if (ds) {
        for (int i = 0; i < ds->fieldCount(); ++i)
            names.append(ds->fieldName(i));
    }
    return names;
}

} // namespace

const QString CountingPipeline::CountField = QStringLiteral("SN");

CountingPipeline::CountingPipeline(data::DataSet *dataSet)
    : m_dataSet(dataSet)
{
}

int CountingPipeline::rowCount() const
{
    return m_dataSet ? m_dataSet->recordCount() : 0;
}

QStringList CountingPipeline::fieldNames() const
{
    return fieldsOf(m_dataSet) << CountField;
}

QVariant CountingPipeline::value(int row, const QString &fieldName) const
{
    if (!m_dataSet || row < 0 || row >= m_dataSet->recordCount())
        return QVariant();
    // SN is matched case aside before the data set's own fields, so row 0 gives 1 even if the
    // query has an SN column; rows out of range or a vanished data set give a null value.
    if (fieldName.compare(CountField, Qt::CaseInsensitive) == 0)
        return row + 1;
    return m_dataSet->value(row, fieldName);
}

QString CountingPipeline::readError() const
{
    return report::readErrorOf(m_dataSet);
}

} // namespace dized
