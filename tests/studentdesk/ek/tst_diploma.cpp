/*
 * Qt Test suite for the TDipL diploma window as reached from the TDers course record window. Each
 * test builds a Desk: TDers gets the user's security and is shown, and the extra windows are
 * created and attached to it. A student is then looked up by typing into Ono and calling
 * OnoKeyPress. The tests open TDipL with openFor(second, shown), fill its fields and press bb3 to
 * post or bb4 to leave without saving. They then check the dataset states, the status label and
 * rows read back from dazevud, togrenci and dipuniversite.
 */
#include "DataSet.h"
#include "Ders01.h"
#include "Dialogs.h"
#include "Diploma01.h"
#include "EkTestSupport.h"
#include "EkWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace studentdesk;
using namespace ektest;

// 2303050002 has a diploma row (birth place "ESKİ YER" on it, "KONYA" on the student row);
// 2303050004 and the second university's 2112010001 have none.
class tst_Diploma : public QObject
{
    Q_OBJECT

    struct Desk
    {
        // Declared first, so it is built before ders and destroyed after it; ders keeps a pointer
        // to s.sec.
        Sec s;
        TDers ders;
        EkWindows w;
        explicit Desk(const User &u) : s(u)
        {
            ders.Sc->setSecurity(&s.sec);
            ders.FormShow();
            // The windows are created after FormShow and then attached to ders; dipl() and get()
            // reach TDipL through w.DipL.
            w = createEkWindows(&ders);
            attachEkWindows(w, &ders);
        }
        void lookup(const QString &ogrno)
        {
            ders.findChild<QLineEdit *>("Ono")->setText(ogrno);
            ders.OnoKeyPress();
        }
        TDipL &dipl() { return *w.DipL; }
        template<typename T> T *get(const char *name) { return w.DipL->findChild<T *>(QLatin1String(name)); }
    };

    // Returns "birth place/diploma date/registration deletion date" joined from the diploma row
    // and the student row of one student.
    static QString diplomaRow(const QString &ogrno)
    {
        return text(QStringLiteral("SELECT concat_ws('/', d.dogumyeri, d.diptarihi, o.kayitsilmetarihi) "
                                   "FROM belvokogr.dazevud d JOIN belvokogr.togrenci o USING (ogrno) "
                                   "WHERE ogrno = '%1'")
                        .arg(ogrno));
    }

private slots:
    void init() { QVERIFY(!TestDb::create().isEmpty()); }

    // A student without a diploma row gets a fresh insert. Leaving with bb4 or closing the window
    // cancels it and writes nothing.
    void withoutRowNothingIsLeft()
    {
        Desk d(makeUser(allRights(), { 105 }));
        d.lookup("2303050004");
        d.dipl().openFor(false, false);
        d.dipl().show();
        QCOMPARE(d.get<QLabel>("L1")->text(), QStringLiteral("INSERT"));
        // Opening puts the diploma into Insert and the student record into Edit together; leaving
        // returns both to Browse.
        QCOMPARE(d.ders.diploma->state(), data::DataSet::Insert);
        QCOMPARE(d.ders.Ogr->state(), data::DataSet::Edit);
        QVERIFY(d.get<QPushButton>("bb3")->isEnabled());
        QVERIFY(!d.get<QPushButton>("bb2")->isEnabled());
        QCOMPARE(d.get<QLineEdit>("DBEdit2")->text(), QStringLiteral("2303050004"));
        d.get<QDateEdit>("DBDateEdit1")->setDate(QDate(2025, 7, 1));
        d.get<QPushButton>("bb4")->click();
        QVERIFY(!d.dipl().isVisible());
        QCOMPARE(d.ders.diploma->state(), data::DataSet::Browse);
        QCOMPARE(d.ders.Ogr->state(), data::DataSet::Browse);
        QCOMPARE(value("SELECT count(*) FROM belvokogr.dazevud WHERE ogrno = '2303050004'").toInt(), 0);

        // Closing the window otherwise does the same.
        d.dipl().openFor(false, false);
        d.dipl().show();
        QCOMPARE(d.ders.diploma->state(), data::DataSet::Insert);
        d.dipl().close();
        QCOMPARE(d.ders.diploma->state(), data::DataSet::Browse);
        QCOMPARE(value("SELECT count(*) FROM belvokogr.dazevud WHERE ogrno = '2303050004'").toInt(), 0);
        // A cancelled window records no university either.
        QCOMPARE(value("SELECT count(*) FROM belvokogr.dipuniversite").toInt(), 0);
    }

