#pragma once

#include "GridCheck.h"
#include "ValueGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace testsupport {

// Turns the mouse wheel `notches` (negative: towards the clerk, scrolling down) with the
// pointer over the middle of `widget`, as the window system delivers it: to the innermost
// widget under the pointer, going on to the widgets that hold it while none takes it.
inline void wheelOver(QWidget *widget, int notches)
{
    const QPoint middle = widget->rect().center();
    QWidget *target = widget->childAt(middle);
    if (!target)
        target = widget;
    const QPoint at = target->mapFrom(widget, middle);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(target, &e);
}

// "Window/box" for every number box under `root` that steps by the wheel and the arrow keys
// (a spin edit), sorted.
inline QStringList spinEdits(const QObject *root)
{
    QStringList out;
    const auto boxes = root->findChildren<QAbstractSpinBox *>();
    for (const QAbstractSpinBox *b : boxes) {
        if (qobject_cast<const QDateTimeEdit *>(b) || !ui::isSpinEdit(b))
            continue;
        QString window = windowOf(b);
        if (window.isEmpty()) // a main window
            window = QString::fromLatin1(b->window()->metaObject()->className())
                         .section(QLatin1String("::"), -1);
        out << window + QLatin1Char('/') + b->objectName();
    }
    out.sort();
    return out;
}

} // namespace testsupport
