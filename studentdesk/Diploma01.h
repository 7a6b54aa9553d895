#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TDipL;
}

namespace data {
class DataSet;
}

namespace studentdesk {

// "Dazevud Bilgi FORMU": a graduate's diploma data, edited on the course record window's
// student row (OgrDs) and diploma row (DipDS); saving tells the database which university
// issues the diploma.
class TDipL : public ui::Form
{
    Q_OBJECT
public:
    explicit TDipL(QWidget *parent = nullptr);
    ~TDipL() override;

    // Binds the controls to the course record window's Ogr and diploma, once.
    void bindTo(data::DataSet *ogr, data::DataSet *diploma);
    data::DataSet *Ogr() const;
    data::DataSet *diploma() const;

    // What the course record window's "Dazevud" button does after asking UNISOR.
    // openFor does only the preparation; execFor also shows the window modally.
    void openFor(bool secondUniversity, bool showUniversities);
    int execFor(bool secondUniversity, bool showUniversities);

    void FormShow();
    void bb3Click(); // Kaydet ÇIK
    void bb4Click(); // KaydetMEDEN ÇIK

    // Closing the window otherwise leaves nothing in edit: as "KaydetMEDEN ÇIK".
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TDipL> ui;
    QPointer<data::DataSet> m_ogr;
    QPointer<data::DataSet> m_diploma;
};

} // namespace studentdesk
