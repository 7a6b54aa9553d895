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
    QString readError() const override;

private:
    QPointer<data::DataSet> m_dataSet;
};

// A data set's current row alone, as a one-row pipeline (none without one): the row chosen in
// a picker heads a document.
class CurrentRowPipeline : public Pipeline
{
public:
    explicit CurrentRowPipeline(data::DataSet *dataSet);

    int rowCount() const override;
    QStringList fieldNames() const override;
    QVariant value(int row, const QString &fieldName) const override;
    QString readError() const override;

private:
    QPointer<data::DataSet> m_dataSet;
};

// The read error of a pipeline over the data set (see Pipeline::readError).
QString readErrorOf(const data::DataSet *dataSet);

} // namespace report
