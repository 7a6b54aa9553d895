/*
 * Runs the placement-registration window. The constructor gives six datasets their SQL and binds
 * the widgets to Osym, and the first program show hands every dataset the session and opens
 * Kangrup. A search reopens Osym by student or placement number, then GenelKontrol runs a chain of
 * package calls, any of which can refuse the student and close Osym. The clerk may edit bound
 * fields or change codes by double-clicking name labels that open pick lists. Registration posts
 * pending edits, checks the mobile number and calls a database procedure; the print path then
 * opens Ogr and previews Rep1, whose layout the designer may have replaced.
 */
#include "OSYMkayit01.h"
#include "ui_OSYMkayit01.h"

#include "Binders.h"
#include "DataSet.h"
#include "DataSetPipeline.h"
#include "Dialogs.h"
#include "IlIlce01.h"
#include "KayitKurallari.h"
#include "LayoutEditor.h"
#include "Lise01.h"
#include "LiseKol01.h"
#include "Listeler.h"
#include "Navigator.h"
#include "Output.h"
#include "PageModel.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Session.h"
#include "Template.h"
#include "TitleBar.h"
#include "Ulke01.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them.
const char *const SqlKangrup = "select * from belvokogr.Tkangrubu order by SIRANO";
// The two bind variables are joined with Or, so a row matches by either number. The computed
// columns such as FK, ASKIL and LSKOL are the names the bound labels show.
const char *const SqlOsym =
    "Select E.*,E.RowId,OgrPack.FAKULTEBUL(E.OgrNo) FK,OgrPack.BOLUMBUL(E.OgrNo) BL,"
    "OgrPack.ILBUL(E.AskerlikILKOD) ASKIL,"
    "OgrPack.ILCEBUL(E.AskerlikILKOD,E.AskerlikILCEKODU) ASKILCE,"
    "OgrPack.ULKEBUL(E.ULKEKODU) ULK,OgrPack.ILBUL(E.ILKOD) DOGIL,"
    "OgrPack.ILCEBUL(E.ILKOD,E.ILCEKOD) DOGILCE,OgrPack.ILBUL(E.ADRESILKOD) ADRIL,"
    "OgrPack.LISEBUL(E.OKULKODU) LISE,OgrPack.LISEKOLBUL(E.LISEKOL) LSKOL"
    " From BelvokOgr.Osym E"
    " Where OgrNo=:OgN Or OsymNo=:OsN";
// Opened on demand by showPhoto for the current row's student number; the FOTOGRAF column holds
// the image bytes.
const char *const SqlFot = "select * from Belvokogr.OsymFotograf "
                           "  where ogrno = :ogrno";
// Yields a single count, read as field 0 by KayitClick; zero means the student has no row in that
// table.
const char *const SqlYatayKontrol = "select count(*) from dorx1.yatay_gelisler a "
                                    "where a.ogrno=:OGNO";
// Collected online payments: with an amount and a reference (the bank's system may write an
// empty one for none).
const char *const SqlBn = "select count(*) from banka.onlinebanka a "
                          "where a.ogrno=:OGN  and a.ucretturu in ('LO1','LO2') AND "
                          "a.tahsilat_tutar is not null and coalesce(a.tahsilat_refno, '') <> ''";
// Feeds the certificate through the pipeline named Ogr. The fields listed by certificateFields
// mirror these columns plus the student columns.
const char *const SqlOgr =
    "Select e.*,f.FakAdi,g.BolumAdi,h.ADI UNVADI,h.logo,"
    "OgrPack.ILBUL(E.AskerlikILKOD) ASKIL,"
    "OgrPack.ILCEBUL(E.AskerlikILKOD,E.AskerlikILCEKODU) ASKILCE,"
    "OgrPack.ILBUL(E.ADRESILKOD) ADRIL,"
    "concat('Yukarıda açık kimliği yazılı olan ',E.Adi,' Okulumuz Öğrencisidir.') SNDR,"
    "       OgrPack.Sinifbul(e.OgrNo) SNF "
    "From BelvokOgr.TOgrenci E,BelvokOgr.Fakulte F,BelvokOgr.Zirud G,belvokogr.universite H"
    "   Where OgrNo=:OgrN And F.FakNo=E.Fakultesi And G.BolumSiraNo=E.Bolumu";

