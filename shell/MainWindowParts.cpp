/*
 * Builds and wires the parts every main window shares: the session panel with a password button
 * over it, the rights and client components, and status panels for the user and the clock. A
 * MainShell gets the same pointers. Tagged menu actions run the opener registered under their
 * object name. The version datasets and the start-up timer exist only for self-updating programs.
 */
#include "MainWindowParts.h"

#include "DataSet.h"
#include "Security.h"
#include "Session.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace shell {

MainWindowParts::MainWindowParts(QMainWindow *window, QWidget *panelHost, int rightEdge,
                                 QStatusBar *statusBar, const MainWindowConfig &config)
    : QObject(window)
    , ver(config.selfUpdate ? std::make_unique<data::DataSet>() : nullptr)
    , verprog(config.selfUpdate ? std::make_unique<data::DataSet>() : nullptr)
    , m_window(window)
    , m_statusBar(statusBar)
    , m_config(config)
{
    Ses = new TSesControl(panelHost);
    Ses->setObjectName(QStringLiteral("Ses"));
    // Anchored to the right edge: its x is rightEdge minus its own width.
    Ses->move(rightEdge - Ses->width(), 0);
    SpeedButton1 = new QToolButton(Ses);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    // The tool button sits over the panel's A1 control and takes its icon and tip after the
    // default images are set. It is raised above A1 and asks for a password change only while
    // connected.
    SpeedButton1->setGeometry(Ses->A1()->geometry());
    Ses->setImages(TSesControl::defaultImages());
    SpeedButton1->setIcon(Ses->A1()->icon());
    SpeedButton1->setToolTip(Ses->A1()->toolTip());
    SpeedButton1->raise();
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (Ses->Session()->isConnected())
            emit changePasswordRequested();
    });

    Sec = new TPrgSecurity(window);
    Sec->setObjectName(QStringLiteral("Sec"));
    Sec->setSuiteDefaults();
    Sec->setPrgName(config.prgName);
    Sec->setPrgNumber(config.prgNumber);
    Sec->setTableOwner(config.tableOwner);
    Sec->setSession(Ses);
    Sec->setHakString(config.catalogue);
    Sec->setHak(config.hak);

    Sc = new TSecClient(window);
    Sc->setObjectName(QStringLiteral("Sc"));
    Sc->setSecurity(Sec);

    Panel0 = new QLabel(window);
    Panel0->setFixedWidth(config.userPanelWidth);
    Panel1 = new QLabel(window);
    // 50 pixels do not hold the date and time in any font: the panel takes what they need.
    const QString sampleDate = QDateTime(QDate(2000, 12, 28), QTime(23, 58)).toString(config.dateFormat);
    // A fixed sample date and time in the configured format sets the clock panel's minimum width,
    // with 8 pixels to spare and never under 50.
    Panel1->setMinimumWidth(qMax(50, Panel1->fontMetrics().horizontalAdvance(sampleDate) + 8));
    statusBar->addWidget(Panel0);
    statusBar->addWidget(Panel1, 1);
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MainWindowParts::updateClock);
    clock->start(1000);
    updateClock();

    // The shell is owned here and shares the same Ses, Sec, user panel and datasets; ver and
    // verprog are null when self-update is off.
    m_shell = std::make_unique<MainShell>(Ses, Sec);
    m_shell->config.programNumber = config.prgNumber;
    m_shell->config.newerCopyName = config.newerCopyName;
    m_shell->selfUpdate = config.selfUpdate;
    m_shell->mainWindow = window;
    m_shell->userPanel = Panel0;
    m_shell->ver = ver.get();
    m_shell->verprog = verprog.get();

    if (!config.selfUpdate)
        return;
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    // Fires once, a second after construction; the updater is removed only when the configuration
    // asks for it.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (m_config.timerDeletesRenewer)
            MainShell::Timer1Timer();
        Timer1->stop();
    });
    Timer1->start();
}

MainWindowParts::~MainWindowParts() = default;

int MainWindowParts::fitWidth(int designed)
{
    // For example, designed 600 with a 700 status-bar hint gives 700, and the session panel moves
    // to x = 700 minus its width.
    const int width = qMax(designed, m_statusBar->sizeHint().width());
    Ses->move(width - Ses->width(), 0);
    return width;
}

void MainWindowParts::setVersionLabel(QLabel *versiyon)
{
    m_shell->versiyon = versiyon;
}

void MainWindowParts::setNotice(QLabel *notice)
{
    m_shell->notice = notice;
}

void MainWindowParts::setSwitchedMenu(QAction *menu)
{
    m_shell->switchedMenu = menu;
}

void MainWindowParts::connectTaggedActions()
{
    const QList<QAction *> actions = m_window->findChildren<QAction *>();
    for (QAction *a : actions) {
        if (a->property("tag").isValid())
            connect(a, &QAction::triggered, this, [this, a] { MenuClick(a); });
    }
}

void MainWindowParts::setOpener(const QString &actionName, std::function<void()> open)
{
    m_openers.insert(actionName, std::move(open));
}

void MainWindowParts::MenuClick(QAction *item)
{
    // A disabled action, or a name with no opener or an empty one, does nothing.
    if (!item->isEnabled())
        return;
    const auto it = m_openers.constFind(item->objectName());
    if (it != m_openers.constEnd() && *it)
        (*it)();
}

QAction *MainWindowParts::action(const QString &name) const
{
    return m_window->findChild<QAction *>(name);
}

void MainWindowParts::FormCreate()
{
    m_shell->FormCreate();
}

void MainWindowParts::FormShow()
{
    Sc->setActive(true);
    if (ver)
        ver->setSession(Ses->Session());
    if (verprog)
        verprog->setSession(Ses->Session());
    if (m_shell->notice)
        m_shell->notice->setVisible(false);
}

void MainWindowParts::updateClock()
{
    Panel1->setText(QDateTime::currentDateTime().toString(m_config.dateFormat));
}

} // namespace shell
