#pragma once

#include "Form.h"

#include <QPointer>
#include <QString>
#include <memory>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QStatusBar;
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
class TSesControl;
}

namespace zezud {

// What the three message windows share: the message data set Mes (each post written and
// committed at once, the row locked while it is edited), its grid, the audience and state
// radio groups, the date and the text, the navigator without delete, the exit button and the
// status bar that shows hints. Closing the window cancels a row left in edit or insert, so
// no lock outlives the window.
class MesajFormu : public ui::Form
{
    Q_OBJECT
public:
    ~MesajFormu() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Mes;
    // The main window's session panel and rights component.
    QPointer<shell::TSesControl> Ses;
    QPointer<shell::TPrgSecurity> Sec;

    virtual void FormShow() = 0;
    void SpeedButton2Click();

protected:
    MesajFormu(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent);

    struct Controls
    {
        QTableView *grid = nullptr;
        QGroupBox *tip = nullptr;   // DBRadioGroup2
        QGroupBox *aktif = nullptr; // DBRadioGroup1
        QDateEdit *tarih = nullptr;
        QLineEdit *mesaj = nullptr;
        data::Navigator *navigator = nullptr;
        bool cancelButton = false;
        QToolButton *exitButton = nullptr; // SpeedButton2
        QStatusBar *statusBar = nullptr;
    };
    // Binds the controls to Mes, whose text is `sql`; the grid shows `keyField` first when
    // it is given.
    void setupControls(const Controls &c, const QString &sql, const QString &keyField);
    data::Session *session() const;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    QStatusBar *m_statusBar = nullptr;
};

// The faculty and department windows: a one-row picker of the user's departments (Bol) over
// the messages of one faculty or department, keyed by `keyField` of the picker's row.
class BirimMesajFormu : public MesajFormu
{
    Q_OBJECT
public:
    ~BirimMesajFormu() override;

    const std::unique_ptr<data::DataSet> Bol;

    void FormShow() override;
    void SpeedButton1Click(); // reload for the department now current in the picker
    void MesAfterInsert();
    // The key whose messages are on screen (0 with an empty picker).
    QVariant shownKey() const;

protected:
    BirimMesajFormu(const QString &keyField, shell::TSesControl *ses, shell::TPrgSecurity *sec,
        QWidget *parent);
    void setupPicker(QTableView *grid, QToolButton *reload);

private:
    void loadMessages();

    QString m_keyField;
};

} // namespace zezud
