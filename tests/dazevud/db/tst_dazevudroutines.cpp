/*
 * Runs database procedures through PackageCaller the way the clerk's program calls them, on a test
 * database that initTestCase builds and logs on to once. Every test shares that logon through
 * m_session. Each test calls a procedure through hata, which turns the outcome into a string:
 * empty on success, the captured error text otherwise. The test then reads the changed rows back
 * with TestDb::scalar. Nothing is reset between tests, so a row one test changes stays changed for
 * the next.
 */
#include "Errors.h"
#include "PackageCaller.h"
#include "Session.h"
#include "TestDb.h"

#include <QImage>
#include <QTest>

using testsupport::TestDb;

// The routines Dazevud calls, run as a clerk would call them.
class tst_DazevudRoutines : public QObject
{
    Q_OBJECT

    data::Session m_session;

    // Returns an empty string on success and the last captured error text otherwise, so a test can
    // compare the exact message.
    QString hata(const QString &name, const QVariantList &args)
    {
        // Created before the call so that errors raised during it are captured; it lasts only for
        // this call.
        data::ErrorCapture errors;
        data::PackageCaller pc(&m_session);
        if (pc.callProcedure(name, args))
            return QString();
        return errors.lastText();
    }

private slots:
    void initTestCase()
    {
        // create returns an empty result on failure, so any non-empty result counts as a built
        // database.
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logon(m_session, QStringLiteral("tmemur"), QStringLiteral("9598925bbbaad")),
                 qPrintable(m_session.lastErrorText()));
    }

    void recordingAnIssue()
    {
        QCOMPARE(hata(QStringLiteral("BelvokOgr.OgrPack.DIPLOMARSIV"), {"2003010011", "1"}), QString());
        // One joined string checks the written flag, the issue count and the recorded user at
        // once; the user comes back as the logon name in capitals.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT yazildi || '/' || verildi || '/' || kullanici"
                                               " FROM belvokogr.dazevud WHERE ogrno = '2003010011'")).toString(),
                 QStringLiteral("1/1/TMEMUR"));
        // The count only grows: a faulty diploma reprinted without its note stays at 3.
        QCOMPARE(hata(QStringLiteral("BelvokOgr.OgrPack.DIPLOMARSIV"), {"2003010011", "3"}), QString());
        QCOMPARE(hata(QStringLiteral("BelvokOgr.OgrPack.DIPLOMARSIV"), {"2003010011", "1"}), QString());
        // The later call with 1 leaves verildi at 3 instead of lowering it.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT verildi FROM belvokogr.dazevud WHERE ogrno = '2003010011'")).toInt(), 3);
        // An unknown student number fails, and the message names that number.
        QCOMPARE(hata(QStringLiteral("BelvokOgr.OgrPack.DIPLOMARSIV"), {"2099999999", "1"}),
                 QStringLiteral("Dazevud kaydı bulunamadı: 2099999999"));
        QCOMPARE(hata(QStringLiteral("BelvokOgr.OgrPack.DIPLOMARSIV"), {"2003010012", "iki"}),
                 QStringLiteral("Geçersiz verilme sayısı: iki"));
        // The rejected count writes nothing, so this row's yazildi stays 0.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT yazildi FROM belvokogr.dazevud WHERE ogrno = '2003010012'")).toInt(), 0);
    }

    void qrImageIsTheSameForTheSameDiploma()
    {
        // The stored picture bytes for one student, read straight from the table the procedure
        // fills.
        auto image = [](const QString &ogrno) {
            return TestDb::scalar(QStringLiteral("SELECT qrkod FROM belvokogr.diploma_qrkod WHERE ogrno = '%1'").arg(ogrno)).toByteArray();
        };
        QCOMPARE(hata(QStringLiteral("BelvokOgr.DIPLOMAQRKODUYAZ"), {"2003010011"}), QString());
        const QByteArray first = image(QStringLiteral("2003010011"));
        QCOMPARE(QImage::fromData(first).size(), QSize(116, 116));
        QCOMPARE(hata(QStringLiteral("BelvokOgr.DIPLOMAQRKODUYAZ"), {"2003010011"}), QString());
        // A second write for the same student gives byte-identical data, so the image depends only
        // on the diploma.
        QCOMPARE(image(QStringLiteral("2003010011")), first);
        QCOMPARE(hata(QStringLiteral("BelvokOgr.DIPLOMAQRKODUYAZ"), {"2003010012"}), QString());
        QVERIFY(image(QStringLiteral("2003010012")) != first);
        // An empty number fails the lookup, and the message then ends at its colon.
        QCOMPARE(hata(QStringLiteral("BelvokOgr.DIPLOMAQRKODUYAZ"), {QString()}),
                 QStringLiteral("Dazevud kaydı bulunamadı:"));
    }

    void honourCertificateOfTheCurrentPeriod()
    {
        QCOMPARE(hata(QStringLiteral("belvokogr.onurbelgesiyazildi"), {"2003010012"}), QString());
        // The current period's certificate is marked as written.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT yazildi FROM belvokogr.yonurbelgesi WHERE ogrno = '2003010012'")).toInt(), 1);
        // A certificate of an older period only is not the one printed now.
        QCOMPARE(hata(QStringLiteral("belvokogr.onurbelgesiyazildi"), {"2003010001"}),
                 QStringLiteral("Onur belgesi kaydı bulunamadı: 2003010001"));
        // The refused call leaves the older certificate unmarked.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT yazildi FROM belvokogr.yonurbelgesi WHERE ogrno = '2003010001'")).toInt(), 0);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(tst_DazevudRoutines)
#include "tst_dazevudroutines.moc"
