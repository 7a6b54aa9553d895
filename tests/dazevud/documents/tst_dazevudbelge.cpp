/*
 * Checks that Dazevud's diplomas, minor-programme diplomas, honour certificates and delivery list
 * fit the paper when filled with the longest values the columns allow. The tests drive the TDpYz
 * and TOnurYAz windows through their button handlers, while Cikti and CiktiKaydi collect every
 * page model that is previewed or printed. initTestCase seeds the database with long-valued rows
 * and copies bolumdiploma into metin_asli; uzat then rebuilds a department's text from that copy
 * with extra paragraphs. Fit is judged two ways: report::fitProblems over the laid-out model, and
 * kesikBasilan over the word boxes that pdftotext reads back from an exported PDF. Every test that
 * changes shared rows restores them with a qScopeGuard, which also runs when a check fails and
 * returns early.
 */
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
#include <algorithm>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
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
    // Repeats base until the string is at least length characters, cuts it to length, trims, then
    // pads with 'M'. Padding after the trim keeps the exact length while no value ends in a space.
    // Example: base "AB " with length 3 gives "AB ", which trims to "AB" and pads to "ABM".
    QString s = base;
    while (s.size() < length)
        s += base;
    return s.left(length).trimmed().leftJustified(length, u'M');
}

// The clerk's sentence for a department's text that does not fit.
QString sigmiyor(const QString &bolum, const QString &metin, const QString &sonuc)
{
    // Fills all three values in one arg call, so a value that happened to contain %2 or %3 would
    // not be substituted a second time.
    return QStringLiteral("%1 bölümünün %2 kağıttaki yerine sığmıyor, basılırsa kesilir ya da başka "
                          "bir yazının üstüne biner: %3; metni bölüm kısaltmalıdır.")
        .arg(bolum, metin, sonuc);
}

// A department's text (column diptext1 or diptext2 of its row of the type) with n paragraphs
// more at its end than the fixture gives it; 0 puts the fixture's text back.
bool uzat(int bolum, int tip, const QString &sutun, int n)
{
    // Reads the original text from metin_asli as UTF-8, keeps all but its last three characters,
    // and inserts n copies of the paragraph before those three. The result is written back as
    // UTF-8 bytes on the same department and type row of bolumdiploma. With n = 0, repeat yields
    // nothing, so the original text returns. The C++ escape leaves one backslash, so each copy
    // ends in \par. The result is whether the update ran.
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

// A word as the PDF prints it: its text and its box in millimetres on the page.
struct Kelime
{
    // The word exactly as pdftotext prints it.
    QString yazi;
    // Top-left to bottom-right corner, in millimetres from the page's top-left.
    QRectF kutu;
};

// The words of the document's first page, read back from its PDF.
QVector<Kelime> basilanKelimeler(const report::PageModel &m, const QString &pdf)
{
    // Exports the model to the given PDF path and returns an empty list if the export fails, after
    // logging why.
    QString error;
    if (!report::exportPdf(m, pdf, &error)) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    QProcess p;
    // -bbox writes each word with its box, -f 1 -l 1 limits the output to the first page, and "-"
    // sends it to standard output.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), pdf, QStringLiteral("-")});
    // Waits up to 60 seconds; a run that does not end gives an empty list.
    if (!p.waitForFinished(60000))
        return {};
    // Matches only words whose four coordinates appear in this order, capturing the coordinates
    // and the text.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // One point is 1/72 inch, so 72 pt becomes 25.4 mm.
    constexpr double mm = 25.4 / 72; // PDF points
    QVector<Kelime> kelimeler;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        const QPointF from(w.captured(1).toDouble() * mm, w.captured(2).toDouble() * mm);
        const QPointF to(w.captured(3).toDouble() * mm, w.captured(4).toDouble() * mm);
        kelimeler.append({w.captured(5), QRectF(from, to)});
    }
    return kelimeler;
}

// The paragraph uzat adds, its first and last words.
const QString EkBasi = QStringLiteral("Bu");
const QString EkSonu = QStringLiteral("satirdir.");

