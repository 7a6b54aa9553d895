/*
 * Supplies helpers that several windows share: the department query and its grid, status-bar
 * hints, caption labels that follow the mouse, Enter acting as Tab, and a query list read in
 * portions for a combo box. Most of the behaviour lives in event filters. HintFilter passes
 * status-tip events on to a status bar, HoverLabels repaints labels on enter, move and enable
 * changes, and EnterFilter swallows Return and Enter and walks the focus chain. PagedList appends
 * portions of a query through Limit and Offset, read either by a view through canFetchMore and
 * fetchMore or by findKey. PagedLookupBinder shows the bound field's value again after every
 * change of its list.
 */
#include "FormSupport.h"

#include "DataSet.h"
#include "Grids.h"
#include "PrgSecurity.h"
#include "Query.h"
#include "Session.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStyle>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>

namespace zirud {

// Joins Zirud to Fakulte for the departments that KullaniciFak lists for one user; :USRN must be
// bound before opening, which openBolFor does.
const char *const SqlBol =
    "Select E.*,F.* from BelvokOgr.Zirud E,BelvokOgr.Fakulte F "
    "Where E.BolumSiraNo In ( Select BolumSiraNo From BelvokOgr.KullaniciFak "
    "Where UserNo=:USRN ) And "
    "E.Fakno=F.FakNo "
    "Order By E.FakNo,BolumNo";

void setupBol(data::DataSet &bol)
{
    bol.setSql(QString::fromUtf8(SqlBol));
    bol.setReadOnly(true);
}

void openBolFor(data::DataSet &bol, shell::TPrgSecurity *sec)
{
    // Closing first makes the reopening run the query again with the new binding; without a
    // security object the user number 0 is bound.
    bol.close();
    bol.setVariable(QStringLiteral("USRN"), sec ? sec->UserNo() : 0);
    bol.open();
}

void showBolGrid(QTableView *grid, data::DataSet *bol)
{
    // A width of 0 leaves that column's width to the grid, and the last column stretches to fill
    // the rest.
    showColumns(grid, bol,
                { { QStringLiteral("FAKNO"), QStringLiteral("Fak"), 34 },
                  { QStringLiteral("BOLUMNO"), QStringLiteral("Böl"), 34 },
                  { QStringLiteral("BOLUMADI"), QStringLiteral("Bölüm ADI"), 0 } });
    setListMode(grid);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
}

// Hints

namespace {

    class HintFilter : public QObject
    {
    public:
        HintFilter(QObject *parent, QStatusBar *bar) : QObject(parent), m_bar(bar) { }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            // The filter sits on the form and on the tool windows, so it sees tips that propagate
            // up from their children; returning true stops them from climbing further.
            if (event->type() == QEvent::StatusTip && m_bar) {
                m_bar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
                return true;
            }
            return false;
        }

    private:
        QPointer<QStatusBar> m_bar;
    };

    void copyHints(QWidget *root)
    {
        // Qt sends status tips only for widgets that have one, so a tooltip is copied across; a
        // widget's own status tip is kept. Only the widgets that exist at this call are covered.
        const QList<QWidget *> children = root->findChildren<QWidget *>();
        for (QWidget *w : children)
            if (!w->toolTip().isEmpty() && w->statusTip().isEmpty())
                w->setStatusTip(w->toolTip());
    }

} // namespace

void showHintsIn(QWidget *form, QStatusBar *bar, const QList<QWidget *> &more)
{
    // One filter, owned by the form, serves the form and every extra window; its QPointer keeps a
    // deleted status bar from being used.
    auto *filter = new HintFilter(form, bar);
    copyHints(form);
    form->installEventFilter(filter);
    for (QWidget *w : more) {
        copyHints(w);
        w->installEventFilter(filter);
    }
}

// HoverLabels

HoverLabels::HoverLabels(QObject *parent) : QObject(parent) { }

void HoverLabels::add(QWidget *button, QLabel *label)
{
    // m_labels finds a button's label quickly, while m_order keeps the labels in the order they
    // were added so all of them can be repainted.
    m_labels.insert(button, label);
    m_order.append(label);
    button->installEventFilter(this);
    label->setEnabled(button->isEnabled());
    paint(label, false);
}

