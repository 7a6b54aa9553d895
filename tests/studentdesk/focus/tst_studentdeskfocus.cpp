#include "Dialogs.h"
#include "FocusOnShow.h"
#include "ShellLogon.h"
#include "TestDb.h"
#include "TransNot01.h"
#include "Windows.h"
#include "main.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using testsupport::TestDb;

// Typing goes where the clerk types: every window of the program with an input box opens with
// the focus where its description puts it, or else in its first input box, never on a button.
class tst_StudentDeskFocus : public QObject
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
        testsupport::logonThroughPanel(*main.Ses, QStringLiteral("tyonetici"), QStringLiteral("Yonetici.1"));
        const QMap<QString, QString> focused = testsupport::focusOnShow(&main, main.Sec);
        QCOMPARE(testsupport::focusTable(focused), QStringList({
            "TBds=DKod",   // named
            "TBdsders=DKod",   // named
            "TDers=Ono",   // the number box, typed first
            "TDersKayit=YY1",
            "TDipL=DBDateEdit1",
            "TForm3=Y1",
            "TForm4=DN",
            "TForm5=DBLookupCombo1",
            "TForm6=YY1",
            "THrcF=DBLookupCombo1",
            "TKarar=DBLookupCombo1",
            "TOgrBL=Ads",   // named
            "TTrNT=TrnNot1",   // the note, not "Tamam"
            "TYenKay=OgrN",   // named
            "Tform2=Edit1",   // named
        }));
    }

    // The note window as the transcript opens it: the clerk's words go into the note, spaces
    // included, and only the button closes it.
    void noteTakesTheTyping()
    {
        TTrNT w;
        QTimer::singleShot(0, &w, [&w] {
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : w.focusWidget(),
                             QStringLiteral("Staj notu eklendi"));
            QTest::mouseClick(w.ToolbarButton971(), Qt::LeftButton);
        });
        QCOMPARE(w.notIste(), QStringLiteral("Staj notu eklendi"));
    }
};

QTEST_MAIN(tst_StudentDeskFocus)
#include "tst_studentdeskfocus.moc"
