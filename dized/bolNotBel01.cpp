#include "bolNotBel01.h"
#include "ui_bolNotBel01.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "GridColumns.h"
#include "KullaniciBolumleri.h"
#include "ListeKurallari.h"
#include "Output.h"
#include "SecClient.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStatusTipEvent>
#include <QTableView>

namespace dized {

namespace {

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
    shell::kullaniciBolumleriKur(*Bol);
    Ogrler->setObjectName(QStringLiteral("Ogrler"));
    Ogrler->setSql(OgrlerSql);
    Ogrler->setReadOnly(true);
    Ogrler->setMaster(Bol.get(), {QStringLiteral("BOLUMSIRANO")}, {QStringLiteral("bolumu")});

    Ogrler->setDisplayLabel(QStringLiteral("OGRNO"), QStringLiteral("No"));
    Ogrler->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Adı Soyadı"));
    m_bolGrid = bolumIzgarasi(ui->tsDBGrid1, Bol.get());
    m_ogrGrid = new GridColumns(ui->tsDBGrid2, Ogrler.get(), {{QStringLiteral("OGRNO")}, {QStringLiteral("ADI")}});

    // The pop-up menu of the window: each item flips its check mark.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(ui->EkranaYazdir);
    addAction(ui->PrinterDialog);

    connect(Bol.get(), &data::DataSet::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_bolum = Bol->field(QStringLiteral("BOLUMSIRANO"));
    });
    connect(Ogrler.get(), &data::DataSet::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_ogrno = Ogrler->field(QStringLiteral("OGRNO"));
    });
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

// The picker is read again; a run that stopped goes on from the student it stopped at, so the
// picker and the list return to the rows that were current (the first ones when those are gone).
void TBolNotBel::FormShow()
{
    const QVariant bolum = m_bolum;
    const QVariant ogrno = m_ogrno;
    Sc->setActive(true);
    if (shell::kullaniciBolumleriAc(*Bol, Sc->Security()) && bolum.isValid())
        Bol->locate(QStringLiteral("BOLUMSIRANO"), bolum);
    if (!Ogrler->isActive())
        Ogrler->open();
    if (Ogrler->isActive() && ogrno.isValid())
        Ogrler->locate(QStringLiteral("OGRNO"), ogrno);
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
    const QString ogrno = Ogrler->text(QStringLiteral("OGRNO"));
    if (!Belge.hazirla(ogrno))
        return false;
    report::PageModel model = Belge.sayfalar();
    // Each student's document under a name of its own: a run printed to PDF files keeps them all.
    model.title = QStringLiteral("%1 %2").arg(model.title, ogrno);
    if (model.readFailed)
        return false; // the data layer has said why; the run stops at this student
    if (!model.error.isEmpty()) {
        ui::dialogs().error(model.error);
        return false;
    }
    if (ui->EkranaYazdir->isChecked())
        report::preview(model, this);
    else if (!report::print(model, ui->PrinterDialog->isChecked(), this))
        return false; // print dialog cancelled or printing failed: the run stops at this student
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
