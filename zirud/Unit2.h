#pragma once

#include "Form.h"
#include "PackageCaller.h"

#include <QVariant>
#include <memory>

namespace Ui {
class TForm2;
}

namespace data {
class DataSet;
class Session;
}

namespace shell {
class TSecClient;
}

namespace zirud {

// "Form2": copies a department's course definitions from one year to the next, once the
// database has said that it can.
class TForm2 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Bol;
    data::PackageCaller Pac;

    void setSession(data::Session *session);

    void FormShow();
    void B2Click();
    void B1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BolChanged();

    const std::unique_ptr<Ui::TForm2> ui;
    QVariant m_tested; // the department the copy button was enabled for
};

} // namespace zirud
