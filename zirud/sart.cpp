/*
 * Edits the prerequisite rules of one course. setCourse must fill the course number, the name and
 * the hidden department number before the window is shown. FormShow reads them from the labels to
 * open the letter list, the rules, and the department's courses for the year in YLL.
 * Double-clicking a letter adds it to the shown letters and its number to the hidden edit, and
 * Save appends a rule built from both. Switching between AND and OR redraws the banner and reloads
 * the rules of that kind.
 */
#include "sart.h"
#include "ui_sart.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "FormSupport.h"
#include "Grids.h"
#include "SecClient.h"
#include "ZirudRules.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>

namespace zirud {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlSart = "select no,harf from belvokogr.harfdeger "
                            "where harftip=0 "
                            "order by harf";
// Selects the rules of one department, course, rule type (sartv) and year. Durum shows GEÇME for
// sart1 0, ŞARTSIZ for 1, and nothing for any other value.
const char *const SqlKural =
    "Select a.*,a.rowid,CASE sart1 WHEN 0 THEN 'GEÇME' WHEN 1 THEN 'ŞARTSIZ' END Durum "
    "from BelvokOgr.kural1 a "
    "where bolumid=:bol and dersno=:der and sartv=:ve and yil=:yl";
// These are the department's courses for the year. The grid's current row becomes the SDERSNO of a
// new rule.
const char *const SqlDers = "Select E.* from BelvokOgr.tders E "
                            "  Where bolumsirano=:bol and yil=:yl "
                            "order by dersno";

} // namespace

TForm6::TForm6(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , kural(std::make_unique<data::DataSet>())
    , ders(std::make_unique<data::DataSet>())
    , sart(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    // The department number and the collected numbers live in hidden widgets: Label4 feeds the
    // queries and Edit2 feeds the SART field.
    ui->Label4->hide();
    ui->Edit2->hide();
    setGlyph(ui->SpeedButton1, QStyle::SP_DialogSaveButton, 20);
    setGlyph(ui->SpeedButton2, QStyle::SP_TrashIcon, 20);
    setGlyph(ui->SpeedButton3, QStyle::SP_DialogResetButton, 20);
    m_gecme = new QButtonGroup(this);
    m_gecme->addButton(ui->RadioButton1, 0);
    m_gecme->addButton(ui->RadioButton2, 1);
    m_tur = new QButtonGroup(this);
    m_tur->addButton(ui->RadioButton3, 0);
    m_tur->addButton(ui->RadioButton4, 1);

    sart->setSql(QString::fromUtf8(SqlSart));
    // Only kural is writable; the letter list and the course list are read-only.
    sart->setReadOnly(true);
    kural->setSql(QString::fromUtf8(SqlKural));
    ders->setSql(QString::fromUtf8(SqlDers));
    ders->setReadOnly(true);

    showColumns(ui->tsDBGrid1, ders.get(),
                { { QStringLiteral("DERSNO"), QStringLiteral("DERSNO"), 70 },
                  { QStringLiteral("ADI"), QStringLiteral("ADI"), 260 } });
    setListMode(ui->tsDBGrid1);
    showColumns(ui->tsDBGrid3, sart.get(),
                { { QStringLiteral("NO"), QStringLiteral("NO"), 40 },
                  { QStringLiteral("HARF"), QStringLiteral("HARF"), 50 } });
    setListMode(ui->tsDBGrid3);
    showColumns(ui->tsDBGrid2, kural.get(),
                { { QStringLiteral("DERSNO"), QStringLiteral("DERSNO"), 70 },
                  { QStringLiteral("SDERSNO"), QStringLiteral("SDERSNO"), 70 },
                  { QStringLiteral("SARTA"), QStringLiteral("SARTA"), 300 },
                  { QStringLiteral("DURUM"), QStringLiteral("DURUM"), 80 } });
    setListMode(ui->tsDBGrid2);
    setGridColour(ui->tsDBGrid2, QColor(0xE2, 0xD8, 0xCB)); // $00CBD8E2
    for (QTableView *g : { ui->tsDBGrid1, ui->tsDBGrid2, ui->tsDBGrid3 })
        g->horizontalHeader()->setStretchLastSection(true);

    connect(ui->tsDBGrid3, &QTableView::doubleClicked, this, &TForm6::tsDBGrid3DblClick);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm6::SpeedButton2Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm6::SpeedButton3Click);
    connect(m_tur, &QButtonGroup::idClicked, this, &TForm6::RadioGroup2Click);
}

TForm6::~TForm6() = default;

void TForm6::setSession(data::Session *session)
{
    for (data::DataSet *ds : { kural.get(), ders.get(), sart.get() })
        ds->setSession(session);
}

