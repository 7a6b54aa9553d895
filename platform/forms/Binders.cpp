/*
 * Links Qt input widgets to single fields of a DataSet, one FieldBinder subclass per widget kind.
 * Data flows in from the data set's signals through dataSetChanged, which queues the binder while
 * a RefreshHold is live or skips the refresh when nothing shown would change, and otherwise calls
 * refresh, which fills the widget through showValue and setEditable. User edits flow out through
 * the widget's own signals into store, which puts a browsing row into edit and sets the field. The
 * m_busy flag separates the two directions: while the widget is being filled, every store call is
 * turned away, so filling never writes back. The commitRequested signal lets a binder hand over
 * half-typed input through commitPending before a post.
 */
#include "Binders.h"

#include "DataSet.h"
#include "DateTyping.h"
#include "Dialogs.h"
#include "Errors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <utility>

namespace data {

namespace {

    // Bool counts as a number here, so sameValue compares true with 1 by value.
    bool isNumber(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
            return true;
        default:
            return false;
        }
    }

    // Invalid and null variants both mean NULL throughout the binders.
    bool isEmpty(const QVariant &v)
    {
        return !v.isValid() || v.isNull();
    }

    // Drops trailing spaces only; tabs and leading spaces stay, so "AB  " becomes "AB" while " AB"
    // is unchanged.
    QString trimmedRight(QString s)
    {
        int n = s.size();
        while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
            --n;
        s.truncate(n);
        return s;
    }

    // How a line edit shows a value; numbers and dates in a form the server reads back.
    QString displayText(const QVariant &v)
    {
        if (isEmpty(v))
            return QString();
        // A QDate shows as yyyy-MM-dd.
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(Qt::ISODate);
        return v.toString();
    }

    // Empty text is NULL, as the data layer posts it.
    QVariant textValue(const QString &text)
    {
        return text.isEmpty() ? QVariant() : QVariant(text);
    }

} // namespace

// RefreshHold

namespace {
    // A process-wide count of live RefreshHold objects, shared by every binder.
    int &holdDepth()
    {
        static int depth = 0;
        return depth;
    }

    // The binders that asked to refresh during a hold. QPointer turns a binder destroyed meanwhile
    // into null, and the flush skips it.
    QList<QPointer<FieldBinder>> &heldBinders()
    {
        static QList<QPointer<FieldBinder>> binders;
        return binders;
    }
} // namespace

RefreshHold::RefreshHold()
{
    // m_held starts true, so each hold owes exactly one decrement.
    ++holdDepth();
}

RefreshHold::~RefreshHold()
{
    release();
}

// m_held makes release idempotent: an early release followed by the destructor counts the hold
// once.
void RefreshHold::release()
{
    if (!m_held)
        return;
    m_held = false;
    // Only the last hold to end flushes; an inner hold ending just lowers the depth.
    if (--holdDepth() > 0)
        return;
    // The list is emptied before any binder runs, so a binder queued again during the flush (by a
    // new hold) lands in a fresh list. Binders refresh in the order they were first held back.
    const QList<QPointer<FieldBinder>> binders = std::exchange(heldBinders(), {});
    for (const QPointer<FieldBinder> &b : binders) {
        if (b)
            b->dataSetChanged();
    }
}

// FieldBinder

FieldBinder::FieldBinder(QObject *target, DataSet *dataSet, const QString &fieldName)
    : QObject(target), m_dataSet(dataSet), m_field(fieldName)
{
    // Without a data set nothing is connected; currentValue stays invalid and canModify stays
    // false, so the widget shows empty and read-only.
    if (!dataSet)
        return;
    // Every change of the current row's values ends in currentValuesChanged (moving, opening,
    // editing, posting, refreshing); the state decides whether the field can be edited.
    connect(dataSet, &DataSet::currentValuesChanged, this, &FieldBinder::dataSetChanged);
    connect(dataSet, &DataSet::stateChanged, this, &FieldBinder::dataSetChanged);
    connect(dataSet, &DataSet::closed, this, &FieldBinder::dataSetChanged);
    // Runs before a post; skipped while the widget is being filled or when the user's changes
    // could not reach the data set anyway.
    connect(dataSet, &DataSet::commitRequested, this, [this] {
        if (!m_busy && canModify())
            commitPending();
    });
}

