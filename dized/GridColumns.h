#pragma once

#include <QColor>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVector>

class QTableView;

namespace data {
class DataSet;
class GridLink;
}

namespace dized {

// A grid over a data set showing the given fields in the given order, each with its own
// background colour (invalid: the view's), the view's current row following the data set's.
// Only the fields marked editable take an editor.
class GridColumns : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Column
    {
        Column(const QString &f, const QColor &c = QColor(), bool e = false, int d = -1)
            : field(f), colour(c), editable(e), decimals(d)
        {
        }
        QString field;
        QColor colour;
        bool editable = false;
        int decimals = -1; // numbers shown with this many decimals (-1: as they are)
    };

    GridColumns(QTableView *view, data::DataSet *dataSet, QVector<Column> columns);

    data::GridLink *link() const { return m_link; }
    // The column's colour for a field; invalid when the field has none.
    QColor colour(const QString &field) const;
    // Every column as wide as its contents, the last one taking what room is left.
    void fit();
    // The text a cell shows.
    QString text(const QModelIndex &index) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const Column *column(const QModelIndex &index) const;
    void arrange();

    QTableView *m_view;
    QPointer<data::DataSet> m_dataSet;
    QVector<Column> m_columns;
    data::GridLink *m_link;
};

} // namespace dized
