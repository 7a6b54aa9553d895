#include "NotDurumBelgesi.h"
#include "PageModel.h"
#include "Session.h"
#include "TestDb.h"

#include <QTest>

using namespace documents;
using testsupport::TestDb;

namespace {

QStringList texts(const report::PageModel &m, const QString &name)
{
    QStringList t;
    for (const report::Page &p : m.pages)
        for (const report::PageItem *i : p.findAll(name))
            t.append(i->text);
    return t;
}

// The fonts every printed item of that name is set in, as "size" or "size bold", once each.
QStringList fonts(const report::PageModel &m, const QString &name)
{
    QStringList f;
    for (const report::Page &p : m.pages)
        for (const report::PageItem *i : p.findAll(name)) {
            const report::FontSpec &spec = m.fontSpecs.at(i->font);
            const QString font = QString::number(spec.size) + (spec.bold ? " bold" : "");
            if (!f.contains(font))
                f.append(font);
        }
    return f;
}

} // namespace

// One grade-status document in StudentDesk's and in Dized's variant, for the fixture's
// 2403880001: exemptions of status 4 and 9, a grade a retake superseded (10, 2023), a
// whole-year, an autumn and a spring course of 2024 (db/test/README.md, Dized).
class tst_NotDurumBelgesi : public QObject
{
    Q_OBJECT

    data::Session m_session;

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(TestDb::logonOwner(m_session));
    }

    void variants_data()
    {
        QTest::addColumn<bool>("dized");
        QTest::addColumn<QStringList>("exempt");     // courses under "MUAF DERSLER"
        QTest::addColumn<QStringList>("terms");      // the term headings
        QTest::addColumn<QString>("wholeYearMdon");
        QTest::addColumn<QString>("credit");         // the credit field
        QTest::addColumn<double>("margin");
        QTest::addColumn<QString>("printDate");
        QTest::addColumn<int>("logged");
        // Fonts of the letter (HRF), the status (DERSDURUMKODU) and the faculty (FAKADI).
        QTest::addColumn<QStringList>("printFonts");
        // Dized's first: its copy of the layout leaves StudentDesk's as it is.
        QTest::newRow("Dized")
            << true << QStringList{"0388101", "0388103", "0388104"}
            << QStringList{"2023-2024  Dönemi", "2023-2024 Güz Dönemi", "2023-2024 Bahar Dönemi"}
            << "-1" << "ECTS" << 6.35 << "03.02.2025 14:05" << 0
            << QStringList{"6 bold", "6 bold", "12 bold"};
        QTest::newRow("StudentDesk")
            << false << QStringList{"0388103", "0388104"}
            << QStringList{"2022-2023 Güz Dönemi", "2023-2024 Güz-Bahar Dönemi", "2023-2024 Güz Dönemi",
                           "2023-2024 Bahar Dönemi"}
            << "1" << "KRD" << 10.0 << "03.02.2025" << 1 << QStringList{"6", "6", "10"};
    }
    void variants()
    {
        QFETCH(bool, dized);
        QFETCH(QStringList, exempt);
        QFETCH(QStringList, terms);
        QFETCH(QString, wholeYearMdon);
        QFETCH(QString, credit);
        QFETCH(double, margin);
        QFETCH(QString, printDate);
        QFETCH(int, logged);
        QFETCH(QStringList, printFonts);
        QVERIFY(TestDb::exec("DELETE FROM belvokogr.alinanbelge"));
        NotDurumBelgesi belge(dized ? NotDurumTuru::dized() : NotDurumTuru::studentDesk());
        belge.setSession(&m_session);
        belge.Rep3.printDate = QDateTime(QDate(2025, 2, 3), QTime(14, 5));
        QVERIFY(belge.hazirla(QStringLiteral("2403880001"), 1));
        QVERIFY(belge.OgrNot.locate("DERSNO", "0388100"));
        QCOMPARE(belge.OgrNot.text("MDON"), wholeYearMdon);

        const report::PageModel m = belge.sayfalar();
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        const QStringList courses = texts(m, "ppDBText509");
        QCOMPARE(courses.mid(0, exempt.size()), exempt);
        QCOMPARE(texts(m, "ppDBText508").mid(0, terms.size()), terms);
        QCOMPARE(belge.Rep3.item("ppDBText43")->field, credit);
        QCOMPARE(belge.Rep3.page.left, margin);
        QCOMPARE(texts(m, "ppSystemVariable1"), QStringList{printDate});
        // Whichever way the term is named, its footer prints the autumn's figures for the
        // whole-year course: 6 credits at an average of 1.33.
        QCOMPARE(texts(m, "Ort").value(dized ? 0 : 1), QStringLiteral("1,33"));
        QCOMPARE((QStringList{fonts(m, "HARFTEXT").join('|'), fonts(m, "ppDBText519").join('|'),
                              fonts(m, "ppDBText501").join('|')}),
                 printFonts);

        QVERIFY(belge.kaydet());
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.alinanbelge"
                                " WHERE ogrno = '2403880001' AND belgekodu = '4'").toInt(), logged);
    }

    // A run reads a department's rules once; a student of another department gets his own.
    void runOverDepartments()
    {
        NotDurumBelgesi belge(NotDurumTuru::dized());
        belge.setSession(&m_session);
        belge.topluBaslat();
        for (const auto &[ogrno, letters] : {std::pair{"2403880001", true}, {"2403880002", true},
                                             {"2403890001", false}, {"2403880003", true}}) {
            QVERIFY(belge.hazirla(QLatin1String(ogrno)));
            QCOMPARE(belge.Rep3.item("HARFTEXT")->visible, letters);
            QCOMPARE(belge.OgrNot.variable("TP").toInt(), letters ? 1 : 0);
        }
        belge.topluBitir();
    }
};

QTEST_MAIN(tst_NotDurumBelgesi)
#include "tst_notdurumbelgesi.moc"
