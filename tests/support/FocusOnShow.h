#pragma once

#include "Form.h"
#include "PrgSecurity.h"
#include "SecClient.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <QWidget>

// Where the focus is when a window opens: a window opened through its menu item as the clerk
// opens it, or each window of a program that has an input box shown in turn with the rights
// handed over.
namespace testsupport {

// The widget that has the focus while `window` is active, by the name the window gives it (a
// spin or combo box's own line edit stands for the box); empty when nothing has it.
inline QString focusedName(QWidget *window)
{
    QWidget *f = window->focusWidget();
    while (f && f != window && f->objectName().startsWith(QLatin1String("qt_")))
        f = f->parentWidget();
    return f && f != window ? f->objectName() : QString();
}

// Whether the window itself (not a window it holds) has a text, number, date or choice box.
inline bool hasInputBox(QWidget *window)
{
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->window() == window
            && (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)
                || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
                || qobject_cast<QComboBox *>(w)))
            return true;
    }
    return false;
}

// Every window of the program (a ui::Form under `main`) that has an input box, shown without
// being made modal and hidden again: its class name and the focused widget's name.
inline QMap<QString, QString> focusOnShow(QWidget *main, shell::TPrgSecurity *sec)
{
    QMap<QString, QString> out;
    const auto forms = main->findChildren<ui::Form *>();
    for (ui::Form *w : forms) {
        if (!hasInputBox(w))
            continue;
        if (auto *sc = w->findChild<shell::TSecClient *>(QString(), Qt::FindDirectChildrenOnly))
            sc->setSecurity(sec);
        w->show();
        // A window never exposed still reports where its focus went.
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("%s was not exposed", w->metaObject()->className());
        out.insert(QString::fromLatin1(w->metaObject()->className()), focusedName(w));
        w->hide();
    }
    return out;
}

// The windows and their focused widgets as "Window=widget", the program's namespace left out,
// in the windows' order: a table to compare with the one a test writes down.
inline QStringList focusTable(const QMap<QString, QString> &focused)
{
    QStringList out;
    for (auto it = focused.cbegin(); it != focused.cend(); ++it)
        out << it.key().section(QStringLiteral("::"), -1) + QLatin1Char('=') + it.value();
    out.sort();
    return out;
}

// Opens the window behind a menu item as the clerk does, notes its class name and the focused
// widget's name once it shows, and closes it again.
inline std::pair<QString, QString> focusThroughMenu(QAction *item)
{
    std::pair<QString, QString> seen;
    QTimer::singleShot(0, item, [&seen] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        seen = { QString::fromLatin1(w->metaObject()->className()), focusedName(w) };
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    });
    item->trigger();
    return seen;
}

} // namespace testsupport
