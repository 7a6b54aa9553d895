#include "Errors.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"

#include <QTest>

using testsupport::TestDb;

// A clerk reads the program-administration tables but cannot change who may do what, which
// departments he handles, or which executable the programs install.
class tst_Grants : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refused_data();
    void refused();
    void catalogueStaysWritable();

private:
    data::Session m_session;
};

void tst_Grants::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logon(m_session, QStringLiteral("tmemur"), QStringLiteral("9598925bbbaad")),
             qPrintable(m_session.lastErrorText()));
}

void tst_Grants::refused_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("own rights raised") << "update belvokogr.kullanicihak set hak = 'FFFFFFFFFFFFFFFF'";
    QTest::newRow("own rights row added")
        << "insert into belvokogr.kullanicihak values (2, 2, 'FFFFFFFFFFFFFFFF')";
    QTest::newRow("group rights raised")
        << "update belvokogr.hakgurupdetay set hak = 'FFFFFFFFFFFFFFFF'";
    QTest::newRow("moved to the first group") << "update belvokogr.kullanici set hakgurupno = 1";
    QTest::newRow("user row deleted") << "delete from belvokogr.kullanici";
    QTest::newRow("department added") << "insert into belvokogr.kullanicifak values (2, 121)";
    QTest::newRow("version changed") << "update belvokogr.version set versiyon = '9.9'";
    QTest::newRow("executable published") << "update belvokogr.verprog set prog = 'x'::bytea";
    QTest::newRow("companion's version") << "update dorx1.version set version = 9.9";
    QTest::newRow("companion's executable") << "update dorx1.verprog set prog = 'x'::bytea";
}

void tst_Grants::refused()
{
    QFETCH(QString, sql);
    data::ErrorCapture errors;
    data::Query q(&m_session, sql);
    QVERIFY(!q.exec());
    QCOMPARE(q.lastErrorText(), QStringLiteral("Bu işlem için yetkiniz yok."));
}

void tst_Grants::catalogueStaysWritable()
{
    QVERIFY(m_session.startTransaction());
    data::Query q(&m_session, QStringLiteral("update belvokogr.hak set hak = hak where programid = 2"));
    QVERIFY2(q.exec(), qPrintable(q.lastErrorText()));
    q.setSql(QStringLiteral("delete from belvokogr.hakstr where programid = 2"));
    QVERIFY2(q.exec(), qPrintable(q.lastErrorText()));
    QVERIFY(m_session.rollback());
}

QTEST_GUILESS_MAIN(tst_Grants)
#include "tst_grants.moc"
