#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TYeniDers;
}

namespace data {
class DataSet;
}

namespace shell {
class TSecClient;
}

namespace zirud {

class TKomi;

// "Ders Özellikleri": one course row of the course window, entered or corrected. Every
// control is bound to the course window's courses; which fields may change depends on whether
// the course is new and on its year.
class TYeniDers : public ui::Form
{
    Q_OBJECT
public:
    explicit TYeniDers(QWidget *parent = nullptr);
    ~TYeniDers() override;

    shell::TSecClient *Sc;
    QPointer<TKomi> Komi;

    // The course window's courses, pools and committees and its new-course flag.
    void bindTo(data::DataSet *ders, data::DataSet *hav, data::DataSet *kom,
                const bool *yeniKayit);

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TYeniDers> ui;
    QPointer<data::DataSet> m_ders;
    QPointer<data::DataSet> m_kom;
    const bool *m_yeniKayit = nullptr;
};

} // namespace zirud
