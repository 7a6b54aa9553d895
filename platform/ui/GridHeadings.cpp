#include "GridHeadings.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <QTableView>

namespace ui {

namespace {

const char *const WidthsGiven = "columnWidthsGiven";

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

class Installer : public QObject
{
public:
    explicit Installer(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("HeadingKeeperInstaller"));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *view = qobject_cast<QTableView *>(watched))
                keep(view);
        }
        return false;
    }
};

} // namespace

void installHeadingKeeper(QApplication &app)
{
    if (!app.findChild<QObject *>(QStringLiteral("HeadingKeeperInstaller"),
                                  Qt::FindDirectChildrenOnly))
        app.installEventFilter(new Installer(&app));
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

void widenCutHeadings(QTableView *view)
{
    QHeaderView *h = view->horizontalHeader();
    if (columnWidthsGiven(view) || h->isHidden() || !view->model())
        return;
    const int last = h->logicalIndex(h->count() - 1);
    for (int logical = 0; logical < h->count(); ++logical) {
        if (h->isSectionHidden(logical) || h->sectionResizeMode(logical) != QHeaderView::Interactive
            || (logical == last && h->stretchLastSection()))
            continue;
        const int need = headingWidth(h, logical);
        if (h->sectionSize(logical) < need)
            h->resizeSection(logical, need);
    }
}

} // namespace ui
