/*
 * Defines the courses of one department and one year, or of all years, together with their
 * sections, pools and committees. Bol, the user's department list, is the master of Ders
 * (courses), Hav (pools of its faculty) and Kom (committees). Ders in turn drives Sb (sections),
 * and Kom drives KomDet, so moving in a master re-filters its details. The floating tool window Dt
 * holds the edits bound to the current course, and the open-year rule decides which of them are
 * enabled. FormShow sets the year, then opens each list only after its master has a current row.
 * The report buttons preview the course list or open a template in the layout designer.
 */
#include "DersTanim.h"
#include "ui_DersTanim.h"

#include "Binders.h"
#include "Convert.h"
#include "DataSet.h"
#include "DataSetPipeline.h"
#include "Dialogs.h"
#include "FormSupport.h"
#include "GridHeadings.h"
#include "Grids.h"
#include "Komite01.h"
#include "LayoutEditor.h"
#include "LogonScheme.h"
#include "Output.h"
#include "PageModel.h"
#include "Placement.h"
#include "PrgSecurity.h"
#include "Query.h"
#include "Raporlar.h"
#include "SecClient.h"
#include "Session.h"
#include "Template.h"
#include "ToolWindow.h"
#include "Unit8.h"
#include "YeniDers01.h"
#include "ZirudRules.h"
#include "sart.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QScreen>
#include <QStyle>
#include <QShowEvent>

namespace zirud {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlDers = "Select E.*,E.RowId from BelVokOgr.TDers E "
                            "  where bolumsirano = :bolumsirano And "
                            "        Yil between :AYL and :BYL "
                            "Order By Donem,DersNo,Yil ";
// Pools meant for every faculty (Genel=1) plus those of faculty :FN, which setupDataSets binds to
// Bol's FAKNO.
const char *const SqlHav = "Select * From BelvokOgr.DersHavuzu "
                           "  Where Genel=1 Or Fakno=:FN "
                           "  Order By HavuzNo";
// Committees of one department, by number.
const char *const SqlKom = "Select E.*,E.RowId From BelvokOgr.TKomite E "
                           "where bolumsirano = :bolumsirano "
                           "Order By KomiteNo";
// Both keys come from the current committee row, so details never mix departments that share a
// committee number.
const char *const SqlKomDet = "Select E.*,E.RowId From BelvokOgr.TKomiteDetay E "
                              "  where komiteno = :komiteno and bolumsirano = :bolumsirano";
// Sections of one course in one year; Ders's DERSNO and YIL fill both parameters.
const char *const SqlSb = "Select e.*,e.rowid from belvokogr.sube e "
                          "  where dersno = :dersno and yil = :yil "
                          "Order By SubeNo";
// Academic staff only. ADS joins title, first name and surname and is the text shown in the
// instructor lookup beside SICIL.
const char *const SqlPer = "Select E.*,F.UnvanAdi||' '||E.AD||' '||E.SOYAD ADS "
                           "from PerBelvok.Personel E,PerBelvok.Unvan F "
                           "  Where Akademik_idari=1 And "
                           "        E.UnvanNo=F.UnvanNo "
                           "Order By Sicil";
// Gives each new committee its number, taken in Kom's onNewRecord.
const char *const SqlKomiteNo = "select nextval('belvokogr.komite_seq')";

// Fixed title of the designer window, also used as the caption of template load errors.
const char *const DesignerCaption = "ReportBuilder";

// The course grid's columns by the colour rule's numbering.
int dersColumn(const QString &field)
{
    // Positions 1 to 7 in this list are the course grid's column numbers for the colour rule.
    static const QStringList cols = { "yil", "donem", "dersno", "adi", "name", "havuzno",
                                      "komiteno" };
    // Matched case-insensitively, and a field outside the list gives 0 (indexOf's -1 plus 1). For
    // example, "DersNo" becomes 3 and "BOLNO" becomes 0.
    return int(cols.indexOf(field.toLower())) + 1;
}

} // namespace

