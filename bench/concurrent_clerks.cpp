// Registration week: N clerks at once against one server, N = 1, 10, 50 and 100. Each clerk is
// a process of its own running StudentDesk's windows: it logs on through the session panel and
// the password scheme as a clerk with two departments, opens the course record window and, for
// a fixed time, looks up a random student of his departments with Enter in the number box,
// types a score into the edit panel of one of the student's open registrations, posts it,
// refreshes and reads it back with the database's letter; every tenth round it also lays out
// the student's transcript. Database: the test fixture and 20,000 generated students.
//
// Prints per N the rounds per second, median and 95th-percentile round time, errors and the CPU
// a round took in the clerk and in his server process (the server's is what all clerks share);
// checks that the server takes 200 clerk sessions at once; lists the tables read whole; and ends
// with a check of every score posted: the table holds the last value posted to each score (of
// posts that overlapped in time, either), with the averages, pass grade, letter and status that
// the grade routine gives for the stored scores. Last line: ratio = rounds/s at N=1 x
// min(cores, 4) / rounds/s at N=50. BELVOK_CLERK_SECONDS sets the time of each N (10 s).
//
// The clerks share this machine with their server (and with whatever else it runs), so the
// figures at N=50 and 100 depend on the load beside them: measure when the machine is quiet.
#include "AppInit.h"
#include "Bench.h"
#include "DataSet.h"
#include "Ders01.h"
#include "DersBelge.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "LogonScheme.h"
#include "Output.h"
#include "PageModel.h"
#include "Query.h"
#include "Security.h"
#include "Session.h"
#include "TestDb.h"
#include "TransNot01.h"
#include "Windows.h"
#include "main.h"

#include <libpq-fe.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <unistd.h>

using testsupport::TestDb;

