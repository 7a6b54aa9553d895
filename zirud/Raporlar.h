#pragma once

#include "Pipeline.h"

#include <QPointer>

namespace data {
class DataSet;
}

// What Zirud's two documents share: the header fields come from the row chosen in a picker.
namespace zirud {

// The current row of a data set as a one-row pipeline (the department chosen in a grid).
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

// Built-in layouts and the template files the build installs from them.
extern const char *const DersListeSablonu;     // "DersListe.Rtm"
extern const char *const DersListeYerlesik;    // built-in course list
extern const char *const SinavCizelgesiSablonu; // "sinavcizelgesi.rtm"
extern const char *const SinavCizelgesiYerlesik;

} // namespace zirud
