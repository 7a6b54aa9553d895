/*
 * Prints a year's diplomas, samples of them and delivery lists. Dip is the diploma list. For its
 * current row, DiplomaDoldur and DiplomaDoldur2 reopen DipHz on the row's department and fill the
 * Turkish and English texts. diplomaHazirla puts them into the diploma layout, cikis lays the
 * layout out through belgeCikis with a check that the texts and signatures fit, and kaydet records
 * the print by calling the archive procedure. m_basilan keeps the students whose print went out
 * but could not be recorded. The grid shows m_kaynak, which is switched to Otarih while a delivery
 * list for one date prints. sablonYukle must run before diplomaHazirla, and diplomaHazirla before
 * cikis.
 */
#include "DpYz01.h"
#include "ui_DpYz01.h"

#include "Belgeler.h"
#include "Cp1254.h"
#include "DataSet.h"
#include "DataSetPipeline.h"
#include "DateTyping.h"
#include "Dialogs.h"
#include "Kurallar.h"
#include "LayoutEditor.h"
#include "Navigator.h"
#include "PackageCaller.h"
#include "PageModel.h"
#include "Query.h"
#include "ReportModel.h"
#include "SatirPipeline.h"
#include "SecClient.h"
#include "Template.h"

#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QHideEvent>
#include <QMenu>
#include <QPixmap>
#include <QScopeGuard>
#include <QSet>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyle>

