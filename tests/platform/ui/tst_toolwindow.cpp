#include "Form.h"
#include "ToolWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

// A floating tool window is transient for the window it belongs to and goes when that window
// goes; it floats over the program's windows while the program is active and nothing modal
// stands over its window.
class tst_ToolWindow : public QObject
{
    Q_OBJECT

private slots:
    void keptAboveItsWindowAndGoesWithIt_data()
    {
        QTest::addColumn<bool>("madeFirst"); // the tool's own window made before the owner's
        QTest::addColumn<bool>("closed");    // the owner closed rather than hidden
        QTest::newRow("hidden") << false << false;
        QTest::newRow("closed") << false << true;
        QTest::newRow("tool's window made first, hidden") << true << false;
    }

    void keptAboveItsWindowAndGoesWithIt()
    {
        QFETCH(bool, madeFirst);
        QFETCH(bool, closed);
        ui::Form owner;
        auto *inner = new QWidget(&owner); // asked from a widget inside the window
        auto *layout = new QVBoxLayout(&owner);
        layout->addWidget(inner);
        auto *tool = new QLabel(QStringLiteral("Ders Tanımı"), inner);
        ui::makeToolWindow(tool, inner);
        QVERIFY(tool->isHidden());
        QCOMPARE(tool->windowType(), Qt::Tool);
        QCOMPARE(tool->parentWidget(), &owner);
        if (madeFirst)
            tool->winId();
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(tool->isHidden()); // not shown with its window
        tool->show();
        QVERIFY(QTest::qWaitForWindowExposed(tool));
        QVERIFY(tool->windowHandle());
        QCOMPARE(tool->windowHandle()->transientParent(), owner.windowHandle());
        auto onTop = [tool] { return tool->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QVERIFY(onTop());
        {
            // A message over the window: the tool window no longer floats over it.
            QDialog message(&owner);
            message.setModal(true);
            message.show();
            QVERIFY(QTest::qWaitForWindowExposed(&message));
            QVERIFY(!onTop());
        }
        QVERIFY(onTop());

        if (closed)
            owner.close();
        else
            owner.hide();
        QVERIFY(tool->isHidden());
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(tool->isHidden());
        tool->show();
        QCOMPARE(tool->windowHandle()->transientParent(), owner.windowHandle());
        // Hiding the tool window itself leaves its window alone.
        tool->hide();
        QVERIFY(owner.isVisible());
    }
};

QTEST_MAIN(tst_ToolWindow)
#include "tst_toolwindow.moc"
