#pragma once

#include "Form.h"
#include "Session.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace Ui {
class TOgrBL;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "Öğrenci BUL": finds students by the beginning of the number, a part of the given names or
// the beginning of the identity number (archived ones on request) and hands the chosen number
// back to the course record window.
class TOgrBL : public ui::Form
{
    Q_OBJECT
public:
    explicit TOgrBL(QWidget *parent = nullptr);
    ~TOgrBL() override;

    void setSession(data::Session *session) { m_session = session; }
    std::unique_ptr<data::DataSet> ogr;
    // Where a double-click hands the chosen number (the course record window's Ono).
    std::function<void(const QString &ogrno)> setOnoText;

    void FormShow();
    void SpeedButton1Click(); // "Bul"
    void Button1Click();      // "Reset"
    void Button2Click();      // "Çıkış"
    void RxDBGrid1DblClick();

    Ui::TOgrBL *form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TOgrBL> ui;
    QPointer<data::Session> m_session;
};

} // namespace studentdesk
