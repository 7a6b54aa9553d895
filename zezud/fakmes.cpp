/*
 * The faculty announcements window. BirimMesajFormu supplies the department picker, and FAKNO is
 * the key both of the messages and of the grid's first column.
 */
#include "fakmes.h"
#include "ui_fakmes.h"

#include "DataSet.h"

namespace zezud {

namespace {

// :Fk gets the picker row's FAKNO, or 0 when the picker is empty.
const QString MesSql = QStringLiteral(
    "select e.*,e.rowid from belvokogr.Fakmesaj e\n"
    "  Where FakNO=:Fk\n"
    "order by tarih");

} // namespace

Tfakmes::Tfakmes(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent)
    : BirimMesajFormu(QStringLiteral("FAKNO"), ses, sec, parent)
    , ui(std::make_unique<Ui::Tfakmes>())
{
    ui->setupUi(this);
    setupControls(*ui, false, MesSql, QStringLiteral("FAKNO"));
    setupPicker(ui->DBGrid2, ui->SpeedButton1);
}

Tfakmes::~Tfakmes() = default;

} // namespace zezud
