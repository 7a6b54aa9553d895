/*
 * Exercises the TOnurYAz window, which lists the current period's honour and high-honour
 * certificates of one department from a test database, previews or prints them through the
 * yonur2.rtm template and sets yazildi on each one it prints. Each test builds a fresh window with
 * pencere on the shared owner session and full-rights security object. init rewrites the template
 * and undoes yazildi flags and ekle rows, so no test depends on another's leftovers. Cikti with
 * CiktiKaydi collects previewed and printed page models, and ScriptedDialogsScope collects message
 * texts, for the checks.
 */
#include "DazevudTest.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit4.h"

#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dazevud;
using namespace dazevudtest;
using testsupport::TestDb;

namespace {
// Paper prompts the batch is expected to show, each at most once, before the first certificate of
// its kind; batch tests compare dialogs->texts() against these.
const QString YuksekOnurKagidi = QStringLiteral("Yüksek Onur Belgesini Yazıcıya Yerleştiriniz..");
const QString OnurKagidi = QStringLiteral("Onur Belgesini Yazıcıya Yerleştiriniz..");
} // namespace

class tst_OnurYAz : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Logged on as the schema owner in initTestCase and shared by every window that pencere builds
    // without an explicit session.
    data::Session m_session;
    shell::TPrgSecurity m_sec;

    // Binds the window to m_sec and to the given session or m_session, sets the list query's
    // variables and opens it; returns nullptr if the query fails to open.
    std::unique_ptr<TOnurYAz> pencere(data::Session *session = nullptr)
    {
        auto w = std::make_unique<TOnurYAz>();
        w->Sc->setSecurity(&m_sec);
        w->setWindowTitle(QStringLiteral("Onur/Yüksek Onur Belgesi Yazdırma"));
        w->setSession(session ? session : &m_session);
        w->DipHz->setVariable(QStringLiteral("tp"), 2);
        w->Dip->setSql(onurListesiSql());
        w->Dip->setVariable(QStringLiteral("USN"), 2); // TMEMUR: department 101
        w->Dip->setVariable(QStringLiteral("DY"), 2025);
        if (!w->Dip->open())
            return nullptr;
        w->show();
        return w;
    }
    // Student numbers of all rows in list order, so tests can check both which rows are listed and
    // how they are ordered.
    static QStringList liste(TOnurYAz &w)
    {
        QStringList no;
        for (int i = 0; i < w.Dip->recordCount(); ++i)
            no.append(w.Dip->value(i, QStringLiteral("OGRNO")).toString());
        return no;
    }
    // Counts printed certificates across the whole table, so tests compare it before and after an
    // action rather than expecting an absolute value.
    static int yazilan()
    {
        return TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.yonurbelgesi WHERE yazildi = 1")).toInt();
    }
    // Five more certificates of the period in department 101: two high honour, three honour.
    static bool ekle()
    {
        // Builds one script with a student row and a certificate row for each entry and runs it in
        // a single exec. Every number matches init's LIKE '200301005_', so the rows are removed
        // before the next test.
        QString sql;
        const struct
        {
            const char *no;
            int tur;
            const char *ort;
        } rows[] = {{"2003010051", 2, "3.90"}, {"2003010052", 2, "3.60"}, {"2003010053", 1, "3.40"},
                    {"2003010054", 1, "3.20"}, {"2003010055", 1, "3.10"}};
        for (const auto &r : rows)
            sql += QStringLiteral(
                       "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, kilit)"
                       " VALUES ('%1', 3, 101, 'AD', 'SOYAD', 0);"
                       "INSERT INTO belvokogr.yonurbelgesi (ogrno, yil, donem, bolumu, bolumsrno, onur_yonur, ort)"
                       " VALUES ('%1', 2025, 1, 'Bilgisayar Mühendisliği', 101, %2, %3);")
                       .arg(QLatin1String(r.no))
                       .arg(r.tur)
                       .arg(QLatin1String(r.ort));
        return TestDb::exec(sql);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Templates written by sablonYaz and the relative path removed in
        // missingTemplateMarksNothing both resolve against this temporary directory.
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
        // A string of 64 '1' characters grants the window every right it checks.
        m_sec.setUserHak(QString(64, u'1'));
    }

    void init()
    {
        // Rewritten before every test because missingTemplateMarksNothing deletes yonur2.rtm.
        QVERIFY(sablonYaz(QStringLiteral("yonur2.xml"), QStringLiteral("yonur2.rtm")));
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.yonurbelgesi SET yazildi = 0;"
            "DELETE FROM belvokogr.yonurbelgesi WHERE ogrno LIKE '200301005_';"
            "DELETE FROM belvokogr.togrenci WHERE ogrno LIKE '200301005_';")));
    }

    void listsTheCurrentPeriodHighHonourFirst()
    {
        auto w = pencere();
        QVERIFY(w);
        // 2003010013 is the high-honour row, then the two honour rows; Label2 shows the row count.
        QCOMPARE(liste(*w), (QStringList{"2003010013", "2003010014", "2003010012"}));
        QCOMPARE(w->findChild<QLabel *>("Label2")->text(), QStringLiteral("3"));
        QCOMPARE(w->Dip->text(QStringLiteral("ADI")), QStringLiteral("CAN TEKİN"));
        QCOMPARE(w->Dip->text(QStringLiteral("BOLUMU")), QStringLiteral("Bilgisayar Mühendisliği"));
        // Another year, or a certificate printed already, is not listed.
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET yazildi = 1 WHERE ogrno = '2003010014'")));
        // Re-running the query drops 2003010014 now that it is marked as printed.
        w->Dip->refresh();
        QCOMPARE(liste(*w), (QStringList{"2003010013", "2003010012"}));
    }

    // SpeedButton1 previews only the current row: one A4 landscape page, no sample or back-side
    // items, the row marked as printed, and no message shown.
    void singleCertificateFillsAndMarks()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere();
        QTest::mouseClick(w->findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
        QCOMPARE(c.onizlenen.size(), 1);
        const report::PageModel &m = c.onizlenen.at(0);
        QCOMPARE(m.size, report::PageSize::A4);
        QVERIFY(m.landscape);
        const QString text = metin(m, QStringLiteral("txt"));
        QVERIFY2(text.startsWith(QStringLiteral("YÜKSEK ONUR BELGESİ")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Bilgisayar Mühendisliği Bölümü 2003010013 numaralı öğrencisi (T.C. Kimlik No: 14000000013) CAN TEKİN, 2024-2025 Eğitim-Öğretim Yılı güz yarıyılı sonunda 3,5 genel not ortalaması ile YÜKSEK ONUR BELGESİ")));
        QVERIFY(!oge(m, QStringLiteral("Ornek")));
        QVERIFY(!oge(m, QStringLiteral("sagbak")));
        QCOMPARE(oge(m, QStringLiteral("Imz1"))->rect.width(), 70.0);
        QVERIFY(metin(m, QStringLiteral("Imz1")).contains(QStringLiteral("Bölüm Başkanı")));
        QVERIFY(metin(m, QStringLiteral("imz3")).contains(QStringLiteral("Dekan")));
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT yazildi FROM belvokogr.yonurbelgesi WHERE ogrno = '2003010013'")).toInt(), 1);
        // The list is not read again.
        QCOMPARE(w->Dip->recordCount(), 3);
        QVERIFY(dialogs->shown.isEmpty());

        // 3.49 prints the honour words.
        QVERIFY(w->Dip->next());
        // Calling the slot directly takes the same path as the click above.
        w->SpeedButton1Click();
        const QString onur = metin(c.onizlenen.last(), QStringLiteral("txt"));
        QVERIFY2(onur.contains(QStringLiteral("3,49 genel not ortalaması ile ONUR BELGESİ")), qPrintable(onur));
        // The honour heading is padded with six leading spaces, unlike the high-honour one.
        QVERIFY(onur.startsWith(QStringLiteral("      ONUR BELGESİ")));
    }

    // fazla adds ekle's five rows, baslangic is the starting row, mesajlar are the expected
    // prompts, basilan is how many print. Starting at row 1, an honour row, prints rows 1 and 2
    // only and asks only for honour paper.
    void batchAsksForEachPaperOnce_data()
    {
        QTest::addColumn<bool>("fazla");
        QTest::addColumn<int>("baslangic");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<int>("basilan");
        QTest::newRow("1 high, 2 honour") << false << 0 << QStringList{YuksekOnurKagidi, OnurKagidi} << 3;
        QTest::newRow("from an honour row") << false << 1 << QStringList{OnurKagidi} << 2;
        QTest::newRow("3 high, 5 honour") << true << 0 << QStringList{YuksekOnurKagidi, OnurKagidi} << 8;
    }

    void batchAsksForEachPaperOnce()
    {
        QFETCH(bool, fazla);
        QFETCH(int, baslangic);
        QFETCH(QStringList, mesajlar);
        QFETCH(int, basilan);
        if (fazla)
            QVERIFY(ekle());
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere();
        // SpeedButton3 prints from the current row to the end of the list.
        QVERIFY(w->Dip->setCurrentRow(baslangic));
        // The paper message comes before the certificate it is for.
        QStringList sira;
        QVector<int> mesajSayisi;
        // Runs once per printed certificate, recording its student number and how many messages
        // were already shown. With 8 rows the counts 1,1,1,2,... show the honour prompt appears
        // just before the fourth certificate.
        c.sirada = [&] {
            sira.append(w->Dip->text(QStringLiteral("OGRNO")));
            mesajSayisi.append(int(dialogs->shown.size()));
        };
        const int onceki = yazilan();
        QTest::mouseClick(w->findChild<QToolButton *>("SpeedButton3"), Qt::LeftButton);
        QCOMPARE(dialogs->texts(), mesajlar);
        QCOMPARE(c.yazdirilan.size(), basilan);
        // Every printed certificate is recorded with diyalog false.
        QCOMPARE(c.diyalog, QVector<bool>(basilan, false));
        QCOMPARE(yazilan() - onceki, basilan);
        if (fazla) {
            QCOMPARE(sira.value(3), QStringLiteral("2003010014")); // the first honour certificate
            QCOMPARE(mesajSayisi, (QVector<int>{1, 1, 1, 2, 2, 2, 2, 2}));
        }
    }

    void onlyHighHonourAsksOnce()
    {
        // Leaves only the high-honour certificate unprinted, so the batch needs a single paper
        // prompt.
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET yazildi = 1 WHERE onur_yonur = 1")));
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere();
        QCOMPARE(liste(*w), QStringList{"2003010013"});
        w->SpeedButton3Click();
        QCOMPARE(dialogs->texts(), QStringList{YuksekOnurKagidi});
    }

    // Without the template, preview reports the missing file; the batch still asks for paper
    // first, then reports it. Nothing is previewed, printed or marked.
    void missingTemplateMarksNothing()
    {
        QVERIFY(QFile::remove(QStringLiteral("yonur2.rtm")));
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere();
        w->SpeedButton1Click();
        QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("\"yonur2.rtm\" şablon dosyası bulunamadı.")});
        dialogs->clear();
        w->SpeedButton3Click();
        QCOMPARE(dialogs->texts(),
                 (QStringList{YuksekOnurKagidi, QStringLiteral("\"yonur2.rtm\" şablon dosyası bulunamadı.")}));
        QVERIFY(c.onizlenen.isEmpty() && c.yazdirilan.isEmpty());
        QCOMPARE(yazilan(), 0);
    }

    void layoutButtonForTheSchemaOwnerOnly_data()
    {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<bool>("acik");
        QTest::newRow("upper case") << QStringLiteral("BELVOKOGR") << true;
        QTest::newRow("lower case") << QStringLiteral("belvokogr") << true;
        // Only the all-upper or all-lower spelling of the owner name enables the button; mixed
        // case does not.
        QTest::newRow("mixed case") << QStringLiteral("Belvokogr") << false;
    }

    void layoutButtonForTheSchemaOwnerOnly()
    {
        QFETCH(QString, kullanici);
        QFETCH(bool, acik);
        // A separate session per data row, so m_session stays logged on as the owner for other
        // tests.
        data::Session session;
        QVERIFY2(TestDb::logon(session, kullanici, QStringLiteral("belvokogr")),
                 qPrintable(session.lastErrorText()));
        auto w = pencere(&session);
        QCOMPARE(w->findChild<QToolButton *>("SpeedButton4")->isEnabled(), acik);
        // The tag is 8 whether or not the button is enabled.
        QCOMPARE(w->findChild<QToolButton *>("SpeedButton4")->property("tag").toInt(), 8);
    }
};

QTEST_MAIN(tst_OnurYAz)
#include "tst_onuryaz.moc"
