#pragma once

#include "Form.h"
#include "Session.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TLsBl;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "Lise": the high-school pick list; the caller reads OKULKODU of the current row after OK.
class TLsBl : public ui::Form
{
    Q_OBJECT
public:
    explicit TLsBl(QWidget *parent = nullptr);
    ~TLsBl() override;

    void setSession(data::Session *session) { m_session = session; }
    std::unique_ptr<data::DataSet> Ls;

    void FormShow();
    Ui::TLsBl *form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TLsBl> ui;
    QPointer<data::Session> m_session;
};

} // namespace studentdesk
