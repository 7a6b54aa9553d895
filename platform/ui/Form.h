#pragma once

#include <QDialog>

// The base of every window of the suite's programs. Unlike a plain dialog, Enter and Esc do
// nothing of their own: no push button is a default button (so Enter in an edit only reaches
// the edit's own handler) unless it is marked with the property "defaultButton" = true, and
// Esc does not close the window unless the window asks for it.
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

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_escapeCloses = false;
};

} // namespace ui
