/*
 * Table helpers shared by several data windows. showColumns labels and orders a data set's fields
 * on a view, and keeps that layout by rerunning arrange each time the set opens or resets.
 * setGridEditing and isGridEditing keep the list or edit mode in a property on the view.
 * CellDelegate edits numeric cells as plain text read through parseNumber, and lets callbacks
 * decide each cell's colour and editability.
 */
#include "EkGrid.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "Navigator.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>

namespace studentdesk {

namespace {

void arrange(QTableView *view, data::DataSet *ds, const QStringList &fields, bool fit)
{
    // A closed set has no columns to arrange; the connections made in showColumns run this again
    // when it opens.
    if (!ds->isActive())
        return;
    // A joined table's column of the same name stays hidden: the first one is the row's own.
    for (int c = 0; c < ds->fieldCount(); ++c) {
        // A column is a duplicate when fieldIndex gives an earlier position for its name. For
        // example, if columns 0 and 7 are both named OGRNO, column 7 is hidden.
        if (ds->fieldIndex(ds->fieldName(c)) != c)
            view->setColumnHidden(c, true);
    }
    QHeaderView *h = view->horizontalHeader();
    int to = 0;
    for (const QString &f : fields) {
        const int logical = ds->fieldIndex(f);
        // A field the query lacks is skipped without taking a slot. For DONEM, X (absent) and
        // OGRYIL, DONEM moves to visual position 0 and OGRYIL to position 1.
        if (logical < 0)
            continue;
        // The section's current visual position is looked up on every pass, because each earlier
        // move shifts the others.
        h->moveSection(h->visualIndex(logical), to++);
        if (fit)
            view->resizeColumnToContents(logical);
    }
}

} // namespace

data::GridLink *showColumns(QTableView *view, data::DataSet *dataSet, const QList<GridColumn> &columns,
                            bool fitWidths)
{
    QStringList fields;
    for (const GridColumn &c : columns) {
        const QString f = QString::fromLatin1(c.field);
        fields.append(f);
        dataSet->setDisplayLabel(f, QString::fromUtf8(c.heading));
    }
    data::GridLink *link = data::linkGrid(view, dataSet);
    link->setVisibleColumns(fields);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // Each row is a fixed six pixels taller than the font's line height.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // The lambda holds its own copy of the field list, so it can run after this call returns. It
    // runs now for a set that is already open, and again on each open or model reset.
    auto apply = [view, dataSet, fields, fitWidths] { arrange(view, dataSet, fields, fitWidths); };
    QObject::connect(dataSet, &data::DataSet::opened, view, apply);
    QObject::connect(dataSet, &QAbstractItemModel::modelReset, view, apply);
    apply();
    return link;
}

void setGridEditing(QTableView *view, bool editing)
{
    view->setSelectionBehavior(editing ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    view->setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                        | QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
    // The mode is kept as a dynamic property, so a view never passed to this function reads back
    // false.
    view->setProperty("gridEditing", editing);
}

bool isGridEditing(const QTableView *view)
{
    return view->property("gridEditing").toBool();
}

bool parseNumber(const QString &text, double *value)
{
    bool ok = false;
    // The Turkish reading is tried first and the C locale only if it fails; when both fail, *value
    // is left unchanged.
    double v = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text, &ok);
    if (ok)
        *value = v;
    return ok;
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // The editable callback, when set, can refuse a cell before the model's own flag is checked;
    // returning no editor means the cell cannot be edited.
    if (editable && !editable(index))
        return nullptr;
    if (!(index.flags() & Qt::ItemIsEditable))
        return nullptr;
    const QVariant v = index.data(Qt::EditRole);
    // Numeric cells get a plain line edit instead of the default editor, so whatever is typed goes
    // through parseNumber.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int
        || v.typeId() == QMetaType::LongLong)
        return new QLineEdit(parent);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    const QVariant v = index.data(Qt::EditRole);
    if (line && (v.isNull() || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int
                 || v.typeId() == QMetaType::LongLong)) {
        // A NULL cell starts empty; a number starts as the text the grid displays for it.
        line->setText(v.isNull() ? QString() : index.data(Qt::DisplayRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    const QVariant v = index.data(Qt::EditRole);
    if (line && (v.isNull() || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int
                 || v.typeId() == QMetaType::LongLong)) {
        const QString text = line->text().trimmed();
        // Clearing the text stores NULL, not zero.
        if (text.isEmpty()) {
            model->setData(index, QVariant());
            return;
        }
        double d = 0;
        // Text that does not parse shows a warning and leaves the cell's stored value unchanged.
        if (!parseNumber(text, &d)) {
            ui::dialogs().warning(QStringLiteral("Geçerli bir sayı giriniz."));
            return;
        }
        model->setData(index, d);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (background) {
        const QColor c = background(index);
        // An invalid colour from the callback keeps the default background.
        if (c.isValid())
            option->backgroundBrush = c;
    }
}

} // namespace studentdesk
