#include "DataSet.h"
#include "Dialogs.h"
#include "DizedTestSupport.h"
#include "bolNotBel01.h"

#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dized;
using namespace dizedtest;
using testsupport::TestDb;

// Department 188 lists its thirteen active students 2403880001-03, 05-14 (04 is archived);
// 2403880001 has an exemption of each kind (4, 9, 10), a whole-year, an autumn and a spring
// course; 2403880013 has exemptions only; 2403880014 no course at all.
class tst_BolNotBel : public QObject
{
    Q_OBJECT

    Oturum m_oturum;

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

    static QStringList numbers(const QVector<report::PageModel> &models)
    {
        QStringList n;
        for (const report::PageModel &m : models)
            n.append(metinler(m, QStringLiteral("ppDBText502")).value(0));
        return n;
    }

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
        Cikti cikti;
        if (!w.Ogrler->locate(QStringLiteral("OGRNO"), ogrno) || !w.Yazdir() || cikti.onizlenen.size() != 1)
            return report::PageModel();
        return cikti.onizlenen.first();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(m_oturum.ac());
    }

    void cleanup()
    {
        m_oturum = Oturum();
    }

    void listsTheActiveStudentsOfTheDepartment()
    {
        auto w = openForm(188);
        QVERIFY(w);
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
        w->PrinterDialog()->trigger();
        QVERIFY(w->PrinterDialog()->isChecked());
    }

    void bulkRunFromTheSelectedStudent()
    {
        ui::ScriptedDialogsScope dialogs;
        Cikti cikti;
        auto w = openForm(188);
        QVERIFY(w);
        QVERIFY(w->Ogrler->setCurrentRow(4)); // the fifth: 2403880006
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(numbers(cikti.onizlenen), students(6, 14));
        QVERIFY(dialogs->shown.isEmpty());
        // The list stays on its last row; nothing is logged.
        QCOMPARE(w->Ogrler->text(QStringLiteral("OGRNO")), QStringLiteral("2403880014"));
        QCOMPARE(w->findChild<QLabel *>("Label2")->text(), QStringLiteral("13 / 13"));
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.alinanbelge")).toInt(), 0);
    }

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
        w->EkranaYazdir()->trigger(); // off: the printer
        QVERIFY(w->Ogrler->setCurrentRow(11));
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(numbers(cikti.basilan), students(13, 14));
        QCOMPARE(cikti.diyalog, QVector<bool>({false, false}));
        QVERIFY(cikti.onizlenen.isEmpty());
        w->PrinterDialog()->trigger();
        QVERIFY(w->Ogrler->setCurrentRow(12));
        w->findChild<QToolButton *>("B2")->click();
        QCOMPARE(cikti.diyalog.last(), true);

        // The print dialog cancelled at the second student: the run stops there, the list on him.
        cikti.basilan.clear();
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
        QVERIFY(TestDb::exec(QStringLiteral("ALTER TABLE belvokogr.universite RENAME TO universite_yok")));
        w->findChild<QToolButton *>("B2")->click();
        QVERIFY(cikti.onizlenen.isEmpty());
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.first().kind, QStringLiteral("error"));
        QCOMPARE(w->Ogrler->currentRow(), 2);
    }

    void lettersExemptionsAndTerms()
    {
        auto w = openForm(188);
        QVERIFY(w);
        w->Belge.Rep3.printDate = QDateTime(QDate(2025, 2, 3), QTime(14, 5));
        const report::PageModel m = document(*w, QStringLiteral("2403880001"));
        QCOMPARE(m.pages.size(), 1);
        // Exemptions of status 4, 9 and 10 under one heading, first.
        QCOMPARE(metinler(m, "ppDBText507"), QStringList{"MUAF DERSLER"});
        const QStringList courses = metinler(m, "ppDBText509");
        QCOMPARE(courses.mid(0, 3), (QStringList{"0388101", "0388103", "0388104"}));
        // A whole-year course has no term word; its footer shows the autumn's figures.
        const QStringList terms = metinler(m, "ppDBText508");
        QCOMPARE(terms.mid(0, 3), (QStringList{"2023-2024  Dönemi", "2023-2024 Güz Dönemi",
                                               "2023-2024 Bahar Dönemi"}));
        const QStringList credits = metinler(m, "ppDBText520");
        QCOMPARE(credits.mid(0, 2), (QStringList{"6,0", "6,0"}));
        QCOMPARE(metinler(m, "Ort").mid(0, 2), (QStringList{"1,00", "1,00"}));
        // Letters: the column, both headings, averages on the 4-point scale; ECTS credits.
        QVERIFY(var(m, "HARFTEXT"));
        QVERIFY(var(m, "HarfText2"));
        QVERIFY(var(m, "HarfText1"));
        QVERIFY(metinler(m, "HARFTEXT").contains("CC"));
        QVERIFY(metinler(m, "ppDBText43").contains("6,0"));
        QCOMPARE(metinler(m, "ppLabel68"), QStringList{"Bölümü"});
        QVERIFY(var(m, "ppDBText27"));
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
        QCOMPARE(metinler(document(*w, "2055010001"), "ppLabel68"), QStringList{"Bölümü"});

        w->Bol->locate(QStringLiteral("BOLUMSIRANO"), 121);
        const report::PageModel zarem = document(*w, QStringLiteral("2112010001"));
        QCOMPARE(metinler(zarem, "ppLabel303"), QStringList{"ZAREM TEKNİK ÜNİVERSİTESİ"});
        QVERIFY(!var(zarem, "ppDBText27"));
        QVERIFY(!var(zarem, "ppDBImage2"));
        QVERIFY(var(zarem, "ppImage2"));
    }
};

QTEST_MAIN(tst_BolNotBel)
#include "tst_bolnotbel.moc"
