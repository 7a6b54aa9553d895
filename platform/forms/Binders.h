#pragma once

#include "DataSet.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QAbstractButton;
class QAbstractSpinBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTextEdit;
class QWidget;

// Data-bound controls: a binder links one widget to one field of a DataSet. It shows the
// current row's value (NULL as empty) and writes what the user changes into the row, putting
// the data set into edit first. It never posts: the window, the navigator or scrolling does.
// A binder is a child of its widget and dies with it.
namespace data {


// Holds back the binders' refreshes while a window changes several data sets in one go (it
// closes a student's rows and opens the next student's): each bound widget is filled once,
// with what its data set holds when the last hold ends (or is released early, before the
// window shows a message over itself).
class RefreshHold
{
public:
    RefreshHold();
    ~RefreshHold();
    RefreshHold(const RefreshHold &) = delete;
    RefreshHold &operator=(const RefreshHold &) = delete;
    void release();

private:
    bool m_held = true;
};

class FieldBinder : public QObject
{
    Q_OBJECT
public:
    FieldBinder(QObject *target, DataSet *dataSet, const QString &fieldName);

    DataSet *dataSet() const { return m_dataSet; }
    QString fieldName() const { return m_field; }
    // A read-only binder only shows the field.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // Whether the user's changes may reach the data set now.
    bool canModify() const;

    // Field values compared as a user sees them: numbers by value, texts without trailing
    // blanks (fixed-width columns), NULL equal only to NULL.
    static bool sameValue(const QVariant &a, const QVariant &b);

public slots:
    // Shows the field of the current row again.
    void refresh();

protected:
    // Shows a value; an invalid or null variant means "no value".
    virtual void showValue(const QVariant &value) = 0;
    // Widgets with a read-only mode use it; others refuse changes by showing the field again
    // (their Enabled state belongs to the rights client).
    virtual void setEditable(bool) { }
    // Writes a value the user chose; on refusal the widget shows the field again.
    bool store(const QVariant &value);
    // Whether the field may be NULL (a nullable column not marked required).
    bool nullable() const;
    // Emptying a field that cannot be empty: the required-field message, the value shown again,
    // and a post asking for the widget's text refused.
    void refuseEmpty();
    // Hands what the widget shows but has not yet written to the row (see
    // DataSet::commitEditors); calls refuseCommit() on the data set when it cannot.
    virtual void commitPending() { }
    // True while the widget is being filled from the data set.
    bool isShowing() const { return m_busy; }
    QVariant currentValue() const;

private slots:
    void dataSetChanged();

    friend class RefreshHold;

private:
    QPointer<DataSet> m_dataSet;
    QString m_field;
    bool m_readOnly = false;
    bool m_busy = false;
    bool m_shown = false; // what the widget shows is m_shownValue, editable or not
    QVariant m_shownValue;
    bool m_shownEditable = false;
    bool m_heldBack = false; // waiting for a RefreshHold to end
};

// A line edit over a varchar(n) or char(n) field takes at most n characters (fewer where the
// form says so), typed or pasted.
class LineEditBinder : public FieldBinder
{
    Q_OBJECT
public:
    LineEditBinder(QLineEdit *edit, DataSet *dataSet, const QString &fieldName);

protected:
    void showValue(const QVariant &value) override;
    void setEditable(bool editable) override;

private:
    QLineEdit *m_edit;
    int m_ownMaxLength; // the form's own limit
};

class CheckBoxBinder : public FieldBinder
{
    Q_OBJECT
public:
    CheckBoxBinder(QCheckBox *box, DataSet *dataSet, const QString &fieldName,
        const QVariant &checkedValue = 1, const QVariant &uncheckedValue = 0);

protected:
    void showValue(const QVariant &value) override;

private:
    QCheckBox *m_box;
    QVariant m_checked;
    QVariant m_unchecked;
};

// A combo box over a fixed list (texts shown, values stored) or over a lookup data set (key
// field stored, display field shown). A value that matches no item selects none.
class ComboBoxBinder : public FieldBinder
{
    Q_OBJECT
public:
    ComboBoxBinder(QComboBox *combo, DataSet *dataSet, const QString &fieldName);

    void setValueList(const QStringList &texts, const QVariantList &values);
    void setLookup(DataSet *lookup, const QString &keyField, const QString &displayField);

protected:
    void showValue(const QVariant &value) override;

private:
    void fillItems();

    QComboBox *m_combo;
    QStringList m_texts;
    QVariantList m_values;
    QPointer<DataSet> m_lookup;
    QString m_keyField;
    QString m_displayField;
};

// NULL shows as the edit's minimum date with a blank special text. The clerk types a whole
// date into the box, empty or not ("14.12.2026", "14122026"); its calendar opens at the row's
// date, or at today when the box is empty. Emptying the box stores NULL; where the field
// cannot be NULL it is refused with the required-field message.
class DateEditBinder : public FieldBinder
{
    Q_OBJECT
public:
    DateEditBinder(QDateEdit *edit, DataSet *dataSet, const QString &fieldName);

protected:
    void showValue(const QVariant &value) override;
    void setEditable(bool editable) override;
    void commitPending() override;

private:
    QDateEdit *m_edit;
};

// A number box (spin box) over a numeric field. NULL shows as an empty box, and a box the
// user empties stores NULL and stays empty. A box with a special-value text at its minimum
// ("-1" shown blank) means "empty" there: choosing the minimum stores NULL, never the minimum.
// Where the field cannot be empty (a NOT NULL column, such as a section's statistics whose
// "-1" is a stored value, or a field marked required) the minimum is a number like any other
// and is shown as one, and emptying the box is refused with the required-field message; the
// box shows the stored value again.
class NumberBoxBinder : public FieldBinder
{
    Q_OBJECT
public:
    NumberBoxBinder(QAbstractSpinBox *box, DataSet *dataSet, const QString &fieldName);

protected:
    void showValue(const QVariant &value) override;
    void setEditable(bool editable) override;
    // The box's value as the user chose it (valueChanged).
    void userValue(double value);

