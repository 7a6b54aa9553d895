#pragma once

#include "Form.h"
#include "ReportModel.h"

#include <memory>

namespace Ui {
class TForm4;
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

// "Form4": the grade sheet of one course section, which the instructor and the head of
// department sign, printed through the template file "DersListe1.rtm".
class TForm4 : public ui::Form
{
    Q_OBJECT
public:
    static const QString DosyaAdi; // "DersListe1.rtm"
    // The items the grade sheet addresses in its template file.
    static QStringList gerekenOgeler();

    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Der; // the section with its course, instructor, department
    std::unique_ptr<data::DataSet> OGR; // its grade rows
    report::Report Rep;
    report::LayoutEditor *Dsg;

    // The field the final column SON prints since the last find: "HRF" or "GN" (empty before).
    QString sonAlani() const { return m_son; }

    static QStringList alanlar();

    void FormShow();
    void SpeedButton3Click();
    void B2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool yukle();

    const std::unique_ptr<Ui::TForm4> ui;
    QString m_son;
};

} // namespace dized
