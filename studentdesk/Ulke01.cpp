/*
 * Shows the country table read-only, ordered by name, with code and name columns, as a pick list
 * whose buttons preparePickList wires. The rows are opened through openOnce when the program shows
 * the form.
 */
#include "Ulke01.h"
#include "ui_Ulke01.h"

#include "DataSet.h"
#include "Listeler.h"

#include <QShowEvent>

namespace studentdesk {

namespace {
const char *const SqlUlk = "Select * from BelvokOgr.TUlkeKodu "
                         "  Order By ADI";
} // namespace

TUlke::TUlke(QWidget *parent)
    : ui::Form(parent)
    , Ulk(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TUlke>())
{
    ui->setupUi(this);
    Ulk->setObjectName(QStringLiteral("Ulk"));
    Ulk->setSql(QString::fromUtf8(SqlUlk));
    Ulk->setReadOnly(true);
    prepareListGrid(ui->DBGrid1, Ulk.get(), { { "ULKEKODU", "Kod" }, { "ADI", "Adı" } });
    preparePickList(this, ui->SpeedButton1, ui->SpeedButton11);
}

TUlke::~TUlke() = default;

void TUlke::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TUlke::FormShow()
{
    // Uses the session last given to setSession. Because it is held in a QPointer, it reads as
    // null once that session is deleted.
    openOnce(Ulk.get(), m_session);
}

} // namespace studentdesk
