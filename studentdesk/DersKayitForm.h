#pragma once

#include <QDate>
#include "Form.h"
#include <QPointer>
#include <memory>

namespace Ui {
class TDersKayit;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// The academic year a date falls in: the calendar year in January-June, the next one from July.
int dersKayitYili(const QDate &date);
// The taking mode for the position chosen in the combo (-1: none chosen gives 0).
int alisBicimi(int comboIndex);

// The integer the course registration windows pass as the last argument of DersKay.DersKayit.
inline constexpr int DersKayitEkDeger = 0;

// "Öğrenci Ders Kaydı": registers the student loaded in the course record window in one of the
// courses his department (or his faculty, for faculty-wide courses) offers.
class TDersKayit : public ui::Form
{
    Q_OBJECT
public:
    explicit TDersKayit(QWidget *parent = nullptr);
    ~TDersKayit() override;

    // The offered courses; the course record window gives it the main session.
    const std::unique_ptr<data::DataSet> BlDers;
    // The course record window's student row: BOLUMU, FAKULTESI and OGRNO are read from it.
    QPointer<data::DataSet> Ogr;

    // What the course record window does for "Ders Ekle": hands over its session and student
    // row and shows the form modally.
    int execFor(data::Session *session, data::DataSet *ogr);

    // Today's date unless set (tests).
    void setToday(const QDate &today) { m_today = today; }

    void FormShow();
    void SpeedButton9Click();
    void SpeedButton8Click();
    void tsDBGrid1DblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openList();

    const std::unique_ptr<Ui::TDersKayit> ui;
    QDate m_today;
};

} // namespace studentdesk