void FieldBinder::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // Refreshes at once so the new mode reaches the widget.
    refresh();
}

bool FieldBinder::canModify() const
{
    // A field absent from the data set's result leaves the widget uneditable.
    return m_dataSet && m_dataSet->isActive() && !m_dataSet->isReadOnly() && !m_readOnly
        && m_dataSet->hasField(m_field);
}

QVariant FieldBinder::currentValue() const
{
    // A closed data set, or one with no current row (-1), yields an invalid variant, which shows
    // as empty.
    if (!m_dataSet || !m_dataSet->isActive() || m_dataSet->currentRow() < 0)
        return QVariant();
    return m_dataSet->field(m_field);
}

void FieldBinder::refresh()
{
    if (m_busy)
        return;
    // Filling the widget makes it emit its change signals; while m_busy is true their store calls
    // return false. The rollback resets the flag when refresh returns.
    QScopedValueRollback<bool> guard(m_busy, true);
    // Remembers what was shown so dataSetChanged can skip a refresh that would change nothing.
    m_shownValue = currentValue();
    m_shownEditable = canModify();
    m_shown = true;
    showValue(m_shownValue);
    setEditable(m_shownEditable);
}

// A data set sends several signals for one change; the widget is filled again only when what
// it shows would change.
void FieldBinder::dataSetChanged()
{
    // Queues this binder only once per hold; m_heldBack guards against duplicates.
    if (holdDepth() > 0) {
        if (!m_heldBack) {
            m_heldBack = true;
            heldBinders().append(this);
        }
        return;
    }
    m_heldBack = false;
    const QVariant v = currentValue();
    // The test is strict, not sameValue: int 1 against double 1.0 differs in type and still
    // refreshes.
    if (m_shown && canModify() == m_shownEditable && v.isValid() == m_shownValue.isValid()
        && v.isNull() == m_shownValue.isNull() && v.typeId() == m_shownValue.typeId()
        && v == m_shownValue)
        return;
    refresh();
}

bool FieldBinder::store(const QVariant &value)
{
    if (m_busy)
        return false;
    // Forces the next dataSetChanged to refresh, because the widget may now show a value the data
    // set never took.
    m_shown = false; // the widget now shows what the user chose
    bool ok = canModify();
    if (ok) {
        DataSet *ds = m_dataSet;
        const bool browsing = ds->state() == DataSet::Browse;
        // Choosing what the row already holds, e.g. "12" for a stored "12 ", returns true without
        // putting the row into edit.
        if (browsing && ds->currentRow() >= 0 && sameValue(ds->field(m_field), value))
            return true;
        QScopedValueRollback<bool> guard(m_busy, true);
        // edit() is called only from Browse; in other states the field is set directly. If edit()
        // fails, setField is skipped.
        ok = (!browsing || ds->edit()) && ds->setField(m_field, value);
    }
    // The guard ended with its block, so this refresh is not blocked and shows the data set's
    // value again.
    if (!ok)
        refresh();
    return ok;
}

bool FieldBinder::nullable() const
{
    // Without a data set the field counts as nullable.
    return !m_dataSet || m_dataSet->isNullable(m_field);
}

// A field that cannot be empty keeps its value: the user is told and the widget shows it again.
void FieldBinder::refuseEmpty()
{
    // The message names the field in upper case.
    reportError(QStringLiteral("'%1' alanı boş bırakılamaz.").arg(m_field.toUpper()));
    // Stops a post that is waiting on this widget's input.
    if (m_dataSet)
        m_dataSet->refuseCommit();
    refresh();
}

