/*
 * The university-wide message window. The constructor hands the designer's widgets to
 * MesajFormu::setupControls with no key field. FormShow opens the messages on the main window's
 * session the first time the window is shown.
 */
#include "UnvMes.h"
#include "ui_UnvMes.h"

#include "DataSet.h"
#include "SecClient.h"

#include <QStyle>

namespace zezud {

namespace {

// Every message, unfiltered and oldest first, with each row's rowid.
const QString MesSql = QStringLiteral(
    "select e.*,e.rowid from belvokogr.unvmesaj e\n"
    "order by tarih");

} // namespace

TUnvMes::TUnvMes(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent)
    : MesajFormu(ses, sec, parent)
    , ui(std::make_unique<Ui::TUnvMes>())
{
    ui->setupUi(this);
    Controls c;
    c.grid = ui->DBGrid1;
    c.tip = ui->DBRadioGroup2;
    c.aktif = ui->DBRadioGroup1;
    c.tarih = ui->DBDateEdit1;
    c.mesaj = ui->DBEdit1;
    c.navigator = ui->DBNavigator1;
    c.cancelButton = false;
    c.exitButton = ui->SpeedButton2;
    c.statusBar = ui->StatusBar1;
    ui->SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    setupControls(c, MesSql, QString());
}

TUnvMes::~TUnvMes() = default;

void TUnvMes::FormShow()
{
    Mes->setSession(session());
    // Opened only once, so later shows keep the rows read the first time.
    if (!Mes->isActive())
        Mes->open();
    Sc->setActive(true);
}

} // namespace zezud
