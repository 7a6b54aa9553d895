/*
 * Prepares table views over data sets: the chosen columns in their order and widths, list or edit
 * mode, and one base colour, with a calendar dialog and a date cell editor that both stay within
 * 1900–2099. showColumns attaches a GridLink and a ColumnOrder to the view and reuses both when it
 * is called again for the same data set; ColumnOrder applies the layout again after each open or
 * reset. CellDelegate keeps per-field settings keyed by lower-case field name. It maps a column to
 * its field through the DataSet, so cells of any other model get an empty name and the default
 * behaviour. Per field it draws and edits value lists as combo boxes and dates through
 * DateCellEditor, and it toggles check cells in place.
 */
#include "Grids.h"

#include "Binders.h"
#include "DataSet.h"
#include "DateTyping.h"
#include "Navigator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zirud {

namespace {

    // Keeps the grid's columns in the given order after every reopening.
    class ColumnOrder : public QObject
    {
    public:
        ColumnOrder(QTableView *view, data::DataSet *ds, const QList<Column> &columns)
            : QObject(view), m_view(view), m_ds(ds), m_columns(columns)
        {
            // The object name lets showColumns find this keeper among the view's children. apply
            // runs now and again after each opened or modelReset signal, because reopening can
            // rebuild the columns.
            setObjectName(QStringLiteral("ColumnOrder"));
            connect(ds, &data::DataSet::opened, this, &ColumnOrder::apply);
            connect(ds, &QAbstractItemModel::modelReset, this, &ColumnOrder::apply);
            apply();
        }

        data::DataSet *dataSet() const { return m_ds; }
        void setColumns(const QList<Column> &columns)
        {
            m_columns = columns;
            apply();
        }

        void apply()
        {
            if (!m_ds)
                return;
            QHeaderView *h = m_view->horizontalHeader();
            // A joined table's column of the same name ("E.*,F.*") stays hidden.
            QSet<int> shown;
            for (const Column &c : std::as_const(m_columns))
                shown.insert(m_ds->fieldIndex(c.field));
            // Every field that is not listed gets hidden; a missing field name adds -1, which
            // matches no column.
            for (int col = 0; col < m_ds->fieldCount(); ++col)
                if (!shown.contains(col))
                    m_view->setColumnHidden(col, true);
            // pos counts only the fields that were found. For fields FAKNO, BOLUMNO and BOLUMADI
            // at field indexes 7, 3 and 8, section 7 moves to visual place 0, section 3 to place 1
            // and section 8 to place 2. A width of 0 keeps the column's current width.
            int pos = 0;
            for (const Column &c : std::as_const(m_columns)) {
                const int logical = m_ds->fieldIndex(c.field);
                if (logical < 0)
                    continue;
                h->moveSection(h->visualIndex(logical), pos++);
                if (c.width > 0)
                    m_view->setColumnWidth(logical, c.width);
            }
        }

    private:
        QTableView *m_view;
        QPointer<data::DataSet> m_ds;
        QList<Column> m_columns;
    };

    bool emptyValue(const QVariant &v)
    {
        // Invalid, null and empty text all count as empty, so 0 is a value but "" is not.
        return !v.isValid() || v.isNull() || v.toString().isEmpty();
    }

} // namespace

void showColumns(QTableView *view, data::DataSet *dataSet, const QList<Column> &columns)
{
    QStringList fields;
    for (const Column &c : columns) {
        fields << c.field;
        // Each heading becomes the field's display label, and the list of fields becomes the
        // link's visible columns.
        dataSet->setDisplayLabel(c.field, c.heading);
    }
    // Called again (another set of columns), the grid keeps its link and order keeper.
    data::GridLink *link = view->findChild<data::GridLink *>(QString(), Qt::FindDirectChildrenOnly);
    if (!link || link->dataSet() != dataSet)
        link = data::linkGrid(view, dataSet);
    link->setVisibleColumns(fields);
    // The static_cast relies on only ColumnOrder using the name "ColumnOrder"; a keeper for a
    // different data set is replaced by a new one.
    auto *order = static_cast<ColumnOrder *>(
        view->findChild<QObject *>(QStringLiteral("ColumnOrder"), Qt::FindDirectChildrenOnly));
    if (order && order->dataSet() == dataSet)
        order->setColumns(columns);
    else
        new ColumnOrder(view, dataSet, columns);
    // Rows are six pixels taller than the view's font.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
}

