#include "Unit9.h"
#include "ui_Unit9.h"

#include "DataSet.h"
#include "Session.h"

#include <QHeaderView>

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
    for (int c = 0; c < 4 && c < list->columnCount(); ++c)
        ui->tsDBGrid1->setColumnWidth(c, ColumnWidths[c]);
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
    show();
    raise();
}

} // namespace studentdesk
