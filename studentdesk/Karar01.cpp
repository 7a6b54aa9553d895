/*
 * Shows the executive board decisions for one student and stores scanned PDF decisions for him.
 * openFor records the student number and lets the base class open the decision rows. It then opens
 * that student's stored files and the query for the highest IDNO. An upload reads the chosen file
 * whole and inserts it in one transaction under a table lock with the next IDNO. It then reopens
 * the file list so that the notice and the list button stay current.
 */
#include "Karar01.h"
#include "ui_Karar01.h"

#include "Binders.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "EkGrid.h"
#include "EkRules.h"
#include "Errors.h"
#include "Navigator.h"
#include "PrgSecurity.h"
#include "Query.h"
#include "SecClient.h"
#include "Session.h"
#include "Unit10.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them (after the student's).
const char *const SqlCez = "Select E.*,E.RowId From BelvokOgr.TCeza E "
                           "where ogrno = :ogrno";
const char *const SqlCEzaSab = "Select * from BelvokOgr.TCezaSabit "
                               "Order By CezaNo";
const char *const SqlKararyukle = "select a.*,a.rowid from dorx1.yon_karar_pdf a "
                                  "where a.ogrno=:OGNO";
// The MAX is taken over every student's rows, not only the loaded student's, so IDNO numbers run
// across the whole table.
const char *const SqlID = "select MAX(a.idno) from dorx1.yon_karar_pdf a";
// Numbers are taken one at a time: the row number is read and written under this lock.
const char *const SqlKilit = "LOCK TABLE dorx1.yon_karar_pdf IN SHARE ROW EXCLUSIVE MODE";

const char *const PdfFilter = "Pdf files (*.pdf);;Pdf files (*.pdf)";

} // namespace

// The base class receives the SQL texts of Cez and CEzaSab; the other two datasets are built here.
TKarar::TKarar(QWidget *parent)
    : CezaFormu(SqlCez, SqlCEzaSab, parent)
    , kararyukle(std::make_unique<data::DataSet>())
    , ID(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TKarar>())
{
    ui->setupUi(this);
    kararyukle->setObjectName(QStringLiteral("kararyukle"));
    kararyukle->setSql(QString::fromUtf8(SqlKararyukle));
    ID->setObjectName(QStringLiteral("ID"));
    ID->setSql(QString::fromUtf8(SqlID));
    // ID only reads. insertFile reads its single value again under the lock.
    ID->setReadOnly(true);

    showColumns(ui->DBGrid1, Cez.get(),
                { { "CEZANO", "No" }, { "BASTAR", "Bşl.Tarihi" }, { "BITTAR", "Bit.Tarihi" },
                  { "KARTAR", "Karar Tar." }, { "KARSAY", "Karar Sayısı" }, { "YERNO", "Sıra" } });
    // The combo stores CEZANO in the decision row and shows the matching ICERIK text from CEzaSab.
    data::bindLookupComboBox(ui->DBLookupCombo1, Cez.get(), QStringLiteral("CEZANO"), CEzaSab.get(),
                             QStringLiteral("CEZANO"), QStringLiteral("ICERIK"));
    data::bindDateEdit(ui->DBDateEdit1, Cez.get(), QStringLiteral("KARTAR"));
    data::bindLineEdit(ui->DBEdit1, Cez.get(), QStringLiteral("KARSAY"));
    data::bindDateEdit(ui->DBDateEdit2, Cez.get(), QStringLiteral("BASTAR"));
    data::bindDateEdit(ui->DBDateEdit3, Cez.get(), QStringLiteral("BITTAR"));
    data::bindMemo(ui->DBMemo1, Cez.get(), QStringLiteral("ACIKLAMA"));
    setupControls(ui->DBGrid1, ui->DBNavigator1, ui->SpeedButton8);

    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TKarar::SpeedButton1Click);
    connect(ui->SPT2, &QToolButton::clicked, this, &TKarar::SPT2Click);
}

TKarar::~TKarar() = default;

void TKarar::openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno)
{
    // The number is stored before the base call so that it is set for everything below and for
    // later uploads.
    m_ogrno = ogrno;
    CezaFormu::openFor(session, sec, ogrno);
    kararyukle->setSession(session);
    kararyukle->close();
    kararyukle->setVariable(QStringLiteral("OGNO"), ogrno);
    kararyukle->open();
    // This runs after kararyukle has opened, because the notice counts its rows.
    showFileNotice();
    ID->setSession(session);
    ID->open();
}

