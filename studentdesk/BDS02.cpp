/*
 * A course-level evaluation window that loads a section's students into Der, the course row into
 * Ders and the section row into Sube. Whether scores may be edited follows the ButtonKilitle check
 * box through setSwitch, which also enables BDSBUT. DrsBClick resolves the department, letter type
 * and lettering, and opens Der, then Ders and Sube. It chooses grid columns by the section's FLAG,
 * may run the lock items, and turns the switch off and colours the indicators for locks it finds.
 * K1/K2 toggle the course and section locks, K3 unlocks every locked student and K4 locks every
 * unlocked one. BDSBUT evaluates the section and then runs K1, K2 and K4 in turn.
 */
#include "BDS02.h"
#include "ui_BDS02.h"

#include "BdsGrid.h"
#include "Binders.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "HavLs.h"
#include "Navigator.h"
#include "PackageCaller.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"

#include <QMenu>
#include <QPalette>
#include <QShowEvent>

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlDer =
    "Select E.OgrNo,E.Muaf,E.Vize1,E.Vize2,E.VzOrt,E.Final1,E.Fnort,E.But1,E.Gn,E.Harf,E.T_Skoru,"
    "E.RowId,E.Kilit,E.DersDurumKodu,F.Adi,OgrPack.Harflendir(E.Harf,:Tp) HRF,E.Onlinesinav "
    "From BelvokOgr.TDersKaydi E,BelvokOgr.TOgrenci F "
    "Where E.DersNo=:DN And E.SubeNO=:SB And E.Yil=:YL And E.OgrNo=F.OgrNo "
    "Order By E.OgrNO";
// Ders and Sube back the editable course and section fields; Sube left-joins the lecturer so a
// section without one still opens.
const char *const SqlDers = "Select E.*,E.RowId From BelvokOgr.TDers E "
                            "Where DersNo=:DN And Yil=:YL";
const char *const SqlSube = "Select E.*,E.RowId,G.* From BelvokOgr.Sube E "
                            "LEFT JOIN BelvokPer.PersGenel G ON E.SicilNo=G.SicilNo "
                            "Where DersNo=:DN And Yil=:YL And SubeNo=:SB";