namespace dazevud {

namespace {

// The list: diplomas of the year :DY, not cancelled, printed (:YZL 1) or not (0), of the
// departments the user (:USN) may see, of unlocked students; best average first. The name
// as printed joins the student's given names and surname; the averages read as text with the
// decimal comma. BOLUM_ADI names the department to the clerk.
#define DIP_SECIM                                                                              \
    " e.*, e.rowid,"                                                                           \
    " concat_ws(' ', f.adi, f.soyad) as adi, f.soyad, f.babaadi, f.anaadi, f.cinsiyeti,"       \
    " f.dogtar, f.ulkekodu, f.vatandaslikno, f.kayitsilmetarihi, f.dstat, f.kayityolkod,"       \
    " f.fakultesi, f.bolumu, f.ogrtip, f.kilit as kilit_1,"                                    \
    " case f.cinsiyeti when 1 then 'Erkek' when 2 then 'Bayan' end as cns,"                    \
    " replace(substr(trim_scale(ogrpack.donemortalama(e.ogrno, 0, 14))::text, 1, 4), '.', ',')"  \
    "   as orth,"                                                                              \
    " replace(substr(trim_scale(ogrpack.donemortnot(e.ogrno, 0, 14))::text, 1, 4), '.', ',')"    \
    "   as ortn,"                                                                              \
    " ogrpack.fakultebul(f.ogrno) as fak,"                                                     \
    " (select z.bolumadi from belvokogr.zirud z where z.bolumsirano = e.bolumsirano) as bolum_adi" \
    " from belvokogr.dazevud e, belvokogr.togrenci f"

// The conditions every list shares: :USN is the user the rows are checked against, and :DY is the
// diploma year.
#define DIP_KOSUL                                                                              \
    " userpack.userogrencikontrol(e.bolumsirano, :USN) > 0 and e.ogrno = f.ogrno"              \
    " and f.kilit not in (1, 2, 3, 4, 5, 6, 7, 8) and e.dyil = :DY"

// The default list, with no filter on the student's kayityolkod.
const QString DipSql = QStringLiteral(
    "select (select s.qrkod from belvokogr.diploma_qrkod s where s.ogrno = e.ogrno) as qrkod,"
    DIP_SECIM
    " where e.iptal = 0 and e.yazildi = :YZL and" DIP_KOSUL
    " order by orth desc, e.bolumsirano, e.diplomano");

// Same as DipSql but without students whose kayityolkod is -3; diplomaListesiSql picks it for
// TipDiploma.
const QString DipTip0Sql = QStringLiteral(
    "select (select s.qrkod from belvokogr.diploma_qrkod s where s.ogrno = e.ogrno) as qrkod,"
    DIP_SECIM
    " where e.iptal = 0 and e.yazildi = :YZL and" DIP_KOSUL " and f.kayityolkod <> -3"
    " order by orth desc, e.bolumsirano, e.diplomano");

// Same as DipSql but only students whose kayityolkod is -3; diplomaListesiSql picks it for
// TipYandal.
const QString DipTip1Sql = QStringLiteral(
    "select (select s.qrkod from belvokogr.diploma_qrkod s where s.ogrno = e.ogrno) as qrkod,"
    DIP_SECIM
    " where e.iptal = 0 and e.yazildi = :YZL and" DIP_KOSUL " and f.kayityolkod = -3"
    " order by orth desc, e.bolumsirano, e.diplomano");

// The department's text row for the type.
const QString DipHzSql = QStringLiteral(
    "select e.*, e.rowid from belvokogr.bolumdiploma e where e.bolumsirano = :BLMNO and e.tip = :tp");

// The list of one issue date, printed or not, of any type.
const QString OtarihSql = QStringLiteral(
    "select" DIP_SECIM
    " where e.iptal = 0 and" DIP_KOSUL " and e.diptarihi = :TAR"
    " order by orth desc, e.bolumsirano, e.diplomano");

// How often the student's diploma has been issued.
const QString VERSAYSql = QStringLiteral(
    "select a.*, a.verildi as verno from belvokogr.dazevud a where a.ogrno = :OGNO");

// The QR image, read again after the print wrote it.
const QString QrSql = QStringLiteral(
    "select s.qrkod from belvokogr.diploma_qrkod s where s.ogrno = :OGRNO");

#undef DIP_SECIM
#undef DIP_KOSUL

// Procedures called through Pag. The first writes the QR image before a single print; the second
// records a print with its issue number.
const QString QrKoduYaz = QStringLiteral("BelvokOgr.DIPLOMAQRKODUYAZ");
const QString DiplomaArsiv = QStringLiteral("BelvokOgr.OgrPack.DIPLOMARSIV");

// The diploma's filled texts and how the clerk calls them.
const QStringList Metinler = {QStringLiteral("txt"), QStringLiteral("txt2")};
// The text element of the sample layout; metinAdi counts it as Turkish text, like txt.
const QString OrnekMetni = QStringLiteral("ppRichText1");
// The result sentence given to the clerk when a sample's text does not fit; the sample is still
// shown.
const QString OrnekSonucu = QStringLiteral("örnek olduğu gibi çıkıyor");

// What does not fit as the clerk knows it: the diploma texts by their language, a signature by
// the button that edits it.
QString metinAdi(const report::Report &r, const QStringList &sigmayan)
{
    // Example: sigmayan {"TXT2", "Imz1"} matches only the English text, so adlar starts with
    // "İngilizce diploma metni". Imz1 then adds imzaTanimi's button name, or "Imz1" itself when
    // that is empty, and adlarListesi joins the two names.
    const bool turkce = sigmayan.contains(QStringLiteral("txt"), Qt::CaseInsensitive)
        || sigmayan.contains(OrnekMetni, Qt::CaseInsensitive);
    const bool ingilizce = sigmayan.contains(QStringLiteral("txt2"), Qt::CaseInsensitive);
    QStringList adlar;
    if (turkce && ingilizce)
        adlar.append(QStringLiteral("Türkçe ve İngilizce diploma metinleri"));
    else if (turkce)
        adlar.append(QStringLiteral("Türkçe diploma metni"));
    else if (ingilizce)
        adlar.append(QStringLiteral("İngilizce diploma metni"));
    // Text elements are skipped here so that they appear only through the combined name above.
    for (const QString &oge : sigmayan) {
        if (Metinler.contains(oge, Qt::CaseInsensitive) || oge.compare(OrnekMetni, Qt::CaseInsensitive) == 0)
            continue;
        const QString imza = imzaTanimi(r, oge);
        adlar.append(imza.isEmpty() ? oge : imza);
    }
    return adlarListesi(adlar);
}

QDate tarih(const QVariant &v)
{
    // A null field gives an invalid QDate, and satir passes that on as a missing date.
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

QString diplomaListesiSql(int tip, const QString &current)
{
    // Example: TipDiploma gives DipTip0Sql and TipYandal gives DipTip1Sql. Any other value, such
    // as TipSecilmedi, returns current unchanged, so the caller keeps the list it has.
    if (tip == TipDiploma)
        return DipTip0Sql;
    if (tip == TipYandal)
        return DipTip1Sql;
    return current;
}

QString TDpYz::yazdirmaBasligi()
{
    return QStringLiteral("Dazevud Yazdırma");
}

QString TDpYz::hataliYazdirmaBasligi()
{
    return QStringLiteral("Hatalı Dazevud Yazdırma");
}

// m_basilan names the document "diploması" in its messages to the clerk.
TDpYz::TDpYz(QWidget *parent)
    : ui::Form(parent)
    , Dip(std::make_unique<data::DataSet>())
    , DipHz(std::make_unique<data::DataSet>())
    , Otarih(std::make_unique<data::DataSet>())
    , VERSAY(std::make_unique<data::DataSet>())
    , Pag(std::make_unique<data::PackageCaller>())
    , ui(std::make_unique<Ui::TDpYz>())
    , m_basilan(QStringLiteral("diploması"))
{
    ui->setupUi(this);
    yaziTipleriniKur();
    Sc = new shell::TSecClient(this);
    Sc->setObjectName(QStringLiteral("Sc"));

    Dip->setSql(DipSql);
    DipHz->setSql(DipHzSql);
    Otarih->setSql(OtarihSql);
    VERSAY->setSql(VERSAYSql);
    // All four data sets are read-only; this window writes to the database only through Pag's
    // procedures.
    for (data::DataSet *ds : {Dip.get(), DipHz.get(), Otarih.get(), VERSAY.get()})
        ds->setReadOnly(true);
    for (data::DataSet *ds : {Dip.get(), Otarih.get()}) {
        ds->setDisplayLabel(QStringLiteral("OGRNO"), QStringLiteral("No"));
        ds->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Adı SOYADI"));
        ds->setDisplayLabel(QStringLiteral("DIPLOMANO"), QStringLiteral("Dazevud NO"));
        ds->setDisplayLabel(QStringLiteral("ORTH"), QStringLiteral("ORT"));
    }
    // Both scrolling and reopening run DipAfterScroll, so the issue number and the reminder are
    // also set for the first row after a reopen.
    Dip->afterScroll = [this](data::DataSet &) { DipAfterScroll(); };
    Dip->afterOpen = [this](data::DataSet &) { DipAfterScroll(); };

    PopupMenu1 = yazdirmaMenusu(this);
    const QList<QAction *> items = PopupMenu1->actions();
    // The actions are taken by position, so this relies on the order in which yazdirmaMenusu adds
    // them.
    E = items.at(0);
    P = items.at(1);
    PDialog = items.at(2);
    Ortt = items.at(3);
    Sb = items.at(4);
    // By default E and Ortt are checked and P is not, so cikis sends to the preview until the
    // clerk picks the printer.
    E->setChecked(true);
    Ortt->setChecked(true);
    connect(E, &QAction::triggered, this, &TDpYz::EClick);
    connect(P, &QAction::triggered, this, &TDpYz::PClick);
    connect(PDialog, &QAction::triggered, this, &TDpYz::PDialogClick);
    // Ortalama Yazdır and Bakanlık İmzası Yazdır only toggle their check mark.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Both the form and the grid open the menu at the clicked point, mapped to screen coordinates.
    auto popup = [this](QWidget *w) {
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &pos) { PopupMenu1->popup(w->mapToGlobal(pos)); });
    };
    popup(this);
    popup(ui->tsDBGrid1);

