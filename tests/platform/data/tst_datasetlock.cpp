// The immediate row lock, with two sessions against the server: what one clerk's edit does
// to another's, and that every post is committed at once.
#include "DataSet.h"
#include "Errors.h"
#include "Session.h"
#include "TestDb.h"

#include <QTest>

using testsupport::TestDb;

namespace {
// Busy is the exact text the ErrorCapture gets when edit() or setField() meets a row that another
// session holds in edit. Changed is the text when the stored row no longer matches the data set's
// copy. The tests compare whole captured lists against these strings.
const QString Busy = QStringLiteral("Bu kayıt başka bir kullanıcı tarafından düzenleniyor.");
const QString Changed = QStringLiteral("Bu kayıt başka bir kullanıcı tarafından değiştirilmiş.");
} // namespace

// Every test function uses the same two sessions, logged on once as the owner. init rebuilds the
// table before each function and each data row, so every case starts from rows 1 and 2 with
// nothing locked.
class tst_DataSetLock : public QObject
{
    Q_OBJECT

    data::Session m_a;
    // A second session of its own is what lets a lock taken through m_a be seen as a refusal
    // through m_b.
    data::Session m_b;

    // A data set on the second row (id 2) of the test table.
    static void openOn(data::DataSet &ds, data::Session *s, bool lock = true)
    {
        // The session and the lock setting are chosen before open(); the default of true turns on
        // the immediate row lock under test. Every caller starts from row 2 ('iki').
        ds.setSession(s);
        // Ordering by id puts row 2 second; rowid, the table's identity column, is named besides
        // e.*.
        ds.setSql(QStringLiteral("select e.*, e.rowid from belvokogr.tst_kilit e order by id"));
        ds.setLockOnEdit(lock);
        QVERIFY(ds.open());
        QVERIFY(ds.locate(QStringLiteral("ID"), 2));
    }

