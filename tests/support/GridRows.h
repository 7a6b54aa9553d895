#pragma once

#include <QAbstractItemModel>
#include <QHeaderView>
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
