/*
 * A fixed-size window run for one student: FormCreate reads the command line into m_args, logs on
 * with the handed-over password, compares the program's version with the database and may start an
 * update, then fills the tabs in order. Tabs 1-2 list records from the student web service, tab 3
 * shows and sends military data, tab 4 shows and sends the transcript, tab 5 stores leaves. Every
 * query and procedure is keyed by m_args.ogrNo. m_sel, set by clicking a student row, feeds the
 * transfer save; m_endRequested makes start-up close the window, otherwise Timer1 polls the
 * transcript status every second.
 */
#include "Unit5.h"

#include "ui_Unit5.h"

#include "Client.h"
#include "DataSet.h"
#include "DateTyping.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridHeadings.h"
#include "Navigator.h"
#include "PackageCaller.h"
#include "ProcessLauncher.h"
#include "Query.h"
#include "Session.h"
#include "kedrunOgr7.h"
#include "service3.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

namespace kedrun {

namespace {

// SQL texts, in the order the window opens them.
const char *const VerSql = "select b.* from dorx1.Version b WHERE b.programid=3";
const char *const VerprogSql = "select b.* from dorx1.verprog b WHERE b.programid=3";
// TEKLIF_TUR maps the stored type letter, in either case, to a word and gives NULL for any other
// letter; RED_NEDENI is looked up per row from the reasons table.
const char *const AskerlikSorgulaSql =
    "select a.ogrno,"
    " CASE a.teklif_turu WHEN 'E' THEN 'ERTELEME' WHEN 'e' THEN 'ERTELEME'"
    " WHEN 'I' THEN 'İPTAL' WHEN 'ı' THEN 'İPTAL' WHEN 'i' THEN 'İPTAL' END TEKLIF_TUR,"
    " a.sonuc_aciklama, a.gonderildi_tarihi, A.Imzalayan_Adsoyad, a.sorgu_sonuc_aciklama,"
    " a.erteleme_baslangic_tarihi, a.erteleme_bitis_tarihi, a.celp_donemi,"
    " (select b.neden_aciklama from DORX1.ASKERLIK_RED_NEDENLERI b  where b.neden_no = a.red_nedeni) RED_NEDENI"
    " from belvokogr.taskerlik a where a.ogrno=:OGNO";
const char *const TrnsAciklaSql = "SELECT *  FROM DORX1.TRANSACIKLAMA A WHERE A.OGRNO=:OGNO";
// The join requires the student's row in belvokogr.kedrun with the same unit, number and identity
// number, so without it no row comes back and TranskriptBaslat reads an empty OGRNO.
const char *const YokTransSql =
    "select ogrpack.OGRADI(a.ogrno) ADSOYAD, a.EKLEMETAR, a.YGONTAR, a.ACIKLAMA,"
    " ogrpack.FAKULTEBUL(a.ogrno) FAKULTE3, OGRPACK.BOLUMBUL(A.OGRNO) BOLUM3, a.OGRNO"
    " from dorx1.transogrenci a, belvokogr.kedrun b"
    " where a.ogrno=:OGNO and a.tckimlikno =:TCNOSU  and a.birimid=b.birimid"
    " AND A.OGRNO=B.OGRNO AND A.TCKIMLIKNO=B.TCNO";
// Term 1 of 2023 only; beforePost fills the same year and term into new rows left blank, so a
// posted row reappears when the set is reopened.
const char *const IzinlerSql = "select a.*,a.rowid from BELVOKOGR.TIZIN a"
                               " where a.ogrno=:OGNO and a.donem='1' AND A.yil='2023'";
const char *const KayitvarmiSql = "select count(*) from DORX1.YATAY_GELISLER t"
                                  " where t.ogrno=:OGNO";
// Opened whole, only so SpeedButton1Click can append the transfer record to it.
const char *const VerilerSql = "select a.*,a.rowid from dorx1.yatay_gelisler a";
const char *const KedrunSorgulaSql =
    "select ogrpack.ogradi(a.ogrno) ADI ,a.OGRNO, A.TCNO,A.BIRIMID from belvokogr.kedrun a  "
    "where a.ogrno=:OGNO";

// Qt resource holding the updater program that runUpdate writes out.
const char *const renewerResource = ":/renewer/Renewer";

QString sql(const char *text)
{
    return QString::fromUtf8(text);
}

// A relative name, so it is written, started and removed in the current directory rather than
// necessarily the program's.
QString renewerFileName()
{
    return QStringLiteral("Renewer");
}

bool writeFile(const QString &name, const QByteArray &bytes, bool executable)
{
    QFile f(name);
    // A short write counts as a failure, so a partial file is reported and not used.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        ui::dialogs().error(QStringLiteral("! Dosya yazılamadı: ") + name + QStringLiteral(" !"));
        return false;
    }
    f.close();
    // Only the updater is marked executable; the newer program copy keeps the default permissions.
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                         | QFileDevice::ExeOther);
    return true;
}

struct Column
{
    const char *header;
    int width;
};

// Widths in pixels; the headers match, column by column, the cells OgrenciSorgula adds: a running
// number and fifteen record fields, so column 8 is the registration date and column 7 the unit.
const QList<Column> studentColumns {
    { "SAYI", 64 }, { "ADI", 88 }, { "SOYADI", 79 }, { "DOGTAR", 78 },
    { "UNIVERSITE ADI", 219 }, { "FAKULTESI", 199 }, { "BOLUM / PROGRAMI", 207 },
    { "BIRIM ID", 75 }, { "KAYIT TARIHI", 86 }, { "GIRIS TURU", 140 },
    { "AYRILMA NEDENI", 128 }, { "AYRILMA TARIHI", 128 }, { "OGRENCILIK STATUSU", 138 },
    { "OGR. HAKKI", 80 }, { "SINIFI", 55 }, { "DIP. NOTU", 78 },
};
// Thirteen headers for the running number and the twelve graduate fields MezunSorgula adds.
const QList<Column> graduateColumns {
    { "SAYI", 64 }, { "ADI", 127 }, { "SOYADI", 140 }, { "UNIVERSITE ADI", 270 },
    { "FAKULTESI", 280 }, { "BOLUM / PROGRAMI", 299 }, { "BIRIM ID", 85 },
    { "DIP.NOTU", 78 }, { "DIP.NOT SIS.", 95 }, { "DIP.NO", 81 }, { "MEZ.TAR.", 114 },
    { "ANNEADI", 100 }, { "BABAADI", 113 },
};

void setupGrid(QTableWidget *grid, const QList<Column> &columns)
{
    grid->setColumnCount(int(columns.size()));
    QStringList headers;
    for (const Column &c : columns)
        headers.append(QString::fromUtf8(c.header));
    grid->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < columns.size(); ++i)
        grid->setColumnWidth(i, columns.at(i).width);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(22);
    ui::keepColumnWidthsAsGiven(grid); // the clerk may still drag them wider
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void addRow(QTableWidget *grid, const QStringList &cells)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 0; c < cells.size(); ++c)
        grid->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

