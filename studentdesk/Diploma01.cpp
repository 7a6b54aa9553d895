/*
 * Diploma dialog that edits a student row and its diploma row side by side. bindTo must run first,
 * because it stores both data sets and binds the controls; every handler returns at once while
 * either pointer is empty. Each programmatic show prepares the rows again through FormShow. Saving
 * posts the diploma and then the student, closes the dialog and runs the copy procedure with the
 * university choice. Cancelling, or closing the window, cancels both rows.
 */
#include "Diploma01.h"
#include "ui_Diploma01.h"

#include "Binders.h"
#include "DataSet.h"
#include "EkRules.h"
#include "PackageCaller.h"

#include <QShowEvent>

namespace studentdesk {

namespace {

const char *const DipKopya = "BelvokOgr.DIPKOPYA_ZRM";

} // namespace

TDipL::TDipL(QWidget *parent) : ui::Form(parent), ui(std::make_unique<Ui::TDipL>())
{
    ui->setupUi(this);
    connect(ui->bb3, &QPushButton::clicked, this, &TDipL::bb3Click);
    connect(ui->bb4, &QPushButton::clicked, this, &TDipL::bb4Click);
}

TDipL::~TDipL() = default;

void TDipL::bindTo(data::DataSet *ogr, data::DataSet *diploma)
{
    m_ogr = ogr;
    m_diploma = diploma;
    // The student's identity fields are read-only here; on the student row only the birth place
    // and the record deletion date stay editable.
    data::bindLineEdit(ui->DBEdit1, ogr, QStringLiteral("ADI"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit2, ogr, QStringLiteral("OGRNO"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit3, ogr, QStringLiteral("BABAADI"))->setReadOnly(true);
    data::bindDateEdit(ui->DBEdit4, ogr, QStringLiteral("DOGTAR"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit5, ogr, QStringLiteral("DOGUMYERI"));
    data::bindLineEdit(ui->DBEdit6, diploma, QStringLiteral("DYIL"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit7, diploma, QStringLiteral("DOGUMYERI"));
    data::bindDateEdit(ui->DBDateEdit1, diploma, QStringLiteral("DIPTARIHI"));
    data::bindLineEdit(ui->DBEdit8, diploma, QStringLiteral("DIPLOMANO"))->setReadOnly(true);
    data::bindDateEdit(ui->DBDateEdit2, ogr, QStringLiteral("KAYITSILMETARIHI"));
    // IPTAL is stored as 1 when the box is checked and 0 when it is not.
    data::bindCheckBox(ui->DBCheckBox1, diploma, QStringLiteral("IPTAL"), 1, 0);
    data::bindMemo(ui->DBMemo1, diploma, QStringLiteral("IPTALSEBEBI"));
}

data::DataSet *TDipL::Ogr() const
{
    return m_ogr;
}

data::DataSet *TDipL::diploma() const
{
    return m_diploma;
}

void TDipL::openFor(bool secondUniversity, bool showUniversities)
{
    (secondUniversity ? ui->RadioButton2 : ui->RadioButton1)->setChecked(true);
    // The matching button is checked even when both are hidden, so the value saved by bb3Click
    // still follows secondUniversity.
    ui->RadioButton1->setVisible(showUniversities);
    ui->RadioButton2->setVisible(showUniversities);
}

int TDipL::execFor(bool secondUniversity, bool showUniversities)
{
    openFor(secondUniversity, showUniversities);
    return exec();
}

void TDipL::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only shows through show() or exec() rerun FormShow, so restoring the window does
    // not reset the rows.
    if (!event->spontaneous())
        FormShow();
}

void TDipL::FormShow()
{
    if (!m_ogr || !m_diploma)
        return;
    // Any leftover diploma edit is dropped before the rows are put into edit again. The save
    // button stays disabled until the diploma row is ready.
    m_diploma->cancel();
    ui->bb3->setEnabled(false);
    m_ogr->edit();
    if (!m_diploma->isActive())
        m_diploma->open();
    // An empty diploma set means the student has no diploma row yet, so one is inserted. L1 shows
    // which mode the save will post.
    if (m_diploma->isEmpty()) {
        m_diploma->insert();
        // The new row belongs to the student, as the master link gives it.
        m_diploma->setField(QStringLiteral("OGRNO"), m_ogr->field(QStringLiteral("OGRNO")));
        ui->L1->setText(QStringLiteral("INSERT"));
    } else {
        m_diploma->edit();
        ui->L1->setText(QStringLiteral("EDIT"));
    }
    ui->bb3->setEnabled(true);
    ui->bb2->setEnabled(false);
}

void TDipL::bb3Click()
{
    if (!m_ogr || !m_diploma)
        return;
    // The birth place printed on the diploma is the student's.
    m_diploma->setField(QStringLiteral("DOGUMYERI"), m_ogr->field(QStringLiteral("DOGUMYERI")));
    // The diploma is posted before the student; if either post fails, the handler stops and the
    // dialog stays open with its edits.
    if (!m_diploma->post() || !m_ogr->post())
        return;
    ui->bb3->setEnabled(false);
    ui->bb4->setEnabled(true);
    ui->bb2->setEnabled(true);
    // done() ends exec only once control returns to the event loop, so the procedure below still
    // runs before execFor returns.
    done(QDialog::Accepted);
    data::PackageCaller pack(m_ogr->session());
    pack.callProcedure(QString::fromLatin1(DipKopya),
                       { m_ogr->field(QStringLiteral("OGRNO")),
                         dipKopyaSecimi(ui->RadioButton1->isChecked(), ui->RadioButton2->isChecked()) });
}

void TDipL::bb4Click()
{
    // Discards the pending edits of both rows; the result is Accepted, the same as after saving.
    if (m_ogr)
        m_ogr->cancel();
    if (m_diploma)
        m_diploma->cancel();
    done(QDialog::Accepted);
}

void TDipL::reject()
{
    // Escape and the title-bar close button both reach reject, which cancels both rows just like
    // the cancel button.
    bb4Click();
}

} // namespace studentdesk
