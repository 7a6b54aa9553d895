#pragma once

#include "Pipeline.h"

#include <QPointer>

namespace data {
class DataSet;
}

// Report pipelines of the lists over their windows' datasets.
namespace dized {

// The dataset's current row alone: the department picked in a grid heads its list.
class CurrentRowPipeline : public report::Pipeline
{
public:
    explicit CurrentRowPipeline(data::DataSet *dataSet);
    int rowCount() const override;
    QStringList fieldNames() const override;
    QVariant value(int row, const QString &fieldName) const override;

private:
    QPointer<data::DataSet> m_dataSet;
};

// Every row of the dataset, numbered: the field "SN" is the row's running count (1, 2, ...).
class CountingPipeline : public report::Pipeline
{
public:
    static const QString CountField;

    explicit CountingPipeline(data::DataSet *dataSet);
    int rowCount() const override;
    QStringList fieldNames() const override;
    QVariant value(int row, const QString &fieldName) const override;

private:
    QPointer<data::DataSet> m_dataSet;
};

} // namespace dized