// Sc and Per are children of the window. The six data sets and the generated ui are owned through
// unique_ptr.
TDerTan::TDerTan(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , Ders(std::make_unique<data::DataSet>())
    , Sb(std::make_unique<data::DataSet>())
    , Hav(std::make_unique<data::DataSet>())
    , Kom(std::make_unique<data::DataSet>())
    , KomDet(std::make_unique<data::DataSet>())
    , Per(new PagedList(this))
    , ui(std::make_unique<Ui::TDerTan>())
{
    // Must come first, because every step below reaches the designer's widgets through ui.
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    // The year is chosen first; typing never lands in the section's instructor list.
    setFocusOnShow(ui->YLL);
    // Data sets get their SQL, masters and defaults before the grids and edits are attached to
    // them.
    setupDataSets();
    setupGrids();
    bindToolWindow();

    // The tool window floats over the window, starts hidden and goes with it.
    ui::makeToolWindow(ui->Dt, this);
    // Sized to its contents once, before it is first placed by SpeedButton6Click.
    ui->Dt->adjustSize();

    setGlyph(ui->SpeedButton6, QStyle::SP_FileDialogDetailedView);
    setGlyph(ui->SpeedButton7, QStyle::SP_FileDialogContentsView);
    setGlyph(ui->SpeedButton8, QStyle::SP_FileDialogInfoView);
    setGlyph(ui->SpeedButton9, QStyle::SP_DirIcon);
    // This button's glyph is drawn at 16 pixels.
    setGlyph(ui->SpeedButton3, QStyle::SP_FileDialogListView, 16);
    // Pairs each large button with its label. The window and Panel1 are the areas that reset them.
    m_hover = new HoverLabels(this);
    m_hover->add(ui->SpeedButton6, ui->Label6);
    m_hover->add(ui->SpeedButton7, ui->Label7);
    m_hover->add(ui->SpeedButton8, ui->Label8);
    m_hover->add(ui->SpeedButton9, ui->Label9);
    m_hover->addResetArea(this);
    m_hover->addResetArea(ui->Panel1);
    // Hints from this window and from the tool window Dt appear in the status bar Sb.
    showHintsIn(this, ui->Sb, { ui->Dt });

    Rep01 = new report::LayoutEditor(this);
    Rep01->setObjectName(QStringLiteral("Rep01"));
    Rep01->setWindowModality(Qt::ApplicationModal);
    // Every title change runs Rep01Changed, which restores the fixed caption and the modified
    // mark.
    connect(Rep01, &QWidget::windowTitleChanged, this, &TDerTan::Rep01Changed);
    // Run once so the designer carries its caption before it is ever shown.
    Rep01Changed();
    QString error;
    // The built-in layout lets the preview work before any template has been loaded.
    report::loadBuiltInLayout(Rep, QString::fromLatin1(DersListeYerlesik), &error);
    // ppDBPipeline1 feeds the report every row of Ders.
    Rep.setPipeline(QStringLiteral("ppDBPipeline1"),
                    std::make_shared<report::DataSetPipeline>(Ders.get()));
    // ppDBPipeline2 feeds it only Bol's current row, the department heading.
    Rep.setPipeline(QStringLiteral("ppDBPipeline2"), std::make_shared<report::CurrentRowPipeline>(Bol.get()));

    // A new year in the box narrows the course range to that year unless all years are chosen.
    connect(ui->YLL, &QSpinBox::valueChanged, this, &TDerTan::YLLChange);
    connect(ui->YL1, &QCheckBox::toggled, this, &TDerTan::YL1Click);
    connect(ui->tsDBGrid2, &QTableView::doubleClicked, this, &TDerTan::tsDBGrid2DblClick);
    // The navigation buttons act on Ders directly.
    connect(ui->LMDDBSpeedButton1, &QToolButton::clicked, this, [this] { Ders->first(); });
    connect(ui->LMDDBSpeedButton2, &QToolButton::clicked, this, [this] { Ders->prior(); });
    connect(ui->LMDDBSpeedButton5, &QToolButton::clicked, this, [this] { Ders->next(); });
    connect(ui->LMDDBSpeedButton6, &QToolButton::clicked, this, [this] { Ders->last(); });
    connect(ui->LMDDBSpeedButton3, &QToolButton::clicked, this, &TDerTan::LMDDBSpeedButton3Click);
    connect(ui->LMDDBSpeedButton7, &QToolButton::clicked, this, [this] {
        // Asks for confirmation only when there is a current course to delete.
        if (Ders->isActive() && Ders->currentRow() >= 0
            && ui::dialogs().question(QStringLiteral("Kayıt silinsin mi?")))
            Ders->remove();
    });
    connect(ui->LMDDBSpeedButton4, &QToolButton::clicked, this, [this] { Ders->post(); });
    connect(ui->LMDDBSpeedButton8, &QToolButton::clicked, this, [this] { Ders->cancel(); });
    connect(ui->LMDDBSpeedButton9, &QToolButton::clicked, this, [this] { Ders->refresh(); });
    // Adds a section to the current course.
    connect(ui->LMDDBSpeedButton10, &QToolButton::clicked, this,
            &TDerTan::LMDDBSpeedButton10Click);
    connect(ui->LMDDBSpeedButton11, &QToolButton::clicked, this, [this] { Sb->post(); });
    connect(ui->LMDDBSpeedButton12, &QToolButton::clicked, this, [this] { Sb->cancel(); });
    connect(ui->LMDDBSpeedButton13, &QToolButton::clicked, this, [this] {
        // Same confirmation as for courses, applied to the current section.
        if (Sb->isActive() && Sb->currentRow() >= 0
            && ui::dialogs().question(QStringLiteral("Kayıt silinsin mi?")))
            Sb->remove();
    });
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TDerTan::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TDerTan::SpeedButton2Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TDerTan::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TDerTan::SpeedButton4Click);
    connect(ui->SpeedButton5, &QToolButton::clicked, this, &TDerTan::SpeedButton5Click);
    connect(ui->SpeedButton6, &QToolButton::clicked, this, &TDerTan::SpeedButton6Click);
    connect(ui->SpeedButton7, &QToolButton::clicked, this, &TDerTan::SpeedButton7Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TDerTan::SpeedButton8Click);
    connect(ui->SpeedButton9, &QToolButton::clicked, this, &TDerTan::SpeedButton9Click);
    // Each move to another course re-applies the open-year rule to the tool window.
    connect(Ders.get(), &data::DataSet::currentRowChanged, this, &TDerTan::AcikYilKurali);
}

