/*
 * Builds the department messages window. The designer widgets go to BirimMesajFormu together with
 * the message query and the key column BOLUMSIRANO, and a picker grid with a reload button is then
 * attached.
 */
#include "BolMes.h"
#include "ui_BolMes.h"

#include "DataSet.h"

#include <QStyle>

namespace zezud {

namespace {

// Rows are filtered by the :Fk parameter and listed by date, and rowid comes along with each row.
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
    Controls c;
    c.grid = ui->DBGrid1;
    c.tip = ui->DBRadioGroup2;
    c.aktif = ui->DBRadioGroup1;
    c.tarih = ui->DBDateEdit1;
    c.mesaj = ui->DBEdit1;
    c.navigator = ui->DBNavigator1;
    c.cancelButton = true;
    c.exitButton = ui->SpeedButton2;
    c.statusBar = ui->StatusBar1;
    ui->SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    setupControls(c, MesSql, QString());
    ui->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // The picker is set up after setupControls, once the message grid is in place.
    setupPicker(ui->DBGrid2, ui->SpeedButton1);
}

TBolMes::~TBolMes() = default;

} // namespace zezud