namespace {

const int Students = 20000;
const int Clerks = 100;      // accounts; the 200-session check logs each on twice
const int FirstUserNo = 7001;
const int CurrentYear = 2025; // the generated academic year whose registrations are open
const QStringList ScoreColumns = { "VIZE1", "VIZE2", "FINAL1", "BUT1" };

QString clerkName(int k)
{
    return QStringLiteral("katip%1").arg(k + 1, 3, 10, QLatin1Char('0'));
}

QString clerkPassword(int k)
{
    return QStringLiteral("Kâtip.%1").arg(k + 1);
}

// Two of the fixture's three departments (letters 101 and 121, pass grade 102) per clerk.
QList<int> clerkDepartments(int k)
{
    static const int d[] = { 101, 102, 121 };
    return { d[k % 3], d[(k + 1) % 3] };
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// CPU time used so far, in milliseconds: this process's, and a server process's (from /proc,
// so only when the server runs on this machine; -1 otherwise).
double ownCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double processCpuMs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// ---------------------------------------------------------------------------------------------
// The clerk: one process, StudentDesk's main window and course record window.

class Clerk
{
public:
    Clerk(int index, int seconds, unsigned seed)
        : m_index(index), m_seconds(seconds), m_rng(seed)
    {
    }

    int run()
    {
        m_main = std::make_unique<studentdesk::TForm1>();
        m_windows = studentdesk::createWindows(*m_main);
        report::setPreviewHandler([this](const report::PageModel &m, QWidget *) {
            m_pages = int(m.pages.size());
        });
        m_main->show(); // as the program starts: the main window's FormShow lends its session
        if (!logon())
            return 1;
        // The menu item shows the course record window modally; the clerk works inside it.
        int rc = 1;
        QTimer::singleShot(0, m_windows.Ders, [this, &rc] {
            rc = work();
            m_windows.Ders->SpeedButton8Click();
        });
        QAction *item = m_main->action(QStringLiteral("DersBilgileri"));
        if (!item || !item->isEnabled()) {
            say("error", QStringLiteral("\"Öğrenci Ders Bilgileri\" is not enabled for %1").arg(clerkName(m_index)));
            return 1;
        }
        item->trigger();
        return rc;
    }

private:
    bool logon()
    {
        const QString user = clerkName(m_index), typed = clerkPassword(m_index);
        m_main->Ses->LogonDialog()->setPrompter([user, typed](QString &u, QString &p, QString &alias) {
            u = user;
            p = typed;
            alias = TestDb::alias();
            return true;
        });
        m_main->Ses->A2()->click();
        QCoreApplication::sendPostedEvents(); // the rights message
        if (!m_main->Ses->Session()->isConnected() || m_main->Sec->UserNo() != FirstUserNo + m_index) {
            say("error", QStringLiteral("logon of %1 failed: %2")
                             .arg(user, m_dialogs->texts().join(QStringLiteral(" | "))));
            return false;
        }
        return true;
    }

    int work()
    {
        m_ders = m_windows.Ders;
        m_ono = m_ders->findChild<QLineEdit *>(QStringLiteral("Ono"));
        m_grid = m_ders->findChild<QTableView *>(QStringLiteral("NotEkr"));
        m_post = m_ders->findChild<QToolButton *>(QStringLiteral("LMDDBSpeedButton1"));
        m_refresh = m_ders->findChild<QToolButton *>(QStringLiteral("LMDDBSpeedButton3"));
        m_transcript = m_ders->findChild<QAction *>(QStringLiteral("Bt6"));
        if (!m_ono || !m_grid || !m_post || !m_refresh || !m_transcript) {
            say("error", QStringLiteral("the course record window lacks a control"));
            return 1;
        }
        // The students of his departments with registrations this year (generated ones).
        data::Query q(m_ders->session(),
                      QStringLiteral("select e.ogrno from belvokogr.togrenci e "
                                     "join belvokogr.kullanicifak k on k.bolumsirano = e.bolumu "
                                     "where k.userno = :u and substr(e.ogrno, 7, 1) in ('5', '6') "
                                     "order by e.ogrno"));
        q.setVariable(QStringLiteral("u"), FirstUserNo + m_index);
        if (!q.exec()) {
            say("error", q.lastErrorText());
            return 1;
        }
        while (q.next())
            m_students.append(q.value(0).toString());
        if (m_students.isEmpty()) {
            say("error", QStringLiteral("no students for %1").arg(clerkName(m_index)));
            return 1;
        }
        // One warm-up round with a transcript (fonts, plans), then wait for the start.
        double ms = 0;
        round(true, &ms);
        say("ready", QString());
        std::fflush(stdout);
        std::string line;
        if (!std::getline(std::cin, line) || line != "go")
            return 1;

        qint64 backend = 0;
        {
            data::Query b(m_ders->session(), QStringLiteral("select pg_backend_pid()"));
            if (b.exec() && b.next())
                backend = b.value(0).toLongLong();
        }
        const double ownCpu = ownCpuMs(), serverCpu = processCpuMs(backend);
        const qint64 start = nowNs();
        const qint64 end = start + qint64(m_seconds) * 1000000000;
        int rounds = 0;
        std::vector<double> times;
        std::vector<bool> kinds;
        while (nowNs() < end) {
            const bool transcript = (rounds + 1) % 10 == 0;
            round(transcript, &ms);
            times.push_back(ms);
            kinds.push_back(transcript);
            ++rounds;
        }
        const double elapsed = (nowNs() - start) / 1e6;
        const double serverCpuAfter = processCpuMs(backend);
        std::printf("cpu %.1f %.1f\n", ownCpuMs() - ownCpu,
                    serverCpu < 0 || serverCpuAfter < 0 ? -1.0 : serverCpuAfter - serverCpu);
        for (size_t i = 0; i < times.size(); ++i)
            std::printf("round %.3f %c\n", times[i], kinds[i] ? 't' : 'p');
        for (const QString &l : std::as_const(m_lines))
            std::printf("%s\n", qPrintable(l));
        std::printf("done %d %.1f\n", rounds, elapsed);
        std::fflush(stdout);
        return 0;
    }

    // One round; an error is recorded and the round counted all the same.
    void round(bool transcript, double *ms)
    {
        const qint64 t = nowNs();
        if (!roundSteps(transcript)) {
            // Leave the row as a clerk would after a refused post, and go on.
            if (data::DataSet *list = m_ders->shownList(); list && list->state() != data::DataSet::Browse)
                list->cancel();
        }
        m_dialogs->clear();
        *ms = (nowNs() - t) / 1e6;
    }

    bool roundSteps(bool transcript)
    {
        const QString ogrno = m_students.at(int(m_rng() % quint32(m_students.size())));
        // The number typed and Enter pressed, as the clerk does.
        m_ono->selectAll();
        QTest::keyClicks(m_ono, ogrno);
        QTest::keyClick(m_ono, Qt::Key_Return);
        if (!shownNothing(QStringLiteral("lookup of ") + ogrno))
            return false;
        data::DataSet *list = m_ders->shownList();
        if (m_ders->loadedOgrNo() != ogrno || !list || !list->isActive())
            return error(QStringLiteral("lookup of %1 did not load him").arg(ogrno));

        // One of his registrations whose three locks are open.
        QList<int> open;
        for (int r = 0; r < list->recordCount(); ++r) {
            if (list->value(r, QStringLiteral("NKILIT")).toString() == u" "
                && list->value(r, QStringLiteral("DKILIT")).toString() == u" "
                && list->value(r, QStringLiteral("SKILIT")).toString() == u" ")
                open.append(r);
        }
        if (open.isEmpty())
            return error(QStringLiteral("%1 has no open registration").arg(ogrno));
        const int row = open.at(int(m_rng() % quint32(open.size())));
        m_grid->setCurrentIndex(list->index(row, list->fieldIndex(QStringLiteral("DERSNO"))));
        if (list->currentRow() != row)
            return error(QStringLiteral("the grid did not move to row %1").arg(row));

        const QString column = ScoreColumns.at(int(m_rng() % quint32(ScoreColumns.size())));
        auto *edit = m_ders->findChild<QDoubleSpinBox *>(QStringLiteral("ed") + column);
        if (!edit || !edit->isEnabled() || edit->isReadOnly())
            return error(QStringLiteral("the %1 box cannot be typed in").arg(column));
        const QVariant before = list->field(column);
        int value = int(m_rng() % 101);
        if (!before.isNull() && int(before.toDouble()) == value)
            value = (value + 1) % 101;
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        const qint64 rowid = list->field(QStringLiteral("ROWID")).toLongLong();
        const qint64 t0 = nowNs();
        m_post->click();
        const qint64 t1 = nowNs();
        if (!shownNothing(QStringLiteral("post")) || list->state() != data::DataSet::Browse)
            return error(QStringLiteral("the post of %1 = %2 failed").arg(column).arg(value));
        m_lines.append(QStringLiteral("post %1 %2 %3 %4 %5").arg(rowid).arg(column).arg(value).arg(t0).arg(t1));

        // Read back after a refresh, with the letter the database gave.
        m_refresh->click();
        const qint64 t2 = nowNs();
        if (!shownNothing(QStringLiteral("refresh")))
            return false;
        if (list->field(QStringLiteral("ROWID")).toLongLong() != rowid)
            return error(QStringLiteral("the refresh lost the row %1").arg(rowid));
        const QVariant seen = list->field(column);
        if (seen.isNull() || int(seen.toDouble()) != value)
            m_lines.append(QStringLiteral("mismatch %1 %2 %3 %4 %5 %6")
                               .arg(rowid).arg(column).arg(value).arg(t0).arg(t2)
                               .arg(seen.isNull() ? QStringLiteral("NULL") : seen.toString()));
        if (list->field(QStringLiteral("GN")).isNull()
            || (m_ders->HarfModu == 1 && list->text(QStringLiteral("HRR")).isEmpty()))
            return error(QStringLiteral("row %1 shows no grade after the post").arg(rowid));

        if (transcript) {
            m_pages = 0;
            studentdesk::TTrNT *note = m_windows.Belgeler->TrNT();
            QTimer::singleShot(0, note, [note] { note->ToolbarButton971()->click(); });
            m_transcript->trigger();
            if (!shownNothing(QStringLiteral("transcript")))
                return false;
            if (m_pages < 1)
                return error(QStringLiteral("the transcript of %1 has no page").arg(ogrno));
        }
        return true;
    }

    bool shownNothing(const QString &step)
    {
        if (m_dialogs->shown.isEmpty())
            return true;
        return error(step + QStringLiteral(": ") + m_dialogs->texts().join(QStringLiteral(" | ")));
    }

    bool error(const QString &text)
    {
        QString t = text;
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_lines.append(QStringLiteral("error ") + t);
        return false;
    }

    void say(const char *what, const QString &text)
    {
        std::printf("%s%s%s\n", what, text.isEmpty() ? "" : " ", qPrintable(text));
        std::fflush(stdout);
    }

    int m_index;
    int m_seconds;
    std::mt19937 m_rng;
    ui::ScriptedDialogsScope m_dialogs;
    std::unique_ptr<studentdesk::TForm1> m_main;
    studentdesk::Windows m_windows;
    studentdesk::TDers *m_ders = nullptr;
    QLineEdit *m_ono = nullptr;
    QTableView *m_grid = nullptr;
    QToolButton *m_post = nullptr;
    QToolButton *m_refresh = nullptr;
    QAction *m_transcript = nullptr;
    QStringList m_students;
    QStringList m_lines;
    int m_pages = 0;
};

// ---------------------------------------------------------------------------------------------
// The coordinator.

// Students spread over the fixture's departments 101, 102 and 121 and entry years 2021-2024
// (numbers YY FF BB 5000-6999, clear of the fixture's); each department has 30 courses a year
// (2021-2025) with two sections. A student has 8 graded registrations in each past year (grade
// lock closed) and 6 registrations this year (2025) with a midterm and a final and every lock
// open. Grades as the grade routine gives them (genel.notkodu: letter x 100 + status).
QString generatorSql()
{
    return QStringLiteral(
        "SET session_replication_role = replica;"
        "CREATE TEMP TABLE g_bolum AS SELECT * FROM (VALUES (0,101,3,1),(1,102,3,2),(2,121,12,1))"
        "  v(i, bolum, fak, bno);"
        "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, name, teorik, pratik, ects,"
        "  donem, bolno, fakno, derstipi)"
        "  SELECT y, lpad(d.fak::text, 2, '0') || lpad(d.bno::text, 2, '0') || (800 + n), d.bolum,"
        "         'Ders ' || n, 'Course ' || n, 3, 1, 5, 1 + n % 8, d.bno, d.fak, 3"
        "  FROM g_bolum d, generate_series(2021, %2) y, generate_series(0, 29) n;"
        "INSERT INTO belvokogr.sube (dersno, yil, subeno, maxkisi, birsube, vizekatkisi)"
        "  SELECT t.dersno, t.yil, s, 200, s, 40 FROM belvokogr.tders t, generate_series(1, 2) s"
        "  WHERE substr(t.dersno, 5, 1) = '8' AND t.yil BETWEEN 2021 AND %2;"
        "CREATE TEMP TABLE g_ogr AS"
        "  SELECT lpad((21 + (g / 3) % 4)::text, 2, '0') || lpad(d.fak::text, 2, '0')"
        "         || lpad(d.bno::text, 2, '0') || (5000 + g / 12) AS ogrno,"
        "         d.bolum, d.fak, d.bno, 2021 + (g / 3) % 4 AS giris, abs(hashtext(g::text)) AS h, g"
        "  FROM generate_series(0, %1 - 1) g JOIN g_bolum d ON d.i = g % 3;"
        "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar,"
        "  sinif, ogrtip, passw, email, tel, ceptel, vatandaslikno, ilkod, ilcekod)"
        "  SELECT ogrno, fak, bolum, 'AD' || g, 'SOYAD' || g, 1 + g % 2, make_date(giris - 1, 9, 15),"
        "         %2 - giris, 1, 'p' || g, 'ogr' || g || '@belvok.edu.tr', '0312' || lpad(g::text, 7, '0'),"
        "         '0532' || lpad(g::text, 7, '0'), (20000000000 + g)::text, 6, 1"
        "  FROM g_ogr;"
        // Scores: a midterm and a final; GN as the grade routine weighs them (40% midterm).
        "CREATE TEMP TABLE g_kayit AS"
        "  SELECT o.ogrno, o.bolum, lpad(o.fak::text, 2, '0') || lpad(o.bno::text, 2, '0')"
        "         || (800 + (o.h + j * 3 + y) % 30) AS dersno, y AS yil, 1 + (o.h + j) % 2 AS subeno,"
        "         30 + (o.h + j * 7 + y) % 71 AS vize1, 20 + (o.h + j * 11 + y) % 81 AS final1,"
        "         CASE WHEN y < %2 THEN 1 ELSE 0 END AS kilit"
        "  FROM g_ogr o, generate_series(o.giris, %2) y,"
        "       generate_series(0, CASE WHEN y < %2 THEN 7 ELSE 5 END) j;"
        "CREATE TEMP TABLE g_kod AS SELECT b.bolum, s AS gn, genel.notkodu(s, b.bolum, 0) AS kod,"
        "  z.notharf FROM g_bolum b JOIN belvokogr.zirud z ON z.bolumsirano = b.bolum,"
        "  generate_series(0, 100) s;"
        "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn,"
        "  harf, vize1, final1, vzort, fnort, kilit, derstipi)"
        "  SELECT k.ogrno, k.dersno, k.yil, 1, k.subeno, c.kod % 100, c.gn,"
        "         CASE WHEN c.notharf = 1 THEN c.kod / 100 END, k.vize1, k.final1, k.vize1, k.final1,"
        "         k.kilit, 3"
        "  FROM g_kayit k JOIN g_kod c ON c.bolum = k.bolum"
        "   AND c.gn = round(k.vize1 * 40 / 100.0 + k.final1 * 60 / 100.0);"
        "DROP TABLE g_kayit; DROP TABLE g_kod; DROP TABLE g_ogr;"
        "RESET session_replication_role;"
        "ANALYZE;")
        .arg(Students)
        .arg(CurrentYear);
}

// The clerks' accounts: a database role each whose password is the derived form of the typed
// one (the server receives a verifier computed here), a user row in the clerks' rights group
// and two departments.
bool createClerks()
{
    QSqlDatabase db = TestDb::admin();
    const QVariant handle = db.driver()->handle();
    PGconn *conn = *static_cast<PGconn *const *>(handle.constData());
    QString sql = QStringLiteral("DELETE FROM belvokogr.kullanicifak WHERE userno BETWEEN %1 AND %2;"
                                 "DELETE FROM belvokogr.kullanici WHERE userno BETWEEN %1 AND %2;")
                      .arg(FirstUserNo)
                      .arg(FirstUserNo + Clerks - 1);
    for (int k = 0; k < Clerks; ++k) {
        const QByteArray role = clerkName(k).toUtf8();
        const QByteArray derived = shell::MD5Hex13(clerkPassword(k)).toUtf8();
        char *verifier = PQencryptPasswordConn(conn, derived.constData(), role.constData(), nullptr);
        if (!verifier) {
            std::fprintf(stderr, "no verifier: %s\n", PQerrorMessage(conn));
            return false;
        }
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT format('SET client_min_messages = warning; DROP ROLE IF EXISTS %I; CREATE ROLE %I LOGIN PASSWORD %L "
                                 "IN ROLE belvok_staff', CAST(? AS text), CAST(? AS text), CAST(? AS text))"));
        q.addBindValue(QString::fromUtf8(role));
        q.addBindValue(QString::fromUtf8(role));
        q.addBindValue(QString::fromLatin1(verifier));
        PQfreemem(verifier);
        if (!q.exec() || !q.next() || !TestDb::exec(q.value(0).toString()))
            return false;
        sql += QStringLiteral("INSERT INTO belvokogr.kullanici (userno, username, hakgurupno, adsoyad)"
                              " VALUES (%1, '%2', 2, 'Kâtip %3');")
                   .arg(FirstUserNo + k)
                   .arg(clerkName(k).toUpper())
                   .arg(k + 1);
        for (int d : clerkDepartments(k))
            sql += QStringLiteral("INSERT INTO belvokogr.kullanicifak VALUES (%1, %2);").arg(FirstUserNo + k).arg(d);
    }
    return TestDb::exec(sql);
}

void dropClerks()
{
    QStringList roles;
    for (int k = 0; k < Clerks; ++k)
        roles << clerkName(k);
    TestDb::exec(QStringLiteral("SET client_min_messages = warning; DROP ROLE IF EXISTS %1")
                     .arg(roles.join(QStringLiteral(", "))));
}

// 200 clerk sessions at once, each logged on through the password scheme.
bool twoHundredSessions()
{
    std::vector<std::unique_ptr<data::Session>> sessions;
    QStringList failed;
    for (int i = 0; i < 2 * Clerks; ++i) {
        auto s = std::make_unique<data::Session>();
        shell::installLogonHook(*s);
        if (!s->logon(clerkName(i % Clerks), clerkPassword(i % Clerks), TestDb::alias())) {
            failed << clerkName(i % Clerks) + QStringLiteral(": ") + s->lastErrorText();
            continue;
        }
        sessions.push_back(std::move(s));
    }
    bool allWork = true;
    for (auto &s : sessions) {
        data::Query q(s.get(), QStringLiteral("select count(*) from belvokogr.harfdeger"));
        allWork = allWork && q.exec() && q.next();
    }
    const int open = TestDb::scalar(QStringLiteral(
                         "select count(*) from pg_stat_activity where usename like 'katip%'")).toInt();
    std::printf("200 clerk sessions at once: %d logged on, %d on the server%s\n", int(sessions.size()),
                open, allWork ? "" : ", some could not run a statement");
    for (const QString &f : std::as_const(failed).mid(0, 3))
        std::printf("  refused: %s\n", qPrintable(f));
    return failed.isEmpty() && allWork && open >= 2 * Clerks;
}

// Sequential scans and the rows they read, per table of the suite's schemas.
QHash<QString, std::pair<qint64, qint64>> seqScans()
{
    QHash<QString, std::pair<qint64, qint64>> c;
    QSqlQuery q(TestDb::admin());
    q.exec(QStringLiteral("select pg_stat_clear_snapshot()"));
    q.exec(QStringLiteral("select schemaname || '.' || relname, coalesce(seq_scan, 0), coalesce(seq_tup_read, 0) "
                          "from pg_stat_user_tables where schemaname in ('belvokogr', 'dorx1')"));
    while (q.next())
        c.insert(q.value(0).toString(), { q.value(1).toLongLong(), q.value(2).toLongLong() });
    return c;
}

// Tables read whole during the runs, the largest reads first.
void printSeqScans(const QHash<QString, std::pair<qint64, qint64>> &before, int rounds)
{
    // The counters of ended sessions arrive shortly after they close.
    QThread::msleep(1000);
    const auto after = seqScans();
    std::vector<std::tuple<qint64, qint64, QString>> rows;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const qint64 scans = it->first - before.value(it.key()).first;
        const qint64 read = it->second - before.value(it.key()).second;
        if (scans > 0)
            rows.emplace_back(read, scans, it.key());
    }
    std::sort(rows.rbegin(), rows.rend());
    std::printf("tables read whole during %d rounds (scans, rows read a round):", rounds);
    if (rows.empty())
        std::printf(" none");
    std::printf("\n");
    for (size_t i = 0; i < rows.size() && i < 8; ++i)
        std::printf("  %-28s %8lld %10.1f\n", qPrintable(std::get<2>(rows[i])), std::get<1>(rows[i]),
                    rounds ? double(std::get<0>(rows[i])) / rounds : 0.0);
}

