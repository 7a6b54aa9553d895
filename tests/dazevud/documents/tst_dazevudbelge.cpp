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
#include <QScopeGuard>
#include <QSqlQuery>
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

// The clerk's sentence for a department's text that does not fit.
QString sigmiyor(const QString &bolum, const QString &metin, const QString &sonuc)
{
    return QStringLiteral("%1 bölümünün %2 kağıttaki yerine sığmıyor, basılırsa kesilir ya da başka "
                          "bir yazının üstüne biner: %3; metni bölüm kısaltmalıdır.")
        .arg(bolum, metin, sonuc);
}

// A department's text (column diptext1 or diptext2 of its row of the type) with n paragraphs
// more at its end than the fixture gives it; 0 puts the fixture's text back.
bool uzat(int bolum, int tip, const QString &sutun, int n)
{
    return TestDb::exec(
        QStringLiteral("UPDATE belvokogr.bolumdiploma b SET %1 = convert_to(left(o.t, length(o.t) - 3)"
                       " || repeat('Bu paragraf metnin sonuna eklenmis bir satirdir.\\par ', %2)"
                       " || right(o.t, 3), 'UTF8')"
                       " FROM (SELECT convert_from(%1, 'UTF8') AS t FROM belvokogr.metin_asli"
                       "       WHERE bolumsirano = %3 AND tip = %4) o"
                       " WHERE b.bolumsirano = %3 AND b.tip = %4")
            .arg(sutun)
            .arg(n)
            .arg(bolum)
            .arg(tip));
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
    // The honour window on the 2025 certificates TDIPYON may see, shown; false when the list
    // cannot be read.
    bool onurAc(TOnurYAz &w)
    {
        w.Sc->setSecurity(&m_sec);
        w.setSession(&m_session);
        w.Dip->setSql(onurListesiSql());
        w.Dip->setVariable(QStringLiteral("USN"), 842);
        w.Dip->setVariable(QStringLiteral("DY"), 2025);
        if (!w.Dip->open())
            return false;
        w.show();
        return true;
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
            "UPDATE belvokogr.togrenci SET adi = '%2', soyad = '%3' WHERE ogrno = '2003010014';"
            "CREATE TABLE belvokogr.metin_asli AS SELECT * FROM belvokogr.bolumdiploma;"
            "INSERT INTO belvokogr.kullanicifak (userno, bolumsirano)"
            "  SELECT 842, bolumsirano FROM belvokogr.zirud ON CONFLICT DO NOTHING;")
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
        QVERIFY(onurAc(w));
        QVERIFY(w.Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2003010014")));
        w.SpeedButton1Click();
        QCOMPARE(c.onizlenen.size(), 1);
        const QString text = metin(c.onizlenen.at(0), QStringLiteral("txt"));
        QVERIFY2(text.contains(Bolum) && text.contains(QStringLiteral("3,4875")), qPrintable(text));
        uygun(c.onizlenen.at(0), "certificate");
    }

    // A text grown paragraph by paragraph at its end prints while its last written line stays in
    // its box and clear of everything else drawn (the QR picture in the English column); one
    // paragraph more and the clerk is told which department's text it is, nothing is printed and
    // nothing recorded. The longest values the columns allow.
    void aTextOneParagraphTooLongIsRefused_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<QString>("mesaj");
        const QString bolum = QStringLiteral("Bilgisayar Mühendisliği (101)");
        QTest::newRow("Turkish diploma text")
            << int(TipDiploma) << "diptext1"
            << sigmiyor(bolum, QStringLiteral("Türkçe diploma metni"),
                        QStringLiteral("bu diploma yazdırılmadı ve kaydedilmedi"));
        QTest::newRow("English diploma text")
            << int(TipDiploma) << "diptext2"
            << sigmiyor(bolum, QStringLiteral("İngilizce diploma metni"),
                        QStringLiteral("bu diploma yazdırılmadı ve kaydedilmedi"));
        QTest::newRow("honour certificate text")
            << int(TipOnur) << "diptext1"
            << sigmiyor(Bolum.trimmed() + QStringLiteral(" (101)"), QStringLiteral("onur belgesi metni"),
                        QStringLiteral("bu belge yazdırılmadı ve yazıldı olarak işaretlenmedi"));
    }

    void aTextOneParagraphTooLongIsRefused()
    {
        QFETCH(int, tip);
        QFETCH(QString, sutun);
        QFETCH(QString, mesaj);
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        std::unique_ptr<TDpYz> dip;
        TOnurYAz onur;
        QString ogrno, kayit;
        if (tip == TipOnur) {
            ogrno = QStringLiteral("2003010014");
            kayit = QStringLiteral("SELECT yazildi FROM belvokogr.yonurbelgesi WHERE ogrno = '%1'").arg(ogrno);
            QVERIFY(onurAc(onur));
            QVERIFY(onur.Dip->locate(QStringLiteral("OGRNO"), ogrno));
        } else {
            ogrno = QStringLiteral("2001010077");
            kayit = QStringLiteral("SELECT tarih FROM belvokogr.dazevud WHERE ogrno = '%1'").arg(ogrno);
            dip = dpyz(tip, 1);
            QVERIFY(dip);
            QVERIFY(dip->Dip->locate(QStringLiteral("OGRNO"), ogrno));
        }
        const auto geriAl = qScopeGuard([&] {
            uzat(101, tip, sutun, 0);
            TestDb::exec(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET yazildi = 0"));
        });
        int fazla = 0;
        for (;; ++fazla) {
            QVERIFY2(fazla <= 40, "the text never stopped fitting");
            QVERIFY(uzat(101, tip, sutun, fazla));
            QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET yazildi = 0;"
                                                "UPDATE belvokogr.dazevud SET tarih = NULL")));
            const QVariant once = TestDb::scalar(kayit);
            dialogs->clear();
            const qsizetype cikan = c.onizlenen.size();
            if (dip)
                dip->SpeedButton6Click();
            else
                onur.SpeedButton1Click();
            if (c.onizlenen.size() > cikan) {
                QCOMPARE(dialogs->texts(), QStringList());
                uygun(c.onizlenen.last(), "the text grown by a paragraph less");
                QVERIFY(TestDb::scalar(kayit) != once);
                continue;
            }
            QCOMPARE(c.onizlenen.size(), cikan);
            QCOMPARE(c.yazdirilan.size(), 0);
            QCOMPARE(dialogs->texts(), QStringList{mesaj});
            QCOMPARE(TestDb::scalar(kayit), once);
            break;
        }
        // The fixture's text fits with room to spare.
        QVERIFY2(fazla > 1, qPrintable(QString::number(fazla)));
    }

    // In a batch the documents of a department whose text does not fit are left out, the clerk
    // told once; the other departments' are printed and recorded.
    void aBatchLeavesOutTheDepartmentThatDoesNotFit()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        const auto geriAl = qScopeGuard([] {
            uzat(101, TipDiploma, QStringLiteral("diptext1"), 0);
            uzat(101, TipOnur, QStringLiteral("diptext1"), 0);
        });
        QVERIFY(uzat(101, TipDiploma, QStringLiteral("diptext1"), 40));
        QVERIFY(uzat(101, TipOnur, QStringLiteral("diptext1"), 40));
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET yazildi = 0")));
        const QString yazilan = QStringLiteral(
            "SELECT string_agg(ogrno, ',' ORDER BY ogrno) FROM belvokogr.%1 WHERE yazildi = 1 AND %2");

        auto w = dpyz(TipDiploma, 0);
        QVERIFY(w);
        QVERIFY(w->Dip->first());
        const QVariant once = TestDb::scalar(yazilan.arg(QStringLiteral("dazevud"), QStringLiteral("dyil = 2024")));
        w->SpeedButton5Click();
        QCOMPARE(dialogs->texts(),
                 QStringList{sigmiyor(QStringLiteral("Bilgisayar Mühendisliği (101)"),
                                      QStringLiteral("Türkçe diploma metni"),
                                      QStringLiteral("bu bölümün diplomaları bu yazdırmada yazdırılmıyor ve "
                                                     "kaydedilmiyor, öteki bölümlerinkiler yazdırılıyor"))});
        QStringList basilan;
        for (const report::PageModel &m : std::as_const(c.onizlenen))
            basilan.append(metin(m, QStringLiteral("ppDBText8")));
        basilan.sort();
        QCOMPARE(basilan, (QStringList{"EBRU SAY", "OSMAN KILIÇ", "YUSUF ERDEM"}));
        QCOMPARE(TestDb::scalar(yazilan.arg(QStringLiteral("dazevud"), QStringLiteral("dyil = 2024"))).toString(),
                 once.toString() + QStringLiteral(",2007010018,2025010016,2055010017"));

        // Honour certificates: a certificate of department 102 among those of 101, after one of
        // 121.
        dialogs->clear();
        c.onizlenen.clear();
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.yonurbelgesi SET bolumsrno = 102, bolumu = 'İnşaat Mühendisliği'"
            " WHERE ogrno = '2003010012'")));
        TOnurYAz onur;
        QVERIFY(onurAc(onur));
        QCOMPARE(onur.Dip->recordCount(), 4);
        onur.SpeedButton3Click();
        QCOMPARE(dialogs->texts(),
                 (QStringList{QStringLiteral("Yüksek Onur Belgesini Yazıcıya Yerleştiriniz.."),
                              sigmiyor(QStringLiteral("Bilgisayar Mühendisliği (101)"), QStringLiteral("onur belgesi metni"),
                                       QStringLiteral("bu bölümün belgeleri bu yazdırmada yazdırılmıyor ve "
                                                      "işaretlenmiyor, öteki bölümlerinkiler yazdırılıyor")),
                              QStringLiteral("Onur Belgesini Yazıcıya Yerleştiriniz..")}));
        QCOMPARE(c.yazdirilan.size(), 2);
        QCOMPARE(TestDb::scalar(yazilan.arg(QStringLiteral("yonurbelgesi"), QStringLiteral("yil = 2025"))).toString(),
                 QStringLiteral("2003010012,2112010001"));
    }

    // Every department's diploma, minor-programme diploma and honour certificate as the
    // fixture (and the demo data) write them prints with the longest values.
    void everyDepartmentsDocumentsPrint()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        const auto geriAl = qScopeGuard([] {
            TestDb::exec(QStringLiteral(
                "UPDATE belvokogr.dazevud SET bolumsirano = 101 WHERE ogrno = '2001010077';"
                "UPDATE belvokogr.yonurbelgesi SET bolumsrno = 101, yazildi = 0 WHERE ogrno = '2003010014';"));
        });
        auto w = dpyz(TipDiploma, 1);
        QVERIFY(w);
        TOnurYAz onur;
        QVERIFY(onurAc(onur));
        QSqlQuery q(TestDb::admin());
        QVERIFY(q.exec(QStringLiteral("SELECT bolumsirano, tip FROM belvokogr.bolumdiploma ORDER BY 1, 2")));
        QStringList basilmayan;
        int belgeler = 0;
        while (q.next()) {
            const int bolum = q.value(0).toInt(), tip = q.value(1).toInt();
            const QString ne = QStringLiteral("%1/%2").arg(bolum).arg(tip);
            dialogs->clear();
            const qsizetype cikan = c.onizlenen.size();
            if (tip == TipOnur) {
                QVERIFY(TestDb::exec(QStringLiteral(
                    "UPDATE belvokogr.yonurbelgesi SET bolumsrno = %1, yazildi = 0 WHERE ogrno = '2003010014'")
                                         .arg(bolum)));
                onur.Dip->close();
                QVERIFY(onur.Dip->open());
                QVERIFY2(onur.Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2003010014")), qPrintable(ne));
                onur.SpeedButton1Click();
            } else {
                QVERIFY(TestDb::exec(QStringLiteral(
                    "UPDATE belvokogr.dazevud SET bolumsirano = %1 WHERE ogrno = '2001010077'").arg(bolum)));
                w->DipHz->setVariable(QStringLiteral("tp"), tip);
                w->Dip->close();
                QVERIFY(w->Dip->open());
                QVERIFY2(w->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2001010077")), qPrintable(ne));
                w->SpeedButton6Click();
            }
            ++belgeler;
            if (c.onizlenen.size() != cikan + 1 || !dialogs->texts().isEmpty())
                basilmayan.append(ne + QStringLiteral(": ") + dialogs->texts().join(u'|'));
        }
        QVERIFY(belgeler >= 3 * 11);
        QVERIFY2(basilmayan.isEmpty(), qPrintable(basilmayan.join(u'\n')));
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
