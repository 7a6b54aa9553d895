/*
 * Links widgets to a DataSet. Navigator builds one tool button per table entry, turns a click into
 * the matching DataSet call and recomputes which buttons are enabled whenever the data set signals
 * a change of state, row, openness or rows. GridLink ties a QTableView to a DataSet both ways: the
 * view's current row moves the data set's, the data set's current row is selected and scrolled to
 * in the view, and stray selections are pulled back to it. m_syncing marks selection changes
 * GridLink makes itself, so the view's resulting signals do not echo back; m_viewRow marks a row
 * the view is driving, so it is not scrolled under the mouse.
 */
#include "Navigator.h"

#include "DataSet.h"
#include "DateTyping.h"
#include "Dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace data {

namespace {

    // One button's flag, object name, standard icon and UTF-8 tool tip, read once by the
    // constructor.
    struct ButtonInfo
    {
        Navigator::Button button;
        const char *objectName;
        QStyle::StandardPixmap icon;
        const char *tip;
    };

    // The table's order is the buttons' left-to-right order in the layout.
    const ButtonInfo buttonInfos[] = {
        { Navigator::First, "nbFirst", QStyle::SP_MediaSkipBackward, "İlk Kayıt" },
        { Navigator::Prior, "nbPrior", QStyle::SP_MediaSeekBackward, "Önceki Kayıt" },
        { Navigator::Next, "nbNext", QStyle::SP_MediaSeekForward, "Sonraki Kayıt" },
        { Navigator::Last, "nbLast", QStyle::SP_MediaSkipForward, "Son Kayıt" },
        { Navigator::Insert, "nbInsert", QStyle::SP_FileIcon, "Kayıt Ekle" },
        { Navigator::Delete, "nbDelete", QStyle::SP_TrashIcon, "Kayıt Sil" },
        { Navigator::Edit, "nbEdit", QStyle::SP_FileDialogDetailedView, "Düzelt" },
        { Navigator::Post, "nbPost", QStyle::SP_DialogApplyButton, "Kaydet" },
        { Navigator::Cancel, "nbCancel", QStyle::SP_DialogCancelButton, "Vazgeç" },
        { Navigator::Refresh, "nbRefresh", QStyle::SP_BrowserReload, "Yenile" },
    };

} // namespace

// Navigator

Navigator::Navigator(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const ButtonInfo &info : buttonInfos) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(info.objectName));
        b->setIcon(style()->standardIcon(info.icon));
        b->setToolTip(QString::fromUtf8(info.tip));
        b->setAutoRaise(true);
        // Taking no focus leaves it in an open grid cell editor, which GridLink::commitOpenEditor
        // needs in order to find that editor.
        b->setFocusPolicy(Qt::NoFocus);
        const Button which = info.button;
        // `which` is captured by value, so each button keeps its own flag after the loop moves on.
        connect(b, &QToolButton::clicked, this, [this, which] { click(which); });
        layout->addWidget(b);
        m_buttons.insert(which, b);
    }
    // With no data set, every button starts disabled: row is -1 and active is false.
    updateButtons();
}

Navigator::~Navigator() = default;

void Navigator::setDataSet(DataSet *dataSet)
{
    // Drops every connection from the old data set to this navigator, so a replaced data set no
    // longer updates the buttons.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    if (dataSet) {
        connect(dataSet, &DataSet::stateChanged, this, &Navigator::updateButtons);
        connect(dataSet, &DataSet::currentRowChanged, this, &Navigator::updateButtons);
        connect(dataSet, &DataSet::opened, this, &Navigator::updateButtons);
        connect(dataSet, &DataSet::closed, this, &Navigator::updateButtons);
        connect(dataSet, &QAbstractItemModel::modelReset, this, &Navigator::updateButtons);
        connect(dataSet, &QAbstractItemModel::rowsInserted, this, &Navigator::updateButtons);
        connect(dataSet, &QAbstractItemModel::rowsRemoved, this, &Navigator::updateButtons);
        // Queued, so updateButtons runs after destruction has finished and m_dataSet reads null,
        // instead of calling into a data set that is half destroyed.
        connect(
            dataSet, &QObject::destroyed, this, &Navigator::updateButtons, Qt::QueuedConnection);
    }
    updateButtons();
}

void Navigator::setVisibleButtons(Buttons buttons)
{
    // Only visibility changes here; enabling stays with updateButtons.
    m_visible = buttons;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setVisible(buttons.testFlag(Button(it.key())));
}

