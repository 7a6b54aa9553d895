/*
 * Prints each course record window document on a fresh test database while a DocumentFault breaks
 * the database at a chosen moment. A row picks the button, the student, the kind of fault
 * (renaming a server routine or terminating the backend) and when it fires. It fires at once
 * before the button when no report is named; otherwise it fires just before the named report's
 * band of the given kind, with a group name for group footers. The fault watches the document
 * log's row count across the print and gathers what went wrong in failures(). Each row also
 * requires that no PDF was made.
 */
#include "DersBelge.h"
#include "DocumentFault.h"
#include "DocumentPrinter.h"
#include "ReportModel.h"
#include "TestDb.h"

#include <QTest>

using testsupport::DocumentFault;
using testsupport::TestDb;

// Every document of the course record window with the database failing while it is made: a
// figure routine renamed, or the backend terminated as a band that reads figures is about to
// print (or before the button, for the documents that read nothing but the student's row).
// Nothing of it is previewed or logged; the clerk reads the data layer's message once.
class tst_DocumentFaults : public QObject
{
    Q_OBJECT

private slots:
    void aFailedReadPrintsAndLogsNothing_data()
    {
        using K = report::BandKind;
        // The columns say what the document runs into: a routine that no longer answers to its
        // name, or a backend that stops partway through.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("routine");  // renamed when the fault fires
        QTest::addColumn<QString>("report");   // empty: the fault fires before the button
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("group");
        // The fault kind travels through the table as an int and is cast back in the test body.
        const int rename = int(DocumentFault::Kind::Rename);
        const int stop = int(DocumentFault::Kind::Terminate);
        // All rename rows leave the report empty, so the routine is renamed before the button is
        // pressed and the document meets the failure at its first call to it.
        QTest::newRow("certificate: the header's routine")
            << "Bt3" << "2003010001" << rename << "ogrpack.durumbul" << "" << 0 << "";
        QTest::newRow("English certificate: the header's routine")
            << "but31" << "2003010001" << rename << "ogrpack.durumbul" << "" << 0 << "";
        QTest::newRow("military form EK-C2: the header's routine")
            << "Bt4" << "2025010001" << rename << "ogrpack.durumbul" << "" << 0 << "";
        QTest::newRow("grade status: the figures' routine")
            << "Bt5" << "2003010001" << rename << "ogrpack.ortalamalartumu" << "" << 0 << "";
        // For group footers the last column names the group whose footer triggers the stop;
        // page-footer rows leave it empty.
        QTest::newRow("grade status: the server stops at a term footer")
            << "Bt5" << "2003010001" << stop << "" << "Rep3" << int(K::GroupFooter) << "YILDONEMX";
        QTest::newRow("medical grade status: the server stops at a term footer")
            << "Bt5" << "2025010001" << stop << "" << "rep3tip" << int(K::GroupFooter) << "YILDONEMX";
        QTest::newRow("transcript: the figures' routine")
            << "Bt6" << "2003010001" << rename << "ogrpack.ortalamalartumu" << "" << 0 << "";
        QTest::newRow("transcript of exemptions only: the server stops at the page footer")
            << "Bt6" << "2003010007" << stop << "" << "Rep4" << int(K::PageFooter) << "";
        QTest::newRow("English transcript: the server stops at a term footer")
            << "Bt14" << "2003010001" << stop << "" << "Rep5" << int(K::GroupFooter) << "IYILDONEMX";
        QTest::newRow("medical transcript: a class year's routine")
            << "Bt6" << "2025010001" << rename << "ogrpack.donemortalamadon" << "" << 0 << "";
        QTest::newRow("medical transcript on the 100 scale: the server stops at a class footer")
            << "Bt6" << "0525010002" << stop << "" << "Reptipgn" << int(K::GroupFooter) << "DONEM";
        QTest::newRow("English medical transcript: a credit routine")
            << "Bt14" << "2025010001" << rename << "ogrpack.kreditoplamtiptum" << "" << 0 << "";
        // Back sides name no report, so their backend is stopped before the button and the first
        // read fails.
        QTest::newRow("back side: the server stopped")
            << "Bt7" << "2003010001" << stop << "" << "" << 0 << "";
        QTest::newRow("English back side: the server stopped")
            << "Bt15" << "2003010001" << stop << "" << "" << 0 << "";
        QTest::newRow("graduation transcript: the archive's average routine")
            << "Bt16" << "2003010003" << rename << "ogrpack.donemortalama_arsiv" << "" << 0 << "";
        QTest::newRow("graduation transcript: the server stops at the page footer")
            << "Bt16" << "2003010003" << stop << "" << "meztrans" << int(K::PageFooter) << "";
    }

    void aFailedReadPrintsAndLogsNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, ogrno);
        QFETCH(int, kind);
        QFETCH(QString, routine);
        QFETCH(QString, report);
        QFETCH(int, band);
        QFETCH(QString, group);
        // Each row builds its own printer, and so a new database through setUp, so a terminated
        // backend or renamed routine from one row cannot carry into the next.
        DocumentPrinter p;
        QVERIFY(p.setUp());
        {
            // The fault lives in its own block so it ends before tearDown releases the window.
            DocumentFault fault(&p.session, DocumentFault::Kind(kind), routine);
            // Gives the fault the document log count to watch across the print.
            fault.watchRows({QStringLiteral("SELECT count(*) FROM belvokogr.alinanbelge")});
            if (report.isEmpty()) {
                fault.now();
            } else {
                // rapor gives the window's loaded report of that name; the null check keeps
                // beforeBand from being handed a missing report.
                report::Report *r = p.belge->rapor(report);
                QVERIFY(r);
                fault.beforeBand(*r, report::BandKind(band), group);
            }
            // A note is passed so documents that open the note form get it filled and confirmed by
            // the printer's timer instead of waiting on it.
            p.print(button, ogrno, QStringLiteral("Not"));
            // The fault's own message is printed when it reports anything.
            QVERIFY2(fault.failures().isEmpty(), qPrintable(fault.failures()));
            QVERIFY(fault.pdfs.isEmpty());
        }
        p.tearDown();
    }
};

QTEST_MAIN(tst_DocumentFaults)
#include "tst_documentfaults.moc"
