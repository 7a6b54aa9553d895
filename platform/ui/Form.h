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

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool m_escapeCloses = false;
    QPointer<QWidget> m_hintPanel;
};

} // namespace ui
