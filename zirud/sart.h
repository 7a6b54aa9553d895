#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TForm6;
}

namespace data {
class DataSet;
class Session;
}

namespace shell {
class TSecClient;
}

class QButtonGroup;

namespace zirud {

// "Ders Şartları": the prerequisite rules of one course (table kural1): which course must have
// been passed with which letters, or merely taken, and whether all rules or one must hold.
class TForm6 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
    ~TForm6() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> kural;
    std::unique_ptr<data::DataSet> ders;
    std::unique_ptr<data::DataSet> sart;

    void setSession(data::Session *session);
    // The course window's course: number, name and the department's number as texts.
    void setCourse(const QString &dersNo, const QString &adi, const QString &bolumSiraNo);

    void FormShow();
    void tsDBGrid3DblClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void RadioGroup2Click();

    int gecmeKosulu() const; // RadioGroup1's index
    int sartTuru() const;    // RadioGroup2's index

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openKural();
    void showBanner();

    const std::unique_ptr<Ui::TForm6> ui;
    QButtonGroup *m_gecme;
    QButtonGroup *m_tur;
};

} // namespace zirud
