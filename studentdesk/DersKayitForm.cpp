/*
 * A fixed-size dialog that lists the active courses a student may register for in a year range,
 * and registers one on double-click after confirmation. The list covers courses of the student's
 * department, and faculty-wide courses of type 13 whose number starts with the faculty number.
 * execFor() must supply the session and student row before the dialog runs. Each programmatic show
 * resets both years to the registration year and reloads the list. The refresh button reloads the
 * list with the years as edited.
 */
#include "DersKayitForm.h"
#include "ui_DersKayitForm.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "Navigator.h"
#include "PackageCaller.h"
#include "TitleBar.h"

#include <QHeaderView>
#include <QShowEvent>

namespace studentdesk {

namespace {

// The CASE yields null when the first two characters of the course number are not digits, so such
// courses never match the faculty condition.
const QString BlDersSql = QStringLiteral(
    "Select * From BelvokOgr.TDers "
    "Where (  (BolumSiraNo=:Bol) or "
    "(CASE WHEN substr(dersno,1,2) ~ '^[0-9]+$' THEN CAST(substr(dersno,1,2) AS integer) END=:fak "
    "and derstipi=13)  ) And "
    "Yil Between :Y1 And :Y2 And "
    "Durumu=1 "
    "Order By DersNo,Yil");

const QString DersKayitProc = QStringLiteral("BelvokOgr.DersKay.DersKayit");

} // namespace

// Months 1 to 6 belong to the year's own registration year, and months 7 to 12 to the next one.
// June of Y gives Y; July of Y gives Y+1.
int dersKayitYili(const QDate &date)
{
    return date.month() <= 6 ? date.year() : date.year() + 1;
}

// No selection (-1) gives 0; the first entry gives 1.
int alisBicimi(int comboIndex)
{
    return comboIndex < 0 ? 0 : comboIndex + 1;
}

TDersKayit::TDersKayit(QWidget *parent)
    : ui::Form(parent)
    , BlDers(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TDersKayit>())
{
    ui->setupUi(this);
    ui::withoutTitleBarButtons(this, ui::Sizing::Fixed);
    ui::refuseWindowManagerClose(this);

    BlDers->setObjectName(QStringLiteral("BlDers"));
    BlDers->setSql(BlDersSql);
    BlDers->setReadOnly(true);
    BlDers->setDisplayLabel(QStringLiteral("YIL"), QStringLiteral("Yıl"));
    BlDers->setDisplayLabel(QStringLiteral("DERSNO"), QStringLiteral("Ders NO"));
    BlDers->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Ders ADI"));
    BlDers->setDisplayLabel(QStringLiteral("KILIT"), QStringLiteral("Kilit"));
    auto *link = data::linkGrid(ui->tsDBGrid1, BlDers.get());
    link->setVisibleColumns({ QStringLiteral("YIL"), QStringLiteral("DERSNO"), QStringLiteral("ADI"),
                              QStringLiteral("KILIT") });
    // The course name takes the room the numbers leave.
    link->setColumnSample(QStringLiteral("YIL"), QStringLiteral("0000"));
    link->setColumnSample(QStringLiteral("DERSNO"), QStringLiteral("0000000"));
    link->setColumnSample(QStringLiteral("KILIT"), QStringLiteral("0"));
    link->setStretchColumn(QStringLiteral("ADI"));

    // Starts with no selection, so the registration passes 0 unless the user picks an entry.
    ui->ComboBox1->setCurrentIndex(-1);

    connect(ui->SpeedButton9, &QToolButton::clicked, this, &TDersKayit::SpeedButton9Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TDersKayit::SpeedButton8Click);
    connect(ui->tsDBGrid1, &QTableView::doubleClicked, this, &TDersKayit::tsDBGrid1DblClick);
}

TDersKayit::~TDersKayit() = default;

// Must run before exec(), because showing the dialog opens the list with this session and student.
// A null student binds null department and faculty variables.
int TDersKayit::execFor(data::Session *session, data::DataSet *ogr)
{
    BlDers->setSession(session);
    Ogr = ogr;
    return exec();
}

void TDersKayit::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only programmatic shows reset the years. A spontaneous show, such as one sent by the window
    // system, keeps the user's entries.
    if (!event->spontaneous())
        FormShow();
}

void TDersKayit::openList()
{
    BlDers->close();
    BlDers->setVariable(QStringLiteral("Bol"), Ogr ? Ogr->field(QStringLiteral("BOLUMU")) : QVariant());
    BlDers->setVariable(QStringLiteral("fak"), Ogr ? Ogr->field(QStringLiteral("FAKULTESI")) : QVariant());
    BlDers->setVariable(QStringLiteral("Y1"), ui->YY1->value());
    BlDers->setVariable(QStringLiteral("Y2"), ui->YY2->value());
    BlDers->open();
}

void TDersKayit::FormShow()
{
    BlDers->close();
    // A valid m_today takes the place of the current date.
    const int y = dersKayitYili(m_today.isValid() ? m_today : QDate::currentDate());
    ui->YY1->setValue(y);
    ui->YY2->setValue(y);
    openList();
}

void TDersKayit::SpeedButton9Click()
{
    openList();
}

void TDersKayit::SpeedButton8Click()
{
    done(QDialog::Rejected);
}

void TDersKayit::tsDBGrid1DblClick()
{
    // Nothing happens on an empty or unopened list, or for a course whose KILIT is non-zero.
    if (!BlDers->isActive() || BlDers->isEmpty())
        return;
    if (BlDers->integer(QStringLiteral("KILIT")) != 0)
        return;
    const QString text = BlDers->text(QStringLiteral("DERSNO")) + QLatin1Char(' ')
        + BlDers->text(QStringLiteral("ADI")) + QLatin1Char('\n')
        + QStringLiteral("Dersini Kaydetmek istediğinizden Eminmisiniz?");
    if (!ui::dialogs().question(text))
        return;
    data::PackageCaller pack(BlDers->session());
    // The course number, year, student number, registration type, the constant 1, the section as a
    // double and DersKayitEkDeger are passed in this order.
    pack.callProcedure(DersKayitProc,
                       { BlDers->text(QStringLiteral("DERSNO")), BlDers->integer(QStringLiteral("YIL")),
                         Ogr ? Ogr->field(QStringLiteral("OGRNO")) : QVariant(),
                         alisBicimi(ui->ComboBox1->currentIndex()), 1, double(ui->sube->value()),
                         DersKayitEkDeger });
}

} // namespace studentdesk
