/*
 * Tests the year-to-year course copy window (TForm2) and the department window (TForm3) against
 * the shared test database. Kopya and Bolum give each window the security and session of an Oturum
 * before showing it. Bolum logs in as a named user, so that user's rights decide which fields and
 * buttons are usable. The copy test must run the check button B2 before the copy button B1, and it
 * deletes the 2024 rows it made. The department tests move through the department records with the
 * bound widgets and check what reaches belvokogr.zirud.
 */
#include "../ZirudTestSupport.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "SecClient.h"
#include "Unit2.h"
#include "Unit3.h"
#include "ZirudRules.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace zirud;
using namespace zirudtest;
using testsupport::TestDb;

namespace {

struct Kopya
{
    Oturum o;
    TForm2 f;
    Kopya()
    {
        f.Sc->setSecurity(&o.sec);
        f.setSession(o.session());
        f.show();
    }
    QToolButton *button(const char *name) { return f.findChild<QToolButton *>(QLatin1String(name)); }
    // Sets the source year box Yl1 and the target year box YL2, which B2 checks and B1 copies
    // between.
    void years(int kaynak, int hedef)
    {
        f.findChild<QSpinBox *>("Yl1")->setValue(kaynak);
        f.findChild<QSpinBox *>("YL2")->setValue(hedef);
    }
};

struct Bolum
{
    Oturum o;
    TForm3 f;
    explicit Bolum(const QString &user) : o(user)
    {
        f.Sc->setSecurity(&o.sec);
        f.setSession(o.session());
        f.show();
    }
    // findChild by object name and widget type; a wrong name or type gives nullptr.
    template<typename T> T *get(const char *name) { return f.findChild<T *>(QLatin1String(name)); }
};

// Counts the tders rows of one department and year; used to see the copy add 12 courses to 2024,
// and a second copy add none.
int courses(int bolum, int yil)
{
    return TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.tders WHERE "
                                         "bolumsirano = %1 AND yil = %2").arg(bolum).arg(yil))
        .toInt();
}

} // namespace

