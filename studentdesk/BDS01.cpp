/*
 * A per-student relative-evaluation window. DrsBClick checks the course, the user's right on it
 * and the section, loads the students into Der and the section header into Sube, and unlocks a
 * locked course or section. Grades are edited in the grid. Der's beforePost remembers which
 * student's changed row was written, and DerRowChanged, queued after the current row moves,
 * re-evaluates that student through OgrDuzelt, locks his grade again through NotKilidi and
 * refreshes Der. finishCorrection, SpeedButton8Click and closeEvent run the same correction before
 * another section is loaded or the window is left. FormShow hands the security client's session to
 * every data set and to the package caller, so it must run before any load.
 */
#include "BDS01.h"
#include "ui_BDS01.h"

#include "BdsGrid.h"
#include "Binders.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "PackageCaller.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"

#include <QCloseEvent>
#include <QMenu>
#include <QShowEvent>

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlDer =
    "Select E.OgrNo,E.Muaf,E.Vize1,E.Vize2,E.VzOrt,E.Final1,E.Fnort,E.But1,E.Gn,E.Harf,E.T_Skoru,"
    "E.RowId,E.Kilit,F.Adi,OgrPack.Harflendir(E.Harf,:Tp) HRF "
    "From BelvokOgr.TDersKaydi E,BelvokOgr.TOgrenci F "
    "Where E.DersNo=:DN And E.SubeNO=:SB And E.Yil=:YL And E.OgrNo=F.OgrNo "
    "Order By E.OgrNO";
// The lecturer is left-joined, so a section without one still yields a row. The course's lock is
// aliased Kilit_1 so it stays apart from the section's own KILIT.
const char *const SqlSube =
    "Select E.*,E.RowId,F.*,G.*,G.Kilit Kilit_1,G.RowId "
    "From BelvokOgr.Sube E LEFT JOIN BelvokPer.Persgenel F ON E.SicilNo=F.SicilNo,BelvokOgr.TDers G "
    "Where E.DersNo=:DN And E.SubeNo=:SB And E.Yil=:YL And "
    "G.DersNo=:DN And G.Yil=:YL";

// Stored procedures and functions called through Pac by name.
const char *const UserDersKontrol = "BelvokOgr.UserPack.UserDersKontrol";
const char *const DersKilidi = "BelvokOgr.OgrPack.DersKilidi";
const char *const SubeKilidi = "BelvokOgr.OgrPack.SubeKilidi";
const char *const NotKilidi = "BelvokOgr.OgrPack.NotKilidi";
const char *const OgrDuzelt = "BelvokOgr.BDSPack.OgrDuzelt";

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TBds::TBds(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Der(std::make_unique<data::DataSet>())
    , Sube(std::make_unique<data::DataSet>())
    , Pac(std::make_unique<data::PackageCaller>())
    , ui(std::make_unique<Ui::TBds>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Der->setObjectName(QStringLiteral("Der"));
    // Writes go to tderskaydi, and a row without OGRNO is refused.
    Der->setSql(s(SqlDer));
    Der->setUpdateTable(QStringLiteral("belvokogr.tderskaydi"));
    Der->setRequired(QStringLiteral("OGRNO"), true);
    // The grid's update-data event: a changed row is about to be written.
    Der->beforePost = [this](data::DataSet &ds) {
        if (ds.isModified()) {
            m_posted = true;
            m_postedOgrNo = ds.text(QStringLiteral("OGRNO"));
        }
        return true;
    };
    Sube->setObjectName(QStringLiteral("Sube"));
    Sube->setSql(s(SqlSube));
    Sube->setReadOnly(true);

    m_grid = new BdsGrid(ui->Gr, Der.get(), false);
    // The grid stays read-only until a section has loaded with its evaluation applied.
    setGridEditing(ui->Gr, false);
    // After the click or key that moved the row has been handled.
    connect(Der.get(), &data::DataSet::currentRowChanged, this, &TBds::DerRowChanged, Qt::QueuedConnection);

    const struct { QLineEdit *edit; const char *field; } header[] = {
        { ui->DBEdit1, "ADSOY" }, { ui->DBEdit2, "SICILNO" }, { ui->DBEdit3, "VIZESAYISI" },
        { ui->DBEdit4, "VIZEKATKISI" }, { ui->DBEdit5, "BDSUYGULA" }, { ui->DBEdit6, "FLAG" },
        { ui->DBEdit7, "GN_AO" }, { ui->DBEdit8, "GN_SS" }, { ui->DBEdit9, "BUT_AO" }, { ui->DBEdit10, "BUT_SS" }
    };
    // Header fields mirror Sube's current row and cannot be typed into.
    for (const auto &h : header)
        data::bindLineEdit(h.edit, Sube.get(), s(h.field))->setReadOnly(true);
    ui->DBNavigator1->setDataSet(Sube.get());
    ui->DBNavigator1->setVisibleButtons(data::Navigator::Edit | data::Navigator::Post | data::Navigator::Cancel
                                        | data::Navigator::Refresh);
    // Cleared when Sube is not open, so a closed section shows no course name.
    auto courseName = [this] { ui->DBText1->setText(Sube->isActive() ? Sube->text(QStringLiteral("ADI")) : QString()); };
    connect(Sube.get(), &data::DataSet::currentValuesChanged, this, courseName);
    connect(Sube.get(), &data::DataSet::opened, this, courseName);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_popup->addActions({ ui->KilitA1, ui->YenidenDeerlendir1 });
    connect(ui->Gr, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popup->popup(ui->Gr->viewport()->mapToGlobal(pos)); });

    connect(ui->DKod, &QLineEdit::returnPressed, this, &TBds::DKodKeyPress);
    connect(ui->DrsB, &QToolButton::clicked, this, &TBds::DrsBClick);
    connect(ui->KilitA1, &QAction::triggered, this, &TBds::KilitA1Click);
    connect(ui->YenidenDeerlendir1, &QAction::triggered, this, &TBds::YenidenDeerlendir1Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TBds::SpeedButton8Click);
}

