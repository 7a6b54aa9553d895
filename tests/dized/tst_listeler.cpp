/*
 * Checks Dized's SQL routines and its three list windows against the test database. TForm3 prints
 * a department's students, TForm4 reads one course section's grades and prints a grade sheet, and
 * TForm5 reads and prints success rates. Before every test, init recreates the database, reopens
 * the shared Oturum and rewrites the three built-in layouts in the temporary directory, so layout
 * edits and inserted rows never reach the next test. cleanup then resets the Oturum's sec and
 * panel members. Windows get the Oturum's session and security the way the main window hands them
 * over, and Cikti collects every preview for comparison, item by item, through metinler.
 */
#include "DataSet.h"
#include "Dialogs.h"
#include "DizedTestSupport.h"
#include "DocumentFault.h"
#include "GridColumns.h"
#include "LayoutEditor.h"
#include "Template.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dized;
using namespace dizedtest;
using testsupport::TestDb;

namespace {

// Every record's value of one field as text, in record order, so a whole column can be compared
// with one QCOMPARE.
QStringList column(const data::DataSet &ds, const QString &name)
{
    QStringList v;
    for (int i = 0; i < ds.recordCount(); ++i)
        v.append(ds.value(i, name).toString());
    return v;
}

// Student numbers of department 188: the prefix 24038800 plus a two-digit suffix, so 5 gives
// 2403880005 and 12 gives 2403880012.
QStringList students188(const QList<int> &numbers)
{
    QStringList n;
    for (int i : numbers)
        n.append(QStringLiteral("24038800%1").arg(i, 2, 10, QLatin1Char('0')));
    return n;
}

// The built-in layouts as the build installs them beside the program.
void installTemplates()
{
    // Each built-in layout is written under the file name its window loads. Truncate overwrites,
    // in full, any file an earlier test edited or cut down.
    for (const auto &[builtIn, file] : {std::pair{"liste1.xml", "Liste1.rtm"},
                                        std::pair{"dersliste1.xml", "DersListe1.rtm"},
                                        std::pair{"liste2.xml", "liste2.rtm"}}) {
        QFile f{QString::fromLatin1(file)};
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(report::builtInLayout(QLatin1String(builtIn)));
    }
}

} // namespace

