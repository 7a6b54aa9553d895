/*
 * Checks the logon scheme against a test database: the password form derived from what was typed
 * (MD5Hex13), the older form, and how the hook installed on a session logs on, retrying with the
 * older form and then moving the account to the current form. LogonState, read after each logon,
 * tells the path taken: 1 for the current form, 2 for the older form moved over, and 0 for a
 * failed logon or the schema owner. Password changes are checked through changeAccountPassword,
 * with scripted dialogs whose texts are read back.
 */
#include "ChangePassword.h"
#include "Dialogs.h"
#include "LogonFailures.h"
#include "LogonScheme.h"
#include "Session.h"
#include "TestDb.h"

#include <QTest>

using namespace shell;
using testsupport::TestDb;

class tst_LogonScheme : public QObject
{
    Q_OBJECT

    // Logs on through the hook as a main window would, starting from an idle scheme.
    static bool logonWithScheme(data::Session &s, const QString &user, const QString &typed,
        const QString &alias = TestDb::alias())
    {
        // Several tests call this twice on the same session, so any logon left from the earlier
        // call is closed before the hook is installed again.
        s.logoff();
        installLogonHook(s);
        return s.logon(user, typed, alias);
    }

private slots:
    // Every test below needs the test database, so the run stops here if it cannot be created.
    void initTestCase() { QVERIFY(!TestDb::create().isEmpty()); }

