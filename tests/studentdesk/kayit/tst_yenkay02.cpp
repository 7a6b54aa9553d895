/*
 * Drives the master student record window (Tform2) and its rejection list window (TForm9) from end
 * to end against a temporary test database. It checks which dialogs open, what state the record
 * dataset reaches and what lands in the tables. Each test builds a Record for a logon user and
 * loads a student number, either by pressing Return in the number box or by running FormShow
 * again. It then clicks buttons and compares captured dialog texts, labels and SQL scalars. All
 * tests share the one database created in initTestCase, so seeded rows are deleted again and
 * postRules writes a fresh value on every post. Program starts are read back from the launcher's
 * recorded list.
 */
#include "RecordTestSupport.h"

#include "AtMessage.h"
#include "ConnectionCut.h"

#include "DataSet.h"
#include "Ders01.h"
#include "Navigator.h"
#include "RecordWindows.h"
#include "SecClient.h"
#include "Settings.h"
#include "Unit9.h"
#include "ui_Unit9.h"
#include "ui_yenkay02.h"
#include "yenkay02.h"

#include <QApplication>
#include <QRadioButton>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace studentdesk;
using namespace recordtest;

namespace {

// Shown when an existing student is loaded by Return; the show-time row of loads_data expects no
// message for the same student, so this text comes only from the Return path.
const QString Found = QStringLiteral("Bu öğrenci numarasında bir kayıt Bulunmuştur");
// Refusal for an existing student outside the user's rights; it is expected whether the load came
// by Return or by FormShow.
const QString NoSee = QStringLiteral("Öğrenciyi Görme hakkına Sahip Değilsiniz");
// Refusal for a number not yet stored that the user may not register, including numbers whose
// codes are not digits or name no department.
const QString NoRegister = QStringLiteral("Öğrenciyi Kaydetme hakkına Sahip Değilsiniz");
// Raised by the post when the typed identity number differs from the loaded one, or when the
// stored one is malformed or empty, as postRules_data lists; captured texts are compared exactly,
// so it must match the window's text.
const QString ChangeMessage = QStringLiteral(
    "TC Kimlik Numarasını Değiştiremezsiniz. Lütfen Öğrenci İşleri Otomasyonu ile Göürüşünüz!...");

// The master record with its rejection list, as the program creates them, shown once with an
// empty number (the lists open).
struct Record
{
    // Declared first so it is destroyed last: members go in reverse order, so the window that
    // holds a pointer to logon.sec is gone before the security object it uses.
    Logon logon;
    Tform2 w;
    // Created with w as its Qt parent, so the window deletes it and Record needs no destructor of
    // its own.
    TForm9 *f9;

    // The rejection window is attached and the user's security is set before FormShow, so even the
    // first show runs under that user's rights.
    explicit Record(const QString &user) : logon(user), f9(new TForm9(&w))
    {
        w.Form9 = f9;
        w.Sc->setSecurity(&logon.sec);
        w.FormShow();
    }
    Ui::Tform2 *ui() { return w.form(); }
    // Loads by the key path: the number goes into the box and Return is sent to it, which is the
    // path that shows the found message and records the class at load.
    void enter(const QString &ogrno)
    {
        ui()->Edit1->setText(ogrno);
        QTest::keyClick(ui()->Edit1, Qt::Key_Return);
    }
    // Loads by the show path instead: FormShow takes up the number already in the box, shows no
    // found message and, as reminders shows, leaves the class at load unknown.
    void show(const QString &ogrno)
    {
        ui()->Edit1->setText(ogrno);
        w.FormShow();
    }
    // Maps the record dataset to the strings used in the data tables. An inactive dataset reads as
    // closed before its state is asked, and any state other than Edit or Insert reads as browse.
    QString state() const
    {
        if (!w.ogr->isActive())
            return QStringLiteral("closed");
        switch (w.ogr->state()) {
        case data::DataSet::Edit:
            return QStringLiteral("edit");
        case data::DataSet::Insert:
            return QStringLiteral("insert");
        default:
            return QStringLiteral("browse");
        }
    }
    // Lists the rows of whichever list DSKedrunHata points at now as "OGRNO ACIKLAMA" lines, in
    // row order; a null pointer yields an empty list because the loop test checks l first.
    QStringList rejections()
    {
        QStringList out;
        // Read afresh on every call because the window repoints this member between its two lists
        // by faculty, as rejectionList shows.
        data::DataSet *l = f9->DSKedrunHata;
        for (int r = 0; l && r < l->recordCount(); ++r)
            out << l->value(r, "OGRNO").toString() + QLatin1Char(' ') + l->value(r, "ACIKLAMA").toString();
        return out;
    }
};

} // namespace

