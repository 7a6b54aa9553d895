#include "Form.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

namespace ui {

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
    QSize want = window->size().expandedTo(window->sizeHint());
    if (const QScreen *screen = window->screen()) {
        // Room for the title bar and borders, as the window manager draws them.
        QSize frame = window->frameGeometry().size() - window->size();
        if (frame.isEmpty())
            frame = QSize(16, 40);
        want = want.boundedTo(screen->availableGeometry().size() - frame);
    }
    if (want != window->size())
        window->resize(want);
    keepOnScreen(window);
}

void Form::keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen || !window->isVisible())
        return;
    // A window that grew after it was placed is moved back as far as it went off the screen.
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QPoint to(qBound(room.left(), frame.left(), qMax(room.left(), room.right() + 1 - frame.width())),
                    qBound(room.top(), frame.top(), qMax(room.top(), room.bottom() + 1 - frame.height())));
    if (to != frame.topLeft())
        window->move(to);
}

void Form::showEvent(QShowEvent *event)
{
    dropDefaultButtons(this);
    if (!event->spontaneous()) {
        growToContents(this);
        // Once more after the window's own show handler has applied the user's rights, which
        // show or hide tool bars and buttons.
        QMetaObject::invokeMethod(this, [this] { growToContents(this); }, Qt::QueuedConnection);
    }
    if (m_hintPanel)
        hintsAsStatusTips(this);
    QDialog::showEvent(event);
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
