#include "Form.h"

#include <QKeyEvent>
#include <QPushButton>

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

void Form::showEvent(QShowEvent *event)
{
    dropDefaultButtons(this);
    QDialog::showEvent(event);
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
