#pragma once

#include <QList>
#include <QString>
#include <utility>

class QLabel;
class QTableView;
class QToolButton;

namespace data {
class DataSet;
class Session;
}

namespace ui {
class Form;
}

// What the pick lists of the placed-student registration share: a fixed border without a
// close box, OK on the left and Cancel on the right, grids of whole rows, and datasets that
// are opened once when shown and never closed, so a list opens again on the row chosen last.
namespace studentdesk {

void preparePickList(ui::Form *form, QToolButton *ok, QToolButton *cancel);
// The grid shows only the listed fields, with these titles, in the dataset's order.
void prepareListGrid(QTableView *grid, data::DataSet *dataSet,
                     const QList<std::pair<const char *, const char *>> &columns);
void openOnce(data::DataSet *dataSet, data::Session *session);

// A label that shows a field of the current row (read-only), as the data-bound labels of the
// registration window do.
void bindLabel(QLabel *label, data::DataSet *dataSet, const QString &fieldName);

} // namespace studentdesk
