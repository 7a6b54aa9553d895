/*
 * Tests the summer-school course window TForm6 against a freshly built test database. The tests
 * cover how it opens on a student's faculty and department, and how double-clicking a course row
 * registers the student in section 99 after a confirmation. They also cover how a locked course is
 * refused, and how the course record window's "Yazokulu Ekle" action opens the window and lists
 * the new registration. Each test logs on through Sec and makeUser and opens the window with
 * openFor. ScriptedDialogsScope supplies the answers and collects the dialog texts, and
 * registration reads the stored result straight from tderskaydi.
 */
#include "DataSet.h"
#include "Ders01.h"
#include "Dialogs.h"
#include "EkTestSupport.h"
#include "EkWindows.h"
#include "Unit6.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using namespace ektest;

// 2022's summer-school courses: 0301901 and 0301902 (locked) of department 101, 0302901 of 102.
class tst_Yazokulu : public QObject
{
    Q_OBJECT

    static QString registration(const QString &dersno)
    {
        // Gives "subeno/alisbicimi" of student 2003010001's 2022 registration in the course. When
        // no row exists it gives an empty string, which the refused and "No" cases compare
        // against.
        return text(QStringLiteral("SELECT concat_ws('/', subeno, alisbicimi) FROM belvokogr.tderskaydi "
                                   "WHERE ogrno = '2003010001' AND dersno = '%1' AND yil = 2022")
                        .arg(dersno));
    }
    // Makes the data set's current row the target row first, then clicks at the centre of that
    // row's DERSNO cell, so the double-click handler acts on that row.
    static void doubleClickRow(TForm6 &w, int row)
    {
        auto *gr = w.findChild<QTableView *>("DBGrid3");
        w.BlDers->setCurrentRow(row);
        const QRect r = gr->visualRect(gr->model()->index(row, w.BlDers->fieldIndex("DERSNO")));
        // The press of a double-click comes first, as from a real mouse.
        QTest::mouseClick(gr->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(gr->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    // Runs before every test function, so each starts on a new database and registrations made by
    // one test never reach another.
    void init() { QVERIFY(!TestDb::create().isEmpty()); }

    void opensOnTheStudentsDepartment()
    {
        Sec s(makeUser({ 2 }, { 101 }));
        TForm6 w;
        w.openFor(s.session(), "2003010001", 3, 101);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Yaz Okulu Ders Ekleme"));
        QCOMPARE(w.fak->integer("FAKNO"), 3);
        QCOMPARE(w.bol->integer("BOLUMSIRANO"), 101);
        // Per the class comment, department 101 has two 2022 courses, and row 1 is the locked
        // 0301902.
        QCOMPARE(w.BlDers->recordCount(), 2);
        QCOMPARE(w.BlDers->value(1, "DERSNO").toString(), QStringLiteral("0301902"));
        auto *gr = w.findChild<QTableView *>("DBGrid3");
        QStringList headings;
        // Walks the header in visual order and skips hidden columns, so the headings are compared
        // as the clerk sees them.
        for (int v = 0; v < gr->horizontalHeader()->count(); ++v) {
            const int c = gr->horizontalHeader()->logicalIndex(v);
            if (!gr->isColumnHidden(c))
                headings << gr->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(headings, QStringList({ "Yıl", "Ders NO", "Ders ADI", "Kilit" }));
        QCOMPARE(w.findChild<QSpinBox *>("YY1")->value(), 2022);
        QCOMPARE(w.findChild<QSpinBox *>("sube")->value(), 99);
        // The section stays at 99 and cannot be edited.
        QVERIFY(!w.findChild<QSpinBox *>("sube")->isEnabled());
        auto *mode = w.findChild<QComboBox *>("ComboBox1");
        // No taking mode is preselected; the placeholder asks for one.
        QCOMPARE(mode->currentIndex(), -1);
        QCOMPARE(mode->placeholderText(), QStringLiteral("Kaydetmeden Önce Ders Alış Biçimini seçiniz"));

        // Moving in the department grid lists that department's courses; another year none.
        w.bol->locate("BOLUMSIRANO", 102);
        QCOMPARE(w.BlDers->recordCount(), 1);
        w.findChild<QSpinBox *>("YY1")->setValue(2021);
        // After the year changes to 2021, the button reloads the list, and that year has no summer
        // courses.
        w.findChild<QToolButton *>("SpeedButton9")->click();
        QCOMPARE(w.BlDers->recordCount(), 0);

        // A faculty and a department that match no row leave each on its last row.
        w.openFor(s.session(), "2003010001", 98, 998);
        QCOMPARE(w.fak->currentRow(), w.fak->recordCount() - 1);
        QCOMPARE(w.bol->currentRow(), w.bol->recordCount() - 1);
    }

    void registerInSection99_data()
    {
        QTest::addColumn<int>("mode"); // combo index, -1 none
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("registered");
        // With no mode chosen the row is stored with alisbicimi 0; combo index 2 stores 3;
        // answering No stores nothing.
        QTest::newRow("no taking mode chosen") << -1 << true << "99/0";
        QTest::newRow("Devamsız Tekrar") << 2 << true << "99/3";
        QTest::newRow("answered No") << 0 << false << "";
    }
    void registerInSection99()
    {
        QFETCH(int, mode);
        QFETCH(bool, yes);
        QFETCH(QString, registered);
        ui::ScriptedDialogsScope dialogs;
        dialogs->answers << yes;
        Sec s(makeUser({ 2 }, { 101 }));
        TForm6 w;
        int refreshed = 0;
        // Counts calls to the refresh callback; every data row expects exactly one call, the "No"
        // answer included.
        w.refreshRegistrations = [&] { ++refreshed; };
        w.openFor(s.session(), "2003010001", 3, 101);
        w.show();
        w.findChild<QComboBox *>("ComboBox1")->setCurrentIndex(mode);
        doubleClickRow(w, 0);
        QCOMPARE(dialogs->texts(),
                 QStringList { "0301901 Yaz Okulu Matematik\nDersini Kaydetmek istediğinizden Eminmisiniz?" });
        QCOMPARE(registration("0301901"), registered);
        QCOMPARE(refreshed, 1);
    }

    void refusedRegistration()
    {
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser({ 2 }, { 101 }));
        TForm6 w;
        w.openFor(s.session(), "2003010001", 3, 101);
        w.show();
        doubleClickRow(w, 1);
        // The locked course gets a message instead of a question, and the window stays open.
        QCOMPARE(dialogs->lastText(), QStringLiteral("Ders kilitli, kayıt yapılamaz: 0301902 / 2022"));
        QVERIFY(w.isVisible());
        QCOMPARE(registration("0301902"), QString());
    }

    // "Yazokulu Ekle" of the course record window: the new registration shows there.
    void fromTheCourseRecordWindow()
    {
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser(allRights(), { 101 }));
        TDers ders;
        ders.Sc->setSecurity(&s.sec);
        ders.FormShow();
        EkWindows w = createEkWindows(&ders);
        attachEkWindows(w, &ders);
        ders.findChild<QLineEdit *>("Ono")->setText("2003010001");
        ders.OnoKeyPress();
        const int before = ders.shownList()->recordCount();
        int listed = -1;
        // Runs inside the window opened by the trigger below. It double-clicks the current row,
        // records the list size, and closes the window with SpeedButton8 so that trigger returns.
        QTimer::singleShot(0, w.Form6, [&] {
            w.Form6->DBGrid3DblClick();
            listed = ders.shownList()->recordCount();
            w.Form6->findChild<QToolButton *>("SpeedButton8")->click();
        });
        ders.findChild<QAction *>("YazokuluEkle1")->trigger();
        // Exactly one registration was added, stored as 99/0 since no mode was chosen.
        QCOMPARE(listed, before + 1);
        QCOMPARE(registration("0301901"), QStringLiteral("99/0"));
    }
};

QTEST_MAIN(tst_Yazokulu)
#include "tst_yazokulu.moc"
