/*
 * Lists the records the national service rejected for students of the departments the logged-on
 * user is assigned to. It draws from one of two tables and picks the table by the faculty code in
 * the student number. refreshFor rebinds the user, reopens the chosen set, sizes the grid and the
 * window to the rows, and then shows, places or closes the window. The window is modeless and sits
 * next to its owner window. An event filter on the record window places it again when that window
 * moves or resizes so that it would cover the panel given to keepClearOf.
 */
#include "Unit9.h"
#include "ui_Unit9.h"

#include "DataSet.h"
#include "GridHeadings.h"
#include "Placement.h"
#include "Session.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>

namespace studentdesk {

namespace {

// The same query serves both tables. It keeps only the messages starting with "H", rewrites the
// wording of one message, and limits rows to departments linked to the user bound as :us.
#define KEDRUN_HATA(table)                                                                         \
    "select E.OGRNO,A.ADI,E.TCNO , CASE e.aciklama WHEN 'Hata 17.4-HAZIRLIK_SINIFI_OKUDUMU alanı " \
    "4 ise SINIFI alanı 1 olmalıdır.' THEN 'Hata 17.4-HAZIRLIK_SINIFI_OKUDUMU alanı 4 ise SINIFI "  \
    "alanı Hazırlık olmalıdır.' ELSE e.aciklama END ACIKLAMA   from " table                          \
    " e, belvokogr.togrenci a "                                                                    \
    " where  e.aciklama like 'H%' and a.ogrno=e.ogrno and a.bolumu in"                             \
    "       (select b.bolumsirano  from belvokogr.kullanicifak b  where b.userno in (select "       \
    "c.userno from belvokogr.kullanici c where c.username =  :us )) "                              \
    "order by e.aciklama"

const char *const SqlKedrunHata = KEDRUN_HATA("belvokogr.kedrun");
const char *const SqlKedrunHata_ZRM = KEDRUN_HATA("belvokogr.kedrun_ZRM");

const int ColumnWidths[] = { 78, 177, 94, 647 };

// The faculty code is the third and fourth characters. For "20123456", mid(2,2) gives "12", so
// kedrun_ZRM is used. A number shorter than three characters gives a code that never matches.
bool secondUniversity(const QString &ogrno)
{
    const QString fak = ogrno.mid(2, 2);
    return fak == QLatin1String("12") || fak == QLatin1String("35") || fak == QLatin1String("50");
}

} // namespace

TForm9::TForm9(QWidget *parent)
    : ui::Form(parent)
    , KedrunHata(std::make_unique<data::DataSet>())
    , KedrunHata_ZRM(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm9>())
{
    ui->setupUi(this);
    // The window is a modeless dialog with only a title and a close button. It can stay open while
    // the user keeps working in the record window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    KedrunHata->setObjectName(QStringLiteral("KedrunHata"));
    KedrunHata->setSql(QString::fromUtf8(SqlKedrunHata));
    KedrunHata_ZRM->setObjectName(QStringLiteral("KedrunHata_ZRM"));
    KedrunHata_ZRM->setSql(QString::fromUtf8(SqlKedrunHata_ZRM));
    for (data::DataSet *ds : { KedrunHata.get(), KedrunHata_ZRM.get() })
        ds->setReadOnly(true);
    ui->tsDBGrid1->verticalHeader()->hide();
    ui->tsDBGrid1->setFocusPolicy(Qt::NoFocus);
    ui::keepColumnWidthsAsGiven(ui->tsDBGrid1);
    // The grid is given a model at construction, before any session is set, so the column set-up
    // below has columns to work on.
    showList(KedrunHata.get());
}

TForm9::~TForm9() = default;

void TForm9::setSession(data::Session *session)
{
    KedrunHata->setSession(session);
    KedrunHata_ZRM->setSession(session);
}

void TForm9::showList(data::DataSet *list)
{
    DSKedrunHata = list;
    // setModel is skipped when the same set is shown again, so the grid's view state is kept
    // across refreshes.
    if (ui->tsDBGrid1->model() != list)
        ui->tsDBGrid1->setModel(list);
    // The given widths, widened where this font needs more for a whole number.
    const QFontMetrics fm(ui->tsDBGrid1->font());
    // Columns 0 and 2 hold numbers and may widen. The 0 entries leave columns 1 and 3 at their
    // given widths. For example, if the 12-digit string measures 84 px, column 0 becomes max(78,
    // 100) = 100.
    const int numbers[] = { fm.horizontalAdvance(QStringLiteral("999999999999")), 0,
                            fm.horizontalAdvance(QStringLiteral("99999999999")), 0 };
    // Only four widths are given, so at most the first four columns are set.
    for (int c = 0; c < 4 && c < list->columnCount(); ++c)
        ui->tsDBGrid1->setColumnWidth(c, qMax(ColumnWidths[c], numbers[c] + 16));
    // As tall as its rows need, up to twelve rows; more scroll.
    setRows(qBound(2, list->recordCount(), 12));
}

void TForm9::setRows(int rows)
{
    QTableView *grid = ui->tsDBGrid1;
    // The height is the header, plus the row count times the row height, plus both frame edges,
    // plus 2. The grid's minimum and maximum are pinned to it, so it neither stretches nor
    // shrinks.
    const int gridHeight = grid->horizontalHeader()->sizeHint().height()
        + rows * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth() + 2;
    grid->setMinimumHeight(gridHeight);
    grid->setMaximumHeight(gridHeight);
    // Sized to its contents: the four columns whole.
    int total = 0;
    for (int c = 0; c < 4; ++c)
        total += grid->columnWidth(c);
    const QMargins m = layout()->contentsMargins();
    // The window width adds room for a vertical scroll bar, because a list longer than twelve rows
    // scrolls.
    const int width = total + 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width()
        + m.left() + m.right();
    // adjustSize may give a width narrower than the columns need, so the window is then widened to
    // the computed width, never narrowed.
    adjustSize();
    if (this->width() < width)
        resize(width, height());
}

void TForm9::keepClearOf(QWidget *panel)
{
    m_keepClear = panel;
    // The record window may still grow or move after the list has opened.
    if (panel)
        panel->window()->installEventFilter(this);
}

bool TForm9::coversPanel() const
{
    return m_keepClear && m_keepClear->isVisible()
        && ui::screenRect(this).intersects(ui::screenRect(m_keepClear));
}

bool TForm9::eventFilter(QObject *watched, QEvent *event)
{
    // Only the record window's own resize and move events count, and only while this list is
    // visible and actually overlaps the panel.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible()
        && m_keepClear && watched == m_keepClear->window() && coversPanel())
        placeBesideOwner();
    return ui::Form::eventFilter(watched, event);
}

