/*
 * Student course record window. OgrenciKontrol checks a typed number through database functions,
 * opens the student row and his registrations, and fills the header, grid and bound editors. Other
 * buttons act on the loaded student or the current registration. The grid shows OgrDers, a detail
 * of Ogr, or YadamDers, a restricted list opened by number. bindShownList moves the grid, score
 * editors and committee and preparatory details to whichever list m_shown holds. HarfModu,
 * OgrHarfTipi, FotoGoster, NotRenkli and m_confirmed carry state between calls. Other windows are
 * reached through callbacks that may be unset.
 */
#include "Ders01.h"
#include "ui_Ders01.h"

#include "Binders.h"
#include "DataSet.h"
#include "DersRules.h"
#include "Dialogs.h"
#include "Navigator.h"
#include "Placement.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Session.h"
#include "Settings.h"
#include "ToolWindow.h"

#include <QButtonGroup>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QImageReader>
#include <QLocale>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlOgr = "Select e.*,e.rowid from BelvokOgr.TOgrenci e Where OgrNo=:OgN";
const char *const SqlFot = "Select a.*,a.rowid from BelvokOgr.Fotograf a "
                           "where ogrno = :ogrno";
const char *const SqlDiploma = "select E.*,E.RowId From BelvokOgr.Dazevud E "
                               "where ogrno = :ogrno";
const char *const SqlDersDurumTip = "select * from belvokogr.dersdurumtip";
const char *const SqlUniversiteler = "select * from belvokogr.universiteler "
                                     "order by kod";
// Shared select list of both registration queries. :HTip chooses the letter table for HRR. The
// CASE columns turn lock flags into "*" marks, which dersRowEditable and dersLockSwitchValue read
// back as text.
#define DERS_LIST_COLUMNS                                                                          \
    "Select E.*,E.RowId,F.Adi,F.KomiteNo,F.HavuzNo,F.Donem,F.Kilit DERSKILIT,"                      \
    "CASE E.DersTipi WHEN 0 THEN ' ' WHEN 1 THEN 'K' WHEN 2 THEN 'H' WHEN 3 THEN 'O' "              \
    "WHEN 4 THEN '=' WHEN 5 THEN 'S' END DT,"                                                      \
    "OgrPack.Harflendir(E.Harf,:HTip) HRR,"                                                        \
    "CASE E.Kilit WHEN 0 THEN ' ' WHEN 1 THEN '*' END NKILIT,"                                      \
    "CASE F.Kilit WHEN 0 THEN ' ' WHEN 1 THEN '*' END DKILIT,"                                      \
    "CASE OgrPack.SubeKilitDurumu(E.DersNo,E.Yil,E.SubeNo) WHEN 0 THEN ' ' WHEN 1 THEN '*' END "    \
    "SKILIT "                                                                                      \
    "from BelvokOgr.TDersKaydi E,BelvokOgr.Tders F "
const char *const SqlOgrDers = DERS_LIST_COLUMNS
    "where E.ogrno = :ogrno And "
    "E.Yil Between :Y1 and :Y2 And "
    "F.DersNo     = E.DersNo And "
    "F.Yil        = E.Yil "
    "Order By F.Donem,E.DersNO,E.Yil";
const char *const SqlKomDet =
    "Select e.*,e.rowid,f.dersadi from BelvokOgr.TKomiteKaydi e,BelvokOgr.TKomiteDetay f "
    "where ogrno = :ogrno and e.dersno = :dersno and yil = :yil and "
    "(e.komiteno=f.komiteno and e.komdersno=f.dersno) "
    "Order By KomDersNo";
const char *const SqlOzelNot = "Select E.*,E.RowId From BelvokOgr.OzelNot E "
                               "where ogrno = :ogrno";
const char *const SqlHzr =
    "Select E.*,E.RowId,"
    "CASE Tip WHEN 1 THEN 'Quiz' WHEN 2 THEN 'Vize' WHEN 3 THEN 'Final' WHEN 11 THEN 'Quiz Ort.' "
    "WHEN 12 THEN 'Vize Ort.' WHEN 13 THEN 'Final Ort.' END ACK "
    "from BelvokOgr.THazirlik e "
    "where ogrno = :ogrno and dersno = :dersno and yil = :yil "
    "order by Tip,quizno";
// The same columns as SqlOgrDers, but only courses with type 21 or pool 7, and bound by :OGNO
// rather than through a master link.
const char *const SqlYadamDers = DERS_LIST_COLUMNS
    "where E.ogrno = :OGNO And "
    "E.Yil Between :Y1 and :Y2 And "
    "F.DersNo     = E.DersNo And "
    "F.Yil        = E.Yil And "
    "(F.DERSNO,f.yil) in (select s.dersno,S.Yil from belvokogr.tders s where  ( s.derstipi=21 "
    "OR s.HAVUZNO=7 ) and s.yil=e.yil AND S.dersno=e.dersno ) "
    "Order By F.Donem,E.DersNO,E.Yil";
// Only the row with the highest sno is read, so the honour box's caption comes from it.
const char *const SqlYonuryil =
    "select a.*,concat(a.yiladi,' ',CASE a.donem WHEN 1 THEN 'Güz' WHEN 2 THEN 'Bahar' END,"
    "' Dönemi Onur/Yüksek Onur Belgesi') YonuryilRadioAdi "
    "from belvokogr.yonuryillar a "
    "where a.sno = (select max(b.sno) from belvokogr.yonuryillar b)";
const char *const SqlHrf = "select * from belvokogr.Harfdeger "
                           "Where HarfTip=:TP "
                           "Order By NO";
const char *const SqlSube = "Select E.*,E.RowId from BelvokOgr.Sube E "
                            "Where SubeNo=:Sb And DersNo=:Dn And Yil=:Yl";

// The grid's columns in order; column 6 is the letter or the pass grade.
const char *const GridColumns[] = { "dt", "dersno", "yil", "subeno", "adi", "hrr", "gn",
                                    "dkilit", "skilit", "nkilit" };

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The widest text of a grid column: course number, year, section, grade or letter, lock mark.
QString columnSample(const char *field)
{
    // The samples set column widths. "adi" has none because it takes the remaining width.
    static const QHash<QString, QString> samples = {
        { "dt", "W" },        { "dersno", "0000000" }, { "yil", "0000" }, { "subeno", "00" },
        { "hrr", "WW" },      { "gn", "100" },        { "dkilit", "*" },  { "skilit", "*" },
        { "nkilit", "*" }
    };
    return samples.value(QString::fromLatin1(field));
}

// Maps a field to the colour rule's 1-based column: dt 1 up to adi 5, and hrr and gn both 6 since
// only one of them is shown. The lock marks are 7-9, and any other field gives 0.
int visualColumn(const QString &field)
{
    static const QStringList cols = { "dt", "dersno", "yil", "subeno", "adi" };
    const int i = cols.indexOf(field);
    if (i >= 0)
        return i + 1;
    if (field == QLatin1String("hrr") || field == QLatin1String("gn"))
        return 6;
    if (field == QLatin1String("dkilit"))
        return 7;
    if (field == QLatin1String("skilit"))
        return 8;
    if (field == QLatin1String("nkilit"))
        return 9;
    return 0;
}

