/*
 * Builds a shell main window on QMainWindow: buildShell creates the session panel, a
 * change-password button over its A1, the rights component and client, the status bar's user and
 * date panels with a one-second clock, the optional version data sets and start-up timer, and the
 * MainShell that runs the after-logon sequence. Logon reports from the panel go to
 * MainShell::SesBtn2Click, tagged actions to MenuClick, and a show the program caused to FormShow.
 * buildShell has to run before any member that uses Ses, Sec, Sc or the shell.
 */
#include "ShellMainWindow.h"

#include "ChangePasswordForm.h"
#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Security.h"
#include "Session.h"
#include "TitleBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace shell {

ShellMainWindow::ShellMainWindow(TitleBar titleBar, QWidget *parent)
    : QMainWindow(parent)
    , m_titleBar(titleBar)
{
    // setFixedClientSize fixes the size.
    if (titleBar == TitleBar::WithoutButtons) {
        ui::withoutTitleBarButtons(this, ui::Sizing::Sizeable);
        ui::refuseWindowManagerClose(this);
    }
}

ShellMainWindow::~ShellMainWindow() = default;

void ShellMainWindow::buildShell(QWidget *panelHost, int rightEdge, const MainWindowConfig &config)
{
    m_config = config;
    Ses = new TSesControl(panelHost);
    Ses->setObjectName(QStringLiteral("Ses"));
    placeSessionPanel(rightEdge);
    SpeedButton1 = new QToolButton(Ses);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(Ses->A1()->geometry());
    // Images go on first: A1 has no icon until then, and SpeedButton1 copies it on the next line.
    Ses->setImages(TSesControl::defaultImages());
    SpeedButton1->setIcon(Ses->A1()->icon());
    SpeedButton1->setToolTip(Ses->A1()->toolTip());
    // Raised above A1 so clicks land on SpeedButton1Click rather than the panel's A1Click.
    SpeedButton1->raise();

    Sec = new TPrgSecurity(this);
    Sec->setObjectName(QStringLiteral("Sec"));
    Sec->setSuiteDefaults();
    Sec->setPrgName(config.prgName);
    Sec->setPrgNumber(config.prgNumber);
    Sec->setTableOwner(config.tableOwner);
    Sec->setSession(Ses);
    // setHakString derives the mask from the catalogue; setHak then replaces it with the
    // configured one.
    Sec->setHakString(config.catalogue);
    Sec->setHak(config.hak);

    Sc = new TSecClient(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Sc->setSecurity(Sec);

    Panel0 = new QLabel(this);
    Panel0->setFixedWidth(config.userPanelWidth);
    Panel1 = new QLabel(this);
    // 50 pixels do not hold the date and time in any font: the panel takes what they need.
    const QString sampleDate = QDateTime(QDate(2000, 12, 28), QTime(23, 58)).toString(config.dateFormat);
    // The sample has two digits in each numeric field, so the measured width plus 8 pixels suits
    // numeric formats such as the default.
    Panel1->setMinimumWidth(qMax(50, Panel1->fontMetrics().horizontalAdvance(sampleDate) + 8));
    statusBar()->addWidget(Panel0);
    statusBar()->addWidget(Panel1, 1);
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &ShellMainWindow::updateClock);
    clock->start(1000);
    // Called directly so the date shows before the first tick a second later.
    updateClock();

    // Without self-update ver and verprog stay null, and MainShell receives the nulls.
    if (config.selfUpdate) {
        m_ver = std::make_unique<data::DataSet>();
        m_verprog = std::make_unique<data::DataSet>();
        ver = m_ver.get();
        verprog = m_verprog.get();
    }
    m_shell = std::make_unique<MainShell>(Ses, Sec);
    m_shell->config.programNumber = config.prgNumber;
    m_shell->config.newerCopyName = config.newerCopyName;
    m_shell->selfUpdate = config.selfUpdate;
    m_shell->mainWindow = this;
    m_shell->userPanel = Panel0;
    m_shell->ver = ver;
    m_shell->verprog = verprog;

    if (config.selfUpdate) {
        Timer1 = new QTimer(this);
        Timer1->setSingleShot(true);
        Timer1->setInterval(1000);
        // One second after building, the left-over updater is removed only when
        // timerDeletesRenewer is set; otherwise the tick does nothing.
        connect(Timer1, &QTimer::timeout, this, [this] {
            if (m_config.timerDeletesRenewer)
                MainShell::Timer1Timer();
            Timer1->stop();
        });
        Timer1->start();
    }

    connect(Ses, &TSesControl::btn2Click, this, &ShellMainWindow::SesBtn2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &ShellMainWindow::SpeedButton1Click);
    // Only actions existing when buildShell runs are connected; an action made later needs its own
    // connection to reach MenuClick.
    const QList<QAction *> actions = findChildren<QAction *>();
    for (QAction *a : actions) {
        if (a->property("tag").isValid())
            connect(a, &QAction::triggered, this, [this, a] { MenuClick(a); });
    }
}