bool FieldBinder::sameValue(const QVariant &a, const QVariant &b)
{
    if (isEmpty(a) || isEmpty(b))
        return isEmpty(a) && isEmpty(b);
    // Numbers are compared with a relative tolerance: 1 against 1.0000000001 differs by 1e-10,
    // within 1e-9 * 1, so they are equal. For 1e6 the tolerance grows to 1e-3. If either side
    // fails to convert, e.g. "abc" against 5, the texts are compared instead.
    if (isNumber(a) || isNumber(b)) {
        bool okA = false;
        bool okB = false;
        const double x = a.toDouble(&okA);
        const double y = b.toDouble(&okB);
        if (okA && okB)
            return std::fabs(x - y) <= 1e-9 * std::max({ 1.0, std::fabs(x), std::fabs(y) });
    }
    // Byte arrays are compared byte for byte, without trimming.
    if (a.typeId() == QMetaType::QByteArray && b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return trimmedRight(a.toString()) == trimmedRight(b.toString());
}

// LineEditBinder

LineEditBinder::LineEditBinder(QLineEdit *edit, DataSet *dataSet, const QString &fieldName)
    : FieldBinder(edit, dataSet, fieldName), m_edit(edit), m_ownMaxLength(edit->maxLength())
{
    // textEdited fires only for the user's changes, not for setText, and each keystroke stores, so
    // the first key puts the row into edit.
    connect(edit, &QLineEdit::textEdited, this,
        [this](const QString &text) { store(textValue(text)); });
    // Text put in by a completer or a validator's fix-up arrives here.
    connect(edit, &QLineEdit::editingFinished, this, [this] {
        // Skips when the text still matches what the field shows.
        if (m_edit->text() != displayText(currentValue()))
            store(textValue(m_edit->text()));
    });
    refresh();
}

void LineEditBinder::showValue(const QVariant &value)
{
    // The column's size is known once the data set has read its result.
    const int column = dataSet() ? dataSet()->maxTextLength(fieldName()) : -1;
    // Column 20 with the edit's own limit 32767 gives 20; a column size of 0 or -1 (unknown) keeps
    // the edit's own limit.
    const int limit = column > 0 ? qMin(column, m_ownMaxLength) : m_ownMaxLength;
    // The setters run only on a difference, so an unchanged value leaves the text alone.
    if (m_edit->maxLength() != limit)
        m_edit->setMaxLength(limit);
    const QString text = displayText(value);
    if (m_edit->text() != text)
        m_edit->setText(text);
}

void LineEditBinder::setEditable(bool editable)
{
    // isReadOnly() equal to editable means the mode is wrong, so it is flipped only then.
    if (m_edit->isReadOnly() == editable)
        m_edit->setReadOnly(!editable);
}

// CheckBoxBinder

CheckBoxBinder::CheckBoxBinder(QCheckBox *box, DataSet *dataSet, const QString &fieldName,
    const QVariant &checkedValue, const QVariant &uncheckedValue)
    : FieldBinder(box, dataSet, fieldName)
    , m_box(box)
    , m_checked(checkedValue)
    , m_unchecked(uncheckedValue)
{
    // toggled also fires when showValue checks the box; store turns that call away because the
    // widget is being filled.
    connect(box, &QCheckBox::toggled, this,
        [this](bool checked) { store(checked ? m_checked : m_unchecked); });
    refresh();
}

void CheckBoxBinder::showValue(const QVariant &value)
{
    // Any value other than the checked value, including NULL and unknown values, shows unchecked.
    m_box->setChecked(sameValue(value, m_checked));
}

// ComboBoxBinder

ComboBoxBinder::ComboBoxBinder(QComboBox *combo, DataSet *dataSet, const QString &fieldName)
    : FieldBinder(combo, dataSet, fieldName), m_combo(combo)
{
    // Only the user's choice is written; filling the list moves the index too.
    connect(combo, &QComboBox::activated, this, [this](int index) {
        // Guards against an activated signal with no item.
        if (index >= 0)
            store(m_combo->itemData(index));
    });
    refresh();
}

void ComboBoxBinder::setValueList(const QStringList &texts, const QVariantList &values)
{
    // Cuts every connection from the old lookup to this binder.
    if (m_lookup)
        disconnect(m_lookup, nullptr, this, nullptr);
    m_lookup = nullptr;
    m_texts = texts;
    m_values = values;
    fillItems();
}

void ComboBoxBinder::setLookup(
    DataSet *lookup, const QString &keyField, const QString &displayField)
{
    if (m_lookup)
        disconnect(m_lookup, nullptr, this, nullptr);
    m_lookup = lookup;
    m_keyField = keyField;
    m_displayField = displayField;
    m_texts.clear();
    m_values.clear();
    if (lookup) {
        // Any change to the lookup's rows refills the list; closing it empties the list.
        connect(lookup, &QAbstractItemModel::modelReset, this, &ComboBoxBinder::fillItems);
        connect(lookup, &QAbstractItemModel::rowsInserted, this, &ComboBoxBinder::fillItems);
        connect(lookup, &QAbstractItemModel::rowsRemoved, this, &ComboBoxBinder::fillItems);
        connect(lookup, &QAbstractItemModel::dataChanged, this, &ComboBoxBinder::fillItems);
        connect(lookup, &DataSet::closed, this, &ComboBoxBinder::fillItems);
    }
    fillItems();
}

void ComboBoxBinder::fillItems()
{
    {
        // The combo emits no signals while it is rebuilt.
        const QSignalBlocker block(m_combo);
        m_combo->clear();
        if (m_lookup) {
            if (m_lookup->isActive()) {
                for (int r = 0; r < m_lookup->recordCount(); ++r)
                    m_combo->addItem(m_lookup->value(r, m_displayField).toString(),
                        m_lookup->value(r, m_keyField));
            }
        } else {
            for (int i = 0; i < m_texts.size(); ++i)
                m_combo->addItem(m_texts.at(i), m_values.value(i));
        }
    }
    // Selects the field's value again among the new items.
    refresh();
}

void ComboBoxBinder::showValue(const QVariant &value)
{
    int index = -1;
    if (!isEmpty(value)) {
        // The first matching item wins, compared by sameValue, so a key 5 matches an item holding
        // 5.0. An empty value leaves index -1, which selects nothing.
        for (int i = 0; i < m_combo->count() && index < 0; ++i) {
            if (sameValue(m_combo->itemData(i), value))
                index = i;
        }
    }
    if (m_combo->currentIndex() != index)
        m_combo->setCurrentIndex(index);
}

// DateEditBinder

DateEditBinder::DateEditBinder(QDateEdit *edit, DataSet *dataSet, const QString &fieldName)
    : FieldBinder(edit, dataSet, fieldName), m_edit(edit)
{
    // A blank special text makes the minimum date, which stands for NULL, show as an empty box; a
    // form's own special text is kept.
    if (edit->specialValueText().isEmpty())
        edit->setSpecialValueText(QStringLiteral(" "));
    // The clerk types the whole date, also into an empty box.
    ui::typeDates(edit);
    connect(edit, &QDateEdit::dateChanged, this, [this](QDate date) {
        // The date set while filling the box is not a user choice.
        if (isShowing())
            return;
        // Any date but the minimum is stored. The minimum means the box was emptied: it stores
        // NULL where allowed, or when no change may be made (store then refuses and refreshes);
        // otherwise it is refused.
        if (date != m_edit->minimumDate())
            store(date);
        else if (!canModify() || nullable())
            store(QVariant());
        else
            refuseEmpty();
    });
    refresh();
}

void DateEditBinder::showValue(const QVariant &value)
{
    // Text typed for the value shown before (another row's) is given up.
    ui::typeDates(m_edit)->cancel();
    const QDate date = isEmpty(value) ? QDate() : value.toDate();
    // NULL and invalid dates show as the minimum, which the special text blanks.
    m_edit->setDate(date.isValid() ? date : m_edit->minimumDate());
}

void DateEditBinder::setEditable(bool editable)
{
    if (m_edit->isReadOnly() == editable)
        m_edit->setReadOnly(!editable);
}

// A date typed but not yet taken (a post by a button that leaves the focus in the box) is taken
// now: stored, emptied to NULL, or refused with its message.
void DateEditBinder::commitPending()
{
    ui::DateTyping *typing = ui::typeDates(m_edit);
    if (typing->isTyping() && !typing->finish() && dataSet())
        dataSet()->refuseCommit();
}

// NumberBoxBinder, SpinBoxBinder, DoubleSpinBoxBinder

NumberBoxBinder::NumberBoxBinder(QAbstractSpinBox *box, DataSet *dataSet, const QString &fieldName)
    : FieldBinder(box, dataSet, fieldName), m_box(box)
{
    // The spin box's inner line edit, if found, reports an emptied box, which valueChanged never
    // does.
    if (auto *line = box->findChild<QLineEdit *>())
        connect(line, &QLineEdit::textEdited, this, &NumberBoxBinder::textEdited);
    // No refresh here: showValue calls the subclass's virtual members, which are not yet reachable
    // from this constructor; each subclass refreshes at the end of its own.
    connect(box, &QAbstractSpinBox::editingFinished, this, &NumberBoxBinder::editingFinished);
}

void NumberBoxBinder::showValue(const QVariant &value)
{
    // Where the field cannot be empty its minimum is a value to show ("-1"), not a blank.
    const bool canBeEmpty = !canModify() || nullable();
    // The special text is taken off while the field is required and put back once it may be empty.
    // With minimum -1 and a blank special text over a NOT NULL field, -1 then shows as "-1".
    if (!canBeEmpty && !m_box->specialValueText().isEmpty()) {
        m_specialText = m_box->specialValueText();
        m_box->setSpecialValueText(QString());
    } else if (canBeEmpty && !m_specialText.isEmpty()) {
        m_box->setSpecialValueText(m_specialText);
        m_specialText.clear();
    }
    // A newly shown value drops any pending refusal.
    m_emptiedRequired = false;
    if (isEmpty(value)) {
        // The hidden value is the minimum, so that a number typed in always reads as a change.
        if (boxValue() != boxMinimum())
            setBoxValue(boxMinimum());
        m_box->clear(); // also keeps the box empty when the focus leaves it
    } else {
        const double v = value.toDouble();
        // A box emptied earlier may hold v while showing no text, so it is set again.
        if (boxValue() != v || m_box->text().isEmpty())
            setBoxValue(v);
    }
}

void NumberBoxBinder::setEditable(bool editable)
{
    if (m_box->isReadOnly() == editable)
        m_box->setReadOnly(!editable);
}

void NumberBoxBinder::userValue(double value)
{
    if (isShowing())
        return;
    // With minimum -1, a special text and a nullable field, choosing -1 stores NULL. Over a
    // required field showValue has removed the special text, so -1 is stored as a number.
    if (value == boxMinimum() && !m_box->specialValueText().isEmpty() && nullable())
        store(QVariant());
    else
        store(storedForm(value));
}

void NumberBoxBinder::textEdited()
{
    if (isShowing() || !canModify())
        return;
    // Some text remains, so the user typed a number rather than emptying the box.
    if (!cleanText().trimmed().isEmpty()) {
        m_emptiedRequired = false;
        // A number typed into an empty box that equals the hidden value changes nothing
        // in the box, so the box sends no value of its own.
        if (isEmpty(currentValue()) && boxValue() == boxMinimum() && m_box->hasAcceptableInput())
            userValue(boxValue());
        return;
    }
    // An emptied nullable box stores NULL and is cleared; a required one is only flagged, and the
    // flag is refused later.
    if (nullable()) {
        store(QVariant());
        m_box->clear();
    } else {
        m_emptiedRequired = true; // refused when the editing ends
    }
}

// A required number emptied is refused before the post, not only when the focus leaves.
void NumberBoxBinder::commitPending()
{
    // Refuses an emptied required box through the same path as losing focus.
    editingFinished();
}

void NumberBoxBinder::editingFinished()
{
    if (!m_emptiedRequired)
        return;
    // The flag is cleared before refusing, so a second editingFinished does not repeat the
    // message.
    m_emptiedRequired = false;
    refuseEmpty();
}

SpinBoxBinder::SpinBoxBinder(QSpinBox *spin, DataSet *dataSet, const QString &fieldName)
    : NumberBoxBinder(spin, dataSet, fieldName), m_spin(spin)
{
    // valueChanged also fires while showValue sets the box; userValue ignores it then.
    connect(spin, &QSpinBox::valueChanged, this, [this](int value) { userValue(value); });
    refresh();
}

double SpinBoxBinder::boxValue() const
{
    return m_spin->value();
}

double SpinBoxBinder::boxMinimum() const
{
    return m_spin->minimum();
}

void SpinBoxBinder::setBoxValue(double value)
{
    // std::lround rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    m_spin->setValue(int(std::lround(value)));
}

QString SpinBoxBinder::cleanText() const
{
    return m_spin->cleanText();
}

QVariant SpinBoxBinder::storedForm(double value) const
{
    return int(std::lround(value));
}

DoubleSpinBoxBinder::DoubleSpinBoxBinder(
    QDoubleSpinBox *spin, DataSet *dataSet, const QString &fieldName)
    : NumberBoxBinder(spin, dataSet, fieldName), m_spin(spin)
{
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this](double value) { userValue(value); });
    refresh();
}

