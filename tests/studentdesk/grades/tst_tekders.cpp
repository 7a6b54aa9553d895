/*
 * Tests the grade entry window TForm4 for each exam kind against a fresh test database. A test
 * sets SinavTipi and the rights before showing the window, then loads a course and year through
 * the form's line edit, spin box and load button. It then writes a score into the kind's column of
 * the current registration row and posts it. Effects are read straight from the database: the
 * registration keys that changed between snapshots, the course's kilit column, and one row's
 * score, GN, HARF, status and grade lock joined by concat_ws. Scripted message boxes show whether
 * the course lock was opened or a load or grade was refused.
 */
#include "DataSet.h"
#include "Dialogs.h"
#include "GradeTestSupport.h"
#include "Security.h"
#include "TekDers02.h"
#include "TestDb.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace studentdesk;
using testsupport::TestDb;

// Course 0304101/2024 (department 104, letters of type 1, course lock closed) has two
// registrations waiting for an exam, 2003040001 (section 1, status 3 failed) and 2003040002
// (section 2, status 1 under way); three others are not listed. Internship 0304190/2024 has one.
class tst_TekDers : public QObject
{
    Q_OBJECT

    std::unique_ptr<shell::TSesControl> m_panel;
    // Keeps the m_panel pointer from setSession, so cleanup releases it first.
    std::unique_ptr<shell::TPrgSecurity> m_sec;

    // Rights and exam kind are set before show; the kind decides the score column and its heading,
    // as eachKindGradesItsColumn checks.
    std::unique_ptr<TForm4> openForm(int tip)
    {
        auto w = std::make_unique<TForm4>();
        w->Sc->setSecurity(m_sec.get());
        w->SinavTipi = tip;
        w->show();
        return w;
    }

    // Enters course number and year, then clicks SpeedButton1. A refused load shows a message
    // instead of opening the course and its rows.
    static void load(TForm4 &w, const QString &course, int year)
    {
        w.findChild<QLineEdit *>("DN")->setText(course);
        w.findChild<QSpinBox *>("Y")->setValue(year);
        w.findChild<QToolButton *>("SpeedButton1")->click();
    }

    // Walks the header in visual order and skips hidden columns, so the result lists the headings
    // left to right as the user sees them; the titles come from Drs.
    static QStringList headings(TForm4 &w)
    {
        auto *gr = w.findChild<QTableView *>("Gr");
        QStringList h;
        for (int v = 0; v < gr->horizontalHeader()->count(); ++v) {
            const int logical = gr->horizontalHeader()->logicalIndex(v);
            if (!gr->isColumnHidden(logical))
                h << w.Drs->headerData(logical, Qt::Horizontal).toString();
        }
        return h;
    }

    // Joins the given columns of one 2024 registration with commas. concat_ws skips NULLs, so a
    // column that may be NULL must be wrapped in coalesce to keep its place.
    static QString row(const QString &ogrno, const QString &course, const QString &columns)
    {
        return TestDb::scalar(QStringLiteral("SELECT concat_ws(',', %1) FROM belvokogr.tderskaydi "
                                             "WHERE ogrno = '%2' AND dersno = '%3' AND yil = 2024")
                                  .arg(columns, ogrno, course))
            .toString();
    }

private slots:
    void init()
    {
        // Every test gets a new database, which restores the closed lock on 0304101/2024 described
        // above.
        QVERIFY(!TestDb::create().isEmpty());
        m_panel = std::make_unique<shell::TSesControl>();
        m_sec = std::make_unique<shell::TPrgSecurity>();
        m_sec->setSession(m_panel.get());
        // eachKindByItsOwnRight logs on again on this same session, as a clerk.
        QVERIFY(gradetest::logonStaff(*m_panel->Session()));
    }

    void cleanup()
    {
        // m_sec goes before m_panel, whose pointer it holds.
        m_sec.reset();
        m_panel.reset();
    }

    void eachKindGradesItsColumn_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("graded"); // score, GN, HARF, status, grade lock
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("changed");

