#include "Dialogs.h"
#include "FocusOnShow.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "BolMes.h"
#include "UnvMes.h"
#include "Unit2.h"
#include "fakmes.h"
#include "main.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zezud;
using testsupport::TestDb;

// Typing goes where the clerk types: every window of the program with an input box opens with
// the focus where its description puts it, or else in its first input box, never on a button.
class tst_ZezudFocus : public QObject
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
        TUnvMes unvMes(main.Ses, main.Sec, &main);
        Tfakmes fakMes(main.Ses, main.Sec, &main);
        TBolMes bolMes(main.Ses, main.Sec, &main);
        TForm2 form2(&main);
        main.setWindows(&unvMes, &fakMes, &bolMes, &form2);
        main.show();
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        const QMap<QString, QString> focused = testsupport::focusOnShow(&main, main.Sec);
        QCOMPARE(testsupport::focusTable(focused), QStringList({
            "TBolMes=DBDateEdit1",
            "TForm2=Sf1",   // the change-password form
            "TUnvMes=DBDateEdit1",
            "Tfakmes=DBDateEdit1",
        }));
    }
};

QTEST_MAIN(tst_ZezudFocus)
#include "tst_zezudfocus.moc"