// Stored procedures and functions called through Pac by name.
const char *const DersBolumuBul = "BelvokOgr.OgrPack.DersBolumuBUL";
const char *const HarfTip = "BelvokOgr.OgrPack.HarfTip";
const char *const NotHarf = "BelvokOgr.OgrPack.NotHarf";
const char *const DersKilidi = "BelvokOgr.OgrPack.DersKilidi";
const char *const SubeKilidi = "BelvokOgr.OgrPack.SubeKilidi";
const char *const NotKilidi = "BelvokOgr.OgrPack.NotKilidi";
const char *const BdsUygula = "BelvokOgr.GenelBDS.BDSUygula";

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TBdsders::TBdsders(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Der(std::make_unique<data::DataSet>())
    , Ders(std::make_unique<data::DataSet>())
    , Sube(std::make_unique<data::DataSet>())
    , Pac(std::make_unique<data::PackageCaller>())
    , ui(std::make_unique<Ui::TBdsders>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Der->setObjectName(QStringLiteral("Der"));
    Der->setSql(s(SqlDer));
    Der->setUpdateTable(QStringLiteral("belvokogr.tderskaydi"));
    Der->setRequired(QStringLiteral("OGRNO"), true);
    // ONLINESINAV is required next to OGRNO, so a row without it is refused.
    Der->setRequired(QStringLiteral("ONLINESINAV"), true);
    Ders->setObjectName(QStringLiteral("Ders"));
    Ders->setSql(s(SqlDers));
    Sube->setObjectName(QStringLiteral("Sube"));
    Sube->setSql(s(SqlSube));

    m_grid = new BdsGrid(ui->Gr, Der.get(), true);
    // The check box starts unchecked, so this call applies the off state directly: the grid is
    // read-only and BDSBUT disabled.
    setSwitch(false);

    const struct { QLineEdit *edit; const char *field; } sube[] = {
        { ui->DBEdit1, "VIZESAYISI" }, { ui->DBEdit2, "VIZEKATKISI" }, { ui->DBEdit3, "GN_AO" },
        { ui->DBEdit4, "GN_SS" }, { ui->DBEdit5, "FLAG" }
    };
    for (const auto &e : sube)
        data::bindLineEdit(e.edit, Sube.get(), s(e.field));
    const struct { QDateEdit *edit; const char *field; } dates[] = {
        { ui->DBDateEdit1, "V1YTARIH" }, { ui->DBDateEdit2, "V2YTARIH" }, { ui->DBDateEdit3, "F1YTARIH" },
        { ui->DBDateEdit4, "B1YTARIH" }, { ui->DBDateEdit5, "V1TARIH" }, { ui->DBDateEdit6, "V2TARIH" },
        { ui->DBDateEdit7, "F1TARIH" }, { ui->DBDateEdit8, "B1TARIH" }
    };
    for (const auto &d : dates)
        data::bindDateEdit(d.edit, Sube.get(), s(d.field));
    ui->DBNavigator1->setDataSet(Sube.get());
    ui->DBNavigator1->setVisibleButtons(data::Navigator::Edit | data::Navigator::Post | data::Navigator::Cancel
                                        | data::Navigator::Refresh);
    // Maps the two labels to BDSUYGULA values 0 and 1.
    data::bindComboBox(ui->DBComboBox1, Ders.get(), QStringLiteral("BDSUYGULA"),
                       { QStringLiteral("BDS UygulaMA"), QStringLiteral("BDS Uygula") }, { 0, 1 });
    ui->DBNavigator2->setDataSet(Ders.get());
    ui->DBNavigator2->setVisibleButtons(data::Navigator::Edit | data::Navigator::Post | data::Navigator::Cancel
                                        | data::Navigator::Refresh);
    data::bindLineEdit(ui->DBEdit6, Ders.get(), QStringLiteral("HAVUZNO"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit7, Sube.get(), QStringLiteral("BIRDERS"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit8, Sube.get(), QStringLiteral("ADSOY"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit9, Sube.get(), QStringLiteral("SICILNO"))->setReadOnly(true);

    // The lock indicators show the lock's digit; their colour is set by the steps that read it.
    auto digits = [this] {
        // Each indicator shows "0" when its data set is closed or empty.
        ui->DrKlt->setText(Ders->isActive() && !Ders->isEmpty() ? Ders->text(QStringLiteral("KILIT")) : QStringLiteral("0"));
        ui->SbKlt->setText(Sube->isActive() && !Sube->isEmpty() ? Sube->text(QStringLiteral("KILIT")) : QStringLiteral("0"));
        ui->DBText1->setText(Ders->isActive() ? Ders->text(QStringLiteral("ADI")) : QString());
    };
    // Closing is connected too, so the digits reset when a load closes the data sets.
    for (data::DataSet *ds : { Ders.get(), Sube.get() }) {
        connect(ds, &data::DataSet::currentValuesChanged, this, digits);
        connect(ds, &data::DataSet::opened, this, digits);
        connect(ds, &data::DataSet::closed, this, digits);
    }
    // Larger bold text on a filled background, so the palette set in setLed shows.
    for (QToolButton *led : { ui->DrKlt, ui->SbKlt }) {
        QFont f = led->font();
        f.setPointSize(f.pointSize() + 6);
        f.setBold(true);
        led->setFont(f);
        led->setAutoRaise(false);
        led->setAutoFillBackground(true);
    }
    setLed("DrKlt", 0);
    setLed("SbKlt", 0);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_popup->addActions({ ui->K1, ui->K2, ui->K3, ui->K4 });
    connect(ui->Gr, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popup->popup(ui->Gr->viewport()->mapToGlobal(pos)); });

    connect(ui->DKod, &QLineEdit::returnPressed, this, &TBdsders::DKodKeyPress);
    connect(ui->DrsB, &QToolButton::clicked, this, &TBdsders::DrsBClick);
    connect(ui->K1, &QAction::triggered, this, &TBdsders::K1Click);
    connect(ui->K2, &QAction::triggered, this, &TBdsders::K2Click);
    connect(ui->K3, &QAction::triggered, this, &TBdsders::K3Click);
    connect(ui->K4, &QAction::triggered, this, &TBdsders::K4Click);
    // Clicking an indicator runs the same lock toggle as its menu item.
    connect(ui->DrKlt, &QToolButton::clicked, ui->K1, &QAction::trigger);
    connect(ui->SbKlt, &QToolButton::clicked, ui->K2, &QAction::trigger);
    connect(ui->ButtonKilitle, &QCheckBox::toggled, this, &TBdsders::setSwitch);
    connect(ui->BDSBUT, &QToolButton::clicked, this, &TBdsders::BDSBUTClick);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TBdsders::SpeedButton1Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TBdsders::SpeedButton8Click);
}

TBdsders::~TBdsders() = default;

void TBdsders::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TBdsders::FormShow()
{
    Sc->setActive(true);
    shell::TPrgSecurity *sec = Sc->Security();
    // Null when there is no security object or session; every data set and the package caller get
    // the same value.
    data::Session *session = sec && sec->Session() ? sec->Session()->Session() : nullptr;
    Ders->setSession(session);
    Sube->setSession(session);
    Der->setSession(session);
    Pac->setSession(session);
    ui->DKod->setFocus();
}

void TBdsders::setSwitch(bool on)
{
    // Example: with the box unchecked, setSwitch(true) checks it. toggled(true) calls
    // setSwitch(true) again, the states now match, and the grid becomes editable with BDSBUT
    // enabled.
    if (ui->ButtonKilitle->isChecked() != on) {
        ui->ButtonKilitle->setChecked(on); // comes back here through toggled
        return;
    }
    setGridEditing(ui->Gr, on);
    ui->BDSBUT->setEnabled(on);
    ui->Gr->viewport()->update();
}

bool TBdsders::switchOn() const
{
    return ui->ButtonKilitle->isChecked();
}

void TBdsders::setLed(const char *which, int kilit)
{
    // Any name other than "DrKlt" selects SbKlt.
    QToolButton *led = qstrcmp(which, "DrKlt") == 0 ? ui->DrKlt : ui->SbKlt;
    QPalette p = led->palette();
    // The text colour comes from the lock value on a black button.
    p.setColor(QPalette::ButtonText, bdsKilitRengi(kilit));
    p.setColor(QPalette::Button, Qt::black);
    led->setPalette(p);
}

void TBdsders::DKodKeyPress()
{
    DrsBClick();
}

void TBdsders::DrsBClick()
{
    const QString kod = ui->DKod->text();
    const int yil = ui->YL->value();
    const int sb = ui->SB->value();
    bool ok = false;
    const int bolum = Pac->callIntegerFunction(s(DersBolumuBul), { kod, yil }, &ok);
    if (!ok)
        return;
    // -1 means the course was not found and -2 the department.
    if (bolum == -1) {
        ui::dialogs().information(QStringLiteral("Ders Bulunamadı !..."));
        return;
    }
    if (bolum == -2) {
        ui::dialogs().information(QStringLiteral("Bölüm Bulunamadı !..."));
        return;
    }
    // t becomes the letter-type variable Tp of Der's SQL; a non-zero n turns on lettered grades in
    // the grid.
    const int t = Pac->callIntegerFunction(s(HarfTip), { bolum }, &ok);
    if (!ok)
        return;
    const int n = Pac->callIntegerFunction(s(NotHarf), { bolum }, &ok);
    if (!ok)
        return;

    Der->close();
    Der->setVariable(QStringLiteral("DN"), kod);
    Der->setVariable(QStringLiteral("SB"), sb);
    Der->setVariable(QStringLiteral("YL"), yil);
    Der->setVariable(QStringLiteral("Tp"), t);
    if (!Der->open())
        return;
    // A section without students is closed, and Ders and Sube are not reopened.
    if (Der->isEmpty()) {
        ui::dialogs().information(QStringLiteral("Dersin Şubesi Üzerine Kayıtlı Öğrenci Bulunamadı !..."));
        Der->close();
        return;
    }

    Ders->close();
    Ders->setVariable(QStringLiteral("DN"), kod);
    Ders->setVariable(QStringLiteral("YL"), yil);
    Sube->close();
    Sube->setVariable(QStringLiteral("DN"), kod);
    Sube->setVariable(QStringLiteral("SB"), sb);
    Sube->setVariable(QStringLiteral("YL"), yil);
    // Sube opens only when Ders opened.
    if (!Ders->open() || !Sube->open())
        return;

    m_grid->setHarfli(n != 0);

    const BdsDurum durum = bdsDurumu(Sube->text(QStringLiteral("FLAG")));
    if (const auto cols = bdsSubeSutunlari(durum))
        m_grid->sutunlar = *cols;
    // An unapplied evaluation turns the switch on for entering scores.
    if (durum == BdsDurum::Uygulanmamis)
        setSwitch(true);
    if (durum == BdsDurum::Final) {
        // A menu item the user's rights disabled does nothing.
        ui->K1->trigger();
        // K1 and K2 toggle the course and section locks, and K3 unlocks locked students. Their
        // enablingRule calls may turn the switch off, but the setSwitch(true) after them turns it
        // back on.
        ui->K2->trigger();
        ui->K3->trigger();
        setSwitch(true);
    }

    Der->first();
    // Only the first student's lock is checked; when it is set, the switch goes off.
    if (Der->integer(QStringLiteral("KILIT")) == 1)
        setSwitch(false);

    // A course lock takes precedence: its indicator turns, and the section indicator keeps its
    // colour.
    if (Ders->integer(QStringLiteral("KILIT")) == 1) {
        ui::dialogs().information(
            QStringLiteral("Ders Üzerinde Kilit Bulunmuştur. Ders Üzerinde İşlem Yapamazsınız."));
        setSwitch(false);
        setLed("DrKlt", 1);
    } else {
        setLed("DrKlt", 0);
        if (Sube->integer(QStringLiteral("KILIT")) == 1) {
            ui::dialogs().information(
                QStringLiteral("Şube Üzerinde Kilit Bulunmuştur. Ders Üzerinde İşlem Yapamazsınız."));
            setSwitch(false);
            setLed("SbKlt", 1);
        } else {
            setLed("SbKlt", 0);
        }
    }
    ui->Gr->viewport()->update();
}

// Switch off while the course or the section is locked, else on.
void TBdsders::enablingRule()
{
    // Example: course KILIT 0 and section KILIT 1 give setSwitch(false).
    setSwitch(!(Ders->integer(QStringLiteral("KILIT")) != 0 || Sube->integer(QStringLiteral("KILIT")) != 0));
}

void TBdsders::K1Click()
{
    if (!Ders->isActive() || Ders->isEmpty())
        return;
    // Toggles the course lock. After the refresh, the indicator shows the value the database now
    // holds.
    const int k = Ders->integer(QStringLiteral("KILIT")) == 1 ? 0 : 1;
    if (!Pac->callProcedure(s(DersKilidi), { Ders->field(QStringLiteral("DERSNO")), Ders->field(QStringLiteral("YIL")), k }))
        return;
    Ders->refresh();
    setLed("DrKlt", Ders->integer(QStringLiteral("KILIT")));
    enablingRule();
}

void TBdsders::K2Click()
{
    if (!Sube->isActive() || Sube->isEmpty())
        return;
    // The same toggle for the section lock.
    const int k = Sube->integer(QStringLiteral("KILIT")) == 1 ? 0 : 1;
    if (!Pac->callProcedure(s(SubeKilidi), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("YIL")),
                                             Sube->field(QStringLiteral("SUBENO")), k }))
        return;
    Sube->refresh();
    setLed("SbKlt", Sube->integer(QStringLiteral("KILIT")));
    enablingRule();
}