// The certificate's built-in layout; "ogrbel.rtm" is the course record window's.
const char *const CertificateLayout = "yenkaybel.xml";
// Whenever the designer's title changes it is forced back to this text.
const char *const DesignerCaption = "Öğrenci Belgesi Düzenleme";

const char *const MobileMessage = "! Lütfen Öğrencinin notlarını gelmesini istediği cep telefonunu "
                                  "05XXXXXXXXX Şeklinde giriniz !";

// Decodes as UTF-8 because several of these constants hold Turkish letters.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TYenKay::TYenKay(QWidget *parent)
    : ui::Form(parent)
    , Osym(std::make_unique<data::DataSet>())
    , Fot(std::make_unique<data::DataSet>())
    , YatayKontrol(std::make_unique<data::DataSet>())
    , Bn(std::make_unique<data::DataSet>())
    , Kangrup(std::make_unique<data::DataSet>())
    , Ogr(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TYenKay>())
{
    // setupUi must come first, since every binding below dereferences widgets it creates.
    ui->setupUi(this);
    ui::withoutTitleBarButtons(this, ui::Sizing::Sizeable);
    ui::refuseWindowManagerClose(this);
    Sc = new shell::TSecClient(this);
    Sc->setObjectName(QStringLiteral("Sc"));

    // Only Osym is writable, because the clerk completes the placement row; the other datasets are
    // lookups, counts or the certificate source.
    const struct
    {
        data::DataSet *ds;
        const char *name;
        const char *sql;
        bool readOnly;
    } sets[] = {
        { Kangrup.get(), "Kangrup", SqlKangrup, true },
        { Osym.get(), "Osym", SqlOsym, false },
        { Fot.get(), "Fot", SqlFot, true },
        { YatayKontrol.get(), "YatayKontrol", SqlYatayKontrol, true },
        { Bn.get(), "Bn", SqlBn, true },
        { Ogr.get(), "Ogr", SqlOgr, true },
    };
    for (const auto &d : sets) {
        d.ds->setObjectName(QLatin1String(d.name));
        d.ds->setSql(s(d.sql));
        d.ds->setReadOnly(d.readOnly);
    }

    // "Genel"
    data::DataSet *o = Osym.get();
    data::bindLineEdit(ui->DBEdit1, o, QStringLiteral("ADI"));
    bindLabel(ui->LMDDBLabel1, o, QStringLiteral("FK"));
    bindLabel(ui->LMDDBLabel2, o, QStringLiteral("BL"));
    // Read-only edits stay bound so they follow the current row, but the clerk cannot type into
    // them.
    data::bindLineEdit(ui->DBEdit2, o, QStringLiteral("KIMLIKNO"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit3, o, QStringLiteral("VATANDASLIKNO"))->setReadOnly(true);
    // KANGURUBU stores Kangrup's SIRANO and shows its ADI. Kangrup is the one dataset opened on
    // show, so the combo has its items before any search.
    data::bindLookupComboBox(ui->DBLookupComboBox1, o, QStringLiteral("KANGURUBU"), Kangrup.get(),
                             QStringLiteral("SIRANO"), QStringLiteral("ADI"));
    // Buttons map in order to the stored values; for example, the second button of DBRadioGroup2
    // stores 1.
    data::bindRadioGroup(ui->DBRadioGroup1, o, QStringLiteral("CINSIYETI"), { 1, 2 });
    data::bindRadioGroup(ui->DBRadioGroup2, o, QStringLiteral("ASKERLIKDURUMU"), { 0, 1, 2 });
    bindLabel(ui->LMDDBLabel3, o, QStringLiteral("ASKIL"));
    bindLabel(ui->LMDDBLabel4, o, QStringLiteral("ASKILCE"));
    bindLabel(ui->LMDDBLabel5, o, QStringLiteral("ULK"));
    data::bindLineEdit(ui->DBEdit4, o, QStringLiteral("EMAIL"));
    data::bindLineEdit(ui->DBEdit5, o, QStringLiteral("PASSW"));
    data::bindLineEdit(ui->DBEdit6, o, QStringLiteral("TEL"));
    data::bindLineEdit(ui->DBEdit7, o, QStringLiteral("CEPTEL"));
    data::bindCheckBox(ui->DBCheckBox1, o, QStringLiteral("DERSKAY"));
    data::bindCheckBox(ui->DBCheckBox2, o, QStringLiteral("OGRHAK"));
    // "Nüfus"
    data::bindDateEdit(ui->DBDateEdit1, o, QStringLiteral("DOGTAR"));
    data::bindLineEdit(ui->DBEdit8, o, QStringLiteral("DOGUMYERI"));
    bindLabel(ui->LMDDBLabel6, o, QStringLiteral("DOGIL"));
    bindLabel(ui->LMDDBLabel7, o, QStringLiteral("DOGILCE"));
    data::bindLineEdit(ui->DBEdit9, o, QStringLiteral("MAHKOY"));
    data::bindLineEdit(ui->DBEdit10, o, QStringLiteral("CILT"));
    data::bindLineEdit(ui->DBEdit11, o, QStringLiteral("HANE"));
    data::bindLineEdit(ui->DBEdit12, o, QStringLiteral("SAYFA"));
    data::bindLineEdit(ui->DBEdit13, o, QStringLiteral("ANAADI"));
    data::bindLineEdit(ui->DBEdit14, o, QStringLiteral("BABAADI"));
    // "Diğer"
    data::bindLineEdit(ui->DBEdit15, o, QStringLiteral("ADRES1"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit16, o, QStringLiteral("ADRES2"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit17, o, QStringLiteral("ADRESILCE"))->setReadOnly(true);
    data::bindLineEdit(ui->DBEdit18, o, QStringLiteral("POSTAKODU"))->setReadOnly(true);
    bindLabel(ui->LMDDBLabel8, o, QStringLiteral("ADRIL"));
    bindLabel(ui->LMDDBLabel9, o, QStringLiteral("LISE"));
    bindLabel(ui->LMDDBLabel10, o, QStringLiteral("LSKOL"));
    data::bindLineEdit(ui->DBEdit19, o, QStringLiteral("OSYMPUANI"))->setReadOnly(true);

    // The three tabs' navigators all drive the same Osym row and offer only edit, post, cancel and
    // refresh, so no row can be added or deleted here.
    for (data::Navigator *n : { ui->DBNavigator1, ui->DBNavigator2, ui->DBNavigator3 }) {
        n->setDataSet(o);
        n->setVisibleButtons(data::Navigator::Edit | data::Navigator::Post
                             | data::Navigator::Cancel | data::Navigator::Refresh);
    }
    // These labels show computed names; the filter turns a double-click on them into
    // LabelDblClick.
    for (QLabel *l : { ui->LMDDBLabel3, ui->LMDDBLabel4, ui->LMDDBLabel5, ui->LMDDBLabel6,
                       ui->LMDDBLabel7, ui->LMDDBLabel8, ui->LMDDBLabel9, ui->LMDDBLabel10 })
        l->installEventFilter(this);

    ui->RichEdit1->setPlainText(QStringLiteral(
        "Öğrencinin Kaydı Yapılırken Bilgilerin \nEksiksiz Olması Önemlidir.\nLütfen Kan Gurubu, "
        "Telefon, Cep \nTel, Nüfus ve adres bilgilerini \nmutlaka giriniz. \n UYARI \nCep "
        "Telefonu :05XXXXXXXXX\nŞeklinde Girilecektir."));

    QStyle *st = style();
    ui->SpeedButton3->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->SpeedButton4->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->Kayit->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    ui->SpeedButton2->setIcon(st->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->SpeedButton1->setIcon(st->standardIcon(QStyle::SP_FileDialogInfoView));
    ui->SpeedButton11->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));
    // Each button's tooltip is copied to its status tip so the status bar shows the same hint.
    for (QWidget *w : { static_cast<QWidget *>(ui->SpeedButton3), static_cast<QWidget *>(ui->SpeedButton4),
                        static_cast<QWidget *>(ui->Kayit), static_cast<QWidget *>(ui->SpeedButton2),
                        static_cast<QWidget *>(ui->SpeedButton1), static_cast<QWidget *>(ui->SpeedButton11) })
        w->setStatusTip(w->toolTip());

    // Pressing Enter in a number field runs the same search as its button.
    connect(ui->OsymNo, &QLineEdit::returnPressed, this, &TYenKay::SpeedButton3Click);
    connect(ui->OgrN, &QLineEdit::returnPressed, this, &TYenKay::SpeedButton4Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TYenKay::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TYenKay::SpeedButton4Click);
    connect(ui->Kayit, &QToolButton::clicked, this, &TYenKay::KayitClick);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TYenKay::SpeedButton2Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TYenKay::SpeedButton1Click);
    connect(ui->SpeedButton11, &QToolButton::clicked, this, &TYenKay::SpeedButton11Click);
    connect(ui->SpeedButton5, &QToolButton::clicked, this, &TYenKay::SpeedButton5Click);
    connect(ui->ft, &QToolButton::clicked, this, &TYenKay::ftClick);
    connect(ui->SpeedButton6, &QPushButton::clicked, this, &TYenKay::SpeedButton6Click);
    connect(ui->SpeedButton7, &QPushButton::clicked, this, &TYenKay::SpeedButton7Click);

    // A layout that fails to load only logs a warning; printing later relies on prepareCertificate
    // refusing a layout without bands.
    QString error;
    if (!report::loadBuiltInLayout(Rep1, QLatin1String(CertificateLayout), &error))
        qWarning("%s", qPrintable(error));
    // Fields in the layout refer to this pipeline name.
    Rep1.setPipeline(QStringLiteral("Ogr"), std::make_shared<report::DataSetPipeline>(Ogr.get()));

    // The designer blocks the rest of the program while the clerk edits, as a modal one would.
    Bel1Dzn = new report::LayoutEditor(this);
    Bel1Dzn->setObjectName(QStringLiteral("Bel1Dzn"));
    Bel1Dzn->setWindowModality(Qt::ApplicationModal);
    // The comparison stops the title change from triggering another set and another signal.
    auto caption = [this] {
        if (Bel1Dzn->windowTitle() != s(DesignerCaption))
            Bel1Dzn->setWindowTitle(s(DesignerCaption));
    };
    connect(Bel1Dzn, &QWidget::windowTitleChanged, this, caption);
    caption();
}

TYenKay::~TYenKay() = default;

// A session given through setSession takes precedence; once that session is destroyed the QPointer
// reads null and the security client's session is used.
data::Session *TYenKay::session() const
{
    if (m_session)
        return m_session;
    return Sc->session();
}

void TYenKay::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Shows that come from the window system, such as restoring a minimised window, are skipped.
    // Only a show made by the program reruns FormShow.
    if (!event->spontaneous())
        FormShow();
}

