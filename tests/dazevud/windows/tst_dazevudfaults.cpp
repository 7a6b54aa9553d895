#include "DazevudTest.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "DocumentFault.h"
#include "DpYz01.h"
#include "Kurallar.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit4.h"

#include <QDir>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dazevud;
using namespace dazevudtest;
using testsupport::DocumentFault;
using testsupport::TestDb;

// Diplomas, samples, the delivery list and honour certificates with the database failing while
// they are made: nothing of that document is printed, previewed or recorded; a batch stops on
// its row, after the documents printed and recorded before it.
class tst_DazevudFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    data::Session m_session;
    shell::TPrgSecurity m_sec;
    int m_tip = TipDiploma;

    // The print list of the clerk's department 101, 2024: 2003010011, 2003010012.
    std::unique_ptr<TDpYz> diplomalar(int tip)
    {
        auto w = std::make_unique<TDpYz>();
        m_tip = tip;
        w->anaTip = [this] { return m_tip; };
        w->anaYil = [] { return 2024; };
        w->kullaniciNo = [] { return 2; };
        w->setWindowTitle(TDpYz::yazdirmaBasligi());
        w->Sc->setSecurity(&m_sec);
        w->setSession(&m_session);
        w->DipHz->setVariable(QStringLiteral("tp"), tip);
        w->Dip->setSql(diplomaListesiSql(TipDiploma, w->Dip->sql()));
        w->Dip->setVariable(QStringLiteral("USN"), 2);
        w->Dip->setVariable(QStringLiteral("YZL"), 0);
        w->Dip->setVariable(QStringLiteral("DY"), 2024);
        if (!w->Dip->open() || w->Dip->recordCount() != 2)
            return nullptr;
        w->show();
        return w;
    }
    // The certificates of department 101, 2025: 2003010013 (high honour), 2003010014, 2003010012.
    std::unique_ptr<TOnurYAz> onurlar()
    {
        auto w = std::make_unique<TOnurYAz>();
        w->Sc->setSecurity(&m_sec);
        w->setSession(&m_session);
        w->DipHz->setVariable(QStringLiteral("tp"), TipOnur);
        w->Dip->setSql(onurListesiSql());
        w->Dip->setVariable(QStringLiteral("USN"), 2);
        w->Dip->setVariable(QStringLiteral("DY"), 2025);
        if (!w->Dip->open() || w->Dip->recordCount() != 3)
            return nullptr;
        w->show();
        return w;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        m_sec.setUserHak(QString(64, u'1'));
        QVERIFY(sablonYaz(QStringLiteral("diploma2003.xml"), QStringLiteral("diploma2003.rtm")));
        QVERIFY(sablonYaz(QStringLiteral("yonur2.xml"), QStringLiteral("yonur2.rtm")));
    }

    void init()
    {
        m_session.logoff();
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
    }

    // What the clerk presses, where the fault fires ("text n": after the department's text row
    // was read n times; "paper": at the honour paper's message; "now": before the press), which
    // row the list is left on and how many documents went out before the fault.
    void aFailedReadPrintsAndRecordsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("before");
        QTest::newRow("diploma: the English text") << "diploma" << "SpeedButton6" << "text 1" << 0 << 0;
        QTest::newRow("diploma batch: the second diploma's text")
            << "diploma" << "SpeedButton5" << "text 3" << 1 << 1;
        QTest::newRow("sample diploma: the English text") << "diploma" << "SpeedButton2" << "text 1" << 0 << 0;
        QTest::newRow("sample of a minor programme: its text") << "minor" << "SpeedButton2" << "now" << 0 << 0;
        QTest::newRow("delivery list of a date: its rows") << "diploma" << "SpeedButton8" << "now" << 0 << 0;
        QTest::newRow("honour certificate: its text") << "honour" << "SpeedButton1" << "now" << 0 << 0;
        QTest::newRow("honour batch: the first honour certificate's text")
            << "honour" << "SpeedButton3" << "paper" << 1 << 1;
    }

    void aFailedReadPrintsAndRecordsNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, when);
        QFETCH(int, row);
        QFETCH(int, before);
        std::unique_ptr<TDpYz> dip;
        std::unique_ptr<TOnurYAz> onur;
        QWidget *w = nullptr;
        data::DataSet *list = nullptr, *text = nullptr;
        if (window == u"honour") {
            onur = onurlar();
            QVERIFY(onur);
            w = onur.get();
            list = onur->Dip.get();
            text = onur->DipHz.get();
        } else {
            dip = diplomalar(window == u"minor" ? TipYandal : TipDiploma);
            QVERIFY(dip);
            w = dip.get();
            list = dip->Dip.get();
            text = dip->DipHz.get();
        }
        DocumentFault fault(&m_session, DocumentFault::Kind::Terminate);
        fault.watchRows({QStringLiteral("SELECT string_agg(concat_ws('/', ogrno, yazildi, verildi), ',' ORDER BY ogrno)"
                                        " FROM belvokogr.dazevud"),
                         QStringLiteral("SELECT string_agg(concat_ws('/', ogrno, yazildi), ',' ORDER BY ogrno)"
                                        " FROM belvokogr.yonurbelgesi")});
        if (when == u"now")
            fault.now();
        else if (when == u"paper")
            fault.onText(QStringLiteral("Onur Belgesini Yazıcıya Yerleştiriniz.."));
        else
            fault.afterOpen(*text, when.section(u' ', 1).toInt());
        QTest::mouseClick(w->findChild<QToolButton *>(button), Qt::LeftButton);
        QVERIFY2(fault.failures().isEmpty(), qPrintable(fault.failures()));
        QCOMPARE(fault.output.size(), before);
        QCOMPARE(list->currentRow(), row);
    }

    // The record of a document that went out fails (its routine renamed, or the connection
    // dropped while the document was shown): after the data layer's message the clerk is told
    // whose document is printed and not recorded, and again when the list comes back to him,
    // within the same run of the window.
    void aPrintedDocumentNotRecordedIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("sentence");
        const QString diploma = QStringLiteral(
            "2003010011 KEMAL İNCE öğrencisinin diploması yazdırıldı ama yazdırıldığı kaydedilemedi; "
            "devam etmeden önce basılan kağıdı kontrol ediniz.");
        const QString onur = QStringLiteral(
            "2003010013 CAN TEKİN öğrencisinin onur belgesi yazdırıldı ama yazdırıldığı kaydedilemedi; "
            "devam etmeden önce basılan kağıdı kontrol ediniz.");
        QTest::newRow("diploma, the recording routine renamed")
            << "diploma" << "SpeedButton6" << "ogrpack.diplomarsiv(text, text)" << diploma;
        QTest::newRow("diploma batch, the connection dropped") << "diploma" << "SpeedButton5" << "drop" << diploma;
        QTest::newRow("honour certificate, the marking routine renamed")
            << "honour" << "SpeedButton1" << "belvokogr.onurbelgesiyazildi(text)" << onur;
        QTest::newRow("honour batch, the connection dropped") << "honour" << "SpeedButton3" << "drop" << onur;
    }

    void aPrintedDocumentNotRecordedIsNamed()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, fault);
        QFETCH(QString, sentence);
        ui::ScriptedDialogsScope dialogs;
        Cikti c;
        CiktiKaydi kayit(c);
        std::unique_ptr<TDpYz> dip;
        std::unique_ptr<TOnurYAz> onur;
        QDialog *w = nullptr;
        data::DataSet *list = nullptr;
        if (window == u"honour") {
            onur = onurlar();
            QVERIFY(onur);
            w = onur.get();
            list = onur->Dip.get();
        } else {
            dip = diplomalar(TipDiploma);
            QVERIFY(dip);
            w = dip.get();
            list = dip->Dip.get();
        }
        const QString ogrno = sentence.left(10);
        const QString kayit0 = QStringLiteral(
            "SELECT (SELECT concat_ws('/', yazildi, verildi) FROM belvokogr.dazevud WHERE ogrno = '%1')"
            " || ' ' || (SELECT string_agg(yazildi::text, ',') FROM belvokogr.yonurbelgesi WHERE ogrno = '%1')")
                                   .arg(ogrno);
        const QVariant once = TestDb::scalar(kayit0);
        if (fault == u"drop") {
            QSqlQuery q(m_session.database());
            QVERIFY(q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next());
            const int pid = q.value(0).toInt();
            c.sirada = [&c, pid] {
                if (c.onizlenen.size() + c.yazdirilan.size() == 1)
                    TestDb::endBackend(pid);
            };
        } else {
            QVERIFY(TestDb::exec(QStringLiteral("ALTER FUNCTION %1 RENAME TO kayit_yok").arg(fault)));
        }
        QTest::mouseClick(w->findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(c.onizlenen.size() + c.yazdirilan.size(), 1);
        QCOMPARE(list->text(QStringLiteral("OGRNO")), ogrno);
        // The data layer's message, then the sentence, the last thing said.
        QVERIFY2(dialogs->shown.size() >= 2, qPrintable(dialogs->texts().join(u'|')));
        QCOMPARE(dialogs->shown.last().kind, QStringLiteral("warning"));
        QCOMPARE(dialogs->lastText(), sentence);
        QCOMPARE(dialogs->shown.at(dialogs->shown.size() - 2).kind, QStringLiteral("error"));
        QCOMPARE(TestDb::scalar(kayit0), once);

        // The list comes back to him: named again; not on another row.
        dialogs->clear();
        QVERIFY(list->next());
        QCOMPARE(dialogs->texts(), QStringList());
        QVERIFY(list->prior());
        QCOMPARE(dialogs->texts(), QStringList{sentence});
        // A press on his row names him before anything else.
        if (fault != u"drop") {
            dialogs->clear();
            QTest::mouseClick(w->findChild<QToolButton *>(button), Qt::LeftButton);
            QCOMPARE(dialogs->texts().value(0), sentence);
        }
        // A new run of the window starts afresh.
        w->hide();
        w->show();
        dialogs->clear();
        QVERIFY(list->next());
        QVERIFY(list->prior());
        QCOMPARE(dialogs->texts(), QStringList());
    }
};

QTEST_MAIN(tst_DazevudFaults)
#include "tst_dazevudfaults.moc"