void TForm6::setCourse(const QString &dersNo, const QString &adi, const QString &bolumSiraNo)
{
    ui->Label2->setText(dersNo);
    ui->Label3->setText(adi);
    ui->Label4->setText(bolumSiraNo);
}

int TForm6::gecmeKosulu() const
{
    // checkedId returns -1 when neither button is checked.
    return m_gecme->checkedId();
}

int TForm6::sartTuru() const
{
    // This also returns -1 when neither button is checked, and showBanner then shows the OR
    // banner.
    return m_tur->checkedId();
}

void TForm6::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm6::openKural()
{
    // Closing first makes the new variables take effect on open. The year is read from YLL at each
    // call.
    kural->close();
    kural->setVariable(QStringLiteral("bol"), ui->Label4->text());
    kural->setVariable(QStringLiteral("der"), ui->Label2->text());
    kural->setVariable(QStringLiteral("ve"), sartTuru());
    kural->setVariable(QStringLiteral("yl"), ui->YLL->value());
    kural->open();
}

void TForm6::FormShow()
{
    Sc->setActive(true);
    sart->close();
    sart->open();
    openKural();
    ders->close();
    ders->setVariable(QStringLiteral("bol"), ui->Label4->text());
    ders->setVariable(QStringLiteral("yl"), ui->YLL->value());
    ders->open();
    showBanner();
}

void TForm6::showBanner()
{
    QPalette p = ui->Panel1->palette();
    // Only type 0 gets the AND banner; any other id, -1 included, gets the OR banner.
    if (sartTuru() == 0) {
        p.setColor(QPalette::Window, QColor(0x80, 0x00, 0x00)); // maroon
        ui->Panel1->setText(QStringLiteral("VE (Bütün Şartlar Sağlanacak)"));
    } else {
        p.setColor(QPalette::Window, QColor(0x00, 0x00, 0xFF));
        ui->Panel1->setText(QStringLiteral("Veya (Şartlardan Bir Tanesi Sağlanacak)"));
    }
    p.setColor(QPalette::WindowText, Qt::white);
    ui->Panel1->setPalette(p);
}

void TForm6::tsDBGrid3DblClick()
{
    // This needs an open letter list with a current row.
    if (!sart->isActive() || sart->currentRow() < 0)
        return;
    QString harfler = ui->Edit1->text();
    QString numaralar = ui->Edit2->text();
    // Example: double-clicking letters A and B, whose NO values are 1 and 2, leaves "A,B," in
    // Edit1 and "'1','2'," in Edit2.
    harfEkle(harfler, numaralar, sart->text(QStringLiteral("HARF")),
             sart->field(QStringLiteral("NO")));
    ui->Edit1->setText(harfler);
    ui->Edit2->setText(numaralar);
}

void TForm6::SpeedButton1Click()
{
    // Only the shown letters are checked. Edit2 is filled together with them by double-clicks and
    // cleared together with them by SpeedButton3.
    if (ui->Edit1->text().isEmpty()) {
        ui::dialogs().information(QStringLiteral("Şart Girmelisiniz"));
        return;
    }
    if (!kural->isActive() && !kural->open())
        return;
    if (!kural->append())
        return;
    kural->setField(QStringLiteral("YIL"), ui->YLL->value());
    kural->setField(QStringLiteral("BOLUMID"), ui->Label4->text());
    kural->setField(QStringLiteral("DERSNO"), ui->Label2->text());
    // The selected course in the course grid becomes the prerequisite course. With no selection it
    // is stored as null.
    const QVariant onceki = ders->isActive() && ders->currentRow() >= 0
        ? ders->field(QStringLiteral("DERSNO"))
        : QVariant();
    kural->setField(QStringLiteral("SDERSNO"), onceki);
    // The trailing comma is dropped, so "'1','2'," is stored as "'1','2'" and "A,B," as "A,B".
    kural->setField(QStringLiteral("SART"), sonKarakterSiz(ui->Edit2->text()));
    kural->setField(QStringLiteral("SARTA"), sonKarakterSiz(ui->Edit1->text()));
    kural->setField(QStringLiteral("SART1"), gecmeKosulu());
    kural->setField(QStringLiteral("SARTV"), sartTuru());
    // The edits keep their text after saving, so the next rule can reuse the same letters until
    // SpeedButton3 clears them.
    kural->post();
}

void TForm6::SpeedButton2Click()
{
    // Deletes the rule on the current row of the rules grid; without a current row nothing
    // happens.
    if (kural->isActive() && kural->currentRow() >= 0)
        kural->remove();
}

void TForm6::SpeedButton3Click()
{
    ui->Edit1->clear();
    ui->Edit2->clear();
}

void TForm6::RadioGroup2Click()
{
    showBanner();
    // The rules are reloaded for the new type, so the grid shows only rules of the chosen AND or
    // OR kind.
    openKural();
}

} // namespace zirud
