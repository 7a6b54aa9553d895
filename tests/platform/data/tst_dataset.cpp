/*
 * Tests data::DataSet, a Qt item model over an SQL query run through a data::Session, against a
 * PostgreSQL test database. initTestCase creates the database and logs the owner on once. init
 * then drops and rebuilds three tables before every test: one department, three students and three
 * course rows, so each test starts from the same data. Each test sets SQL with named variables,
 * opens, and drives navigation, editing, posting, master–detail chains, filters and hooks. It
 * checks both the data set's state and what the table really holds, read through TestDb.
 * ErrorCapture collects the messages the data set would show, so their texts can be asserted.
 * QAbstractItemModelTester checks the model's signals while rows change.
 */
#include "DataSet.h"
#include "Errors.h"
#include "Session.h"
#include "TestDb.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using testsupport::TestDb;

class tst_DataSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void openWalkAndModel();
    void postWritesOnlyChangedOwnColumns();
    void failedPostKeepsEdit();
    void requiredRefusedBeforeSending();
    void emptyTextPostsNull();
    void insertReadsBackDefaults();
    void cancelAndRemove();
    void removeReachingNoRow_data();
    void removeReachingNoRow();
    void refreshKeepsRow();
    void masterDetail();
    void masterMovePostsDetailEdit_data();
    void masterMovePostsDetailEdit();
    void refusedDetailPostKeepsMasterRow();
    void filter();
    void hooks();
    void valuesAsTheDriverGivesThem();
    void modelThroughEdits();

private:
    data::Session m_session;
};

void tst_DataSet::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
}

void tst_DataSet::init()
{
    // Each table has a rowid identity column, which the queries select as e.rowid;
    // removeReachingNoRow shows that deletes are matched by this id. The CHECK on puan gives the
    // data set a server-side refusal to meet. durum is NOT NULL with a default, so it is not a
    // required field, unlike ogrno.
    QVERIFY(TestDb::exec(QStringLiteral(
        "DROP TABLE IF EXISTS belvokogr.tst_ogr, belvokogr.tst_bolum, belvokogr.tst_ders CASCADE;"
        "CREATE TABLE belvokogr.tst_bolum (bolumsirano integer, adi varchar(40), notu varchar(20),"
        "  rowid bigint generated always as identity unique);"
        "CREATE TABLE belvokogr.tst_ogr (ogrno varchar(10) NOT NULL, adi varchar(40), bolumu integer,"
        "  notu varchar(20), puan numeric CHECK (puan BETWEEN 0 AND 100), durum integer NOT NULL DEFAULT 7,"
        "  rowid bigint generated always as identity unique);"
        "CREATE TABLE belvokogr.tst_ders (ogrno varchar(10), dersno integer,"
        "  rowid bigint generated always as identity unique);"
        "ALTER TABLE belvokogr.tst_bolum OWNER TO belvokogr;"
        "ALTER TABLE belvokogr.tst_ogr OWNER TO belvokogr;"
        "ALTER TABLE belvokogr.tst_ders OWNER TO belvokogr;"
        "INSERT INTO belvokogr.tst_bolum (bolumsirano, adi, notu) VALUES (1, 'Matematik', 'bölüm notu');"
        "INSERT INTO belvokogr.tst_ogr (ogrno, adi, bolumu, notu, puan) VALUES"
        "  ('2001', 'Ali', 1, 'a', 50), ('2002', 'Ayşe', 1, 'b', 60), ('2003', 'Can', 1, 'c', 70);"
        "INSERT INTO belvokogr.tst_ders (ogrno, dersno) VALUES ('2001', 10), ('2001', 11), ('2002', 12);")));
}

static QString joinSql()
{
    // The query mixes own columns of tst_ogr with a joined column (bolumadi), a joined column
    // sharing an own column's name (notu) and a computed one (buyuk). The :B variable is bound as
    // "b" in one test and "B" in another, so variable names match regardless of case.
    return QStringLiteral("select e.*, b.adi as bolumadi, b.notu as notu, upper(e.adi) as buyuk, e.rowid "
                          "from belvokogr.tst_ogr e left join belvokogr.tst_bolum b on b.bolumsirano = e.bolumu "
                          "where e.bolumu = :B order by e.ogrno");
}