// Judges from the printed PDF whether the n paragraphs grown at the end of the element print
// whole: all n on the paper, each line of theirs inside the element's box and clear of the
// pictures of the page. A line takes the room from its top to the next line's top (the pitch of
// the printed lines), as lines are set one under the other. Empty when they do, else what is
// wrong.
QString kesikBasilan(const report::PageModel &m, const QString &oge, int n, const QString &pdf)
{
    // The element is looked up on the first page only; an empty name or a model without pages is
    // treated as not found.
    const report::PageItem *i = oge.isEmpty() || m.pages.isEmpty() ? nullptr : m.pages.at(0).find(oge);
    if (!i)
        return QStringLiteral("%1 is not on the page").arg(oge);
    // PDF positions are written to a thousandth of a point.
    constexpr double pay = 0.02;
    // The element's own box, in millimetres like the word boxes.
    const QRectF kutu = i->rect;
    QVector<QRectF> resimler;
    // Only images that actually hold a picture count as obstacles.
    for (const report::PageItem &r : m.pages.at(0).items)
        if (r.kind == report::ItemKind::Image && !r.image.isNull())
            resimler.append(r.rect);
    // The element's column, from its top down: the paragraphs' words are nowhere else.
    QVector<Kelime> ekler;
    QList<double> ustler;
    for (const Kelime &k : basilanKelimeler(m, pdf)) {
        // Keeps a word when its centre lies inside the box horizontally and its top is no more
        // than 0.5 mm above the box's top. Only the added paragraph's first and last words are
        // kept.
        if (k.kutu.center().x() < kutu.left() || k.kutu.center().x() > kutu.right()
            || k.kutu.top() < kutu.top() - 0.5 || (k.yazi != EkBasi && k.yazi != EkSonu))
            continue;
        ekler.append(k);
        ustler.append(k.kutu.top());
    }
    // Sorted tops put the words of one line next to each other, with gaps of at most 0.5 mm
    // between them.
    std::sort(ustler.begin(), ustler.end());
    double aralik = 0;
    // The line pitch is the smallest gap larger than 0.5 mm. Example: tops 100.0, 100.2, 104.5 and
    // 109.0 give gaps of 0.2 (same line, skipped), 4.3 and 4.5, so the pitch is 4.3. With words on
    // only one line the pitch stays 0.
    for (int j = 1; j < ustler.size(); ++j)
        if (ustler.at(j) - ustler.at(j - 1) > 0.5 && (aralik == 0 || ustler.at(j) - ustler.at(j - 1) < aralik))
            aralik = ustler.at(j) - ustler.at(j - 1);
    int sonlar = 0;
    QStringList sorunlar;
    for (const Kelime &k : std::as_const(ekler)) {
        if (k.yazi == EkSonu)
            ++sonlar;
        // A word's line reaches the pitch below its top, or its own height if that is larger; a
        // pitch of 0 therefore falls back to the height.
        const double alt = k.kutu.top() + qMax(aralik, k.kutu.height());
        // A word fails when its line's bottom, or its right edge, passes the box by more than pay.
        if (alt > kutu.bottom() + pay || k.kutu.right() > kutu.right() + pay)
            sorunlar.append(QStringLiteral("\"%1\" at %2-%3 mm past the box's bottom at %4 mm")
                                .arg(k.yazi)
                                .arg(k.kutu.top(), 0, 'f', 3)
                                .arg(alt, 0, 'f', 3)
                                .arg(kutu.bottom(), 0, 'f', 3));
        // Any overlap with a picture is a separate problem, reported once for each picture it
        // touches.
        for (const QRectF &r : std::as_const(resimler))
            if (k.kutu.intersects(r))
                sorunlar.append(QStringLiteral("\"%1\" over a picture").arg(k.yazi));
    }
    // Each added paragraph ends in exactly one EkSonu, so the number of EkSonu words must equal n.
    if (sonlar != n)
        sorunlar.append(QStringLiteral("%1 of %2 paragraphs printed").arg(sonlar).arg(n));
    return sorunlar.join(QStringLiteral("; "));
}

// Namespace-scope constants, built before the tests run: a 50-character faculty name and a
// 60-character department name.
const QString Fakulte = uzun(QStringLiteral("Uluslararası Diş Hekimliği ve Ağız Sağlığı Fakültesi "), 50);
const QString Bolum = uzun(QStringLiteral("Bilgisayar ve Öğretim Teknolojileri Eğitimi Uzaktan Öğretim "), 60);

} // namespace