    ui->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->SpeedButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ui->ZAMAN->setDate(QDate::currentDate());
    // Lets the clerk type the date into the ZAMAN box.
    ui::typeDates(ui->ZAMAN);
    ui->tsDBGrid1->verticalHeader()->setVisible(false);
    ui->tsDBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The grid starts on the diploma list.
    kaynakAyarla(Dip.get());

    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TDpYz::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TDpYz::SpeedButton2Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TDpYz::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TDpYz::SpeedButton4Click);
    connect(ui->SpeedButton5, &QToolButton::clicked, this, &TDpYz::SpeedButton5Click);
    connect(ui->SpeedButton6, &QToolButton::clicked, this, &TDpYz::SpeedButton6Click);
    connect(ui->SpeedButton7, &QToolButton::clicked, this, &TDpYz::SpeedButton7Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TDpYz::SpeedButton8Click);

    // m_rep and m_rep2 share the same two row pipelines, so an override set on m_dipSatiri, such
    // as the new QR image, reaches whichever of the two layouts prints.
    m_dipSatiri = std::make_shared<SatirPipeline>(Dip.get());
    m_dipHzSatiri = std::make_shared<SatirPipeline>(DipHz.get());
    m_rep = yerlesikSekil(QStringLiteral("diploma2003.xml"));
    m_rep1 = yerlesikSekil(QStringLiteral("teslim.xml"));
    m_rep2 = yerlesikSekil(QStringLiteral("ornek.xml"));
    for (report::Report *r : {m_rep.get(), m_rep2.get()}) {
        r->setPipeline(QStringLiteral("DipHz"), m_dipHzSatiri);
        r->setPipeline(QStringLiteral("Dip"), m_dipSatiri);
    }
    // The English caption is captured before any fill overwrites ppLabel29; DiplomaDoldur starts
    // each row's title from this copy.
    if (const report::Item *i = m_rep->item(QStringLiteral("ppLabel29")))
        m_ingilizceBaslik = i->text;
    // The delivery list counts the rows of whatever list it prints.
    m_rep1->setBeforePrint(QStringLiteral("ppFooterBand1"), [](report::BandContext &c) {
        // Example: a printed list of 37 rows writes "37" into Adet; with no detail band the count
        // is 0.
        if (report::Item *adet = c.item(QStringLiteral("Adet")))
            adet->text = QString::number(c.detail ? c.detail->rowCount() : 0);
    });

