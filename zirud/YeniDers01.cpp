/*
 * Edits one course row of the course window in a dialog whose controls write straight into the
 * data sets given to bindTo, which must run before the first show. Each show requested by the
 * program runs FormShow. FormShow activates the security client and enables fields according to
 * the new-course flag, the row's year and right 17. The buttons open the committee dialog, clear
 * the current row's committee or pool, or close the dialog with accept.
 */
#include "YeniDers01.h"
#include "ui_YeniDers01.h"

#include "Binders.h"
#include "Convert.h"
#include "DataSet.h"
#include "FormSupport.h"
#include "Komite01.h"
#include "SecClient.h"
#include "TitleBar.h"
#include "ZirudRules.h"

#include <QIntValidator>
#include <QShowEvent>

namespace zirud {

TYeniDers::TYeniDers(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , ui(std::make_unique<Ui::TYeniDers>())
{
    ui->setupUi(this);
    ui::withoutTitleBarButtons(this, ui::Sizing::Sizeable);
    ui::refuseWindowManagerClose(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    // The lock box stays bound to KILIT in bindTo but is kept hidden.
    ui->DBCheckBox3->hide();
    // The year field takes integers from 0 to 9999.
    ui->LMDDBEdit1->setValidator(new QIntValidator(0, 9999, ui->LMDDBEdit1));
    showHintsIn(this, ui->Sb);
    enterMovesFocus(this);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TYeniDers::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TYeniDers::SpeedButton2Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TYeniDers::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TYeniDers::SpeedButton4Click);
}

TYeniDers::~TYeniDers() = default;

void TYeniDers::bindTo(data::DataSet *ders, data::DataSet *hav, data::DataSet *kom,
                       const bool *yeniKayit)
{
    // m_ders and m_kom are QPointers: they become null if the data sets are destroyed, and each
    // button checks them. m_yeniKayit is a plain pointer, so the flag it points to must outlive
    // this dialog.
    m_ders = ders;
    m_kom = kom;
    m_yeniKayit = yeniKayit;
    data::bindLineEdit(ui->LMDDBEdit1, ders, QStringLiteral("YIL"));
    data::bindSpinBox(ui->LMDDBSpinEdit1, ders, QStringLiteral("DONEM"));
    data::bindLineEdit(ui->LMDDBEdit2, ders, QStringLiteral("DERSNO"));
    data::bindLineEdit(ui->LMDDBEdit4, ders, QStringLiteral("ADI"));
    data::bindLineEdit(ui->LMDDBEdit5, ders, QStringLiteral("NAME"));
    data::bindDoubleSpinBox(ui->LMDDBEdit3, ders, QStringLiteral("TEORIK"));
    data::bindDoubleSpinBox(ui->LMDDBEdit6, ders, QStringLiteral("PRATIK"));
    data::bindDoubleSpinBox(ui->LMDDBEdit7, ders, QStringLiteral("ECTS"));
    data::bindLookupComboBox(ui->RxDBLookupCombo1, ders, QStringLiteral("HAVUZNO"), hav,
                             QStringLiteral("HAVUZNO"), QStringLiteral("HAVUZADI"));
    // A read-only edit beside the pool drop-down shows the raw HAVUZNO.
    data::bindLineEdit(ui->DBEdit1, ders, QStringLiteral("HAVUZNO"))->setReadOnly(true);
    data::bindLookupComboBox(ui->RxDBLookupCombo2, ders, QStringLiteral("KOMITENO"), kom,
                             QStringLiteral("KOMITENO"), QStringLiteral("KOMITEADI"));
    data::bindComboBox(ui->RxDBComboBox1, ders, QStringLiteral("DERSTIPI"),
                       dersTipiMetinleri(true), dersTipiDegerleri());
    data::bindComboBox(ui->RxDBComboBox2, ders, QStringLiteral("MUFTIP"), mufredatMetinleri(),
                       mufredatDegerleri());
    data::bindCheckBox(ui->DBCheckBox1, ders, QStringLiteral("DURUMU"));
    data::bindCheckBox(ui->DBCheckBox2, ders, QStringLiteral("YAZOKULU"));
    data::bindCheckBox(ui->DBCheckBox3, ders, QStringLiteral("KILIT"));
    data::bindCheckBox(ui->DBCheckBox4, ders, QStringLiteral("YILDONEM"));
    data::bindCheckBox(ui->DBCheckBox5, ders, QStringLiteral("BDSUYGULA"));
}

void TYeniDers::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only shows the program asks for reset the fields.
    if (!event->spontaneous())
        FormShow();
}

// Which of the six fields may change: a new course all of them; an existing one neither its
// number, Turkish name nor term, and its credits only in the open year. On an existing course
// the rule only takes away what right 17 gives.
void TYeniDers::FormShow()
{
    Sc->setActive(true);
    ui->LMDDBEdit1->setFocus();
    // With no flag pointer, the course counts as existing.
    const bool yeni = m_yeniKayit && *m_yeniKayit;
    // With no current row the year is invalid, which acikYaDaBos treats as empty, so the credit
    // fields stay enabled.
    const QVariant yil = m_ders && m_ders->currentRow() >= 0
        ? m_ders->field(QStringLiteral("YIL"))
        : QVariant();
    const bool credits = shell::TConvert::grants(Sc->appliedRights(), 17);
    // The English name stays editable in every case.
    ui->LMDDBEdit5->setEnabled(true);
    const bool kredi = acikYaDaBos(yil);
    // Example: an existing course whose year is not the open year has all three credit fields
    // disabled, even with right 17. In the open year they follow right 17. A new course with an
    // empty year gets them all.
    for (QWidget *w : std::initializer_list<QWidget *>{ ui->LMDDBEdit3, ui->LMDDBEdit6, ui->LMDDBEdit7 })
        w->setEnabled(kredi && (yeni || credits));
    ui->LMDDBEdit2->setEnabled(yeni);
    ui->LMDDBEdit4->setEnabled(yeni);
    ui->LMDDBSpinEdit1->setEnabled(yeni);
}

void TYeniDers::SpeedButton1Click()
{
    // If no committee dialog was set, or it has been destroyed, the button does nothing.
    if (!Komi)
        return;
    Komi->exec();
    // Reloads the committees so the committee drop-down offers any committee just created in the
    // dialog.
    if (m_kom)
        m_kom->refresh();
}

void TYeniDers::SpeedButton2Click()
{
    accept();
}

void TYeniDers::SpeedButton3Click()
{
    if (m_ders && m_ders->currentRow() >= 0)
        m_ders->setField(QStringLiteral("KOMITENO"), QVariant());
}

void TYeniDers::SpeedButton4Click()
{
    // Empties the current row's pool number in the same way.
    if (m_ders && m_ders->currentRow() >= 0)
        m_ders->setField(QStringLiteral("HAVUZNO"), QVariant());
}

} // namespace zirud
