/*
 * Prints each document of the course record window on a test database and checks the captured page
 * model: which named items appear, their texts and positions, the dialogs the clerk would see, and
 * the rows the print adds to belvokogr.alinanbelge with its document code. Bt3, but31, Bt4, Bt5,
 * Bt6, Bt7, Bt14, Bt15 and Bt16 are expected to log codes 1 to 9 in that order, while medical
 * transcripts log nothing. One DocumentPrinter serves the whole class, and init empties the log
 * before every test so the counts only see that test's prints. Some tests add fixture rows, rename
 * or rewrite template files in the working folder, or export a PDF and read it back with
 * pdftotext, then put the data or file back for later tests.
 */
#include "DersBelge.h"
#include "DocumentPrinter.h"
#include "Dialogs.h"
#include "LayoutEditor.h"
#include "Output.h"
#include "PageModel.h"
#include "Session.h"
#include "Template.h"
#include "TestDb.h"
#include "TransNot01.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using testsupport::TestDb;

namespace {

// Keeps every item's text in page order, empty ones too, so indexOf positions follow the page.
QStringList texts(const report::Page &page)
{
    QStringList t;
    for (const report::PageItem &i : page.items)
        t.append(i.text);
    return t;
}

// Joins the pages in order; tests read the value next to a caption as the entry just after it.
QStringList allTexts(const report::PageModel &m)
{
    QStringList t;
    for (const report::Page &p : m.pages)
        t += texts(p);
    return t;
}

// findAll is needed because repeated bands print several items of one name, one per course or
// term.
QStringList itemTexts(const report::PageModel &m, const QString &name)
{
    QStringList t;
    for (const report::Page &p : m.pages)
        for (const report::PageItem *i : p.findAll(name))
            t.append(i->text);
    return t;
}

// True as soon as any page has an item of that name.
bool hasItem(const report::PageModel &m, const QString &name)
{
    for (const report::Page &p : m.pages)
        if (p.find(name))
            return true;
    return false;
}

} // namespace

class tst_Documents : public QObject
{
    Q_OBJECT

    DocumentPrinter m_p;