    m_designer = sekilTasarimcisi(this);
    // The filter watches the designer being hidden; see eventFilter.
    m_designer->installEventFilter(this);

    resize(qMax(width(), sizeHint().width()), height());
}

TDpYz::~TDpYz() = default;

void TDpYz::setSession(data::Session *session)
{
    for (data::DataSet *ds : {Dip.get(), DipHz.get(), Otarih.get(), VERSAY.get()})
        ds->setSession(session);
    Pag->setSession(session);
}

bool TDpYz::hataliMod() const
{
    // Faulty-print mode depends only on the window title, so the caller must set
    // hataliYazdirmaBasligi's exact title to get it.
    return windowTitle() == hataliYazdirmaBasligi();
}

report::Report &TDpYz::Rep() const
{
    return *m_rep;
}

report::Report &TDpYz::Rep1() const
{
    return *m_rep1;
}

report::Report &TDpYz::Rep2() const
{
    return *m_rep2;
}

QTableView *TDpYz::liste() const
{
    return ui->tsDBGrid1;
}

data::DataSet *TDpYz::listeKaynagi() const
{
    return m_kaynak;
}

QString TDpYz::ekranGoruntusuDosyasi()
{
    // The file is in the application's writable data folder; EkranGoruntusuAl creates the folder
    // when it is missing.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("ScreenCapture2014.bmp"));
}

void TDpYz::kaynakAyarla(data::DataSet *kaynak)
{
    m_kaynak = kaynak;
    // The previous link is deleted before the new one is made, so the grid is driven by one data
    // set at a time.
    delete m_link;
    m_link = data::linkGrid(ui->tsDBGrid1, kaynak);
    listeSutunlari(ui->tsDBGrid1, kaynak,
                   {QStringLiteral("OGRNO"), QStringLiteral("ADI"), QStringLiteral("DIPLOMANO"),
                    QStringLiteral("ORTH")});
}

void TDpYz::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TDpYz::hideEvent(QHideEvent *event)
{
    ui::Form::hideEvent(event);
    // A non-spontaneous hide ends the run and clears the unrecorded list; a spontaneous hide keeps
    // it.
    if (!event->spontaneous())
        m_basilan.temizle();
}

void TDpYz::FormShow()
{
    Sc->setActive(true);
    // The count is the number of Dip records at the moment the window is shown.
    ui->Lb->setText(QStringLiteral("Dazevud ADEDİ : ") + QString::number(Dip->recordCount()));
    const bool hatali = hataliMod();
    ui->basno->setVisible(hatali);
    ui->RxLabel2->setVisible(hatali);
    ui->RxLabel3->setVisible(hatali);
}

