#include "Dialogs.h"
#include "Form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolBar>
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
    QTRY_COMPARE(panel->text(), QStringLiteral("Ara Sınav 1"));
    QTest::mouseMove(bar->widgetForAction(print));
    QTRY_COMPARE(panel->text(), QStringLiteral("Transkript Yazdır"));
    QTest::mouseMove(plain);
    QTRY_COMPARE(panel->text(), QString());
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