struct Post
{
    int clerk;
    qint64 rowid;
    QString column;
    int value;
    qint64 t0, t1;
};

struct Mismatch
{
    Post post;
    QString seen;
};

struct Result
{
    int n = 0;
    int rounds = 0;
    double perSecond = 0;
    std::vector<double> times;
    double clientCpuMs = 0, serverCpuMs = 0; // summed over the clerks; server -1: unknown
    QStringList errors;
};

Result runClerks(int n, int seconds, const QString &workDir, std::vector<Post> &posts,
                 std::vector<Mismatch> &mismatches)
{
    Result res;
    res.n = n;
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int k = 0; k < n; ++k) {
        auto p = std::make_unique<QProcess>();
        const QString home = workDir + QStringLiteral("/n%1-clerk%2").arg(n).arg(k);
        QDir().mkpath(home);
        QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(home);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 { QStringLiteral("--clerk"), QString::number(k), QStringLiteral("--seconds"),
                   QString::number(seconds), QStringLiteral("--seed"), QString::number(n * 1000 + k) });
        procs.push_back(std::move(p));
    }
    // Every clerk logged on with his window open and warmed up before anyone starts.
    QString startupError;
    for (int k = 0; k < n && startupError.isEmpty(); ++k) {
        QProcess &p = *procs[k];
        for (;;) {
            if (p.canReadLine()) {
                const QString line = QString::fromUtf8(p.readLine()).trimmed();
                if (line == u"ready")
                    break;
                if (line.startsWith(u"error")) {
                    startupError = clerkName(k) + QStringLiteral(": ") + line;
                    break;
                }
                continue;
            }
            if (p.state() == QProcess::NotRunning || !p.waitForReadyRead(300000)) {
                startupError = clerkName(k) + QStringLiteral(" did not start");
                break;
            }
        }
    }
    if (!startupError.isEmpty()) {
        res.errors << startupError;
        for (auto &p : procs)
            p->kill();
        for (auto &p : procs)
            p->waitForFinished();
        return res;
    }
    for (auto &p : procs) {
        p->write("go\n");
        p->waitForBytesWritten();
    }
    for (int k = 0; k < n; ++k) {
        QProcess &p = *procs[k];
        if (!p.waitForFinished(seconds * 1000 + 300000)) {
            res.errors << clerkName(k) + QStringLiteral(" did not finish");
            p.kill();
            p.waitForFinished();
        }
        bool done = false;
        while (p.canReadLine()) {
            const QString line = QString::fromUtf8(p.readLine()).trimmed();
            const QStringList f = line.split(QLatin1Char(' '));
            if (f.value(0) == u"round" && f.size() == 3) {
                res.times.push_back(f[1].toDouble());
            } else if (f.value(0) == u"post" && f.size() == 6) {
                posts.push_back({ k, f[1].toLongLong(), f[2], f[3].toInt(), f[4].toLongLong(), f[5].toLongLong() });
            } else if (f.value(0) == u"mismatch" && f.size() == 7) {
                mismatches.push_back({ { k, f[1].toLongLong(), f[2], f[3].toInt(), f[4].toLongLong(),
                                         f[5].toLongLong() },
                                       f[6] });
            } else if (f.value(0) == u"cpu" && f.size() == 3) {
                res.clientCpuMs += f[1].toDouble();
                res.serverCpuMs = res.serverCpuMs < 0 || f[2].toDouble() < 0 ? -1 : res.serverCpuMs + f[2].toDouble();
            } else if (f.value(0) == u"error") {
                res.errors << clerkName(k) + QStringLiteral(": ") + line.mid(6);
            } else if (f.value(0) == u"done" && f.size() == 3) {
                res.rounds += f[1].toInt();
                res.perSecond += f[1].toDouble() / (f[2].toDouble() / 1000);
                done = true;
            }
        }
        if (!done || p.exitCode() != 0)
            res.errors << clerkName(k) + QStringLiteral(" ended without its results (exit %1)").arg(p.exitCode());
    }
    return res;
}