bool TYenKay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto *l = qobject_cast<QLabel *>(watched)) {
            LabelDblClick(l);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TYenKay::FormShow()
{
    Sc->setActive(true);
    ui->OgrN->setFocus();
    data::Session *ses = session();
    for (data::DataSet *ds : { Osym.get(), Fot.get(), YatayKontrol.get(), Bn.get(), Kangrup.get(),
                               Ogr.get() })
        ds->setSession(ses);
    Pag.setSession(ses);
    // Only Kangrup is opened here; the other datasets wait for a search or a button.
    Kangrup->open();
}

bool TYenKay::hasRow() const
{
    return Osym->isActive() && Osym->currentRow() >= 0;
}

void TYenKay::SpeedButton3Click()
{
    search(QString(), ui->OsymNo->text());
}

// Only the student-number search refreshes the fee label; a placement-number search leaves it as
// it was.
void TYenKay::SpeedButton4Click()
{
    search(ui->OgrN->text(), QString());
    setFeeLabel();
}

// The number not searched by binds NULL, which matches nothing.
void TYenKay::search(const QString &ogrno, const QString &osymno)
{
    // Closing first lets the new bind values take effect on open. The photo is cleared even when
    // the open fails.
    Osym->close();
    Osym->setVariable(QStringLiteral("OgN"), ogrno);
    Osym->setVariable(QStringLiteral("OsN"), osymno);
    const bool opened = Osym->open();
    ui->b1->clear();
    if (!opened)
        return;
    // The photo is fetched only while its toggle button is checked.
    if (ui->SpeedButton5->isChecked())
        showPhoto();
    GenelKontrol();
}

// Osym is closed again after the message. With rightConfirmed the row therefore stays visible
// behind the message and disappears afterwards. Both number fields are emptied for the next
// search.
void TYenKay::refuse(const QString &message, bool rightConfirmed)
{
    // Before the user's right on the student's department is confirmed nothing of the
    // student shows, not even behind the message.
    if (!rightConfirmed) {
        Osym->close();
        ui->b1->clear();
    }
    ui::dialogs().information(message);
    Osym->close();
    ui->OgrN->setFocus();
    ui->OsymNo->clear();
    ui->OgrN->clear();
}

// The checks run in order and the first failure stops the rest: already registered, no right on
// the department, statistics missing, preparatory option, tuition, then general expense. The first
// two hide the row silently when their call fails.
void TYenKay::GenelKontrol()
{
    if (!hasRow()) {
        ui::dialogs().information(QStringLiteral("Ögrenci Numarası Hatalı veya Öğrenci YOK."));
        ui->OsymNo->clear();
        ui->OgrN->clear();
        ui->OgrN->setFocus();
        return;
    }
    const QString ogrno = Osym->text(QStringLiteral("OGRNO"));
    const QVariant bolumu = Osym->field(QStringLiteral("BOLUMU"));
    shell::TPrgSecurity *sec = Sc->Security();
    bool ok = false;
    // A call that failed has been reported by the data layer; until the right is confirmed
    // the student is then hidden without another word.
    auto hide = [this] {
        Osym->close();
        ui->b1->clear();
    };

    // Any result above -1 counts as already registered; 0, for example, refuses, and only -1 lets
    // the check pass.
    int r = Pag.callIntegerFunction(QStringLiteral("Belvokogr.OgrPack.OgrenciVarMi"), { ogrno }, &ok);
    if (!ok)
        return hide();
    if (r > -1)
        return refuse(QStringLiteral("Öğrencinin Kaydı Daha Önce Yapılmış."), false);

    // Without a security object the user number sent is 0.
    r = Pag.callIntegerFunction(QStringLiteral("BELVOKOGR.USERPACK.UserOgrenciKontrol"),
                                { bolumu, sec ? sec->UserNo() : 0 }, &ok);
    if (!ok)
        return hide();
    if (r == 0)
        return refuse(QStringLiteral("Öğrenciyi Kaydetme Hakkınız YOK !.. (Öğrenci Başka Fakültede.)"), false);

    // From here on a failed call just returns and leaves the row shown, because the user's right
    // has already been confirmed.
    r = Pag.callIntegerFunction(QStringLiteral("BELVOKOGR.OgrPack.IstatistikVarMi"), { ogrno }, &ok);
    if (!ok)
        return;
    if (r == -1)
        return refuse(QStringLiteral("Öğrenci İstatistikleri Doldurmamış."));

    ui->Hz->setChecked(false);
    r = Pag.callIntegerFunction(QStringLiteral("BELVOKOGR.OGRPACK.HAZIRLIKVARMI"), { bolumu }, &ok);
    if (!ok)
        return;
    // A result of 0 locks Hz unchecked, 1 locks it checked, and 2 leaves it unchecked but
    // editable. Any other result keeps the unchecking above and the previous enabled state.
    switch (r) {
    case 0:
        ui->Hz->setChecked(false);
        ui->Hz->setEnabled(false);
        break;
    case 1:
        ui->Hz->setChecked(true);
        ui->Hz->setEnabled(false);
        break;
    case 2:
        ui->Hz->setChecked(false);
        ui->Hz->setEnabled(true);
        break;
    default:
        break;
    }

    r = Pag.callIntegerFunction(QStringLiteral("BELVOKOGR.OGRPACK.HARCYATIRDIMI"), { ogrno }, &ok);
    if (!ok)
        return;
    // A 0 from either fee check refuses, with the row still visible behind the message.
    if (r == 0)
        return refuse(QStringLiteral("Öğrenci Öğrenim Harcını Yatırmamış."));

    r = Pag.callIntegerFunction(QStringLiteral("BELVOKOGR.OGRPACK.GENELGIDERYATIRDIMI"), { ogrno },
                                &ok);
    if (!ok)
        return;
    if (r == 0)
        return refuse(QStringLiteral("Öğrenci Genel Gider Ücretini Yatırmamış."));

    ui->OgrN->setFocus();
}

// Bn is queried only when HARCMIKTARI rounds to at least 1. For example, 0.4 rounds to 0 and skips
// the query, while 0.5 rounds to 1 and runs it. Text, colour and visibility then come from
// harcEtiketi.
void TYenKay::setFeeLabel()
{
    const QVariant h = hasRow() ? Osym->field(QStringLiteral("HARCMIKTARI")) : QVariant();
    bool paidOnline = false;
    if (!h.isNull() && qRound64(h.toDouble()) >= 1) {
        Bn->close();
        Bn->setVariable(QStringLiteral("OGN"), Osym->text(QStringLiteral("OGRNO")));
        Bn->open();
        // Bn's single count means paid online when it is positive.
        paidOnline = Bn->field(0).toInt() > 0;
    }
    const HarcEtiketi e = harcEtiketi(h, paidOnline);
    ui->Label2->setText(e.text);
    ui->Label2->setStyleSheet(e.paid ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
    ui->Label2->setVisible(e.visible);
}

void TYenKay::showPhoto()
{
    Fot->close();
    // With no current row the bind is NULL, which returns no rows, and the empty check below then
    // leaves b1 blank.
    Fot->setVariable(QStringLiteral("ogrno"), hasRow() ? Osym->field(QStringLiteral("OGRNO")) : QVariant());
    Fot->open();
    if (!Fot->isActive() || Fot->isEmpty())
        return;
    // "\Foto.jpg": the per-user data folder.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QStringLiteral("Foto.jpg"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // The bytes pass through a file so QImageReader can scale a JPEG while decoding it; every
    // fetch overwrites the same file.
    f.write(Fot->field(QStringLiteral("FOTOGRAF")).toByteArray());
    f.close();
    QImageReader reader(path);
    // Only a JPEG with a readable size is decoded at half size; for example, 600x800 becomes
    // 300x400.
    if (reader.format() == "jpeg" && reader.size().isValid())
        reader.setScaledSize(reader.size() / 2);
    const QImage image = reader.read();
    if (!image.isNull())
        ui->b1->setPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB888)));
}