double DoubleSpinBoxBinder::boxValue() const
{
    return m_spin->value();
}

double DoubleSpinBoxBinder::boxMinimum() const
{
    return m_spin->minimum();
}

void DoubleSpinBoxBinder::setBoxValue(double value)
{
    m_spin->setValue(value);
}

QString DoubleSpinBoxBinder::cleanText() const
{
    return m_spin->cleanText();
}

QVariant DoubleSpinBoxBinder::storedForm(double value) const
{
    return value;
}

// MemoBinder

MemoBinder::MemoBinder(QPlainTextEdit *edit, DataSet *dataSet, const QString &fieldName)
    : FieldBinder(edit, dataSet, fieldName), m_plain(edit)
{
    connect(edit, &QPlainTextEdit::textChanged, this, &MemoBinder::textChanged);
    refresh();
}

MemoBinder::MemoBinder(QTextEdit *edit, DataSet *dataSet, const QString &fieldName)
    : FieldBinder(edit, dataSet, fieldName), m_rich(edit)
{
    // Pastes arrive as plain text, matching what text() stores.
    edit->setAcceptRichText(false);
    connect(edit, &QTextEdit::textChanged, this, &MemoBinder::textChanged);
    refresh();
}

QString MemoBinder::text() const
{
    // Each constructor sets exactly one of the two pointers.
    return m_plain ? m_plain->toPlainText() : m_rich->toPlainText();
}

