#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TForm9;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "Kedrune Hatalı Gönderilen Öğrenci Bilgileri": the records the national service rejected for
// the students of the user's departments, a reminder beside the student master record. It has
// no code of its own beyond the refresh its users run.
class TForm9 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);
    ~TForm9() override;

    std::unique_ptr<data::DataSet> KedrunHata;     // belvokogr.kedrun
    std::unique_ptr<data::DataSet> KedrunHata_ZRM; // belvokogr.kedrun_ZRM
    data::DataSet *DSKedrunHata = nullptr;         // the one the grid shows

    void setSession(data::Session *session);
    // Chooses the list by the faculty code of the number (characters 3-4 "12", "35" or "50":
    // the second university's), reopens it for the session's user and shows the window when
    // it has rows, closes it otherwise.
    void refreshFor(const QString &ogrno);

    // The record window's panel the list never covers (its bottom bar with the number box,
    // the navigator and the close button).
    void keepClearOf(QWidget *panel);

    Ui::TForm9 *form() const { return ui.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool coversPanel() const;
    void showList(data::DataSet *list);
    void setRows(int rows);
    void placeBesideOwner();

    QPointer<QWidget> m_keepClear;

    const std::unique_ptr<Ui::TForm9> ui;
};

} // namespace studentdesk
