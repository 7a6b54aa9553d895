/*
 * Edits one student row and its preparatory-school row, chosen by the number typed into Edit1. The
 * student query also returns KON, a permission flag for the session's user. The window then keeps
 * the row in edit mode, hides it with a message, or starts a new row when the user may register
 * students of the number's department. About two dozen read-only lists feed the lookup combo
 * boxes, and followLookups and followPreparatory keep the current row of each list on the value
 * the student row shows. FormShow runs on each non-spontaneous show and gives every set its
 * session before a number is loaded. BitBtn1Click checks and fills the preparatory row, then posts
 * the student row before it, and beforeOgrPost runs at every post of the student row.
 */
#include "yenkay02.h"
#include "ui_yenkay02.h"

#include "Binders.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "KayitKurallari.h"
#include "Navigator.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Session.h"
#include "Settings.h"
#include "Unit9.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlOgr =
    "select e.*,userpack.UserOgrenciKontrol(e.bolumu,:usern) kon,ogrpack.fakultebul(ogrno) fakadi,"
    "ogrpack.bolumbul(ogrno) boladi,ogrpack.HARCBUL(harcdurumkodu) harcdurumu,e.rowid from "
    "belvokogr.togrenci e "
    "where ogrno=:ogr1";
const char *const SqlKayned = "select * from belvokogr.KAYITNEDENI order by KAYITYOLADI";
const char *const SqlDurum = "select * from belvokogr.tdurum order by dstat";
// Only personnel whose durumno is 1 are offered as advisers; ADSOY, the name joined with a space,
// is the text DBLookupComboBox3 and DBLookupComboBox18 show.
const char *const SqlDanisman = "select sicil, concat(ad,' ',soyad) adsoy from perbelvok.personel "
                                "where durumno=1 order by ad, soyad";
// Rows whose adi is a single blank are left out of the school-type list.
const char *const SqlLisekol = "select * from belvokogr.tlisekol where adi <> ' ' order by adi";
// The school codes begin with the province code.
const char *const SqlOkul = "select okulkodu,adi from belvokogr.tlise "
                            "where substr(cast(okulkodu as varchar),1,length(cast(:il1 as varchar)))"
                            "=cast(:il1 as varchar) "
                            "order by adi";
// The province list serves five combo boxes and is also the master of the district list, so moving
// its current row changes the districts offered.
const char *const SqlIl = "select * from belvokogr.til order by ILKOD";
// :ilkod is not set by hand: setMaster ties it to ILKOD of il's current row.
const char *const SqlIlce = "select * from belvokogr.tilce where ILKOD = :ilkod order by ILCEKOD";
const char *const SqlUlke = "select * from belvokogr.tulkekodu order by ulkekodu";
const char *const SqlPuantur = "select * from belvokogr.tgirispuantur order by puankod";
const char *const SqlOmezkod = "select * from belvokogr.omezuntur order by omezkod";
const char *const SqlEngeltur = "select * from belvokogr.engeltur order by engelkod";
const char *const SqlOgrtur = "select * from belvokogr.ogrtur order by ogrtip";
const char *const SqlSinif = "select * from belvokogr.tsinif order by SINIFADI";
const char *const SqlKangrup = "select * from belvokogr.Tkangrubu order by SIRANO";
const char *const SqlOgretimdili = "select * from belvokogr.thazirlikogretimdili order by SIRANO";
const char *const SqlDonemi = "select * from belvokogr.thazirlikdonemi order by sirano";
const char *const SqlBasaridrm = "select * from belvokogr.thazirlikbasaridurumu order by sirano";
const char *const SqlMuafnedeni = "select * from belvokogr.muafiyetnedeni order by sirano";
// Characters 3-4 and 5-6 of the number against the codes as two digits, so that any number,
// digits or not, finds its department or none.
#define BOLUM_WHERE                                                                                \
    "where lpad(cast(fakno as varchar),2,'0')=substr(:ogrno,3,2) and "                             \
    "lpad(cast(bolumno as varchar),2,'0')=substr(:ogrno,5,2)"
// The first column has no name; startNewRow reads it by index 0 for the faculty label. For the
// number "1203050017", characters 3-4 are "03" and 5-6 are "05", so the row with fakno 3 and
// bolumno 5 matches. KON then says whether the user may register students of that department.
const char *const SqlBolum = "select belvokogr.fakultebul(:ogrno),bolumsirano,bolumadi,"
                             "userpack.UserOgrenciKontrol(bolumsirano,:usern) kon from "
                             "belvokogr.zirud " BOLUM_WHERE;
// Matched like the department query; its TUIK text gives BIRIMID when a new preparatory row is
// made in Edit1KeyPress.
const char *const SqlTuikbul = "select tuik from belvokogr.zirud " BOLUM_WHERE;
// The rowid is selected with the row; with ogr, this is one of the two sets left writable by
// setupDataSets.
const char *const SqlHazirlik = "select a.*,a.rowid from dorx1.hazirlik_detay a "
                                "where a.ogrno=:OGNO";
// Only active announcements, newest id first; fillAnnouncements turns each into one memo line.
const char *const SqlDuyuru = "select  a.* from  DORX1.DUYURULAR A "
                              "where a.aktifmi=1 "
                              "ORDER BY A.idNO desc";
// Joined through the identity number of the non-archived student row with this number, so an
// archived student or one without an identity number gives no rows.
const char *const SqlLisebil = "select   a.* from dorx1.Lisebilgileri A , belvokogr.togrenci b "
                               "where    a.tcno=b.vatandaslikno and b.arsiv=0  AND B.OGRNO=:OGNO";

// Key read by showMailLabel from the user settings; the default below is used when the key holds
// nothing.
const char *const MailDomainSetting = "StudentDesk/OgrenciMailAlani";
const char *const MailDomainDefault = "ogr.belvok.edu.tr";

// The SQL and default texts are UTF-8 literals; this turns them into QString.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Invalid, null and text-empty values all count as no value. A zero is a value, since QVariant(0)
// converts to the text "0".
bool emptyValue(const QVariant &v)
{
    return !v.isValid() || v.isNull() || v.toString().isEmpty();
}

// Compares the way the bound controls do, so a value read from a field and one held by a list
// match as the widgets would.
bool sameValue(const QVariant &a, const QVariant &b)
{
    return data::FieldBinder::sameValue(a, b);
}

} // namespace

