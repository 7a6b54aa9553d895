#include "Dialogs.h"
#include "FocusOnShow.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "TransNot01.h"
#include "Windows.h"
#include "main.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using testsupport::TestDb;

// Typing goes where the clerk types: every StudentDesk window with an input box opens with the
// focus where its description puts it, or else in its first input box, never on a button.
class tst_StudentDeskFocus : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QMap<QString, QString> m_focused;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        ui::ScriptedDialogsScope dialogs;
        TForm1 main;
        createWindows(main);
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        m_focused = testsupport::focusOnShow(&main, main.Sec);
    }

    void focusOnShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focused");
        const char *const rows[][2] = {
            { "TBds", "DKod" },          // named by its description
            { "TBdsders", "DKod" },      // named
            { "TDers", "Ono" },          // the number box, typed first
            { "TDersKayit", "YY1" },
            { "TDipL", "DBDateEdit1" },
            { "TForm3", "Y1" },
            { "TForm4", "DN" },
            { "TForm5", "DBLookupCombo1" },
            { "TForm6", "YY1" },
            { "THrcF", "DBLookupCombo1" },
            { "TKarar", "DBLookupCombo1" },
            { "TOgrBL", "Ads" },         // named
            { "TTrNT", "TrnNot1" },      // the note, not "Tamam"
            { "TYenKay", "OgrN" },       // named
            { "Tform2", "Edit1" },       // named
        };
        for (const auto &r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void focusOnShow()
    {
        QFETCH(QString, window);
        QFETCH(QString, focused);
        QVERIFY2(m_focused.contains(QStringLiteral("studentdesk::") + window), qPrintable(window));
        QCOMPARE(m_focused.value(QStringLiteral("studentdesk::") + window), focused);
    }

    // Every window with an input box is in the table above.
    void everyWindowListed()
    {
        QStringList listed;
        for (const QString &w : m_focused.keys())
            listed << w.mid(QStringLiteral("studentdesk::").size());
        QCOMPARE(listed, QStringList({ "TBds", "TBdsders", "TDers", "TDersKayit", "TDipL", "TForm3", "TForm4",
                                       "TForm5", "TForm6", "THrcF", "TKarar", "TOgrBL", "TTrNT", "TYenKay",
                                       "Tform2" }));
    }

    // The note window as the transcript opens it: the clerk's words go into the note, a space
    // included, and only the button closes it.
    void noteTakesTheTyping()
    {
        TTrNT w;
        QString note;
        QTimer::singleShot(0, &w, [&w] {
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : w.focusWidget(),
                             QStringLiteral("Staj notu eklendi"));
            QTest::mouseClick(w.ToolbarButton971(), Qt::LeftButton);
        });
        note = w.notIste();
        QCOMPARE(note, QStringLiteral("Staj notu eklendi"));
    }
};

QTEST_MAIN(tst_StudentDeskFocus)
#include "tst_studentdeskfocus.moc"