void Navigator::updateButtons()
{
    DataSet *ds = m_dataSet;
    const bool active = ds && ds->isActive();
    // Post and Cancel are enabled only in Edit or Insert state.
    const bool editing = active && (ds->state() == DataSet::Edit || ds->state() == DataSet::Insert);
    const bool canModify = active && !ds->isReadOnly();
    const int row = active ? ds->currentRow() : -1;
    const int rows = active ? ds->recordCount() : 0;
    // With 5 rows: row 0 disables First and Prior, row 4 disables Next and Last, and row -1 (an
    // empty or closed set) disables all four.
    const bool notFirst = row > 0;
    const bool notLast = row >= 0 && row < rows - 1;

    m_buttons[First]->setEnabled(notFirst);
    m_buttons[Prior]->setEnabled(notFirst);
    m_buttons[Next]->setEnabled(notLast);
    m_buttons[Last]->setEnabled(notLast);
    m_buttons[Insert]->setEnabled(canModify);
    // Delete also needs a current row; Insert does not.
    m_buttons[Delete]->setEnabled(canModify && row >= 0);
    m_buttons[Edit]->setEnabled(canModify && !editing);
    m_buttons[Post]->setEnabled(editing);
    m_buttons[Cancel]->setEnabled(editing);
    m_buttons[Refresh]->setEnabled(active);
}

void Navigator::click(Button which)
{
    DataSet *ds = m_dataSet;
    // A disabled button's action is refused even when click is called directly; AllButtons has no
    // button, so it returns here.
    if (!ds || !m_buttons.value(which) || !m_buttons.value(which)->isEnabled())
        return;
    switch (which) {
    case First:
        ds->first();
        break;
    case Prior:
        ds->prior();
        break;
    case Next:
        ds->next();
        break;
    case Last:
        ds->last();
        break;
    case Insert:
        ds->insert();
        break;
    case Delete:
        // A "no" answer leaves the row as it is.
        if (ui::dialogs().question(QStringLiteral("Kayıt silinsin mi?")))
            ds->remove();
        break;
    case Edit:
        ds->edit();
        break;
    case Post:
        ds->post();
        break;
    case Cancel:
        ds->cancel();
        break;
    case Refresh:
        ds->refresh(); // posts a pending edit first
        break;
    // Never reached past the guard above; listed so the switch covers every enumerator.
    case AllButtons:
        break;
    }
    // Re-enabling after the action covers actions that emit none of the watched signals.
    updateButtons();
}

// GridLink

GridLink::GridLink(QTableView *view, DataSet *dataSet)
    : QObject(view), m_view(view), m_dataSet(dataSet)
{
    // A view already showing the data set keeps its model as it is.
    if (view->model() != dataSet)
        view->setModel(dataSet);
    // The filter handles Escape and Show, see eventFilter.
    view->installEventFilter(this);
    // Date cells the view's delegate leaves to Qt are typed as the date boxes are.
    ui::useDateCellBoxes();
    // Without a data set, only the model, filter and date boxes are set up; nothing is kept in
    // step.
    if (!dataSet)
        return;
    // One data set row is edited at a time, so one row is highlighted at a time.
    if (view->selectionMode() != QAbstractItemView::NoSelection)
        view->setSelectionMode(QAbstractItemView::SingleSelection);
    // A cleared current index (invalid) does not move the data set.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            if (current.isValid())
                viewRowChanged(current.row());
        });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &GridLink::keepSelectionOnCurrentRow);
    connect(dataSet, &DataSet::currentRowChanged, this, &GridLink::showCurrentRow);
    connect(dataSet, &DataSet::commitRequested, this, &GridLink::commitOpenEditor);
    // Opening, refreshing and filtering all reset the model.
    connect(dataSet, &QAbstractItemModel::modelReset, this, &GridLink::applyColumns);
    connect(dataSet, &QAbstractItemModel::modelReset, this, &GridLink::showCurrentRow);
    connect(dataSet, &QAbstractItemModel::rowsInserted, this, &GridLink::showCurrentRow);
    connect(dataSet, &QAbstractItemModel::rowsRemoved, this, &GridLink::showCurrentRow);
    // Columns and selection are set at once for a data set that is already open.
    applyColumns();
    showCurrentRow();
}

void GridLink::setColumnVisible(const QString &fieldName, bool visible)
{
    // Names are stored lower-cased, and applyColumns lower-cases field names, so matching ignores
    // case.
    const QString name = fieldName.toLower();
    m_hidden.removeAll(name);
    // Showing a field that a non-empty list leaves out adds it to that list: with only {a, b},
    // showing "C" makes it {a, b, c}.
    if (!visible)
        m_hidden.append(name);
    else if (!m_only.isEmpty() && !m_only.contains(name))
        m_only.append(name);
    applyColumns();
}

