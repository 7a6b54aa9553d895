/*
 * Drives the supplement window: the constructor fixes each dataset's starting statement, loads the
 * built-in layout and binds its ogrenci, dersler and program pipelines to m_o2, m_o1 and m_o3.
 * Logon attaches the session, checks the version and only then enables the batch controls. The
 * single print reads the settings, lets hazirla pick statements by student kind and fill the
 * layout's computed items, then previews the laid-out pages; the batch lists a date's diplomas and
 * runs the same preparation for each student onto one print job. m_ayarlar must be read before
 * hazirla, which uses it for the fixed texts, institute sites and sources.
 */
#include "main.h"
#include "ui_main.h"

#include "DataSet.h"
#include "DataSetPipeline.h"
#include "DateTyping.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "Output.h"
#include "PageModel.h"
#include "PrintJob.h"
#include "ReportModel.h"
#include "SesControl.h"
#include "Session.h"
#include "Template.h"
#include "VersionCheck.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>

namespace annexer {

namespace {

// Penalties and courses passed abroad (the Erasmus notice).
const QString tcezakontrolSql
    = QStringLiteral("select COUNT(*) from belvokogr.tceza a where a.ogrno =:OGNO");
// Only whether rows exist matters; status 11 is the same code that o1LisansSql marks with an
// asterisk after the course name.
const QString o5Sql = QStringLiteral(
    "select * from belvokogr.tderskaydi where ogrno=:ogr1 and dersdurumkodu=11");

// The student and his diploma. The stored name is split into given names and surname as one
// full name; with a double surname the stored surname prints as it stands.
#define EK_ADSOYAD "concat_ws(' ', a.adi, a.soyad)"
#define EK_ORTAK                                                                               \
    " concat(a.dogumyeri, ', ', to_char(a.dogtar, 'DD/MM/YYYY')) as dogtar,"                    \
    " concat(initcap(replace(ogrpack.bolumbul(a.ogrno), 'I', 'ı')),"                           \
    "        case ogrpack.fakultetur(a.ogrno) when '1' then ', Lisans Derecesi'"                \
    "                                         when '2' then ', Önlisans Derecesi' end) as bolum,"
// ort is the average as text for printing, ort1 the same average as a number for derece; the inner
// join with dazevud yields no row for a student without a diploma record, which hazirla reports as
// DiplomaYok.
#define EK_SON                                                                                 \
    " b.diplomano, b.diptarihi,"                                                               \
    " concat(ogrpack.donemortalama(a.ogrno, 0, 0), ' out of 4.0') as ort,"                     \
    " ogrpack.donemortalama(a.ogrno, 0, 0) as ort1,"                                           \
    " ogrpack.kreditoplam(a.ogrno, 0, 0) as krd,"                                              \
    " ogrpack.kreditoplamects(a.ogrno) as ectskrd,"                                            \
    " ogrpack.bolumtur(a.ogrno) as tur,"                                                       \
    " a.kayitsilmetarihi as meztar"                                                            \
    " from belvokogr.togrenci a join belvokogr.dazevud b on b.ogrno = a.ogrno"                 \
    " where a.ogrno=:ogr"

const QString o2LisansSql = QStringLiteral(
    "select a.ogrno,"
    " eogrbul.adsoyayir(" EK_ADSOYAD ", 'a') as adi,"
    " eogrbul.adsoyayir(" EK_ADSOYAD ", 's') as soyadi," EK_ORTAK
    " concat(initcap(ogrpack.bolumbuling(a.ogrno)),"
    "        case ogrpack.fakultetur(a.ogrno) when '1' then ', First Cycle'"
    "                                         when '2' then ', Short Cycle' end) as boluming," EK_SON);

// Same columns as the undergraduate statement, but with the stored names unsplit and the English
// department name without a cycle suffix.
const QString o2CiftSoyadSql = QStringLiteral(
    "select a.ogrno, a.adi, a.soyad as soyadi," EK_ORTAK
    " initcap(ogrpack.bolumbuling(a.ogrno)) as boluming," EK_SON);

// Renames the graduate table's columns to those the layout binds; it has no ort1 or meztar, so
// hazirla prints ORT as text and takes the page 1 date from DIPTARIHI. concat_ws skips NULLs and
// nullif turns empty parts into NULL, so missing department parts leave no stray commas.
const QString o2EnstituSql = QStringLiteral(
    "select a.ogrno, a.ad as adi, a.soyad as soyadi,"
    " concat(a.dogyer, ', ', to_char(a.dogtar, 'DD/MM/YYYY')) as dogtar,"
    " initcap(replace(concat_ws(', ', nullif(eogrbul.ogrbilgi('[abd]', a.ogrno), ''),"
    "                                 nullif(eogrbul.ogrbilgi('[bd]', a.ogrno), ''),"
    "                                 ebul.prgadibul(a.programkod)), 'I', 'ı')) as bolum,"
    " a.mezundiplomatarih as diptarihi, a.mezundiplomano as diplomano,"
    " null::text as boluming, a.programkod::numeric as tur,"
    " concat(eogrbul.topkredi(a.ogrno, '10'), ' out of 100') as ort,"
    " eogrbul.topkredi(a.ogrno, '1') as krd,"
    " eogrbul.topkredi(a.ogrno, '9') as ectskrd"
    " from enstitu.eogrenci a where a.ogrno = :ogr");

#undef EK_ADSOYAD
#undef EK_ORTAK
#undef EK_SON

// The courses: the letter under the student's department's letter type, as on every document.
const QString o1LisansSql = QStringLiteral(
    "select a.dersno,"
    " concat(upper(b.name), case when a.dersdurumkodu = 11 then '*' end) as name,"
    " b.teorik + b.pratik / 2 as kredi,"
    " ogrpack.harflendir(a.harf, ogrpack.harftip((select o.bolumu from belvokogr.togrenci o"
    "                                              where o.ogrno = :ogr))) as harf,"
    " b.ects, b.donem,"
    " case when b.derstipi = 8 then 'Elective' else 'Required' end as sec"
    " from belvokogr.tderskaydi a"
    " join belvokogr.tders b on b.dersno = a.dersno and b.yil = a.yil"
    " where a.ogrno=:ogr and a.dersdurumkodu in(2,4,9,11,17) and b.donem<>0"
    " order by b.donem, a.dersno");

// Graduate courses, then the thesis and each seminar when the student has them.
const QString o1EnstituSql = QStringLiteral(
    "select * from ("
    " select 0 as sira, t.dersacno as dersno, t.dersadi as name, t.k as kredi,"
    "  t.gnot::text as harf, case when t.k = 2 then '6' else '7.5' end as ects,"
    "  null::integer as donem,"
    "  case when t.derstipkod = 6 then 'Required' else 'Elective' end as sec"
    " from enstitu.edersogrd_ t where t.ogrno = :ogr and t.gnot > 0"
    " union"
    " select 1, null, 'Master''s Thesis', null, null, '20', null, null"
    "  where eogrbul.tezbul(:ogr) <> '{ Bulunamadı }'"
    " union all"
    " select 2, null, 'Seminar', null, null, '10', null, null"
    "  where eogrbul.seminerbul(:ogr, 1) <> '()'"
    " union all"
    " select 3, null, 'Seminar', null, null, '10', null, null"
    "  where eogrbul.seminerbul(:ogr, 2) <> '()'"
    ") d order by d.sira, d.dersno");

// The programme's descriptions; the batch words two of them differently.
#define EK_O3_LISANS(DIPLOMA2)                                                                 \
    "select a.fakno, concat(': ', a.web) as fakweb, concat(': ', b.web) as bolweb,"            \
    " case a.tipno when 2 then '" DIPLOMA2 "'"                                                 \
    "   when 4 then 'Second Cycle (Master''s) Degree'"                                         \
    "   else 'First Cycle (Bachelor''s) Degree' end as diploma,"                               \
    " case a.tipno when 2 then 'Upon Successful completion of this programme, the student may" \
    " apply to first cycle degree programmes in or a related field of the study '"             \
    "   else 'The student may apply to second cycle degree or directly to integrated third"    \
    " cycle (doctorate) programmes' end as sdurum,"                                            \
    " b.psure, b.girisistek, b.mezistek, b.kosul, a.tipno,"                                    \
    " concat(initcap(a.name), ' Web Site') as ingfak,"                                         \
    " concat(initcap(b.name), ' Web Site') as ingbol"                                          \
    " from belvokogr.fakulte a join belvokogr.zirud b on b.fakno = a.fakno"                    \
    " where b.fakno=:fk and b.bolumno=:bl"

// The two statements differ only in where the parenthesis falls in the tipno 2 degree name.
const QString o3LisansSql
    = QStringLiteral(EK_O3_LISANS("Short Cycle (Associate''s) Degree"));
const QString o3LisansTopluSql
    = QStringLiteral(EK_O3_LISANS("Short Cycle (Associate''s Degree)"));
#undef EK_O3_LISANS

// The three institute sites come in as :web3, :web4 and :web8 from the settings; an enstitukod
// other than 3, 4 or 8 gives NULL and fakweb prints just ": ". The student's own number is matched
// too, so the row is his alone.
#define EK_O3_ENSTITU(SDURUM)                                                                  \
    "select a.abdkod as fakno,"                                                                \
    " concat(': ', case a.enstitukod when 3 then :web3 when 4 then :web4"                      \
    "                                when 8 then :web8 end) as fakweb,"                        \
    " null::text as bolweb,"                                                                   \
    " case a.programkod when 1 then 'Doctorate''s Degree' else 'Master''s Degree' end"         \
    "   as diploma,"                                                                           \
    SDURUM " as sdurum,"                                                                       \
    " case a.programkod when 1 then '4 years, 2 semesters per year, 15 weeks per semester'"    \
    "   else '2 years, 2 semesters per year, 15 weeks per semester' end as psure,"             \
    " case a.programkod when 1 then concat_ws(chr(13),"                                        \
    "     'Acceptable score on a recognised graduate exam', 'Bachelors degree',"               \
    "     'Master degree')"                                                                    \
    "   else concat_ws(chr(13), 'Acceptable score on a recognised graduate exam',"             \
    "     'Bachelors degree') end as girisistek,"                                              \
    " case a.programkod when 1 then 'A student is required to have a minumum CGPA of 75/100"   \
    " and no failing grades,and defend a thesis.'"                                             \
    "   else 'A student is required to have a minumum CGPA of 70/100 and no failing grades,"   \
    " and defend a thesis.' end as mezistek,"                                                  \
    " null::text as kosul, a.abdkod as tipno,"                                                 \
    " ' Web Site' as ingfak, ' Web Site' as ingbol"                                            \
    " from enstitu.eogrenci a"                                                                 \
    " where a.abdkod = :fk and a.bdkod = :bl and a.ogrno = :ogr"

// programkod 0 leaves sdurum NULL.
const QString o3EnstituSql = QStringLiteral(EK_O3_ENSTITU(
    " case when a.programkod = 0 then null else 'Upon successful completion of this programme,"
    " the student may apply to third cycle programmes ' end"));
const QString o3EnstituTopluSql = QStringLiteral(EK_O3_ENSTITU(
    " case a.programkod when 1 then 'May apply to post-doctorate programs'"
    "   else 'May apply to doctorate programs' end"));
#undef EK_O3_ENSTITU

// Diplomas of one date in the departments of the logged-on user.
const QString Toplu_yazSql = QStringLiteral(
    "select b.* from belvokogr.dazevud b"
    " where b.ogrno in (select o.ogrno from belvokogr.togrenci o"
    "                    where o.bolumu in (select f.bolumsirano from belvokogr.kullanicifak f"
    "                                        join belvokogr.kullanici k on k.userno = f.userno"
    "                                       where k.username = upper(:us)))"
    " and b.diptarihi = :tar"
    " order by b.ogrno");

const QString Layout = QStringLiteral("dazevudek.xml");

} // namespace

TForm1::TForm1(QWidget *parent)
    : ui::Form(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , m_session(std::make_unique<data::Session>())
    , m_ver(std::make_unique<data::DataSet>())
    , m_verprog(std::make_unique<data::DataSet>())
    , m_o1(std::make_unique<data::DataSet>())
    , m_o2(std::make_unique<data::DataSet>())
    , m_o3(std::make_unique<data::DataSet>())
    , m_o5(std::make_unique<data::DataSet>())
    , m_tcezakontrol(std::make_unique<data::DataSet>())
    , m_topluYaz(std::make_unique<data::DataSet>())
    , m_report(std::make_unique<report::Report>())
    , m_versionCheck(std::make_unique<shell::VersionCheck>())
{
    ui->setupUi(this);
    // The window keeps its designed size.
    setFixedSize(size());
    m_ol = new data::LogonDialog(this);
    m_ol->setObjectName(QStringLiteral("ol"));
    ui->SpeedButton3->setIcon(shell::TSesControl::defaultImages().value(1));
    ui->SpeedButton3->setIconSize(QSize(24, 24));
    ui->SpeedButton3->setToolTip(QStringLiteral("Oturum Aç"));
    ui->zaman->setDate(QDate::currentDate());
    ui::typeDates(ui->zaman);
    // Routes the note's key presses through eventFilter before the edit handles them.
    ui->Memo1->installEventFilter(this);

    for (data::DataSet *ds : {m_o1.get(), m_o2.get(), m_o3.get(), m_o5.get(),
                              m_tcezakontrol.get(), m_topluYaz.get()})
        ds->setReadOnly(true);
    // Starting statements only; hazirla replaces those of m_o1, m_o2 and m_o3 for each student.
    m_o1->setSql(o1LisansSql);
    m_o2->setSql(o2LisansSql);
    m_o3->setSql(o3LisansSql);
    m_o5->setSql(o5Sql);
    m_tcezakontrol->setSql(tcezakontrolSql);
    m_topluYaz->setSql(Toplu_yazSql);

    QString error;
    // A failed load is reported but the window still opens; every later item lookup checks for
    // null, so missing items are skipped.
    if (!report::loadBuiltInLayout(*m_report, Layout, &error))
        ui::dialogs().error(error);
    m_report->setPipeline(QStringLiteral("ogrenci"), std::make_shared<report::DataSetPipeline>(m_o2.get()));
    m_report->setPipeline(QStringLiteral("dersler"), std::make_shared<report::DataSetPipeline>(m_o1.get()));
    m_report->setPipeline(QStringLiteral("program"), std::make_shared<report::DataSetPipeline>(m_o3.get()));
    // The source names are taken once, before kaynaklar overwrites these items with name plus
    // address; reading them at each print would prefix the name again every time. A missing item
    // keeps an empty entry so indices stay aligned with the five settings.
    for (int i = 1; i <= 5; ++i) {
        const report::Item *k = m_report->item(QStringLiteral("Kaynak%1").arg(i));
        m_kaynakAdlari.append(k ? k->text : QString());
    }

    m_versionCheck->config.programNumber = 12;
    m_versionCheck->mainWindow = this;
    m_versionCheck->versiyon = ui->versiyon;
    m_versionCheck->ver = m_ver.get();
    m_versionCheck->verprog = m_verprog.get();

    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(ui->SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    connect(ui->SpeedButton7, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);
    FormCreate();
}

TForm1::~TForm1() = default;

QLabel *TForm1::versiyon() const { return ui->versiyon; }
QLineEdit *TForm1::Edit1() const { return ui->Edit1; }
QToolButton *TForm1::SpeedButton3() const { return ui->SpeedButton3; }
QToolButton *TForm1::SpeedButton4() const { return ui->SpeedButton4; }
QPlainTextEdit *TForm1::Memo1() const { return ui->Memo1; }
QCheckBox *TForm1::CheckBox1() const { return ui->CheckBox1; }
QCheckBox *TForm1::CheckBox2() const { return ui->CheckBox2; }
QToolButton *TForm1::SpeedButton6() const { return ui->SpeedButton6; }
QToolButton *TForm1::SpeedButton7() const { return ui->SpeedButton7; }
QDateEdit *TForm1::zaman() const { return ui->zaman; }
QLabel *TForm1::Label4() const { return ui->Label4; }

void TForm1::FormCreate()
{
    // Installs the logon hook on the session before any logon can happen.
    m_tusSayisi = 0;
    shell::installLogonHook(*m_session);
}

void TForm1::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Spontaneous show events, which come from the window system, are ignored, and m_shown lets
    // FormShow run only once.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    // Only the version datasets get the session here; the others get it at logon.
    m_ver->setSession(m_session.get());
    m_verprog->setSession(m_session.get());
}

void TForm1::SpeedButton3Click()
{
    // Pressing while already connected still runs the version check and reopens the datasets
    // below.
    if (m_session->isConnected()) {
        ui::dialogs().information(QStringLiteral("Sisteme bağlısınız"));
    } else if (m_ol->execute(*m_session)) {
        // Nothing of the typed password stays in memory after the logon.
        m_session->setLogonPassword(QString());
        shell::clearKeptPasswords();
    }
    shell::VersionCheck::removeRenewer();
    // Without a connection there is no version row to compare with.
    if (!m_session->isConnected())
        return;
    // When checkVersion returns true the rest is skipped: the datasets get no session and the
    // batch date, batch button and note stay disabled.
    if (m_versionCheck->checkVersion())
        return;

    for (data::DataSet *ds : {m_o1.get(), m_o2.get(), m_o3.get(), m_o5.get(),
                              m_tcezakontrol.get(), m_topluYaz.get()})
        ds->setSession(m_session.get());
    ac(*m_o1, o1LisansSql);
    ac(*m_o2, o2LisansSql);
    // Set from the number now in the edit; hazirla sets it again for the student actually printed.
    if (report::Item *i = m_report->item(QStringLiteral("MeslekiDurum")))
        i->text = meslekiDurum(ui->Edit1->text().trimmed());
    m_topluYaz->close();
    // Only :us is bound here; the batch binds the date when it runs.
    m_topluYaz->setVariable(QStringLiteral("us"), m_session->userName());
    m_topluYaz->open();
    ui->zaman->setEnabled(true);
    ui->SpeedButton6->setEnabled(true);
    ui->Memo1->setEnabled(true);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the key, so a false from Memo1KeyPress keeps it from the note.
    if (watched == ui->Memo1 && event->type() == QEvent::KeyPress)
        return !Memo1KeyPress();
    return ui::Form::eventFilter(watched, event);
}

bool TForm1::Memo1KeyPress()
{
    ++m_tusSayisi;
    // Measured before the key reaches the edit: with 355 characters a key still passes, making
    // 356, and the next key finds 356, disables the edit and is swallowed. A disabled edit takes
    // no more keys until SpeedButton7Click enables it again.
    const int length = int(ui->Memo1->toPlainText().size());
    ui->Label4->setText(QString::number(length));
    ui->Memo1->setEnabled(length < NotSiniri);
    return ui->Memo1->isEnabled();
}

void TForm1::SpeedButton7Click()
{
    m_tusSayisi = 0;
    ui->Label4->setVisible(false);
    ui->Label4->clear();
    ui->Memo1->clear();
    ui->Memo1->setEnabled(true);
}

bool TForm1::ac(data::DataSet &ds, const QString &sql)
{
    // hazirla passes the dataset's own statement, so there setSql is skipped and only close,
    // session and open run; the result is open()'s.
    ds.close();
    if (ds.sql() != sql)
        ds.setSql(sql);
    ds.setSession(m_session.get());
    return ds.open();
}

void TForm1::bolumMetinleri(bool sabit)
{
    // sabit shows the fixed department items and hides the bound ones, or the reverse; items
    // missing from the layout are skipped.
    for (const char *name : {"Bolum", "BolumIng"})
        if (report::Item *i = m_report->item(QLatin1String(name)))
            i->visible = !sabit;
    for (const char *name : {"BolumSabit", "BolumIngSabit"})
        if (report::Item *i = m_report->item(QLatin1String(name)))
            i->visible = sabit;
}

void TForm1::notlar(Yol yol)
{
    report::Item *zengin = m_report->item(QStringLiteral("NotZengin"));
    report::Item *duz = m_report->item(QStringLiteral("NotDuz"));
    if (!zengin || !duz)
        return;
    // Both note items are hidden and emptied first, so an earlier student's note never carries
    // over, and with CheckBox1 off no note prints.
    zengin->visible = duz->visible = false;
    zengin->text.clear();
    duz->text.clear();
    if (!ui->CheckBox1->isChecked())
        return;
    const QString metin = ui->Memo1->toPlainText();
    // The batch puts the text in the plain item without a length check; the single print takes it
    // only under NotSiniri characters, else it shows the message and the supplement goes on
    // without the note.
    if (yol == Yol::Toplu) {
        duz->text = metin;
        duz->visible = true;
    } else if (notKabulEdilir(metin)) {
        // Typed text, never read as markup.
        zengin->text = Qt::convertFromPlainText(metin, Qt::WhiteSpaceNormal);
        zengin->visible = true;
    } else {
        ui::dialogs().information(
            QStringLiteral("Karakter sayısı 355 den fazladır. Lütfen tekrar kontrol ediniz.."));
    }
}

void TForm1::kaynaklar()
{
    // Each item becomes its layout name, ": " and the configured address; a setting index that is
    // absent adds an empty string.
    for (int i = 0; i < 5; ++i)
        if (report::Item *k = m_report->item(QStringLiteral("Kaynak%1").arg(i + 1)))
            k->text = m_kaynakAdlari.value(i) + QStringLiteral(": ") + m_ayarlar.kaynaklar.value(i);
}

// Steps run in order and each dataset is closed before its statement or variables change. A
// database error returns Hata at once, leaving the layout items set by earlier steps; the penalty
// count is stored here before the classification step needs it.
TForm1::Sonuc TForm1::hazirla(const QString &ogrno, Yol yol)
{
    // 1. The one number whose department prints as fixed texts (single print only).
    bolumMetinleri(yol == Yol::Tekli && !m_ayarlar.ozelOgrenciNo.isEmpty()
                   && ogrno == m_ayarlar.ozelOgrenciNo);
    // 2. Professional status.
    if (report::Item *i = m_report->item(QStringLiteral("MeslekiDurum")))
        i->text = meslekiDurum(ogrno);
    // 3. Penalties.
    m_tcezakontrol->close();
    m_tcezakontrol->setSession(m_session.get());
    m_tcezakontrol->setVariable(QStringLiteral("OGNO"), ogrno);
    if (!m_tcezakontrol->open())
        return Sonuc::Hata;
    // COUNT(*) yields one row, so field 0 is the number of penalties.
    m_cezaSayisi = m_tcezakontrol->field(0).toInt();
    // 4. Courses passed abroad.
    m_o5->close();
    m_o5->setSession(m_session.get());
    m_o5->setVariable(QStringLiteral("ogr1"), ogrno);
    if (!m_o5->open())
        return Sonuc::Hata;
    // Only a notice; the supplement still prints.
    if (!m_o5->isEmpty())
        ui::dialogs().information(QStringLiteral("! Erasmus Başarılı Dersi Var !"));
    // 5. The student and his diploma.
    const OgrenciTuru tur = ogrenciTuru(ogrno, ui->CheckBox2->isChecked());
    const bool enstitu = tur == OgrenciTuru::Enstitu;
    m_o2->close();
    // A graduate number wins over the double-surname box, as ogrenciTuru decides.
    m_o2->setSql(enstitu ? o2EnstituSql : tur == OgrenciTuru::CiftSoyad ? o2CiftSoyadSql : o2LisansSql);
    m_o2->setVariable(QStringLiteral("ogr"), ogrno);
    if (!ac(*m_o2, m_o2->sql()))
        return Sonuc::Hata;
    // With no dazevud row the join returns nothing, so the student is skipped and no courses or
    // programme are read.
    if (m_o2->isEmpty()) {
        ui::dialogs().information(QStringLiteral("Öğrencinin Henüz Diploması Çıkmamış"));
        return Sonuc::DiplomaYok;
    }
    // 6. Courses and programme.
    m_o1->close();
    m_o1->setSql(enstitu ? o1EnstituSql : o1LisansSql);
    m_o1->setVariable(QStringLiteral("ogr"), ogrno);
    // A non-digit position gives NULL for :fk or :bl; a NULL compared with = matches no row, so
    // the programme dataset comes back empty.
    const FakulteBolum fb = fakulteBolum(ogrno);
    m_o3->close();
    m_o3->setSql(enstitu ? (yol == Yol::Toplu ? o3EnstituTopluSql : o3EnstituSql)
                         : (yol == Yol::Toplu ? o3LisansTopluSql : o3LisansSql));
    m_o3->setVariable(QStringLiteral("fk"), fb.fk);
    m_o3->setVariable(QStringLiteral("bl"), fb.bl);
    m_o3->setVariable(QStringLiteral("ogr"), ogrno);
    m_o3->setVariable(QStringLiteral("web3"), m_ayarlar.enstituWeb3);
    m_o3->setVariable(QStringLiteral("web4"), m_ayarlar.enstituWeb4);
    m_o3->setVariable(QStringLiteral("web8"), m_ayarlar.enstituWeb8);
    // If the courses fail to open, the programme is not opened.
    if (!ac(*m_o1, m_o1->sql()) || !ac(*m_o3, m_o3->sql()))
        return Sonuc::Hata;
    // 7. Language of instruction (the single print's table in both paths).
    if (report::Item *i = m_report->item(QStringLiteral("Dil")))
        i->text = ogretimDili(ogrno);
    // 8. The note.
    notlar(yol);
    // 9. Classification; a graduate's prints his average as the statement gives it.
    if (report::Item *i = m_report->item(QStringLiteral("Derece")))
        i->text = enstitu ? m_o2->text(QStringLiteral("ORT"))
                          : derece(m_o2->number(QStringLiteral("ORT1")), m_cezaSayisi);
    // Page 1's date: the record-closing date, or a graduate's diploma date.
    if (report::Item *i = m_report->item(QStringLiteral("MezTar")))
        i->field = enstitu ? QStringLiteral("DIPTARIHI") : QStringLiteral("MEZTAR");
    kaynaklar();
    return Sonuc::Hazir;
}

report::PageModel TForm1::sayfalar()
{
    return report::layout(*m_report);
}

void TForm1::SpeedButton4Click()
{
    // Settings are read at every print, so a changed setting applies to the next print.
    m_ayarlar = EkAyarlari::oku();
    if (hazirla(ui->Edit1->text().trimmed(), Yol::Tekli) != Sonuc::Hazir)
        return;
    const report::PageModel model = sayfalar();
    if (model.readFailed)
        return;
    // Courses that did not fit are reported, but the preview still opens.
    if (model.omittedRows > 0)
        ui::dialogs().information(
            QStringLiteral("Ders listesi sayfaya sığmadı: %1 ders basılmadı..").arg(model.omittedRows));
    report::preview(model, this);
}

TForm1::Sonuc TForm1::EkDublexYazdir(const QString &ogrno, report::PrintJob &job)
{
    // Reset first, so a student who fails keeps no count from the one before.
    m_eksikDers = 0;
    const Sonuc sonuc = hazirla(ogrno, Yol::Toplu);
    if (sonuc != Sonuc::Hazir)
        return sonuc;
    const report::PageModel model = sayfalar();
    // A supplement whose reads failed is not added; the batch stops at its student.
    if (model.readFailed)
        return Sonuc::Hata;
    m_eksikDers = model.omittedRows;
    // The omitted count stays in m_eksikDers for the batch loop to report.
    return job.add(model) ? Sonuc::Hazir : Sonuc::Hata;
}

void TForm1::SpeedButton6Click()
{
    // The button takes no focus: a date still being typed is taken (or refused) first.
    if (!ui::finishTyping(ui->zaman))
        return;
    m_topluYaz->close();
    m_topluYaz->setSession(m_session.get());
    m_topluYaz->setVariable(QStringLiteral("tar"), ui->zaman->date());
    if (!m_topluYaz->open())
        return;
    m_topluYaz->first();
    const int sayi = m_topluYaz->recordCount();
    ui::dialogs().information(QString::number(sayi)
                              + QStringLiteral(" Tane Dazevud Eki Yazdırılacaktır.."));
    // The count is shown even when it is zero, and a zero ends the batch here.
    if (sayi == 0)
        return;
    // Settings are read once for the whole batch.
    m_ayarlar = EkAyarlari::oku();
    // The printer is asked for once; every supplement follows on the same job.
    std::unique_ptr<report::PrintJob> job
        = report::startPrintJob(report::pageSetupModel(*m_report), true, this);
    if (!job)
        return;
    QStringList eksikler;
    // more starts false for an empty list and then follows next(); DiplomaYok moves on to the next
    // student while Hata stops the batch.
    for (bool more = !m_topluYaz->isEmpty(); more; more = m_topluYaz->next()) {
        const QString ogrno = m_topluYaz->text(QStringLiteral("OGRNO"));
        if (EkDublexYazdir(ogrno, *job) == Sonuc::Hata)
            break;
        if (m_eksikDers > 0)
            eksikler.append(QStringLiteral("%1 (%2 ders basılmadı)").arg(ogrno).arg(m_eksikDers));
    }
    // Runs even after a break, so the supplements already added are still sent.
    if (!job->finish())
        ui::dialogs().error(QStringLiteral("Yazıcıya gönderilemedi."));
    // Lists each student whose course list was cut, with the number of courses left out.
    if (!eksikler.isEmpty())
        ui::dialogs().information(QStringLiteral("Ders listesi sayfaya sığmadı: ")
                                  + eksikler.join(QStringLiteral(", ")) + QStringLiteral(".."));
}

} // namespace annexer
