// The fee rows window's search (TForm5::SpeedButton9Click) over a department of 3,000 students
// with eight fee-status rows and eight amounts each, where only the last student stops the walk
// (one before him has a ninth row under a code without a type, which the walk must not count),
// until the stopping student's rows and amounts are shown; against one plain statement that
// finds the same student plus his two detail reads, on the same connection. Prints both medians
// and their ratio.
#include "Bench.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "LogonScheme.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Session.h"
#include "TestDb.h"
#include "Unit5.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QToolButton>
#include <cstdio>

using testsupport::TestDb;

namespace {

const int Students = 3000;
const QString Last = QStringLiteral("2106058999"); // the 3,000th
const QString Untyped = QStringLiteral("2106057499"); // halfway: nine rows, one untyped

QString generatorSql()
{
    return QStringLiteral(
        "SET session_replication_role = replica;"
        "INSERT INTO belvokogr.zirud (bolumsirano, fakno, bolumno, bolumadi) "
        "  VALUES (106, 3, 6, 'Makine Mühendisliği');"
        "INSERT INTO belvokogr.kullanicifak VALUES (1, 106);"
        "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, kayittar, arsiv) "
        "  SELECT '210605' || (6000 + g), 3, 106, 'AD' || g, 'SOYAD' || g, '2021-09-15', 0 "
        "  FROM generate_series(0, %1 - 1) g;"
        "INSERT INTO belvokogr.harcdurumu (ogrno, donem, harcdurumkodu, ogryil) "
        "  SELECT o.ogrno, d, 81, 2021 + (d - 1) / 2 FROM belvokogr.togrenci o, generate_series(1, 8) d "
        "  WHERE o.bolumu = 106 AND NOT (o.ogrno = '%2' AND d = 8);"
        "INSERT INTO belvokogr.harcdurumu (ogrno, donem, harcdurumkodu, ogryil) "
        "  VALUES ('%3', 9, 99, 2025);"
        "INSERT INTO belvokogr.harctahakkuk (ogrno, donem, tip, tahakkuktarihi, odendi, miktar) "
        "  SELECT o.ogrno, d, 1, make_date(2021 + (d - 1) / 2, 9, 1), 1, 512.75 "
        "  FROM belvokogr.togrenci o, generate_series(1, 8) d WHERE o.bolumu = 106;"
        "SET session_replication_role = DEFAULT;"
        "ANALYZE belvokogr.togrenci; ANALYZE belvokogr.harcdurumu; ANALYZE belvokogr.harctahakkuk;")
        .arg(Students)
        .arg(Last, Untyped);
}

// The window as the main window hands it over, on department 106 with its students listed.
struct Window
{
    shell::TSesControl panel;
    shell::TPrgSecurity sec;
    zirud::TForm5 f;
    bool ok = false;

    Window()
    {
        if (!TestDb::logon(*panel.Session(), QStringLiteral("tyonetici"),
                           shell::MD5Hex13(QStringLiteral("Yonetici.1"))))
            return;
        sec.setSuiteDefaults();
        sec.setTableOwner(QStringLiteral("BelvokOgr"));
        sec.setPrgNumber(3);
        sec.setSession(&panel);
        sec.LoadUserRights();
        f.Sc->setSecurity(&sec);
        f.setSession(panel.Session());
        f.show();
        ok = f.Bol->locate(QStringLiteral("BOLUMSIRANO"), 106)
            && f.Ogr->recordCount() == Students;
        f.findChild<QSpinBox *>(QStringLiteral("Ad"))->setValue(8);
        f.findChild<QLineEdit *>(QStringLiteral("YL"))->setText(QStringLiteral("21"));
    }

    bool search(double *ms)
    {
        f.Ogr->first(); // not timed: the search starts at the first student
        QElapsedTimer t;
        t.start();
        f.findChild<QToolButton *>(QStringLiteral("SpeedButton9"))->click();
        *ms = t.nsecsElapsed() / 1e6;
        return f.Ogr->text(QStringLiteral("OGRNO")) == Last && f.Hrc->recordCount() == 7
            && f.HrcTah->recordCount() == 8;
    }
};

// The same result with plain statements: the first student of the department (from the first)
// whose typed fee-status rows fail the tests, then his rows and amounts.
struct Plain
{
    QSqlDatabase db;
    explicit Plain(const QSqlDatabase &database) : db(database) { }

    bool run(double *ms)
    {
        QElapsedTimer t;
        t.start();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "select o.ogrno from belvokogr.togrenci o "
            "cross join lateral (select count(*) n, min(e.donem) donem from belvokogr.harcdurumu e "
            "  join belvokogr.harctip f on f.harcdurumkodu = e.harcdurumkodu where e.ogrno = o.ogrno) h "
            "where o.bolumu = ? and o.arsiv = 0 and o.ogrno >= ? "
            "  and ((h.n > 1 and h.n <> ?) or (h.n = 1 and h.donem is distinct from ?) "
            "       or substr(o.ogrno, 1, 2) <> ?) "
            "order by o.ogrno limit 1"));
        q.addBindValue(106);
        q.addBindValue(QStringLiteral("2106056000"));
        q.addBindValue(8);
        q.addBindValue(8);
        q.addBindValue(QStringLiteral("21"));
        if (!q.exec() || !q.next())
            return false;
        const QString ogrno = q.value(0).toString();
        QSqlQuery rows(db);
        rows.prepare(QStringLiteral("Select e.*,e.rowid,f.HarcTipAdi From BelvokOgr.HarcDurumu e,"
                                    "BelvokOgr.HarcTip F where e.ogrno = ? And "
                                    "e.HarcDurumKodu=F.HarcDurumKodu Order By Donem"));
        rows.addBindValue(ogrno);
        int n = 0;
        if (!rows.exec())
            return false;
        while (rows.next())
            ++n;
        QSqlQuery amounts(db);
        amounts.prepare(QStringLiteral("Select E.*,E.RowId From BelvokOgr.HarcTahakkuk E "
                                       "where ogrno = ? order by donem"));
        amounts.addBindValue(ogrno);
        int m = 0;
        if (!amounts.exec())
            return false;
        while (amounts.next())
            ++m;
        *ms = t.nsecsElapsed() / 1e6;
        return ogrno == Last && n == 7 && m == 8;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::Dialogs::install(std::make_unique<ui::ScriptedDialogs>());
    if (TestDb::create().isEmpty() || !TestDb::exec(generatorSql()))
        return 1;
    Window w;
    if (!w.ok) {
        std::printf("fee_search: the window did not list the department\n");
        return 1;
    }
    Plain plain(w.panel.Session()->database());
    const int runs = 21;
    std::vector<double> window, direct;
    if (!alternate(runs, [&](double *ms) { return w.search(ms); },
                   [&](double *ms) { return plain.run(ms); }, window, direct)) {
        std::printf("fee_search: a search did not stop at the last student\n");
        return 1;
    }
    const auto spread = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return std::make_pair(v.front(), v.back());
    };
    const double mw = median(window), mp = median(direct);
    std::printf("window search (SpeedButton9Click): %.2f ms median of %d (%.2f-%.2f)\n", mw, runs,
                spread(window).first, spread(window).second);
    std::printf("plain statement and two reads:     %.2f ms median of %d (%.2f-%.2f)\n", mp, runs,
                spread(direct).first, spread(direct).second);
    std::printf("fee_search ratio %.2f goal 2.0\n", mw / mp);
    return 0;
}
