#include "Form.h"
#include "OfficeScreen.h"
#include "TitleBar.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

// A window with a title bar and no title-bar buttons asks the window manager for no system
// menu, minimise, maximise or close box and keeps the border it is given (fixed or sizeable).
// Taking the buttons away closes nothing: a window that is left only through its own controls
// also refuses the window manager's close (a close button it draws anyway, Alt+F4), never the
// program's own close.
class tst_TitleBar : public QObject
{
    Q_OBJECT
private slots:
    void withoutButtons_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("refuseClose");
        QTest::newRow("form, fixed single border") << false << true << true;
        QTest::newRow("form, sizeable border") << false << false << true;
        QTest::newRow("main window, fixed") << true << true << true;
        QTest::newRow("form, buttons only: the close is let through") << false << true << false;
    }

    void withoutButtons()
    {
        QFETCH(bool, mainWindow);
        QFETCH(bool, fixed);
        QFETCH(bool, refuseClose);
        std::unique_ptr<QWidget> w;
        if (mainWindow) {
            w = std::make_unique<QMainWindow>();
        } else {
            w = std::make_unique<ui::Form>();
            auto *grid = new QGridLayout(w.get());
            for (int i = 0; i < 4; ++i)
                grid->addWidget(new QLineEdit(w.get()), i, 0);
            w->resize(100, 40); // smaller than its contents ask
        }
        const Qt::WindowType type = w->windowType();
        ui::withoutTitleBarButtons(w.get(), fixed ? ui::Sizing::Fixed : ui::Sizing::Sizeable);
        QVERIFY(!ui::refusesWindowManagerClose(w.get()));
        if (refuseClose)
            ui::refuseWindowManagerClose(w.get());
        QCOMPARE(ui::refusesWindowManagerClose(w.get()), refuseClose);
        QCOMPARE(w->windowType(), type);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)));

        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents(); // a form's growth after its show handler
        QCOMPARE(w->minimumSize() == w->maximumSize(), fixed);
        QCOMPARE(ui::hasFixedBorder(w.get()), fixed);
        if (!mainWindow) // a fixed border still opens as large as the contents ask
            QVERIFY(w->height() >= w->sizeHint().height());

        // The window manager's close (its close button, Alt+F4) arrives as a spontaneous event.
        QCloseEvent fromWindowManager;
        QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
        qApp->notify(w.get(), &fromWindowManager); // as delivered, the flag kept
        QCOMPARE(fromWindowManager.isAccepted(), !refuseClose);
        if (!refuseClose) // a real close would have hidden it: the event was let through
            return;
        QVERIFY(w->isVisible());
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(tst_TitleBar)
#include "tst_titlebar.moc"