// Every cell posted holds the value of a post that no later post followed (of posts that
// overlapped in time, either one); every read-back that saw another value overlapped another
// clerk's post to that cell; and the derived columns of every posted row are what the grade
// routine computes from the stored scores.
bool finalCheck(const std::vector<Post> &posts, const std::vector<Mismatch> &mismatches)
{
    QStringList faults;
    std::map<std::pair<qint64, QString>, std::vector<const Post *>> cells;
    for (const Post &p : posts)
        cells[{ p.rowid, p.column }].push_back(&p);

    QSqlDatabase db = TestDb::admin();
    QSet<qint64> rowids;
    for (const auto &[key, list] : cells)
        rowids.insert(key.first);
    QHash<qint64, QHash<QString, QVariant>> stored;
    {
        QStringList ids;
        for (qint64 id : std::as_const(rowids))
            ids << QString::number(id);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select rowid, vize1, vize2, final1, but1 from belvokogr.tderskaydi "
                                   "where rowid = any('{%1}'::bigint[])").arg(ids.join(QLatin1Char(','))))) {
            std::printf("final check: %s\n", qPrintable(q.lastError().text()));
            return false;
        }
        while (q.next()) {
            auto &row = stored[q.value(0).toLongLong()];
            for (int i = 0; i < ScoreColumns.size(); ++i)
                row.insert(ScoreColumns[i], q.value(i + 1));
        }
    }
    int overlapped = 0;
    for (const auto &[key, list] : cells) {
        QList<int> allowed;
        for (const Post *p : list) {
            bool followed = false;
            for (const Post *o : list)
                followed = followed || o->t0 > p->t1;
            if (!followed)
                allowed << p->value;
        }
        if (allowed.size() > 1)
            ++overlapped;
        const QVariant v = stored.value(key.first).value(key.second);
        if (v.isNull() || !allowed.contains(int(v.toDouble())))
            faults << QStringLiteral("row %1 %2 holds %3, posted last: %4")
                          .arg(key.first)
                          .arg(key.second, v.isNull() ? QStringLiteral("NULL") : v.toString())
                          .arg([&] {
                              QStringList s;
                              for (int a : allowed)
                                  s << QString::number(a);
                              return s.join(QStringLiteral(" or "));
                          }());
    }
    for (const Mismatch &m : mismatches) {
        // Here t0..t1 spans the post and the refresh that read the row back.
        bool explained = false;
        for (const Post *o : cells[{ m.post.rowid, m.post.column }])
            explained = explained || (o->clerk != m.post.clerk && o->t0 < m.post.t1 && o->t1 > m.post.t0);
        if (!explained)
            faults << QStringLiteral("row %1 %2 read back %3 after %4 was posted, no other clerk posting")
                          .arg(m.post.rowid)
                          .arg(m.post.column, m.seen)
                          .arg(m.post.value);
    }

    // The grade routine again over the stored scores, in a transaction that is rolled back.
    int recomputedDiffer = -1;
    {
        QStringList ids;
        for (qint64 id : std::as_const(rowids))
            ids << QString::number(id);
        const QString set = QStringLiteral("'{%1}'::bigint[]").arg(ids.join(QLatin1Char(',')));
        QSqlQuery q(db);
        db.transaction();
        const bool ok =
            q.exec(QStringLiteral("create temp table c_stored on commit drop as select * from "
                                  "belvokogr.tderskaydi where rowid = any(%1)").arg(set))
            && q.exec(QStringLiteral("update belvokogr.tderskaydi set vize1 = null, vize2 = null, vize3 = null, "
                                     "vize4 = null, final1 = null, final2 = null, but1 = null where rowid = any(%1)")
                          .arg(set))
            && q.exec(QStringLiteral("update belvokogr.tderskaydi k set vize1 = s.vize1, vize2 = s.vize2, "
                                     "vize3 = s.vize3, vize4 = s.vize4, final1 = s.final1, final2 = s.final2, "
                                     "but1 = s.but1 from c_stored s where k.rowid = s.rowid"))
            && q.exec(QStringLiteral("select count(*) from belvokogr.tderskaydi k join c_stored s using (rowid) "
                                     "where (k.vzort, k.fnort, k.gn, k.harf, k.dersdurumkodu) is distinct from "
                                     "(s.vzort, s.fnort, s.gn, s.harf, s.dersdurumkodu)"))
            && q.next();
        if (ok)
            recomputedDiffer = q.value(0).toInt();
        else
            faults << QStringLiteral("the grade routine could not be run again: ") + q.lastError().text();
        db.rollback();
    }
    if (recomputedDiffer > 0)
        faults << QStringLiteral("%1 posted rows hold averages, grade, letter or status other than the grade "
                                 "routine gives for their scores")
                      .arg(recomputedDiffer);

    std::printf("final check: %d posts to %d scores of %d registrations (%d posted at once by two clerks), "
                "%d read back another clerk's value: %s\n",
                int(posts.size()), int(cells.size()), int(rowids.size()), overlapped, int(mismatches.size()),
                faults.isEmpty() ? "every score stored with the grade routine's letter" : "FAILED");
    for (const QString &f : std::as_const(faults).mid(0, 20))
        std::printf("  FAULT %s\n", qPrintable(f));
    return faults.isEmpty();
}

