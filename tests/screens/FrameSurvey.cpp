/*
 * Drives the running program to record where each of its windows opens, as the window manager
 * frames it. run logs on through the panel, records the main window, then triggers every enabled
 * menu item twice and finally shows each hidden dialog not yet met. For each opening, a repeating
 * timer spots windows absent before, waits until their X frame stops moving, stores the frame
 * under a label and closes the window. print writes one tab-separated line per label and reports
 * whether every frame it read lay on the 1366x768 screen.
 */
#include "FrameSurvey.h"

#include "LogonDialog.h"
#include "SesControl.h"
#include "Session.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

namespace screens {

namespace {

// Used only by print, to judge whether a recorded frame lies wholly on the screen.
const QRect Screen(0, 0, 1366, 768);

// Runs a local event loop instead of sleeping, so timers, window-manager events and the program's
// own work keep going while the survey waits.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString nameOf(const QWidget *w)
{
    // Keeps only the part after the last "::", so "a::B" becomes "B". The class-and-title text is
    // the key that openings are matched and merged by.
    const QString cls = QString::fromLatin1(w->metaObject()->className()).section(QLatin1String("::"), -1);
    return QStringLiteral("%1 \"%2\"").arg(cls, w->windowTitle());
}

QString frameText(const QRect &r)
{
    // The empty rectangle that wmFrame returns for an unframed window, and the padding entries
    // from open, print as "-".
    if (!r.isValid())
        return QStringLiteral("-");
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frame once it has stood still for a few readings (the window manager draws it, then the
// program may move it back onto the screen).
QRect settledFrame(const QWidget *window)
{
    // Polls every 150 ms for up to 8 s. It returns once five readings in a row are valid and
    // equal, about 600 ms of stillness. If the window is hidden first, or time runs out, it
    // returns the last reading, which may be empty.
    QRect last;
    int same = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 8000) {
        wait(150);
        if (!window->isVisible())
            return last;
        const QRect now = wmFrame(window);
        if (now.isValid() && now == last) {
            if (++same >= 4)
                return now;
        } else {
            same = 0;
        }
        last = now;
    }
    return last;
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> out;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // Menus, tooltips and popups (such as an open drop-down list) are left out, so they are
        // never read or closed as windows.
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu *>(w)
            && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            out << w;
    }
    return out;
}

void closeWindow(QWidget *w)
{
    // A message box gets No, else its escape button, else a Cancel result, so the survey never
    // confirms anything.
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        // The answer that changes nothing.
        if (QAbstractButton *b = box->button(QMessageBox::No))
            b->click();
        else if (QAbstractButton *e = box->escapeButton())
            e->click();
        else
            box->done(QMessageBox::Cancel);
    } else if (auto *d = qobject_cast<QDialog *>(w)) {
        d->done(QDialog::Rejected);
    }
    // Hides windows that are not dialogs, and dialogs that stayed up after done.
    if (w->isVisible())
        w->hide();
}

} // namespace

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    // After 10 s it gives an empty string. That makes the extents match fail, so wmFrame returns
    // an empty rectangle.
    if (!p.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

// The window's own place from the X server, the frame around it from what the window manager
// declares (_NET_FRAME_EXTENTS: left, right, top, bottom); an empty rectangle while unframed.
QRect wmFrame(const QWidget *window)
{
    const QString id = QString::number(window->winId());
    const QString info = run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), id });
    const auto value = [&info](const char *label) {
        // A label missing from the output reads as 0.
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
        return re.match(info).captured(1).toInt();
    };
    const QRect inner(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                      value("Height"));
    const QString extents = run(QStringLiteral("xprop"),
                                { QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS") });
    const QRegularExpressionMatch m = QRegularExpression(
        QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(extents);
    if (!m.hasMatch())
        return QRect();
    // The extents come as left, right, top, bottom, so captures 1 and 3 move the corner out and 2
    // and 4 grow the far edges. An inner rect of 100,100 300x200 with extents 2,2,30,2 becomes
    // 98,70 304x234.
    return inner.adjusted(-m.captured(1).toInt(), -m.captured(3).toInt(), m.captured(2).toInt(),
                          m.captured(4).toInt());
}

FrameSurvey::FrameSurvey(QString program)
    : m_program(std::move(program))
{
}

bool FrameSurvey::logOn(QMainWindow *main, shell::TSesControl *panel)
{
    main->show();
    const QString user = qEnvironmentVariable("BELVOK_SURVEY_USER");
    const QString password = qEnvironmentVariable("BELVOK_SURVEY_PASSWORD");
    // Answers the logon prompt without asking, using the environment's user and password and a
    // fixed alias. Returning true lets the logon go ahead.
    panel->LogonDialog()->setPrompter([user, password](QString &u, QString &pw, QString &alias) {
        u = user;
        pw = password;
        alias = QStringLiteral("BELVOK");
        return true;
    });
    // Whatever the logon shows (a version notice, waiting for its answer) is answered.
    QTimer answer;
    answer.setInterval(300);
    QObject::connect(&answer, &QTimer::timeout, [main] {
        for (QWidget *w : shownWindows()) {
            if (w != main)
                closeWindow(w);
        }
    });
    answer.start();
    panel->A2()->click();
    QCoreApplication::sendPostedEvents();
    wait(1000);
    answer.stop();
    return panel->Session()->isConnected();
}

void FrameSurvey::recordMain(QMainWindow *main)
{
    // The main window gets a single frame, so its second column prints "-".
    m_openings << Opening { nameOf(main) + QStringLiteral(" (main)"), { settledFrame(main) } };
}

void FrameSurvey::open(const QString &name, const std::function<void()> &open)
{
    // Round 0 and round 1 give the first and second opening of the same item, which print shows
    // side by side.
    for (int round = 0; round < 2; ++round) {
        const QList<QWidget *> before = shownWindows();
        QList<QPointer<QWidget>> seen;
        bool done = false;
        // Every window that opens is read once its frame stands still, then closed; the
        // opener's own loop ends when its window has gone.
        QTimer watch;
        watch.setInterval(100);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Stopped while it works because settledFrame runs nested event loops for up to 8 s,
            // and the timer would otherwise fire again inside them. It is restarted at the end.
            watch.stop();
            for (QWidget *w : shownWindows()) {
                if (before.contains(w))
                    continue;
                const QRect frame = settledFrame(w);
                // One class may serve several menu items: each item has its line.
                const QString own = nameOf(w);
                // If the window's own label already begins with the item text, it is used as it
                // stands, without the item prefix.
                const QString label = own.startsWith(name) ? own : name + QStringLiteral(": ") + own;
                auto it = std::find_if(m_openings.begin(), m_openings.end(),
                                       [&](const Opening &o) { return o.window == label; });
                if (it == m_openings.end()) {
                    m_openings << Opening { label, {} };
                    it = m_openings.end() - 1;
                }
                // Pads with empty frames so a window first seen in round 1 keeps its frame at
                // index 1.
                while (it->frames.size() < round) // not seen at the first opening
                    it->frames << QRect();
                // Only the first window per label per round is stored; a second one with the same
                // label is closed unrecorded.
                if (it->frames.size() <= round)
                    it->frames << frame;
                seen << w;
                closeWindow(w);
                done = true;
            }
            watch.start();
        });
        watch.start();
        open();
        QElapsedTimer t;
        t.start();
        // open() may itself run a modal dialog's loop. The watch timer fires inside that loop and
        // closes the dialog, so done is usually already true here.
        while (!done && t.elapsed() < 15000)
            wait(100);
        watch.stop();
        for (QWidget *w : shownWindows()) {
            if (!before.contains(w))
                closeWindow(w);
        }
        // Added once per round, so an item that never opens anything gives two such lines.
        if (!done)
            m_openings << Opening { name + QStringLiteral(": nothing opened"), {} };
    }
}

