#include "Form.h"

#include "Placement.h"
#include "TitleBar.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace ui {

namespace {

// Swallows Space (and Select) on the buttons it watches: a key a clerk types never presses a
// button. Enter is left to the window (buttons are not default buttons, see Form).
class SpaceFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Select)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

SpaceFilter *spaceFilter()
{
    static SpaceFilter *filter = new SpaceFilter;
    return filter;
}

bool isPressButton(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w);
}

} // namespace

Form::Form(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

void Form::dropDefaultButtons(QWidget *widget)
{
    const auto buttons = widget->findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        const bool marked = b->property("defaultButton").toBool();
        b->setAutoDefault(false);
        b->setDefault(marked);
    }
}

void Form::setHintPanel(QWidget *panel)
{
    m_hintPanel = panel;
    if (panel)
        hintsAsStatusTips(this);
}

void Form::hintsAsStatusTips(QWidget *widget)
{
    const auto widgets = widget->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->statusTip().isEmpty() && !w->toolTip().isEmpty())
            w->setStatusTip(w->toolTip());
    }
    // An action's tool tip falls back to its text, so only actions on tool bars (whose
    // buttons show their hints) get theirs.
    const auto toolBars = widget->findChildren<QToolBar *>();
    for (QToolBar *bar : toolBars) {
        for (QAction *a : bar->actions()) {
            if (a->statusTip().isEmpty() && !a->toolTip().isEmpty())
                a->setStatusTip(a->toolTip());
        }
    }
}

void Form::growToContents(QWidget *window)
{
    // Within the screen with the title bar and borders the window manager draws.
    const QSize room = screenRoom(window).size().shrunkBy(frameMargins(window));
    const QSize want = window->size().expandedTo(window->sizeHint()).boundedTo(room);
    if (want != window->size()) {
        if (hasFixedBorder(window))
            window->setFixedSize(want);
        else
            window->resize(want);
    }
    keepOnScreen(window);
}

void Form::keepOnScreen(QWidget *window)
{
    // A window that grew after it was placed is moved back as far as it went off the screen.
    keepFrameOnScreen(window);
}

bool Form::isInputBox(const QWidget *w)
{
    if (!w || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QAbstractSpinBox *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QTextEdit *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return !e->isReadOnly();
    return qobject_cast<const QComboBox *>(w) != nullptr;
}

QWidget *Form::firstInputBox(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // A tool window of the window is a window of its own.
        if (w->window() == window && w->isVisibleTo(window) && isInputBox(w))
            return w;
    }
    return nullptr;
}

void Form::spaceNeverPresses(QWidget *widget)
{
    const auto buttons = widget->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        if (isPressButton(b))
            b->installEventFilter(spaceFilter());
    }
}

void Form::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    // What the window's show handler chooses counts, not where the focus was left last time.
    if (showing) {
        if (QWidget *last = focusWidget())
            last->clearFocus();
    }
    QDialog::setVisible(visible);
    if (!showing || !isVisible())
        return;
    QWidget *chosen = focusWidget();
    if (chosen && chosen != this && !qobject_cast<QAbstractButton *>(chosen))
        return;
    QWidget *named = m_focusOnShow;
    if (named && named->isEnabled() && named->isVisibleTo(this))
        named->setFocus(Qt::OtherFocusReason);
    else if (QWidget *input = firstInputBox(this))
        input->setFocus(Qt::OtherFocusReason);
}

void Form::showEvent(QShowEvent *event)
{
    dropDefaultButtons(this);
    spaceNeverPresses(this);
    if (!event->spontaneous()) {
        growToContents(this);
        // Once more after the window's own show handler has applied the user's rights, which
        // show or hide tool bars and buttons.
        QMetaObject::invokeMethod(this, [this] { growToContents(this); }, Qt::QueuedConnection);
    }
    if (m_hintPanel)
        hintsAsStatusTips(this);
    QDialog::showEvent(event);
    // Centred over its parent now (unless it was moved): its later growth keeps it whole.
    if (!event->spontaneous())
        markPlacedItself(this);
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip && m_hintPanel) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        if (auto *label = qobject_cast<QLabel *>(m_hintPanel.data()))
            label->setText(tip);
        else if (auto *bar = qobject_cast<QStatusBar *>(m_hintPanel.data()))
            bar->showMessage(tip);
        return true;
    }
    return QDialog::event(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !m_escapeCloses) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