// Paints the registrations grid's cells by the colour rule.
class NotEkrDelegate : public QStyledItemDelegate
{
public:
    NotEkrDelegate(TDers *window, QObject *parent)
        : QStyledItemDelegate(parent), m_window(window)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The grid's model is the data set itself; under any other model no colour is applied.
        const auto *ds = qobject_cast<const data::DataSet *>(index.model());
        if (!ds)
            return;
        // Field names are lower-cased for the lookup. The row's status code and term go with
        // NotRenkli to dersCellColour, and an invalid colour keeps the style's background.
        const QColor c = dersCellColour(visualColumn(ds->fieldName(index.column()).toLower()),
                                        m_window->NotRenkli,
                                        ds->value(index.row(), QStringLiteral("dersdurumkodu")),
                                        ds->value(index.row(), QStringLiteral("donem")));
        if (c.isValid())
            option->backgroundBrush = c;
    }

private:
    TDers *m_window;
};

// Only the grade of a preparatory row is typed.
class HzrDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        const auto *ds = qobject_cast<const data::DataSet *>(index.model());
        // Every column except QUIZNOTU gets no editor, whatever the edit triggers allow.
        if (!ds || ds->fieldName(index.column()).compare(QLatin1String("quiznotu"),
                                                         Qt::CaseInsensitive) != 0)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};

// Used with values 1 to 14, in this order, when bindShownList runs before Hrf is open.
const QStringList InitialLetters = { "A1", "A2", "B1", "B2", "C1", "C2", "D",
                                     "F3", "D+", "D-", "F1", "F2", "G",  "K" };

} // namespace

