#pragma once

#include "Form.h"

#include <memory>

namespace Ui {
class TForm2;
}

namespace data {
class DataSet;
class Session;
}

namespace dized {

class GridColumns;

// "Öğrenci Şube Belirleme": the registrations of a course in a year, whose section numbers the
// department edits in the grid; a changed row is written when the clerk leaves it.
class TForm2 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    std::unique_ptr<data::DataSet> Drs;
    // The course dataset the window carries; the main window hands it the session with Drs.
    std::unique_ptr<data::DataSet> Ders;

    void SpeedButton3Click();
    void SpeedButton2Click();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm2> ui;
    GridColumns *m_grid;
};

} // namespace dized
