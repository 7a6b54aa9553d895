/*
 * Drives TDpYz, the diploma print window, over the test database. The tests cover the lists for
 * print and reprint mode, type and user; single and batch prints; samples; delivery lists; the
 * layout designers; and refusal of bad rows, missing templates and overlong text. CiktiKaydi
 * captures previews and printer jobs into a Cikti, so pages are checked as report::PageModel items
 * instead of paper. init writes the template and resets the fixture students' flags before every
 * test, and pencere sets up the window the way the main window does. Tests that change department
 * 101's text put it back with metniGeriKoy.
 */
#include "DazevudTest.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "DipBil01.h"
#include "DpYz01.h"
#include "Navigator.h"
#include "Rtf.h"
#include "Kurallar.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "LayoutEditor.h"
#include "Output.h"
#include "PrintJob.h"
#include "PrinterOutput.h"
#include "Format.h"
#include "ReportModel.h"
#include "Session.h"
#include "TestDb.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <clocale>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

using namespace dazevud;
using namespace dazevudtest;
using testsupport::TestDb;

namespace {

// Users of the fixture: TDIPYON sees 101, 102, 121, 251, 551, 701; TMEMUR sees 101.
constexpr int Yonetici = 842;
// Each user number is given both as kullaniciNo and as the list query's USN variable.
constexpr int Memur = 2;

// The runs of a rich-text item as the page model holds them, paragraph by paragraph: text with
// font, size and bold (neighbours of one format are one run). An empty paragraph shows the
// size of its line.
QStringList satirlar(const QTextDocument &doc)
{
    // One string per paragraph: the alignment in brackets, the size of an empty line, and then
    // every run as its format tag followed by its text.
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The alignment is written as its Qt flag value; for example, a centred paragraph starts
        // with "[4]".
        QString line = QStringLiteral("[%1]").arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        // A paragraph with no fragments adds the point size of its character format, so blank
        // lines of different heights stay distinct.
        if (b.begin().atEnd())
            line += QStringLiteral("<%1>").arg(b.charFormat().fontPointSize());
        QString bicim, parca;
        // Writes out the run collected so far with its format tag, but only when it holds text. It
        // then starts a new run.
        auto kapat = [&] {
            if (!parca.isEmpty())
                line += bicim + parca;
            parca.clear();
        };
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // The tag is family, size, and "b" from DemiBold up. An 11-pt regular Arial fragment
            // gives "<Arial/11>", and a bold one gives "<Arial/11b>".
            const QString b2 = QStringLiteral("<%1/%2%3>")
                                   .arg(f.fontFamilies().toStringList().value(0))
                                   .arg(f.fontPointSize())
                                   .arg(f.fontWeight() >= QFont::DemiBold ? QStringLiteral("b") : QString());
            // A new run begins only when the tag changes, so neighbouring fragments of one format
            // merge. The first fragment finds an empty run, and kapat writes nothing for it.
            if (b2 != bicim)
                kapat();
            bicim = b2;
            parca += it.fragment().text();
        }
        // Writes out the paragraph's last run.
        kapat();
        out.append(line);
    }
    return out;
}

QStringList satirlar(const report::PageModel &m, const QString &item)
{
    QTextDocument doc;
    // value(0) gives an empty page when there are none. A missing item therefore gives empty text,
    // which still yields one empty paragraph line.
    doc.setHtml(m.pages.value(0).find(item) ? m.pages.at(0).find(item)->text : QString());
    return satirlar(doc);
}

} // namespace

