#include "Form.h"
#include "OfficeScreen.h"
#include "Placement.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

Q_DECLARE_METATYPE(QList<QPoint>)
Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// A window whose contents ask for more room than it has been given: three rows of wide boxes.
void fill(QWidget *w)
{
    auto *grid = new QGridLayout(w);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto *box = new QLineEdit(w);
            box->setMinimumWidth(160);
            grid->addWidget(box, r, c);
        }
    }
}

} // namespace

// Where a window goes on the clerks' 1366x768 screen, its frame (title bar and borders)
// included: a window that opens beside another takes the first place on the screen that covers
// nothing to keep clear, else the first that covers none of what must stay clear and least of
// the rest, else the first place pulled onto the screen; a window that has never been shown is
// placed at the size it takes when shown; every window opens with its frame on the screen.
class tst_Placement : public QObject
{
    Q_OBJECT

    QWidget m_owner;

private slots:
    void initTestCase()
    {
        ui::installFrameKeeper(*qApp);
        m_owner.setGeometry(100, 100, 600, 400);
        m_owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_owner));
    }

    void clearPlace_data()
    {
        QTest::addColumn<QList<QPoint>>("tries");
        QTest::addColumn<QList<QRect>>("keep");
        QTest::addColumn<QList<QRect>>("rather");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("found");
        const QRect bar(0, 600, 1000, 40); // a record window's bottom bar
        const QRect grid(0, 100, 700, 300);
        QTest::newRow("the first try fits") << QList<QPoint> { { 0, 100 }, { 0, 390 } }
                                            << QList<QRect> { bar } << QList<QRect> {} << QPoint(0, 100)
                                            << true;
        QTest::newRow("off the screen: the next") << QList<QPoint> { { 0, 700 }, { 0, 390 } }
                                                  << QList<QRect> { bar } << QList<QRect> {}
                                                  << QPoint(0, 390) << true;
        QTest::newRow("over the bar: the next") << QList<QPoint> { { 0, 500 }, { 0, 390 } }
                                                << QList<QRect> { bar } << QList<QRect> {}
                                                << QPoint(0, 390) << true;
        QTest::newRow("least of the grid, never the bar")
            << QList<QPoint> { { 600, 100 }, { 0, 500 }, { 900, 100 } } << QList<QRect> { bar }
            << QList<QRect> { grid } << QPoint(866, 100) << false;
        QTest::newRow("nothing clear of the bar: the first, on the screen")
            << QList<QPoint> { { 100, 560 }, { 200, 590 } } << QList<QRect> { bar }
            << QList<QRect> {} << QPoint(100, 558) << false;
    }

    void clearPlace()
    {
        QFETCH(QList<QPoint>, tries);
        QFETCH(QList<QRect>, keep);
        QFETCH(QList<QRect>, rather);
        QFETCH(QPoint, place);
        QFETCH(bool, found);
        const QRect screen(0, 0, 1366, 768);
        bool clear = !found;
        QCOMPARE(ui::clearPlace(QSize(500, 210), screen, tries, keep, rather, &clear), place);
        QCOMPARE(clear, found);
    }

    // A window never shown takes the size its contents ask for when it is shown (a tool window
    // as Qt lays it out, a form as it grows): placed by that size against the screen's right
    // and bottom edges, its whole frame is on the screen.
    void anUnshownWindowIsPlacedAtItsShownSize_data()
    {
        QTest::addColumn<bool>("form");
        QTest::newRow("tool window") << false;
        QTest::newRow("form") << true;
    }

    void anUnshownWindowIsPlacedAtItsShownSize()
    {
        QFETCH(bool, form);
        std::unique_ptr<QWidget> w;
        if (form) {
            w = std::make_unique<ui::Form>(&m_owner);
            fill(w.get());
            w->resize(120, 40); // the size it was designed at
        } else {
            w = std::make_unique<QWidget>();
            fill(w.get());
            w->setParent(&m_owner, Qt::Tool);
        }
        const QSize foreseen = ui::frameSize(w.get());
        const QRect room = ui::screenRoom(w.get());
        ui::moveFrameTo(w.get(), room.bottomRight() + QPoint(1, 1) - QPoint(foreseen.width(), foreseen.height()));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents(); // a form's growth after its show handler
        QCOMPARE(w->frameGeometry().size(), foreseen);
        QVERIFY(room.contains(w->frameGeometry()));
        QVERIFY(w->frameGeometry() != w->geometry()); // a frame is drawn and counted
    }

    // A window placed partly off the screen opens with its frame on it: moved in, and made
    // smaller when taller than the screen and resizable; a fixed one keeps its title bar on it.
    void anOpeningWindowKeepsItsFrameOnTheScreen_data()
    {
        QTest::addColumn<QRect>("asked"); // the frame as placed
        QTest::addColumn<bool>("fixed");
        QTest::newRow("title bar above the screen") << QRect(300, -15, 400, 300) << false;
        QTest::newRow("past the right edge") << QRect(1064, 200, 362, 300) << false;
        QTest::newRow("past the left edge") << QRect(-40, 200, 362, 300) << true;
        QTest::newRow("below the bottom") << QRect(300, 600, 400, 300) << true;
        QTest::newRow("taller than the screen") << QRect(0, 0, 600, 900) << false;
        QTest::newRow("taller than the screen, fixed") << QRect(0, 10, 600, 900) << true;
    }

    void anOpeningWindowKeepsItsFrameOnTheScreen()
    {
        QFETCH(QRect, asked);
        QFETCH(bool, fixed);
        QWidget w(&m_owner, Qt::Dialog);
        if (fixed)
            w.setFixedSize(asked.size());
        else
            w.resize(asked.size());
        ui::moveFrameTo(&w, asked.topLeft());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        const QRect room = ui::screenRoom(&w);
        const QRect frame = w.frameGeometry();
        QVERIFY(frame != w.geometry());
        if (fixed && asked.height() > room.height()) {
            QCOMPARE(frame.top(), room.top());
            QCOMPARE(frame.size(), ui::frameSize(&w));
        } else {
            QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        }
    }

    // Once open, the window stays where the clerk moves it, even partly off the screen.
    void anOpenWindowStaysWhereItIsMoved()
    {
        QWidget w(&m_owner, Qt::Dialog);
        w.resize(300, 200);
        ui::moveFrameTo(&w, QPoint(200, 200));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        ui::moveFrameTo(&w, QPoint(1200, 200));
        QCoreApplication::processEvents();
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(1200, 200));
    }
};

QTEST_MAIN(tst_Placement)
#include "tst_placement.moc"