void TDpYz::DipAfterScroll()
{
    // A student whose print went unrecorded is named again each time the list lands on his row.
    m_basilan.hatirlat(Dip->text(QStringLiteral("OGRNO")));
    if (!hataliMod()) {
        // In normal mode the issue number is 0, which kaydet turns into 1.
        ui->basno->setValue(0);
        return;
    }
    VERSAY->close();
    VERSAY->setVariable(QStringLiteral("OGNO"), Dip->field(QStringLiteral("OGRNO")));
    int verno = 0;
    // Example: VERNO 2 gives issue number 3. When the read fails or returns no row, verno stays 0
    // and the issue number is 1.
    if (VERSAY->open() && !VERSAY->isEmpty())
        verno = VERSAY->integer(QStringLiteral("VERNO"));
    ui->basno->setValue(verno + 1);
}

void TDpYz::EClick()
{
    // E and P are kept exclusive by hand here and in PClick; cikis reads only P.
    E->setChecked(true);
    P->setChecked(false);
}

void TDpYz::PClick()
{
    P->setChecked(true);
    E->setChecked(false);
}

void TDpYz::PDialogClick()
{
    // The check mark toggles by itself.
}

DiplomaSatiri TDpYz::satir() const
{
    DiplomaSatiri r;
    // A copy of the current Dip row's fields, which the check and both fills read.
    r.ogrno = Dip->text(QStringLiteral("OGRNO"));
    r.babaadi = Dip->text(QStringLiteral("BABAADI"));
    r.cinsiyeti = Dip->field(QStringLiteral("CINSIYETI"));
    r.dogtar = tarih(Dip->field(QStringLiteral("DOGTAR")));
    r.dogumyeri = Dip->text(QStringLiteral("DOGUMYERI"));
    r.ulkekodu = Dip->field(QStringLiteral("ULKEKODU"));
    r.adi = Dip->text(QStringLiteral("ADI"));
    r.diplomano = Dip->text(QStringLiteral("DIPLOMANO"));
    r.kayitsilmetarihi = tarih(Dip->field(QStringLiteral("KAYITSILMETARIHI")));
    r.vatandaslikno = Dip->text(QStringLiteral("VATANDASLIKNO"));
    return r;
}

// A row whose faculty code is not a number or whose dates are missing prints nothing.
bool TDpYz::satirGecerli()
{
    const DiplomaSatiri r = satir();
    if (yazdirilabilir(r))
        return true;
    ui::dialogs().warning(hataliSatirMesaji(r.ogrno));
    return false;
}

QByteArray TDpYz::DiplomaDoldur()
{
    // DipHz is reopened on every call, so when the batch reaches a row of another department, that
    // department's text row is read.
    DipHz->close();
    DipHz->setVariable(QStringLiteral("BLMNO"), Dip->field(QStringLiteral("BOLUMSIRANO")));
    DipHz->open();
    const QByteArray text = DipHz->field(QStringLiteral("DIPTEXT1")).toByteArray();
    // The English title starts from the template's caption on every fill.
    DiplomaBasliklari basliklar;
    basliklar.ingilizce = m_ingilizceBaslik;
    // The titles are written only when diplomaBasliklari returns true; otherwise both labels keep
    // the text they already have.
    if (diplomaBasliklari(Dip->text(QStringLiteral("OGRNO")), Dip->field(QStringLiteral("DSTAT")),
                          basliklar)) {
        if (report::Item *i = m_rep->item(QStringLiteral("ppLabel28")))
            i->text = basliklar.turkce;
        if (report::Item *i = m_rep->item(QStringLiteral("ppLabel29")))
            i->text = basliklar.ingilizce;
    }
    // The issue number goes into the text as the number shown in the basno box.
    const QByteArray filled =
        dazevud::DiplomaDoldur(text, satir(), QString::number(ui->basno->value()));
    // sagbak is shown or hidden on every fill to match Sb's check mark.
    if (report::Item *i = m_rep->item(QStringLiteral("sagbak")))
        i->visible = Sb->isChecked();
    return filled;
}

QByteArray TDpYz::DiplomaDoldur2()
{
    DipHz->close();
    DipHz->setVariable(QStringLiteral("BLMNO"), Dip->field(QStringLiteral("BOLUMSIRANO")));
    DipHz->open();
    const QByteArray filled =
        dazevud::DiplomaDoldur2(DipHz->field(QStringLiteral("DIPTEXT2")).toByteArray(), satir());
    if (report::Item *i = m_rep->item(QStringLiteral("sagbak")))
        i->visible = Sb->isChecked();
    return filled;
}

