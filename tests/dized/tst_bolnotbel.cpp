/*
 * Tests the bulk grade-status document window TBolNotBel against a test database that is created
 * anew for each test. Before each test `init` builds the database and logs the fixture
 * administrator on; `cleanup` then drops that logon. Each test opens the window on a department
 * through `openForm` and clicks its buttons: B2 runs the print from the current student and
 * SpeedButton2 closes the window. The checks cover what a `Cikti` captured from the preview and
 * print handlers, the dialogs a `ScriptedDialogsScope` recorded, and the row the student list ends
 * on.
 */
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "DizedTestSupport.h"
#include "DocumentFault.h"
#include "bolNotBel01.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dized;
using namespace dizedtest;
using testsupport::DocumentFault;
using testsupport::TestDb;

// Department 188 lists its thirteen active students 2403880001-03, 05-14 (04 is archived);
// 2403880001 has an exemption of each kind (4, 9, 10), a whole-year, an autumn and a spring
// course; 2403880013 has exemptions only; 2403880014 no course at all.
class tst_BolNotBel : public QObject
{
    Q_OBJECT

    Oturum m_oturum;

    // The session and security are set before `show`, and `show` comes before `locate`, because
    // each showing reads the department picker again. A null return means the department is not in
    // the picker, so the caller's QVERIFY fails.
    std::unique_ptr<TBolNotBel> openForm(int bolum)
    {
        auto w = std::make_unique<TBolNotBel>();
        w->setSession(m_oturum.session());
        w->Sc->setSecurity(m_oturum.sec.get());
        w->show();
        if (!w->Bol->locate(QStringLiteral("BOLUMSIRANO"), bolum))
            return nullptr;
        return w;
    }

    // Takes the first ppDBText502 text of each captured document, which is the student number. A
    // document without that item gives an empty string in its place, so the list comparison fails.
    static QStringList numbers(const QVector<report::PageModel> &models)
    {
        QStringList n;
        for (const report::PageModel &m : models)
            n.append(metinler(m, QStringLiteral("ppDBText502")).value(0));
        return n;
    }

    // Student 04 is archived and never listed, so it is skipped. The number is padded to two
    // digits: 6 gives "2403880006". students(1, 14) therefore yields 13 numbers and students(12,
    // 12) yields one.
    static QStringList students(int from, int to)
    {
        QStringList n;
        for (int i = from; i <= to; ++i) {
            if (i != 4)
                n.append(QStringLiteral("24038800%1").arg(i, 2, 10, QLatin1Char('0')));
        }
        return n;
    }

    // One student's document as the window prints it.
    report::PageModel document(TBolNotBel &w, const QString &ogrno)
    {
        // The local `Cikti` captures only this one print, and its destructor clears the handlers
        // on return. Checking for exactly one preview keeps `first()` from being called on an
        // empty vector and rejects runs that previewed more than once.
        Cikti cikti;
        if (!w.Ogrler->locate(QStringLiteral("OGRNO"), ogrno) || !w.Yazdir() || cikti.onizlenen.size() != 1)
            return report::PageModel();
        return cikti.onizlenen.first();
    }

private slots:
    void initTestCase()
    {
        // Standard paths resolve to test-mode locations for the whole run.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // An empty result from `create` means no database was built. `ac` has to run after it
        // because it inserts the administrator's department rights into the new database.
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(m_oturum.ac());
    }

    void cleanup()
    {
        // Assigning a fresh `Oturum` destroys the old panel and security objects, so the next
        // `init` logs on from scratch.
        m_oturum = Oturum();
    }