    // Counts the log rows of one student and one document code; both are put into the SQL as
    // quoted text.
    int logged(const QString &ogrno, const QString &code)
    {
        return TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.alinanbelge"
                                             " WHERE ogrno = '%1' AND belgekodu = '%2'")
                                  .arg(ogrno, code))
            .toInt();
    }
    int loggedAll()
    {
        return TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.alinanbelge")).toInt();
    }

    void print(const QString &button, const QString &ogrno, const QString &note = QString(),
               bool fotoVar = false)
    {
        m_p.print(button, ogrno, note, fotoVar);
    }
    // When nothing was previewed, a static empty model stands in, so lookups by name find nothing
    // instead of reading an empty list.
    const report::PageModel &shown()
    {
        static const report::PageModel none;
        return m_p.shown.isEmpty() ? none : m_p.shown.last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_p.setUp());
    }
    void cleanupTestCase()
    {
        m_p.tearDown();
    }
    // Clearing the log before each test lets counts such as loggedAll() == 1 mean exactly one
    // print in this test.
    void init()
    {
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.alinanbelge")));
    }

    // Every built-in layout must parse, and every report the window names must be loaded with at
    // least one band.
    void builtInLayoutsAreTemplates()
    {
        for (const QString &name : report::builtInLayoutNames()) {
            report::Report r;
            QString error;
            QVERIFY2(report::parseTemplate(report::builtInLayout(name), r, &error), qPrintable(name + error));
        }
        for (const char *r : {"Rep1", "Rep2", "Rep3", "rep3tip", "Rep4", "Rep5", "Reptip",
                              "Reptipgn", "reptiping", "rep6", "rep7", "meztrans"})
            QVERIFY2(m_p.belge->rapor(QString::fromLatin1(r)) && !m_p.belge->rapor(QString::fromLatin1(r))->bands.isEmpty(), r);
    }

    void certificate_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("university");
        // The Belvok rows print the database image and text, the Zarem rows the fixed image and
        // label 304; tst_documentfit accepts ppDBText1 and ppLabel304 as a pair that share one
        // place, and only one of them is ever present.
        QTest::newRow("Belvok") << "Bt3" << "2003010001" << QStringList{"ppDBImage1", "ppDBText1"}
                                << QStringList{"ppImage3", "ppLabel304"} << "BELVOK ÜNİVERSİTESİ";
        QTest::newRow("Zarem 12") << "Bt3" << "2112010001" << QStringList{"ppImage3", "ppLabel304"}
                                  << QStringList{"ppDBImage1", "ppDBText1"} << "ZAREM TEKNİK ÜNİVERSİTESİ";
        QTest::newRow("Zarem 50") << "Bt3" << "2150010001" << QStringList{"ppImage3", "ppLabel304"}
                                  << QStringList{"ppDBImage1", "ppDBText1"} << "ZAREM TEKNİK ÜNİVERSİTESİ";
        QTest::newRow("English Belvok") << "but31" << "2003010001" << QStringList{"ppDBImage1", "ppLabel3"}
                                        << QStringList{"ppImage3"} << "BELVOK UNIVERSITY";
        QTest::newRow("English Zarem") << "but31" << "2112010001" << QStringList{"ppImage3", "ppLabel3"}
                                       << QStringList{"ppDBImage1"} << "ZAREM TECHNICAL UNIVERSITY";
    }
    void certificate()
    {
        QFETCH(QString, button);
        QFETCH(QString, ogrno);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QString, university);
        ui::ScriptedDialogsScope dialogs;
        // The note goes through the note form into OgrBelNOT unchanged.
        print(button, ogrno, QStringLiteral("Burs başvurusu için verilmiştir."));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(m_p.shown.size(), 1);
        QCOMPARE(shown().pages.size(), 1);
        for (const QString &n : present)
            QVERIFY2(hasItem(shown(), n), qPrintable(n));
        for (const QString &n : absent)
            QVERIFY2(!hasItem(shown(), n), qPrintable(n));
        const QStringList all = allTexts(shown());
        QVERIFY2(all.contains(university), qPrintable(all.join('|')));
        QCOMPARE(itemTexts(shown(), "OgrBelNOT"), QStringList{"Burs başvurusu için verilmiştir."});
        QVERIFY(all.contains(ogrno));
        // Bt3 logs code 1 and but31 code 2; the total of 1 shows one print adds one row.
        QCOMPARE(logged(ogrno, button == u"Bt3" ? "1" : "2"), 1);
        QCOMPARE(loggedAll(), 1);
    }

    void certificateRefusalsAndPhoto()
    {
        ui::ScriptedDialogsScope dialogs;
        // A graduate (status 2) gets no Turkish certificate, but the English one.
        print("Bt3", "2003010003");
        // The refusal text, with its leading space, is compared exactly; nothing is previewed or
        // logged.
        QCOMPARE(dialogs->texts(), QStringList{" Öğrencilik Hakkı Olmayan Öğrencilere, Öğrenci Belgesi Verilemez..."});
        QVERIFY(m_p.shown.isEmpty());
        QCOMPARE(loggedAll(), 0);
        print("but31", "2003010003");
        QCOMPARE(m_p.shown.size(), 1);
        QCOMPARE(logged("2003010003", "2"), 1);

        // With a photo row the picture comes from foto.jpg; the next student without one
        // prints an empty frame.
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::green);
        QVERIFY(img.save("Foto.jpg", "JPG"));
        print("Bt3", "2003010001", QString(), true);
        QVERIFY(!shown().pages.at(0).find("ppImage1")->image.isNull());
        // The photo file is still there, yet with fotoVar false the frame stays empty, so the flag
        // alone decides.
        print("Bt3", "2003010007", QString(), false);
        QVERIFY(shown().pages.at(0).find("ppImage1")->image.isNull());

        // A missing template file stops the document: nothing printed or logged.
        QVERIFY(QFile::rename("ogrbeling.Rtm", "ogrbeling.bak"));
        dialogs->clear();
        // Compared against the count before the print, since the earlier prints in this test
        // already logged.
        const int before = loggedAll();
        print("but31", "2003010001");
        QVERIFY(QFile::rename("ogrbeling.bak", "ogrbeling.Rtm"));
        QCOMPARE(dialogs->texts(), QStringList{"\"ogrbeling.Rtm\" şablon dosyası bulunamadı."});
        QVERIFY(m_p.shown.isEmpty());
        QCOMPARE(loggedAll(), before);

        // A file in another format is refused the same way.
        QFile::rename("ogrbel.rtm", "ogrbel.bak");
        {
            QFile f("ogrbel.Rtm");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("TPF0\x0bTppReport\x04Rep1");
        }
        dialogs->clear();
        print("Bt3", "2003010001");
        // The stray file is removed and the original restored before the checks for the same
        // reason as above.
        QFile::remove("ogrbel.Rtm");
        QVERIFY(QFile::rename("ogrbel.bak", "ogrbel.rtm"));
        QCOMPARE(dialogs->texts(), QStringList{"\"ogrbel.Rtm\": Bu dosya bir belge şablonu değil (biçimi tanınmadı)."});
        QCOMPARE(loggedAll(), before);
    }

    // The clerk moves an item of "ogrbel.rtm" in the layout editor; the next certificate
    // prints it where he put it.
    void editedTemplateReachesCertificate()
    {
        // The first print gives the note's position on paper before the edit.
        ui::ScriptedDialogsScope dialogs;
        print("Bt3", "2003010001", QStringLiteral("Not"));
        const report::PageItem *before = shown().pages.value(0).find(QStringLiteral("OgrBelNOT"));
        QVERIFY(before);
        const QRectF was = before->rect;
        // The built-in layout bytes are kept to rewrite the file at the end, so later tests print
        // the unedited certificate.
        const QByteArray original = report::builtInLayout(QStringLiteral("ogrbel.xml"));
        {
            report::LayoutEditor editor;
            // Opened with the name in upper case, the editor still reaches the file written as
            // ogrbel.rtm, and the next print picks up its edit.
            QVERIFY(editor.openTemplate(QStringLiteral("OGRBEL.RTM")));
            const QRectF inLayout = editor.report().item(QStringLiteral("OgrBelNOT"))->rect;
            // Width first, then position: the item becomes 150 wide with its height kept, then
            // moves 20 right and 5 down from where the layout had it.
            QVERIFY(editor.resizeItem(QStringLiteral("OgrBelNOT"), QSizeF(150, inLayout.height())));
            QVERIFY(editor.moveItem(QStringLiteral("OgrBelNOT"), inLayout.topLeft() + QPointF(20, 5)));
            QVERIFY(editor.save());
        }
        print("Bt3", "2003010001", QStringLiteral("Not"));
        const report::PageItem *after = shown().pages.value(0).find(QStringLiteral("OgrBelNOT"));
        QVERIFY(after);
        // The printed item moves by the same offset the editor applied.
        QCOMPARE(after->rect.topLeft(), was.topLeft() + QPointF(20, 5));
        QCOMPARE(after->rect.size(), QSizeF(150, was.height()));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QFile f(QStringLiteral("ogrbel.rtm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(original);
    }

    void military()
    {
        ui::ScriptedDialogsScope dialogs;
        // The military lines use the 13-space gap that askerlikSatirlari puts between year and
        // count.
        const QString b(13, u' ');
        // Yearly department (YILDONEM 2), class 2, terms 1-4: two lines, nothing added.
        print("Bt4", "2025010001", QStringLiteral("Şube başkanlığına"));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        // All lines sit in one AskDet text, separated by "\n".
        QCOMPARE(itemTexts(shown(), "AskDet"), QStringList{"2020-2021" + b + "1\n2021-2022" + b + "2"});
        QCOMPARE(itemTexts(shown(), "ppLabel65"), QStringList{"Belvok Üniversitesi"});
        QCOMPARE(itemTexts(shown(), "ppDBText61"), QStringList{"9"}); // 6 + 3
        QCOMPARE(itemTexts(shown(), "AskBelNOT"), QStringList{"Şube başkanlığına"});
        QCOMPARE(logged("2025010001", "3"), 1);

        // Terms department: one line per term, then the years up to now.
        print("Bt4", "2003010001");
        // Only the start is compared, because the lines run on up to the current year, which the
        // test does not fix.
        const QString lines = itemTexts(shown(), "AskDet").value(0);
        QVERIFY2(lines.startsWith("2020-2021" + b + "1\n2020-2021" + b + "2\n2021-2022" + b + "3\n2021-2022" + b + "4\n2022-2023" + b + "4"),
                 qPrintable(lines));
        QCOMPARE(logged("2003010001", "3"), 1);

        // Female students are refused.
        print("Bt4", "2003020001");
        // The refusal comes as a dialog, and nothing is previewed or logged for that student.
        QCOMPARE(dialogs->texts(), QStringList{"! Kız Öğrencilere Askerlik belgesi çıkaramazsınız !"});
        QVERIFY(m_p.shown.isEmpty());
        QCOMPARE(logged("2003020001", "3"), 0);
    }

    void gradeStatus_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("label");
        // Averages print with three decimals and a comma; the programme row has an empty credit
        // caption.
        QTest::newRow("letters") << "2003010001" << true << "3,154" << "4,0" << "Bölümü";
        QTest::newRow("scores, ECTS") << "2003020001" << false << "63,500" << "5,0" << "Bölümü";
        QTest::newRow("programme") << "2055010001" << true << "0,000" << "" << "Programı";
        QTest::newRow("minor") << "6003010005" << true << "3,500" << "4,0" << "Bölümü";
    }
    void gradeStatus()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, letters);
        QFETCH(QString, credit);
        ui::ScriptedDialogsScope dialogs;
        print("Bt5", ogrno);
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        // Letter-grade items appear only for students with letters and a non-empty credit caption,
        // so the programme row prints none.
        QCOMPARE(hasItem(shown(), "HARFTEXT"), letters && !credit.isEmpty());
        QCOMPARE(hasItem(shown(), "HarfText1"), letters && !credit.isEmpty());
        QTEST(itemTexts(shown(), "GOrt").value(0), "general");
        QTEST(itemTexts(shown(), "ppLabel68").value(0), "label");
        QCOMPARE(itemTexts(shown(), "ppDBText43").value(0), credit);
        QCOMPARE(logged(ogrno, "4"), 1);
    }

    void gradeStatusMedicalAndExempt()
    {
        ui::ScriptedDialogsScope dialogs;
        // Faculty 25: the one-column layout with ECTS.
        print("Bt5", "2025010001");
        // The faculty-25 layout prints "ONL" and lacks the department caption ppLabel68 that the
        // other layout has.
        QVERIFY(allTexts(shown()).contains("ONL"));
        QVERIFY(!hasItem(shown(), "ppLabel68"));
        QCOMPARE(logged("2025010001", "4"), 1);

        // Exempt courses print first under their own header, without term footers.
        print("Bt5", "2003010006");
        const QStringList all = allTexts(shown());
        QVERIFY(all.contains("MUAF DERSLER"));
        // The exempt header must come before the first term heading.
        QVERIFY(all.indexOf("MUAF DERSLER") < all.indexOf("2023-2024 Güz-Bahar Dönemi"));
        // Two term footers for two terms; the exempt group adds none.
        QCOMPARE(itemTexts(shown(), "ppLabel113").size(), 2); // two terms, no exempt footer

        // Only exempt courses: the exempt group alone, no term footer.
        print("Bt5", "2003010007");
        QVERIFY(allTexts(shown()).contains("MUAF DERSLER"));
        // With only exempt courses no term footer prints, but the general average GOrt still does.
        QVERIFY(itemTexts(shown(), "ppLabel113").isEmpty());
        QVERIFY(!itemTexts(shown(), "GOrt").isEmpty());
    }

    void transcript_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("gradeItem");
        QTest::addColumn<QStringList>("grades");
        QTest::addColumn<QString>("termItem");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("generalItem");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("code");
        // The whole-year and the autumn 2024 terms both average 2024/1; the summer section is spring.
        QTest::newRow("letters") << "Bt6" << "2003010001" << "Nt" << QStringList{"FF", "AA", "BA", "CB", "BB"}
                                 << "TOrt" << QStringList{"0,00", "3,20", "3,20", "3,00"} << "TGOrt" << "3,15" << "5";
        QTest::newRow("scores") << "Bt6" << "2003020001" << "Nt" << QStringList{"55", "72"}
                                << "TOrt" << QStringList{"55,00", "72,00"} << "TGOrt" << "63,50" << "5";
        QTest::newRow("closed before 2001") << "Bt6" << "9803010008" << "Nt" << QStringList{"90"}
                                            << "TOrt" << QStringList{"90,00"} << "TGOrt" << "90,00" << "5";
        QTest::newRow("English letters") << "Bt14" << "2003010001" << "ppDBText74" << QStringList{"FF", "AA", "BA", "CB", "BB"}
                                         << "itort" << QStringList{"0,00", "3,20", "3,20", "3,00"} << "itgort" << "3,15" << "7";
        QTest::newRow("English scores") << "Bt14" << "2003020001" << "ppDBText74" << QStringList{"55", "72"}
                                        << "itort" << QStringList{"55,00", "72,00"} << "itgort" << "63,50" << "7";
    }
    void transcript()
    {
        QFETCH(QString, button);
        QFETCH(QString, ogrno);
        QFETCH(QString, gradeItem);
        QFETCH(QString, termItem);
        QFETCH(QString, generalItem);
        QFETCH(QString, code);
        ui::ScriptedDialogsScope dialogs;
        print(button, ogrno, QStringLiteral("Yüksek lisans başvurusu"));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        // Grades and term averages are compared in print order; the letters row's first term
        // average 0,00 belongs to its FF course.
        QTEST(itemTexts(shown(), gradeItem), "grades");
        QTEST(itemTexts(shown(), termItem), "terms");
        QTEST(itemTexts(shown(), generalItem).value(0), "general");
        // The Turkish and English layouts print the note under different item names.
        QCOMPARE(itemTexts(shown(), button == u"Bt6" ? "TrnNOT" : "itrnnot"),
                 QStringList{"Yüksek lisans başvurusu"});
        // Bt6 logs code 5, Bt14 code 7, one row per print.
        QCOMPARE(logged(ogrno, code), 1);
        QCOMPARE(loggedAll(), 1);
    }

    void transcriptCaptionsAndNote()
    {
        ui::ScriptedDialogsScope dialogs;
        // ECTS student: credit column and captions switch, on the grade-status layout too.
        print("Bt6", "2003020001");
        // The ECTS student's credit column reads 5 for both courses and the captions say AKTS.
        QCOMPARE(itemTexts(shown(), "ppDBText55"), (QStringList{"5", "5"}));
        QCOMPARE(itemTexts(shown(), "ppLabel123").value(0), QStringLiteral("AKTS"));
        QCOMPARE(itemTexts(shown(), "ppLabel72").value(0), QStringLiteral("AKTS Top."));
        QCOMPARE(itemTexts(shown(), "ppLabel99").value(0), QStringLiteral("GENEL AKTS TOPLAMI "));
        // The caption is changed on the loaded Rep3 report itself, so the grade-status layout
        // shows AKTS too.
        QCOMPARE(m_p.belge->rapor("Rep3")->item("ppLabel144")->text, QStringLiteral("AKTS"));
        // Printing a credit student next shows the captions go back to "Krd" rather than keeping
        // AKTS from the last print.
        print("Bt6", "2003010001");
        QCOMPARE(itemTexts(shown(), "ppDBText55").value(0), QStringLiteral("4"));
        QCOMPARE(itemTexts(shown(), "ppLabel123").value(0), QStringLiteral("Krd"));
        QCOMPARE(itemTexts(shown(), "ppLabel99").value(0), QStringLiteral("GENEL Kredi TOPLAMI"));

        // Faculty and department captions with their positions.
        const double margin = m_p.belge->rapor("Rep4")->page.left;
        const QVector<std::tuple<QString, QString, double, QString, double>> cases = {
            {"6003010005", "Yandal Fakültesi", 361, "Yandal Programı", 361},
            {"2003010001", "Fakültesi", 410, "Bölümü", 417},
            {"2150010001", "Fakültesi", 410, "Bölümü", 415},
            {"2055010001", "Fakültesi", 409, "Programı", 410},
        };
        for (const auto &[ogrno, fak, fakx, bol, bolx] : cases) {
            print("Bt6", ogrno);
            const report::Page &page = shown().pages.at(0);
            QCOMPARE(page.find("ppLabel91")->text, fak);
            QCOMPARE(page.find("ppLabel92")->text, bol);
            QVERIFY(qAbs(page.find("ppLabel91")->rect.left() - margin - fakx * 25.4 / 96) < 0.01);
            QVERIFY(qAbs(page.find("ppLabel92")->rect.left() - margin - bolx * 25.4 / 96) < 0.01);
        }

        // Courses from another university go in front of the note, even an empty one.
        print("Bt6", "2003010006");
        QCOMPARE(itemTexts(shown(), "TrnNOT"),
                 QStringList{"Diğer üniversitelerde alınan dersler (kodları): 34. \n"});
    }

    void medicalTranscripts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("noteItem");
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<QString>("general");
        // Each medical layout prints the note in its own rich-text item and a line per class year.
        QTest::newRow("Reptip") << "Bt6" << "2025010001" << "ppRichText2" << QStringList{"1.SINIF", "2.SINIF", "3.SINIF"} << "2,26";
        QTest::newRow("Reptipgn") << "Bt6" << "0525010002" << "ppRichText6" << QStringList{"1.SINIF", "2.SINIF"} << "80,57";
        QTest::newRow("reptiping") << "Bt14" << "2025010001" << "ppRichText7" << QStringList{"1.  CLASS", "2.  CLASS", "3.  CLASS"} << "2,26";
    }
    void medicalTranscripts()
    {
        QFETCH(QString, button);
        QFETCH(QString, ogrno);
        QFETCH(QString, noteItem);
        QFETCH(QStringList, years);
        ui::ScriptedDialogsScope dialogs;
        print(button, ogrno, QStringLiteral("Tıp notu"));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(m_p.shown.size(), 1);
        QCOMPARE(itemTexts(shown(), noteItem), QStringList{"Tıp notu"});
        const QStringList all = allTexts(shown());
        for (const QString &y : years)
            QVERIFY2(all.contains(y), qPrintable(y + " / " + all.join('|')));
        // The general average is the text right after its caption, and the caption differs between
        // the 100-scale, the English and the Turkish layouts.
        QTEST(all.at(all.indexOf(noteItem == u"ppRichText6" ? "GENEL AĞIRLIKLI NOT ORTALAMASI"
                                                              : (button == u"Bt14" ? "CUM GPA" : "GENEL ORTALAMA")) + 1),
              "general");
        // The medical transcripts leave the log empty even though they printed.
        QCOMPARE(loggedAll(), 0); // medical transcripts are not logged
    }

    void longTranscriptRepeatsHeaderAndFooter()
    {
        // 120 courses over ten years: more than one page of two columns.
        QVERIFY(TestDb::exec(QStringLiteral(
            "SET ROLE belvokogr;"
            "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, dstat, sinif, ogrtip)"
            " VALUES ('2003019999', 3, 101, 'UZUN', 'LİSTE', 1, '2014-09-15', 1, 4, 1);"
            "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, teorik, pratik, ects, yildonem, donem, fakno, bolno)"
            " SELECT 2015 + i / 12, '39' || lpad(i::text, 5, '0'), 101, 'Uzun Ders ' || i, 3, 0, 5, 0, 1 + i % 2, 3, 1"
            "   FROM generate_series(0, 119) i;"
            "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)"
            " SELECT '2003019999', '39' || lpad(i::text, 5, '0'), 2015 + i / 12, 1, 1, 2, 90, 1, 1, 0"
            "   FROM generate_series(0, 119) i;"
            "RESET ROLE")));
        ui::ScriptedDialogsScope dialogs;
        // The fixture puts 12 courses in each year from 2015 to 2024, alternating terms 1 and 2,
        // all passed with score 90 and letter 1.
        print("Bt6", "2003019999");
        const report::PageModel &m = shown();
        // At least two pages, so the per-page loop below covers a repeated header and footer.
        QVERIFY2(m.pages.size() >= 2, qPrintable(QString::number(m.pages.size())));
        for (const report::Page &p : m.pages) {
            QVERIFY(texts(p).contains("Numarası"));
            QVERIFY(texts(p).contains("2003019999"));
            // Every page prints the same general average 4,00 and the credit caption.
            QCOMPARE(p.find("TGOrt")->text, QStringLiteral("4,00"));
            QCOMPARE(p.find("ppLabel99")->text, QStringLiteral("GENEL Kredi TOPLAMI"));
        }
        QCOMPARE(itemTexts(m, "Nt").size(), 120);
        // 120 courses give 120 grade texts; 10 years × 2 terms give 20 term averages.
        QCOMPARE(itemTexts(m, "TOrt").size(), 20);
        QCOMPARE(logged("2003019999", "5"), 1);
    }

    void backSides_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("signatures");
        QTest::addColumn<QString>("secretary");
        QTest::addColumn<QString>("code");
        QTest::newRow("Belvok faculty") << "Bt7" << "2003010001" << false << "Fakülte Sekreteri" << "6";
        QTest::newRow("Zarem 12") << "Bt7" << "2112010001" << true << "Fakülte Sekreteri" << "6";
        QTest::newRow("Zarem 50 school") << "Bt7" << "2150010001" << true << "Yüksekokul Sekreteri" << "6";
        QTest::newRow("school 55") << "Bt7" << "2055010001" << false << "Yüksekokul Sekreteri" << "6";
        QTest::newRow("English Belvok") << "Bt15" << "2003010001" << false << "Secretary of the Faculty" << "8";
        QTest::newRow("English Zarem") << "Bt15" << "2112010001" << true << "Secretary of the Faculty" << "8";
    }
    void backSides()
    {
        QFETCH(QString, button);
        QFETCH(QString, ogrno);
        QFETCH(bool, signatures);
        QFETCH(QString, code);
        ui::ScriptedDialogsScope dialogs;
        print(button, ogrno);
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        const bool en = button == u"Bt15";
        // The three signature labels print only for Zarem students, in both languages.
        for (const char *n : en ? std::initializer_list<const char *>{"ppLabel239", "ppLabel240", "ppLabel241"}
                                : std::initializer_list<const char *>{"ppLabel174", "ppLabel175", "ppLabel176"})
            QCOMPARE(hasItem(shown(), n), signatures);
        // The secretary's title comes from the student number, as in secretary(); the English back
        // side keeps the faculty title for both universities.
        QTEST(itemTexts(shown(), en ? "ppLabel242" : "ppLabel177").value(0), "secretary");
        const QStringList all = allTexts(shown());
        QVERIFY(all.contains(en ? "Exempted with no grade(Included credit sum, excluded from GPA)"
                                : "Notsuz Muaf (Kredi toplamlarına dahil, ağırlıklı not ortalamasına dahil degil)"));
        QVERIFY(all.contains(en ? "Satisfactory (For Non Credit Courses)" : "Kredisiz Derste Başarılı"));
        QCOMPARE(logged(ogrno, code), 1);
    }

    // The grade routines write the codes the back side explains: a course failed through its
    // scores prints 3, and the back side printed with the transcript says 3 is "Başarısız". The
    // back side's status table is the database's status list, code for code.
    void failedCourseCodeMatchesBackSide()
    {
        // Low scores on one passed course make the database recompute it.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.tderskaydi SET vize1 = 20, final1 = 25"
            " WHERE ogrno = '2003010001' AND dersno = '0301201' AND yil = 2024")));
        // After the update the row reads score 23, letter 9 and status code 3.
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT concat_ws(',', gn, harf, dersdurumkodu) FROM belvokogr.tderskaydi"
                     " WHERE ogrno = '2003010001' AND dersno = '0301201' AND yil = 2024")).toString(),
                 QStringLiteral("23,9,3"));
        ui::ScriptedDialogsScope dialogs;
        print("Bt6", "2003010001");
        QString printed;
        // The course's status code is the code item on the same line, meaning the same top edge,
        // as the course number.
        for (const report::Page &page : shown().pages)
            for (const report::PageItem *course : page.findAll("ppDBText509"))
                if (course->text == u"0301201")
                    for (const report::PageItem *code : page.findAll("ppDBText511"))
                        if (qAbs(code->rect.top() - course->rect.top()) < 0.01)
                            printed = code->text;
        QCOMPARE(printed, QStringLiteral("3"));

        print("Bt7", "2003010001");
        // Code and explanation stand on one line of the back side's status table.
        QMap<int, QString> backSide;
        const report::Page &page = shown().pages.at(0);
        // The status table is found below its "Drm" heading; the last item with that text is
        // taken.
        const report::PageItem *heading = nullptr;
        for (const report::PageItem &i : page.items)
            if (i.text == u"Drm")
                heading = &i;
        QVERIFY(heading);
        for (const report::PageItem &code : page.items) {
            bool number = false;
            const int n = code.text.toInt(&number);
            // Only whole numbers below the heading count as codes.
            if (!number || code.rect.top() <= heading->rect.top())
                continue;
            // The explanation is whatever item stands on the code's line to its right.
            for (const report::PageItem &text : page.items)
                if (&text != &code && qAbs(text.rect.top() - code.rect.top()) < 0.01
                    && text.rect.left() >= code.rect.right())
                    backSide.insert(n, text.text);
        }
        QCOMPARE(backSide.value(printed.toInt()), QStringLiteral("Başarısız"));
        QMap<int, QString> database;
        QSqlQuery q(TestDb::admin());
        QVERIFY(q.exec(QStringLiteral("SELECT tip, tipadi FROM belvokogr.dersdurumtip ORDER BY tip")));
        while (q.next())
            database.insert(q.value(0).toInt(), q.value(1).toString());
        // Both sides have 18 statuses, and the back side's table must match the database entry for
        // entry.
        QCOMPARE(database.size(), 18);
        QCOMPARE(backSide, database);
        // The course is restored to score 70, letter 4 and status 2 for the tests that follow.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.tderskaydi SET vize1 = NULL, final1 = NULL, gn = 70, harf = 4,"
            " dersdurumkodu = 2 WHERE ogrno = '2003010001' AND dersno = '0301201' AND yil = 2024")));
    }

    void graduationTranscript()
    {
        ui::ScriptedDialogsScope dialogs;
        print("Bt16", "2003010003", QStringLiteral("Mezuniyet"));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        const report::PageModel &m = shown();
        // Passed, exempt and summer rows only; failed, repeated and ongoing rows stay out.
        QCOMPARE(itemTexts(m, "ppDBText164"), (QStringList{"6", "5", "6"}));
        // The graduation transcript uses "Bölümü" and leaves out ppLabel307, which prints only for
        // the double-major student below.
        QCOMPARE(itemTexts(m, "ppLabel258"), QStringList{"Bölümü"});
        QVERIFY(!hasItem(m, "ppLabel307"));
        QCOMPARE(itemTexts(m, "ppLabel251"), QStringList{"GENEL Kredi TOPLAMI"});
        const QStringList all = allTexts(m);
        QVERIFY(all.contains("1.Dönem"));
        QVERIFY(all.contains("GENEL AĞIRLIKLI NOT ORTALAMASI  "));
        // The general average is the text right after its caption, which ends in two spaces.
        QCOMPARE(all.at(all.indexOf("GENEL AĞIRLIKLI NOT ORTALAMASI  ") + 1), QStringLiteral("3,00"));
        QCOMPARE(itemTexts(m, "ppRichText13"), QStringList{"Mezuniyet"});
        QCOMPARE(logged("2003010003", "9"), 1);

        // Double major, no archived rows: an empty transcript with its footer.
        print("Bt16", "2003010006");
        QVERIFY(hasItem(shown(), "ppLabel307"));
        QVERIFY(itemTexts(shown(), "ppDBText164").isEmpty());
        QVERIFY(allTexts(shown()).contains("GENEL AĞIRLIKLI NOT ORTALAMASI  "));
        // Printing twice logs twice.
        print("Bt16", "2003010006");
        // The earlier print of this student already logged one row, so two prints make two.
        QCOMPARE(logged("2003010006", "9"), 2);
    }

    void pdfKeepsTurkishLetters_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("certificate") << "Bt3" << "2003010001" << QStringList{"Öğrenci Belgesi", "BELVOK ÜNİVERSİTESİ", "Okulumuz Öğrencisidir."};
        QTest::newRow("military") << "Bt4" << "2003010001" << QStringList{"ÖĞRENCİ DURUM BELGESİ", "Kaydını SİLDİRDİ"};
        QTest::newRow("grade status") << "Bt5" << "2003010001" << QStringList{"NOT DURUM BELGESİ", "Programlamaya Giriş"};
        QTest::newRow("transcript") << "Bt6" << "2003010001" << QStringList{"GENEL AĞIRLIKLI NOT ORTALAMASI", "Mühendisliğe Giriş"};
        QTest::newRow("back side") << "Bt7" << "2003010001" << QStringList{"KULLANILAN KISALTMA VE TERİMLER", "Fakülte Sekreteri", "Başarısız"};
        QTest::newRow("graduation") << "Bt16" << "2003010003" << QStringList{"AYŞE", "KAYA", "ONAY"};
    }
    void pdfKeepsTurkishLetters()
    {
        QFETCH(QString, button);
        QFETCH(QString, ogrno);
        QFETCH(QStringList, expected);
        ui::ScriptedDialogsScope dialogs;
        // The note holds the Turkish letters that must survive PDF export.
        print(button, ogrno, QStringLiteral("Çağrı İşçi Ğüşöç"));
        QCOMPARE(m_p.shown.size(), 1);
        const QString pdf = m_p.dir.filePath(button + ".pdf");
        QString error;
        QVERIFY2(report::exportPdf(shown(), pdf, &error), qPrintable(error));
        QProcess p;
        // -layout keeps each printed line whole, so multi-word captions can be found as they are.
        p.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + "\n" + text));
        // Bt5 and Bt7 are not checked for the note text.
        if (button != u"Bt5" && button != u"Bt7")
            QVERIFY2(text.contains("Çağrı İşçi Ğüşöç"), qPrintable(text));
    }
};

QTEST_MAIN(tst_Documents)
#include "tst_documents.moc"
