#include "Errors.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"

#include <QJsonArray>
#include <QJsonDocument>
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
    void startUpTablesCannotBeLocked();
    void rowIdsStay_data();
    void rowIdsStay();
    void insertedRowIdsComeFromTheSequence_data();
    void insertedRowIdsComeFromTheSequence();
    void deletedRowsIdIsNotReused();
    void everyRowIdIsGuarded();
    void sequencesStayTheOwners();
    void definerRoutinesOnlyForStaff();
    void catalogueBounded_data();
    void catalogueBounded();

private:
    data::Session m_session;
    data::Session m_kayitsiz; // a login without a user row
    data::Session m_clerk;    // every right in department 101 (freezes, messages, decisions)
};

void tst_Grants::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logon(m_session, QStringLiteral("tmemur"), QStringLiteral("9598925bbbaad")),
             qPrintable(m_session.lastErrorText()));
    QVERIFY2(TestDb::logon(m_kayitsiz, QStringLiteral("tkayitsiz"), QStringLiteral("4653ca6a10ef7")),
             qPrintable(m_kayitsiz.lastErrorText()));
    const QString password = QStringLiteral("Rowid.Test1");
    const QString clerk = TestDb::createRole(QStringLiteral("rowid"), password);
    QVERIFY(!clerk.isEmpty());
    QVERIFY(TestDb::exec(QStringLiteral(
        "INSERT INTO belvokogr.kullanici (userno, username, hakgurupno, adsoyad) "
        "VALUES (9101, upper('%1'), 99, 'Satır Kimliği');"
        "INSERT INTO belvokogr.kullanicihak SELECT p, 9101, 'FFFFFFFFFFFFFFFF' "
        "FROM unnest(ARRAY[2, 3, 5, 6, 8]) p;"
        "INSERT INTO belvokogr.kullanicifak VALUES (9101, 101)").arg(clerk)));
    QVERIFY2(TestDb::logon(m_clerk, clerk, password), qPrintable(m_clerk.lastErrorText()));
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
    // The rights component's catalogue is written by its routine only.
    QTest::newRow("catalogue mask changed") << "update belvokogr.hak set hak = hak where programid = 2";
    QTest::newRow("catalogue mask row deleted") << "delete from belvokogr.hak where programid = 2";
    QTest::newRow("catalogue lines deleted") << "delete from belvokogr.hakstr where programid = 2";
    QTest::newRow("catalogue line planted")
        << "insert into belvokogr.hakstr (programid, hakstr, sirano) values (2, 'x', 99)";
    QTest::newRow("catalogue row held") << "select 1 from belvokogr.hak where programid = 2 for key share";
    // Row ids: an identity sequence is moved by its owner only.
    QTest::newRow("sequence set back") << "select setval('belvokogr.kaydondur_rowid_seq', 1)";
    QTest::newRow("sequence restarted") << "alter sequence belvokogr.kaydondur_rowid_seq restart with 1";
    QTest::newRow("identity restarted")
        << "alter table belvokogr.kaydondur alter column rowid restart with 1";
}

void tst_Grants::refused()
{
    QFETCH(QString, sql);
    data::ErrorCapture errors;
    data::Query q(&m_session, sql);
    QVERIFY(!q.exec());
    QCOMPARE(q.lastErrorText(), QStringLiteral("Bu işlem için yetkiniz yok."));
}