// Every set starts closed and without a session; FormShow gives them the session and opens the
// lists.
Tform2::Tform2(QWidget *parent)
    : ui::Form(parent)
    , ogr(std::make_unique<shell::TSecDataSet>())
    , kayned(std::make_unique<data::DataSet>())
    , durum(std::make_unique<data::DataSet>())
    , danisman(std::make_unique<data::DataSet>())
    , lisekol(std::make_unique<data::DataSet>())
    , okul(std::make_unique<data::DataSet>())
    , il(std::make_unique<data::DataSet>())
    , ilce(std::make_unique<data::DataSet>())
    , ulke(std::make_unique<data::DataSet>())
    , puantur(std::make_unique<data::DataSet>())
    , omezkod(std::make_unique<data::DataSet>())
    , engeltur(std::make_unique<data::DataSet>())
    , OGRTUR(std::make_unique<data::DataSet>())
    , SINIF(std::make_unique<data::DataSet>())
    , Kangrup(std::make_unique<data::DataSet>())
    , ogretimdili(std::make_unique<data::DataSet>())
    , DONEMI(std::make_unique<data::DataSet>())
    , BASARIDRM(std::make_unique<data::DataSet>())
    , MUAFNEDENI(std::make_unique<data::DataSet>())
    , bolum(std::make_unique<data::DataSet>())
    , Tuikbul(std::make_unique<data::DataSet>())
    , HazirlikBilgileri(std::make_unique<data::DataSet>())
    , Duyuru(std::make_unique<data::DataSet>())
    , lisebil(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::Tform2>())
{
    // The generated widgets must exist before bindControls attaches the data sets to them.
    ui->setupUi(this);
    // Parented to the window, so Qt deletes it with the window. It gives the session when none was
    // set, and the security object.
    Sc = new shell::TSecClient(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    // The sets get their SQL, master link and follow connections before any control is bound to
    // them.
    setupDataSets();
    bindControls();
}

Tform2::~Tform2() = default;

// A session set with setSession wins; otherwise the one held by the security client is used.
data::Session *Tform2::session() const
{
    if (m_session)
        return m_session;
    return Sc->session();
}

shell::TPrgSecurity *Tform2::Sec() const
{
    return Sc->Security();
}

// Passed as :usern to the student and department queries. It is 0 when there is no security
// object.
int Tform2::userNo() const
{
    return Sec() ? Sec()->UserNo() : 0;
}

void Tform2::setupDataSets()
{
    // One entry per set, giving its object name and SQL text.
    const struct
    {
        data::DataSet *ds;
        const char *name;
        const char *sql;
    } sets[] = {
        { ogr.get(), "ogr", SqlOgr },
        { kayned.get(), "kayned", SqlKayned },
        { durum.get(), "durum", SqlDurum },
        { danisman.get(), "danisman", SqlDanisman },
        { lisekol.get(), "lisekol", SqlLisekol },
        { okul.get(), "okul", SqlOkul },
        { il.get(), "il", SqlIl },
        { ilce.get(), "ilce", SqlIlce },
        { ulke.get(), "ulke", SqlUlke },
        { puantur.get(), "puantur", SqlPuantur },
        { omezkod.get(), "omezkod", SqlOmezkod },
        { engeltur.get(), "engeltur", SqlEngeltur },
        { OGRTUR.get(), "OGRTUR", SqlOgrtur },
        { SINIF.get(), "SINIF", SqlSinif },
        { Kangrup.get(), "Kangrup", SqlKangrup },
        { ogretimdili.get(), "ogretimdili", SqlOgretimdili },
        { DONEMI.get(), "DONEMI", SqlDonemi },
        { BASARIDRM.get(), "BASARIDRM", SqlBasaridrm },
        { MUAFNEDENI.get(), "MUAFNEDENI", SqlMuafnedeni },
        { bolum.get(), "bolum", SqlBolum },
        { Tuikbul.get(), "Tuikbul", SqlTuikbul },
        { HazirlikBilgileri.get(), "HazirlikBilgileri", SqlHazirlik },
        { Duyuru.get(), "Duyuru", SqlDuyuru },
        { lisebil.get(), "lisebil", SqlLisebil },
    };
    // Each set is named and given its SQL. Only ogr and HazirlikBilgileri stay writable; every
    // lookup list is read-only.
    for (const auto &d : sets) {
        d.ds->setObjectName(QLatin1String(d.name));
        d.ds->setSql(s(d.sql));
        d.ds->setReadOnly(d.ds != ogr.get() && d.ds != HazirlikBilgileri.get());
    }
    // ilce reopens with il's current ILKOD, which is how the district combos follow the province.
    ilce->setMaster(il.get(), { QStringLiteral("ILKOD") });
    // Runs at every post of the student row, whether it comes from the bottom panel or from
    // BitBtn1Click.
    ogr->beforePost = [this](data::DataSet &) { return beforeOgrPost(); };

    // The lists follow the values they show; the class and preparatory lists are read as the
    // entries chosen for the student.
    for (auto signal : { &data::DataSet::opened, &data::DataSet::closed,
                         &data::DataSet::currentValuesChanged })
        connect(ogr.get(), signal, this, &Tform2::followLookups);
    // The preparatory row has no closed connection: with no row, followPreparatory returns at once
    // anyway.
    for (auto signal : { &data::DataSet::opened, &data::DataSet::currentValuesChanged })
        connect(HazirlikBilgileri.get(), signal, this, &Tform2::followPreparatory);
}

void Tform2::bindControls()
{
    data::DataSet *o = ogr.get();
    // Binds a text field of the student row and makes the edit read-only.
    auto readOnly = [o](QLineEdit *e, const char *field) {
        data::bindLineEdit(e, o, QLatin1String(field))->setReadOnly(true);
    };
    // Binds a student-row field that stores key values of list and shows the text column of the
    // matching list row.
    auto lookup = [o](QComboBox *c, const char *field, data::DataSet *list, const char *key,
                      const char *text) {
        data::bindLookupComboBox(c, o, QLatin1String(field), list, QLatin1String(key),
                                 QLatin1String(text));
    };
    // Dates before 1 January 1900 cannot be entered; the minimum is set before binding.
    auto date = [](QDateEdit *e, data::DataSet *ds, const char *field) {
        e->setMinimumDate(QDate(1900, 1, 1));
        data::bindDateEdit(e, ds, QLatin1String(field));
    };

    // "Genel Bilgiler"
    readOnly(ui->LMDDBEdit1, "ADI");
    readOnly(ui->LMDDBEdit2, "SOYAD");
    // The two buttons store 1 and 2, in their order.
    data::bindRadioGroup(ui->DBRadioGroup1, o, QStringLiteral("CINSIYETI"), { 1, 2 });
    lookup(ui->DBLookupComboBox1, "KAYITYOLKOD", kayned.get(), "KAYITYOLKOD", "KAYITYOLADI");
    date(ui->DBDateEdit1, o, "KAYITTAR");
    lookup(ui->DBLookupComboBox2, "DSTAT", durum.get(), "DSTAT", "DADI");
    lookup(ui->DBLookupComboBox3, "DANISMANI", danisman.get(), "SICIL", "ADSOY");
    readOnly(ui->LMDDBEdit3, "KIMLIKNO");
    data::bindCheckBox(ui->DBCheckBox1, o, QStringLiteral("KIMLIK"))->setReadOnly(true);
    readOnly(ui->LMDDBEdit5, "KARTID");
    readOnly(ui->LMDDBEdit4, "PASSW");
    lookup(ui->DBLookupComboBox24, "SINIF", SINIF.get(), "SIRANO", "SINIFADI");
    lookup(ui->DBLookupComboBox8, "ENGELKOD", engeltur.get(), "ENGELKOD", "AD");
    data::bindSpinBox(ui->DBSpinEdit1, o, QStringLiteral("OZURORAN"));
    date(ui->DBDateEdit5, o, "HAKKAYTAR");
    lookup(ui->DBLookupComboBox9, "OGRTIP", OGRTUR.get(), "OGRTIP", "ADI");
    readOnly(ui->LMDDBEdit6, "HARCDURUMU");
    data::bindCheckBox(ui->DBCheckBox2, o, QStringLiteral("BELGEGELDI"));
    // The item at each index stores the value at the same index, and the first, empty item stores
    // null. For example, picking "7143 SAYILI YASA", the eighth entry, stores 26.
    data::bindComboBox(ui->RxDBComboBox3, o, QStringLiteral("AFKAYITYOLKOD"),
                       { QString(), QStringLiteral("6353 SAYILI YASA"),
                         QStringLiteral("5806 SAYILI YASA"), QStringLiteral("5316 SAYILI YASA"),
                         QStringLiteral("4584 SAYILI YASA"), QStringLiteral("6569 SAYILI YASA (EK1)"),
                         QStringLiteral("6111 SAYILI YASA"), QStringLiteral("7143 SAYILI YASA"),
                         QStringLiteral("7417 SAYILI YASA") },
                       { QVariant(), 3, 4, 5, 9, 11, -7, 26, 49 });
    date(ui->DBDateEdit2, o, "AFKAYTAR");

    // "Nüfus Bilgileri"
    date(ui->DBDateEdit3, o, "DOGTAR");
    readOnly(ui->LMDDBEdit8, "DOGUMYERI");
    lookup(ui->DBLookupComboBox4, "ILKOD", il.get(), "ILKOD", "ILADI");
    lookup(ui->DBLookupComboBox5, "ILCEKOD", ilce.get(), "ILCEKOD", "ILCEADI");
    readOnly(ui->LMDDBEdit9, "MAHKOY");
    readOnly(ui->LMDDBEdit7, "VATANDASLIKNO");
    // The filter lets only digits be typed here; see eventFilter.
    ui->LMDDBEdit7->installEventFilter(this);
    lookup(ui->DBLookupComboBox10, "KANGURUBU", Kangrup.get(), "SIRANO", "ADI");
    readOnly(ui->LMDDBEdit10, "CILT");
    readOnly(ui->LMDDBEdit11, "HANE");
    readOnly(ui->LMDDBEdit12, "SAYFA");
    readOnly(ui->LMDDBEdit13, "BABAADI");
    readOnly(ui->LMDDBEdit14, "ANAADI");
    lookup(ui->DBLookupComboBox12, "ULKEKODU", ulke.get(), "ULKEKODU", "ADI");
    // The three items store 0, 1 and 2, in their order.
    data::bindComboBox(ui->RxDBComboBox1, o, QStringLiteral("ASKERLIKDURUMU"),
                       { QStringLiteral("Muaf"), QStringLiteral("Erteleme"), QStringLiteral("Yapmış") },
                       { 0, 1, 2 });
    // The military province and district use the same il and ilce sets as the birth place, so both
    // district combos offer the districts of whichever province il stands on.
    lookup(ui->DBLookupComboBox6, "ASKERLIKILKOD", il.get(), "ILKOD", "ILADI");
    lookup(ui->DBLookupComboBox7, "ASKERLIKILCEKODU", ilce.get(), "ILCEKOD", "ILCEADI");

    // "Adres Bilgileri": the second set of the general fields, then the address.
    readOnly(ui->LMDDBEdit15, "ADI");
    readOnly(ui->LMDDBEdit16, "SOYAD");
    data::bindRadioGroup(ui->DBRadioGroup3, o, QStringLiteral("CINSIYETI"), { 1, 2 });
    lookup(ui->DBLookupComboBox16, "KAYITYOLKOD", kayned.get(), "KAYITYOLKOD", "KAYITYOLADI");
    date(ui->DBDateEdit8, o, "KAYITTAR");
    // ARSIV is bound only on this page; beforeOgrPost reads its 0 or 1.
    data::bindRadioGroup(ui->DBRadioGroup2, o, QStringLiteral("ARSIV"), { 0, 1 });
    lookup(ui->DBLookupComboBox17, "DSTAT", durum.get(), "DSTAT", "DADI");
    lookup(ui->DBLookupComboBox18, "DANISMANI", danisman.get(), "SICIL", "ADSOY");
    readOnly(ui->LMDDBEdit17, "KIMLIKNO");
    data::bindCheckBox(ui->DBCheckBox3, o, QStringLiteral("KIMLIK"))->setReadOnly(true);
    readOnly(ui->LMDDBEdit18, "KARTID");
    readOnly(ui->LMDDBEdit19, "PASSW");
    readOnly(ui->LMDDBEdit20, "ADRES1");
    readOnly(ui->LMDDBEdit21, "ADRES2");
    readOnly(ui->LMDDBEdit22, "ADRESILCE");
    lookup(ui->DBLookupComboBox11, "ADRESILKOD", il.get(), "ILKOD", "ILADI");
    readOnly(ui->LMDDBEdit23, "POSTAKODU");
    readOnly(ui->LMDDBEdit24, "TEL");
    readOnly(ui->LMDDBEdit26, "EMAIL");
    readOnly(ui->LMDDBEdit27, "CEPTEL");

    // "Çıkış Bilgileri"
    readOnly(ui->LMDDBEdit28, "OSYMNO");
    readOnly(ui->LMDDBEdit25, "OSYMPUANI");
    lookup(ui->DBLookupComboBox19, "PUANKOD", puantur.get(), "PUANKOD", "PUANADI");
    lookup(ui->DBLookupComboBox25, "OMEZKOD", omezkod.get(), "OMEZKOD", "OMEZAD");
    // These three edits show the national high-school record from lisebil, not fields of the
    // student row.
    for (const auto &[edit, field] : { std::pair{ ui->DBEdit2, "OKULILADI" },
                                       std::pair{ ui->DBEdit3, "OKULADI" },
                                       std::pair{ ui->DBEdit4, "OKULTURADI" } })
        data::bindLineEdit(edit, lisebil.get(), QLatin1String(field))->setReadOnly(true);
    // Bound to ADRESILKOD like DBLookupComboBox11; picking here or releasing a key here also
    // reloads the school list.
    lookup(ui->DBLookupComboBox15, "ADRESILKOD", il.get(), "ILKOD", "ILADI");
    lookup(ui->DBLookupComboBox13, "OKULKODU", okul.get(), "OKULKODU", "ADI");
    lookup(ui->DBLookupComboBox14, "LISEKOL", lisekol.get(), "LISEKOL", "ADI");
    data::bindCheckBox(ui->DBCheckBox4, o, QStringLiteral("DIPALACAK"));
    readOnly(ui->LMDDBEdit29, "DIPLOMANO");
    data::bindCheckBox(ui->DBCheckBox5, o, QStringLiteral("KILIT"));
    date(ui->DBDateEdit4, o, "KAYITSILMETARIHI");
    readOnly(ui->LMDDBEdit30, "ARSIVNO");

    // "Hazırlık Bilgileri"
    data::DataSet *h = HazirlikBilgileri.get();
    // All four preparatory lists are keyed by SIRANO.
    auto prep = [h](QComboBox *c, const char *field, data::DataSet *list, const char *text) {
        data::bindLookupComboBox(c, h, QLatin1String(field), list, QStringLiteral("SIRANO"),
                                 QLatin1String(text));
    };
    prep(ui->DBLookupComboBox20, "OGRETIMDILI", ogretimdili.get(), "ADI");
    prep(ui->DBLookupComboBox21, "HAZIRLIK_DONEMI", DONEMI.get(), "DONEMADI");
    prep(ui->DBLookupComboBox22, "BASARMA_DURUMU", BASARIDRM.get(), "BASARIADI");
    prep(ui->DBLookupComboBox23, "MUAFIYET_NEDENI", MUAFNEDENI.get(), "MUAFNEDENI");
    date(ui->DBDateEdit6, h, "MUAFIYET_TARIHI");
    date(ui->DBDateEdit7, h, "BITIRME_TARIHI");
    data::bindLineEdit(ui->DBEdit1, h, QStringLiteral("HAZIRLIK_GECME_NOTU"));
    // Each of the two navigators on the preparatory row shows a single button: one Cancel, one
    // Post.
    ui->DBNavigator2->setDataSet(h);
    ui->DBNavigator2->setVisibleButtons(data::Navigator::Cancel);
    ui->DBNavigator1->setDataSet(h);
    ui->DBNavigator1->setVisibleButtons(data::Navigator::Post);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    // The record buttons of the bottom panel.
    m_ogrNav = new data::Navigator(this);
    m_ogrNav->setObjectName(QStringLiteral("ogrNavigator"));
    m_ogrNav->hide();
    m_ogrNav->setDataSet(o);
    const struct
    {
        QToolButton *button;
        data::Navigator::Button which;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        { ui->LMDDBSpeedButton1, data::Navigator::Insert, QStyle::SP_FileIcon },
        { ui->LMDDBSpeedButton2, data::Navigator::Delete, QStyle::SP_TrashIcon },
        { ui->LMDDBSpeedButton3, data::Navigator::Edit, QStyle::SP_FileDialogDetailedView },
        { ui->LMDDBSpeedButton4, data::Navigator::Post, QStyle::SP_DialogApplyButton },
        { ui->LMDDBSpeedButton5, data::Navigator::Cancel, QStyle::SP_DialogCancelButton },
    };
    for (const auto &b : buttons) {
        b.button->setIcon(style()->standardIcon(b.icon));
        b.button->setStatusTip(b.button->toolTip());
        const data::Navigator::Button which = b.which;
        // Post goes through its own handler; the other buttons click the matching button of the
        // hidden navigator directly.
        if (which == data::Navigator::Post)
            connect(b.button, &QToolButton::clicked, this, &Tform2::LMDDBSpeedButton4Click);
        else
            connect(b.button, &QToolButton::clicked, this, [this, which] { m_ogrNav->click(which); });
    }
    ui->SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // The tool buttons are refreshed on each state, open, close and row change of the student set,
    // and once now, before any set is opened.
    connect(o, &data::DataSet::stateChanged, this, &Tform2::updateNavButtons);
    for (auto signal : { &data::DataSet::opened, &data::DataSet::closed })
        connect(o, signal, this, &Tform2::updateNavButtons);
    connect(o, &data::DataSet::currentRowChanged, this, &Tform2::updateNavButtons);
    updateNavButtons();

    // Handlers.
    connect(ui->Edit1, &QLineEdit::returnPressed, this, &Tform2::Edit1KeyPress);
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &Tform2::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &Tform2::SpeedButton2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &Tform2::SpeedButton3Click);
    connect(ui->SpeedButton4, &QPushButton::clicked, this, &Tform2::SpeedButton4Click);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tform2::BitBtn1Click);
    // activated is emitted only for a choice the user makes, so rows loaded by code never raise
    // these reminders.
    connect(ui->DBLookupComboBox2, &QComboBox::activated, this, &Tform2::DBLookupComboBox2CloseUp);
    connect(ui->DBLookupComboBox24, &QComboBox::activated, this, &Tform2::DBLookupComboBox24CloseUp);
    connect(ui->DBLookupComboBox15, &QComboBox::activated, this, &Tform2::DBLookupComboBox15CloseUp);
    // Key releases are caught in eventFilter so that a province changed with the keyboard also
    // reloads the schools.
    ui->DBLookupComboBox15->installEventFilter(this);
    connect(ui->DBLookupComboBox22, &QComboBox::activated, this, &Tform2::DBLookupComboBox22CloseUp);
    // Picking a language, term or exemption reason allows saving and opens the preparatory set if
    // it is closed.
    for (QComboBox *c : { ui->DBLookupComboBox20, ui->DBLookupComboBox21, ui->DBLookupComboBox23 })
        connect(c, &QComboBox::activated, this, &Tform2::enableSave);
    // textEdited fires only for the user's typing, not when a row fills the edit.
    connect(ui->DBEdit1, &QLineEdit::textEdited, this, [this] { ui->BitBtn1->setEnabled(true); });
    for (QDateEdit *e : { ui->DBDateEdit6, ui->DBDateEdit7 }) {
        connect(e, &QDateEdit::dateChanged, this, [this, e] {
            // A change the clerk made (typed or picked), not one shown for a row.
            if (e->hasFocus() || (e->calendarWidget() && e->calendarWidget()->isVisible()))
                ui->BitBtn1->setEnabled(true);
        });
    }
    // Cancelling the preparatory edits leaves nothing to save.
    connect(ui->DBNavigator2->button(data::Navigator::Cancel), &QToolButton::clicked, this,
            [this] { ui->BitBtn1->setEnabled(false); });
    // Runs when focus leaves the gender radio group for a widget outside it; moving between its
    // own buttons does not count.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (old && ui->DBRadioGroup1->isAncestorOf(old)
            && !(now && ui->DBRadioGroup1->isAncestorOf(now)))
            DBRadioGroup1Exit();
    });
}

