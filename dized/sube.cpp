/*
 * Runs the section-number window. Drs lists a course's registrations in a year, each joined with
 * the student's name, and writes changes back to the registration table. The grid shows them with
 * only SUBENO set apart in colour. The list button reopens Drs with the course number and year
 * from the form; Exit and the title bar's close both end the dialog as accepted.
 */
#include "sube.h"
#include "ui_sube.h"

#include "DataSet.h"
#include "GridColumns.h"
#include "ListeKurallari.h"

#include <QHeaderView>
#include <QCloseEvent>
#include <QStatusTipEvent>

namespace dized {

namespace {

// The join leaves out registrations whose student number has no student row; rowid is fetched
// along with every registration column.
const QString DrsSql = QStringLiteral(
    "select e.*, e.rowid, concat_ws(' ', f.adi, f.soyad) as adi"
    " from belvokogr.tderskaydi e, belvokogr.togrenci f"
    " where e.dersno = :DRS and e.yil = :YL and e.ogrno = f.ogrno"
    " Order By e.OgrNo");

} // namespace

TForm2::TForm2(QWidget *parent)
    : ui::Form(parent)
    , Drs(std::make_unique<data::DataSet>())
    , Ders(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    Drs->setObjectName(QStringLiteral("Drs"));
    Drs->setSql(DrsSql);
    Drs->setUpdateTable(QStringLiteral("belvokogr.tderskaydi"));
    Drs->setDisplayLabel(QStringLiteral("OGRNO"), QStringLiteral("Ögr.NO"));
    Drs->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Adı SOYADI"));
    Drs->setDisplayLabel(QStringLiteral("SUBENO"), QStringLiteral("Şube"));
    Ders->setObjectName(QStringLiteral("Ders"));
    Ders->setReadOnly(true);

    const QColor fixed = windowsColour(13359330);
    m_grid = new GridColumns(ui->Gr, Drs.get(),
                             {{QStringLiteral("OGRNO"), fixed, false},
                              {QStringLiteral("ADI"), fixed, false},
                              {QStringLiteral("SUBENO"), QColor(Qt::lightGray), true}});

    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm2::SpeedButton3Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);
}

TForm2::~TForm2() = default;

// Status tips go to the window's own status bar and are consumed there.
bool TForm2::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        ui->StatusBar1->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return ui::Form::event(event);
}

// Neither the list nor the exit posts: a row the database refused stays in edit until the
// clerk mends it or gives it up with Escape, and never keeps him in the window.
void TForm2::SpeedButton3Click()
{
    // Closing first makes the new course number and year take effect on open; the grid is fitted
    // after the rows are loaded.
    Drs->close();
    Drs->setVariable(QStringLiteral("DRS"), ui->DN->text());
    Drs->setVariable(QStringLiteral("YL"), ui->YLL->value());
    Drs->open();
    m_grid->fit();
}

void TForm2::SpeedButton2Click()
{
    done(QDialog::Accepted);
}

// Closed from the title bar: as "Çıkış".
void TForm2::closeEvent(QCloseEvent *event)
{
    SpeedButton2Click();
    // Accepting the event lets the window close after done has ended the dialog.
    event->accept();
}

} // namespace dized
