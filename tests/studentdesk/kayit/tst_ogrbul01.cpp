/*
 * Tests the student search dialog against a test database. Each case builds a fresh logged-on
 * dialog through `Search`, fills the criteria boxes and starts the search with the button or
 * Enter. It then reads the result set's OGRNO column in row order. The cases cover filtering, the
 * order of the results, the message shown for empty criteria, and the dialog's state after a
 * search (disabled panel, double-click hand-back, reset, cancel). The last case drives the main
 * window's menu and the course window's search. `ScriptedDialogsScope` captures message boxes so
 * tests compare their exact texts instead of blocking on them.
 */
#include "RecordTestSupport.h"

#include "DataSet.h"
#include "Ders01.h"
#include "LogonDialog.h"
#include "OSYMkayit01.h"
#include "SecClient.h"
#include "Windows.h"
#include "main.h"
#include "ogrbul01.h"
#include "ui_OSYMkayit01.h"
#include "ui_ogrbul01.h"
#include "ui_yenkay02.h"
#include "yenkay02.h"

#include <QAction>
#include <algorithm>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace studentdesk;
using namespace recordtest;

namespace {

// Members are built in declaration order, so the logon exists before the constructor hands its
// session to the dialog. The hand-back callback is installed before `FormShow`, so every number
// the dialog returns lands in `handedBack`.
struct Search
{
    Logon logon;
    TOgrBL w;
    // Starts as "-" so that a later check for an empty string proves the callback ran with an
    // empty number rather than never ran.
    QString handedBack = QStringLiteral("-");

    Search() : logon(QStringLiteral("tkayit"))
    {
        w.setSession(logon.session());
        w.setOnoText = [this](const QString &ogrno) { handedBack = ogrno; };
        w.FormShow();
    }
    Ui::TOgrBL *ui() { return w.form(); }
    // Lists OGRNO row by row in the result's own order; with no rows, or a closed set with a
    // record count of 0, the list is empty.
    QStringList numbers()
    {
        QStringList out;
        for (int r = 0; r < w.ogr->recordCount(); ++r)
            out << w.ogr->value(r, "OGRNO").toString();
        return out;
    }
};

} // namespace