TDerTan::~TDerTan() = default;

void TDerTan::setupDataSets()
{
    setupBol(*Bol);
    Ders->setSql(QString::fromUtf8(SqlDers));
    // Ders follows the current department: Bol's BOLUMSIRANO fills :bolumsirano.
    Ders->setMaster(Bol.get(), { "BOLUMSIRANO" }, { "bolumsirano" });
    Ders->setRequired(QStringLiteral("YIL"), true);
    Ders->setRequired(QStringLiteral("DERSNO"), true);
    Ders->setRequired(QStringLiteral("BOLNO"), true);
    Ders->onNewRecord = [this](data::DataSet &ds) {
        // A new course takes the current department's key so it stays inside its own filter.
        ds.setField(QStringLiteral("BOLUMSIRANO"), Bol->field(QStringLiteral("BOLUMSIRANO")));
    };
    Sb->setSql(QString::fromUtf8(SqlSb));
    // The current course's DERSNO and YIL select its sections.
    Sb->setMaster(Ders.get(), { "DERSNO", "YIL" }, { "dersno", "yil" });
    for (const char *f : { "DERSNO", "YIL", "SUBENO", "MAXKISI", "BIRSUBE" })
        Sb->setRequired(QLatin1String(f), true);
    // A new section copies the course keys and starts from fixed defaults: -1.0 in the four GN/BUT
    // fields, ten zeros in FLAG, 40 and 1 for the midterm fields, and 0 in KILIT.
    Sb->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("DERSNO"), Ders->field(QStringLiteral("DERSNO")));
        ds.setField(QStringLiteral("YIL"), Ders->field(QStringLiteral("YIL")));
        for (const char *f : { "GN_AO", "GN_SS", "BUT_AO", "BUT_SS" })
            ds.setField(QLatin1String(f), -1.0);
        ds.setField(QStringLiteral("FLAG"), QStringLiteral("0000000000"));
        ds.setField(QStringLiteral("VIZEKATKISI"), 40);
        ds.setField(QStringLiteral("VIZESAYISI"), 1);
        ds.setField(QStringLiteral("KILIT"), 0);
    };
    // The pool list follows the chosen department's faculty.
    Hav->setSql(QString::fromUtf8(SqlHav));
    // Pools are only picked from here, never edited.
    Hav->setReadOnly(true);
    Hav->setMaster(Bol.get(), { "FAKNO" }, { "FN" });
    Kom->setSql(QString::fromUtf8(SqlKom));
    Kom->setMaster(Bol.get(), { "BOLUMSIRANO" }, { "bolumsirano" });
    Kom->setRequired(QStringLiteral("BOLUMSIRANO"), true);
    Kom->onNewRecord = [this](data::DataSet &ds) {
        // Runs on m_session, so setSession must have been called before a committee is inserted.
        data::Query q(m_session, QString::fromLatin1(SqlKomiteNo));
        // When the query fails or returns no row, KOMITENO is left as it was.
        if (q.exec() && q.next())
            ds.setField(QStringLiteral("KOMITENO"), q.value(0));
        ds.setField(QStringLiteral("BOLUMSIRANO"), Bol->field(QStringLiteral("BOLUMSIRANO")));
    };
    KomDet->setSql(QString::fromUtf8(SqlKomDet));
    KomDet->setMaster(Kom.get(), { "KOMITENO", "BOLUMSIRANO" }, { "komiteno", "bolumsirano" });
    // Details take both keys from the committee row they are added under.
    KomDet->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("KOMITENO"), Kom->field(QStringLiteral("KOMITENO")));
        ds.setField(QStringLiteral("BOLUMSIRANO"), Kom->field(QStringLiteral("BOLUMSIRANO")));
    };
    Per->setSql(QString::fromUtf8(SqlPer));
    Per->setFields(QStringLiteral("SICIL"), QStringLiteral("ADS"));
    // Staff rows are read in portions of 50.
    Per->setPortion(50);
}

