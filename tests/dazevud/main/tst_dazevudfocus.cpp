#include "Dialogs.h"
#include "FocusOnShow.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "Windows.h"
#include "main.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace dazevud;
using testsupport::TestDb;

// Typing goes where the clerk types: every window of the program with an input box opens with
// the focus where its description puts it, or else in its first input box, never on a button.
class tst_DazevudFocus : public QObject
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

    void focusOnShow()
    {
        ui::ScriptedDialogsScope dialogs;
        TForm1 main;
        createWindows(main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QString mainFocus = testsupport::focusedName(&main);
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tdipyon"), QStringLiteral("Dipyon.1"));
        QMap<QString, QString> focused = testsupport::focusOnShow(&main, main.Sec);
        focused.insert(QStringLiteral("TForm1"), mainFocus);
        QCOMPARE(testsupport::focusTable(focused), QStringList({
            "TDipBil=A1",   // the text editor, which keeps the focus
            "TDpYz=Aralik",
            "TForm1=YLL",   // the main window's year
            "TForm2=a2",   // the signature editor
            "TForm3=Sf1",   // the change-password form
        }));
    }
};

QTEST_MAIN(tst_DazevudFocus)
#include "tst_dazevudfocus.moc"