class tst_OgrBul01 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Test mode and the temporary working directory keep anything the code writes out of the
    // user's real locations; everything is removed with `m_dir`.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
    }

    // Columns map to the boxes: `no` to `edit2`, `ad` to `Ads`, `tc` to `Edit1`, and `archive` to
    // the `Ars` check box. `found` is the exact OGRNO list in result order.
    void search_data()
    {
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("tc");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<QStringList>("found");
        const QStringList active = { "2203017201", "2203017202", "2203017203", "2203017204",
                                     "2203017205", "2203017209", "2203017210" };
        QTest::newRow("number prefix") << "2203017" << "" << "" << false << active;
        QStringList all = active;
        // The archived 2203017206 goes in at index 5, between 2203017205 and 2203017209, so
        // archived rows must come back merged into the same order, not appended.
        all.insert(5, QStringLiteral("2203017206"));
        QTest::newRow("number prefix, archive included") << "2203017" << "" << "" << true << all;
        QTest::newRow("name part") << "" << "EMAL" << "" << false << QStringList { "2203017201" };
        // Lower case "emal" finds nothing while "EMAL" finds a row, so the name is matched exactly
        // as typed.
        QTest::newRow("name part, as typed") << "" << "emal" << "" << false << QStringList();
        QTest::newRow("identity prefix") << "" << "" << "100000001" << false
                                         << QStringList { "2003010001", "2203017201" };
        QTest::newRow("all three") << "2203" << "KEMAL" << "1000000" << false << QStringList { "2203017201" };
        // The underscore stands for the "0" at that position, so "2203_17201" still matches
        // 2203017201.
        QTest::newRow("wildcard typed") << "2203_17201" << "" << "" << false << QStringList { "2203017201" };
        // A quote in the name must raise no message and simply find nothing.
        QTest::newRow("quote typed") << "" << "O'N" << "" << false << QStringList();
        // 2003010003 exists only in the archive, so without `Ars` checked the exact number finds
        // nothing.
        QTest::newRow("archived graduate only with the box") << "2003010003" << "" << "" << false << QStringList();
        QTest::newRow("second university's student")
            << "" << "" << "1000000076" << false << QStringList { "2212017207" };
    }
    void search()
    {
        QFETCH(QString, no);
        QFETCH(QString, ad);
        QFETCH(QString, tc);
        QFETCH(bool, archive);
        QFETCH(QStringList, found);
        ui::ScriptedDialogsScope dialogs;
        Search s;
        s.ui()->edit2->setText(no);
        s.ui()->Ads->setText(ad);
        s.ui()->Edit1->setText(tc);
        s.ui()->Ars->setChecked(archive);
        // Besides the expected rows, every successful search must show no message and leave
        // `Panel1` disabled.
        QTest::mouseClick(s.ui()->SpeedButton1, Qt::LeftButton);
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(s.numbers(), found);
        QVERIFY(!s.ui()->Panel1->isEnabled());
    }

    void ordering()
    {
        ui::ScriptedDialogsScope dialogs;
        Search s;
        s.ui()->Ads->setText(QStringLiteral("A"));
        QTest::keyClick(s.ui()->Ads, Qt::Key_Return);
        // Faculty names first: "Mühendislik Fakültesi" before "Zarem Mühendislik Fakültesi".
        const QStringList numbers = s.numbers();
        QVERIFY(numbers.size() > 5);
        // Characters 2–3 being "12" marks the second university's student, who must come last.
        QCOMPARE(numbers.last().mid(2, 2), QStringLiteral("12"));
        QStringList keys;
        for (int r = 0; r < s.w.ogr->recordCount(); ++r)
            keys << s.w.ogr->value(r, "FAKADI").toString() + QChar(1)
                    + s.w.ogr->value(r, "BOLUMADI").toString() + QChar(1)
                    + s.w.ogr->value(r, "OGRNO").toString();
        QStringList sorted = keys;
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return a.toUtf8() < b.toUtf8();
        });
        QCOMPARE(keys, sorted);
        QCOMPARE(s.w.ogr->value(0, "ADSOY").toString().count(QLatin1Char(' ')) >= 1, true);
    }

    void nothingToSearchFor()
    {
        ui::ScriptedDialogsScope dialogs;
        Search s;
        QTest::mouseClick(s.ui()->SpeedButton1, Qt::LeftButton);
        QCOMPARE(dialogs->texts(),
                 QStringList { "Lütfen aranacak numara, ad veya TC kimlik numarası giriniz." });
        QVERIFY(s.ui()->Panel1->isEnabled());
        // The result set must never have been opened when the criteria are empty.
        QVERIFY(!s.w.ogr->isActive());
    }

    void afterASearch()
    {
        ui::ScriptedDialogsScope dialogs;
        Search s;
        // The dialog is shown so that the grid has real geometry for `visualRect` and the mouse
        // clicks below.
        s.w.show();
        s.ui()->edit2->setText(QStringLiteral("2203017201"));
        QTest::keyClick(s.ui()->edit2, Qt::Key_Return);
        QCOMPARE(s.numbers(), QStringList { "2203017201" });
        // Only the panel's boxes lock after a search; `Edit1` stays usable, as the next step
        // shows.
        QVERIFY(!s.ui()->edit2->isEnabled() && !s.ui()->Ads->isEnabled() && !s.ui()->SpeedButton1->isEnabled());
        // The identity box lies outside the panel: Enter there still searches.
        s.ui()->edit2->setText(QString());
        s.ui()->Edit1->setText(QStringLiteral("10000000214"));
        QTest::keyClick(s.ui()->Edit1, Qt::Key_Return);
        QCOMPARE(s.numbers(), QStringList { "2203017202" });
        // A double-click hands the current row's number back.
        const QPoint cell = s.ui()->RxDBGrid1->visualRect(s.w.ogr->index(0, 0)).center();
        // The single click makes row 0 current before the double-click hands its number back.
        QTest::mouseClick(s.ui()->RxDBGrid1->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(s.ui()->RxDBGrid1->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(s.handedBack, QStringLiteral("2203017202"));
        QCOMPARE(s.w.result(), int(QDialog::Accepted));
        // Reset closes the result and gives the criteria back.
        QTest::mouseClick(s.ui()->Button1, Qt::LeftButton);
        QVERIFY(!s.w.ogr->isActive());
        QVERIFY(s.ui()->Panel1->isEnabled());
        // An empty result hands back an empty number.
        s.w.RxDBGrid1DblClick();
        QCOMPARE(s.handedBack, QString());
        QTest::mouseClick(s.ui()->Button2, Qt::LeftButton);
        QCOMPARE(s.w.result(), int(QDialog::Rejected));
    }

    // The program's wiring: the menu items and the course record window's buttons.
    void wiring()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 main;
        createWindows(main);
        // Logs on with user and password through the session panel; the two menu actions are
        // enabled only after that.
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tkayit"), QStringLiteral("Kayit.1"));
        QVERIFY(main.action(QStringLiteral("OgrenciBilgileri"))->isEnabled());
        QVERIFY(main.action(QStringLiteral("OsymKayitlari"))->isEnabled());
        // Dropped so that later comparisons see only messages raised after the logon.
        dialogs->clear();

        auto *form2 = main.findChild<Tform2 *>(QStringLiteral("form2"));
        QVERIFY(form2);
        form2->setEdit1Text(QStringLiteral("2203017201"));
        bool seen = false;
        // The zero-delay timer fires inside the event loop that the modal `form2` runs. It records
        // `form2`'s state while it is open, then clicks `SpeedButton2`, after which the check
        // below expects `MenuClick` to have returned.
        QTimer::singleShot(0, form2, [&] {
            seen = form2->isVisible() && form2->isModal() && form2->loadedOgrNo() == u"2203017201"
                && form2->form()->Label57->text() == u"Bilgisayar Mühendisliği";
            QTest::mouseClick(form2->form()->SpeedButton2, Qt::LeftButton);
        });
        main.MenuClick(main.action(QStringLiteral("OgrenciBilgileri")));
        QVERIFY(seen);
        QCOMPARE(dialogs->texts(), QStringList()); // opened from the menu: no "found" message

        auto *yenKay = main.findChild<TYenKay *>();
        QVERIFY(yenKay);
        seen = false;
        // Same pattern: the registration window is checked while open and closed through
        // `SpeedButton11`.
        QTimer::singleShot(0, yenKay, [&] {
            seen = yenKay->isVisible() && yenKay->form()->SpeedButton1->isEnabled();
            QTest::mouseClick(yenKay->form()->SpeedButton11, Qt::LeftButton);
        });
        main.MenuClick(main.action(QStringLiteral("OsymKayitlari")));
        QVERIFY(seen);

        // The course record window's search finds and loads a student.
        auto *ders = main.findChild<TDers *>();
        QVERIFY(ders);
        // Security is set before `FormShow` so the course window starts with the user's rights.
        ders->Sc->setSecurity(main.Sec);
        ders->FormShow();
        auto *bul = main.findChild<TOgrBL *>();
        QVERIFY(bul);
        // Runs inside the search dialog opened by `SpeedButton9Click`. It types a number, searches
        // and hands row 0 back, so the course window loads 2203017202.
        QTimer::singleShot(0, bul, [bul] {
            bul->form()->edit2->setText(QStringLiteral("2203017202"));
            bul->SpeedButton1Click();
            bul->RxDBGrid1DblClick();
        });
        ders->SpeedButton9Click();
        QCOMPARE(ders->loadedOgrNo(), QStringLiteral("2203017202"));
        QCOMPARE(ders->onoText(), QStringLiteral("2203017202"));
        // Cancelled: no student.
        QTimer::singleShot(0, bul, [bul] { QTest::mouseClick(bul->form()->Button2, Qt::LeftButton); });
        ders->SpeedButton9Click();
        QVERIFY(!ders->hasStudent());

        // "Öğrenci Bilgisi" opens the record of the loaded student beside the window.
        ders->setOnoText(QStringLiteral("2203017201"));
        ders->OnoKeyPress();
        dialogs->clear();
        ders->but15Click();
        QVERIFY(form2->isVisible());
        QVERIFY(!form2->isModal());
        QCOMPARE(form2->parentWidget(), ders);
        QCOMPARE(form2->loadedOgrNo(), QStringLiteral("2203017201"));
        // Opened from the course window, the record window shows the "found" message, unlike the
        // menu path checked above.
        QCOMPARE(dialogs->texts(), QStringList { "Bu öğrenci numarasında bir kayıt Bulunmuştur" });
        form2->close();
        main.Ses->Session()->logoff();
    }
};

QTEST_MAIN(tst_OgrBul01)
#include "tst_ogrbul01.moc"
