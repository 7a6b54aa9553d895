#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTimer;
class QToolButton;

namespace Ui {
class TForm1;
}

namespace data {
class DataSet;
}

namespace shell {
class MainShell;
class MainWindowParts;
class TPrgSecurity;
class TSecClient;
class TSesControl;
}

namespace zirud {

class TForm7;

// Zirud's main window: the session panel, the rights component and the menu "Genel" that
// opens the department windows.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's rights catalogue (line n = right n).
    static QStringList rightsCatalogue();

    shell::TSesControl *Ses;
    shell::TPrgSecurity *Sec;
    shell::TSecClient *Sc;
    QToolButton *SpeedButton1;
    QLabel *Panel0; // status bar panel 0: the user's display text
    QLabel *Panel1; // status bar panel 1: the date
    data::DataSet *ver;
    data::DataSet *verprog;
    QTimer *Timer1;

    // The change-password form, created at start-up.
    QPointer<TForm7> Form7;
    // Opens the window behind a menu item (by the action's object name).
    void setOpener(const QString &actionName, std::function<void()> open);

    shell::MainShell &shell();
    QAction *action(const QString &name) const;
    QAction *GenelMenu() const;

    void FormCreate();
    void FormShow();
    void SesBtn2Click(QObject *sender, bool durum);
    void SpeedButton1Click();
    void MenuClick(QAction *item);
    void AbaClick();
    void k2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const std::unique_ptr<Ui::TForm1> ui;
    shell::MainWindowParts *m_parts;
};

} // namespace zirud