    void md5Hex13_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("derived");
        // The derived form is the first 13 lowercase hex digits of the MD5 digest; the digest of
        // "abc" begins 900150983cd24.
        QTest::newRow("empty") << ""
                               << "d41d8cd98f00b";
        QTest::newRow("abc") << "abc"
                             << "900150983cd24";
        QTest::newRow("upper case digested as typed") << "ABC"
                                                      << "902fbdd2b1df0";
        QTest::newRow("Turkish letters as Windows-1254") << "Özel.2024"
                                                         << "5a100e4ee2b70";
        QTest::newRow("Ş") << "Şifre"
                           << "af6319dd245c4";
    }
    void md5Hex13()
    {
        QFETCH(QString, typed);
        QFETCH(QString, derived);
        QCOMPARE(MD5Hex13(typed), derived);
    }

    void olderForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("older");
        // The older form wraps the first character and the rest: "abc" gives "#!~" + "a" + "~|" +
        // "bc" + "~#~". One character leaves the rest empty, and an empty password leaves both
        // parts empty.
        QTest::newRow("word") << "abc"
                              << "#!~a~|bc~#~";
        QTest::newRow("one character") << "x"
                                       << "#!~x~|~#~";
        QTest::newRow("empty") << ""
                               << "#!~~|~#~";
    }
    void olderForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, older);
        QCOMPARE(shell::olderForm(typed), older);
    }

    void currentFormLogsOn()
    {
        // The role holds the current form of Gizli.1. Logging on with its name in upper case still
        // succeeds.
        const QString role
            = TestDb::createRole(QStringLiteral("cur"), MD5Hex13(QStringLiteral("Gizli.1")));
        QVERIFY(!role.isEmpty());
        data::Session s;
        QVERIFY2(logonWithScheme(s, role.toUpper(), QStringLiteral("Gizli.1")),
            qPrintable(s.lastErrorText()));
        QCOMPARE(LogonState, 1); // the after-logon handler resets it
    }

    void olderFormMigrates()
    {
        const QString typed = QStringLiteral("Eski.Şifre");
        // Here the role holds the older form, so only the scheme's retry with that form can log it
        // on.
        const QString role = TestDb::createRole(QStringLiteral("old"), shell::olderForm(typed));
        QVERIFY(!role.isEmpty());
        data::Session s;
        QVERIFY2(logonWithScheme(s, role, typed), qPrintable(s.lastErrorText()));
        // 2 means the logon went through the older form, and the account was then moved to the
        // current form.
        QCOMPARE(LogonState, 2);

        // The account now holds the current form: it logs on without the scheme's retry.
        data::Session direct;
        QVERIFY2(TestDb::logon(direct, role, MD5Hex13(typed)), qPrintable(direct.lastErrorText()));
        data::Session older;
        QVERIFY(!TestDb::logon(older, role, shell::olderForm(typed)));
        // Through the scheme again, the first try with the current form succeeds, so the state is
        // 1.
        QVERIFY(logonWithScheme(s, role, typed));
        QCOMPARE(LogonState, 1);
    }

    // The rows of bad passwords and aliases, with their errors, come from testsupport and are
    // shared with other tests.
    void failedLogonLeavesSchemeIdle_data() { testsupport::addFailedLogonRows(); }
    void failedLogonLeavesSchemeIdle()
    {
        QFETCH(QString, typed);
        QFETCH(QString, alias);
        QFETCH(int, error);
        QFETCH(QString, said);
        const QString role
            = TestDb::createRole(QStringLiteral("bad"), MD5Hex13(QStringLiteral("Dogru.1")));
        data::Session s;
        QVERIFY(!logonWithScheme(s, role, typed, alias));
        QCOMPARE(int(s.lastLogonError()), error);
        // Only the first line of the error text is compared.
        QCOMPARE(s.lastErrorText().section(QLatin1Char('\n'), 0, 0), said);
        QCOMPARE(LogonState, 0);
        // The next logon of the run is derived again.
        s.setLogonUsername(role);
        s.setLogonPassword(QStringLiteral("Dogru.1"));
        s.setLogonDatabase(TestDb::alias());
        // No logonWithScheme here: the hook is still installed from the failed attempt, and the
        // typed Dogru.1 is accepted only if it is derived again.
        QVERIFY2(s.logon(), qPrintable(s.lastErrorText()));
    }

    void schemaOwnerIsNotDerived_data()
    {
        QTest::addColumn<QString>("user");
        // The schema owner logs on with the password as typed, in either case of its name, and the
        // scheme stays at 0.
        QTest::newRow("upper") << "BELVOKOGR";
        QTest::newRow("lower") << "belvokogr";
    }
    void schemaOwnerIsNotDerived()
    {
        QFETCH(QString, user);
        data::Session s;
        QVERIFY2(
            logonWithScheme(s, user, QStringLiteral("belvokogr")), qPrintable(s.lastErrorText()));
        QCOMPARE(LogonState, 0);
    }

    void changePassword_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::newRow("Turkish letters") << "Yeni.Şifre1";
        // An empty password and one with both kinds of quote must be accepted as well.
        QTest::newRow("empty") << "";
        QTest::newRow("quote in it") << "a\"b'c";
    }
    void changePassword()
    {
        QFETCH(QString, newPassword);
        ui::ScriptedDialogsScope dialogs;
        const QString role
            = TestDb::createRole(QStringLiteral("chg"), MD5Hex13(QStringLiteral("Eski.1")));
        data::Session s;
        QVERIFY(logonWithScheme(s, role, QStringLiteral("Eski.1")));
        // The change succeeds without showing any dialog.
        QVERIFY2(changeAccountPassword(&s, newPassword, newPassword) == PasswordChange::Changed,
            qPrintable(s.lastErrorText()));
        QVERIFY(dialogs->shown.isEmpty());

        // After the change the old password no longer logs on.
        QVERIFY(!logonWithScheme(s, role, QStringLiteral("Eski.1")));
        QVERIFY2(logonWithScheme(s, role, newPassword), qPrintable(s.lastErrorText()));
        QCOMPARE(LogonState, 2); // set in the older form, moved to the current form
    }

    void changePasswordRefused()
    {
        ui::ScriptedDialogsScope dialogs;
        const QString role
            = TestDb::createRole(QStringLiteral("mis"), MD5Hex13(QStringLiteral("Eski.1")));
        data::Session s;
        QVERIFY(logonWithScheme(s, role, QStringLiteral("Eski.1")));
        // Two different entries return Mismatch and show the one message. The password stays as it
        // was, so the old one still logs on through the current form (state 1).
        QCOMPARE(changeAccountPassword(&s, QStringLiteral("a1"), QStringLiteral("a2")),
            PasswordChange::Mismatch);
        QCOMPARE(dialogs->texts(),
            QStringList { QStringLiteral("! Şifre tekrarını yanlış girdiniz !") });
        QVERIFY(logonWithScheme(s, role, QStringLiteral("Eski.1")));
        QCOMPARE(LogonState, 1);

        data::Session owner;
        QVERIFY(TestDb::logonOwner(owner));
        // The schema owner's password is never changed this way: the call returns SchemaOwner, and
        // the owner still logs on afterwards.
        QCOMPARE(changeAccountPassword(&owner, QStringLiteral("x"), QStringLiteral("x")),
            PasswordChange::SchemaOwner);
        data::Session again;
        QVERIFY(TestDb::logonOwner(again));
    }
};

// No widgets are used here, so a console application is enough.
QTEST_GUILESS_MAIN(tst_LogonScheme)
#include "tst_logonscheme.moc"
