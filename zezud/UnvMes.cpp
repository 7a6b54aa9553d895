#include "UnvMes.h"
#include "ui_UnvMes.h"

#include "DataSet.h"
#include "SecClient.h"

namespace zezud {

namespace {

const QString MesSql = QStringLiteral(
    "select e.*,e.rowid from belvokogr.unvmesaj e\n"
    "order by tarih");

} // namespace

TUnvMes::TUnvMes(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent)
    : MesajFormu(ses, sec, parent)
    , ui(std::make_unique<Ui::TUnvMes>())
{
    ui->setupUi(this);
    setupControls(*ui, false, MesSql, QString());
}

TUnvMes::~TUnvMes() = default;

void TUnvMes::FormShow()
{
    Mes->setSession(session());
    if (!Mes->isActive())
        Mes->open();
    Sc->setActive(true);
}

} // namespace zezud
