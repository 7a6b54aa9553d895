/*
 * Tests the course registration window TDersKayit against a fresh test database. Each test logs a
 * staff member on, opens a student query on its own session and hands it to the window as Ogr. The
 * window then lists the courses offered for a year range and registers the student by a double
 * click on a row. setToday fixes the window's date, and with it the academic year its year boxes
 * start at. Registrations are checked by snapshotting the registration table before and after and
 * comparing student/course/year keys; message boxes are checked by their scripted texts.
 */
#include "DataSet.h"
#include "DersKayitForm.h"
#include "Dialogs.h"
#include "GradeTestSupport.h"
#include "TestDb.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace studentdesk;
using testsupport::TestDb;

namespace {
const char *const Ogrenci = "2303040001"; // department 104, faculty 3, no registrations
}

class tst_DersKayit : public QObject
{
    Q_OBJECT

    std::unique_ptr<data::Session> m_session;
    // Owned here and lent to each window through w.Ogr; the windows are local to the test
    // functions, so they are gone before cleanup releases this.
    std::unique_ptr<data::DataSet> m_ogr; // stands for the course record window's student row

    // One course/year string per listed row, in list order, for example 0304101/2023.
    QStringList listed(const TDersKayit &w) const
    {
        QStringList rows;
        for (int i = 0; i < w.BlDers->recordCount(); ++i)
            rows << w.BlDers->value(i, "DERSNO").toString() + '/' + w.BlDers->value(i, "YIL").toString();
        return rows;
    }

    // Closes the student query, binds the number to :OgN and reopens it;
    // refusedRegistrationsChangeNothing uses this to swap the student under an already open
    // window.
    void loadStudent(const QString &ogrno)
    {
        m_ogr->close();
        m_ogr->setVariable("OgN", ogrno);
        QVERIFY(m_ogr->open());
    }

    // Makes the first row with this course number and year current. QVERIFY and QFAIL only leave
    // this helper, so after a miss the test carries on with the failure recorded.
    void pick(TDersKayit &w, const QString &course, int year)
    {
        for (int i = 0; i < w.BlDers->recordCount(); ++i) {
            if (w.BlDers->value(i, "DERSNO").toString() == course && w.BlDers->value(i, "YIL").toInt() == year) {
                QVERIFY(w.BlDers->setCurrentRow(i));
                return;
            }
        }
        QFAIL("course not listed");
    }

private slots:
    void init()
    {
        // A new database per test, so a registration made by one test is absent in the next.
        QVERIFY(!TestDb::create().isEmpty());
        // The clerk handles the student's department, as the course record window requires.
        QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO belvokogr.kullanicifak VALUES (1, 104)")));
        m_session = std::make_unique<data::Session>();
        QVERIFY(gradetest::logonStaff(*m_session));
        m_ogr = std::make_unique<data::DataSet>();
        m_ogr->setSession(m_session.get());
        // Reads the student's columns plus rowid; :OgN is bound by loadStudent.
        m_ogr->setSql("Select e.*,e.rowid from BelvokOgr.TOgrenci e Where OgrNo=:OgN");
        loadStudent(Ogrenci);
    }

    void cleanup()
    {
        // The student query goes first because it holds a pointer to m_session.
        m_ogr.reset();
        m_session.reset();
    }

    void listsTheOfferedCourses()
    {
        ui::ScriptedDialogsScope dialogs;
        TDersKayit w;
        // Session and student are given before show, because the first showing already lists
        // courses.
        w.BlDers->setSession(m_session.get());
        w.Ogr = m_ogr.get();
        w.setToday(QDate(2024, 6, 30));
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Öğrenci Ders Kaydı"));
        // 30 June still falls in academic year 2024, so both year boxes start there.
        QCOMPARE(w.findChild<QSpinBox *>("YY1")->value(), 2024);
        QCOMPARE(w.findChild<QSpinBox *>("YY2")->value(), 2024);
        // Own department's active courses and the faculty-wide course of faculty 3; not the
        // inactive course, not another department's ordinary course, not faculty 12's.
        QCOMPARE(listed(w), QStringList({ "0300913/2024", "0304101/2024", "0304190/2024", "0304201/2024" }));
        // No taking mode is preselected, so the combo box is empty and shows only its placeholder.
        QCOMPARE(w.findChild<QComboBox *>("ComboBox1")->currentText(), QString());
        QCOMPARE(w.findChild<QComboBox *>("ComboBox1")->placeholderText(),
                 QStringLiteral("Kaydetmeden Önce Ders Alış Biçimini seçiniz"));

        w.findChild<QSpinBox *>("YY1")->setValue(2020);
        // Widening the range to 2020-2024 and refreshing adds 0304101's 2023 offering, sorted by
        // course, then year.
        w.findChild<QToolButton *>("SpeedButton9")->click();
        QCOMPARE(listed(w), QStringList({ "0300913/2024", "0304101/2023", "0304101/2024", "0304190/2024",
                                          "0304201/2024" }));

        // Every showing starts again at the current academic year.
        w.hide();
        // 1 July moves the date to academic year 2025; the earlier list is dropped and nothing is
        // listed for it.
        w.setToday(QDate(2024, 7, 1));
        w.show();
        QCOMPARE(w.findChild<QSpinBox *>("YY1")->value(), 2025);
        QVERIFY(w.BlDers->isEmpty());
        QVERIFY(dialogs->shown.isEmpty());
    }

