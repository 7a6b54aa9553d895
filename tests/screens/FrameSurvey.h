#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QMainWindow;
class QWidget;

namespace shell {
class TSesControl;
}

// Opens a program's windows as a clerk does, under a real window manager, and reads where the
// window manager put each frame (title bar and borders included): each window twice, so that a
// first opening placed before the frame was drawn shows beside a later one. A window is closed
// again once its frame has stood still; a message box that opens instead is read and closed
// the same way. Prints one table line per window.
namespace screens {

struct Opening
{
    QString window;
    QList<QRect> frames; // one per opening
};

class FrameSurvey
{
public:
    explicit FrameSurvey(QString program);

    // The main window, shown and logged on through its session panel as the user in
    // BELVOK_SURVEY_USER / BELVOK_SURVEY_PASSWORD on the alias BELVOK.
    bool logOn(QMainWindow *main, shell::TSesControl *panel);
    // Records the main window's frame.
    void recordMain(QMainWindow *main);
    // Opens a window twice through `open` (which may return only when the window has closed).
    void open(const QString &name, const std::function<void()> &open);
    // Every enabled item of the main window's menus that opens something, except those named.
    void openMenuItems(QMainWindow *main, const QStringList &skip);

    // The program's other windows (those its windows open, not its menus) that have not
    // opened yet, each shown by itself twice.
    void openTheRest();

    // The table, one line per window; true when every frame lies on the screen.
    bool print() const;

    // The whole survey of a program that needs nothing between the steps: logs on, records
    // the main window, opens its menus' items but "Çıkış" and then the rest, prints the table.
    // The exit code of the survey: 0 all whole, 1 a frame off the screen, 2 no logon.
    int run(QMainWindow *main, shell::TSesControl *panel);

private:
    QString m_program;
    QList<Opening> m_openings;
};

// The frame of a shown top-level window as the window manager has it.
QRect wmFrame(const QWidget *window);

} // namespace screens
