#include "Dialogs.h"
#include "PageModel.h"
#include "Session.h"
#include "TestDb.h"
#include "main.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testsupport::TestDb;

namespace {

QStringList column(const QString &sql)
{
    QStringList values;
    QSqlQuery q(TestDb::admin());
    if (!q.exec(sql))
        return {QStringLiteral("<%1>").arg(q.lastError().text())};
    while (q.next())
        values.append(q.value(0).toString());
    return values;
}

} // namespace

// The demo data that `./belvok run` loads (a clone of the database tests/db/demo_db.sh loads
// beside the test template): every document prints whole from it.
class tst_DemoData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
    }

    void everyCourseHasItsEnglishName()
    {
        QCOMPARE(column("SELECT concat(dersno, '/', yil, ' ', adi) FROM belvokogr.tders"
                        " WHERE coalesce(btrim(name), '') = '' ORDER BY 1"),
                 QStringList());
    }

    // Every registration has its course and, in a section below 90 (summer school needs none),
    // the section's row; every section has its course: none of the programs makes one without.
    void everyRegistrationHasItsSection()
    {
        QCOMPARE(column("SELECT concat(k.ogrno, ' ', k.dersno, '/', k.yil, '/', k.subeno)"
                        "  FROM belvokogr.tderskaydi k"
                        " WHERE NOT EXISTS (SELECT 1 FROM belvokogr.tders f WHERE f.dersno = k.dersno AND f.yil = k.yil)"
                        "    OR (coalesce(k.subeno, 0) < 90"
                        "        AND NOT EXISTS (SELECT 1 FROM belvokogr.sube s WHERE s.dersno = k.dersno"
                        "                           AND s.yil = k.yil AND s.subeno = k.subeno))"
                        " ORDER BY 1"),
                 QStringList());
        QCOMPARE(column("SELECT concat(s.dersno, '/', s.yil, '/', s.subeno) FROM belvokogr.sube s"
                        " WHERE NOT EXISTS (SELECT 1 FROM belvokogr.tders f WHERE f.dersno = s.dersno AND f.yil = s.yil)"
                        " ORDER BY 1"),
                 QStringList());
    }

    // A graduate: a student who graduated or holds a diploma row. His averages over the whole
    // study on both scales (Dazevud's print list shows the first), and a graduate's over his
    // archived registrations (the graduation transcript's).
    void everyGraduateHasHisAverages()
    {
        QCOMPARE(column("SELECT o.ogrno FROM belvokogr.togrenci o"
                        " WHERE (o.dstat = 2 OR o.ogrno IN (SELECT ogrno FROM belvokogr.dazevud))"
                        "   AND (ogrpack.donemortalama(o.ogrno, 0, 14) = 0"
                        "        OR ogrpack.donemortnot(o.ogrno, 0, 14) = 0"
                        "        OR (o.dstat = 2 AND ogrpack.donemortalama_arsiv(o.ogrno, 0, 0) = 0))"
                        " ORDER BY 1"),
                 QStringList());
    }

    // Section 4.3 of every supplement the demo can print (undergraduates with a diploma row,
    // graduate-school students): a title for every course listed.
    void supplementsNameEveryCourse()
    {
        ui::ScriptedDialogsScope dialogs;
        annexer::TForm1 f;
        QVERIFY(TestDb::logonOwner(*f.OracleSession1()));
        const QStringList students = column("SELECT ogrno FROM belvokogr.dazevud"
                                            " UNION SELECT ogrno FROM enstitu.eogrenci ORDER BY 1");
        QVERIFY(students.size() >= 40);
        QStringList problems;
        for (const QString &ogrno : students) {
            QCOMPARE(f.hazirla(ogrno, annexer::TForm1::Yol::Tekli), annexer::TForm1::Sonuc::Hazir);
            const report::PageModel m = f.sayfalar();
            QVERIFY2(m.error.isEmpty(), qPrintable(ogrno + QStringLiteral(": ") + m.error));
            int courses = 0, untitled = 0;
            for (const report::Page &p : m.pages)
                for (const report::PageItem *i : p.findAll(QStringLiteral("DersAdi"))) {
                    ++courses;
                    untitled += i->text.trimmed().isEmpty() ? 1 : 0;
                }
            if (courses == 0)
                problems.append(ogrno + QStringLiteral(": no course"));
            if (untitled > 0)
                problems.append(QStringLiteral("%1: %2 of %3 courses without a title")
                                    .arg(ogrno).arg(untitled).arg(courses));
        }
        QCOMPARE(problems, QStringList());
    }
};

QTEST_MAIN(tst_DemoData)
#include "tst_demodata.moc"
