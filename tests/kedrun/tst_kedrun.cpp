/*
 * Tests the TForm1 query window end to end. A KedrunStub serves the web services on loopback,
 * TestDb rebuilds the fixture database before each test, and ScriptedDialogsScope records each
 * message box instead of showing it. makeForm points the form's settings at the stub and gives it
 * the service credentials. FormCreate then runs the whole start-up at once: argument checks,
 * logon, version check, web queries, transcript, leave list and status poll. A test therefore
 * tells which steps ran from the grids, labels, stub calls and database rows. The current
 * directory is a temporary one for the whole case, because the update path writes files there;
 * init empties it and the stub's call log before each test.
 */
#include "DataSet.h"
#include "DateTyping.h"
#include "Dialogs.h"
#include "KedrunStub.h"
#include "ProcessLauncher.h"
#include "Session.h"
#include "SourcePath.h"
#include "TestDb.h"
#include "Unit5.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

using namespace kedrun;
using testsupport::TestDb;

namespace {
// Students of the test fixture (db/test/README.md, "Kedrun").
const QString Kerem = QStringLiteral("2103019101"); // male, faculty 03, status "Created"
// The fixture's student numbers are passed as the second argument; the stub picks its answers by
// the identity number sent, so tests choose a service behaviour through the tc value and not
// through these.
const QString Elif = QStringLiteral("2237019102");  // female, faculty 37, note, " HATA" status
const QString Tuna = QStringLiteral("2137019103");  // male, faculty 37, no status row
const QString Baris = QStringLiteral("2103019104"); // male, no record at the service
// The identity number for which the stub gives full answers in every service; webFailures also
// uses it for the "too large" and "unreachable" rows.
const QString KeremTc = QStringLiteral("38000000102");

// The update notice, compared whole in versionPaths and updateStillRunsIdentityMode, where it must
// come before any other message.
const QString UpdateMessage = QStringLiteral(
    "! Kedrunda versiyon değişikliği vardır. Güncelleme bittikten sonra \"Kedrun Sorgulamadan\" "
    "tekrar sorgulama yapınız. !");
// The identity step's success message and the prefix of its failure messages; identityFailures
// uses both to keep only the identity step's messages.
const QString IdentityUpdated = QStringLiteral("Adres ve Kimlik Bilgileri Güncellenmiştir...");
const QString IdentityFailed = QStringLiteral("Adres ve kimlik bilgileri güncellenemedi");

// The account's password as the test fixture's accounts file gives it.
QString kedrxPassword()
{
    // The accounts file is tab-separated, with the account name in the first column and its
    // password in the second; the first line for "kedrx" wins.
    QFile f(testsupport::sourcePath(QStringLiteral("db/test/accounts.tsv")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() >= 2 && parts.at(0) == "kedrx")
            return QString::fromUtf8(parts.at(1));
    }
    return QString();
}

// Builds the positional list FormCreate reads: identity number, student number, mode, database
// alias, user name, gender and an empty seventh value. The arguments test's messages call the
// identity number the 1st argument and the gender the 6th. Mode "1,03" is the default; "1,01"
// selects the identity mode.
QStringList args(const QString &tc, const QString &ogrno, const QString &gender,
                 const QString &mode = QStringLiteral("1,03"), const QString &birth = QString())
{
    QStringList a { tc, ogrno, mode, TestDb::alias(), QStringLiteral("TMEMUR"), gender, QString() };
    // The test is isNull and not isEmpty, so only the defaulted argument is left out; the birth
    // date becomes the eighth value, as identityBadBirthDate's message names it.
    if (!birth.isNull())
        a.append(birth);
    return a;
}

QString studentRow(const QString &ogrno)
{
    // An md5 of the whole row's text gives a fingerprint of every column, so identityFailures can
    // show that nothing in the student's row changed.
    return TestDb::scalar(QStringLiteral("SELECT md5(t::text) FROM belvokogr.togrenci t WHERE ogrno = '%1'")
                              .arg(ogrno))
        .toString();
}

int count(const QString &sql)
{
    return TestDb::scalar(sql).toInt();
}
} // namespace

class tst_Kedrun : public QObject
{
    Q_OBJECT

    KedrunStub m_stub;
    // The fixture's database password for the program's account, read once in initTestCase and
    // passed to every FormCreate that should log on.
    QString m_password;
    // The two service passwords are new random UUIDs on each run, so a test can check that exactly
    // this value reached the stub and that it appears in no message.
    QString m_asalPassword = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString m_registerPassword = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The working directory for the whole case; the update path writes the new copy and "Renewer"
    // into it.
    QTemporaryDir m_dir;
    QString m_startDir;

    std::unique_ptr<TForm1> makeForm(const KedrunStub &stub)
    {
        auto f = std::make_unique<TForm1>();
        // All three service bases point at the same stub; tls builds the form with a second,
        // TLS-speaking stub.
        f->settings.studentServiceBase = stub.studentServiceBase();
        f->settings.universityNamespace = stub.universityNamespace();
        f->settings.registerServiceBase = stub.registerServiceBase();
        f->settings.asalUser = QStringLiteral("asal-kullanici");
        f->settings.asalPassword = m_asalPassword;
        f->settings.registerUser = QStringLiteral("kimlik-kullanici");
        f->settings.registerPassword = m_registerPassword;
        // Room for a stand-in's answer however busy the machine; the silent answer's case
        // shortens it.
        f->settings.timeoutMs = 60000;
        // With no extra CA file only the system's certificate authorities are used, so the first
        // half of tls sees the test certificate refused.
        f->settings.extraCaFile.clear();
        return f;
    }

    std::unique_ptr<TForm1> start(const QStringList &arguments)
    {
        auto f = makeForm(m_stub);
        // FormCreate runs the whole start-up before it returns, so a caller can check every result
        // as soon as it gets the form back.
        f->FormCreate(arguments, m_password);
        return f;
    }

    template<typename T>
    static T *c(const std::unique_ptr<TForm1> &f, const char *name)
    {
        // control returns null for an unknown name or type; the warning names the control, so a
        // test that fails on a null pointer shows which lookup failed.
        T *w = f->control<T>(QLatin1String(name));
        if (!w)
            qWarning("no control %s", name);
        return w;
    }

    static void clickCell(QTableWidget *grid, int row, int column)
    {
        // Clicks the centre of the cell's rectangle in viewport coordinates, so the selection
        // handler runs as it does for a user's click; the cell must hold an item.
        const QRect r = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_password = kedrxPassword();
        QVERIFY(!m_password.isEmpty());
        // One stub serves every test of the case; only its call log is cleared between tests.
        QVERIFY2(m_stub.listen(), qPrintable(m_stub.errorString()));
        QVERIFY(m_dir.isValid());
        m_startDir = QDir::currentPath();
        // Made current after the start directory has been saved; cleanupTestCase restores it.
        QDir::setCurrent(m_dir.path());
    }

    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    void init()
    {
        // A fresh database for each test, so rows written by one test (taskerlik, yatay_gelisler,
        // tizin) never reach the next.
        QVERIFY(!TestDb::create().isEmpty());
        m_stub.calls.clear();
        // Removes files left by an earlier test, such as a new copy or "Renewer", so the existence
        // checks in versionPaths start from an empty directory.
        for (const QString &f : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(f));
    }

    // Start-up for a male student in the query mode: every tab filled from the services and
    // the database, the status poll running afterwards.
    void startsForAStudent()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        // The poll timer is started by the start-up itself, so it must be idle before FormCreate.
        QVERIFY(!f->Timer1->isActive());
        f->FormCreate(args(KeremTc, Kerem, QStringLiteral("1")), m_password);
        QCOMPARE(dialogs->texts(), QStringList());
        // The "--1,66" suffix appears only on the normal path; versionPaths' 1.65 and 1.67 rows
        // lie on either side of it, and there the title stays bare.
        QCOMPARE(f->windowTitle(), QStringLiteral("KEDRUN SORGULAMA SONUÇLARI--1,66"));
        QVERIFY(f->Timer1->isActive());