void GridLink::setVisibleColumns(const QStringList &fieldNames)
{
    // A new list also clears the names hidden one by one.
    m_only.clear();
    for (const QString &n : fieldNames)
        m_only.append(n.toLower());
    m_hidden.clear();
    applyColumns();
}

void GridLink::setColumnSample(const QString &fieldName, const QString &sample)
{
    m_samples.insert(fieldName.toLower(), sample);
    // Drops the cached width, so the next applyColumns measures the new sample.
    m_widths.remove(fieldName.toLower());
    applyColumns();
}

void GridLink::setStretchColumn(const QString &fieldName)
{
    m_stretch = fieldName.toLower();
    applyColumns();
}

void GridLink::applyColumns()
{
    if (!m_dataSet)
        return;
    QHeaderView *header = m_view->horizontalHeader();
    QStringList shown;
    for (int c = 0; c < m_dataSet->fieldCount(); ++c) {
        const QString name = m_dataSet->fieldName(c).toLower();
        // Of a name a join selects twice ("e.*, f.*") only the first is the listed column.
        const bool hide = m_hidden.contains(name)
            || (!m_only.isEmpty() && (!m_only.contains(name) || shown.contains(name)));
        // With only {id} and fields id, name, id: column 0 is shown, while 1 and 2 are hidden.
        // Without a list, both id columns show.
        if (!hide)
            shown.append(name);
        m_view->setColumnHidden(c, hide);
        if (hide)
            continue;
        // Stretch takes precedence over a sample; columns with neither keep their resize mode and
        // width.
        if (name == m_stretch) {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        } else if (m_samples.contains(name)) {
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            auto width = m_widths.constFind(name);
            // Measured once per name and kept across reopening: a sample 80 px wide under a 60 px
            // heading gives max(80, 60) + 14 = 94 px.
            if (width == m_widths.cend()) {
                const QString heading = m_dataSet->headerData(c, Qt::Horizontal).toString();
                width = m_widths.insert(name, qMax(m_view->fontMetrics().horizontalAdvance(m_samples.value(name)),
                                                   header->fontMetrics().horizontalAdvance(heading)) + 14);
            }
            header->resizeSection(c, *width);
        }
    }
}

void GridLink::viewRowChanged(int row)
{
    DataSet *ds = m_dataSet;
    // m_syncing means GridLink itself moved the view; the same row needs no move.
    if (m_syncing || !ds || row == ds->currentRow())
        return;
    bool moved = false;
    {
        // While setCurrentRow runs, m_viewRow tells showCurrentRow (reached through
        // currentRowChanged) not to scroll; it is restored afterwards.
        QScopedValueRollback<int> viewRow(m_viewRow, row);
        moved = ds->setCurrentRow(row);
    }
    // Queued so the view's own click handling ends before the selection is put back on the row
    // that stayed current.
    if (!moved) {
        // A pending edit that could not be posted keeps the row; the view follows after the
        // click has been handled.
        QMetaObject::invokeMethod(this, &GridLink::showCurrentRow, Qt::QueuedConnection);
    }
}

