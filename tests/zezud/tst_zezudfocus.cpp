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
    QMap<QString, QString> m_focused; // window class (without namespace) -> focused widget

    void note(const QString &window, const QString &focused)
    {
        m_focused.insert(window.section(QStringLiteral("::"), -1), focused);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        ui::ScriptedDialogsScope dialogs;
        TForm1 main;
        TUnvMes unvMes(main.Ses, main.Sec, &main);
        Tfakmes fakMes(main.Ses, main.Sec, &main);
        TBolMes bolMes(main.Ses, main.Sec, &main);
        TForm2 form2(&main);
        main.setWindows(&unvMes, &fakMes, &bolMes, &form2);
        main.show();
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        const auto shown = testsupport::focusOnShow(&main, main.Sec);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            note(it.key(), it.value());
    }

    void focusOnShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focused");
        const char *const rows[][2] = {
            { "TBolMes", "DBDateEdit1" },
            { "TForm2", "Sf1" },   // the change-password form
            { "TUnvMes", "DBDateEdit1" },
            { "Tfakmes", "DBDateEdit1" },
        };
        for (const auto &r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void focusOnShow()
    {
        QFETCH(QString, window);
        QFETCH(QString, focused);
        QVERIFY2(m_focused.contains(window), qPrintable(window));
        QCOMPARE(m_focused.value(window), focused);
    }

    // Every window with an input box is in the table above.
    void everyWindowListed()
    {
        QCOMPARE(m_focused.keys(), QStringList({ "TBolMes", "TForm2", "TUnvMes", "Tfakmes" }));
    }
};

QTEST_MAIN(tst_ZezudFocus)
#include "tst_zezudfocus.moc"