void HoverLabels::addResetArea(QWidget *area)
{
    m_reset.append(area);
    // Mouse tracking is needed so that MouseMove arrives while no button is held.
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

void HoverLabels::allBlack()
{
    for (QLabel *l : std::as_const(m_order))
        paint(l, false);
}

bool HoverLabels::isRed(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

// Red or black only while the caption's button can be pressed: the disabled colours stay the
// style's own, so the caption of a disabled button is grey like the button.
void HoverLabels::paint(QLabel *label, bool red)
{
    QPalette p = label->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive })
        p.setColor(group, QPalette::WindowText, red ? QColor(Qt::red) : QColor(Qt::black));
    label->setPalette(p);
}

bool HoverLabels::eventFilter(QObject *watched, QEvent *event)
{
    // The label's enabled state follows its button's; false lets the button handle the change as
    // well.
    if (event->type() == QEvent::EnabledChange) {
        auto *button = qobject_cast<QWidget *>(watched);
        if (QLabel *label = m_labels.value(button))
            label->setEnabled(button->isEnabled());
        return false;
    }
    // Entering or moving over a registered button paints only its label red. A move over a reset
    // area paints all labels black, while a plain Enter on a reset area changes nothing. No event
    // is consumed.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (QLabel *label = m_labels.value(w)) {
            for (QLabel *l : std::as_const(m_order))
                paint(l, l == label);
        } else if (event->type() == QEvent::MouseMove && m_reset.contains(w)) {
            allBlack();
        }
    }
    return false;
}

void setGlyph(QAbstractButton *button, int standardPixmap, int size)
{
    // standardPixmap is cast straight to QStyle::StandardPixmap, so callers pass one of that
    // enum's values. The text is cleared so that only the icon shows.
    button->setIcon(button->style()->standardIcon(QStyle::StandardPixmap(standardPixmap)));
    button->setIconSize(QSize(size, size));
    button->setText(QString());
}

// Enter moves the focus

namespace {

    class EnterFilter : public QObject
    {
    public:
        EnterFilter(QWidget *window) : QObject(window), m_window(window) { }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
                return false;
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept(); // keeps the key from any default button or shortcut
                return true;
            }
            // Return and Enter are consumed for every watched widget, so nothing types them; the
            // focus only moves for widgets of this window.
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && w->window() == m_window) {
                // The widget's own focus chain, as Tab would move it.
                QWidget *next = w->nextInFocusChain();
                // Skips widgets without Tab focus, disabled ones, ones hidden inside the window
                // and ones with a focus proxy; stopping when the chain comes back to w ends the
                // search when there is no other candidate.
                while (next && next != w
                       && (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled()
                           || !next->isVisibleTo(m_window) || next->focusProxy()))
                    next = next->nextInFocusChain();
                if (next && next != w)
                    next->setFocus(Qt::TabFocusReason);
            }
            return true;
        }

    private:
        QWidget *m_window;
    };

} // namespace

void enterMovesFocus(QWidget *window)
{
    // The filter is owned by the window and watches the window and every child it has now;
    // children added later are not covered.
    auto *filter = new EnterFilter(window);
    window->installEventFilter(filter);
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *w : children)
        w->installEventFilter(filter);
}

// PagedList

PagedList::PagedList(QObject *parent) : QAbstractListModel(parent) { }

void PagedList::setSession(data::Session *session)
{
    m_session = session;
}

void PagedList::setFields(const QString &keyField, const QString &displayField)
{
    m_keyField = keyField;
    m_displayField = displayField;
}

bool PagedList::open()
{
    // The list is marked active and not at its end before the first read, so readPortion actually
    // runs; a failed first read closes the list and open returns false.
    beginResetModel();
    m_rows.clear();
    m_portions = 0;
    m_atEnd = false;
    m_active = true;
    endResetModel();
    if (!readPortion()) {
        close();
        return false;
    }
    return true;
}

void PagedList::close()
{
    beginResetModel();
    m_rows.clear();
    m_active = false;
    // With m_atEnd set, canFetchMore reports false and readPortion does nothing.
    m_atEnd = true;
    m_portions = 0;
    endResetModel();
}