void TDerTan::setupGrids()
{
    showBolGrid(ui->tsDBGrid1, Bol.get());

    // The two forms hold the same three bytes in reverse order; the dollar form lists blue first.
    const QColor gridColour(0xE2, 0xD8, 0xCB); // $00CBD8E2
    showColumns(ui->tsDBGrid2, Ders.get(),
                { { QStringLiteral("YIL"), QStringLiteral("Yıl"), 44 },
                  { QStringLiteral("DONEM"), QStringLiteral("Dön"), 36 },
                  { QStringLiteral("DERSNO"), QStringLiteral("Ders NO"), 70 },
                  { QStringLiteral("ADI"), QStringLiteral("Ders ADI"), 300 },
                  { QStringLiteral("NAME"), QString(), 300 },
                  { QStringLiteral("HAVUZNO"), QStringLiteral("Havuz"), 50 },
                  { QStringLiteral("KOMITENO"), QStringLiteral("Komite"), 54 } });
    setListMode(ui->tsDBGrid2);
    setGridColour(ui->tsDBGrid2, gridColour);
    // Rows are at least 16 pixels high, or the font height plus 2 when that is larger.
    ui->tsDBGrid2->verticalHeader()->setDefaultSectionSize(qMax(16, fontMetrics().height() + 2));
    m_dersCells = new CellDelegate(ui->tsDBGrid2);
    m_dersCells->background = [this](const QModelIndex &index) {
        // Each cell's background comes from its column name and its row's fields through
        // dersHucresi.
        return dersHucresi(index.row(), Ders->fieldName(index.column()));
    };
    ui->tsDBGrid2->setItemDelegate(m_dersCells);

    showColumns(ui->tsDBGrid3, Sb.get(),
                { { QStringLiteral("SUBENO"), QStringLiteral("Şube"), 44 },
                  { QStringLiteral("VIZEKATKISI"), QStringLiteral("Vize Katkısı"), 0 },
                  { QStringLiteral("VIZESAYISI"), QStringLiteral("Vize Sayısı"), 0 },
                  { QStringLiteral("MAXKISI"), QStringLiteral("Max Kayıt"), 170 },
                  { QStringLiteral("MAXDURUM"), QStringLiteral("Max Durumu"), 270 },
                  { QStringLiteral("NEXTDERS"), QStringLiteral("Alternatif Ders NO"), 0 },
                  { QStringLiteral("SICILNO"), QStringLiteral("Sicil"), 60 },
                  { QStringLiteral("BIRDERS"), QStringLiteral("Birleşecek DersNO"), 0 },
                  { QStringLiteral("BIRSUBE"), QStringLiteral("Şb. NO"), 0 },
                  { QStringLiteral("UCRETTIP"), QStringLiteral("Ücret Tipi"), 300 },
                  { QStringLiteral("UCRETORAN"), QStringLiteral("TeorikÜcret ORAN%"), 0 },
                  { QStringLiteral("UCRETORANPR"), QStringLiteral("PratikÜcret  ORAN %"), 0 } });
    setListMode(ui->tsDBGrid3, false);
    // The section list takes the room the screen has for its many columns.
    ui::roomForColumns(ui->tsDBGrid3);
    setGridColour(ui->tsDBGrid3, gridColour);
    m_subeCells = new CellDelegate(ui->tsDBGrid3);
    // The MAXKISI, MAXDURUM and UCRETTIP cells show a text from each list in place of the stored
    // value.
    m_subeCells->setValueList(QStringLiteral("MAXKISI"), maxKisiMetinleri(), maxKisiDegerleri(),
                              true);
    m_subeCells->setValueList(QStringLiteral("MAXDURUM"), maxDurumMetinleri(),
                              maxDurumDegerleri());
    m_subeCells->setValueList(QStringLiteral("UCRETTIP"), ucretTipMetinleri(),
                              ucretTipDegerleri());
    ui->tsDBGrid3->setItemDelegate(m_subeCells);
    // The instructor combo writes the chosen SICIL into the current section's SICILNO and offers
    // the rows of Per.
    new PagedLookupBinder(ui->RxDBLookupCombo1, Sb.get(), QStringLiteral("SICILNO"), Per);
}

