#pragma once

#include "Form.h"
#include <QStringList>
#include <memory>

namespace Ui {
class TForm3;
}

namespace data {
class DataSet;
}

namespace shell {
class TSecClient;
}

namespace studentdesk {

// The staff search's match: the typed text followed by anything; "*" stands for any run of
// characters and "?" for one; letters match exactly, case included.
bool aramaEslesir(const QString &aranan, const QString &deger);
// The row the search makes current: searching from the last row towards the first, the first
// match found; the first row when nothing matches; -1 for an empty list.
int aramaSatiri(const QStringList &degerler, const QString &aranan);

// "Form3": writes one academic's staff number into the advisor field of a run of students.
class TForm3 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Bol;
    const std::unique_ptr<data::DataSet> Ogr;
    const std::unique_ptr<data::DataSet> Dan;

    void FormShow();
    void SpeedButton3Click(); // list the students
    void SpeedButton2Click(); // search staff by number
    void SpeedButton4Click(); // search staff by name
    void SpeedButton1Click(); // assign
    void SpeedButton8Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void searchStaff(const QString &prompt, const QString &field);

    const std::unique_ptr<Ui::TForm3> ui;
};

} // namespace studentdesk
