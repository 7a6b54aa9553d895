#include "DersBelge.h"
#include "DocumentPrinter.h"
#include "Dialogs.h"
#include "FitCheck.h"
#include "SourcePath.h"
#include "Output.h"
#include "PageModel.h"
#include "Session.h"
#include "Template.h"
#include "TestDb.h"
#include "TransNot01.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace studentdesk;
using testsupport::TestDb;

// Every StudentDesk document printed for students whose every printed column holds the longest
// value it allows (fit_fixture.sql: names of 40 and 30 letters, 60-letter departments, 50-letter
// course names, sixteen fee rows, minor-programme and medical numbers, scores of 100, two-digit
// statuses) must show every text whole on paper: inside its box, over no other text, on the
// paper, and readable whole from the PDF.
class tst_DocumentFit : public QObject
{
    Q_OBJECT

    DocumentPrinter m_p;

    // A note as long as a clerk types: three sentences.
    const QString m_note = QStringLiteral(
        "Öğrencinin yüksek lisans başvurusu için düzenlenmiştir. Belge, ilgili kurumun talebi "
        "üzerine öğrencinin kendisine elden teslim edilmiştir. Öğrenci İşleri Daire Başkanlığı "
        "kayıtlarıyla karşılaştırılarak doğruluğu onaylanmıştır.");

private slots:
    void initTestCase()
    {
        QFile fixture(testsupport::sourcePath(QStringLiteral("tests/studentdesk/documents/fit_fixture.sql")));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QVERIFY(m_p.setUp(QString::fromUtf8(fixture.readAll())));
    }
    void cleanupTestCase()
    {
        m_p.tearDown();
    }

    void fits_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("shows"); // a text the document prints, so it is not empty
        const QString a = QStringLiteral("2045019991"); // "Bölümü", letters, double major
        const QString minor = QStringLiteral("6045019992");
        const QString programme = QStringLiteral("2055019993"); // "Programı", ECTS captions
        const QString zarem = QStringLiteral("2112019994");
        const QString medical = QStringLiteral("2025019995"); // faculty 13, number "25"
        const QString medical05 = QStringLiteral("0525019996");
        const std::pair<const char *, QString> rows[] = {
            {"Bt3", a}, {"Bt3", minor}, {"Bt3", zarem}, {"but31", a}, {"but31", zarem},
            {"Bt4", a},
            {"Bt5", a}, {"Bt5", minor}, {"Bt5", programme}, {"Bt5", zarem}, {"Bt5", medical},
            {"Bt6", a}, {"Bt6", minor}, {"Bt6", programme}, {"Bt6", medical}, {"Bt6", medical05},
            {"Bt14", a}, {"Bt14", programme}, {"Bt14", medical},
            {"Bt7", a}, {"Bt7", zarem}, {"Bt7", programme}, {"Bt15", a}, {"Bt15", zarem},
            {"Bt16", a}, {"Bt16", minor}, {"Bt16", programme},
        };
        for (const auto &[button, ogrno] : rows)
            QTest::addRow("%s %s", button, qPrintable(ogrno))
                << QString::fromLatin1(button) << ogrno
                << (button == QByteArrayView("Bt7") ? QStringLiteral("KULLANILAN KISALTMA VE TERİMLER")
                    : button == QByteArrayView("Bt15") ? QStringLiteral("TRANSCRIPT EXPLANATION")
                                                       : ogrno);
    }

    void fits()
    {
        QFETCH(QString, button);
        QFETCH(QString, ogrno);
        ui::ScriptedDialogsScope dialogs;
        m_p.print(button, ogrno, m_note);
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'|')));
        QCOMPARE(m_p.shown.size(), 1);
        const report::PageModel &m = m_p.shown.first();
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QFETCH(QString, shows);
        bool shown = false;
        for (const report::Page &page : m.pages)
            for (const report::PageItem &i : page.items)
                shown = shown || i.text == shows;
        QVERIFY2(shown, qPrintable(shows));

        // Texts the documents place over each other on purpose: only one of each pair shows.
        const QList<report::OverlapPair> deliberate = {
            {QStringLiteral("ppDBText1"), QStringLiteral("ppLabel304")},
            {QStringLiteral("ppDBText27"), QStringLiteral("ppLabel303")},
        };
        const QStringList problems = report::fitProblems(m, deliberate);
        for (const QString &problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems").arg(problems.size())));

        // Every line of every text reads whole from the PDF (pdftotext also extracts what a box
        // clips, so this checks the words, the page model check above their room).
        const QString pdf = m_p.dir.filePath(button + ogrno + QStringLiteral(".pdf"));
        QString error;
        QVERIFY2(report::exportPdf(m, pdf, &error), qPrintable(error));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        for (const report::Page &page : m.pages)
            for (const report::PageItem &i : page.items) {
                if (i.kind == report::ItemKind::Image || i.kind == report::ItemKind::Line
                    || i.kind == report::ItemKind::Rectangle)
                    continue;
                for (const QString &line : i.lines.isEmpty() ? i.text.split(u'\n') : i.lines)
                    QVERIFY2(text.contains(line.simplified()),
                             qPrintable(i.name + QStringLiteral(": ") + line + QStringLiteral("\n") + text));
            }
    }
};

QTEST_MAIN(tst_DocumentFit)
#include "tst_documentfit.moc"
