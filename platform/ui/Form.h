#pragma once

#include <QDialog>
#include <QPointer>

// The base of every window of the suite's programs. Unlike a plain dialog, Enter and Esc do
// nothing of their own: no push button is a default button (so Enter in an edit only reaches
// the edit's own handler) unless it is marked with the property "defaultButton" = true, and
// Esc does not close the window unless the window asks for it. A window opens at least as
// large as its contents ask in the fonts of the machine (its designed size is the minimum),
// within the screen. A window with a status panel
// for hints names it: the controls' hints (tool tips) are then shown there as the mouse passes
// over them.
//
// Typing goes where the clerk types: each time the window is shown the focus goes where its own
// show handler put it, or else into its first input box; Space never presses a push or tool
// button of the window (a clerk typing into what he took for a box would press it).
namespace ui {

class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }
    bool escapeCloses() const { return m_escapeCloses; }

    // Clears default and auto-default of the push buttons inside `widget` that are not
    // marked as its default button; called on every show.
    static void dropDefaultButtons(QWidget *widget);

    // The panel that shows hints: a QLabel (a panel of a status bar) or a QStatusBar.
    void setHintPanel(QWidget *panel);
    QWidget *hintPanel() const { return m_hintPanel; }
    // Gives every control inside `widget` with a hint, and every tool bar button's action, its
    // hint as status tip; called on every show of a window with a hint panel.
    static void hintsAsStatusTips(QWidget *widget);
    // Grows `window` to what its layout asks, as far as the screen allows, and keeps it on the
    // screen.
    static void growToContents(QWidget *window);
    static void keepOnScreen(QWidget *window);
    // Whether typing goes into `widget`: an enabled, editable text, number, date or choice box.
    static bool isInputBox(const QWidget *widget);
    // The first input box of `window` in its tab order; nullptr when it has none.
    static QWidget *firstInputBox(QWidget *window);
    // The widget that takes the focus on show when the window's show handler puts it nowhere;
    // by default the first input box.
    void setFocusOnShow(QWidget *widget) { m_focusOnShow = widget; }
    // Keeps Space from pressing the push and tool buttons inside `widget`; called on every show.
    static void spaceNeverPresses(QWidget *widget);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool m_escapeCloses = false;
    QPointer<QWidget> m_hintPanel;
    QPointer<QWidget> m_focusOnShow;
};

} // namespace ui
