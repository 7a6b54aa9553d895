#include "Form.h"
#include "ToolWindow.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

// A floating tool window is transient for the window it belongs to, so that the window manager
// keeps it above that window, and it goes when that window goes.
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
