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
class TPrgSecurity;
class TSecClient;
}

namespace studentdesk {

// "Kayıt Dondurma": the periods during which the student's registration was frozen.
class TForm5 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Ogr;
    const std::unique_ptr<data::DataSet> Cez;
    const std::unique_ptr<data::DataSet> CEzaSab;

    // What the course record window's freeze button does, for its loaded student.
    // openFor does only the preparation; execFor also shows the window modally.
    void openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno);
    int execFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno);

    void FormShow();
    void SpeedButton8Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm5> ui;
};

} // namespace studentdesk
