#include "GridHeadings.h"

#include "AppWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QHeaderView>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <QTableView>

namespace ui {

namespace {

const char *const WidthsGiven = "columnWidthsGiven";
const char *const RoomForColumns = "roomForColumns";

// What the window's other controls take beside the grid, measured when the window shows
// (laid out, its size settled); a window manager may confirm a new size only later.
const char *const Beside = "roomBesideGrid";

void measureBeside(QTableView *view)
{
    view->setProperty(Beside, qMax(0, view->window()->width() - view->width()));
}

void askRoomForColumns(QTableView *view)
{
    QHeaderView *h = view->horizontalHeader();
    int need = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width()
        + (view->verticalHeader()->isHidden()
               ? 0
               : qMax(view->verticalHeader()->width(),
                      view->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16));
    for (int logical = 0; logical < h->count(); ++logical)
        if (!h->isSectionHidden(logical))
            need += h->sectionSize(logical);
    QWidget *window = view->window();
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Within the screen, less the frame the window manager adds.
        need = qMin(need, screen->availableGeometry().width() - view->property(Beside).toInt() - 16);
    }
    if (need != view->minimumWidth())
        view->setMinimumWidth(need);
}

// Follows one grid: its columns, its headings and its widths. It lives with the grid's heading
// row, which a grid destroys before the models it owns, so that a model's last signals never
// reach a grid half destroyed.
class Keeper : public QObject
{
public:
    explicit Keeper(QTableView *view)
        : QObject(view->horizontalHeader())
        , m_view(view)
    {
        setObjectName(QStringLiteral("HeadingKeeper"));
        QHeaderView *h = view->horizontalHeader();
        connect(h, &QHeaderView::sectionCountChanged, this, &Keeper::fit);
        connect(h, &QHeaderView::sectionResized, this, &Keeper::fit);
        // Room for the columns is asked when the window shows, before it takes its size.
        if (view->property(RoomForColumns).toBool())
            view->window()->installEventFilter(this);
        follow();
        fit();
    }

    void fit()
    {
        if (m_busy || !m_view)
            return;
        QScopedValueRollback<bool> guard(m_busy, true);
        follow();
        widenCutHeadings(m_view);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_view && watched == m_view->window()) {
            measureBeside(m_view);
            askRoomForColumns(m_view);
        }
        return false;
    }

private:
    // A grid's model may be replaced; the headings of the new one are followed.
    void follow()
    {
        QAbstractItemModel *model = m_view->model();
        if (model == m_model)
            return;
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model)
            return;
        connect(model, &QAbstractItemModel::headerDataChanged, this, &Keeper::fit);
        connect(model, &QAbstractItemModel::modelReset, this, &Keeper::fit);
        connect(model, &QAbstractItemModel::layoutChanged, this, &Keeper::fit);
        connect(model, &QAbstractItemModel::columnsInserted, this, &Keeper::fit);
    }

    QPointer<QTableView> m_view;
    QPointer<QAbstractItemModel> m_model;
    bool m_busy = false;
};

void keep(QTableView *view)
{
    if (!view->horizontalHeader()->findChild<QObject *>(QStringLiteral("HeadingKeeper"),
                                                        Qt::FindDirectChildrenOnly))
        new Keeper(view);
}

} // namespace

void installHeadingKeeper(QApplication &app)
{
    watchApplication(app, QStringLiteral("GridHeadingsWatcher"), [](QObject *watched, QEvent *event) {
        if (event->type() == QEvent::Polish) {
            if (auto *view = qobject_cast<QTableView *>(watched))
                keep(view);
        }
    });
}

int headingWidth(const QHeaderView *header, int logical)
{
    const QAbstractItemModel *model = header->model();
    if (!model)
        return 0;
    const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty())
        return 0;
    const QVariant given = model->headerData(logical, header->orientation(), Qt::FontRole);
    QFont font = given.canConvert<QFont>() ? given.value<QFont>() : header->font();
    font.setBold(true);
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.section = logical;
    opt.orientation = header->orientation();
    opt.text = text;
    opt.fontMetrics = QFontMetrics(font);
    opt.textAlignment = header->defaultAlignment();
    int width = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
    if (header->isSortIndicatorShown())
        width += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, &opt, header);
    return width;
}

void keepColumnWidthsAsGiven(QTableView *view)
{
    view->setProperty(WidthsGiven, true);
}

bool columnWidthsGiven(const QTableView *view)
{
    return view->property(WidthsGiven).toBool();
}

void roomForColumns(QTableView *view)
{
    view->setProperty(RoomForColumns, true);
}

void widenCutHeadings(QTableView *view)
{
    QHeaderView *h = view->horizontalHeader();
    if (columnWidthsGiven(view) || !view->model())
        return;
    // While the window is hidden its columns are still being set up: the room is asked when
    // it shows.
    const bool room = view->property(RoomForColumns).toBool() && view->window()->isVisible()
        && view->property(Beside).isValid();
    if (h->isHidden()) {
        if (room)
            askRoomForColumns(view);
        return;
    }
    const int last = h->logicalIndex(h->count() - 1);
    for (int logical = 0; logical < h->count(); ++logical) {
        if (h->isSectionHidden(logical) || h->sectionResizeMode(logical) != QHeaderView::Interactive
            || (logical == last && h->stretchLastSection()))
            continue;
        const int need = headingWidth(h, logical);
        if (h->sectionSize(logical) < need)
            h->resizeSection(logical, need);
    }
    if (room)
        askRoomForColumns(view);
}

} // namespace ui
