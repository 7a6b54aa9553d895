#pragma once

#include "Form.h"
#include "Session.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TLsKL;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "LsKL": the high-school type pick list; the caller reads LISEKOL of the current row after OK.
class TLsKL : public ui::Form
{
    Q_OBJECT
public:
    explicit TLsKL(QWidget *parent = nullptr);
    ~TLsKL() override;

    void setSession(data::Session *session) { m_session = session; }
    std::unique_ptr<data::DataSet> Kl;

    void FormShow();
    Ui::TLsKL *form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TLsKL> ui;
    QPointer<data::Session> m_session;
};

} // namespace studentdesk
