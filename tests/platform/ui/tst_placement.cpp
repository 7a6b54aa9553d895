#include "Placement.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<QPoint>)
Q_DECLARE_METATYPE(QList<QRect>)

// Where a window that opens beside another goes: the first place on the screen that covers
// nothing to keep clear; else the first that covers none of what must stay clear and least of
// the rest; else the first place pulled onto the screen.
class tst_Placement : public QObject
{
    Q_OBJECT
private slots:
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
};

QTEST_GUILESS_MAIN(tst_Placement)
#include "tst_placement.moc"