    // Reads row 2 straight from the table through TestDb rather than through a data set. A
    // comparison therefore shows what the server holds after a post, not what a data set buffers.
    static QString storedText()
    {
        return TestDb::scalar(QStringLiteral("SELECT metin FROM belvokogr.tst_kilit WHERE id = 2"))
            .toString();
    }

private slots:
    // Both sessions are logged on once for the whole class; a failed logon reports the session's
    // own error text.
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_a), qPrintable(m_a.lastErrorText()));
        QVERIFY2(TestDb::logonOwner(m_b), qPrintable(m_b.lastErrorText()));
    }

    // DROP IF EXISTS lets the first run start without the table. Recreating it gives every case
    // 'iki' in row 2 and a fresh identity for rowid.
    void init()
    {
        QVERIFY(TestDb::exec(QStringLiteral(
            "DROP TABLE IF EXISTS belvokogr.tst_kilit;"
            "CREATE TABLE belvokogr.tst_kilit (id integer, metin varchar(10) NOT NULL,"
            "  tarih date, puan numeric, rowid bigint generated always as identity unique);"
            "ALTER TABLE belvokogr.tst_kilit OWNER TO belvokogr;"
            "INSERT INTO belvokogr.tst_kilit (id, metin, tarih, puan) VALUES"
            "  (1, 'bir', '2024-09-01', 1.5), (2, 'iki', '2024-09-02', 2.5)")));
    }

    void secondEditorIsRefusedAtOnce()
    {
        data::ErrorCapture errors;
        data::DataSet a, b;
        openOn(a, &m_a);
        openOn(b, &m_b);
        // The lock is taken when edit begins, not when the row is posted.
        QVERIFY(a.edit());
        QVERIFY(a.isRowLocked());

        // The refusal leaves b in Browse, holding no lock, with exactly one captured message.
        QVERIFY(!b.edit());
        QCOMPARE(errors.texts, QStringList { Busy });
        QCOMPARE(b.state(), data::DataSet::Browse);
        QVERIFY(!b.isRowLocked());
        // Typing into the row is refused the same way.
        QVERIFY(!b.setField(QStringLiteral("METIN"), QStringLiteral("b")));
        QCOMPARE(b.text(QStringLiteral("METIN")), QStringLiteral("iki"));

        // The other row is free.
        QVERIFY(b.locate(QStringLiteral("ID"), 1));
        // The lock covers one row: b can edit row 1 while a holds row 2, and cancel lets row 1 go
        // again.
        QVERIFY(b.edit());
        b.cancel();

        // The first clerk's post is committed at once and frees the row; the second clerk's
        // copy is now out of date: refused once, showing the new text, then editable.
        QVERIFY(a.setField(QStringLiteral("METIN"), QStringLiteral("yeni")));
        // post commits at once, which both stores 'yeni' for any session to read and releases a's
        // lock.
        QVERIFY(a.post());
        QVERIFY(!a.isRowLocked());
        QCOMPARE(storedText(), QStringLiteral("yeni"));
        QVERIFY(b.locate(QStringLiteral("ID"), 2));
        // Clears the capture so that the next comparison sees only the refusal caused by b's
        // outdated copy.
        errors.texts.clear();
        // The first edit on the outdated copy is refused with Changed and reloads the row. The
        // second edit then finds the copy current and takes the lock.
        QVERIFY(!b.edit());
        QCOMPARE(errors.texts, QStringList { Changed });
        QCOMPARE(b.text(QStringLiteral("METIN")), QStringLiteral("yeni"));
        QCOMPARE(b.integer(QStringLiteral("ID")), 2);
        QVERIFY(b.edit());
        QVERIFY(b.isRowLocked());
        b.cancel();
    }

    // Each row changes one column of a different type outside both data sets. The last row checks
    // that a value turning NULL also counts as a change.
    void changedRowIsRefusedWhenEditBegins_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("now");
        QTest::newRow("text") << "metin = 'baska'"
                              << "METIN" << QVariant(QStringLiteral("baska"));
        QTest::newRow("date") << "tarih = '2025-01-01'"
                              << "TARIH" << QVariant(QDate(2025, 1, 1));
        QTest::newRow("number") << "puan = 7.25"
                                << "PUAN" << QVariant(7.25);
        QTest::newRow("set to NULL") << "tarih = NULL"
                                     << "TARIH" << QVariant();
    }
    void changedRowIsRefusedWhenEditBegins()
    {
        QFETCH(QString, update);
        QFETCH(QString, column);
        QFETCH(QVariant, now);
        data::ErrorCapture errors;
        data::DataSet a, b;
        openOn(a, &m_a);
        QVERIFY(TestDb::exec(
            QStringLiteral("UPDATE belvokogr.tst_kilit SET %1 WHERE id = 2").arg(update)));
        // The UPDATE came after a read the row, so its copy is stale when edit begins.
        QVERIFY(!a.edit());
        QCOMPARE(errors.texts, QStringList { Changed });
        QCOMPARE(a.state(), data::DataSet::Browse);
        QVERIFY(!a.isRowLocked());
        // The row shows what the table holds now.
        QCOMPARE(a.integer(QStringLiteral("ID")), 2);
        // For the NULL row, now is an invalid QVariant, so only nullness is compared.
        QCOMPARE(a.isNull(column), now.isNull());
        if (!now.isNull())
            QCOMPARE(a.field(column).toString(), now.toString());
        // Nothing is held: another session edits the row at once.
        openOn(b, &m_b);
        QVERIFY(b.edit());
        b.cancel();
        // Unchanged now, the row goes into edit.
        QVERIFY(a.edit());
        a.cancel();
    }

    void lockEndsWithCancelAndClose()
    {
        data::ErrorCapture errors;
        data::DataSet a, b;
        openOn(a, &m_a);
        openOn(b, &m_b);

        // setField on a row in Browse starts the edit itself, and with it the lock, so cancel has
        // to release a lock that no explicit edit() took.
        QVERIFY(a.setField(QStringLiteral("METIN"), QStringLiteral("iptal")));
        a.cancel();
        QVERIFY(!a.isRowLocked());
        QCOMPARE(a.text(QStringLiteral("METIN")), QStringLiteral("iki"));
        QVERIFY(b.edit());
        // b is closed while still in Edit; a's next edit depends on close releasing that lock.
        b.close();
        QVERIFY(!b.isRowLocked());
        QVERIFY(a.edit());
        {
            // gone is opened while a holds row 2. Its refusal is the single Busy that errors holds
            // at the end of this part.
            data::DataSet gone;
            openOn(gone, &m_b);
            QVERIFY(!gone.edit());
        }
        a.cancel();
        QCOMPARE(storedText(), QStringLiteral("iki"));
        QCOMPARE(errors.texts, QStringList { Busy });

        // A data set that goes away gives its row up as well.
        {
            // gone is destroyed while it is still in Edit; b editing afterwards shows that the
            // lock went with it.
            data::DataSet gone;
            openOn(gone, &m_a);
            QVERIFY(gone.edit());
        }
        openOn(b, &m_b);
        QVERIFY(b.edit());
        b.cancel();
    }

    // The empty text breaks the NOT NULL column and is refused before anything is sent. "on bir
    // harf" is 11 characters against varchar(10) and is refused by the server.
    void refusedPostKeepsTheLock_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("message");
        QTest::newRow("required column emptied, refused before sending")
            << "" << "'METIN' alanı boş bırakılamaz.";
        QTest::newRow("refused by the server")
            << "on bir harf" << "Girilen metin çok uzun: bu alan en çok 10 karakter alır.";
    }
    void refusedPostKeepsTheLock()
    {
        QFETCH(QString, bad);
        QFETCH(QString, message);
        data::ErrorCapture errors;
        data::DataSet a, b;
        openOn(a, &m_a);
        openOn(b, &m_b);
        QVERIFY(a.setField(QStringLiteral("METIN"), bad));
        // After either refusal the row stays in Edit, keeps its lock and keeps the bad value, so
        // the user can correct it and post again.
        QVERIFY(!a.post());
        QCOMPARE(errors.texts, QStringList { message });
        QCOMPARE(a.state(), data::DataSet::Edit);
        QVERIFY(a.isRowLocked());
        QCOMPARE(a.text(QStringLiteral("METIN")), bad);
        // lastText is used because errors already holds the post's message before the Busy text.
        QVERIFY(!b.edit());
        QCOMPARE(errors.lastText(), Busy);

        QVERIFY(a.setField(QStringLiteral("METIN"), QStringLiteral("düzgün")));
        QVERIFY(a.post());
        QCOMPARE(storedText(), QStringLiteral("düzgün"));
        QVERIFY(!a.isRowLocked());
        // The session is out of its transaction: other work of it commits on its own.
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                     "AND state LIKE 'idle in transaction%'"))
                     .toInt(),
            0);
    }

    // The row is deleted outside the data set after a read it. edit reports that text, and the
    // data set is left with one row and no lock.
    void deletedRowIsRefused()
    {
        data::ErrorCapture errors;
        data::DataSet a;
        openOn(a, &m_a);
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.tst_kilit WHERE id = 2")));
        QVERIFY(!a.edit());
        QCOMPARE(errors.texts,
            QStringList { QStringLiteral(
                "Kayıt başka bir kullanıcı tarafından silinmiş ya da değiştirilmiş.") });
        QCOMPARE(a.recordCount(), 1);
        QVERIFY(!a.isRowLocked());
    }

    void withoutTheSettingNothingIsLocked()
    {
        data::ErrorCapture errors;
        data::DataSet a, b;
        // With the setting off, edit takes no lock, so b can edit the same row at the same time.
        openOn(a, &m_a, false);
        openOn(b, &m_b);
        QVERIFY(a.edit());
        QVERIFY(!a.isRowLocked());
        QVERIFY(b.edit());
        b.cancel();
        a.cancel();
        // Inserting never locks anything.
        openOn(a, &m_a);
        // append on a data set opened with the setting on still locks nothing. Posting the new row
        // commits it, and no messages are raised.
        QVERIFY(a.append());
        QVERIFY(a.setField(QStringLiteral("ID"), 3));
        QVERIFY(a.setField(QStringLiteral("METIN"), QStringLiteral("üç")));
        QVERIFY(!a.isRowLocked());
        QVERIFY(a.post());
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT metin FROM belvokogr.tst_kilit WHERE id = 3"))
                     .toString(),
            QStringLiteral("üç"));
        QVERIFY(errors.texts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_DataSetLock)
#include "tst_datasetlock.moc"
