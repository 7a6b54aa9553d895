/*
 * Pick list for high-school branches. Kl reads every row of TLiseKol ordered by name into a
 * read-only grid, and the caller reads the chosen LISEKOL after OK. The caller sets the session
 * beforehand, and the data opens when the program shows the window.
 */
#include "LiseKol01.h"
#include "ui_LiseKol01.h"

#include "DataSet.h"
#include "Listeler.h"

#include <QShowEvent>

namespace studentdesk {

namespace {
const char *const SqlKl = "Select * from BelvokOgr.TLiseKol "
                        "  Order By ADI";
} // namespace

TLsKL::TLsKL(QWidget *parent)
    : ui::Form(parent)
    , Kl(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TLsKL>())
{
    ui->setupUi(this);
    Kl->setObjectName(QStringLiteral("Kl"));
    Kl->setSql(QString::fromUtf8(SqlKl));
    Kl->setReadOnly(true);
    prepareListGrid(ui->DBGrid1, Kl.get(), { { "LISEKOL", "Kod" }, { "ADI", "Adı" } });
    preparePickList(this, ui->SpeedButton1, ui->SpeedButton11);
}

TLsKL::~TLsKL() = default;

void TLsKL::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only program-driven shows open the list. A spontaneous show from the window system, such as
    // a restore, does not.
    if (!event->spontaneous())
        FormShow();
}

void TLsKL::FormShow()
{
    openOnce(Kl.get(), m_session);
}

} // namespace studentdesk
