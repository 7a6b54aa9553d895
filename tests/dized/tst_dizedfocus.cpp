#include "Dialogs.h"
#include "FocusOnShow.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "bolNotBel01.h"
#include "main.h"
#include "sube.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace dized;
using testsupport::TestDb;

// Typing goes where the clerk types: every window of the program with an input box opens with
// the focus where its description puts it, or else in its first input box, never on a button.
class tst_DizedFocus : public QObject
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
        TBolNotBel bolNotBel(&main);
        TForm2 form2(&main);
        TForm3 form3(&main);
        TForm4 form4(&main);
        TForm5 form5(&main);
        TForm6 form6(&main);
        main.setWindows(&bolNotBel, &form2, &form3, &form4, &form5, &form6);
        main.show();
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        const QMap<QString, QString> focused = testsupport::focusOnShow(&main, main.Sec);
        QCOMPARE(testsupport::focusTable(focused), QStringList({
            "TBolNotBel=Say",
            "TForm2=YLL",
            "TForm3=Dn",
            "TForm4=Dn",
            "TForm5=YLL",
            "TForm6=Sf1",   // the change-password form
        }));
    }
};

QTEST_MAIN(tst_DizedFocus)
#include "tst_dizedfocus.moc"
