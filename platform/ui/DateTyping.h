#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>

class QDateTimeEdit;
class QEvent;
class QKeyEvent;

// A date box (QDateEdit, QDateTimeEdit) that takes a date as the offices type it: the whole
// date in one go, "14.12.2026" or "14122026" (with the time after it in a date-and-time box),
// also into a box that shows nothing. Qt's own editing works section by section and cannot
// leave a blank special value text. A box whose minimum carries a special value text shows
// that minimum as "empty"; there Delete, or Backspace over the whole text, empties the box.
// The calendar of an empty box opens at today.
namespace ui {

// What a clerk's typed text holds.
struct TypedDate
{
    enum State { Empty, Incomplete, Complete, Invalid };
    State state = Empty;
    QDateTime value; // Complete only
};

// Reads typed text: day, month and year (four digits) separated by dots (or / - ,), or eight
// digits; with time, hours and minutes after a blank ("10:30", "10.30", "1030", "9:30") or
// four more digits. Complete only when no further key could make it another value: a date
// alone in a date-and-time box, or a one-digit hour without its colon ("103", which may yet
// become 10:30), is Incomplete here with the value taken when the typing ends (midnight for
// the date alone, 01:03 for "103").
TypedDate readTypedDate(const QString &text, bool withTime);

class DateTyping : public QObject
{
    Q_OBJECT
public:
    explicit DateTyping(QDateTimeEdit *edit);

    // True while the box holds typed text not yet taken as its date.
    bool isTyping() const { return m_typing; }
    // Takes what has been typed (focus leaving, Enter, Tab, a post); a text that is no date is
    // reported, the box shows its date again and the answer is false.
    bool finish();
    // Gives the typed text up: the box shows its date again.
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool leavesTheBox(const QKeyEvent *key);
    bool withTime() const;
    bool canBeEmpty() const;
    bool isEmptyValue() const;
    void type(const QString &typed);
    void showTyped();
    void showValue();
    bool take(const QDateTime &value);
    void watchCalendar();
    void openCalendarAtToday();

    QDateTimeEdit *m_edit;
    QString m_typed;
    bool m_typing = false;
    bool m_calendarWatched = false;
};

// The editor of a date or date-and-time cell in a grid whose delegate leaves the editor to
// Qt's default: the date typed as in a date box, Delete empties the cell. Its value is the
// cell's: a QDate or a QDateTime (by the cell's type), NULL when empty.
class DateCellBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant cellValue READ cellValue WRITE setCellValue USER true)
public:
    explicit DateCellBox(QMetaType type, QWidget *parent = nullptr);
    QVariant cellValue() const;
    void setCellValue(const QVariant &value);
    QDateTimeEdit *edit() const { return m_edit; }

private:
    QMetaType m_type;
    QDateTimeEdit *m_edit;
};

// Makes DateCellBox the default editor of date and date-and-time cells (once per program).
void useDateCellBoxes();

// Attaches the typing to a date box once (a child of the box).
DateTyping *typeDates(QDateTimeEdit *edit);

// Takes the dates still being typed in the boxes inside `widget`, for a button that takes no
// focus and reads them; false when one of them is no date (reported to the clerk).
bool finishTyping(QWidget *widget);

} // namespace ui
