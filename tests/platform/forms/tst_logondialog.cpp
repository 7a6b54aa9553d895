/*
 * Drives data::LogonDialog against a live test database, covering retry counting, cancellation,
 * what each prompt is pre-filled with, the real modal widgets and the Turkish failure messages.
 * Most tests swap the widget for a scripted prompter lambda that fills in user, password and
 * alias, and returns false to cancel. ui::ScriptedDialogsScope records every message box so its
 * kind and text can be checked. Each test builds a fresh Session and dialog, and every logon uses
 * TestDb::alias(), so initTestCase must create the database first.
 */
#include "Dialogs.h"
#include "LogonDialog.h"
#include "Session.h"
#include "TestDb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <utility>

using testsupport::TestDb;

// QtTest runs the private slots in declaration order, and each name_data slot supplies the rows
// for the slot of the same name.
class tst_LogonDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void attempts_data();
    void attempts();
    void keepsUserAndAliasNotPassword();
    void modalDialog();
    void enterLogsOn();
    void aliasKeptOnlyAfterConnecting();
    void failureSaidInTurkish_data();
    void failureSaidInTurkish();
};

void tst_LogonDialog::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
}

void tst_LogonDialog::attempts_data()
{
    QTest::addColumn<int>("retries");
    QTest::addColumn<QStringList>("passwords"); // one per prompt; running out cancels
    QTest::addColumn<bool>("connected");
    // prompts counts every prompter call, including one that cancels, and errors counts the
    // message boxes shown.
    QTest::addColumn<int>("prompts");
    QTest::addColumn<int>("errors");

    const QString right = QStringLiteral("belvokogr");
    QTest::newRow("right at once") << 0 << QStringList { right } << true << 1 << 0;
    QTest::newRow("wrong then right, one retry")
        << 1 << QStringList { "yanlis", right } << true << 2 << 1;
    // With zero retries, one failure ends execute after a single prompt, so the correct second
    // password is never asked for.
    QTest::newRow("wrong, no retries") << 0 << QStringList { "yanlis", right } << false << 1 << 1;
    // One retry allows two attempts, and both fail here, so the third password stays unused and
    // two errors are shown.
    QTest::newRow("wrong twice, one retry")
        << 1 << QStringList { "yanlis", "yine", right } << false << 2 << 2;
    // An empty list makes the first prompt cancel, and a cancel shows no error.
    QTest::newRow("cancel") << 0 << QStringList {} << false << 1 << 0;
    // A cancel ends execute even with retries left: the second prompt returns false, so prompts is
    // 2 rather than 3.
    QTest::newRow("cancel after a failure") << 2 << QStringList { "yanlis" } << false << 2 << 1;
}

void tst_LogonDialog::attempts()
{
    QFETCH(int, retries);
    QFETCH(QStringList, passwords);
    QFETCH(bool, connected);
    QFETCH(int, prompts);
    QFETCH(int, errors);

    ui::ScriptedDialogsScope dialogs;
    data::Session session;
    data::LogonDialog dlg;
    dlg.setRetries(retries);
    int asked = 0;
    // The prompter stands in for the modal widget: it writes the three out-parameters, then
    // returns true to attempt a logon or false to cancel.
    dlg.setPrompter([&](QString &user, QString &password, QString &alias) {
        ++asked;
        if (passwords.isEmpty())
            return false;
        user = QStringLiteral("BELVOKOGR");
        password = passwords.takeFirst();
        alias = TestDb::alias();
        return true;
    });
    QCOMPARE(dlg.execute(session), connected);
    QCOMPARE(session.isConnected(), connected);
    QCOMPARE(asked, prompts);
    // Each failed attempt must show exactly one box and nothing else may appear, so the count of
    // boxes equals the count of failures.
    QCOMPARE(dialogs->shown.size(), errors);
    for (const auto &shown : std::as_const(dialogs->shown)) {
        QCOMPARE(shown.kind, QStringLiteral("error"));
        // Each error starts with the Turkish wrong-credentials line, and the server's own
        // PostgreSQL text follows it.
        QVERIFY2(shown.text.startsWith(QStringLiteral("Kullanıcı adı ya da şifre yanlış.\n"))
                && shown.text.contains(QStringLiteral("password authentication failed")),
            qPrintable(shown.text));
    }
    // Only a successful logon stores the user and alias that worked on the session.
    if (connected) {
        QCOMPARE(session.logonUsername(), QStringLiteral("BELVOKOGR"));
        QCOMPARE(session.logonDatabase(), TestDb::alias());
    }
}

