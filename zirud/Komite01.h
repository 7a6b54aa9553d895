#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TKomi;
}

namespace data {
class DataSet;
}

namespace zirud {

// "Komite ve Komite Ders Tanımı": the committees of the department chosen in the course window
// and their sub-courses, shown and edited on that window's data sets. No rights client: who
// can open it may use every button.
class TKomi : public ui::Form
{
    Q_OBJECT
public:
    explicit TKomi(QWidget *parent = nullptr);
    ~TKomi() override;

    void bindTo(data::DataSet *kom, data::DataSet *komDet);

    void tsDBGrid1DblClick();
    void SpeedButton2Click();

private:
    const std::unique_ptr<Ui::TKomi> ui;
    QPointer<data::DataSet> m_kom;
    QPointer<data::DataSet> m_komDet;
};

} // namespace zirud