TBds::~TBds() = default;

void TBds::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only shows made by the program run FormShow; a window-system restore does not reactivate the
    // client or steal focus.
    if (!event->spontaneous())
        FormShow();
}

void TBds::FormShow()
{
    // Activated first so that its session exists before the data sets take it.
    Sc->setActive(true);
    ui->DKod->setFocus();
    data::Session *session = Sc->session();
    Der->setSession(session);
    Sube->setSession(session);
    Pac->setSession(session);
    // The section navigator stays disabled in this window.
    ui->DBNavigator1->setEnabled(false);
}

void TBds::DKodKeyPress()
{
    DrsBClick();
}

void TBds::DrsBClick()
{
    // The student corrected last is re-evaluated before another section replaces his.
    if (!finishCorrection())
        return;
    const QString kod = ui->DKod->text();
    const int yil = ui->YL->value();
    const int sb = ui->SB->value();
    // An empty result stops the load without touching the grid.
    const std::optional<int> bolum = bdsDersBolumu(*Pac, kod, yil);
    if (!bolum)
        return;
    shell::TPrgSecurity *sec = Sc->Security();
    bool ok = false;
    // Asks whether the user may work on the course's department, passing user number 0 when there
    // is no security object. A failed call (ok false) stops silently; only a result of 1 allows
    // the load.
    const int hak = Pac->callIntegerFunction(s(UserDersKontrol), { *bolum, sec ? sec->UserNo() : 0 }, &ok);
    if (!ok)
        return;
    if (hak != 1) {
        ui::dialogs().information(QStringLiteral("Ders Üzerinde İşlem Yapma Hakkınız Yok !..."));
        return;
    }
    const std::optional<bool> harfli = bdsNotlariAc(*Pac, *Der, *bolum, kod, sb, yil);
    if (!harfli)
        return;

    // Reopened with the same course, section and year that loaded the students.
    Sube->close();
    Sube->setVariable(QStringLiteral("DN"), kod);
    Sube->setVariable(QStringLiteral("SB"), sb);
    Sube->setVariable(QStringLiteral("YL"), yil);
    if (!Sube->open())
        return;

    // Corrections need the course and the section open; they stay open.
    if (Sube->integer(QStringLiteral("KILIT_1")) == 1) {
        ui::dialogs().information(QStringLiteral("Ders Üzerinde Kilit Bulunmuştur. Ders Kilidi Açılacak."));
        if (!Pac->callProcedure(s(DersKilidi), { Sube->field(QStringLiteral("DERSNO")),
                                                 Sube->field(QStringLiteral("YIL")), 0 }))
            return;
    }
    if (Sube->integer(QStringLiteral("KILIT")) == 1) {
        ui::dialogs().information(QStringLiteral("Şube Üzerinde Kilit Bulunmuştur. Şube Kilidi Açılacak."));
        if (!Pac->callProcedure(s(SubeKilidi), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("YIL")),
                                                 Sube->field(QStringLiteral("SUBENO")), 0 }))
            return;
    }

    setGridEditing(ui->Gr, true);
    m_grid->setHarfli(*harfli);
    // A fresh section starts with no pending correction.
    m_posted = false;
    m_postedOgrNo.clear();

    // FLAG picks the student columns. In the unapplied state the grid goes back to read-only after
    // the notice.
    const BdsDurum durum = bdsDurumu(Sube->text(QStringLiteral("FLAG")));
    if (const auto cols = bdsOgrenciSutunlari(durum))
        m_grid->sutunlar = *cols;
    if (durum == BdsDurum::Uygulanmamis) {
        ui::dialogs().information(QStringLiteral("Ders Üzerinde Değerlendirme Uygulanmamış !..."));
        setGridEditing(ui->Gr, false);
    }
    ui->Gr->viewport()->update();
}