        auto *grid1 = c<QTableWidget>(f, "AdvStringGrid1");
        // The first grid has 16 columns with fixed widths; column 0 numbers the rows from 1, so
        // the third row reads "3".
        QCOMPARE(grid1->columnCount(), 16);
        QCOMPARE(grid1->horizontalHeaderItem(6)->text(), QStringLiteral("BOLUM / PROGRAMI"));
        QCOMPARE(grid1->columnWidth(4), 219);
        QCOMPARE(grid1->rowCount(), 3);
        QCOMPARE(grid1->item(2, 0)->text(), QStringLiteral("3"));
        QCOMPARE(grid1->item(1, 4)->text(), QStringLiteral("İç Anadolu Şölen Üniversitesi"));
        QCOMPARE(grid1->item(1, 6)->text(), QStringLiteral("Yazılım Mühendisliği"));
        // The grid shows decimals with a comma, so the service's figure appears as "3,12".
        QCOMPARE(grid1->item(2, 15)->text(), QStringLiteral("3,12"));
        auto *grid2 = c<QTableWidget>(f, "AdvStringGrid2");
        QCOMPARE(grid2->columnCount(), 13);
        QCOMPARE(grid2->rowCount(), 2);
        QCOMPARE(grid2->item(1, 3)->text(), QStringLiteral("Çukurova Gökçe Üniversitesi"));
        QCOMPARE(grid2->item(1, 6)->text(), QStringLiteral("412009"));
        QCOMPARE(grid2->item(0, 12)->text(), QStringLiteral("HÜSEYİN"));
        // The notice memo stays hidden when any service returned data; webFailures and listsEnd
        // show it when nothing is known.
        QVERIFY(c<QPlainTextEdit>(f, "Memo1")->isHidden());
        QCOMPARE(c<QLabel>(f, "Label40")->text(), QStringLiteral("KEREM"));
        QCOMPARE(c<QLabel>(f, "Label41")->text(), QStringLiteral("ÖZGÜR"));

        // Military status from ASAL, sending allowed.
        QVERIFY(!c<QLabel>(f, "LBLTC")->isHidden());
        QCOMPARE(c<QLabel>(f, "LBLTC")->text(), KeremTc);
        QCOMPARE(c<QLabel>(f, "LBLERTDRM")->text(),
                 QStringLiteral("Öğrenim Ertelemesi Var. Yeni Erteleme Gönderilemez"));
        QCOMPARE(c<QLabel>(f, "LBLBITTAR")->text(), QStringLiteral("31.12.2026"));
        QVERIFY(c<QLabel>(f, "LBLHATA")->isHidden());
        QVERIFY(c<QComboBox>(f, "ComboBox2")->isEnabled());
        QVERIFY(c<QToolButton>(f, "SpeedButton3")->isEnabled());
        // lastCall gives the newest recorded call of that operation; its arguments prove that the
        // identity number and the credentials from the settings reached the service.
        const auto asal = m_stub.lastCall(QStringLiteral("GETasalAskerlik"));
        QVERIFY(asal);
        QCOMPARE(asal->arguments.value("tcno"), KeremTc);
        QCOMPARE(asal->arguments.value("kull"), QStringLiteral("asal-kullanici"));
        QCOMPARE(asal->arguments.value("pass"), m_asalPassword);
        auto *grid = c<QTableView>(f, "DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 1);
        // The headers are read through logicalIndex, so these checks pin the order the columns are
        // shown in and not the model's order.
        const QHeaderView *h = grid->horizontalHeader();
        QCOMPARE(grid->model()->headerData(h->logicalIndex(0), Qt::Horizontal).toString(),
                 QStringLiteral("GONDERILDI_TARIHI"));
        QCOMPARE(grid->model()->headerData(h->logicalIndex(8), Qt::Horizontal).toString(),
                 QStringLiteral("CELP_DONEMI"));
        // The fixture's earlier sending is the one row in the history grid, and its fields are
        // read from the Askerlik_Sorgula data set.
        QCOMPARE(f->Askerlik_Sorgula->text(QStringLiteral("TEKLIF_TUR")), QStringLiteral("İPTAL"));
        QCOMPARE(f->Askerlik_Sorgula->text(QStringLiteral("RED_NEDENI")),
                 QStringLiteral("Kimlik bilgileri uyuşmuyor"));

        // Transcript accepted: the success text; nothing to send again.
        QCOMPARE(c<QLabel>(f, "Label29")->text(),
                 QStringLiteral("Transkript Başarılı Bir Şekilde Gönderilmiştir..."));
        QCOMPARE(c<QLabel>(f, "Label16")->text(), QStringLiteral("KEREM ÖZGÜR"));
        QCOMPARE(c<QLabel>(f, "Label20")->text(), QStringLiteral("02.10.2023 10:15:00"));
        QCOMPARE(c<QLabel>(f, "Label26")->text(), QStringLiteral("Bilgisayar Mühendisliği"));
        // The send button is disabled because the transcript was accepted; an error status enables
        // it again, as transcriptResend and poll show.
        QVERIFY(!c<QToolButton>(f, "SpeedButton5")->isEnabled());

        // Leaves: opened with a new row, the tab hidden for faculty 03.
        QVERIFY(f->IZINLER->isActive());
        // The leave data set is opened with a new row already appended and in Insert, so typing in
        // the grid starts a new leave.
        QCOMPARE(f->IZINLER->state(), data::DataSet::Insert);
        f->show();
        auto *pages = c<QTabWidget>(f, "PageControl1");
        // Tab 4 is hidden for a faculty 03 student; bottomButtons uses a faculty 37 student, for
        // whom it shows.
        QVERIFY(!pages->isTabVisible(4));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(f->isVisible());
        const QSize size = f->frameGeometry().size();
        // The whole frame must fit a 1366 by 768 screen; on failure the message gives the width.
        QVERIFY2(size.width() <= 1366 && size.height() <= 768, qPrintable(QString::number(size.width())));
    }

    // Each failure of a web step shows one message naming the operation and its cause; the
    // grids keep their first look and the start-up goes on.
    void webFailures_data()
    {
        QTest::addColumn<QString>("tc");
        QTest::addColumn<QString>("cause");
        QTest::newRow("fault") << "38000001024" << "servis hata bildirdi: Kedrun servisinde beklenmeyen hata";
        QTest::newRow("http 500") << "38000001192" << "servis HTTP 500 hatası döndürdü";
        QTest::newRow("no answer") << "38000001260" << "servis zamanında yanıt vermedi";
        QTest::newRow("bad xml") << "38000001338" << "servisin yanıtı okunamadı (yanıt yarıda kesilmiş, satır 1).";
        // Only a prefix of the cause is given because the texts are compared with startsWith; the
        // rest names the missing element.
        QTest::newRow("no result") << "38000001406" << "servisin yanıtında ";
        QTest::newRow("unreachable") << "" << "servise ulaşılamadı (sunucu bağlantıyı reddetti).";
        // Every answer is longer than the lowered limit.
        QTest::newRow("too large") << KeremTc << "servisin yanıtı 256 bayt sınırını aştığı için okunmadı.";
        // An answer that never ends, under a lowered limit.
        QTest::newRow("endless") << "38000001710" << "servisin yanıtı 1 MB sınırını aştığı için okunmadı.";
    }

