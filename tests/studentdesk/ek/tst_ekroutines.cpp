/*
 * Checks the fee, relative-evaluation, course-department and diploma-copy routines by calling them
 * through data::PackageCaller on a logged-on data::Session, then reading the changed rows back
 * with SQL. init rebuilds the fixture database for every test and logs on as the clerk tmemur.
 * Tests that need more rights either insert rows for that user through grant, or switch to
 * tyonetici through asEvaluator. A procedure's result is the error text captured while it ran,
 * where empty means success. Rows are read through row, kayit and sube, which join several columns
 * into one string so a single comparison checks them all.
 */
#include "Errors.h"
#include "PackageCaller.h"
#include "Session.h"
#include "TestDb.h"

#include <QTest>

using testsupport::TestDb;

// The routines of fees, relative evaluation and the diploma form, called as a clerk calls them
// (through the package caller, with staff rights) on the fixture's rows (db/test/README.md).
class tst_EkRoutines : public QObject
{
    Q_OBJECT

    data::Session m_session;
    // Bound to m_session in init, so every call in a test runs with the rights of whoever is
    // logged on at that moment.
    data::PackageCaller m_pack;

    // Reads the query's single value as text, so every check below compares plain strings.
    static QString row(const QString &sql) { return TestDb::scalar(sql).toString(); }
    static QString kayit(const QString &ogrno, const QString &dersno)
    {
        // concat_ws skips NULL columns, so a record with no T score reads as three fields
        // ("72/4/2" below). A missing record reads as an empty string.
        return row(QStringLiteral("SELECT concat_ws('/', gn, harf, t_skoru, dersdurumkodu) FROM belvokogr.tderskaydi "
                                  "WHERE ogrno = '%1' AND dersno = '%2' AND yil = 2023")
                       .arg(ogrno, dersno));
    }
    static QString sube(const QString &dersno, int subeno)
    {
        // The fields are the flag, the final's mean and deviation, then the make-up's mean and
        // deviation, in that order.
        return row(QStringLiteral("SELECT concat_ws('/', flag, gn_ao, gn_ss, but_ao, but_ss) FROM belvokogr.sube "
                                  "WHERE dersno = '%1' AND yil = 2023 AND subeno = %2")
                       .arg(dersno)
                       .arg(subeno));
    }
    // Gives the clerk (tmemur, user 2) his own StudentDesk rights and more departments: the
    // windows that call these routines need rights his group lacks.
    static bool grant(const char *mask, const char *departments)
    {
        // Both inserts run in one exec, and the result is returned so the caller can QVERIFY it.
        // Unnesting an empty array inserts no department rows, so grant(mask, "") adds rights
        // only.
        return TestDb::exec(QStringLiteral("INSERT INTO belvokogr.kullanicihak VALUES (2, 2, '%1'); "
                                           "INSERT INTO belvokogr.kullanicifak SELECT 2, unnest('{%2}'::integer[])")
                                .arg(QLatin1String(mask), QLatin1String(departments)));
    }
    // Calls a procedure and returns the error text, empty on success.
    QString call(const QString &name, const QVariantList &args)
    {
        // Constructed before the call so that lastText reports the message raised by this call.
        data::ErrorCapture errors;
        m_pack.callProcedure(name, args);
        return errors.lastText();
    }
    // Relative evaluation is called by a clerk who holds it (every right of StudentDesk) and
    // handles the department of its courses, 105.
    void asEvaluator()
    {
        // Written through TestDb before the new logon, so the evaluator's session already sees
        // department 105.
        QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO belvokogr.kullanicifak VALUES (1, 105)")));
        m_session.logoff();
        QVERIFY2(TestDb::logon(m_session, QStringLiteral("tyonetici"), QStringLiteral("2403463b40ee8")),
                 qPrintable(m_session.lastErrorText()));
    }

private slots:
    void init()
    {
        // Logs off first because the previous test may have left the session logged on as
        // tyonetici.
        m_session.logoff();
        // TestDb::create returns an empty value on failure, and every test needs the fresh fixture
        // rows.
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logon(m_session, QStringLiteral("tmemur"), QStringLiteral("9598925bbbaad")),
                 qPrintable(m_session.lastErrorText()));
        // Set again in every test after logon, before any call goes through m_pack.
        m_pack.setSession(&m_session);
    }

    // The fee window's term completion: rights 2, 30, 35 and 56.
    void feeTermCompletion()
    {
        QVERIFY(grant("0080000420000002", ""));
        // With 2, terms 5 and 6 are added after the existing 1-4. The expected rows show they
        // carry term 4's fee code and both credit numbers.
        QCOMPARE(call("BELVOKOGR.OGRPACK.HARCDONEMITAMAMLA", { "2003010001", 2 }), QString());
        QCOMPARE(row("SELECT string_agg(concat_ws(',', donem, harcdurumkodu, harckredino, ogrenimkredino, ogryil), ' ' "
                      "ORDER BY donem) FROM belvokogr.harcdurumu WHERE ogrno = '2003010001' AND donem > 3"),
                 QStringLiteral("4,1,HK-04,KYK-77,2021 5,1,HK-04,KYK-77,2022 6,1,HK-04,KYK-77,2022"));
        // One more term after 1-6 gives term 7, with year 2023.
        QCOMPARE(call("BELVOKOGR.OGRPACK.HARCDONEMITAMAMLA", { "2003010001", 1 }), QString());
        QCOMPARE(row("SELECT concat_ws(',', donem, ogryil) FROM belvokogr.harcdurumu WHERE ogrno = '2003010001' "
                     "ORDER BY donem DESC LIMIT 1"),
                 QStringLiteral("7,2023"));
    }

    void feeTermCompletionRefusals_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("message");
        // A student with no fee terms has nothing to copy, so the routine refuses.
        QTest::newRow("no terms") << "2112010001" << 2
                                  << "Öğrencinin kopyalanacak harç dönemi bulunamadı: 2112010001";
        // Counts below 1 are refused with the same message whatever the student.
        QTest::newRow("zero") << "2003010001" << 0 << "Eklenecek dönem sayısı en az 1 olmalıdır.";
        QTest::newRow("negative") << "2003010001" << -1 << "Eklenecek dönem sayısı en az 1 olmalıdır.";
    }
    void feeTermCompletionRefusals()
    {
        QFETCH(QString, ogrno);
        QFETCH(int, n);
        QFETCH(QString, message);
        QVERIFY(grant("0080000420000002", ""));
        // The whole table is counted, not only this student's rows, so a refusal that wrote any
        // row anywhere would fail the comparison.
        const int before = TestDb::scalar("SELECT count(*) FROM belvokogr.harcdurumu").toInt();
        QCOMPARE(call("BELVOKOGR.OGRPACK.HARCDONEMITAMAMLA", { ogrno, n }), message);
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.harcdurumu").toInt(), before);
    }

    void courseDepartmentAndUser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<int>("expected");
        // DersBolumuBUL takes a course and a year. It returns the course's department, -1 when the
        // course is absent that year, and -2 when the course's department is gone.
        QTest::newRow("course's department") << "BelvokOgr.OgrPack.DersBolumuBUL" << QVariantList { "0305501", 2023 } << 105;
        QTest::newRow("no such course that year") << "BelvokOgr.OgrPack.DersBolumuBUL" << QVariantList { "0305501", 2022 } << -1;
        QTest::newRow("no such course") << "BelvokOgr.OgrPack.DersBolumuBUL" << QVariantList { "9999999", 2023 } << -1;
        QTest::newRow("department gone") << "BelvokOgr.OgrPack.DersBolumuBUL" << QVariantList { "0399501", 2023 } << -2;
        // UserDersKontrol takes a department and a user. It answers 1 only when that user handles
        // the department, including 0 for a user who does not exist.
        QTest::newRow("user's department") << "BelvokOgr.UserPack.UserDersKontrol" << QVariantList { 101, 2 } << 1;
        QTest::newRow("another department") << "BelvokOgr.UserPack.UserDersKontrol" << QVariantList { 102, 2 } << 0;
        QTest::newRow("unknown user") << "BelvokOgr.UserPack.UserDersKontrol" << QVariantList { 101, 999 } << 0;
    }
    void courseDepartmentAndUser()
    {
        QFETCH(QString, name);
        QFETCH(QVariantList, args);
        QFETCH(int, expected);
        bool ok = false;
        QCOMPARE(m_pack.callIntegerFunction(name, args, &ok), expected);
        // ok proves the call itself succeeded, so that 0 or -1 is read as an answer and not as a
        // failure.
        QVERIFY(ok);
    }

    // GN 52, 86, 70, 54 (2303050005 has no final): mean 65.5, sample deviation 15.86.
    void sectionEvaluation()
    {
        // Worked numbers: the mean is 262 / 4 = 65.5. The squared deviations 182.25 + 420.25 +
        // 20.25 + 132.25 = 755, and 755 / 3 = 251.67, whose root is 15.86.
        asEvaluator();
        QCOMPARE(call("BelvokOgr.GenelBDS.BDSUygula", { "0305501", 1, 2023 }), QString());
        // The first pass writes the final's statistics and sets the flag's last two characters to
        // "01".
        QCOMPARE(sube("0305501", 1), QStringLiteral("0000000001/65.50/15.86/-1/-1"));
        // T score 50 + 10 × (52 − 65.5) / 15.86 = 41.49, and the letter and status are written
        // with it.
        QCOMPARE(kayit("2303050001", "0305501"), QStringLiteral("52/6/41.49/2"));
        QCOMPARE(kayit("2303050002", "0305501"), QStringLiteral("86/2/62.93/2"));
        QCOMPARE(kayit("2303050003", "0305501"), QStringLiteral("70/4/52.84/2"));
        QCOMPARE(kayit("2303050004", "0305501"), QStringLiteral("54/6/42.75/2"));
        QCOMPARE(kayit("2303050005", "0305501"), QString()); // no final: untouched
        // The other section of the course is not touched.
        QCOMPARE(sube("0305501", 2), QStringLiteral("ABCDEFGH01/60/10/-1/-1"));

        // "01": the make-up pass (nobody of section 1 has a make-up score), then "11", which
        // may be run again.
        QCOMPARE(call("BelvokOgr.GenelBDS.BDSUygula", { "0305501", 1, 2023 }), QString());
        // The second pass moves the flag from "01" to "11" without changing the final's
        // statistics.
        QCOMPARE(sube("0305501", 1), QStringLiteral("0000000011/65.50/15.86/-1/-1"));
        QCOMPARE(call("BelvokOgr.GenelBDS.BDSUygula", { "0305501", 1, 2023 }), QString());
        // A third pass on "11" keeps the flag and the stored records unchanged.
        QCOMPARE(sube("0305501", 1), QStringLiteral("0000000011/65.50/15.86/-1/-1"));
        QCOMPARE(kayit("2303050002", "0305501"), QStringLiteral("86/2/62.93/2"));
    }

    void makeUpPassKeepsFirstCharacters()
    {
        asEvaluator();
        // One make-up score (GN 62 from the make-up 70): no deviation, T score 50.
        QCOMPARE(call("BelvokOgr.GenelBDS.BDSUygula", { "0305501", 2, 2023 }), QString());
        // The flag's first eight characters stay, and only the last two become "11". With one
        // make-up score the deviation stays -1, and the T score is 50.
        QCOMPARE(sube("0305501", 2), QStringLiteral("ABCDEFGH11/60/10/62.00/-1"));
        QCOMPARE(kayit("2303050006", "0305501"), QStringLiteral("62/4/50/2"));
        QCOMPARE(kayit("2303050007", "0305501"), QStringLiteral("72/4/2")); // no make-up: untouched
    }

    void absoluteAndPassGradeSections()
    {
        asEvaluator();
        // BDSUYGULA 0: letters of GN 52 and 86 by the absolute scale.
        QCOMPARE(call("BelvokOgr.GenelBDS.BDSUygula", { "0305505", 1, 2023 }), QString());
        // With two scores the T scores mirror about 50. The mean is 69 and the deviation is √(2 ×
        // 17²) = 24.04, so 50 − 10 × 17 / 24.04 = 42.93.
        QCOMPARE(kayit("2303050001", "0305505"), QStringLiteral("52/7/42.93/2"));
        QCOMPARE(kayit("2303050002", "0305505"), QStringLiteral("86/2/57.07/2"));
        // A department without letters: the letter is left as written, the status follows its
        // pass grade (BARAJ 60).
        QCOMPARE(call("BelvokOgr.GenelBDS.BDSUygula", { "0302501", 1, 2023 }), QString());
        // Mean 49 and deviation √(2 × 13²) = 18.38 give 50 + 10 × 13 / 18.38 = 57.07. Status 2 for
        // 62 and 3 for 36 follow the pass grade of 60.
        QCOMPARE(kayit("2303050003", "0302501"), QStringLiteral("62/5/57.07/2"));
        QCOMPARE(kayit("2303050004", "0302501"), QStringLiteral("36/9/42.93/3"));
    }

    void refusedStatesChangeNothing()
    {
        asEvaluator();
        const QString before = sube("0305503", 1);
        // A seven-character flag matches no known state, so the routine refuses, and the unchanged
        // sube string shows nothing was written.
        QCOMPARE(call("BelvokOgr.GenelBDS.BDSUygula", { "0305503", 1, 2023 }),
                 QStringLiteral("Şubenin bağıl değerlendirme durumu uygun değil: \"0000000\""));
        QCOMPARE(sube("0305503", 1), before);
        // A section number absent from the fixture is named back in the message, as course / year
        // / section.
        QCOMPARE(call("BelvokOgr.GenelBDS.BDSUygula", { "0305503", 9, 2023 }),
                 QStringLiteral("Şube bulunamadı: 0305503 / 2023 / 9"));
    }

    // On the stored statistics of a "11" section: GN_AO 55, GN_SS 12; BUT_AO 60, BUT_SS 8.
    void studentCorrection()
    {
        asEvaluator();
        // This student's make-up statistics apply: 50 + 10 × (51 − 60) / 8 = 38.75.
        QCOMPARE(call("BelvokOgr.BDSPack.OgrDuzelt", { "0305502", 1, 2023, "2303050001" }), QString());
        QCOMPARE(kayit("2303050001", "0305502"), QStringLiteral("51/6/38.75/2")); // make-up statistics
        QCOMPARE(call("BelvokOgr.BDSPack.OgrDuzelt", { "0305502", 1, 2023, "2303050002" }), QString());
        // The final's statistics apply: 50 + 10 × (77 − 55) / 12 = 68.33.
        QCOMPARE(kayit("2303050002", "0305502"), QStringLiteral("77/1/68.33/2")); // final statistics
        // Corrections read the section's stored statistics and leave them unchanged.
        QCOMPARE(sube("0305502", 1), QStringLiteral("0000000011/55/12/60/8"));
        QCOMPARE(call("BelvokOgr.BDSPack.OgrDuzelt", { "0305502", 1, 2023, "2303050009" }),
                 QStringLiteral("Öğrencinin bu derse kaydı bulunamadı: 2303050009 / 0305502 / 2023"));
    }

    // The diploma information form: rights 2, 30 and 37, the students' departments.
    void diplomaUniversity()
    {
        // The departments 105 and 121 are added so the clerk may handle both students used below.
        QVERIFY(grant("0000001020000002", "105,121"));
        bool ok = false;
        const auto unisor = [&](const char *ogrno) {
            return m_pack.callIntegerFunction("BELVOKOGR.UNISOR", { QString::fromLatin1(ogrno) }, &ok);
        };
        // UNISOR answers 0 before anything is copied for 2303050002, and 1 for 2112010001 in the
        // fixture.
        QCOMPARE(unisor("2303050002"), 0);
        QCOMPARE(unisor("2112010001"), 1);

        // Choice 1 copies the diploma row into dazevud_zrm, after which UNISOR answers 1.
        QCOMPARE(call("BelvokOgr.DIPKOPYA_ZRM", { "2303050002", 1 }), QString());
        QCOMPARE(row("SELECT concat_ws('/', ogrno, diplomano, dogumyeri) FROM belvokogr.dazevud_zrm"),
                 QStringLiteral("2303050002/2025-0305-007/ESKİ YER"));
        QCOMPARE(unisor("2303050002"), 1);
        // Choice 2 writes nothing and leaves the earlier answer of 1 in place.
        QCOMPARE(call("BelvokOgr.DIPKOPYA_ZRM", { "2303050002", 2 }), QString()); // nothing
        QCOMPARE(unisor("2303050002"), 1);
        // Choice 0 deletes the copied row again, and UNISOR returns to 0.
        QCOMPARE(call("BelvokOgr.DIPKOPYA_ZRM", { "2303050002", 0 }), QString());
        QCOMPARE(TestDb::scalar("SELECT count(*) FROM belvokogr.dazevud_zrm").toInt(), 0);
        QCOMPARE(unisor("2303050002"), 0);

        // A second-university number saved for this university answers 0 from then on.
        QCOMPARE(call("BelvokOgr.DIPKOPYA_ZRM", { "2112010001", 0 }), QString());
        QCOMPARE(unisor("2112010001"), 0);
        // Once 0 is saved for this student, choice 1 fails because he has no diploma record to
        // copy.
        QCOMPARE(call("BelvokOgr.DIPKOPYA_ZRM", { "2112010001", 1 }),
                 QStringLiteral("Öğrencinin diploma kaydı bulunamadı: 2112010001"));
        // Choices outside 0 to 2 are refused before anything is written.
        QCOMPARE(call("BelvokOgr.DIPKOPYA_ZRM", { "2303050002", 3 }),
                 QStringLiteral("Üniversite seçimi 0, 1 ya da 2 olmalıdır."));
        // The saved university choice records the clerk who made it.
        QCOMPARE(row("SELECT kullanici FROM belvokogr.dipuniversite WHERE ogrno = '2112010001'"),
                 QStringLiteral("tmemur"));
    }
};

QTEST_GUILESS_MAIN(tst_EkRoutines)
#include "tst_ekroutines.moc"
