#pragma once

#include "Form.h"

#include <QList>
#include <QPointer>
#include <memory>

namespace Ui {
class TForm3;
}

namespace data {
class DataSet;
class FieldBinder;
class Session;
}

namespace shell {
class TSecClient;
}

namespace zirud {

// "Form3": the department's own row: names, head, contact data, minimum credits per term,
// graduation credits, normal duration and the diploma supplement's texts.
class TForm3 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Bol;

    void setSession(data::Session *session);

    void FormShow();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyRight2();

    const std::unique_ptr<Ui::TForm3> ui;
    // Fields without a tag of their own; right 2 governs them too.
    QList<QPointer<data::FieldBinder>> m_ungoverned;
    int m_bolUser = -1;
};

} // namespace zirud
