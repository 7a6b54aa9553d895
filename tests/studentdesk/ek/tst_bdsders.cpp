/*
 * Qt Test suite for the TBdsders window, run against a freshly created test database. Each test
 * opens the window for a user with a chosen rights list. It loads a course and section through SB
 * and DKod, then checks widgets, grid editability, the logged server calls and the lock values
 * read back with SQL. init recreates the database and starts logging the Watched routines. Each
 * calls() returns what was logged since the previous call, so open discards the opening calls.
 * cleanup destroys the window before the Sec whose security it was given.
 */
#include "BDS02.h"
#include "BdsGrid.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "EkGrid.h"
#include "EkTestSupport.h"
#include "HavLs.h"
#include "Navigator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using namespace ektest;

namespace {

// Server routines whose invocations logCalls records; calls() reports them as "name(args)"
// strings, for example "dersbolumubul(0305501,2023)".
const QStringList Watched = { "ogrpack.dersbolumubul", "ogrpack.harftip", "ogrpack.notharf",
                              "ogrpack.derskilidi", "ogrpack.subekilidi", "ogrpack.notkilidi",
                              "genelbds.bdsuygula" };
// The two lookups every load issues right after dersbolumubul; finalEvaluatedSection prepends them
// to each row's expected lock calls.
const QStringList Lookups = { "harftip(105)", "notharf(105)" };

} // namespace

// The sections of db/test/74-ogrenci-ek.sql (see tst_bds.cpp); no per-course check of the user
// here, so the accounts need no department.
class tst_Bdsders : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sec> m_sec;
    // Declared after m_sec, so even without cleanup the window is destroyed before the security
    // object it points at.
    std::unique_ptr<TBdsders> m_w;

    // The user gets the given rights and an empty second list. The result of calls() is dropped,
    // so whatever the window logged while showing does not reach the test's first comparison.
    TBdsders &open(const QList<int> &rights)
    {
        m_sec = std::make_unique<Sec>(makeUser(rights, {}));
        m_w = std::make_unique<TBdsders>();
        m_w->Sc->setSecurity(&m_sec->sec);
        m_w->show();
        calls();
        return *m_w;
    }
    // The section goes into SB before the course code, so it is already in place when Return on
    // DKod starts the load.
    void load(const QString &dersno, int subeno)
    {
        m_w->findChild<QSpinBox *>("SB")->setValue(subeno);
        auto *kod = m_w->findChild<QLineEdit *>("DKod");
        kod->setText(dersno);
        QTest::keyClick(kod, Qt::Key_Return);
    }
    template<typename T> T *get(const char *name) { return m_w->findChild<T *>(QLatin1String(name)); }
    // Button text plus " red" or " green" only when ButtonText is exactly pure red or pure green;
    // any other colour adds nothing, e.g. "0 green" or plain "1".
    QString led(const char *name)
    {
        auto *b = get<QToolButton>(name);
        const QColor c = b->palette().color(QPalette::ButtonText);
        return b->text() + (c == QColor(255, 0, 0) ? " red" : c == QColor(0, 255, 0) ? " green" : "");
    }
    // Returns "course/section/grades" for year 2023, with one grade-lock digit per registration in
    // ogrno order. For example, "1/1/11111" means course and section locked and all five
    // registrations locked. concat_ws skips a NULL part, so a section with no registrations yields
    // only two parts.
    QString locks(const QString &dersno, int subeno)
    {
        return text(QStringLiteral("SELECT concat_ws('/', d.kilit, s.kilit, (SELECT string_agg(k.kilit::text, '' ORDER BY k.ogrno) "
                                   "FROM belvokogr.tderskaydi k WHERE k.dersno = s.dersno AND k.yil = s.yil "
                                   "AND k.subeno = s.subeno)) FROM belvokogr.tders d JOIN belvokogr.sube s "
                                   "USING (dersno, yil) WHERE d.dersno = '%1' AND d.yil = 2023 AND s.subeno = %2")
                        .arg(dersno)
                        .arg(subeno));
    }
    // Maps the field name to its column in Der and asks the grid whether that cell of the given
    // row may be edited.
    bool editable(int row, const char *field)
    {
        return m_w->grid()->editable(m_w->Der->index(row, m_w->Der->fieldIndex(field)));
    }