bool TDpYz::sablonYukle()
{
    QString error;
    // The template is loaded from its file each time, so the designer's saved changes are used; on
    // failure the loader's error text is shown.
    if (!report::loadTemplate(*m_rep, diplomaSablonu(), &error, diplomaOgeleri())) {
        ui::dialogs().error(error);
        return false;
    }
    // The English caption is captured again after the reload, because the reload replaced
    // ppLabel29's text.
    if (const report::Item *i = m_rep->item(QStringLiteral("ppLabel29")))
        m_ingilizceBaslik = i->text;
    return true;
}

// txt, txt2, the dean's signature width and the hidden sample mark of the current row. A text
// row that could not be read (not one that is missing) fills nothing.
bool TDpYz::diplomaHazirla()
{
    // The read error is checked after each fill because each fill reopens DipHz and replaces any
    // earlier error.
    const QString tr = sys::fromCp1254(DiplomaDoldur());
    if (!DipHz->readError().isEmpty())
        return false;
    const QString en = sys::fromCp1254(DiplomaDoldur2());
    if (!DipHz->readError().isEmpty())
        return false;
    // A layout without one of these items is left as it is.
    if (report::Item *i = m_rep->item(QStringLiteral("txt")))
        i->text = tr;
    if (report::Item *i = m_rep->item(QStringLiteral("txt2")))
        i->text = en;
    if (report::Item *i = m_rep->item(QStringLiteral("Imz1")))
        i->rect.setWidth(DipHz->number(QStringLiteral("DIPIMZA1W")));
    if (report::Item *i = m_rep->item(QStringLiteral("ornek")))
        i->visible = false;
    return true;
}

QString TDpYz::bolum() const
{
    // The department's name together with its key, for the clerk's messages.
    return bolumAdi(Dip->text(QStringLiteral("BOLUM_ADI")), Dip->field(QStringLiteral("BOLUMSIRANO")));
}

bool TDpYz::sigiyor(const report::Report &r, const report::PageModel &model,
                    const QStringList &metinler, const QString &sonuc)
{
    const QStringList sigmayan = sigmayanMetinler(model, metinler);
    if (sigmayan.isEmpty())
        return true;
    // The warning names the department, the texts that do not fit and sonuc; false tells the
    // caller they do not fit.
    ui::dialogs().warning(sigmayanMetinMesaji(bolum(), metinAdi(r, sigmayan), sonuc));
    return false;
}

Cikis TDpYz::cikis(report::Report &r, bool diyalog, const QString &sigmazsa, bool tut)
{
    // The document goes to the printer only when P is checked, otherwise to the preview.
    const bool yaziciya = P->isChecked();
    return belgeCikis(
        r, yaziciya, diyalog, this,
        [&](const report::PageModel &model) {
            // Only the diploma layout is checked. With tut false the clerk is still warned but the
            // document goes on. Example: a sample whose txt2 is too long is warned about and still
            // shown, while in a batch the same row returns Durduruldu.
            if (&r == m_rep.get() && !sigiyor(r, model, Metinler + diplomaImzalari(), sigmazsa) && tut)
                return false;
            // The diploma's preview window is captured when it opens with the dialog flag on.
            if (&r == m_rep.get() && !yaziciya && diyalog)
                EkranGoruntusuAl();
            return true;
        },
        Dip->text(QStringLiteral("OGRNO")));
}

bool TDpYz::kaydet(Cikis cikti)
{
    // An issue number of 0 is recorded as 1.
    if (ui->basno->value() == 0)
        ui->basno->setValue(1);
    const QString ogrno = Dip->text(QStringLiteral("OGRNO"));
    // On success the student is taken off the unrecorded list, if he was on it.
    if (Pag->callProcedure(DiplomaArsiv, {ogrno, QString::number(ui->basno->value())})) {
        m_basilan.kaydedildi(ogrno);
        return true;
    }
    // After the data layer's message: a diploma that went out unrecorded is said.
    if (cikti == Cikis::Yapildi)
        m_basilan.ekle(ogrno, Dip->text(QStringLiteral("ADI")));
    return false;
}