void MemoBinder::textChanged()
{
    // Cutting changes the text again, and that change stores it.
    if (!cutToLength())
        store(textValue(text()));
}

// Drops the characters beyond the limit just before the cursor, where a paste or a key put
// them (the rest from the end); true when something was dropped.
bool MemoBinder::cutToLength()
{
    // -1 means no limit. A value being shown from the data set is never cut.
    if (m_maxLength < 0 || isShowing())
        return false;
    const int over = int(text().size()) - m_maxLength;
    if (over <= 0)
        return false;
    QTextCursor cursor = m_plain ? m_plain->textCursor() : m_rich->textCursor();
    const int end = cursor.position();
    // Example: limit 10, text 13 after a paste, cursor at 8: characters 5 to 8 go. With the cursor
    // at 2 only those 2 go; the next textChanged, now with the cursor at 0, removes the remaining
    // 1 from the end.
    const int start = qMax(0, end - over);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    if (end == start) {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, over);
    }
    cursor.removeSelectedText();
    return true;
}

void MemoBinder::showValue(const QVariant &value)
{
    // The limit is read at each show because the column size is known only after the data set
    // reads its result.
    m_maxLength = dataSet() ? dataSet()->maxTextLength(fieldName()) : -1;
    const QString t = isEmpty(value) ? QString() : value.toString();
    // An unchanged text is not set again, so the cursor stays where it is.
    if (text() == t)
        return;
    if (m_plain)
        m_plain->setPlainText(t);
    else
        m_rich->setPlainText(t);
}