private slots:
    void init()
    {
        // Each test starts from a new database; an empty result from create fails the test.
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(logCalls(Watched));
    }
    void cleanup()
    {
        // The window goes first because it still holds a pointer to m_sec->sec.
        m_w.reset();
        m_sec.reset();
    }

    // Section 1 of 0305501 is loaded with the switch on and grades editable, then the BDS apply
    // button locks everything.
    void notEvaluatedSectionThenBdsUygula()
    {
        ui::ScriptedDialogsScope dialogs;
        open(allRights());
        load("0305501", 1);
        QCOMPARE(dialogs->texts(), QStringList());
        // Loading issues exactly the course lookup and the two lookups, with no lock calls.
        QCOMPARE(calls(), QStringList({ "dersbolumubul(0305501,2023)", "harftip(105)", "notharf(105)" }));
        QVERIFY(m_w->switchOn());
        QVERIFY(get<QToolButton>("BDSBUT")->isEnabled());
        QVERIFY(isGridEditing(get<QTableView>("Gr")));
        QVERIFY(editable(0, "VIZE1") && editable(0, "FINAL1") && !editable(0, "BUT1"));
        QVERIFY(editable(0, "GN") && editable(0, "HARF") && editable(0, "DERSDURUMKODU") && !editable(0, "VZORT"));
        // Row 3's grade is already locked, so only its grade cells are read-only while the other
        // rows stay open.
        QVERIFY(!editable(3, "VIZE1")); // 2303050004's grade is locked
        QCOMPARE(m_w->grid()->background(m_w->Der->index(1, m_w->Der->fieldIndex("GN"))), QColor());
        QCOMPARE(led("DrKlt"), QStringLiteral("0 green"));
        QCOMPARE(led("SbKlt"), QStringLiteral("0 green"));
        QCOMPARE(get<QComboBox>("DBComboBox1")->currentText(), QStringLiteral("BDS Uygula"));
        QCOMPARE(get<QLineEdit>("DBEdit6")->text(), QStringLiteral("4"));
        QCOMPARE(get<QLineEdit>("DBEdit8")->text(), QStringLiteral("Ahmet AKSOY"));

        get<QToolButton>("BDSBUT")->click();
        QCOMPARE(dialogs->texts(), QStringList());
        // notkilidi runs for 0001, 0002, 0003 and 0005 but not 0004, whose grade was already
        // locked. This takes the grades from "00010" to "11111".
        QCOMPARE(calls(), QStringList({ "bdsuygula(0305501,1,2023)", "derskilidi(0305501,2023,1)",
                                        "subekilidi(0305501,2023,1,1)", "notkilidi(0305501,2023,2303050001,1)",
                                        "notkilidi(0305501,2023,2303050002,1)", "notkilidi(0305501,2023,2303050003,1)",
                                        "notkilidi(0305501,2023,2303050005,1)" }));
        QCOMPARE(locks("0305501", 1), QStringLiteral("1/1/11111"));
        // After apply, the section flag read into DBEdit5 has its last digit set.
        QCOMPARE(get<QLineEdit>("DBEdit5")->text(), QStringLiteral("0000000001"));
        QCOMPARE(get<QLineEdit>("DBEdit3")->text(), QStringLiteral("65.5")); // GN_AO
        QCOMPARE(m_w->Der->value(1, "T_SKORU").toDouble(), 62.93);
        QCOMPARE(m_w->Der->value(1, "HRF").toString(), QStringLiteral("BA"));
        // Once applied, the switch, grid editing and the apply button all turn off, and both LEDs
        // show a red 1.
        QVERIFY(!m_w->switchOn());
        QVERIFY(!isGridEditing(get<QTableView>("Gr")));
        QVERIFY(!get<QToolButton>("BDSBUT")->isEnabled());
        QCOMPARE(led("DrKlt"), QStringLiteral("1 red"));
        QCOMPARE(led("SbKlt"), QStringLiteral("1 red"));
    }

    // Rights 49 and 50 but not 51, so K3/K4 stay disabled and apply locks course and section. The
    // grade digits stay as loaded ("00010").
    void withoutRight51GradesStayOpen()
    {
        ui::ScriptedDialogsScope dialogs;
        open({ 2, 49, 50, 60 });
        load("0305501", 1);
        QVERIFY(!get<QAction>("K3")->isEnabled() && !get<QAction>("K4")->isEnabled());
        get<QToolButton>("BDSBUT")->click();
        QCOMPARE(locks("0305501", 1), QStringLiteral("1/1/00010"));
        QVERIFY(!m_w->switchOn()); // the enabling rule after K2
    }

    // Section 2 of 0305501 is final-evaluated. With all rights, loading locks course and section,
    // opens both grades (last argument 0) and shows the course-lock message. Without rights 49-51
    // nothing is changed and the stored "0/0/11" stays.
    void finalEvaluatedSection_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<QStringList>("lockCalls");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("locks");
        QTest::addColumn<QString>("drKlt");
        QTest::newRow("all rights: course and section locked, grades opened")
            << allRights()
            << QStringList { "derskilidi(0305501,2023,1)", "subekilidi(0305501,2023,2,1)",
                             "notkilidi(0305501,2023,2303050006,0)", "notkilidi(0305501,2023,2303050007,0)" }
            << QStringList { "Ders Üzerinde Kilit Bulunmuştur. Ders Üzerinde İşlem Yapamazsınız." } << "1/1/00"
            << "1 red";
        QTest::newRow("no rights 49-51: no lock changes, the locked first row switches off")
            << QList<int> { 2, 60 } << QStringList() << QStringList() << "0/0/11" << "0 green";
    }
    void finalEvaluatedSection()
    {
        QFETCH(QList<int>, rights);
        QFETCH(QStringList, lockCalls);
        QFETCH(QStringList, messages);
        QFETCH(QString, locks);
        QFETCH(QString, drKlt);
        ui::ScriptedDialogsScope dialogs;
        open(rights);
        load("0305501", 2);
        // Any lock calls come after the course lookup and the two lookups.
        QCOMPARE(calls(), QStringList({ "dersbolumubul(0305501,2023)" }) + Lookups + lockCalls);
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(this->locks("0305501", 2), locks);
        QCOMPARE(led("DrKlt"), drKlt);
        // Both rows end with the switch off: one because the course got locked, the other because
        // the first row's grade stays locked.
        QVERIFY(!m_w->switchOn());
        // "01": the make-up exam is entered, the rest is closed.
        QCOMPARE(m_w->grid()->sutunlar, (BdsSutunlar { false, true }));
    }

    void lockedCourseReportedAlone()
    {
        ui::ScriptedDialogsScope dialogs;
        open(allRights());
        load("0305501", 1);
        QCOMPARE(led("SbKlt"), QStringLiteral("0 green"));
        load("0305502", 1); // "11": columns and switch as they were, then the course lock
        QCOMPARE(dialogs->texts(),
                 QStringList { "Ders Üzerinde Kilit Bulunmuştur. Ders Üzerinde İşlem Yapamazsınız." });
        QCOMPARE(led("DrKlt"), QStringLiteral("1 red"));
        QCOMPARE(led("SbKlt"), QStringLiteral("1 green")); // digit shown, colour left as it was
        QCOMPARE(m_w->grid()->sutunlar, (BdsSutunlar { true, false }));
        QVERIFY(!m_w->switchOn());
        QCOMPARE(locks("0305502", 1), QStringLiteral("1/1/11")); // nothing opened here

        // The LED does what K1 does: opens the course, then the section is reported by nobody
        // but the switch stays off (section locked).
        get<QToolButton>("DrKlt")->click();
        // Clicking the course LED opened only the course lock; the section and grade digits are
        // untouched.
        QCOMPARE(locks("0305502", 1), QStringLiteral("0/1/11"));
        QCOMPARE(led("DrKlt"), QStringLiteral("0 green"));
        QVERIFY(!m_w->switchOn());
        // Opening the section lock as well lets the switch come back on.
        get<QToolButton>("SbKlt")->click();
        QVERIFY(m_w->switchOn());
    }

    void otherStatesKeepColumnsAndSwitch()
    {
        ui::ScriptedDialogsScope dialogs;
        open(allRights());
        // The flag gives 0302501 a state the window does not act on, so columns and switch carry
        // over from 0305501 loaded just before.
        QVERIFY(TestDb::exec("UPDATE belvokogr.sube SET flag = '0000000010' WHERE dersno = '0302501'"));
        load("0305501", 1);
        load("0302501", 1);
        QCOMPARE(dialogs->texts(), QStringList());
        QVERIFY(m_w->switchOn());
        QCOMPARE(m_w->grid()->sutunlar, (BdsSutunlar { true, false }));
        // No letters in department 102.
        QVERIFY(get<QTableView>("Gr")->isColumnHidden(m_w->Der->fieldIndex("T_SKORU")));
        QCOMPARE(get<QTableView>("Gr")->x(), 50);

        // A first row whose grade is locked switches off, whatever the other rows are.
        load("0305503", 1);
        // The first row's locked grade decides the switch on its own.
        QVERIFY(!m_w->switchOn());
        QVERIFY(!get<QToolButton>("BDSBUT")->isEnabled());
        QCOMPARE(m_w->grid()->sutunlar, (BdsSutunlar { true, false }));
    }

    // One row grants everything; the other leaves out 49, 50, 51 and 61 to show each control
    // follows its right.
    void rights_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::newRow("all") << allRights();
        QTest::newRow("none of 49-51, 61") << QList<int> { 2, 60 };
    }
    void rights()
    {
        QFETCH(QList<int>, rights);
        open(rights);
        const auto has = [&](int r) { return rights.contains(r); };
        QCOMPARE(get<QToolButton>("DrKlt")->isEnabled(), has(49));
        QCOMPARE(get<QAction>("K1")->isEnabled(), has(49));
        QCOMPARE(get<QToolButton>("SbKlt")->isEnabled(), has(50));
        QCOMPARE(get<QAction>("K2")->isEnabled(), has(50));
        QCOMPARE(get<QAction>("K3")->isEnabled(), has(51));
        QCOMPARE(get<QAction>("K4")->isEnabled(), has(51));
        // These data widgets follow right 61 alone.
        for (const char *name : { "DBNavigator1", "DBNavigator2", "DBComboBox1", "DBEdit1", "DBEdit2", "DBEdit3",
                                  "DBEdit4", "DBEdit5", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBDateEdit4" })
            QVERIFY2(get<QWidget>(name)->isEnabled() == has(61), name);
        // These four date edits stay disabled in both rows, whatever the rights.
        for (const char *name : { "DBDateEdit5", "DBDateEdit6", "DBDateEdit7", "DBDateEdit8" })
            QVERIFY2(!get<QWidget>(name)->isEnabled(), name);
    }

    // SpeedButton1 opens the THavLs pool list. The click returns only when the list is closed, so
    // the checks run from a zero-delay timer inside that list's event loop. They read headings and
    // rows, then close the list with BitBtn1.
    void poolCourses()
    {
        ui::ScriptedDialogsScope dialogs;
        open(allRights());
        QVERIFY(!m_w->havLs()); // created the first time it is opened
        load("0305501", 1);
        QStringList rows, headings;
        THavLs *first = nullptr;
        QTimer::singleShot(0, m_w.get(), [&] {
            first = m_w->havLs();
            QTableView *gr = first->findChild<QTableView *>("DBGrid1");
            for (int v = 0; v < gr->horizontalHeader()->count(); ++v) {
                // logicalIndex maps each visual position to its model column, so headings come out
                // in displayed order and hidden columns are skipped.
                const int c = gr->horizontalHeader()->logicalIndex(v);
                if (!gr->isColumnHidden(c))
                    headings << gr->model()->headerData(c, Qt::Horizontal).toString();
            }
            for (int r = 0; r < first->Der->recordCount(); ++r)
                rows << first->Der->value(r, "DERSNO").toString() + "/" + first->Der->value(r, "SUBENO").toString() + "/"
                        + first->Der->value(r, "KILIT").toString() + first->Der->value(r, "KILIT_1").toString();
            first->findChild<QPushButton *>("BitBtn1")->click();
        });
        get<QToolButton>("SpeedButton1")->click();
        QCOMPARE(headings, QStringList({ "Yıl", "No", "Adı", "F.İlan T.", "Bir.Der", "Sicil", "D.Kil", "Sb.Kil" }));
        // Sorted so the comparison does not depend on the row order the list query returns.
        rows.sort();
        QCOMPARE(rows, QStringList({ "0305501/1/00", "0305501/2/00", "0305502/1/11" }));
        // The second opening is closed with done(0); the same THavLs object must be reused rather
        // than built again.
        QTimer::singleShot(0, m_w.get(), [&] { m_w->havLs()->done(0); });
        get<QToolButton>("SpeedButton1")->click();
        QCOMPARE(m_w->havLs(), first);
    }
};

QTEST_MAIN(tst_Bdsders)
#include "tst_bdsders.moc"