// The hidden navigator recomputes its button states first; the visible buttons then copy them.
void Tform2::updateNavButtons()
{
    m_ogrNav->updateButtons();
    const struct
    {
        QToolButton *button;
        data::Navigator::Button which;
    } buttons[] = {
        { ui->LMDDBSpeedButton1, data::Navigator::Insert },
        { ui->LMDDBSpeedButton2, data::Navigator::Delete },
        { ui->LMDDBSpeedButton3, data::Navigator::Edit },
        { ui->LMDDBSpeedButton4, data::Navigator::Post },
        { ui->LMDDBSpeedButton5, data::Navigator::Cancel },
    };
    for (const auto &b : buttons)
        b.button->setEnabled(m_ogrNav->button(b.which)->isEnabled());
}

QString Tform2::edit1Text() const
{
    return ui->Edit1->text();
}

void Tform2::setEdit1Text(const QString &text)
{
    ui->Edit1->setText(text);
}

// False when the student set is closed or holds no row, for example after a refused or empty
// number.
bool Tform2::hasRow() const
{
    return ogr->isActive() && ogr->currentRow() >= 0;
}

QString Tform2::loadedOgrNo() const
{
    // Empty when no row is loaded, so callers test hasRow first.
    return hasRow() ? ogr->text(QStringLiteral("OGRNO")) : QString();
}