class tst_Kopyabolum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(showDepartment108());
    }

    // B1 starts disabled and is enabled only after B2 finds the target year free of courses. The
    // default years come from kopyaYillari for today's date.
    void testThenCopy()
    {
        ui::ScriptedDialogsScope dialogs;
        Kopya k;
        QCOMPARE(k.f.windowTitle(), QStringLiteral("Form2"));
        const auto years = kopyaYillari(QDate::currentDate());
        QCOMPARE(k.f.findChild<QSpinBox *>("Yl1")->value(), years.first);
        QCOMPARE(k.f.findChild<QSpinBox *>("YL2")->value(), years.second);
        QVERIFY(!k.button("B1")->isEnabled());
        QVERIFY(git(k.f.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108));

        // Both years have courses: only the target's refusal, the copy stays unavailable.
        k.years(2022, 2023);
        // 2023 already has courses, so B2 shows only the target message and B1 stays disabled.
        k.button("B2")->click();
        QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("Hedef Yılda Ders Bulundu.") });
        QVERIFY(!k.button("B1")->isEnabled());

        dialogs->clear();
        k.years(2023, 2024);
        k.button("B2")->click();
        QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("Kopyalama İşlemi Yapılabilir.") });
        QVERIFY(k.button("B1")->isEnabled());
        // Another department needs a new test; coming back too.
        QVERIFY(git(k.f.Bol.get(), QStringLiteral("BOLUMSIRANO"), 101));
        QVERIFY(!k.button("B1")->isEnabled());
        QVERIFY(git(k.f.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108));
        k.button("B2")->click();
        QVERIFY(k.button("B1")->isEnabled());

        dialogs->clear();
        // The copy writes 12 course rows for department 108 into 2024 and reports success once.
        k.button("B1")->click();
        QCOMPARE(dialogs->texts(),
                 QStringList { QStringLiteral("Kopyalama İşlemi Gerçekleştirildi...") });
        QCOMPARE(courses(108, 2024), 12);

        // The copy is made again on a target that has courses now: refused, nothing changes,
        // no success message.
        dialogs->clear();
        k.button("B1")->click();
        QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("Hedef Yılda Ders Bulundu.") });
        QCOMPARE(courses(108, 2024), 12);
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.sube WHERE yil = 2024 AND dersno LIKE '0308%';"
            "DELETE FROM belvokogr.tders WHERE yil = 2024 AND bolumsirano = 108;")));
    }

    // Steps through the first four departments with the first and next buttons, reading
    // DBText1/DBText2 each time. The order is numeric on the first value and then the second, so
    // 3/8 comes before 12/1.
    void departmentsInOrderAndEditing()
    {
        ui::ScriptedDialogsScope dialogs;
        Bolum b(QStringLiteral("tyonetici"));
        QCOMPARE(b.f.windowTitle(), QStringLiteral("Form3"));
        QStringList order;
        b.get<QToolButton>("LMDDBSpeedButton1")->click();
        for (int i = 0; i < 4; ++i) {
            order << b.get<QLineEdit>("DBText1")->text() + QLatin1Char('/')
                    + b.get<QLineEdit>("DBText2")->text();
            b.get<QToolButton>("LMDDBSpeedButton3")->click();
        }
        QCOMPARE(order, (QStringList { "3/1", "3/2", "3/8", "12/1" }));
        QVERIFY(git(b.f.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108));
        QCOMPARE(b.get<QLineEdit>("LMDDBEdit2")->text(), QStringLiteral("Prof. Dr. Nur AYDIN"));
        QCOMPARE(b.get<QDoubleSpinBox>("LMDDBEdit7")->value(), 30.0); // term 1's credits

        // Right 2: the guarded fields and the edit buttons.
        QVERIFY(b.get<QWidget>("LMDDBEdit1")->isEnabled());
        QVERIFY(!b.get<QWidget>("LMDDBSpeedButton6")->isHidden());
        // Selecting all and then typing with keyClicks replaces the old name through key events,
        // as a user would.
        QLineEdit *baskan = b.get<QLineEdit>("LMDDBEdit2");
        baskan->selectAll();
        QTest::keyClicks(baskan, QStringLiteral("Doc. Dr. Ali KARA"));
        b.get<QPlainTextEdit>("DBMemo1")->setPlainText(QStringLiteral("4 yıl, 240 AKTS"));
        // LMDDBSpeedButton6 posts both edits; zirud then holds the new chairman and memo text,
        // joined by "/".
        b.get<QToolButton>("LMDDBSpeedButton6")->click();
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT concat_ws('/', bolumbaskani, psure) FROM "
                                               "belvokogr.zirud WHERE bolumsirano = 108")).toString(),
                 QStringLiteral("Doc. Dr. Ali KARA/4 yıl, 240 AKTS"));

        // A text longer than its column: the box keeps what the column holds, and it is posted.
        b.get<QPlainTextEdit>("DBMemo1")->setPlainText(QString(181, QLatin1Char('a')));
        QCOMPARE(b.get<QPlainTextEdit>("DBMemo1")->toPlainText(), QString(180, QLatin1Char('a')));
        b.get<QToolButton>("LMDDBSpeedButton6")->click();
        // After the post Bol is back in Browse, so the clipped 180-character text was accepted
        // rather than left pending.
        QCOMPARE(b.f.Bol->state(), data::DataSet::Browse);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT length(psure) FROM belvokogr.zirud WHERE "
                                               "bolumsirano = 108")).toInt(), 180);
    }

    // tmemur lacks right 2, so the guarded edits are disabled and the edit and post buttons
    // hidden. Navigation through LMDDBSpeedButton1 still shows. Typing into the read-only memo
    // must leave Bol in Browse.
    void withoutRight2NothingChanges()
    {
        ui::ScriptedDialogsScope dialogs;
        Bolum b(QStringLiteral("tmemur")); // rights 1, 3, 10
        for (const char *name : { "LMDDBEdit1", "LMDDBEdit6", "LMDDBEdit7", "LMDDBEdit19" })
            QVERIFY2(!b.get<QWidget>(name)->isEnabled(), name);
        for (const char *name : { "LMDDBSpeedButton5", "LMDDBSpeedButton6", "LMDDBSpeedButton7" })
            QVERIFY2(b.get<QWidget>(name)->isHidden(), name);
        QVERIFY(!b.get<QWidget>("LMDDBSpeedButton1")->isHidden());
        QVERIFY(b.get<QLineEdit>("DBEdit1")->isReadOnly());
        QVERIFY(b.get<QPlainTextEdit>("DBMemo4")->isReadOnly());
        QVERIFY(!b.get<QCheckBox>("DBCheckBox1")->isEnabled());
        QVERIFY(git(b.f.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108));
        QTest::keyClicks(b.get<QPlainTextEdit>("DBMemo4"), QStringLiteral("x"));
        QCOMPARE(b.f.Bol->state(), data::DataSet::Browse);
    }
};

// Runs the slots in declaration order; testThenCopy removes its 2024 rows before the department
// tests run.
QTEST_MAIN(tst_Kopyabolum)
#include "tst_kopyabolum.moc"
