#pragma once

#include "Form.h"

#include <memory>

namespace Ui {
class TForm5;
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

// "Form5": the fee records of a department's students (fee status per term, amounts charged
// and paid), and the search for the next student whose fee-status rows look wrong.
class TForm5 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Bol;
    std::unique_ptr<data::DataSet> Ogr;
    std::unique_ptr<data::DataSet> Hrc;
    std::unique_ptr<data::DataSet> HrcTah;

    void setSession(data::Session *session);

    void FormShow();
    void SpeedButton9Click();
    void SpeedButton2Click();

    // The search on its own: from `from` in the list of student numbers, the index of the
    // first student the walk stops at; -1 when none does. One statement.
    static int harcAra(data::Session *session, const QStringList &ogrNolar, int from,
                       int beklenen, const QString &girisYili, bool *ok = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm5> ui;
};

} // namespace zirud
