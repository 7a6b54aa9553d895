#include "ValueGuardCheck.h"

#include "ValueGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

// Only the clerk's typing or choosing changes a value: the wheel over a box or a picker
// scrolls what holds it, and a number box steps only where it is a spin edit and has the focus.
class tst_ValueGuard : public QObject
{
    Q_OBJECT

    // A window scrolling a tall page with the box at its top and a line edit to hold the
    // focus when the box has not.
    struct Page
    {
        QScrollArea area;
        QWidget *content = new QWidget;
        QLineEdit *other = new QLineEdit;
        QWidget *box = nullptr;

        explicit Page(const QString &kind, bool spinEdit)
        {
            auto *layout = new QVBoxLayout(content);
            if (kind == QLatin1String("spin")) {
                auto *b = new QSpinBox;
                b->setRange(0, 100);
                b->setValue(55);
                box = b;
            } else if (kind == QLatin1String("double")) {
                auto *b = new QDoubleSpinBox;
                b->setRange(-1, 1000);
                b->setValue(55);
                box = b;
            } else if (kind == QLatin1String("date")) {
                auto *b = new QDateEdit(QDate(2026, 11, 22));
                box = b;
            } else {
                auto *b = new QComboBox;
                for (int i = 0; i < 20; ++i)
                    b->addItem(QString::number(i));
                b->setCurrentIndex(5);
                box = b;
            }
            box->setProperty("spinEdit", spinEdit);
            layout->addWidget(box);
            layout->addWidget(other);
            layout->addStretch();
            content->setMinimumHeight(3000);
            area.setWidget(content);
            area.resize(300, 300);
        }

        QString value() const
        {
            if (auto *b = qobject_cast<QAbstractSpinBox *>(box))
                return b->text();
            return static_cast<QComboBox *>(box)->currentText();
        }
    };

private slots:
    void initTestCase() { ui::installValueGuard(*qApp); }

    void boxesAndPickers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("spinEdit");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("steps"); // the wheel and Up change the value
        QTest::newRow("spin edit, focused") << "spin" << true << true << true;
        QTest::newRow("spin edit, not focused") << "spin" << true << false << false;
        QTest::newRow("number box, focused") << "spin" << false << true << false;
        QTest::newRow("number box, not focused") << "spin" << false << false << false;
        QTest::newRow("score box, focused") << "double" << false << true << false;
        QTest::newRow("score box, not focused") << "double" << false << false << false;
        QTest::newRow("date box, focused") << "date" << false << true << false;
        QTest::newRow("date box, not focused") << "date" << false << false << false;
        QTest::newRow("picker, focused") << "combo" << false << true << false;
        QTest::newRow("picker, not focused") << "combo" << false << false << false;
    }

    void boxesAndPickers()
    {
        QFETCH(QString, kind);
        QFETCH(bool, spinEdit);
        QFETCH(bool, focused);
        QFETCH(bool, steps);
        Page p(kind, spinEdit);
        p.area.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.area));
        QWidget *focus = focused ? p.box : p.other;
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        const QString before = p.value();
        QScrollBar *bar = p.area.verticalScrollBar();
        QCOMPARE(bar->value(), 0);

        testsupport::wheelOver(p.box, -1);
        QCOMPARE(p.value() != before, steps);
        // What the box does not take scrolls the page; the wheel moves no focus.
        QCOMPARE(bar->value() > 0, !steps);
        QCOMPARE(p.box->hasFocus(), focused);

        auto *number = qobject_cast<QAbstractSpinBox *>(p.box);
        if (number && kind != QLatin1String("date"))
            QCOMPARE(number->buttonSymbols() != QAbstractSpinBox::NoButtons, spinEdit);
        if (!focused || kind == QLatin1String("date"))
            return; // keys reach only the focused box; a date box's keys are its own
        const QString afterWheel = p.value();
        QTest::keyClick(p.box, Qt::Key_Up);
        // A focused picker changes its choice by the arrow keys, as pickers do.
        QCOMPARE(p.value() != afterWheel, steps || kind == QLatin1String("combo"));
    }

    // A number cell's editor is no spin edit: the wheel over it scrolls the grid, Down posts
    // the cell and moves to the next row, and the value is what was there.
    void gridCellEditor()
    {
        QStandardItemModel model(60, 2);
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                model.setData(model.index(r, c), 40.0 + r);
        QTableView view;
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        const QModelIndex cell = model.index(0, 1);
        view.setCurrentIndex(cell);
        view.edit(cell);
        auto *editor = qobject_cast<QDoubleSpinBox *>(view.indexWidget(cell));
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        QCOMPARE(editor->buttonSymbols(), QAbstractSpinBox::NoButtons);

        testsupport::wheelOver(editor, -1);
        QCOMPARE(editor->value(), 40.0);
        QVERIFY(view.verticalScrollBar()->value() > 0);
        view.verticalScrollBar()->setValue(0);

        QTest::keyClick(editor, Qt::Key_Down);
        QCOMPARE(view.currentIndex(), model.index(1, 1));
        QCOMPARE(model.data(cell).toDouble(), 40.0);
        QVERIFY(!view.indexWidget(cell));
    }

    // A drop-down list opens as many rows high as the box gives, eight unless it gives another
    // count, and as high as its items when they are fewer.
    void listRows_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("given"); // 0: the box gives none
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("rows");
        QTest::newRow("eight") << 40 << 0 << false << 8;
        QTest::newRow("eight, typed into") << 40 << 0 << true << 8;
        QTest::newRow("twelve given") << 40 << 12 << false << 12;
        QTest::newRow("fewer items") << 3 << 0 << false << 3;
    }

    void listRows()
    {
        QFETCH(int, items);
        QFETCH(int, given);
        QFETCH(bool, editable);
        QFETCH(int, rows);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *combo = new QComboBox;
        combo->setEditable(editable);
        for (int i = 0; i < items; ++i)
            combo->addItem(QStringLiteral("Satır %1").arg(i));
        if (given)
            combo->setMaxVisibleItems(given);
        layout->addWidget(combo);
        layout->addStretch();
        window.resize(300, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        const int row = list->sizeHintForRow(0);
        QVERIFY(row > 0);
        const int shown = list->viewport()->height();
        QVERIFY2(shown >= rows * row && shown < (rows + 1) * row,
                 qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(shown).arg(row)));
        combo->hidePopup();
    }
};

QTEST_MAIN(tst_ValueGuard)
#include "tst_valueguard.moc"