// Department 188's students, courses and sections, department 149's 2002 rows
// (db/test/README.md).
class tst_Listeler : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Opened in init and partly reset in cleanup, once per test.
    Oturum m_oturum;

    // Opens a list window that has Der and Sc. Bol and OGR get the session only when W declares
    // them, which the requires expressions decide at compile time. Used for TForm4 and TForm5.
    template<typename W>
    std::unique_ptr<W> openForm()
    {
        auto w = std::make_unique<W>();
        if constexpr (requires { w->Bol; })
            w->Bol->setSession(m_oturum.session());
        if constexpr (requires { w->OGR; })
            w->OGR->setSession(m_oturum.session());
        w->Der->setSession(m_oturum.session());
        w->Sc->setSecurity(m_oturum.sec.get());
        w->show();
        return w;
    }

    // Opens TForm3 with the session on Bol and OGR and the security on Sc, then shows it.
    std::unique_ptr<TForm3> form3()
    {
        auto w = std::make_unique<TForm3>();
        w->Bol->setSession(m_oturum.session());
        w->OGR->setSession(m_oturum.session());
        w->Sc->setSecurity(m_oturum.sec.get());
        w->show();
        return w;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Relative layout file names, here and in the windows, resolve inside the temporary
        // directory.
        QDir::setCurrent(m_dir.path());
    }

    void init()
    {
        // A fresh database for each test, so rows inserted by passedStatusesCount and layouts
        // saved by earlier tests are gone.
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(m_oturum.ac());
        installTemplates();
    }

    void cleanup()
    {
        m_oturum.sec.reset();
        m_oturum.panel.reset();
    }

    void routines_data()
    {
        // Each row holds an SQL expression and its expected value. routines wraps it as SELECT
        // (expr)::text, so numbers compare as their digits and booleans as true.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("result");
        QTest::newRow("passed: 2") << "genel.dersgecen('0388101', 2024, 1)" << "5";
        QTest::newRow("failed: 3") << "genel.derskalan('0388101', 2024, 1)" << "1";
        QTest::newRow("total") << "genel.derstoplam('0388101', 2024, 2)" << "6";
        QTest::newRow("exempt 4 counts in neither") << "genel.derstoplam('0388103', 2024, 1)" << "0";
        QTest::newRow("under way counts in neither") << "genel.derstoplam('0388105', 2024, 1)" << "0";
        QTest::newRow("an empty section") << "genel.derstoplam('0388101', 2024, 3)" << "0";
        QTest::newRow("title and name") << "ogrweb.siciladi('201')" << "Prof. Dr. Ahmet AKSOY";
        QTest::newRow("no title: the name") << "ogrweb.siciladi('205')" << "Deniz ZENGİN";
        // An unknown staff number must give NULL, which coalesce maps to '-' so that it can be
        // compared as text.
        QTest::newRow("unknown number") << "coalesce(ogrweb.siciladi('999'), '-')" << "-";
        // Two facts in one boolean: term -1 gives the same credit total as term 1, and that total
        // is 6.
        QTest::newRow("term -1 reads as autumn")
            << "ogrpack.kreditoplam('2403880001', 2024, -1) = ogrpack.kreditoplam('2403880001', 2024, 1)"
               " and ogrpack.kreditoplam('2403880001', 2024, 1) = 6"
            << "true";
    }
    void routines()
    {
        QFETCH(QString, sql);
        QFETCH(QString, result);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT (%1)::text").arg(sql)).toString(), result);
    }

    void passedStatusesCount_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("passed");
        QTest::addColumn<int>("failed");
        // Status codes 2, 11, 12 and 17 count as passed, 3 and 18 as failed, and 1, 4, 9, 10 and
        // 14 as neither.
        for (int s : {2, 11, 12, 17})
            QTest::addRow("passed %d", s) << s << 1 << 0;
        for (int s : {3, 18})
            QTest::addRow("failed %d", s) << s << 0 << 1;
        for (int s : {1, 4, 9, 10, 14})
            QTest::addRow("neither %d", s) << s << 0 << 0;
    }
    void passedStatusesCount()
    {
        QFETCH(int, status);
        QFETCH(int, passed);
        QFETCH(int, failed);
        // Section 3 of 0388101 in 2024 has no registrations (see routines_data), so each count
        // comes from this one row alone, and the total must equal passed plus failed.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, subeno, dersdurumkodu)"
            " VALUES ('2403890001', '0388101', 2024, 3, %1)").arg(status)));
        QCOMPARE(TestDb::scalar("SELECT genel.dersgecen('0388101', 2024, 3)").toInt(), passed);
        QCOMPARE(TestDb::scalar("SELECT genel.derskalan('0388101', 2024, 3)").toInt(), failed);
        QCOMPARE(TestDb::scalar("SELECT genel.derstoplam('0388101', 2024, 3)").toInt(), passed + failed);
    }

    void studentListFilters_data()
    {
        QTest::addColumn<int>("bolum");
        QTest::addColumn<int>("sinif");
        QTest::addColumn<int>("yil");
        QTest::addColumn<QStringList>("listed");
        // -1 means no filter for class or year. Class 0 still filters and matches nobody.
        // Department 0 closes the department set, so no list can be read. Number 4 is absent from
        // every expected list.
        QTest::newRow("no filter") << 188 << -1 << -1
                                   << students188({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        QTest::newRow("class 1") << 188 << 1 << -1 << students188({1, 2, 3, 5, 6, 7});
        QTest::newRow("class 0 is a filter") << 188 << 0 << -1 << QStringList();
        QTest::newRow("registered 2023") << 188 << -1 << 2023 << students188({8, 9, 10, 11, 12, 13, 14});
        QTest::newRow("class 2, registered 2024") << 188 << 2 << 2024 << QStringList();
        QTest::newRow("no department picked") << 0 << -1 << -1 << QStringList();
    }
    void studentListFilters()
    {
        QFETCH(int, bolum);
        QFETCH(int, sinif);
        QFETCH(int, yil);
        QFETCH(QStringList, listed);
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        auto w = form3();
        // locate moves the department set to the chosen department. Closing the set instead leaves
        // no current department at all.
        if (bolum)
            QVERIFY(w->Bol->locate("BOLUMSIRANO", bolum));
        else
            w->Bol->close();
        w->findChild<QSpinBox *>("Dn")->setValue(sinif);
        w->findChild<QSpinBox *>("Yl")->setValue(yil);
        // B2 reads with the filters and then prints, so the data set and the preview's ppDBText3
        // must list the same numbers in the same order, with no dialog.
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(column(*w->OGR, "OGRNO"), listed);
        QCOMPARE(cikti.onizlenen.size(), 1);
        QCOMPARE(metinler(cikti.onizlenen.first(), "ppDBText3"), listed);
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
    }

    // Department 188 with Dn at 2. The header items carry fixed texts, ppDBCalc1 numbers the seven
    // rows 1 to 7, and the first row's name and ppDBText5 value come from the data.
    void studentListPrints()
    {
        Cikti cikti;
        auto w = form3();
        QCOMPARE(w->windowTitle(), QStringLiteral("Form3"));
        const QStringList departments = column(*w->Bol, "BOLUMSIRANO");
        for (const char *d : {"101", "121", "149", "188", "189"})
            QVERIFY(departments.contains(QLatin1String(d)));
        QVERIFY(w->Bol->locate("BOLUMSIRANO", 188));
        w->findChild<QSpinBox *>("Dn")->setValue(2);
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(cikti.onizlenen.size(), 1);
        const report::PageModel &m = cikti.onizlenen.first();
        QCOMPARE(metinler(m, "ppLabel1"), QStringList{"BELVOK ÜNİVERSİTESİ"});
        QCOMPARE(metinler(m, "ppDBText1"), QStringList{"Mühendislik Fakültesi"});
        QCOMPARE(metinler(m, "ppDBText2"), QStringList{"Bilgi Sistemleri Mühendisliği"});
        QCOMPARE(metinler(m, "ppLabel2"), QStringList{"Öğrenci Listesi"});
        QCOMPARE(metinler(m, "ppDBCalc1"), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(metinler(m, "ppDBText4").first(), QStringLiteral("HÜLYA VURAL"));
        QCOMPARE(metinler(m, "ppDBText5").first(), QStringLiteral("2"));
    }

    // SpeedButton1 opens the designer Dsg on the current report. A label edited and saved to
    // Liste1.rtm shows up in the next print, so B2 reads the file on every press.
    void layoutFileDecidesThePrint()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        auto w = form3();
        QVERIFY(w->Bol->locate("BOLUMSIRANO", 188));
        // The designer opens on the report as it stands and saves to the file.
        w->findChild<QToolButton *>("SpeedButton1")->click();
        QVERIFY(w->Dsg->isVisible());
        QCOMPARE(w->Dsg->windowTitle(), QStringLiteral("ReportBuilder[*]"));
        w->Dsg->report().item("ppLabel2")->text = QStringLiteral("Bölüm Öğrencileri");
        QVERIFY(w->Dsg->save());
        w->Dsg->close();
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(metinler(cikti.onizlenen.last(), "ppLabel2"), QStringList{"Bölüm Öğrencileri"});
        // Without the file nothing prints.
        QVERIFY(QFile::remove("Liste1.rtm"));
        w->findChild<QToolButton *>("B2")->click();
        // Still one preview, the one printed before the file was removed, plus exactly one error
        // dialog.
        QCOMPARE(cikti.onizlenen.size(), 1);
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.first().kind, QStringLiteral("error"));
    }

    // Yl starts at 2020. SpeedButton3 reads course 0388101, section 1, 2024: the title goes to
    // DBText1, the six odd-numbered students 1 to 11 to OGR, and sonAlani becomes HRF. Nothing
    // prints until B2. The sheet then shows figures with a decimal comma, the two staff names,
    // rows 1 to 6 and the SON column.
    void gradeSheet()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        auto w = openForm<TForm4>();
        QCOMPARE(w->findChild<QSpinBox *>("Yl")->value(), 2020);
        w->findChild<QLineEdit *>("Dn")->setText("0388101");
        w->findChild<QSpinBox *>("Sb")->setValue(1);
        w->findChild<QSpinBox *>("Yl")->setValue(2024);
        w->findChild<QToolButton *>("SpeedButton3")->click();
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(w->findChild<QLabel *>("DBText1")->text(), QStringLiteral("Algoritmalar"));
        QCOMPARE(column(*w->OGR, "OGRNO"), students188({1, 3, 5, 7, 9, 11}));
        QCOMPARE(w->sonAlani(), QStringLiteral("HRF"));
        QVERIFY(cikti.onizlenen.isEmpty()); // printing is B2's
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(cikti.onizlenen.size(), 1);
        const report::PageModel &m = cikti.onizlenen.first();
        QCOMPARE(metinler(m, "ppLabel1"), QStringList{"DERS LİSTESİ"});
        QCOMPARE(metinler(m, "ppDBText2"), QStringList{"Mühendislik Fakültesi"});
        QCOMPARE(metinler(m, "ppDBText5"), QStringList{"Algoritmalar"});
        QCOMPARE(metinler(m, "ppDBText8"), QStringList{"71,50"});
        QCOMPARE(metinler(m, "ppDBText9"), QStringList{"12,25"});
        QCOMPARE(metinler(m, "ppDBText50"), QStringList{"Prof. Dr. Nazan ORAL"});
        QCOMPARE(metinler(m, "ppDBText51"), QStringList{"Prof. Dr. Ahmet AKSOY"});
        QCOMPARE(metinler(m, "ppDBText20"), QStringList({"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(metinler(m, "ppDBText22").first(), QStringLiteral("ARDA ÖNER"));
        // The final column: letters in a letter department, kept when B2 reloads the file.
        QCOMPARE(metinler(m, "SON"), QStringList({"FD", "AA", "DC", "DD", "CB", "CC"}));
        QCOMPARE(metinler(m, "ppSystemVariable2"), QStringList{"Sayfa 1 / 1"});
    }

    // Course 0389101 is in a department where sonAlani gives GN, so SON prints the figures 76 and
    // 34 instead of letters.
    void gradeSheetOfAScoreDepartment()
    {
        Cikti cikti;
        auto w = openForm<TForm4>();
        w->findChild<QLineEdit *>("Dn")->setText("0389101");
        w->findChild<QSpinBox *>("Sb")->setValue(1);
        w->findChild<QSpinBox *>("Yl")->setValue(2024);
        w->findChild<QToolButton *>("SpeedButton3")->click();
        QCOMPARE(w->sonAlani(), QStringLiteral("GN"));
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(metinler(cikti.onizlenen.first(), "SON"), QStringList({"76", "34"}));
    }

    void sectionNotFound_data()
    {
        // Each row names a section the search cannot find, as its row name says.
        QTest::addColumn<QString>("dersno");
        QTest::addColumn<int>("sube");
        QTest::newRow("no instructor") << "0388101" << 2;
        QTest::newRow("instructor without a title") << "0388101" << 3;
        QTest::newRow("no such section") << "0388101" << 9;
        QTest::newRow("no such course") << "9999999" << 1;
    }
    // Loads a valid section first, with six rows, then searches the failing one. Exactly one
    // message must appear, and the six rows and their DERSNO must stay as they were.
    void sectionNotFound()
    {
        QFETCH(QString, dersno);
        QFETCH(int, sube);
        ui::ScriptedDialogsScope dialogs;
        auto w = openForm<TForm4>();
        w->findChild<QLineEdit *>("Dn")->setText("0388101");
        w->findChild<QSpinBox *>("Sb")->setValue(1);
        w->findChild<QSpinBox *>("Yl")->setValue(2024);
        w->findChild<QToolButton *>("SpeedButton3")->click();
        QCOMPARE(w->OGR->recordCount(), 6);
        w->findChild<QLineEdit *>("Dn")->setText(dersno);
        w->findChild<QSpinBox *>("Sb")->setValue(sube);
        w->findChild<QToolButton *>("SpeedButton3")->click();
        QCOMPARE(dialogs->texts(), QStringList{"Ders Bulunamadı...."});
        // The grade rows stay as they were.
        QCOMPARE(w->OGR->recordCount(), 6);
        QCOMPARE(w->OGR->value(0, "DERSNO").toString(), QStringLiteral("0388101"));
    }

    // A DersListe1.rtm without the SON item is refused in two places. B2 prints nothing and shows
    // one message naming SON, and SpeedButton1 does not open the designer. The second half checks
    // that the designer's save is refused in the same way.
    void gradeSheetTemplateMustHoldSON()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        auto w = openForm<TForm4>();
        w->findChild<QLineEdit *>("Dn")->setText("0388101");
        w->findChild<QSpinBox *>("Sb")->setValue(1);
        w->findChild<QSpinBox *>("Yl")->setValue(2024);
        w->findChild<QToolButton *>("SpeedButton3")->click();
        // Built from the built-in layout, not from w->Rep, so the report the window already loaded
        // is left as it was read.
        report::Report without;
        QString error;
        QVERIFY(report::parseTemplate(report::builtInLayout("dersliste1.xml"), without, &error));
        for (report::Band &b : without.bands)
            b.items.removeIf([](const report::Item &i) { return i.name == u"SON"; });
        QVERIFY(report::saveTemplate(without, "DersListe1.rtm", &error));
        w->findChild<QToolButton *>("B2")->click();
        QVERIFY(cikti.onizlenen.isEmpty());
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY2(dialogs->lastText().contains("SON"), qPrintable(dialogs->lastText()));
        w->findChild<QToolButton *>("SpeedButton1")->click();
        QVERIFY(!w->Dsg->isVisible());

        // Nor does the designer save the file without SON.
        dialogs->clear();
        // Writing w->Rep back restores a file with SON, so the designer opens again.
        QVERIFY(report::saveTemplate(w->Rep, "DersListe1.rtm", &error));
        w->findChild<QToolButton *>("SpeedButton1")->click();
        QVERIFY(w->Dsg->isVisible());
        for (report::Band &b : w->Dsg->report().bands)
            b.items.removeIf([](const report::Item &i) { return i.name == u"SON"; });
        QVERIFY(!w->Dsg->save());
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY2(dialogs->lastText().contains("SON"), qPrintable(dialogs->lastText()));
        // The file must still load with the items TForm4 requires, so the refused save left it
        // unchanged.
        QVERIFY(report::loadTemplate(w->Rep, "DersListe1.rtm", &error, TForm4::gerekenOgeler()));
    }

    // On opening, before any query, Der holds department 149's 2002 rows: one course, 0349101,
    // with TOPLAM 3 and YUZDE 2/3. The grid's delegate shows that YUZDE as 0,67 on the colour
    // tested as money green in tst_listekurallari. Department 188 in 2024 then gives one row per
    // course and section, so 0388101 appears once for each of its sections 1 and 2.
    void successRates()
    {
        Cikti cikti;
        auto w = openForm<TForm5>();
        QCOMPARE(w->findChild<QSpinBox *>("YLL")->value(), 2020);
        // Before the first query: department 149 in 2002 (the course under way left out).
        QCOMPARE(column(*w->Der, "DERSNO"), QStringList{"0349101"});
        QCOMPARE(column(*w->Der, "TOPLAM"), QStringList{"3"});
        QCOMPARE(w->Der->value(0, "YUZDE").toDouble(), 2.0 / 3.0);
        auto *grid = w->findChild<QTableView *>("tsDBGrid2");
        auto *cells = qobject_cast<GridColumns *>(grid->itemDelegate());
        QVERIFY(cells);
        QCOMPARE(cells->text(w->Der->index(0, w->Der->fieldIndex("YUZDE"))), QStringLiteral("0,67"));
        QCOMPARE(cells->colour("YUZDE"), QColor(0xC0, 0xDC, 0xC0));

        QVERIFY(w->Bol->locate("BOLUMSIRANO", 188));
        w->findChild<QSpinBox *>("YLL")->setValue(2024);
        w->findChild<QToolButton *>("SpeedButton3")->click();
        QCOMPARE(column(*w->Der, "DERSNO"), QStringList({"0388100", "0388101", "0388101", "0388102"}));
        QCOMPARE(column(*w->Der, "SUBENO"), QStringList({"1", "1", "2", "1"}));
        QCOMPARE(column(*w->Der, "GECEN"), QStringList({"1", "5", "5", "1"}));
        QCOMPARE(column(*w->Der, "KALAN"), QStringList({"0", "1", "1", "1"}));
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(cikti.onizlenen.size(), 1);
        const report::PageModel &m = cikti.onizlenen.first();
        QCOMPARE(metinler(m, "ppDBText2"), QStringList{"Bilgi Sistemleri Mühendisliği"});
        QCOMPARE(metinler(m, "ppDBText3"), QStringList({"1", "2"})); // the terms
        // Each row's passed share of passed plus failed: 1/1, 5/6, 5/6 and 1/2, printed with two
        // decimals and a comma.
        QCOMPARE(metinler(m, "ppDBText17"), QStringList({"1,00", "0,83", "0,83", "0,50"}));
        // Each term's sums.
        QCOMPARE(metinler(m, "ppDBCalc4"), QStringList({"11", "1"}));
        QCOMPARE(metinler(m, "ppDBCalc5"), QStringList({"2", "1"}));
        QCOMPARE(metinler(m, "ppDBCalc6"), QStringList({"13", "2"}));
    }

    // A list whose rows failed to read prints nothing and says why once, also when the rows
    // were read by an earlier press (the grade sheet's and the success rates' find button).
    void aListThatFailedToReadPrintsNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("student list") << "students";
        QTest::newRow("grade sheet: the grades after the section") << "grades";
        QTest::newRow("success rates") << "rates";
    }
    // Each branch arms the fault before the press that reads rows: now for the students and the
    // rates, and afterOpen on Der for the grades, where OGR must then report a read error. For the
    // grades and the rates, nextAction arms it again before B2, which prints from rows read by the
    // earlier press. The verdict is fault.failures(), printed when it is not empty.
    void aListThatFailedToReadPrintsNothing()
    {
        QFETCH(QString, list);
        testsupport::DocumentFault fault(m_oturum.session(), testsupport::DocumentFault::Kind::Terminate);
        if (list == u"students") {
            auto w = form3();
            QVERIFY(w->Bol->locate(QStringLiteral("BOLUMSIRANO"), 188));
            fault.now();
            w->findChild<QToolButton *>("B2")->click();
        } else if (list == u"grades") {
            auto w = openForm<TForm4>();
            w->findChild<QLineEdit *>("Dn")->setText("0388101");
            w->findChild<QSpinBox *>("Sb")->setValue(1);
            w->findChild<QSpinBox *>("Yl")->setValue(2024);
            fault.afterOpen(*w->Der);
            w->findChild<QToolButton *>("SpeedButton3")->click();
            QVERIFY(!w->OGR->readError().isEmpty());
            fault.nextAction();
            w->findChild<QToolButton *>("B2")->click();
        } else {
            auto w = openForm<TForm5>();
            QVERIFY(w->Bol->locate(QStringLiteral("BOLUMSIRANO"), 188));
            w->findChild<QSpinBox *>("YLL")->setValue(2024);
            fault.now();
            w->findChild<QToolButton *>("SpeedButton3")->click();
            fault.nextAction();
            w->findChild<QToolButton *>("B2")->click();
        }
        QVERIFY2(fault.failures().isEmpty(), qPrintable(fault.failures()));
    }
};

QTEST_MAIN(tst_Listeler)
#include "tst_listeler.moc"
