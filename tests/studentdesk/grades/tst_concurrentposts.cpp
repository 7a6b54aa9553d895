// Clerks posting scores of one section at the same moment, each from a program of his own: the
// test starts one process per clerk session (this program with "--poster"), each logs on through
// the password scheme, reads its registration through the course record window's list text and
// types a score; then every post waits on a lock this test holds on the registrations table, so
// that all are sent before any is carried out, and the lock is released at once. The posts wait
// there without a lock timeout: however long the slowest program takes to get ready, the others
// still wait, and the verdict is the same at any speed.
#include "DataSet.h"
#include "Errors.h"
#include "LogonScheme.h"
#include "Session.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>

using testsupport::TestDb;

namespace {

const char *const Typed = "Paralel.1";
const char *const Course = "0301850";
const int Year = 2025;
// How long the sessions may take to start, post and end, at the most.
const int WaitMs = 600000;

// The course record window's list of a student's registrations (posts by row id to TDersKaydi).
const char *const SqlOgrDers =
    "Select E.*,E.RowId,F.Adi,F.KomiteNo,F.HavuzNo,F.Donem,F.Kilit DERSKILIT,"
    "CASE E.DersTipi WHEN 0 THEN ' ' WHEN 1 THEN 'K' WHEN 2 THEN 'H' WHEN 3 THEN 'O' "
    "WHEN 4 THEN '=' WHEN 5 THEN 'S' END DT,"
    "OgrPack.Harflendir(E.Harf,:HTip) HRR,"
    "CASE E.Kilit WHEN 0 THEN ' ' WHEN 1 THEN '*' END NKILIT,"
    "CASE F.Kilit WHEN 0 THEN ' ' WHEN 1 THEN '*' END DKILIT,"
    "CASE OgrPack.SubeKilitDurumu(E.DersNo,E.Yil,E.SubeNo) WHEN 0 THEN ' ' WHEN 1 THEN '*' END "
    "SKILIT "
    "from BelvokOgr.TDersKaydi E,BelvokOgr.Tders F "
    "where E.ogrno = :ogrno And "
    "E.Yil Between :Y1 and :Y2 And "
    "F.DersNo     = E.DersNo And "
    "F.Yil        = E.Yil "
    "Order By F.Donem,E.DersNO,E.Yil";

const QStringList Shown = { "VIZE1", "VIZE2", "FINAL1", "BUT1", "VZORT", "FNORT", "GN", "HARF",
                            "DERSDURUMKODU" };

// One clerk's session: "--poster ROLE OGRNO COLUMN VALUE". Says "ready" once the score is
// typed, then posts and says whether the post succeeded, every error it reported, and the row
// as the data set holds it afterwards.
int poster(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    auto say = [](const QString &line) {
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    };
    data::setErrorReporter([&](const QString &text) { say(QStringLiteral("error ") + text); });
    data::Session session;
    shell::installLogonHook(session);
    if (!session.logon(a.value(2), QString::fromUtf8(Typed), TestDb::alias())) {
        say(QStringLiteral("error logon: ") + session.lastErrorText());
        return 1;
    }
    // The wait at the test's barrier is the test's, not a clerk's: it lasts until every other
    // poster has got ready, which a loaded machine (or a paused program) makes long.
    QSqlQuery noTimeout(session.database());
    if (!noTimeout.exec(QStringLiteral("SET lock_timeout = 0"))) {
        say(QStringLiteral("error lock_timeout: ") + noTimeout.lastError().text());
        return 1;
    }
    data::DataSet list;
    list.setSession(&session);
    list.setSql(QString::fromUtf8(SqlOgrDers));
    list.setUpdateTable(QStringLiteral("belvokogr.tderskaydi"));
    list.setVariable(QStringLiteral("ogrno"), a.value(3));
    list.setVariable(QStringLiteral("HTip"), 1);
    list.setVariable(QStringLiteral("Y1"), 0);
    list.setVariable(QStringLiteral("Y2"), 2700);
    if (!list.open() || !list.locate(QStringLiteral("DERSNO"), QString::fromUtf8(Course))
        || !list.setField(a.value(4), a.value(5).toDouble()))
        return 1;
    say(QStringLiteral("ready"));
    const bool posted = list.post();
    QStringList row;
    for (const QString &f : Shown)
        row << f + QLatin1Char('=') + list.field(f).toString();
    say(QStringLiteral("posted %1").arg(posted ? 1 : 0));
    say(QStringLiteral("row ") + row.join(QLatin1Char(' ')));
    return 0;
}

struct Post
{
    QString ogrno;
    QString column;
    int value;
};

struct Outcome
{
    bool posted = false;
    QStringList errors;
    QHash<QString, QString> row; // as the poster's data set shows it after the post
};

} // namespace

class tst_ConcurrentPosts : public QObject
{
    Q_OBJECT

    QString m_role;