void TYenKay::SpeedButton5Click()
{
    showPhoto();
}

// Closes the photo dataset only; b1 keeps its picture until the next search clears it.
void TYenKay::ftClick()
{
    Fot->close();
}

bool TYenKay::register_()
{
    // What the clerk typed into the placement row reaches the registration.
    if ((Osym->state() == data::DataSet::Edit || Osym->state() == data::DataSet::Insert)
        && !Osym->post())
        return false;
    // CEPTEL must be exactly 11 characters, the length of the pattern in the message; the
    // characters themselves are not examined.
    if (Osym->text(QStringLiteral("CEPTEL")).size() != 11) {
        ui::dialogs().information(s(MobileMessage));
        return false;
    }
    // The procedure receives the student number and the preparatory check box, and its success
    // becomes the result.
    return Pag.callProcedure(QStringLiteral("BELVOKOGR.OGRPACK.OSYMOGRENCIKAYDI"),
                             { Osym->text(QStringLiteral("OGRNO")), ui->Hz->isChecked() });
}

// For rows whose KAYITYOLKOD is 1, 16 or 24, the transfer count must be above zero before
// register_ runs. A null KAYITYOLKOD becomes 0, which never blocks.
void TYenKay::KayitClick()
{
    YatayKontrol->close();
    YatayKontrol->setVariable(QStringLiteral("OGNO"),
                              hasRow() ? Osym->field(QStringLiteral("OGRNO")) : QVariant());
    if (!YatayKontrol->open())
        return;
    const QVariant yol = hasRow() ? Osym->field(QStringLiteral("KAYITYOLKOD")) : QVariant();
    const int route = yol.isNull() ? 0 : yol.toInt();
    if ((route == 1 || route == 16 || route == 24) && YatayKontrol->field(0).toInt() == 0) {
        ui::dialogs().information(QStringLiteral(
            "! Lütfen Yatay Geçiş Olarak Geldiği Universiteyi Kedrun Sorgulamadan Kaydediniz.!!!"));
        return;
    }
    if (!register_())
        return;
    // After a successful registration Osym is closed, so the next search starts from an empty
    // form.
    Osym->close();
    ui->OgrN->setFocus();
}

