#include "bolNotBel01.h"
#include "ui_bolNotBel01.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "GridColumns.h"
#include "ListeKurallari.h"
#include "Output.h"
#include "PrgSecurity.h"
#include "SecClient.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStatusTipEvent>
#include <QTableView>

namespace dized {

namespace {

const QString BolSql = QStringLiteral(
    "Select E.*,F.* from BelvokOgr.Zirud E,BelvokOgr.Fakulte F "
    "Where BolumSiraNo In "
    "( Select BolumSiraNo From BelvokOgr.KullaniciFak "
    "Where UserNo=:USRN "
    ") "
    "And E.Fakno=F.FakNo "
    "Order By E.FakNo,BolumNo");

// The student's name as the list shows it: given name and surname.
const QString OgrlerSql = QStringLiteral(
    "Select e.ogrno, concat_ws(' ', e.adi, e.soyad) as adi, e.bolumu, e.arsiv"
    " from belvokogr.togrenci e"
    " where e.bolumu = :bolumu And e.Arsiv=0"
    " Order By e.OgrNO");

const QString DevamSorusu = QStringLiteral("Yazdırmaya Devam Etmek İstiyormusunuz?");

} // namespace

TBolNotBel::TBolNotBel(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , Ogrler(std::make_unique<data::DataSet>())
    , Belge(documents::NotDurumTuru::dized())
    , ui(std::make_unique<Ui::TBolNotBel>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Bol->setObjectName(QStringLiteral("Bol"));
    Bol->setSql(BolSql);
    Bol->setReadOnly(true);
    Ogrler->setObjectName(QStringLiteral("Ogrler"));
    Ogrler->setSql(OgrlerSql);
    Ogrler->setReadOnly(true);
    Ogrler->setMaster(Bol.get(), {QStringLiteral("BOLUMSIRANO")}, {QStringLiteral("bolumu")});

    Bol->setDisplayLabel(QStringLiteral("FAKNO"), QStringLiteral("Fak"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMNO"), QStringLiteral("Böl"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMADI"), QStringLiteral("Bölüm ADI"));
    Ogrler->setDisplayLabel(QStringLiteral("OGRNO"), QStringLiteral("No"));
    Ogrler->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Adı Soyadı"));
    m_bolGrid = new GridColumns(ui->tsDBGrid1, Bol.get(),
                    {{QStringLiteral("FAKNO")}, {QStringLiteral("BOLUMNO")}, {QStringLiteral("BOLUMADI")}});
    m_ogrGrid = new GridColumns(ui->tsDBGrid2, Ogrler.get(), {{QStringLiteral("OGRNO")}, {QStringLiteral("ADI")}});

    // The pop-up menu of the window: each item flips its check mark.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(ui->EkranaYazdir);
    addAction(ui->PrinterDialog);

    connect(Ogrler.get(), &data::DataSet::currentRowChanged, this, &TBolNotBel::showPosition);
    connect(Ogrler.get(), &data::DataSet::opened, this, &TBolNotBel::showPosition);
    connect(Ogrler.get(), &data::DataSet::closed, this, &TBolNotBel::showPosition);
    connect(ui->B2, &QToolButton::clicked, this, &TBolNotBel::B2Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TBolNotBel::SpeedButton2Click);
}

TBolNotBel::~TBolNotBel() = default;

QAction *TBolNotBel::EkranaYazdir() const
{
    return ui->EkranaYazdir;
}

QAction *TBolNotBel::PrinterDialog() const
{
    return ui->PrinterDialog;
}

void TBolNotBel::setSession(data::Session *session)
{
    Bol->setSession(session);
    Ogrler->setSession(session);
    Belge.setSession(session);
}

void TBolNotBel::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TBolNotBel::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        ui->StatusBar1->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return ui::Form::event(event);
}

void TBolNotBel::FormShow()
{
    Sc->setActive(true);
    shell::TPrgSecurity *sec = Sc->Security();
    Bol->close();
    Bol->setVariable(QStringLiteral("USRN"), sec ? sec->UserNo() : 0);
    Bol->open();
    if (!Ogrler->isActive())
        Ogrler->open();
    m_bolGrid->fit();
}

void TBolNotBel::showPosition()
{
    if (!Ogrler->isActive()) {
        ui->Label2->clear();
        return;
    }
    ui->Label2->setText(QStringLiteral("%1 / %2")
                            .arg(Ogrler->currentRow() + 1)
                            .arg(Ogrler->recordCount()));
}

bool TBolNotBel::Yazdir()
{
    if (!Ogrler->isActive() || Ogrler->currentRow() < 0)
        return false;
    if (!Belge.hazirla(Ogrler->text(QStringLiteral("OGRNO"))))
        return false;
    const report::PageModel model = Belge.sayfalar();
    if (!model.error.isEmpty()) {
        ui::dialogs().error(model.error);
        return false;
    }
    if (ui->EkranaYazdir->isChecked())
        report::preview(model, this);
    else
        report::print(model, ui->PrinterDialog->isChecked(), this);
    return true;
}

// From the current student to the last, asking every so many documents; the list stays on the
// last student printed, or on the one before whom the clerk answered No. A run always starts
// at the student the list shows, also when the previous run left it past its last row.
void TBolNotBel::B2Click()
{
    if (!Ogrler->isActive() || Ogrler->currentRow() < 0)
        return;
    Duraklama duraklama(ui->Say->value());
    // The students are all of one department: its letter type and grading are read once.
    Belge.topluBaslat();
    const auto bitir = qScopeGuard([this] { Belge.topluBitir(); });
    for (;;) {
        if (duraklama.sorulacak() && !ui::dialogs().question(DevamSorusu))
            break;
        if (!Yazdir())
            break;
        showPosition();
        ui->Label2->repaint();
        if (!Ogrler->next())
            break; // past the last row
    }
}

void TBolNotBel::SpeedButton2Click()
{
    done(QDialog::Accepted);
}

} // namespace dized