void TBdsders::K3Click()
{
    if (!Der->isActive() || !Sube->isActive())
        return;
    // Unlocks each student whose KILIT is 1, stopping at the first failed call. The refresh still
    // runs, so students already done show their new lock.
    for (int r = 0; r < Der->recordCount(); ++r) {
        if (Der->value(r, QStringLiteral("KILIT")).toInt() != 1)
            continue;
        if (!Pac->callProcedure(s(NotKilidi), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("YIL")),
                                                Der->value(r, QStringLiteral("OGRNO")), 0 }))
            break;
    }
    Der->refresh();
    enablingRule();
}

void TBdsders::K4Click()
{
    if (!Der->isActive() || !Sube->isActive())
        return;
    // Locks each student whose KILIT is 0, stopping at the first failed call; afterwards the
    // switch is off whatever the locks.
    for (int r = 0; r < Der->recordCount(); ++r) {
        if (Der->value(r, QStringLiteral("KILIT")).toInt() != 0)
            continue;
        if (!Pac->callProcedure(s(NotKilidi), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("YIL")),
                                                Der->value(r, QStringLiteral("OGRNO")), 1 }))
            break;
    }
    Der->refresh();
    setSwitch(false);
}

void TBdsders::BDSBUTClick()
{
    if (!Sube->isActive() || Sube->isEmpty())
        return;
    // A score still being typed is written before the section is evaluated.
    if (Der->isActive() && Der->state() == data::DataSet::Edit && !Der->post())
        return;
    if (!Pac->callProcedure(s(BdsUygula), { Sube->field(QStringLiteral("DERSNO")), Sube->field(QStringLiteral("SUBENO")),
                                            Sube->field(QStringLiteral("YIL")) }))
        return;
    // After evaluation: the course and section locks are toggled, and every unlocked student is
    // locked.
    ui->K1->trigger();
    ui->K2->trigger();
    ui->K4->trigger();
}

THavLs *TBdsders::havLs() const
{
    return m_havLs;
}

void TBdsders::SpeedButton1Click()
{
    // Created once as a child of this window and reused. The pool number is a null QVariant while
    // Ders is closed.
    if (!m_havLs)
        m_havLs = new THavLs(this);
    m_havLs->execFor(Der->session(), Ders->isActive() ? Ders->field(QStringLiteral("HAVUZNO")) : QVariant());
}

void TBdsders::SpeedButton8Click()
{
    // Ends the dialog as accepted without posting a pending row.
    done(QDialog::Accepted);
}

} // namespace studentdesk
