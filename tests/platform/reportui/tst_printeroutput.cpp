#include "Output.h"
#include "PageModel.h"
#include "PrinterOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The PDF file the print dialog proposes for a document: the printer's document name in the
// current folder, what follows its last dot taken for an extension and replaced by ".pdf" (the
// dialog's own rule, which it applies under X11 only, so it is restated here).
static QString proposedPdf(const QPrinter &printer)
{
    QString name = printer.docName();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(.*)\\.\\S+")).match(name);
    if (m.hasMatch())
        name = m.captured(1);
    return name + QStringLiteral(".pdf");
}

class tst_PrinterOutput : public QObject
{
    Q_OBJECT

private slots:
    // Every title makes a name the dialog proposes whole, as one file in the current folder, and
    // a document can be written under it.
    void aTitleProposesAFileInTheFolder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Not Durum Belgesi" << "Not Durum Belgesi.pdf";
        QTest::newRow("a student's") << "Not Durum Belgesi 2303010001" << "Not Durum Belgesi 2303010001.pdf";
        QTest::newRow("slash") << "Onur/Yüksek Onur Belgesi 2003010014" << "Onur-Yüksek Onur Belgesi 2003010014.pdf";
        QTest::newRow("Windows' forbidden") << "a\\b:c*d?e\"f<g>h|i" << "a-b-c-d-e-f-g-h-i.pdf";
        QTest::newRow("control") << QStringLiteral("a\tb\nc") << "a-b-c.pdf";
        QTest::newRow("dots kept") << "Öğr. Bel. v1.2" << "Öğr. Bel. v1.2.pdf";
        QTest::newRow("ends trimmed") << " ../Transkript. " << "-Transkript.pdf";
        QTest::newRow("brackets") << "Transkript (Tıp, 100)" << "Transkript (Tıp, 100).pdf";
        QTest::newRow("nothing left") << "" << "Belge.pdf";
        QTest::newRow("only dots") << ".." << "Belge.pdf";
    }
    void aTitleProposesAFileInTheFolder()
    {
        QFETCH(QString, title);
        QFETCH(QString, file);
        report::PageModel model;
        model.title = title;
        model.pages.append(report::Page());
        QPrinter printer;
        report::preparePrinter(model, printer);
        QCOMPARE(proposedPdf(printer), file);

        QTemporaryDir dir;
        const QString path = dir.filePath(proposedPdf(printer));
        QString error;
        QVERIFY2(report::exportPdf(model, path, &error), qPrintable(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{file});
    }
};

QTEST_MAIN(tst_PrinterOutput)
#include "tst_printeroutput.moc"
