/*
 * Tests the student registration window against a test database. `Kayit` builds the window with
 * its four pick lists and the logged-on user's security, and `byNumber` searches by typing a
 * student number and pressing Enter. Cases check refusal messages, the `Hz` box and the fee label,
 * and the photo. They also check the rows written on registration, the printed certificate and its
 * fit, the layout designer, pick lists writing codes back, and the programs started. `osym` and
 * `registered` read the database directly to confirm what the window posted. The slots run in
 * declaration order and share one database, and later cases depend on what earlier ones
 * registered.
 */
#include "RecordTestSupport.h"

#include "AtMessage.h"

#include "DataSet.h"
#include "DocumentFault.h"
#include "IlIlce01.h"
#include "LayoutEditor.h"
#include "Lise01.h"
#include "LiseKol01.h"
#include "OSYMkayit01.h"
#include "Output.h"
#include "PageModel.h"
#include "Pipeline.h"
#include "SecClient.h"
#include "Template.h"
#include "Ulke01.h"
#include "ui_IlIlce01.h"
#include "ui_OSYMkayit01.h"
#include "ui_Ulke01.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

using namespace studentdesk;
using namespace recordtest;

namespace {

// Expected both when the mobile number has the wrong length and when there is no row to take one
// from.
const QString Mobile = QStringLiteral(
    "! Lütfen Öğrencinin notlarını gelmesini istediği cep telefonunu 05XXXXXXXXX Şeklinde giriniz !");

// The registration window with its pick lists, as the program creates them.
struct Kayit
{
    Logon logon;
    TYenKay w;

    // The pick lists are created as children of `w`, so they are destroyed with it. Security comes
    // from the logon before `FormShow`, so rights such as 21 are applied when the window opens.
    explicit Kayit(const QString &user = QStringLiteral("tkayit")) : logon(user)
    {
        w.Ulke = new TUlke(&w);
        w.Ililce = new Tililce(&w);
        w.LsBl = new TLsBl(&w);
        w.LsKL = new TLsKL(&w);
        w.Sc->setSecurity(&logon.sec);
        w.FormShow();
    }
    Ui::TYenKay *ui() { return w.form(); }
    void byNumber(const QString &ogrno)
    {
        ui()->OgrN->setText(ogrno);
        QTest::keyClick(ui()->OgrN, Qt::Key_Return);
    }
    // Double-clicks a name label; `pick` runs inside the pick list once it is shown.
    void pickFor(QLabel *label, std::function<void()> pick)
    {
        // The timer is queued before the double-click, so `pick` runs inside the event loop of the
        // pick list the label opens. Each `pick` in this file ends by clicking one of the list's
        // buttons, closing it so the double-click call returns.
        QTimer::singleShot(0, label, std::move(pick));
        QTest::mouseDClick(label, Qt::LeftButton);
    }
};

QVariant osym(const QString &ogrno, const QString &column)
{
    // Reads one column of the placement row for `ogrno`, as `scalar` returns it.
    return scalar(QStringLiteral("select %1 from belvokogr.osym where ogrno = '%2'").arg(column, ogrno));
}

bool registered(const QString &ogrno)
{
    // True only when exactly one student row exists for the number.
    return scalar(QStringLiteral("select count(*) from belvokogr.togrenci where ogrno = '%1'").arg(ogrno)).toInt() == 1;
}

} // namespace