bool TBds::correct(const QString &ogrno)
{
    // Re-evaluates the student, then locks his grade with 1. The lock is attempted only when the
    // re-evaluation succeeded.
    return Pac->callProcedure(s(OgrDuzelt), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("SUBENO")),
                                              Sube->field(QStringLiteral("YIL")), ogrno })
        && Pac->callProcedure(s(NotKilidi), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("YIL")),
                                              ogrno, 1 });
}

void TBds::DerRowChanged()
{
    // The correction reads the course, section and year from Sube, so nothing runs without it.
    if (!m_posted || !Sube->isActive())
        return;
    const QString ogrno = m_postedOgrNo;
    // The flag is cleared before the calls, so a failing correction is not retried on the next row
    // change.
    m_posted = false;
    m_postedOgrNo.clear();
    correct(ogrno);
    // Refreshed so the grid shows the new T score and lock.
    Der->refresh();
}

// A pending change is written and the student it belongs to corrected: nothing keeps a stale
// T score or an open grade lock when the section is left.
bool TBds::finishCorrection()
{
    // Only a row in Edit is posted; a refused post aborts the caller. DerRowChanged is then called
    // directly, because the queued signal may not have arrived yet.
    if (Der->state() == data::DataSet::Edit && !Der->post())
        return false;
    DerRowChanged();
    return true;
}

void TBds::KilitA1Click()
{
    if (!Der->isActive() || Der->isEmpty() || !Sube->isActive())
        return;
    // Toggles the current student's lock: 1 becomes 0, and anything else becomes 1.
    const int k = Der->integer(QStringLiteral("KILIT")) == 1 ? 0 : 1;
    if (Pac->callProcedure(s(NotKilidi), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("YIL")),
                                           Der->field(QStringLiteral("OGRNO")), k }))
        Der->refresh();
}

void TBds::YenidenDeerlendir1Click()
{
    if (!Der->isActive() || Der->isEmpty() || !Sube->isActive())
        return;
    const QString ogrno = Der->text(QStringLiteral("OGRNO"));
    // Unlocks with 0 first; correct then re-evaluates and locks again with 1, and the grid
    // refreshes only when both succeeded.
    if (Pac->callProcedure(s(NotKilidi), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("YIL")), ogrno, 0 })
        && correct(ogrno))
        Der->refresh();
}

// Leaving posts nothing: a row still in edit (one the database refused, say) stays in edit and
// never keeps the clerk in the window. A student posted already is corrected first.
void TBds::SpeedButton8Click()
{
    // A row in Edit or Insert gets no correction; otherwise a posted student is corrected before
    // the dialog ends as accepted.
    if (Der->state() != data::DataSet::Edit && Der->state() != data::DataSet::Insert)
        DerRowChanged();
    done(QDialog::Accepted);
}

// Closed from the title bar: as "Çıkış".
void TBds::closeEvent(QCloseEvent *event)
{
    // The close is always accepted.
    SpeedButton8Click();
    event->accept();
}

} // namespace studentdesk