void TYenKay::SpeedButton2Click()
{
    // OGRNO is read before registering and is later used to open Ogr, the source of the
    // certificate.
    const QString ogrno = Osym->text(QStringLiteral("OGRNO"));
    if (!register_())
        return;
    Ogr->close();
    Ogr->setVariable(QStringLiteral("OgrN"), ogrno);
    if (Ogr->open()) {
        QString error;
        if (prepareCertificate(&error))
            report::preview(report::layout(Rep1), this);
        else
            ui::dialogs().error(error, windowTitle());
    }
    // Osym and Ogr are closed whether or not the certificate could be shown.
    Osym->close();
    Ogr->close();
    ui->OgrN->setFocus();
}

// Once the designer has been opened, its layout replaces Rep1's before every use, so edits made
// there reach the print.
bool TYenKay::prepareCertificate(QString *error)
{
    if (m_designerUsed)
        Rep1.replaceLayout(Bel1Dzn->report());
    if (Rep1.bands.isEmpty()) {
        if (error)
            *error = QStringLiteral("Öğrenci belgesi şablonu yüklenemedi.");
        return false;
    }
    return true;
}

QStringList TYenKay::certificateFields()
{
    QStringList fields = {
        "OGRNO", "USERNO", "FAKULTESI", "BOLUMU", "ADI", "SOYAD", "CINSIYETI", "KAYITYOLKOD",
        "KAYITTAR", "ARSIV", "DSTAT", "DANISMANI", "KIMLIKNO", "KIMLIK", "KARTID", "PASSW",
        "SINIF", "ENGELKOD", "OZURORAN", "HAKKAYTAR", "OGRTIP", "HARCDURUMKODU", "BELGEGELDI",
        "AFKAYITYOLKOD", "AFKAYTAR", "DOGTAR", "DOGUMYERI", "MAHKOY", "SAYFA", "HANE", "CILT",
        "BABAADI", "ANAADI", "ILKOD", "ILCEKOD", "VATANDASLIKNO", "KANGURUBU", "ULKEKODU",
        "ASKERLIKDURUMU", "ASKERLIKILKOD", "ASKERLIKILCEKODU", "ADRES1", "ADRES2", "ADRESILCE",
        "POSTAKODU", "TEL", "EMAIL", "CEPTEL", "ADRESILKOD", "OKULKODU", "LISEKOL", "OSYMNO",
        "OSYMPUANI", "PUANKOD", "OMEZKOD", "DIPALACAK", "DIPLOMANO", "KILIT",
        "KAYITSILMETARIHI", "ARSIVNO", "NOTKILIT", "SUREEK", "ANKET", "UNIMAIL", "PASAPORTNO",
        "SONSIFDEG", "FAKADI", "BOLUMADI", "UNVADI", "LOGO", "ASKIL", "ASKILCE", "ADRIL",
        "SNDR", "SNF",
    };
    return fields;
}

