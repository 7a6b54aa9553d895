#pragma once

#include "Form.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <memory>

class QDialog;
class QLineEdit;
class QToolButton;

namespace Ui {
class TOdm;
}

namespace data {
class DataSet;
}

namespace shell {
class TSecClient;
}

namespace studentdesk {

// The date drop-down of the charges grid: a dd.MM.yyyy text (empty for no date) and a button
// that opens the "Tarih" calendar.
class TarihEdit : public QWidget
{
    Q_OBJECT
public:
    explicit TarihEdit(QWidget *parent = nullptr);

    static QDate minimumDate() { return QDate(1900, 1, 1); }
    static QDate maximumDate() { return QDate(2099, 12, 31); }

    // An empty text is no date (valid, null); a wrong or out-of-range text is invalid.
    bool readDate(QDate *date) const;
    void setDate(const QDate &date);
    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *button() const { return m_button; }
    void dropDown();

    // The calendar: caption "Tarih", short day names, 1900-2099, "&Tamam" and "&Vazgeç".
    static QDialog *calendarDialog(QWidget *parent, const QDate &current);

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
};

// "Tahakkuk ve Ödemeler": the student's charges and payments (the fee window's HrcTah), each
// row coloured by its term.
class TOdm : public ui::Form
{
    Q_OBJECT
public:
    explicit TOdm(QWidget *parent = nullptr);
    ~TOdm() override;

    shell::TSecClient *Sc;
    // The fee window's data source.
    void setDataSet(data::DataSet *hrcTah);
    data::DataSet *HrcTah() const;

    void FormShow();
    void SpeedButton8Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TOdm> ui;
    QPointer<data::DataSet> m_hrcTah;
};

} // namespace studentdesk