class tst_OsymKayit01 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // On Linux these variables redirect the standard config and data locations into the
        // temporary directory, so settings written by the window stay out of the user's files.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        // The lateral-transfer origin that Kedrun would have recorded for 2503017310.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO dorx1.yatay_gelisler (ogrno, adi, soyad, vatandaslikno, geldigi_universite, "
            "tip, kayit_eden_kullanici, tarih) VALUES ('2503017310', 'İPEK', 'YATAYLI', '10000001372', "
            "'ORTA ANADOLU ÜNİVERSİTESİ', '1', 'TKAYIT', now())")));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("message");
        // -9 means the case refuses the student and `Hz` is not checked at all.
        QTest::addColumn<int>("hz"); // -1 unchecked and locked, 1 checked and locked, 0 free
        QTest::addColumn<QString>("fee");
        // A true value expects a green fee label, false a red one; an empty `fee` expects the
        // label hidden.
        QTest::addColumn<bool>("green");
        QTest::newRow("no placement row") << "2503019999" << "Ögrenci Numarası Hatalı veya Öğrenci YOK." << -9 << "" << false;
        QTest::newRow("registered before") << "2503017304" << "Öğrencinin Kaydı Daha Önce Yapılmış." << -9 << "" << false;
        QTest::newRow("another faculty") << "2555017305" << "Öğrenciyi Kaydetme Hakkınız YOK !.. (Öğrenci Başka Fakültede.)" << -9 << "" << false;
        QTest::newRow("no statistics form") << "2503017306" << "Öğrenci İstatistikleri Doldurmamış." << -9 << "" << false;
        // The fixture's online rows with an amount but an empty reference are not collected.
        QTest::newRow("tuition not paid, an empty reference") << "2503017307" << "Öğrenci Öğrenim Harcını Yatırmamış." << -1 << "" << false;
        QTest::newRow("general expense not paid, an empty reference") << "2503017308" << "Öğrenci Genel Gider Ücretini Yatırmamış." << -1 << "" << false;
        // 2503017301 has no fee, so `Hz` is unchecked and locked and the fee label stays hidden.
        QTest::newRow("no fee, no preparatory class") << "2503017301" << "" << -1 << "" << false;
        QTest::newRow("compulsory preparatory class, paid online")
            << "2503727302" << "" << 1 << "Öğrenci, 2500,75 TL Harcını Yatırmıştır." << true;
        QTest::newRow("optional preparatory class, online row with an empty reference")
            << "2503737303" << "" << 0 << "Öğrencinin 2500,75 TL Harcı Vardır." << false;
    }
    void checks()
    {
        QFETCH(QString, ogrno);
        QFETCH(QString, message);
        QFETCH(int, hz);
        QFETCH(QString, fee);
        QFETCH(bool, green);
        ui::ScriptedDialogsScope dialogs;
        Kayit k;
        // Set beforehand so a refusal can be seen clearing the placement-number box as well.
        k.ui()->OsymNo->setText(QStringLiteral("x"));
        k.byNumber(ogrno);
        QCOMPARE(dialogs->texts(), message.isEmpty() ? QStringList() : QStringList { message });
        const bool refused = !message.isEmpty();
        // The placement set must be open with a row exactly when no refusal message appeared.
        QCOMPARE(k.w.Osym->isActive() && !k.w.Osym->isEmpty(), !refused);
        if (refused) {
            QVERIFY(k.ui()->OgrN->text().isEmpty());
            QVERIFY(k.ui()->OsymNo->text().isEmpty());
        }
        if (hz != -9) {
            QCOMPARE(k.ui()->Hz->isChecked(), hz == 1);
            QCOMPARE(k.ui()->Hz->isEnabled(), hz == 0);
        }
        QCOMPARE(k.ui()->Label2->isHidden(), fee.isEmpty());
        if (!fee.isEmpty()) {
            QCOMPARE(k.ui()->Label2->text(), fee);
            QCOMPARE(k.ui()->Label2->styleSheet(), green ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
        }
    }

    void byPlacementNumber()
    {
        ui::ScriptedDialogsScope dialogs;
        Kayit k;
        // 2503737303 carries a fee, so the label is visible before the second search.
        k.byNumber(QStringLiteral("2503737303"));
        QVERIFY(!k.ui()->Label2->isHidden());
        k.ui()->OsymNo->setText(QStringLiteral("250000000001"));
        QTest::keyClick(k.ui()->OsymNo, Qt::Key_Return);
        QCOMPARE(dialogs->texts(), QStringList());
        // The placement number leads to 2503017301, a student without a fee in `checks_data`. The
        // label still holding the earlier amount is therefore what proves it was left alone.
        QCOMPARE(k.w.Osym->text("OGRNO"), QStringLiteral("2503017301"));
        QCOMPARE(k.ui()->LMDDBLabel2->text(), QStringLiteral("Bilgisayar Mühendisliği"));
        // The placement-number search leaves the fee label as it was.
        QCOMPARE(k.ui()->Label2->text(), QStringLiteral("Öğrencinin 2500,75 TL Harcı Vardır."));
    }

    void photo()
    {
        ui::ScriptedDialogsScope dialogs;
        Kayit k;
        // Turns the photo display on before any student is loaded, so the next search shows a
        // picture.
        QTest::mouseClick(k.ui()->SpeedButton5, Qt::LeftButton); // down, nothing loaded yet
        k.byNumber(QStringLiteral("2503017301"));
        QVERIFY(!k.ui()->b1->pixmap().isNull());
        QCOMPARE(k.ui()->b1->pixmap().size(), QSize(8, 8)); // half size
        // Closing `Fot` through `ft` leaves the already drawn picture in `b1`.
        QTest::mouseClick(k.ui()->ft, Qt::LeftButton);
        QVERIFY(!k.w.Fot->isActive());
        QVERIFY(!k.ui()->b1->pixmap().isNull()); // the picture stays
        k.byNumber(QStringLiteral("2503017301"));
        QVERIFY(k.ui()->b1->pixmap().isNull()); // a search clears it; the photo button is up
        // The search popped the photo button up, so this click turns the display on again and
        // reloads the picture.
        QTest::mouseClick(k.ui()->SpeedButton5, Qt::LeftButton);
        QVERIFY(!k.ui()->b1->pixmap().isNull());
    }

    // Refused before the user's right on the student's department is confirmed, nothing of
    // the student shows, not even behind the message: no name, no number, no photo.
    void refusedBeforeTheRightShowsNothing_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QStringList>("his");
        QTest::newRow("registered before") << "2503017304" << QStringList { "OSMAN", "KAYITLI", "10000002058" };
        QTest::newRow("another faculty") << "2555017305" << QStringList { "DENİZ", "BAŞKA", "10000000832" };
    }
    void refusedBeforeTheRightShowsNothing()
    {
        QFETCH(QString, ogrno);
        QFETCH(QStringList, his);
        // The delete runs first, so the insert leaves exactly one copy of 2503017301's photo for
        // the tested student.
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.osymfotograf WHERE ogrno = '%1';"
                                            "INSERT INTO belvokogr.osymfotograf (ogrno, fotograf) SELECT '%1', "
                                            "fotograf FROM belvokogr.osymfotograf WHERE ogrno = '2503017301'")
                                 .arg(ogrno)));
        testsupport::WatchedDialogsScope dialogs;
        Kayit k;
        QTest::mouseClick(k.ui()->SpeedButton5, Qt::LeftButton); // the photo display on
        QStringList shown { QStringLiteral("-") };
        bool photo = true;
        // Runs while the refusal message is showing. It records every text in the window holding
        // the student's name, surname or identity number, and whether a picture is drawn. `shown`
        // starts as "-", so an empty list proves the callback ran.
        dialogs->look = [&](const QString &) {
            shown = testsupport::textsHolding(&k.w, his);
            photo = !k.ui()->b1->pixmap().isNull();
        };
        k.byNumber(ogrno);
        QCOMPARE(dialogs->texts().size(), 1);
        QCOMPARE(shown, QStringList());
        QVERIFY(!photo);
        // Removes the copied photo so later cases see the fixture's photos unchanged.
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.osymfotograf WHERE ogrno = '%1'").arg(ogrno)));
    }

    void register_()
    {
        ui::ScriptedDialogsScope dialogs;
        Kayit k;
        const QString lateral = QStringLiteral(
            "! Lütfen Yatay Geçiş Olarak Geldiği Universiteyi Kedrun Sorgulamadan Kaydediniz.!!!");
        // 2503017309 stays unregistered here; `registerAndPrint`, declared later, registers it
        // through `SpeedButton2`.
        k.byNumber(QStringLiteral("2503017309")); // route 16, no transfer row
        QTest::mouseClick(k.ui()->Kayit, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { lateral });
        QVERIFY(!registered(QStringLiteral("2503017309")));

        dialogs->clear();
        k.byNumber(QStringLiteral("2503017310")); // route 16 with its transfer row
        QTest::mouseClick(k.ui()->Kayit, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList());
        QVERIFY(registered(QStringLiteral("2503017310")));
        // A successful registration closes the placement set.
        QVERIFY(!k.w.Osym->isActive());

        dialogs->clear();
        k.byNumber(QStringLiteral("2503017311")); // a ten-character mobile number
        QTest::mouseClick(k.ui()->Kayit, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { Mobile });
        QVERIFY(!registered(QStringLiteral("2503017311")));
        // Typed right but not posted: the registration takes what the clerk typed.
        k.ui()->DBEdit7->clear();
        QTest::keyClicks(k.ui()->DBEdit7, QStringLiteral("05329876543"));
        dialogs->clear();
        QTest::mouseClick(k.ui()->Kayit, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(scalar("select ceptel from belvokogr.togrenci where ogrno = '2503017311'").toString(),
                 QStringLiteral("05329876543"));

        // Without a row (after a refusal) the mobile number is missing.
        k.byNumber(QStringLiteral("2503017304"));
        dialogs->clear();
        QTest::mouseClick(k.ui()->Kayit, Qt::LeftButton);
        QTest::mouseClick(k.ui()->SpeedButton2, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList({ Mobile, Mobile }));

        // The compulsory preparatory class puts the student into class 0.
        dialogs->clear();
        k.byNumber(QStringLiteral("2503727302"));
        QTest::mouseClick(k.ui()->Kayit, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(scalar("select sinif from belvokogr.togrenci where ogrno = '2503727302'").toInt(), 0);
        // 2503017310 was registered earlier in this slot without a preparatory class and lands in
        // class 1.
        QCOMPARE(scalar("select sinif from belvokogr.togrenci where ogrno = '2503017310'").toInt(), 1);
    }

    void registerAndPrint()
    {
        ui::ScriptedDialogsScope dialogs;
        report::PageModel printed;
        // Captures the laid-out pages instead of showing a preview; the handler is cleared before
        // the checks so no later case writes into this local.
        report::setPreviewHandler([&printed](const report::PageModel &m, QWidget *) { printed = m; });
        Kayit k;
        k.byNumber(QStringLiteral("2503017309")); // route 16 without transfer row: no test here
        QTest::mouseClick(k.ui()->SpeedButton2, Qt::LeftButton);
        report::setPreviewHandler(nullptr);
        QCOMPARE(dialogs->texts(), QStringList());
        QVERIFY(registered(QStringLiteral("2503017309")));
        // Registering and printing closes both the placement set and the student set.
        QVERIFY(!k.w.Osym->isActive() && !k.w.Ogr->isActive());
        QCOMPARE(printed.pages.size(), 1);
        const report::Page &page = printed.pages.first();
        QCOMPARE(page.find(QStringLiteral("ppDBSNDR"))->text,
                 QStringLiteral("Yukarıda açık kimliği yazılı olan HALUK Okulumuz Öğrencisidir."));
        QCOMPARE(page.find(QStringLiteral("ppDBOGRNO"))->text, QStringLiteral("2503017309"));
        QCOMPARE(page.find(QStringLiteral("ppDBFAKADI"))->text, QStringLiteral("Mühendislik Fakültesi"));
        QCOMPARE(page.find(QStringLiteral("ppDBSNF"))->text, QStringLiteral("1"));
        QCOMPARE(page.find(QStringLiteral("ppDBUNVADI"))->text, QStringLiteral("BELVOK ÜNİVERSİTESİ"));
        QCOMPARE(page.find(QStringLiteral("ppLabelBaslik"))->text, QStringLiteral("Öğrenci Belgesi"));
        QCOMPARE(page.find(QStringLiteral("ppLabelNot"))->text,
                 QStringLiteral("Not : Bu belge askerlik erteleme (Tecil) işlemlerinde kullanılmaz."));
        QVERIFY(!page.find(QStringLiteral("ppDBImage1"))->image.isNull());
        // Every item's text must fit its box on the printed page.
        QCOMPARE(fitProblems(printed), QStringList());
    }

    // The certificate for the longest values its columns allow.
    void certificateFits()
    {
        TYenKay w;
        // The in-memory pipeline takes the certificate's own field list, so the row below is built
        // in the same order. Fields not matched below get a null value.
        auto rows = std::make_shared<report::MemoryPipeline>(TYenKay::certificateFields());
        const QString adi = longText(QStringLiteral("MUHAMMED MUSTAFA KEMALETTİN ŞÜKRÜ "), 40);
        QVariantList row;
        for (const QString &f : TYenKay::certificateFields()) {
            QVariant v;
            if (f == u"UNVADI")
                v = longText(QStringLiteral("ZAREM TEKNİK ÜNİVERSİTESİ MÜHENDİSLİK "), 100);
            else if (f == u"FAKADI")
                v = longText(QStringLiteral("Mühendislik ve Doğa Bilimleri Fakültesi "), 50);
            else if (f == u"BOLUMADI")
                v = longText(QStringLiteral("Bilgisayar ve Öğretim Teknolojileri Öğretmenliği "), 60);
            else if (f == u"ADI")
                v = adi;
            else if (f == u"BABAADI" || f == u"DOGUMYERI")
                v = longText(QStringLiteral("ABDÜLKERİM ŞÜKRÜ ÇAĞATAY "), 25);
            else if (f == u"KAYITTAR" || f == u"DOGTAR")
                v = QDate(2024, 12, 28);
            else if (f == u"OGRNO")
                v = QStringLiteral("9999999999");
            else if (f == u"VATANDASLIKNO")
                v = QStringLiteral("888888888888888");
            else if (f == u"SNF")
                v = 6;
            else if (f == u"SNDR")
                v = QString(QStringLiteral("Yukarıda açık kimliği yazılı olan ") + adi + QStringLiteral(" Okulumuz Öğrencisidir."));
            row << v;
        }
        // Worked length: the opening text has 34 characters, `adi` 40 and the closing text 23,
        // giving 34 + 40 + 23 = 97 UTF-16 units.
        QCOMPARE(row.at(TYenKay::certificateFields().indexOf(QStringLiteral("SNDR"))).toString().size(), 97);
        rows->addRow(row);
        // Registered under "Ogr", the pipeline stands in as the certificate's data source, so no
        // database is read.
        w.Rep1.setPipeline(QStringLiteral("Ogr"), rows);
        // A fixed print date keeps the layout the same on every run.
        w.Rep1.printDate = QDateTime(QDate(2025, 9, 30), QTime(10, 0));
        QString error;
        // The certificate must be prepared before `report::layout` can lay it out.
        QVERIFY(w.prepareCertificate(&error));
        const report::PageModel model = report::layout(w.Rep1);
        QCOMPARE(model.pages.size(), 1);
        const QStringList problems = fitProblems(model);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        // The sentence wraps and the band grows; the note and "ONAY" stay below it.
        const report::Page &page = model.pages.first();
        const QRectF sentence = page.find(QStringLiteral("ppDBSNDR"))->rect;
        QVERIFY(sentence.height() > 6);
        QVERIFY(page.find(QStringLiteral("ppLabelOnay"))->rect.top() >= sentence.bottom());
    }

    void designerEditsForTheRun()
    {
        ui::ScriptedDialogsScope dialogs;
        Kayit k;
        QVERIFY(k.ui()->SpeedButton1->isEnabled()); // right 21
        QTest::mouseClick(k.ui()->SpeedButton1, Qt::LeftButton);
        QVERIFY(k.w.Bel1Dzn->isVisible());
        QCOMPARE(k.w.Bel1Dzn->windowTitle(), QStringLiteral("Öğrenci Belgesi Düzenleme"));
        // Moves the approval label inside the designer; after closing it, `prepareCertificate`
        // must place the label at the moved point.
        QVERIFY(k.w.Bel1Dzn->moveItem(QStringLiteral("ppLabelOnay"), QPointF(120, 20)));
        k.w.Bel1Dzn->close();
        QString error;
        QVERIFY(k.w.prepareCertificate(&error));
        QCOMPARE(k.w.Rep1.item(QStringLiteral("ppLabelOnay"))->rect.topLeft(), QPointF(120, 20));
        // A second opening starts from the edited layout; no template file is written.
        QTest::mouseClick(k.ui()->SpeedButton1, Qt::LeftButton);
        QCOMPARE(k.w.Bel1Dzn->report().item(QStringLiteral("ppLabelOnay"))->rect.topLeft(), QPointF(120, 20));
        k.w.Bel1Dzn->close();
        // Looks for any `.rtm` file, in any letter case, in the temporary working directory.
        QVERIFY(QDir::current().entryList(QDir::Files).filter(QStringLiteral(".rtm"), Qt::CaseInsensitive).isEmpty());

        // A second window for a user without right 21 must come up with the designer button
        // disabled.
        Kayit other(QStringLiteral("tmemur")); // no right 21
        QVERIFY(!other.ui()->SpeedButton1->isEnabled());
    }

    void nameLabels()
    {
        ui::ScriptedDialogsScope dialogs;
        Kayit k;
        const QString no = QStringLiteral("2503017301");
        k.byNumber(no);
        // Cancel changes nothing.
        k.pickFor(k.ui()->LMDDBLabel5, [&k] {
            // `SpeedButton11` cancels: country code 2 is located in the list, but the placement
            // row keeps 1.
            k.w.Ulke->Ulk->locate(QStringLiteral("ULKEKODU"), 2);
            QTest::mouseClick(k.w.Ulke->form()->SpeedButton11, Qt::LeftButton);
        });
        QCOMPARE(osym(no, QStringLiteral("ulkekodu")).toInt(), 1);
        QCOMPARE(k.ui()->LMDDBLabel5->text(), QStringLiteral("TÜRKİYE"));
        // OK sets the code, posts and reads the names again.
        k.pickFor(k.ui()->LMDDBLabel5, [&k] {
            k.w.Ulke->Ulk->locate(QStringLiteral("ULKEKODU"), 2);
            // `SpeedButton1` accepts: code 2 is written, the row posted back to `Browse`, and the
            // label reread.
            QTest::mouseClick(k.w.Ulke->form()->SpeedButton1, Qt::LeftButton);
        });
        QCOMPARE(osym(no, QStringLiteral("ulkekodu")).toInt(), 2);
        QCOMPARE(k.ui()->LMDDBLabel5->text(), QStringLiteral("ALMANYA"));
        QCOMPARE(k.w.Osym->state(), data::DataSet::Browse);
        // The list opens again on the row chosen last.
        int opened = 0;
        k.pickFor(k.ui()->LMDDBLabel5, [&k, &opened] {
            opened = k.w.Ulke->Ulk->integer(QStringLiteral("ULKEKODU"));
            QTest::mouseClick(k.w.Ulke->form()->SpeedButton11, Qt::LeftButton);
        });
        QCOMPARE(opened, 2);

        // A province without districts: the district code read is 0.
        k.pickFor(k.ui()->LMDDBLabel4, [&k] {
            // Province 81 has no districts, so accepting writes 81 with district code 0, shown as
            // DÜZCE on `LMDDBLabel3`.
            k.w.Ililce->Il->locate(QStringLiteral("ILKOD"), 81);
            QVERIFY(k.w.Ililce->Ilce->isEmpty());
            QTest::mouseClick(k.w.Ililce->form()->SpeedButton1, Qt::LeftButton);
        });
        QCOMPARE(osym(no, QStringLiteral("askerlikilkod")).toInt(), 81);
        QCOMPARE(osym(no, QStringLiteral("askerlikilcekodu")).toInt(), 0);
        QCOMPARE(k.ui()->LMDDBLabel3->text(), QStringLiteral("DÜZCE"));
        // The address province is the province of the chosen district.
        k.pickFor(k.ui()->LMDDBLabel8, [&k] {
            // Picking district 2 of province 35 sets the address province from that district.
            k.w.Ililce->Il->locate(QStringLiteral("ILKOD"), 35);
            k.w.Ililce->Ilce->locate(QStringLiteral("ILCEKOD"), 2);
            QTest::mouseClick(k.w.Ililce->form()->SpeedButton1, Qt::LeftButton);
        });
        QCOMPARE(osym(no, QStringLiteral("adresilkod")).toInt(), 35);
        QCOMPARE(k.ui()->LMDDBLabel8->text(), QStringLiteral("İZMİR"));
        k.pickFor(k.ui()->LMDDBLabel6, [&k] {
            // No locate here: the list opens on the İZMİR / KARŞIYAKA row picked just before, and
            // accepting it fills `LMDDBLabel7`.
            QTest::mouseClick(k.w.Ililce->form()->SpeedButton1, Qt::LeftButton); // İZMİR / KARŞIYAKA
        });
        QCOMPARE(k.ui()->LMDDBLabel7->text(), QStringLiteral("KARŞIYAKA"));
        // On failure the unexpected messages are joined with "|" into the report.
        QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join(QLatin1Char('|'))));
    }

    void kedrun()
    {
        ui::ScriptedDialogsScope dialogs;
        // Records program starts instead of running anything.
        Launches launches;
        Kayit k;
        // With no student loaded, the button must start nothing.
        QTest::mouseClick(k.ui()->SpeedButton6, Qt::LeftButton); // no row
        QVERIFY(launches.rec->starts.isEmpty());
        k.byNumber(QStringLiteral("2503017301"));
        // Changed without Enter, so the arguments below must still carry the loaded 2503017301,
        // not the typed number.
        k.ui()->OgrN->setText(QStringLiteral("2503017302"));
        QTest::mouseClick(k.ui()->SpeedButton6, Qt::LeftButton);
        QTest::mouseClick(k.ui()->SpeedButton7, Qt::LeftButton);
        QCOMPARE(launches.rec->starts.size(), 2);
        QCOMPARE(launches.rec->starts.at(0).arguments,
                 QStringList({ "10000001518", "2503017301", "1,03", "TEST", "tkayit", "1", "" }));
        // The second button passes a different code and adds a date after the user's fields.
        QCOMPARE(launches.rec->starts.at(1).arguments,
                 QStringList({ "10000001518", "2503017301", "1,01", "TEST", "tkayit", "1", "", "02.02.2007" }));
        QVERIFY(launches.rec->starts.at(0).program.endsWith(QLatin1String("/kedrun")));
        // The password travels in the environment; neither argument list checked holds one.
        QVERIFY(launches.rec->starts.at(1).env.contains(QStringLiteral("BELVOK_KEDRX_PASSWORD")));
    }

    // The student is registered; his certificate's row then fails to read (a routine it reads
    // renamed): nothing is previewed and the clerk reads the data layer's message once.
    void registerAndPrintWithAFailedRead()
    {
        Kayit k;
        // Renames the given routine on the logon's session. `now()` is called only after the
        // search, so the search still reads normally.
        testsupport::DocumentFault fault(k.logon.session(), testsupport::DocumentFault::Kind::Rename,
                                         QStringLiteral("ogrpack.sinifbul"));
        k.byNumber(QStringLiteral("2503017301"));
        fault.now();
        QTest::mouseClick(k.ui()->SpeedButton2, Qt::LeftButton);
        // The check requires `failures()` to be empty; on failure its text goes into the report.
        QVERIFY2(fault.failures().isEmpty(), qPrintable(fault.failures()));
        // Registration is committed before the certificate read fails, so the student row stays.
        QVERIFY(registered(QStringLiteral("2503017301")));
    }
};

QTEST_MAIN(tst_OsymKayit01)
#include "tst_osymkayit01.moc"