class tst_DazevudBelge : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    data::Session m_session;
    shell::TPrgSecurity m_sec;

    // Builds the diploma window on the given type for year 2024 and user 842, with the reprint
    // title when yazildi is nonzero. The list query is wrapped by diplomaListesiSql and bound to
    // the same user, written flag and year. Returns null when the list cannot be opened, otherwise
    // the window, shown.
    std::unique_ptr<TDpYz> dpyz(int tip, int yazildi)
    {
        auto w = std::make_unique<TDpYz>();
        // The window reads its type, year and user through these hooks, so replacing them fixes
        // what it prints.
        w->anaTip = [tip] { return tip; };
        w->anaYil = [] { return 2024; };
        w->kullaniciNo = [] { return 842; };
        w->setWindowTitle(yazildi ? TDpYz::hataliYazdirmaBasligi() : TDpYz::yazdirmaBasligi());
        w->Sc->setSecurity(&m_sec);
        w->setSession(&m_session);
        w->DipHz->setVariable(QStringLiteral("tp"), tip);
        w->Dip->setSql(diplomaListesiSql(tip, w->Dip->sql()));
        // User 842 is given every department in initTestCase, so the list is not narrowed by
        // department.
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
        // The certificate list is read for 2025, while diplomas use 2024.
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
    // A failing check here only returns from this helper; the test is still marked failed, and the
    // caller carries on. The message joins every problem after the document's name.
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
        // Test mode keeps QStandardPaths away from the real user directories.
        QStandardPaths::setTestModeEnabled(true);
        // Relative paths used during the tests resolve inside the temporary directory, which is
        // removed with the test object.
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        // Logs on as the schema owner, which the inserts, updates and CREATE TABLE below need.
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
        // A rights string of 64 '1' characters, which the windows' security checks read through
        // Sc.
        m_sec.setUserHak(QString(64, u'1'));
        QVERIFY(sablonYaz(QStringLiteral("diploma2003.xml"), QStringLiteral("diploma2003.rtm")));
        QVERIFY(sablonYaz(QStringLiteral("yonur2.xml"), QStringLiteral("yonur2.rtm")));
        const QString adi = uzun(QStringLiteral("MUHAMMED MUSTAFA ABDÜLMUTTALİP "), 24);
        const QString soyad = uzun(QStringLiteral("ÇAKIROĞLUGİLLERDENMEM"), 15);
        // A 24-character first name, a space and a 15-character surname make the 40-character
        // name.
        QCOMPARE(adi.size() + 1 + soyad.size(), 40);
        // Six values fill %1 to %6 in one pass. The statements add faculty 1, add student
        // 2001010077 with a diploma row whose verildi is 8, and give certificate 2003010014 the
        // long department, the average 3.4875 and the long name. metin_asli is copied here, before
        // any test grows a text, so uzat can always return to these texts. ON CONFLICT DO NOTHING
        // lets user 842 keep grants it already has without failing the batch.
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
        // Installs the document fonts; families that are not installed must resolve to Liberation
        // Serif.
        yaziTipleriniKur();
        for (const char *family : {"Charlesworth", "Bedrock", "Weidemann Bk BT"})
            QCOMPARE(QFontInfo(QFont(QString::fromLatin1(family))).family(), QStringLiteral("Liberation Serif"));
    }

    void fitCheckSeesWhatDoesNotFit()
    {
        // A hand-built one-band report with three problems: text too long for its 20 by 6 box, a
        // second item inside the first's box, and a third placed from x 205 with a width of 10.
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
        // The overlap is reported by both names and their texts.
        QVERIFY2(problems.contains(QStringLiteral("page 1: \"genis\" (BU METİN KUTUSUNA SIĞMAZ) and \"alt\" (X) overlap")),
                 qPrintable(problems.join('|')));
        QVERIFY(!problems.filter(QStringLiteral("page 1: \"disarida\" (Y) lies off the paper")).isEmpty());
        // The problem with the overflowing text of genis comes first in the list.
        QVERIFY(problems.first().startsWith(QStringLiteral("page 1: \"genis\" (BU METİN")));
    }

    void diplomaAndSampleFitWithTheLongestValues()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = dpyz(TipDiploma, 1);
        QVERIFY(w->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2001010077")));
        // Shows the minister's signature, which the sagbak check below depends on.
        w->Sb->trigger(); // the ministry's signature too
        // Previews the diploma without printing it, so the collector's preview list grows by one.
        w->SpeedButton6Click();
        QCOMPARE(c.onizlenen.size(), 1);
        const report::PageModel &m = c.onizlenen.at(0);
        // The longest title, chosen by faculty code 01.
        QCOMPARE(metin(m, QStringLiteral("ppLabel28")), QStringLiteral("Diş Hekimliği Fakültesi Diploması"));
        QCOMPARE(metin(m, QStringLiteral("ppDBText8")).size(), 40);
        // The row's verildi of 8 is expected to print as the ninth-issue note.
        QVERIFY(metin(m, QStringLiteral("txt")).contains(QStringLiteral("9.DEFA DÜZENLENMİŞTİR.")));
        QVERIFY(oge(m, QStringLiteral("sagbak")));
        uygun(m, "diploma");

        // The sample of a minor-programme text on the same row.
        w->Sb->trigger();
        // The type is set both in the DipHz query variable and in the window's hook, because each
        // is read separately.
        w->DipHz->setVariable(QStringLiteral("tp"), TipYandal);
        w->anaTip = [] { return TipYandal; };
        w->SpeedButton2Click();
        QCOMPARE(c.onizlenen.size(), 2);
        uygun(c.onizlenen.at(1), "sample");
        // No dialog appeared, so neither document raised a warning.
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
        // The delivery list is laid out in portrait.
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
        // The average appears with a comma and all four decimals, and the text carries the full
        // department name.
        QVERIFY2(text.contains(Bolum) && text.contains(QStringLiteral("3,4875")), qPrintable(text));
        uygun(c.onizlenen.at(0), "certificate");
    }

    // A text or signature grown paragraph by paragraph at its end prints while its last written
    // line stays in its box and clear of everything else drawn (the QR picture in the English
    // column); one paragraph more and the clerk is told which department's text it is (a
    // signature by the button that edits it), nothing is printed and nothing recorded. Both are
    // judged from the PDF: what went out prints whole, what was held back would have been cut.
    // The longest values the columns allow.
    void aTextOneParagraphTooLongIsRefused_data()
    {
        // Each row names the column to grow, the element that prints it, whether the minister's
        // signature is turned on, and the exact refusal message.
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<QString>("oge");
        QTest::addColumn<bool>("bakanlik");
        QTest::addColumn<QString>("mesaj");
        const QString bolum = QStringLiteral("Bilgisayar Mühendisliği (101)");
        const QString diploma = QStringLiteral("bu diploma yazdırılmadı ve kaydedilmedi");
        const QString onur = QStringLiteral("bu belge yazdırılmadı ve yazıldı olarak işaretlenmedi");
        // The certificate names the long department that initTestCase set on its row, while
        // diplomas name the fixture's department 101.
        const QString onurBolum = Bolum.trimmed() + QStringLiteral(" (101)");
        QTest::newRow("Turkish diploma text")
            << int(TipDiploma) << "diptext1" << "txt" << false
            << sigmiyor(bolum, QStringLiteral("Türkçe diploma metni"), diploma);
        QTest::newRow("English diploma text")
            << int(TipDiploma) << "diptext2" << "txt2" << false
            << sigmiyor(bolum, QStringLiteral("İngilizce diploma metni"), diploma);
        QTest::newRow("diploma: dean's signature")
            << int(TipDiploma) << "dipimza1" << "Imz1" << false
            << sigmiyor(bolum, QStringLiteral("Dekan İmza Tanımı"), diploma);
        QTest::newRow("diploma: rector's signature")
            << int(TipDiploma) << "dipimza2" << "imz3" << false
            << sigmiyor(bolum, QStringLiteral("Rektör İmza Tanımı"), diploma);
        QTest::newRow("diploma: minister's signature shown")
            << int(TipDiploma) << "dipimza3" << "sagbak" << true
            << sigmiyor(bolum, QStringLiteral("Bakan İmza Tanımı"), diploma);
        QTest::newRow("honour certificate text")
            << int(TipOnur) << "diptext1" << "txt" << false
            << sigmiyor(onurBolum, QStringLiteral("onur belgesi metni"), onur);
        // On a certificate the minister's signature column is printed by Imz1, and in the next row
        // the dean's by imz3, unlike on the diploma.
        QTest::newRow("honour certificate: minister's signature at the dean's width")
            << int(TipOnur) << "dipimza3" << "Imz1" << false
            << sigmiyor(onurBolum, QStringLiteral("Bakan İmza Tanımı"), onur);
        QTest::newRow("honour certificate: dean's signature")
            << int(TipOnur) << "dipimza1" << "imz3" << false
            << sigmiyor(onurBolum, QStringLiteral("Dekan İmza Tanımı"), onur);
    }

    void aTextOneParagraphTooLongIsRefused()
    {
        QFETCH(int, tip);
        QFETCH(QString, sutun);
        QFETCH(QString, oge);
        QFETCH(bool, bakanlik);
        QFETCH(QString, mesaj);
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        std::unique_ptr<TDpYz> dip;
        TOnurYAz onur;
        // kayit reads the field that printing changes: yazildi for a certificate, tarih for a
        // diploma.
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
            // The minister's signature is only laid out when shown, so it is turned on before it
            // can be measured.
            if (bakanlik)
                dip->Sb->trigger();
        }
        // Declared after the windows, so it runs before they are destroyed. It restores the grown
        // column and clears every certificate's written flag, even after a failed check.
        const auto geriAl = qScopeGuard([&] {
            uzat(101, tip, sutun, 0);
            TestDb::exec(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET yazildi = 0"));
        });
        const QString pdf = m_dir.filePath(QStringLiteral("uzayan.pdf"));
        int fazla = 0;
        // Grows the text one paragraph more on each round until the window refuses it; 40 rounds
        // without a refusal fail the test.
        for (;; ++fazla) {
            QVERIFY2(fazla <= 40, "the text never stopped fitting");
            QVERIFY(uzat(101, tip, sutun, fazla));
            // Clears both written markers so every round starts unprinted and a successful print
            // visibly changes kayit.
            QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET yazildi = 0;"
                                                "UPDATE belvokogr.dazevud SET tarih = NULL")));
            const QVariant once = TestDb::scalar(kayit);
            dialogs->clear();
            const qsizetype cikan = c.onizlenen.size();
            if (dip)
                dip->SpeedButton6Click();
            else
                onur.SpeedButton1Click();
            // A new preview means the document went out: there must be no dialog, every added
            // paragraph must print whole, and the record must have changed.
            if (c.onizlenen.size() > cikan) {
                QCOMPARE(dialogs->texts(), QStringList());
                const QString kesik = kesikBasilan(c.onizlenen.last(), oge, fazla, pdf);
                QVERIFY2(kesik.isEmpty(), qPrintable(QStringLiteral("%1 paragraphs more: %2").arg(fazla).arg(kesik)));
                QVERIFY(TestDb::scalar(kayit) != once);
                continue;
            }
            // Refused: nothing is previewed or printed, only the expected message appears, and the
            // record is untouched.
            QCOMPARE(c.onizlenen.size(), cikan);
            QCOMPARE(c.yazdirilan.size(), 0);
            QCOMPARE(dialogs->texts(), QStringList{mesaj});
            QCOMPARE(TestDb::scalar(kayit), once);
            // Held back for a reason: printed as it was filled, it would have been cut.
            const report::PageModel tutulan = report::layout(dip ? dip->Rep() : onur.Rep());
            QVERIFY(!kesikBasilan(tutulan, oge, fazla, pdf).isEmpty());
            break;
        }
        // The fixture's text fits with room to spare.
        QVERIFY2(fazla > 1, qPrintable(QString::number(fazla)));
    }

    // A signature the document does not show is not measured: the minister's on a diploma
    // without "Bakanlık İmzası Yazdır", the rector's on an honour certificate.
    void aHiddenSignatureIsNotMeasured_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("sutun");
        QTest::newRow("diploma: minister's") << int(TipDiploma) << "dipimza3";
        QTest::newRow("honour certificate: rector's") << int(TipOnur) << "dipimza2";
    }

    void aHiddenSignatureIsNotMeasured()
    {
        QFETCH(int, tip);
        QFETCH(QString, sutun);
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        const auto geriAl = qScopeGuard([&] {
            uzat(101, tip, sutun, 0);
            TestDb::exec(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET yazildi = 0"));
        });
        // Forty extra paragraphs are far more than any shown signature accepts in the test above,
        // so a hidden one that was measured would be refused.
        QVERIFY(uzat(101, tip, sutun, 40));
        TOnurYAz onur;
        std::unique_ptr<TDpYz> dip;
        if (tip == TipOnur) {
            QVERIFY(onurAc(onur));
            QVERIFY(onur.Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2003010014")));
            onur.SpeedButton1Click();
        } else {
            dip = dpyz(tip, 1);
            QVERIFY(dip);
            QVERIFY(dip->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2001010077")));
            dip->SpeedButton6Click();
        }
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(c.onizlenen.size(), 1);
        // Neither document shows the minister's signature element.
        QVERIFY(!oge(c.onizlenen.at(0), QStringLiteral("sagbak")));
        const QVector<Kelime> kelimeler =
            basilanKelimeler(c.onizlenen.at(0), m_dir.filePath(QStringLiteral("gizli.pdf")));
        QVERIFY(!kelimeler.isEmpty());
        // Not one EkSonu on the page, so none of the 40 grown paragraphs printed.
        for (const Kelime &k : kelimeler)
            QVERIFY2(k.yazi != EkSonu, "the hidden signature printed");
    }

    // A sample whose signature does not fit is shown all the same, the clerk told which.
    void aSampleWarnsAndShows_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<QString>("ad");
        QTest::newRow("diploma: rector's") << int(TipDiploma) << "dipimza2" << "Rektör İmza Tanımı";
        QTest::newRow("minor programme: dean's") << int(TipYandal) << "dipimza1" << "Dekan İmza Tanımı";
    }

    void aSampleWarnsAndShows()
    {
        QFETCH(int, tip);
        QFETCH(QString, sutun);
        QFETCH(QString, ad);
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        const auto geriAl = qScopeGuard([&] { uzat(101, tip, sutun, 0); });
        // Forty extra paragraphs make the signature too long to fit.
        QVERIFY(uzat(101, tip, sutun, 40));
        auto w = dpyz(TipDiploma, 1);
        QVERIFY(w);
        QVERIFY(w->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2001010077")));
        // The window opens on diplomas and then switches to the row's type through both the query
        // variable and the hook.
        w->DipHz->setVariable(QStringLiteral("tp"), tip);
        w->anaTip = [tip] { return tip; };
        const QVariant once = TestDb::scalar(QStringLiteral("SELECT tarih FROM belvokogr.dazevud WHERE ogrno = '2001010077'"));
        // Previews a sample, which is shown despite the warning.
        w->SpeedButton2Click();
        QCOMPARE(c.onizlenen.size(), 1);
        QCOMPARE(dialogs->texts(),
                 QStringList{sigmiyor(QStringLiteral("Bilgisayar Mühendisliği (101)"), ad,
                                      QStringLiteral("örnek olduğu gibi çıkıyor"))});
        // The sample records nothing: the diploma's date is unchanged.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT tarih FROM belvokogr.dazevud WHERE ogrno = '2001010077'")), once);
    }

    // In a batch the documents of a department whose text or signature does not fit are left
    // out, the clerk told once; the other departments' are printed and recorded.
    void aBatchLeavesOutTheDepartmentThatDoesNotFit_data()
    {
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<QString>("diplomada");
        QTest::addColumn<QString>("belgede");
        QTest::newRow("text") << "diptext1" << "Türkçe diploma metni" << "onur belgesi metni";
        QTest::newRow("dean's signature") << "dipimza1" << "Dekan İmza Tanımı" << "Dekan İmza Tanımı";
    }

    void aBatchLeavesOutTheDepartmentThatDoesNotFit()
    {
        QFETCH(QString, sutun);
        QFETCH(QString, diplomada);
        QFETCH(QString, belgede);
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        // Saves the certificate's department so the guard can put it back; the update binds the
        // values instead of quoting them into the SQL.
        const QString bolumu =
            TestDb::scalar(QStringLiteral("SELECT bolumu FROM belvokogr.yonurbelgesi WHERE ogrno = '2003010012'")).toString();
        const int bolumsrno =
            TestDb::scalar(QStringLiteral("SELECT bolumsrno FROM belvokogr.yonurbelgesi WHERE ogrno = '2003010012'")).toInt();
        const auto geriAl = qScopeGuard([&] {
            uzat(101, TipDiploma, sutun, 0);
            uzat(101, TipOnur, sutun, 0);
            QSqlQuery q(TestDb::admin());
            q.prepare(QStringLiteral("UPDATE belvokogr.yonurbelgesi SET bolumsrno = ?, bolumu = ? WHERE ogrno = '2003010012'"));
            q.addBindValue(bolumsrno);
            q.addBindValue(bolumu);
            q.exec();
        });
        // Department 101's column is grown for both the diploma and the certificate, so both
        // batches refuse that department.
        QVERIFY(uzat(101, TipDiploma, sutun, 40));
        QVERIFY(uzat(101, TipOnur, sutun, 40));
        // Each row starts from the same unprinted diplomas and certificates.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.yonurbelgesi SET yazildi = 0;"
            "UPDATE belvokogr.dazevud SET yazildi = 0 WHERE ogrno IN ('2007010018', '2025010016', '2055010017')")));
        const QString yazilan = QStringLiteral(
            "SELECT string_agg(ogrno, ',' ORDER BY ogrno) FROM belvokogr.%1 WHERE yazildi = 1 AND %2");

        // A list of unprinted diplomas; the three reset students are in it.
        auto w = dpyz(TipDiploma, 0);
        QVERIFY(w);
        QVERIFY(w->Dip->first());
        const QVariant once = TestDb::scalar(yazilan.arg(QStringLiteral("dazevud"), QStringLiteral("dyil = 2024")));
        // Prints the whole batch: one message for department 101, and previews for the other
        // departments' diplomas only.
        w->SpeedButton5Click();
        QCOMPARE(dialogs->texts(),
                 QStringList{sigmiyor(QStringLiteral("Bilgisayar Mühendisliği (101)"),
                                      diplomada,
                                      QStringLiteral("bu bölümün diplomaları bu yazdırmada yazdırılmıyor ve "
                                                     "kaydedilmiyor, öteki bölümlerinkiler yazdırılıyor"))});
        QStringList basilan;
        for (const report::PageModel &m : std::as_const(c.onizlenen))
            basilan.append(metin(m, QStringLiteral("ppDBText8")));
        basilan.sort();
        QCOMPARE(basilan, (QStringList{"EBRU SAY", "OSMAN KILIÇ", "YUSUF ERDEM"}));
        // Each under a title of its own: printed to files, none takes another's name.
        QStringList basliklar;
        for (const report::PageModel &m : std::as_const(c.onizlenen))
            basliklar.append(m.title);
        basliklar.sort();
        // Titles come from the student number, so no two printed files share a name.
        QCOMPARE(basliklar, (QStringList{"Dazevud 2007010018", "Dazevud 2025010016", "Dazevud 2055010017"}));
        // The written list grows by exactly the three students. This holds because string_agg
        // sorts by number and the three sort after every number already recorded.
        QCOMPARE(TestDb::scalar(yazilan.arg(QStringLiteral("dazevud"), QStringLiteral("dyil = 2024"))).toString(),
                 once.toString() + QStringLiteral(",2007010018,2025010016,2055010017"));

        // Honour certificates: a certificate of department 102 among those of 101, after one of
        // 121.
        dialogs->clear();
        c.onizlenen.clear();
        // Moves one certificate to department 102, so its department fits while the others on the
        // list stay in 101.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.yonurbelgesi SET bolumsrno = 102, bolumu = 'İnşaat Mühendisliği'"
            " WHERE ogrno = '2003010012'")));
        TOnurYAz onur;
        QVERIFY(onurAc(onur));
        // The list holds four certificates for user 842 in 2025.
        QCOMPARE(onur.Dip->recordCount(), 4);
        onur.SpeedButton3Click();
        // Dialogs come in order: a prompt for the first kind of paper, the single refusal for 101,
        // then the prompt for the second kind.
        QCOMPARE(dialogs->texts(),
                 (QStringList{QStringLiteral("Yüksek Onur Belgesini Yazıcıya Yerleştiriniz.."),
                              sigmiyor(QStringLiteral("Bilgisayar Mühendisliği (101)"), belgede,
                                       QStringLiteral("bu bölümün belgeleri bu yazdırmada yazdırılmıyor ve "
                                                      "işaretlenmiyor, öteki bölümlerinkiler yazdırılıyor")),
                              QStringLiteral("Onur Belgesini Yazıcıya Yerleştiriniz..")}));
        // Only two certificates go out, 2112010001 first and 2003010012 second, and exactly those
        // two are marked for 2025.
        QCOMPARE(c.yazdirilan.size(), 2);
        QCOMPARE(c.yazdirilan.at(0).title, QStringLiteral("Onur/Yüksek Onur Belgesi 2112010001"));
        QCOMPARE(c.yazdirilan.at(1).title, QStringLiteral("Onur/Yüksek Onur Belgesi 2003010012"));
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
        // Puts the two moved rows back in department 101 and clears the certificate's written
        // flag.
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
        // One document for each department and type row of bolumdiploma, ordered by department and
        // then type.
        QVERIFY(q.exec(QStringLiteral("SELECT bolumsirano, tip FROM belvokogr.bolumdiploma ORDER BY 1, 2")));
        QStringList basilmayan;
        int belgeler = 0;
        while (q.next()) {
            const int bolum = q.value(0).toInt(), tip = q.value(1).toInt();
            const QString ne = QStringLiteral("%1/%2").arg(bolum).arg(tip);
            dialogs->clear();
            const qsizetype cikan = c.onizlenen.size();
            if (tip == TipOnur) {
                // The certificate is moved to the department first; the list is then closed and
                // reopened so the row reflects the move.
                QVERIFY(TestDb::exec(QStringLiteral(
                    "UPDATE belvokogr.yonurbelgesi SET bolumsrno = %1, yazildi = 0 WHERE ogrno = '2003010014'")
                                         .arg(bolum)));
                onur.Dip->close();
                QVERIFY(onur.Dip->open());
                QVERIFY2(onur.Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2003010014")), qPrintable(ne));
                onur.SpeedButton1Click();
            } else {
                // The diploma is moved in the same way, and the type is set through the query
                // variable before the list is reopened.
                QVERIFY(TestDb::exec(QStringLiteral(
                    "UPDATE belvokogr.dazevud SET bolumsirano = %1 WHERE ogrno = '2001010077'").arg(bolum)));
                w->DipHz->setVariable(QStringLiteral("tp"), tip);
                w->Dip->close();
                QVERIFY(w->Dip->open());
                QVERIFY2(w->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2001010077")), qPrintable(ne));
                w->SpeedButton6Click();
            }
            ++belgeler;
            // A document counts as printed only when exactly one preview appeared and no dialog
            // was shown; the others are collected so every failing department is reported at once.
            if (c.onizlenen.size() != cikan + 1 || !dialogs->texts().isEmpty())
                basilmayan.append(ne + QStringLiteral(": ") + dialogs->texts().join(u'|'));
        }
        // At least 33 documents: three per department over at least eleven departments.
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
        // Previews a sample of the diploma of 2003010011, which has Turkish letters in its text.
        w->SpeedButton2Click();
        QCOMPARE(c.onizlenen.size(), 1);
        const QString pdf = m_dir.filePath(QStringLiteral("diploma.pdf"));
        QString error;
        QVERIFY2(report::exportPdf(c.onizlenen.at(0), pdf, &error), qPrintable(error));
        QProcess p;
        // -raw writes the text in the order it is stored in the PDF, to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("İnce Halı oğlu")), qPrintable(out));
        // Ý and ý are what İ and ı turn into when their Windows-1254 bytes are read as
        // Windows-1252.
        QVERIFY(!out.contains(QStringLiteral("Ýnce")) && !out.contains(QStringLiteral("Halý")));
        QVERIFY(out.contains(QStringLiteral("TÜRKİYE CUMHURİYETİ")));
        QVERIFY(out.contains(QStringLiteral("Lisans Diploması")));
        QVERIFY(out.contains(QStringLiteral("KEMAL İNCE")));
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(tst_DazevudBelge)
#include "tst_dazevudbelge.moc"
