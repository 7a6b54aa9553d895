/*
 * Prints Dized's three lists and its grade-status documents from a database filled with the
 * longest values their columns allow, then checks that every text on every page stays inside its
 * box. initTestCase loads the fit fixture script and adds an instructor, a title and a head of
 * department of full length for department 4501. It then opens the shared Oturum and writes the
 * three built-in layouts into the temporary working directory. Both tests drive the real windows,
 * collect the resulting page models and pass each one through check. The Oturum is opened once,
 * used by every test, and its sec and panel members are released in cleanupTestCase.
 */
#include "DataSet.h"
#include "Dialogs.h"
#include "DizedTestSupport.h"
#include "FitCheck.h"
#include "SourcePath.h"
#include "Template.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "bolNotBel01.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dized;
using namespace dizedtest;
using testsupport::TestDb;

// Dized's lists and its grade-status document printed for the longest values their columns
// allow (StudentDesk's fit fixture: names of 40 and 30 letters, 60-letter departments, 50-letter
// course names, scores of 100), with an instructor, a title and a head of department as long as
// theirs may be: every text inside its box, over no other text, on the paper.
class tst_DizedFit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Opened by ac() in initTestCase once the data is in place. Every test takes its session and
    // security from here.
    Oturum m_oturum;

    // Fails the current test unless the model rendered without an error and has at least one page.
    // report::fitProblems must also find nothing beyond the listed pair. Each problem is printed
    // with qWarning before the count is checked, so a failing run shows all of them rather than
    // only their number.
    static void check(const report::PageModel &m)
    {
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QVERIFY(!m.pages.isEmpty());
        // The one pair handed to fitProblems as an expected overlap, so these two items lying over
        // each other is not reported.
        const QList<report::OverlapPair> deliberate = {
            {QStringLiteral("ppDBText27"), QStringLiteral("ppLabel303")},
        };
        const QStringList problems = report::fitProblems(m, deliberate);
        for (const QString &problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems").arg(problems.size())));
    }

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the user's real locations. The working
        // directory moves into m_dir because the layout files below are written with relative
        // names.
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        QFile fixture(testsupport::sourcePath(QStringLiteral("tests/studentdesk/documents/fit_fixture.sql")));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // The fixture script is run whole. Its rows carry the names, departments, course names and
        // scores described above.
        QVERIFY(TestDb::exec(QString::fromUtf8(fixture.readAll())));
        // Runs as belvokogr. It adds title 98 and staff row 9898989898 with fields filled to their
        // length, and gives department 4501 a full-length head. Every course of 4501 gets section
        // 1 with that instructor and gn_ao and gn_ss at 100, plus the kullanicifak row (1, 4501).
        // ON CONFLICT and the following UPDATE make sections that already exist end up with the
        // same instructor and figures.
        QVERIFY(TestDb::exec(QStringLiteral(
            "SET ROLE belvokogr;"
            "INSERT INTO perbelvok.unvan (unvanno, unvanadi)"
            "  VALUES (98, 'Öğretim Görevlisi Doktor (Misafir Öğretim Üyesi) v')"
            "  ON CONFLICT (unvanno) DO UPDATE SET unvanadi = EXCLUDED.unvanadi;"
            "INSERT INTO perbelvok.personel (sicil, ad, soyad, unvanno, akademik_idari)"
            "  VALUES ('9898989898', 'MUHAMMED MUSTAFA KEMAL ABDURRA', 'KARAMUSTAFAPAŞAOĞLU GÜLŞENOĞLU', 98, 1);"
            "UPDATE belvokogr.zirud SET bolumbaskani = 'Prof. Dr. Abdurrahman ŞÜKRÜOĞ' WHERE bolumsirano = 4501;"
            "INSERT INTO belvokogr.sube (dersno, yil, subeno, kilit, maxkisi, birsube, sicilno, gn_ao, gn_ss)"
            "  SELECT dersno, yil, 1, 0, 0, 0, '9898989898', 100, 100 FROM belvokogr.tders"
            "   WHERE bolumsirano = 4501 ON CONFLICT DO NOTHING;"
            "UPDATE belvokogr.sube SET sicilno = '9898989898', gn_ao = 100, gn_ss = 100"
            " WHERE dersno IN (SELECT dersno FROM belvokogr.tders WHERE bolumsirano = 4501);"
            "INSERT INTO belvokogr.kullanicifak VALUES (1, 4501) ON CONFLICT DO NOTHING;"
            "RESET ROLE")));
        // The session opens only after the extra rows exist, so every window opened from it reads
        // them.
        QVERIFY(m_oturum.ac());
        // Each built-in layout is written under the file name its window loads. The names are
        // relative, so the files land in the temporary directory.
        for (const auto &[b, f] : {std::pair{"liste1.xml", "Liste1.rtm"},
                                   std::pair{"dersliste1.xml", "DersListe1.rtm"},
                                   std::pair{"liste2.xml", "liste2.rtm"}}) {
            QFile file{QString::fromLatin1(f)};
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(report::builtInLayout(QLatin1String(b)));
        }
    }

    void cleanupTestCase()
    {
        m_oturum.sec.reset();
        m_oturum.panel.reset();
    }

    // Three student numbers from the fixture, each row named for the kind of record that student
    // brings onto the document.
    void gradeStatusDocuments_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::newRow("letters, exemptions, failed summer courses") << "2045019991";
        QTest::newRow("minor programme") << "6045019992";
        QTest::newRow("Zarem") << "2112019994";
    }
    // Builds one student's document through TBolNotBel's Belge without showing the window, then
    // checks that item ppDBText502 carries the student number before the fit check. Any dialog
    // listed in dialogs->shown fails the test, with the dialog texts joined by '|' in the message.
    void gradeStatusDocuments()
    {
        QFETCH(QString, ogrno);
        ui::ScriptedDialogsScope dialogs;
        TBolNotBel w;
        w.setSession(m_oturum.session());
        QVERIFY(w.Belge.hazirla(ogrno));
        const report::PageModel m = w.Belge.sayfalar();
        QVERIFY(metinler(m, "ppDBText502").contains(ogrno));
        check(m);
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
    }

    // Drives the three list windows the way a clerk would. TForm3 takes department 4501, TForm4
    // takes course 4510101, section 1, 2017, and TForm5 takes department 4501 for 2017.
    // SpeedButton3 reads the rows and B2 prints. Cikti keeps the previews in the order they were
    // made, so index 0 is the student list, 1 the course list and 2 the success rates.
    void lists()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        TForm3 f3;
        f3.Bol->setSession(m_oturum.session());
        f3.OGR->setSession(m_oturum.session());
        f3.Sc->setSecurity(m_oturum.sec.get());
        f3.show();
        QVERIFY(f3.Bol->locate("BOLUMSIRANO", 4501));
        f3.findChild<QToolButton *>("B2")->click();

        TForm4 f4;
        f4.Der->setSession(m_oturum.session());
        f4.OGR->setSession(m_oturum.session());
        f4.Sc->setSecurity(m_oturum.sec.get());
        f4.show();
        f4.findChild<QLineEdit *>("Dn")->setText("4510101");
        f4.findChild<QSpinBox *>("Sb")->setValue(1);
        f4.findChild<QSpinBox *>("Yl")->setValue(2017);
        f4.findChild<QToolButton *>("SpeedButton3")->click();
        f4.findChild<QToolButton *>("B2")->click();

        TForm5 f5;
        f5.Der->setSession(m_oturum.session());
        f5.Bol->setSession(m_oturum.session());
        f5.Sc->setSecurity(m_oturum.sec.get());
        f5.show();
        QVERIFY(f5.Bol->locate("BOLUMSIRANO", 4501));
        f5.findChild<QSpinBox *>("YLL")->setValue(2017);
        f5.findChild<QToolButton *>("SpeedButton3")->click();
        f5.findChild<QToolButton *>("B2")->click();

        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        // One preview per window. The three checks below look for text in each list's data item,
        // so a list that printed no rows fails here and not only in the fit check.
        QCOMPARE(cikti.onizlenen.size(), 3);
        QVERIFY(!metinler(cikti.onizlenen.at(0), "ppDBText4").isEmpty());
        QVERIFY(!metinler(cikti.onizlenen.at(1), "ppDBText22").isEmpty());
        QVERIFY(!metinler(cikti.onizlenen.at(2), "ppDBText13").isEmpty());
        for (const report::PageModel &m : std::as_const(cikti.onizlenen))
            check(m);
    }
};

QTEST_MAIN(tst_DizedFit)
#include "tst_dizedfit.moc"
