#include "Belgeler.h"
#include "DazevudTest.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "DpYz01.h"
#include "FitCheck.h"
#include "Kurallar.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit4.h"

#include <QDir>
#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace dazevud;
using namespace dazevudtest;
using testsupport::TestDb;

namespace {

// Values as long as their columns and the rules allow: a 40-character name, the longest title
// ("Diş Hekimliği Fakültesi Diploması", faculty code 01), a 50-character faculty name, a
// 60-character department name, 25-character father's name and birth place, a 20-character
// diploma number with its separators, the second issue (the issue note printed).
QString uzun(const QString &base, int length)
{
    QString s = base;
    while (s.size() < length)
        s += base;
    return s.left(length).trimmed().leftJustified(length, u'M');
}

const QString Fakulte = uzun(QStringLiteral("Uluslararası Diş Hekimliği ve Ağız Sağlığı Fakültesi "), 50);
const QString Bolum = uzun(QStringLiteral("Bilgisayar ve Öğretim Teknolojileri Eğitimi Uzaktan Öğretim "), 60);

} // namespace

class tst_DazevudBelge : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    data::Session m_session;
    shell::TPrgSecurity m_sec;

    std::unique_ptr<TDpYz> dpyz(int tip, int yazildi)
    {
        auto w = std::make_unique<TDpYz>();
        w->anaTip = [tip] { return tip; };
        w->anaYil = [] { return 2024; };
        w->kullaniciNo = [] { return 842; };
        w->setWindowTitle(yazildi ? TDpYz::hataliYazdirmaBasligi() : TDpYz::yazdirmaBasligi());
        w->Sc->setSecurity(&m_sec);
        w->setSession(&m_session);
        w->DipHz->setVariable(QStringLiteral("tp"), tip);
        w->Dip->setSql(diplomaListesiSql(tip, w->Dip->sql()));
        w->Dip->setVariable(QStringLiteral("USN"), 842);
        w->Dip->setVariable(QStringLiteral("YZL"), yazildi);
        w->Dip->setVariable(QStringLiteral("DY"), 2024);
        if (!w->Dip->open())
            return nullptr;
        w->show();
        return w;
    }
    // What is drawn is what must fit: the documents set the name in the blank lines of their
    // texts.
    static report::FitRules cizilen()
    {
        report::FitRules rules;
        rules.drawn = true;
        return rules;
    }
    static void uygun(const report::PageModel &m, const char *belge)
    {
        QVERIFY2(!m.pages.isEmpty(), belge);
        const QStringList problems = report::fitProblems(m, cizilen());
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(belge), problems.join(QStringLiteral("; ")))));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
        m_sec.setUserHak(QString(64, u'1'));
        QVERIFY(sablonYaz(QStringLiteral("diploma2003.xml"), QStringLiteral("diploma2003.rtm")));
        QVERIFY(sablonYaz(QStringLiteral("yonur2.xml"), QStringLiteral("yonur2.rtm")));
        const QString adi = uzun(QStringLiteral("MUHAMMED MUSTAFA ABDÜLMUTTALİP "), 24);
        const QString soyad = uzun(QStringLiteral("ÇAKIROĞLUGİLLERDENMEM"), 15);
        QCOMPARE(adi.size() + 1 + soyad.size(), 40);
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.fakulte (fakno, fakadi) VALUES (1, '%1');"
            "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, arsiv, dstat,"
            "  kilit, kayityolkod, ulkekodu, babaadi, dogtar, kayitsilmetarihi, vatandaslikno)"
            " VALUES ('2001010077', 1, 101, '%2', '%3', 2, 1, 2, 0, 1, 1, '%4', '1999-12-28',"
            "  '2024-11-29', '99999999999');"
            "INSERT INTO belvokogr.dazevud (ogrno, fakno, bolumsirano, dyil, diplomano, yazildi, verildi,"
            "  dogumyeri, diptarihi, iptal)"
            " VALUES ('2001010077', 1, 101, 2024, '2024/0101-0077-00099', 1, 8, '%5', '2024-07-31', 0);"
            "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu,"
            "  gn, harf, kilit, derstipi) VALUES ('2001010077', '0301101', 2024, 1, 1, 2, 99, 1, 1, 0);"
            "UPDATE belvokogr.yonurbelgesi SET bolumu = '%6', ort = 3.4875 WHERE ogrno = '2003010014';"
            "UPDATE belvokogr.togrenci SET adi = '%2', soyad = '%3' WHERE ogrno = '2003010014';")
                                 .arg(Fakulte, adi, soyad,
                                      uzun(QStringLiteral("ABDÜLKADİR MUSTAFA "), 25),
                                      uzun(QStringLiteral("ŞEBİNKARAHİSAR MERKEZ "), 25), Bolum)));
    }

    void missingFontsPrintInLiberationSerif()
    {
        yaziTipleriniKur();
        for (const char *family : {"Charlesworth", "Bedrock", "Weidemann Bk BT"})
            QCOMPARE(QFontInfo(QFont(QString::fromLatin1(family))).family(), QStringLiteral("Liberation Serif"));
    }

    void fitCheckSeesWhatDoesNotFit()
    {
        report::Report r;
        report::Band b;
        b.name = QStringLiteral("Govde");
        b.kind = report::BandKind::Detail;
        b.height = 50;
        report::Item wide;
        wide.name = QStringLiteral("genis");
        wide.text = QStringLiteral("BU METİN KUTUSUNA SIĞMAZ");
        wide.rect = QRectF(0, 0, 20, 6);
        report::Item under = wide;
        under.name = QStringLiteral("alt");
        under.text = QStringLiteral("X");
        under.rect = QRectF(2, 1, 10, 6);
        report::Item off = wide;
        off.name = QStringLiteral("disarida");
        off.text = QStringLiteral("Y");
        off.rect = QRectF(205, 20, 10, 6);
        b.items = {wide, under, off};
        r.bands.append(b);
        const QStringList problems = report::fitProblems(report::layout(r), cizilen());
        QVERIFY2(problems.contains(QStringLiteral("page 1: \"genis\" (BU METİN KUTUSUNA SIĞMAZ) and \"alt\" (X) overlap")),
                 qPrintable(problems.join('|')));
        QVERIFY(!problems.filter(QStringLiteral("page 1: \"disarida\" (Y) lies off the paper")).isEmpty());
        QVERIFY(problems.first().startsWith(QStringLiteral("page 1: \"genis\" (BU METİN")));
    }

    void diplomaAndSampleFitWithTheLongestValues()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = dpyz(TipDiploma, 1);
        QVERIFY(w->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2001010077")));
        w->Sb->trigger(); // the ministry's signature too
        w->SpeedButton6Click();
        QCOMPARE(c.onizlenen.size(), 1);
        const report::PageModel &m = c.onizlenen.at(0);
        QCOMPARE(metin(m, QStringLiteral("ppLabel28")), QStringLiteral("Diş Hekimliği Fakültesi Diploması"));
        QCOMPARE(metin(m, QStringLiteral("ppDBText8")).size(), 40);
        QVERIFY(metin(m, QStringLiteral("txt")).contains(QStringLiteral("9.DEFA DÜZENLENMİŞTİR.")));
        QVERIFY(oge(m, QStringLiteral("sagbak")));
        uygun(m, "diploma");

        // The sample of a minor-programme text on the same row.
        w->Sb->trigger();
        w->DipHz->setVariable(QStringLiteral("tp"), TipYandal);
        w->anaTip = [] { return TipYandal; };
        w->SpeedButton2Click();
        QCOMPARE(c.onizlenen.size(), 2);
        uygun(c.onizlenen.at(1), "sample");
        QVERIFY(dialogs->shown.isEmpty());
    }

    void deliveryListFitsWithTheLongestValues()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = dpyz(TipDiploma, 1);
        QVERIFY(w->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2001010077")));
        w->SpeedButton7Click();
        QCOMPARE(c.onizlenen.size(), 1);
        const report::PageModel &m = c.onizlenen.at(0);
        QVERIFY(!m.landscape);
        QCOMPARE(metin(m, QStringLiteral("ppDBText1")), Fakulte.trimmed());
        uygun(m, "delivery list");
    }

    void certificateFitsWithTheLongestValues()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        TOnurYAz w;
        w.Sc->setSecurity(&m_sec);
        w.setSession(&m_session);
        w.Dip->setSql(onurListesiSql());
        w.Dip->setVariable(QStringLiteral("USN"), 842);
        w.Dip->setVariable(QStringLiteral("DY"), 2025);
        QVERIFY(w.Dip->open());
        w.show();
        QVERIFY(w.Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2003010014")));
        w.SpeedButton1Click();
        QCOMPARE(c.onizlenen.size(), 1);
        const QString text = metin(c.onizlenen.at(0), QStringLiteral("txt"));
        QVERIFY2(text.contains(Bolum) && text.contains(QStringLiteral("3,4875")), qPrintable(text));
        uygun(c.onizlenen.at(0), "certificate");
    }

    void diplomaPdfReadsTurkishLetters()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = dpyz(TipDiploma, 0);
        QVERIFY(w->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2003010011")));
        w->SpeedButton2Click();
        QCOMPARE(c.onizlenen.size(), 1);
        const QString pdf = m_dir.filePath(QStringLiteral("diploma.pdf"));
        QString error;
        QVERIFY2(report::exportPdf(c.onizlenen.at(0), pdf, &error), qPrintable(error));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("İnce Halı oğlu")), qPrintable(out));
        QVERIFY(!out.contains(QStringLiteral("Ýnce")) && !out.contains(QStringLiteral("Halý")));
        QVERIFY(out.contains(QStringLiteral("TÜRKİYE CUMHURİYETİ")));
        QVERIFY(out.contains(QStringLiteral("Lisans Diploması")));
        QVERIFY(out.contains(QStringLiteral("KEMAL İNCE")));
    }
};

QTEST_MAIN(tst_DazevudBelge)
#include "tst_dazevudbelge.moc"
