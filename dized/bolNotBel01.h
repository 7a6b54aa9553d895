#pragma once

#include "Form.h"
#include "NotDurumBelgesi.h"

#include <QVariant>
#include <memory>

class QAction;

namespace Ui {
class TBolNotBel;
}

namespace data {
class DataSet;
class Session;
}

namespace shell {
class TSecClient;
}

namespace dized {

class GridColumns;

// "Toplu Not Durum Belgesi Yazdırma": prints the grade-status document for every active student
// of a department, from the one selected on, asking every so many documents whether to go on.
class TBolNotBel : public ui::Form
{
    Q_OBJECT
public:
    explicit TBolNotBel(QWidget *parent = nullptr);
    ~TBolNotBel() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Bol;    // the departments listed for the user
    std::unique_ptr<data::DataSet> Ogrler; // the department's active students
    // The document with its datasets Ogr01, OgrNot, Qry, Qry1, its package object Pack and its
    // layout Rep3.
    documents::NotDurumBelgesi Belge;

    // The main window hands every dataset and the package object its session.
    void setSession(data::Session *session);

    QAction *EkranaYazdir() const;
    QAction *PrinterDialog() const;

    void FormShow();
    // Prints the current student's document; false when a database call failed or the document
    // could not be laid out.
    bool Yazdir();
    void B2Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void showPosition();

    const std::unique_ptr<Ui::TBolNotBel> ui;
    // The department and student that were current last (BOLUMSIRANO, OGRNO): every showing
    // reads the picker again and then goes back to them, also after the connection was lost.
    QVariant m_bolum, m_ogrno;
    GridColumns *m_bolGrid = nullptr;
    GridColumns *m_ogrGrid = nullptr;
};

} // namespace dized
