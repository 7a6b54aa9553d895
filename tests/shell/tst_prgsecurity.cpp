/*
 * Checks TPrgSecurity's start-up against the test database's belvokogr tables for program 90. It
 * covers the user row and the rights read for it, the registration of the program's rights
 * catalogue (the mask row in hak and the lines in hakstr), version rows copied into the user
 * settings, the ftp row, and the refresh timer. Each test configures a TSesControl and a
 * TPrgSecurity the same way, logs on as the clerk and calls Start. Before each test, init clears
 * every row and setting of program 90, seeds two user rows in group 77, and adds a hak row with an
 * empty mask. Dialogs are scripted so their texts can be read, and several tests hold rows or
 * tables from a second session while the clerk starts.
 */
#include "AppControl.h"
#include "Dialogs.h"
#include "Errors.h"
#include "LogonScheme.h"
#include "Query.h"
#include "Security.h"
#include "Session.h"
#include "Settings.h"
#include "TestDb.h"

#include <QStandardPaths>
#include <QTest>

using namespace shell;
using testsupport::TestDb;

namespace {
const int Prg = 90; // a program number of this test only
}

class tst_PrgSecurity : public QObject
{
    Q_OBJECT

    QString m_role;     // the clerk who starts the program
    QString m_memur2;   // a colleague with a user row
    QString m_kayitsiz; // a login without a user row
    // The password shared by all three roles created in initTestCase.
    QString m_password = QStringLiteral("Sec.Test1");

    static QVariant scalar(const QString &sql) { return TestDb::scalar(sql); }

    // After setHakString, Hak() already holds the mask computed from the catalogue, before any
    // logon: catalogueRegisteredOnlyWhenChanged reads 0009 straight after this call.
    void configure(TPrgSecurity &sec, TSesControl &ses, const QStringList &catalogue)
    {
        sec.setSuiteDefaults();
        sec.setPrgName(QStringLiteral("Deneme.Exe"));
        sec.setPrgNumber(Prg);
        sec.setTableOwner(QStringLiteral("BelvokOgr"));
        sec.setSession(&ses);
        sec.setHakString(catalogue);
    }

    // Logs on through TestDb with m_password as created, without the logon hook: the roles here
    // were created with that password itself, not a derived form.
    bool logon(TSesControl &ses) { return TestDb::logon(*ses.Session(), m_role, m_password); }

private slots:
    void initTestCase()
    {
        // Moves QStandardPaths' writable locations to test directories, so the settings Start
        // writes there do not touch the real ones.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!TestDb::create().isEmpty());
        // Three roles: the clerk, a colleague who has a user row (9002), and a login that has no
        // user row at all.
        m_role = TestDb::createRole(QStringLiteral("sec"), m_password);
        QVERIFY(!m_role.isEmpty());
        m_memur2 = TestDb::createRole(QStringLiteral("memur2"), m_password);
        QVERIFY(!m_memur2.isEmpty());
        m_kayitsiz = TestDb::createRole(QStringLiteral("kayitsiz"), m_password);
        QVERIFY(!m_kayitsiz.isEmpty());
    }

