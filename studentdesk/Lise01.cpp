/*
 * High-school pick list. Ls reads every row of TLise ordered by name into a read-only grid, and
 * the caller reads OKULKODU after OK. The caller sets the session beforehand, and the data opens
 * when the program shows the window.
 */
#include "Lise01.h"
#include "ui_Lise01.h"

#include "DataSet.h"
#include "Listeler.h"

#include <QShowEvent>

namespace studentdesk {

namespace {
const char *const SqlLs = "Select * from BelvokOgr.TLise "
                        "  Order By ADI";
} // namespace

TLsBl::TLsBl(QWidget *parent)
    : ui::Form(parent)
    , Ls(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TLsBl>())
{
    ui->setupUi(this);
    Ls->setObjectName(QStringLiteral("Ls"));
    Ls->setSql(QString::fromUtf8(SqlLs));
    Ls->setReadOnly(true);
    prepareListGrid(ui->DBGrid1, Ls.get(), { { "OKULKODU", "Kod" }, { "ADI", "Adı" } });
    preparePickList(this, ui->SpeedButton1, ui->SpeedButton11);
}

TLsBl::~TLsBl() = default;

void TLsBl::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only program-driven shows open the list. A spontaneous show from the window system, such as
    // a restore, does not.
    if (!event->spontaneous())
        FormShow();
}

void TLsBl::FormShow()
{
    openOnce(Ls.get(), m_session);
}

} // namespace studentdesk
