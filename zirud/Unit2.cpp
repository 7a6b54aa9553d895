/*
 * The year-copy window fills the two year boxes on show and opens the department list under the
 * rights client's security. The test button asks the database whether the chosen department's
 * courses can be copied between those years and shows its messages. If the copy is allowed, it
 * remembers that department and enables the copy button. Moving to a different department disables
 * the button again, and the copy button runs the database copy for the current row.
 */
#include "Unit2.h"
#include "ui_Unit2.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "FormSupport.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "ZirudRules.h"

#include <QShowEvent>

namespace zirud {

TForm2::TForm2(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    setupBol(*Bol);
    showBolGrid(ui->tsDBGrid1, Bol.get());
    connect(Bol.get(), &data::DataSet::currentRowChanged, this, &TForm2::BolChanged);
    connect(ui->B2, &QToolButton::clicked, this, &TForm2::B2Click);
    connect(ui->B1, &QToolButton::clicked, this, &TForm2::B1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);
}

TForm2::~TForm2() = default;

void TForm2::setSession(data::Session *session)
{
    Bol->setSession(session);
    Pac.setSession(session);
}

void TForm2::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. The setup therefore runs only when the program itself shows the form.
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow()
{
    // The first year of the pair goes to Yl1 and the second to YL2.
    const auto years = kopyaYillari(QDate::currentDate());
    ui->Yl1->setValue(years.first);
    ui->YL2->setValue(years.second);
    Sc->setActive(true);
    openBolFor(*Bol, Sc->Security());
}

// Choosing another department needs a new test.
void TForm2::BolChanged()
{
    // With no current row the value is null. Moving between rows of the same tested department
    // keeps the button: if the tested value is 12, a row with 12 leaves it enabled and a row with
    // 15 disables it.
    const QVariant now = Bol->currentRow() >= 0 ? Bol->field(QStringLiteral("BOLUMSIRANO"))
                                                : QVariant();
    if (now != m_tested)
        ui->B1->setEnabled(false);
}

void TForm2::B2Click()
{
    if (Bol->currentRow() < 0)
        return;
    const QVariant bolum = Bol->field(QStringLiteral("BOLUMSIRANO"));
    QVariantList out;
    if (!Pac.callProcedure(QStringLiteral("BelvokOgr.OgrPack.DersKopyaTest"),
                           { bolum, ui->Yl1->value(), ui->YL2->value(), 0, 0 }, &out))
        return;
    // Missing output entries read as 0, because QList::value gives an invalid QVariant past the
    // end.
    const KopyaTestSonucu r = kopyaTestSonucu(out.value(0).toInt(), out.value(1).toInt());
    for (const QString &m : r.mesajlar)
        ui::dialogs().information(m);
    if (r.kopyaAcilir) {
        m_tested = bolum;
        ui->B1->setEnabled(true);
    }
}

void TForm2::B1Click()
{
    if (Bol->currentRow() < 0)
        return;
    // The department and both years are read again at the moment of the click.
    if (!Pac.callProcedure(QStringLiteral("BelvokOgr.OgrPack.DersYILKopyala"),
                           { Bol->field(QStringLiteral("BOLUMSIRANO")), ui->Yl1->value(),
                             ui->YL2->value() }))
        return;
    ui::dialogs().information(QStringLiteral("Kopyalama İşlemi Gerçekleştirildi..."));
}

void TForm2::SpeedButton2Click()
{
    accept();
}

} // namespace zirud
