#pragma once

class QApplication;
class QHeaderView;
class QTableView;

// Column headings shown whole. Installed once per program, it keeps every shown column of every
// grid (QTableView) at least as wide as its heading needs in the grid's font, whenever the grid
// gets its columns, headings or widths, so that no heading is cut ("Alternatif Ders NO"). A
// grid whose column widths are given exactly says so and keeps them; a grid without headings
// is left as it is.
namespace ui {

void installHeadingKeeper(QApplication &app);

// The width a column's heading needs: its text as the current column's heading is drawn
// (bold) and the style's margins; 0 for an empty heading.
int headingWidth(const QHeaderView *header, int logical);

// The grid's column widths are given exactly: they stay as the window sets them.
void keepColumnWidthsAsGiven(QTableView *view);
bool columnWidthsGiven(const QTableView *view);

// The grid asks for the width its shown columns take, as far as the screen leaves room beside
// the window's other controls, so that its window opens wide enough to show them all.
void roomForColumns(QTableView *view);

// Widens the grid's shown columns whose headings are cut, and gives a grid that asks for it
// room for its columns; what the keeper does on every change.
void widenCutHeadings(QTableView *view);

} // namespace ui