void TDerTan::bindToolWindow()
{
    data::DataSet *d = Ders.get();
    // The year field takes only whole numbers from 0 to 9999.
    ui->LMDDBEdit1->setValidator(new QIntValidator(0, 9999, ui->LMDDBEdit1));
    data::bindLineEdit(ui->LMDDBEdit1, d, QStringLiteral("YIL"));
    data::bindSpinBox(ui->LMDDBSpinEdit1, d, QStringLiteral("DONEM"));
    data::bindLineEdit(ui->LMDDBEdit2, d, QStringLiteral("DERSNO"));
    data::bindLineEdit(ui->LMDDBEdit4, d, QStringLiteral("ADI"));
    data::bindLineEdit(ui->LMDDBEdit5, d, QStringLiteral("NAME"));
    data::bindDoubleSpinBox(ui->LMDDBEdit3, d, QStringLiteral("TEORIK"));
    data::bindDoubleSpinBox(ui->LMDDBEdit6, d, QStringLiteral("PRATIK"));
    data::bindDoubleSpinBox(ui->LMDDBEdit7, d, QStringLiteral("ECTS"));
    data::bindLookupComboBox(ui->RxDBLookupCombo2, d, QStringLiteral("HAVUZNO"), Hav.get(),
                             QStringLiteral("HAVUZNO"), QStringLiteral("HAVUZADI"));
    // Shows the raw pool number beside the pool lookup, not editable.
    data::bindLineEdit(ui->DBEdit1, d, QStringLiteral("HAVUZNO"))->setReadOnly(true);
    data::bindLookupComboBox(ui->RxDBLookupCombo3, d, QStringLiteral("KOMITENO"), Kom.get(),
                             QStringLiteral("KOMITENO"), QStringLiteral("KOMITEADI"));
    data::bindComboBox(ui->RxDBComboBox1, d, QStringLiteral("DERSTIPI"), dersTipiMetinleri(),
                       dersTipiDegerleri());
    data::bindComboBox(ui->RxDBComboBox2, d, QStringLiteral("MUFTIP"), mufredatMetinleri(),
                       mufredatDegerleri());
    data::bindCheckBox(ui->DBCheckBox1, d, QStringLiteral("BDSUYGULA"));
    data::bindCheckBox(ui->DBCheckBox2, d, QStringLiteral("YAZOKULU"));
    data::bindCheckBox(ui->DBCheckBox3, d, QStringLiteral("KILIT"));
    data::bindCheckBox(ui->DBCheckBox4, d, QStringLiteral("DURUMU"));
    data::bindCheckBox(ui->DBCheckBox5, d, QStringLiteral("YILDONEM"));
}

// Also kept in m_session for the committee number query and for the dialogs opened by SpeedButton8
// and SpeedButton9.
void TDerTan::setSession(data::Session *session)
{
    m_session = session;
    for (data::DataSet *ds : { Bol.get(), Ders.get(), Sb.get(), Hav.get(), Kom.get(),
                               KomDet.get() })
        ds->setSession(session);
    Per->setSession(session);
}