void tst_DataSet::openWalkAndModel()
{
    data::DataSet ds;
    QAbstractItemModelTester tester(&ds, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ds.setSession(&m_session);
    ds.setSql(joinSql());
    ds.setVariable(QStringLiteral("b"), 1);
    QVERIFY(ds.open());
    QCOMPARE(ds.recordCount(), 3);
    QStringList seen;
    for (ds.first(); !ds.eof(); ds.next())
        seen << ds.text(QStringLiteral("OGRNO"));
    QCOMPARE(seen, (QStringList { "2001", "2002", "2003" }));
    QVERIFY(ds.fieldIndex(QStringLiteral("BolumAdi")) >= 0);
    // value(row, name) reads any row without moving the current one; row 1 is 2002, so its
    // upper-cased name is the expected result.
    QCOMPARE(ds.value(1, QStringLiteral("BUYUK")).toString(), QStringLiteral("AYŞE"));
    // The walk stops with the current row on 2003, so prior lands on 2002 and returns true.
    QVERIFY(ds.prior());
    QCOMPARE(ds.text(QStringLiteral("ogrno")), QStringLiteral("2002"));
    QVERIFY(ds.isUpdatable());
    // The update table is the query's FROM table, with its schema, not the joined table.
    QCOMPARE(ds.updateTable(), QStringLiteral("belvokogr.tst_ogr"));
}

void tst_DataSet::postWritesOnlyChangedOwnColumns()
{
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(joinSql());
    ds.setVariable(QStringLiteral("B"), 1);
    QVERIFY(ds.open());
    // Another user changes a column we do not touch; our post must not overwrite it.
    QVERIFY(TestDb::exec(QStringLiteral("update belvokogr.tst_ogr set adi = 'Ali Veli' where ogrno = '2001'")));
    // setField in Browse switches to Edit by itself; no separate edit call is needed.
    QVERIFY(ds.setField(QStringLiteral("PUAN"), 88));
    QCOMPARE(ds.state(), data::DataSet::Edit);
    // Computed and joined columns are never written.
    QVERIFY(ds.setField(QStringLiteral("BUYUK"), QStringLiteral("X")));
    QVERIFY(ds.setField(QStringLiteral("BOLUMADI"), QStringLiteral("Fizik")));
    // Only PUAN was changed among own columns, so the post does not send ADI and the concurrent
    // write survives. BUYUK and BOLUMADI are not written either.
    QVERIFY(ds.post());
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QCOMPARE(TestDb::scalar(QStringLiteral("select puan from belvokogr.tst_ogr where ogrno='2001'")).toInt(), 88);
    QCOMPARE(TestDb::scalar(QStringLiteral("select adi from belvokogr.tst_ogr where ogrno='2001'")).toString(),
             QStringLiteral("Ali Veli"));
    QCOMPARE(TestDb::scalar(QStringLiteral("select adi from belvokogr.tst_bolum")).toString(),
             QStringLiteral("Matematik"));
    // The row is read back from the table.
    QCOMPARE(ds.text(QStringLiteral("ADI")), QStringLiteral("Ali Veli"));
}

void tst_DataSet::failedPostKeepsEdit()
{
    data::ErrorCapture dialogs;
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    QVERIFY(ds.open());
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("Yeni Ad")));
    QVERIFY(ds.setField(QStringLiteral("PUAN"), 150));
    // 150 breaks the CHECK on puan, so the server refuses the post and exactly one message is
    // captured.
    QVERIFY(!ds.post());
    QCOMPARE(dialogs.texts.size(), 1);
    QVERIFY(dialogs.lastText().contains(QLatin1String("check constraint")));
    // The message shown is the server's text without its leading "ERROR" word.
    QVERIFY(!dialogs.lastText().startsWith(QLatin1String("ERROR")));
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QCOMPARE(ds.text(QStringLiteral("ADI")), QStringLiteral("Yeni Ad"));
    QCOMPARE(ds.field(QStringLiteral("PUAN")).toInt(), 150);
    // Moving away must not lose the edit either.
    QVERIFY(!ds.next());
    QCOMPARE(ds.currentRow(), 0);
    QCOMPARE(TestDb::scalar(QStringLiteral("select adi from belvokogr.tst_ogr where ogrno='2001'")).toString(),
             QStringLiteral("Ali"));
    QVERIFY(ds.setField(QStringLiteral("PUAN"), 99));
    // Once the value passes the CHECK, next posts the edit, including ADI, and then moves.
    QVERIFY(ds.next());
    QCOMPARE(TestDb::scalar(QStringLiteral("select adi from belvokogr.tst_ogr where ogrno='2001'")).toString(),
             QStringLiteral("Yeni Ad"));
}

