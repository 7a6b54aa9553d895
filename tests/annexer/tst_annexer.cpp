/*
 * Runs the annexer window TForm1 against a test database and checks what it would preview or
 * print, without any real preview window or printer. initTestCase installs report handlers that
 * collect preview models into m_previews and print-job documents into m_printed, and records each
 * print-job request in m_jobs. Each test logs on through a scripted prompter and reads dialog
 * texts from a ui::ScriptedDialogsScope. It then drives the form through tekli for one number or
 * toplu for a batch date, and compares named page items by their text. cleanup resets the working
 * directory, the printer answer and the "Annexer" settings group after every test.
 */
#include "main.h"

#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "Output.h"
#include "PageModel.h"
#include "PrintJob.h"
#include "ProcessLauncher.h"
#include "ReportModel.h"
#include "Session.h"
#include "Settings.h"
#include "TestDb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace annexer;
using testsupport::TestDb;

namespace {

// Notice expected before the preview for a student who has a course passed under Erasmus. It is
// compared against the scripted dialog texts, both alone and after the batch count.
const QString Erasmus = QStringLiteral("! Erasmus Başarılı Dersi Var !");
// The only dialog text expected when a number yields no diploma, whether the student is unknown,
// ungraduated, quoted or empty.
const QString DiplomaYok = QStringLiteral("Öğrencinin Henüz Diploması Çıkmamış");

// Keeps every document a batch prints; the printer "dialog" is answered by `accept`.
struct RecordingJob : report::PrintJob
{
    // Not owned: the job handler passes &m_printed, so the vector outlives every job made during a
    // test.
    QVector<report::PageModel> *documents;
    explicit RecordingJob(QVector<report::PageModel> *d) : documents(d) { }
    // Each document of the batch is kept in order, and returning true lets the batch go on to the
    // next student.
    bool add(const report::PageModel &m) override
    {
        documents->append(m);
        return true;
    }
    // Nothing is buffered, so finishing always succeeds.
    bool finish() override { return true; }
};

QString text(const report::Page &page, const QString &name)
{
    const report::PageItem *i = page.find(name);
    return i ? i->text : QStringLiteral("<none>");
}

// Texts of every item with this name, in page order. statementKinds joins them with '|', so
// "Harf=85|90|||" means five items whose last three are empty.
QStringList column(const report::Page &page, const QString &name)
{
    QStringList out;
    for (const report::PageItem *i : page.findAll(name))
        out.append(i->text);
    return out;
}

// Returns an empty string when the tool cannot start, runs longer than 60 seconds or exits
// non-zero. The callers' contains checks then fail and print the empty output.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The collectors are filled by the handlers installed in initTestCase and cleared by the helpers
// before each action, so each check sees only the action that preceded it.
class tst_Annexer : public QObject
{
    Q_OBJECT

    QVector<report::PageModel> m_previews;
    // Filled by RecordingJob, one PageModel per student printed in a batch.
    QVector<report::PageModel> m_printed;
    // One entry per print-job request: whether the printer dialog was asked for, and the duplex
    // mode taken from the setup model.
    QList<std::pair<bool, report::Duplex>> m_jobs; // dialog asked, duplex preset
    // When false, the job handler returns no job, which stands for a cancelled printer dialog.
    // cleanup sets it back to true.
    bool m_acceptPrinter = true;
    // versionChangeUpdates moves into a temporary directory, and cleanup returns here so later
    // tests do not run inside a deleted directory.
    QString m_startDir;

    // The prompter fills the user, the typed password and the test database alias and accepts.
    // Success is then read from the session itself, not from the prompt.
    bool logon(TForm1 &f, const QString &user, const QString &typed)
    {
        f.ol()->setPrompter([user, typed](QString &u, QString &p, QString &a) {
            u = user;
            p = typed;
            a = TestDb::alias();
            return true;
        });
        f.show();
        f.SpeedButton3Click();
        return f.OracleSession1()->isConnected();
    }

    // One single print of `ogrno`; the preview's model, or an empty one when none opened.
    report::PageModel tekli(TForm1 &f, const QString &ogrno)
    {
        // Cleared first so that the first preview is the one this click produced. With no preview,
        // the empty PageModel has no pages for the caller to compare.
        m_previews.clear();
        f.Edit1()->setText(ogrno);
        QTest::mouseClick(f.SpeedButton4(), Qt::LeftButton);
        return m_previews.isEmpty() ? report::PageModel() : m_previews.first();
    }

