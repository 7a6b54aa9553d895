/*
 * Names the report template files and turns a data set's current row into a one-row report
 * pipeline. The pipeline has one row only while the data set exists, is open and has a current
 * row. Any other row number gives a null value, and field names are returned upper-cased.
 */
#include "Raporlar.h"

#include "DataSet.h"

namespace zirud {

const char *const DersListeSablonu = "DersListe.Rtm";
const char *const DersListeYerlesik = "dersliste.xml";
const char *const SinavCizelgesiSablonu = "sinavcizelgesi.rtm";
const char *const SinavCizelgesiYerlesik = "sinavcizelgesi.xml";

CurrentRowPipeline::CurrentRowPipeline(data::DataSet *dataSet) : m_dataSet(dataSet) { }

int CurrentRowPipeline::rowCount() const
{
    return m_dataSet && m_dataSet->isActive() && m_dataSet->currentRow() >= 0 ? 1 : 0;
}

QStringList CurrentRowPipeline::fieldNames() const
{
    QStringList names;
    if (m_dataSet)
        for (int c = 0; c < m_dataSet->fieldCount(); ++c)
            names << m_dataSet->fieldName(c).toUpper();
    return names;
}

QVariant CurrentRowPipeline::value(int row, const QString &fieldName) const
{
    if (row != 0 || rowCount() == 0)
        return QVariant();
    return m_dataSet->field(fieldName);
}

} // namespace zirud
