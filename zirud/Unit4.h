#pragma once

#include "Form.h"
#include "ReportModel.h"

#include <memory>

namespace Ui {
class TForm4;
}

namespace data {
class DataSet;
class Session;
}

namespace shell {
class TSecClient;
}

namespace zirud {

class CellDelegate;

// "Sınav Başlama Tarih ve Saat Girişi": the exam dates of a department's sections (mode 0,
// editable) or the announced dates (mode 1, read-only), and the exam timetable.
class TForm4 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Bol;
    std::unique_ptr<data::DataSet> Sb;
    // 0: exam dates, 1: announced dates; set by the menu before showing.
    int SinavModu = 0;
    report::Report Rep;

    void setSession(data::Session *session);

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton7Click();
    void SpeedButton2Click();

    // The four date fields of the mode.
    static QStringList tarihAlanlari(int mod);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyMode();

    const std::unique_ptr<Ui::TForm4> ui;
    CellDelegate *m_cells;
};

} // namespace zirud