void setColour(QLabel *label, const QColor &colour, bool bold)
{
    // The colour goes through a style sheet, which replaces any earlier sheet on the label;
    // boldness goes through the font.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

// Shows a data set's fields in a view in the given order; the other fields are hidden.
void orderColumns(QTableView *view, const data::DataSet *ds, const QStringList &fields)
{
    QHeaderView *header = view->horizontalHeader();
    // Hiding matches field names case-insensitively; moving goes by fieldIndex, so a listed name
    // the data set lacks is skipped, and each listed field in turn moves to visual position i,
    // leaving the first one leftmost.
    for (int c = 0; c < ds->fieldCount(); ++c)
        view->setColumnHidden(c, !fields.contains(ds->fieldName(c), Qt::CaseInsensitive));
    for (int i = 0; i < fields.size(); ++i) {
        const int logical = ds->fieldIndex(fields.at(i));
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), i);
    }
}

} // namespace

QString dateEditText(const QDateEdit *edit)
{
    // The minimum date stands for no date (it shows as the blank special text), so it becomes an
    // empty string for the procedure.
    return edit->date() == edit->minimumDate() ? QString()
                                               : edit->date().toString(QStringLiteral("dd.MM.yyyy"));
}

QString fieldText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // A date gives dd.MM.yyyy; a date-time at midnight drops its time (4 May 2023 00:00 gives
    // "04.05.2023", 13:20:05 that day gives "04.05.2023 13:20:05"); a double takes the version
    // format with its decimal comma.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.time() == QTime(0, 0)
            ? dt.toString(QStringLiteral("dd.MM.yyyy"))
            : dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
        return versionText(value);
    default:
        return value.toString();
    }
}