// Below the record window when the screen has room, else over its upper part just above the
// panel to keep clear; where even that leaves too little room, with fewer rows that scroll.
void TForm9::placeBesideOwner()
{
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    const QRect room = ui::screenRoom(owner);
    const QRect ownerFrame = ui::screenRect(owner);
    const bool keep = m_keepClear && m_keepClear->isVisible();
    const QRect panel = keep ? ui::screenRect(m_keepClear) : QRect();
    const auto tries = [&] {
        const QSize frame = ui::frameSize(this);
        // x starts at the owner's left edge and is clamped so the window stays on screen. For
        // example, with room 0..1919, a frame 1000 wide and the owner at 1200, the upper bound is
        // 920, so x = 920.
        const int x = qBound(room.left(), ownerFrame.left(),
                             qMax(room.left(), room.right() + 1 - frame.width()));
        QList<QPoint> at { QPoint(x, ownerFrame.bottom() + 1) };
        // The second candidate puts the window's bottom edge right at the panel's top.
        if (keep)
            at.append(QPoint(x, panel.top() - frame.height()));
        return at;
    };
    bool found = false;
    QPoint at = ui::clearPlace(ui::frameSize(this), room, tries(), { panel }, {}, &found);
    // No candidate suited, so the grid is shortened before the final placement. This happens only
    // when there is a panel to keep clear.
    if (!found && keep) {
        QTableView *grid = ui->tsDBGrid1;
        const int rowHeight = grid->verticalHeader()->defaultSectionSize();
        // This inverts the height formula of setRows. For example, a header of 24, a frame of 1
        // and rows of 20 give 268 for twelve rows, and (268 - 24 - 2 - 2) / 20 = 12.
        const int rows = (grid->minimumHeight() - grid->horizontalHeader()->sizeHint().height()
                          - 2 * grid->frameWidth() - 2) / rowHeight;
        const int over = ui::frameSize(this).height() - (panel.top() - room.top());
        // over is how far the window is taller than the room above the panel. It is rounded up to
        // whole rows: with over 45 and rows 20 high, (45 + 19) / 20 = 3 rows fewer, and at least
        // one row stays.
        setRows(qMax(1, rows - (over + rowHeight - 1) / rowHeight));
        at = ui::clearPlace(ui::frameSize(this), room, tries(), { panel });
    }
    ui::moveFrameTo(this, at);
}

void TForm9::refreshFor(const QString &ogrno)
{
    // Each call picks its table anew, so consecutive students from different faculty codes can
    // switch the grid between the two sets.
    data::DataSet *list = secondUniversity(ogrno) ? KedrunHata_ZRM.get() : KedrunHata.get();
    list->close();
    const data::Session *s = list->session();
    // The bound user name is upper-cased. Without a session, :us is bound to a null string.
    list->setVariable(QStringLiteral("us"), s ? s->userName().toUpper() : QString());
    list->open();
    showList(list);
    // The window closes on an empty list and returns before placement, so an empty list is never
    // shown.
    if (list->isEmpty()) {
        close();
        return;
    }
    // Placed when it opens, and again when its rows would now cover the panel to keep clear.
    if (!isVisible() || coversPanel())
        placeBesideOwner();
    show();
    raise();
}

} // namespace studentdesk
