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
        createWindows(main);
        main.show();
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        // Windows opened by other windows, shown in turn; those behind a menu item as the clerk
        // opens them.
        const auto shown = testsupport::focusOnShow(&main, main.Sec);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            note(it.key(), it.value());
        for (const char *item : { "Bol01", "Drs01", "DersKOPYALA1", "SnavTarihleri1", "lanEdilenSnavlar1",
                                  "HarBilgileri1" }) {
            const auto seen = testsupport::focusThroughMenu(main.action(QLatin1String(item)));
            QVERIFY2(!seen.first.isEmpty(), item);
            note(seen.first, seen.second);
        }
    }

    void focusOnShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focused");
        const char *const rows[][2] = {
            { "TDerTan", "YLL" },   // the year is chosen first
            { "TForm2", "Yl1" },
            { "TForm3", "LMDDBEdit1" },
            { "TForm4", "YL" },
            { "TForm5", "YL" },
            { "TForm6", "YLL" },
            { "TForm7", "Sf1" },   // the change-password form
            { "TYeniDers", "LMDDBEdit1" },   // named: YIL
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
        QCOMPARE(m_focused.keys(), QStringList({ "TDerTan", "TForm2", "TForm3", "TForm4", "TForm5", "TForm6", "TForm7", "TYeniDers" }));
    }
};

QTEST_MAIN(tst_ZirudFocus)
#include "tst_zirudfocus.moc"