void TDpYz::SpeedButton6Click()
{
    // Does nothing when the list is not open or is empty.
    if (!Dip->isActive() || Dip->isEmpty())
        return;
    const QString ogrno = Dip->text(QStringLiteral("OGRNO"));
    // The reminder comes before the reprint, so the clerk checks the earlier paper first.
    m_basilan.hatirlat(ogrno);
    if (!satirGecerli())
        return;
    if (!Pag->callProcedure(QrKoduYaz, {ogrno}))
        return;
    // The list read the image before it was written: the print shows the new one.
    data::Query qr(Dip->session(), QrSql);
    qr.setVariable(QStringLiteral("OGRNO"), ogrno);
    // Cleared before the query runs, so a failed query cannot leave another student's image in
    // place.
    m_dipSatiri->clearOverrides();
    if (!qr.exec())
        return;
    // With no row, no override is set and the list's own QRKOD is printed.
    if (qr.next())
        m_dipSatiri->setOverride(QStringLiteral("QRKOD"), qr.value(0));
    // The guard clears the override on every way out below.
    const auto temizle = qScopeGuard([this] { m_dipSatiri->clearOverrides(); });
    if (!sablonYukle() || !diplomaHazirla())
        return;
    // A cancelled dialog or preview still records the diploma; one that could not be read,
    // or whose texts do not fit, was not made and is not recorded.
    const Cikis cikti = cikis(*m_rep, true, QStringLiteral("bu diploma yazdırılmadı ve kaydedilmedi"));
    if (cikti == Cikis::Okunamadi || cikti == Cikis::Durduruldu)
        return;
    // kaydet's result is not used; the screen capture follows either way.
    kaydet(cikti);
    EkranGoruntusuAl();
}

void TDpYz::SpeedButton5Click()
{
    // The batch runs from the current row to the end of the list, not from its first row.
    if (!Dip->isActive() || Dip->isEmpty() || !sablonYukle())
        return;
    m_dipSatiri->clearOverrides();
    m_basilan.hatirlat(Dip->text(QStringLiteral("OGRNO")));
    // The dialog flag is read once for the whole batch.
    const bool diyalog = PDialog->isChecked();
    int sayac = 0;
    // Departments whose texts do not fit: their diplomas are left out, the others go on.
    QSet<QString> sigmayan;
    for (;;) {
        const QString bolumNo = Dip->text(QStringLiteral("BOLUMSIRANO"));
        // Rows of a department whose texts did not fit are skipped without being laid out.
        if (!sigmayan.contains(bolumNo)) {
            // A row whose text could not be read stops the batch on that row.
            if (!satirGecerli() || !diplomaHazirla())
                return;
            const Cikis cikti = cikis(
                *m_rep, diyalog,
                QStringLiteral("bu bölümün diplomaları bu yazdırmada yazdırılmıyor ve kaydedilmiyor, "
                               "öteki bölümlerinkiler yazdırılıyor"));
            if (cikti == Cikis::Okunamadi)
                return;
            if (cikti == Cikis::Durduruldu) {
                // Only the department's first row laid out gets the message; its later rows are
                // skipped at the check above.
                sigmayan.insert(bolumNo);
            } else {
                // The paper check uses the counter and the Aralik interval; when it returns true
                // the clerk is asked to check the paper before the batch goes on.
                if (kagitKontrolu(sayac, ui->Aralik->value()))
                    ui::dialogs().information(QStringLiteral("Lütfen Kağıtları Kontrol Ediniz.."));
                // A failed record stops the batch at that row, so no further diploma is printed.
                if (!kaydet(cikti))
                    return;
            }
        }
        // next returns false at the last row, which ends the batch.
        if (!Dip->next())
            break;
    }
}

