#pragma once

#include "GridCheck.h"
#include "TitleBar.h"

#include <QTest>
#include <QWidget>

// The windows a program gives a single border and no title-bar buttons: each carries no
// system menu, minimise, maximise or close button in its window flags (what a window manager
// reads), and its size is fixed where its border is.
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

inline void checkTitleBar(QWidget *root)
{
    QFETCH(QString, window);
    QFETCH(bool, fixed);
    QWidgetList found;
    if (windowOf(root) == window)
        found << root;
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (w->isWindow() && windowOf(w) == window)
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
    }
}

} // namespace testsupport