void FrameSurvey::openMenuItems(QMainWindow *main, const QStringList &skip)
{
    // Submenus are entered whatever their enabled state; only leaf items must be enabled. An item
    // is skipped when its object name or its text is in skip.
    std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        const auto actions = menu->actions();
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            if (a->menu()) {
                walk(a->menu());
                continue;
            }
            if (!a->isEnabled() || skip.contains(a->objectName()) || skip.contains(a->text()))
                continue;
            open(a->text(), [a] { a->trigger(); });
        }
    };
    const auto top = main->menuBar()->actions();
    for (QAction *a : top) {
        // Only visible, enabled top-level menus are walked.
        if (a->menu() && a->isVisible() && a->isEnabled())
            walk(a->menu());
    }
}

void FrameSurvey::openTheRest()
{
    // Held as QPointer because opening one dialog may delete another; null ones are skipped below.
    QList<QPointer<QDialog>> rest;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        auto *d = qobject_cast<QDialog *>(w);
        if (!d || d->isVisible() || qobject_cast<QMessageBox *>(d))
            continue;
        const QString label = nameOf(d);
        const QString afterItem = QStringLiteral(": ") + label;
        // A dialog counts as seen if its label was recorded alone or after a menu item's prefix.
        const bool seen = std::any_of(m_openings.cbegin(), m_openings.cend(), [&](const Opening &o) {
            return o.window == label || o.window.endsWith(afterItem);
        });
        if (!seen)
            rest << d;
    }
    for (const QPointer<QDialog> &d : std::as_const(rest)) {
        if (!d)
            continue;
        const int before = int(m_openings.size());
        open(nameOf(d), [d] {
            if (d)
                d->show();
        });
        // Marks every line this opening added, including a "nothing opened" line.
        for (int i = before; i < m_openings.size(); ++i)
            m_openings[i].window += QStringLiteral(" (shown by itself)");
    }
}

int FrameSurvey::run(QMainWindow *main, shell::TSesControl *panel)
{
    // Exit codes: 2 if the logon did not connect, 1 if any recorded frame left the screen, 0
    // otherwise.
    if (!logOn(main, panel))
        return 2;
    recordMain(main);
    openMenuItems(main, { QStringLiteral("Çıkış") });
    openTheRest();
    return print() ? 0 : 1;
}

bool FrameSurvey::print() const
{
    QTextStream out(stdout);
    bool all = true;
    for (const Opening &o : m_openings) {
        // An opening that showed nothing (a message box came instead) reads "-".
        bool whole = true;
        bool opened = false;
        for (const QRect &f : o.frames) {
            // Empty frames neither count as opened nor break "whole". A line reads "-" if no frame
            // was read, "yes" if all read frames were on screen, else "NO".
            opened = opened || f.isValid();
            whole = whole && (!f.isValid() || Screen.contains(f));
        }
        all = all && whole;
        out << m_program << '\t' << o.window << '\t'
            << (o.frames.size() > 0 ? frameText(o.frames.at(0)) : QStringLiteral("-")) << '\t'
            << (o.frames.size() > 1 ? frameText(o.frames.at(1)) : QStringLiteral("-")) << '\t'
            << (!opened ? QStringLiteral("-") : whole ? QStringLiteral("yes") : QStringLiteral("NO"))
            << '\n';
    }
    out.flush();
    return all;
}

} // namespace screens
