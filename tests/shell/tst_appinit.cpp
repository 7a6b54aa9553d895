#include "AppInit.h"
#include "Dialogs.h"
#include "OfficeScreen.h"
#include "Output.h"
#include "PageModel.h"
#include "ReadOnlyLook.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// What every program sets up before its windows, seen as a clerk sees it on the office's
// 1366x768 screen: message boxes under the program's name, read-only boxes that look read-only,
// and a print preview that opens large with the page as wide as the window.
class tst_AppInit : public QObject
{
    Q_OBJECT

    // Runs `f` on the modal window about to open, then closes it.
    template<typename F> void onModal(F f)
    {
        QTimer::singleShot(0, this, [f] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            f(w);
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        });
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("dized"));
        shell::initApplication(*qApp, QStringLiteral("Dized"));
    }

    void messageBoxesCarryTheProgramsName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("information") << "information" << QString() << "Dized";
        QTest::newRow("warning") << "warning" << QString() << "Dized";
        QTest::newRow("error") << "error" << QString() << "Dized";
        QTest::newRow("question") << "question" << QString() << "Dized";
        QTest::newRow("a title of its own stays") << "information" << "Arama" << "Arama";
    }

    void messageBoxesCarryTheProgramsName()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QString seen;
        onModal([&](QWidget *box) { seen = box->windowTitle(); });
        ui::Dialogs &d = ui::dialogs();
        if (kind == QLatin1String("information"))
            d.information(QStringLiteral("Bilgi"), title);
        else if (kind == QLatin1String("warning"))
            d.warning(QStringLiteral("Uyarı"), title);
        else if (kind == QLatin1String("error"))
            d.error(QStringLiteral("Hata"), title);
        else
            d.question(QStringLiteral("Emin misiniz?"), title);
        QCOMPARE(seen, shown);
    }

    // A box that cannot be typed into shows the window's background; made editable again it
    // gets the editing background back.
    void readOnlyBoxesLookSo_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("line edit") << "line";
        QTest::newRow("spin box") << "spin";
        QTest::newRow("plain text") << "plain";
    }

    void readOnlyBoxesLookSo()
    {
        QFETCH(QString, box);
        QWidget window;
        QWidget *w = nullptr;
        std::function<void(bool)> setReadOnly;
        if (box == QLatin1String("line")) {
            auto *e = new QLineEdit(&window);
            setReadOnly = [e](bool r) { e->setReadOnly(r); };
            w = e;
        } else if (box == QLatin1String("spin")) {
            auto *e = new QSpinBox(&window);
            setReadOnly = [e](bool r) { e->setReadOnly(r); };
            w = e;
        } else {
            auto *e = new QPlainTextEdit(&window);
            setReadOnly = [e](bool r) { e->setReadOnly(r); };
            w = e;
        }
        const QColor editing = w->palette().color(QPalette::Active, QPalette::Base);
        QVERIFY(editing != window.palette().color(QPalette::Active, QPalette::Window));
        setReadOnly(true);
        QVERIFY(ui::looksReadOnly(w));
        QCOMPARE(w->palette().color(QPalette::Active, QPalette::Base),
                 window.palette().color(QPalette::Active, QPalette::Window));
        setReadOnly(false);
        QVERIFY(!ui::looksReadOnly(w));
        QCOMPARE(w->palette().color(QPalette::Active, QPalette::Base), editing);
    }

    // The preview opens over most of the screen, the page as wide as the window.
    void previewOpensReadable()
    {
        report::PageModel model;
        model.title = QStringLiteral("Not Durum Belgesi");
        model.pages.resize(1);
        QRect shown;
        int zoomMode = -1;
        onModal([&](QWidget *w) {
            shown = w->frameGeometry();
            if (auto *view = w->findChild<QPrintPreviewWidget *>())
                zoomMode = view->zoomMode();
        });
        report::preview(model);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(room.size(), QSize(1366, 768));
        QVERIFY(room.contains(shown));
        QVERIFY2(shown.width() >= room.width() * 8 / 10 && shown.height() >= room.height() * 8 / 10,
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        QCOMPARE(zoomMode, int(QPrintPreviewWidget::FitToWidth));
    }
};

QTEST_MAIN(tst_AppInit)
#include "tst_appinit.moc"
