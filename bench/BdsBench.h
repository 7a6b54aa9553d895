/*
 * Sets up one generated course section and times its evaluation two ways: through the logged-on
 * section window (Window) and through the same statements issued by hand (Plain). sectionSql
 * inserts the students, course, section and registrations. reset puts the section back to not
 * evaluated and open, and evaluated checks that a run left it flagged and fully locked. Plain runs
 * on a QSqlDatabase such as Window::database(), and keeps the students it read open so it can lock
 * each one.
 */
#pragma once
// Shared parts of the section relative-evaluation benchmarks: generated sections, the per-section
// window on a logged-on session, and the same work issued by hand with QSqlQuery.

#include "BDS02.h"
#include "Bench.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "LogonScheme.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Session.h"
#include "TestDb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <vector>

namespace bdsbench {

using testsupport::TestDb;

inline const QString User = QStringLiteral("tyonetici"); // every right
inline const QString TypedPassword = QStringLiteral("Yonetici.1");
// The year used in every statement and set into the window's YL spin box.
inline constexpr int Yil = 2023;

inline void offscreenUnlessSet()
{
    // An explicitly chosen platform is kept. Qt reads this variable when the application object is
    // built, so this must run before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A course of department 105 (letters) with one section of students first..first+count-1
// (numbers 240305nnnn), each with a midterm and a final; the grade trigger derives GN.
inline QString sectionSql(const QString &dersno, int first, int count)
{
    // QString::arg fills the lowest placeholder first, so %1 is dersno, %2 first, %3 count and %4
    // Yil. With first=1 and count=3 the students are 2403050001 to 2403050003, and student 1 gets
    // vize1 57 and final1 68. Midterms fall in 20-100 and finals in 15-100. The closing ANALYZE
    // gives the planner statistics for the new rows.
    return QStringLiteral(
        "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, sinif)"
        "  SELECT '240305' || lpad(i::text, 4, '0'), 3, 105, 'AD' || i, 'SOYAD' || i, 1 + i % 2,"
        "         date '2024-09-15', 1 FROM generate_series(%2, %2 + %3 - 1) i;"
        "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, teorik, pratik, donem, kilit, fakno,"
        "  bolno, derstipi, bdsuygula) VALUES (%4, '%1', 105, 'Kalabalık Ders', 3, 0, 5, 0, 3, 5, 0, 1);"
        "INSERT INTO belvokogr.sube (dersno, yil, subeno, kilit, maxkisi, birsube, sicilno)"
        "  VALUES ('%1', %4, 1, 0, 0, 0, '201');"
        "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, kilit, derstipi, vize1, final1)"
        "  SELECT '240305' || lpad(i::text, 4, '0'), '%1', %4, 1, 1, 0, 0, 20 + (i * 37) % 81,"
        "         15 + (i * 53) % 86 FROM generate_series(%2, %2 + %3 - 1) i;"
        "ANALYZE;")
        .arg(dersno)
        .arg(first)
        .arg(count)
        .arg(Yil);
}

// Back to "not evaluated", everything open (not timed).
inline bool reset(const QString &dersno)
{
    // The flag of all zero digits, the -1 averages and the NULL t_skoru undo what evaluation
    // writes. Returns TestDb::exec's result for all three updates.
    return TestDb::exec(QStringLiteral(
                            "UPDATE belvokogr.sube SET flag = '0000000000', kilit = 0, gn_ao = -1, gn_ss = -1 "
                            "  WHERE dersno = '%1' AND yil = %2;"
                            "UPDATE belvokogr.tders SET kilit = 0 WHERE dersno = '%1' AND yil = %2;"
                            "UPDATE belvokogr.tderskaydi SET kilit = 0, t_skoru = NULL WHERE dersno = '%1' AND yil = %2")
                            .arg(dersno)
                            .arg(Yil));
}

// Evaluated, course, section and every grade locked.
inline bool evaluated(const QString &dersno, int count)
{
    // If the course or section row is missing, its subquery yields NULL, so the whole expression
    // is never true and toBool gives false. The count must equal count exactly: every registration
    // must be locked and scored.
    return TestDb::scalar(QStringLiteral(
                              "SELECT (SELECT flag FROM belvokogr.sube WHERE dersno = '%1' AND yil = %2) = '0000000001'"
                              "   AND (SELECT kilit FROM belvokogr.tders WHERE dersno = '%1' AND yil = %2) = 1"
                              "   AND (SELECT kilit FROM belvokogr.sube WHERE dersno = '%1' AND yil = %2) = 1"
                              "   AND (SELECT count(*) FROM belvokogr.tderskaydi WHERE dersno = '%1' AND yil = %2"
                              "        AND kilit = 1 AND t_skoru IS NOT NULL) = %3")
                              .arg(dersno)
                              .arg(Yil)
                              .arg(count))
        .toBool();
}

// The window as the main window hands it over, shown (offscreen).
struct Window
{
    // Owns the session the window and the rights component work through.
    shell::TSesControl panel;
    shell::TPrgSecurity sec;
    studentdesk::TBdsders w;
    // Set only at the end of a complete constructor; a failed logon leaves it false and the window
    // unshown.
    bool ok = false;

    explicit Window(const QString &alias)
    {
        data::Session *s = panel.Session();
        s->beforeLogon = nullptr;
        // The session receives the MD5Hex13 form of the typed password, not the typed text.
        if (!s->logon(User, shell::MD5Hex13(TypedPassword), alias)) {
            std::fprintf(stderr, "logon to %s failed\n", qPrintable(alias));
            return;
        }
        sec.setSuiteDefaults();
        sec.setTableOwner(QStringLiteral("BelvokOgr"));
        sec.setPrgNumber(2);
        sec.setSession(&panel);
        // Rights are loaded last, after the owner, program number and session have been set.
        sec.LoadUserRights();
        // The window gets the loaded rights before it is shown.
        w.Sc->setSecurity(&sec);
        w.show();
        ok = true;
    }

    QSqlDatabase database() { return panel.Session()->database(); }

    // Load, then "BDS Uygula" (with its K1, K2, K4). The grid's repainting that the event loop
    // does next is timed apart (paintMs): it does not depend on the section and the plain
    // statements have nothing like it.
    bool run(const QString &dersno, int count, double *ms, double *paintMs = nullptr)
    {
        // Collects any dialog the window raises; one or more texts make the run fail below.
        ui::ScriptedDialogsScope dialogs;
        w.findChild<QSpinBox *>(QStringLiteral("SB"))->setValue(1);
        w.findChild<QSpinBox *>(QStringLiteral("YL"))->setValue(Yil);
        w.findChild<QLineEdit *>(QStringLiteral("DKod"))->setText(dersno);
        // Only the two clicks are timed, not the filling of the fields.
        QElapsedTimer t;
        t.start();
        w.DrsBClick();
        w.BDSBUTClick();
        *ms = t.nsecsElapsed() / 1e6;
        // The paint time is the total up to here minus ms, so the two never overlap.
        QCoreApplication::processEvents();
        if (paintMs)
            *paintMs = t.nsecsElapsed() / 1e6 - *ms;
        if (!dialogs->texts().isEmpty()) {
            std::fprintf(stderr, "the window said: %s\n", qPrintable(dialogs->texts().join(" | ")));
            return false;
        }
        // Success needs exactly count rows in Der and switchOn() false afterwards.
        if (w.Der->recordCount() != count || w.switchOn()) {
            std::fprintf(stderr, "the window did not load and evaluate %s\n", qPrintable(dersno));
            return false;
        }
        return true;
    }
};

// The window's statements and calls as it issues them, in order, with QSqlQuery:
//   load     DersBolumuBUL, HarfTip, NotHarf; Der (every row read); Ders; Sube
//   apply    BDSUygula
//   K1       DersKilidi 1; Ders again
//   K2       SubeKilidi 1; Sube again
//   K4       NotKilidi 1 for each row read open; Der again
namespace sql {
// Column 12 is E.Kilit, which der() reads to find open grades. Binds :Tp, :DN, :SB and :YL by
// name.
inline const char *const Der =
    "Select E.OgrNo,E.Muaf,E.Vize1,E.Vize2,E.VzOrt,E.Final1,E.Fnort,E.But1,E.Gn,E.Harf,E.T_Skoru,"
    "E.RowId,E.Kilit,E.DersDurumKodu,F.Adi,OgrPack.Harflendir(E.Harf,:Tp) HRF,E.Onlinesinav "
    "From BelvokOgr.TDersKaydi E,BelvokOgr.TOgrenci F "
    "Where E.DersNo=:DN And E.SubeNO=:SB And E.Yil=:YL And E.OgrNo=F.OgrNo "
    "Order By E.OgrNO";
inline const char *const Ders = "Select E.*,E.RowId From BelvokOgr.TDers E Where DersNo=:DN And Yil=:YL";
inline const char *const Sube = "Select E.*,E.RowId,G.* From BelvokOgr.Sube E "
                                "LEFT JOIN BelvokPer.PersGenel G ON E.SicilNo=G.SicilNo "
                                "Where DersNo=:DN And Yil=:YL And SubeNo=:SB";
} // namespace sql

// Issues the window's calls in the window's order and times them as one block.
class Plain
{
public:
    explicit Plain(QSqlDatabase db) : m_db(db) { }

    bool run(const QString &dersno, int count, double *ms)
    {
        // Cleared per run so a failure in an earlier run does not carry over.
        m_ok = true;
        QElapsedTimer t;
        t.start();
        // The department number feeds harftip and notharf, and the letter type binds :Tp in both
        // reads of Der.
        const int bolum = scalar("SELECT ogrpack.dersbolumubul(?, ?)", { dersno, Yil }).toInt();
        const int tip = scalar("SELECT ogrpack.harftip(?)", { bolum }).toInt();
        scalar("SELECT ogrpack.notharf(?)", { bolum });
        // The open students come from the first read, before any lock, and decide which grades are
        // locked later.
        std::vector<QString> open = der(dersno, tip);
        ders(dersno);
        sube(dersno);
        scalar("SELECT genelbds.bdsuygula(?, ?, ?)", { dersno, 1, Yil });
        scalar("SELECT ogrpack.derskilidi(?, ?, ?)", { dersno, Yil, 1 });
        ders(dersno);
        scalar("SELECT ogrpack.subekilidi(?, ?, ?, ?)", { dersno, Yil, 1, 1 });
        sube(dersno);
        // One prepared statement is reused, with its four values rebound for each student.
        QSqlQuery lock = prepare("SELECT ogrpack.notkilidi(?, ?, ?, ?)");
        for (const QString &ogrno : open) {
            lock.bindValue(0, dersno);
            lock.bindValue(1, Yil);
            lock.bindValue(2, ogrno);
            lock.bindValue(3, 1);
            // A failed lock is logged and marks the run failed, but the remaining students are
            // still locked.
            if (!lock.exec())
                fail(lock);
        }
        der(dersno, tip);
        *ms = t.nsecsElapsed() / 1e6;
        // Rows that were already locked are missing from open, so a section not reset first fails
        // this check.
        return m_ok && int(open.size()) == count;
    }

private:
    // A failed prepare is only logged; the query is returned anyway and its exec fails in turn.
    QSqlQuery prepare(const char *text)
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!q.prepare(QString::fromUtf8(text)))
            fail(q);
        return q;
    }
    // Binds by position. A statement that runs but yields no row also counts as a failure and
    // returns a null QVariant.
    QVariant scalar(const char *text, const QVariantList &args)
    {
        QSqlQuery q = prepare(text);
        for (int i = 0; i < args.size(); ++i)
            q.bindValue(i, args.at(i));
        if (!q.exec() || !q.next()) {
            fail(q);
            return QVariant();
        }
        return q.value(0);
    }
    // Reads every row whole; returns the students whose grade is open.
    std::vector<QString> der(const QString &dersno, int tip)
    {
        std::vector<QString> open;
        QSqlQuery q = prepare(sql::Der);
        q.bindValue(QStringLiteral(":Tp"), tip);
        q.bindValue(QStringLiteral(":DN"), dersno);
        q.bindValue(QStringLiteral(":SB"), 1);
        q.bindValue(QStringLiteral(":YL"), Yil);
        walk(q, [&] {
            if (q.value(12).toInt() == 0)
                open.push_back(q.value(0).toString());
        });
        return open;
    }
    void ders(const QString &dersno)
    {
        QSqlQuery q = prepare(sql::Ders);
        q.bindValue(QStringLiteral(":DN"), dersno);
        q.bindValue(QStringLiteral(":YL"), Yil);
        walk(q);
    }
    void sube(const QString &dersno)
    {
        QSqlQuery q = prepare(sql::Sube);
        q.bindValue(QStringLiteral(":DN"), dersno);
        q.bindValue(QStringLiteral(":YL"), Yil);
        q.bindValue(QStringLiteral(":SB"), 1);
        walk(q);
    }
    // Reads every value of every row into m_sink so the whole result is fetched, then calls each
    // with the query still on that row.
    template<typename F = void (*)()> void walk(QSqlQuery &q, F each = [] {})
    {
        if (!q.exec()) {
            fail(q);
            return;
        }
        const int cols = q.record().count();
        while (q.next()) {
            for (int c = 0; c < cols; ++c)
                m_sink += q.value(c).isNull() ? 0 : 1;
            each();
        }
    }
    // Logs the statement text with the driver's error.
    void fail(const QSqlQuery &q)
    {
        m_ok = false;
        std::fprintf(stderr, "%s\n-> %s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
    }

    QSqlDatabase m_db;
    bool m_ok = true;
    // Count of non-null values read; only written, so that the reads cannot be dropped.
    long long m_sink = 0;
};

} // namespace bdsbench