void tst_LogonDialog::keepsUserAndAliasNotPassword()
{
    ui::ScriptedDialogsScope dialogs;
    data::Session session;
    session.setLogonUsername(QStringLiteral("ilk"));
    session.setLogonDatabase(QStringLiteral("BELVOK"));
    data::LogonDialog dlg;
    dlg.setRetries(1);
    QList<QStringList> offered;
    QStringList passwords { "yanlis", "belvokogr" };
    dlg.setPrompter([&](QString &user, QString &password, QString &alias) {
        // Records what the dialog pre-filled, before the lambda overwrites it.
        offered << QStringList { user, password, alias };
        if (passwords.isEmpty())
            return false;
        user = QStringLiteral("belvokogr");
        password = passwords.takeFirst();
        alias = TestDb::alias();
        return true;
    });
    QVERIFY(dlg.execute(session));
    QCOMPARE(offered.size(), 2);
    // The first prompt is seeded from the session's stored user and database, and the password is
    // left blank.
    QCOMPARE(offered.at(0), (QStringList { "ilk", QString(), "BELVOK" }));
    // The retry prompt offers what was typed last, still with no password; the literal TEST relies
    // on TestDb::alias() returning that name.
    QCOMPARE(offered.at(1), (QStringList { "belvokogr", QString(), "TEST" }));

    session.logoff();
    // passwords is now empty, so this prompt cancels at once; what it was offered shows that the
    // user and alias survive logoff but the password does not.
    QVERIFY(!dlg.execute(session)); // cancelled
    QCOMPARE(offered.last(), (QStringList { "belvokogr", QString(), "TEST" }));
    QCOMPARE(dlg.lastUserName(), QStringLiteral("belvokogr"));
    QCOMPARE(dlg.lastAlias(), QStringLiteral("TEST"));

    // The known aliases are offered in the drop-down.
    auto *aliases = dlg.findChild<QComboBox *>(QStringLiteral("aliasCombo"));
    // Found by object name, so renaming the combo breaks this lookup.
    QVERIFY(aliases);
    QVERIFY(aliases->findText(TestDb::alias()) >= 0);
}

void tst_LogonDialog::modalDialog()
{
    ui::ScriptedDialogsScope dialogs;
    data::Session session;
    data::LogonDialog dlg;
    auto *user = dlg.findChild<QLineEdit *>(QStringLiteral("userEdit"));
    auto *password = dlg.findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
    auto *alias = dlg.findChild<QComboBox *>(QStringLiteral("aliasCombo"));
    QVERIFY(user && password && alias);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    bool answered = false;
    // A zero-delay timer fires only after execute has entered the modal event loop, so it can fill
    // in the real widgets and accept; answered shows that the dialog was visible at that moment.
    QTimer::singleShot(0, &dlg, [&] {
        answered = dlg.isVisible();
        user->setText(QStringLiteral("belvokogr"));
        password->setText(QStringLiteral("belvokogr"));
        alias->setCurrentText(TestDb::alias());
        dlg.accept();
    });
    QVERIFY(dlg.execute(session));
    QVERIFY(answered);
    QVERIFY(session.isConnected());
    // execute clears the password field before returning.
    QVERIFY(password->text().isEmpty());
    QVERIFY(dialogs->shown.isEmpty());
}

// Typed as a user types it: Enter in the password box presses OK.
void tst_LogonDialog::enterLogsOn()
{
    ui::ScriptedDialogsScope dialogs;
    data::Session session;
    // The alias comes from the session, so only the user and password need to be typed.
    session.setLogonDatabase(TestDb::alias());
    data::LogonDialog dlg;
    QTimer::singleShot(0, &dlg, [&] {
        auto *user = dlg.findChild<QLineEdit *>(QStringLiteral("userEdit"));
        // Tab moves focus from the user box to the password box.
        QTest::keyClicks(user, QStringLiteral("belvokogr"));
        QTest::keyClick(user, Qt::Key_Tab);
        auto *password = dlg.findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
        QTest::keyClicks(password, QStringLiteral("belvokogr"));
        QTest::keyClick(password, Qt::Key_Return);
    });
    QVERIFY(dlg.execute(session));
    QVERIFY(session.isConnected());
    QVERIFY(dialogs->shown.isEmpty());
}