// Every start-up reads these tables before it reads the clerk's rights. LOCK TABLE in a mode
// that keeps readers out asks for a table-level UPDATE, DELETE or TRUNCATE: no login but the
// owner and the administrators holds one, so no clerk can keep a colleague from his rights.
void tst_Grants::startUpTablesCannotBeLocked()
{
    QSqlQuery q(TestDb::admin());
    QVERIFY(q.exec(QStringLiteral(
        "SELECT r.rolname || ' ' || t || ' ' || p FROM pg_roles r "
        "CROSS JOIN unnest(ARRAY['belvokogr.ftp', 'belvokogr.version', 'belvokogr.hak', "
        "                        'belvokogr.hakstr', 'belvokogr.kullanici', 'belvokogr.kullanicihak', "
        "                        'belvokogr.hakgurupdetay', 'belvokogr.verprog']) t "
        "CROSS JOIN unnest(ARRAY['UPDATE', 'DELETE', 'TRUNCATE']) p "
        "WHERE NOT r.rolsuper AND r.rolname <> 'belvokogr' AND r.rolname NOT LIKE 'pg\\_%' "
        "AND has_table_privilege(r.oid, t, p) ORDER BY 1")));
    QStringList lockable;
    while (q.next())
        lockable << q.value(0).toString();
    QCOMPARE(lockable, QStringList());

    for (data::Session *s : { &m_session, &m_kayitsiz }) {
        data::ErrorCapture errors;
        QVERIFY(s->startTransaction());
        data::Query lock(s, QStringLiteral("LOCK TABLE belvokogr.hak IN ACCESS EXCLUSIVE MODE"));
        const bool ok = lock.exec();
        s->rollback();
        QVERIFY2(!ok, "a clerk locked the rights table");
        QCOMPARE(errors.lastText(), QStringLiteral("Bu işlem için yetkiniz yok."));
    }
}

// The programs save and delete rows by their row id: no clerk gives a row another one, alone or
// beside a change he may make, on rows of his own department.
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

// A clerk's new row takes the next value of the table's sequence whatever id his statement
// gives: neither a colleague's row's id (which would have failed, or, once that row is gone,
// given its id to another row) nor one ahead of the sequence, which colleagues' inserts would
// later collide with.
void tst_Grants::insertedRowIdsComeFromTheSequence_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("values");
    QTest::newRow("freeze") << "belvokogr.kaydondur" << "ogrno, tip, bastar, bittar, aciklama"
                            << "'2003010001', 1, DATE '2026-02-01', DATE '2026-06-30', 'x'";
    QTest::newRow("message") << "belvokogr.unvmesaj" << "aktif, tip, tarih, mesaj"
                             << "1, 1, DATE '2026-12-01', 'duyuru'";
    QTest::newRow("decision file") << "dorx1.yon_karar_pdf" << "ogrno, dosyaadi, idno"
                                   << "'2003010001', 'k.pdf', 99";
}

void tst_Grants::insertedRowIdsComeFromTheSequence()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    QFETCH(QString, values);
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING rowid")
                               .arg(table, columns, values);
    const qint64 colleagues = TestDb::scalar(insert).toLongLong();
    QVERIFY(colleagues > 0);
    const QString lastValue = QStringLiteral("SELECT last_value FROM %1")
                                  .arg(TestDb::scalar(QStringLiteral(
                                      "SELECT pg_get_serial_sequence('%1', 'rowid')").arg(table)).toString());
    const qint64 ahead = TestDb::scalar(lastValue).toLongLong() + 1000;

    for (const qint64 chosen : { colleagues, ahead }) {
        data::Query q(&m_clerk, QStringLiteral("INSERT INTO %1 (%2, rowid) OVERRIDING SYSTEM VALUE "
                                               "VALUES (%3, %4) RETURNING rowid")
                                    .arg(table, columns, values)
                                    .arg(chosen));
        QVERIFY2(q.exec() && q.next(), qPrintable(q.lastErrorText()));
        const qint64 given = q.value(0).toLongLong();
        QVERIFY(given != chosen);
        QVERIFY(given > colleagues);
        QVERIFY(given <= TestDb::scalar(lastValue).toLongLong());
    }
    // The clerk's ordinary insert and the administrator's still take the sequence's next value.
    data::Query plain(&m_clerk, insert);
    QVERIFY2(plain.exec() && plain.next(), qPrintable(plain.lastErrorText()));
    QCOMPARE(plain.value(0).toLongLong(), TestDb::scalar(lastValue).toLongLong());
    QVERIFY(TestDb::scalar(insert).toLongLong() < ahead);
    QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid IN (%2, %3)")
                                .arg(table)
                                .arg(colleagues)
                                .arg(ahead))
                 .toInt(),
             1);
}

