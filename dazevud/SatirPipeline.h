#pragma once

#include "Pipeline.h"

#include <QHash>
#include <QPointer>

namespace data {
class DataSet;
}

// One row for a document: a data set's current row, whatever row a report's band asks for,
// with values a print may put in its place (the QR image read again after it was written).
// Without a current row it still gives one row of empty values, so that a document whose
// text row is missing prints empty rather than not at all.
namespace dazevud {

class SatirPipeline : public report::Pipeline
{
public:
    explicit SatirPipeline(data::DataSet *dataSet);

    void setOverride(const QString &fieldName, const QVariant &value);
    void clearOverrides();

    int rowCount() const override { return 1; }
    QStringList fieldNames() const override;
    QVariant value(int row, const QString &fieldName) const override;
    QString readError() const override;

private:
    QPointer<data::DataSet> m_dataSet;
    QHash<QString, QVariant> m_overrides; // lower-case name
};

} // namespace dazevud
