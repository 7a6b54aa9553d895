#pragma once

#include "Pipeline.h"

#include <QPointer>

namespace data {
class DataSet;
}

// Report pipelines of the lists over their windows' datasets (the department picked in a grid
// heads a list through report::CurrentRowPipeline).
namespace dized {

// Every row of the dataset, numbered: the field "SN" is the row's running count (1, 2, ...).
class CountingPipeline : public report::Pipeline
{
public:
    static const QString CountField;

    explicit CountingPipeline(data::DataSet *dataSet);
    int rowCount() const override;
    QStringList fieldNames() const override;
    QVariant value(int row, const QString &fieldName) const override;
    QString readError() const override;

private:
    QPointer<data::DataSet> m_dataSet;
};

} // namespace dized