void tst_DataSet::requiredRefusedBeforeSending()
{
    data::ErrorCapture dialogs;
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    QVERIFY(ds.open());
    QVERIFY(ds.append());
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("Numarasız")));
    QVERIFY(!ds.post());
    // OGRNO is NOT NULL with no default, so the post is refused locally with the required-field
    // message, and the row count shows that nothing reached the table.
    QCOMPARE(dialogs.texts, QStringList { QStringLiteral("'OGRNO' alanı boş bırakılamaz.") });
    QCOMPARE(ds.state(), data::DataSet::Insert);
    QCOMPARE(TestDb::scalar(QStringLiteral("select count(*) from belvokogr.tst_ogr")).toInt(), 3);
    QVERIFY(ds.isRequired(QStringLiteral("ogrno")));
    QVERIFY(!ds.isRequired(QStringLiteral("durum"))); // has a default
}

void tst_DataSet::emptyTextPostsNull()
{
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e where ogrno = :o"));
    ds.setVariable(QStringLiteral("o"), QStringLiteral("2002"));
    QVERIFY(ds.open());
    // An empty string is posted as NULL, and the local field reads as null afterwards too.
    QVERIFY(ds.setField(QStringLiteral("NOTU"), QString("")));
    QVERIFY(ds.post());
    QVERIFY(TestDb::scalar(QStringLiteral("select notu is null from belvokogr.tst_ogr where ogrno='2002'")).toBool());
    QVERIFY(ds.isNull(QStringLiteral("NOTU")));
}

void tst_DataSet::insertReadsBackDefaults()
{
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    QVERIFY(ds.open());
    bool newRecord = false;
    // onNewRecord runs inside append, before the caller's own setField calls, so it can preset
    // fields such as BOLUMU.
    ds.onNewRecord = [&](data::DataSet &d) {
        newRecord = true;
        d.setField(QStringLiteral("BOLUMU"), 1);
    };
    QVERIFY(ds.append());
    QVERIFY(newRecord);
    QVERIFY(ds.setField(QStringLiteral("OGRNO"), QStringLiteral("2009")));
    QVERIFY(ds.post());
    // After an insert the row is read back: DURUM takes the column default 7 and ROWID the
    // generated identity.
    QCOMPARE(ds.field(QStringLiteral("DURUM")).toInt(), 7);
    QVERIFY(ds.field(QStringLiteral("ROWID")).toLongLong() > 0);
    QCOMPARE(TestDb::scalar(QStringLiteral("select bolumu from belvokogr.tst_ogr where ogrno='2009'")).toInt(), 1);
    QCOMPARE(ds.recordCount(), 4);
}

void tst_DataSet::cancelAndRemove()
{
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    QVERIFY(ds.open());
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("Değişti")));
    // cancel restores the values read from the table.
    ds.cancel();
    QCOMPARE(ds.text(QStringLiteral("ADI")), QStringLiteral("Ali"));
    // The inserted row counts at once (4); cancel takes it away again and returns to 2001.
    QVERIFY(ds.insert());
    QCOMPARE(ds.recordCount(), 4);
    ds.cancel();
    QCOMPARE(ds.recordCount(), 3);
    QCOMPARE(ds.text(QStringLiteral("OGRNO")), QStringLiteral("2001"));
    QVERIFY(ds.next());
    // Removing 2002 (row 1) leaves 2003 as the current row and deletes the row from the table.
    QVERIFY(ds.remove());
    QCOMPARE(ds.recordCount(), 2);
    QCOMPARE(ds.text(QStringLiteral("OGRNO")), QStringLiteral("2003"));
    QCOMPARE(TestDb::scalar(QStringLiteral("select count(*) from belvokogr.tst_ogr where ogrno='2002'")).toInt(), 0);
}

