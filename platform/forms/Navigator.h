#pragma once

#include "DataSet.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QTableView;
class QToolButton;

namespace data {


// The row of data set buttons a window puts beside its controls: moving, inserting,
// deleting, editing, posting, cancelling and refreshing, each enabled by the data set's state.
class Navigator : public QWidget
{
    Q_OBJECT
public:
    enum Button {
        First = 0x001,
        Prior = 0x002,
        Next = 0x004,
        Last = 0x008,
        Insert = 0x010,
        Delete = 0x020,
        Edit = 0x040,
        Post = 0x080,
        Cancel = 0x100,
        Refresh = 0x200,
        AllButtons = 0x3ff
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    Q_FLAG(Buttons)

    explicit Navigator(QWidget *parent = nullptr);
    ~Navigator() override;

    void setDataSet(DataSet *dataSet);
    DataSet *dataSet() const { return m_dataSet; }
    void setVisibleButtons(Buttons buttons);
    Buttons visibleButtons() const { return m_visible; }
    QToolButton *button(Button which) const { return m_buttons.value(which); }

public slots:
    // Does what the button does (asking first for Delete).
    void click(data::Navigator::Button which);
    void updateButtons();

private:
    QPointer<DataSet> m_dataSet;
    QHash<int, QToolButton *> m_buttons;
    Buttons m_visible = AllButtons;
};

// Keeps a table view showing a data set on the data set's current row, both ways: choosing a
// row in the view moves the current row (posting a pending edit), moving the current row
// selects it in the view. The highlighted row is always the data set's current row: one row
// is selected at a time, and whatever else the view selects on its own (a click's selection
// after the view scrolled, a drag, a refused move) is put back on the current row. A cell
// editor left open when the data set posts or moves (by a button that takes no focus) gives
// its value to the row first. In a view that edits, Escape cancels the row's edit. A child of
// the view.
class GridLink : public QObject
{
    Q_OBJECT
public:
    GridLink(QTableView *view, DataSet *dataSet);

    QTableView *view() const { return m_view; }
    DataSet *dataSet() const { return m_dataSet; }
    // Columns by field name (case-insensitive); kept across reopening.
    void setColumnVisible(const QString &fieldName, bool visible);
    void setVisibleColumns(const QStringList &fieldNames); // empty: every column
    // Widths by example: the column as wide as `sample` (or its heading) in the grid's font;
    // the stretch column takes what the others leave.
    void setColumnSample(const QString &fieldName, const QString &sample);
    void setStretchColumn(const QString &fieldName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void viewRowChanged(int row);
    void commitOpenEditor();
    void showCurrentRow();
    void keepSelectionOnCurrentRow();
    void applyColumns();

    QTableView *m_view;
    QPointer<DataSet> m_dataSet;
    QStringList m_hidden;
    QStringList m_only;
    QHash<QString, QString> m_samples;
    QHash<QString, int> m_widths; // the samples' widths in pixels, once measured
    QString m_stretch;
    bool m_scrollWhenShown = false;
    bool m_syncing = false;
    int m_viewRow = -1; // the row the view is moving the data set to, while it does
};

GridLink *linkGrid(QTableView *view, DataSet *dataSet);

} // namespace data

Q_DECLARE_OPERATORS_FOR_FLAGS(data::Navigator::Buttons)
