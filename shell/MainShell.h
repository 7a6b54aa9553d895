#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QDialog;
class QLabel;
class QWidget;

namespace data {
class DataSet;
}

// The main-window routines every program of the shell shares: logon preparation, the
// after-logon sequence with the version check and self-update, and the start-up timer that
// removes a left-over updater. A program fills in its configuration instead of copying them.
namespace shell {

class TPrgSecurity;
class TSecClient;
class TSesControl;

struct ProgramConfig
{
    int programNumber = 0;
    // The program's own file name without folder; empty: this executable's.
    QString ownFileName;
    // The newer copy's file name; empty: the own file name with "y" appended.
    QString newerCopyName;
    // false: no version check or update after logon (the sequence ends with the user's text).
    bool selfUpdate = true;
};

class MainShell : public QObject
{
    Q_OBJECT
public:
    MainShell(TSesControl *ses, TPrgSecurity *sec, QObject *parent = nullptr);

    ProgramConfig config;
    // The main window's parts the sequence works on (notice and status panel may be null).
    QPointer<QWidget> mainWindow;
    QPointer<QLabel> versiyon;
    QPointer<QLabel> notice;
    QPointer<QAction> switchedMenu;
    QPointer<QLabel> userPanel;
    data::DataSet *ver = nullptr;
    data::DataSet *verprog = nullptr;

    QString ownFileName() const;
    QString newerCopyName() const;
    static QString renewerFileName();
    QString versionSql() const;
    QString verprogSql() const;

    // FormCreate: LogonState 0, logon dialog without retries, the password hook.
    void FormCreate();
    // The session panel's event (OnBtn2Click).
    void SesBtn2Click(QObject *sender, bool durum);
    // The start-up timer: removes "Renewer" left by the previous update.
    static void Timer1Timer();

    // Hands a form the main window's rights component and shows it modally.
    static int showForm(QDialog *form, TSecClient *sc, TPrgSecurity *sec);

private:
    void runUpdate();
    void keepRunning();

    TSesControl *m_ses;
    TPrgSecurity *m_sec;
};

} // namespace shell
