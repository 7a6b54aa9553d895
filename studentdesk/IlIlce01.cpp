/*
 * Province and district pick list. Il lists every province by name, and Ilce lists the districts
 * of Il's current row. Both are read-only. The window fills itself when the program shows it, and
 * the caller reads the chosen codes afterwards.
 */
#include "IlIlce01.h"
#include "ui_IlIlce01.h"

#include "DataSet.h"
#include "Listeler.h"

#include <QShowEvent>

namespace studentdesk {

namespace {
const char *const SqlIl = "Select * from Belvokogr.Til "
                          "    Order By ILADI";
const char *const SqlIlce = "Select * from belvokogr.TIlce "
                            "  where ilkod = :ilkod      ";
} // namespace

Tililce::Tililce(QWidget *parent)
    : ui::Form(parent)
    , Il(std::make_unique<data::DataSet>())
    , Ilce(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::Tililce>())
{
    ui->setupUi(this);
    Il->setObjectName(QStringLiteral("Il"));
    Il->setSql(QString::fromUtf8(SqlIl));
    Il->setReadOnly(true);
    Ilce->setObjectName(QStringLiteral("Ilce"));
    Ilce->setSql(QString::fromUtf8(SqlIlce));
    Ilce->setReadOnly(true);
    // Ilce follows Il's current row through ILKOD, which fills the :ilkod parameter of SqlIlce.
    Ilce->setMaster(Il.get(), { QStringLiteral("ILKOD") });
    prepareListGrid(ui->DBGrid1, Il.get(), { { "ILKOD", "Kod" }, { "ILADI", "Adı" } });
    prepareListGrid(ui->DBGrid2, Ilce.get(), { { "ILCEKOD", "KOD" }, { "ILCEADI", "ADI" } });
    preparePickList(this, ui->SpeedButton1, ui->SpeedButton11);
}

Tililce::~Tililce() = default;

void Tililce::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only shows that the program requests open the data. A spontaneous show from the window
    // system, such as a restore, does not.
    if (!event->spontaneous())
        FormShow();
}

void Tililce::FormShow()
{
    // The districts follow the province: both need the session before either opens.
    Ilce->setSession(m_session);
    // Il opens first, because Ilce's parameter comes from Il's current row.
    openOnce(Il.get(), m_session);
    openOnce(Ilce.get(), m_session);
}

} // namespace studentdesk