// A password typed into the alias box by mistake is neither kept nor shown back.
void tst_LogonDialog::aliasKeptOnlyAfterConnecting()
{
    ui::ScriptedDialogsScope dialogs;
    data::Session session;
    session.setLogonDatabase(TestDb::alias());
    data::LogonDialog dlg;
    dlg.setRetries(1);
    const QString secret = QStringLiteral("Gizli.Sifre1");
    QStringList offered;
    QStringList typed { secret };
    dlg.setPrompter([&](QString &user, QString &password, QString &alias) {
        offered << alias;
        if (typed.isEmpty())
            return false;
        user = QStringLiteral("belvokogr");
        password = QStringLiteral("belvokogr");
        // The secret goes into the alias field instead of the password.
        alias = typed.takeFirst();
        return true;
    });
    QVERIFY(!dlg.execute(session));
    // Both prompts offer the session's alias, so the mistyped alias is not fed back on the retry.
    QCOMPARE(offered, (QStringList { TestDb::alias(), TestDb::alias() }));
    // The unresolved-alias message is the only text, with no detail line that could echo the typed
    // value back.
    QCOMPARE(dialogs->texts(), QStringList { "Veritabanı adı çözümlenemedi." });
    QVERIFY(dlg.lastAlias().isEmpty());

    // The next time the known alias is offered, and one that connects is kept.
    offered.clear();
    typed = QStringList { TestDb::alias() };
    QVERIFY(dlg.execute(session));
    QCOMPARE(offered, QStringList { TestDb::alias() });
    QCOMPARE(dlg.lastAlias(), TestDb::alias());
    // The scope lives across both executes, so this also checks the messages from the failed run.
    for (const QString &text : dialogs->texts())
        QVERIFY(!text.contains(secret));
}

// Why a logon failed, in Turkish; the client library's text follows for the administrator.
void tst_LogonDialog::failureSaidInTurkish_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("detail");

    QTest::newRow("wrong password") << "belvokogr" << "yanlis" << TestDb::alias()
                                    << "Kullanıcı adı ya da şifre yanlış."
                                    << "password authentication failed for user \"belvokogr\"";
    QTest::newRow("no such user") << "yokboyle" << "yanlis" << TestDb::alias()
                                  << "Kullanıcı adı ya da şifre yanlış."
                                  << "password authentication failed for user \"yokboyle\"";
    // The name createRole returns is used from here on, not the literal, and NOLOGIN makes the
    // server refuse even the correct password.
    const QString shut = TestDb::createRole(QStringLiteral("kapali"), QStringLiteral("Kapali.1"));
    QVERIFY(TestDb::exec(QStringLiteral("ALTER ROLE %1 NOLOGIN").arg(shut)));
    QTest::newRow("account may not log in")
        << shut << "Kapali.1" << TestDb::alias()
        << "Bu hesapla oturum açılamaz: hesap kilitli ya da oturum açma izni yok."
        << QStringLiteral("role \"%1\" is not permitted to log in").arg(shut);
    // An alias that points at no running server, so the failure comes from connecting rather than
    // from authentication.
    const QString down = TestDb::unreachableAlias();
    QVERIFY(!down.isEmpty());
    QTest::newRow("server unreachable") << "belvokogr" << "belvokogr" << down
                                        << "Veritabanı sunucusuna ulaşılamadı."
                                        << "Connection refused";
}

void tst_LogonDialog::failureSaidInTurkish()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, alias);
    QFETCH(QString, said);
    QFETCH(QString, detail);
    ui::ScriptedDialogsScope dialogs;
    data::Session session;
    data::LogonDialog dlg;
    // asked is an init-capture that persists across calls of the mutable lambda; std::exchange
    // returns its old value, so the first call fills in the row's values and every later call
    // cancels, whatever the retry count.
    dlg.setPrompter([&, asked = false](QString &u, QString &p, QString &a) mutable {
        if (std::exchange(asked, true))
            return false;
        u = user;
        p = password;
        a = alias;
        return true;
    });
    QVERIFY(!dlg.execute(session));
    QVERIFY(!session.isConnected());
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown.first().kind, QStringLiteral("error"));
    // The first line must be the Turkish reason alone; the remaining lines are joined with spaces,
    // so the detail still matches if it spans several lines.
    const QStringList lines = dialogs->shown.first().text.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), said);
    QVERIFY2(lines.size() > 1 && lines.mid(1).join(QLatin1Char(' ')).contains(detail),
             qPrintable(dialogs->shown.first().text));
}

// QTEST_MAIN generates main(), and the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(tst_LogonDialog)
#include "tst_logondialog.moc"