// One student's freeze deleted and another student's inserted under its id in one statement:
// the new row takes a new id, so a colleague who still shows the first row and deletes it by
// its id removes nothing else.
void tst_Grants::deletedRowsIdIsNotReused()
{
    const qint64 first = TestDb::scalar(QStringLiteral(
        "INSERT INTO belvokogr.kaydondur (ogrno, tip, bastar, bittar, aciklama) "
        "VALUES ('2003010001', 1, DATE '2026-02-01', DATE '2026-06-30', 'ilk') RETURNING rowid"))
                             .toLongLong();
    data::Query swap(&m_clerk, QStringLiteral(
        "WITH d AS (DELETE FROM belvokogr.kaydondur WHERE rowid = %1 RETURNING rowid) "
        "INSERT INTO belvokogr.kaydondur (ogrno, tip, bastar, bittar, aciklama, rowid) "
        "OVERRIDING SYSTEM VALUE SELECT '2103010002', 1, DATE '2026-02-01', DATE '2026-06-30', "
        "'ikinci', d.rowid FROM d RETURNING rowid").arg(first));
    QVERIFY2(swap.exec() && swap.next(), qPrintable(swap.lastErrorText()));
    QVERIFY(swap.value(0).toLongLong() != first);

    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.kaydondur WHERE rowid = %1").arg(first)));
    QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.kaydondur "
                                           "WHERE ogrno = '2103010002' AND aciklama = 'ikinci'"))
                 .toInt(),
             1);
}