void setListMode(QTableView *view, bool list)
{
    // List mode selects whole rows and never edits. Otherwise single cells are selected and edited
    // by a double-click, the edit key, typing, or a click on the selected cell; in both modes only
    // one item can be selected.
    view->setSelectionBehavior(list ? QAbstractItemView::SelectRows
                                    : QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(list ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::DoubleClicked
                                   | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed
                                   | QAbstractItemView::SelectedClicked);
}

void setGridColour(QTableView *view, const QColor &colour)
{
    QPalette p = view->palette();
    // AlternateBase is set too, so alternating rows show the same colour.
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::AlternateBase, colour);
    view->setPalette(p);
}

// Calendar

QDate enKucukTarih()
{
    return QDate(1900, 1, 1);
}

QDate enBuyukTarih()
{
    return QDate(2099, 12, 31);
}

CalendarDialog::CalendarDialog(const CalendarTexts &texts, QWidget *parent)
    : QDialog(parent)
    , m_calendar(new QCalendarWidget(this))
{
    setWindowTitle(texts.caption);
    setObjectName(QStringLiteral("Takvim"));
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    // Turkish day names with no week numbers; the range bounds are the same ones DateCellEditor
    // uses. The time edit exists only when texts.withTime is set.
    m_calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setMinimumDate(enKucukTarih());
    m_calendar->setMaximumDate(enBuyukTarih());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    if (texts.withTime) {
        m_time = new QTimeEdit(this);
        m_time->setObjectName(QStringLiteral("Saat"));
        m_time->setDisplayFormat(QStringLiteral("HH:mm"));
        layout->addWidget(m_time);
    }
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(texts.ok, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Tamam"));
    QPushButton *cancel = buttons->addButton(texts.cancel, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Vazgec"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a date in the calendar, by a double-click or Enter, accepts the dialog directly.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
}

void CalendarDialog::setDateTime(const QDateTime &value)
{
    // An invalid value opens the calendar on today's date at midnight.
    const QDateTime v = value.isValid() ? value : QDateTime(QDate::currentDate(), QTime(0, 0));
    m_calendar->setSelectedDate(v.date());
    if (m_time)
        m_time->setTime(v.time());
}

QDateTime CalendarDialog::dateTime() const
{
    // Without a time edit the result is the chosen date at midnight.
    return QDateTime(m_calendar->selectedDate(), m_time ? m_time->time() : QTime(0, 0));
}

DateCellEditor::DateCellEditor(const CalendarTexts &texts, QWidget *parent)
    : QWidget(parent)
    , m_texts(texts)
    , m_edit(new QDateTimeEdit(this))
{
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The minimum date and time stands for an empty value: the special text shows it as a blank
    // and value() turns it into a null QVariant.
    m_edit->setDateTimeRange(QDateTime(enKucukTarih(), QTime(0, 0)),
                             QDateTime(enBuyukTarih(), QTime(23, 59)));
    m_edit->setDisplayFormat(texts.withTime ? QStringLiteral("dd.MM.yyyy HH:mm")
                                            : QStringLiteral("dd.MM.yyyy"));
    m_edit->setSpecialValueText(QStringLiteral(" "));
    m_edit->setFrame(false);
    ui::typeDates(m_edit);
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("Takvim"));
    button->setText(QStringLiteral("..."));
    // The button takes no focus, so the focus stays in the edit, and the focus proxy hands the
    // editor's focus to that edit.
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_edit, 1);
    layout->addWidget(button);
    setFocusProxy(m_edit);
    // picked is emitted only when the dialog is accepted.
    connect(button, &QToolButton::clicked, this, [this] {
        if (pick())
            emit picked();
    });
}