// Another session took the row away under its row id before the delete: nothing is deleted,
// the clerk reads why, and the list shows what the table now holds.
void tst_DataSet::removeReachingNoRow_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("row deleted")
        << "DELETE FROM belvokogr.tst_ogr WHERE ogrno = '2002'" << QStringList { "2001", "2003" };
    QTest::newRow("row id rewritten")
        << "UPDATE belvokogr.tst_ogr SET rowid = DEFAULT WHERE ogrno = '2002'"
        << QStringList { "2001", "2002", "2003" };
}

void tst_DataSet::removeReachingNoRow()
{
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, shown);
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    QVERIFY(ds.open());
    // The current row is now 2002, and read keeps the row id the data set holds for it.
    QVERIFY(ds.next());
    const qlonglong read = ds.field(QStringLiteral("ROWID")).toLongLong();
    bool afterDelete = false;
    ds.afterDelete = [&](data::DataSet &) { afterDelete = true; };
    QVERIFY(TestDb::exec(meanwhile));

    data::ErrorCapture errors;
    // The delete is matched by the old row id and reaches no row. remove returns false, reports
    // rowGoneText once, skips afterDelete, stays in Browse and re-reads the list.
    QVERIFY(!ds.remove());
    QCOMPARE(errors.texts, QStringList { data::rowGoneText() });
    QCOMPARE(ds.lastErrorText(), data::rowGoneText());
    QVERIFY(!afterDelete);
    QCOMPARE(ds.state(), data::DataSet::Browse);
    QStringList now;
    for (int r = 0; r < ds.recordCount(); ++r)
        now << ds.value(r, QStringLiteral("OGRNO")).toString();
    QCOMPARE(now, shown);
    QCOMPARE(TestDb::scalar(QStringLiteral("select string_agg(ogrno, ',' order by ogrno) from belvokogr.tst_ogr"))
                 .toString(),
             shown.join(QLatin1Char(',')));
    // A row read again carries its row id as it now stands, and deletes.
    if (ds.locate(QStringLiteral("OGRNO"), QStringLiteral("2002"))) {
        QVERIFY(ds.field(QStringLiteral("ROWID")).toLongLong() != read);
        QVERIFY(ds.remove());
        QCOMPARE(TestDb::scalar(QStringLiteral("select count(*) from belvokogr.tst_ogr where ogrno = '2002'")).toInt(), 0);
    }
}

void tst_DataSet::refreshKeepsRow()
{
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    QVERIFY(ds.open());
    QVERIFY(ds.locate(QStringLiteral("ogrno"), QStringLiteral("2003")));
    QVERIFY(TestDb::exec(QStringLiteral("insert into belvokogr.tst_ogr (ogrno) values ('2000');"
                                        "update belvokogr.tst_ogr set puan = 99 where ogrno = '2003'")));
    // 2000 now sorts before 2003, so the current row moves from index 2 to 3. refresh keeps the
    // same row, with PUAN re-read as 99.
    QVERIFY(ds.refresh());
    QCOMPARE(ds.text(QStringLiteral("OGRNO")), QStringLiteral("2003"));
    QCOMPARE(ds.field(QStringLiteral("PUAN")).toInt(), 99);
    QCOMPARE(ds.currentRow(), 3);
}