TDers::TDers(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Ogr(std::make_unique<data::DataSet>())
    , Fot(std::make_unique<data::DataSet>())
    , diploma(std::make_unique<data::DataSet>())
    , OgrDers(std::make_unique<data::DataSet>())
    , YadamDers(std::make_unique<data::DataSet>())
    , Hrf(std::make_unique<data::DataSet>())
    , dersdurumtip(std::make_unique<data::DataSet>())
    , universiteler(std::make_unique<data::DataSet>())
    , KomDet(std::make_unique<data::DataSet>())
    , Hzr(std::make_unique<data::DataSet>())
    , Sube(std::make_unique<data::DataSet>())
    , OzelNot(std::make_unique<data::DataSet>())
    , Yonuryil(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TDers>())
{
    ui->setupUi(this);
    // The data sets get their SQL after setupUi and before any control is bound to them.
    setupDataSets();

    // Floating tool windows, hidden at start, going with the window.
    for (QWidget *w : { ui->KomDetEkr, ui->HzrEkr, ui->SnvTar })
        ui::makeToolWindow(w, this);
    ui->KomDetEkr->adjustSize();
    // The committee panel is fixed at its size hint, so it cannot be resized.
    ui->KomDetEkr->setFixedSize(ui->KomDetEkr->sizeHint());

    // Status bar panels: number, name, hints.
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(ui->Sb);
        m_panels[i]->setObjectName(QStringLiteral("SbPanel%1").arg(i));
        if (i < 2) {
            m_panels[i]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
            // 70 and 300 pixels, or what a ten-digit number needs in this font.
            QFont bold = m_panels[i]->font();
            bold.setBold(true);
            const int need = QFontMetrics(bold).horizontalAdvance(QStringLiteral("0000000000")) + 8;
            m_panels[i]->setFixedWidth(i == 0 ? qMax(70, need) : 300);
        }
        // Only the hint panel (index 2) gets stretch 1, so it takes the status bar's remaining
        // width.
        ui->Sb->addWidget(m_panels[i], i == 2 ? 1 : 0);
    }
    setHintPanel(m_panels[2]);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_popup->addActions({ ui->DersEkle1, ui->YazokuluEkle1, ui->DersSil1 });
    m_popup->addSeparator();
    m_popup->addActions({ ui->Toolbar1, ui->Belgeler1, ui->Dier1, ui->SnavTarihleri1 });
    // The view reports the position in viewport coordinates, so the viewport maps it to the
    // screen.
    connect(ui->NotEkr, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popup->popup(ui->NotEkr->viewport()->mapToGlobal(pos)); });

    // Grid.
    ui->NotEkr->setItemDelegate(new NotEkrDelegate(this, ui->NotEkr));
    ui->NotEkr->verticalHeader()->hide();
    connect(ui->NotEkr, &QTableView::doubleClicked, this, &TDers::NotEkrDblClick);
    // Only the preparatory grade column can be edited; see HzrDelegate.
    ui->HzrGrid->setItemDelegate(new HzrDelegate(ui->HzrGrid));
    ui->HzrGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    data::linkGrid(ui->HzrGrid, Hzr.get())->setVisibleColumns({ "ack", "quizno", "quiznotu" });
    data::linkGrid(ui->KomDetGrid, KomDet.get())
        ->setVisibleColumns({ "komdersno", "dersadi", "gn" });
    ui->SubeNav->setDataSet(Sube.get());
    ui->SubeNav->setVisibleButtons(data::Navigator::Edit | data::Navigator::Post
                                   | data::Navigator::Cancel);

    // Controls bound once: the student row, notes, committee, preparatory, section.
    data::bindLineEdit(ui->DBEdit1, Ogr.get(), "PASSW");
    data::bindLineEdit(ui->DBEdit2, Ogr.get(), "EMAIL");
    data::bindLineEdit(ui->DBEdit3, Ogr.get(), "TEL");
    data::bindLineEdit(ui->DBEdit4, Ogr.get(), "VATANDASLIKNO")->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit5, Ogr.get(), "CEPTEL");
    data::bindRadioGroup(ui->DBRadioGroup1, Ogr.get(), "KILIT", { 1, 2, 3, 4, 5, 6, 7, 8, 9 });
    data::bindMemo(ui->Mem1, OzelNot.get(), "NOT1");
    data::bindMemo(ui->Mem2, OzelNot.get(), "NOT2");
    const QStringList kom = { "VIZE1", "VIZE2", "VIZE3", "VIZE4", "VZORT",
                              "FINAL1", "FINAL2", "FNORT", "GN" };
    for (const QString &f : kom) {
        // Committee editors are found by name: "kom" followed by the field, e.g. komVIZE1 for
        // VIZE1.
        auto *spin = findChild<QDoubleSpinBox *>(QStringLiteral("kom") + f);
        data::bindDoubleSpinBox(spin, KomDet.get(), f);
    }
    const struct { QLineEdit *edit; const char *field; } stats[] = {
        { ui->GnAo, "GN_AO" }, { ui->GnSs, "GN_SS" }, { ui->ButAo, "BUT_AO" }, { ui->ButSs, "BUT_SS" }
    };
    for (const auto &st : stats)
        data::bindLineEdit(st.edit, Sube.get(), s(st.field))->setReadOnly(true);
    const struct { QDateEdit *edit; const char *field; } dates[] = {
        { ui->TarV1, "V1TARIH" }, { ui->TarV2, "V2TARIH" }, { ui->TarF1, "F1TARIH" },
        { ui->TarB1, "B1TARIH" }, { ui->IlanV1, "V1YTARIH" }, { ui->IlanV2, "V2YTARIH" },
        { ui->IlanF1, "F1YTARIH" }, { ui->IlanB1, "B1YTARIH" }
    };
    for (const auto &d : dates)
        data::bindDateEdit(d.edit, Sube.get(), s(d.field))->setReadOnly(true);

    // Ids 1 to 3 are what HonourRefresh compares with ONUR_BELGESI_FONK's answer and what
    // SpBtn1Click sends back.
    auto *onur = new QButtonGroup(this);
    onur->setObjectName(QStringLiteral("RadioGroup1Items"));
    onur->addButton(ui->Onur1, 1);
    onur->addButton(ui->Onur2, 2);
    onur->addButton(ui->Onur3, 3);

    // Buttons and items.
    connect(ui->Ono, &QLineEdit::returnPressed, this, &TDers::OnoKeyPress);
    connect(ui->SpeedButton9, &QToolButton::clicked, this, &TDers::SpeedButton9Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TDers::SpeedButton8Click);
    connect(ui->CheckBox1, &QCheckBox::clicked, this, &TDers::CheckBox1Click);
    connect(ui->LMDDBSpeedButton10, &QToolButton::clicked, this, [this] { Ogr->post(); });
    connect(ui->LMDDBSpeedButton11, &QToolButton::clicked, this, [this] { Ogr->cancel(); });
    connect(ui->LMDDBSpeedButton12, &QToolButton::clicked, this, [this] { Ogr->refresh(); });
    // These three act on m_shown at click time, so they post, cancel or refresh whichever
    // registration list is bound.
    connect(ui->LMDDBSpeedButton1, &QToolButton::clicked, this, [this] { m_shown->post(); });
    connect(ui->LMDDBSpeedButton2, &QToolButton::clicked, this, [this] { m_shown->cancel(); });
    connect(ui->LMDDBSpeedButton3, &QToolButton::clicked, this, [this] { m_shown->refresh(); });
    connect(ui->LMDDBSpeedButton7, &QToolButton::clicked, this, [this] { OzelNot->post(); });
    connect(ui->LMDDBSpeedButton8, &QToolButton::clicked, this, [this] { OzelNot->cancel(); });
    connect(ui->LMDDBSpeedButton9, &QToolButton::clicked, this, [this] { OzelNot->refresh(); });
    connect(ui->KomPost, &QToolButton::clicked, this, [this] { KomDet->post(); });
    connect(ui->KomCancel, &QToolButton::clicked, this, [this] { KomDet->cancel(); });
    connect(ui->KomRefresh, &QToolButton::clicked, this, [this] { KomDet->refresh(); });
    connect(ui->HesMAk, &QToolButton::clicked, this, &TDers::HesMAkClick);
    connect(ui->SpBtn1, &QPushButton::clicked, this, &TDers::SpBtn1Click);
    connect(ui->Bt1, &QAction::triggered, this, &TDers::NotWindowClick);
    connect(ui->Bt2, &QAction::triggered, this, &TDers::FtClick);
    for (QAction *a : { ui->Bt3, ui->but31, ui->Bt4, ui->Bt5, ui->Bt6, ui->Bt14, ui->Bt7,
                        ui->Bt15, ui->Bt16 }) {
        // All document actions share one handler; the action's object name tells printDocument
        // which document to print.
        connect(a, &QAction::triggered, this, [this, a] { DocumentClick(a->objectName()); });
    }
    connect(ui->Bt9, &QAction::triggered, this, &TDers::Bt9Click);
    connect(ui->Bt8, &QAction::triggered, this, &TDers::Bt8Click);
    connect(ui->Bt10, &QAction::triggered, this, &TDers::Bt10Click);
    connect(ui->Bt11, &QAction::triggered, this, &TDers::Bt11Click);
    connect(ui->Bt12, &QAction::triggered, this, &TDers::Bt12Click);
    connect(ui->Bt13, &QAction::triggered, this, &TDers::Bt13Click);
    connect(ui->but14, &QAction::triggered, this, &TDers::but14Click);
    connect(ui->but15, &QAction::triggered, this, &TDers::but15Click);
    connect(ui->DersEkle1, &QAction::triggered, this, &TDers::DersEkle1Click);
    connect(ui->YazokuluEkle1, &QAction::triggered, this, &TDers::YazokuluEkle1Click);
    connect(ui->DersSil1, &QAction::triggered, this, &TDers::DersSil1Click);
    // Each action toggles its toolbar between hidden and shown.
    connect(ui->Toolbar1, &QAction::triggered, this, [this] { ui->Tb1->setVisible(ui->Tb1->isHidden()); });
    connect(ui->Belgeler1, &QAction::triggered, this, [this] { ui->Tb2->setVisible(ui->Tb2->isHidden()); });
    connect(ui->Dier1, &QAction::triggered, this, [this] { ui->Tb3->setVisible(ui->Tb3->isHidden()); });
    connect(ui->SnavTarihleri1, &QAction::triggered, this,
            [this] {
                if (ui->SnvTar->isHidden())
                    showToolWindow(ui->SnvTar);
                else
                    ui->SnvTar->hide();
            });
    // Catches double-clicks on the photo label; see eventFilter.
    ui->b1->installEventFilter(this);

    // FormCreate: the honour box's caption from Yonuryil, which is not open yet.
    ui->RadioGroup1->setTitle(Yonuryil->text(QStringLiteral("YonuryilRadioAdi")));

    // Binds OgrDers before any lookup, so m_shown is set for the buttons that use it.
    bindShownList(OgrDers.get());
    updateStudentActions();
}

TDers::~TDers()
{
    // Binders and the grid link go with the widgets; drop them before the data sets.
    m_listBinders.clear();
}