    void webFailures()
    {
        QFETCH(QString, tc);
        QFETCH(QString, cause);
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        // Each of the three web steps waits out the 400 ms limit in turn, so the row takes about
        // 1.2 seconds instead of three minutes.
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("no answer"))
            f->settings.timeoutMs = 400; // waited out at each of the three steps
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("too large"))
            f->settings.maxAnswerBytes = 256;
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("endless"))
            f->settings.maxAnswerBytes = 1024 * 1024;
        if (tc.isEmpty()) {
            // The loopback server is bound to get a free port and is destroyed at the end of the
            // block, so the port has no listener and the connection is refused.
            quint16 port = 0;
            {
                soap::LoopbackServer closed(nullptr);
                QVERIFY(closed.listen());
                port = closed.port();
            }
            f->settings.studentServiceBase = QStringLiteral("http://127.0.0.1:%1").arg(port);
            tc = KeremTc;
        }
        f->FormCreate(args(tc, Kerem, QStringLiteral("1")), m_password);
        const QStringList texts = dialogs->texts();
        // One message for each web step, in the order the steps run; each must start with the
        // step's own prefix and then the cause.
        QCOMPARE(texts.size(), 3);
        const QStringList steps { "KEDRUN öğrenci sorgusu yapılamadı (kedrunOgrAktifTumu): ",
                                  "KEDRUN mezun sorgusu yapılamadı (MezunSorgu): ",
                                  "ASAL askerlik sorgusu yapılamadı (GETasalAskerlik): " };
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(texts.at(i).startsWith(steps.at(i) + cause), qPrintable(texts.at(i)));
            // The service password is never put into a message, whatever the failure.
            QVERIFY(!texts.at(i).contains(m_asalPassword));
        }
        // Both grids keep the one row they had before any data came, and the notice memo appears.
        QCOMPARE(c<QTableWidget>(f, "AdvStringGrid1")->rowCount(), 1);
        QCOMPARE(c<QTableWidget>(f, "AdvStringGrid2")->rowCount(), 1);
        QVERIFY(!c<QPlainTextEdit>(f, "Memo1")->isHidden());
        QCOMPARE(c<QPlainTextEdit>(f, "Memo1")->toPlainText(),
                 QStringLiteral("Bu öğrenci ile ilgili herhangi bir bilgiye ulaşılamamıştır..."));
        QVERIFY(c<QLabel>(f, "LBLTC")->isHidden());
        // The leave data set being open shows that the start-up went on past the failed web steps.
        QVERIFY(f->IZINLER->isActive()); // the rest of the start-up ran
    }

    // The list-ending rules as the grids show them.
    void listsEnd()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(QStringLiteral("38000000652"), Kerem, QStringLiteral("1")));
        // The second record has no university, which ends the list there, so only the first row is
        // shown.
        QCOMPARE(c<QTableWidget>(f, "AdvStringGrid1")->rowCount(), 1); // second without university
        QCOMPARE(c<QTableWidget>(f, "AdvStringGrid2")->rowCount(), 1); // empty list: as it was
        QVERIFY(c<QTableWidget>(f, "AdvStringGrid2")->item(0, 1) == nullptr);
        QVERIFY(c<QPlainTextEdit>(f, "Memo1")->isHidden());

        auto g = start(args(QStringLiteral("38000000720"), Kerem, QStringLiteral("2")));
        auto *grid = c<QTableWidget>(g, "AdvStringGrid1");
        QCOMPARE(grid->rowCount(), 1);
        // The text is shown as the service sent it, in the grid and in the name label alike.
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("?MİN?"));
        QCOMPARE(c<QLabel>(g, "Label40")->text(), QStringLiteral("?MİN?"));

        // Nothing known: both grids as they were and the notice.
        auto h = start(args(QStringLiteral("12345678901"), Kerem, QStringLiteral("2")));
        // With nothing known the first grid is emptied to 0 rows while the second keeps its single
        // row.
        QCOMPARE(c<QTableWidget>(h, "AdvStringGrid1")->rowCount(), 0);
        QCOMPARE(c<QTableWidget>(h, "AdvStringGrid2")->rowCount(), 1);
        QVERIFY(!c<QPlainTextEdit>(h, "Memo1")->isHidden());
        QCOMPARE(dialogs->texts(), QStringList());
    }

    // Certificates are verified: refused without the test CA, accepted with it.
    void tls()
    {
        QFile cert(testsupport::sourcePath(QStringLiteral("tests/support/certs/server.pem")));
        QFile key(testsupport::sourcePath(QStringLiteral("tests/support/certs/server.key")));
        QVERIFY(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        KedrunStub secure;
        // The key is an elliptic-curve key, which is why QSsl::Ec is given.
        QVERIFY(secure.listenTls(QSslCertificate(cert.readAll()), QSslKey(key.readAll(), QSsl::Ec)));
        {
            // The inner scope records only the refused attempt; a second scope is opened below for
            // the accepted one.
            ui::ScriptedDialogsScope dialogs;
            auto f = makeForm(secure);
            f->FormCreate(args(KeremTc, Kerem, QStringLiteral("1")), m_password);
            QCOMPARE(dialogs->texts().size(), 3);
            // Only the first message is checked for the certificate cause; all three web steps
            // fail the same way.
            QVERIFY2(dialogs->texts().first().endsWith(QStringLiteral(
                         ": sunucunun sertifikası doğrulanamadı (sertifikayı veren kuruluş tanınmıyor).")),
                     qPrintable(dialogs->texts().first()));
            QCOMPARE(c<QTableWidget>(f, "AdvStringGrid1")->rowCount(), 1);
        }
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(secure);
        // The test CA added to the trusted set lets the same server's certificate verify, so no
        // message appears and all three rows load.
        f->settings.extraCaFile = testsupport::sourcePath(QStringLiteral("tests/support/certs/ca.pem"));
        f->FormCreate(args(KeremTc, Kerem, QStringLiteral("1")), m_password);
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(c<QTableWidget>(f, "AdvStringGrid1")->rowCount(), 3);
        QCOMPARE(c<QLabel>(f, "LBLTC")->text(), KeremTc);
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // A letter O in place of a zero makes the identity number fail the integer check.
        QTest::newRow("identity number") << args("38OOOOOO102", Kerem, "1") << "x"
                                         << "'38OOOOOO102' geçerli bir tam sayı değildir (1. argüman: kimlik numarası).";
        QTest::newRow("gender") << args(KeremTc, Kerem, "E") << "x"
                                << "'E' geçerli bir tam sayı değildir (6. argüman: cinsiyet kodu).";
        // The empty password row checks that the message names the environment variable and that
        // no logon is tried.
        QTest::newRow("no password") << args(KeremTc, Kerem, "1") << ""
                                     << "Kedrun'un veritabanı hesabının şifresi verilmedi (BELVOK_KEDRX_PASSWORD). Veritabanına bağlanılamadı.";
    }

    // A bad argument or a missing password: one message, nothing else runs.
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, password);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        // The "x" marker selects the fixture password; the empty row passes a null string.
        f->FormCreate(arguments, password == QLatin1String("x") ? m_password : QString());
        QCOMPARE(dialogs->texts(), QStringList { message });
        // Nothing after the check ran: no logon, no service call, no title suffix, no poll and no
        // ending.
        QVERIFY(!f->Session1->isConnected());
        QVERIFY(m_stub.calls.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral("KEDRUN SORGULAMA SONUÇLARI"));
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(!f->isEnding());
    }

    // A database error in the transcript step: the data layer's message, and the start-up
    // ends there (no leave list, no poll).
    void databaseErrorEndsStartup()
    {
        // Taking the program account's read right on transaciklama makes the transcript step fail
        // with a permission error, which the data layer turns into its own Turkish message.
        QVERIFY(TestDb::exec(QStringLiteral("REVOKE SELECT ON dorx1.transaciklama FROM kedrx")));
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(KeremTc, Kerem, QStringLiteral("1")));
        QCOMPARE(dialogs->texts().size(), 1);
        QCOMPARE(dialogs->texts().first(), QStringLiteral("Bu işlem için yetkiniz yok."));
        // The web steps before the transcript filled the grid, while the leave list and the poll
        // after it never started.
        QCOMPARE(c<QTableWidget>(f, "AdvStringGrid1")->rowCount(), 3); // the steps before ran
        QVERIFY(!f->IZINLER->isActive());
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(!f->isEnding());
    }

    // The hide-window constant hides the window although it is also the logon password
    // (here a wrong one: the logon fails, said in Turkish with the server's text after it).
    void hideWindow()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        // This password is the hide-window constant: the logon with it fails, and the window still
        // stays hidden.
        f->FormCreate(args(KeremTc, Kerem, QStringLiteral("1")), QStringLiteral("385207"));
        QCOMPARE(dialogs->texts().size(), 1);
        // The message starts with the Turkish text and a newline, and the server's own error text
        // follows it.
        QVERIFY2(dialogs->texts().first().startsWith(QStringLiteral("Kullanıcı adı ya da şifre yanlış.\n"))
                     && dialogs->texts().first().contains(QStringLiteral("password authentication failed")),
                 qPrintable(dialogs->texts().first()));
        f->show();
        // show is followed by processEvents so that any deferred hiding has run before visibility
        // is checked.
        QCoreApplication::processEvents();
        QVERIFY(!f->isVisible());

        // The same arguments with the right password give a window that shows normally.
        auto g = start(args(KeremTc, Kerem, QStringLiteral("1")));
        g->show();
        QCoreApplication::processEvents();
        QVERIFY(g->isVisible());
    }

    void versionPaths_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("updates");
        QTest::addColumn<QStringList>("messages");
        // Puts the new program's bytes in verprog; after an update they are read back from the
        // copy written next to the executable.
        const QString copy = QStringLiteral("UPDATE dorx1.verprog SET prog = 'yeni kedrun'::bytea;");
        QTest::newRow("current") << "" << false << QStringList();
        QTest::newRow("older") << "UPDATE dorx1.version SET version = 1.65;" + copy << true
                               << QStringList { UpdateMessage };
        QTest::newRow("newer") << "UPDATE dorx1.version SET version = 1.67;" + copy << true
                               << QStringList { UpdateMessage };
        QTest::newRow("empty version") << "UPDATE dorx1.version SET version = NULL;" + copy << true
                                       << QStringList { UpdateMessage };
        // Without a version row only the notice appears; nothing is written, and the web queries
        // still run.
        QTest::newRow("no version row") << "DELETE FROM dorx1.version;" + copy << false
                                        << QStringList { "! Programın versiyon kaydı bulunamadı. Program güncellenemez. !" };
        // The version differs but no copy is newer, so the update notice comes first and then the
        // refusal, and the normal path runs.
        QTest::newRow("no newer copy") << "UPDATE dorx1.version SET version = 1.65;" << false
                                       << QStringList { UpdateMessage, "! Programın yeni sürümü veritabanında bulunamadı. Program güncellenmedi. !" };
        QTest::newRow("no copy row") << "UPDATE dorx1.version SET version = 1.65; DELETE FROM dorx1.verprog;"
                                     << false
                                     << QStringList { UpdateMessage, "! Programın yeni sürümü veritabanında bulunamadı. Program güncellenmedi. !" };
    }

    // Another version starts the updater and skips the web queries and the military tab; the
    // transcript and leave steps still run before the program ends. Without a version row or
    // a newer copy nothing is written or started and the normal path runs.
    void versionPaths()
    {
        QFETCH(QString, setup);
        QFETCH(bool, updates);
        QFETCH(QStringList, messages);
        if (!setup.isEmpty())
            QVERIFY(TestDb::exec(setup));
        // The raw pointer is kept to read the recorded starts after ownership passes to install;
        // install(nullptr) at the end takes the recorder out again.
        auto *launcher = new sys::RecordingLauncher;
        sys::ProcessLauncher::install(std::unique_ptr<sys::ProcessLauncher>(launcher));
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        // Counts programEnded; an update ends the program exactly once.
        QSignalSpy ended(f.get(), &TForm1::programEnded);
        f->FormCreate(args(KeremTc, Kerem, QStringLiteral("1")), m_password);
        // Only the executable's file name is used: the updater gets it as the old file, the new
        // copy and the file to run.
        const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(f->isEnding(), updates);
        QCOMPARE(ended.size(), updates ? 1 : 0);
        QVERIFY(f->IZINLER->isActive());
        QVERIFY(f->TRNSACIKLA->isActive());
        if (updates) {
            QCOMPARE(launcher->starts.size(), 1);
            // The updater is started from the current directory with the old name, the new copy's
            // name (the name with a "y" added) and the name to start again.
            QCOMPARE(launcher->starts.first().program, QDir::current().absoluteFilePath("Renewer"));
            QCOMPARE(launcher->starts.first().arguments, (QStringList { own, own + "y", own }));
            QFile copy(own + "y");
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), QByteArray("yeni kedrun"));
            // The updater file is written to the current directory and must be executable for the
            // start to work.
            QVERIFY(QFileInfo(QStringLiteral("Renewer")).isExecutable());
            // An update skips every web call, and the title keeps no version suffix.
            QVERIFY(m_stub.calls.isEmpty());
            QCOMPARE(f->windowTitle(), QStringLiteral("KEDRUN SORGULAMA SONUÇLARI"));
        } else {
            QVERIFY(launcher->starts.isEmpty());
            QVERIFY(!QFile::exists(own + "y"));
            QVERIFY(!QFile::exists(QStringLiteral("Renewer")));
            // On the normal path the first web step is called exactly once.
            QCOMPARE(m_stub.callCount(QStringLiteral("kedrunOgrAktifTumu")), 1);
            QCOMPARE(f->windowTitle(), QStringLiteral("KEDRUN SORGULAMA SONUÇLARI--1,66"));
        }
        sys::ProcessLauncher::install(nullptr);
    }

    void updateStillRunsIdentityMode()
    {
        // An older version with a new copy makes the program update, while the "1,01" mode below
        // still asks for the identity step.
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE dorx1.version SET version = 1.65; "
                                            "UPDATE dorx1.verprog SET prog = 'yeni'::bytea;")));
        sys::ProcessLauncher::install(std::make_unique<sys::RecordingLauncher>());
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        QSignalSpy ended(f.get(), &TForm1::programEnded);
        f->FormCreate(args(KeremTc, Kerem, QStringLiteral("1"), QStringLiteral("1,01"),
                           QStringLiteral("14.03.2002")),
                      m_password);
        // The update notice comes first and the identity step's success follows; both run before
        // the single programEnded.
        QCOMPARE(dialogs->texts(), (QStringList { UpdateMessage, IdentityUpdated }));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT mahkoy FROM belvokogr.togrenci WHERE ogrno = '%1'").arg(Kerem))
                     .toString(),
                 QStringLiteral("Kavaklıdere"));
        sys::ProcessLauncher::install(nullptr);
    }

    // The window's close button, "KAYDETMEDEN ÇIKIŞ" and a double click on the background
    // end the program; a single click there removes a left-over updater.
    void closing()
    {
        ui::ScriptedDialogsScope dialogs;
        // Each of the three ways gets a fresh window, since every way ends the program and hides
        // it.
        for (int way = 0; way < 3; ++way) {
            auto f = start(args(KeremTc, Kerem, QStringLiteral("1")));
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            QSignalSpy ended(f.get(), &TForm1::programEnded);
            // A point 20 pixels from the left and 24 above the bottom edge is taken as bare
            // background, with no control under it.
            const QPoint background(20, f->height() - 24);
            if (way == 0) {
                // An empty updater file is left in the current directory; a single click on the
                // background deletes it without ending the program.
                QFile updater(QStringLiteral("Renewer"));
                QVERIFY(updater.open(QIODevice::WriteOnly));
                updater.close();
                QTest::mouseClick(f.get(), Qt::LeftButton, {}, background);
                QVERIFY(!QFile::exists(QStringLiteral("Renewer")));
                QCOMPARE(ended.size(), 0);
                // The single click did not end the program, so "KAYDETMEDEN ÇIKIŞ" is pressed to
                // end it for this way.
                QTest::mouseClick(c<QToolButton>(f, "SpeedButton2"), Qt::LeftButton);
            } else if (way == 1) {
                QTest::mouseDClick(f.get(), Qt::LeftButton, {}, background);
            } else {
                f->close();
            }
            // Every way ends the program exactly once and hides the window, without any message.
            QCOMPARE(ended.size(), 1);
            QVERIFY(!f->isVisible());
        }
        QCOMPARE(dialogs->texts(), QStringList());
    }

    // The buttons below the tabs move with the tab shown; the caption "KAPAT" stays.
    void bottomButtons()
    {
        ui::ScriptedDialogsScope dialogs;
        // A faculty 37 student is chosen so that tab 4 is present and can be switched to below.
        auto f = start(args(KeremTc, Elif, QStringLiteral("2")));
        f->show();
        auto *pages = c<QTabWidget>(f, "PageControl1");
        auto *b1 = c<QToolButton>(f, "SpeedButton1");
        auto *b2 = c<QToolButton>(f, "SpeedButton2");
        QVERIFY(pages->isTabVisible(4));
        // The page is not the current tab, so its widget is hidden even though its tab is visible.
        QVERIFY(!c<QWidget>(f, "TabSheet5")->isVisible()); // only the current page shows
        QVERIFY(b1->isVisible());
        // On tab 0 the save button shows and the second button sits at x 937; every other tab
        // hides the save button and moves the second one to x 640.
        QCOMPARE(b2->x(), 937);
        QCOMPARE(b2->text(), QStringLiteral("KAYDETMEDEN ÇIKIŞ"));
        pages->setCurrentIndex(1);
        QVERIFY(!b1->isVisible());
        QCOMPARE(b2->x(), 640);
        for (int tab : { 2, 3, 4 }) {
            pages->setCurrentIndex(tab);
            QVERIFY(!b1->isVisible());
            QCOMPARE(b2->x(), 640);
            QCOMPARE(b2->text(), QStringLiteral("KAPAT"));
        }
        pages->setCurrentIndex(0);
        QVERIFY(b1->isVisible());
        QCOMPARE(b2->x(), 937);
        // The caption changed to "KAPAT" when another tab was shown, and it stays after the return
        // to tab 0.
        QCOMPARE(b2->text(), QStringLiteral("KAPAT"));
    }

    // Recording the lateral-transfer origin: a row must be chosen; one row per student.
    void lateralTransfer()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(KeremTc, Kerem, QStringLiteral("1")));
        f->show();
        QSignalSpy ended(f.get(), &TForm1::programEnded);
        auto *save = c<QToolButton>(f, "SpeedButton1");
        // No grid row has been chosen yet, so the save is refused with a request to choose one.
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { "Lütfen Yatay Geçiş Geldiği Üniversteyi Seçiniz!!..." });

        auto *grid = c<QTableWidget>(f, "AdvStringGrid1");
        // Clicking any cell of row 1 copies that row's university, unit id and registration date
        // into the selection, the date read from the grid's day.month.year text.
        clickCell(grid, 1, 3);
        QCOMPARE(f->selection().universite, QStringLiteral("İç Anadolu Şölen Üniversitesi"));
        QCOMPARE(f->selection().birimId, QStringLiteral("204417"));
        QCOMPARE(f->selection().kayitTarihi, QDate(2020, 9, 14));

        dialogs->clear();
        // The next confirmation is answered "no", so nothing is stored and the program goes on.
        dialogs->answers = { false };
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { "Kayıt işlemi gerçekleştirilecektir.. Kaydetmek istediğinizden eminmisiniz?" });
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM dorx1.yatay_gelisler")), 0);
        QCOMPARE(ended.size(), 0);

        dialogs->clear();
        // Answered "yes": the row is stored, the success message is the last one shown, and the
        // program ends.
        dialogs->answers = { true };
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(dialogs->lastText(),
                 QStringLiteral("Öğrencinin Yatay Geçiş Geldiği Üniversite Başarıyla Kaydedilmiştir.."));
        QCOMPARE(ended.size(), 1);
        QSqlQuery q(TestDb::admin());
        // The last column compares the stored timestamp with today in the database, so the row
        // must have been stamped at the time of saving.
        QVERIFY(q.exec(QStringLiteral(
            "SELECT ogrno, adi, soyad, vatandaslikno, geldigi_universite, geldigi_fakulte, geldigi_bolum,"
            " geldigi_birim_id, gel_uni_kay_tar::date, tip, kayit_eden_kullanici, tarih::date = current_date"
            " FROM dorx1.yatay_gelisler")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), Kerem);
        QCOMPARE(q.value(1).toString(), QStringLiteral("KEREM"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("ÖZGÜR"));
        QCOMPARE(q.value(3).toString(), KeremTc);
        QCOMPARE(q.value(4).toString(), QStringLiteral("İç Anadolu Şölen Üniversitesi"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("Mühendislik Fakültesi"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("Yazılım Mühendisliği"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("204417"));
        QCOMPARE(q.value(8).toDate(), QDate(2020, 9, 14));
        // The type column holds the first argument of the mode "1,03" and the user column the
        // fifth argument.
        QCOMPARE(q.value(9).toString(), QStringLiteral("1"));
        QCOMPARE(q.value(10).toString(), QStringLiteral("TMEMUR"));
        QVERIFY(q.value(11).toBool());
        QVERIFY(!q.next());

        // A second save for the student is refused, whatever row is chosen.
        auto g = start(args(KeremTc, Kerem, QStringLiteral("1")));
        g->show();
        dialogs->clear();
        clickCell(c<QTableWidget>(g, "AdvStringGrid1"), 0, 1);
        QTest::mouseClick(c<QToolButton>(g, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { "Bu Öğrenci Daha Önce Kaydedilmiştir.." });
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM dorx1.yatay_gelisler")), 1);
    }

    // A row whose registration date cannot be read: a message, and nothing of it (or of the
    // row chosen before) can be saved.
    void unreadableDate()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(KeremTc, Kerem, QStringLiteral("1")));
        f->show();
        auto *grid = c<QTableWidget>(f, "AdvStringGrid1");
        // A good row is chosen first, so the later check proves that a bad row also clears an
        // earlier selection.
        clickCell(grid, 1, 1);
        QCOMPARE(f->selection().birimId, QStringLiteral("204417"));
        // An ISO date does not fit the day.month.year form the grid's dates are read in, so
        // choosing the row fails.
        grid->item(2, 8)->setText(QStringLiteral("2018-09-12"));
        clickCell(grid, 2, 1);
        QCOMPARE(dialogs->texts(), QStringList { "'2018-09-12' geçerli bir tarih değildir." });
        // After the refusal the selection is empty, so the save below asks for a row again and
        // writes nothing.
        QVERIFY(f->selection().birimId.isEmpty());
        QVERIFY(f->selection().universite.isEmpty());
        dialogs->clear();
        QTest::mouseClick(c<QToolButton>(f, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { "Lütfen Yatay Geçiş Geldiği Üniversteyi Seçiniz!!..." });
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM dorx1.yatay_gelisler")), 0);
    }

    // A female student: the refusal text, everything locked, no query to ASAL; the send
    // handler refuses on its own.
    void femaleLock()
    {
        ui::ScriptedDialogsScope dialogs;
        // Gender "2" locks the military tab at start-up, with no message box: the text goes to
        // LBLHATA instead.
        auto f = start(args(QStringLiteral("38000000270"), Elif, QStringLiteral("2")));
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(c<QLabel>(f, "LBLHATA")->text(),
                 QStringLiteral("KIZ ÖĞRENCİLER İÇİN ASKERLİK İŞLEMLERİ YAPILAMAZ!"));
        QVERIFY(!c<QLabel>(f, "LBLHATA")->isHidden());
        for (const char *name : { "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4" })
            QVERIFY(!c<QComboBox>(f, name)->isEnabled());
        QVERIFY(!c<QToolButton>(f, "SpeedButton3")->isEnabled());
        QVERIFY(!c<QToolButton>(f, "SpeedButton4")->isEnabled());
        QVERIFY(c<QLabel>(f, "Label5")->isHidden());
        QVERIFY(c<QLabel>(f, "LBLTC")->isHidden());
        // No military-status query is made for a female student.
        QCOMPARE(m_stub.callCount(QStringLiteral("GETasalAskerlik")), 0);
        // The handler is called directly because its button is disabled; it refuses on its own and
        // writes no row.
        f->SpeedButton3Click();
        QCOMPARE(dialogs->texts(), QStringList { "Kız Öğrenciler İçin Askerlik Bilgisi Gönderilemez!!...." });
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM belvokogr.taskerlik WHERE ogrno = '%1'").arg(Elif)), 0);
    }

    // A proposal without a reason sends -1; afterwards the tab stays locked. A second window
    // for the same student finds today's sending and locks the lists, whatever ASAL says.
    void sendThenLock()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(KeremTc, Kerem, QStringLiteral("1")));
        f->show();
        // Tab 2 holds the military controls; Down on the type box with nothing chosen selects the
        // first entry.
        c<QTabWidget>(f, "PageControl1")->setCurrentIndex(2);
        auto *type = c<QComboBox>(f, "ComboBox2");
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentIndex(), 0);
        // The first proposal type shows ComboBox3 and hides ComboBox4.
        QVERIFY(c<QComboBox>(f, "ComboBox3")->isVisible());
        QVERIFY(!c<QComboBox>(f, "ComboBox4")->isVisible());
        // Nothing was chosen for reason or element, so the stored row holds type "E" with -1 in
        // both fields.
        QTest::mouseClick(c<QToolButton>(f, "SpeedButton3"), Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList());
        QSqlQuery q(TestDb::admin());
        QVERIFY(q.exec(QStringLiteral("SELECT teklif_turu, neden, azami_sure_unsuru, kullanici FROM belvokogr.taskerlik"
                                      " WHERE ogrno = '%1' AND gonderildi_tarihi::date = current_date").arg(Kerem)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("E"));
        QCOMPARE(q.value(1).toInt(), -1);
        QCOMPARE(q.value(2).toInt(), -1);
        QCOMPARE(q.value(3).toString(), QStringLiteral("TMEMUR"));
        QVERIFY(!q.next());
        for (const char *name : { "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4" })
            QVERIFY(!c<QComboBox>(f, name)->isEnabled());
        QVERIFY(!c<QToolButton>(f, "SpeedButton3")->isEnabled());
        QVERIFY(!c<QToolButton>(f, "SpeedButton4")->isEnabled());
        // After a sending every list is disabled and the type box is emptied to index -1, so it
        // cannot be sent a second time.
        QCOMPARE(type->currentIndex(), -1);
        // The history grid now shows two rows: the fixture's earlier sending and today's.
        QCOMPARE(c<QTableView>(f, "DBGrid1")->model()->rowCount(), 2);

        // The second window finds today's row in the database and locks the sending controls,
        // while SpeedButton4 stays enabled.
        auto g = start(args(KeremTc, Kerem, QStringLiteral("1")));
        QCOMPARE(c<QLabel>(g, "LBLTC")->text(), KeremTc);
        QVERIFY(!c<QComboBox>(g, "ComboBox2")->isEnabled());
        QVERIFY(!c<QToolButton>(g, "SpeedButton3")->isEnabled());
        QVERIFY(c<QToolButton>(g, "SpeedButton4")->isEnabled());
        // The database refuses a second sending the same day on its own as well.
        g->control<QComboBox>("ComboBox2")->setCurrentIndex(1);
        g->SpeedButton3Click();
        QCOMPARE(dialogs->texts().size(), 1);
        QVERIFY(dialogs->texts().first().startsWith(QStringLiteral("Bu öğrenci için bugün askerlik bilgisi gönderilmiştir.")));
        QVERIFY(!g->control<QComboBox>("ComboBox2")->isEnabled());
    }

    void asalAnswers_data()
    {
        QTest::addColumn<QString>("tc");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("statusShown");
        QTest::newRow("code 0") << KeremTc << "" << true;
        QTest::newRow("code 1") << "38000000348"
                                << "Öğrencinin ASAL Sorgulamasında ASAL Servis Erişim Hatası ile karşılaşıldı. Daha sonra tekrar deneyin..."
                                << false;
        QTest::newRow("other code") << "38000000416" << "" << false;
        QTest::newRow("no identity number") << "38000000584" << "" << false;
    }

    // What ASAL answers changes the labels only; sending stays possible. A cancellation sends
    // its reason and the element chosen.
    void asalAnswers()
    {
        QFETCH(QString, tc);
        QFETCH(QString, error);
        QFETCH(bool, statusShown);
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(tc, Kerem, QStringLiteral("1")));
        QCOMPARE(dialogs->texts(), QStringList());
        // LBLHATA shows exactly when the row expects an error text.
        QCOMPARE(!c<QLabel>(f, "LBLHATA")->isHidden(), !error.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(c<QLabel>(f, "LBLHATA")->text(), error);
        QCOMPARE(!c<QLabel>(f, "LBLASKERLIKDRM")->isHidden(), statusShown);
        QVERIFY(c<QComboBox>(f, "ComboBox2")->isEnabled());
        QVERIFY(c<QToolButton>(f, "SpeedButton3")->isEnabled());

        c<QComboBox>(f, "ComboBox2")->setCurrentIndex(1);
        // ComboBox2Change is called directly so that the lists belonging to type 1 are set up
        // before the reason and the element are chosen.
        f->ComboBox2Change(1);
        c<QComboBox>(f, "ComboBox4")->setCurrentIndex(2);
        c<QComboBox>(f, "ComboBox1")->setCurrentIndex(3);
        f->SpeedButton3Click();
        QCOMPARE(dialogs->texts(), QStringList());
        // Type 1 stores "I"; ComboBox4 at index 2 stores reason 2 and ComboBox1 at index 3 stores
        // element 3, which gives "I2/3".
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT teklif_turu || neden || '/' || azami_sure_unsuru"
                                               " FROM belvokogr.taskerlik WHERE gonderildi_tarihi::date = current_date"))
                     .toString(),
                 QStringLiteral("I2/3"));
    }

    // A stored note is read-only and stored again with each sending; an error status offers
    // the resend.
    void transcriptResend()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(QStringLiteral("38000000270"), Elif, QStringLiteral("2")));
        auto *memo2 = c<QPlainTextEdit>(f, "Memo2");
        // A note stored earlier fills the memo and locks it, and its English copy fills Memo3.
        QCOMPARE(memo2->toPlainText(), QStringLiteral("İzinli sayılmıştır."));
        QVERIFY(!memo2->isEnabled());
        QCOMPARE(c<QPlainTextEdit>(f, "Memo3")->toPlainText(), QStringLiteral("On leave."));
        auto *status = c<QLabel>(f, "Label29");
        // A status starting with " HATA" shows as the stored text in bold red, and it enables the
        // resend button with the resend caption.
        QCOMPARE(status->text(), QStringLiteral(" HATA 12 Not bilgisi eksik"));
        QVERIFY(status->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY(status->font().bold());
        QCOMPARE(status->width(), 855);
        auto *send = c<QToolButton>(f, "SpeedButton5");
        QVERIFY(send->isEnabled());
        QCOMPARE(send->text(), QStringLiteral("TRANSKRİPTİ TEKRAR GÖNDER"));
        f->show();
        c<QTabWidget>(f, "PageControl1")->setCurrentIndex(3);
        // Sending stores the note again with the user from the arguments and sets the transcript
        // status back to null, which queues it.
        QTest::mouseClick(send, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { Elif + " Nolu öğrencinin Transkripti Kedruna Gönderilmiştir... ." });
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT kullanici FROM dorx1.transaciklama WHERE ogrno = '%1'").arg(Elif)).toString(),
                 QStringLiteral("TMEMUR"));
        QVERIFY(TestDb::scalar(QStringLiteral("SELECT aciklama FROM dorx1.transogrenci WHERE ogrno = '%1'").arg(Elif)).isNull());
    }

    // A note typed here (Enter types a blank) is stored before the transcript is queued.
    void transcriptNoteAndQueue()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(KeremTc, Kerem, QStringLiteral("1")));
        f->show();
        c<QTabWidget>(f, "PageControl1")->setCurrentIndex(3);
        auto *memo2 = c<QPlainTextEdit>(f, "Memo2");
        QVERIFY(memo2->isEnabled() && memo2->isVisible());
        memo2->setFocus();
        // Return in the note types a space and not a line break, so the stored note stays on one
        // line.
        QTest::keyClicks(memo2, QStringLiteral("Ek not"));
        QTest::keyClick(memo2, Qt::Key_Return);
        QTest::keyClicks(memo2, QStringLiteral("ikinci"));
        QCOMPARE(memo2->toPlainText(), QStringLiteral("Ek not ikinci"));
        c<QPlainTextEdit>(f, "Memo3")->setPlainText(QStringLiteral("Extra note"));
        // An error status is set first, so the check below proves that the sending clears it to
        // null.
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE dorx1.transogrenci SET aciklama = ' HATA 3' WHERE ogrno = '%1'").arg(Kerem)));
        f->SpeedButton5Click();
        QCOMPARE(dialogs->texts(), QStringList { Kerem + " Nolu öğrencinin Transkripti Kedruna Gönderilmiştir... ." });
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT aciklama || '|' || aciklamaeng FROM dorx1.transaciklama WHERE ogrno = '%1'").arg(Kerem)).toString(),
                 QStringLiteral("Ek not ikinci|Extra note"));
        QVERIFY(!memo2->isEnabled());
        QVERIFY(TestDb::scalar(QStringLiteral("SELECT aciklama FROM dorx1.transogrenci WHERE ogrno = '%1'").arg(Kerem)).isNull());

        // A student with a record at the service but no sending yet gets a status row.
        dialogs->clear();
        // This student has a record at the service but no status row, so sending creates one with
        // a null status.
        auto g = start(args(QStringLiteral("38000000416"), Tuna, QStringLiteral("1")));
        QVERIFY(c<QToolButton>(g, "SpeedButton5")->isEnabled());
        g->SpeedButton5Click();
        QCOMPARE(dialogs->texts(), QStringList { Tuna + " Nolu öğrencinin Transkripti Kedruna Gönderilmiştir... ." });
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM dorx1.transogrenci WHERE ogrno = '%1' AND aciklama IS NULL").arg(Tuna)), 1);
    }

    // No record at the service: the notice, and the sending is refused.
    void transcriptRefused()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(QStringLiteral("38000000584"), Baris, QStringLiteral("1")));
        auto *notice = c<QLabel>(f, "Label27");
        QCOMPARE(notice->text(), QStringLiteral("ÖĞRENCİNİN TRANSKRİPT BİLGİLERİ KEDRUNDA YOKTUR.. TRANSKRİPT GÖNDERİLEBLİR.."));
        // Without a record at the service the notice moves to 280, 340 and the note and the status
        // are hidden.
        QCOMPARE(notice->pos(), QPoint(280, 340));
        QVERIFY(c<QPlainTextEdit>(f, "Memo2")->isHidden());
        QVERIFY(c<QLabel>(f, "Label29")->isHidden());
        QVERIFY(c<QToolButton>(f, "SpeedButton5")->isEnabled());
        // The button is enabled, but the handler refuses because the service has no record of the
        // student, and no status row is written.
        f->SpeedButton5Click();
        QCOMPARE(dialogs->texts(), QStringList { Baris + " Numaralı Öğrencinin Kedrunda Kaydı Yoktur. Önce Kedruna Bilgilerini Gönderin, Daha Sonra Transkriptini Gönderin..." });
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM dorx1.transogrenci WHERE ogrno = '%1'").arg(Baris)), 0);
    }

    // The poll re-reads the status: the sending animation, success and error.
    void poll()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(KeremTc, Kerem, QStringLiteral("1")));
        auto *status = c<QLabel>(f, "Label29");
        auto *send = c<QToolButton>(f, "SpeedButton5");
        auto setStatus = [](const QString &value) {
            // The value goes into the SQL as given, so callers quote text themselves and pass NULL
            // bare.
            return TestDb::exec(QStringLiteral("UPDATE dorx1.transogrenci SET aciklama = %1 WHERE ogrno = '%2'")
                                    .arg(value, Kerem));
        };
        QVERIFY(setStatus(QStringLiteral("NULL")));
        // At 10:00:02 the second does not end in 1, so the status is not read and the earlier text
        // stays.
        f->pollAt(QTime(10, 0, 2)); // waits for a second ending in 1
        QCOMPARE(status->text(), QStringLiteral("Transkript Başarılı Bir Şekilde Gönderilmiştir..."));
        // At :11 a null status is read and shown as sending again with one dot; the polls at :12
        // and :20 lengthen the dots.
        f->pollAt(QTime(10, 0, 11));
        QCOMPARE(status->text(), QStringLiteral("Transkript Tekrar Gönderiliyor."));
        QVERIFY(status->styleSheet().contains(QStringLiteral("#000000")));
        f->pollAt(QTime(10, 0, 12));
        QCOMPARE(status->text(), QStringLiteral("Transkript Tekrar Gönderiliyor.."));
        f->pollAt(QTime(10, 0, 20));
        QCOMPARE(status->text(), QStringLiteral("Transkript Tekrar Gönderiliyor...."));
        QVERIFY(setStatus(QStringLiteral("'Created'")));
        // A "Created" status turns the text to success in green and disables the send button.
        f->pollAt(QTime(10, 0, 30));
        QCOMPARE(status->text(), QStringLiteral("Transkript Başarılı Bir Şekilde Gönderilmiştir...."));
        QVERIFY(status->styleSheet().contains(QStringLiteral("#008000")));
        QVERIFY(!send->isEnabled());
        // An error status is shown in red as stored, and the resend button comes back.
        QVERIFY(setStatus(QStringLiteral("' HATA 9 Kimlik uyuşmuyor'")));
        f->pollAt(QTime(10, 0, 35));
        QCOMPARE(status->text(), QStringLiteral(" HATA 9 Kimlik uyuşmuyor"));
        QVERIFY(status->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY(send->isEnabled());
        QCOMPARE(send->text(), QStringLiteral("TRANSKRİPTİ TEKRAR GÖNDER"));
        QCOMPARE(dialogs->texts(), QStringList());
    }

    // Saving a leave calls the routine with the dates as the fields show them; the list shows
    // 2023, term 1 only; the fields are cleared after a save and kept after a refusal.
    void leaves()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(QStringLiteral("38000000270"), Elif, QStringLiteral("2")));
        // The fixture's one leave of 2023, term 1, plus the appended new row.
        QCOMPARE(f->IZINLER->recordCount(), 2); // one leave of 2023/1 and the new row
        auto *from = c<QDateEdit>(f, "DateEdit1");
        auto *to = c<QDateEdit>(f, "DateEdit2");
        auto *note = c<QPlainTextEdit>(f, "Memo4");
        // The date box starts with no date, so dateEditText gives an empty string.
        QCOMPARE(dateEditText(from), QString());

        from->setDate(QDate(2023, 10, 20));
        to->setDate(QDate(2023, 10, 15));
        note->setPlainText(QStringLiteral("Konferans"));
        // An end date before the start date is refused and every field keeps what was typed.
        f->SpeedButton6Click();
        QCOMPARE(dialogs->texts(), QStringList { "Bitiş tarihi başlama tarihinden önce olamaz." });
        QCOMPARE(dateEditText(from), QStringLiteral("20.10.2023"));
        QCOMPARE(note->toPlainText(), QStringLiteral("Konferans"));

        dialogs->clear();
        to->setDate(QDate(2023, 10, 27));
        f->SpeedButton6Click();
        QCOMPARE(dialogs->texts(), QStringList());
        QSqlQuery q(TestDb::admin());
        QVERIFY(q.exec(QStringLiteral("SELECT yil, donem, adi, soyadi, tcno, kullanici, aciklama, baslamatarihi::date,"
                                      " bitistarihi::date FROM belvokogr.tizin WHERE ogrno = '%1' AND aciklama = 'Konferans'").arg(Elif)));
        QVERIFY(q.next());
        // The dates lie in 2023, term 1, so the year and the term joined give "20231".
        QCOMPARE(q.value(0).toString() + q.value(1).toString(), QStringLiteral("20231"));
        QCOMPARE(q.value(2).toString() + q.value(3).toString(), QStringLiteral("ELİFÇAĞLAR"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("38000000270"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("TMEMUR"));
        QCOMPARE(q.value(7).toDate(), QDate(2023, 10, 20));
        QCOMPARE(q.value(8).toDate(), QDate(2023, 10, 27));
        // After a save the list is read again without the new row, and every field is cleared.
        QCOMPARE(f->IZINLER->recordCount(), 2); // two leaves, the new row dropped
        QCOMPARE(dateEditText(from), QString());
        QCOMPARE(dateEditText(to), QString());
        QCOMPARE(note->toPlainText(), QString());

        // A leave of another term is recorded but not listed; a second press right away
        // sends empty dates, which the routine refuses.
        from->setDate(QDate(2024, 3, 4));
        to->setDate(QDate(2024, 3, 8));
        f->SpeedButton6Click();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM belvokogr.tizin WHERE ogrno = '%1' AND yil = '2023' AND donem = '2'").arg(Elif)), 2);
        QCOMPARE(f->IZINLER->recordCount(), 2);
        // The fields were cleared by the save, so this press sends empty dates and the routine's
        // own refusal is shown.
        f->SpeedButton6Click();
        QCOMPARE(dialogs->texts(), QStringList { "Başlama tarihi \"\" geçerli bir tarih değildir (gg.aa.yyyy)." });

        // The save button takes no focus: a date still being typed is read as the box shows
        // it, half a date refused before anything is sent.
        dialogs->clear();
        const QString all = QStringLiteral("SELECT count(*) FROM belvokogr.tizin WHERE ogrno = '%1'").arg(Elif);
        const int before = count(all);
        from->setDate(QDate(2023, 11, 1));
        to->setFocus();
        // Only day and month are typed into the end box; click() takes no focus from it, so the
        // save reads the half date as the box shows it.
        QTest::keyClicks(to, QStringLiteral("05.11"));
        c<QToolButton>(f, "SpeedButton6")->click();
        QCOMPARE(dialogs->texts(), QStringList { "'05.11' geçerli bir tarih değildir." });
        // The half date is refused before anything reaches the database.
        QCOMPARE(count(all), before);
    }

    // A row typed into the grid's new row is stored for the student in 2023, term 1; a new
    // row left untouched is dropped.
    void leaveGrid()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = start(args(QStringLiteral("38000000270"), Elif, QStringLiteral("2")));
        f->show();
        auto *grid = c<QTableView>(f, "DBAdvGrid1");
        QCOMPARE(f->IZINLER->recordCount(), 2);
        // Moving to row 0 drops the untouched new row from the list, and the table keeps only its
        // fixture rows.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QCOMPARE(f->IZINLER->recordCount(), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM belvokogr.tizin")), 2);

        auto g = start(args(QStringLiteral("38000000270"), Elif, QStringLiteral("2")));
        g->show();
        auto *grid2 = c<QTableView>(g, "DBAdvGrid1");
        const int column = g->IZINLER->fieldIndex(QStringLiteral("ACIKLAMA"));
        // Setting the note on the new row and then leaving it posts the row, which is stored for
        // the student under 2023, term 1.
        QVERIFY(grid2->model()->setData(grid2->model()->index(1, column), QStringLiteral("Elle girildi")));
        grid2->setCurrentIndex(grid2->model()->index(0, 0));
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT ogrno || '/' || yil || '/' || donem FROM belvokogr.tizin"
                                               " WHERE aciklama = 'Elle girildi'")).toString(),
                 Elif + QStringLiteral("/2023/1"));
        QCOMPARE(g->IZINLER->recordCount(), 2);
    }

    // The leave grid's date cells are typed as the date boxes are: Tab goes to the next cell,
    // Down to the next row, which posts the row; no key steps a day or an hour.
    void leaveGridDatesTyped()
    {
        ui::ScriptedDialogsScope dialogs;
        // A second leave for 2023, term 1, so the grid has two stored rows plus the new one.
        QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO belvokogr.tizin (ogrno, yil, donem, aciklama) "
                                            "VALUES ('%1', '2023', '1', 'İkinci')").arg(Elif)));
        auto f = start(args(QStringLiteral("38000000270"), Elif, QStringLiteral("2")));
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        auto *grid = c<QTableView>(f, "DBAdvGrid1");
        QCOMPARE(f->IZINLER->recordCount(), 3); // two leaves and the new row
        const int from = f->IZINLER->fieldIndex(QStringLiteral("BASLAMATARIHI"));
        const int to = f->IZINLER->fieldIndex(QStringLiteral("BITISTARIHI"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, from));
        QCOMPARE(f->IZINLER->recordCount(), 2); // the new row left untouched is dropped
        // The row's ROWID is kept to read the same row back once it has been posted.
        const QString rowid = f->IZINLER->value(0, QStringLiteral("ROWID")).toString();
        // The first key opens the cell's editor and goes into it; the rest go where the focus is.
        QTest::keyClicks(grid, "0");
        auto *cell = grid->viewport()->findChild<ui::DateCellBox *>();
        QVERIFY(cell);
        QCOMPARE(QApplication::focusWidget(), cell->edit());
        // With the "0" typed before, the cell holds "03.10.2023 0900", stored as 3 October 2023 at
        // 09:00.
        QTest::keyClicks(QApplication::focusWidget(), "3.10.2023 0900");
        // Tab moves to the next cell and opens its own editor, which takes the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, to));
        cell = qobject_cast<ui::DateCellBox *>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(cell);
        QCOMPARE(QApplication::focusWidget(), cell->edit());
        QTest::keyClicks(QApplication::focusWidget(), "06.10.2023");
        // Down posts the row and makes row 1 current; the end date typed without a time is stored
        // at midnight.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT concat_ws('|', baslamatarihi, bitistarihi) FROM belvokogr.tizin "
                                               "WHERE rowid = ") + rowid).toString(),
                 QStringLiteral("2023-10-03 09:00:00|2023-10-06 00:00:00"));
    }

    // Mode "1,01": the 17 values reach the routine in order; the student's record changes;
    // the message; the program ends after the leave step.
    void identityMode()
    {
        // The real procedure is renamed and replaced by one that logs its 17 arguments and then
        // calls the renamed one, so both the order of the arguments and their effect are checked.
        // A PL/pgSQL function runs with its caller's rights by default, which is why the program's
        // account gets INSERT on the log table.
        QVERIFY(TestDb::exec(QStringLiteral(
            "CREATE TABLE belvokogr.kimlik_log (args text[]);"
            "GRANT INSERT ON belvokogr.kimlik_log TO kedrx;"
            "ALTER FUNCTION belvokogr.osymkimlikguncelle(text,text,text,text,text,text,text,text,date,"
            "numeric,text,text,text,numeric,numeric,numeric,text) RENAME TO osymkimlikguncelle_asil;"
            "CREATE FUNCTION belvokogr.osymkimlikguncelle(a1 text, a2 text, a3 text, a4 text, a5 text,"
            " a6 text, a7 text, a8 text, a9 date, a10 numeric, a11 text, a12 text, a13 text, a14 numeric,"
            " a15 numeric, a16 numeric, a17 text) RETURNS void LANGUAGE plpgsql AS $$ BEGIN"
            " INSERT INTO belvokogr.kimlik_log VALUES (ARRAY[a1, a2, a3, a4, a5, a6, a7, a8, a9::text,"
            " a10::text, a11, a12, a13, a14::text, a15::text, a16::text, a17]);"
            " PERFORM belvokogr.osymkimlikguncelle_asil(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11,"
            " a12, a13, a14, a15, a16, a17); END $$;")));
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        QSignalSpy ended(f.get(), &TForm1::programEnded);
        // A single-digit month is passed, to check how the birth date is sent to the register.
        f->FormCreate(args(KeremTc, Kerem, QStringLiteral("1"), QStringLiteral("1,01"),
                           QStringLiteral("14.3.2002")),
                      m_password);
        QCOMPARE(dialogs->texts(), QStringList { IdentityUpdated });
        QCOMPARE(ended.size(), 1);
        QVERIFY(f->isEnding());
        QVERIFY(f->IZINLER->isActive());
        // array_to_string writes "~" for any null argument, so a missing value would show in the
        // expected string.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT array_to_string(args, '|', '~') FROM belvokogr.kimlik_log")).toString(),
                 QStringLiteral("2103019101|Kavaklıdere|112|41|87|HÜSEYİN|GÜLŞEN|ÇANKAYA|2002-03-14|6|Erkek|"
                                "Kızılay Mah. Atatürk Bulvarı No: 27/4 Çankaya|TMEMUR|1|6|1|0"));
        QSqlQuery q(TestDb::admin());
        QVERIFY(q.exec(QStringLiteral("SELECT mahkoy, cilt, hane, sayfa, adres1, adresilkod, adresilce, cinsiyeti"
                                      " FROM belvokogr.togrenci WHERE ogrno = '%1'").arg(Kerem)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Kavaklıdere"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("Kızılay Mah. Atatürk Bulvarı No: 27/4 Çankaya"));
        QCOMPARE(q.value(5).toInt(), 6);
        QCOMPARE(q.value(6).toString(), QStringLiteral("ÇANKAYA"));
        QCOMPARE(q.value(7).toInt(), 1);
        const auto call = m_stub.lastCall(QStringLiteral("GetKimlik"));
        QVERIFY(call);
        // The day, the month and the year are sent as typed, not padded with zeros, so joined
        // again they rebuild "14.3.2002".
        QCOMPARE(call->arguments.value("gun") + "." + call->arguments.value("ay") + "." + call->arguments.value("yil"),
                 QStringLiteral("14.3.2002"));
        QCOMPARE(call->arguments.value("kullanici"), QStringLiteral("kimlik-kullanici"));
        QCOMPARE(call->arguments.value("sifre"), m_registerPassword);
        QCOMPARE(call->arguments.value("clientIp"), QString());
        // The address service is called once, after the identity service.
        QCOMPARE(m_stub.callCount(QStringLiteral("GetAdres")), 1);
    }

    void identityFailures_data()
    {
        QTest::addColumn<QString>("tc");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("message");
        // A person not in the register gives no identity message at all, and the row still ends
        // the program.
        QTest::newRow("not in the register") << "38000000898" << Kerem << "";
        QTest::newRow("no address") << "38000000966" << Kerem
                                    << IdentityFailed + ": nüfus kaydının adres bilgisi boş.";
        QTest::newRow("province code") << "38000001574" << Kerem
                                       << IdentityFailed + ": il kodu 'A42' bir tam sayı değil.";
        QTest::newRow("birth date") << "38000001642" << Kerem
                                    << IdentityFailed + ": doğum tarihi '31.02.2001' geçerli bir tarih değil.";
        QTest::newRow("fault") << "38000001024" << Kerem
                               << IdentityFailed + " (GetAdres): servis hata bildirdi: Kedrun servisinde beklenmeyen hata: veritabanı bağlantısı yok.";
        // The procedure's own error for an unknown student number comes after the common prefix.
        QTest::newRow("procedure") << KeremTc << "2103019999"
                                   << IdentityFailed + ": Öğrenci bulunamadı: 2103019999";
        QTest::newRow("too large") << KeremTc << Kerem
                                   << IdentityFailed + " (GetAdres): servisin yanıtı 256 bayt sınırını aştığı için okunmadı.";
    }

    // Each failure of the identity step: one message (none for a person not found), nothing
    // written, and the program still ends.
    void identityFailures()
    {
        QFETCH(QString, tc);
        QFETCH(QString, ogrno);
        QFETCH(QString, message);
        // The fingerprint is taken before the start-up, so any change to the row by a failing step
        // shows up.
        const QString before = studentRow(Kerem);
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("too large"))
            f->settings.maxAnswerBytes = 256;
        QSignalSpy ended(f.get(), &TForm1::programEnded);
        f->FormCreate(args(tc, ogrno, QStringLiteral("1"), QStringLiteral("1,01"), QStringLiteral("01.02.2000")),
                      m_password);
        QStringList identity;
        // Only the identity step's messages are kept, since the other steps may show their own
        // messages for these identity numbers.
        for (const QString &t : dialogs->texts()) {
            if (t.startsWith(IdentityFailed) || t == IdentityUpdated)
                identity.append(t);
        }
        QCOMPARE(identity, message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(studentRow(Kerem), before);
        // Every failure of the identity step still ends the program once, after the leave step has
        // run.
        QCOMPARE(ended.size(), 1);
        QVERIFY(f->IZINLER->isActive());
    }

    // A birth-date argument that is no date: a message; the program stays open, nothing more.
    void identityBadBirthDate()
    {
        ui::ScriptedDialogsScope dialogs;
        auto f = makeForm(m_stub);
        QSignalSpy ended(f.get(), &TForm1::programEnded);
        f->FormCreate(args(KeremTc, Kerem, QStringLiteral("1"), QStringLiteral("1,01"), QStringLiteral("31.02.2002")),
                      m_password);
        // An impossible birth date stops the start-up with the argument's message before the leave
        // step and before any register call, and the program does not end.
        QCOMPARE(dialogs->texts(), QStringList { "Doğum tarihi '31.02.2002' gün.ay.yıl biçiminde geçerli bir tarih değildir (8. argüman)." });
        QCOMPARE(ended.size(), 0);
        QVERIFY(!f->IZINLER->isActive());
        QCOMPARE(m_stub.callCount(QStringLiteral("GetAdres")), 0);
    }
};

// Creates the QApplication that the widget tests need, and runs every private slot.
QTEST_MAIN(tst_Kedrun)
#include "tst_kedrun.moc"