    virtual double boxValue() const = 0;
    virtual double boxMinimum() const = 0;
    virtual void setBoxValue(double value) = 0;
    virtual QString cleanText() const = 0;
    virtual QVariant storedForm(double value) const = 0;
    void commitPending() override;

private:
    void textEdited();
    void editingFinished();

    QAbstractSpinBox *m_box;
    QString m_specialText;      // the box's own, while it is taken off for a NOT NULL field
    bool m_emptiedRequired = false;
};

class SpinBoxBinder : public NumberBoxBinder
{
    Q_OBJECT
public:
    SpinBoxBinder(QSpinBox *spin, DataSet *dataSet, const QString &fieldName);

protected:
    double boxValue() const override;
    double boxMinimum() const override;
    void setBoxValue(double value) override;
    QString cleanText() const override;
    QVariant storedForm(double value) const override;

private:
    QSpinBox *m_spin;
};

class DoubleSpinBoxBinder : public NumberBoxBinder
{
    Q_OBJECT
public:
    DoubleSpinBoxBinder(QDoubleSpinBox *spin, DataSet *dataSet, const QString &fieldName);

protected:
    double boxValue() const override;
    double boxMinimum() const override;
    void setBoxValue(double value) override;
    QString cleanText() const override;
    QVariant storedForm(double value) const override;

private:
    QDoubleSpinBox *m_spin;
};

// Plain text in a QPlainTextEdit or a QTextEdit. Over a varchar(n) field it holds at most n
// characters: what a paste or typing puts beyond them is dropped where it went in.
class MemoBinder : public FieldBinder
{
    Q_OBJECT
public:
    MemoBinder(QPlainTextEdit *edit, DataSet *dataSet, const QString &fieldName);
    MemoBinder(QTextEdit *edit, DataSet *dataSet, const QString &fieldName);

protected:
    void showValue(const QVariant &value) override;
    void setEditable(bool editable) override;

private:
    QString text() const;
    void textChanged();
    bool cutToLength();

    QPlainTextEdit *m_plain = nullptr;
    QTextEdit *m_rich = nullptr;
    int m_maxLength = -1;
};

// A picture (JPEG, PNG, ...) kept in a binary column, shown in a label scaled to fit with its
// proportions kept.
class ImageBinder : public FieldBinder
{
    Q_OBJECT
public:
    ImageBinder(QLabel *label, DataSet *dataSet, const QString &fieldName);

    // Puts the file's bytes into the field; false (with a message) when it is not a picture.
    bool loadFromFile(const QString &path);
    // The picture as stored, unscaled; null when the field holds none.
    QPixmap pixmap() const { return m_pixmap; }

protected:
    void showValue(const QVariant &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showScaled();

    QLabel *m_label;
    QPixmap m_pixmap;
};

// Radio buttons with stored values, button i storing value i: the buttons of a QButtonGroup
// in the order they were added, or the radio buttons inside a QGroupBox in their order.
// A value matching no button (0 for "none", NULL) checks none.
class RadioGroupBinder : public FieldBinder
{
    Q_OBJECT
public:
    RadioGroupBinder(QButtonGroup *group, DataSet *dataSet, const QString &fieldName,
        const QVariantList &values);
    RadioGroupBinder(
        QGroupBox *box, DataSet *dataSet, const QString &fieldName, const QVariantList &values);

protected:
    void showValue(const QVariant &value) override;

private:
    void init();

    QButtonGroup *m_group;
    QVariantList m_values;
};

LineEditBinder *bindLineEdit(QLineEdit *edit, DataSet *dataSet, const QString &fieldName);
CheckBoxBinder *bindCheckBox(QCheckBox *box, DataSet *dataSet, const QString &fieldName,
    const QVariant &checkedValue = 1, const QVariant &uncheckedValue = 0);
ComboBoxBinder *bindComboBox(QComboBox *combo, DataSet *dataSet, const QString &fieldName,
    const QStringList &texts, const QVariantList &values);
ComboBoxBinder *bindLookupComboBox(QComboBox *combo, DataSet *dataSet, const QString &fieldName,
    DataSet *lookup, const QString &keyField, const QString &displayField);
DateEditBinder *bindDateEdit(QDateEdit *edit, DataSet *dataSet, const QString &fieldName);
SpinBoxBinder *bindSpinBox(QSpinBox *spin, DataSet *dataSet, const QString &fieldName);
DoubleSpinBoxBinder *bindDoubleSpinBox(
    QDoubleSpinBox *spin, DataSet *dataSet, const QString &fieldName);
MemoBinder *bindMemo(QPlainTextEdit *edit, DataSet *dataSet, const QString &fieldName);
MemoBinder *bindMemo(QTextEdit *edit, DataSet *dataSet, const QString &fieldName);
ImageBinder *bindImage(QLabel *label, DataSet *dataSet, const QString &fieldName);
RadioGroupBinder *bindRadioGroup(
    QButtonGroup *group, DataSet *dataSet, const QString &fieldName, const QVariantList &values);
RadioGroupBinder *bindRadioGroup(
    QGroupBox *box, DataSet *dataSet, const QString &fieldName, const QVariantList &values);

} // namespace data