// Spontaneous shows come from the window system, for example when the window is restored from
// minimised. Only shows asked for by the program reload the window.
void Tform2::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tform2::closeEvent(QCloseEvent *event)
{
    // Form9 is closed together with this window, both when it is closed and when it ends through
    // done.
    if (Form9)
        Form9->close();
    ui::Form::closeEvent(event);
}

void Tform2::done(int result)
{
    if (Form9)
        Form9->close();
    ui::Form::done(result);
}

// In the identity edit, a printable key that is not a single digit is swallowed with a beep and a
// message. For example, "a" is refused and "5" passes. Keys with no text or a control character,
// such as arrows or Backspace, pass.
bool Tform2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->LMDDBEdit7 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0) >= QLatin1Char(' ') && key->key() != Qt::Key_Backspace
            && !(text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))) {
            QApplication::beep();
            ui::dialogs().information(QStringLiteral("Sadece Rakam Girebilirsiniz.."));
            return true;
        }
    }
    // The key release is not consumed; it only reloads the school list before the event goes on.
    if (watched == ui->DBLookupComboBox15 && event->type() == QEvent::KeyRelease)
        DBLookupComboBox15CloseUp();
    return ui::Form::eventFilter(watched, event);
}

// Closing first makes the new variable value apply to a fresh query. The result of open is not
// checked here, so callers test isActive themselves.
void Tform2::reopen(data::DataSet *ds, const QString &variable, const QVariant &value)
{
    ds->close();
    ds->setSession(session());
    ds->setVariable(variable, value);
    ds->open();
}

