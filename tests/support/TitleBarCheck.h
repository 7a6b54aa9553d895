#pragma once

#include "TitleBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// The windows a program gives a single border and no title-bar buttons: each carries no
// system menu, minimise, maximise or close button in its window flags (what a window manager
// reads), refuses the window manager's close, and its size is fixed where its border is.
namespace testsupport {

struct TitleBarRow
{
    const char *window; // class name
    bool fixed;         // a single border: the clerk cannot resize the window
};

inline void titleBarRows(std::initializer_list<TitleBarRow> rows)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("fixed");
    for (const TitleBarRow &r : rows)
        QTest::newRow(r.window) << QString::fromLatin1(r.window) << r.fixed;
}

// `root` is the program's main window, the row "main window".
inline void checkTitleBar(QWidget *root)
{
    QFETCH(QString, window);
    QFETCH(bool, fixed);
    QWidgetList found;
    if (window == QLatin1String("main window"))
        found << root;
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (w->isWindow()
            && QString::fromLatin1(w->metaObject()->className()).section(QLatin1String("::"), -1) == window)
            found << w;
    }
    QVERIFY2(!found.isEmpty(), qPrintable(window + QStringLiteral(" not found")));
    for (const QWidget *w : std::as_const(found)) {
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                           | Qt::WindowContextHelpButtonHint)));
        QCOMPARE(ui::hasFixedBorder(w) || w->minimumSize() == w->maximumSize(), fixed);
        QVERIFY(ui::refusesWindowManagerClose(w));
    }
}

// A main window with an ordinary title bar: its buttons asked for, and the window manager's
// close (its close button, Alt+F4) reaches the window, which ignores it and leaves the ending
// to the program (the caller checks that the program ends). The window is shown.
inline void checkOrdinaryTitleBar(QWidget *main)
{
    const Qt::WindowFlags flags = main->windowFlags();
    QVERIFY(!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint));
    QVERIFY(!ui::refusesWindowManagerClose(main));
    QCloseEvent fromWindowManager;
    QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
    qApp->notify(main, &fromWindowManager); // as delivered, the flag kept
    QVERIFY(main->isVisible());
}

} // namespace testsupport
