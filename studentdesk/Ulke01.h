#pragma once

#include "Form.h"
#include "Session.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TUlke;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "Ülke": the country pick list; the caller reads ULKEKODU of the current row after OK.
class TUlke : public ui::Form
{
    Q_OBJECT
public:
    explicit TUlke(QWidget *parent = nullptr);
    ~TUlke() override;

    void setSession(data::Session *session) { m_session = session; }
    std::unique_ptr<data::DataSet> Ulk;

    void FormShow();
    Ui::TUlke *form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TUlke> ui;
    QPointer<data::Session> m_session;
};

} // namespace studentdesk
