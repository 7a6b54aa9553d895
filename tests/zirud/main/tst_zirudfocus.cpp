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

using namespace zirud;
using testsupport::TestDb;

// Typing goes where the clerk types: every window of the program with an input box opens with
// the focus where its description puts it, or else in its first input box, never on a button.
class tst_ZirudFocus : public QObject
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
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        // The windows other windows open, shown in turn; those behind a menu item opened as the
        // clerk opens them.
        QMap<QString, QString> focused = testsupport::focusOnShow(&main, main.Sec);
        for (const char *item : { "Bol01", "Drs01", "DersKOPYALA1", "SnavTarihleri1", "lanEdilenSnavlar1",
                                  "HarBilgileri1" }) {
            const auto seen = testsupport::focusThroughMenu(main.action(QLatin1String(item)));
            QVERIFY2(!seen.first.isEmpty(), item);
            focused.insert(seen.first, seen.second);
        }
        QCOMPARE(testsupport::focusTable(focused), QStringList({
            "TDerTan=YLL",   // the year is chosen first
            "TForm2=Yl1",
            "TForm3=LMDDBEdit1",
            "TForm4=YL",
            "TForm5=YL",
            "TForm6=YLL",
            "TForm7=Sf1",   // the change-password form
            "TYeniDers=LMDDBEdit1",   // named: YIL
        }));
    }
};

QTEST_MAIN(tst_ZirudFocus)
#include "tst_zirudfocus.moc"
