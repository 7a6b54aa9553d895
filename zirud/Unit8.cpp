/*
 * Groups courses into pools for the open year. O1 lists the relative-grading, active, unpooled
 * courses of the user's departments, and EklenenHavuzlar lists the general pools those departments
 * use. SpeedButton1Click creates a pool with the next free number and enters new-pool mode
 * (m_yeniHavuz, with the number in Label5). Sp2Click checks the chosen course and pools it into
 * the new pool or the pool chosen in DBGrid3, and Sp3Click takes a pooled course out. prepare must
 * run first, because the user name it stores is bound as :USN in both course lists.
 */
#include "Unit8.h"
#include "ui_Unit8.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "FormSupport.h"
#include "GridHeadings.h"
#include "Grids.h"
#include "SecClient.h"
#include "ZirudRules.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyle>

namespace zirud {

namespace {

// SQL texts. The open year is bound (:ACIKYIL), not written into the texts.
#define KULLANICI_BOLUMLERI                                                                        \
    "select e.bolumsirano from belvokogr.kullanicifak e, belvokogr.kullanici s "                 \
    "where e.userno=s.userno and s.username=:USN )"
// The course number is ordered by its first two characters, then the next two, then in full; the
// macro closes the "in (" bracket.
const char *const SqlO1 =
    "select  ogrweb.BOLUMADIBUL(a.fakno,a.bolno) BOLUMU,a.bolumsirano,a.fakno,a.yil, "
    "a.dersno, a.adi, CASE a.bdsuygula WHEN 1 THEN 'BAGIL' WHEN 0 THEN 'MUTLAK' END DERSDRM "
    "from belvokogr.tders a "
    "where  A.BDSUYGULA=1 AND a.yil=:ACIKYIL and  a.havuzno is null    and a.durumu=1 and "
    "a.bolumsirano in  ( " KULLANICI_BOLUMLERI " "
    "order by substr(a.dersno,1,2),substr(a.dersno,3,2),a.dersno";
// Highest pool number over every faculty, so a new pool's number is unique across faculties.
const char *const SqlO2 = "select max(a.havuzno) from belvokogr.dershavuzu a";
// A pool row counts here only when it is marked general (genel=1).
const char *const SqlO3HavuzAc = "select a.*,a.rowid from belvokogr.dershavuzu a "
                                 "where a.havuzno=:HVNO and a.genel=1";
// The list is built from tders, so a pool appears only while a course of the user's departments in
// the open year belongs to it.
const char *const SqlEklenenHavuzlar =
    "select Distinct a.havuzno,yil from belvokogr.tders a "
    "where   a.yil=:ACIKYIL  and   a.havuzno>10 and a.bolumsirano in  ( " KULLANICI_BOLUMLERI
    " AND a.havuzno in (select z.havuzno from belvokogr.dershavuzu z where z.genel=1) "
    "order by a.havuzno";
// Courses of one pool in the open year, from every department.
const char *const SqlHavuzDersleri =
    "select A.yil,a.dersno,a.havuzno,a.adi,a.fakno,a.bolumsirano from belvokogr.tders a "
    "where    a.yil=:ACIKYIL and a.havuzno =:HVNO "
    "order by a.havuzno,a.dersno";
// Finds the course's row only while it is still unpooled, so an empty result means the course was
// pooled in the meantime.
const char *const SqlHavuzaAtilanDersler =
    "select a.yil,a.dersno,a.adi,a.havuzno,a.rowid from belvokogr.tders a "
    "where  a.DERSNO=:DRNO and a.yil=:YL and a.havuzno is null";
const char *const SqlHavuzdanCikanlar =
    "select a.yil,a.dersno,a.adi,a.havuzno,a.rowid from belvokogr.tders a "
    "where  a.DERSNO=:DRNO and a.yil=:YL and a.havuzno is not null";
// Every section is looked at, in section order (see Sp2Click).
const char *const SqlSubedeVarmi = "select * from belvokogr.sube a "
                                   "where a.birders =:DRNO and a.yil=:ACIKYIL "
                                   "order by a.dersno,a.subeno";
// The course's own sections; a non-empty BIRDERS means one of them is merged with another course.
const char *const SqlSubedeDersVarmi = "select * from belvokogr.sube a "
                                       "where a.dersno =:DRNO and a.yil=:ACIKYIL "
                                       "order by a.subeno";
// Counts the faculty's general pools; zero stops pooling in Sp2Click.
const char *const SqlHavuzVarmi = "select count(*) from belvokogr.dershavuzu a "
                                  "where a.genel=1 and a.fakno=:FNO";

// Counts invalid, null and whitespace-only values as empty: "  " is empty, while 0 becomes "0" and
// is not.
bool bos(const QVariant &v)
{
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

TForm8::TForm8(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , O1(std::make_unique<data::DataSet>())
    , O2(std::make_unique<data::DataSet>())
    , O3HavuzAc(std::make_unique<data::DataSet>())
    , EklenenHavuzlar(std::make_unique<data::DataSet>())
    , HavuzDersleri(std::make_unique<data::DataSet>())
    , HavuzaAtilanDersler(std::make_unique<data::DataSet>())
    , HavuzdanCikanlar(std::make_unique<data::DataSet>())
    , SubedeVarmi(std::make_unique<data::DataSet>())
    , SubedeDersVarmi(std::make_unique<data::DataSet>())
    , HavuzVarmi(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm8>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    ui->Sp4->hide();
    setGlyph(ui->SpeedButton1, QStyle::SP_FileDialogNewFolder);
    setGlyph(ui->Sp4, QStyle::SP_DialogCloseButton);
    setGlyph(ui->Sp2, QStyle::SP_ArrowRight);
    setGlyph(ui->Sp3, QStyle::SP_ArrowLeft);
    ui->Label4->hide();
    ui->Label5->hide();

    // Each data set gets its SQL, its read-only flag and the open year in one table; only the
    // three sets that post rows stay writable.
    const struct { data::DataSet *ds; const char *sql; bool readOnly; } sets[] = {
        { O1.get(), SqlO1, true },
        { O2.get(), SqlO2, true },
        { O3HavuzAc.get(), SqlO3HavuzAc, false },
        { EklenenHavuzlar.get(), SqlEklenenHavuzlar, true },
        { HavuzDersleri.get(), SqlHavuzDersleri, true },
        { HavuzaAtilanDersler.get(), SqlHavuzaAtilanDersler, false },
        { HavuzdanCikanlar.get(), SqlHavuzdanCikanlar, false },
        { SubedeVarmi.get(), SqlSubedeVarmi, true },
        { SubedeDersVarmi.get(), SqlSubedeDersVarmi, true },
        { HavuzVarmi.get(), SqlHavuzVarmi, true },
    };
    for (const auto &s : sets) {
        s.ds->setSql(QString::fromUtf8(s.sql));
        s.ds->setReadOnly(s.readOnly);
        s.ds->setVariable(QStringLiteral("ACIKYIL"), AcikYil);
    }
    // HAVUZNO must be set before a new pool row can be posted.
    O3HavuzAc->setRequired(QStringLiteral("HAVUZNO"), true);

    showColumns(ui->DBGrid1, O1.get(),
                { { QStringLiteral("YIL"), QStringLiteral("YIL"), 44 },
                  { QStringLiteral("BOLUMU"), QStringLiteral("BOLUMU"), 200 },
                  { QStringLiteral("DERSNO"), QStringLiteral("DERSNO"), 70 },
                  { QStringLiteral("ADI"), QStringLiteral("ADI"), 220 },
                  { QStringLiteral("DERSDRM"), QStringLiteral("DERSDRM"), 60 } });
    showColumns(ui->DBGrid2, HavuzDersleri.get(),
                { { QStringLiteral("YIL"), QStringLiteral("YIL"), 44 },
                  { QStringLiteral("HAVUZNO"), QStringLiteral("HAVUZNO"), 60 },
                  { QStringLiteral("DERSNO"), QStringLiteral("DERSNO"), 70 },
                  { QStringLiteral("ADI"), QStringLiteral("ADI"), 200 } });
    // The department's courses open wide enough for their columns, course names whole.
    ui::roomForColumns(ui->DBGrid1);
    showColumns(ui->DBGrid3, EklenenHavuzlar.get(),
                { { QStringLiteral("HAVUZNO"), QStringLiteral("HAVUZNO"), 60 },
                  { QStringLiteral("YIL"), QStringLiteral("YIL"), 44 } });
    // All three grids are read-only lists; pooling is done through the buttons.
    for (QTableView *g : { ui->DBGrid1, ui->DBGrid2, ui->DBGrid3 }) {
        setListMode(g);
        g->horizontalHeader()->setStretchLastSection(true);
    }

    // Hovering over a button shows its caption label, and Sp4 shares Label1 with SpeedButton1; the
    // reset area covers the whole window.
    m_hover = new HoverLabels(this);
    m_hover->add(ui->SpeedButton1, ui->Label1);
    m_hover->add(ui->Sp4, ui->Label1);
    m_hover->add(ui->Sp2, ui->Label2);
    m_hover->add(ui->Sp3, ui->Label3);
    m_hover->addResetArea(this);

    // Choosing a pool lists its courses (re-reading the list chooses nothing).
    connect(EklenenHavuzlar.get(), &data::DataSet::currentRowChanged, this, [this] {
        // m_okuma is true while the pool list is being re-read, so the row changes caused by
        // reopening it do not re-read the pool's courses.
        if (!m_okuma && EklenenHavuzlar->currentRow() >= 0)
            readHavuzDersleri(EklenenHavuzlar->field(QStringLiteral("HAVUZNO")));
    });
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm8::SpeedButton1Click);
    connect(ui->Sp4, &QToolButton::clicked, this, &TForm8::Sp4Click);
    connect(ui->Sp2, &QToolButton::clicked, this, &TForm8::Sp2Click);
    connect(ui->Sp3, &QToolButton::clicked, this, &TForm8::Sp3Click);
}

TForm8::~TForm8() = default;

void TForm8::setSession(data::Session *session)
{
    for (data::DataSet *ds : { O1.get(), O2.get(), O3HavuzAc.get(), EklenenHavuzlar.get(),
                               HavuzDersleri.get(), HavuzaAtilanDersler.get(),
                               HavuzdanCikanlar.get(), SubedeVarmi.get(), SubedeDersVarmi.get(),
                               HavuzVarmi.get() })
        ds->setSession(session);
}

// The number of the pool made by SpeedButton1Click, kept as label text.
QString TForm8::Label5() const
{
    return ui->Label5->text();
}

// Re-reads the course list so that pooled courses drop out and freed ones come back.
void TForm8::readO1()
{
    O1->close();
    O1->setVariable(QStringLiteral("USN"), m_userName);
    O1->open();
}

void TForm8::readEklenenHavuzlar(const QVariant &keep)
{
    // m_okuma stays true until the method returns and then goes back to its previous value.
    const QScopedValueRollback<bool> guard(m_okuma, true);
    EklenenHavuzlar->close();
    EklenenHavuzlar->setVariable(QStringLiteral("USN"), m_userName);
    EklenenHavuzlar->open();
    // The pool being worked on stays chosen while it is listed.
    if (keep.isValid() && !keep.isNull())
        EklenenHavuzlar->locate(QStringLiteral("HAVUZNO"), keep);
}

void TForm8::readHavuzDersleri(const QVariant &havuzNo)
{
    HavuzDersleri->close();
    HavuzDersleri->setVariable(QStringLiteral("HVNO"), havuzNo);
    HavuzDersleri->open();
}

// Must run before the buttons are used: it stores the user name for the :USN binds and keeps fakNo
// in the hidden Label4.
void TForm8::prepare(const QString &userName, const QString &fakNo)
{
    m_userName = userName;
    readO1();
    // Opened with its course binds unset; Sp2Click rebinds and reopens it for each course.
    if (!HavuzaAtilanDersler->isActive())
        HavuzaAtilanDersler->open();
    ui->Label4->setText(fakNo);
    readEklenenHavuzlar();
}

void TForm8::SpeedButton1Click()
{
    m_hover->allBlack();
    // 1. The next pool number, over all faculties.
    O2->close();
    if (!O2->open())
        return;
    // A NULL maximum (no pools yet) gives n=0, so the first pool is 1; a maximum of 57 gives pool
    // 58.
    const int n = O2->field(0).isNull() ? 0 : O2->field(0).toInt();
    // 2. The pool row, named after its first course later.
    O3HavuzAc->close();
    O3HavuzAc->setVariable(QStringLiteral("HVNO"), n + 1);
    // The pool is opened by its new number, which should match no row yet, and a row is appended
    // to it.
    if (!O3HavuzAc->open() || !O3HavuzAc->append())
        return;
    O3HavuzAc->setField(QStringLiteral("HAVUZNO"), n + 1);
    O3HavuzAc->setField(QStringLiteral("GENEL"), 1);
    // The faculty is taken from the current course, or left NULL when no course is chosen.
    O3HavuzAc->setField(QStringLiteral("FAKNO"), O1->currentRow() >= 0
                                                     ? O1->field(QStringLiteral("FAKNO"))
                                                     : QVariant());
    // On a failed post the appended row is dropped and the window stays out of new-pool mode.
    if (!O3HavuzAc->post()) {
        O3HavuzAc->cancel();
        return;
    }
    // 3.-5.
    ui->Label5->setText(QString::number(n + 1));
    m_yeniHavuz = true;
    ui->SpeedButton1->setEnabled(false);
    ui->SpeedButton1->hide();
    ui->Sp4->setEnabled(true);
    ui->Sp4->show();
    ui->Sp2->setEnabled(true);
    ui->DBGrid1->setEnabled(true);
    ui->DBGrid3->setEnabled(false);
    ui->Label1->setText(QStringLiteral("Havuzu Kapat"));
    // Shows the new pool's course list, which is still empty.
    readHavuzDersleri(n + 1);
}

void TForm8::Sp4Click()
{
    m_hover->allBlack();
    // Label5 keeps its text, but with m_yeniHavuz false Sp2Click no longer reads it.
    m_yeniHavuz = false;
    ui->SpeedButton1->setEnabled(true);
    ui->SpeedButton1->show();
    ui->Label1->setText(QStringLiteral("Yeni Havuz Oluştur"));
    ui->Sp4->setEnabled(false);
    ui->Sp4->hide();
    setGlyph(ui->SpeedButton1, QStyle::SP_FileDialogNewFolder);
    setGlyph(ui->Sp4, QStyle::SP_DialogCloseButton);
    setGlyph(ui->Sp2, QStyle::SP_ArrowRight);
    setGlyph(ui->Sp3, QStyle::SP_ArrowLeft);
    ui->DBGrid3->setEnabled(true);
    // The pool list is re-read, so a new pool shows up once it holds a course of the user's
    // departments.
    readEklenenHavuzlar();
}

void TForm8::Sp2Click()
{
    // The course to pool is the one chosen in DBGrid1.
    if (!O1->isActive() || O1->currentRow() < 0)
        return;
    const QVariant dersNo = O1->field(QStringLiteral("DERSNO"));
    const QVariant yil = O1->field(QStringLiteral("YIL"));
    const QString adi = O1->text(QStringLiteral("ADI"));
    // 1.
    for (data::DataSet *ds : { SubedeVarmi.get(), SubedeDersVarmi.get() }) {
        ds->close();
        ds->setVariable(QStringLiteral("DRNO"), dersNo);
        if (!ds->open())
            return;
    }
    HavuzVarmi->close();
    HavuzVarmi->setVariable(QStringLiteral("FNO"), O1->field(QStringLiteral("FAKNO")));
    if (!HavuzVarmi->open())
        return;
    // 2.-3. Merging sections and pooling whole courses exclude each other: any of the
    // course's own sections merged with another course, or another course's section merged
    // into it, refuses.
    for (int r = 0; r < SubedeDersVarmi->recordCount(); ++r) {
        const QVariant birDers = SubedeDersVarmi->value(r, QStringLiteral("BIRDERS"));
        if (!bos(birDers)) {
            ui::dialogs().information(birlesikDersMesaji(birDers.toString()));
            return;
        }
    }
    // Another course's section merged into this one refuses too; the message names the course of
    // the first such section.
    if (!SubedeVarmi->isEmpty()) {
        ui::dialogs().information(
            birlesikDersMesaji(SubedeVarmi->value(0, QStringLiteral("DERSNO")).toString()));
        return;
    }
    // 4.
    if (HavuzVarmi->field(0).toInt() == 0) {
        ui::dialogs().information(QStringLiteral("Lütfen ilk önce Yeni Havuz Oluşturunuz!!"));
        return;
    }
    // 5.
    HavuzaAtilanDersler->close();
    HavuzaAtilanDersler->setVariable(QStringLiteral("DRNO"), dersNo);
    HavuzaAtilanDersler->setVariable(QStringLiteral("YL"), yil);
    if (!HavuzaAtilanDersler->open())
        return;
    // The course became pooled after the list was read; re-reading the list drops it.
    if (HavuzaAtilanDersler->isEmpty()) {
        // Pooled meanwhile by someone else.
        readO1();
        return;
    }
    if (!m_yeniHavuz) {
        // 6.
        if (!EklenenHavuzlar->isActive() || EklenenHavuzlar->currentRow() < 0) {
            ui::dialogs().information(QStringLiteral("Lütfen önce Yeni Havuz Oluşturunuz!"));
            return;
        }
        const QVariant havuz = EklenenHavuzlar->field(QStringLiteral("HAVUZNO"));
        if (!HavuzaAtilanDersler->setField(QStringLiteral("HAVUZNO"), havuz)
            || !HavuzaAtilanDersler->post())
            return;
        readHavuzDersleri(havuz);
        // Re-reading the pools keeps the target pool chosen.
        readEklenenHavuzlar(havuz);
    } else {
        // 7. A new pool is named after its first course.
        const int havuz = ui->Label5->text().toInt();
        O3HavuzAc->close();
        O3HavuzAc->setVariable(QStringLiteral("HVNO"), havuz);
        if (!O3HavuzAc->open())
            return;
        // Only a found pool row without a name is named, so only the first course pooled into it
        // gives the name.
        if (!O3HavuzAc->isEmpty() && bos(O3HavuzAc->field(QStringLiteral("HAVUZADI")))) {
            if (!O3HavuzAc->setField(QStringLiteral("HAVUZADI"), adi) || !O3HavuzAc->post())
                return;
        }
        if (!HavuzaAtilanDersler->setField(QStringLiteral("HAVUZNO"), havuz)
            || !HavuzaAtilanDersler->post())
            return;
        readHavuzDersleri(havuz);
    }
    // 8.
    readO1();
}

void TForm8::Sp3Click()
{
    // The course chosen in "Havuzdaki Dersler" now.
    if (!HavuzDersleri->isActive() || HavuzDersleri->currentRow() < 0)
        return;
    // The pool number is kept before the reopen, so its list can be refreshed afterwards.
    const QVariant havuz = HavuzDersleri->field(QStringLiteral("HAVUZNO"));
    HavuzdanCikanlar->close();
    HavuzdanCikanlar->setVariable(QStringLiteral("DRNO"),
                                  HavuzDersleri->field(QStringLiteral("DERSNO")));
    HavuzdanCikanlar->setVariable(QStringLiteral("YL"), HavuzDersleri->field(QStringLiteral("YIL")));
    // A course that is no longer pooled is left alone.
    if (!HavuzdanCikanlar->open() || HavuzdanCikanlar->isEmpty())
        return;
    // A NULL HAVUZNO takes the course out of the pool, so it appears in O1's list again.
    if (!HavuzdanCikanlar->setField(QStringLiteral("HAVUZNO"), QVariant())
        || !HavuzdanCikanlar->post())
        return;
    readHavuzDersleri(havuz);
    readO1();
    // A pool left with no course of the user's departments drops out of this list.
    readEklenenHavuzlar(havuz);
}

} // namespace zirud