void ShellMainWindow::placeSessionPanel(int rightEdge)
{
    Ses->move(rightEdge - Ses->width(), 0);
}

int ShellMainWindow::fitWidth(int designed)
{
    // Example: a designed 600 with a status bar hinting 640 gives 640, and the session panel's
    // right edge moves to 640.
    const int width = qMax(designed, statusBar()->sizeHint().width());
    placeSessionPanel(width);
    return width;
}

void ShellMainWindow::setFixedClientSize(int width, int clientHeight)
{
    // Menu bar and status bar hints are added to the client height to give the outer height the
    // window is fixed at.
    setFixedSize(width, menuBar()->sizeHint().height() + clientHeight + statusBar()->sizeHint().height());
}

void ShellMainWindow::setVersionLabel(QLabel *versiyon)
{
    m_shell->versiyon = versiyon;
}

void ShellMainWindow::setNotice(QLabel *notice)
{
    m_shell->notice = notice;
}

void ShellMainWindow::setSwitchedMenu(QAction *menu)
{
    m_shell->switchedMenu = menu;
}

void ShellMainWindow::setOpener(const QString &actionName, std::function<void()> open)
{
    m_openers.insert(actionName, std::move(open));
}

void ShellMainWindow::MenuClick(QAction *item)
{
    // Checked here too because MenuClick is public and can be called directly; an item without an
    // opener, or with an empty one, does nothing.
    if (!item->isEnabled())
        return;
    const auto it = m_openers.constFind(item->objectName());
    if (it != m_openers.constEnd() && *it)
        (*it)();
}

QAction *ShellMainWindow::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

void ShellMainWindow::FormCreate()
{
    m_shell->FormCreate();
}

void ShellMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only shows the program caused run FormShow; a show from the window system, such as restoring
    // from minimised, does not.
    if (!event->spontaneous())
        FormShow();
}

// The title bar's close (or Alt+F4) ends the program the way "Çıkış" does; the program's own
// close() only closes the window.
void ShellMainWindow::closeEvent(QCloseEvent *event)
{
    if (m_titleBar == TitleBar::Ordinary && event->spontaneous()) {
        event->ignore();
        CikisClick();
        return;
    }
    QMainWindow::closeEvent(event);
}

void ShellMainWindow::FormShow()
{
    Sc->setActive(true);
    if (ver)
        ver->setSession(Ses->Session());
    if (verprog)
        verprog->setSession(Ses->Session());
    if (m_shell->notice)
        m_shell->notice->setVisible(false);
}

void ShellMainWindow::SesBtn2Click(QObject *sender, bool durum)
{
    m_shell->SesBtn2Click(sender, durum);
}

void ShellMainWindow::SpeedButton1Click()
{
    ChangePasswordForm *form = passwordForm();
    // Nothing happens while disconnected or when no password form is available; the form is handed
    // the panel before its modal run.
    if (!Ses->Session()->isConnected() || !form)
        return;
    form->Ses = Ses;
    form->exec();
}

void ShellMainWindow::AboutClick()
{
    ui::dialogs().information(m_config.aboutText,
                              m_config.aboutTitle.isEmpty() ? windowTitle() : m_config.aboutTitle);
}

void ShellMainWindow::CikisClick()
{
    requestTerminate();
}

void ShellMainWindow::updateClock()
{
    Panel1->setText(QDateTime::currentDateTime().toString(m_config.dateFormat));
}

} // namespace shell