void TDers::setupDataSets()
{
    Ogr->setSql(s(SqlOgr));
    Ogr->setRequired(QStringLiteral("OGRNO"), true);
    Fot->setSql(s(SqlFot));
    diploma->setSql(s(SqlDiploma));
    diploma->setMaster(Ogr.get(), { "OGRNO" }, { "ogrno" });
    dersdurumtip->setSql(s(SqlDersDurumTip));
    dersdurumtip->setReadOnly(true);
    universiteler->setSql(s(SqlUniversiteler));
    universiteler->setReadOnly(true);
    OgrDers->setSql(s(SqlOgrDers));
    // OgrDers is a detail of Ogr; YadamDers has no master and gets its number in OgrenciKontrol.
    OgrDers->setMaster(Ogr.get(), { "OGRNO" }, { "ogrno" });
    YadamDers->setSql(s(SqlYadamDers));
    for (data::DataSet *list : { OgrDers.get(), YadamDers.get() }) {
        // Edits from either list go to the registrations table, the E side of the join.
        list->setUpdateTable(QStringLiteral("belvokogr.tderskaydi"));
        const struct { const char *f; const char *l; } labels[] = {
            { "DT", "D" }, { "DERSNO", "Ders NO" }, { "YIL", "Yıl" }, { "SUBENO", "Şb" },
            { "ADI", "" }, { "HRR", "Gn" }, { "GN", "Gn" }, { "DKILIT", "1" },
            { "SKILIT", "2" }, { "NKILIT", "3" }
        };
        for (const auto &l : labels)
            list->setDisplayLabel(s(l.f), s(l.l));
    }
    KomDet->setSql(s(SqlKomDet));
    KomDet->setUpdateTable(QStringLiteral("belvokogr.tkomitekaydi"));
    KomDet->setDisplayLabel(QStringLiteral("KOMDERSNO"), QStringLiteral("Ders NO"));
    KomDet->setDisplayLabel(QStringLiteral("DERSADI"), QStringLiteral("Adı"));
    KomDet->setDisplayLabel(QStringLiteral("GN"), QStringLiteral("Gn"));
    OzelNot->setSql(s(SqlOzelNot));
    OzelNot->setMaster(Ogr.get(), { "OGRNO" }, { "ogrno" });
    // A new note row takes the loaded student's number.
    OzelNot->onNewRecord = [this](data::DataSet &ds) {
        ds.setField(QStringLiteral("OGRNO"), Ogr->field(QStringLiteral("OGRNO")));
    };
    Hzr->setSql(s(SqlHzr));
    Hzr->setUpdateTable(QStringLiteral("belvokogr.thazirlik"));
    Hzr->setDisplayLabel(QStringLiteral("ACK"), QStringLiteral("Tip"));
    Hzr->setDisplayLabel(QStringLiteral("QUIZNO"), QStringLiteral("No"));
    Hzr->setDisplayLabel(QStringLiteral("QUIZNOTU"), QStringLiteral("Not"));
    Yonuryil->setSql(s(SqlYonuryil));
    Yonuryil->setReadOnly(true);
    Hrf->setSql(s(SqlHrf));
    Hrf->setReadOnly(true);
    // Sube is left writable; SubeNav offers edit, post and cancel on it.
    Sube->setSql(s(SqlSube));
}

data::Session *TDers::session() const
{
    // m_session, when set, takes precedence over the security client's session.
    if (m_session)
        return m_session;
    return Sc->session();
}

shell::TPrgSecurity *TDers::Sec() const
{
    return Sc->Security();
}

QString TDers::loadedOgrNo() const
{
    // Empty when Ogr is closed or has no current row; the handlers treat the empty text as "no
    // student".
    if (!Ogr->isActive() || Ogr->currentRow() < 0)
        return QString();
    return Ogr->text(QStringLiteral("OGRNO"));
}

QString TDers::onoText() const
{
    return ui->Ono->text();
}

void TDers::setOnoText(const QString &text)
{
    ui->Ono->setText(text);
}

data::DataSet *TDers::shownList() const
{
    return m_shown;
}

QString TDers::panelText(int panel) const
{
    // A panel index outside 0-2 gives an empty string.
    return panel >= 0 && panel < 3 ? m_panels[panel]->text() : QString();
}

QWidget *TDers::KomDetEkr() const
{
    return ui->KomDetEkr;
}

QWidget *TDers::HzrEkr() const
{
    return ui->HzrEkr;
}

QWidget *TDers::SnvTar() const
{
    return ui->SnvTar;
}