void MemoBinder::setEditable(bool editable)
{
    // Only the pointer the constructor set is used.
    if (m_plain && m_plain->isReadOnly() == editable)
        m_plain->setReadOnly(!editable);
    else if (m_rich && m_rich->isReadOnly() == editable)
        m_rich->setReadOnly(!editable);
}

// ImageBinder

ImageBinder::ImageBinder(QLabel *label, DataSet *dataSet, const QString &fieldName)
    : FieldBinder(label, dataSet, fieldName), m_label(label)
{
    label->setAlignment(Qt::AlignCenter);
    // Resize events reach eventFilter, which rescales the picture.
    label->installEventFilter(this);
    refresh();
}

bool ImageBinder::loadFromFile(const QString &path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // An unopenable file gives empty bytes and the same warning as bytes that are not a picture.
    if (bytes.isEmpty() || QImage::fromData(bytes).isNull()) {
        ui::dialogs().warning(QStringLiteral("Resim dosyası okunamadı: %1").arg(path));
        return false;
    }
    // store refuses when the field cannot be modified, and has already shown the field again.
    if (!store(bytes))
        return false;
    refresh(); // a label shows nothing of its own until the field holds the picture
    return true;
}

void ImageBinder::showValue(const QVariant &value)
{
    m_pixmap = QPixmap();
    // Bytes that are not a picture leave the pixmap null, and the label is cleared.
    if (!isEmpty(value))
        m_pixmap.loadFromData(value.toByteArray());
    showScaled();
}