// One temporary directory serves the whole run. It holds the config home and the current
// directory, so settings and relative paths stay inside it and are removed with it.
class tst_Yenkay02 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Puts the user settings that kedrun() writes inside the temporary directory; it is set
        // here, before any test creates settings.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        // kedrun() compares the launcher's working directory against this directory.
        QDir::setCurrent(m_dir.path());
        // Creates the shared test database; an empty result counts as failure, and a failing
        // initTestCase stops every test.
        QVERIFY(!TestDb::create().isEmpty());
    }

    // Each row gives the logon user, the number, whether it is loaded by Return or by show, the
    // exact dialog texts, the dataset state, the two label texts and whether the rejection window
    // is visible.
    void loads_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("faculty");
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("rejections");
        const QString muh = QStringLiteral("Mühendislik Fakültesi");
        const QString bil = QStringLiteral("Bilgisayar Mühendisliği");
        // An existing student in the user's rights opens in edit with the faculty and department
        // labels filled, and the only message is the found one.
        QTest::newRow("found by Enter") << "tkayit" << "2203017201" << true << QStringList { Found }
                                        << "edit" << muh << bil << true;
        QTest::newRow("found when shown") << "tkayit" << "2203017201" << false << QStringList()
                                          << "edit" << muh << bil << true;
        // A refusal leaves the record closed and both labels empty, whichever path loaded it.
        QTest::newRow("no right to see") << "tmemur" << "2003020001" << true << QStringList { NoSee }
                                         << "closed" << "" << "" << true;
        QTest::newRow("no right to see, shown") << "tmemur" << "2003020001" << false
                                                << QStringList { NoSee } << "closed" << "" << "" << true;
        // A number that is not stored opens an insert row; loads() then checks how that row was
        // prefilled.
        QTest::newRow("new number, faculty 12")
            << "tkayit" << "2412019999" << true << QStringList() << "insert"
            << "Zarem Mühendislik Fakültesi" << "Makine Mühendisliği" << true;
        QTest::newRow("new number when shown")
            << "tkayit" << "2412019999" << false << QStringList() << "insert"
            << "Zarem Mühendislik Fakültesi" << "Makine Mühendisliği" << true;
        // The refused new numbers below all leave the record closed; only the last row expects the
        // rejection window to stay hidden.
        QTest::newRow("new number of another's department")
            << "tmemur" << "2403029999" << true << QStringList { NoRegister } << "closed" << "" << "" << true;
        QTest::newRow("letters where the codes stand")
            << "tkayit" << "24ab019999" << true << QStringList { NoRegister } << "closed" << "" << "" << true;
        QTest::newRow("no such department")
            << "tkayit" << "2403999999" << true << QStringList { NoRegister } << "closed" << "" << "" << true;
        // Faculty 12: the second university's list, where this user has no rejections.
        QTest::newRow("refused, empty list")
            << "teski" << "2412019999" << true << QStringList { NoRegister } << "closed" << "" << "" << false;
    }
    void loads()
    {
        QFETCH(QString, user);
        QFETCH(QString, ogrno);
        QFETCH(bool, byEnter);
        QFETCH(QStringList, messages);
        QFETCH(QString, state);
        QFETCH(QString, faculty);
        QFETCH(QString, department);
        QFETCH(bool, rejections);
        // Collects the texts of the dialogs opened while it lives, which is the whole test body.
        ui::ScriptedDialogsScope dialogs;
        Record r(user);
        // Somebody else was shown before: nothing of his may stay.
        r.enter(QStringLiteral("2203017202"));
        // Clearing here keeps the first load's found message out of the comparison, so only the
        // dialogs of the load under test count.
        dialogs->clear();
        if (byEnter)
            r.enter(ogrno);
        else
            r.show(ogrno);
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(r.state(), state);
        QCOMPARE(r.ui()->Label56->text(), faculty);
        QCOMPARE(r.ui()->Label57->text(), department);
        // The rejection window shows even after a refusal; it stays hidden only where its list has
        // no rows, as the last data row expects.
        QCOMPARE(r.f9->isVisible(), rejections);
        // A closed record must also leave the preparatory dataset empty or inactive, Label79
        // hidden and LMDDBEdit1 blank, because the student loaded just before had filled them.
        if (state == QLatin1String("closed")) {
            QVERIFY(!r.w.HazirlikBilgileri->isActive() || r.w.HazirlikBilgileri->isEmpty());
            QVERIFY(r.ui()->Label79->isHidden());
            QVERIFY(r.ui()->LMDDBEdit1->text().isEmpty());
        }
        // The new row is prefilled from the number and the logon: the number itself, faculty 12,
        // department 121 and the user number from the security object.
        if (state == QLatin1String("insert")) {
            QCOMPARE(r.w.ogr->text("OGRNO"), ogrno);
            QCOMPARE(r.w.ogr->integer("FAKULTESI"), 12);
            QCOMPARE(r.w.ogr->integer("BOLUMU"), 121);
            QCOMPARE(r.w.ogr->integer("USERNO"), r.logon.sec.UserNo());
        }
    }

    // A student the user may not see shows nothing behind the refusal: not his school record
    // nor his preparatory class.
    void refusedStudentShowsNothing_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("by Enter") << true;
        QTest::newRow("when shown") << false;
    }
    void refusedStudentShowsNothing()
    {
        QFETCH(bool, byEnter);
        // Deletes before inserting, so a row left behind by a run that stopped early cannot break
        // the inserts.
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM dorx1.lisebilgileri WHERE tcno = '12502475118';"
            "DELETE FROM dorx1.hazirlik_detay WHERE ogrno = '2003020001';"
            "INSERT INTO dorx1.lisebilgileri (tcno, adi, soyadi, okuladi, okuliladi, okulturadi) "
            "VALUES ('12502475118', 'FATMA', 'GİZLİ', 'GİZLİ FEN LİSESİ', 'GİZLİİL', 'GİZLİTÜR');"
            "INSERT INTO dorx1.hazirlik_detay (ogrno, tcno, hazirlik_gecme_notu) "
            "VALUES ('2003020001', '12502475118', '91.25')")));
        testsupport::WatchedDialogsScope dialogs;
        Record r(QStringLiteral("tmemur")); // department 101 only
        // Starts as a non-empty marker, so the final compare also proves the callback ran; if no
        // dialog opened, shown would keep the marker and fail.
        QStringList shown { QStringLiteral("-") };
        // Called with each dialog's text while the watched scope is alive; it records which seeded
        // values any widget of the window shows at that moment.
        dialogs->look = [&](const QString &) {
            shown = testsupport::textsHolding(&r.w, { "FATMA", "12502475118", "GİZLİ", "91.25" });
        };
        if (byEnter)
            r.enter(QStringLiteral("2003020001"));
        else
            r.show(QStringLiteral("2003020001"));
        QCOMPARE(dialogs->texts(), QStringList { NoSee });
        QCOMPARE(shown, QStringList());
        // Removes the seeded rows so that later loads of this student see the database as it was
        // created.
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM dorx1.lisebilgileri WHERE tcno = '12502475118';"
                                            "DELETE FROM dorx1.hazirlik_detay WHERE ogrno = '2003020001'")));
    }

    // A load that fails (the connection lost) leaves no label naming the student shown before
    // beside the data layer's message.
    void failedLoadShowsNoPreviousStudent()
    {
        testsupport::WatchedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        // Loads a student first so the three labels hold something that could leak; the two checks
        // confirm they are filled before the failing load.
        r.enter(QStringLiteral("2203017201"));
        QVERIFY(!r.ui()->Label79->isHidden());
        QVERIFY(!r.ui()->Label56->text().isEmpty());
        dialogs->clear();
        QStringList shown { QStringLiteral("-") };
        // Keeps each of the three labels that is both visible and non-empty when a dialog opens;
        // the marker start again proves a dialog did open.
        dialogs->look = [&](const QString &) {
            shown.clear();
            for (QLabel *l : { r.ui()->Label56, r.ui()->Label57, r.ui()->Label79 }) {
                if (!l->isHidden() && !l->text().isEmpty())
                    shown << l->text();
            }
        };
        {
            // The cut lives only for the inner block, so the load inside it is the only one
            // affected; cut.ok confirms the cut took hold.
            testsupport::ConnectionCut cut(QStringLiteral("userpack.userogrencikontrol"));
            QVERIFY(cut.ok);
            r.enter(QStringLiteral("2003010001"));
        }
        // Only the presence of a message is checked, since its text comes from the data layer.
        QVERIFY(!dialogs->texts().isEmpty());
        QCOMPARE(shown, QStringList());
        QVERIFY(r.ui()->Label79->isHidden());
    }

    void rejectionList()
    {
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        r.enter(QStringLiteral("2203017201"));
        // For this student's faculty the window points DSKedrunHata at KedrunHata, and the grid
        // below shows that same model.
        QCOMPARE(r.f9->DSKedrunHata, r.f9->KedrunHata.get());
        // The list holds rows for several students, not just the loaded one, in the order the
        // dataset returns them.
        QCOMPARE(r.rejections(),
                 QStringList({ "2203017203 Hata 08.2-DOGUM_TARIHI alanı hatalıdır.",
                               "2003020001 Hata 11.1-UYRUK alanı boş olamaz.",
                               "2203017201 Hata 17.4-HAZIRLIK_SINIFI_OKUDUMU alanı 4 ise SINIFI "
                               "alanı Hazırlık olmalıdır." }));
        QCOMPARE(r.f9->form()->tsDBGrid1->model(), r.f9->KedrunHata.get());
        // A number of faculty 35 shows the second university's list, whoever is listed.
        r.enter(QStringLiteral("2435010001"));
        // Loading a number of the other faculty repoints the member, and rejections() follows it
        // to the other list.
        QCOMPARE(r.f9->DSKedrunHata, r.f9->KedrunHata_ZRM.get());
        QCOMPARE(r.rejections(), QStringList { "2212017207 Hata 05.3-ADRES alanı boş olamaz." });
        QVERIFY(r.f9->isVisible());
        // The exit closes the list with the window.
        QTest::mouseClick(r.ui()->SpeedButton2, Qt::LeftButton);
        QCOMPARE(r.w.result(), int(QDialog::Accepted));
        QVERIFY(!r.f9->isVisible());
    }

    void loadedShowsItsOwn()
    {
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        r.enter(QStringLiteral("2203017201"));
        // The label is the loaded number followed by a fixed suffix, so it changes with every
        // load.
        QCOMPARE(r.ui()->Label79->text(), QStringLiteral("2203017201@ogr.belvok.edu.tr"));
        QVERIFY(!r.ui()->Label79->isHidden());
        // With a national school record the school name shows in a plain edit and the lookup combo
        // is hidden; the second load below swaps them.
        QVERIFY(!r.ui()->DBEdit3->isHidden());
        QCOMPARE(r.ui()->DBEdit3->text(), QStringLiteral("Ankara Fen Lisesi"));
        QVERIFY(r.ui()->DBLookupComboBox13->isHidden());
        // Both boxes mask their text whatever student is loaded.
        QCOMPARE(r.ui()->LMDDBEdit4->echoMode(), QLineEdit::Password);
        QCOMPARE(r.ui()->LMDDBEdit19->echoMode(), QLineEdit::Password);
        // Hidden for a student who has not lost his right; the third load shows it.
        QVERIFY(r.ui()->Label65->isHidden());
        const QString memo = QStringLiteral("3 - Hazırlık sınıfı bilgilerini eksiksiz giriniz.\n"
                                            "1 - Kayıt yenileme 15 Eylül'de başlar.");
        QCOMPARE(r.ui()->Memo1->toPlainText(), memo);

        // Without a national record the school lists show, on the schools of the province.
        r.enter(QStringLiteral("2203017202"));
        QVERIFY(r.ui()->DBEdit3->isHidden());
        QVERIFY(!r.ui()->DBLookupComboBox13->isHidden());
        QCOMPARE(r.ui()->DBLookupComboBox13->currentText(), QStringLiteral("Çankaya Anadolu Lisesi"));
        // Before any province is chosen, the three schools of the student's own province are
        // offered.
        QCOMPARE(r.w.okul->recordCount(), 3);
        QCOMPARE(r.ui()->Memo1->toPlainText(), memo); // rebuilt, not appended
        // The school province list offers that province's schools.
        QVERIFY(choose(r.ui()->DBLookupComboBox15, 34));
        QCOMPARE(r.w.okul->recordCount(), 2);
        QCOMPARE(r.w.ogr->integer("ADRESILKOD"), 34);

        // A student who lost his right shows the date.
        r.enter(QStringLiteral("2203017203"));
        QVERIFY(!r.ui()->Label65->isHidden());
        QVERIFY(!r.ui()->DBDateEdit5->isHidden());
        // The date shown is the one stored for that student.
        QCOMPARE(r.ui()->DBDateEdit5->date(), QDate(2024, 6, 30));
    }

    void reminders()
    {
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        // The Return path records the loaded class as -1, and the reminders below compare the
        // newly chosen class against it.
        r.enter(QStringLiteral("2203017202")); // class -1 (Tömer)
        QCOMPARE(r.w.classAtLoad(), -1);
        dialogs->clear();
        // From a class of -1, choosing 2 asks for the preparatory pass details and moves to
        // TabSheet5.
        QVERIFY(choose(r.ui()->DBLookupComboBox24, 2));
        QCOMPARE(dialogs->texts(), QStringList { "Lütfen Hazırlığı Geçme Bilgilerini Doldurunuz..." });
        QCOMPARE(r.ui()->PageControl1->currentWidget(), r.ui()->TabSheet5);

        // The tab is reset first, so the jump back to TabSheet5 is seen again and not just left
        // over.
        r.ui()->PageControl1->setCurrentIndex(0);
        dialogs->clear();
        QVERIFY(choose(r.ui()->DBLookupComboBox24, 0));
        QCOMPARE(dialogs->texts(), QStringList { "Lütfen Yabancı Dil Hazırlık Bilgilerini Doldurunuz..." });
        QCOMPARE(r.ui()->PageControl1->currentWidget(), r.ui()->TabSheet5);

        // After a show-time load the class at load is not known.
        r.show(QStringLiteral("2203017202"));
        dialogs->clear();
        QVERIFY(choose(r.ui()->DBLookupComboBox24, 2));
        QCOMPARE(dialogs->texts(), QStringList());

        dialogs->clear();
        // Choosing 18 in this lookup asks for the class to be set to the preparatory one, even
        // though the class at load is unknown.
        QVERIFY(choose(r.ui()->DBLookupComboBox2, 18));
        QCOMPARE(dialogs->texts(),
                 QStringList { "Lütfen Sınıf Bilgisini YABANCI DİL HAZIRLIK olarak belirleyiniz..." });
        // Choosing -5 shows Label65, the same label shown for a student who lost his right.
        QVERIFY(choose(r.ui()->DBLookupComboBox2, -5));
        QVERIFY(!r.ui()->Label65->isHidden());
    }

    void genderLeavesTheRadios()
    {
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        r.enter(QStringLiteral("2203017201")); // male
        // Shown and made active so that focus moves take effect; ASKERLIKDURUMU and GroupBox2 are
        // checked only after focus moves to Edit1.
        r.w.show();
        QApplication::setActiveWindow(&r.w);
        // Starting from 0 makes the later 1 a change made by the window itself.
        r.w.ogr->setField("ASKERLIKDURUMU", 0);
        r.ui()->PageControl1->setCurrentWidget(r.ui()->TabSheet1);
        auto *bayan = r.ui()->DBRadioGroup1->findChild<QRadioButton *>(QStringLiteral("Cinsiyet1"));
        QVERIFY(bayan);
        bayan->setFocus();
        // Clicking the second radio writes 2 into CINSIYETI at once, before focus leaves.
        QTest::mouseClick(bayan, Qt::LeftButton);
        QCOMPARE(r.w.ogr->integer("CINSIYETI"), 2);
        r.ui()->Edit1->setFocus();
        // Once focus has left, that choice has set ASKERLIKDURUMU to 1 and disabled GroupBox2;
        // choosing the first radio enables the group again.
        QCOMPARE(r.w.ogr->integer("ASKERLIKDURUMU"), 1);
        QVERIFY(!r.ui()->GroupBox2->isEnabled());
        auto *bay = r.ui()->DBRadioGroup1->findChild<QRadioButton *>(QStringLiteral("Cinsiyet0"));
        bay->setFocus();
        QTest::mouseClick(bay, Qt::LeftButton);
        r.ui()->Edit1->setFocus();
        QVERIFY(r.ui()->GroupBox2->isEnabled());
        r.w.hide();
    }

    void postRules_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("typed"); // into the identity box before the post; "-" none
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("stored");
        // stored is what the identity box shows after the post and what the vatandaslikno column
        // holds; a changed number is back as loaded.
        QTest::newRow("well formed, untouched") << "2203017201" << "-" << QStringList() << "10000000146";
        QTest::newRow("changed") << "2203017201" << "10000000214" << QStringList { ChangeMessage } << "10000000146";
        // A malformed or empty stored number is reported but kept unchanged, and the post still
        // completes.
        QTest::newRow("stored malformed") << "2203017209" << "-" << QStringList { ChangeMessage } << "12345678901";
        QTest::newRow("empty") << "2203017210" << "-" << QStringList { ChangeMessage } << "";
        // A frozen student left active draws a different warning, yet this post also goes through.
        QTest::newRow("frozen, kept active")
            << "2203017205" << "-"
            << QStringList { "Öğrenci mezun / ayrılmış ise, Kişinin Durumu Alanı Arşiv Olmalı ve Kayıt "
                             "Silme Tarihi alanı boş olmamalıdır!..." }
            << "10000000528";
    }
    void postRules()
    {
        QFETCH(QString, ogrno);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, stored);
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        r.enter(ogrno);
        // A change of the row that the post must write.
        static int serial = 0;
        const QString kan = QStringLiteral("P%1").arg(++serial);
        r.w.ogr->setField("KANGURUBU", kan);
        if (typed != QLatin1String("-"))
            r.ui()->LMDDBEdit7->setText(typed);
        dialogs->clear();
        // LMDDBSpeedButton4 posts the record; every data row ends in browse.
        QTest::mouseClick(r.ui()->LMDDBSpeedButton4, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(r.state(), QStringLiteral("browse")); // the post went through
        QCOMPARE(r.ui()->LMDDBEdit7->text(), stored);
        // Reads the table itself, so the checks prove what was written and not only what the
        // widget shows.
        const QString where = QStringLiteral(" from belvokogr.togrenci where ogrno = '%1'").arg(ogrno);
        QCOMPARE(scalar("select coalesce(vatandaslikno, '')" + where).toString(), stored);
        QCOMPARE(scalar("select kangurubu" + where).toString(), kan);
        // A bad stored number is reported once at every post; a changed one is back as loaded.
        if (messages.contains(ChangeMessage)) {
            // A new KANGURUBU value gives the second post something to write.
            r.w.ogr->setField("KANGURUBU", QString(kan + QLatin1Char('x')));
            dialogs->clear();
            QTest::mouseClick(r.ui()->LMDDBSpeedButton4, Qt::LeftButton);
            // A bad stored number warns again on this post, once; a typed change was already put
            // back by the first post, so no warning follows.
            QCOMPARE(dialogs->texts().count(ChangeMessage), typed == QLatin1String("-") ? 1 : 0);
        }
    }

    void identityBoxTakesDigitsOnly()
    {
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        r.enter(QStringLiteral("2203017201"));
        dialogs->clear();
        // A letter is refused with a message and does not reach the box.
        QTest::keyClick(r.ui()->LMDDBEdit7, Qt::Key_A);
        QCOMPARE(dialogs->texts(), QStringList { "Sadece Rakam Girebilirsiniz.." });
        dialogs->clear();
        // A digit typed and then erased brings no message and leaves the box as loaded.
        QTest::keyClick(r.ui()->LMDDBEdit7, Qt::Key_5);
        QTest::keyClick(r.ui()->LMDDBEdit7, Qt::Key_Backspace);
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(r.ui()->LMDDBEdit7->text(), QStringLiteral("10000000146"));
    }

    void preparatorySave()
    {
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        Ui::Tform2 *u = r.ui();
        r.enter(QStringLiteral("2203017202"));
        data::DataSet *h = r.w.HazirlikBilgileri.get();
        // This student already has a preparatory row, so it opens in edit, and BitBtn1 stays
        // disabled until something in the tab changes.
        QCOMPARE(h->state(), data::DataSet::Edit);
        QVERIFY(!u->BitBtn1->isEnabled());
        QVERIFY(choose(u->DBLookupComboBox22, 3)); // exempt, reason still 1
        QVERIFY(u->BitBtn1->isEnabled());
        // The 80 typed here is what hazirlik_gecme_notu holds after the save below.
        QTest::keyClicks(u->DBEdit1, QStringLiteral("80"));
        dialogs->clear();
        QTest::mouseClick(u->BitBtn1, Qt::LeftButton);
        // Exempt status without a reason is refused, and the stored row keeps basarma_durumu 1.
        QCOMPARE(dialogs->texts(), QStringList { "Lütfen Muafiyet nedenini giriniz" });
        const QString where = QStringLiteral(" from dorx1.hazirlik_detay where ogrno = '2203017202'");
        QCOMPARE(scalar("select basarma_durumu" + where).toInt(), 1);

        // With a reason and a date set, the save passes silently, disables BitBtn1 again and
        // leaves the record in browse.
        QVERIFY(choose(u->DBLookupComboBox23, 2));
        u->DBDateEdit6->setDate(QDate(2025, 6, 20));
        dialogs->clear();
        QTest::mouseClick(u->BitBtn1, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList());
        QVERIFY(!u->BitBtn1->isEnabled());
        QCOMPARE(r.state(), QStringLiteral("browse"));
        // concat_ws joins the columns in the order given and skips nulls, so the seven values for
        // eight columns mean one of the two date columns is null.
        QCOMPARE(scalar("select concat_ws(',', ogretimdili, hazirlik_donemi, basarma_durumu, "
                        "muafiyet_nedeni, hazirlik_turu, muafiyet_tarihi, bitirme_tarihi, "
                        "hazirlik_gecme_notu)" + where).toString(),
                 QStringLiteral("1,1,3,2,2,2025-06-20,80"));
        // Still one row: the save updated it rather than adding another.
        QCOMPARE(scalar("select count(*)" + where).toInt(), 1);

        // The cancel button throws the tab's changes away.
        QVERIFY(choose(u->DBLookupComboBox21, 2));
        QVERIFY(u->BitBtn1->isEnabled());
        // The navigator's Cancel drops the unsaved term change, so HAZIRLIK_DONEMI is back to 1
        // and the save button is disabled.
        QTest::mouseClick(u->DBNavigator2->button(data::Navigator::Cancel), Qt::LeftButton);
        QVERIFY(!u->BitBtn1->isEnabled());
        QCOMPARE(h->integer("HAZIRLIK_DONEMI"), 1);
    }

    void preparatoryNewRow()
    {
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        Ui::Tform2 *u = r.ui();
        data::DataSet *h = r.w.HazirlikBilgileri.get();
        r.enter(QStringLiteral("2203017201"));
        // With no preparatory row for this student an insert row opens, prefilled with the student
        // number and the record's identity number.
        QCOMPARE(h->state(), data::DataSet::Insert);
        QCOMPARE(h->text("OGRNO"), QStringLiteral("2203017201"));
        QCOMPARE(h->text("TCNO"), QStringLiteral("10000000146"));
        QVERIFY(choose(u->DBLookupComboBox22, 1));
        // The saved row reads 1,1,1,1 with hazirlik_turu null, which the coalesce below shows as
        // -9.
        QTest::mouseClick(u->BitBtn1, Qt::LeftButton);
        const QString where = QStringLiteral(" from dorx1.hazirlik_detay where ogrno = '2203017201'");
        QCOMPARE(scalar("select concat_ws(',', ogretimdili, hazirlik_donemi, basarma_durumu, "
                        "muafiyet_nedeni, coalesce(hazirlik_turu, -9))" + where).toString(),
                 QStringLiteral("1,1,1,1,-9"));
        // A second load edits that row; it is never doubled.
        r.enter(QStringLiteral("2203017201"));
        QCOMPARE(h->state(), data::DataSet::Edit);
        QVERIFY(choose(u->DBLookupComboBox21, 2));
        QTest::mouseClick(u->BitBtn1, Qt::LeftButton);
        QCOMPARE(scalar("select count(*)" + where).toInt(), 1);
        QCOMPARE(scalar("select hazirlik_donemi" + where).toInt(), 2);

        // A new student of a department with a unit code: the row takes its first seven
        // characters; with no identity number the save is refused and the changes dropped.
        dialogs->clear();
        r.enter(QStringLiteral("2403729999"));
        QCOMPARE(r.state(), QStringLiteral("insert"));
        QCOMPARE(h->state(), data::DataSet::Insert);
        // The null TCNO carried over from the new record is what makes the save below fail.
        QCOMPARE(h->text("BIRIMID"), QStringLiteral("1030017"));
        QVERIFY(h->isNull("TCNO"));
        QVERIFY(choose(u->DBLookupComboBox22, 1));
        QTest::mouseClick(u->BitBtn1, Qt::LeftButton);
        QCOMPARE(dialogs->texts(),
                 QStringList { "Tc Kimlik Numarası Hatalıdır. Lütfen Tc Kimlik Numarasını Düzeltiniz!! " });
        // After the refusal the preparatory dataset is empty, and neither table holds a row for
        // this number: the student row was not posted either.
        QVERIFY(h->isEmpty());
        QCOMPARE(scalar("select count(*) from dorx1.hazirlik_detay where ogrno = '2403729999'").toInt(), 0);
        QCOMPARE(scalar("select count(*) from belvokogr.togrenci where ogrno = '2403729999'").toInt(), 0);
    }

    void preparatoryStopsWhenTheRowIsRefused()
    {
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        Ui::Tform2 *u = r.ui();
        r.enter(QStringLiteral("2203017204"));
        r.w.ogr->setField("KANGURUBU", QStringLiteral("12345678901234567890")); // too long
        QVERIFY(choose(u->DBLookupComboBox22, 1));
        dialogs->clear();
        // Saving the tab posts the student record first. The too-long value makes that post fail
        // with a single message, and the preparatory row is not written.
        QTest::mouseClick(u->BitBtn1, Qt::LeftButton);
        QCOMPARE(dialogs->texts().size(), 1);
        QCOMPARE(dialogs->lastText(), QStringLiteral("Girilen metin çok uzun: bu alan en çok 10 karakter alır."));
        // BitBtn1 stays enabled, so the tab can be saved again after the value is corrected.
        QVERIFY(u->BitBtn1->isEnabled());
        QCOMPARE(scalar("select count(*) from dorx1.hazirlik_detay where ogrno = '2203017204'").toInt(), 0);
        // Posted with its own button first, the row is not posted again: the tab is saved.
        r.w.ogr->setField("KANGURUBU", QStringLiteral("K1"));
        // Posting the record with its own button leaves it in browse; the tab save after it then
        // writes only the preparatory row.
        QTest::mouseClick(u->LMDDBSpeedButton4, Qt::LeftButton);
        QCOMPARE(r.state(), QStringLiteral("browse"));
        QTest::mouseClick(u->BitBtn1, Qt::LeftButton);
        QCOMPARE(scalar("select count(*) from dorx1.hazirlik_detay where ogrno = '2203017204'").toInt(), 1);
        QVERIFY(!u->BitBtn1->isEnabled());
    }

    // Each row pairs a student with the one message the resend button gives; only the last row is
    // actually sent.
    void resend_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("message");
        QTest::newRow("freeze before registration")
            << "2203017205"
            << "Kayıt Dondurma Başlama Tarihi, Kayıt Tarihinden Küçük Olamaz. Lütfen Kayıt Tarihi ve "
               "Kayıt Dondurma Tarihlerini Kontrol Edip Kedrune Tekrar Gönderiniz..";
        QTest::newRow("deregistered before registration")
            << "2203017206"
            << "Kayıt Silme Tarihi, Kayıt Tarihinden Küçük Olamaz. Lütfen Kayıt Tarihi ve Kayıt Silme "
               "Tarihini Kontrol Edip Kedrune Tekrar Gönderiniz..";
        QTest::newRow("no placement score")
            << "2203017204"
            << "Öğrencinin ÖSYM puanı alanı boştur. Lütfen önce Ösym puanını giriniz.. Daha sonra "
               "Kedrune Tekrar Gönderiniz..";
        QTest::newRow("sent") << "2203017203"
                              << "2203017203 Numaralı Öğrencinin Güncel Bilgileri Kedrune Tekrar Gönderilmiştir..";
    }
    void resend()
    {
        QFETCH(QString, ogrno);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        Record r(QStringLiteral("tkayit"));
        r.enter(ogrno);
        // The typed number differs from the loaded one, so the checks prove that the resend works
        // on the loaded record.
        r.ui()->Edit1->setText(QStringLiteral("2203017201")); // typed, not loaded
        dialogs->clear();
        QTest::mouseClick(r.ui()->SpeedButton3, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList { message });
        const bool sent = message.contains(QStringLiteral("Gönderilmiştir"));
        // A sent resend adds exactly one kedrun row with a null aciklama for that student; a
        // refusal adds none.
        QCOMPARE(scalar("select count(*) from belvokogr.kedrun where aciklama is null and ogrno = '"
                        + ogrno + "'").toInt(), sent ? 1 : 0);
        // Reloading refreshes the rejection list: the resent student no longer appears, while
        // other students' rows remain.
        if (sent) {
            r.enter(ogrno);
            QVERIFY(!r.rejections().join(QLatin1Char('|')).contains(ogrno));
            QVERIFY(r.rejections().join(QLatin1Char('|')).contains(QLatin1String("2203017201")));
        }
    }

    void noRowNoAction()
    {
        ui::ScriptedDialogsScope dialogs;
        Launches launches;
        Record r(QStringLiteral("tmemur"));
        r.enter(QStringLiteral("2003020001")); // refused
        dialogs->clear();
        // With no loaded record, the resend, launch and identity buttons and the tab save all do
        // nothing: no dialog and no program start.
        QTest::mouseClick(r.ui()->SpeedButton3, Qt::LeftButton);
        QTest::mouseClick(r.ui()->SpeedButton1, Qt::LeftButton);
        r.ui()->SpeedButton4->click();
        QTest::mouseClick(r.ui()->BitBtn1, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList());
        QVERIFY(launches.rec->starts.isEmpty());
    }

    void kedrun()
    {
        ui::ScriptedDialogsScope dialogs;
        Launches launches;
        // The password comes from user settings and must reach the started program through its
        // environment; the check below confirms it never appears in the arguments.
        sys::userSettings()->setValue(QStringLiteral("StudentDesk/KedrunSifresi"), QStringLiteral("482913"));
        Record r(QStringLiteral("tkayit"));
        r.enter(QStringLiteral("2203017201"));
        r.ui()->Edit1->setText(QStringLiteral("2203017202")); // typed, not loaded
        QTest::mouseClick(r.ui()->SpeedButton1, Qt::LeftButton);
        QCOMPARE(launches.rec->starts.size(), 1);
        const sys::RecordingLauncher::Start q = launches.rec->starts.at(0);
        // The program is looked up beside the test executable and started in the current
        // directory.
        QCOMPARE(q.program, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kedrun")));
        // The arguments come from the loaded record and the logon, not from the number typed in
        // the box.
        QCOMPARE(q.arguments, QStringList({ "10000000146", "2203017201", "1,03", "TEST", "tkayit", "1", "" }));
        QCOMPARE(q.workingDirectory, QDir::currentPath());
        QCOMPARE(q.env.value(QStringLiteral("BELVOK_KEDRX_PASSWORD")), QStringLiteral("482913"));
        QVERIFY(!q.arguments.join(QLatin1Char(' ')).contains(QLatin1String("482913")));

        // Identity mode: the birth date last, and the row read back at once.
        const QString stored = scalar("select coalesce(kartid, '') from belvokogr.togrenci where "
                                      "ogrno = '2203017201'").toString();
        // The unsaved KARTID is replaced when the row is read back after the start, so the field
        // and its edit box show the stored value and the record returns to browse.
        r.w.ogr->setField("KARTID", QStringLiteral("UNSAVED"));
        r.ui()->SpeedButton4->click();
        QCOMPARE(launches.rec->starts.size(), 2);
        QCOMPARE(launches.rec->starts.at(1).arguments,
                 QStringList({ "10000000146", "2203017201", "1,01", "TEST", "tkayit", "1", "", "05.04.2003" }));
        QCOMPARE(r.w.ogr->text("KARTID"), stored);
        QCOMPARE(r.ui()->LMDDBEdit5->text(), stored);
        QCOMPARE(r.state(), QStringLiteral("browse"));

        // A new row never posted is left as it is.
        r.enter(QStringLiteral("2412019999"));
        r.ui()->SpeedButton4->click();
        QCOMPARE(r.state(), QStringLiteral("insert"));
        QCOMPARE(r.w.ogr->text("OGRNO"), QStringLiteral("2412019999"));
        // An unposted new row passes empty strings for what it lacks and is not read back.
        QCOMPARE(launches.rec->starts.at(2).arguments,
                 QStringList({ "", "2412019999", "1,01", "TEST", "tkayit", "", "", "" }));
    }

    // "Öğrenci Bilgisi" of the course record window: its student, beside it, not modal.
    void fromCourseRecord()
    {
        ui::ScriptedDialogsScope dialogs;
        Logon l(QStringLiteral("tkayit"));
        TDers ders;
        ders.Sc->setSecurity(&l.sec);
        ders.FormShow();
        // The master window is parented to the course window and given its own rejection window as
        // a child, the way the program builds them.
        auto *form2 = new Tform2(&ders);
        form2->Form9 = new TForm9(form2);
        ders.setOnoText(QStringLiteral("2203017201"));
        // OnoKeyPress loads the number typed in the course window; that loaded number is the one
        // the master window opens with.
        ders.OnoKeyPress();
        QCOMPARE(ders.loadedOgrNo(), QStringLiteral("2203017201"));
        // The typed number is changed afterwards, so the checks prove the loaded one is used.
        ders.setOnoText(QStringLiteral("2203017202"));
        dialogs->clear();
        // Opens the master record beside the course window, visible and not modal, with the found
        // message and the rejection list showing.
        openMasterRecordFromDers(&ders, form2);
        QCOMPARE(form2->edit1Text(), QStringLiteral("2203017201"));
        QVERIFY(form2->isVisible());
        QVERIFY(!form2->isModal());
        QCOMPARE(form2->parentWidget(), &ders);
        QCOMPARE(dialogs->texts(), QStringList { Found });
        QCOMPARE(form2->loadedOgrNo(), QStringLiteral("2203017201"));
        QVERIFY(form2->Form9->isVisible());
        // Closing the master window hides its rejection window too.
        form2->close();
        QVERIFY(!form2->Form9->isVisible());
    }
};

// QTEST_MAIN creates the application object that these widget tests need before running every slot
// in order.
QTEST_MAIN(tst_Yenkay02)
#include "tst_yenkay02.moc"
