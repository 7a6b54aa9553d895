/*
 * Serves one report row from a data set's current record, with named overrides taking the place of
 * the set's fields.
 */
#include "SatirPipeline.h"

#include "DataSet.h"
#include "DataSetPipeline.h"

namespace dazevud {

SatirPipeline::SatirPipeline(data::DataSet *dataSet)
    : m_dataSet(dataSet)
{
}

void SatirPipeline::setOverride(const QString &fieldName, const QVariant &value)
{
    // The name is lowered here and again on lookup, so "QR" and "qr" set the same override.
    m_overrides.insert(fieldName.toLower(), value);
}

void SatirPipeline::clearOverrides()
{
    m_overrides.clear();
}

QStringList SatirPipeline::fieldNames() const
{
    QStringList names;
    if (m_dataSet)
        for (int i = 0; i < m_dataSet->fieldCount(); ++i)
            names.append(m_dataSet->fieldName(i));
    return names;
}

// The row argument is ignored, so every band row reads the data set's current record.
QVariant SatirPipeline::value(int, const QString &fieldName) const
{
    const auto it = m_overrides.constFind(fieldName.toLower());
    if (it != m_overrides.constEnd())
        return *it;
    // With no active set or no current row, each field gives an empty value, but overrides still
    // answer.
    if (!m_dataSet || !m_dataSet->isActive() || m_dataSet->currentRow() < 0)
        return QVariant();
    return m_dataSet->field(fieldName);
}

QString SatirPipeline::readError() const
{
    return report::readErrorOf(m_dataSet);
}

} // namespace dazevud