    void listsTheActiveStudentsOfTheDepartment()
    {
        auto w = openForm(188);
        QVERIFY(w);
        // The defaults are row 1 of 13, a pause every 10 documents, screen output on and the print
        // dialog off.
        QCOMPARE(w->windowTitle(), QStringLiteral("Toplu Not Durum Belgesi Yazdırma"));
        QStringList listed;
        for (int i = 0; i < w->Ogrler->recordCount(); ++i)
            listed.append(w->Ogrler->value(i, QStringLiteral("OGRNO")).toString());
        QCOMPARE(listed, students(1, 14));
        QCOMPARE(w->Ogrler->value(0, QStringLiteral("ADI")).toString(), QStringLiteral("ARDA ÖNER"));
        QCOMPARE(w->findChild<QLabel *>("Label2")->text(), QStringLiteral("1 / 13"));
        QCOMPARE(w->findChild<QSpinBox *>("Say")->value(), 10);
        QVERIFY(w->EkranaYazdir()->isChecked());
        QVERIFY(!w->PrinterDialog()->isChecked());
        // The pop-up menu's items flip their check marks.
        QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
        // Triggering a checkable action flips it, so the dialog option becomes checked.
        w->PrinterDialog()->trigger();
        QVERIFY(w->PrinterDialog()->isChecked());
    }

