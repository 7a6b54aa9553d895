#pragma once

#include "MainShell.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QLabel;
class QShowEvent;
class QTimer;
class QToolButton;

namespace data {
class DataSet;
}

namespace shell {

class ChangePasswordForm;

struct MainWindowConfig
{
    QString prgName;    // "Zirud.Exe", written to the rights-mask table
    int prgNumber = 0;
    QString tableOwner = QStringLiteral("BelvokOgr");
    QStringList catalogue; // line n = right n
    QString hak;           // the mask the catalogue gives
    int userPanelWidth = 205;
    QString dateFormat = QStringLiteral("dd.MM.yyyy hh:mm");
    // The start-up timer removes a left-over updater (false: it does nothing).
    bool timerDeletesRenewer = true;
    // The newer copy's file name; empty: the program's own name with "y" appended.
    QString newerCopyName;
    // false: a program that never replaces itself: no version data sets (ver, verprog stay
    // null), no start-up timer (Timer1 stays null), and the after-logon sequence ends once the
    // user's display text is shown.
    bool selfUpdate = true;
    // The about box: its text under its title (the window's own title when empty).
    QString aboutText;
    QString aboutTitle;
};

// The base of every shell program's main window, configured instead of copied: the session
// panel in the client area's top right corner with the change-password button over it, the
// rights component with the program's catalogue, the rights client, the status bar's user and
// date panels, the version data sets and the after-logon sequence, the start-up timer, the
// menu items whose tag names a right (each opening the window registered for it), the about
// box and the exit item. A program's window keeps its own form, menu and sizes, and overrides
// the hooks where it differs (its own logon hook in FormCreate, more after SesBtn2Click).
class ShellMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    ~ShellMainWindow() override;

    TSesControl *Ses = nullptr;
    TPrgSecurity *Sec = nullptr;
    TSecClient *Sc = nullptr;
    QToolButton *SpeedButton1 = nullptr; // over the panel's change-password button
    QLabel *Panel0 = nullptr;            // status bar panel 0: the user's display text
    QLabel *Panel1 = nullptr;            // status bar panel 1: the date
    // Null in a program that never replaces itself.
    data::DataSet *ver = nullptr;
    data::DataSet *verprog = nullptr;
    QTimer *Timer1 = nullptr;

    MainShell &shell() { return *m_shell; }
    QAction *action(const QString &name) const;
    // Opens the window behind a menu item (by the action's object name); an item without an
    // opener does nothing, a disabled one neither.
    void setOpener(const QString &actionName, std::function<void()> open);

    // FormCreate: the shell's logon preparation.
    virtual void FormCreate();
    // FormShow: the rights client goes active (disabling governed items until logon), the
    // version data sets take the session, the update notice hides.
    void FormShow();
    // The session panel's event: the shell's after-logon sequence.
    virtual void SesBtn2Click(QObject *sender, bool durum);
    // Over the panel's A1: the program's change-password form, while connected.
    void SpeedButton1Click();
    void MenuClick(QAction *item);
    void AboutClick();
    // Çıkış: the program ends.
    void CikisClick();

    // The main window's title bar as the program's window gives it.
    enum class TitleBar {
        WithoutButtons, // left only through "Çıkış" or the session panel: the WM's close is refused
        Ordinary,       // the title bar's close quits the program as "Çıkış" does
    };

protected:
    explicit ShellMainWindow(TitleBar titleBar, QWidget *parent = nullptr);

    // After the form's setupUi: builds the parts; the session panel goes into `panelHost` (the
    // central widget) with its right edge at `rightEdge` pixels, the two panels into the
    // status bar. Connects the session panel, SpeedButton1 and every tagged menu item.
    void buildShell(QWidget *panelHost, int rightEdge, const MainWindowConfig &config);
    // The after-logon sequence works on these (any may stay null).
    void setVersionLabel(QLabel *versiyon);
    void setNotice(QLabel *notice);
    void setSwitchedMenu(QAction *menu);
    // The session panel's right edge.
    void placeSessionPanel(int rightEdge);
    // The client width the window needs: `designed`, or more where the status bar's two panels
    // need more in this font; the session panel moves to that right edge.
    int fitWidth(int designed);
    // A fixed size: `clientHeight` between the menu and the status bar.
    void setFixedClientSize(int width, int clientHeight);

    // The program's change-password form (null until it is handed over).
    virtual ChangePasswordForm *passwordForm() const = 0;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void updateClock();

    MainWindowConfig m_config;
    TitleBar m_titleBar;
    std::unique_ptr<data::DataSet> m_ver;
    std::unique_ptr<data::DataSet> m_verprog;
    std::unique_ptr<MainShell> m_shell;
    QHash<QString, std::function<void()>> m_openers;
};

} // namespace shell