void ImageBinder::showScaled()
{
    if (m_pixmap.isNull()) {
        m_label->clear();
        return;
    }
    const QSize room = m_label->contentsRect().size();
    // Before layout the label may have no room yet; the picture is then shown unscaled.
    if (room.width() < 1 || room.height() < 1)
        m_label->setPixmap(m_pixmap);
    else
        m_label->setPixmap(m_pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool ImageBinder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && event->type() == QEvent::Resize && !m_pixmap.isNull())
        showScaled();
    // The filter never consumes an event.
    return FieldBinder::eventFilter(watched, event);
}

// RadioGroupBinder

RadioGroupBinder::RadioGroupBinder(
    QButtonGroup *group, DataSet *dataSet, const QString &fieldName, const QVariantList &values)
    : FieldBinder(group, dataSet, fieldName), m_group(group), m_values(values)
{
    init();
}

RadioGroupBinder::RadioGroupBinder(
    QGroupBox *box, DataSet *dataSet, const QString &fieldName, const QVariantList &values)
    : FieldBinder(box, dataSet, fieldName), m_group(new QButtonGroup(this)), m_values(values)
{
    const QList<QRadioButton *> buttons = box->findChildren<QRadioButton *>();
    for (QRadioButton *b : buttons)
        m_group->addButton(b);
    init();
}

void RadioGroupBinder::init()
{
    connect(
        m_group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *button, bool checked) {
            // Only the newly checked button stores; the toggles during filling and the unchecked
            // side of a switch are ignored.
            if (!checked || isShowing())
                return;
            const int i = m_group->buttons().indexOf(button);
            // A button with no value of its own shows the field again instead of storing.
            if (i >= 0 && i < m_values.size())
                store(m_values.at(i));
            else
                refresh();
        });
    refresh();
}