    // Empties every collector and the scripted dialogs, sets the batch date and starts the batch.
    // It returns only the dialog texts of this run, in the order shown.
    QStringList toplu(TForm1 &f, const QDate &date, ui::ScriptedDialogs &d)
    {
        m_printed.clear();
        m_previews.clear();
        m_jobs.clear();
        d.clear();
        f.zaman()->setDate(date);
        QTest::mouseClick(f.SpeedButton6(), Qt::LeftButton);
        return d.texts();
    }

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        sys::userSettings()->remove(QStringLiteral("Annexer"));
        // An empty result from TestDb::create fails the whole suite here, before any form is
        // built.
        QVERIFY(!TestDb::create().isEmpty());
        m_startDir = QDir::currentPath();
        // Previews are only collected, so a single print opens no window and the test reads the
        // model directly.
        report::setPreviewHandler([this](const report::PageModel &m, QWidget *) { m_previews.append(m); });
        // Any document sent by the direct print path warns and reports failure. Batch output is
        // expected to arrive only through print jobs.
        report::setPrintHandler([](const report::PageModel &, bool, QWidget *) {
            qWarning("a supplement went to the printer without a print job");
            return false;
        });
        report::setPrintJobHandler([this](const report::PageModel &setup, bool dialog, QWidget *)
                                       -> std::unique_ptr<report::PrintJob> {
            // Recorded before the accept check, so a cancelled printer dialog still counts as one
            // request. batch relies on this when it expects one job and nothing printed.
            m_jobs.append({dialog, setup.duplex});
            if (!m_acceptPrinter)
                return nullptr;
            return std::make_unique<RecordingJob>(&m_printed);
        });
    }

    // Handlers are reset to null so no later code reaches this fixture's members.
    void cleanupTestCase()
    {
        report::setPreviewHandler(nullptr);
        report::setPrintHandler(nullptr);
        report::setPrintJobHandler(nullptr);
        sys::userSettings()->remove(QStringLiteral("Annexer"));
    }

    // Runs after every test, so a test that fails midway still leaves the next one in the starting
    // directory, with printing accepted and no "Annexer" settings.
    void cleanup()
    {
        QDir::setCurrent(m_startDir);
        m_acceptPrinter = true;
        sys::userSettings()->remove(QStringLiteral("Annexer"));
    }

    // Before logon the date, batch button and note are disabled. A cancelled logon leaves them so
    // and shows nothing, while a good logon enables all three.
    void logonEnablesTheBatch()
    {
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Dazevud Ek Belgesi"));
        QCOMPARE(f.versiyon()->text(), QStringLiteral("1.026"));
        QVERIFY(!f.zaman()->isEnabled());
        QVERIFY(!f.SpeedButton6()->isEnabled());
        QVERIFY(!f.Memo1()->isEnabled());

        // A cancelled logon: no version check, nothing enabled.
        f.ol()->setPrompter([](QString &, QString &, QString &) { return false; });
        // The prompter returns false, so the logon is abandoned before any connection or version
        // check.
        f.show();
        f.SpeedButton3Click();
        QVERIFY(d->shown.isEmpty());
        QVERIFY(!f.SpeedButton6()->isEnabled());

        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        QVERIFY(d->shown.isEmpty()); // the version is current
        QVERIFY(f.zaman()->isEnabled());
        QVERIFY(f.SpeedButton6()->isEnabled());
        QVERIFY(f.Memo1()->isEnabled());
        // After a good logon the session keeps no password.
        QVERIFY(f.OracleSession1()->logonPassword().isEmpty());
        // The batch query's "us" variable carries the user name. It is compared upper-cased, so
        // the check holds whatever case the form stores.
        QCOMPARE(f.Toplu_yaz().variable(QStringLiteral("us")).toString().toUpper(),
                 QStringLiteral("TMEMUR"));

        // Clicking logon again while connected only reports the existing connection.
        f.SpeedButton3Click();
        QCOMPARE(d->texts(), QStringList{QStringLiteral("Sisteme bağlısınız")});

        // Enter in the number box prints nothing, Esc does not close the window.
        m_previews.clear();
        f.Edit1()->setText(QStringLiteral("2003010102"));
        // Neither key is expected to act: Enter prints nothing for the typed number, and Escape
        // leaves the window open.
        QTest::keyClick(f.Edit1(), Qt::Key_Return);
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(m_previews.isEmpty());
        QVERIFY(f.isVisible());
    }

