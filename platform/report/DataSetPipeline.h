#pragma once

#include "Pipeline.h"

#include <QPointer>

namespace data {
class DataSet;
}

// Reads a data::DataSet's rows (after its filter) as a report pipeline. The dataset stays
// the document's: reopening it with new binds is seen at the next read.
namespace report {

class DataSetPipeline : public Pipeline
{
public:
    explicit DataSetPipeline(data::DataSet *dataSet);

    int rowCount() const override;
    QStringList fieldNames() const override;
    QVariant value(int row, const QString &fieldName) const override;
    int column(const QString &fieldName) const override;
    QVariant valueAt(int row, int column) const override;

private:
    QPointer<data::DataSet> m_dataSet;
};

} // namespace report
