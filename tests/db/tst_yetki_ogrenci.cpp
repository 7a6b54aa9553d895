/*
 * Checks, against a freshly built test database, that the database itself limits what each clerk
 * login may write, whatever client sends the statement. initTestCase must run first: it creates
 * the database and, through clerk(), one PostgreSQL role per named clerk, with a user row, a
 * rights mask per program and department rows, each kept logged on in m_clerks. run() sends one
 * statement as a named clerk inside a transaction it always rolls back, so every case starts from
 * the same fixture data, and returns the SQLSTATE. writes() drives the table from writes_data()
 * through run(); the other slots check the refusal text, a program's start-up with no user row,
 * password changes and one fixed service account that is logged on lazily.
 */
#include "AppControl.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Query.h"
#include "Security.h"
#include "Session.h"
#include "SourcePath.h"
#include "TestDb.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <memory>

using testsupport::TestDb;

namespace {

// Fixture students (db/test/README.md): departments 101 and 105 are the clerks' own, 102 is not.
const QString A = QStringLiteral("'2003010001'"); // 101: fee terms and charges, a photo, notes
const QString B = QStringLiteral("'2003020001'"); // 102
const QString C = QStringLiteral("'2103010002'"); // 101: no photo, notes or diploma row

// A rights mask of 16 hex digits: bit n-1 for right n.
QString mask(const QList<int> &rights)
{
    // Builds the mask by OR-ing one bit per right. For example, rights {2, 30, 36} set bits 1, 29
    // and 35, giving 0x820000002; duplicates in the list set the same bit again and change
    // nothing.
    quint64 m = 0;
    for (int r : rights)
        m |= quint64(1) << (r - 1);
    // Zero-padded to 16 digits in base 16 and upper-cased, so {2, 30, 36} becomes
    // "0000000820000002" and all 62 rights become "3FFFFFFFFFFFFFFF".
    return QStringLiteral("%1").arg(m, 16, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// What a clerk may write besides grades and courses, tried as the clerk himself with any
// client: each window's write passes for a clerk who could make it there and is refused
// (SQLSTATE 42501) for one a right or a department short. The exceptions keep working.
class tst_YetkiOgrenci : public QObject
{
    Q_OBJECT

    struct Clerk
    {
        // Name of the generated database role; the username column of the user row holds its
        // upper-case form.
        QString role;
        QString password;
        // Each clerk keeps its own open session for the whole run, so every test function reuses
        // the same login instead of logging on again.
        std::unique_ptr<data::Session> session;
    };
    // Keyed by the clerk's name as the tests spell it; run() and the other slots look clerks up
    // here.
    std::map<QString, Clerk> m_clerks;
    // Pre-incremented in clerk(), so the first user row gets userno 9701 and every clerk with a
    // user row gets a distinct one.
    int m_userNo = 9700;

    // A login with a user row in `group`, its own rights per program and its departments.
    void clerk(const QString &name, const QMap<int, QList<int>> &rights,
               const QList<int> &departments = { 101, 105 }, int group = 2)
    {
        Clerk c;
        // The password follows from the name, e.g. "ogr1" logs on with "Yetki.ogr1".
        c.password = QStringLiteral("Yetki.%1").arg(name);
        c.role = TestDb::createRole(QStringLiteral("yt"), c.password);
        QVERIFY(!c.role.isEmpty());
        // The name "nouser" gets a role and a login but no user, rights or department rows, which
        // lets tests see what a login without a user row may do.
        if (name != QLatin1String("nouser")) {
            const int userNo = ++m_userNo;
            QStringList sql;
            // The username is stored upper-cased and the group defaults to 2; only grup5 passes
            // another group.
            sql << QStringLiteral("INSERT INTO belvokogr.kullanici (userno, username, hakgurupno, adsoyad) "
                                  "VALUES (%1, upper('%2'), %3, 'Yetki Test')")
                       .arg(userNo)
                       .arg(c.role)
                       .arg(group);
            // One kullanicihak row per program key: program number, user number and that program's
            // rights mask.
            for (auto it = rights.cbegin(); it != rights.cend(); ++it)
                sql << QStringLiteral("INSERT INTO belvokogr.kullanicihak VALUES (%1, %2, '%3')")
                           .arg(it.key())
                           .arg(userNo)
                           .arg(mask(it.value()));
            // One kullanicifak row per department; by default 101 and 105, so departments such as
            // 102 count as another department.
            for (int d : departments)
                sql << QStringLiteral("INSERT INTO belvokogr.kullanicifak VALUES (%1, %2)").arg(userNo).arg(d);
            // All inserts go in one call joined by ';'. A failed QVERIFY here only returns from
            // clerk(), but the failure is recorded against initTestCase.
            QVERIFY(TestDb::exec(sql.join(QLatin1Char(';'))));
        }
        c.session = std::make_unique<data::Session>();
        QVERIFY2(TestDb::logon(*c.session, c.role, c.password), qPrintable(c.session->lastErrorText()));
        // Assigning under an existing name replaces that clerk and releases its earlier session.
        m_clerks[name] = std::move(c);
    }

    // Runs the statement as the clerk in a transaction that is rolled back, through the data
    // layer as a window does; returns the SQLSTATE, empty when it ran. `rows` gets the rows it
    // changed, `message` the sentence the clerk would read.
    QString run(const QString &name, const QString &sql, int *rows = nullptr, QString *message = nullptr)
    {
        // at() throws for a name that clerk() never registered, rather than making an empty entry.
        data::Session *s = m_clerks.at(name).session.get();
        // "no transaction" is neither empty nor 42501, so a case fails whether it expects a pass
        // or a refusal.
        if (!s->startTransaction())
            return QStringLiteral("no transaction");
        data::ErrorCapture errors;
        // Sent through data::Query, as a window does, not through a bare QSqlQuery;
        // ownPasswordOnly uses the bare query instead.
        data::Query q(s, sql);
        const bool ok = q.exec();
        // Read before the rollback, so an allowed write reports the rows it changed even though
        // none of them remain.
        if (rows)
            *rows = q.numRowsAffected();
        if (message)
            *message = q.lastErrorText();
        // With PostgreSQL the native error code is the SQLSTATE, so a refusal by privilege reads
        // "42501".
        const QString code = ok ? QString() : q.sqlQuery().lastError().nativeErrorCode();
        // The rollback is what keeps cases independent. "record: deleted" removes student C, yet
        // later rows still add a photo, notes and a diploma row for C.
        s->rollback();
        return code;
    }

private slots:
    void initTestCase();
    void writes_data();
    void writes();
    void refusalIsTheSentence();
    void catalogueByAFreshLogin();
    void ownPasswordOnly();
    void kedrunKeepsItsGrants_data();
    void kedrunKeepsItsGrants();
};

void tst_YetkiOgrenci::initTestCase()
{
    // Moves QStandardPaths to test locations, so the run does not touch the user's real settings.
    QStandardPaths::setTestModeEnabled(true);
    // The rest depends on a created database; an empty result fails initTestCase and stops the
    // run.
    QVERIFY(!TestDb::create().isEmpty());
    // StudentDesk (2): the master record from the menu (1) or the course record window (2)
    // and its "Diğer" tool bar (30) with the record (36), fee (35) and diploma (37) buttons.
    clerk("ogr1", { { 2, { 1 } } });
    // Holds the same rights as karar36; the two names separate the record cases from the decision
    // cases.
    clerk("ogr2", { { 2, { 2, 30, 36 } } });
    clerk("ders", { { 2, { 2 } } });
    clerk("ders47", { { 2, { 2, 47 } } });
    clerk("diger", { { 2, { 2, 30 } } });
    clerk("dip", { { 2, { 2, 30, 37 } } });
    clerk("harc", { { 2, { 2, 30, 35 } } });
    // Adds 52 for the fee status and fee terms, and 56, which "fee terms completed" needs besides
    // 52.
    clerk("harc52", { { 2, { 2, 30, 35, 52, 56 } } });
    clerk("tah53", { { 2, { 2, 30, 35, 53 } } });
    // Has 54 on top of 53, the difference that "charge paid" against tah53 tests.
    clerk("tah54", { { 2, { 2, 30, 35, 53, 54 } } });
    clerk("karar36", { { 2, { 2, 30, 36 } } });
    clerk("karar55", { { 2, { 2, 30, 36, 55 } } });
    clerk("danisman", { { 2, { 62 } } });
    clerk("not48", { { 2, { 2, 48 } } });
    clerk("not49", { { 2, { 2, 49 } } });
    clerk("hzr45", { { 2, { 2, 45 } } });
    clerk("sil27", { { 2, { 2, 27 } } });
    clerk("belge39", { { 2, { 2, 29, 39 } } });
    clerk("osym", { { 2, { 19 } } });
    QList<int> all;
    for (int r = 1; r <= 62; ++r)
        all << r;
    // hepsi holds every right in programs 2, 3 and 8 and rights 1 to 3 in program 6, so any write
    // refused to it is one that no rights combination allows.
    clerk("hepsi", { { 2, all }, { 3, all }, { 6, { 1, 2, 3 } }, { 8, all } });
    // An empty rights map, and the name itself, skip every insert, as tested in "record: no user
    // row".
    clerk("nouser", {});
    // Zirud (3): department data (1, guarded fields 2), fee rows (24).
    clerk("zirud1", { { 3, { 1 } } });
    clerk("zirud12", { { 3, { 1, 2 } } });
    clerk("zirud24", { { 3, { 24 } } });
    // Dazevud (8): texts (1), printing (2 or 3, single 6, batch 7); honour certificates for
    // any group but 5.
    clerk("dz1", { { 8, { 1 } } });
    clerk("dz2", { { 8, { 2 } } });
    clerk("dz26", { { 8, { 2, 6 } } });
    clerk("dz27", { { 8, { 2, 7 } } });
    // Every Dazevud right but user group 5, so the honour-certificate case is refused on group
    // alone.
    clerk("grup5", { { 8, all } }, { 101, 105 }, 5);
    // Zezud (6): university (1), faculty (2), department (3) messages.
    clerk("zezud1", { { 6, { 1 } } });
    clerk("zezud23", { { 6, { 2, 3 } } });
}

void tst_YetkiOgrenci::writes_data()
{
    QTest::addColumn<QString>("clerk");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("allowed");
    // Each row is a tag, the clerk's name, the statement and whether it must pass.
    auto row = [](const char *tag, const char *clerk, const QString &sql, bool allowed) {
        QTest::newRow(tag) << QString::fromLatin1(clerk) << sql << allowed;
    };
    // For example, ogr("sinif = 4", A) gives "UPDATE belvokogr.togrenci SET sinif = 4 WHERE ogrno
    // = '2003010001'".
    auto ogr = [](const char *set, const QString &ogrno) {
        return QStringLiteral("UPDATE belvokogr.togrenci SET %1 WHERE ogrno = %2").arg(QLatin1String(set), ogrno);
    };

    // The student master record: its editable fields, new students, deletion.
    row("record: menu", "ogr1", ogr("sinif = 4, dstat = 1", A), true);
    // Same clerk and write as the row above; only the student's department differs.
    row("record: menu, other department", "ogr1", ogr("sinif = 4, dstat = 1", B), false);
    row("record: course window's button", "ogr2", ogr("sinif = 4", A), true);
    row("record: tool bar without the button", "diger", ogr("sinif = 4", A), false);
    row("record: course window only", "ders", ogr("sinif = 4", A), false);
    // Refused even to hepsi, so these columns are closed to every clerk, not just to those short
    // of a right.
    row("record: names are no window's", "hepsi", ogr("adi = 'X'", A), false);
    row("record: identity number", "hepsi", ogr("vatandaslikno = '12345678950'", A), false);
    row("record: new student", "ogr1",
        "INSERT INTO belvokogr.togrenci (ogrno, userno, fakultesi, bolumu, dstat, ulkekodu) "
        "VALUES ('2403019999', 0, 3, 101, 1, 1)", true);
    row("record: new student, other department", "ogr1",
        "INSERT INTO belvokogr.togrenci (ogrno, userno, fakultesi, bolumu, dstat, ulkekodu) "
        "VALUES ('2403029999', 0, 3, 102, 1, 1)", false);
    row("record: new student without the record", "ders",
        "INSERT INTO belvokogr.togrenci (ogrno, userno, fakultesi, bolumu, dstat, ulkekodu) "
        "VALUES ('2403019999', 0, 3, 101, 1, 1)", false);
    row("record: deleted", "ogr1", "DELETE FROM belvokogr.togrenci WHERE ogrno = " + C, true);
    row("record: deleted, other department", "ogr1", "DELETE FROM belvokogr.togrenci WHERE ogrno = " + B, false);
    row("record: deleted without the record", "ders", "DELETE FROM belvokogr.togrenci WHERE ogrno = " + C, false);
    // nouser has no user row, so no rights or departments apply to it and the write is refused.
    row("record: no user row", "nouser", ogr("email = 'x@y.z'", A), false);

    // The course record window's "Genel" tab, the diploma form, the fee window, the advisors.
    row("contact data", "ders", ogr("email = 'x@y.z', ceptel = '05001112233', kilit = 3", A), true);
    row("contact data, other department", "ders", ogr("email = 'x@y.z'", B), false);
    row("contact data without the course window", "ogr1", ogr("email = 'x@y.z'", A), false);
    row("web password", "ders47", ogr("passw = 'x'", A), true);
    row("web password without 47", "ders", ogr("passw = 'x'", A), false);
    row("graduation date", "dip", ogr("kayitsilmetarihi = '2025-07-01'", A), true);
    row("graduation date without 37", "diger", ogr("kayitsilmetarihi = '2025-07-01'", A), false);
    row("current fee status", "harc52", ogr("harcdurumkodu = 2", A), true);
    row("current fee status without 52", "harc", ogr("harcdurumkodu = 2", A), false);
    row("advisor", "danisman", ogr("danismani = 201", A), true);
    row("advisor, other department", "danisman", ogr("danismani = 201", B), false);
    row("advisor without 62", "ders", ogr("danismani = 201", A), false);

    // Photos, notes, preparatory grades and details.
    row("photo", "ders", "UPDATE belvokogr.fotograf SET fotograf = 'x'::bytea WHERE ogrno = " + A, true);
    row("photo added", "ders", "INSERT INTO belvokogr.fotograf (ogrno, fotograf) VALUES (" + C + ", 'x')", true);
    row("photo, other department", "ders",
        "INSERT INTO belvokogr.fotograf (ogrno, fotograf) VALUES (" + B + ", 'x')", false);
    row("photo without the course window", "ogr1",
        "UPDATE belvokogr.fotograf SET fotograf = 'x'::bytea WHERE ogrno = " + A, false);
    // Photos can be changed or added with right 2 but not deleted, even by hepsi.
    row("photo deleted", "hepsi", "DELETE FROM belvokogr.fotograf WHERE ogrno = " + A, false);
    row("notice to the student", "not49", "UPDATE belvokogr.ozelnot SET not1 = 'n' WHERE ogrno = " + A, true);
    row("notice without 49", "not48", "UPDATE belvokogr.ozelnot SET not1 = 'n' WHERE ogrno = " + A, false);
    row("office's note", "not48", "UPDATE belvokogr.ozelnot SET not2 = 'n' WHERE ogrno = " + A, true);
    row("office's note without 48", "not49", "UPDATE belvokogr.ozelnot SET not2 = 'n' WHERE ogrno = " + A, false);
    // A notes row can be started with the note whose right the clerk holds; the next row shows the
    // other note is refused at insert.
    row("notes started", "not49", "INSERT INTO belvokogr.ozelnot (ogrno, not1) VALUES (" + C + ", 'n')", true);
    row("notes started with the other note", "not49",
        "INSERT INTO belvokogr.ozelnot (ogrno, not2) VALUES (" + C + ", 'n')", false);
    row("preparatory grade", "hzr45",
        "UPDATE belvokogr.thazirlik SET quiznotu = 90 WHERE ogrno = '2203010005' AND quizno = 1", true);
    row("preparatory grade without 45", "ders",
        "UPDATE belvokogr.thazirlik SET quiznotu = 90 WHERE ogrno = '2203010005' AND quizno = 1", false);
    // Right 45 covers the grade but not the quiz number, which is part of what the WHERE clause
    // matches on.
    row("preparatory grade's number", "hzr45",
        "UPDATE belvokogr.thazirlik SET quizno = 9 WHERE ogrno = '2203010005' AND quizno = 1", false);
    row("preparatory grades deleted outside the course removal", "sil27",
        "DELETE FROM belvokogr.thazirlik WHERE ogrno = '2203010005'", false);
    row("preparatory details", "ogr1", "INSERT INTO dorx1.hazirlik_detay (ogrno) VALUES (" + A + ")", true);
    row("preparatory details, other department", "ogr1",
        "INSERT INTO dorx1.hazirlik_detay (ogrno) VALUES (" + B + ")", false);
    row("preparatory details without the record", "ders",
        "UPDATE dorx1.hazirlik_detay SET ogretimdili = 2 WHERE ogrno = '2203017202'", false);

    // Fees: StudentDesk's fee and charges windows, Zirud's fee rows.
    const QString term = "INSERT INTO belvokogr.harcdurumu (ogrno, donem, harcdurumkodu, ogryil) VALUES (%1, 9, 1, 2025)";
    row("fee term", "harc52", term.arg(A), true);
    row("fee term without 52", "harc", term.arg(A), false);
    row("fee term in Zirud", "zirud24", term.arg(A), true);
    row("fee term in Zirud, other department", "zirud24", term.arg(B), false);
    row("fee term's year", "harc",
        "UPDATE belvokogr.harcdurumu SET ogryil = 2030 WHERE ogrno = " + A + " AND donem = 1", true);
    row("fee term's year without the fee window", "diger",
        "UPDATE belvokogr.harcdurumu SET ogryil = 2030 WHERE ogrno = " + A + " AND donem = 1", false);
    row("fee term's status without 52", "harc",
        "UPDATE belvokogr.harcdurumu SET harcdurumkodu = 2 WHERE ogrno = " + A + " AND donem = 1", false);
    // An allowed DELETE must still remove rows, so it depends on A having fee terms in the
    // fixture.
    row("fee term deleted", "harc52", "DELETE FROM belvokogr.harcdurumu WHERE ogrno = " + A, true);
    const QString paid = "UPDATE belvokogr.harctahakkuk SET odendi = 1 WHERE ogrno = %1";
    row("charge paid", "tah54", paid.arg(A), true);
    row("charge paid, charges only seen", "tah53", paid.arg(A), false);
    row("charge paid in Zirud", "zirud24", paid.arg(A), true);
    row("charge paid in Zirud, other department", "zirud24", paid.arg("'2103080001'"), false);
    // A guarded function called through SELECT; writes() does not count rows for these.
    row("fee terms completed", "harc52", "SELECT ogrpack.harcdonemitamamla(" + A + ", 1)", true);
    row("fee terms completed without 56", "harc", "SELECT ogrpack.harcdonemitamamla(" + A + ", 1)", false);

    // Board decisions, their files and registration freezes (2303050001 of 105).
    row("decision", "karar55", "UPDATE belvokogr.tceza SET aciklama = 'x' WHERE ogrno = '2303050001'", true);
    row("decision without 55", "karar36", "UPDATE belvokogr.tceza SET aciklama = 'x' WHERE ogrno = '2303050001'", false);
    row("decision, other department", "karar55",
        "INSERT INTO belvokogr.tceza (ogrno, cezano) VALUES (" + B + ", 1)", false);
    row("freeze removed", "karar55", "DELETE FROM belvokogr.kaydondur WHERE ogrno = '2303050001'", true);
    row("freeze removed without 55", "karar36", "DELETE FROM belvokogr.kaydondur WHERE ogrno = '2303050001'", false);
    const QString file = "INSERT INTO dorx1.yon_karar_pdf (ogrno, dosyaadi, idno) VALUES (%1, 'k.pdf', 99)";
    row("decision file uploaded", "karar36", file.arg("'2303050001'"), true);
    row("decision file without the decisions window", "diger", file.arg("'2303050001'"), false);
    row("decision file, other department", "karar36", file.arg(B), false);
    // No WHERE clause and hepsi's rights: the refusal comes from the table, not from a row's
    // department.
    row("decision file overwritten", "hepsi", "UPDATE dorx1.yon_karar_pdf SET yk_karari = 'x'::bytea", false);
    row("decision file deleted", "hepsi", "DELETE FROM dorx1.yon_karar_pdf", false);

    // The diploma information form, the document log, the honour certificate, the master
    // record's re-sending.
    row("diploma row", "dip",
        "UPDATE belvokogr.dazevud SET diptarihi = '2024-08-01', iptal = 1 WHERE ogrno = '2003010003'", true);
    row("diploma row without 37", "diger",
        "UPDATE belvokogr.dazevud SET diptarihi = '2024-08-01' WHERE ogrno = '2003010003'", false);
    row("diploma's printed flag", "dip", "UPDATE belvokogr.dazevud SET yazildi = 1 WHERE ogrno = '2003010003'", false);
    row("diploma row started", "dip", "INSERT INTO belvokogr.dazevud (ogrno) VALUES (" + C + ")", true);
    row("diploma row started, other department", "dip", "INSERT INTO belvokogr.dazevud (ogrno) VALUES (" + B + ")", false);
    row("diploma's university", "dip", "SELECT belvokogr.dipkopya_zrm('2003010003', 1)", true);
    row("diploma's university without 37", "diger", "SELECT belvokogr.dipkopya_zrm('2003010003', 1)", false);
    row("transcript logged", "belge39", "SELECT belvokogr.alinan_belgeler(" + A + ", '5')", true);
    // belge39 holds 29 and 39; the same call with document code '4' is refused while code '5'
    // passes.
    row("grade-status document logged without 40", "belge39", "SELECT belvokogr.alinan_belgeler(" + A + ", '4')", false);
    row("transcript logged, other department", "belge39", "SELECT belvokogr.alinan_belgeler(" + B + ", '5')", false);
    // The document log can be written only through alinan_belgeler, as the rows above show.
    row("document log written directly", "hepsi",
        "INSERT INTO belvokogr.alinanbelge (ogrno, belgekodu) VALUES (" + A + ", '5')", false);
    row("honour certificate", "ders", "SELECT belvokogr.onur_belgesi(" + C + ", 'X', 1)", true);
    row("honour certificate, other department", "ders", "SELECT belvokogr.onur_belgesi(" + B + ", 'X', 1)", false);
    row("honour certificate written directly", "hepsi", "UPDATE belvokogr.yonurbelgesi SET yazildi = 1", false);
    row("data sent again", "ogr1", "SELECT belvokogr.ogrenci_tetikle(" + A + ")", true);
    row("data sent again without the record", "ders", "SELECT belvokogr.ogrenci_tetikle(" + A + ")", false);
    // hepsi holds all rights and is still refused, so these rows are writable by no clerk.
    row("service's answer written directly", "hepsi", "UPDATE belvokogr.kedrun SET aciklama = NULL", false);

    // Placed-student registration.
    row("placement corrected", "osym",
        "UPDATE belvokogr.osym SET ceptel = '05001112233' WHERE ogrno = '2503017301'", true);
    row("placement corrected, other department", "osym",
        "UPDATE belvokogr.osym SET ceptel = '05001112233' WHERE ogrno = '2555017305'", false);
    row("placement corrected without the registration", "ders",
        "UPDATE belvokogr.osym SET ceptel = '05001112233' WHERE ogrno = '2503017301'", false);
    // Right 19 alone allows both the correction and the registration for the clerk's own
    // department.
    row("placed student registered", "osym", "SELECT ogrpack.osymogrencikaydi('2503017301', false)", true);
    row("placed student registered, other department", "osym",
        "SELECT ogrpack.osymogrencikaydi('2555017305', false)", false);
    row("placed student registered without 19", "ogr1", "SELECT ogrpack.osymogrencikaydi('2503017301', false)", false);

    // Zirud's department data.
    auto bol = [](const char *set, int bolumsirano) {
        return QStringLiteral("UPDATE belvokogr.zirud SET %1 WHERE bolumsirano = %2")
            .arg(QLatin1String(set))
            .arg(bolumsirano);
    };
    row("department's duration and texts", "zirud1", bol("normalsure = 5, kosul = 'k'", 101), true);
    row("department's name without 2", "zirud1", bol("bolumadi = 'X'", 101), false);
    // Right 2 of program 3 opens the guarded fields, bolumadi and don3krd among them, which zirud1
    // cannot set.
    row("department's name", "zirud12", bol("bolumadi = 'X', don3krd = 28", 101), true);
    row("department's name, other department", "zirud12", bol("bolumadi = 'X'", 102), false);
    row("department's letter type", "hepsi", bol("hrftip = 0", 101), false);
    row("department added", "hepsi",
        "INSERT INTO belvokogr.zirud (bolumsirano, fakno, bolumno, bolumadi) VALUES (199, 3, 99, 'X')", false);

    // Dazevud: texts and signatures, the printing's records, honour certificates printed.
    const QString text = "UPDATE belvokogr.bolumdiploma SET dipimza1w = 90 WHERE bolumsirano = %1 AND tip = 0";
    row("diploma text", "dz1", text.arg(101), true);
    row("diploma text without 1", "dz2", text.arg(101), false);
    row("diploma text, other department", "dz1", text.arg(102), false);
    row("diploma text deleted", "hepsi", "DELETE FROM belvokogr.bolumdiploma WHERE bolumsirano = 101", false);
    row("diploma's QR image", "dz26", "SELECT belvokogr.diplomaqrkoduyaz('2003010011')", true);
    row("diploma's QR image without 6", "dz27", "SELECT belvokogr.diplomaqrkoduyaz('2003010011')", false);
    row("diploma's QR image, other department", "dz26", "SELECT belvokogr.diplomaqrkoduyaz('2025010016')", false);
    row("diploma printed in a batch", "dz27", "SELECT ogrpack.diplomarsiv('2003010011', '1')", true);
    row("diploma printed without the printing menu", "dz1", "SELECT ogrpack.diplomarsiv('2003010011', '1')", false);
    row("honour certificate printed", "dz1", "SELECT belvokogr.onurbelgesiyazildi('2003010012')", true);
    // grup5 holds every Dazevud right, so the refusal comes from its group alone.
    row("honour certificate printed, group 5", "grup5", "SELECT belvokogr.onurbelgesiyazildi('2003010012')", false);
    row("honour certificate printed, other department", "dz1",
        "SELECT belvokogr.onurbelgesiyazildi('2112010001')", false);

    // Zezud's messages.
    row("university message", "zezud1",
        "INSERT INTO belvokogr.unvmesaj (aktif, tip, tarih, mesaj) VALUES (1, 1, current_date, 'm')", true);
    row("university message without 1", "zezud23",
        "INSERT INTO belvokogr.unvmesaj (aktif, tip, tarih, mesaj) VALUES (1, 1, current_date, 'm')", false);
    // %1 is the faculty number; zezud23 passes for 3 and is refused for 12.
    const QString fak = "INSERT INTO belvokogr.fakmesaj (fakno, aktif, tip, tarih, mesaj) VALUES (%1, 1, 1, current_date, 'm')";
    row("faculty message", "zezud23", fak.arg(3), true);
    row("faculty message, other faculty", "zezud23", fak.arg(12), false);
    row("faculty message without 2", "zezud1", fak.arg(3), false);
    row("department message withdrawn", "zezud23", "UPDATE belvokogr.bolmesaj SET aktif = 0 WHERE bolumsirano = 101", true);
    row("department message, other department", "zezud23",
        "UPDATE belvokogr.bolmesaj SET aktif = 0 WHERE bolumsirano = 102", false);

    // Lists and other systems' data that no window writes.
    row("province list", "hepsi", "UPDATE belvokogr.til SET iladi = iladi", false);
    row("announcements", "hepsi", "UPDATE dorx1.duyurular SET aktifmi = 1", false);
    row("bank's payments", "hepsi", "DELETE FROM banka.onlinebanka", false);
    row("staff registry", "hepsi", "UPDATE perbelvok.personel SET ad = ad", false);
    row("Kedrun's military sendings", "hepsi", "DELETE FROM belvokogr.taskerlik", false);
}

void tst_YetkiOgrenci::writes()
{
    QFETCH(QString, clerk);
    QFETCH(QString, sql);
    QFETCH(bool, allowed);
    int rows = 0;
    QString message;
    // rows and message are only filled by run(); they stay 0 and empty when no transaction starts.
    const QString code = run(clerk, sql, &rows, &message);
    if (allowed) {
        QVERIFY2(code.isEmpty(), qPrintable(code + QLatin1Char(' ') + message));
        // Row counts are checked only for non-SELECT statements, so an allowed write that matches
        // no rows fails instead of passing unnoticed.
        if (!sql.startsWith(QLatin1String("SELECT")))
            QVERIFY(rows > 0);
    } else {
        // An error, never a silent nothing.
        QCOMPARE(code, QStringLiteral("42501"));
    }
}

// A guard's refusal is the one Turkish sentence the clerk reads; a placement of another
// department keeps the registration window's own.
void tst_YetkiOgrenci::refusalIsTheSentence()
{
    QString message;
    // A guarded write must give both the SQLSTATE and the exact sentence, not just any error.
    QCOMPARE(run("tah53", "UPDATE belvokogr.harctahakkuk SET odendi = 1 WHERE ogrno = " + A, nullptr, &message),
             QStringLiteral("42501"));
    QCOMPARE(message, QStringLiteral("Bu işlem için yetkiniz yok."));
    // Only the message is compared here; the registration function returns its own sentence for
    // another department's placement.
    run("osym", "SELECT ogrpack.osymogrencikaydi('2555017305', false)", nullptr, &message);
    QCOMPARE(message, QStringLiteral("Öğrenciyi Kaydetme Hakkınız YOK !.. (Öğrenci Başka Fakültede.)"));
    // Unlike the matching writes_data row, this insert leaves out userno and fakultesi; only the
    // sentence is checked.
    run("ogr1", "INSERT INTO belvokogr.togrenci (ogrno, bolumu, dstat, ulkekodu) VALUES ('2403029999', 102, 1, 1)",
        nullptr, &message);
    QCOMPARE(message, QStringLiteral("Öğrenciyi Kaydetme hakkına Sahip Değilsiniz"));
}

// A program registers its rights catalogue at start-up before it reads who is logged on: a
// login without a user row does it too, and is then told that he is not a user.
void tst_YetkiOgrenci::catalogueByAFreshLogin()
{
    // Collects the dialog texts the program would show, read back through dialogs->texts() below.
    ui::ScriptedDialogsScope dialogs;
    // Called at both ends so this test starts and leaves the shell's terminate state reset.
    shell::resetTerminateRequest();
    shell::TSesControl ses;
    shell::TPrgSecurity sec;
    sec.setSuiteDefaults();
    sec.setPrgName(QStringLiteral("Dazevud.EXE"));
    sec.setPrgNumber(8);
    sec.setTableOwner(QStringLiteral("BelvokOgr"));
    sec.setSession(&ses);
    // Three rights texts with "-" second; the expected mask 0000000000000005 sets bits 0 and 2,
    // rights 1 and 3, the two named texts.
    sec.setHakString({ QStringLiteral("Dazevud Şekli Tanımlayabilsin"), QStringLiteral("-"),
                       QStringLiteral("Hatalı Dazevud Yazdırabilsin") });
    const Clerk &c = m_clerks.at(QStringLiteral("nouser"));
    // Logs the program's own session on as nouser, the login without a user row.
    QVERIFY(TestDb::logon(*ses.Session(), c.role, c.password));
    // Start must succeed and write the catalogue even though the user check then fails.
    QVERIFY(sec.Start());
    QCOMPARE(TestDb::scalar("SELECT hak || '/' || prgname FROM belvokogr.hak WHERE programid = 8").toString(),
             QStringLiteral("0000000000000005/Dazevud.EXE"));
    // The texts must be stored in sirano order, "-" included, exactly as passed to setHakString.
    QCOMPARE(TestDb::scalar("SELECT string_agg(hakstr, ',' ORDER BY sirano) FROM belvokogr.hakstr "
                            "WHERE programid = 8")
                 .toString(),
             QStringLiteral("Dazevud Şekli Tanımlayabilsin,-,Hatalı Dazevud Yazdırabilsin"));
    // Exactly one dialog, the "not a user" error; any other dialog fails the comparison.
    QCOMPARE(dialogs->texts(), QStringList { QStringLiteral("HATA 0001 : Kullanıcı Tanımlanmamış.") });
    shell::resetTerminateRequest();
}

// A clerk changes his own password and no one else's.
void tst_YetkiOgrenci::ownPasswordOnly()
{
    // A role of its own, so changing its password leaves the shared clerks' logins untouched.
    const QString role = TestDb::createRole(QStringLiteral("ytsifre"), QStringLiteral("Eski.1"));
    data::Session s;
    QVERIFY(TestDb::logon(s, role, QStringLiteral("Eski.1")));
    QVERIFY2(s.changePassword(QStringLiteral("Yeni.1")), qPrintable(s.lastErrorText()));
    s.logoff();
    // After logoff the old password must no longer log on, so the change reached the server.
    QVERIFY(!TestDb::logon(s, role, QStringLiteral("Eski.1")));
    QVERIFY(TestDb::logon(s, role, QStringLiteral("Yeni.1")));

    // A bare QSqlQuery on the session's connection, with no transaction from run().
    QSqlQuery q(s.database());
    // Changing another role's password, here hepsi's, must fail with 42501.
    QVERIFY(!q.exec(QStringLiteral("ALTER ROLE %1 PASSWORD 'x'").arg(m_clerks.at(QStringLiteral("hepsi")).role)));
    QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("42501"));
}

// Kedrun's own account keeps exactly its grants, on a student of any department.
void tst_YetkiOgrenci::kedrunKeepsItsGrants_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("allowed");
    // Matches two students, one of them B in department 102; this account is not bound by
    // department rows.
    QTest::newRow("identity update")
        << "UPDATE belvokogr.togrenci SET mahkoy = 'X', dogumyeri = 'Y' WHERE ogrno = '2555017305' OR ogrno = "
               + B
        << true;
    QTest::newRow("military sending")
        << "INSERT INTO belvokogr.taskerlik (ogrno) VALUES (" + B + ")" << true;
    QTest::newRow("leave") << "UPDATE belvokogr.tizin SET aciklama = aciklama" << true;
    // The same table allows aciklama but refuses rowid, so the grant is per column.
    QTest::newRow("leave's row id") << "UPDATE belvokogr.tizin SET rowid = DEFAULT" << false;
    QTest::newRow("name") << "UPDATE belvokogr.togrenci SET adi = 'X' WHERE ogrno = " + B << false;
    QTest::newRow("photo") << "INSERT INTO belvokogr.fotograf (ogrno) VALUES (" + C + ")" << false;
    QTest::newRow("fees") << "DELETE FROM belvokogr.harcdurumu" << false;
}

void tst_YetkiOgrenci::kedrunKeepsItsGrants()
{
    QFETCH(QString, sql);
    QFETCH(bool, allowed);
    // The account is logged on once, on the first row; later rows reuse it from m_clerks.
    if (m_clerks.find(QStringLiteral("kedrx")) == m_clerks.end()) {
        QFile f(testsupport::sourcePath(QStringLiteral("db/test/accounts.tsv")));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        Clerk c;
        // Tab-separated lines; where several lines start with "kedrx" the last one's password
        // wins.
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            // With no matching line the password stays empty and the logon check below fails this
            // row.
            if (parts.size() >= 2 && parts.at(0) == "kedrx")
                c.password = QString::fromUtf8(parts.at(1));
        }
        c.role = QStringLiteral("kedrx");
        c.session = std::make_unique<data::Session>();
        // On a failed logon QVERIFY2 returns before the insert, so the next row reads the file and
        // tries again.
        QVERIFY2(TestDb::logon(*c.session, c.role, c.password), qPrintable(c.session->lastErrorText()));
        m_clerks[QStringLiteral("kedrx")] = std::move(c);
    }
    QString message;
    const QString code = run(QStringLiteral("kedrx"), sql, nullptr, &message);
    // Unlike writes(), rows are not counted here; only the absence of an error code is required.
    if (allowed)
        QVERIFY2(code.isEmpty(), qPrintable(message));
    else
        QCOMPARE(code, QStringLiteral("42501"));
}

// Generates main() for the test class; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(tst_YetkiOgrenci)
#include "tst_yetki_ogrenci.moc"
