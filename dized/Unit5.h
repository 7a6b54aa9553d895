#pragma once

#include "Form.h"
#include "ReportModel.h"

#include <memory>

namespace Ui {
class TForm5;
}

namespace data {
class DataSet;
}

namespace report {
class LayoutEditor;
class MemoryPipeline;
}

namespace shell {
class TSecClient;
}

namespace dized {

class GridColumns;

// "Form5": how many passed and failed in each section of a department's courses in a year,
// printed by term with sums through the template file "liste2.rtm".
class TForm5 : public ui::Form
{
    Q_OBJECT
public:
    static const QString DosyaAdi; // "liste2.rtm"

    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Bol; // the departments listed for the user
    std::unique_ptr<data::DataSet> Der; // the sections with their success figures
    report::Report Rep;
    report::LayoutEditor *Dsg;

    static QStringList alanlar();

    void FormShow();
    void SpeedButton3Click();
    void B2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

private:
    // Every group footer sums GECEN, KALAN and TOPLAM over its group's rows (pipeline "Toplam").
    void toplamlariKur();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm5> ui;
    GridColumns *m_bolGrid = nullptr;
    GridColumns *m_derGrid = nullptr;
    std::shared_ptr<report::MemoryPipeline> m_toplam;
};

} // namespace dized