    void init()
    {
        // missingUserEndsTheProgram leaves a terminate request behind; without this reset, later
        // tests would see it too.
        resetTerminateRequest();
        auto settings = sys::userSettings();
        // The "90" settings group is where Start copies the version rows, so versionRowsInSettings
        // starts with none.
        settings->remove(QString::number(Prg));
        for (const char *t : { "version", "hak", "hakstr", "ftp", "kullanicihak", "hakgurupdetay" })
            QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.%1 WHERE programid = %2")
                                     .arg(QLatin1String(t))
                                     .arg(Prg)));
        // User rows 9001 (the clerk) and 9002 (the colleague) are seeded in group 77, with names
        // stored in upper case.
        QVERIFY(TestDb::exec(
            QStringLiteral("DELETE FROM belvokogr.kullanici WHERE userno IN (9001, 9002)")));
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanici VALUES (9001, upper('%1'), 77, 'Deneme Kullanıcı'),"
            "(9002, upper('%2'), 77, 'Deneme Meslektaş')")
                                 .arg(m_role, m_memur2)));
        // The mask row starts empty and carries another program name, so any catalogue differs
        // from it and the first Start registers it.
        QVERIFY(TestDb::exec(
            QStringLiteral("INSERT INTO belvokogr.hak VALUES (%1, '0000000000000000', 'Eski.Exe')")
                .arg(Prg)));
    }

    void constructedEmpty()
    {
        // Before anything is configured: a mask of 16 zeros, 64 withheld rights, and the timer not
        // running.
        TPrgSecurity sec;
        QCOMPARE(sec.Hak(), QString(16, '0'));
        QCOMPARE(sec.UserHak(), QString(64, '0'));
        QVERIFY(!sec.refreshTimer().isActive());
    }

    void userRowOverridesGroupRow()
    {
        ui::ScriptedDialogsScope dialogs;
        // Group 77 grants everything, while the user row for 9001 grants only 0005. The user row
        // must win.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.hakgurupdetay VALUES (%1, 77, 'FFFFFFFFFFFFFFFF')")
                                 .arg(Prg)));
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanicihak VALUES (%1, 9001, '0000000000000005')")
                                 .arg(Prg)));
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a", "b", "c" });
        QVERIFY(logon(ses));
        QVERIFY(sec.Start());
        QCOMPARE(sec.UserNo(), 9001);
        QCOMPARE(sec.UserGurupNo(), 77);
        QCOMPARE(sec.UserAdi(), QStringLiteral("Deneme Kullanıcı"));
        // Mask 0005 has bits 0 and 2 set, which means rights 1 and 3: "101" followed by zeros.
        QCOMPARE(sec.UserHak(), QStringLiteral("101") + QString(61, '0'));

        QVERIFY(TestDb::exec(
            QStringLiteral("DELETE FROM belvokogr.kullanicihak WHERE programid = %1").arg(Prg)));
        // LoadUserRights reads the rights again without a Start. With the user row gone, the group
        // row applies and grants all 64.
        sec.LoadUserRights();
        QCOMPARE(sec.UserHak(), QString(64, '1'));

        QVERIFY(TestDb::exec(
            QStringLiteral("DELETE FROM belvokogr.hakgurupdetay WHERE programid = %1").arg(Prg)));
        // With neither row present nothing is granted, and this shows no message and ends nothing.
        sec.LoadUserRights();
        QCOMPARE(sec.UserHak(), QString(64, '0'));
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(!terminateRequested());
    }

    void catalogueRegisteredOnlyWhenChanged()
    {
        ui::ScriptedDialogsScope dialogs;
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a", "-", "", "d" });
        QCOMPARE(sec.Hak(), QStringLiteral("0000000000000009"));
        QVERIFY(logon(ses));
        QVERIFY(sec.Start());
        QCOMPARE(
            scalar(QStringLiteral(
                       "SELECT concat(hak, '/', prgname) FROM belvokogr.hak WHERE programid = %1")
                       .arg(Prg))
                .toString(),
            QStringLiteral("0000000000000009/Deneme.Exe"));
        QCOMPARE(
            scalar(QStringLiteral("SELECT string_agg(hakstr || ':' || sirano, ',' ORDER BY sirano) "
                                  "FROM belvokogr.hakstr WHERE programid = %1")
                       .arg(Prg))
                .toString(),
            QStringLiteral("a:0,-:1,d:3"));

        // Unchanged catalogue: nothing is written.
        QVERIFY(TestDb::exec(
            QStringLiteral("INSERT INTO belvokogr.hakstr VALUES (%1, 'iz', 9)").arg(Prg)));
        QVERIFY(TestDb::exec(
            QStringLiteral("UPDATE belvokogr.hak SET prgname = 'Elle' WHERE programid = %1")
                .arg(Prg)));
        QVERIFY(sec.Start());
        // Four rows means the three registered lines plus the planted 'iz', which any rewrite
        // would have removed.
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM belvokogr.hakstr WHERE programid = %1")
                            .arg(Prg))
                     .toInt(),
            4);
        QCOMPARE(
            scalar(
                QStringLiteral("SELECT prgname FROM belvokogr.hak WHERE programid = %1").arg(Prg))
                .toString(),
            QStringLiteral("Elle"));

        // A "-" line changed: the mask row and every text row are rewritten.
        sec.setHakString({ "a", "b", "", "d" });
        QVERIFY(sec.Start());
        QCOMPARE(
            scalar(QStringLiteral(
                       "SELECT concat(hak, '/', prgname) FROM belvokogr.hak WHERE programid = %1")
                       .arg(Prg))
                .toString(),
            QStringLiteral("000000000000000B/Deneme.Exe"));
        QCOMPARE(
            scalar(QStringLiteral("SELECT string_agg(hakstr || ':' || sirano, ',' ORDER BY sirano) "
                                  "FROM belvokogr.hakstr WHERE programid = %1")
                       .arg(Prg))
                .toString(),
            QStringLiteral("a:0,b:1,d:3"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    // A failure while the lines are written leaves mask and lines as they were, so the next
    // Start registers the catalogue again.
    void catalogueWrittenWholeOrNotAtAll()
    {
        // 'eski' stands in as the earlier catalogue. The trigger refuses the insert of line 'c',
        // after 'a' and 'b' have been written.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.hakstr VALUES (%1, 'eski', 0);"
            "CREATE FUNCTION belvokogr.hakstr_test_fail() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN IF NEW.hakstr = 'c' THEN RAISE EXCEPTION 'satır yazılamadı'; END IF; "
            "RETURN NEW; END $$;"
            "CREATE TRIGGER hakstr_test_fail BEFORE INSERT ON belvokogr.hakstr "
            "FOR EACH ROW EXECUTE FUNCTION belvokogr.hakstr_test_fail()")
                                 .arg(Prg)));
        ui::ScriptedDialogsScope dialogs;
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a", "b", "c" });
        QVERIFY(logon(ses));
        // Start still returns true, and the only trace of the failure is the database's message
        // shown to the clerk.
        QVERIFY(sec.Start());
        QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("satır yazılamadı") });
        const QString mask = QStringLiteral("SELECT hak FROM belvokogr.hak WHERE programid = %1").arg(Prg);
        const QString lines = QStringLiteral("SELECT string_agg(hakstr, ',' ORDER BY sirano) "
                                             "FROM belvokogr.hakstr WHERE programid = %1").arg(Prg);
        // Neither the mask nor the lines moved: 'a' and 'b', written before the failure, are gone
        // as well.
        QCOMPARE(scalar(mask).toString(), QStringLiteral("0000000000000000"));
        QCOMPARE(scalar(lines).toString(), QStringLiteral("eski"));

        QVERIFY(TestDb::exec(QStringLiteral("DROP TRIGGER hakstr_test_fail ON belvokogr.hakstr;"
                                            "DROP FUNCTION belvokogr.hakstr_test_fail()")));
        QVERIFY(sec.Start());
        // Once the trigger is dropped, the same catalogue registers: three offered lines give mask
        // 7.
        QCOMPARE(scalar(mask).toString(), QStringLiteral("0000000000000007"));
        QCOMPARE(scalar(lines).toString(), QStringLiteral("a,b,c"));
    }

    // Another session holding the program's mask row or one of its catalogue lines: the clerk
    // starts with his rights all the same, and the catalogue is registered at a later start,
    // once the row is free. A held mask row is another registration under way: the clerk's
    // start leaves it to that one, without waiting. A held line (only the owner's or an
    // administrator's session can hold one outside the registration) is waited for: the clerk
    // reads that the record is in use.
    void heldCatalogueRowKeepsTheRights_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("waited");
        QTest::newRow("mask row") << "hak" << false;
        QTest::newRow("catalogue line") << "hakstr" << true;
    }
    void heldCatalogueRowKeepsTheRights()
    {
        QFETCH(QString, held);
        QFETCH(bool, waited);
        // Only a held line makes the clerk wait and then read the in-use message; a held mask row
        // shows nothing.
        const QStringList inUse = waited ? QStringList { data::recordInUseText() } : QStringList();
        // 'eski' is the catalogue in place, and user row 0005 gives the rights the start must
        // still read.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.hakstr VALUES (%1, 'eski', 0);"
            "INSERT INTO belvokogr.kullanicihak VALUES (%1, 9001, '0000000000000005')")
                                 .arg(Prg)));
        data::Session other;
        QVERIFY(TestDb::logonOwner(other));
        // The FOR UPDATE lock lasts as long as this transaction, which is kept open until the
        // rollback below.
        QVERIFY(other.startTransaction());
        data::Query hold(&other, QStringLiteral("SELECT * FROM belvokogr.%1 WHERE programid = %2 FOR UPDATE")
                                     .arg(held)
                                     .arg(Prg));
        QVERIFY(hold.exec());

        ui::ScriptedDialogsScope dialogs;
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a", "b", "c" });
        QVERIFY(logon(ses));
        // The row is held until the test lets go: the clerk's wait need not be long.
        QVERIFY(data::Query(ses.Session(), QStringLiteral("SET lock_timeout = '50ms'")).exec());
        // Start succeeds whichever row is held: the user row is read, the rights come from 0005,
        // the timer runs and nothing asks the program to end.
        QVERIFY(sec.Start());
        QCOMPARE(dialogs->texts(), inUse);
        QCOMPARE(sec.UserNo(), 9001);
        QCOMPARE(sec.UserHak(), QStringLiteral("101") + QString(61, '0'));
        QVERIFY(sec.refreshTimer().isActive());
        QVERIFY(!terminateRequested());
        const QString mask = QStringLiteral("SELECT hak FROM belvokogr.hak WHERE programid = %1").arg(Prg);
        const QString lines = QStringLiteral("SELECT string_agg(hakstr, ',' ORDER BY sirano) "
                                             "FROM belvokogr.hakstr WHERE programid = %1").arg(Prg);
        // Nothing was registered while the row was held: the mask is still empty and the old line
        // is still there.
        QCOMPARE(TestDb::scalar(mask).toString(), QStringLiteral("0000000000000000"));
        QCOMPARE(TestDb::scalar(lines).toString(), QStringLiteral("eski"));

        QVERIFY(other.rollback());
        QVERIFY(sec.Start());
        // The list equals inUse again, so the second start added no message of its own.
        QCOMPARE(dialogs->texts(), inUse);
        QCOMPARE(TestDb::scalar(mask).toString(), QStringLiteral("0000000000000007"));
        QCOMPARE(TestDb::scalar(lines).toString(), QStringLiteral("a,b,c"));
    }

    // What a colleague (memur2) or a login without a user row (kayitsiz) can try with any
    // client, his transaction held open while the clerk starts: none of it keeps the clerk from
    // his rights or makes his start wait (a wait would end in the in-use message: the clerk's
    // lock timeout is short here). The catalogue is registered by the clerk's start, or, while
    // a colleague's registration is under way, by the next start.
    void colleagueKeepsNoOneFromHisRights_data()
    {
        QTest::addColumn<bool>("kayitsiz");
        QTest::addColumn<QString>("before"); // committed first
        // The held statement runs as memur2, or as kayitsiz when that column is true.
        QTest::addColumn<QString>("held");   // run in the transaction held open
        // refused: the held statement fails with the permission message. registered: the clerk's
        // first start writes the catalogue.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("registered");
        for (const char *t :
            { "hak", "hakstr", "ftp", "version", "kullanici", "kullanicihak", "hakgurupdetay" }) {
            // Every table that start-up reads or writes is locked whole by the colleague; each
            // lock is refused.
            QTest::addRow("table lock on %s", t)
                << false << QString()
                << QStringLiteral("LOCK TABLE belvokogr.%1 IN ACCESS EXCLUSIVE MODE").arg(QLatin1String(t))
                << true << true;
        }
        QTest::newRow("mask row held")
            << false << QString()
            << "SELECT 1 FROM belvokogr.hak WHERE programid = 90 FOR KEY SHARE" << true << true;
        QTest::newRow("mask changed, no user row")
            << true << QString()
            << "UPDATE belvokogr.hak SET hak = 'FFFFFFFFFFFFFFFF' WHERE programid = 90" << true << true;
        QTest::newRow("mask row moved away, no user row")
            << true << QString()
            << "UPDATE belvokogr.hak SET programid = 91 WHERE programid = 90" << true << true;
        QTest::newRow("mask row deleted") << false << QString()
                                          << "DELETE FROM belvokogr.hak WHERE programid = 90" << true << true;
        // Lines planted with rowids just above the sequence's last value are refused as well.
        QTest::newRow("lines planted above the sequence, no user row")
            << true << QString()
            << "INSERT INTO belvokogr.hakstr (programid, hakstr, sirano, rowid) OVERRIDING SYSTEM VALUE "
               "SELECT 90, 'x', g, s.last_value + g FROM belvokogr.hakstr_rowid_seq s, "
               "generate_series(1, 200) g"
            << true << true;
        // The colleague registers a four-line catalogue and commits it, then starts a second
        // registration that stays open. Both calls are allowed. The clerk's first start leaves the
        // catalogue to that registration, and only the start after the rollback writes his own.
        const QString other = QStringLiteral(
            "SELECT yetki.katalog_kaydet(90, '000000000000000F', 'Baska.Exe', '[\"w\", \"x\", \"y\", \"z\"]')");
        const QString held = QStringLiteral(
            "SELECT yetki.katalog_kaydet(90, '0000000000000001', 'Baska.Exe', '[\"x\"]')");
        QTest::newRow("another catalogue being registered") << false << other << held << false << false;
        QTest::newRow("another catalogue being registered, no user row")
            << true << other << held << false << false;
    }
    void colleagueKeepsNoOneFromHisRights()
    {
        QFETCH(bool, kayitsiz);
        QFETCH(QString, before);
        QFETCH(QString, held);
        QFETCH(bool, refused);
        QFETCH(bool, registered);
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.hakstr VALUES (%1, 'eski', 0);"
            "INSERT INTO belvokogr.kullanicihak VALUES (%1, 9001, '0000000000000005')")
                                 .arg(Prg)));
        data::Session other;
        QVERIFY(TestDb::logon(other, kayitsiz ? m_kayitsiz : m_memur2, m_password));
        if (!before.isEmpty()) {
            data::Query q(&other, before);
            QVERIFY2(q.exec(), qPrintable(q.lastErrorText()));
        }
        QVERIFY(other.startTransaction());
        {
            // Collects the error text of the held statement while this block lasts.
            data::ErrorCapture errors;
            data::Query q(&other, held);
            // The statement succeeds exactly when the row does not expect it to be refused.
            QCOMPARE(q.exec(), !refused);
            if (refused)
                QCOMPARE(errors.lastText(), QStringLiteral("Bu işlem için yetkiniz yok."));
        }

        ui::ScriptedDialogsScope dialogs;
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a", "b", "c" });
        QVERIFY(logon(ses));
        QVERIFY(data::Query(ses.Session(), QStringLiteral("SET lock_timeout = '50ms'")).exec());
        QVERIFY(sec.Start());
        // No dialog at all, so the clerk neither waited until the lock timeout nor was refused.
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(sec.UserNo(), 9001);
        QCOMPARE(sec.UserHak(), QStringLiteral("101") + QString(61, '0'));
        QVERIFY(sec.refreshTimer().isActive());
        const QString catalogue =
            QStringLiteral("SELECT concat(hak, '/', (SELECT string_agg(hakstr, ',' ORDER BY sirano) "
                           "FROM belvokogr.hakstr WHERE programid = %1)) "
                           "FROM belvokogr.hak WHERE programid = %1")
                .arg(Prg);
        const QString written = QStringLiteral("0000000000000007/a,b,c");
        // Compares whether the catalogue is written, rather than its text, because in the rows
        // where it is not yet written the text depends on the colleague's registration.
        QCOMPARE(scalar(catalogue).toString() == written, registered);

        QVERIFY(other.rollback());
        // Once the colleague's transaction is rolled back, the next start writes the clerk's
        // catalogue in every row.
        QVERIFY(sec.Start());
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(scalar(catalogue).toString(), written);
    }

    // Without the program's mask row (an administrator deleted it) there is nothing to compare
    // the catalogue with: the start registers nothing and reads the rights.
    void missingMaskRowRegistersNothing()
    {
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.hak WHERE programid = %1;"
            "INSERT INTO belvokogr.hakstr VALUES (%1, 'eski', 0);"
            "INSERT INTO belvokogr.kullanicihak VALUES (%1, 9001, '0000000000000005')")
                                 .arg(Prg)));
        ui::ScriptedDialogsScope dialogs;
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a", "b", "c" });
        QVERIFY(logon(ses));
        // With no hak row, Start still returns true and reads the user's rights. It neither
        // creates a mask row nor touches the 'eski' line.
        QVERIFY(sec.Start());
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(sec.UserNo(), 9001);
        QCOMPARE(sec.UserHak(), QStringLiteral("101") + QString(61, '0'));
        QVERIFY(sec.refreshTimer().isActive());
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM belvokogr.hak WHERE programid = %1").arg(Prg))
                     .toInt(),
            0);
        QCOMPARE(scalar(QStringLiteral("SELECT string_agg(hakstr, ',') FROM belvokogr.hakstr "
                                       "WHERE programid = %1")
                            .arg(Prg))
                     .toString(),
            QStringLiteral("eski"));
    }

    // Any other failure of the registration ends the start-up there: no rights are read.
    void otherRegistrationFailureEndsTheStart()
    {
        // The trigger makes every update of a hak row fail. init has left an empty mask row, so
        // the registration has to update it and fails there.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanicihak VALUES (%1, 9001, '0000000000000005');"
            "CREATE FUNCTION belvokogr.hak_test_fail() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN RAISE EXCEPTION 'maske yazılamadı'; END $$;"
            "CREATE TRIGGER hak_test_fail BEFORE UPDATE ON belvokogr.hak "
            "FOR EACH ROW EXECUTE FUNCTION belvokogr.hak_test_fail()")
                                 .arg(Prg)));
        ui::ScriptedDialogsScope dialogs;
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a" });
        QVERIFY(logon(ses));
        QVERIFY(sec.Start());
        // The trigger is dropped before the checks, because a failed check returns from the test
        // at once and would otherwise leave the trigger for the tests that follow.
        QVERIFY(TestDb::exec(QStringLiteral("DROP TRIGGER hak_test_fail ON belvokogr.hak;"
                                            "DROP FUNCTION belvokogr.hak_test_fail()")));
        QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("maske yazılamadı") });
        // Start returned true, but it stopped after the failure: no user, no rights, and no timer.
        QCOMPARE(sec.UserNo(), 0);
        QCOMPARE(sec.UserHak(), QString(64, '0'));
        QVERIFY(!sec.refreshTimer().isActive());
    }

    void versionRowsInSettings()
    {
        // Row 0 is A.Exe at 1.0 and row 1 is B.Exe at 2.0, inserted in reverse order; UpdateList
        // comes out ordered by altprogramno.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.version VALUES (%1, 1, '2.0', 'B.Exe'), (%1, 0, '1.0', 'A.Exe')")
                                 .arg(Prg)));
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a" });
        QVERIFY(logon(ses));
        QVERIFY(sec.Start());
        // The settings hold no versions yet, so both rows count as updates, and each is copied
        // under the key 90/<altprogramno>/.
        QVERIFY(sec.VersionUpdate());
        QCOMPARE(sec.UpdateList(), QStringList({ "A.Exe", "B.Exe" }));
        {
            auto s = sys::userSettings();
            QCOMPARE(s->value(QStringLiteral("90/0/Version")).toString(), QStringLiteral("1.0"));
            QCOMPARE(s->value(QStringLiteral("90/0/Program")).toString(), QStringLiteral("A.Exe"));
            QCOMPARE(s->value(QStringLiteral("90/1/Version")).toString(), QStringLiteral("2.0"));
        }

        QVERIFY(sec.Start());
        // The settings now match the rows, so nothing is updated.
        QVERIFY(!sec.VersionUpdate());

        sys::userSettings()->remove(QStringLiteral("90/1"));
        QVERIFY(sec.Start());
        // Removing only group 90/1 makes row 1 an update again, and its program is written back.
        QVERIFY(sec.VersionUpdate());
        QCOMPARE(sys::userSettings()->value(QStringLiteral("90/1/Program")).toString(),
            QStringLiteral("B.Exe"));

        // Row 0 gets a new program, and its version differs from the stored one only by a trailing
        // space.
        QVERIFY(TestDb::exec(
            QStringLiteral("UPDATE belvokogr.version SET program = 'C.Exe', versiyon = '1.0 ' "
                           "WHERE programid = %1 AND altprogramno = 0")
                .arg(Prg)));
        QVERIFY(sec.Start());
        QVERIFY(sec.VersionUpdate());
        // The space alone counts as a change. UpdateList keeps the entries of earlier starts and
        // appends C.Exe; the stored Version takes "1.0 " while Program still reads A.Exe.
        QCOMPARE(sec.UpdateList(), QStringList({ "A.Exe", "B.Exe", "B.Exe", "C.Exe" }));
        auto s = sys::userSettings();
        QCOMPARE(s->value(QStringLiteral("90/0/Version")).toString(), QStringLiteral("1.0 "));
        QCOMPARE(s->value(QStringLiteral("90/0/Program")).toString(), QStringLiteral("A.Exe"));
    }

    void ftpRowAndTimer()
    {
        QVERIFY(TestDb::exec(
            QStringLiteral("INSERT INTO belvokogr.ftp VALUES ('makina', 'ftpci', 'gizli', %1)")
                .arg(Prg)));
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a" });
        QVERIFY(logon(ses));
        QVERIFY(sec.Start());
        QCOMPARE(sec.FtpMakina(), QStringLiteral("makina"));
        QCOMPARE(sec.FtpUser(), QStringLiteral("ftpci"));
        QCOMPARE(sec.FtpPassword(), QStringLiteral("gizli"));
        // 300000 is seconds: the period is 300,000,000 ms.
        QVERIFY(sec.refreshTimer().isActive());
        QCOMPARE(sec.refreshTimer().interval(), 300000000);

        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.kullanicihak VALUES (%1, 9001, '0000000000000002')")
                                 .arg(Prg)));
        // A tick reads the rights again: the new user row grants bit 1 only, which is right 2.
        sec.TimerTick();
        QCOMPARE(sec.UserHak(), QStringLiteral("01") + QString(62, '0'));
        QVERIFY(sec.refreshTimer().isActive());

        ses.Session()->logoff();
        // With the session logged off, the next tick stops the timer.
        sec.TimerTick();
        QVERIFY(!sec.refreshTimer().isActive());
    }

    void missingUserEndsTheProgram()
    {
        ui::ScriptedDialogsScope dialogs;
        // Without the clerk's user row, Start shows HATA 0001, asks the program to end and leaves
        // every user field empty.
        QVERIFY(
            TestDb::exec(QStringLiteral("DELETE FROM belvokogr.kullanici WHERE userno = 9001")));
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a" });
        QVERIFY(logon(ses));
        QVERIFY(sec.Start());
        QCOMPARE(dialogs->texts(),
            QStringList { QStringLiteral("HATA 0001 : Kullanıcı Tanımlanmamış.") });
        QVERIFY(terminateRequested());
        QCOMPARE(sec.UserNo(), 0);
        QCOMPARE(sec.UserGurupNo(), 0);
        QVERIFY(sec.UserAdi().isEmpty());
        QCOMPARE(sec.UserHak(), QString(64, '0'));
        QVERIFY(sec.refreshTimer().isActive()); // the rest of Start still ran
    }

    void userNameIsBoundNotPasted()
    {
        // A logon name with a quote finds no row and breaks no statement.
        ui::ScriptedDialogsScope dialogs;
        TSesControl ses;
        TPrgSecurity sec;
        configure(sec, ses, { "a" });
        QVERIFY(logon(ses));
        // The name set after logon is the one LoadUserRights looks up. Pasted into the statement's
        // text, its quotes would make the condition true for every row; the test expects no row
        // found instead.
        ses.Session()->setLogonUsername(QStringLiteral("x' or '1'='1"));
        sec.LoadUserRights();
        QCOMPARE(dialogs->texts(),
            QStringList { QStringLiteral("HATA 0001 : Kullanıcı Tanımlanmamış.") });
        QCOMPARE(sec.UserNo(), 0);
    }
};

QTEST_MAIN(tst_PrgSecurity)
#include "tst_prgsecurity.moc"
