#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class THrcF;
}

namespace data {
class DataSet;
class PackageCaller;
class Session;
}

namespace shell {
class TPrgSecurity;
class TSecClient;
}

namespace studentdesk {

class TOdm;

// "Öğrenci HARÇ Durumu": the student's fee status per term with its loan numbers, his current
// fee status, the bulk completion of terms, and the charges window.
class THrcF : public ui::Form
{
    Q_OBJECT
public:
    explicit THrcF(QWidget *parent = nullptr);
    ~THrcF() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Ogr;
    const std::unique_ptr<data::DataSet> HrcDrm;
    const std::unique_ptr<data::DataSet> HrcTah;
    const std::unique_ptr<data::DataSet> HrcKod;
    const std::unique_ptr<data::PackageCaller> Pac;
    // "Tahakkuk ve Ödemeler", created with the program; shows HrcTah.
    QPointer<TOdm> Odm;

    // What the course record window's fee button does: the datasets take the session, the
    // window the rights component; Ogr is reopened on the student and the window shown.
    // openFor does only the preparation; execFor also shows the window modally.
    void openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno);
    int execFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno);

    void FormShow();
    void DBLookupCombo2Change(); // "Aktif Harç Durumu": posted at once
    void SpeedButton2Click();    // term completion
    void SpeedButton1Click();    // charges
    void SpeedButton8Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::THrcF> ui;
};

} // namespace studentdesk