    void bulkRunFromTheSelectedStudent()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        auto w = openForm(188);
        QVERIFY(w);
        // Row 4 holds 2403880006 because 04 is missing from the list.
        QVERIFY(w->Ogrler->setCurrentRow(4)); // the fifth: 2403880006
        w->findChild<QToolButton *>("B2")->click();
        // Rows 06 to 14 are 9 documents, which is fewer than the pause count of 10, so no question
        // is asked.
        QCOMPARE(numbers(cikti.onizlenen), students(6, 14));
        QVERIFY(dialogs->shown.isEmpty());
        // The list stays on its last row; nothing is logged.
        QCOMPARE(w->Ogrler->text(QStringLiteral("OGRNO")), QStringLiteral("2403880014"));
        QCOMPARE(w->findChild<QLabel *>("Label2")->text(), QStringLiteral("13 / 13"));
        // A bulk run records nothing in alinanbelge.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.alinanbelge")).toInt(), 0);
    }

    // `say` is the pause interval. With 10 and a No, ten students (01-03, 05-11) print and the run
    // stops on 12. With a Yes the remaining three print without a second question. With 0 the
    // question comes before every student.
    void pauses_data()
    {
        QTest::addColumn<int>("say");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QString>("stoppedOn");
        QTest::newRow("10, No at the first question: the eleventh stays")
            << 10 << QList<bool>{false} << students(1, 11) << QStringLiteral("2403880012");
        QTest::newRow("10, Yes: all, one question")
            << 10 << QList<bool>{true} << students(1, 14) << QStringLiteral("2403880014");
        QTest::newRow("0: asked before each, No at the third")
            << 0 << QList<bool>{true, true, false} << students(1, 2) << QStringLiteral("2403880003");
        QTest::newRow("0, No at once: nothing")
            << 0 << QList<bool>{false} << QStringList() << QStringLiteral("2403880001");
    }
    void pauses()
    {
        QFETCH(int, say);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, printed);
        QFETCH(QString, stoppedOn);
        ui::ScriptedDialogsScope dialogs;
        dialogs->answers = answers;
        // Any question beyond the scripted answers gets No, and the texts check below proves the
        // count of questions matches the answers.
        dialogs->defaultAnswer = false;
        Cikti cikti;
        auto w = openForm(188);
        QVERIFY(w);
        w->findChild<QSpinBox *>("Say")->setValue(say);
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(numbers(cikti.onizlenen), printed);
        QCOMPARE(w->Ogrler->text(QStringLiteral("OGRNO")), stoppedOn);
        QCOMPARE(dialogs->texts(),
                 QStringList(answers.size(), QStringLiteral("Yazdırmaya Devam Etmek İstiyormusunuz?")));
    }

    void printerOrScreen()
    {
        Cikti cikti;
        auto w = openForm(188);
        QVERIFY(w);
        // Row 11 is 2403880013, so the run prints 13 and 14. Neither print asks for a dialog
        // because PrinterDialog is still unchecked.
        w->EkranaYazdir()->trigger(); // off: the printer
        QVERIFY(w->Ogrler->setCurrentRow(11));
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(numbers(cikti.basilan), students(13, 14));
        QCOMPARE(cikti.diyalog, QVector<bool>({false, false}));
        // Each document under a title of its own, which the print dialog proposes as the PDF
        // file's name: a run printed to files keeps every student's.
        QCOMPARE(cikti.basilan.at(0).title, QStringLiteral("Not Durum Belgesi 2403880013"));
        QCOMPARE(cikti.basilan.at(1).title, QStringLiteral("Not Durum Belgesi 2403880014"));
        QVERIFY(cikti.onizlenen.isEmpty());
        // With the dialog option on, the print from row 12 (2403880014) asks for the dialog.
        w->PrinterDialog()->trigger();
        QVERIFY(w->Ogrler->setCurrentRow(12));
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(cikti.diyalog.last(), true);

        // The print dialog cancelled at the second student: the run stops there, the list on him.
        cikti.basilan.clear();
        // The first print succeeds and the next returns false. Starting at row 10 (12), the run
        // prints 12, fails on 13 and stays on row 11.
        cikti.basilabilir = 1;
        QVERIFY(w->Ogrler->setCurrentRow(10));
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(numbers(cikti.basilan), students(12, 12));
        QCOMPARE(w->Ogrler->currentRow(), 11);
    }

    void aDatabaseErrorStopsTheRun()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        auto w = openForm(188);
        QVERIFY(w);
        QVERIFY(w->Ogrler->setCurrentRow(2));
        // Renaming a table the document reads makes its query fail. The run shows one error
        // dialog, previews nothing and leaves the list where it started.
        QVERIFY(TestDb::exec(QStringLiteral("ALTER TABLE belvokogr.universite RENAME TO universite_yok")));
        w->findChild<QToolButton *>("B2")->click();
        QVERIFY(cikti.onizlenen.isEmpty());
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.first().kind, QStringLiteral("error"));
        QCOMPARE(w->Ogrler->currentRow(), 2);
    }

    // The database stops inside student 12's document (its term footer reads his figures): the
    // run prints 9 to 11 and stops on 12, printing nothing of him; the PDFs printed carry each
    // student's figures as the database holds them. Logged on again, the window returns to 12,
    // and the run goes on from him: nobody is printed twice.
    void aFaultStopsTheRunAtThatStudent()
    {
        auto w = openForm(188);
        QVERIFY(w);
        // The run starts at 2403880009.
        QVERIFY(w->Ogrler->locate(QStringLiteral("OGRNO"), QStringLiteral("2403880009")));
        {
            // The session is terminated just before Rep3's YILDONEMX group footer, but only while
            // the document being built is 2403880012's.
            DocumentFault fault(m_oturum.session(), DocumentFault::Kind::Terminate);
            fault.beforeBand(w->Belge.Rep3, report::BandKind::GroupFooter, QStringLiteral("YILDONEMX"),
                             [&w] { return w->Belge.ogrno() == u"2403880012"; });
            w->findChild<QToolButton *>("B2")->click();
            QVERIFY2(fault.failures().isEmpty(), qPrintable(fault.failures()));
            QCOMPARE(numbers(fault.output), students(9, 11));
            QCOMPARE(w->Ogrler->text(QStringLiteral("OGRNO")), QStringLiteral("2403880012"));
            QCOMPARE(fault.pdfs.size(), 3);
            for (int i = 0; i < fault.pdfs.size(); ++i) {
                const QString ogrno = students(9, 11).at(i);
                // The expected general average comes from the database for codes 0 to 14. It is
                // formatted with the Turkish locale to three decimals, so it uses a decimal comma.
                const QString gort = QLocale(QLocale::Turkish).toString(
                    TestDb::scalar(QStringLiteral("SELECT ort FROM ogrpack.ortalamalar('%1', 0, 14)")
                                       .arg(ogrno)).toDouble(), 'f', 3);
                QCOMPARE(metinler(fault.output.at(i), "GOrt"), QStringList{gort});
                const QString pdf = DocumentFault::pdfText(fault.pdfs.at(i));
                // The value must follow the heading after whitespace and be followed by
                // whitespace, so a longer number cannot match. `escape` keeps the text literal.
                const QRegularExpression general(QStringLiteral("GENEL AĞIRLIKLI NOT ORTALAMASI\\s+")
                                                 + QRegularExpression::escape(gort) + QStringLiteral("\\s"));
                // Total credits come from the same range and are formatted to one decimal.
                const QString krd = QLocale(QLocale::Turkish).toString(
                    TestDb::scalar(QStringLiteral("SELECT krd FROM ogrpack.ortalamalartumu('%1')"
                                                  " WHERE d1 = 0 AND d2 = 14").arg(ogrno)).toDouble(), 'f', 1);
                const QRegularExpression credits(QStringLiteral("GENEL KREDİ TOPLAMI\\s+")
                                                 + QRegularExpression::escape(krd) + QStringLiteral("\\s"));
                QVERIFY2(pdf.contains(ogrno) && pdf.contains(general) && pdf.contains(credits),
                         qPrintable(pdf));
            }
            // The window is closed while the termination setup is still in scope.
            w->findChild<QToolButton *>("SpeedButton2")->click();
        }
        QVERIFY(!m_oturum.session()->isConnected());
        // Logging on again reuses the same session object the window holds.
        QVERIFY(TestDb::logon(*m_oturum.session(), QStringLiteral("tyonetici"),
                              shell::MD5Hex13(QStringLiteral("Yonetici.1"))));
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        // Showing the window again returns to 2403880012, the student on which the run stopped.
        w->show();
        QCOMPARE(w->Ogrler->text(QStringLiteral("OGRNO")), QStringLiteral("2403880012"));
        w->findChild<QToolButton *>("B2")->click();
        // Three documents are fewer than the pause count, so no dialog appears.
        QCOMPARE(numbers(cikti.onizlenen), students(12, 14));
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'|')));
    }

    // Every showing reads the picker again and returns to the department and the student that
    // were current, or to the first rows when they are gone; also after a reconnect.
    void reopenKeepsThePickerAndTheList_data()
    {
        // A `bolum` of 0 means the picker is expected to fall back to its first department.
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("bolum");
        QTest::addColumn<QString>("ogrno");
        QTest::newRow("plain reopen") << "" << 189 << "2403890002";
        QTest::newRow("after a reconnect") << "reconnect" << 189 << "2403890002";
        QTest::newRow("the student is gone: the first") << "student gone" << 189 << "2403890001";
        QTest::newRow("the department is gone: the first")
            << "department gone" << 0 << "";
    }
    void reopenKeepsThePickerAndTheList()
    {
        QFETCH(QString, between);
        QFETCH(int, bolum);
        QFETCH(QString, ogrno);
        ui::ScriptedDialogsScope dialogs;
        auto w = openForm(189);
        QVERIFY(w);
        // The picker's first department must differ from 189, so the "department gone" row can
        // tell a fallback from staying put.
        const QVariant first = w->Bol->value(0, QStringLiteral("BOLUMSIRANO"));
        QVERIFY(first.toInt() != 189);
        QVERIFY(w->Ogrler->setCurrentRow(1));
        QCOMPARE(w->Ogrler->text(QStringLiteral("OGRNO")), QStringLiteral("2403890002"));
        w->findChild<QToolButton *>("SpeedButton2")->click();
        QVERIFY(!w->isVisible());
        if (between == u"reconnect") {
            // The connection is lost while the window is closed; the showing that meets it
            // reads nothing, the next one after the logon finds the rows again.
            QSqlQuery q(m_oturum.session()->database());
            // The server process id of the window's connection is read and then ended, cutting the
            // connection.
            QVERIFY(q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next());
            QVERIFY(TestDb::endBackend(q.value(0).toInt()));
            // The query is released before the window shows and queries again.
            q.finish();
            w->show();
            // The showing that meets the lost connection leaves the picker inactive and reports
            // the lost connection once.
            QVERIFY(!w->Bol->isActive());
            QCOMPARE(dialogs->texts(), QStringList{data::connectionLostText()});
            // Closing the window again makes the show after the logon a new showing.
            w->findChild<QToolButton *>("SpeedButton2")->click();
            QCoreApplication::processEvents();
            QVERIFY(TestDb::logon(*m_oturum.session(), QStringLiteral("tyonetici"),
                                  shell::MD5Hex13(QStringLiteral("Yonetici.1"))));
        } else if (between == u"student gone") {
            // Archiving the current student drops him from the list, so it falls back to its first
            // row.
            QVERIFY(TestDb::exec(QStringLiteral(
                "UPDATE belvokogr.togrenci SET arsiv = 1 WHERE ogrno = '2403890002'")));
        } else if (between == u"department gone") {
            // Removing the administrator's right to 189 drops that department from the picker.
            QVERIFY(TestDb::exec(QStringLiteral(
                "DELETE FROM belvokogr.kullanicifak WHERE userno = 1 AND bolumsirano = 189")));
        }
        w->show();
        // A `bolum` of 0 is compared against the first department recorded earlier.
        QCOMPARE(w->Bol->field(QStringLiteral("BOLUMSIRANO")), bolum ? QVariant(bolum) : first);
        if (!ogrno.isEmpty())
            QCOMPARE(w->Ogrler->text(QStringLiteral("OGRNO")), ogrno);
        else
            QCOMPARE(w->Ogrler->currentRow(), w->Ogrler->isEmpty() ? -1 : 0);
        // The grids show the rows the window is on.
        auto *grid = w->findChild<QTableView *>(QStringLiteral("tsDBGrid2"));
        // The student grid's current row must follow the list's current row.
        QCOMPARE(grid->currentIndex().row(), w->Ogrler->currentRow());
    }

    void lettersExemptionsAndTerms()
    {
        auto w = openForm(188);
        QVERIFY(w);
        // A fixed print date makes ppSystemVariable1 predictable: "03.02.2025 14:05".
        w->Belge.Rep3.printDate = QDateTime(QDate(2025, 2, 3), QTime(14, 5));
        const report::PageModel m = document(*w, QStringLiteral("2403880001"));
        QCOMPARE(m.pages.size(), 1);
        // Exemptions of status 4, 9 and 10 under one heading, first.
        QCOMPARE(metinler(m, "ppDBText507"), QStringList{"MUAF DERSLER"});
        const QStringList courses = metinler(m, "ppDBText509");
        // The first three courses listed are the three exemptions.
        QCOMPARE(courses.mid(0, 3), (QStringList{"0388101", "0388103", "0388104"}));
        // A whole-year course has no term word; its footer shows the autumn's figures.
        const QStringList terms = metinler(m, "ppDBText508");
        QCOMPARE(terms.mid(0, 3), (QStringList{"2023-2024  Dönemi", "2023-2024 Güz Dönemi",
                                               "2023-2024 Bahar Dönemi"}));
        const QStringList credits = metinler(m, "ppDBText520");
        // The first two credit and average values come from the whole-year course and the autumn
        // course.
        QCOMPARE(credits.mid(0, 2), (QStringList{"6,0", "6,0"}));
        QCOMPARE(metinler(m, "Ort").mid(0, 2), (QStringList{"1,33", "1,33"}));
        // Letters: the column, both headings, averages on the 4-point scale; ECTS credits.
        QVERIFY(var(m, "HARFTEXT"));
        QVERIFY(var(m, "HarfText2"));
        QVERIFY(var(m, "HarfText1"));
        QVERIFY(metinler(m, "HARFTEXT").contains("BB"));
        // ppDBText43 carries the ECTS credits.
        QVERIFY(metinler(m, "ppDBText43").contains("6,0"));
        QCOMPARE(metinler(m, "ppLabel68"), QStringList{"Bölümü"});
        QVERIFY(var(m, "ppDBText27"));
        // The university name label appears only for the school checked in
        // `zaremAndProgrammeNumbers`.
        QVERIFY(!var(m, "ppLabel303"));
        QCOMPARE(metinler(m, "ppSystemVariable1"), QStringList{"03.02.2025 14:05"});
        // Margins of 6.35 mm.
        QCOMPARE(w->Belge.Rep3.page.left, 6.35);
        const report::PageItem *logo = m.pages.first().find("ppDBImage2");
        QVERIFY(logo);
        QCOMPARE(logo->rect.left(), 6.35);
    }

    void onlyExemptions()
    {
        auto w = openForm(188);
        QVERIFY(w);
        // A student with exemptions only gets the exemption heading but no term headings or term
        // footers, and still gets the general average.
        const report::PageModel m = document(*w, QStringLiteral("2403880013"));
        QCOMPARE(metinler(m, "ppDBText507"), QStringList{"MUAF DERSLER"});
        QVERIFY(metinler(m, "ppDBText508").isEmpty());
        QVERIFY(metinler(m, "ppLabel113").isEmpty());
        QVERIFY(var(m, "GOrt"));
        // Nothing at all: header and general footer only.
        const report::PageModel bos = document(*w, QStringLiteral("2403880014"));
        QCOMPARE(bos.pages.size(), 1);
        QVERIFY(metinler(bos, "ppDBText509").isEmpty());
        QCOMPARE(metinler(bos, "ppDBText502"), QStringList{"2403880014"});
        QVERIFY(var(bos, "GOrt"));
    }

    void scoresKeepTheTermHeadingsHR()
    {
        // Department 189 is graded on scores, so both letter columns are absent and HarfText1
        // reads "HR".
        auto w = openForm(189);
        QVERIFY(w);
        const report::PageModel m = document(*w, QStringLiteral("2403890001"));
        QVERIFY(!var(m, "HARFTEXT"));
        QVERIFY(!var(m, "HarfText2"));
        QCOMPARE(metinler(m, "HarfText1"), QStringList{"HR"});
        // Averages on the 100 scale.
        QCOMPARE(metinler(m, "Ort"), QStringList{"76,00"});
        QCOMPARE(metinler(m, "GOrt"), QStringList{"76,000"});
    }

    void zaremAndProgrammeNumbers()
    {
        // A student of a school whose number gives "Programı" in StudentDesk.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanicifak VALUES (1, 551) ON CONFLICT DO NOTHING")));
        auto w = openForm(551);
        QVERIFY(w);
        // Department 551 still prints "Bölümü".
        QCOMPARE(metinler(document(*w, "2055010001"), "ppLabel68"), QStringList{"Bölümü"});

        // Department 121 is one of the four granted in `ac`.
        w->Bol->locate(QStringLiteral("BOLUMSIRANO"), 121);
        const report::PageModel zarem = document(*w, QStringLiteral("2112010001"));
        // This school's document shows the university name label and the ppImage2 logo in place of
        // ppDBText27 and ppDBImage2.
        QCOMPARE(metinler(zarem, "ppLabel303"), QStringList{"ZAREM TEKNİK ÜNİVERSİTESİ"});
        QVERIFY(!var(zarem, "ppDBText27"));
        QVERIFY(!var(zarem, "ppDBImage2"));
        QVERIFY(var(zarem, "ppImage2"));
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(tst_BolNotBel)
#include "tst_bolnotbel.moc"