    // Raises the stored version above the form's 1.026 and stores a program blob. Logon must then
    // announce the update, write the new program beside the current one and start one process. It
    // must also request termination and leave the batch disabled.
    void versionChangeUpdates()
    {
        QTemporaryDir dir;
        // The new program file is written into the current directory, so a temporary directory
        // keeps it out of the build tree.
        QDir::setCurrent(dir.path());
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.version SET versiyon = '1.027' WHERE programid = 12;"
            "UPDATE belvokogr.verprog SET prog = '\\x7f454c46'::bytea WHERE programid = 12")));
        // install takes ownership through the unique_ptr, and the raw pointer is only read before
        // install(nullptr) removes the launcher.
        auto *launcher = new sys::RecordingLauncher;
        sys::ProcessLauncher::install(std::unique_ptr<sys::ProcessLauncher>(launcher));
        // Cleared so that a request left by earlier code cannot satisfy the terminateRequested
        // check below.
        shell::resetTerminateRequest();
        ui::ScriptedDialogsScope d;
        {
            TForm1 f;
            QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
            QCOMPARE(d->texts(), QStringList{QStringLiteral(
                "! Versiyon değişikliği vardır. Tamam Tuşuna bastıktan sonra program kendini "
                "yenileyecektir. !")});
            QCOMPARE(launcher->starts.size(), 1);
            const QString own = launcher->starts.first().arguments.first();
            // Three arguments are expected: the running program's name, the same name with 'y'
            // appended (the file written above), and the name again.
            QCOMPARE(launcher->starts.first().arguments, QStringList({own, own + u'y', own}));
            QVERIFY(QFile::exists(dir.filePath(own + u'y')));
            QVERIFY(shell::terminateRequested());
            QVERIFY(!f.SpeedButton6()->isEnabled()); // the program is ending
        }
        sys::ProcessLauncher::install(nullptr);
        shell::resetTerminateRequest();
        // Restores the version and clears the blob, so later tests log on without being asked to
        // update.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.version SET versiyon = '1.026' WHERE programid = 12;"
            "UPDATE belvokogr.verprog SET prog = NULL WHERE programid = 12")));
    }

    // 354 characters plus two typed keys give 356 characters with the counter label at "355". The
    // third key is refused, disables the note and moves the label to "356". tusSayisi still counts
    // three keys.
    void noteTakesKeysUpTo356()
    {
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        f.Memo1()->setPlainText(QString(354, u'ğ'));
        f.Memo1()->moveCursor(QTextCursor::End);
        f.Memo1()->setFocus();
        QTest::keyClicks(f.Memo1(), QStringLiteral("ab"));
        QCOMPARE(f.Memo1()->toPlainText().size(), 356);
        QCOMPARE(f.Label4()->text(), QStringLiteral("355"));
        QVERIFY(f.Memo1()->isEnabled());
        QTest::keyClick(f.Memo1(), Qt::Key_A);
        QCOMPARE(f.Memo1()->toPlainText().size(), 356); // refused, and the note is disabled
        QVERIFY(!f.Memo1()->isEnabled());
        QCOMPARE(f.Label4()->text(), QStringLiteral("356"));
        QCOMPARE(f.tusSayisi(), 3);

        // The clear button empties the note, enables it again and resets the label and the key
        // counter.
        QTest::mouseClick(f.SpeedButton7(), Qt::LeftButton);
        QVERIFY(f.Memo1()->toPlainText().isEmpty());
        QVERIFY(f.Memo1()->isEnabled());
        QVERIFY(f.Label4()->text().isEmpty());
        QCOMPARE(f.tusSayisi(), 0);
        QVERIFY(d->shown.isEmpty());
    }

    void singlePrint()
    {
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        // This student has an Erasmus course and a penalty; each check below covers one printed
        // field of a two-page, landscape A3, short-edge duplex statement.
        const report::PageModel m = tekli(f, QStringLiteral("2003010101"));
        // The Erasmus notice comes before the preview; nothing else is said.
        QCOMPARE(d->texts(), QStringList{Erasmus});
        QCOMPARE(m.pages.size(), 2);
        QCOMPARE(m.size, report::PageSize::A3);
        QVERIFY(m.landscape);
        QCOMPARE(m.duplex, report::Duplex::ShortEdge);
        // All three courses fit, so no row is omitted and no overflow message appears.
        QCOMPARE(m.omittedRows, 0);

        const report::Page &p1 = m.pages.at(0);
        QCOMPARE(text(p1, QStringLiteral("DiplomaNo")), QStringLiteral("2025-0301-011"));
        QCOMPARE(text(p1, QStringLiteral("MezTar")), QStringLiteral("10/07/2025")); // record closing
        QCOMPARE(text(p1, QStringLiteral("Soyadi")), QStringLiteral("ÖZTÜRK"));
        QCOMPARE(text(p1, QStringLiteral("Adi")), QStringLiteral("AHMET CAN"));
        QCOMPARE(text(p1, QStringLiteral("DogTar")), QStringLiteral("İZMİR, 04/03/2002"));
        QCOMPARE(text(p1, QStringLiteral("OgrNo")), QStringLiteral("2003010101"));
        QCOMPARE(text(p1, QStringLiteral("Bolum")), QStringLiteral("Bilgisayar Mühendisliği, Lisans Derecesi"));
        QCOMPARE(text(p1, QStringLiteral("BolumIng")), QStringLiteral("Computer Engineering, First Cycle"));
        // The fixed department texts appear only when the OzelOgrenciNo setting names this
        // student, and cleanup removed that setting.
        QVERIFY(!p1.find(QStringLiteral("BolumSabit")));
        QCOMPARE(text(p1, QStringLiteral("Dil")), QStringLiteral("Turkish"));
        QCOMPARE(text(p1, QStringLiteral("Diploma")), QStringLiteral("First Cycle (Bachelor's) Degree"));
        QCOMPARE(text(p1, QStringLiteral("Kosul")), QStringLiteral("Design and analyse software systems."));

        const report::Page &p2 = m.pages.at(1);
        QCOMPARE(column(p2, QStringLiteral("Donem")), QStringList({"1", "2"}));
        QCOMPARE(column(p2, QStringLiteral("DersNo")), QStringList({"0391001", "0391002", "0391003"}));
        QCOMPARE(column(p2, QStringLiteral("DersAdi")),
                 QStringList({"ALGORITHMS", "DATA MINING", "SOFTWARE ENGINEERING ABROAD*"}));
        QCOMPARE(column(p2, QStringLiteral("DersTuru")), QStringList({"Required", "Elective", "Required"}));
        QCOMPARE(column(p2, QStringLiteral("Kredi")), QStringList({"4", "4", "3"}));
        QCOMPARE(column(p2, QStringLiteral("Harf")), QStringList({"AA", "BB", "BA"}));
        // The course passed abroad (status 11) counts in the credit total: 4 + 4 + 3.
        QCOMPARE(text(p2, QStringLiteral("Krd")), QStringLiteral("11"));
        QCOMPARE(text(p2, QStringLiteral("Ort")), QStringLiteral("3.50 out of 4.0"));
        // A penalty takes the honour away.
        QCOMPARE(text(p2, QStringLiteral("Derece")), QStringLiteral("3,5/4,Başarılı"));
        QCOMPARE(text(p2, QStringLiteral("SDurum")),
                 QStringLiteral("The student may apply to second cycle degree or directly to "
                                "integrated third cycle (doctorate) programmes"));
        QCOMPARE(text(p2, QStringLiteral("MeslekiDurum")),
                 QStringLiteral("This degree enables the graduate to exercise his/her profession "
                                "in or a related field of the study."));
        QCOMPARE(text(p2, QStringLiteral("IngFak")), QStringLiteral("Faculty Of Engineering Web Site"));
        QCOMPARE(text(p2, QStringLiteral("FakWeb")), QStringLiteral(": https://muhendislik.belvok.edu.tr"));
        QCOMPARE(text(p2, QStringLiteral("BolWeb")), QStringLiteral(": https://bm.belvok.edu.tr"));
        QCOMPARE(text(p2, QStringLiteral("Kaynak4")), QStringLiteral("YÖK/CoHE website: https://www.yok.gov.tr"));
        // The print date is only checked for presence, since its text depends on the day the test
        // runs.
        QVERIFY(p2.find(QStringLiteral("BasimTarihi")));
        // CheckBox1 starts unchecked, so neither note item is printed.
        QVERIFY(!p2.find(QStringLiteral("NotZengin")));
        QVERIFY(!p2.find(QStringLiteral("NotDuz")));
    }

    // Each row gives a number, the double-surname checkbox, and item=text pairs for page one and
    // page two. An expected text containing '|' is compared against all items of that name joined
    // with '|'.
    void statementKinds_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("ciftSoyad");
        QTest::addColumn<QStringList>("page1"); // item=text pairs
        QTest::addColumn<QStringList>("page2");
        QTest::newRow("normal, name split at the last word")
            << "2003010102" << false
            << QStringList{"Adi=ELİF ÖZ", "Soyadi=YILMAZ", "BolumIng=Computer Engineering, First Cycle"}
            << QStringList{"Derece=3,5/4,Başarılı, Yüksek Onur Derecesi"};
        // With the checkbox set, "ELİF ÖZ YILMAZ" splits after the first word instead of the last.
        // BolumIng then loses ", First Cycle" while Bolum keeps its degree suffix.
        QTest::newRow("double surname")
            << "2003010102" << true
            << QStringList{"Adi=ELİF", "Soyadi=ÖZ YILMAZ", "BolumIng=Computer Engineering",
                           "Bolum=Bilgisayar Mühendisliği, Lisans Derecesi"}
            << QStringList{"Derece=3,5/4,Başarılı, Yüksek Onur Derecesi"};
        QTest::newRow("letters of the department's type, exactly 3")
            << "2003020103" << false << QStringList{"Bolum=İnşaat Mühendisliği, Lisans Derecesi"}
            << QStringList{"Harf=C1", "Derece=3/4,Başarılı, Onur Derecesi"};
        QTest::newRow("professional faculty")
            << "2014010001" << false
            << QStringList{"Bolum=Hukuk, Lisans Derecesi", "BolumIng=Law, First Cycle", "Dil=Turkish",
                           "DogTar=IĞDIR, 10/09/2002"}
            << QStringList{"MeslekiDurum=This degree enables the graduate to exercise his/her "
                           "profession in the field",
                           "IngFak=Faculty Of Law Web Site", "BolWeb=: https://hukuk.belvok.edu.tr/hukuk"};
        QTest::newRow("language department")
            << "2026170001" << false
            << QStringList{"Bolum=Rus Dili Ve Edebiyatı, Lisans Derecesi", "Dil=Russian",
                           "BolumIng=Russian Language And Literature, First Cycle"}
            << QStringList{"FakWeb=: "};
        QTest::newRow("two-year school")
            << "2356010001" << false
            << QStringList{"Bolum=Adalet, Önlisans Derecesi", "BolumIng=Justice, Short Cycle",
                           "Diploma=Short Cycle (Associate's) Degree"}
            << QStringList{"SDurum=Upon Successful completion of this programme, the student may "
                           "apply to first cycle degree programmes in or a related field of the study ",
                           "Derece=1/4,Başarılı"};
        // For the master's graduate, grades are numeric and the thesis and seminars carry no grade
        // or course type. The ECTS total is 7.5 + 6 + 20 + 10 + 10 = 53.5, printed with a decimal
        // comma as "53,5".
        QTest::newRow("master's graduate")
            << "202303010001" << false
            << QStringList{"Adi=SELİM", "Soyadi=ERGÜN", "DogTar=ANKARA, 05/04/1998",
                           "Bolum=Bilgisayar Mühendisliği Anabilim Dalı, Bilgisayar Yazılımı Bilim Dalı, Yüksek Lisans",
                           "DiplomaNo=YL-2025-001", "MezTar=30/06/2025", "Diploma=Master's Degree",
                           "PSure=2 years, 2 semesters per year, 15 weeks per semester",
                           "GirisIstek=Acceptable score on a recognised graduate exam\nBachelors degree",
                           "MezIstek=A student is required to have a minumum CGPA of 70/100 and no "
                           "failing grades, and defend a thesis."}
            << QStringList{"DersAdi=Advanced Algorithms|Machine Learning|Master's Thesis|Seminar|Seminar",
                           "Ects=7.5|6|20|10|10", "Harf=85|90|||", "DersTuru=Required|Elective|||",
                           "Derece=87.00 out of 100", "Ort=87.00 out of 100", "Krd=5", "EctsKrd=53,5",
                           "SDurum=Upon successful completion of this programme, the student may "
                           "apply to third cycle programmes ",
                           "FakWeb=: https://fbe.belvok.edu.tr", "IngFak= Web Site"};
        QTest::newRow("doctorate graduate")
            << "202104020001" << false
            << QStringList{"Bolum=İşletme Anabilim Dalı, Doktora", "Diploma=Doctorate's Degree",
                           "GirisIstek=Acceptable score on a recognised graduate exam\nBachelors degree\nMaster degree"}
            << QStringList{"DersAdi=Strategic Management|Master's Thesis",
                           "FakWeb=: https://sbe.belvok.edu.tr"};
        QTest::newRow("non-thesis master's")
            << "202403010002" << false << QStringList{"Diploma=Master's Degree"}
            << QStringList{"DersAdi=Advanced Algorithms", "SDurum="};
    }
    void statementKinds()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, ciftSoyad);
        QFETCH(QStringList, page1);
        QFETCH(QStringList, page2);
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        f.CheckBox2()->setChecked(ciftSoyad);
        const report::PageModel m = tekli(f, ogrno);
        // Any dialog fails the row, and the failure message lists every text that was shown.
        QVERIFY2(d->shown.isEmpty(), qPrintable(d->texts().join(u'\n')));
        QCOMPARE(m.pages.size(), 2);
        for (int p = 0; p < 2; ++p) {
            for (const QString &pair : p == 0 ? page1 : page2) {
                // The name is the text before the first '=' and the expected value is everything
                // after it. For example, "FakWeb=: " compares the item FakWeb with ": ".
                const QString name = pair.section(u'=', 0, 0);
                const QString want = pair.section(u'=', 1);
                const QString got = want.contains(u'|')
                    ? column(m.pages.at(p), name).join(u'|')
                    : text(m.pages.at(p), name);
                // Comparing the whole pair puts the item name into the failure message.
                QCOMPARE(name + u'=' + got, pair);
            }
        }
    }

    // The quoted numbers check that an apostrophe in the typed number ends in the plain no-diploma
    // message, like any other number without a record.
    void nothingPrintedWithoutDiploma_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::newRow("no diploma") << "2003010105";
        QTest::newRow("unknown") << "9999999999";
        QTest::newRow("a quote") << "2003'10101";
        QTest::newRow("a graduate number with a quote") << "2023'3010001";
        QTest::newRow("empty") << "";
    }
    void nothingPrintedWithoutDiploma()
    {
        QFETCH(QString, ogrno);
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        const report::PageModel m = tekli(f, ogrno);
        QCOMPARE(d->texts(), QStringList{DiplomaYok});
        QVERIFY(m_previews.isEmpty());
    }

    // This student has 104 courses: the rows printed plus omittedRows must add up to 104, and the
    // single message names the omitted count.
    void longListIsCut()
    {
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        const report::PageModel m = tekli(f, QStringLiteral("2003010104"));
        QCOMPARE(m.pages.size(), 2);
        QVERIFY(m.omittedRows > 0);
        const int printed = int(m.pages.at(1).findAll(QStringLiteral("DersNo")).size());
        QCOMPARE(printed + m.omittedRows, 104);
        QCOMPARE(d->texts(), QStringList{QStringLiteral("Ders listesi sayfaya sığmadı: %1 ders basılmadı..")
                                             .arg(m.omittedRows)});
        // Totals and CGPA close the list inside the frame.
        const report::PageItem *ort = m.pages.at(1).find(QStringLiteral("Ort"));
        // The CGPA item has to exist before its rectangle is read below.
        QVERIFY(ort);
        QCOMPARE(ort->text, QStringLiteral("4.00 out of 4.0"));
        const report::PageItem *frame = m.pages.at(1).find(QStringLiteral("DersCerceve"));
        // The closing totals sit below the last printed course row and still inside the course
        // frame.
        QVERIFY(ort->rect.bottom() <= frame->rect.bottom());
        QVERIFY(ort->rect.top() >= m.pages.at(1).findAll(QStringLiteral("DersNo")).last()->rect.bottom());
    }

    // Markup typed into the note is escaped into the rich note item, so "<b>" is printed as text
    // and not as bold.
    void notes()
    {
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        f.CheckBox1()->setChecked(true);
        f.Memo1()->setPlainText(QStringLiteral("<b>Çift anadal</b> öğrencisidir."));
        report::PageModel m = tekli(f, QStringLiteral("2003010102"));
        const report::PageItem *note = m.pages.at(1).find(QStringLiteral("NotZengin"));
        QVERIFY(note);
        QVERIFY(note->text.contains(QStringLiteral("&lt;b&gt;Çift anadal&lt;/b&gt; öğrencisidir.")));
        QVERIFY(!m.pages.at(1).find(QStringLiteral("NotDuz")));

        // A note of 356 characters is refused: a message, no note, the edit keeps it.
        const QString longNote = QString(356, u'x');
        // 356 characters is one over the 355 limit. The print still happens without the note, and
        // the edit keeps the refused text.
        f.Memo1()->setPlainText(longNote);
        m = tekli(f, QStringLiteral("2003010102"));
        QCOMPARE(d->texts().last(),
                 QStringLiteral("Karakter sayısı 355 den fazladır. Lütfen tekrar kontrol ediniz.."));
        QCOMPARE(m.pages.size(), 2);
        QVERIFY(!m.pages.at(1).find(QStringLiteral("NotZengin")));
        QCOMPARE(f.Memo1()->toPlainText(), longNote);

        // Not shown: no note at all.
        f.Memo1()->setPlainText(QStringLiteral("Kısa not"));
        // With the checkbox cleared, neither note item is printed, even for a short note.
        f.CheckBox1()->setChecked(false);
        m = tekli(f, QStringLiteral("2003010102"));
        QVERIFY(!m.pages.at(1).find(QStringLiteral("NotZengin")));
        QVERIFY(!m.pages.at(1).find(QStringLiteral("NotDuz")));
    }

    void specialNumberPrintsFixedDepartmentTexts()
    {
        // Set before the form is built; cleanup removes it so no other test sees the fixed
        // department texts.
        sys::userSettings()->setValue(QStringLiteral("Annexer/OzelOgrenciNo"), QStringLiteral("2003010102"));
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        report::PageModel m = tekli(f, QStringLiteral("2003010102"));
        QCOMPARE(text(m.pages.at(0), QStringLiteral("BolumSabit")),
                 QStringLiteral("Turizm İşletmeciliği, Önlisans Derecesi"));
        QCOMPARE(text(m.pages.at(0), QStringLiteral("BolumIngSabit")),
                 QStringLiteral("Hospitality Management, First Cycle"));
        QVERIFY(!m.pages.at(0).find(QStringLiteral("Bolum")));
        QVERIFY(!m.pages.at(0).find(QStringLiteral("BolumIng")));
        // The next student prints his own department again, and so does the batch.
        m = tekli(f, QStringLiteral("2003010101"));
        QVERIFY(!m.pages.at(0).find(QStringLiteral("BolumSabit")));
        QVERIFY(m.pages.at(0).find(QStringLiteral("Bolum")));
        // The batch prints the special number with its own department. The second printed model
        // belongs to that student and has Bolum, not BolumSabit.
        toplu(f, QDate(2025, 7, 15), *d);
        QCOMPARE(m_printed.size(), 2);
        QVERIFY(!m_printed.at(1).pages.at(0).find(QStringLiteral("BolumSabit")));
        QCOMPARE(text(m_printed.at(1).pages.at(0), QStringLiteral("Bolum")),
                 QStringLiteral("Bilgisayar Mühendisliği, Lisans Derecesi"));
    }

    // tmemur may see only department 101, so two of the three diplomas on the batch date are
    // printed.
    void batch()
    {
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
        f.CheckBox1()->setChecked(true);
        const QString note = QString(400, u'ş'); // the batch prints the note as it stands
        // A 400-character note goes past the single-print limit, but the batch prints it whole as
        // the plain note item.
        f.Memo1()->setPlainText(note);
        // tmemur sees department 101 only: two of the three diplomas of that date.
        QCOMPARE(toplu(f, QDate(2025, 7, 15), *d),
                 QStringList({QStringLiteral("2 Tane Dazevud Eki Yazdırılacaktır.."), Erasmus}));
        // One job for the whole batch, with the printer dialog requested and short-edge duplex
        // taken from the setup.
        QCOMPARE(m_jobs.size(), 1);
        QCOMPARE(m_jobs.first(), std::make_pair(true, report::Duplex::ShortEdge));
        // The batch goes straight to the print job and opens no preview.
        QVERIFY(m_previews.isEmpty());
        QCOMPARE(m_printed.size(), 2);
        QStringList numbers;
        for (const report::PageModel &m : std::as_const(m_printed)) {
            QCOMPARE(m.pages.size(), 2);
            QCOMPARE(m.duplex, report::Duplex::ShortEdge);
            numbers.append(text(m.pages.at(0), QStringLiteral("OgrNo")));
            QCOMPARE(text(m.pages.at(1), QStringLiteral("NotDuz")), note);
            QVERIFY(!m.pages.at(1).find(QStringLiteral("NotZengin")));
        }
        QCOMPARE(numbers, QStringList({"2003010101", "2003010102"}));
        // Of the two students, only the first has a penalty, so only the second keeps the
        // high-honour wording.
        QCOMPARE(text(m_printed.at(0).pages.at(1), QStringLiteral("Derece")), QStringLiteral("3,5/4,Başarılı"));
        QCOMPARE(text(m_printed.at(1).pages.at(1), QStringLiteral("Derece")),
                 QStringLiteral("3,5/4,Başarılı, Yüksek Onur Derecesi"));

        // A date without diplomas: the count, nothing printed, no printer asked for.
        QCOMPARE(toplu(f, QDate(2025, 7, 1), *d),
                 QStringList{QStringLiteral("0 Tane Dazevud Eki Yazdırılacaktır..")});
        // With no diplomas, only the count is shown and no print job is requested.
        QVERIFY(m_jobs.isEmpty());
        QVERIFY(m_printed.isEmpty());

        // The printer dialog cancelled: nothing printed.
        m_acceptPrinter = false;
        // The cancelled printer dialog shows no further message, and the batch prints nothing.
        QCOMPARE(toplu(f, QDate(2025, 7, 15), *d),
                 QStringList{QStringLiteral("2 Tane Dazevud Eki Yazdırılacaktır..")});
        QCOMPARE(m_jobs.size(), 1);
        QVERIFY(m_printed.isEmpty());
        m_acceptPrinter = true;

        // A long list is named once at the end.
        const QStringList texts = toplu(f, QDate(2025, 9, 1), *d);
        // The long-list student is the only diploma on this date. Its overflow is reported once,
        // after the count, with the student's number.
        QCOMPARE(m_printed.size(), 1);
        const int left = m_printed.first().omittedRows;
        QVERIFY(left > 0);
        QCOMPARE(texts, QStringList({QStringLiteral("1 Tane Dazevud Eki Yazdırılacaktır.."),
                                     QStringLiteral("Ders listesi sayfaya sığmadı: 2003010104 "
                                                    "(%1 ders basılmadı)..").arg(left)}));
    }

    // Gives the logon user 1 the departments 141, 261 and 561 for this batch. The rows stay in the
    // database until initTestCase next recreates it.
    void batchWordingAndLanguage()
    {
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanicifak (userno, bolumsirano) VALUES (1, 141), (1, 261), (1, 561)")));
        ui::ScriptedDialogsScope d;
        TForm1 f;
        QVERIFY(logon(f, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1")));
        toplu(f, QDate(2025, 7, 16), *d);
        QCOMPARE(m_printed.size(), 3);
        QStringList got;
        for (const report::PageModel &m : std::as_const(m_printed))
            got.append(text(m.pages.at(0), QStringLiteral("OgrNo")) + u' '
                       + text(m.pages.at(0), QStringLiteral("Dil")) + u' '
                       + text(m.pages.at(0), QStringLiteral("Diploma")));
        // Each line is number, language and diploma wording. The two-year school's batch wording
        // is expected as "Short Cycle (Associate's Degree)", not the single print's form.
        QCOMPARE(got, QStringList({"2014010001 Turkish First Cycle (Bachelor's) Degree",
                                   "2026170001 Russian First Cycle (Bachelor's) Degree",
                                   "2356010001 Turkish Short Cycle (Associate's Degree)"}));
    }

    // Prints a real batch into a PDF and reads it back with the poppler tools pdfinfo and
    // pdftotext.
    void batchPdfReadsBack()
    {
        // A missing tool fails the test instead of skipping it, so the check is never passed
        // silently.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is missing");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("ek.pdf"));
        // Replaces the recording job handler, so this batch writes its pages into the file instead
        // of m_printed.
        report::setPrintJobHandler([pdf](const report::PageModel &setup, bool, QWidget *) {
            return report::startPdfJob(pdf, setup);
        });
        ui::ScriptedDialogsScope d;
        {
            TForm1 f;
            QVERIFY(logon(f, QStringLiteral("tmemur"), QStringLiteral("Şifre.1")));
            toplu(f, QDate(2025, 7, 15), *d);
        }
        // Calling initTestCase again puts back the recording handlers. It also repeats the other
        // setup steps, including TestDb::create.
        initTestCase(); // restores the recording handlers
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        // Two students of two pages each give four A3 pages.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A3)")), qPrintable(info));
        const QStringList pages
            = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
        QVERIFY(pages.size() >= 4);
        QVERIFY2(pages.at(0).contains(QStringLiteral("ÖZTÜRK")), qPrintable(pages.at(0)));
        QVERIFY(pages.at(0).contains(QStringLiteral("İZMİR, 04/03/2002")));
        QVERIFY(pages.at(0).contains(QStringLiteral("Bilgisayar Mühendisliği, Lisans Derecesi")));
        QVERIFY(pages.at(1).contains(QStringLiteral("SOFTWARE ENGINEERING ABROAD*")));
        QVERIFY(pages.at(1).contains(QStringLiteral("3,5/4,Başarılı")));
        // Either surname layout is accepted for the second student's page.
        QVERIFY(pages.at(2).contains(QStringLiteral("ÖZ YILMAZ")) || pages.at(2).contains(QStringLiteral("YILMAZ")));
        QVERIFY(pages.at(3).contains(QStringLiteral("Yüksek Onur Derecesi")));
    }
};

// QTEST_MAIN builds the application and runs the private slots in declaration order, with cleanup
// after each one.
QTEST_MAIN(tst_Annexer)
#include "tst_annexer.moc"
