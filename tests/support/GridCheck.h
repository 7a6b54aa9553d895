#pragma once

#include "DataSet.h"
#include "Dialogs.h"
#include "Form.h"
#include "Session.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTest>

// Whether the grids of a program's windows show their headings whole: each shown column at
// least as wide as its heading's text in the grid's heading font (bold, as the current
// column's heading is drawn) with the style's margins either side.
namespace testsupport {

// "heading: width < need" for every cut heading of the grid; empty when all show whole.
inline QStringList cutHeadings(const QTableView *view)
{
    QStringList cut;
    const QHeaderView *h = view->horizontalHeader();
    const QAbstractItemModel *model = view->model();
    if (!model || h->isHidden())
        return cut;
    QFont bold = h->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    QStyleOptionHeader opt;
    opt.initFrom(h);
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, h);
    for (int logical = 0; logical < h->count(); ++logical) {
        if (h->isSectionHidden(logical))
            continue;
        const QString text = model->headerData(logical, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const int need = fm.size(0, text).width() + 2 * margin;
        if (h->sectionSize(logical) < need)
            cut << QStringLiteral("%1: %2 < %3").arg(text).arg(h->sectionSize(logical)).arg(need);
    }
    return cut;
}

// The window a grid belongs to, by its class without the program's namespace.
inline QString windowOf(const QWidget *w)
{
    while (w && !qobject_cast<const ui::Form *>(w))
        w = w->parentWidget();
    return w ? QString::fromLatin1(w->metaObject()->className()).section(QLatin1String("::"), -1)
             : QString();
}

// "Window/grid" for every grid under `root`, sorted.
inline QStringList gridNames(const QObject *root)
{
    QStringList out;
    const auto views = root->findChildren<QTableView *>();
    for (const QTableView *v : views)
        out << windowOf(v) + QLatin1Char('/') + v->objectName();
    out.sort();
    return out;
}

inline QTableView *findGrid(const QObject *root, const QString &windowAndGrid)
{
    const auto views = root->findChildren<QTableView *>(windowAndGrid.section(QLatin1Char('/'), 1));
    for (QTableView *v : views)
        if (windowOf(v) == windowAndGrid.section(QLatin1Char('/'), 0, 0))
            return v;
    return nullptr;
}

// The grid as its window shows it before anything is chosen: a data set not yet open is opened
// on `session` when it has no connected one of its own (with no rows where nothing is bound);
// the window is polished, grown and laid out as when shown.
// Returns what is wrong: a failed open or the cut headings; empty when nothing is.
inline QString headingProblems(QTableView *view, data::Session *session)
{
    if (auto *ds = qobject_cast<data::DataSet *>(view->model())) {
        if (!ds->session() || !ds->session()->isConnected())
            ds->setSession(session);
        if (!ds->isActive() && !ds->open())
            return QStringLiteral("not opened: ") + ds->lastErrorText();
    }
    // Polished, grown and laid out as when the window is shown.
    QWidget *window = view->window();
    window->ensurePolished();
    ui::Form::growToContents(window);
    if (QLayout *layout = window->layout())
        layout->activate();
    window->grab(); // delivers the resizes a hidden window keeps pending: stretched columns
    if (!view->model() || view->model()->columnCount() == 0)
        return QStringLiteral("no columns");
    return cutHeadings(view).join(QLatin1String("; "));
}

// The grid test every program has: one row per grid ("Window/grid") of the program's windows
// under `root`, each opened on `session` and its headings checked; and the rows cover every
// grid there is.
inline void gridRows(const QStringList &grids)
{
    QTest::addColumn<QString>("grid");
    for (const QString &g : grids)
        QTest::newRow(qPrintable(g)) << g;
}

inline void checkGrid(const QObject *root, data::Session *session)
{
    QFETCH(QString, grid);
    ui::ScriptedDialogsScope dialogs; // a detail opened beside its master without a session
    QTableView *view = findGrid(root, grid);
    QVERIFY(view);
    const QString problems = headingProblems(view, session);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

inline void checkEveryGridListed(const QObject *root, QStringList grids)
{
    grids.sort();
    QCOMPARE(gridNames(root), grids);
}

} // namespace testsupport