void tst_DataSet::masterDetail()
{
    data::DataSet master, detail;
    master.setSession(&m_session);
    detail.setSession(&m_session);
    master.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    detail.setSql(QStringLiteral("select a.*, a.rowid from belvokogr.tst_ders a where ogrno = :ogrno order by dersno"));
    // With one name, master field OGRNO fills the detail variable :ogrno; Chain shows that a third
    // list can map the field to a variable of another name.
    detail.setMaster(&master, { QStringLiteral("OGRNO") });
    QVERIFY(master.open());
    QVERIFY(detail.open());
    // Student 2001 has courses 10 and 11.
    QCOMPARE(detail.recordCount(), 2);
    // The spy is attached after the first open, so it counts only reopenings caused by master
    // moves.
    QSignalSpy reopened(&detail, &data::DataSet::opened);
    QVERIFY(master.next());
    QCOMPARE(detail.recordCount(), 1);
    QCOMPARE(detail.field(QStringLiteral("DERSNO")).toInt(), 12);
    // Editing the master does not reopen the detail.
    QVERIFY(master.setField(QStringLiteral("ADI"), QStringLiteral("x")));
    master.cancel();
    QVERIFY(master.next());
    QCOMPARE(detail.recordCount(), 0);
    // Two master moves give two reopenings; the edit and cancel on the master add none. 2003 has
    // no courses.
    QCOMPARE(reopened.count(), 2);
}

// Three levels: departments, their students, the students' courses.
struct Chain
{
    data::DataSet bolum, ogr, ders;
    explicit Chain(data::Session *session)
    {
        for (data::DataSet *ds : { &bolum, &ogr, &ders })
            ds->setSession(session);
        bolum.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_bolum e order by bolumsirano"));
        ogr.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e where bolumu = :bolumu order by ogrno"));
        // Master field BOLUMSIRANO is bound to detail variable bolumu.
        ogr.setMaster(&bolum, { QStringLiteral("BOLUMSIRANO") }, { QStringLiteral("bolumu") });
        ders.setSql(QStringLiteral("select a.*, a.rowid from belvokogr.tst_ders a where ogrno = :ogrno order by dersno"));
        ders.setMaster(&ogr, { QStringLiteral("OGRNO") });
    }
    // Each level opens after its master, and && stops at the first level that fails.
    bool open() { return bolum.open() && ogr.open() && ders.open(); }
};

static QString storedDersler()
{
    // Returns student 2001's course numbers, sorted and comma-joined; after init this is "10,11".
    return TestDb::scalar(QStringLiteral("select string_agg(dersno::text, ',' order by dersno) "
                                         "from belvokogr.tst_ders where ogrno = '2001'")).toString();
}

// A row of a detail (or of a detail's detail) left in edit or insert is posted before its
// master's current row moves, whatever moves it.
void tst_DataSet::masterMovePostsDetailEdit_data()
{
    QTest::addColumn<int>("how");  // 0 edit, 1 insert
    QTest::addColumn<int>("move"); // what moves the row
    QTest::addColumn<bool>("top"); // the move is the department's: the courses are two levels down
    // 2 kinds of pending row × 6 moves × 2 levels give 24 rows.
    const char *edits[] = { "edit", "insert" };
    const char *moves[] = { "next", "last", "locate", "refresh", "append", "filter" };
    for (int how = 0; how < 2; ++how) {
        for (int move = 0; move < 6; ++move) {
            for (bool top : { false, true })
                QTest::addRow("%s, %s of the %s", edits[how], moves[move], top ? "department" : "student")
                    << how << move << top;
        }
    }
}

