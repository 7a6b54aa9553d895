#pragma once

#include "Form.h"
#include "Session.h"

#include <QPointer>
#include <memory>

namespace Ui {
class Tililce;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "İl-İlçe": provinces on the left, the current province's districts on the right; the caller
// reads ILKOD of the current province and ILCEKOD (and ILKOD) of the current district after OK
// (an empty district grid reads as 0).
class Tililce : public ui::Form
{
    Q_OBJECT
public:
    explicit Tililce(QWidget *parent = nullptr);
    ~Tililce() override;

    void setSession(data::Session *session) { m_session = session; }
    std::unique_ptr<data::DataSet> Il;
    std::unique_ptr<data::DataSet> Ilce;

    void FormShow();
    Ui::Tililce *form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::Tililce> ui;
    QPointer<data::Session> m_session;
};

} // namespace studentdesk
