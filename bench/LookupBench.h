#pragma once
// Shared parts of the student lookup benchmarks: the generated student body, the course record
// window on a logged-on session, and the lookup's statements issued by hand with QSqlQuery.

#include "Bench.h"
#include "Ders01.h"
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
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace lookupbench {

using testsupport::TestDb;

// The looked-up student: department 101, which the user may see, with 60 registrations.
inline const QString Target = QStringLiteral("2003015000");
inline const QString User = QStringLiteral("tyonetici");
inline const QString TypedPassword = QStringLiteral("Yonetici.1");
inline const int UserNo = 1;
inline const int Registrations = 60;

// Students spread over the seven departments and entry years 2018-2024 (numbers YY FF BB 5xxx,
// clear of the fixture's), 60 courses a year in each department with two sections each, and
// 20-40 registrations a student (the target 60). Run as the superuser; triggers are skipped
// while loading.
inline QString generatorSql(int students)
{
    return QStringLiteral(
        "SET session_replication_role = replica;"
        "CREATE TEMP TABLE bench_bolum AS SELECT * FROM (VALUES (0,101,3,1),(1,102,3,2),(2,104,3,4),"
        "  (3,121,12,1),(4,251,25,1),(5,501,50,1),(6,551,55,1)) v(i, bolum, fak, bno);"
        "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, teorik, pratik, donem, bolno,"
        "  fakno, derstipi)"
        "  SELECT y, lpad(d.fak::text, 2, '0') || lpad(d.bno::text, 2, '0') || (600 + n), d.bolum,"
        "         'Ders ' || n, 3, 1, 1 + n % 8, d.bno, d.fak, 3"
        "  FROM bench_bolum d, generate_series(2018, 2024) y, generate_series(0, 59) n;"
        "INSERT INTO belvokogr.sube (dersno, yil, subeno, maxkisi, birsube)"
        "  SELECT t.dersno, t.yil, s, 60, s FROM belvokogr.tders t, generate_series(1, 2) s"
        "  WHERE t.dersno ~ '^[0-9]{4}6[0-9]{2}$' AND t.yil BETWEEN 2018 AND 2024;"
        "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar,"
        "  sinif, passw, email, tel, ceptel, vatandaslikno, ilkod, ilcekod)"
        "  SELECT lpad((18 + (g / 7) % 7)::text, 2, '0') || lpad(d.fak::text, 2, '0')"
        "         || lpad(d.bno::text, 2, '0') || (5000 + g / 49),"
        "         d.fak, d.bolum, 'AD' || g, 'SOYAD' || g, 1 + g % 2, make_date(2018 + (g / 7) % 7, 9, 15),"
        "         1 + (g / 7) % 4, 'p' || g, 'ogr' || g || '@belvok.edu.tr', '0312' || lpad(g::text, 7, '0'),"
        "         '0532' || lpad(g::text, 7, '0'), (10000000000 + g)::text, 6, 1"
        "  FROM generate_series(0, %1 - 1) g JOIN bench_bolum d ON d.i = g % 7;"
        "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn,"
        "  harf, vize1, final1, vzort, fnort, kilit, derstipi)"
        "  SELECT e.ogrno, substr(e.ogrno, 3, 4) || (600 + j),"
        "         least(2000 + substr(e.ogrno, 1, 2)::int + j / 10, 2024), 1, 1 + j % 2, 2,"
        "         40 + (e.h + j * 7) % 60, 1 + (e.h + j) % 9, 50, 60, 50, 60, 0, 3"
        "  FROM (SELECT ogrno, abs(hashtext(ogrno)) h FROM belvokogr.togrenci"
        "        WHERE ogrno ~ '^[0-9]{6}[5-9]') e,"
        "  LATERAL generate_series(0, CASE WHEN e.ogrno = '%2' THEN %3 - 1 ELSE 19 + e.h % 21 END) j;"
        // Photos for half the students, notes, diplomas, committee and preparatory grades for a
        // tenth or a twentieth; the target has each (on his first course for the grades).
        "CREATE TEMP TABLE bench_ogr AS SELECT ogrno, abs(hashtext(ogrno)) h,"
        "  substr(ogrno, 3, 4) || '600' AS dersno, 2000 + substr(ogrno, 1, 2)::int AS yil"
        "  FROM belvokogr.togrenci WHERE ogrno ~ '^[0-9]{6}[5-9]';"
        "INSERT INTO belvokogr.fotograf (ogrno, fotograf)"
        "  SELECT ogrno, decode(repeat(md5(ogrno), 20), 'hex') FROM bench_ogr"
        "  WHERE h % 2 = 0 OR ogrno = '%2';"
        "INSERT INTO belvokogr.ozelnot (ogrno, not1, not2)"
        "  SELECT ogrno, 'Danışmanınızla görüşünüz.', 'Not ' || ogrno FROM bench_ogr"
        "  WHERE h % 10 = 0 OR ogrno = '%2';"
        "INSERT INTO belvokogr.dazevud (ogrno, bolumsirano, dyil, diplomano, diptarihi)"
        "  SELECT ogrno, 101, yil + 4, yil + 4 || '-' || substr(ogrno, 3, 4) || '-' || substr(ogrno, 7),"
        "         make_date(yil + 4, 7, 1) FROM bench_ogr WHERE h % 20 = 0 OR ogrno = '%2';"
        "INSERT INTO belvokogr.tkomitekaydi (ogrno, dersno, yil, komiteno, komdersno, vize1, final1, gn)"
        "  SELECT ogrno, dersno, yil, 1, k, 60, 70, 66 FROM bench_ogr, unnest(ARRAY['0301391', '0301392']) k"
        "  WHERE h % 10 = 0 OR ogrno = '%2';"
        "INSERT INTO belvokogr.thazirlik (ogrno, dersno, yil, tip, quizno, quiznotu)"
        "  SELECT ogrno, dersno, yil, 1, q, 70 + q FROM bench_ogr, generate_series(1, 3) q"
        "  WHERE h % 10 = 0 OR ogrno = '%2';"
        "DROP TABLE bench_ogr;"
        "INSERT INTO belvokogr.kullanicifak VALUES (%4, 101) ON CONFLICT DO NOTHING;"
        "RESET session_replication_role;"
        "DROP TABLE bench_bolum;"
        "ANALYZE;")
        .arg(students)
        .arg(Target)
        .arg(Registrations)
        .arg(UserNo);
}

// Run after the generator, one at a time (VACUUM cannot share a statement list): the freshly
// written rows get their visibility set now rather than by the first lookups or by an
// autovacuum in the middle of the timed ones, and the dirty pages are written out before
// the timing rather than while a lookup waits for a free buffer.
inline const QStringList SettleSql = { QStringLiteral("VACUUM (FREEZE, ANALYZE)"),
                                       QStringLiteral("CHECKPOINT") };

inline void offscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The window as the main window hands it over: a logged-on rights component and FormShow run.
struct Desk
{
    shell::TSesControl panel;
    shell::TPrgSecurity sec;
    studentdesk::TDers w;
    bool ok = false;

    explicit Desk(const QString &alias)
    {
        data::Session *s = panel.Session();
        s->beforeLogon = nullptr;
        if (!s->logon(User, shell::MD5Hex13(TypedPassword), alias)) {
            std::fprintf(stderr, "logon to %s failed\n", qPrintable(alias));
            return;
        }
        sec.setSuiteDefaults();
        sec.setTableOwner(QStringLiteral("BelvokOgr"));
        sec.setPrgNumber(2);
        sec.setSession(&panel);
        sec.LoadUserRights();
        if (sec.UserNo() != UserNo) {
            std::fprintf(stderr, "unexpected user number %d\n", sec.UserNo());
            return;
        }
        w.Sc->setSecurity(&sec);
        w.FormShow();
        ok = true;
    }

    QSqlDatabase database() { return panel.Session()->database(); }

    // The window's whole lookup; false when it did not load the target with his registrations.
    bool lookup(double *ms)
    {
        ui::ScriptedDialogsScope dialogs;
        w.setOnoText(Target);
        QElapsedTimer t;
        t.start();
        w.OgrenciKontrol(Target);
        *ms = t.nsecsElapsed() / 1e6;
        if (!dialogs->texts().isEmpty()) {
            std::fprintf(stderr, "the window said: %s\n", qPrintable(dialogs->texts().join(" | ")));
            return false;
        }
        if (w.loadedOgrNo() != Target || !w.shownList() || w.shownList()->recordCount() != Registrations) {
            std::fprintf(stderr, "the window did not load %s with %d registrations\n", qPrintable(Target),
                         Registrations);
            return false;
        }
        return true;
    }
};

// The lookup's statements and routine calls as the window issues them (texts as in Ders01.cpp),
// each once, in order, with prepared QSqlQuery objects:
//   1. ogrpack.ogrencivarmi(ogrno)                 existence, archive, letter type
//   2. SqlOgrDers (HTip, ogrno, Y1 0, Y2 2700)    registrations with letters and lock marks
//   3. SqlOgr (OgN)                                the student row
//   4. SqlDiploma, SqlOzelNot (ogrno)              details of the student row
//   5. SqlKomDet, SqlHzr (ogrno, dersno, yil)      details of the current registration
//   6. userpack.userogrencikontrol(bolumu, userno) the user's right on the department
//   7. ogrpack.notharf(bolumu)                     letters or pass grades
//   8. SqlHrf (TP)                                 the letter list
//   9. ogrpack.sinifbul(ogrno)                     class year
// Not issued: the photo (SqlFot), which the lookup shows only when the photo is switched on.
namespace sql {
inline const char *const Ogr = "Select e.*,e.rowid from BelvokOgr.TOgrenci e Where OgrNo=:OgN";
inline const char *const Fot = "Select a.*,a.rowid from BelvokOgr.Fotograf a where ogrno = :ogrno";
inline const char *const Diploma = "select E.*,E.RowId From BelvokOgr.Dazevud E where ogrno = :ogrno";
inline const char *const OgrDers =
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
inline const char *const KomDet =
    "Select e.*,e.rowid,f.dersadi from BelvokOgr.TKomiteKaydi e,BelvokOgr.TKomiteDetay f "
    "where ogrno = :ogrno and e.dersno = :dersno and yil = :yil and "
    "(e.komiteno=f.komiteno and e.komdersno=f.dersno) "
    "Order By KomDersNo";
inline const char *const OzelNot = "Select E.*,E.RowId From BelvokOgr.OzelNot E where ogrno = :ogrno";
inline const char *const Hzr =
    "Select E.*,E.RowId,"
    "CASE Tip WHEN 1 THEN 'Quiz' WHEN 2 THEN 'Vize' WHEN 3 THEN 'Final' WHEN 11 THEN 'Quiz Ort.' "
    "WHEN 12 THEN 'Vize Ort.' WHEN 13 THEN 'Final Ort.' END ACK "
    "from BelvokOgr.THazirlik e "
    "where ogrno = :ogrno and dersno = :dersno and yil = :yil "
    "order by Tip,quizno";
inline const char *const Hrf = "select * from belvokogr.Harfdeger Where HarfTip=:TP Order By NO";
} // namespace sql

class PlainLookup
{
public:
    explicit PlainLookup(QSqlDatabase db) : m_db(db) { }

    // Runs the statements above; false on an error or when the target was not found whole.
    bool run(double *ms)
    {
        m_ok = true;
        m_rows = 0;
        QElapsedTimer t;
        t.start();
        const int harfTipi = scalar("SELECT ogrpack.ogrencivarmi(:p)", { Target }).toInt();
        QVariant firstDersNo, firstYil;
        {
            QSqlQuery q = prepare(sql::OgrDers);
            q.bindValue(":HTip", harfTipi);
            q.bindValue(":ogrno", Target);
            q.bindValue(":Y1", 0);
            q.bindValue(":Y2", 2700);
            const int before = m_rows;
            walk(q, [&] {
                if (m_rows == before + 1) {
                    firstDersNo = q.value("dersno");
                    firstYil = q.value("yil");
                }
            });
            if (m_rows - before != Registrations)
                m_ok = false;
        }
        QVariant bolumu, ogrno;
        {
            QSqlQuery q = prepare(sql::Ogr);
            q.bindValue(":OgN", Target);
            walk(q, [&] {
                bolumu = q.value("bolumu");
                ogrno = q.value("ogrno");
            });
        }
        for (const char *text : { sql::Diploma, sql::OzelNot }) {
            QSqlQuery q = prepare(text);
            q.bindValue(":ogrno", ogrno);
            walk(q);
        }
        for (const char *text : { sql::KomDet, sql::Hzr }) {
            QSqlQuery q = prepare(text);
            q.bindValue(":ogrno", ogrno);
            q.bindValue(":dersno", firstDersNo);
            q.bindValue(":yil", firstYil);
            walk(q);
        }
        if (scalar("SELECT userpack.userogrencikontrol(:b, :u)", { bolumu, UserNo }).toInt() < 1)
            m_ok = false;
        scalar("SELECT ogrpack.notharf(:b)", { bolumu });
        {
            QSqlQuery q = prepare(sql::Hrf);
            q.bindValue(":TP", harfTipi);
            walk(q);
        }
        scalar("SELECT ogrpack.sinifbul(:o)", { ogrno });
        *ms = t.nsecsElapsed() / 1e6;
        return m_ok && ogrno.toString() == Target;
    }

private:
    QSqlQuery prepare(const char *text)
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!q.prepare(QString::fromUtf8(text)))
            fail(q);
        return q;
    }
    template<typename F = void (*)()> void walk(QSqlQuery &q, F each = [] {})
    {
        if (!q.exec()) {
            fail(q);
            return;
        }
        const int cols = q.record().count();
        while (q.next()) {
            ++m_rows;
            for (int c = 0; c < cols; ++c)
                m_sink += q.value(c).isNull() ? 0 : 1;
            each();
        }
    }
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
    void fail(const QSqlQuery &q)
    {
        m_ok = false;
        std::fprintf(stderr, "%s\n-> %s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
    }

    QSqlDatabase m_db;
    bool m_ok = true;
    int m_rows = 0;
    long long m_sink = 0;
};

} // namespace lookupbench
