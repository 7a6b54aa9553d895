#pragma once

#include "Form.h"

#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>

namespace Ui {
class TForm6;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "Yaz Okulu Ders Ekleme": registers the student loaded in the course record window in a
// summer-school course of any department, in section 99.
class TForm6 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
    ~TForm6() override;

    const std::unique_ptr<data::DataSet> fak;
    const std::unique_ptr<data::DataSet> bol;
    const std::unique_ptr<data::DataSet> BlDers;

    // The course record window's student and the refresh of its registrations after a
    // double-click (Yes or No).
    QString ogrno;
    std::function<void()> refreshRegistrations;

    // What "Yazokulu Ekle" does: the datasets take the session and are reopened on the
    // student's faculty and department (each left on its last row when none matches).
    // openFor does only the preparation; execFor also shows the window modally.
    void openFor(data::Session *session, const QString &ogrNo, const QVariant &fakulte,
                const QVariant &bolum);
    int execFor(data::Session *session, const QString &ogrNo, const QVariant &fakulte,
                const QVariant &bolum);

    void SpeedButton9Click(); // list the year's courses
    void DBGrid3DblClick();   // register
    void SpeedButton8Click();

private:
    const std::unique_ptr<Ui::TForm6> ui;
};

} // namespace studentdesk