int coordinator(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (TestDb::create().isEmpty())
        return 1;
    const int seconds = qEnvironmentVariableIsSet("BELVOK_CLERK_SECONDS")
        ? qEnvironmentVariableIntValue("BELVOK_CLERK_SECONDS")
        : 10;
    QElapsedTimer gen;
    gen.start();
    if (!TestDb::exec(generatorSql()) || !createClerks())
        return 1;
    std::printf("%d students with %lld registrations and %d clerk accounts generated in %.1f s\n", Students,
                TestDb::scalar(QStringLiteral("select count(*) from belvokogr.tderskaydi")).toLongLong(), Clerks,
                gen.nsecsElapsed() / 1e9);
    const bool sessionsOk = twoHundredSessions();

    const auto scansBefore = seqScans();
    QTemporaryDir work;
    std::vector<Post> posts;
    std::vector<Mismatch> mismatches;
    std::vector<Result> results;
    // BELVOK_CLERK_COUNTS="1 50" measures only those (no ratio without both).
    QList<int> counts = { 1, 10, 50, 100 };
    if (qEnvironmentVariableIsSet("BELVOK_CLERK_COUNTS")) {
        counts.clear();
        for (const QString &c : qEnvironmentVariable("BELVOK_CLERK_COUNTS").split(QLatin1Char(' '), Qt::SkipEmptyParts))
            counts << c.toInt();
    }
    for (int n : counts) {
        results.push_back(runClerks(n, seconds, work.path(), posts, mismatches));
        const Result &r = results.back();
        std::printf("N=%-3d rounds %6d  %7.1f rounds/s  median %7.1f ms  p95 %7.1f ms  errors %d"
                    "  (CPU a round: clerk %.1f ms, server %.1f ms)\n",
                    r.n, r.rounds, r.perSecond, median(r.times), percentile(r.times, 0.95), int(r.errors.size()),
                    r.rounds ? r.clientCpuMs / r.rounds : 0.0, r.rounds && r.serverCpuMs >= 0 ? r.serverCpuMs / r.rounds : -1.0);
        for (const QString &e : r.errors.mid(0, 5))
            std::printf("  %s\n", qPrintable(e));
        std::fflush(stdout);
    }
    int allRounds = 0;
    for (const Result &r : results)
        allRounds += r.rounds;
    printSeqScans(scansBefore, allRounds);
    const bool checked = finalCheck(posts, mismatches);
    dropClerks();

    const int cores = QThread::idealThreadCount();
    double r1 = 0, r50 = 0;
    for (const Result &r : results) {
        if (r.n == 1)
            r1 = r.perSecond;
        if (r.n == 50)
            r50 = r.perSecond;
    }
    int errors = 0;
    for (const Result &r : results)
        errors += int(r.errors.size());
    if (!checked || !sessionsOk || errors > 0)
        std::printf("concurrent_clerks FAILED:%s%s%s\n", checked ? "" : " posted scores",
                    sessionsOk ? "" : " 200 sessions", errors ? " clerks' errors" : "");
    std::printf("ratio: %.1f rounds/s at N=1 x %d cores / %.1f rounds/s at N=50\n", r1, std::min(cores, 4), r50);
    std::printf("concurrent_clerks ratio %.2f goal 1.0\n", r50 > 0 ? r1 * std::min(cores, 4) / r50 : 99.0);
    return checked && sessionsOk && errors == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    const int at = args.indexOf(QStringLiteral("--clerk"));
    if (at < 0)
        return coordinator(argc, argv);
    // The offscreen platform's notes on window hints say nothing about the clerk's work.
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.contains(QLatin1String("propagateSizeHints")))
                previous(type, context, text);
        });
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("StudentDesk"));
    Clerk clerk(args.value(at + 1).toInt(), args.value(args.indexOf(QStringLiteral("--seconds")) + 1).toInt(),
                args.value(args.indexOf(QStringLiteral("--seed")) + 1).toUInt());
    return clerk.run();
}