void tst_DataSet::masterMovePostsDetailEdit()
{
    QFETCH(int, how);
    QFETCH(int, move);
    QFETCH(bool, top);
    // A second department gives department-level next, last and locate a row to move to.
    QVERIFY(TestDb::exec(QStringLiteral("insert into belvokogr.tst_bolum (bolumsirano, adi) values (2, 'Fizik')")));
    data::ErrorCapture dialogs;
    Chain c(&m_session);
    QVERIFY(c.open());
    QCOMPARE(c.ders.recordCount(), 2);
    if (how == 0) {
        QVERIFY(c.ders.setField(QStringLiteral("DERSNO"), 15));
    } else {
        QVERIFY(c.ders.append());
        QVERIFY(c.ders.setField(QStringLiteral("OGRNO"), QStringLiteral("2001")));
        QVERIFY(c.ders.setField(QStringLiteral("DERSNO"), 15));
    }
    data::DataSet &m = top ? c.bolum : c.ogr;
    bool moved = false;
    switch (move) {
    case 0: moved = m.next(); break;
    case 1: moved = m.last(); break;
    // This locates row 1's value in the first field, so the master moves to row 1.
    case 2: moved = m.locate(m.fieldName(0), m.value(1, 0)); break;
    case 3: moved = m.refresh(); break;
    case 4: moved = m.append(); break;
    case 5:
        // A filter that keeps every row still counts as a move and must post the pending detail
        // row.
        m.setFilter([](const data::DataSet &, int) { return true; });
        moved = true;
        break;
    }
    QVERIFY(moved);
    QCOMPARE(dialogs.texts, QStringList());
    // Edit changes course 10 (the first row) to 15, giving "11,15"; insert adds 15 to "10,11".
    QCOMPARE(storedDersler(), how == 0 ? QStringLiteral("11,15") : QStringLiteral("10,11,15"));
    QVERIFY(c.ders.state() != data::DataSet::Edit && c.ders.state() != data::DataSet::Insert);
}

// A post the database refuses keeps the master where it is and the detail in edit, with the
// refusal shown; once the value is right the move posts it. A close and an open of the master
// made on purpose re-read and drop the edit.
void tst_DataSet::refusedDetailPostKeepsMasterRow()
{
    // The added CHECK lets the server refuse a course number of 150 while the detail is in edit.
    QVERIFY(TestDb::exec(QStringLiteral(
        "insert into belvokogr.tst_bolum (bolumsirano, adi) values (2, 'Fizik');"
        "alter table belvokogr.tst_ders add check (dersno < 100)")));
    data::ErrorCapture dialogs;
    Chain c(&m_session);
    QVERIFY(c.open());
    // The spy proves that the student row never moves while the detail post is refused.
    QSignalSpy ogrMoved(&c.ogr, &data::DataSet::currentRowChanged);
    QVERIFY(c.ders.setField(QStringLiteral("DERSNO"), 150));
    for (int attempt = 0; attempt < 2; ++attempt) {
        dialogs.texts.clear();
        // The first attempt moves the student and the second the department, two levels up; each
        // is refused with one message.
        QVERIFY(attempt == 0 ? !c.ogr.next() : !c.bolum.next());
        QCOMPARE(dialogs.texts.size(), 1);
        QCOMPARE(ogrMoved.count(), 0);
        QCOMPARE(c.bolum.currentRow(), 0);
        QCOMPARE(c.ogr.text(QStringLiteral("OGRNO")), QStringLiteral("2001"));
        QCOMPARE(c.ders.state(), data::DataSet::Edit);
        QCOMPARE(c.ders.field(QStringLiteral("DERSNO")).toInt(), 150);
    }
    QCOMPARE(storedDersler(), QStringLiteral("10,11"));
    // Refused by a required field before anything is sent.
    c.ders.setRequired(QStringLiteral("DERSNO"), true);
    QVERIFY(c.ders.setField(QStringLiteral("DERSNO"), QVariant()));
    dialogs.texts.clear();
    QVERIFY(!c.ogr.refresh());
    QCOMPARE(dialogs.texts, QStringList({ QStringLiteral("'DERSNO' alanı boş bırakılamaz.") }));
    QCOMPARE(c.ders.state(), data::DataSet::Edit);

    QVERIFY(c.ders.setField(QStringLiteral("DERSNO"), 50));
    // 50 passes the CHECK, so the move posts it, replacing course 10: "11,50".
    QVERIFY(c.ogr.next());
    QCOMPARE(storedDersler(), QStringLiteral("11,50"));

    // On purpose: nothing posted.
    QVERIFY(c.ogr.first());
    QVERIFY(c.ders.setField(QStringLiteral("DERSNO"), 60));
    // An explicit open of the master re-reads the detail and drops the pending 60. Closing the top
    // master then makes the detail Inactive and drops 70.
    QVERIFY(c.ogr.open());
    QCOMPARE(c.ders.state(), data::DataSet::Browse);
    QVERIFY(c.ders.setField(QStringLiteral("DERSNO"), 70));
    c.bolum.close();
    QCOMPARE(c.ders.state(), data::DataSet::Inactive);
    QCOMPARE(storedDersler(), QStringLiteral("11,50"));
}

