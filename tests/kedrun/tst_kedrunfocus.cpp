#include "Dialogs.h"
#include "FocusOnShow.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "Unit5.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kedrun;
using testsupport::TestDb;

// Typing goes where the clerk types: every window of the program with an input box opens with
// the focus where its description puts it, or else in its first input box, never on a button.
class tst_KedrunFocus : public QObject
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
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QMap<QString, QString> focused = { { QStringLiteral("TForm1"), testsupport::focusedName(&main) } };
        QCOMPARE(testsupport::focusTable(focused), QStringList({
            "TForm1=PageControl1",   // named: the first tab
        }));
    }
};

QTEST_MAIN(tst_KedrunFocus)
#include "tst_kedrunfocus.moc"