        // These are the two waiting registrations of 0304101/2024; the three unlisted ones must
        // not be touched by the load.
        const QStringList both = { "2003040001/0304101/2024", "2003040002/0304101/2024" };
        // Shown when the load opens 0304101's closed course lock.
        const QStringList unlocked = { "Ders Kilidi AÇILDI.." };
        // 75 in the single-course column gives GN 75, letter 3, status 2 and kilit 0.
        QTest::newRow("1 single course") << 1 << "0304101" << "tekders" << "T.D." << 75.0 << "75,75,3,2,0"
                                         << unlocked << both;
        // Internship 0304190 lists one row, and its load shows no lock message; 59 fails with no
        // letter (-1) and status 3.
        QTest::newRow("2 internship, failed") << 2 << "0304190" << "staj" << "S.T" << 59.0 << "59,59,-1,3,0"
                                              << QStringList() << QStringList { "2003040001/0304190/2024" };
        // 45 gives letter 8 and status 3, and 95 gives letter 1 and status 2.
        QTest::newRow("3 extra exam 1") << 3 << "0304101" << "eksinav1" << "EK1" << 45.0 << "45,45,8,3,0"
                                        << unlocked << both;
        QTest::newRow("4 extra exam 2") << 4 << "0304101" << "eksinav2" << "EK2" << 95.0 << "95,95,1,2,0"
                                        << unlocked << both;
        // Kind 5 grades the ordinary course 0304101 through the staj column, because it skips the
        // internship-type check that refuses kind 2.
        QTest::newRow("5 EDÖ: no course-type check") << 5 << "0304101" << "staj" << "EDO" << 60.0
                                                     << "60,60,10,2,0" << unlocked << both;
    }
    void eachKindGradesItsColumn()
    {
        QFETCH(int, tip);
        QFETCH(QString, course);
        QFETCH(QString, column);
        QFETCH(QString, heading);
        QFETCH(double, score);
        QFETCH(QString, graded);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, changed);

        ui::ScriptedDialogsScope dialogs;
        // Taken before the window exists, so changedKeys also counts the grade locks the load
        // opens.
        const auto before = gradetest::registrations();
        auto w = openForm(tip);
        load(*w, course, 2024);
        QCOMPARE(dialogs->texts(), messages);
        // Exactly these five columns are visible, and the fourth one carries the kind's heading.
        QCOMPARE(headings(*w), QStringList({ "Ögr.NO", "Adı SOYADI", "Gn", heading, "Durum" }));
        // The course-name label mirrors the loaded course's ADI field.
        QCOMPARE(w->findChild<QLabel *>("DBText1")->text(), w->Ders->text("ADI"));

        // Loading opened the grade locks of the listed rows (the grid still shows them as read)
        // and the course lock.
        QCOMPARE(gradetest::changedKeys(before, gradetest::registrations()), changed);
        // The grid lists exactly the rows whose locks the load opened.
        QCOMPARE(w->Drs->recordCount(), changed.size());
        QCOMPARE(w->Drs->integer("KILIT"), 1);
        // After the load, the course lock in the database reads 0.
        QCOMPARE(TestDb::scalar("SELECT kilit FROM belvokogr.tders WHERE dersno = '" + course + "' AND yil = 2024")
                     .toInt(),
                 0);

        // A new baseline after loading, so the next comparison shows only the graded row.
        const auto loaded = gradetest::registrations();
        // Grading acts on the first listed row, 2003040001.
        QCOMPARE(w->Drs->currentRow(), 0);
        QVERIFY(w->Drs->setField(column, score));
        QVERIFY(w->Drs->post());
        // The score column and GN both hold the score, while HARF and status are derived from it;
        // kilit ends at 0.
        QCOMPARE(row("2003040001", course, column + ",gn,harf,dersdurumkodu,kilit"), graded);
        QCOMPARE(gradetest::changedKeys(loaded, gradetest::registrations()),
                 QStringList { "2003040001/" + course + "/2024" });
        // The graded row stays listed and shows what was written.
        QCOMPARE(w->Drs->recordCount(), changed.size());
        // GN shows the score just written, so the row was refreshed after the post.
        QCOMPARE(w->Drs->text("GN").toDouble(), score);
        // Posting adds no message box; the texts are still only those from the load.
        QCOMPARE(dialogs->texts(), messages);
    }

    // Each kind loaded by a clerk who holds its menu right and nothing else: the database lets
    // the load open the listed rows and the course, and the grading through twice before the
    // next load, the second time on a row whose new status may no longer be 1 or 3.
    void eachKindByItsOwnRight_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("first");
        QTest::addColumn<QString>("firstGraded"); // score, GN, HARF, status, grade lock
        QTest::addColumn<double>("second");
        QTest::addColumn<QString>("secondGraded");
        QTest::addColumn<QStringList>("changed");

        const QStringList both = { "2003040001/0304101/2024", "2003040002/0304101/2024" };
        // Each case posts two scores in a row on the same registration, with the expected score,
        // GN, HARF, status and lock after each post.
        QTest::newRow("1 single course, right 5") << 1 << 5 << "0304101" << "tekders" << 75.0 << "75,75,3,2,0" << 45.0
                                                  << "45,45,8,3,0" << both;
        // On the internship, 60 passes with letter 10 and status 2; then 59 fails on the same row
        // with letter -1 and status 3.
        QTest::newRow("2 internship, right 6") << 2 << 6 << "0304190" << "staj" << 60.0 << "60,60,10,2,0" << 59.0
                                               << "59,59,-1,3,0" << QStringList { "2003040001/0304190/2024" };
        QTest::newRow("3 extra exam 1, right 7") << 3 << 7 << "0304101" << "eksinav1" << 95.0 << "95,95,1,2,0" << 45.0
                                                 << "45,45,8,3,0" << both;
        QTest::newRow("4 extra exam 2, right 8") << 4 << 8 << "0304101" << "eksinav2" << 75.0 << "75,75,3,2,0" << 95.0
                                                 << "95,95,1,2,0" << both;
        QTest::newRow("5 EDÖ, right 59") << 5 << 59 << "0304101" << "staj" << 60.0 << "60,60,10,2,0" << 59.0
                                         << "59,59,-1,3,0" << both;
    }
    void eachKindByItsOwnRight()
    {
        QFETCH(int, tip);
        QFETCH(int, right);
        QFETCH(QString, course);
        QFETCH(QString, column);
        QFETCH(double, first);
        QFETCH(QString, firstGraded);
        QFETCH(double, second);
        QFETCH(QString, secondGraded);
        QFETCH(QStringList, changed);

        // Closing the course lock first makes every kind, internship included, open it on load and
        // show the lock message.
        QVERIFY(TestDb::exec("UPDATE belvokogr.tders SET kilit = 1 WHERE dersno = '" + course + "' AND yil = 2024"));
        // Logs the same session on again as a clerk whose only right is this kind's.
        QVERIFY(gradetest::logonClerk(*m_panel->Session(), { right }));
        ui::ScriptedDialogsScope dialogs;
        const auto before = gradetest::registrations();
        auto w = openForm(tip);
        load(*w, course, 2024);
        const QStringList unlocked = { "Ders Kilidi AÇILDI.." };
        QCOMPARE(dialogs->texts(), unlocked);
        QCOMPARE(gradetest::changedKeys(before, gradetest::registrations()), changed);
        QCOMPARE(TestDb::scalar("SELECT kilit FROM belvokogr.tders WHERE dersno = '" + course + "' AND yil = 2024")
                     .toInt(),
                 0);

        // The first listed row is 2003040001, and both posts below go to it without moving.
        QCOMPARE(w->Drs->text("OGRNO"), QStringLiteral("2003040001"));
        QVERIFY(w->Drs->setField(column, first));
        QVERIFY(w->Drs->post());
        QCOMPARE(row("2003040001", course, column + ",gn,harf,dersdurumkodu,kilit"), firstGraded);
        // setField has to succeed again on the row that was just posted.
        QVERIFY(w->Drs->setField(column, second));
        QVERIFY(w->Drs->post());
        QCOMPARE(row("2003040001", course, column + ",gn,harf,dersdurumkodu,kilit"), secondGraded);
        // Neither post showed a message.
        QCOMPARE(dialogs->texts(), unlocked);
    }

    void clearingAScoreGradesItAsZero()
    {
        ui::ScriptedDialogsScope dialogs;
        auto w = openForm(1);
        load(*w, "0304101", 2024);
        // A null value clears the score; no explicit post follows.
        QVERIFY(w->Drs->setField("TEKDERS", QVariant()));
        QVERIFY(w->Drs->next()); // leaving the row posts it
        // coalesce shows the NULL score as '-', and the cast to text makes both of its arguments
        // text. The cleared score leaves GN 0, letter 9 and status 3.
        QCOMPARE(row("2003040001", "0304101", "coalesce(tekders::text, '-'),gn,harf,dersdurumkodu"),
                 QStringLiteral("-,0,9,3"));
    }

    void onlyTheScoreColumnIsEdited()
    {
        ui::ScriptedDialogsScope dialogs;
        auto w = openForm(3);
        load(*w, "0304101", 2024);
        auto *gr = w->findChild<QTableView *>("Gr");
        // Asking the view to edit GN opens no line editor, so GN cannot be edited in the grid.
        gr->edit(w->Drs->index(0, w->Drs->fieldIndex("GN")));
        QVERIFY(!gr->findChild<QLineEdit *>());
        gr->edit(w->Drs->index(0, w->Drs->fieldIndex("EKSINAV1")));
        auto *editor = gr->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The text uses a comma as decimal separator, and the committed value must read as 62.5.
        editor->setText("62,5");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits through a queued call
        // Committing from the editor only updates the record, which stays in Edit and is not
        // posted.
        QCOMPARE(w->Drs->state(), data::DataSet::Edit);
        QCOMPARE(w->Drs->field("EKSINAV1").toDouble(), 62.5);
    }

    void refusedLoadsChangeNothing_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("course");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        // An unknown course number or year, and an ordinary course opened as an internship, are
        // each refused with a single message.
        QTest::newRow("unknown course") << 1 << "0304999" << 2024 << "Ders Bulunamadı !...";
        QTest::newRow("unknown year") << 3 << "0304101" << 2022 << "Ders Bulunamadı !...";
        QTest::newRow("internship mode, ordinary course") << 2 << "0304101" << 2024 << "Staj Dersi Değil !...";
    }
    void refusedLoadsChangeNothing()
    {
        QFETCH(int, tip);
        QFETCH(QString, course);
        QFETCH(int, year);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        const auto before = gradetest::registrations();
        auto w = openForm(tip);
        load(*w, course, year);
        QCOMPARE(dialogs->texts(), QStringList { message });
        // After a refusal, neither the course nor its rows are left open.
        QVERIFY(!w->Ders->isActive());
        QVERIFY(!w->Drs->isActive());
        QCOMPARE(gradetest::changedKeys(before, gradetest::registrations()), QStringList());
        // 0304101/2024's lock stays closed (1); in the last two cases, a refused load of that very
        // course opens nothing.
        QCOMPARE(TestDb::scalar("SELECT kilit FROM belvokogr.tders WHERE dersno = '0304101' AND yil = 2024").toInt(), 1);
    }

    void refusedGradesKeepTheRowInEdit_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("score");
        QTest::addColumn<QString>("message");
        // Scores must lie between 0 and 100, and the message quotes the refused value.
        QTest::newRow("score above 100") << 1 << "0304101" << "TEKDERS" << QVariant(150.0)
                                         << "Not 0 ile 100 arasında olmalıdır: 150";
        QTest::newRow("negative score") << 4 << "0304101" << "EKSINAV2" << QVariant(-5.0)
                                        << "Not 0 ile 100 arasında olmalıdır: -5";
        // An empty internship score is refused, whereas clearingAScoreGradesItAsZero stores an
        // empty single-course score.
        QTest::newRow("internship score left empty") << 2 << "0304190" << "STAJ" << QVariant()
                                                     << "'STAJ' alanı boş bırakılamaz.";
    }
    void refusedGradesKeepTheRowInEdit()
    {
        QFETCH(int, tip);
        QFETCH(QString, course);
        QFETCH(QString, column);
        QFETCH(QVariant, score);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        auto w = openForm(tip);
        load(*w, course, 2024);
        // Drops the messages shown while loading, such as the lock message, so only the refusal is
        // compared.
        dialogs->clear();
        const auto loaded = gradetest::registrations();
        QVERIFY(w->Drs->setField(column, score));
        // post returns false and the row stays in Edit with the value still in it, while nothing
        // reaches the database.
        QVERIFY(!w->Drs->post());
        QCOMPARE(dialogs->texts(), QStringList { message });
        QCOMPARE(w->Drs->state(), data::DataSet::Edit);
        QCOMPARE(gradetest::changedKeys(loaded, gradetest::registrations()), QStringList());
    }
};

QTEST_MAIN(tst_TekDers)
#include "tst_tekders.moc"