// The editor's value goes to the row and the editor closes, as when the clerk leaves the cell;
// a date that cannot be read keeps the editor open and refuses the post.
void GridLink::commitOpenEditor()
{
    // Acts only while the view shows this data set.
    if (!m_dataSet || m_view->model() != m_dataSet)
        return;
    // The editor being typed in holds the focus: a button that takes none leaves it there.
    const QModelIndex idx = m_view->currentIndex();
    QWidget *editor = idx.isValid() ? m_view->indexWidget(idx) : nullptr;
    QWidget *focus = QApplication::focusWidget();
    // Only an editor that holds the focus, or contains the focused widget, is committed.
    if (!editor || !focus || (focus != editor && !editor->isAncestorOf(focus)))
        return;
    QAbstractItemDelegate *delegate = m_view->itemDelegateForIndex(idx);
    if (!delegate)
        return;
    // An unreadable date leaves the editor open and tells the data set to refuse the pending post
    // or move.
    if (!ui::finishTyping(editor)) {
        m_dataSet->refuseCommit();
        return;
    }
    // The value goes to the model before the editor closes; in the other order it would be lost.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridLink::showCurrentRow()
{
    DataSet *ds = m_dataSet;
    QItemSelectionModel *sel = m_view->selectionModel();
    if (!ds || !sel || m_view->model() != ds)
        return;
    const int row = ds->currentRow();
    // No valid current row (-1 on an empty set) leaves the view's selection as it is.
    if (row < 0 || row >= ds->rowCount()) {
        return;
    }
    int column = sel->currentIndex().isValid() ? sel->currentIndex().column() : -1;
    // The current column is kept if visible; otherwise the first visible one is used: with column
    // 2 current, 0 and 2 hidden and 1 visible, 1 is chosen.
    if (column < 0 || m_view->isColumnHidden(column)) {
        column = -1;
        for (int c = 0; c < ds->columnCount() && column < 0; ++c) {
            if (!m_view->isColumnHidden(c))
                column = c;
        }
    }
    // With every column hidden, there is no cell to select.
    if (column < 0)
        return;
    const QModelIndex idx = ds->index(row, column);
    // Already current and selected: setting it again would only emit signals.
    if (sel->currentIndex() == idx && sel->isSelected(idx))
        return;
    // Holds m_syncing during setCurrentIndex, so viewRowChanged and keepSelectionOnCurrentRow
    // ignore the signals it causes.
    QScopedValueRollback<bool> guard(m_syncing, true);
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (m_view->selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    sel->setCurrentIndex(idx, flags);
    // The row the clerk chose stays where he chose it: scrolling under his mouse button would
    // put the rest of his click on the next row. The view scrolls it into sight itself.
    if (row == m_viewRow)
        return;
    // A view nobody sees (a tool window not open yet) scrolls when it is shown.
    if (m_view->isVisible())
        m_view->scrollTo(idx);
    else
        m_scrollWhenShown = true;
}

// The view selects on its own after it has moved its current row (a click's selection by the
// mouse position, a drag, a row refused by a pending edit): the highlight goes back to the data
// set's current row at once, so that nothing else ever shows as the row being edited.
void GridLink::keepSelectionOnCurrentRow()
{
    DataSet *ds = m_dataSet;
    QItemSelectionModel *sel = m_view->selectionModel();
    // Also skipped in NoSelection views, where nothing can be highlighted.
    if (m_syncing || !ds || !sel || m_view->model() != ds
        || m_view->selectionMode() == QAbstractItemView::NoSelection)
        return;
    const int row = ds->currentRow();
    const QModelIndexList selected = sel->selectedIndexes();
    bool elsewhere = false;
    // True once any selected cell lies on a row other than the current one.
    for (const QModelIndex &idx : selected)
        elsewhere = elsewhere || idx.row() != row;
    // Nothing to do when every selected cell is on the current row, or when nothing is selected
    // and there is no current row; with row 3 current and an empty selection, row 3 is selected
    // again.
    if (!elsewhere && (!selected.isEmpty() || row < 0 || row >= ds->rowCount()))
        return;
    QScopedValueRollback<bool> guard(m_syncing, true);
    // With no current row, any highlight would be wrong, so it is cleared.
    if (row < 0 || row >= ds->rowCount()) {
        sel->clearSelection();
        return;
    }
    int column = sel->currentIndex().isValid() ? sel->currentIndex().column() : -1;
    // Stops at the first visible column when the current one is missing or hidden; with no
    // columns, column stays -1 and qMax gives 0.
    for (int c = 0; c < ds->columnCount() && (column < 0 || m_view->isColumnHidden(column)); ++c)
        column = c;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (m_view->selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    // Only the selection changes; the view's current index is left where it is.
    sel->select(ds->index(row, qMax(column, 0)), flags);
}

bool GridLink::eventFilter(QObject *watched, QEvent *event)
{
    // Escape with no cell editor open gives up the row's edit (one the database refused, say)
    // and shows the stored values.
    if (watched == m_view && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && m_dataSet
        && m_view->editTriggers() != QAbstractItemView::NoEditTriggers
        && (m_dataSet->state() == DataSet::Edit || m_dataSet->state() == DataSet::Insert)) {
        // Returning true keeps Escape from the view; a view with NoEditTriggers is not a grid that
        // edits, so Escape passes through there.
        m_dataSet->cancel();
        return true;
    }
    // Scrolls that showCurrentRow deferred while the view was hidden run once, on the first Show.
    if (watched == m_view && event->type() == QEvent::Show && m_scrollWhenShown) {
        m_scrollWhenShown = false;
        const QModelIndex idx = m_view->selectionModel() ? m_view->selectionModel()->currentIndex() : QModelIndex();
        if (idx.isValid())
            QMetaObject::invokeMethod(m_view, [view = m_view, idx = QPersistentModelIndex(idx)] {
                if (idx.isValid())
                    view->scrollTo(idx);
            }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// The link is a child of the view and is deleted with it.
GridLink *linkGrid(QTableView *view, DataSet *dataSet)
{
    return new GridLink(view, dataSet);
}

} // namespace data