    void registersTheStudent()
    {
        ui::ScriptedDialogsScope dialogs;
        TDersKayit w;
        // 1 March 2024 is academic year 2024; YY1 is then lowered to 2023 so that the 2023
        // offering can be picked.
        w.setToday(QDate(2024, 3, 1));
        w.BlDers->setSession(m_session.get());
        w.Ogr = m_ogr.get();
        w.show();
        w.findChild<QSpinBox *>("YY1")->setValue(2023);
        w.findChild<QToolButton *>("SpeedButton9")->click();
        w.findChild<QSpinBox *>("sube")->setValue(1);
        // Index 1 is stored as taking mode 2, since alisBicimi adds one to the chosen index.
        w.findChild<QComboBox *>("ComboBox1")->setCurrentIndex(1);
        pick(w, "0304101", 2023);
        const auto before = gradetest::registrations();
        // The double-click handler is called directly; with no scripted answer, the confirmation
        // lets the registration through.
        w.tsDBGrid1DblClick();
        QCOMPARE(dialogs->texts(), QStringList({ QStringLiteral("0304101 Yöneylem Araştırması\n"
                                                                "Dersini Kaydetmek istediğinizden Eminmisiniz?") }));
        QCOMPARE(gradetest::changedKeys(before, gradetest::registrations()),
                 QStringList({ "2303040001/0304101/2023" }));
        // concat_ws skips NULL columns, so these seven columns give only five values: two of them
        // are NULL.
        QCOMPARE(TestDb::scalar("SELECT concat_ws(',', alisbicimi, subeno, dersdurumkodu, kilit, gn, harf, derstipi) "
                                "FROM belvokogr.tderskaydi WHERE ogrno = '2303040001'")
                     .toString(),
                 QStringLiteral("2,1,1,0,0"));

        // Another course right after: no taking mode chosen passes 0.
        w.findChild<QComboBox *>("ComboBox1")->setCurrentIndex(-1);
        // 0304190 is offered in 2024, which is still inside the 2023-2024 range set above.
        pick(w, "0304190", 2024);
        w.tsDBGrid1DblClick();
        QCOMPARE(TestDb::scalar("SELECT alisbicimi FROM belvokogr.tderskaydi "
                                "WHERE ogrno = '2303040001' AND dersno = '0304190'").toInt(), 0);
        // Registering does not close the window.
        QVERIFY(w.isVisible());
    }

    void refusedRegistrationsChangeNothing_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("course");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("sube");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("messages");
        // The confirmation names the course and comes before the section, student and duplicate
        // checks.
        const QString ask = QStringLiteral("0304190 Staj\nDersini Kaydetmek istediğinizden Eminmisiniz?");
        QTest::newRow("answered No") << Ogrenci << "0304190" << 2024 << 1 << false << QStringList { ask };
        // 0304101/2024 is refused before any confirmation, so the answer true is never used.
        QTest::newRow("locked course: not even asked")
            << Ogrenci << "0304101" << 2024 << 1 << true << QStringList {};
        // Section 0 does not exist for 0304190/2024; the error follows the Yes.
        QTest::newRow("section the course lacks")
            << Ogrenci << "0304190" << 2024 << 0 << true
            << QStringList { ask, QStringLiteral("Şube bulunamadı: 0304190 / 2024 / 0") };
        // 2003040001 is already registered for this course and year.
        QTest::newRow("already registered")
            << "2003040001" << "0304190" << 2024 << 1 << true
            << QStringList { ask, QStringLiteral("Öğrenci bu derse zaten kayıtlı: 2003040001 / 0304190 / 2024") };
        // An empty number closes the student query instead of loading one.
        QTest::newRow("no student loaded")
            << "" << "0304190" << 2024 << 1 << true
            << QStringList { ask, QStringLiteral("Öğrenci bulunamadı.") };
    }
    void refusedRegistrationsChangeNothing()
    {
        QFETCH(QString, ogrno);
        QFETCH(QString, course);
        QFETCH(int, year);
        QFETCH(int, sube);
        QFETCH(bool, answer);
        QFETCH(QStringList, messages);

        ui::ScriptedDialogsScope dialogs;
        // One scripted answer for the confirmation; the locked-course case refuses earlier and
        // leaves it unused.
        dialogs->answers = { answer };
        TDersKayit w;
        w.setToday(QDate(2024, 3, 1));
        w.BlDers->setSession(m_session.get());
        w.Ogr = m_ogr.get();
        w.show();
        // The course is picked from the list built for Ogrenci before the student is swapped, so
        // every case starts from the same four rows.
        pick(w, course, year);
        if (ogrno.isEmpty())
            m_ogr->close();
        else if (ogrno != QLatin1String(Ogrenci))
            loadStudent(ogrno);
        w.findChild<QSpinBox *>("sube")->setValue(sube);
        const auto before = gradetest::registrations();
        w.tsDBGrid1DblClick();
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(gradetest::changedKeys(before, gradetest::registrations()), QStringList());
        // A refusal leaves the listed courses as they were.
        QCOMPARE(w.BlDers->recordCount(), 4);
    }
};

QTEST_MAIN(tst_DersKayit)
#include "tst_derskayit.moc"