data::Session *TDerTan::session() const
{
    return m_session;
}

shell::TPrgSecurity *TDerTan::Sec() const
{
    // Comes from Sc, so it can be null; FormShow treats that case as user 0.
    return Sc->Security();
}

QWidget *TDerTan::Dt() const
{
    return ui->Dt;
}

QStatusBar *TDerTan::statusBar() const
{
    return ui->Sb;
}

void TDerTan::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Shows from the window system, such as a restore from minimised, do not run FormShow again.
    if (!event->spontaneous())
        FormShow();
}

void TDerTan::FormShow()
{
    // 1.-2. The default year and the year box; both set the year range.
    {
        // setValue would call YLLChange only when the value differs. Blocking it and calling
        // YLLChange explicitly makes the range step run exactly once.
        const QSignalBlocker block(ui->YLL);
        ui->YLL->setValue(dersTanimYili(QDate::currentDate()));
    }
    YLLChange();
    // Unchecking emits toggled, and YL1Click then resets the range to the single year.
    if (ui->YL1->isChecked())
        ui->YL1->setChecked(false);
    // 3.
    Sc->setActive(true);
    // 4. A list read for another user is read again.
    const int user = Sec() ? Sec()->UserNo() : 0;
    Bol->setVariable(QStringLiteral("USRN"), user);
    // m_bolUser records whose department list is loaded, so a logon as another user re-reads it
    // while the same user keeps the open list.
    if (!Bol->isActive() || m_bolUser != user) {
        openBolFor(*Bol, Sec());
        m_bolUser = user;
    }
    // 5.
    const int yil = ui->YLL->value();
    Ders->setVariable(QStringLiteral("AYL"), yil);
    Ders->setVariable(QStringLiteral("BYL"), yil);
    // Opened only once a department is current, since the courses take its key.
    if (!Ders->isActive() && Bol->currentRow() >= 0)
        Ders->open();
    // 6.
    for (data::DataSet *ds : { Hav.get(), Kom.get(), KomDet.get(), Sb.get() })
        if (!ds->isActive() && ds->master() && ds->master()->currentRow() >= 0)
            ds->open();
    // Per has no master and is opened on its own.
    if (!Per->isActive())
        Per->open();
    // Applies the rule to whichever course is current after the lists have opened.
    AcikYilKurali();
}

void TDerTan::YLLChange()
{
    // With all years chosen, the year box does not narrow the range.
    if (!ui->YL1->isChecked()) {
        Ders->setVariable(QStringLiteral("AYL"), ui->YLL->value());
        Ders->setVariable(QStringLiteral("BYL"), ui->YLL->value());
    }
    AcikYilKurali();
}

void TDerTan::YL1Click()
{
    if (ui->YL1->isChecked()) {
        // The range 1900 to 3000 is wide enough to take in every course year.
        Ders->setVariable(QStringLiteral("AYL"), 1900);
        Ders->setVariable(QStringLiteral("BYL"), 3000);
    } else {
        Ders->setVariable(QStringLiteral("AYL"), ui->YLL->value());
        Ders->setVariable(QStringLiteral("BYL"), ui->YLL->value());
    }
}

bool TDerTan::granted(int right) const
{
    // Checks right numbers such as 17 (credits) and 18 (term) against the rights applied through
    // Sc.
    return shell::TConvert::grants(Sc->appliedRights(), right);
}

void TDerTan::setCreditsEnabled(bool enabled)
{
    // These are the TEORIK, PRATIK and ECTS edits.
    for (QWidget *w : std::initializer_list<QWidget *>{ ui->LMDDBEdit3, ui->LMDDBEdit6, ui->LMDDBEdit7 })
        w->setEnabled(enabled);
}

// The open-year rule: credits and term only on the open year's rows. On an existing course
// it only takes away what rights 17 and 18 give; a course being inserted follows the rule.
void TDerTan::AcikYilKurali()
{
    const bool yeni = Ders->state() == data::DataSet::Insert;
    // Only the current row counts; with no row or a closed list, everything below is disabled.
    const bool acik = Ders->isActive() && Ders->currentRow() >= 0
        && acikYil(Ders->field(QStringLiteral("YIL")));
    // For an open-year row, credits are enabled when it is being inserted or right 17 is granted;
    // a closed-year row disables them in any case. For example, an existing open-year row without
    // right 17 gets no credit edits.
    setCreditsEnabled(acik && (yeni || granted(17)));
    ui->LMDDBSpinEdit1->setEnabled(acik && (yeni || granted(18)));
}

