#include "Errors.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"

#include <QSqlQuery>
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
    void rowIdsStay_data();
    void rowIdsStay();
    void everyRowIdIsGuarded();
    void definerRoutinesOnlyForStaff();

private:
    data::Session m_session;
    data::Session m_kayitsiz; // a login without a user row
};

void tst_Grants::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logon(m_session, QStringLiteral("tmemur"), QStringLiteral("9598925bbbaad")),
             qPrintable(m_session.lastErrorText()));
    QVERIFY2(TestDb::logon(m_kayitsiz, QStringLiteral("tkayitsiz"), QStringLiteral("4653ca6a10ef7")),
             qPrintable(m_kayitsiz.lastErrorText()));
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

// The programs save and delete rows by their row id: no clerk gives a row another one, alone or
// beside a change he may make, on rows of his own department or catalogue rows any login writes.
void tst_Grants::rowIdsStay_data()
{
    QTest::addColumn<bool>("kayitsiz");
    QTest::addColumn<QString>("sql");
    const QString acik = QStringLiteral(" WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2024");
    QTest::newRow("registration") << false << "UPDATE belvokogr.tderskaydi SET rowid = DEFAULT" + acik;
    QTest::newRow("registration with its scores")
        << false << "UPDATE belvokogr.tderskaydi SET rowid = DEFAULT, final1 = 90" + acik;
    QTest::newRow("course") << false << "UPDATE belvokogr.tders SET rowid = DEFAULT WHERE dersno = '0301101'";
    QTest::newRow("section") << false << "UPDATE belvokogr.sube SET rowid = DEFAULT WHERE dersno = '0301101'";
    QTest::newRow("student") << false << "UPDATE belvokogr.togrenci SET rowid = DEFAULT, email = 'a@b.c' WHERE ogrno = '2003010001'";
    QTest::newRow("note") << false << "UPDATE belvokogr.ozelnot SET rowid = DEFAULT WHERE ogrno = '2003010001'";
    QTest::newRow("catalogue") << false << "UPDATE belvokogr.hak SET rowid = DEFAULT WHERE programid = 2";
    QTest::newRow("catalogue lines") << false << "UPDATE belvokogr.hakstr SET rowid = DEFAULT WHERE programid = 2";
    QTest::newRow("catalogue, no user row") << true << "UPDATE belvokogr.hak SET rowid = DEFAULT WHERE programid = 2";
    QTest::newRow("registration, no user row") << true << "UPDATE belvokogr.tderskaydi SET rowid = DEFAULT" + acik;
}

void tst_Grants::rowIdsStay()
{
    QFETCH(bool, kayitsiz);
    QFETCH(QString, sql);
    data::Session &s = kayitsiz ? m_kayitsiz : m_session;
    data::ErrorCapture errors;
    QVERIFY(s.startTransaction());
    data::Query q(&s, sql);
    const bool ok = q.exec();
    s.rollback();
    QVERIFY2(!ok, "a row took another row id");
    QCOMPARE(errors.lastText(), QStringLiteral("Kaydın satır kimliği (ROWID) değiştirilemez."));
}

// Every table with a row id has the guard, whichever file made it and when.
void tst_Grants::everyRowIdIsGuarded()
{
    QSqlQuery q(TestDb::admin());
    QVERIFY(q.exec(QStringLiteral(
        "SELECT c.oid::regclass::text FROM pg_class c "
        "JOIN pg_namespace n ON n.oid = c.relnamespace "
        "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = 'rowid' AND NOT a.attisdropped "
        "WHERE c.relkind IN ('r', 'p') AND NOT c.relispartition "
        "AND n.nspname NOT IN ('pg_catalog', 'information_schema') AND n.nspname NOT LIKE 'pg\\_%' "
        "AND NOT EXISTS (SELECT 1 FROM pg_trigger t WHERE t.tgrelid = c.oid "
        "                AND t.tgfoid = 'yetki.rowid_sabit'::regproc AND t.tgenabled <> 'D') "
        "ORDER BY 1")));
    QStringList unguarded;
    while (q.next())
        unguarded << q.value(0).toString();
    QCOMPARE(unguarded, QStringList());
    QVERIFY(TestDb::scalar(QStringLiteral("SELECT count(*) FROM pg_trigger WHERE tgfoid = "
                                          "'yetki.rowid_sabit'::regproc AND tgrelid = 'belvokogr.tderskaydi'::regclass"))
                .toInt()
            == 1);
}

// A routine that runs as its owner checks its caller itself; only the staff group may call it,
// not PUBLIC (every login, Kedrun's among them). Read from the catalogue, so that a new routine
// cannot miss it.
void tst_Grants::definerRoutinesOnlyForStaff()
{
    QSqlQuery q(TestDb::admin());
    QVERIFY(q.exec(QStringLiteral(
        "SELECT p.oid::regprocedure::text, "
        "       p.proacl IS NULL OR EXISTS (SELECT 1 FROM aclexplode(p.proacl) a "
        "                                   WHERE a.grantee = 0 AND a.privilege_type = 'EXECUTE'), "
        "       has_function_privilege('belvok_staff', p.oid, 'EXECUTE') "
        "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
        "WHERE p.prosecdef AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
        "AND n.nspname NOT LIKE 'pg\\_%' ORDER BY 1")));
    QStringList routines, forPublic, notForStaff;
    while (q.next()) {
        const QString f = q.value(0).toString();
        routines << f;
        if (q.value(1).toBool())
            forPublic << f;
        if (!q.value(2).toBool())
            notForStaff << f;
    }
    QVERIFY(routines.contains(QStringLiteral("derskay.derskayit(text,numeric,text,numeric,numeric,numeric,numeric)")));
    QCOMPARE(forPublic, QStringList());
    QCOMPARE(notForStaff, QStringList());
    // Kedrun's account is not in the staff group: it can call none of them.
    QCOMPARE(TestDb::scalar(QStringLiteral("SELECT has_function_privilege('kedrx', "
                                           "'derskay.derssil(text,numeric,text,numeric,numeric)', 'EXECUTE')"))
                 .toBool(),
             false);
}

QTEST_GUILESS_MAIN(tst_Grants)
#include "tst_grants.moc"