void TDpYz::SpeedButton2Click()
{
    if (!Dip->isActive() || Dip->isEmpty() || !satirGecerli())
        return;
    m_dipSatiri->clearOverrides();
    // With no anaTip callback the type is TipSecilmedi, which takes the sample branch.
    const int tip = anaTip ? anaTip() : TipSecilmedi;
    if (tip != TipDiploma) {
        // The sample layout is used for every type other than diploma, with ppLabel25 hidden.
        if (report::Item *i = m_rep2->item(QStringLiteral("ppLabel25")))
            i->visible = false;
        const QString tr = sys::fromCp1254(DiplomaDoldur());
        if (!DipHz->readError().isEmpty())
            return;
        if (report::Item *i = m_rep2->item(QStringLiteral("ppRichText1")))
            i->text = tr;
        // The sample's signature is as wide as the department row's DIPIMZA1W, as on the diploma.
        if (report::Item *i = m_rep2->item(QStringLiteral("ppDBRichText1")))
            i->rect.setWidth(DipHz->number(QStringLiteral("DIPIMZA1W")));
        // A sample is shown as it is, the clerk told when its text does not fit.
        belgeCikis(
            *m_rep2, false, PDialog->isChecked(), this,
            [this](const report::PageModel &m) {
                sigiyor(*m_rep2, m, QStringList{OrnekMetni} + ornekImzalari(), OrnekSonucu);
                return true;
            },
            Dip->text(QStringLiteral("OGRNO")));
        return;
    }
    if (!sablonYukle() || !diplomaHazirla())
        return;
    // A diploma-type sample uses the real layout with tut false, so a text that does not fit only
    // brings a warning; the sample mark stays hidden because diplomaHazirla hides it.
    cikis(*m_rep, PDialog->isChecked(), OrnekSonucu, false);
}

void TDpYz::SpeedButton7Click()
{
    // The delivery list prints whichever data set the grid shows.
    m_rep1->setPipeline(QStringLiteral("Dip"), std::make_shared<report::DataSetPipeline>(m_kaynak));
    belgeCikis(*m_rep1, false, true, this);
}

void TDpYz::SpeedButton8Click()
{
    // The button takes no focus: a date still being typed is read as the box shows it.
    if (!ui::finishTyping(this))
        return;
    // While the date list is shown and printed it drives the grid; the grid returns to Dip
    // afterwards, whether or not Otarih opened.
    kaynakAyarla(Otarih.get());
    Otarih->close();
    Otarih->setVariable(QStringLiteral("TAR"), ui->ZAMAN->date());
    // With no callbacks, the user is 0 and the year is the current one.
    Otarih->setVariable(QStringLiteral("USN"), kullaniciNo ? kullaniciNo() : 0);
    Otarih->setVariable(QStringLiteral("DY"), anaYil ? anaYil() : QDate::currentDate().year());
    if (Otarih->open()) {
        m_rep1->setPipeline(QStringLiteral("Dip"),
                            std::make_shared<report::DataSetPipeline>(Otarih.get()));
        // The delivery list keeps its own output: the screen, with the print dialog.
        belgeCikis(*m_rep1, false, true, this);
    }
    kaynakAyarla(Dip.get());
}

void TDpYz::SpeedButton4Click()
{
    if (!sablonYukle())
        return;
    // Cleared before the template opens, so hiding the designer does not copy its layout onto the
    // delivery list.
    m_tutanakDuzenleniyor = false;
    if (!m_designer->openTemplate(diplomaSablonu(), diplomaOgeleri()))
        return;
    m_designer->setFieldNames(alanAdlari({Dip.get(), DipHz.get()}));
    m_designer->show();
}

void TDpYz::SpeedButton3Click()
{
    m_tutanakDuzenleniyor = true;
    // The designer edits the delivery list's live layout, with no file name.
    m_designer->setReport(*m_rep1, QString());
    m_designer->setFieldNames(alanAdlari({Dip.get()}));
    m_designer->show();
}

// The delivery list has no template file: what the clerk changed in the designer lasts for
// the run.
bool TDpYz::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_designer && event->type() == QEvent::Hide && m_tutanakDuzenleniyor) {
        // The edited layout replaces the delivery list's layout when the designer is hidden, and
        // the flag is reset so later hides copy nothing.
        m_rep1->replaceLayout(m_designer->report());
        m_tutanakDuzenleniyor = false;
    }
    return ui::Form::eventFilter(watched, event);
}

void TDpYz::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

void TDpYz::EkranGoruntusuAl()
{
    const QString path = ekranGoruntusuDosyasi();
    // The folder is created first, because the save fails when it does not exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QPixmap pixmap = grab();
    // A failed save is reported with the full path of the file.
    if (!pixmap.save(path, "BMP"))
        ui::dialogs().error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(path));
}

} // namespace dazevud