QColor TDerTan::dersHucresi(int row, const QString &field) const
{
    // The cell colour depends on the column's position from dersColumn and on the row's DONEM,
    // KOMITENO, HAVUZNO and DURUMU.
    return dersHucreRengi(dersColumn(field), Ders->value(row, QStringLiteral("DONEM")),
                          Ders->value(row, QStringLiteral("KOMITENO")),
                          Ders->value(row, QStringLiteral("HAVUZNO")),
                          Ders->value(row, QStringLiteral("DURUMU")));
}

void TDerTan::tsDBGrid2DblClick()
{
    // Nothing opens unless the editor exists and the current course could be put in edit.
    if (!YeniDers || !Ders->isActive() || Ders->currentRow() < 0 || !Ders->edit())
        return;
    // Tells YeniDers it is editing an existing course rather than adding one.
    YeniKayit = false;
    YeniDers->exec();
    // Whatever is in the row when YeniDers closes is posted.
    Ders->post();
}

void TDerTan::LMDDBSpeedButton3Click()
{
    if (!Ders->isActive())
        return;
    // Prepared on the row that was current.
    if (Ders->currentRow() >= 0 && acikYil(Ders->field(QStringLiteral("YIL")))) {
        ui->LMDDBEdit1->setEnabled(true);
        ui->LMDDBEdit5->setEnabled(true);
        setCreditsEnabled(granted(17));
        ui->LMDDBEdit4->setEnabled(false);
    } else {
        setCreditsEnabled(false);
        ui->LMDDBSpinEdit1->setEnabled(false);
    }
    YeniKayit = true;
    // When insert is refused, no defaults are set and YeniDers is not opened.
    if (!Ders->insert())
        return;
    Ders->setField(QStringLiteral("FAKNO"), Bol->field(QStringLiteral("FAKNO")));
    // BOLNO is required, so it is filled from the department's BOLUMNO; committee and pool start
    // empty.
    Ders->setField(QStringLiteral("BOLNO"), Bol->field(QStringLiteral("BOLUMNO")));
    Ders->setField(QStringLiteral("KOMITENO"), QVariant());
    Ders->setField(QStringLiteral("HAVUZNO"), QVariant());
    Ders->setField(QStringLiteral("DURUMU"), 1);
    Ders->setField(QStringLiteral("YILDONEM"), 0);
    Ders->setField(QStringLiteral("BDSUYGULA"), 1);
    Ders->setField(QStringLiteral("KILIT"), 0);
    Ders->setField(QStringLiteral("DERSTIPI"), 0);
    // The term stays editable while YeniDers fills the new course. AcikYilKurali then applies the
    // rule to the row it leaves.
    ui->LMDDBSpinEdit1->setEnabled(true);
    if (YeniDers)
        YeniDers->exec();
    AcikYilKurali();
}

void TDerTan::LMDDBSpeedButton10Click()
{
    if (Sb->isActive())
        Sb->insert();
}

void TDerTan::SpeedButton6Click()
{
    if (ui->Dt->isHidden()) {
        // First shown over the window's right-hand side, below the large buttons and above
        // the bottom panel; beside the window where the screen has room for it there.
        if (!m_dtPlaced && isVisible()) {
            m_dtPlaced = true;
            const QRect self = ui::screenRect(this);
            const QRect room = ui::screenRoom(this);
            const QSize frame = ui::frameSize(ui->Dt);
            const int top = ui::screenRect(ui->tsDBGrid2).top();
            // The candidates are just right of the window, flush with the window's right edge, and
            // flush with the screen's right edge. With the window ending at x=1000 and a 300-wide
            // frame, they start at x=1001, 701 and room.right()-299, all level with the course
            // grid.
            const QList<QPoint> tries = { QPoint(self.right() + 1, top),
                                          QPoint(self.right() + 1 - frame.width(), top),
                                          QPoint(room.right() + 1 - frame.width(), top) };
            // clearPlace picks a position inside the available room that avoids Panel1 and Panel2.
            ui::moveFrameTo(ui->Dt,
                            ui::clearPlace(frame, room, tries,
                                           { ui::screenRect(ui->Panel1), ui::screenRect(ui->Panel2) }));
        }
        ui->Dt->show();
        ui->Dt->raise();
        ui->LMDDBEdit1->setFocus();
    } else {
        ui->Dt->hide();
    }
    // Applied on both show and hide: the name, term and course number edits are locked and the
    // English name edit is open.
    ui->LMDDBEdit4->setEnabled(false);
    ui->LMDDBEdit5->setEnabled(true);
    ui->LMDDBSpinEdit1->setEnabled(false);
    ui->LMDDBEdit2->setEnabled(false);
    const bool row = Ders->isActive() && Ders->currentRow() >= 0;
    // With no current row the year counts as open, so only right 17 or an insert decides;
    // acikYaDaBos also accepts an empty year.
    const bool acik = !row || acikYaDaBos(Ders->field(QStringLiteral("YIL")));
    setCreditsEnabled(acik && (Ders->state() == data::DataSet::Insert || granted(17)));
}