void DateCellEditor::setValue(const QVariant &value)
{
    // An empty value shows as the blank minimum; a value that does not convert to a valid date and
    // time is read as a date at midnight.
    if (emptyValue(value))
        m_edit->setDateTime(m_edit->minimumDateTime());
    else
        m_edit->setDateTime(value.toDateTime().isValid() ? value.toDateTime()
                                                         : QDateTime(value.toDate(), QTime(0, 0)));
}

QVariant DateCellEditor::value() const
{
    if (m_edit->dateTime() == m_edit->minimumDateTime())
        return QVariant();
    // Without time, a QDate is returned, so date-only fields get no time part.
    if (!m_texts.withTime)
        return m_edit->date();
    return m_edit->dateTime();
}

bool DateCellEditor::pick()
{
    CalendarDialog d(m_texts, this);
    // An empty cell gives an invalid date and time, which opens the calendar on today.
    d.setDateTime(value().toDateTime());
    if (d.exec() != QDialog::Accepted)
        return false;
    const QDateTime chosen = d.dateTime();
    // Without time, the chosen date is stored at midnight.
    m_edit->setDateTime(m_texts.withTime ? chosen : QDateTime(chosen.date(), QTime(0, 0)));
    return true;
}

// CellDelegate

CellDelegate::CellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CellDelegate::setReadOnly(const QString &field, bool readOnly)
{
    // Names are lower-cased here as in fieldOf, so field lookups ignore case.
    m_readOnly.insert(field.toLower(), readOnly);
}

void CellDelegate::setValueList(const QString &field, const QStringList &texts,
                                const QVariantList &values, bool editable)
{
    m_lists.insert(field.toLower(), ValueList { texts, values, editable });
}

void CellDelegate::setDateTime(const QString &field, const CalendarTexts &texts)
{
    m_dates.insert(field.toLower(), texts);
}

void CellDelegate::setCheck(const QString &field, const QVariant &checked,
                            const QVariant &unchecked)
{
    m_checks.insert(field.toLower(), Check { checked, unchecked });
}

QString CellDelegate::fieldOf(const QModelIndex &index)
{
    const auto *ds = qobject_cast<const data::DataSet *>(index.model());
    return ds ? ds->fieldName(index.column()).toLower() : QString();
}

bool CellDelegate::readOnly(const QModelIndex &index) const
{
    // A cell is read-only when the whole delegate is, when its field is marked so, or when the
    // model does not flag it editable.
    return m_allReadOnly || m_readOnly.value(fieldOf(index), false)
        || !(index.flags() & Qt::ItemIsEditable);
}

QString CellDelegate::cellText(const QModelIndex &index) const
{
    // Value lists come first, then check fields, then dates. For values {1, 2} with texts {"A",
    // "B"}, 2 shows "B", a 3 missing from the list shows "3", and an empty value shows nothing.
    // Check fields show no text, and dates show as dd.MM.yyyy, with HH:mm when withTime is set.
    const QString field = fieldOf(index);
    const QVariant v = index.data(Qt::EditRole);
    const auto list = m_lists.constFind(field);
    if (list != m_lists.constEnd()) {
        if (emptyValue(v))
            return QString();
        for (int i = 0; i < list->values.size(); ++i)
            if (data::FieldBinder::sameValue(list->values.at(i), v))
                return list->texts.value(i);
        return v.toString();
    }
    if (m_checks.contains(field))
        return QString();
    const auto date = m_dates.constFind(field);
    if (date != m_dates.constEnd()) {
        if (emptyValue(v))
            return QString();
        const QDateTime dt = v.toDateTime();
        return date->withTime ? dt.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                              : dt.date().toString(QStringLiteral("dd.MM.yyyy"));
    }
    return index.data(Qt::DisplayRole).toString();
}