void TYenKay::SpeedButton1Click()
{
    if (m_designerUsed)
        Rep1.replaceLayout(Bel1Dzn->report());
    // The designer lists the certificate's field names and starts from Rep1 as it stands,
    // including layout changes taken back from an earlier designer session.
    Bel1Dzn->setFieldNames(certificateFields());
    Bel1Dzn->setReport(Rep1, QString());
    m_designerUsed = true;
    // The designer is centred on the available area of its screen before it is shown.
    if (const QScreen *screen = Bel1Dzn->screen())
        Bel1Dzn->move(screen->availableGeometry().center() - Bel1Dzn->rect().center());
    Bel1Dzn->show();
    Bel1Dzn->raise();
    Bel1Dzn->activateWindow();
}

void TYenKay::SpeedButton11Click()
{
    accept();
}

// Collects the identity number, student number, gender and birth date from the row, plus the
// session's alias and user. When there is no session, alias and user keep their defaults.
void TYenKay::startKedrun(bool identityMode)
{
    if (!hasRow())
        return;
    KedrunCall call;
    call.identity = Osym->text(QStringLiteral("VATANDASLIKNO"));
    call.ogrno = Osym->text(QStringLiteral("OGRNO"));
    call.identityMode = identityMode;
    if (const data::Session *ses = session()) {
        call.alias = ses->alias();
        call.user = ses->userName();
    }
    call.gender = Osym->field(QStringLiteral("CINSIYETI"));
    call.birthDate = Osym->field(QStringLiteral("DOGTAR"));
    studentdesk::startKedrun(call);
}

