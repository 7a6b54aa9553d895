/*
 * Edits each department's document texts for the chosen type. Bol is a read-only list of the
 * user's active departments. Dip follows Bol's current row and holds that department's text row,
 * which the editors A1 and A2 show and write through the fields DIPTEXT1 and DIPTEXT2. A new row
 * takes the department key, and a post takes the main window's type or is refused. The signature
 * buttons open Form2 on one signature field and its width field of the same Dip row. SpeedItem1
 * lays out yzz from Dip.
 */
#include "DipBil01.h"
#include "ui_DipBil01.h"

#include "Belgeler.h"
#include "BicimCubugu.h"
#include "DataSet.h"
#include "DataSetPipeline.h"
#include "Dialogs.h"
#include "Kurallar.h"
#include "Navigator.h"
#include "ReportModel.h"
#include "RichTextBinder.h"
#include "SecClient.h"
#include "imza01.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>
#include <QTextEdit>

namespace dazevud {

namespace {

// The departments listed for the user (:Usr0) that are active; BOLNO is the faculty number and
// the department number, each two digits.
const QString BolSql = QStringLiteral(
    "select bolumsirano, lpad(fakno::text, 2, '0') || lpad(bolumno::text, 2, '0') as bolno,"
    " bolumadi from belvokogr.zirud"
    " where bolumsirano in (select k.bolumsirano from belvokogr.kullanicifak k where k.userno = :Usr0)"
    " and aktifpasif = 1 order by fakno, bolumno");

// The department's text row for the type.
const QString DipSql = QStringLiteral(
    "select e.*, e.rowid from belvokogr.bolumdiploma e where bolumsirano = :bolumsirano and tip = :tp");

} // namespace

TDipBil::TDipBil(QWidget *parent)
    : ui::Form(parent)
    , Bol(std::make_unique<data::DataSet>())
    , Dip(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TDipBil>())
{
    ui->setupUi(this);
    // The fonts are installed before the font set on the editors below is used.
    yaziTipleriniKur();
    // The Turkish text is typed at once, as the editor keeps the focus after every format action.
    setFocusOnShow(ui->A1);
    Sc = new shell::TSecClient(this);
    Sc->setObjectName(QStringLiteral("Sc"));

    Bol->setSql(BolSql);
    Bol->setReadOnly(true);
    Bol->setDisplayLabel(QStringLiteral("BOLNO"), QStringLiteral("Kod"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMADI"), QStringLiteral("Bölüm"));
    Dip->setSql(DipSql);
    Dip->setUpdateTable(QStringLiteral("belvokogr.bolumdiploma"));
    // Dip is re-read by BOLUMSIRANO whenever Bol's current row changes, so moving in the
    // department list brings up that department's text row.
    Dip->setMaster(Bol.get(), {QStringLiteral("BOLUMSIRANO")});
    // These hooks tie the data set's post and insert to the window: a false from DipBeforePost
    // stops the post.
    Dip->beforePost = [this](data::DataSet &) { return DipBeforePost(); };
    Dip->onNewRecord = [this](data::DataSet &) { DipNewRecord(); };

    data::linkGrid(ui->RxDBGrid2, Bol.get());
    listeSutunlari(ui->RxDBGrid2, Bol.get(), {QStringLiteral("BOLNO"), QStringLiteral("BOLUMADI")});
    ui->RxDBGrid2->verticalHeader()->setVisible(false);
    ui->RxDBGrid2->horizontalHeader()->setStretchLastSection(true);

    ui->OracleNavigator1->setDataSet(Dip.get());
    // There are no insert or delete buttons; the clerk can only edit, post, cancel or refresh a
    // row.
    ui->OracleNavigator1->setVisibleButtons(data::Navigator::Edit | data::Navigator::Post
                                            | data::Navigator::Cancel | data::Navigator::Refresh);

    const QFont yazi(QStringLiteral("Weidemann Bk BT"), 10);
    for (QTextEdit *e : {ui->A1, ui->A2})
        e->setFont(yazi);
    // New paragraphs in the English editor are centred by default; A1 keeps the editor's own
    // default.
    ui->A2->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    data::bindRichText(ui->A1, Dip.get(), QStringLiteral("DIPTEXT1"));
    data::bindRichText(ui->A2, Dip.get(), QStringLiteral("DIPTEXT2"));

    // The format bar acts only on A1; A2 gets no bar of its own.
    m_bicim = new BicimCubugu(BicimDugmeleri::of(*ui), ui->A1, this);

    // The built-in yzz layout reads Dip under the pipeline name "Dip", so it prints the row shown
    // in the editors.
    m_yzz = yerlesikSekil(QStringLiteral("yzz.xml"));
    m_yzz->setPipeline(QStringLiteral("Dip"), std::make_shared<report::DataSetPipeline>(Dip.get()));

    ui->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->SpeedButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(ui->SpeedItem1, &QToolButton::clicked, this, &TDipBil::SpeedItem1Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TDipBil::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TDipBil::SpeedButton2Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TDipBil::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TDipBil::SpeedButton4Click);
    connect(ui->SpeedButton5, &QToolButton::clicked, this, &TDipBil::SpeedButton5Click);
    connect(ui->SpeedButton7, &QToolButton::clicked, this, &TDipBil::SpeedButton7Click);
    // The window is widened to at least its size hint; its height is kept.
    resize(qMax(width(), sizeHint().width()), height());
}

TDipBil::~TDipBil() = default;

void TDipBil::setSession(data::Session *session)
{
    Bol->setSession(session);
    Dip->setSession(session);
}

QTextEdit *TDipBil::A1() const
{
    return ui->A1;
}

QTextEdit *TDipBil::A2() const
{
    return ui->A2;
}

data::Navigator *TDipBil::OracleNavigator1() const
{
    return ui->OracleNavigator1;
}

report::Report &TDipBil::yzz() const
{
    return *m_yzz;
}

void TDipBil::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // A spontaneous show, such as a restore from the window system, does not run FormShow again.
    if (!event->spontaneous())
        FormShow();
}

void TDipBil::FormShow()
{
    Sc->setActive(true);
}

void TDipBil::DipNewRecord()
{
    // The new row takes the key of the department selected in Bol, so it belongs to that
    // department.
    Dip->setField(QStringLiteral("BOLUMSIRANO"), Bol->field(QStringLiteral("BOLUMSIRANO")));
}

// The row takes the type chosen in the main window; a row without a type is never saved.
bool TDipBil::DipBeforePost()
{
    // With no anaTip callback the type is TipSecilmedi. Any negative type gets a warning, and the
    // false return stops the post with the row still being edited.
    const int tip = anaTip ? anaTip() : TipSecilmedi;
    if (tip < 0) {
        ui::dialogs().warning(QStringLiteral("Lütfen Belge Tipini Seçiniz.."));
        return false;
    }
    // The type is written into the row only just before it is saved, so the row holds the type
    // chosen at the moment of the post.
    Dip->setField(QStringLiteral("TIP"), tip);
    return true;
}

void TDipBil::SpeedItem1Click()
{
    // Goes to the screen with the print dialog flag on; the Cikis result is not used.
    belgeCikis(*m_yzz, false, true, this);
}

void TDipBil::SpeedButton5Click()
{
    m_bicim->tumunuKopyala();
}

void TDipBil::SpeedButton4Click()
{
    // Pastes into A1 whichever editor has the focus.
    ui->A1->paste();
}

void TDipBil::imzaAc(const QString &baslik, const QString &alan, const QString &genislik)
{
    // Form2 is a QPointer: with no editor set, or after the editor is destroyed, the button does
    // nothing.
    if (!Form2)
        return;
    Form2->setWindowTitle(baslik);
    // The editor is bound to the current Dip row's signature field and its width field; exec
    // blocks until it closes.
    Form2->bagla(Dip.get(), alan, genislik);
    Form2->exec();
}

void TDipBil::SpeedButton2Click()
{
    imzaAc(QStringLiteral("Dazevud Dekan İmza Tanımı"), QStringLiteral("DIPIMZA1"),
           QStringLiteral("DIPIMZA1W"));
}

void TDipBil::SpeedButton7Click()
{
    imzaAc(QStringLiteral("Dazevud Rektör İmza Tanımı"), QStringLiteral("DIPIMZA2"),
           QStringLiteral("DIPIMZA2W"));
}

void TDipBil::SpeedButton3Click()
{
    imzaAc(QStringLiteral("Dazevud Bakan İmza Tanımı"), QStringLiteral("DIPIMZA3"),
           QStringLiteral("DIPIMZA3W"));
}

void TDipBil::SpeedButton1Click()
{
    // Closes the dialog as accepted.
    done(QDialog::Accepted);
}

} // namespace dazevud