void tst_DataSet::filter()
{
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    QVERIFY(ds.open());
    // rawValue reads a row while the filter is being applied. puan > 55 keeps 2002 (60) and 2003
    // (70), and the current row becomes 2002.
    ds.setFilter([](const data::DataSet &d, int row) { return d.rawValue(row, QStringLiteral("PUAN")).toInt() > 55; });
    QCOMPARE(ds.recordCount(), 2);
    QCOMPARE(ds.text(QStringLiteral("OGRNO")), QStringLiteral("2002"));
    ds.setFilter(nullptr);
    QCOMPARE(ds.recordCount(), 3);
}

void tst_DataSet::hooks()
{
    data::ErrorCapture dialogs;
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    int scrolls = 0, posts = 0;
    // afterScroll runs on open as well as on every move, so it counts 1 after open and 2 after
    // next.
    ds.afterScroll = [&](data::DataSet &) { ++scrolls; };
    ds.afterPost = [&](data::DataSet &) { ++posts; };
    // beforePost returning false refuses a post with PUAN 13 without any message and leaves the
    // row in Edit. beforeDelete returning false blocks every remove.
    ds.beforePost = [&](data::DataSet &d) { return d.field(QStringLiteral("PUAN")).toInt() != 13; };
    ds.beforeDelete = [&](data::DataSet &) { return false; };
    QVERIFY(ds.open());
    QCOMPARE(scrolls, 1);
    QVERIFY(ds.next());
    QCOMPARE(scrolls, 2);
    QVERIFY(ds.setField(QStringLiteral("PUAN"), 13));
    QVERIFY(!ds.post());
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QVERIFY(ds.setField(QStringLiteral("PUAN"), 14));
    QVERIFY(ds.post());
    QCOMPARE(posts, 1);
    QVERIFY(!ds.remove());
    QCOMPARE(ds.recordCount(), 3);
    QVERIFY(dialogs.texts.isEmpty());
}

// The data set reads values straight from the driver's result; each must come out as Qt's
// own driver gives it (same type, typed NULLs, special numbers and dates).
void tst_DataSet::valuesAsTheDriverGivesThem()
{
    // Row 1 holds one value per type, including limits such as maximum int4, NaN, infinities,
    // bytea, padded char and an array. Row 2 is all NULL, to check typed nulls.
    const QString sql = QStringLiteral(
        "select * from (values"
        " (1, 'Çağrı ışık', 2147483647, -9223372036854775807::bigint, 42::bigint, 12.5::numeric,"
        "  'NaN'::numeric, 'Infinity'::float8, '-Infinity'::float8, 0.1::float4, true,"
        "  date '2024-02-29', date '0099-01-05', 'infinity'::date, time '13:45:10',"
        "  timestamp '2024-03-01 08:30:00', timestamptz '2024-03-01 08:30:00+03',"
        "  '\\x00ff10'::bytea, 'a b '::char(4), 7::smallint, '{1,2}'::int[]),"
        " (2, null, null, null, null, null, null, null, null, null, null, null, null, null, null,"
        "  null, null, null, null, null, null)) v(n, t, i4, i8n, i8p, num, nan, inf, ninf, f4, b,"
        "  d, d2, dinf, tm, ts, tstz, by, ch, sm, arr) order by n");
    data::DataSet ds;
    ds.setSession(&m_session);
    ds.setSql(sql);
    QVERIFY(ds.open());
    QSqlQuery q(m_session.database());
    // The data set must give numerics as doubles, the same as a QSqlQuery using
    // LowPrecisionDouble.
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    QVERIFY(q.exec(sql));
    QCOMPARE(ds.recordCount(), 2);
    for (int row = 0; q.next(); ++row) {
        for (int c = 0; c < q.record().count(); ++c) {
            const QVariant want = q.value(c);
            const QVariant got = ds.value(row, c);
            const QByteArray where = QStringLiteral("row %1 column %2").arg(row).arg(ds.fieldName(c)).toUtf8();
            // Types are compared first, so a NULL of the wrong type also fails.
            QVERIFY2(got.metaType() == want.metaType(), QByteArray(where + " type " + got.typeName()).constData());
            QVERIFY2(got.isNull() == want.isNull(), where);
            // NaN never equals itself, so NaN columns are checked with qIsNaN instead of ==.
            if (want.typeId() == QMetaType::Double && qIsNaN(want.toDouble()))
                QVERIFY2(qIsNaN(got.toDouble()), where);
            else
                QVERIFY2(got == want, QByteArray(where + ' ' + got.toString().toUtf8() + " / "
                                                 + want.toString().toUtf8()).constData());
        }
    }
}