    // saved is the string diplomaRow builds after posting: the birth place, then DBDateEdit1's
    // date, then DBDateEdit2's date on the student. zarem is 1 only for the second university,
    // both in dipuniversite and as a dazevud_zrm row.
    void saveWritesAndRecordsTheUniversity_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("zarem");
        QTest::newRow("new row, buttons hidden: the preset BELVOK")
            << "2303050004" << false << false << "INSERT" << "ADANA/2025-07-01/2025-06-30" << 0;
        QTest::newRow("edited row: the student's birth place overwrites the diploma's")
            << "2303050002" << false << false << "EDIT" << "KONYA/2025-07-01/2025-06-30" << 0;
        QTest::newRow("second university") << "2112010001" << true << true << "INSERT"
                                           << "TRABZON/2025-07-01/2025-06-30" << 1;
    }
    void saveWritesAndRecordsTheUniversity()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, second);
        QFETCH(bool, shown);
        QFETCH(QString, status);
        QFETCH(QString, saved);
        QFETCH(int, zarem);
        ui::ScriptedDialogsScope dialogs;
        Desk d(makeUser(allRights(), { 105, 121 }));
        d.lookup(ogrno);
        d.dipl().openFor(second, shown);
        d.dipl().show();
        // openFor's first argument selects RadioButton2 and its second argument shows or hides the
        // university buttons.
        QCOMPARE(d.get<QRadioButton>("RadioButton2")->isChecked(), second);
        QCOMPARE(d.get<QRadioButton>("RadioButton1")->isVisible(), shown);
        QCOMPARE(d.get<QLabel>("L1")->text(), status);
        d.get<QDateEdit>("DBDateEdit1")->setDate(QDate(2025, 7, 1));
        d.get<QDateEdit>("DBDateEdit2")->setDate(QDate(2025, 6, 30));
        // Posting closes the window with no message and writes the diploma, the student's date and
        // the university row.
        d.get<QPushButton>("bb3")->click();
        QCOMPARE(dialogs->texts(), QStringList());
        QVERIFY(!d.dipl().isVisible());
        QCOMPARE(diplomaRow(ogrno), saved);
        QCOMPARE(value("SELECT zarem FROM belvokogr.dipuniversite WHERE ogrno = '" + ogrno + "'").toInt(), zarem);
        QCOMPARE(value("SELECT count(*) FROM belvokogr.dazevud_zrm WHERE ogrno = '" + ogrno + "'").toInt(), zarem);
        // After a save, bb3 is disabled and bb2 enabled.
        QVERIFY(!d.get<QPushButton>("bb3")->isEnabled());
        QVERIFY(d.get<QPushButton>("bb2")->isEnabled());
    }

    // A check constraint added for this test makes the server reject an iptalsebebi of "red". The
    // failed post must show one message, keep the window and the Insert state, and record no
    // university.
    void failedPostKeepsTheWindow()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(makeUser(allRights(), { 105 }));
        d.lookup("2303050004");
        d.dipl().openFor(false, false);
        d.dipl().show();
        // The server refuses the row.
        QVERIFY(TestDb::exec(QStringLiteral("ALTER TABLE belvokogr.dazevud ADD CONSTRAINT tst_red "
                                            "CHECK (iptalsebebi IS DISTINCT FROM 'red')")));
        d.get<QPlainTextEdit>("DBMemo1")->setPlainText(QStringLiteral("red"));
        d.get<QPushButton>("bb3")->click();
        QCOMPARE(dialogs->texts().size(), 1);
        QVERIFY(d.dipl().isVisible());
        QCOMPARE(d.ders.diploma->state(), data::DataSet::Insert);
        QCOMPARE(value("SELECT count(*) FROM belvokogr.dipuniversite").toInt(), 0);
        // Leaves the pending insert so the test ends with nothing open.
        d.get<QPushButton>("bb4")->click();
    }

    // The course record window presets the university the diploma was last saved for.
    void reopeningPresetsTheUniversity()
    {
        ui::ScriptedDialogsScope dialogs;
        Desk d(makeUser(allRights(), { 105, 121 }));
        // Triggering Bt8 does not return until TDipL closes, so the checks run from a zero-delay
        // timer. They record RadioButton2's state, pick RadioButton1 and post with bb3. The result
        // is "checked visible" formatted as 0 or 1.
        const auto open = [&](const QString &ogrno) {
            d.lookup(ogrno);
            bool second = false, shown = false;
            QTimer::singleShot(0, d.w.DipL, [&] {
                second = d.get<QRadioButton>("RadioButton2")->isChecked();
                shown = d.get<QRadioButton>("RadioButton2")->isVisible();
                // Saving with RadioButton1 is what the next opening for the same student must
                // preset, as the second call shows.
                d.get<QRadioButton>("RadioButton1")->click();
                d.get<QPushButton>("bb3")->click();
            });
            d.ders.findChild<QAction *>("Bt8")->trigger();
            return QStringLiteral("%1 %2").arg(second).arg(shown);
        };
        QCOMPARE(open("2112010001"), QStringLiteral("1 1")); // faculty 12, nothing recorded
        QCOMPARE(open("2112010001"), QStringLiteral("0 1")); // saved for BELVOK last time
        QCOMPARE(open("2303050002"), QStringLiteral("0 0"));
        QCOMPARE(dialogs->texts(), QStringList());
    }
};

// Builds the test executable's main, running every private slot of tst_Diploma.
QTEST_MAIN(tst_Diploma)
#include "tst_diploma.moc"
