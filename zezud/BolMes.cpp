#include "BolMes.h"
#include "ui_BolMes.h"

#include "DataSet.h"

namespace zezud {

namespace {

const QString MesSql = QStringLiteral(
    "select e.*,e.rowid from belvokogr.Bolmesaj e\n"
    " Where BolumSiraNo=:Fk\n"
    "order by tarih");

} // namespace

TBolMes::TBolMes(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent)
    : BirimMesajFormu(QStringLiteral("BOLUMSIRANO"), ses, sec, parent)
    , ui(std::make_unique<Ui::TBolMes>())
{
    ui->setupUi(this);
    setupControls(*ui, true, MesSql, QString());
    setupPicker(ui->DBGrid2, ui->SpeedButton1);
}

TBolMes::~TBolMes() = default;

} // namespace zezud