    static QString ogrno(int i) { return QStringLiteral("25030151%1").arg(i, 2, 10, QLatin1Char('0')); }

    // The stored row of a student's registration in the course.
    static QHash<QString, QString> stored(const QString &student)
    {
        QSqlQuery q(TestDb::admin());
        q.prepare(QStringLiteral("select * from belvokogr.tderskaydi where ogrno = ? and dersno = ? and yil = ?"));
        q.addBindValue(student);
        q.addBindValue(QString::fromUtf8(Course));
        q.addBindValue(Year);
        QHash<QString, QString> row;
        if (q.exec() && q.next()) {
            for (const QString &f : Shown)
                row.insert(f, q.value(f.toLower()).toString());
        }
        return row;
    }

    // Runs the posts at once; returns each one's outcome in the same order, and in `waited`
    // how many of them waited on the barrier before it was lifted.
    QList<Outcome> postAtOnce(const QList<Post> &posts, int *waited)
    {
        QList<Outcome> out;
        QSqlDatabase barrier = TestDb::admin();
        QSqlQuery q(barrier);
        if (!barrier.transaction()
            || !q.exec(QStringLiteral("LOCK TABLE belvokogr.tderskaydi IN SHARE MODE"))) {
            qWarning("barrier: %s", qPrintable(q.lastError().text()));
            return out;
        }
        std::vector<std::unique_ptr<QProcess>> procs;
        for (const Post &p : posts) {
            auto proc = std::make_unique<QProcess>();
            proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            proc->start(QCoreApplication::applicationFilePath(),
                        { QStringLiteral("--poster"), m_role, p.ogrno, p.column, QString::number(p.value) });
            procs.push_back(std::move(proc));
        }
        // Every session has read its row and typed its score... (The bounds only stop a run
        // that hangs: twelve programs starting at once on a loaded machine take their time.)
        QDeadlineTimer deadline(WaitMs);
        bool allReady = true;
        for (auto &proc : procs) {
            bool ready = false;
            QByteArray said;
            while (!ready
                   && (proc->canReadLine() || proc->waitForReadyRead(int(deadline.remainingTime())))) {
                while (proc->canReadLine() && !ready) {
                    const QByteArray line = proc->readLine();
                    said += line;
                    ready = line.trimmed() == "ready";
                }
            }
            if (!ready)
                qWarning("a clerk's session did not get ready (%s): %s",
                         qPrintable(proc->errorString()), said.constData());
            allReady = allReady && ready;
        }
        // ...and its post waits on the barrier.
        int waiting = 0;
        QSqlQuery locks(barrier);
        while (allReady && !deadline.hasExpired()) {
            locks.exec(QStringLiteral("select count(*) from pg_locks where not granted "
                                      "and relation = 'belvokogr.tderskaydi'::regclass"));
            waiting = locks.next() ? locks.value(0).toInt() : 0;
            if (waiting >= posts.size())
                break;
            QThread::msleep(50);
        }
        barrier.commit();
        *waited = waiting;
        for (auto &proc : procs) {
            Outcome o;
            if (!proc->waitForFinished(WaitMs))
                proc->kill();
            while (proc->canReadLine()) {
                const QString line = QString::fromUtf8(proc->readLine()).trimmed();
                if (line.startsWith(u"error "))
                    o.errors << line.mid(6);
                else if (line == u"posted 1")
                    o.posted = true;
                else if (line.startsWith(u"row ")) {
                    for (const QString &kv : line.mid(4).split(QLatin1Char(' ')))
                        o.row.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
                }
            }
            out << o;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        m_role = TestDb::createRole(QStringLiteral("paralel"), shell::MD5Hex13(QString::fromUtf8(Typed)));
        QVERIFY(!m_role.isEmpty());
        // One section of a letter-graded course: ten students of 101 (letters) and 102 (pass
        // grade), each with a midterm and a final, every lock open.
        QVERIFY(TestDb::exec(QStringLiteral(
            "SET ROLE belvokogr; SET search_path = belvokogr;"
            "INSERT INTO tders (yil, dersno, bolumsirano, adi, teorik, pratik, donem, bolno, fakno, derstipi)"
            "  VALUES (%2, '%1', 101, 'Paralel Programlama', 3, 0, 1, 1, 3, 3);"
            "INSERT INTO sube (dersno, yil, subeno, maxkisi, birsube, vizekatkisi) VALUES ('%1', %2, 1, 60, 1, 40);"
            "INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad)"
            "  SELECT '25030151' || lpad(i::text, 2, '0'), 3, CASE WHEN i % 4 = 3 THEN 102 ELSE 101 END,"
            "         'AD' || i, 'SOYAD' || i FROM generate_series(0, 9) i;"
            "INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, vize1, final1, kilit, derstipi)"
            "  SELECT '25030151' || lpad(i::text, 2, '0'), '%1', %2, 1, 1, 0, 50, 60, 0, 3"
            "  FROM generate_series(0, 9) i;"
            // The clerk: grade entry (group 2) in both departments.
            "INSERT INTO kullanici (userno, username, hakgurupno, adsoyad) VALUES (950, upper('%3'), 2, 'Paralel');"
            "INSERT INTO kullanicifak VALUES (950, 101), (950, 102);"
            "RESET ROLE")
                                 .arg(QString::fromUtf8(Course))
                                 .arg(Year)
                                 .arg(m_role)));
    }

    // Eight clerks post to eight registrations, two to a ninth (different scores) and two to a
    // tenth (the same score). Every post is stored; the later of two posts to the same
    // registration keeps the score the other clerk changed after both had read the row; where
    // both changed the same score the later post's value stands; and every row's averages,
    // pass grade, letter and status are those the grade routine gives for its final scores.
    void postsOfOneSectionAtOnce()
    {
        const QStringList columns = { "VIZE1", "VIZE2", "FINAL1", "BUT1" };
        QList<Post> posts;
        for (int i = 0; i < 8; ++i)
            posts << Post { ogrno(i), columns.at(i % 4), 30 + i * 9 };
        posts << Post { ogrno(8), "VIZE2", 77 } << Post { ogrno(8), "FINAL1", 91 };
        posts << Post { ogrno(9), "FINAL1", 35 } << Post { ogrno(9), "FINAL1", 95 };

        int waited = 0;
        const QList<Outcome> out = postAtOnce(posts, &waited);
        QCOMPARE(waited, int(posts.size()));
        QCOMPARE(out.size(), posts.size());
        for (int i = 0; i < posts.size(); ++i) {
            QVERIFY2(out[i].errors.isEmpty(), qPrintable(out[i].errors.join(QStringLiteral(" | "))));
            QVERIFY2(out[i].posted, qPrintable(posts[i].ogrno + QLatin1Char(' ') + posts[i].column));
        }
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(stored(posts[i].ogrno).value(posts[i].column).toDouble(), double(posts[i].value));
            QCOMPARE(out[i].row.value(posts[i].column).toDouble(), double(posts[i].value));
        }
        // Different scores of one registration: both stay, and the later post read back both.
        const auto both = stored(ogrno(8));
        QCOMPARE(both.value("VIZE2").toDouble(), 77.0);
        QCOMPARE(both.value("FINAL1").toDouble(), 91.0);
        QCOMPARE(both.value("VIZE1").toDouble(), 50.0);
        auto sawBoth = [](const Outcome &o) {
            return o.row.value("VIZE2").toDouble() == 77 && o.row.value("FINAL1").toDouble() == 91;
        };
        QVERIFY(sawBoth(out[8]) || sawBoth(out[9]));
        // The same score of one registration: one of the two values, the later post's.
        const double same = stored(ogrno(9)).value("FINAL1").toDouble();
        QVERIFY2(same == 35 || same == 95, qPrintable(QString::number(same)));

        // The grade routine once more over the stored scores, rolled back: nothing differs.
        QSqlDatabase db = TestDb::admin();
        QSqlQuery q(db);
        QVERIFY(db.transaction());
        const QString mine = QStringLiteral("dersno = '%1' and yil = %2").arg(QString::fromUtf8(Course)).arg(Year);
        QVERIFY(q.exec(QStringLiteral("create temp table c_stored on commit drop as "
                                      "select * from belvokogr.tderskaydi where ") + mine));
        QVERIFY(q.exec(QStringLiteral("update belvokogr.tderskaydi set vize1 = null, vize2 = null, final1 = null, "
                                      "but1 = null where ") + mine));
        QVERIFY(q.exec(QStringLiteral("update belvokogr.tderskaydi k set vize1 = s.vize1, vize2 = s.vize2, "
                                      "final1 = s.final1, but1 = s.but1 from c_stored s where k.rowid = s.rowid")));
        QVERIFY(q.exec(QStringLiteral("select string_agg(k.ogrno, ' ') from belvokogr.tderskaydi k "
                                      "join c_stored s using (rowid) where (k.vzort, k.fnort, k.gn, k.harf, "
                                      "k.dersdurumkodu) is distinct from (s.vzort, s.fnort, s.gn, s.harf, "
                                      "s.dersdurumkodu)")));
        QVERIFY(q.next());
        const QString differ = q.value(0).toString();
        QVERIFY(db.rollback());
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("rows whose grades the routine gives otherwise: ") + differ));
        // And those are letters and statuses at all: the letter-graded rows have a letter.
        QCOMPARE(TestDb::scalar(QStringLiteral("select count(*) from belvokogr.tderskaydi k join belvokogr.togrenci o "
                                               "using (ogrno) where o.bolumu = 101 and k.harf is null and k.")
                                + mine).toInt(),
                 0);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--poster") == 0)
        return poster(argc, argv);
    QCoreApplication app(argc, argv);
    tst_ConcurrentPosts t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_concurrentposts.moc"