TForm1::TForm1(QWidget *parent)
    : ui::Form(parent)
    , settings(loadServiceSettings())
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The window keeps the size its form gives it, which the fixed positions used for SpeedButton2
    // and Label27 rely on.
    setFixedSize(size());

    Session1 = new data::Session(this);
    // The package caller shares Session1, so its procedures and the data sets run on one logon.
    Pack = std::make_unique<data::PackageCaller>(Session1);
    // Each data set gets its name, session and SQL here; none is opened until its start-up step or
    // button runs.
    auto dataSet = [this](const char *name, const char *text, bool readOnly) {
        auto *ds = new data::DataSet(this);
        ds->setObjectName(QLatin1String(name));
        ds->setSession(Session1);
        ds->setSql(sql(text));
        ds->setReadOnly(readOnly);
        return ds;
    };
    ver = dataSet("ver", VerSql, true);
    verprog = dataSet("verprog", VerprogSql, true);
    Askerlik_Sorgula = dataSet("Askerlik_Sorgula", AskerlikSorgulaSql, true);
    TRNSACIKLA = dataSet("TRNSACIKLA", TrnsAciklaSql, true);
    YOKTRANS = dataSet("YOKTRANS", YokTransSql, true);
    KEDRUN_SORGULA = dataSet("KEDRUN_SORGULA", KedrunSorgulaSql, true);
    veriler = dataSet("veriler", VerilerSql, false);
    IZINLER = dataSet("IZINLER", IzinlerSql, false);
    // A plain query, used only for the count of transfer records.
    Kayitvarmi = new data::Query(Session1, sql(KayitvarmiSql));

    // One network manager carries all four clients; their timeouts, size limit and certificates
    // are set in configureClients after logon.
    m_network = new QNetworkAccessManager(this);
    webs = new soap::Client(m_network, this);
    webs2 = new soap::Client(m_network, this);
    webs3 = new soap::Client(m_network, this);
    WEBS_KIMLIK = new soap::Client(m_network, this);

    Timer1 = new QTimer(this);
    // Started only at the end of FormCreate, after every start-up step has succeeded; each tick
    // runs one status poll.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    setupGrid(ui->AdvStringGrid1, studentColumns);
    setupGrid(ui->AdvStringGrid2, graduateColumns);
    resetGrid(1);
    resetGrid(2);
    // A click on a student row stores its fields for the transfer save.
    connect(ui->AdvStringGrid1, &QTableWidget::cellClicked, this,
            [this](int row, int) { AdvStringGrid1ClickCell(row); });

    ui->ComboBox2->addItems({ QStringLiteral("ASKERLİK ERTELEME TEKLİF"),
                              QStringLiteral("ASKERLİK ERTELEME İPTAL") });
    ui->ComboBox3->addItems({ QStringLiteral("YENİ KAYIT"), QStringLiteral("AF KANUNU"),
                              QStringLiteral("UZATMA"), QStringLiteral("YATAY GEÇİŞ"),
                              QStringLiteral("DİKEY GEÇİŞ"),
                              QStringLiteral("2 YIL ÜST ÜSTE SINIFTA KALDIKTAN SONRA BİR ÜST SINIFA GEÇENLER"),
                              QStringLiteral("DEVAM"), QStringLiteral("MAHKEME KARARI"),
                              QStringLiteral("AZAMİ ÖĞRENİM SÜRESİ SONRASI") });
    ui->ComboBox4->addItems({ QStringLiteral("MEZUN OLDUĞUNDAN"), QStringLiteral("TERK OLDUĞUNDAN"),
                              QStringLiteral("YATAY GEÇİŞ"), QStringLiteral("SEHVEN KAYIT"),
                              QStringLiteral("VEFAT"), QStringLiteral("KAYIT YENİLETMEDİĞİNDEN "),
                              QStringLiteral("DİĞER"), QStringLiteral("KANUN HÜKMÜNDE KARARNAME"),
                              QStringLiteral("2 YIL ÜST ÜSTE KALDIĞINDAN"),
                              QStringLiteral("HEM OKUYUP, HEM ASKERE GİTME İSTEĞİ"),
                              QStringLiteral("SAHTE BELGE / İDAREYİ KANDIRMA"),
                              QStringLiteral("BAŞKA NEDENLE ERTELEME TALEP EDİLDİĞİNDEN") });
    ui->ComboBox1->addItems({ QStringLiteral("KAYIT DURDURMA"), QStringLiteral("OKULDAN UZAKLAŞTIRMA"),
                              QStringLiteral("2547/44. MAD. 3 DERS BAŞARISIZ"),
                              QStringLiteral("2547/44. MAD. 4-5 DERS BAŞARISIZ"),
                              QStringLiteral("2547/4111. S.K. DEĞİŞİKLİĞİ"),
                              QStringLiteral("ÇİFT ANADAL"), QStringLiteral("HAZIRLIK SINIFI"),
                              QStringLiteral("AF KANUNU"), QStringLiteral("2547/GEÇİCİ 67. MADDE") });
    // Index -1 leaves every list blank; SpeedButton3Click sends the chosen indices, so they follow
    // the order the items are added above.
    for (QComboBox *c : { ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->ComboBox4 }) {
        c->setMaxVisibleItems(12);
        c->setCurrentIndex(-1);
    }
    ui->SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ui->SpeedButton4->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    ui->SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->DBGrid1->verticalHeader()->setVisible(false);
    data::linkGrid(ui->DBGrid1, Askerlik_Sorgula);
    connect(Askerlik_Sorgula, &data::DataSet::opened, this, [this] {
        orderColumns(ui->DBGrid1, Askerlik_Sorgula,
                     { QStringLiteral("GONDERILDI_TARIHI"), QStringLiteral("TEKLIF_TUR"),
                       QStringLiteral("IMZALAYAN_ADSOYAD"), QStringLiteral("SONUC_ACIKLAMA"),
                       QStringLiteral("SORGU_SONUC_ACIKLAMA"),
                       QStringLiteral("ERTELEME_BASLANGIC_TARIHI"),
                       QStringLiteral("ERTELEME_BITIS_TARIHI"), QStringLiteral("RED_NEDENI"),
                       QStringLiteral("CELP_DONEMI") });
        ui->DBGrid1->resizeColumnsToContents();
    });

    // 1 January 1900 stands for no date: the special value text shows it blank and dateEditText
    // turns it into an empty string.
    for (QDateEdit *d : { ui->DateEdit1, ui->DateEdit2 }) {
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(d->minimumDate());
        ui::typeDates(d);
    }
    // eventFilter turns Enter in the two note memos into a space, keeping each note on one line.
    ui->Memo2->installEventFilter(this);
    ui->Memo3->installEventFilter(this);

    // A new leave row the clerk left without typing anything is dropped, not stored.
    ui->DBAdvGrid1->setModel(IZINLER);
    connect(ui->DBAdvGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && IZINLER->state() == data::DataSet::Insert
                    && current.row() != IZINLER->currentRow() && !IZINLER->isModified())
                    IZINLER->cancel();
            });
    data::GridLink *izinLink = data::linkGrid(ui->DBAdvGrid1, IZINLER);
    izinLink->setColumnVisible(QStringLiteral("rowid"), false);
    // Highlight colours are set to the plain ones, so selected cells look like the others.
    QPalette plain = ui->DBAdvGrid1->palette();
    plain.setColor(QPalette::Highlight, plain.color(QPalette::Base));
    plain.setColor(QPalette::HighlightedText, plain.color(QPalette::Text));
    ui->DBAdvGrid1->setPalette(plain);
    // A new row always gets the student's number, and the year and term of IzinlerSql when left
    // empty, so a posted row matches the query it is read back with.
    IZINLER->beforePost = [this](data::DataSet &ds) {
        if (ds.state() == data::DataSet::Insert) {
            ds.setField(QStringLiteral("OGRNO"), m_args.ogrNo);
            if (ds.text(QStringLiteral("YIL")).isEmpty())
                ds.setField(QStringLiteral("YIL"), QStringLiteral("2023"));
            if (ds.text(QStringLiteral("DONEM")).isEmpty())
                ds.setField(QStringLiteral("DONEM"), QStringLiteral("1"));
        }
        return true;
    };

    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(ui->ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(ui->SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(ui->SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
}

TForm1::~TForm1() = default;

void TForm1::resetGrid(int which)
{
    // Any value other than 1 means the graduate grid.
    QTableWidget *grid = which == 1 ? ui->AdvStringGrid1 : ui->AdvStringGrid2;
    grid->setRowCount(0);
    grid->setRowCount(1); // the header and one empty row until an answer arrives
}

// The start-up, in the order the program has always run it.
void TForm1::FormCreate(const QStringList &arguments, const QString &password)
{
    // 1
    ui->versiyon->setText(versionLabel());
    // Removes an updater file left in the current directory by an earlier update run;
    // mousePressEvent removes it too.
    QFile::remove(renewerFileName());

    // 2
    m_password = password;
    QString error;
    // A bad argument stops start-up before any logon: the window stays with nothing loaded and the
    // timer off.
    if (!readCommandLine(arguments, &m_args, &error)) {
        ui::dialogs().error(error);
        return;
    }

    // 3
    ui->AdvStringGrid1->setVisible(true);
    ui->SpeedButton1->setVisible(true);
    ui->Memo1->setVisible(false);

    // 4
    if (password.isEmpty()) {
        ui::dialogs().error(QStringLiteral(
            "Kedrun'un veritabanı hesabının şifresi verilmedi (BELVOK_KEDRX_PASSWORD). "
            "Veritabanına bağlanılamadı."));
        return;
    }
    // The alias is set as the logon database before each logon attempt.
    Session1->beforeLogon = [this] { Session1->setLogonDatabase(m_args.alias); };
    if (!Session1->logon(accountName(), password, m_args.alias)) {
        ui::dialogs().error(Session1->lastErrorText());
        return;
    }

    // 5
    bool update = false;
    // A failed version read stops start-up; a started update skips steps 6 and 7 but still runs
    // the transcript, identity and leave steps.
    if (!versionCheck(&update))
        return;
    // Configured after the version check, so the service addresses are in place before the first
    // web call in step 6.
    configureClients();
    if (!update) {
        // 6
        setWindowTitle(QStringLiteral("KEDRUN SORGULAMA SONUÇLARI--") + ui->versiyon->text());
        // Both service calls finish before BilgiYokKontrol reads their row counts.
        OgrenciSorgula();
        MezunSorgula();
        BilgiYokKontrol();
        // 7
        if (!AskerlikBaslat())
            return;
    }
    // 8
    if (!TranskriptBaslat())
        return;
    // 9
    if (isIdentityMode(m_args.mode) && !KimlikGuncelle())
        return;
    // 10
    if (!IzinlerBaslat())
        return;

    // Set by a started update or by identity mode: the window closes right after start-up, and
    // m_ending keeps closeEvent from emitting programEnded a second time.
    if (m_endRequested) {
        m_ending = true;
        close();
        emit programEnded();
        return;
    }
    Timer1->start();
}

bool TForm1::versionCheck(bool *update)
{
    *update = false;
    ver->close();
    ver->setSql(sql(VerSql));
    // A failed open returns false and stops start-up; FormCreate shows nothing more itself.
    if (!ver->open())
        return false;
    if (ver->isEmpty()) {
        // Nothing to compare with: keep this copy rather than update from nothing.
        ui::dialogs().warning(
            QStringLiteral("! Programın versiyon kaydı bulunamadı. Program güncellenemez. !"));
        return true;
    }
    // Equal texts mean no update: a VERSION of 1.66 gives "1,66" and matches a label reading
    // "1,66".
    if (versionText(ver->field(QStringLiteral("VERSION"))) == ui->versiyon->text())
        return true;
    ui::dialogs().information(QStringLiteral(
        "! Kedrunda versiyon değişikliği vardır. Güncelleme bittikten sonra \"Kedrun "
        "Sorgulamadan\" tekrar sorgulama yapınız. !"));
    // verprog is opened only when the versions differ; runUpdate closes it after reading PROG.
    if (!verprog->open())
        return false;
    *update = runUpdate();
    return true;
}

// Writes the newer copy and the updater beside the program and starts the updater; false
// (the normal path runs) when there is nothing to update from or a file cannot be written.
bool TForm1::runUpdate()
{
    // PROG of the current row holds the whole newer program as bytes.
    const QByteArray copy = verprog->isEmpty() ? QByteArray()
                                               : verprog->field(QStringLiteral("PROG")).toByteArray();
    verprog->close();
    if (copy.isEmpty()) {
        ui::dialogs().warning(QStringLiteral(
            "! Programın yeni sürümü veritabanında bulunamadı. Program güncellenmedi. !"));
        return false;
    }
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A program named kedrun writes its newer copy as kedruny.
    const QString newer = own + QLatin1Char('y');
    QFile res(QString::fromLatin1(renewerResource));
    const QByteArray renewer = res.open(QIODevice::ReadOnly) ? res.readAll() : QByteArray();
    if (renewer.isEmpty()) {
        ui::dialogs().error(
            QStringLiteral("! Güncelleme programı bulunamadı. Program güncellenmedi. !"));
        return false;
    }
    // Both files go to the current directory; when the updater cannot be written, the newer copy
    // is removed so no half-made update remains.
    if (!writeFile(newer, copy, false))
        return false;
    if (!writeFile(renewerFileName(), renewer, true)) {
        QFile::remove(newer);
        return false;
    }
    // The updater gets the program's name, the newer copy's name and the program's name again, and
    // runs detached so it outlives this window.
    if (!sys::ProcessLauncher::instance().startDetached(
            QDir::current().absoluteFilePath(renewerFileName()), { own, newer, own },
            QDir::currentPath())) {
        ui::dialogs().error(QStringLiteral("! Güncelleme programı başlatılamadı. !"));
        QFile::remove(newer);
        QFile::remove(renewerFileName());
        return false;
    }
    // FormCreate reads this at its end and closes the window.
    m_endRequested = true;
    return true;
}

void TForm1::configureClients()
{
    // The service addresses are set before any web call, from the loaded settings.
    kedrunOgrConfig() = { settings.studentServiceBase, settings.universityNamespace };
    serviceConfig() = { settings.registerServiceBase };
    QString caError;
    for (soap::Client *c : { webs, webs2, webs3, WEBS_KIMLIK }) {
        c->setTimeout(settings.timeoutMs);
        c->setMaxAnswerSize(settings.maxAnswerBytes);
        // Extra certificates are cleared before the file is added, so a second call does not add
        // it twice; at most one warning covers all four clients.
        c->setExtraCaCertificates({});
        if (!settings.extraCaFile.isEmpty())
            c->addCaCertificatesFromFile(settings.extraCaFile, &caError);
    }
    if (!caError.isEmpty())
        ui::dialogs().warning(QStringLiteral("Ek sertifika dosyası kullanılamıyor: %1.").arg(caError));
}

QString TForm1::withoutSecrets(QString text) const
{
    for (const QString &secret : { settings.asalPassword, settings.registerPassword, m_password }) {
        // Secrets shorter than three characters are left in place, so a short one does not mask
        // ordinary text: "ab" stays, "abc" becomes "***".
        if (secret.size() >= 3)
            text.replace(secret, QStringLiteral("***"));
    }
    return text;
}

void TForm1::webFailure(const QString &step, const soap::Error &error)
{
    // Shows the step, the operation and the cause with secrets masked; the callers then return and
    // start-up goes on.
    ui::dialogs().warning(withoutSecrets(
        QStringLiteral("%1 (%2): %3.").arg(step, error.operation, error.failure.cause())));
}

void TForm1::failure(const QString &text)
{
    ui::dialogs().warning(withoutSecrets(text));
}

// Records at every university (tab 1). The answer is read whole before the grid changes.
void TForm1::OgrenciSorgula()
{
    ArrayOfOgrdetay list;
    try {
        list = GetKedrunOgrSoap(true, QString(), webs)->kedrunOgrAktifTumu(m_args.tcNo);
    } catch (const soap::Error &e) {
        webFailure(QStringLiteral("KEDRUN öğrenci sorgusu yapılamadı"), e);
        return;
    }
    // Cleared only here: a failed call above keeps the single empty row resetGrid left.
    QTableWidget *grid = ui->AdvStringGrid1;
    grid->setRowCount(0);
    // pair starts from the names kept so far, so an empty list leaves m_pair as it was, passed
    // once more through displayText.
    NamePair pair = m_pair;
    m_studentRows = studentRowsShown(list, &pair);
    // The name labels take the first record even when later ones are cut off.
    if (!list.isEmpty()) {
        ui->Label40->setText(displayText(list.first().ADI));
        ui->Label41->setText(displayText(list.first().SOYADI));
    }
    for (int i = 0; i < m_studentRows; ++i) {
        const ogrdetay &r = list.at(i);
        QStringList cells { QString::number(i + 1) };
        for (const QString &t : { r.ADI, r.SOYADI, r.DOGUM_TARIHI, r.UNIV_ADI, r.FAKULTE,
                                  r.PROGRAM_, r.BIRIM_ID, r.KAYIT_TARIHI, r.GIRIS_TURU,
                                  r.AYRILMA_NEDENI, r.AYRILMA_TARIHI, r.OGRENCILIK_STATUSU,
                                  r.OGRENCILIK_HAKKI_VARMI, r.SINIFI, r.DIPLOMA_NOTU4 })
            cells.append(displayText(t));
        addRow(grid, cells);
    }
    m_pair = { displayText(pair.ad), displayText(pair.soyad) };
}

// Graduate records (tab 2). An empty list leaves the grid as it was.
void TForm1::MezunSorgula()
{
    mezundetaysonuc answer;
    try {
        answer = GetKedrunOgrSoap(true, QString(), webs2)->MezunSorgu(m_args.tcNo);
    } catch (const soap::Error &e) {
        webFailure(QStringLiteral("KEDRUN mezun sorgusu yapılamadı"), e);
        return;
    }
    // An empty list returns before the count is set, so m_graduateRows keeps its earlier value for
    // BilgiYokKontrol.
    if (answer.list.isEmpty())
        return;
    NamePair pair;
    m_graduateRows = graduateRowsShown(answer.list, &pair);
    QTableWidget *grid = ui->AdvStringGrid2;
    grid->setRowCount(0);
    for (int i = 0; i < m_graduateRows; ++i) {
        const mezundetay &r = answer.list.at(i);
        QStringList cells { QString::number(i + 1) };
        for (const QString &t : { r.ADI, r.SOYADI, r.UNIVERSITE_ADI, r.FAK_MYO_YO_ENS,
                                  r.PROGRAM_ADI, r.BIRIM_ID, r.DIPLOMA_NOTU,
                                  r.DIPLOMA_NOT_SISTEMI, r.DIPLOMA_NO, r.MEZUNIYET_TARIHI,
                                  r.ANNE_ADI, r.BABA_ADI })
            cells.append(displayText(t));
        addRow(grid, cells);
    }
    m_pair = { displayText(pair.ad), displayText(pair.soyad) };
}

// The message shows when neither list shows a record.
void TForm1::BilgiYokKontrol()
{
    if (m_studentRows > 0 || m_graduateRows > 0)
        return;
    ui->Memo1->clear();
    // Memo1 is raised over the grids so the message is not hidden by them.
    ui->Memo1->setVisible(true);
    ui->Memo1->raise();
    ui->Memo1->setPlainText(
        QStringLiteral("Bu öğrenci ile ilgili herhangi bir bilgiye ulaşılamamıştır..."));
}

void TForm1::AdvStringGrid1ClickCell(int row)
{
    QTableWidget *grid = ui->AdvStringGrid1;
    auto cell = [grid, row](int column) {
        const QTableWidgetItem *item = grid->item(row, column);
        return item ? item->text() : QString();
    };
    // Column 8 is the registration date, read as d.m.yyyy ("01.09.2019"); the other fields are
    // taken only after it reads.
    const QString dateText = cell(8);
    const std::optional<QDate> date = dayMonthYear(dateText);
    if (!date) {
        // Nothing of a row whose date cannot be read may reach a save.
        m_sel = Selection();
        ui::dialogs().error(QStringLiteral("'%1' geçerli bir tarih değildir.").arg(dateText));
        return;
    }
    // Columns 1, 2, 4, 5, 6 and 7 are name, surname, university, faculty, programme and unit in
    // studentColumns.
    m_sel.ad = cell(1);
    m_sel.soyad = cell(2);
    m_sel.universite = cell(4);
    m_sel.fakulte = cell(5);
    m_sel.program = cell(6);
    m_sel.kayitTarihi = *date;
    m_sel.birimId = cell(7);
}

void TForm1::SpeedButton1Click()
{
    Kayitvarmi->setVariable(QStringLiteral("OGNO"), m_args.ogrNo);
    // A failed or empty count query ends the click without a message here.
    if (!Kayitvarmi->exec() || !Kayitvarmi->next())
        return;
    // Any non-zero count means a transfer record already exists for this number.
    const double count = Kayitvarmi->value(0).toDouble();
    // An empty unit and a unit of a single space both mean no row was chosen.
    if (m_sel.birimId.isEmpty() || m_sel.birimId == QLatin1String(" ")) {
        ui::dialogs().information(
            QStringLiteral("Lütfen Yatay Geçiş Geldiği Üniversteyi Seçiniz!!..."));
        return;
    }
    if (count != 0) {
        ui::dialogs().information(QStringLiteral("Bu Öğrenci Daha Önce Kaydedilmiştir.."));
        return;
    }
    if (!ui::dialogs().question(QStringLiteral("Kayıt işlemi gerçekleştirilecektir.. Kaydetmek "
                                               "istediğinizden eminmisiniz?")))
        return;
    if (!veriler->open() || !veriler->append())
        return;
    veriler->setField(QStringLiteral("OGRNO"), m_args.ogrNo);
    veriler->setField(QStringLiteral("ADI"), m_sel.ad);
    veriler->setField(QStringLiteral("SOYAD"), m_sel.soyad);
    veriler->setField(QStringLiteral("VATANDASLIKNO"), QString::number(m_args.tcNo));
    veriler->setField(QStringLiteral("GELDIGI_UNIVERSITE"), m_sel.universite);
    veriler->setField(QStringLiteral("GELDIGI_FAKULTE"), m_sel.fakulte);
    veriler->setField(QStringLiteral("GELDIGI_BOLUM"), m_sel.program);
    veriler->setField(QStringLiteral("GELDIGI_BIRIM_ID"), m_sel.birimId);
    // Dates are stored as date-times at midnight.
    veriler->setField(QStringLiteral("GEL_UNI_KAY_TAR"), QDateTime(m_sel.kayitTarihi, QTime(0, 0)));
    veriler->setField(QStringLiteral("TIP"), QStringLiteral("1"));
    veriler->setField(QStringLiteral("KAYIT_EDEN_KULLANICI"), m_args.operatorName);
    veriler->setField(QStringLiteral("TARIH"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    // A failed post cancels the insert so veriler does not stay in Insert state; the window stays
    // open.
    if (!veriler->post()) {
        veriler->cancel();
        return;
    }
    ui::dialogs().information(QStringLiteral(
        "Öğrencinin Yatay Geçiş Geldiği Üniversite Başarıyla Kaydedilmiştir.."));
    close();
}

void TForm1::SpeedButton2Click()
{
    close();
}

void TForm1::PageControl1Change(int index)
{
    // The fixed x positions place the close button for each tab; any tab past 1 shows it with the
    // caption KAPAT.
    if (index == 0) {
        ui->SpeedButton1->setVisible(true);
        ui->SpeedButton2->move(937, ui->SpeedButton2->y());
    } else if (index == 1) {
        ui->SpeedButton1->setVisible(false);
        ui->SpeedButton2->move(640, ui->SpeedButton2->y());
        ui->SpeedButton2->setText(QStringLiteral("KAYDETMEDEN ÇIKIŞ"));
    } else {
        ui->SpeedButton1->setVisible(false);
        ui->SpeedButton2->setVisible(true);
        ui->SpeedButton2->move(640, ui->SpeedButton2->y());
        ui->SpeedButton2->setText(QStringLiteral("KAPAT"));
    }
}

// Military tab (tab 3).
void TForm1::clearChoices()
{
    for (QComboBox *c : { ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->ComboBox4 })
        c->setCurrentIndex(-1);
}

void TForm1::setMilitaryLocked(bool locked)
{
    for (QComboBox *c : { ui->ComboBox1, ui->ComboBox2, ui->ComboBox3, ui->ComboBox4 })
        c->setEnabled(!locked);
}

bool TForm1::AskerlikBaslat()
{
    const QString fn = QStringLiteral("BELVOKOGR.ASKERLIKVARMI_SORGULAMA");
    bool ok = false;
    // A count of 1 or more means a military record exists and locks the four lists.
    int count = Pack->callIntegerFunction(fn, { m_args.ogrNo }, &ok);
    if (!ok)
        return false;
    Askerlik_Sorgula->close();
    Askerlik_Sorgula->setVariable(QStringLiteral("OGNO"), m_args.ogrNo);
    if (!Askerlik_Sorgula->open())
        return false;
    clearChoices();
    ui->SpeedButton4->setEnabled(true);
    setMilitaryLocked(count >= 1);

    // Gender code 1 runs the ASAL query and counts again; any other code locks the tab and shows
    // only the warning label.
    if (m_args.gender == 1) {
        AsalSorgula();
        count = Pack->callIntegerFunction(fn, { m_args.ogrNo }, &ok);
        if (!ok)
            return false;
        setMilitaryLocked(count >= 1);
        // Sending is allowed only while no military record exists.
        ui->SpeedButton3->setEnabled(count < 1);
        ui->SpeedButton4->setEnabled(true);
    } else {
        clearChoices();
        setMilitaryLocked(true);
        ui->SpeedButton3->setEnabled(false);
        ui->SpeedButton4->setEnabled(false);
        ui->LBLHATA->setText(QStringLiteral("KIZ ÖĞRENCİLER İÇİN ASKERLİK İŞLEMLERİ YAPILAMAZ!"));
        ui->LBLHATA->setVisible(true);
        for (QLabel *l : { ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9, ui->Label10,
                           ui->LBLTC, ui->LBLAD, ui->LBLSOYAD, ui->LBLASKERLIKDRM, ui->LBLERTDRM,
                           ui->LBLBITTAR })
            l->setVisible(false);
    }
    return true;
}

void TForm1::AsalSorgula()
{
    askerlikSorgu a;
    try {
        a = GetKedrunOgrSoap(true, QString(), webs3)
                ->GETasalAskerlik(QString::number(m_args.tcNo), settings.asalUser,
                                  settings.asalPassword);
    } catch (const soap::Error &e) {
        webFailure(QStringLiteral("ASAL askerlik sorgusu yapılamadı"), e);
        return;
    }
    // An answer without an identity number changes nothing on the tab.
    if (a.tcKimlikNo.isEmpty())
        return;
    // Code "0" shows the person's military data, "1" the error text; any other code leaves the
    // labels as they are.
    if (a.hataKodu == QLatin1String("0")) {
        ui->LBLHATA->setVisible(false);
        for (QLabel *l : { ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9, ui->Label10,
                           ui->LBLTC, ui->LBLAD, ui->LBLSOYAD, ui->LBLASKERLIKDRM, ui->LBLERTDRM,
                           ui->LBLBITTAR })
            l->setVisible(true);
        ui->LBLTC->setText(a.tcKimlikNo);
        ui->LBLAD->setText(displayText(a.adi));
        ui->LBLSOYAD->setText(displayText(a.soyadi));
        ui->LBLASKERLIKDRM->setText(displayText(a.askerlikDurumAciklama));
        ui->LBLERTDRM->setText(displayText(a.askerlikErtDurumAciklama));
        ui->LBLBITTAR->setText(displayText(a.ertBitTarihi));
    } else if (a.hataKodu == QLatin1String("1")) {
        ui->LBLHATA->setText(QStringLiteral("Öğrencinin ASAL Sorgulamasında ")
                             + displayText(a.hataAciklama)
                             + QStringLiteral(" Hatası ile karşılaşıldı. Daha sonra tekrar deneyin..."));
        ui->LBLHATA->setVisible(true);
    }
}

void TForm1::ComboBox2Change(int index)
{
    ui->SpeedButton3->setEnabled(true);
    ui->SpeedButton4->setEnabled(true);
    // Type 0 (deferral offer) shows the reasons of ComboBox3, type 1 (cancellation) those of
    // ComboBox4.
    ui->ComboBox3->setVisible(index == 0);
    ui->ComboBox4->setVisible(index != 0);
}

void TForm1::SpeedButton4Click()
{
    clearChoices();
    ui->SpeedButton3->setEnabled(false);
}

void TForm1::SpeedButton3Click()
{
    if (m_args.gender == 1) {
        const QString proc = QStringLiteral("BelvokOgr.askerlik_bilgisi_gonder");
        const int type = ui->ComboBox2->currentIndex();
        bool ok = true;
        // The procedure takes the number, "E" or "I", the chosen reason's index, ComboBox1's index
        // and the operator; an unselected list sends -1, and with no type chosen no call is made.
        if (type == 0)
            ok = Pack->callProcedure(proc, { m_args.ogrNo, QStringLiteral("E"),
                                             ui->ComboBox3->currentIndex(),
                                             ui->ComboBox1->currentIndex(), m_args.operatorName });
        else if (type == 1)
            ok = Pack->callProcedure(proc, { m_args.ogrNo, QStringLiteral("I"),
                                             ui->ComboBox4->currentIndex(),
                                             ui->ComboBox1->currentIndex(), m_args.operatorName });
        if (!ok)
            return;
    } else {
        ui::dialogs().warning(QStringLiteral("Kız Öğrenciler İçin Askerlik Bilgisi Gönderilemez!!...."));
    }
    // After any attempt that did not fail, the grid is reread and the lists and buttons are
    // locked.
    clearChoices();
    Askerlik_Sorgula->close();
    Askerlik_Sorgula->open();
    setMilitaryLocked(true);
    ui->SpeedButton3->setEnabled(false);
    ui->SpeedButton4->setEnabled(false);
}

// Transcript tab (tab 4).
bool TForm1::TranskriptBaslat()
{
    TRNSACIKLA->close();
    TRNSACIKLA->setVariable(QStringLiteral("OGNO"), m_args.ogrNo);
    if (!TRNSACIKLA->open())
        return false;
    // An existing note is shown read-only; an empty one leaves both memos editable for
    // SpeedButton5Click to save.
    const QString note = TRNSACIKLA->text(QStringLiteral("ACIKLAMA"));
    if (!note.isEmpty()) {
        ui->Memo2->setPlainText(note);
        ui->Memo3->setPlainText(TRNSACIKLA->text(QStringLiteral("ACIKLAMAENG")));
        ui->Memo2->setEnabled(false);
        ui->Memo3->setEnabled(false);
    } else {
        ui->Memo2->clear();
        ui->Memo3->clear();
        ui->Memo2->setEnabled(true);
        ui->Memo3->setEnabled(true);
    }

    // The values are cleared before each read; parts is every widget of the sent-transcript view,
    // hidden together when nothing was sent and shown together otherwise.
    QLabel *values[] = { ui->Label16, ui->Label20, ui->Label22, ui->Label24, ui->Label26, ui->Label29 };
    QWidget *parts[] = { ui->Label15, ui->Label19, ui->Label21, ui->Label23, ui->Label25,
                         ui->Label28, ui->Label16, ui->Label20, ui->Label22, ui->Label24,
                         ui->Label26, ui->Label29, ui->Label30, ui->Label31, ui->Label32,
                         ui->Memo2, ui->Memo3 };
    for (QLabel *l : values)
        l->clear();
    YOKTRANS->close();
    YOKTRANS->setVariable(QStringLiteral("OGNO"), m_args.ogrNo);
    YOKTRANS->setVariable(QStringLiteral("TCNOSU"), m_args.tcNoText);
    if (!YOKTRANS->open())
        return false;
    const QString ogrno = YOKTRANS->text(QStringLiteral("OGRNO"));
    if (ogrno.isEmpty() || ogrno == QLatin1String(" ")) {
        ui->SpeedButton5->setEnabled(true);
        ui->SpeedButton5->setText(QStringLiteral("KEDRUNA TRANSKRİPT GÖNDER"));
        ui->Label27->setText(QStringLiteral("ÖĞRENCİNİN TRANSKRİPT BİLGİLERİ KEDRUNDA YOKTUR.. "
                                            "TRANSKRİPT GÖNDERİLEBLİR.."));
        ui->Label27->setStyleSheet(QStringLiteral("color: #ff0000;"));
        ui->Label27->adjustSize();
        ui->Label27->move(280, 340);
        for (QWidget *w : parts)
            w->setVisible(false);
        return true;
    }
    ui->SpeedButton5->setText(QStringLiteral("KEDRUNA TRANSKRİPT GÖNDER"));
    ui->Label16->setText(YOKTRANS->text(QStringLiteral("ADSOYAD")));
    ui->Label20->setText(fieldText(YOKTRANS->field(QStringLiteral("EKLEMETAR"))));
    ui->Label22->setText(YOKTRANS->text(QStringLiteral("YGONTAR")));
    ui->Label24->setText(YOKTRANS->text(QStringLiteral("FAKULTE3")));
    ui->Label26->setText(YOKTRANS->text(QStringLiteral("BOLUM3")));
    // Label29 first holds the raw ACIKLAMA; below, "Created" becomes the success text and any
    // other note turns red with the resend caption.
    ui->Label29->setText(YOKTRANS->text(QStringLiteral("ACIKLAMA")));
    // Widened after each text change so long notes fit; the poll ticks do the same.
    ui->Label29->resize(855, ui->Label29->height());
    for (QWidget *w : parts)
        w->setVisible(true);
    ui->Label27->move(448, 80);

    const QString status = ui->Label29->text();
    if (status == QLatin1String("Created")) {
        ui->Label29->setText(QStringLiteral("Transkript Başarılı Bir Şekilde Gönderilmiştir..."));
        setColour(ui->Label29, QColor(0, 128, 0), true);
    } else if (!status.isEmpty()) {
        setColour(ui->Label29, Qt::red, true);
        ui->SpeedButton5->setEnabled(true);
        ui->SpeedButton5->setText(QStringLiteral("TRANSKRİPTİ TEKRAR GÖNDER"));
    }
    return true;
}

void TForm1::SpeedButton5Click()
{
    // A typed note is saved and locked first; a failed save stops before the send.
    if (!ui->Memo2->toPlainText().isEmpty()) {
        if (!Pack->callProcedure(QStringLiteral("Belvokogr.TRANSACIKLAMA_KAYDET"),
                                 { m_args.ogrNo, ui->Memo2->toPlainText(), m_args.operatorName,
                                   ui->Memo3->toPlainText() }))
            return;
        ui->Memo2->setEnabled(false);
        ui->Memo3->setEnabled(false);
    }
    KEDRUN_SORGULA->close();
    KEDRUN_SORGULA->setVariable(QStringLiteral("OGNO"), m_args.ogrNo);
    if (!KEDRUN_SORGULA->open())
        return;
    // Both ADI and BIRIMID empty means no Kedrun row for this number, and the send is refused.
    if (KEDRUN_SORGULA->text(QStringLiteral("ADI")).isEmpty()
        && KEDRUN_SORGULA->text(QStringLiteral("BIRIMID")).isEmpty()) {
        ui::dialogs().information(m_args.ogrNo + QStringLiteral(
            " Numaralı Öğrencinin Kedrunda Kaydı Yoktur. Önce Kedruna Bilgilerini Gönderin, "
            "Daha Sonra Transkriptini Gönderin..."));
        return;
    }
    // After the call the timer's polls show the status the database records.
    if (!Pack->callProcedure(QStringLiteral("Belvokogr.TRANSGONDER_KEDRUN"), { m_args.ogrNo }))
        return;
    ui::dialogs().information(m_args.ogrNo
                              + QStringLiteral(" Nolu öğrencinin Transkripti Kedruna Gönderilmiştir... ."));
}

void TForm1::Timer1Timer()
{
    pollAt(QTime::currentTime());
}

void TForm1::pollAt(const QTime &now)
{
    // A message box of a failed read holds the tick; no second tick runs meanwhile.
    if (m_polling)
        return;
    m_polling = true;
    // Without a connection the data set is not reopened and the tick works from the row it already
    // holds.
    if (Session1->isConnected()) {
        YOKTRANS->close();
        // A failed reopen stops the timer; nothing in this window starts it again.
        if (!YOKTRANS->open()) {
            Timer1->stop();
            m_polling = false;
            return;
        }
    }
    // pollTick sees the label before this tick changes it: at 12:00:13, with an empty note and the
    // label "Transkript Tekrar Gönderiliyor.", it gives Sending with three dots.
    const PollResult r = pollTick(ui->Label29->text(), YOKTRANS->text(QStringLiteral("ACIKLAMA")),
                                  pollDigit(now));
    switch (r.look) {
    case PollResult::Unchanged:
        break;
    case PollResult::Sending:
        ui->Label29->setText(r.text);
        // Only the colour is reset here; a bold font set by an earlier success or error stays.
        ui->Label29->setStyleSheet(QStringLiteral("color: #000000;"));
        break;
    case PollResult::Success:
        ui->Label29->setText(r.text);
        setColour(ui->Label29, QColor(0, 128, 0), true);
        break;
    case PollResult::Error:
        ui->Label29->setText(r.text);
        setColour(ui->Label29, Qt::red, true);
        break;
    }
    if (r.look != PollResult::Unchanged)
        ui->Label29->resize(855, ui->Label29->height());
    if (r.resend) {
        ui->SpeedButton5->setEnabled(true);
        ui->SpeedButton5->setText(QStringLiteral("TRANSKRİPTİ TEKRAR GÖNDER"));
    }
    m_polling = false;
}

// Identity mode "1,01": copies identity and address data from the population register.
bool TForm1::KimlikGuncelle()
{
    // A bad argument 8 returns false, which stops FormCreate before the leave step and leaves the
    // window open.
    const std::optional<QDate> birth = dayMonthYear(m_args.birthDate);
    if (!birth) {
        ui::dialogs().error(QStringLiteral("Doğum tarihi '%1' gün.ay.yıl biçiminde geçerli bir "
                                           "tarih değildir (8. argüman).")
                                .arg(m_args.birthDate));
        return false;
    }
    const QString step = QStringLiteral("Adres ve kimlik bilgileri güncellenemedi");
    // Set before any web call: from here on start-up closes the window whatever happens, and each
    // later failure still returns true.
    m_endRequested = true;
    personeladres adres;
    Kimlik kimlik;
    try {
        auto svc = GetServiceSoap(true, QString(), WEBS_KIMLIK);
        // Address first, then identity, on one client; if either throws, neither answer is used.
        adres = svc->GetAdres(m_args.tcNo, birth->day(), birth->month(), birth->year(),
                              settings.registerUser, settings.registerPassword, QString());
        kimlik = svc->GetKimlik(m_args.tcNo, birth->day(), birth->month(), birth->year(),
                                settings.registerUser, settings.registerPassword, QString());
    } catch (const soap::Error &e) {
        webFailure(step, e);
        return true;
    }
    if (kimlik.Tckimlikno.isEmpty())
        return true; // not in the register: an answer, nothing to copy
    bool ok = false;
    // The procedure takes the province and district codes as whole numbers; a code that is not one
    // is reported and nothing is written.
    const int ilkod = kimlik.Ilkod.toInt(&ok);
    if (!ok) {
        failure(QStringLiteral("%1: il kodu '%2' bir tam sayı değil.").arg(step, kimlik.Ilkod));
        return true;
    }
    const int ilcekod = kimlik.Ilcekod.toInt(&ok);
    if (!ok) {
        failure(QStringLiteral("%1: ilçe kodu '%2' bir tam sayı değil.").arg(step, kimlik.Ilcekod));
        return true;
    }
    // Only the first entry of each address list is sent.
    if (adres.adres.isEmpty() || adres.il.isEmpty() || adres.ilce.isEmpty()) {
        failure(QStringLiteral("%1: nüfus kaydının adres bilgisi boş.").arg(step));
        return true;
    }
    // The register's own birth date must also read as d.m.yyyy; it is sent as a QDate.
    const std::optional<QDate> dogum = dayMonthYear(kimlik.Dogumtar);
    if (!dogum) {
        failure(QStringLiteral("%1: doğum tarihi '%2' geçerli bir tarih değil.")
                    .arg(step, kimlik.Dogumtar));
        return true;
    }
    {
        data::QuietErrors quiet;
        if (!Pack->callProcedure(QStringLiteral("BelvokOgr.OsymKimlikGuncelle"),
                                 { m_args.ogrNo, kimlik.MahalleKoy, kimlik.Ciltkod,
                                   kimlik.Ailesirano, kimlik.Bireysirano, kimlik.Babaad,
                                   kimlik.Anaad, kimlik.Dogumyer, *dogum, ilkod, kimlik.Cinsiyet,
                                   adres.adres.first(), m_args.operatorName, ilcekod,
                                   adres.il.first(), adres.ilce.first(), QStringLiteral("0") })) {
            // The failure text comes from the package caller and goes through failure(), which
            // masks the secrets.
            failure(QStringLiteral("%1: %2").arg(step, Pack->lastErrorText()));
            return true;
        }
    }
    ui::dialogs().information(QStringLiteral("Adres ve Kimlik Bilgileri Güncellenmiştir..."));
    return true;
}

// Leaves (tab 5): the student's leaves of 2023, term 1, and a new row ready for typing.
bool TForm1::IzinlerBaslat()
{
    IZINLER->close();
    IZINLER->setVariable(QStringLiteral("OGNO"), m_args.ogrNo);
    if (!IZINLER->open())
        return false;
    // An empty row is appended for typing; the grid's row-change handler drops it if left
    // untouched.
    IZINLER->append();
    return true;
}

void TForm1::SpeedButton6Click()
{
    // The save button takes no focus: a date still being typed is read as the box shows it.
    if (!ui::finishTyping(this))
        return;
    // Empty date boxes send empty texts; after a stored leave the grid is reread and the inputs
    // cleared for the next one.
    if (!Pack->callProcedure(QStringLiteral("BELVOKOGR.IZINLERIKAYDET"),
                             { m_args.ogrNo, dateEditText(ui->DateEdit1),
                               dateEditText(ui->DateEdit2), m_args.operatorName,
                               ui->Memo4->toPlainText() }))
        return;
    IZINLER->close();
    if (!IZINLER->open())
        return;
    ui->DateEdit1->setDate(ui->DateEdit1->minimumDate());
    ui->DateEdit2->setDate(ui->DateEdit2->minimumDate());
    ui->Memo4->clear();
}

void TForm1::FormShow()
{
    const bool leave = leaveTabShown(m_args.ogrNo);
    // Tab 4 (leaves) shows only for numbers whose digits 3-4 are "37".
    ui->PageControl1->setTabVisible(4, leave);
    ui->PageControl1->setCurrentIndex(0);
    ui->PageControl1->setFocus();
    // A password equal to hideWindowPassword() hides the window; the queued call runs after the
    // show has finished.
    if (m_password == hideWindowPassword())
        QTimer::singleShot(0, this, [this] { setVisible(false); });
}

void TForm1::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // FormShow runs on the first show only.
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    ui::Form::closeEvent(event);
    // Closing stops the poll; m_ending makes programEnded go out once, whether start-up or this
    // close emits it first.
    Timer1->stop();
    if (!m_ending) {
        m_ending = true;
        emit programEnded();
    }
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    // A left click reaching the form itself removes the updater file from the current directory.
    if (event->button() == Qt::LeftButton)
        QFile::remove(renewerFileName());
    ui::Form::mousePressEvent(event);
}

void TForm1::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A left double click on the form closes the window.
    if (event->button() == Qt::LeftButton) {
        close();
        return;
    }
    ui::Form::mouseDoubleClickEvent(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ui->Memo2 || watched == ui->Memo3) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return and Enter insert a space and are swallowed, so typed notes hold no line break.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            static_cast<QPlainTextEdit *>(watched)->insertPlainText(QStringLiteral(" "));
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace kedrun