// The model stays consistent for views through editing, inserting, removing, filtering and
// reopening; edited rows keep their values while the rows around them are read from the result.
void tst_DataSet::modelThroughEdits()
{
    data::DataSet ds;
    QAbstractItemModelTester tester(&ds, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ds.setSession(&m_session);
    ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_ogr e order by ogrno"));
    QVERIFY(ds.open());
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("Ali Rıza")));
    QVERIFY(ds.post());
    QVERIFY(ds.last());
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("geçici")));
    ds.cancel();
    QCOMPARE(ds.text(QStringLiteral("ADI")), QStringLiteral("Can"));
    QVERIFY(ds.first());
    QVERIFY(ds.setField(QStringLiteral("ADI"), QStringLiteral("geçici")));
    ds.cancel(); // a posted row keeps what was posted
    QCOMPARE(ds.text(QStringLiteral("ADI")), QStringLiteral("Ali Rıza"));
    QVERIFY(ds.insert());
    QVERIFY(ds.setField(QStringLiteral("OGRNO"), QStringLiteral("2000")));
    // The posted row 2000 lists first with an empty ADI, and the earlier posted name stays in
    // place.
    QVERIFY(ds.post());
    QCOMPARE(ds.recordCount(), 4);
    QStringList names;
    for (int r = 0; r < ds.recordCount(); ++r)
        names << ds.value(r, QStringLiteral("OGRNO")).toString() + QLatin1Char(':')
                + ds.value(r, QStringLiteral("ADI")).toString();
    QCOMPARE(names, (QStringList { "2000:", "2001:Ali Rıza", "2002:Ayşe", "2003:Can" }));
    QVERIFY(ds.locate(QStringLiteral("OGRNO"), QStringLiteral("2002")));
    QVERIFY(ds.remove());
    QCOMPARE(ds.text(QStringLiteral("OGRNO")), QStringLiteral("2003"));
    // After removing 2002 the current row is 2003, and the model's data() for row 1 still gives
    // the posted name.
    QCOMPARE(ds.data(ds.index(1, ds.fieldIndex(QStringLiteral("ADI")))).toString(), QStringLiteral("Ali Rıza"));
    // The filter hides 2000, whose ADI is NULL, leaving 2001 and 2003.
    ds.setFilter([](const data::DataSet &d, int row) { return !d.rawValue(row, QStringLiteral("ADI")).isNull(); });
    QCOMPARE(ds.recordCount(), 2);
    ds.setFilter(nullptr);
    QVERIFY(ds.last());
    // Refreshing from the last row keeps 2003 current, with 3 rows re-read from the table.
    QVERIFY(ds.refresh());
    QCOMPARE(ds.recordCount(), 3);
    QCOMPARE(ds.text(QStringLiteral("OGRNO")), QStringLiteral("2003"));
    ds.close();
    // After close the model has no rows, and field returns an invalid QVariant.
    QCOMPARE(ds.rowCount(), 0);
    QVERIFY(!ds.field(QStringLiteral("OGRNO")).isValid());
}

QTEST_GUILESS_MAIN(tst_DataSet)
#include "tst_dataset.moc"
