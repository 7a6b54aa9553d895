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
        TBolNotBel bolNotBel(&main);
        TForm2 form2(&main);
        TForm3 form3(&main);
        TForm4 form4(&main);
        TForm5 form5(&main);
        TForm6 form6(&main);
        main.setWindows(&bolNotBel, &form2, &form3, &form4, &form5, &form6);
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
            { "TBolNotBel", "Say" },
            { "TForm2", "YLL" },
            { "TForm3", "Dn" },
            { "TForm4", "Dn" },
            { "TForm5", "YLL" },
            { "TForm6", "Sf1" },   // the change-password form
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
        QCOMPARE(m_focused.keys(), QStringList({ "TBolNotBel", "TForm2", "TForm3", "TForm4", "TForm5", "TForm6" }));
    }
};

QTEST_MAIN(tst_DizedFocus)
#include "tst_dizedfocus.moc"
