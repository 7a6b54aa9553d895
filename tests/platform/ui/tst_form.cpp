#include "Dialogs.h"
#include "Form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// Enter and Esc in the suite's windows, pressed as a clerk presses them: a window does nothing
// of its own on either key, while message boxes keep Enter on their OK or Yes button.
class tst_Form : public QObject
{
    Q_OBJECT
private slots:
    void enterAndEscapeInAWindow();
    void messageBoxesTakeEnter_data();
    void messageBoxesTakeEnter();
    void hintsInTheStatusPanel();
    void focusOnShow_data();
    void focusOnShow();
    void spaceNeverPressesAButton_data();
    void spaceNeverPressesAButton();
    void messageBoxesTakeSpace();
};

void tst_Form::enterAndEscapeInAWindow()
{
    ui::Form form;
    auto *layout = new QVBoxLayout(&form);
    auto *edit = new QLineEdit;
    auto *only = new QPushButton(QStringLiteral("Kaydet"));
    layout->addWidget(edit);
    layout->addWidget(only);
    int clicked = 0, returned = 0;
    connect(only, &QPushButton::clicked, this, [&] { ++clicked; });
    connect(edit, &QLineEdit::returnPressed, this, [&] { ++returned; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(returned, 1);
    QCOMPARE(clicked, 0); // the window's only push button is no default button
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(form.isVisible());

    // A window that asks for it closes on Esc; a button marked as default takes Enter.
    only->setProperty("defaultButton", true);
    form.hide();
    form.setEscapeCloses(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(clicked, 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

void tst_Form::messageBoxesTakeEnter_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("answer");
    QTest::newRow("question: Yes") << "question" << true;
    QTest::newRow("information: OK") << "information" << true;
    QTest::newRow("error: OK") << "error" << true;
}

void tst_Form::messageBoxesTakeEnter()
{
    QFETCH(QString, kind);
    QFETCH(bool, answer);
    ui::Form owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QString seen;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    bool result = true;
    if (kind == QLatin1String("question"))
        result = ui::dialogs().question(QStringLiteral("Dersi Silmek istediğinizden Eminmisiniz?"));
    else if (kind == QLatin1String("information"))
        ui::dialogs().information(QStringLiteral("Öğrenci Bulunamadı.."));
    else
        ui::dialogs().error(QStringLiteral("Hata"));
    QVERIFY(!seen.isEmpty());
    QCOMPARE(result, answer);
}

// The mouse over a control or a tool bar button shows its hint in the window's hint panel.
void tst_Form::hintsInTheStatusPanel()
{
    ui::Form form;
    auto *layout = new QVBoxLayout(&form);
    auto *bar = new QToolBar;
    QAction *print = bar->addAction(QStringLiteral("Transkript"));
    print->setToolTip(QStringLiteral("Transkript Yazdır"));
    auto *edit = new QLineEdit;
    edit->setToolTip(QStringLiteral("Ara Sınav 1"));
    auto *plain = new QLineEdit;
    auto *panel = new QLabel;
    layout->addWidget(bar);
    layout->addWidget(edit);
    layout->addWidget(plain);
    layout->addWidget(panel);
    form.setHintPanel(panel);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseMove(edit);
    QTRY_COMPARE_WITH_TIMEOUT(panel->text(), QStringLiteral("Ara Sınav 1"), 60000);
    QTest::mouseMove(bar->widgetForAction(print));
    QTRY_COMPARE_WITH_TIMEOUT(panel->text(), QStringLiteral("Transkript Yazdır"), 60000);
    QTest::mouseMove(plain);
    QTRY_COMPARE_WITH_TIMEOUT(panel->text(), QString(), 60000);
}

namespace {

// A window as the note window is laid out: its button first, then a read-only box, a check box,
// a grid and the input boxes. `chooses` is what its own show handler puts the focus on.
class NoteWindow : public ui::Form
{
public:
    QToolButton *ok = new QToolButton;
    QLineEdit *shown = new QLineEdit;
    QCheckBox *box = new QCheckBox(QStringLiteral("Arşivi DAHİL ET"));
    QTableView *grid = new QTableView;
    QTextEdit *note = new QTextEdit;
    QLineEdit *number = new QLineEdit;
    QWidget *chooses = nullptr;

    NoteWindow()
    {
        auto *layout = new QVBoxLayout(this);
        ok->setText(QStringLiteral("Tamam"));
        ok->setFocusPolicy(Qt::StrongFocus);
        shown->setReadOnly(true);
        for (QWidget *w : std::initializer_list<QWidget *>{ ok, shown, box, grid, note, number })
            layout->addWidget(w);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        ui::Form::showEvent(event);
        if (chooses)
            chooses->setFocus();
    }
};

} // namespace

// On every show the focus goes where the window's show handler put it, or else into its first
// input box: never onto a button, a read-only box or a check box.
void tst_Form::focusOnShow_data()
{
    QTest::addColumn<QString>("chooses");
    QTest::addColumn<QString>("focused");
    QTest::newRow("nothing chosen: the first input box") << "" << "note";
    QTest::newRow("an input box chosen") << "number" << "number";
    QTest::newRow("the grid chosen") << "grid" << "grid";
    QTest::newRow("a button chosen: the first input box") << "ok" << "note";
    QTest::newRow("nothing chosen, the window names its box") << "named:number" << "number";
}

void tst_Form::focusOnShow()
{
    QFETCH(QString, chooses);
    QFETCH(QString, focused);
    NoteWindow w;
    const QHash<QString, QWidget *> names = { { "ok", w.ok }, { "grid", w.grid },
                                              { "note", w.note }, { "number", w.number } };
    if (chooses.startsWith(QLatin1String("named:")))
        w.setFocusOnShow(names.value(chooses.mid(6)));
    else
        w.chooses = names.value(chooses);
    for (int showing = 0; showing < 2; ++showing) {
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The window's focus widget is the one that has the focus while the window is active.
        QCOMPARE(w.focusWidget(), names.value(focused));
        // The clerk moves on; the next showing starts over.
        w.ok->setFocus();
        w.number->setFocus();
        w.hide();
    }
    // Typed keys reach the box.
    w.chooses = nullptr;
    w.setFocusOnShow(nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClicks(w.focusWidget(), QStringLiteral("Not 1"));
    QCOMPARE(w.note->toPlainText(), QStringLiteral("Not 1"));
}

// Space pressed on a focused push or tool button does nothing; Enter stays the window's (no
// default button); the mouse still presses.
void tst_Form::spaceNeverPressesAButton_data()
{
    QTest::addColumn<bool>("toolButton");
    QTest::newRow("push button") << false;
    QTest::newRow("tool button") << true;
}

void tst_Form::spaceNeverPressesAButton()
{
    QFETCH(bool, toolButton);
    ui::Form form;
    auto *layout = new QVBoxLayout(&form);
    QAbstractButton *button = toolButton ? static_cast<QAbstractButton *>(new QToolButton)
                                         : new QPushButton;
    button->setText(QStringLiteral("Tamam"));
    button->setFocusPolicy(Qt::StrongFocus);
    auto *box = new QCheckBox(QStringLiteral("Arşivi DAHİL ET"));
    layout->addWidget(button);
    layout->addWidget(box);
    int clicked = 0;
    connect(button, &QAbstractButton::clicked, this, [&] { ++clicked; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClicks(button, QStringLiteral("a b"));
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QCOMPARE(clicked, 0);
    QVERIFY(form.isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked, 1);
    // A check box is ticked with Space as anywhere.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
}

// Message boxes keep their standard keys: Space presses the focused button.
void tst_Form::messageBoxesTakeSpace()
{
    ui::Form owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    bool pressed = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->focusWidget())
            return;
        pressed = true;
        QTest::keyClick(box->focusWidget(), Qt::Key_Space);
    });
    const bool yes = ui::dialogs().question(QStringLiteral("Dersi Silmek istediğinizden Eminmisiniz?"));
    QVERIFY(pressed);
    QVERIFY(yes);
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
