#include "Unit9.h"
#include "ui_Unit9.h"

#include "DataSet.h"
#include "Session.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

namespace studentdesk {

namespace {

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
    if (ui->tsDBGrid1->model() != list)
        ui->tsDBGrid1->setModel(list);
    // The widths of the list, widened where this font needs more for a whole number.
    const QFontMetrics fm(ui->tsDBGrid1->font());
    const int numbers[] = { fm.horizontalAdvance(QStringLiteral("999999999999")), 0,
                            fm.horizontalAdvance(QStringLiteral("99999999999")), 0 };
    int total = 0;
    for (int c = 0; c < 4 && c < list->columnCount(); ++c) {
        ui->tsDBGrid1->setColumnWidth(c, qMax(ColumnWidths[c], numbers[c] + 16));
        total += ui->tsDBGrid1->columnWidth(c);
    }
    // Sized to its contents: the four columns whole.
    const QMargins m = layout()->contentsMargins();
    const int width = total + 2 * ui->tsDBGrid1->frameWidth()
        + ui->tsDBGrid1->verticalScrollBar()->sizeHint().width() + m.left() + m.right();
    // As tall as its rows need, up to twelve rows; more scroll.
    QTableView *grid = ui->tsDBGrid1;
    const int rows = qBound(2, list->recordCount(), 12);
    const int gridHeight = grid->horizontalHeader()->sizeHint().height()
        + rows * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth() + 2;
    grid->setMinimumHeight(gridHeight);
    grid->setMaximumHeight(gridHeight);
    adjustSize();
    if (this->width() < width)
        resize(width, height());
}

void TForm9::refreshFor(const QString &ogrno)
{
    data::DataSet *list = secondUniversity(ogrno) ? KedrunHata_ZRM.get() : KedrunHata.get();
    list->close();
    const data::Session *s = list->session();
    list->setVariable(QStringLiteral("us"), s ? s->userName().toUpper() : QString());
    list->open();
    showList(list);
    if (list->isEmpty()) {
        close();
        return;
    }
    if (!isVisible()) {
        // Below the master record when the screen has room, else at the screen's foot.
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen *screen = owner ? owner->screen() : this->screen();
        if (owner && screen) {
            const QRect room = screen->availableGeometry();
            const QRect frame = owner->frameGeometry();
            const int y = qMin(frame.bottom() + 1, room.bottom() - frameGeometry().height());
            move(qBound(room.left(), frame.left(), qMax(room.left(), room.right() - width())),
                 qMax(room.top(), y));
        }
    }
    show();
    raise();
}

} // namespace studentdesk