void TDers::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TDers::eventFilter(QObject *watched, QEvent *event)
{
    // The double-click is consumed here and starts replacing the stored photo.
    if (watched == ui->b1 && event->type() == QEvent::MouseButtonDblClick) {
        b1DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TDers::FormShow()
{
    Sc->setActive(true);
    ui->Ono->clear();
    HarfModu = 0;
    data::Session *ses = session();
    // Every set takes the session before any opens. Pack takes it too, since the lookups call
    // database functions through it.
    for (data::DataSet *ds : { Ogr.get(), Fot.get(), diploma.get(), OgrDers.get(), YadamDers.get(),
                               Hrf.get(), dersdurumtip.get(), universiteler.get(), KomDet.get(),
                               Hzr.get(), Sube.get(), OzelNot.get(), Yonuryil.get() })
        ds->setSession(ses);
    Pack.setSession(ses);
    // Ogr, Fot and Hrf stay closed until a student is looked up; the lookup and reference sets
    // open now.
    Ogr->close();
    Fot->close();
    Hrf->close();
    for (data::DataSet *ds : { dersdurumtip.get(), universiteler.get(), OgrDers.get(), KomDet.get(),
                               OzelNot.get(), Hzr.get(), diploma.get(), YadamDers.get(),
                               Yonuryil.get() })
        ds->open();
    // Photo display and colouring start off at each showing.
    FotoGoster = false;
    linkPhoto(false);
    NotRenkli = false;
    ui->Bt2->setChecked(false);
    ButtonPassive(false);
    updateStudentActions();
    ui->Ono->setFocus(); // the clerk types the number first
}

void TDers::ButtonPassive(bool enabled)
{
    // true enables these sixteen actions, false disables them.
    for (QAction *a : { ui->Bt1, ui->Bt2, ui->Bt3, ui->Bt4, ui->Bt5, ui->Bt6, ui->Bt7, ui->Bt8,
                        ui->Bt9, ui->Bt10, ui->Bt11, ui->Bt12, ui->Bt13, ui->Bt14, ui->Bt15,
                        ui->but31 })
        a->setEnabled(enabled);
}

void TDers::lockDown(bool on)
{
    m_lockedDown = on;
    // For an archived student the pages are disabled and P1 turns red. Turning the lockdown off
    // restores P1 from the window's Button colour and reapplies the rights.
    ui->Pg1->setEnabled(!on);
    QPalette pal = ui->P1->palette();
    pal.setColor(QPalette::Window, on ? QColor(Qt::red) : palette().color(QPalette::Button));
    ui->P1->setPalette(pal);
    if (on) {
        ui->Tb3->hide();
        ui->Bt3->setVisible(false);
    } else {
        applyLockedRights();
    }
}

// Shows Tb3, Bt3 and Bt4 again as far as the user's rights allow.
void TDers::applyLockedRights()
{
    const QString rights = Sc->appliedRights();
    ui->Tb3->setVisible(true);
    ui->Bt3->setVisible(true);
    ui->Bt4->setVisible(true);
    // All three are shown first, so the user's rights alone decide what applyTag leaves visible.
    for (QObject *o : std::initializer_list<QObject *>{ ui->Tb3, ui->Bt3, ui->Bt4 })
        shell::TSecClient::applyTag(o, rights);
}

void TDers::OgrenciKontrol(const QString &ogrno)
{
    // The controls are filled once, with the student found (or with nothing); a message shows
    // over the window as it is by then.
    data::RefreshHold hold;
    auto say = [&hold](const QString &text) {
        hold.release();
        ui::dialogs().information(text);
    };

    // No student: his rows closed, the header empty, the buttons off.
    auto noStudent = [this] {
        closeStudent();
        YadamDers->close();
        ButtonPassive(false);
        updateStudentActions();
    };

    // 1. Start from no student: a message of this lookup never stands under the name of the
    // student shown before.
    m_confirmed = false;
    closeStudent();
    lockDown(false);
    ui->b1->clear();

    // 2. Existence and archive. A call that failed has been reported by the data layer; it
    // answers nothing about the student.
    bool ok = false;
    // -1 means not found, and -2 or -55 mean archived (-55 also gets the graduate-system message).
    // Any other answer is kept as the letter table.
    int r = Pack.callIntegerFunction(QStringLiteral("BELVOKOGR.OGRPACK.OGRENCIVARMI"), { ogrno }, &ok);
    if (!ok) {
        noStudent();
        return;
    }
    // Not found: only the header and buttons are cleared, since Ogr was already closed in step 1.
    if (r == -1) {
        say(QStringLiteral("Öğrenci Bulunamadı.."));
        clearHeader();
        ButtonPassive(false);
        updateStudentActions();
        return;
    }
    // An archived student is still shown, but locked down and with letter table 0.
    if (r == -2 || r == -55) {
        say(QStringLiteral("Öğrenci Arşivlenmiş.."));
        if (r == -55) {
            // The graduate system's address comes from the user settings, with a built-in default.
            const QString address = sys::userSettings()
                                        ->value(QStringLiteral("StudentDesk/MezunBilgiSistemi"),
                                                QStringLiteral("https://mezun.belvok.edu.tr"))
                                        .toString();
            say(QStringLiteral("ÖĞRENCİ MEZUN BİLGİ SİSTEMİNE KAYIT OLMAMIŞ. LÜTFEN ÖĞRENCİYİ, ")
                + address + QStringLiteral(" ADRESİNE KAYIT OLMASINI SAĞLAYINIZ.."));
        }
        lockDown(true);
        r = 0;
    }
    // 3.-4.
    OgrHarfTipi = r;
    prepareLists(ogrno);

    // 5. The student row.
    Ogr->setVariable(QStringLiteral("OgN"), ui->Ono->text());
    // Ogr reads Ono's text, not the argument; both callers pass that same text.
    if (!Ogr->open()) {
        noStudent();
        return;
    }

    // 6. The user's right on the student's department. Refused, nothing of the student is
    // shown, not even behind the message: his rows are closed before it.
    const int userNo = Sec() ? Sec()->UserNo() : 0;
    int allowed = 0;
    // An empty Ogr leaves allowed at 0, so a number that OGRENCIVARMI accepted but the query did
    // not return ends as refused.
    if (!Ogr->isEmpty()) {
        allowed = Pack.callIntegerFunction(QStringLiteral("BELVOKOGR.USERPACK.USEROGRENCIKONTROL"),
                                           { Ogr->field(QStringLiteral("BOLUMU")), userNo }, &ok);
        if (!ok) {
            noStudent();
            return;
        }
    }
    if (allowed < 1) {
        noStudent();
        say(QStringLiteral("Öğrenciyi Görme Hakkınız YOK. !..."));
        return;
    }
    // m_confirmed is set only here. NotEkrRowChanged needs it before it reopens a tool window on
    // row changes.
    m_confirmed = true;
    NotEkrRowChanged();
    // The restricted list has no master, so it opens only now, with the number Ogr returned.
    if (m_shown == YadamDers.get()) {
        YadamDers->setVariable(QStringLiteral("OGNO"), loadedOgrNo());
        YadamDers->open();
    }

    // 7. Letters or pass grades.
    HarfModu = Pack.callIntegerFunction(QStringLiteral("BELVOKOGR.OGRPACK.NOTHARF"),
                                        { Ogr->field(QStringLiteral("BOLUMU")) });
    // HarfModu 1 shows the letter column HRR and the Hr box; any other value shows GN.
    showGradeColumn();

    // 8. Header.
    m_panels[0]->setText(loadedOgrNo());
    m_panels[1]->setText(Ogr->text(QStringLiteral("ADI")));
    ui->Ono->setText(loadedOgrNo());

    // 9.-11.
    loadLetters();
    // The photo is read only while its display is on.
    if (FotoGoster)
        FotQuery();
    const int sinif = Pack.callIntegerFunction(QStringLiteral("BELVOKOGR.OGRPACK.SINIFBUL"),
                                               { loadedOgrNo() });
    // The class from SINIFBUL is shown as plain text.
    ui->SNF->setText(QStringLiteral("SINIFI : ") + QString::number(sinif));

    // 12.-13.
    ButtonPassive(true);
    updateStudentActions();
    // An empty message means the KILIT value needs no warning.
    const QString lock = dersWebLockMessage(Ogr->integer(QStringLiteral("KILIT")));
    if (!lock.isEmpty())
        say(lock);
}

void TDers::prepareLists(const QString &ogrno)
{
    YadamDers->close();
    OgrDers->close();
    OgrDers->setVariable(QStringLiteral("HTip"), OgrHarfTipi);
    // The session's user name and the number decide, through dersRestrictedView, which list fills
    // the grid.
    const bool restricted = dersRestrictedView(session() ? session()->userName() : QString(), ogrno);
    data::DataSet *list = restricted ? YadamDers.get() : OgrDers.get();
    bindShownList(list);
    // OgrDers always gets HTip above; YadamDers gets it only when it is the list in use.
    if (restricted)
        YadamDers->setVariable(QStringLiteral("HTip"), OgrHarfTipi);
    const auto years = dersYearRange(ui->yilb->value());
    list->setVariable(QStringLiteral("Y1"), years.first);
    list->setVariable(QStringLiteral("Y2"), years.second);
    if (ui->CheckBox1->isChecked()) {
        // The filter goes on OgrDers only. It keeps rows whose section is above 89 and drops a
        // null section. Example: SUBENO 90 stays, 89 goes.
        OgrDers->setFilter([](const data::DataSet &ds, int row) {
            const QVariant v = ds.rawValue(row, QStringLiteral("SUBENO"));
            return !v.isNull() && v.toInt() > 89;
        });
    } else {
        OgrDers->setFilter(nullptr);
    }
    // OgrDers opens through its master link when Ogr opens; the restricted list opens once
    // the student is allowed (with his stored number).
}

void TDers::bindShownList(data::DataSet *list)
{
    // Rebinding the same list is skipped only while its grid link still exists.
    if (m_shown == list && m_gridLink)
        return;
    // The old list's editors and combos are deleted and its signals to this window are cut, so
    // none of them still writes into a list no longer shown.
    for (const QPointer<QObject> &b : std::as_const(m_listBinders))
        delete b.data();
    m_listBinders.clear();
    if (m_shown)
        disconnect(m_shown, nullptr, this, nullptr);
    m_shown = list;

    // Each list gets a new grid link; the old one is deleted first.
    delete m_gridLink.data();
    m_gridLink = data::linkGrid(ui->NotEkr, list);
    // Every column as wide as its widest value; the course name takes what is left.
    for (const char *name : GridColumns) {
        if (qstrcmp(name, "adi") != 0)
            m_gridLink->setColumnSample(s(name), columnSample(name));
    }
    m_gridLink->setStretchColumn(QStringLiteral("adi"));
    showGradeColumn();
    // Moves the header sections into GridColumns order by field index, skipping fields the list
    // lacks so positions stay packed. It reruns whenever the list opens or resets.
    auto order = [this] {
        QHeaderView *h = ui->NotEkr->horizontalHeader();
        int pos = 0;
        for (const char *name : GridColumns) {
            const int logical = m_shown->fieldIndex(s(name));
            if (logical < 0)
                continue;
            h->moveSection(h->visualIndex(logical), pos++);
        }
    };
    connect(list, &data::DataSet::opened, this, order);
    connect(list, &QAbstractItemModel::modelReset, this, order);
    connect(list, &data::DataSet::currentRowChanged, this, &TDers::NotEkrRowChanged);
    connect(list, &data::DataSet::opened, this, &TDers::NotEkrRowChanged);
    connect(list, &data::DataSet::closed, this, &TDers::NotEkrRowChanged);
    order();

    const struct { const char *widget; const char *field; } scores[] = {
        { "edVIZE1", "VIZE1" }, { "edVIZE2", "VIZE2" }, { "edVIZE3", "VIZE3" },
        { "edVIZE4", "VIZE4" }, { "edVZORT", "VZORT" }, { "edFINAL1", "FINAL1" },
        { "edFINAL2", "FINAL2" }, { "edFNORT", "FNORT" }, { "edEKSINAV1", "EKSINAV1" },
        { "edEKSINAV2", "EKSINAV2" }, { "edEKSINAV3", "EKSINAV3" }, { "edEKSINAV4", "EKSINAV4" },
        { "edTEKDERS", "TEKDERS" }, { "edBUT1", "BUT1" }, { "edMUAF", "MUAF" },
        { "edSTAJ", "STAJ" }, { "edONLINESINAV", "ONLINESINAV" }, { "edGN", "GN" }
    };
    for (const auto &sc : scores) {
        auto *spin = findChild<QDoubleSpinBox *>(s(sc.widget));
        auto *b = data::bindDoubleSpinBox(spin, list, s(sc.field));
        // The averages are shown only.
        if (qstrcmp(sc.field, "VZORT") == 0 || qstrcmp(sc.field, "FNORT") == 0)
            b->setReadOnly(true);
        m_listBinders.append(b);
    }
    QStringList texts;
    QVariantList values;
    // With Hrf open, values come from its first column and texts from its third. Otherwise
    // InitialLetters is used with values 1 to 14, and loadLetters replaces it at the next lookup.
    if (Hrf->isActive()) {
        for (int r = 0; r < Hrf->recordCount(); ++r) {
            values.append(Hrf->value(r, 0));
            texts.append(Hrf->value(r, 2).toString());
        }
    } else {
        texts = InitialLetters;
        for (int i = 1; i <= 14; ++i)
            values.append(i);
    }
    m_listBinders.append(data::bindComboBox(ui->Harfler, list, QStringLiteral("HARF"), texts, values));
    m_listBinders.append(data::bindLookupComboBox(ui->RxDBLookupCombo1, list,
                                                  QStringLiteral("DERSDURUMKODU"),
                                                  dersdurumtip.get(), QStringLiteral("TIP"),
                                                  QStringLiteral("TIPADI")));
    m_listBinders.append(data::bindComboBox(ui->dersalis, list, QStringLiteral("ALISBICIMI"),
                                            { QStringLiteral("İlk"), QStringLiteral("Devamlı Tekrar"),
                                              QStringLiteral("Devamsız Tekrar") },
                                            { 1, 2, 3 }));
    m_listBinders.append(data::bindLookupComboBox(ui->RxDBLookupCombo2, list,
                                                  QStringLiteral("ALUNVKOD"), universiteler.get(),
                                                  QStringLiteral("KOD"), QStringLiteral("UNVADI")));
    auto *e1 = data::bindLineEdit(ui->LMDDBEdit1, list, QStringLiteral("ALDERSKOD"));
    auto *e2 = data::bindLineEdit(ui->LMDDBEdit2, list, QStringLiteral("ALDERSADI"));
    e1->setReadOnly(true);
    e2->setReadOnly(true);
    m_listBinders.append(e1);
    m_listBinders.append(e2);

    // Committee and preparatory grades follow the current row.
    KomDet->setMaster(list, { "OGRNO", "DERSNO", "YIL" }, { "ogrno", "dersno", "yil" });
    // Both details follow the shown list's OGRNO, DERSNO and YIL, so switching lists moves them
    // too.
    Hzr->setMaster(list, { "OGRNO", "DERSNO", "YIL" }, { "ogrno", "dersno", "yil" });
    NotEkrRowChanged();
}

void TDers::showGradeColumn()
{
    if (!m_gridLink)
        return;
    QStringList cols;
    for (const char *name : GridColumns) {
        const QString n = s(name);
        // Example: HarfModu 1 hides gn and keeps hrr; 0 or any other value hides hrr.
        if ((n == QLatin1String("hrr") && HarfModu != 1) || (n == QLatin1String("gn") && HarfModu == 1))
            continue;
        cols.append(n);
    }
    m_gridLink->setVisibleColumns(cols);
    ui->Hr->setVisible(HarfModu == 1);
}

void TDers::loadLetters()
{
    Hrf->close();
    Hrf->setVariable(QStringLiteral("TP"), OgrHarfTipi);
    Hrf->open();
    QStringList texts;
    QVariantList values;
    for (int r = 0; r < Hrf->recordCount(); ++r) {
        values.append(Hrf->value(r, 0));
        texts.append(Hrf->value(r, 2).toString());
    }
    // Only the HARF combo is updated. It is found among the list binders by field name, so it
    // follows whichever list is shown.
    for (const QPointer<QObject> &b : std::as_const(m_listBinders)) {
        auto *combo = qobject_cast<data::ComboBoxBinder *>(b.data());
        if (combo && combo->fieldName() == QLatin1String("HARF"))
            combo->setValueList(texts, values);
    }
}

// The student's row closed, and with it his number, name and class in the header.
void TDers::closeStudent()
{
    Ogr->close();
    clearHeader();
}

void TDers::clearHeader()
{
    m_panels[0]->clear();
    m_panels[1]->clear();
    ui->SNF->setText(QStringLiteral("SINIFI : "));
}

void TDers::updateStudentActions()
{
    const bool has = hasStudent();
    ui->but14->setEnabled(has);
    ui->but15->setEnabled(has);
    ui->YazokuluEkle1->setEnabled(has);
    ui->HesMAk->setEnabled(has);
    // With no student SpBtn1 is switched off; HonourRefresh can enable it again after a lookup.
    if (!has) {
        ui->SpBtn1->setEnabled(false);
        clearHeader();
    }
}

void TDers::OnoKeyPress()
{
    OgrenciKontrol(ui->Ono->text());
    // The honour state is read after every lookup, including one that found nobody.
    HonourRefresh();
}

void TDers::SpeedButton9Click()
{
    closeStudent();
    ButtonPassive(false);
    updateStudentActions();
    // When openSearch returns true, the lookup runs on Ono's text as if Enter had been pressed.
    if (openSearch && openSearch())
        OnoKeyPress();
}

void TDers::SpeedButton8Click()
{
    accept();
}

void TDers::CheckBox1Click()
{
    OgrenciKontrol(ui->Ono->text());
}

void TDers::FtClick()
{
    if (FotoGoster) {
        ui->b1->clear();
        FotoGoster = false;
        linkPhoto(false);
        Fot->close();
        ui->Bt2->setChecked(false);
    } else {
        FotoGoster = true;
        linkPhoto(true);
        // The photo query takes the number from Ogr's current row.
        Fot->setVariable(QStringLiteral("ogrno"), Ogr->field(QStringLiteral("OGRNO")));
        Fot->open();
        ui->Bt2->setChecked(true);
        FotQuery();
    }
}

void TDers::FotQuery()
{
    if (!Fot->isActive() || Fot->isEmpty())
        return;
    const QByteArray bytes = Fot->field(QStringLiteral("FOTOGRAF")).toByteArray();
    // The bytes pass through a file named Foto.jpg in the working directory, since QImageReader
    // reads from a file name here.
    QFile file(QStringLiteral("Foto.jpg"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
    }
    QImageReader reader(QStringLiteral("Foto.jpg"));
    const QSize size = reader.size();
    // Half size in each direction: a 640x480 photo shows as 320x240. An unreadable size leaves it
    // at full size.
    if (size.isValid())
        reader.setScaledSize(size / 2);
    reader.setQuality(100);
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
    if (!image.isNull())
        ui->b1->setPixmap(QPixmap::fromImage(image));
}

void TDers::b1DblClick()
{
    const QString ogrno = loadedOgrNo();
    if (ogrno.isEmpty())
        return;
    const QString chosen = ui::dialogs().openFileName(QString(), QStringLiteral("JPEG Image File (*.jpg)"));
    // A cancelled dialog keeps the previously chosen file, so a second double-click can reuse it.
    if (!chosen.isEmpty())
        m_photoFile = chosen;
    if (!dersIsJpgName(m_photoFile)) {
        ui::dialogs().information(QStringLiteral("! JPG uzantılı dosya kaydetmelisiniz !"));
        return;
    }
    Fot->close();
    Fot->setVariable(QStringLiteral("ogrno"), ogrno);
    // With the display off the photo is not kept open past this edit.
    auto done = [this] {
        if (!FotoGoster) {
            Fot->cancel();
            Fot->close();
        }
    };
    if (!Fot->open())
        return;
    // With no stored photo a row is appended; otherwise the existing row is edited.
    if (!(Fot->isEmpty() ? Fot->append() : Fot->edit()))
        return done();
    if (!ui::dialogs().question(QStringLiteral("Resim üzerinde değişiklik yapmak istediğinize eminmisiniz?"))) {
        Fot->cancel();
        return done();
    }
    QFile file(m_photoFile);
    if (!file.open(QIODevice::ReadOnly)) {
        Fot->cancel();
        ui::dialogs().error(QStringLiteral("Dosya okunamadı: ") + m_photoFile);
        return done();
    }
    // The number is set here because the photo set has no new-record hook.
    Fot->setField(QStringLiteral("OGRNO"), ogrno);
    Fot->setField(QStringLiteral("FOTOGRAF"), file.readAll());
    if (!Fot->post())
        return done();
    done();
    // FtClick flips the display: a display that was off comes on and shows the new photo, and one
    // that was on goes off.
    FtClick();
}

// The photo is a detail of the student only while it is shown; a lookup with the display off
// reads no photo.
void TDers::linkPhoto(bool on)
{
    Fot->setMaster(on ? Ogr.get() : nullptr, { "OGRNO" }, { "ogrno" });
}

void TDers::NotWindowClick()
{
    // The grid delegate reads NotRenkli. The refresh and viewport update repaint the cells with
    // the new rule.
    NotRenkli = !NotRenkli;
    if (m_shown->isActive())
        m_shown->refresh();
    ui->NotEkr->viewport()->update();
}

void TDers::NotEkrRowChanged()
{
    const data::DataSet *l = m_shown;
    // The editor panel is enabled only for a current row that dersRowEditable accepts from the
    // three lock mark texts.
    const bool editable = l && l->isActive() && l->currentRow() >= 0
        && dersRowEditable(l->text(QStringLiteral("DKILIT")), l->text(QStringLiteral("SKILIT")),
                           l->text(QStringLiteral("NKILIT")));
    ui->NotPanel->setEnabled(editable);
    // While the exam-date window is open, a row change after a confirmed lookup opens the tool
    // window that suits the new row.
    if (m_confirmed && !ui->SnvTar->isHidden() && l && l->currentRow() >= 0)
        NotEkrDblClick();
}

void TDers::NotEkrDblClick()
{
    data::DataSet *l = m_shown;
    if (!l->isActive() || l->currentRow() < 0)
        return;
    // Course type 1 opens the committee grades, and types 2 and 4 the preparatory grades. Any
    // other type loads the section and opens the exam dates.
    const int tip = l->integer(QStringLiteral("DERSTIPI"));
    if (tip == 1) {
        showToolWindow(ui->KomDetEkr);
    } else if (tip == 2 || tip == 4) {
        showToolWindow(ui->HzrEkr);
    } else {
        fillSube();
        showToolWindow(ui->SnvTar);
    }
}

// A tool window first opens over the photo column, beside the registrations, where it hides
// neither the grid nor the bottom bar; where that does not fit, beside the window, or else
// where it hides least of the grid. It never covers the bottom bar. Afterwards it keeps the
// place the clerk gave it.
void TDers::showToolWindow(QWidget *tool)
{
    // A tool window is placed only the first time it shows while this window is visible; later
    // shows keep its position.
    if (!m_placedTools.contains(tool) && isVisible()) {
        m_placedTools.append(tool);
        const QRect grid = ui::screenRect(ui->NotEkr);
        const QRect self = ui::screenRect(this);
        const QSize frame = ui::frameSize(tool);
        const QRect room = ui::screenRoom(this);
        // The candidates are the photo column's left edge, the screen's right edge, right of the
        // window and left of it, all at the grid's top. P1 must stay clear, and as little of the
        // grid as possible is covered.
        const QList<QPoint> tries = {
            QPoint(ui::screenRect(ui->b1).left(), grid.top()),
            QPoint(room.right() + 1 - frame.width(), grid.top()),
            QPoint(self.right() + 1, grid.top()),
            QPoint(self.left() - frame.width(), grid.top()),
        };
        ui::moveFrameTo(tool, ui::clearPlace(frame, room, tries, { ui::screenRect(ui->P1) },
                                             { grid }));
    }
    tool->show();
    tool->raise();
}

void TDers::fillSube()
{
    data::DataSet *l = m_shown;
    Sube->close();
    // The section row is keyed by the current registration's section, course and year.
    Sube->setVariable(QStringLiteral("Sb"), l->field(QStringLiteral("SUBENO")));
    Sube->setVariable(QStringLiteral("Dn"), l->field(QStringLiteral("DERSNO")));
    Sube->setVariable(QStringLiteral("Yl"), l->field(QStringLiteral("YIL")));
    Sube->open();
    ui->SnvTar->setWindowTitle(l->text(QStringLiteral("DERSNO")));
}

void TDers::lockSwitch(const char *markField, int which)
{
    data::DataSet *l = m_shown;
    if (!l->isActive() || l->currentRow() < 0)
        return;
    // The value sent comes from the current mark text through dersLockSwitchValue.
    const int k = dersLockSwitchValue(l->text(s(markField)));
    const QVariant dersno = l->field(QStringLiteral("DERSNO"));
    const QVariant yil = l->field(QStringLiteral("YIL"));
    bool ok = false;
    // 1 calls DersKilidi with course and year, and 2 calls SubeKilidi, adding the section. Any
    // other value calls NotKilidi, adding the student number.
    switch (which) {
    case 1:
        ok = Pack.callProcedure(QStringLiteral("BelvokOgr.OgrPack.DersKilidi"), { dersno, yil, k });
        break;
    case 2:
        ok = Pack.callProcedure(QStringLiteral("BelvokOgr.OgrPack.SubeKilidi"),
                                { dersno, yil, l->field(QStringLiteral("SUBENO")), k });
        break;
    default:
        ok = Pack.callProcedure(QStringLiteral("BelvokOgr.OgrPack.NotKilidi"),
                                { dersno, yil, l->field(QStringLiteral("OGRNO")), k });
        break;
    }
    // The list refreshes only when the procedure succeeded.
    if (ok)
        refreshShown();
}

void TDers::Bt11Click()
{
    lockSwitch("DKILIT", 1);
}

void TDers::Bt12Click()
{
    lockSwitch("SKILIT", 2);
}

void TDers::Bt13Click()
{
    lockSwitch("NKILIT", 3);
}

void TDers::refreshShown()
{
    m_shown->refresh();
    // NotEkrRowChanged reruns because the refreshed row's lock marks may differ.
    NotEkrRowChanged();
}

void TDers::DersSil1Click()
{
    data::DataSet *l = m_shown;
    const QString ogrno = loadedOgrNo();
    if (ogrno.isEmpty() || !l->isActive() || l->currentRow() < 0)
        return;
    if (!ui::dialogs().question(QStringLiteral("Dersi Silmek istediğinizden Eminmisiniz?")))
        return;
    // DersSil gets course, year, number, section and 0; the list refreshes only on success.
    if (Pack.callProcedure(QStringLiteral("BelvokOgr.DersKay.DersSil"),
                           { l->field(QStringLiteral("DERSNO")), l->field(QStringLiteral("YIL")),
                             ogrno, l->field(QStringLiteral("SUBENO")), 0 }))
        refreshShown();
}

void TDers::DersEkle1Click()
{
    if (!hasStudent())
        return;
    if (openDersKayit)
        openDersKayit();
    // OgrDers refreshes after the callback even when the callback is unset or the restricted list
    // is shown.
    OgrDers->refresh();
}

void TDers::YazokuluEkle1Click()
{
    if (!hasStudent())
        return;
    if (openSummerSchool)
        openSummerSchool();
    OgrDers->refresh();
}

void TDers::HesMAkClick()
{
    const QString ogrno = loadedOgrNo();
    if (ogrno.isEmpty())
        return;
    bool ok = false;
    // BDSORTBUL gets the number and the Dnm term. The result is shown with two decimals in Turkish
    // format, e.g. 3.456 becomes "3,46".
    const QVariant v = Pack.callFunction(QStringLiteral("BelvokOgr.OgrPack.BDSORTBUL"),
                                         { ogrno, ui->Dnm->value() }, &ok);
    if (ok)
        ui->OOr->setText(QLocale(QLocale::Turkish).toString(v.toDouble(), 'f', 2));
}

void TDers::HonourRefresh()
{
    auto *group = findChild<QButtonGroup *>(QStringLiteral("RadioGroup1Items"));
    Yonuryil->close();
    Yonuryil->open();
    const QString ogrno = loadedOgrNo();
    // -1 when no student is loaded, otherwise ONUR_BELGESI_FONK's answer, compared with the button
    // ids 1 to 3.
    const int rc = ogrno.isEmpty()
        ? -1
        : Pack.callIntegerFunction(QStringLiteral("belvokogr.ONUR_BELGESI_FONK"), { ogrno });
    // Exclusivity is lifted while the states are set, so all three can end unchecked when rc
    // matches no id.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(group->id(b) == rc);
    group->setExclusive(true);
    // SpBtn1 is enabled only when the function answered -1 for a loaded student.
    ui->SpBtn1->setEnabled(rc == -1 && !ogrno.isEmpty());
    Yonuryil->close();
    Yonuryil->open();
    ui->RadioGroup1->setTitle(Yonuryil->text(QStringLiteral("YonuryilRadioAdi")));
}

void TDers::SpBtn1Click()
{
    const QString ogrno = loadedOgrNo();
    if (ogrno.isEmpty())
        return;
    auto *group = findChild<QButtonGroup *>(QStringLiteral("RadioGroup1Items"));
    // With no button checked, kind 0 is sent.
    const int kind = group->checkedId() > 0 ? group->checkedId() : 0;
    const QString user = session() ? session()->userName() : QString();
    if (!Pack.callProcedure(QStringLiteral("belvokogr.ONUR_BELGESI"), { ogrno, user, kind }))
        return;
    ui::dialogs().information(QStringLiteral("Onur/Yüksek Onur Belgesi Sisteme Eklenmiştir."));
    // The button stays off after success until the next HonourRefresh.
    ui->SpBtn1->setEnabled(false);
}

void TDers::Bt9Click()
{
    if (hasStudent() && openKarar)
        openKarar();
}

void TDers::Bt8Click()
{
    const QString ogrno = loadedOgrNo();
    if (ogrno.isEmpty())
        return;
    const int uni = Pack.callIntegerFunction(QStringLiteral("BELVOKOGR.UNISOR"), { ogrno });
    // UNISOR's answer of 1 becomes the first flag; dersSecondUniversityFaculty derives the second
    // from the number.
    if (openDiploma)
        openDiploma(uni == 1, dersSecondUniversityFaculty(ogrno));
}

void TDers::Bt10Click()
{
    if (hasStudent() && openFees)
        openFees();
}

void TDers::but14Click()
{
    if (hasStudent() && openFreezes)
        openFreezes();
}

void TDers::but15Click()
{
    if (hasStudent() && openMasterRecord)
        openMasterRecord();
}

void TDers::DocumentClick(const QString &button)
{
    if (hasStudent() && printDocument)
        printDocument(button);
}

} // namespace studentdesk