// One window per test, built by pencere, with output captured per test.
class tst_DpYz : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    data::Session m_session;
    shell::TPrgSecurity m_sec; // every right of the program
    // Read by the anaTip lambda that pencere installs, in the same way as in the format window's
    // tests.
    int m_tip = TipDiploma;

    // Returns nullptr when Dip's query does not open, so callers can QVERIFY the result.
    std::unique_ptr<TDpYz> pencere(const QString &baslik, int tip, int kullanici, int yazildi)
    {
        auto w = std::make_unique<TDpYz>();
        m_tip = tip;
        w->anaTip = [this] { return m_tip; };
        w->anaYil = [] { return 2024; };
        // The user is captured by value, while the type is read through this from m_tip.
        w->kullaniciNo = [kullanici] { return kullanici; };
        w->setWindowTitle(baslik);
        w->Sc->setSecurity(&m_sec);
        w->setSession(&m_session);
        w->DipHz->setVariable(QStringLiteral("tp"), tip);
        // diplomaListesiSql builds the list query from the type and the window's own SQL.
        // emptyListDoesNothing passes an empty SQL instead.
        w->Dip->setSql(diplomaListesiSql(tip, w->Dip->sql()));
        w->Dip->setVariable(QStringLiteral("USN"), kullanici);
        // Callers pair yazdirmaBasligi with 0 and hataliYazdirmaBasligi with 1, which selects the
        // unprinted or the printed rows.
        w->Dip->setVariable(QStringLiteral("YZL"), yazildi);
        // The graduation year, the same as anaYil. With 1999 the list comes out empty.
        w->Dip->setVariable(QStringLiteral("DY"), 2024);
        if (!w->Dip->open())
            return nullptr;
        w->show();
        return w;
    }
    // The OGRNO of every row in Dip, in list order.
    QStringList liste(TDpYz &w)
    {
        QStringList no;
        for (int i = 0; i < w.Dip->recordCount(); ++i)
            no.append(w.Dip->value(i, QStringLiteral("OGRNO")).toString());
        return no;
    }
    static QVariant deger(const QString &sql) { return TestDb::scalar(sql); }
    static QString kayit(const QString &ogrno)
    {
        // The two columns joined by "/". For example, init leaves 2003010014 as "1/2".
        return deger(QStringLiteral("SELECT yazildi || '/' || verildi FROM belvokogr.dazevud"
                                    " WHERE ogrno = '%1'").arg(ogrno)).toString();
    }
    // Puts department 101's diploma text back when the test ends, however it ends.
    static auto metniGeriKoy()
    {
        // The text is read when the guard is made and captured by value. The guard writes it back
        // as a bytea hex literal when the caller's scope ends.
        const QByteArray asil = deger(QStringLiteral("SELECT diptext1 FROM belvokogr.bolumdiploma"
                                                     " WHERE bolumsirano = 101 AND tip = 0"))
                                    .toByteArray();
        return qScopeGuard([asil] {
            TestDb::exec(QStringLiteral("UPDATE belvokogr.bolumdiploma SET diptext1 = '\\x%1'::bytea"
                                        " WHERE bolumsirano = 101 AND tip = 0")
                             .arg(QString::fromLatin1(asil.toHex())));
        });
    }
    static QToolButton *dugme(TDpYz &w, const char *name)
    {
        return w.findChild<QToolButton *>(QString::fromLatin1(name));
    }
    // What the list shows in a row under a heading.
    static QString hucre(TDpYz &w, int row, const QString &baslik)
    {
        // Looks up the column by its displayed heading and returns the displayed cell text. A
        // missing heading gives "<name yok>", so the comparison fails naming it.
        const QAbstractItemModel *m = w.liste()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == baslik)
                return m->index(row, c).data().toString();
        return QStringLiteral("<%1 yok>").arg(baslik);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The templates that sablonYaz writes, and the screenshot file, land in this temporary
        // directory.
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
        // Every right, so no button of the window is disabled.
        m_sec.setUserHak(QString(64, u'1'));
    }

    void init()
    {
        // Runs before every test, so a template removed or rewritten by
        // missingTemplateRecordsNothing is whole again for the next test.
        QVERIFY(sablonYaz(QStringLiteral("diploma2003.xml"), QStringLiteral("diploma2003.rtm")));
        // Clears the QR table and resets the students' flags. Six students become 0/0, 2003010013
        // becomes 1/1 and 2003010014 becomes 1/2. 2007010018 gets dstat 2, and the student added
        // by badRowPrintsNothingAndStopsTheBatch is removed.
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.diploma_qrkod;"
            "UPDATE belvokogr.dazevud SET yazildi = 0, verildi = 0"
            " WHERE ogrno IN ('2003010011', '2003010012', '6003010015', '2025010016',"
            "                 '2055010017', '2007010018');"
            "UPDATE belvokogr.dazevud SET yazildi = 1, verildi = 1 WHERE ogrno = '2003010013';"
            "UPDATE belvokogr.dazevud SET yazildi = 1, verildi = 2 WHERE ogrno = '2003010014';"
            "UPDATE belvokogr.togrenci SET dstat = 2 WHERE ogrno = '2007010018';"
            "DELETE FROM belvokogr.dazevud WHERE ogrno = '20X3010099';"
            "DELETE FROM belvokogr.togrenci WHERE ogrno = '20X3010099';")));
        // Removed so that each test sees a screenshot only if it printed one itself.
        QFile::remove(TDpYz::ekranGoruntusuDosyasi());
    }

    void listsByModeTypeAndUser()
    {
        // Print mode, diplomas of the clerk's department: best average first; the printed
        // ones, the minor programme and a student without a registration route are not there.
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        QVERIFY(w);
        // The clerk sees only two rows of department 101, and the better average comes first.
        QCOMPARE(liste(*w), (QStringList{"2003010011", "2003010012"}));
        QCOMPARE(w->findChild<QLabel *>("Lb")->text(), QStringLiteral("Dazevud ADEDİ : 2"));
        // In print mode basno and its label are hidden and basno holds 0.
        QVERIFY(w->findChild<QSpinBox *>("basno")->isHidden());
        QVERIFY(w->findChild<QLabel *>("RxLabel3")->isHidden());
        QCOMPARE(w->findChild<QSpinBox *>("basno")->value(), 0);
        QCOMPARE(w->Dip->text(QStringLiteral("ADI")), QStringLiteral("KEMAL İNCE"));
        QCOMPARE(w->Dip->text(QStringLiteral("ORTH")), QStringLiteral("4"));
        QCOMPARE(w->Dip->text(QStringLiteral("DOGUMYERI")), QStringLiteral("AFYON - MERKEZ"));

        // The administrator sees every department; zero averages by department.
        w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Yonetici, 0);
        // The administrator's list has five diplomas across departments.
        QCOMPARE(liste(*w), (QStringList{"2003010011", "2003010012", "2025010016", "2055010017",
                                         "2007010018"}));
        w = pencere(TDpYz::yazdirmaBasligi(), TipYandal, Yonetici, 0);
        // The minor programme lists only its own student.
        QCOMPARE(liste(*w), QStringList{"6003010015"});

        // Reprint mode lists the printed diplomas with the next issue number; the averages
        // with the decimal comma.
        w = pencere(TDpYz::hataliYazdirmaBasligi(), TipDiploma, Memur, 1);
        QCOMPARE(liste(*w), (QStringList{"2003010013", "2003010014"}));
        // The averages the grid shows use the decimal comma.
        QCOMPARE((QStringList{hucre(*w, 0, "ORT"), hucre(*w, 1, "ORT")}), (QStringList{"3,5", "2,5"}));
        QVERIFY(!w->findChild<QSpinBox *>("basno")->isHidden());
        // basno shows the next issue number: 2003010013 has verildi 1 and shows 2, and 2003010014
        // has verildi 2 and shows 3.
        QCOMPARE(w->findChild<QSpinBox *>("basno")->value(), 2);
        // The value follows the current row in both directions.
        QVERIFY(w->Dip->next());
        QCOMPARE(w->findChild<QSpinBox *>("basno")->value(), 3);
        QVERIFY(w->Dip->prior());
        QCOMPARE(w->findChild<QSpinBox *>("basno")->value(), 2);
    }

    void singlePrintFillsRecordsAndCaptures()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        QVERIFY(w);
        // SpeedButton6 prints the current row on its own.
        QTest::mouseClick(dugme(*w, "SpeedButton6"), Qt::LeftButton);
        // No message appeared; if any did, its texts are shown on failure.
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(c.onizlenen.size(), 1);
        const report::PageModel &m = c.onizlenen.at(0);
        // The diploma page is A3 landscape.
        QCOMPARE(m.size, report::PageSize::A3);
        QVERIFY(m.landscape);
        const QString tr = metin(m, QStringLiteral("txt"));
        QVERIFY2(tr.contains(QStringLiteral("İnce Halı oğlu, 08.07.2001 doğumlu")), qPrintable(tr));
        QVERIFY(tr.contains(QStringLiteral("T.C. KİMLİK NO / TR IDENTIFICATION NUMBER")));
        QVERIFY(tr.contains(QStringLiteral("Mezuniyet Tarihi: 15 Temmuz 2024")));
        // A first print carries no "DEFA" issue note, and every "#" token is replaced.
        QVERIFY(!tr.contains(QStringLiteral("DEFA")));
        QVERIFY(!tr.contains(u'#'));
        const QString en = metin(m, QStringLiteral("txt2"));
        QVERIFY2(en.contains(QStringLiteral("This is to certify that KEMAL İNCE, born in Afyon - merkez on 08.07.2001")),
                 qPrintable(en));
        QVERIFY(en.contains(QStringLiteral("BELVOK ÜNİVERSİTESİ")));
        QVERIFY(en.contains(QStringLiteral("with which he is entitled")));
        QCOMPARE(metin(m, QStringLiteral("ppLabel28")), QStringLiteral("Lisans Diploması"));
        QCOMPARE(metin(m, QStringLiteral("ppLabel29")), QStringLiteral("BACHELOR'S DEGREE DIPLOMA"));
        QCOMPARE(metin(m, QStringLiteral("ppDBText8")), QStringLiteral("KEMAL İNCE"));
        // Neither ornek nor sagbak is on the page in this print.
        QVERIFY(!oge(m, QStringLiteral("ornek")));
        QVERIFY(!oge(m, QStringLiteral("sagbak")));
        QVERIFY(metin(m, QStringLiteral("Imz1")).contains(QStringLiteral("Dekan")));
        // Imz1's width is the department's DIPIMZA1W, which is 100.
        QCOMPARE(oge(m, QStringLiteral("Imz1"))->rect.width(), 100.0);
        // The QR image written just before the print is on it.
        QVERIFY(!oge(m, QStringLiteral("ppDBImage1"))->image.isNull());
        // A single print adds one QR row and marks the student 1/1.
        QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM belvokogr.diploma_qrkod")).toInt(), 1);
        QCOMPARE(kayit(QStringLiteral("2003010011")), QStringLiteral("1/1"));
        // After the print basno reads 1.
        QCOMPARE(w->findChild<QSpinBox *>("basno")->value(), 1);
        // The screenshot file is written with the window's own size.
        QVERIFY(QFileInfo::exists(TDpYz::ekranGoruntusuDosyasi()));
        QCOMPARE(QImage(TDpYz::ekranGoruntusuDosyasi()).size(), w->size());
    }

    void reprintCarriesTheIssueNumber()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::hataliYazdirmaBasligi(), TipDiploma, Memur, 1);
        QCOMPARE(w->Dip->text(QStringLiteral("OGRNO")), QStringLiteral("2003010013"));
        w->SpeedButton6Click();
        // The note carries basno's value: 2 gives "2.DEFA DÜZENLENMİŞTİR.", and the row becomes
        // 1/2.
        QVERIFY(metin(c.onizlenen.last(), QStringLiteral("txt")).contains(QStringLiteral("2.DEFA DÜZENLENMİŞTİR.")));
        QCOMPARE(kayit(QStringLiteral("2003010013")), QStringLiteral("1/2"));

        // Set to 0, a faulty diploma is printed again without the note and recorded as 1.
        QVERIFY(w->Dip->next());
        // The next row shows 3, because its verildi is 2.
        QCOMPARE(w->findChild<QSpinBox *>("basno")->value(), 3);
        // With basno set to 0, the print carries no "DEFA" note.
        w->findChild<QSpinBox *>("basno")->setValue(0);
        w->SpeedButton6Click();
        QVERIFY(!metin(c.onizlenen.last(), QStringLiteral("txt")).contains(QStringLiteral("DEFA")));
        // Afterwards basno reads 1, while the row keeps the "1/2" that init gave it.
        QCOMPARE(w->findChild<QSpinBox *>("basno")->value(), 1);
        QCOMPARE(kayit(QStringLiteral("2003010014")), QStringLiteral("1/2"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    void batchChecksPaperAndRecordsFromTheCurrentRow_data()
    {
        // Columns: the Aralik value, the row to start from, and how many paper messages the batch
        // shows.
        QTest::addColumn<int>("aralik");
        QTest::addColumn<int>("baslangic");
        QTest::addColumn<int>("mesajlar");
        // From the first of five rows with Aralik 1 the batch shows two messages; from the third
        // row, three prints show one. Aralik 20 and Aralik 0 show none.
        QTest::newRow("Aralik 1 from the first") << 1 << 0 << 2;
        QTest::newRow("Aralik 20") << 20 << 0 << 0;
        QTest::newRow("Aralik 0 from the second") << 0 << 1 << 0;
        QTest::newRow("Aralik 1 from the third") << 1 << 2 << 1;
    }

    void batchChecksPaperAndRecordsFromTheCurrentRow()
    {
        QFETCH(int, aralik);
        QFETCH(int, baslangic);
        QFETCH(int, mesajlar);
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Yonetici, 0);
        const QStringList rows = liste(*w);
        QCOMPARE(rows.size(), 5);
        w->findChild<QSpinBox *>("Aralik")->setValue(aralik);
        // The batch starts at the current row, not at the first one.
        QVERIFY(w->Dip->setCurrentRow(baslangic));
        w->P->trigger(); // straight to the printer, the dialog as "Printer Dialog" says
        QVERIFY(w->P->isChecked() && !w->E->isChecked());
        QTest::mouseClick(dugme(*w, "SpeedButton5"), Qt::LeftButton);
        // One job for each row from the start row to the end: 5 − baslangic.
        QCOMPARE(c.yazdirilan.size(), rows.size() - baslangic);
        // No job asked for the printer dialog, because PDialog is off.
        QCOMPARE(c.diyalog, QVector<bool>(rows.size() - baslangic, false));
        QCOMPARE(dialogs->texts(), QStringList(mesajlar, QStringLiteral("Lütfen Kağıtları Kontrol Ediniz..")));
        // Rows before the start stay 0/0, and every printed row becomes 1/1.
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(kayit(rows.at(i)), i < baslangic ? QStringLiteral("0/0") : QStringLiteral("1/1"));
        // A batch writes no QR code.
        QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM belvokogr.diploma_qrkod")).toInt(), 0);
        // A batch also leaves no screenshot.
        QVERIFY(!QFileInfo::exists(TDpYz::ekranGoruntusuDosyasi()));
    }

    void theologyKeepsTheTemplatesEnglishTitle()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        // With dstat 1, 2007010018 prints under the template's theology title.
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.togrenci SET dstat = 1 WHERE ogrno = '2007010018'")));
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Yonetici, 0);
        QVERIFY(w->Dip->locate(QStringLiteral("OGRNO"), QStringLiteral("2055010017")));
        // The batch from 2055010017 prints it and the last row, 2007010018: two previews.
        w->SpeedButton5Click();
        QCOMPARE(c.onizlenen.size(), 2);
        QCOMPARE(metin(c.onizlenen.at(0), QStringLiteral("ppLabel28")), QStringLiteral("Ön Lisans Diploması"));
        QCOMPARE(metin(c.onizlenen.at(0), QStringLiteral("ppLabel29")), QStringLiteral("ASSOCIATE DEGREE DIPLOMA"));
        // The theology student's page keeps the template's Turkish and English titles.
        QCOMPARE(metin(c.onizlenen.at(1), QStringLiteral("ppLabel28")), QStringLiteral("İlahiyat Fakültesi Diploması"));
        QCOMPARE(metin(c.onizlenen.at(1), QStringLiteral("ppLabel29")), QStringLiteral("DIPLOMA OF FACULTY OF THEOLOGY"));
    }

    void badRowPrintsNothingAndStopsTheBatch()
    {
        // A student of department 101, with its dazevud row, whose data the window refuses to
        // print.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, arsiv,"
            "  dstat, kilit, kayityolkod, ulkekodu, dogtar, kayitsilmetarihi)"
            " VALUES ('20X3010099', 3, 101, 'HATALI', 'KAYIT', 1, 1, 2, 0, 1, 2422, '2001-01-01', '2024-07-15');"
            "INSERT INTO belvokogr.dazevud (ogrno, fakno, bolumsirano, dyil, diplomano, iptal)"
            " VALUES ('20X3010099', 3, 101, 2024, '2024-0301-099', 0);")));
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        // The clerk's list shows the bad row last.
        QCOMPARE(liste(*w), (QStringList{"2003010011", "2003010012", "20X3010099"}));
        const QString mesaj = QStringLiteral("20X3010099 Numaralı Öğrencinin Fakülte Kodu veya "
                                             "Doğum/Mezuniyet Tarihi Hatalı; Yazdırılmadı..");
        QVERIFY(w->Dip->last());
        // Single print and sample both refuse the bad row with the same message.
        w->SpeedButton6Click();
        w->SpeedButton2Click();
        QCOMPARE(dialogs->texts(), (QStringList{mesaj, mesaj}));
        // Nothing is previewed, no QR row is written, and the row stays 0/0.
        QVERIFY(c.onizlenen.isEmpty());
        QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM belvokogr.diploma_qrkod")).toInt(), 0);
        QCOMPARE(kayit(QStringLiteral("20X3010099")), QStringLiteral("0/0"));

        dialogs->clear();
        QVERIFY(w->Dip->first());
        // The batch from the first row prints and records the two good rows. The bad row gives one
        // message and stays 0/0.
        w->SpeedButton5Click();
        QCOMPARE(dialogs->texts(), QStringList{mesaj});
        QCOMPARE(c.onizlenen.size(), 2);
        QCOMPARE(kayit(QStringLiteral("2003010011")), QStringLiteral("1/1"));
        QCOMPARE(kayit(QStringLiteral("2003010012")), QStringLiteral("1/1"));
        QCOMPARE(kayit(QStringLiteral("20X3010099")), QStringLiteral("0/0"));
    }

    void missingTemplateRecordsNothing()
    {
        // Removes the template that init wrote.
        QVERIFY(QFile::remove(QStringLiteral("diploma2003.rtm")));
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        w->SpeedButton6Click();
        w->SpeedButton5Click();
        // Single print and batch each give the same missing-file message, so two messages in all.
        QCOMPARE(dialogs->texts(),
                 QStringList(2, QStringLiteral("\"diploma2003.rtm\" şablon dosyası bulunamadı.")));
        // Nothing is output and no row is recorded.
        QVERIFY(c.onizlenen.isEmpty() && c.yazdirilan.isEmpty());
        QCOMPARE(kayit(QStringLiteral("2003010011")), QStringLiteral("0/0"));
        QCOMPARE(kayit(QStringLiteral("2003010012")), QStringLiteral("0/0"));

        // A template that lacks an element the print addresses is refused the same way.
        QFile f(QStringLiteral("diploma2003.rtm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The built-in layout with ppDBImage1 renamed, so the template lacks an element the print
        // needs.
        f.write(report::builtInLayout(QStringLiteral("diploma2003.xml")).replace("\"ppDBImage1\"", "\"resim\""));
        f.close();
        dialogs->clear();
        w->SpeedButton6Click();
        // The refusal message names the missing element.
        QVERIFY2(dialogs->lastText().contains(QStringLiteral("ppDBImage1")), qPrintable(dialogs->lastText()));
        QCOMPARE(kayit(QStringLiteral("2003010011")), QStringLiteral("0/0"));
    }

    void emptyListDoesNothing()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        // Built without pencere, so anaTip, anaYil, kullaniciNo and the security are left unset.
        // With year 1999 the list is empty.
        auto w = std::make_unique<TDpYz>();
        w->setSession(&m_session);
        w->Dip->setSql(diplomaListesiSql(TipDiploma, QString()));
        w->Dip->setVariable(QStringLiteral("USN"), Memur);
        w->Dip->setVariable(QStringLiteral("YZL"), 0);
        w->Dip->setVariable(QStringLiteral("DY"), 1999);
        QVERIFY(w->Dip->open());
        w->setWindowTitle(TDpYz::yazdirmaBasligi());
        w->show();
        // The count label reads 0.
        QCOMPARE(w->findChild<QLabel *>("Lb")->text(), QStringLiteral("Dazevud ADEDİ : 0"));
        // Single print, batch and sample each do nothing on an empty list, without showing any
        // message.
        w->SpeedButton6Click();
        w->SpeedButton5Click();
        w->SpeedButton2Click();
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(c.onizlenen.isEmpty() && c.yazdirilan.isEmpty());
        QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM belvokogr.diploma_qrkod")).toInt(), 0);
    }

    void samplesRecordNothing()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        // Minor programme: the sample layout with the Turkish text.
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipYandal, Yonetici, 0);
        // The minor programme's sample uses the A4 layout with its own rich-text items, and
        // ppLabel25 and ppDBRichText3 are absent.
        w->SpeedButton2Click();
        QCOMPARE(c.onizlenen.size(), 1);
        const report::PageModel &m = c.onizlenen.at(0);
        QCOMPARE(m.size, report::PageSize::A4);
        QVERIFY(!oge(m, QStringLiteral("ppLabel25")));
        QVERIFY(metin(m, QStringLiteral("ppRichText1")).contains(QStringLiteral("Yandal Programını bitiren")));
        QVERIFY(metin(m, QStringLiteral("ppDBRichText1")).contains(QStringLiteral("Dekan")));
        QVERIFY(!oge(m, QStringLiteral("ppDBRichText3")));

        // Diplomas: the diploma layout itself.
        w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        // The diploma sample uses the A3 diploma layout.
        w->SpeedButton2Click();
        QCOMPARE(c.onizlenen.size(), 2);
        QCOMPARE(c.onizlenen.at(1).size, report::PageSize::A3);
        QVERIFY(dialogs->shown.isEmpty());
        // Samples change no row and write no QR code.
        for (const QString &no : {QStringLiteral("6003010015"), QStringLiteral("2003010011")})
            QCOMPARE(kayit(no), QStringLiteral("0/0"));
        QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM belvokogr.diploma_qrkod")).toInt(), 0);
    }

    void ministrySignatureFollowsTheMenu()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        // Sb starts unchecked, Ortt checked and PDialog unchecked.
        QVERIFY(!w->Sb->isChecked() && w->Ortt->isChecked() && !w->PDialog->isChecked());
        // Each trigger toggles Sb: checked, the sample carries sagbak with "Bakanlık Onayı";
        // unchecked again, sagbak is gone.
        w->Sb->trigger();
        w->SpeedButton2Click();
        QVERIFY(metin(c.onizlenen.last(), QStringLiteral("sagbak")).contains(QStringLiteral("Bakanlık Onayı")));
        w->Sb->trigger();
        w->SpeedButton2Click();
        QVERIFY(!oge(c.onizlenen.last(), QStringLiteral("sagbak")));
        // E and P exclude each other: triggering E unchecks P.
        w->E->trigger();
        QVERIFY(w->E->isChecked() && !w->P->isChecked());
    }

    void deliveryListsOfTheListAndOfADate()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::hataliYazdirmaBasligi(), TipDiploma, Memur, 1);
        // SpeedButton7 previews the delivery list of the rows listed.
        w->SpeedButton7Click();
        QCOMPARE(c.onizlenen.size(), 1);
        report::PageModel m = c.onizlenen.at(0);
        QCOMPARE(metin(m, QStringLiteral("ppDBText1")), QStringLiteral("Mühendislik Fakültesi"));
        // Adet counts the rows, and ppDBText2 repeats once per student.
        QCOMPARE(metin(m, QStringLiteral("Adet")), QStringLiteral("2"));
        QStringList numbers;
        for (const report::PageItem *i : m.pages.at(0).findAll(QStringLiteral("ppDBText2")))
            numbers.append(i->text);
        QCOMPARE(numbers, (QStringList{"2003010013", "2003010014"}));

        // By issue date: the grid shows the date's list only while it prints.
        QTableView *grid = w->liste();
        bool tarihListesi = false;
        // sirada runs while the output is produced. It records whether the grid showed Otarih at
        // that moment.
        c.sirada = [&] { tarihListesi = grid->model() == w->Otarih.get(); };
        // Only 2003010014 was given on 31 July 2024 in the fixture.
        w->findChild<QDateEdit *>("ZAMAN")->setDate(QDate(2024, 7, 31));
        QTest::mouseClick(dugme(*w, "SpeedButton8"), Qt::LeftButton);
        QVERIFY(tarihListesi);
        // After the date list prints, both the grid and listeKaynagi are back on Dip.
        QCOMPARE(grid->model(), w->Dip.get());
        QCOMPARE(w->listeKaynagi(), w->Dip.get());
        m = c.onizlenen.last();
        QCOMPARE(metin(m, QStringLiteral("Adet")), QStringLiteral("1"));
        QCOMPARE(metin(m, QStringLiteral("ppDBText2")), QStringLiteral("2003010014"));
        QCOMPARE(metin(m, QStringLiteral("ppDBText5")), QStringLiteral("31.07.2024"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    void deliveryListEditsLastForTheRun()
    {
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        // SpeedButton3 opens the designer on the delivery-list layout.
        w->SpeedButton3Click();
        report::LayoutEditor *designer = w->Rep01();
        QVERIFY(designer->isVisible());
        QVERIFY(designer->report().item(QStringLiteral("ppLabel2")));
        designer->report().item(QStringLiteral("ppLabel2"))->text = QStringLiteral("Teslim Listesi");
        designer->close();
        // The edit made in the designer stays in Rep1 after the designer closes.
        QCOMPARE(w->Rep1().item(QStringLiteral("ppLabel2"))->text, QStringLiteral("Teslim Listesi"));

        // The diploma's designer edits the template file itself.
        QTest::mouseClick(dugme(*w, "SpeedButton4"), Qt::LeftButton);
        QVERIFY(designer->isVisible());
        // SpeedButton4 opens the same designer on the diploma2003.rtm template file.
        QCOMPARE(QFileInfo(designer->fileName()).fileName(), QStringLiteral("diploma2003.rtm"));
        QVERIFY(designer->report().item(QStringLiteral("txt2")));
        designer->close();
        // Opening the diploma template leaves the delivery list's edit in Rep1.
        QCOMPARE(w->Rep1().item(QStringLiteral("ppLabel2"))->text, QStringLiteral("Teslim Listesi"));
    }

    // A word made bold in the text window prints bold and changes nothing else: the case
    // routines' font switches at "#01" and "#02" still end with their tokens.
    void editedTextPrintsAsBeforeExceptTheEdit()
    {
        // Department 101's text is put back however the test ends.
        const auto geriAl = metniGeriKoy();
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        // Clears the student's flags each time, so 2003010011 is listed and printed again on the
        // second run.
        auto yazdir = [&] {
            QVERIFY(TestDb::exec(QStringLiteral(
                "UPDATE belvokogr.dazevud SET yazildi = 0, verildi = 0 WHERE ogrno = '2003010011'")));
            auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
            QVERIFY(w);
            QCOMPARE(w->Dip->text(QStringLiteral("OGRNO")), QStringLiteral("2003010011"));
            w->SpeedButton6Click();
        };
        yazdir();
        QCOMPARE(c.onizlenen.size(), 1);
        const QStringList once = satirlar(c.onizlenen.at(0), QStringLiteral("txt"));
        // The unedited print starts a plain 11-pt Arial run at ", 08.07.2001 doğumlu".
        QVERIFY2(once.join(QString()).contains(QStringLiteral("<Arial/11>, 08.07.2001 doğumlu")),
                 qPrintable(once.join(u'\n')));

        // Set up the way the format window's tests open it, but with the clerk, so the first
        // department is 101.
        TDipBil d;
        d.anaTip = [] { return TipDiploma; };
        d.Sc->setSecurity(&m_sec);
        d.setSession(&m_session);
        d.Bol->close();
        d.Bol->setVariable(QStringLiteral("USR0"), Memur);
        QVERIFY(d.Bol->open());
        d.Dip->close();
        d.Dip->setVariable(QStringLiteral("tp"), TipDiploma);
        QVERIFY(d.Dip->open());
        d.show();
        QCOMPARE(d.Bol->text(QStringLiteral("BOLUMSIRANO")), QStringLiteral("101"));
        QTextCursor secim = d.A1()->document()->find(QStringLiteral("Bilgisayar"));
        QVERIFY(!secim.isNull());
        d.A1()->setTextCursor(secim);
        // The posted edit changes only "Bilgisayar" to bold.
        QTest::mouseClick(d.findChild<QToolButton *>("BoldBtn"), Qt::LeftButton);
        d.OracleNavigator1()->click(data::Navigator::Post);
        QCOMPARE(d.Dip->state(), data::DataSet::Browse);

        yazdir();
        QCOMPARE(c.onizlenen.size(), 2);
        QTextDocument beklenen;
        // The expected runs are those of the first print with "Bilgisayar" made bold. The second
        // print must match them run for run.
        beklenen.setHtml(oge(c.onizlenen.at(0), QStringLiteral("txt"))->text);
        QTextCursor kalin = beklenen.find(QStringLiteral("Bilgisayar"));
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        kalin.mergeCharFormat(f);
        QCOMPARE(satirlar(c.onizlenen.at(1), QStringLiteral("txt")), satirlar(beklenen));
        QVERIFY(dialogs->shown.isEmpty());
    }

    // A text too long to read is refused with the reason; nothing is shown.
    void overlongTextPrintsNothing()
    {
        const auto geriAl = metniGeriKoy();
        // The text is maxRtfSize letters wrapped in "{\rtf1 #05 " and "}", which makes it longer
        // than report::maxRtfSize.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.bolumdiploma SET diptext1 = convert_to('{\\rtf1 #05 ' || repeat('a', %1) || '}', 'UTF8')"
            " WHERE bolumsirano = 101 AND tip = 0").arg(report::maxRtfSize)));
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        QVERIFY(w);
        w->SpeedButton6Click();
        // The only message is rtfTooLargeMessage, and nothing is previewed.
        QCOMPARE(dialogs->texts(), QStringList{report::rtfTooLargeMessage()});
        QVERIFY(c.onizlenen.isEmpty());
    }

    // Nothing the preview window does changes the program's locale: with the real preview open
    // the averages the database computes read as they came, and the figures the program formats
    // keep the decimal comma the program starts with (the offices' Turkish one).
    void figuresKeepTheirFormatWhileAPreviewIsOpen()
    {
        const QLocale varsayilan;
        // The offices' Turkish locale, set as default for the test. The guard puts the previous
        // default back.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Real printer output, so SpeedButton2 opens a real QPrintPreviewDialog instead of being
        // captured.
        report::installPrinterOutput();
        const auto geriAl = qScopeGuard([varsayilan] {
            report::setDefaultOutput(nullptr, nullptr);
            report::setDefaultPrintJobHandler(nullptr);
            QLocale::setDefault(varsayilan);
        });
        ui::ScriptedDialogsScope dialogs;
        auto w = pencere(TDpYz::hataliYazdirmaBasligi(), TipDiploma, Memur, 1);
        QVERIFY(w);
        // Two grid averages, three figures the program formats, and the C library's numeric locale
        // name.
        auto rakamlar = [&w] {
            return QStringList{hucre(*w, 0, "ORT"), hucre(*w, 1, "ORT"), QLocale().toString(3.53),
                               report::formatNumber(3.53, QString()),
                               report::formatNumber(1234.5, QStringLiteral(",0.00")),
                               QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr))};
        };
        const QStringList once = rakamlar();
        // Only the first five have fixed expected values; the C locale name is compared across the
        // three readings.
        QCOMPARE(once.mid(0, 5), (QStringList{"3,5", "2,5", "3,53", "3,53", "1.234,50"}));
        QStringList acikken;
        // Runs while the preview is the active modal widget. It reads the figures and rejects the
        // preview, which ends SpeedButton2Click. Without a preview acikken stays empty and the
        // comparison fails.
        QTimer::singleShot(0, this, [&] {
            if (auto *onizleme = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
                acikken = rakamlar();
                onizleme->reject();
            }
        });
        w->SpeedButton2Click();
        QCOMPARE(acikken, once);
        // The figures are also unchanged after the preview closes.
        QCOMPARE(rakamlar(), once);
    }

    void printerDialogFollowsTheMenuInABatch()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayitci(c);
        auto w = pencere(TDpYz::yazdirmaBasligi(), TipDiploma, Memur, 0);
        // Printer output with PDialog on: the batch asks for the dialog for each of its two jobs.
        w->P->trigger();
        w->PDialog->trigger();
        QVERIFY(w->PDialog->isChecked());
        w->SpeedButton5Click();
        QCOMPARE(c.diyalog, (QVector<bool>{true, true}));
        // A single print always asks.
        w->PDialog->trigger();
        QVERIFY(w->Dip->first());
        // With PDialog off again, a single print still asks for the dialog.
        w->SpeedButton6Click();
        QCOMPARE(c.diyalog.last(), true);
    }
};

QTEST_MAIN(tst_DpYz)
#include "tst_dpyz.moc"
