#pragma once

#include "Form.h"
#include "ReportModel.h"

#include <memory>

namespace Ui {
class TForm3;
}

namespace data {
class DataSet;
}

namespace report {
class LayoutEditor;
}

namespace shell {
class TSecClient;
}

namespace dized {

class GridColumns;

// "Form3": the department's student list, by class and registration year, printed through the
// template file "Liste1.rtm".
class TForm3 : public ui::Form
{
    Q_OBJECT
public:
    static const QString DosyaAdi; // "Liste1.rtm"

    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Bol; // the departments listed for the user
    std::unique_ptr<data::DataSet> OGR; // the list
    report::Report Rep;
    report::LayoutEditor *Dsg;

    // Columns the layout's data fields may read.
    static QStringList alanlar();

    void FormShow();
    void B2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm3> ui;
    GridColumns *m_bolGrid = nullptr;
};

} // namespace dized