void TYenKay::SpeedButton6Click()
{
    startKedrun(false);
}

void TYenKay::SpeedButton7Click()
{
    startKedrun(true);
}

// A name label opens its pick list; only OK changes the row: the fields are set, posted and
// the computed names read again.
void TYenKay::LabelDblClick(QLabel *label)
{
    if (!hasRow())
        return;
    const QString name = label->objectName();
    data::Session *ses = session();
    QList<std::pair<QString, QVariant>> values;
    // LMDDBLabel5 sets ULKEKODU, LMDDBLabel9 sets OKULKODU and LMDDBLabel10 sets LISEKOL. All
    // other filtered labels go through the province and district list.
    if (name == u"LMDDBLabel5") {
        // When the program has not supplied a pick list, its label does nothing.
        if (!Ulke)
            return;
        Ulke->setSession(ses);
        if (Ulke->exec() != QDialog::Accepted)
            return;
        values = { { QStringLiteral("ULKEKODU"), Ulke->Ulk->integer(QStringLiteral("ULKEKODU")) } };
    } else if (name == u"LMDDBLabel9") {
        if (!LsBl)
            return;
        LsBl->setSession(ses);
        if (LsBl->exec() != QDialog::Accepted)
            return;
        values = { { QStringLiteral("OKULKODU"), LsBl->Ls->integer(QStringLiteral("OKULKODU")) } };
    } else if (name == u"LMDDBLabel10") {
        if (!LsKL)
            return;
        LsKL->setSession(ses);
        if (LsKL->exec() != QDialog::Accepted)
            return;
        values = { { QStringLiteral("LISEKOL"), LsKL->Kl->integer(QStringLiteral("LISEKOL")) } };
    } else {
        if (!Ililce)
            return;
        Ililce->setSession(ses);
        if (Ililce->exec() != QDialog::Accepted)
            return;
        const int il = Ililce->Il->integer(QStringLiteral("ILKOD"));
        const int ilce = Ililce->Ilce->integer(QStringLiteral("ILCEKOD"));
        // Either military label sets both ASKERLIKILKOD and ASKERLIKILCEKODU, and either
        // birth-place label sets ILKOD and ILCEKOD. The address label sets only ADRESILKOD, taken
        // from the district row's ILKOD.
        if (name == u"LMDDBLabel3" || name == u"LMDDBLabel4")
            values = { { QStringLiteral("ASKERLIKILKOD"), il }, { QStringLiteral("ASKERLIKILCEKODU"), ilce } };
        else if (name == u"LMDDBLabel6" || name == u"LMDDBLabel7")
            values = { { QStringLiteral("ILKOD"), il }, { QStringLiteral("ILCEKOD"), ilce } };
        else if (name == u"LMDDBLabel8")
            values = { { QStringLiteral("ADRESILKOD"), Ililce->Ilce->integer(QStringLiteral("ILKOD")) } };
        else
            return;
    }
    // If edit or any setField fails, the method returns before posting.
    if (!Osym->edit())
        return;
    for (const auto &[field, value] : values) {
        if (!Osym->setField(field, value))
            return;
    }
    if (Osym->post())
        Osym->refresh();
}

} // namespace studentdesk
