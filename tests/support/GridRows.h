#pragma once

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

// Choosing a row of a grid as a clerk does: with the mouse on a cell of the row, or with the
// arrow keys where the grid shows one row at a time. The grid's window must be shown.
namespace testsupport {

// The row's first shown cell, scrolled into view.
inline QModelIndex firstShownCell(QTableView *grid, int row)
{
    QAbstractItemModel *model = grid->model();
    if (!model || row < 0 || row >= model->rowCount())
        return QModelIndex();
    const QHeaderView *h = grid->horizontalHeader();
    for (int visual = 0; visual < h->count(); ++visual) {
        const int column = h->logicalIndex(visual);
        if (!grid->isColumnHidden(column)) {
            const QModelIndex index = model->index(row, column);
            grid->scrollTo(index);
            return index;
        }
    }
    return QModelIndex();
}

// A click on the row; false when the grid has no such row.
inline bool clickRow(QTableView *grid, int row)
{
    const QModelIndex index = firstShownCell(grid, row);
    if (!index.isValid())
        return false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    return true;
}

// A double-click on the row, its press first as from a real mouse.
inline bool doubleClickRow(QTableView *grid, int row)
{
    const QModelIndex index = firstShownCell(grid, row);
    if (!index.isValid())
        return false;
    const QPoint at = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// Down (or Up) from the grid's current row to `row`, the grid having the focus.
inline bool keyToRow(QTableView *grid, int row)
{
    if (!grid->model() || row < 0 || row >= grid->model()->rowCount())
        return false;
    grid->setFocus();
    for (int guard = grid->model()->rowCount(); guard > 0 && grid->currentIndex().row() != row; --guard)
        QTest::keyClick(grid, grid->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    return grid->currentIndex().row() == row;
}

// Sizes and scrolls the shown grid so that `row` is its last row in sight, cut in half, below
// `wholeRows` whole rows, as a clerk finds a row at the bottom of a grid. Returns a point on
// its visible half, or a null point when the grid cannot show it so.
inline QPoint halfVisibleRow(QTableView *grid, int row, int wholeRows)
{
    QAbstractItemModel *model = grid->model();
    if (!model || row < wholeRows || row >= model->rowCount())
        return QPoint();
    const int h = grid->verticalHeader()->defaultSectionSize();
    const int want = wholeRows * h + h / 2;
    grid->setFixedHeight(grid->height() + want - grid->viewport()->height());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    if (grid->viewport()->height() != want)
        return QPoint();
    const int first = row - wholeRows;
    grid->verticalScrollBar()->setValue(
        grid->verticalScrollMode() == QAbstractItemView::ScrollPerItem ? first : first * h);
    const QModelIndex index = firstShownCell(grid, row).siblingAtRow(row);
    grid->verticalScrollBar()->setValue(
        grid->verticalScrollMode() == QAbstractItemView::ScrollPerItem ? first : first * h);
    const QRect rect = grid->visualRect(index);
    if (!index.isValid() || rect.top() >= want || rect.bottom() < want)
        return QPoint();
    return QPoint(rect.center().x(), want - 3);
}

// A test's grids, one member function each, as the rows of a data-driven test.
template<typename Test>
struct GridCase
{
    const char *grid; // window, grid, what it lists
    void (Test::*run)();
};

template<typename Test, std::size_t N>
void addGridCases(const GridCase<Test> (&cases)[N])
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(cases[i].grid) << int(i);
}

template<typename Test, std::size_t N>
void runGridCase(Test *test, const GridCase<Test> (&cases)[N])
{
    QFETCH(int, index);
    (test->*cases[index].run)();
}

} // namespace testsupport
