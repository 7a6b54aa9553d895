#pragma once

#include "Form.h"

#include <QList>
#include <QString>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace Ui {
class TForm10;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "YKK Dosyaları": the student's decision files, one row each with its name, size and date and
// a "GÖSTER" button that writes the file to "Dosyaicerigi.pdf" in the working folder and opens
// it. The window has five rows; a student with more files gets more rows.
class TForm10 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);
    ~TForm10() override;

    const std::unique_ptr<data::DataSet> resim;

    // Reads the student's files, fills a row for each and shows the window.
    // openFor does only the preparation; execFor also shows the window modally.
    void openFor(data::Session *session, const QString &ogrno);
    int execFor(data::Session *session, const QString &ogrno);
    void fill();

    void GosterClick(int k); // row k, from 1
    void SpeedButton1Click();

    // The rows as they stand (for each: name, GÖSTER, size, date; separator above rows 2..).
    struct Row
    {
        QLabel *name = nullptr;
        QPushButton *show = nullptr;
        QLabel *size = nullptr;
        QLabel *date = nullptr;
        QFrame *separator = nullptr;
    };
    int rowCount() const { return int(m_rows.size()); }
    Row row(int k) const { return m_rows.value(k - 1); }

    static QString viewFileName() { return QStringLiteral("Dosyaicerigi.pdf"); }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    Row &ensureRow(int k);
    void clearRows();

    const std::unique_ptr<Ui::TForm10> ui;
    QList<Row> m_rows;
};

} // namespace studentdesk