void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString field = fieldOf(index);
    const auto check = m_checks.constFind(field);
    if (check != m_checks.constEnd()) {
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        // Only a value equal to the checked value shows as checked, so null and any other value
        // show unchecked.
        option->checkState = data::FieldBinder::sameValue(index.data(Qt::EditRole), check->checked)
            ? Qt::Checked
            : Qt::Unchecked;
        option->text.clear();
    } else if (m_lists.contains(field) || m_dates.contains(field)) {
        option->text = cellText(index);
    }
    // background is an optional callback; an invalid colour keeps the view's own background.
    if (background) {
        const QColor c = background(index);
        if (c.isValid())
            option->backgroundBrush = c;
    }
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (readOnly(index))
        return nullptr;
    const QString field = fieldOf(index);
    if (m_checks.contains(field))
        return nullptr; // toggled by a click or the space bar
    const auto list = m_lists.constFind(field);
    if (list != m_lists.constEnd()) {
        // The combo box items carry the list values as item data; the list's editable flag decides
        // whether the user can type in it.
        auto *combo = new QComboBox(parent);
        combo->setEditable(list->editable);
        for (int i = 0; i < list->texts.size(); ++i)
            combo->addItem(list->texts.at(i), list->values.value(i));
        return combo;
    }
    const auto date = m_dates.constFind(field);
    if (date != m_dates.constEnd()) {
        auto *editor = new DateCellEditor(*date, parent);
        // createEditor is const but commitData is not, hence the cast. A calendar choice is
        // committed at once, before the editor closes.
        auto *self = const_cast<CellDelegate *>(this);
        connect(editor, &DateCellEditor::picked, self, [self, editor] {
            emit self->commitData(editor);
        });
        return editor;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant v = index.data(Qt::EditRole);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        int found = -1;
        // An empty value never matches an item and leaves the index at -1; an editable combo box
        // then shows the raw value's text.
        for (int i = 0; i < combo->count() && found < 0; ++i)
            if (!emptyValue(v) && data::FieldBinder::sameValue(combo->itemData(i), v))
                found = i;
        combo->setCurrentIndex(found);
        if (found < 0 && combo->isEditable())
            combo->setEditText(emptyValue(v) ? QString() : v.toString());
        return;
    }
    if (auto *date = qobject_cast<DateCellEditor *>(editor)) {
        date->setValue(v);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        QVariant v;
        const int i = combo->currentIndex();
        // In an editable combo box, text equal to the current item's text stores that item's
        // value, other non-empty text is stored as typed, and empty text stores null. A
        // non-editable combo box with no selection stores null.
        if (combo->isEditable()) {
            const QString text = combo->currentText().trimmed();
            if (i >= 0 && combo->itemText(i) == text)
                v = combo->itemData(i);
            else if (!text.isEmpty())
                v = text; // a typed number; the database refuses anything else
        } else if (i >= 0) {
            v = combo->itemData(i);
        }
        // The model is written only when the value differs, so an unchanged cell does not touch
        // the record.
        if (!data::FieldBinder::sameValue(v, index.data(Qt::EditRole)))
            model->setData(index, v, Qt::EditRole);
        return;
    }
    if (auto *date = qobject_cast<DateCellEditor *>(editor)) {
        const QVariant v = date->value();
        if (!data::FieldBinder::sameValue(v, index.data(Qt::EditRole)))
            model->setData(index, v, Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool CellDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                               const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto check = m_checks.constFind(fieldOf(index));
    if (check == m_checks.constEnd() || readOnly(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // A left-button release inside the cell or the Space key toggles the value. A double-click is
    // swallowed so that no editor opens, and every other event is refused without reaching the
    // base class.
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *me = static_cast<QMouseEvent *>(event);
        toggle = me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        toggle = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return true;
    }
    if (!toggle)
        return false;
    const bool checked = data::FieldBinder::sameValue(index.data(Qt::EditRole), check->checked);
    // A checked cell gets the unchecked value; any other value, null included, becomes checked.
    model->setData(index, checked ? check->unchecked : check->checked, Qt::EditRole);
    return true;
}

} // namespace zirud
