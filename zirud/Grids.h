#pragma once

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVariantList>
#include <functional>

class QCalendarWidget;
class QDateTimeEdit;
class QTableView;
class QTimeEdit;

namespace data {
class DataSet;
}

// The grids of Zirud's windows: which columns a grid shows, in which order and under which
// headings, and how its cells look and are edited (drop-down lists, calendars, check boxes,
// read-only columns, colours).
namespace zirud {

struct Column
{
    QString field;
    QString heading;
    int width = 0; // pixels; 0: as the heading needs
};

// Shows the data set in the grid with these columns only, in this order, keeping the grid on
// the data set's current row. The headings go to the data set's display labels.
void showColumns(QTableView *view, data::DataSet *dataSet, const QList<Column> &columns);
// A list-mode grid: whole rows selected, nothing typed.
void setListMode(QTableView *view, bool list = true);
// The grid's background ($00BBGGRR colours of the original given as QColor).
void setGridColour(QTableView *view, const QColor &colour);

// The date picker of the date cells: a calendar (and a time when it takes one) with its own
// caption and button texts.
struct CalendarTexts
{
    QString caption;
    QString ok;
    QString cancel;
    bool withTime = false;
};

class CalendarDialog : public QDialog
{
    Q_OBJECT
public:
    CalendarDialog(const CalendarTexts &texts, QWidget *parent = nullptr);
    void setDateTime(const QDateTime &value);
    QDateTime dateTime() const;
    QCalendarWidget *calendar() const { return m_calendar; }

private:
    QCalendarWidget *m_calendar;
    QTimeEdit *m_time = nullptr;
};

// Dates from 1 January 1900 to 31 December 2099.
QDate enKucukTarih();
QDate enBuyukTarih();

// A date cell's editor: the date (and time) typed, or picked in the calendar dialog.
class DateCellEditor : public QWidget
{
    Q_OBJECT
public:
    DateCellEditor(const CalendarTexts &texts, QWidget *parent = nullptr);
    void setValue(const QVariant &value); // NULL: empty
    QVariant value() const;
    QDateTimeEdit *edit() const { return m_edit; }
    // Opens the calendar; true when the user chose a date.
    bool pick();

signals:
    void picked();

private:
    CalendarTexts m_texts;
    QDateTimeEdit *m_edit;
};

// Cells of a grid over a DataSet, by field name.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CellDelegate(QObject *parent = nullptr);

    void setReadOnly(const QString &field, bool readOnly = true);
    void setAllReadOnly(bool readOnly) { m_allReadOnly = readOnly; }
    // Stored values shown as texts; editable: other numbers may be typed as well.
    void setValueList(const QString &field, const QStringList &texts, const QVariantList &values,
                      bool editable = false);
    void setDateTime(const QString &field, const CalendarTexts &texts);
    void setCheck(const QString &field, const QVariant &checked = 1,
                  const QVariant &unchecked = 0);
    // Background per cell; an invalid colour keeps the grid's.
    std::function<QColor(const QModelIndex &)> background;

    QString cellText(const QModelIndex &index) const; // what the cell shows

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    struct ValueList
    {
        QStringList texts;
        QVariantList values;
        bool editable = false;
    };
    struct Check
    {
        QVariant checked;
        QVariant unchecked;
    };
    static QString fieldOf(const QModelIndex &index);
    bool readOnly(const QModelIndex &index) const;

    bool m_allReadOnly = false;
    QHash<QString, bool> m_readOnly;
    QHash<QString, ValueList> m_lists;
    QHash<QString, CalendarTexts> m_dates;
    QHash<QString, Check> m_checks;
};

} // namespace zirud