void TKarar::showFileNotice()
{
    // An inactive dataset counts as zero files, so the file list button is hidden as well.
    const int n = kararyukle->isActive() ? kararyukle->recordCount() : 0;
    ui->Label1->setText(kararDosyaNotu(n));
    ui->SPT2->setVisible(n > 0);
}

void TKarar::SpeedButton1Click()
{
    // With no student loaded, there is nothing to attach a file to.
    if (m_ogrno.isEmpty())
        return;
    kararyukle->open();
    // ID is reopened so that the MAX it holds is current; insertFile refreshes it again under the
    // lock.
    ID->close();
    ID->open();

    QString path = ui::dialogs().openFileName(QString(), QString::fromLatin1(PdfFilter));
    // The dialog's default extension: a name typed without one means the .pdf file.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path)
        && QFileInfo::exists(path + QStringLiteral(".pdf")))
        path += QStringLiteral(".pdf");
    const QFileInfo info(path);
    // A cancelled dialog, or a path that is not a regular file, gives size 0. The size goes to
    // kararDosyasiYuklenir, which decides whether to continue.
    const qint64 size = !path.isEmpty() && info.isFile() ? info.size() : 0;
    if (!kararDosyasiYuklenir(size))
        return;

    // The file is stored only when it could be read whole.
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A failed open leaves bytes empty and a short read leaves it smaller. Either mismatch stops
    // the upload before anything is stored.
    if (bytes.size() != size) {
        ui::dialogs().error(QStringLiteral("Dosya okunamadı: ") + info.fileName());
        return;
    }
    if (!insertFile(path, bytes))
        return;
    ui::dialogs().information(kararYuklendiMesaji(size));

    // Reopening shows the new row and lets showFileNotice count it.
    kararyukle->close();
    kararyukle->open();
    showFileNotice();
}

bool TKarar::insertFile(const QString &path, const QByteArray &bytes)
{
    // Every statement runs on kararyukle's session, so the lock, the MAX read and the insert share
    // one transaction.
    data::Session *session = kararyukle->session();
    if (!session || !session->isConnected()) {
        data::reportError(data::notConnectedText());
        return false;
    }
    if (!session->startTransaction()) {
        data::reportError(session->noteError(session->database().lastError().databaseText()));
        return false;
    }
    data::Query lock(session, QString::fromLatin1(SqlKilit));
    // The lock is taken before ID is refreshed. Another desk inserting at the same time therefore
    // waits and cannot read the same MAX.
    bool ok = lock.exec() && ID->refresh();
    if (ok) {
        // An empty table gives a null MAX and the first number 1. With a MAX of 41, the new row
        // gets 42.
        const int idno = ID->isNull(QStringLiteral("MAX")) ? 1 : int(ID->number(QStringLiteral("MAX"))) + 1;
        ok = kararyukle->append();
        if (ok) {
            kararyukle->setField(QStringLiteral("OGRNO"), m_ogrno);
            kararyukle->setField(QStringLiteral("YK_KARARI"), bytes);
            kararyukle->setField(QStringLiteral("DOSYAADI"), QFileInfo(path).fileName());
            kararyukle->setField(QStringLiteral("KULLANICI"), kararKullanici(session->userName()));
            kararyukle->setField(QStringLiteral("TARIH"), QDate::currentDate());
            kararyukle->setField(QStringLiteral("DOSYABOYUTU"), kararDosyaBoyutu(bytes.size()));
            kararyukle->setField(QStringLiteral("IDNO"), idno);
            ok = kararyukle->post();
        }
    }
    if (ok)
        ok = session->commit();
    // Any failing step, the commit included, rolls back and cancels the appended row, so
    // kararyukle is not left holding a half-filled record.
    if (!ok) {
        session->rollback();
        kararyukle->cancel();
    }
    return ok;
}

void TKarar::SPT2Click()
{
    // Form10 is a guarded pointer, so once that window is gone the click does nothing.
    if (Form10)
        Form10->execFor(kararyukle->session(), m_ogrno);
}

} // namespace studentdesk