bool PagedList::readPortion()
{
    if (!m_active || m_atEnd)
        return true;
    // m_sql must accept these clauses at its end and needs its own ordering for the pages to
    // follow each other. With a portion of 50 and 120 rows, three reads at offsets 0, 50 and 100
    // return 50, 50 and 20 rows, and 20 < 50 marks the end. With exactly 100 rows, the third read
    // returns none, which sets the end and inserts nothing.
    data::Query q(m_session, m_sql + QStringLiteral(" Limit :PORTION Offset :FROMROW"));
    q.setVariable(QStringLiteral("PORTION"), m_portion);
    q.setVariable(QStringLiteral("FROMROW"), int(m_rows.size()));
    // A failed query leaves the rows, the portion count and the end flag as they were.
    if (!q.exec())
        return false;
    QVector<QPair<QVariant, QString>> rows;
    while (q.next())
        rows.append({ q.value(m_keyField), q.value(m_displayField).toString() });
    ++m_portions;
    m_atEnd = rows.size() < m_portion;
    if (!rows.isEmpty()) {
        const int first = int(m_rows.size());
        beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
        m_rows += rows;
        endInsertRows();
    }
    return true;
}

QVariant PagedList::key(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).first : QVariant();
}

QString PagedList::display(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).second : QString();
}

// Keys are compared as trimmed text, so a number and its padded string form match. An invalid,
// null or empty key returns -1 without reading anything.
int PagedList::findKey(const QVariant &key)
{
    if (!key.isValid() || key.isNull() || key.toString().isEmpty())
        return -1;
    const QString k = key.toString().trimmed();
    for (int i = 0;; ++i) {
        if (i == m_rows.size()) {
            // At the end of the rows read so far, another portion is read; the search gives -1 at
            // the real end, on a failed read, or when the read adds no rows.
            if (m_atEnd || !readPortion() || i == m_rows.size())
                return -1;
        }
        if (m_rows.at(i).first.toString().trimmed() == k)
            return i;
    }
}

int PagedList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PagedList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    // The display text serves both DisplayRole and EditRole, and UserRole gives the key.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_rows.at(index.row()).second;
    if (role == Qt::UserRole)
        return m_rows.at(index.row()).first;
    return QVariant();
}

bool PagedList::canFetchMore(const QModelIndex &parent) const
{
    // Views call this when scrolled to the end; only the top level has rows.
    return !parent.isValid() && m_active && !m_atEnd;
}

void PagedList::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        readPortion();
}

// PagedLookupBinder

PagedLookupBinder::PagedLookupBinder(QComboBox *combo, data::DataSet *dataSet,
                                     const QString &fieldName, PagedList *list)
    : data::FieldBinder(combo, dataSet, fieldName), m_combo(combo), m_list(list)
{
    combo->setModel(list);
    combo->setMaxVisibleItems(8);
    // activated fires only when the user picks a row, so only the user's choices are stored.
    connect(combo, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && m_list)
            store(m_list->key(index));
    });
    // The combo box picks a row of its own when rows arrive in an empty list (the first
    // portion) or its row goes: every change of the list shows the field's value again.
    connect(list, &QAbstractItemModel::modelReset, this, &PagedLookupBinder::refresh);
    connect(list, &QAbstractItemModel::rowsInserted, this, &PagedLookupBinder::refresh);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &PagedLookupBinder::refresh);
    connect(list, &QAbstractItemModel::dataChanged, this, &PagedLookupBinder::refresh);
    connect(list, &QAbstractItemModel::layoutChanged, this, &PagedLookupBinder::refresh);
    refresh();
}

void PagedLookupBinder::showValue(const QVariant &value)
{
    // An unknown or empty key gives -1, which clears the combo box's selection. findKey may read
    // more portions, and blocking the combo box's signals keeps this programmatic index change
    // from reaching other listeners.
    const int row = m_list ? m_list->findKey(value) : -1;
    const QSignalBlocker block(m_combo);
    if (m_combo->currentIndex() != row)
        m_combo->setCurrentIndex(row);
}

} // namespace zirud