// Every table with a row id has the guards, whichever file made it and when: on update, and on
// insert a row trigger that draws from the table's own sequence. A row id that is no identity
// (a copy table's) is written by no login but the owner's routines.
void tst_Grants::everyRowIdIsGuarded()
{
    QSqlQuery q(TestDb::admin());
    QVERIFY(q.exec(QStringLiteral(
        "SELECT c.oid::regclass::text FROM pg_class c "
        "JOIN pg_namespace n ON n.oid = c.relnamespace "
        "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = 'rowid' AND NOT a.attisdropped "
        "WHERE c.relkind IN ('r', 'p') AND NOT c.relispartition "
        "AND n.nspname NOT IN ('pg_catalog', 'information_schema') AND n.nspname NOT LIKE 'pg\\_%' "
        "AND (NOT EXISTS (SELECT 1 FROM pg_trigger t WHERE t.tgrelid = c.oid "
        "                 AND t.tgfoid = 'yetki.rowid_sabit'::regproc AND t.tgenabled <> 'D') "
        "  OR a.attidentity <> '' AND NOT EXISTS ("
        "       SELECT 1 FROM pg_trigger t WHERE t.tgrelid = c.oid "
        "          AND t.tgfoid = 'yetki.rowid_yeni'::regproc AND t.tgenabled <> 'D' "
        "          AND t.tgtype = (1 | 2 | 4) "
        "          AND t.tgargs = convert_to(pg_get_serial_sequence(c.oid::regclass::text, 'rowid'), "
        "                                    'UTF8') || '\\x00'::bytea) "
        "  OR a.attidentity = '' AND EXISTS ("
        "       SELECT 1 FROM pg_roles r WHERE NOT r.rolsuper AND r.rolname <> 'belvokogr' "
        "          AND r.rolname NOT LIKE 'pg\\_%' "
        "          AND has_any_column_privilege(r.oid, c.oid, 'INSERT'))) "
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

// Only the owner moves an identity sequence (setval needs UPDATE on it, ALTER SEQUENCE and
// ALTER TABLE ... RESTART ownership): no login can set one back and make the next row take
// an id a row already has.
void tst_Grants::sequencesStayTheOwners()
{
    QSqlQuery q(TestDb::admin());
    QVERIFY(q.exec(QStringLiteral(
        "SELECT r.rolname || ' ' || s.oid::regclass::text FROM pg_class s "
        "JOIN pg_depend d ON d.classid = 'pg_class'::regclass AND d.objid = s.oid AND d.deptype = 'i' "
        "CROSS JOIN pg_roles r "
        "WHERE s.relkind = 'S' AND NOT r.rolsuper AND r.rolname <> 'belvokogr' "
        "AND r.rolname NOT LIKE 'pg\\_%' "
        "AND (has_sequence_privilege(r.oid, s.oid, 'UPDATE') OR pg_has_role(r.oid, s.relowner, 'USAGE')) "
        "ORDER BY 1")));
    QStringList movable;
    while (q.next())
        movable << q.value(0).toString();
    QCOMPARE(movable, QStringList());
    QVERIFY(TestDb::scalar(QStringLiteral("SELECT count(*) FROM pg_class s JOIN pg_depend d "
                                          "ON d.objid = s.oid AND d.deptype = 'i' WHERE s.relkind = 'S'"))
                .toInt()
            > 60);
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

// The rights catalogue routine takes what a program can send: at most 64 lines (one a right)
// of at most 100 characters. More is refused before anything is written, whoever calls it: a
// login without a user row here, as every start-up registers before it reads who logged on.
void tst_Grants::catalogueBounded_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("stored"); // mask | lines | last index

    const QString bound = QStringLiteral("Hak kataloğu en çok 64 satır alır.");
    const QString before = QStringLiteral("0000000000000001 | 1 | 0");
    QTest::newRow("64 lines") << 64 << 100 << "FFFFFFFFFFFFFFFF" << QString() << "FFFFFFFFFFFFFFFF | 64 | 63";
    QTest::newRow("65 lines") << 65 << 10 << "FFFFFFFFFFFFFFFF" << bound << before;
    QTest::newRow("65 lines, the mask unchanged") << 65 << 10 << "0000000000000001" << bound << before;
    QTest::newRow("10,000 lines of 100 characters") << 10000 << 100 << "FFFFFFFFFFFFFFFF" << bound << before;
    QTest::newRow("64 lines, one of 101 characters")
        << 64 << 101 << "FFFFFFFFFFFFFFFF" << "Girilen metin çok uzun: bu alan en çok 100 karakter alır." << before;
}

void tst_Grants::catalogueBounded()
{
    QFETCH(int, lines);
    QFETCH(int, width);
    QFETCH(QString, mask);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    QVERIFY(TestDb::exec(QStringLiteral(
        "DELETE FROM belvokogr.hakstr WHERE programid = 93;"
        "DELETE FROM belvokogr.hak WHERE programid = 93;"
        "INSERT INTO belvokogr.hak (programid, hak, prgname) VALUES (93, '0000000000000001', 'Deneme.Exe');"
        "INSERT INTO belvokogr.hakstr (programid, hakstr, sirano) VALUES (93, 'eski', 0)")));

    // As the rights component sends it: one JSON array of the lines, the last one the widest.
    QJsonArray catalogue;
    for (int i = 0; i < lines; ++i)
        catalogue.append(QString(i == lines - 1 ? width : qMin(width, 100), QLatin1Char('h')));
    data::ErrorCapture errors;
    data::Query q(&m_kayitsiz,
        QStringLiteral("select yetki.katalog_kaydet(cast(:prg as integer), cast(:hak as text), "
                       "cast(:ad as text), cast(:satirlar as jsonb))"));
    q.setVariable(QStringLiteral("prg"), 93);
    q.setVariable(QStringLiteral("hak"), mask);
    q.setVariable(QStringLiteral("ad"), QStringLiteral("Deneme.Exe"));
    q.setVariable(QStringLiteral("satirlar"),
        QString::fromUtf8(QJsonDocument(catalogue).toJson(QJsonDocument::Compact)));
    const bool ok = q.exec();
    QVERIFY2(ok == refusal.isEmpty(), qPrintable(errors.lastText()));
    QCOMPARE(errors.lastText(), refusal);
    QCOMPARE(TestDb::scalar(QStringLiteral(
                 "SELECT concat_ws(' | ', h.hak, (SELECT count(*) FROM belvokogr.hakstr s WHERE s.programid = 93),"
                 " (SELECT max(s.sirano) FROM belvokogr.hakstr s WHERE s.programid = 93))"
                 " FROM belvokogr.hak h WHERE h.programid = 93")).toString(),
             stored);
}

QTEST_GUILESS_MAIN(tst_Grants)
#include "tst_grants.moc"