void RadioGroupBinder::showValue(const QVariant &value)
{
    const QList<QAbstractButton *> buttons = m_group->buttons();
    int index = -1;
    // Buttons beyond the values list are never matched.
    for (int i = 0; i < m_values.size() && i < buttons.size() && index < 0; ++i) {
        if (sameValue(m_values.at(i), value))
            index = i;
    }
    if (index >= 0) {
        buttons.at(index)->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    const bool exclusive = m_group->exclusive();
    // Exclusivity is dropped only while all the buttons are unchecked and is then restored; the
    // toggles this causes come while the widget is being filled and are ignored.
    m_group->setExclusive(false);
    for (QAbstractButton *b : buttons)
        b->setChecked(false);
    m_group->setExclusive(exclusive);
}

// Free functions

LineEditBinder *bindLineEdit(QLineEdit *edit, DataSet *dataSet, const QString &fieldName)
{
    // Each binder is created as its widget's child, so the widget owns the returned pointer.
    return new LineEditBinder(edit, dataSet, fieldName);
}

CheckBoxBinder *bindCheckBox(QCheckBox *box, DataSet *dataSet, const QString &fieldName,
    const QVariant &checkedValue, const QVariant &uncheckedValue)
{
    return new CheckBoxBinder(box, dataSet, fieldName, checkedValue, uncheckedValue);
}

ComboBoxBinder *bindComboBox(QComboBox *combo, DataSet *dataSet, const QString &fieldName,
    const QStringList &texts, const QVariantList &values)
{
    auto *b = new ComboBoxBinder(combo, dataSet, fieldName);
    // The constructor has already shown the field against an empty list; setValueList fills the
    // items and shows it again.
    b->setValueList(texts, values);
    return b;
}

ComboBoxBinder *bindLookupComboBox(QComboBox *combo, DataSet *dataSet, const QString &fieldName,
    DataSet *lookup, const QString &keyField, const QString &displayField)
{
    auto *b = new ComboBoxBinder(combo, dataSet, fieldName);
    b->setLookup(lookup, keyField, displayField);
    return b;
}

DateEditBinder *bindDateEdit(QDateEdit *edit, DataSet *dataSet, const QString &fieldName)
{
    return new DateEditBinder(edit, dataSet, fieldName);
}

SpinBoxBinder *bindSpinBox(QSpinBox *spin, DataSet *dataSet, const QString &fieldName)
{
    return new SpinBoxBinder(spin, dataSet, fieldName);
}

DoubleSpinBoxBinder *bindDoubleSpinBox(
    QDoubleSpinBox *spin, DataSet *dataSet, const QString &fieldName)
{
    return new DoubleSpinBoxBinder(spin, dataSet, fieldName);
}

MemoBinder *bindMemo(QPlainTextEdit *edit, DataSet *dataSet, const QString &fieldName)
{
    return new MemoBinder(edit, dataSet, fieldName);
}

MemoBinder *bindMemo(QTextEdit *edit, DataSet *dataSet, const QString &fieldName)
{
    return new MemoBinder(edit, dataSet, fieldName);
}

ImageBinder *bindImage(QLabel *label, DataSet *dataSet, const QString &fieldName)
{
    return new ImageBinder(label, dataSet, fieldName);
}

RadioGroupBinder *bindRadioGroup(
    QButtonGroup *group, DataSet *dataSet, const QString &fieldName, const QVariantList &values)
{
    return new RadioGroupBinder(group, dataSet, fieldName, values);
}

RadioGroupBinder *bindRadioGroup(
    QGroupBox *box, DataSet *dataSet, const QString &fieldName, const QVariantList &values)
{
    return new RadioGroupBinder(box, dataSet, fieldName, values);
}

} // namespace data