// The rejection list of the number's university, for the session's user.
void Tform2::refreshRejections(const QString &ogrno)
{
    // Nothing is refreshed when no Form9 is attached.
    if (Form9)
        Form9->refreshFor(ogrno);
}

// Each record becomes one line of the form "IDNO - MESAJ". A closed set leaves the memo empty.
void Tform2::fillAnnouncements()
{
    ui->Memo1->clear();
    QStringList lines;
    if (Duyuru->isActive()) {
        for (int r = 0; r < Duyuru->recordCount(); ++r)
            lines << Duyuru->value(r, QStringLiteral("IDNO")).toString() + QStringLiteral(" - ")
                    + Duyuru->value(r, QStringLiteral("MESAJ")).toString();
    }
    ui->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

// The label and the HAKKAYTAR date are shown only when DSTAT is -5. No row, or an empty status,
// hides them.
void Tform2::showLostRightDate()
{
    const QVariant d = hasRow() ? ogr->field(QStringLiteral("DSTAT")) : QVariant();
    const bool lost = !emptyValue(d) && d.toInt() == -5;
    ui->Label65->setVisible(lost);
    ui->DBDateEdit5->setVisible(lost);
}

// The address is built from the number passed in, not from the row's OGRNO. It appears only when
// the loaded row has a name. For example, "1203050017" shows "1203050017@" followed by the domain
// from the settings.
void Tform2::showMailLabel(const QString &ogrno)
{
    if (hasRow() && !ogr->text(QStringLiteral("ADI")).isEmpty()) {
        const QString domain = sys::userSettings()
                                   ->value(QLatin1String(MailDomainSetting), s(MailDomainDefault))
                                   .toString();
        ui->Label79->setText(ogrno + QLatin1Char('@') + domain);
        ui->Label79->setVisible(true);
    } else {
        ui->Label79->setVisible(false);
        ui->Label79->clear();
    }
}

// The national high-school record, when it names the school, replaces the school lists.
void Tform2::showSchoolRecord(const QString &ogrno)
{
    // hideRow calls this with an empty number, which empties lisebil, so the school combos come
    // back in place of the record edits.
    reopen(lisebil.get(), QStringLiteral("OGNO"), ogrno);
    const bool national = lisebil->isActive() && !lisebil->isEmpty()
        && !lisebil->text(QStringLiteral("OKULADI")).isEmpty();
    for (QWidget *w : { static_cast<QWidget *>(ui->DBEdit2), static_cast<QWidget *>(ui->DBEdit3),
                        static_cast<QWidget *>(ui->DBEdit4) })
        w->setVisible(national);
    for (QWidget *w : { ui->DBLookupComboBox15, ui->DBLookupComboBox13, ui->DBLookupComboBox14 })
        w->setVisible(!national);
}

// The school list of a province (school codes begin with the province code).
void Tform2::reopenSchools(const QVariant &provinceCode)
{
    reopen(okul.get(), QStringLiteral("il1"), emptyValue(provinceCode) ? QVariant() : provinceCode);
}

// Both sets are keyed by the number typed, whether or not a student row was found.
void Tform2::openNumberSets(const QString &ogrno)
{
    reopen(HazirlikBilgileri.get(), QStringLiteral("OGNO"), ogrno);
    reopen(Tuikbul.get(), QStringLiteral("OGRNO"), ogrno);
}

// The faculty and department names come from the student query. edit() puts the row into edit mode
// so that changes can later be posted.
void Tform2::acceptRow(bool showFound)
{
    ui->Label56->setText(ogr->text(QStringLiteral("FAKADI")));
    ui->Label57->setText(ogr->text(QStringLiteral("BOLADI")));
    if (showFound)
        ui::dialogs().information(QStringLiteral("Bu öğrenci numarasında bir kayıt Bulunmuştur"));
    ogr->edit();
}

// A student the user may not see or register: nothing of his is shown, not even behind the
// message.
void Tform2::refuseRow(const QString &message)
{
    // The sets are closed before the message appears.
    hideRow();
    ui::dialogs().information(message);
}

// Closes every set tied to the number and clears the labels and school record, so that no field of
// the refused student stays shown.
void Tform2::hideRow()
{
    ogr->close();
    lisebil->close();
    HazirlikBilgileri->close();
    clearHeader();
    showSchoolRecord(QString());
}

// The labels that name the student shown: emptied before each load, so that a message of the
// load (a refusal, a failed read) never stands beside the previous student's names.
void Tform2::clearHeader()
{
    ui->Label79->setVisible(false);
    ui->Label79->clear();
    ui->Label56->clear();
    ui->Label57->clear();
}

// A number without a row: a new row when the user may register students of its department.
void Tform2::startNewRow(const QString &ogrno)
{
    // The department query is reopened for this number and user. A failed open stops here without
    // a message from this method.
    bolum->close();
    bolum->setSession(session());
    bolum->setVariable(QStringLiteral("ogrno"), ogrno);
    bolum->setVariable(QStringLiteral("usern"), userNo());
    if (!bolum->open())
        return;
    // A number that matches no department, or a department whose KON is 0, is refused.
    const bool may = !bolum->isEmpty() && bolum->integer(QStringLiteral("KON")) != 0;
    if (!may) {
        refuseRow(QStringLiteral("Öğrenciyi Kaydetme hakkına Sahip Değilsiniz"));
        return;
    }
    // If the insert fails, nothing is filled in.
    if (!ogr->insert())
        return;
    ogr->setField(QStringLiteral("OGRNO"), ogrno);
    ogr->setField(QStringLiteral("USERNO"), userNo());
    // The faculty comes from characters 3-4: "1203050017" gives "03", which is 3. Characters that
    // are not digits give 0.
    ogr->setField(QStringLiteral("FAKULTESI"), ogrno.mid(2, 2).toInt());
    ogr->setField(QStringLiteral("BOLUMU"), bolum->field(QStringLiteral("BOLUMSIRANO")));
    ui->Label56->setText(bolum->field(0).toString());
    ui->Label57->setText(bolum->text(QStringLiteral("BOLUMADI")));
}

void Tform2::FormShow()
{
    // 1
    showLostRightDate();
    // 3
    data::Session *ses = session();
    // Every set, the student set included, gets the session before anything opens.
    for (data::DataSet *ds :
         { static_cast<data::DataSet *>(ogr.get()), kayned.get(), durum.get(), danisman.get(),
           lisekol.get(), okul.get(), il.get(), ilce.get(), ulke.get(), puantur.get(),
           omezkod.get(), engeltur.get(), OGRTUR.get(), SINIF.get(), Kangrup.get(),
           ogretimdili.get(), DONEMI.get(), BASARIDRM.get(), MUAFNEDENI.get(), bolum.get(),
           Tuikbul.get(), HazirlikBilgileri.get(), Duyuru.get(), lisebil.get() })
        ds->setSession(ses);
    if (Form9)
        Form9->setSession(ses);
    Pack.setSession(ses);
    Sc->setActive(true);
    // Only the fixed lists are opened here, and only if closed; the sets that depend on a number
    // are opened per student.
    for (data::DataSet *ds : { kayned.get(), durum.get(), danisman.get(), lisekol.get(), il.get(),
                               ilce.get(), ulke.get(), puantur.get(), omezkod.get(),
                               engeltur.get(), OGRTUR.get(), SINIF.get(), Kangrup.get(),
                               ogretimdili.get(), DONEMI.get(), BASARIDRM.get(),
                               MUAFNEDENI.get(), Duyuru.get() }) {
        if (!ds->isActive())
            ds->open();
    }
    // Nothing is changed yet, so saving starts disabled.
    ui->BitBtn1->setEnabled(false);
    // 4
    m_classAtLoad = 99;
    // 5
    Duyuru->refresh();
    fillAnnouncements();
    // 6-8, for the number in Edit1; an empty box shows nobody.
    const QString no = ui->Edit1->text();
    // The labels are cleared before the query, so that a failed read shows no older names.
    clearHeader();
    ogr->close();
    ogr->setSession(ses);
    ogr->setVariable(QStringLiteral("ogr1"), no);
    ogr->setVariable(QStringLiteral("usern"), userNo());
    if (ogr->open()) {
        // Dropping the last four characters of OKULKODU leaves the province part. For example,
        // "340012" becomes "34", which SqlOkul compares with the first two characters of each
        // school code. A code of four characters or fewer becomes empty, which gives an empty
        // list.
        QString school = hasRow() ? ogr->text(QStringLiteral("OKULKODU")) : QString();
        school.chop(4);
        reopenSchools(school);
        openNumberSets(no);
        showMailLabel(no);
        showSchoolRecord(no);
        // An empty box opens the sets but neither accepts, refuses nor starts a row.
        if (!no.isEmpty()) {
            if (hasRow()) {
                // KON other than 0 loads the student without the found message; 0 hides him.
                if (ogr->integer(QStringLiteral("KON")) != 0)
                    acceptRow(false);
                else
                    refuseRow(QStringLiteral("Öğrenciyi Görme hakkına Sahip Değilsiniz"));
            } else {
                startNewRow(no);
            }
        }
    }
    // 9
    m_identityAtLoad = hasRow() ? ui->LMDDBEdit7->text() : QString();
    showLostRightDate();
    // 10
    refreshRejections(no);
    ui->Edit1->setFocus();
}

// Runs when Return is pressed in Edit1.
void Tform2::Edit1KeyPress()
{
    const QString no = ui->Edit1->text();
    clearHeader();
    // 1
    ogr->close();
    ogr->setSession(session());
    ogr->setVariable(QStringLiteral("ogr1"), no);
    ogr->setVariable(QStringLiteral("usern"), userNo());
    // A failed read stops here with the labels already empty.
    if (!ogr->open())
        return;
    // 2
    showMailLabel(no);
    // 3
    m_identityAtLoad = ui->LMDDBEdit7->text();
    // 4, and the school list of the student's school province
    showSchoolRecord(no);
    QString school = hasRow() ? ogr->text(QStringLiteral("OKULKODU")) : QString();
    school.chop(4);
    reopenSchools(school);
    // 5
    openNumberSets(no);
    ui->BitBtn1->setEnabled(false);
    // 6
    const QVariant c = chosenEntry(SINIF.get(), QStringLiteral("SIRANO"), QStringLiteral("SINIF"));
    m_classAtLoad = emptyValue(c) ? 99 : c.toInt();
    // 7
    bool ok = false;
    // ok is false when the function could not be called; r then means nothing.
    const int r = Pack.callIntegerFunction(QStringLiteral("BELVOKOGR.Hazirlik_Kaydi_Girilmismi"),
                                           { no }, &ok);
    if (!ok) {
        // The data layer has said why; a student the user may not see stays hidden.
        if (hasRow() && ogr->integer(QStringLiteral("KON")) == 0)
            hideRow();
        return;
    }
    // An existing preparatory row (TCNO filled), or a nonzero answer from the function, is edited.
    // Otherwise a new preparatory row is inserted with the number, the identity and the unit code.
    if (!HazirlikBilgileri->text(QStringLiteral("TCNO")).isEmpty() || r != 0) {
        HazirlikBilgileri->edit();
    } else if (HazirlikBilgileri->insert()) {
        HazirlikBilgileri->setField(QStringLiteral("OGRNO"), no);
        const QString tc = ui->LMDDBEdit7->text();
        // An empty identity is stored as null, not as empty text.
        HazirlikBilgileri->setField(QStringLiteral("TCNO"), tc.isEmpty() ? QVariant() : QVariant(tc));
        // BIRIMID holds seven characters of the unit code.
        const QString birim = Tuikbul->text(QStringLiteral("TUIK")).left(7);
        HazirlikBilgileri->setField(QStringLiteral("BIRIMID"),
                                    birim.isEmpty() ? QVariant() : QVariant(birim));
    }
    // 8
    Duyuru->refresh();
    fillAnnouncements();
    // 9, 10
    if (hasRow()) {
        if (ogr->integer(QStringLiteral("KON")) != 0)
            acceptRow(true);
        else
            refuseRow(QStringLiteral("Öğrenciyi Görme hakkına Sahip Değilsiniz"));
    } else {
        startNewRow(no);
        // The school lists are opened only when a new row really began, not after a refusal or a
        // failed insert.
        if (ogr->state() == data::DataSet::Insert) {
            for (data::DataSet *ds : { lisekol.get(), okul.get() }) {
                if (!ds->isActive())
                    ds->open();
            }
        }
    }
    showLostRightDate();
    // 11
    refreshRejections(no);
    // 12
    ui->Edit1->setFocus();
}

// The class list is compared with the student row; every other list is compared with the
// preparatory row. The key comes back only when the list's current row holds the row's value. For
// example, SINIF 2 with the list on SIRANO 2 gives 2; a list standing elsewhere gives null.
QVariant Tform2::chosenEntry(data::DataSet *list, const QString &key, const QString &field) const
{
    data::DataSet *source = list == SINIF.get() ? ogr.get() : HazirlikBilgileri.get();
    if (!source->isActive() || source->currentRow() < 0 || !list->isActive()
        || list->currentRow() < 0)
        return QVariant();
    const QVariant v = source->field(field);
    const QVariant entry = list->field(key);
    return !emptyValue(v) && sameValue(entry, v) ? entry : QVariant();
}

// A lookup list stands on the entry of the value it shows, as the lists do when a value
// changes; the district lists offer the districts of the province last shown or chosen.
void Tform2::followLookups()
{
    // The class list is moved only when it stands on another entry.
    const bool row = hasRow();
    const QVariant sinif = row ? ogr->field(QStringLiteral("SINIF")) : QVariant();
    if (!emptyValue(sinif) && SINIF->isActive() && !sameValue(SINIF->field(QStringLiteral("SIRANO")), sinif))
        SINIF->locate(QStringLiteral("SIRANO"), sinif);
    const struct
    {
        QComboBox *combo;
        const char *field;
    } provinces[] = {
        { ui->DBLookupComboBox4, "ILKOD" },
        { ui->DBLookupComboBox6, "ASKERLIKILKOD" },
        { ui->DBLookupComboBox11, "ADRESILKOD" },
        { ui->DBLookupComboBox15, "ADRESILKOD" },
    };
    // m_followed keeps the last value seen for each province combo. A value that has not changed
    // is skipped, so it does not pull il back from a province chosen elsewhere. For example, if
    // ILKOD stays 34 and ADRESILKOD changes to 6, il moves to 6 and the district lists follow it.
    for (const auto &p : provinces) {
        const QVariant v = row ? ogr->field(QLatin1String(p.field)) : QVariant();
        const auto it = m_followed.constFind(p.combo);
        // Nullness is compared as well, so a change between null and a value counts even where
        // sameValue would call them equal.
        if (it != m_followed.constEnd() && it->isNull() == v.isNull() && sameValue(*it, v))
            continue;
        m_followed.insert(p.combo, v);
        if (!emptyValue(v) && il->isActive())
            il->locate(QStringLiteral("ILKOD"), v);
    }
}

// Only the success and exemption lists are moved, because BitBtn1Click asks chosenEntry about
// those two.
void Tform2::followPreparatory()
{
    if (!HazirlikBilgileri->isActive() || HazirlikBilgileri->currentRow() < 0)
        return;
    for (const auto &[list, field] : { std::pair{ BASARIDRM.get(), "BASARMA_DURUMU" },
                                       std::pair{ MUAFNEDENI.get(), "MUAFIYET_NEDENI" } }) {
        const QVariant v = HazirlikBilgileri->field(QLatin1String(field));
        if (!emptyValue(v) && list->isActive() && !sameValue(list->field(QStringLiteral("SIRANO")), v))
            list->locate(QStringLiteral("SIRANO"), v);
    }
}

// The post rules run before every post of the student row; they never stop it.
bool Tform2::beforeOgrPost()
{
    // ARSIV becomes 0 or 1, and null or any other value becomes -1.
    const QVariant arsiv = ogr->field(QStringLiteral("ARSIV"));
    const int kisininDurumu = emptyValue(arsiv) ? -1 : (arsiv.toInt() == 0 ? 0 : arsiv.toInt() == 1 ? 1 : -1);
    // postRules receives the current identity text, the identity at load, the status and the
    // archive state.
    const PostRuleResult r = postRules(ui->LMDDBEdit7->text(), m_identityAtLoad,
                                       ogr->field(QStringLiteral("DSTAT")), kisininDurumu);
    for (const QString &m : r.messages)
        ui::dialogs().information(m);
    // Both the field and the edit are set back to the identity at load; an empty one is stored as
    // null.
    if (r.resetIdentity) {
        ogr->setField(QStringLiteral("VATANDASLIKNO"),
                      m_identityAtLoad.isEmpty() ? QVariant() : QVariant(m_identityAtLoad));
        ui->LMDDBEdit7->setText(m_identityAtLoad);
    }
    // Always true, so a post goes on after the messages.
    return true;
}

void Tform2::LMDDBSpeedButton4Click()
{
    m_ogrNav->click(data::Navigator::Post);
}

void Tform2::DBLookupComboBox2CloseUp()
{
    showLostRightDate();
    // The reminder depends on the status just picked; an empty text means no message.
    const QString m = durumHatirlatma(hasRow() ? ogr->field(QStringLiteral("DSTAT")) : QVariant());
    if (!m.isEmpty())
        ui::dialogs().information(m);
}

void Tform2::DBLookupComboBox24CloseUp()
{
    bool toTab = false;
    const QStringList messages =
        sinifHatirlatma(hasRow() ? ogr->field(QStringLiteral("SINIF")) : QVariant(), m_classAtLoad, &toTab);
    for (const QString &m : messages)
        ui::dialogs().information(m);
    if (toTab)
        ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

void Tform2::DBLookupComboBox15CloseUp()
{
    // The combo's current data is the province key of the chosen item, and it drives the school
    // list.
    reopenSchools(ui->DBLookupComboBox15->currentData());
}

// Gender 2 sets ASKERLIKDURUMU to 1 and disables GroupBox2; gender 1 enables it again. Any other
// value leaves both as they are.
void Tform2::DBRadioGroup1Exit()
{
    if (!hasRow())
        return;
    const QVariant g = ogr->field(QStringLiteral("CINSIYETI"));
    if (emptyValue(g))
        return;
    if (g.toInt() == 2) {
        ogr->setField(QStringLiteral("ASKERLIKDURUMU"), 1);
        ui->GroupBox2->setEnabled(false);
    } else if (g.toInt() == 1) {
        ui->GroupBox2->setEnabled(true);
    }
}

void Tform2::enableSave()
{
    // Opening the preparatory set here gives the picked value a row to land in.
    ui->BitBtn1->setEnabled(true);
    if (!HazirlikBilgileri->isActive())
        HazirlikBilgileri->open();
}

// Status rules: any status other than 3 sets the exemption reason to 1, status 1 clears both
// dates, and status 3 clears only the finish date. For example, status 2 changes only the reason.
void Tform2::DBLookupComboBox22CloseUp()
{
    enableSave();
    const QVariant chosen = HazirlikBilgileri->field(QStringLiteral("BASARMA_DURUMU"));
    if (emptyValue(chosen))
        return;
    const int st = chosen.toInt();
    if (st != 3)
        HazirlikBilgileri->setField(QStringLiteral("MUAFIYET_NEDENI"), 1);
    if (st == 1) {
        HazirlikBilgileri->setField(QStringLiteral("MUAFIYET_TARIHI"), QVariant());
        HazirlikBilgileri->setField(QStringLiteral("BITIRME_TARIHI"), QVariant());
    }
    if (st == 3)
        HazirlikBilgileri->setField(QStringLiteral("BITIRME_TARIHI"), QVariant());
}

// Check, fill, write: the student row first (its post rules included), then the preparatory row.
void Tform2::BitBtn1Click()
{
    // Nothing is saved without a loaded student row.
    if (!hasRow())
        return;
    const QString ogrno = loadedOgrNo();
    data::DataSet *h = HazirlikBilgileri.get();
    // Each value is passed only when its list stands on the row's value, so a stale list position
    // gives null.
    const QVariant st = chosenEntry(BASARIDRM.get(), QStringLiteral("SIRANO"), QStringLiteral("BASARMA_DURUMU"));
    const QVariant re = chosenEntry(MUAFNEDENI.get(), QStringLiteral("SIRANO"), QStringLiteral("MUAFIYET_NEDENI"));
    const bool prepRow = h->isActive() && h->currentRow() >= 0;
    const int code = HazirlikKontrol(st, re, ui->DBEdit1->text(),
                                     prepRow ? h->field(QStringLiteral("BITIRME_TARIHI")) : QVariant(),
                                     prepRow ? h->field(QStringLiteral("MUAFIYET_TARIHI")) : QVariant(),
                                     ui->LMDDBEdit7->text());
    // A nonzero check code shows its message, and some codes also cancel the preparatory edits;
    // nothing is posted.
    if (code != 0) {
        ui::dialogs().information(hazirlikMessage(code));
        if (hazirlikCancels(code))
            h->cancel();
        return;
    }
    // A closed preparatory set is reopened for the loaded number, and if it cannot then be edited,
    // saving stops.
    if (!h->isActive())
        reopen(h, QStringLiteral("OGNO"), ogrno);
    if (!h->isActive() || !h->edit())
        return;
    // The number is filled in only when the row lacks one.
    if (h->text(QStringLiteral("OGRNO")).isEmpty())
        h->setField(QStringLiteral("OGRNO"), ogrno);

    HazirlikRow row;
    row.ogretimdili = h->field(QStringLiteral("OGRETIMDILI"));
    row.hazirlikDonemi = h->field(QStringLiteral("HAZIRLIK_DONEMI"));
    row.basarmaDurumu = h->field(QStringLiteral("BASARMA_DURUMU"));
    row.muafiyetNedeni = h->field(QStringLiteral("MUAFIYET_NEDENI"));
    row.hazirlikTuru = h->field(QStringLiteral("HAZIRLIK_TURU"));
    row.muafiyetTarihi = h->field(QStringLiteral("MUAFIYET_TARIHI"));
    row.bitirmeTarihi = h->field(QStringLiteral("BITIRME_TARIHI"));
    row.hazirlikGecmeNotu = h->field(QStringLiteral("HAZIRLIK_GECME_NOTU"));
    const QVariant c = chosenEntry(SINIF.get(), QStringLiteral("SIRANO"), QStringLiteral("SINIF"));
    // hazirlikDoldur may change any field of row, given the chosen status, the class entry and the
    // row's class.
    hazirlikDoldur(row, st, c, ogr->field(QStringLiteral("SINIF")), ogrno);
    const std::pair<const char *, QVariant> filled[] = {
        { "OGRETIMDILI", row.ogretimdili },         { "HAZIRLIK_DONEMI", row.hazirlikDonemi },
        { "BASARMA_DURUMU", row.basarmaDurumu },     { "MUAFIYET_NEDENI", row.muafiyetNedeni },
        { "HAZIRLIK_TURU", row.hazirlikTuru },       { "MUAFIYET_TARIHI", row.muafiyetTarihi },
        { "BITIRME_TARIHI", row.bitirmeTarihi },     { "HAZIRLIK_GECME_NOTU", row.hazirlikGecmeNotu },
    };
    // Only fields whose value differs are written, and empty values are written as null.
    for (const auto &[field, value] : filled) {
        const QString name = QLatin1String(field);
        if (!sameValue(h->field(name), value))
            h->setField(name, emptyValue(value) ? QVariant() : value);
    }
    // The student row is posted first, and only when it is being edited or inserted. If that post
    // fails, the preparatory row is not posted.
    if (ogr->state() == data::DataSet::Edit || ogr->state() == data::DataSet::Insert) {
        if (!ogr->post())
            return;
    }
    if (!h->post())
        return;
    // Saving is disabled only after both posts succeed.
    ui->BitBtn1->setEnabled(false);
}

void Tform2::SpeedButton2Click()
{
    // accept ends through done, which also closes Form9.
    accept();
}

void Tform2::SpeedButton3Click()
{
    if (!hasRow())
        return;
    const QString ogrno = loadedOgrNo();
    bool ok = false;
    // A nonzero answer shows its message, when there is one, and stops before the score check.
    const int r = Pack.callIntegerFunction(QStringLiteral("belvokogr.KAYITTARKONTROL"), { ogrno }, &ok);
    if (!ok)
        return;
    if (r != 0) {
        const QString m = kayitTarihiMesaji(r);
        if (!m.isEmpty())
            ui::dialogs().information(m);
        return;
    }
    const QString puan = ui->LMDDBEdit25->text();
    // A score of one blank counts as empty.
    if (puan.isEmpty() || puan == QLatin1String(" ")) {
        ui::dialogs().information(QStringLiteral(
            "Öğrencinin ÖSYM puanı alanı boştur. Lütfen önce Ösym puanını giriniz.. Daha sonra "
            "Kedrune Tekrar Gönderiniz.."));
        return;
    }
    // The success message appears only when the procedure call succeeds.
    if (!Pack.callProcedure(QStringLiteral("belvokogr.Ogrenci_Tetikle"), { ogrno }))
        return;
    ui::dialogs().information(ogrno
                              + QStringLiteral(" Numaralı Öğrencinin Güncel Bilgileri Kedrune "
                                               "Tekrar Gönderilmiştir.."));
}

// Collects the identity text, the number, the mode, the session's alias and user when there is a
// session, the gender and the birth date for the Kedrun call.
void Tform2::startKedrun(bool identityMode)
{
    if (!hasRow())
        return;
    KedrunCall call;
    call.identity = ui->LMDDBEdit7->text();
    call.ogrno = loadedOgrNo();
    call.identityMode = identityMode;
    if (const data::Session *ses = session()) {
        call.alias = ses->alias();
        call.user = ses->userName();
    }
    call.gender = ogr->field(QStringLiteral("CINSIYETI"));
    call.birthDate = ogr->field(QStringLiteral("DOGTAR"));
    studentdesk::startKedrun(call);
}

void Tform2::SpeedButton1Click()
{
    startKedrun(false);
}

// Kedrun writes the identity data into the row; the window reads it back at once (without
// waiting): the clerk's unsaved edits are dropped, a new row never posted stays as it is.
void Tform2::SpeedButton4Click()
{
    if (!hasRow())
        return;
    startKedrun(true);
    if (ogr->state() == data::DataSet::Insert)
        return;
    // The unsaved edits are cancelled before the refresh, so the refresh rereads the row as
    // stored.
    ogr->cancel();
    ogr->refresh();
}

} // namespace studentdesk
