#pragma once

#include "MainShell.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMainWindow;
class QStatusBar;
class QTimer;
class QToolButton;
class QWidget;

namespace data {
class DataSet;
}

// The parts every shell program's main window carries, configured instead of copied: the
// session panel in the client area's top right corner with the change-password button over
// it, the rights component with the program's catalogue, the rights client, the status bar's
// user and date panels, the version data sets and the after-logon sequence, the start-up
// timer, and the menu items whose tag names a right, each opening the window registered for
// it. The window keeps its own menu, labels and handlers, and connects the session panel's
// btn2Click to its own SesBtn2Click, which runs shell().SesBtn2Click first.
namespace shell {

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
};

class MainWindowParts : public QObject
{
    Q_OBJECT
public:
    // Builds the parts on `window`; the session panel goes into `panelHost` (the central
    // widget) with its right edge at `rightEdge` pixels, the two panels into `statusBar`.
    MainWindowParts(QMainWindow *window, QWidget *panelHost, int rightEdge, QStatusBar *statusBar,
                    const MainWindowConfig &config);
    ~MainWindowParts() override;

    TSesControl *Ses = nullptr;
    TPrgSecurity *Sec = nullptr;
    TSecClient *Sc = nullptr;
    QToolButton *SpeedButton1 = nullptr; // over the panel's change-password button
    QLabel *Panel0 = nullptr;            // the user's display text
    QLabel *Panel1 = nullptr;            // the date
    std::unique_ptr<data::DataSet> ver;
    std::unique_ptr<data::DataSet> verprog;
    QTimer *Timer1 = nullptr;
    MainShell &shell() { return *m_shell; }

    // The after-logon sequence works on these (any may stay null).
    void setVersionLabel(QLabel *versiyon);
    void setNotice(QLabel *notice);
    void setSwitchedMenu(QAction *menu);

    // The client width the window needs: `designed`, or more where the status bar's two panels
    // need more in this font; the session panel moves to that right edge.
    int fitWidth(int designed);

    // Connects every action of the window that carries a right tag to MenuClick.
    void connectTaggedActions();
    // Opens the window behind a menu item (by the action's object name); an item without an
    // opener does nothing, a disabled one neither.
    void setOpener(const QString &actionName, std::function<void()> open);
    void MenuClick(QAction *item);
    QAction *action(const QString &name) const;

    // FormCreate: the shell's logon preparation.
    void FormCreate();
    // FormShow: the rights client goes active (disabling governed items until logon), the
    // version data sets take the session, the update notice hides.
    void FormShow();

signals:
    // SpeedButton1 pressed while connected.
    void changePasswordRequested();

private:
    void updateClock();

    QMainWindow *m_window;
    QStatusBar *m_statusBar;
    MainWindowConfig m_config;
    std::unique_ptr<MainShell> m_shell;
    QHash<QString, std::function<void()>> m_openers;
};

} // namespace shell