void TDerTan::SpeedButton8Click()
{
    if (!Form6)
        return;
    // Form6 gets this window's rights, session and the current course's number, name and
    // department key before it opens.
    Form6->Sc->setSecurity(Sec());
    Form6->setSession(m_session);
    Form6->setCourse(Ders->text(QStringLiteral("DERSNO")), Ders->text(QStringLiteral("ADI")),
                     Ders->text(QStringLiteral("BOLUMSIRANO")));
    Form6->exec();
}

void TDerTan::SpeedButton9Click()
{
    if (!Form8)
        return;
    Form8->Sc->setSecurity(Sec());
    Form8->setSession(m_session);
    // The session's user name in ASCII upper case, or empty without a session, plus the course's
    // faculty.
    Form8->prepare(shell::asciiUpper(m_session ? m_session->userName() : QString()),
                   Ders->text(QStringLiteral("FAKNO")));
    Form8->exec();
}

void TDerTan::SpeedButton1Click()
{
    if (!Komi)
        return;
    Komi->exec();
    // Re-read so committees added in the dialog appear in the committee lookup.
    Kom->refresh();
}

void TDerTan::SpeedButton7Click()
{
    // Once the designer has been opened, its layout, saved or not, replaces the report's before
    // the preview.
    if (m_designerOpened)
        Rep.replaceLayout(Rep01->report());
    const report::PageModel model = report::layout(Rep);
    report::preview(model, this);
}

void TDerTan::SpeedButton3Click()
{
    // The template file is found without regard to case.
    const QString file = report::findFileNoCase(QString::fromLatin1(DersListeSablonu));
    QString error;
    if (!report::loadTemplate(Rep, file, &error)) {
        ui::dialogs().error(error, QString::fromLatin1(DesignerCaption));
        return;
    }
    m_designerOpened = true;
    QStringList fields;
    // The designer is offered the course fields in upper case.
    for (int c = 0; c < Ders->fieldCount(); ++c)
        fields << Ders->fieldName(c).toUpper();
    Rep01->setFieldNames(fields);
    Rep01->setReport(Rep, file);
    // Centred on the available area of its own screen.
    if (const QScreen *screen = Rep01->screen())
        Rep01->move(screen->availableGeometry().center() - Rep01->rect().center());
    Rep01->show();
    Rep01->raise();
    Rep01->activateWindow();
}

// The designer keeps its own caption; unsaved changes are marked the usual way.
void TDerTan::Rep01Changed()
{
    const QString caption = QString::fromLatin1(DesignerCaption);
    // Puts the caption back when the designer changes it. The resulting signal finds the title
    // equal, so the two calls do not loop.
    if (Rep01->windowTitle() != caption)
        Rep01->setWindowTitle(caption);
    // The modified flag mirrors the designer's own.
    Rep01->setWindowModified(Rep01->isModified());
}

void TDerTan::SpeedButton2Click()
{
    accept();
}

void TDerTan::SpeedButton4Click()
{
    // Clears the current course's committee; the lookup combo then shows none.
    if (Ders->isActive() && Ders->currentRow() >= 0)
        Ders->setField(QStringLiteral("KOMITENO"), QVariant());
}

void TDerTan::SpeedButton5Click()
{
    // Clears the current course's pool; the lookup combo and the read-only number then show none.
    if (Ders->isActive() && Ders->currentRow() >= 0)
        Ders->setField(QStringLiteral("HAVUZNO"), QVariant());
}

} // namespace zirud
