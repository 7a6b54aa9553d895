#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

class QTableView;

namespace data {
class DataSet;
class GridLink;
}

// Grid helpers of the student's fee, decision and relative-evaluation windows.
namespace studentdesk {

struct GridColumn
{
    const char *field;
    const char *heading;
};

// Shows only these fields of the data set, in this order and under these headings, and keeps
// them so after every reopening, each as wide as its heading and values need unless the
// caller sets the widths. Links the view to the data set's current row.
data::GridLink *showColumns(QTableView *view, data::DataSet *dataSet,
                            const QList<GridColumn> &columns, bool fitWidths = true);

// A grid's two modes: list mode selects whole rows and edits nothing; edit mode selects cells
// and edits the ones the delegate allows.
void setGridEditing(QTableView *view, bool editing);
bool isGridEditing(const QTableView *view);

// Per-cell colours and editability from callbacks; numbers are typed with a decimal comma
// or point, an empty cell stores NULL.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    std::function<QColor(const QModelIndex &)> background;
    std::function<bool(const QModelIndex &)> editable;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// Parses a typed number (Turkish decimal comma, or a point); false when it is not one.
bool parseNumber(const QString &text, double *value);

} // namespace studentdesk
