#pragma once

#include "Form.h"

#include <memory>

class QTableView;
class QToolButton;

namespace data {
class DataSet;
class Navigator;
class Session;
}

namespace shell {
class TPrgSecurity;
class TSecClient;
}

namespace studentdesk {

// What the decisions and freeze windows share: the student loaded in the course record window
// (Ogr), his dated entries (Cez, a detail of Ogr; a new one is his), each of a kind from a
// fixed list (CEzaSab), the entries' grid in list mode, their navigator and the exit button.
class CezaFormu : public ui::Form
{
    Q_OBJECT
public:
    ~CezaFormu() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Ogr;
    const std::unique_ptr<data::DataSet> Cez;
    const std::unique_ptr<data::DataSet> CEzaSab;

    // What the course record window's button does, for its loaded student.
    // openFor does only the preparation; execFor also shows the window modally.
    virtual void openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno);
    int execFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno);

    void FormShow();
    void SpeedButton8Click();

protected:
    // The entries' and the kinds' texts.
    CezaFormu(const char *sqlCez, const char *sqlCEzaSab, QWidget *parent);
    // After the form's setupUi.
    void setupControls(QTableView *grid, data::Navigator *navigator, QToolButton *exitButton);

    void showEvent(QShowEvent *event) override;
};

} // namespace studentdesk
