#include "Errors.h"
#include "Query.h"
#include "Session.h"
#include "TestDb.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <libpq-fe.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

using testsupport::TestDb;

// What the database lets a clerk write of courses, sections, registrations, grades and locks:
// each way a window writes them, once as a clerk who may and once as one a right or a
// department short, each logged on as himself. The fixture's rows are in db/test/README.md;
// every case is rolled back.
namespace {

struct Katip
{
    QList<int> studentDesk; // program 2
    QList<int> zirud;       // program 3
    QList<int> dized;       // program 5
    QList<int> bolumler;
    int grup = 99; // a group without rights: only the clerk's own masks count
};

// The rights mask of a list of right numbers: 16 hexadecimal digits, right n is bit n - 1.
QString maske(const QList<int> &haklar)
{
    quint64 m = 0;
    for (int h : haklar)
        m |= quint64(1) << (h - 1);
    return QStringLiteral("%1").arg(m, 16, 16, QLatin1Char('0')).toUpper();
}

const QHash<QString, Katip> &katipler()
{
    static const QHash<QString, Katip> k = {
        // StudentDesk's course record window and its edit panel.
        { "not101", { { 2, 34 }, {}, {}, { 101 } } },
        { "not102", { { 2, 34 }, {}, {}, { 102 } } },
        { "gn101", { { 2, 33 }, {}, {}, { 101 } } },
        { "harf101", { { 2, 31 }, {}, {}, { 101 } } },
        { "pencresiz", { { 31, 32, 33, 34 }, {}, {}, { 101 } } },
        { "kayit101", { { 2, 26 }, {}, {}, { 101 } } },
        { "kayit102", { { 2, 26 }, {}, {}, { 102 } } },
        { "yazokulu", { { 2 }, {}, {}, { 101 } } },
        { "sil101", { { 2, 27 }, {}, {}, { 101 } } },
        { "komite", { { 2, 44 }, {}, {}, { 101 } } },
        { "hazirlik", { { 2, 45 }, {}, {}, { 101 } } },
        { "not48", { { 2, 48 }, {}, {}, { 101 } } },
        { "not49", { { 2, 49 }, {}, {}, { 101 } } },
        // Special exams, lock switches, relative evaluation.
        { "tekders", { { 5 }, {}, {}, {} } },
        { "staj", { { 6 }, {}, {}, {} } },
        { "ek1", { { 7 }, {}, {}, {} } },
        { "ek2", { { 8 }, {}, {}, {} } },
        { "edo", { { 59 }, {}, {}, {} } },
        { "tekders234", { { 2, 5, 34 }, {}, {}, { 104 } } },
        { "not104", { { 2, 34 }, {}, {}, { 104 } } },
        { "kilitler", { { 49, 50, 51 }, {}, {}, {} } },
        // "Ders Sil" and registering again (26, 27) with the scores (34), without and with the
        // switch of each lock (49 course, 50 section, 51 grade).
        { "silkayit", { { 2, 26, 27, 34 }, {}, {}, { 101 } } },
        { "silkayit49", { { 2, 26, 27, 34, 49 }, {}, {}, { 101 } } },
        { "silkayit50", { { 2, 26, 27, 34, 50 }, {}, {}, { 101 } } },
        { "silkayit51", { { 2, 26, 27, 34, 51 }, {}, {}, { 101 } } },
        { "bds105", { { 57 }, {}, {}, { 105 } } },
        { "bds101", { { 57 }, {}, {}, { 101 } } },
        { "bdsders", { { 60 }, {}, {}, {} } },
        { "bdsgenel", { { 60, 61 }, {}, {}, {} } },
        // Dized's section numbers.
        { "subeler", { {}, {}, { 8 }, {} } },
        { "subeler50", { { 50 }, {}, { 8 }, {} } },
        { "listeler", { {}, {}, { 1, 3, 5, 7 }, {} } },
        // Zirud in department 108 (faculty 3).
        { "zirud", { {}, { 3 }, {}, { 108 } } },
        { "zirud101", { {}, { 3, 7, 12, 14, 15, 19, 20, 21, 22, 23 }, {}, { 101 } } },
        { "zders", { {}, { 3, 20, 21, 22 }, {}, { 108 } } },
        { "zkilit", { {}, { 3, 19 }, {}, { 108 } } },
        { "zkilit104", { {}, { 3, 19 }, {}, { 104 } } },
        { "zhavuz", { {}, { 3, 14 }, {}, { 108 } } },
        { "zsinav", { {}, { 7 }, {}, { 108 } } },
        { "zkural", { {}, { 3, 23 }, {}, { 108 } } },
        { "zkomite", { {}, { 3, 15 }, {}, { 108 } } },
        { "zkopya", { {}, { 12 }, {}, { 108 } } },
        // Dazevud's honour certificates: any user but those of group 5.
        { "onur121", { {}, {}, {}, { 121 } } },
        { "grup5", { {}, {}, {}, { 121 }, 5 } },
    };
    return k;
}

} // namespace

// One step of a sequence of writes: who runs it, and the sentence he reads when the database
// refuses it (empty: it must pass).
struct Adim
{
    QString katip;
    QString sql;
    QString red;
};
using Adimlar = QList<Adim>;
Q_DECLARE_METATYPE(Adimlar)
Q_DECLARE_METATYPE(Adim)

class tst_YetkiDers : public QObject
{
    Q_OBJECT

    QHash<QString, QString> m_rol; // the clerk's login role (roles are the cluster's, made once)
    QHash<QString, int> m_userNo;
    QHash<QString, std::shared_ptr<data::Session>> m_oturum; // logged on to the current database
    bool m_yazildi = false; // a route committed a write: the next one takes a fresh clone
    QString m_yarisDb; // the clone that holds only the section races' writes

    // The clerk logged on to the current test database, his user row written there first.
    data::Session *oturum(const QString &katip);
    // Two clerks' statements in a race: the first runs in a transaction at its level and is
    // held open; the second, on a client of its own at its level, must wait for it (or, with
    // the snapshot taken first, runs after the first committed). Checks what each reads.
    void yarisir(const Adim &ilk, const Adim &ikinci, const QString &ilkDuzey, const QString &ikinciDuzey,
                 bool oncekiAnlik);
    // The races write only their own courses: each row starts from them as its set-up lays
    // them, on the clone the races share (a fresh one after a failed row, which may have left
    // a session inside its transaction).
    bool yarisKur(const QString &kurulum);

private slots:
    void initTestCase();
    void cleanup();
    void yazma_data();
    void yazma();
    void yollar_data();
    void yollar();
    void yaris_data();
    void yaris();
    void subeYarisi_data();
    void subeYarisi();
    void kilitRed_data();
    void kilitRed();
    void kilitYarisi_data();
    void kilitYarisi();
};

data::Session *tst_YetkiDers::oturum(const QString &katip)
{
    if (const auto s = m_oturum.value(katip))
        return s.get();
    auto s = std::make_shared<data::Session>();
    const QString sifre = QStringLiteral("Katip.1");
    if (katip == u"kayitsiz") {
        // A login without a user row (every program ends at "HATA 0001").
        if (!TestDb::logon(*s, QStringLiteral("tkayitsiz"), QStringLiteral("4653ca6a10ef7")))
            return nullptr;
    } else {
        const auto it = katipler().constFind(katip);
        if (it == katipler().cend())
            return nullptr;
        if (!m_rol.contains(katip)) {
            const QString rol = TestDb::createRole(katip, sifre);
            if (rol.isEmpty())
                return nullptr;
            m_rol.insert(katip, rol);
            m_userNo.insert(katip, 900 + m_rol.size());
        }
        const Katip &k = it.value();
        const int userno = m_userNo.value(katip);
        QString sql = QStringLiteral("SET ROLE belvokogr; SET search_path = belvokogr;"
                                     "INSERT INTO kullanici (userno, username, hakgurupno) VALUES (%1, upper('%2'), %3);")
                          .arg(userno)
                          .arg(m_rol.value(katip))
                          .arg(k.grup);
        const QList<QPair<int, QList<int>>> haklar = { { 2, k.studentDesk }, { 3, k.zirud }, { 5, k.dized } };
        for (const auto &p : haklar)
            sql += QStringLiteral("INSERT INTO kullanicihak VALUES (%1, %2, '%3');").arg(p.first).arg(userno).arg(maske(p.second));
        for (int b : k.bolumler)
            sql += QStringLiteral("INSERT INTO kullanicifak VALUES (%1, %2);").arg(userno).arg(b);
        if (!TestDb::exec(sql + QStringLiteral("RESET ROLE;")) || !TestDb::logon(*s, m_rol.value(katip), sifre))
            return nullptr;
    }
    m_oturum.insert(katip, s);
    return s.get();
}

void tst_YetkiDers::initTestCase()
{
    QVERIFY(!TestDb::create().isEmpty());
}

void tst_YetkiDers::yazma_data()
{
    QTest::addColumn<QString>("katip");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("izinli");

    // Registrations of the fixture: all locks open; grade, course and section lock closed;
    // another department's student; a special exam's row (course 0304101/2024 locked).
    const QString acik = QStringLiteral(" WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2024");
    const QString notKilitli = QStringLiteral(" WHERE ogrno = '2003010001' AND dersno = '0301102' AND yil = 2024");
    const QString dersKilitli = QStringLiteral(" WHERE ogrno = '2003010001' AND dersno = '0301201' AND yil = 2024");
    const QString subeKilitli = QStringLiteral(" WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024");
    const QString sinav = QStringLiteral(" WHERE ogrno = '2003040001' AND dersno = '0304101' AND yil = 2024");
    const QString bdsAcik = QStringLiteral(" WHERE ogrno = '2303050001' AND dersno = '0305501' AND yil = 2023");
    const QString bdsKilitli = QStringLiteral(" WHERE ogrno = '2303050004' AND dersno = '0305501' AND yil = 2023");
    const QString kayit = QStringLiteral("UPDATE belvokogr.tderskaydi SET ");
    auto satir = [](const char *ad, const char *katip, const QString &sql, bool izinli) {
        QTest::newRow(ad) << QString::fromLatin1(katip) << sql << izinli;
    };

    // The course record window's edit panel (right 2, the student's department, three open
    // locks, the columns by rights 31-34).
    satir("scores, own department", "not101", kayit + "vize1 = 70, final1 = 80" + acik, true);
    satir("scores, another department's student", "not102", kayit + "vize1 = 70, final1 = 80" + acik, false);
    satir("scores without right 34", "gn101", kayit + "final1 = 80" + acik, false);
    satir("pass grade by right 33", "gn101", kayit + "gn = 55" + acik, true);
    satir("letter without right 31", "not101", kayit + "harf = 1" + acik, false);
    satir("letter by right 31", "harf101", kayit + "harf = 1, alisbicimi = 3" + acik, true);
    satir("scores without the window (right 2)", "pencresiz", kayit + "final1 = 80" + acik, false);
    satir("grade lock closed", "not101", kayit + "final1 = 80" + notKilitli, false);
    satir("course lock closed", "not101", kayit + "final1 = 80" + dersKilitli, false);
    satir("section lock closed", "not101", kayit + "final1 = 80" + subeKilitli, false);
    satir("grade lock by the edit panel", "not101", kayit + "kilit = 1" + acik, false);
    satir("no user row", "kayitsiz", kayit + "final1 = 80" + acik, false);

    // Special exams (rights 5-8, 59; any department): the exam's score and its grading on a row
    // whose grade lock is open, never on a closed one.
    satir("single-course exam by right 5", "tekders", kayit + "tekders = 78, gn = 78, harf = 3, dersdurumkodu = 2" + acik, true);
    satir("single-course exam by right 6", "staj", kayit + "tekders = 80, gn = 80" + acik, false);
    satir("internship by right 6", "staj", kayit + "staj = 70, gn = 70, harf = 10, dersdurumkodu = 2" + acik, true);
    satir("EDÖ by right 59", "edo", kayit + "staj = 70, gn = 70" + acik, true);
    satir("extra exam 1 by right 7", "ek1", kayit + "eksinav1 = 70, gn = 70" + acik, true);
    satir("extra exam 2 by right 8", "ek2", kayit + "eksinav2 = 70, gn = 70" + acik, true);
    satir("extra exam 2 by right 7", "ek1", kayit + "eksinav2 = 70" + acik, false);
    satir("a final by right 5", "tekders", kayit + "final1 = 80" + acik, false);
    satir("locked waiting grade written by right 5", "tekders", kayit + "tekders = 78, gn = 78, harf = 3, dersdurumkodu = 2" + sinav, false);
    satir("locked passed grade written by right 5", "tekders", kayit + "tekders = 10, gn = 10, harf = 9, dersdurumkodu = 3 WHERE ogrno = '2103040001' AND dersno = '0304101' AND yil = 2024", false);
    satir("three locks closed, written by right 5", "tekders", kayit + "tekders = 100, gn = 100" + " WHERE ogrno = '2303050001' AND dersno = '0305502' AND yil = 2023", false);
    satir("three locks closed, written by right 7", "ek1", kayit + "eksinav1 = 90, gn = 90 WHERE ogrno = '2303050002' AND dersno = '0305502' AND yil = 2023", false);
    satir("open grade under a closed section written by right 7", "ek1", kayit + "eksinav1 = 90, gn = 90" + subeKilitli, true);
    satir("locked internship written by right 6", "staj", kayit + "staj = 70, gn = 70 WHERE ogrno = '2003040001' AND dersno = '0304190' AND yil = 2024", false);
    satir("locked grade written with its own unlock by right 5", "tekders", kayit + "kilit = 0, tekders = 80, gn = 80" + sinav, false);

    // Their window opens the grade lock of the rows it lists (status 1 or 3, a letter other
    // than 11; the internship's only on an internship course) and the course lock; never a
    // section lock, never a lock closed.
    auto notKilidi = [](const char *ders, const char *ogrno) {
        return QStringLiteral("SELECT ogrpack.notkilidi('%1', 2024, '%2', 0)").arg(QLatin1String(ders), QLatin1String(ogrno));
    };
    satir("failed grade unlocked by right 5", "tekders", notKilidi("0304101", "2003040001"), true);
    satir("grade under way unlocked by right 5", "tekders", notKilidi("0304101", "2003040002"), true);
    satir("passed grade unlocked by right 5", "tekders", notKilidi("0304101", "2103040001"), false);
    satir("grade of letter 11 unlocked by right 5", "tekders", notKilidi("0304101", "2103040002"), false);
    satir("grade without a letter unlocked by right 5", "tekders", notKilidi("0304101", "2203040001"), false);
    satir("failed grade unlocked by right 7", "ek1", notKilidi("0304101", "2003040001"), true);
    satir("failed grade unlocked by right 8", "ek2", notKilidi("0304101", "2003040001"), true);
    satir("failed grade unlocked by right 59", "edo", notKilidi("0304101", "2003040001"), true);
    satir("passed grade unlocked by right 59", "edo", notKilidi("0304101", "2103040001"), false);
    satir("passed grade unlocked by right 8", "ek2", notKilidi("0304101", "2103040001"), false);
    satir("internship grade unlocked by right 6", "staj", notKilidi("0304190", "2003040001"), true);
    satir("ordinary course's grade unlocked by right 6", "staj", notKilidi("0304101", "2003040001"), false);
    satir("internship grade unlocked by right 5", "tekders", notKilidi("0304190", "2003040001"), true);
    satir("grade locked by right 5", "tekders", "SELECT ogrpack.notkilidi('0301101', 2024, '2003010001', 1)", false);
    const QString dersAc = QStringLiteral("UPDATE belvokogr.tders SET kilit = 0 WHERE dersno = '0304101' AND yil = 2024");
    satir("course unlocked by right 5", "tekders", dersAc, true);
    satir("course unlocked by right 7", "ek1", dersAc, true);
    satir("course unlocked by right 8", "ek2", dersAc, true);
    satir("course unlocked by right 59", "edo", dersAc, true);
    satir("ordinary course unlocked by right 6", "staj", dersAc, false);
    satir("course locked by right 5", "tekders", "UPDATE belvokogr.tders SET kilit = 1 WHERE dersno = '0301101' AND yil = 2024", false);
    satir("course unlocked with another change by right 5", "tekders", "UPDATE belvokogr.tders SET kilit = 0, derstipi = 19 WHERE dersno = '0304101' AND yil = 2024", false);
    satir("section unlocked by right 5", "tekders", "SELECT ogrpack.subekilidi('0301101', 2024, 2, 0)", false);
    satir("section unlocked by right 6", "staj", "UPDATE belvokogr.sube SET kilit = 0 WHERE dersno = '0301101' AND yil = 2024 AND subeno = 2", false);
    satir("grade unlocked without a lock right", "not101", "SELECT ogrpack.notkilidi('0304101', 2024, '2003040001', 0)", false);

    // Lock switches (49 course, 50 section, 51 grade; any course).
    satir("course lock switched by right 49", "kilitler", "SELECT ogrpack.derskilidi('0301101', 2024, 1)", true);
    satir("course lock switched without it", "not101", "SELECT ogrpack.derskilidi('0301101', 2024, 1)", false);
    satir("section lock switched by right 50", "kilitler", "SELECT ogrpack.subekilidi('0301101', 2024, 2, 0)", true);
    satir("section lock switched without it", "not101", "SELECT ogrpack.subekilidi('0301101', 2024, 2, 0)", false);
    satir("grade lock switched by right 51", "kilitler", "SELECT ogrpack.notkilidi('0301101', 2024, '2003010001', 1)", true);
    satir("grade lock switched without it", "bdsders", "SELECT ogrpack.notkilidi('0301101', 2024, '2003010001', 1)", false);

    // Relative evaluation per student (57, the course's department 105).
    satir("correction, course's department", "bds105", kayit + "vize1 = 55, final1 = 65" + bdsAcik, true);
    satir("correction, another department", "bds101", kayit + "vize1 = 55, final1 = 65" + bdsAcik, false);
    satir("correction of a locked grade", "bds105", kayit + "vize1 = 55" + bdsKilitli, false);
    satir("correction typing the pass grade", "bds105", kayit + "gn = 60" + bdsAcik, false);
    satir("correction's grade lock", "bds105", "SELECT ogrpack.notkilidi('0305501', 2023, '2303050004', 0)", true);
    satir("correction's grade lock elsewhere", "bds101", "SELECT ogrpack.notkilidi('0305501', 2023, '2303050004', 0)", false);
    satir("correction opens the course", "bds105", "SELECT ogrpack.derskilidi('0305502', 2023, 0)", true);
    satir("correction locks the course", "bds105", "SELECT ogrpack.derskilidi('0305501', 2023, 1)", false);
    satir("correction opens the section", "bds105", "SELECT ogrpack.subekilidi('0305502', 2023, 1, 0)", true);
    satir("re-evaluation of a student", "bds105", "SELECT bdspack.ogrduzelt('0305502', 1, 2023, '2303050001')", true);
    satir("re-evaluation elsewhere", "bds101", "SELECT bdspack.ogrduzelt('0305502', 1, 2023, '2303050001')", false);

    // Relative evaluation per section (60, any department; 61 for the section's values).
    satir("section evaluated by right 60", "bdsders", "SELECT genelbds.bdsuygula('0305501', 1, 2023)", true);
    satir("section evaluated by right 57", "bds105", "SELECT genelbds.bdsuygula('0305501', 1, 2023)", false);
    satir("locked course evaluated", "bdsders", "SELECT genelbds.bdsuygula('0305502', 1, 2023)", false);
    satir("letter of a locked grade", "bdsders", kayit + "gn = 60, harf = 4, dersdurumkodu = 2" + bdsKilitli, true);
    satir("score of a locked grade", "bdsders", kayit + "vize1 = 61" + bdsKilitli, false);
    satir("section values by right 61", "bdsgenel", "UPDATE belvokogr.sube SET flag = '0000000001', vizekatkisi = 50 WHERE dersno = '0305501' AND yil = 2023 AND subeno = 1", true);
    satir("section values without it", "bdsders", "UPDATE belvokogr.sube SET flag = '0000000001' WHERE dersno = '0305501' AND yil = 2023 AND subeno = 1", false);
    satir("course's evaluation by right 61", "bdsgenel", "UPDATE belvokogr.tders SET bdsuygula = 0 WHERE dersno = '0305501' AND yil = 2023", true);
    satir("course's evaluation without it", "bdsders", "UPDATE belvokogr.tders SET bdsuygula = 0 WHERE dersno = '0305501' AND yil = 2023", false);

    // Dized's section numbers (Dized right 8, the section only).
    satir("section number by Dized's right 8", "subeler", kayit + "subeno = 2" + acik, true);
    satir("section number without it", "listeler", kayit + "subeno = 2" + acik, false);
    satir("out of a locked section by Dized's right 8", "subeler", kayit + "subeno = 1" + subeKilitli, false);
    satir("out of a locked section with right 50", "subeler50", kayit + "subeno = 1" + subeKilitli, true);
    satir("a score by Dized's right 8", "subeler", kayit + "final1 = 80" + acik, false);

    // Registration and deletion through the course record window's routines.
    satir("registration, own department", "kayit101", "SELECT derskay.derskayit('0301102', 2024, '2103010002', 1, 1, 1, 0)", true);
    satir("registration, another department", "kayit102", "SELECT derskay.derskayit('0301102', 2024, '2103010002', 1, 1, 1, 0)", false);
    satir("registration without right 26", "yazokulu", "SELECT derskay.derskayit('0301102', 2024, '2103010002', 1, 1, 1, 0)", false);
    satir("summer school in section 99", "yazokulu", "SELECT derskay.derskayit('0302901', 2022, '2103010002', 1, 1, 99, 0)", true);
    satir("summer school in another section", "yazokulu", "SELECT derskay.derskayit('0302901', 2022, '2103010002', 1, 1, 95, 0)", false);
    satir("registration written directly", "kayit101", "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, subeno, gn) VALUES ('2103010002', '0301102', 2024, 1, 99)", false);
    satir("deletion by right 27", "sil101", "SELECT derskay.derssil('0301101', 2024, '2003010001', 1, 0)", true);
    satir("deletion without it", "not101", "SELECT derskay.derssil('0301101', 2024, '2003010001', 1, 0)", false);
    satir("deletion written directly", "sil101", "DELETE FROM belvokogr.tderskaydi" + subeKilitli, false);

    // Committee (44) and preparatory (45) grades, whatever the locks.
    satir("committee grade by right 44", "komite", "UPDATE belvokogr.tkomitekaydi SET vize1 = 75 WHERE ogrno = '2203010005' AND komdersno = '0301391'", true);
    satir("committee grade without it", "hazirlik", "UPDATE belvokogr.tkomitekaydi SET vize1 = 75 WHERE ogrno = '2203010005' AND komdersno = '0301391'", false);
    satir("preparatory grade by right 45", "hazirlik", "UPDATE belvokogr.thazirlik SET quiznotu = 90 WHERE ogrno = '2203010005' AND tip = 1 AND quizno = 1", true);
    satir("preparatory grade without it", "komite", "UPDATE belvokogr.thazirlik SET quiznotu = 90 WHERE ogrno = '2203010005' AND tip = 1 AND quizno = 1", false);

    // The notes (49 the web notice, 48 the office's note) and the honour certificate.
    satir("web notice by right 49", "not49", "UPDATE belvokogr.ozelnot SET not1 = 'Duyuru' WHERE ogrno = '2003010001'", true);
    satir("web notice by right 48", "not48", "UPDATE belvokogr.ozelnot SET not1 = 'Duyuru' WHERE ogrno = '2003010001'", false);
    satir("office's note by right 48", "not48", "INSERT INTO belvokogr.ozelnot (ogrno, not2) VALUES ('2103010002', 'Not')", true);
    satir("honour certificate recorded", "not101", "SELECT belvokogr.onur_belgesi('2103010002', 'X', 1)", true);
    satir("honour certificate of another department", "not102", "SELECT belvokogr.onur_belgesi('2103010002', 'X', 1)", false);
    satir("honour certificate marked printed", "onur121", "SELECT belvokogr.onurbelgesiyazildi('2112010001')", true);
    satir("honour certificate printed by group 5", "grup5", "SELECT belvokogr.onurbelgesiyazildi('2112010001')", false);

    // Zirud: courses, sections, rules, pools, committees of the course's department.
    const QString yeniDers = QStringLiteral("INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, fakno, bolno, kilit) VALUES (2023, '0308150', %1, 'Yeni', 3, 8, %2)");
    satir("course inserted by right 20", "zders", yeniDers.arg(108).arg(0), true);
    satir("course inserted without it", "zirud", yeniDers.arg(108).arg(0), false);
    satir("course inserted locked without right 19", "zders", yeniDers.arg(108).arg(1), false);
    satir("course inserted in another department", "zirud101", yeniDers.arg(108).arg(0), false);
    satir("course edited", "zirud", "UPDATE belvokogr.tders SET name = 'Circuits', teorik = 4 WHERE dersno = '0308101' AND yil = 2023", true);
    satir("course of another department edited", "zirud101", "UPDATE belvokogr.tders SET name = 'Circuits' WHERE dersno = '0308101' AND yil = 2023", false);
    satir("course moved to another department", "zirud", "UPDATE belvokogr.tders SET bolumsirano = 101 WHERE dersno = '0308101' AND yil = 2023", false);
    satir("course lock by Zirud's right 19", "zkilit", "UPDATE belvokogr.tders SET kilit = 1 WHERE dersno = '0308101' AND yil = 2023", true);
    satir("course lock without it", "zirud", "UPDATE belvokogr.tders SET kilit = 1 WHERE dersno = '0308101' AND yil = 2023", false);
    satir("open-year course pooled", "zirud", "UPDATE belvokogr.tders SET havuzno = 58 WHERE dersno = '0308104' AND yil = 2023", true);
    satir("older course pooled without right 14", "zirud", "UPDATE belvokogr.tders SET havuzno = 58 WHERE dersno = '0308101' AND yil = 2022", false);
    satir("older course pooled by right 14", "zhavuz", "UPDATE belvokogr.tders SET havuzno = 58 WHERE dersno = '0308101' AND yil = 2022", true);
    satir("course deleted by right 21", "zders", "DELETE FROM belvokogr.tders WHERE dersno = '0308110' AND yil = 2023", true);
    satir("course deleted without it", "zirud", "DELETE FROM belvokogr.tders WHERE dersno = '0308110' AND yil = 2023", false);
    const QString yeniSube = QStringLiteral("INSERT INTO belvokogr.sube (dersno, yil, subeno, maxkisi, birsube, kilit) VALUES ('0308110', 2023, 1, 0, 0, %1)");
    satir("section inserted by right 22", "zders", yeniSube.arg(0), true);
    satir("section inserted without it", "zirud", yeniSube.arg(0), false);
    satir("section inserted locked", "zders", yeniSube.arg(1), false);
    satir("section inserted evaluated", "zders", "INSERT INTO belvokogr.sube (dersno, yil, subeno, maxkisi, birsube, flag) VALUES ('0308110', 2023, 1, 0, 0, '0000000011')", false);
    satir("section edited", "zirud", "UPDATE belvokogr.sube SET maxkisi = 80, sicilno = '202' WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1", true);
    satir("section of another department edited", "zirud101", "UPDATE belvokogr.sube SET maxkisi = 80 WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1", false);
    satir("section's statistics by Zirud", "zirud", "UPDATE belvokogr.sube SET gn_ao = 70 WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1", false);
    satir("exam date by right 7", "zsinav", "UPDATE belvokogr.sube SET v1tarih = '2022-11-08 10:00' WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1", true);
    satir("exam date without it", "zirud", "UPDATE belvokogr.sube SET v1tarih = '2022-11-08 10:00' WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1", false);
    satir("section deleted", "zirud", "DELETE FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2023 AND subeno = 2", true);
    satir("section of another department deleted", "zirud101", "DELETE FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2023 AND subeno = 2", false);
    const QString yeniKural = QStringLiteral("INSERT INTO belvokogr.kural1 (yil, bolumid, dersno, sdersno, sart, sarta, sart1, sartv) VALUES (2015, '108', '0308103', '0308101', '''1''', 'AA', 0, 0)");
    satir("rule saved by right 23", "zkural", yeniKural, true);
    satir("rule saved without it", "zirud", yeniKural, false);
    satir("rule deleted by right 23", "zkural", "DELETE FROM belvokogr.kural1 WHERE bolumid = '108' AND dersno = '0308102'", true);
    satir("rule changed", "zkural", "UPDATE belvokogr.kural1 SET sarta = 'AA' WHERE bolumid = '108'", false);
    satir("pool of the department's faculty", "zirud", "INSERT INTO belvokogr.dershavuzu (havuzno, genel, fakno) VALUES (59, 1, 3)", true);
    satir("pool of another faculty", "zirud", "INSERT INTO belvokogr.dershavuzu (havuzno, genel, fakno) VALUES (59, 1, 12)", false);
    satir("committee by right 15", "zkomite", "INSERT INTO belvokogr.tkomite (bolumsirano, komiteadi) VALUES (108, 'Yeni Komite')", true);
    satir("committee without it", "zirud", "INSERT INTO belvokogr.tkomite (bolumsirano, komiteadi) VALUES (108, 'Yeni Komite')", false);
    satir("sub-course by right 15", "zkomite", "UPDATE belvokogr.tkomitedetay SET katkiyuzdesi = 40 WHERE komiteno = 81 AND dersno = '0308191'", true);
    satir("sub-course of another department", "zirud101", "UPDATE belvokogr.tkomitedetay SET katkiyuzdesi = 40 WHERE komiteno = 81 AND dersno = '0308191'", false);
    satir("year copy by right 12", "zkopya", "SELECT ogrpack.dersyilkopyala(108, 2023, 2024)", true);
    satir("year copy without it", "zirud", "SELECT ogrpack.dersyilkopyala(108, 2023, 2024)", false);
    satir("year copy of another department", "zirud101", "SELECT ogrpack.dersyilkopyala(108, 2023, 2024)", false);

    // Tables no window writes.
    satir("letter table", "harf101", "UPDATE belvokogr.harfdeger SET harf = 'X' WHERE harftip = 1 AND no = 1", false);
    satir("letter bands", "bdsgenel", "DELETE FROM belvokogr.bdsharfaralik", false);
}

void tst_YetkiDers::yazma()
{
    QFETCH(QString, katip);
    QFETCH(QString, sql);
    QFETCH(bool, izinli);
    data::Session *s = oturum(katip);
    QVERIFY(s && s->isConnected());
    QVERIFY(s->startTransaction());
    QSqlQuery q(s->database());
    const bool ok = q.exec(sql);
    const QSqlError e = q.lastError();
    const int rows = q.isSelect() ? 1 : q.numRowsAffected();
    QVERIFY(s->rollback());
    if (izinli) {
        QVERIFY2(ok, qPrintable(e.databaseText()));
        QVERIFY2(rows >= 1, "the statement changed no row");
    } else {
        QVERIFY2(!ok, "the write went through");
        QCOMPARE(e.nativeErrorCode(), QStringLiteral("42501"));
    }
}

// Sequences of writes, each allowed on its own, that would lift a closed lock: renumbering or
// deleting a section or a course under its registrations, deleting a registration and
// registering it again, moving it to another section; one clerk or two, each with half of the
// rights. Each ends with the registration's figures as they were; with the right that opens
// the lock the same end is reached on the lock's own path. The steps are committed one by one,
// as the clerks' windows would; a route that wrote leaves the next one a fresh clone.
void tst_YetkiDers::yollar_data()
{
    QTest::addColumn<Adimlar>("adimlar");
    QTest::addColumn<QString>("son"); // read afterwards by the administrator
    QTest::addColumn<QString>("beklenen");

    const QString yok = QStringLiteral("Bu işlem için yetkiniz yok.");
    // 2103010002 in 0301101/2024/2: the section lock is closed (FINAL1 48, GN 45, letter 8).
    const QString subede = QStringLiteral(" WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024");
    // 2003010001 in 0301201/2024/1: the course lock is closed (GN 70, letter 4).
    const QString dersde = QStringLiteral(" WHERE ogrno = '2003010001' AND dersno = '0301201' AND yil = 2024");
    // 2003010001 in 0301102/2024/91: the grade lock is closed (GN 82).
    const QString notta = QStringLiteral(" WHERE ogrno = '2003010001' AND dersno = '0301102' AND yil = 2024");
    const QString yaz = QStringLiteral("UPDATE belvokogr.tderskaydi SET ");
    const QString notlar = QStringLiteral("SELECT concat_ws('/', subeno, coalesce(final1::text, '-'), gn, harf) FROM belvokogr.tderskaydi");
    const QString kayitlar = QStringLiteral("SELECT count(*) FROM belvokogr.tderskaydi");
    const QString subeNumarasi = QStringLiteral("UPDATE belvokogr.sube SET subeno = 77 WHERE dersno = '0301101' AND yil = 2024 AND subeno = 2");
    const QString subeSil = QStringLiteral("DELETE FROM belvokogr.sube WHERE dersno = '0301101' AND yil = 2024 AND subeno = 2");
    const QString tasi = yaz + QStringLiteral("subeno = 1") + subede;
    const QString sil91 = QStringLiteral("SELECT derskay.derssil('0301102', 2024, '2003010001', 91, 0)");
    const QString kaydet95 = QStringLiteral("SELECT derskay.derskayit('0301102', 2024, '2003010001', 1, 1, 95, 0)");
    const QString zatenKayitli = QStringLiteral("Öğrenci bu derse zaten kayıtlı: 2003010001 / 0301102 / 2024");
    const QString notKilitli = QStringLiteral("Not kilitli, ders kaydı silinemez: 2003010001 / 0301102 / 2024");
    const QString subeKilitli = QStringLiteral("Şube kilitli, öğrenci başka şubeye aktarılamaz: 0301101 / 2024 / 2");
    // A write a window would make with the lock open reads the lock that keeps it out.
    const QString subedeKilitli = QStringLiteral("Şube kilitli, not değiştirilemez: 0301101 / 2024 / 2");
    const QString derstekilitli = QStringLiteral("Ders kilitli, not değiştirilemez: 0301201 / 2024");
    const QString nottaKilitli = QStringLiteral("Not kilitli, not değiştirilemez: 2003010001 / 0301102 / 2024");
    auto yol = [](const char *ad, const Adimlar &adimlar, const QString &son, const char *beklenen) {
        QTest::newRow(ad) << adimlar << son << QString::fromUtf8(beklenen);
    };

    yol("section renumbered, then written",
        { { "zirud101", subeNumarasi, "Şubede kayıtlı öğrenci olduğundan şube numarası değiştirilemez: 0301101 / 2024 / 2" },
          { "not101", yaz + "final1 = 100" + subede, subedeKilitli },
          { "bdsders", yaz + "gn = 100, harf = 1" + subede, subedeKilitli } },
        notlar + subede, "2/48/45/8");
    yol("section deleted, then written",
        { { "zirud101", subeSil, "Şubede kayıtlı öğrenci olduğundan şube silinemez: 0301101 / 2024 / 2" },
          { "not101", yaz + "final1 = 100" + subede, subedeKilitli },
          { "bdsders", yaz + "gn = 100, harf = 1" + subede, subedeKilitli } },
        notlar + subede, "2/48/45/8");
    yol("section opened by right 50, then written",
        { { "kilitler", "SELECT ogrpack.subekilidi('0301101', 2024, 2, 0)", {} },
          { "not101", yaz + "final1 = 100" + subede, {} },
          { "bdsders", yaz + "gn = 100, harf = 1" + subede, {} } },
        notlar + subede, "2/100/100/1");
    yol("course deleted or renumbered and made again, then written",
        { { "zirud101", "DELETE FROM belvokogr.tders WHERE dersno = '0301201' AND yil = 2024",
            "Dersin şubeleri ya da öğrenci kayıtları olduğundan ders silinemez: 0301201 / 2024" },
          { "zirud101", "UPDATE belvokogr.tders SET dersno = '0301299' WHERE dersno = '0301201' AND yil = 2024",
            "Dersin şubeleri ya da öğrenci kayıtları olduğundan ders numarası ve yılı değiştirilemez: 0301201 / 2024" },
          { "zirud101", "UPDATE belvokogr.tders SET yil = 2025 WHERE dersno = '0301201' AND yil = 2024",
            "Dersin şubeleri ya da öğrenci kayıtları olduğundan ders numarası ve yılı değiştirilemez: 0301201 / 2024" },
          { "zirud101", "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, fakno, bolno, kilit) "
                        "VALUES (2024, '0301201', 101, 'Algoritmalar', 3, 1, 0)",
            "Bu bilgilerle bir kayıt zaten var." },
          { "not101", yaz + "final1 = 100" + dersde, derstekilitli } },
        notlar + dersde, "1/-/70/4");
    yol("course opened by right 49, then written",
        { { "kilitler", "SELECT ogrpack.derskilidi('0301201', 2024, 0)", {} },
          { "not101", yaz + "final1 = 100" + dersde, {} } },
        notlar + dersde, "1/100/100/1");
    yol("grade-locked registration deleted, registered again, written",
        { { "silkayit", sil91, notKilitli },
          { "silkayit", kaydet95, zatenKayitli },
          { "silkayit", yaz + "final1 = 100" + notta, nottaKilitli } },
        notlar + notta, "91/-/78/3");
    yol("deleted, registered again and written by right 51",
        { { "silkayit51", sil91, {} },
          { "silkayit51", kaydet95, {} },
          { "silkayit51", yaz + "final1 = 100" + notta, {} } },
        notlar + notta, "95/100/100/1");
    yol("course-locked registration deleted",
        { { "silkayit", "SELECT derskay.derssil('0301201', 2024, '2003010001', 1, 0)",
            "Ders kilitli, ders kaydı silinemez: 0301201 / 2024" },
          { "silkayit49", "SELECT derskay.derssil('0301201', 2024, '2003010001', 1, 0)", {} } },
        kayitlar + dersde, "0");
    yol("section-locked registration deleted",
        { { "silkayit", "SELECT derskay.derssil('0301101', 2024, '2103010002', 2, 0)",
            "Şube kilitli, ders kaydı silinemez: 0301101 / 2024 / 2" },
          { "silkayit50", "SELECT derskay.derssil('0301101', 2024, '2103010002', 2, 0)", {} } },
        kayitlar + subede, "0");
    yol("moved out of a locked section, then written",
        { { "subeler", tasi, subeKilitli },
          { "not101", yaz + "final1 = 100" + subede, subedeKilitli } },
        notlar + subede, "2/48/45/8");
    yol("moved by right 50, then written",
        { { "subeler50", tasi, {} },
          { "not101", yaz + "final1 = 100" + subede, {} } },
        notlar + subede, "1/100/76/3");
    yol("moved between open sections and into a locked one",
        { { "subeler", yaz + "subeno = 3 WHERE ogrno = '2403880001' AND dersno = '0388101' AND yil = 2024", {} },
          { "subeler", yaz + "subeno = 2 WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2024", {} } },
        "SELECT string_agg(subeno::text, '/' ORDER BY ogrno) FROM belvokogr.tderskaydi"
        " WHERE ogrno IN ('2003010001', '2403880001') AND dersno IN ('0301101', '0388101') AND yil = 2024",
        "2/3");
    yol("two clerks: one deletes, one registers again, one writes",
        { { "sil101", sil91, notKilitli },
          { "kayit101", kaydet95, zatenKayitli },
          { "not101", yaz + "final1 = 100" + notta, nottaKilitli } },
        notlar + notta, "91/-/78/3");
    yol("two clerks: one moves, one evaluates the section",
        { { "subeler", tasi, subeKilitli },
          { "bdsders", yaz + "gn = 100, harf = 1, dersdurumkodu = 2" + subede, subedeKilitli } },
        notlar + subede, "2/48/45/8");
    yol("two clerks: one opens the grade lock (51), one writes",
        { { "kilitler", "SELECT ogrpack.notkilidi('0301102', 2024, '2003010001', 0)", {} },
          { "not101", yaz + "final1 = 100" + notta, {} } },
        notlar + notta, "91/100/100/1");

    // Special exams open only the rows their window lists. 0304101/2024 (course locked):
    // 2103040001 passed (status 2, GN 70, letter 4), 2003040001 waiting (status 3, GN 30,
    // letter 9); both grade-locked. Internship 0304190/2024 (open): 2003040001 waiting.
    const QString gecen = QStringLiteral(" WHERE ogrno = '2103040001' AND dersno = '0304101' AND yil = 2024");
    const QString bekleyen = QStringLiteral(" WHERE ogrno = '2003040001' AND dersno = '0304101' AND yil = 2024");
    const QString stajda = QStringLiteral(" WHERE ogrno = '2003040001' AND dersno = '0304190' AND yil = 2024");
    const QString kilitNot = QStringLiteral(
        "SELECT concat_ws('/', e.kilit, coalesce(e.final1::text, '-'), e.gn, e.harf, e.dersdurumkodu, f.kilit)"
        " FROM belvokogr.tderskaydi e JOIN belvokogr.tders f USING (dersno, yil)");
    const QString dersAc = QStringLiteral("UPDATE belvokogr.tders SET kilit = 0 WHERE dersno = '0304101' AND yil = 2024");
    const QString gecenKilitli = QStringLiteral("Not kilitli, not değiştirilemez: 2103040001 / 0304101 / 2024");
    const QString bekleyenKilitli = QStringLiteral("Not kilitli, not değiştirilemez: 2003040001 / 0304101 / 2024");
    auto notKilidi = [](const char *ders, const char *ogrno) {
        return QStringLiteral("SELECT ogrpack.notkilidi('%1', 2024, '%2', 0)").arg(QLatin1String(ders), QLatin1String(ogrno));
    };
    yol("rights 2, 5, 34: passed registration unlocked, then its final written",
        { { "tekders234", dersAc, {} },
          { "tekders234", notKilidi("0304101", "2103040001"), yok },
          { "tekders234", yaz + "final1 = 100" + gecen, gecenKilitli },
          { "tekders234", yaz + "tekders = 100, gn = 100" + gecen, gecenKilitli } },
        kilitNot + gecen, "1/-/70/4/2/0");
    yol("two clerks: one with right 5 unlocks a passed registration, one writes its final",
        { { "tekders", dersAc, {} },
          { "tekders", notKilidi("0304101", "2103040001"), yok },
          { "not104", yaz + "final1 = 100" + gecen, gecenKilitli } },
        kilitNot + gecen, "1/-/70/4/2/0");
    yol("right 59 unlocks a passed registration",
        { { "edo", notKilidi("0304101", "2103040001"), yok },
          { "edo", yaz + "staj = 100, gn = 100, harf = 10, dersdurumkodu = 2" + gecen, gecenKilitli } },
        kilitNot + gecen, "1/-/70/4/2/1");
    yol("waiting registration unlocked and graded twice by right 5",
        { { "tekders", dersAc, {} },
          { "tekders", notKilidi("0304101", "2003040001"), {} },
          { "tekders", yaz + "tekders = 70, gn = 70, harf = 4, dersdurumkodu = 2" + bekleyen, {} },
          { "tekders", yaz + "tekders = 45, gn = 45, harf = 8, dersdurumkodu = 3" + bekleyen, {} },
          { "tekders", yaz + "final1 = 100" + bekleyen, yok } },
        kilitNot + bekleyen, "0/-/45/8/3/0");
    yol("unlocked by right 7, made passed by another clerk, graded again",
        { { "ek1", notKilidi("0304190", "2003040001"), {} },
          { "bdsders", yaz + "gn = 70, harf = 10, dersdurumkodu = 2" + stajda, {} },
          { "ek1", yaz + "eksinav1 = 55, gn = 55, harf = -1, dersdurumkodu = 3" + stajda, {} } },
        kilitNot + stajda, "0/-/55/-1/3/0");
    yol("internship course locked in Zirud, opened and graded twice by right 6",
        { { "zkilit104", "UPDATE belvokogr.tders SET kilit = 1 WHERE dersno = '0304190' AND yil = 2024", {} },
          { "staj", "UPDATE belvokogr.tders SET kilit = 0 WHERE dersno = '0304190' AND yil = 2024", {} },
          { "staj", notKilidi("0304190", "2003040001"), {} },
          { "staj", yaz + "staj = 60, gn = 60, harf = 10, dersdurumkodu = 2" + stajda, {} },
          { "staj", yaz + "staj = 59, gn = 59, harf = -1, dersdurumkodu = 3" + stajda, {} } },
        kilitNot + stajda, "0/-/59/-1/3/0");
    yol("right 6 on an ordinary course",
        { { "staj", dersAc, yok },
          { "staj", notKilidi("0304101", "2003040001"), yok },
          { "staj", yaz + "staj = 60, gn = 60, harf = 10, dersdurumkodu = 2" + bekleyen, bekleyenKilitli } },
        kilitNot + bekleyen, "1/-/30/9/3/1");

    // The correction re-evaluates a student on his own section's figures only: 2303050001 is
    // in 0305501/2023 section 1 (not yet evaluated: T 50); section 2 holds GN_AO 60, GN_SS 10.
    yol("re-evaluated on another section's figures",
        { { "bds105", "SELECT bdspack.ogrduzelt('0305501', 2, 2023, '2303050001')",
            "Öğrenci bu şubeye kayıtlı değil: 2303050001 / 0305501 / 2023 / 2" },
          { "bds105", "SELECT bdspack.ogrduzelt('0305501', 1, 2023, '2303050001')", {} } },
        "SELECT concat_ws('/', subeno, coalesce(t_skoru::text, '-'), harf, dersdurumkodu) FROM belvokogr.tderskaydi"
        " WHERE ogrno = '2303050001' AND dersno = '0305501' AND yil = 2023",
        "1/50/4/2");
}

// Two clerks at once: the first holds his transaction open while the second's statement waits
// for the same row; the second is judged on the row as the first left it. The second waits
// without a lock timeout, as long as the first takes.
void tst_YetkiDers::yaris_data()
{
    QTest::addColumn<QString>("ilk");
    QTest::addColumn<QString>("ilkSql");
    QTest::addColumn<QString>("ikinci");
    QTest::addColumn<QString>("ikinciSql");
    QTest::addColumn<QString>("red"); // what the second reads; empty: it passes
    QTest::addColumn<QString>("son");
    QTest::addColumn<QString>("beklenen");

    const QString yok = QStringLiteral("Bu işlem için yetkiniz yok.");
    const QString yaz = QStringLiteral("UPDATE belvokogr.tderskaydi SET ");
    const QString stajda = QStringLiteral(" WHERE ogrno = '2003040001' AND dersno = '0304190' AND yil = 2024");
    const QString acik = QStringLiteral(" WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2024");
    const QString bds = QStringLiteral(" WHERE ogrno = '2303050001' AND dersno = '0305501' AND yil = 2023");
    const QString notlar = QStringLiteral("SELECT concat_ws('/', kilit, gn, harf, dersdurumkodu) FROM belvokogr.tderskaydi");
    const QString stajAc = QStringLiteral("SELECT ogrpack.notkilidi('0304190', 2024, '2003040001', 0)");
    const QString gecti = yaz + QStringLiteral("gn = 70, harf = 10, dersdurumkodu = 2") + stajda;
    const QString kilitle = QStringLiteral("SELECT ogrpack.notkilidi('0301101', 2024, '2003010001', 1)");
    const QString tekDers = yaz + QStringLiteral("tekders = 80, gn = 80") + acik;
    const QString duzelt = QStringLiteral("SELECT bdspack.ogrduzelt('0305501', 1, 2023, '2303050001')");
    const QString tasi = yaz + QStringLiteral("subeno = 2") + bds;
    auto satir = [](const char *ad, const char *ilk, const QString &ilkSql, const char *ikinci,
                    const QString &ikinciSql, const QString &red, const QString &son, const char *beklenen) {
        QTest::newRow(ad) << QString::fromLatin1(ilk) << ilkSql << QString::fromLatin1(ikinci) << ikinciSql << red
                          << son << QString::fromLatin1(beklenen);
    };

    satir("made passed while the internship's unlock waits", "bdsders", gecti, "staj", stajAc, yok,
          notlar + stajda, "1/70/10/2");
    satir("unlocked while the status change waits", "staj", stajAc, "bdsders", gecti, {}, notlar + stajda,
          "0/70/10/2");
    satir("grade locked while the exam's write waits", "kilitler", kilitle, "tekders", tekDers,
          QStringLiteral("Not kilitli, not değiştirilemez: 2003010001 / 0301101 / 2024"), notlar + acik,
          "1/87/2/2");
    satir("the exam writes while the lock waits", "tekders", tekDers, "kilitler", kilitle, {}, notlar + acik,
          "1/80/2/2");
    satir("moved while the re-evaluation waits", "subeler", tasi, "bds105", duzelt,
          QStringLiteral("Öğrenci bu şubeye kayıtlı değil: 2303050001 / 0305501 / 2023 / 1"),
          "SELECT concat_ws('/', subeno, coalesce(t_skoru::text, '-')) FROM belvokogr.tderskaydi" + bds, "2/-");
    satir("re-evaluated while the move waits", "bds105", duzelt, "subeler", tasi, {},
          "SELECT concat_ws('/', subeno, coalesce(t_skoru::text, '-')) FROM belvokogr.tderskaydi" + bds, "2/50");
}

void tst_YetkiDers::yaris()
{
    QFETCH(QString, ilk);
    QFETCH(QString, ilkSql);
    QFETCH(QString, ikinci);
    QFETCH(QString, ikinciSql);
    QFETCH(QString, red);
    QFETCH(QString, son);
    QFETCH(QString, beklenen);
    m_oturum.clear();
    QVERIFY(!TestDb::create().isEmpty());
    m_yazildi = true;

    data::Session *s = oturum(ilk);
    QVERIFY2(s && s->isConnected(), qPrintable(ilk));
    QVERIFY2(oturum(ikinci), qPrintable(ikinci)); // his role and user row
    const QString rol = m_rol.value(ikinci);
    QVERIFY(s->startTransaction());
    QSqlQuery q(s->database());
    if (!q.exec(ilkSql)) {
        const QString hata = q.lastError().databaseText();
        s->rollback();
        QFAIL(qPrintable(hata));
    }

    // The second clerk's statement runs on a connection of its own thread; it waits for the
    // row the first holds.
    std::atomic<int> pid { 0 };
    std::atomic<bool> bitti { false };
    bool ok = false;
    QSqlError hata;
    std::thread ikinciKatip([&] {
        {
            data::Session s2;
            if (TestDb::logon(s2, rol, QStringLiteral("Katip.1"))) {
                QSqlQuery q2(s2.database());
                if (q2.exec(QStringLiteral("SET lock_timeout = 0")) && q2.exec(QStringLiteral("SELECT pg_backend_pid()"))
                    && q2.next()) {
                    pid = q2.value(0).toInt();
                    ok = q2.exec(ikinciSql);
                    hata = q2.lastError();
                }
            }
        }
        bitti = true;
    });
    const bool bekledi = QTest::qWaitFor(
        [&] {
            return bitti
                || (pid && TestDb::scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1"
                                                         " AND wait_event_type = 'Lock'")
                                              .arg(pid.load()))
                                   .toInt()
                        == 1);
        },
        120000)
        && !bitti;
    const bool kaydedildi = s->commit();
    ikinciKatip.join();
    QVERIFY2(bekledi, "the second statement did not wait for the first");
    QVERIFY(kaydedildi);
    if (red.isEmpty()) {
        QVERIFY2(ok, qPrintable(hata.databaseText()));
    } else {
        QVERIFY2(!ok, "the second statement went through");
        QVERIFY2(hata.databaseText().contains(red), qPrintable(hata.databaseText()));
    }
    QCOMPARE(TestDb::scalar(son).toString(), beklenen);
}

void tst_YetkiDers::yollar()
{
    QFETCH(Adimlar, adimlar);
    QFETCH(QString, son);
    QFETCH(QString, beklenen);
    if (m_yazildi) {
        m_oturum.clear();
        QVERIFY(!TestDb::create().isEmpty());
        m_yazildi = false;
    }
    for (const Adim &a : adimlar) {
        m_yazildi = m_yazildi || a.red.isEmpty();
        data::Session *s = oturum(a.katip);
        QVERIFY2(s && s->isConnected(), qPrintable(a.katip));
        data::ErrorCapture errors;
        data::Query q(s, a.sql);
        const bool ok = q.exec();
        const QString adim = a.katip + QStringLiteral(": ") + a.sql + QStringLiteral(" -> ") + errors.lastText();
        QVERIFY2(ok == a.red.isEmpty(), qPrintable(adim));
        QCOMPARE(errors.lastText(), a.red);
    }
    QCOMPARE(TestDb::scalar(son).toString(), beklenen);
}

// A change of a section (or course) and a registration into it from two sessions at once: the
// first is held open while the second runs; the second waits for it and then sees it, so that
// no registration or section is left pointing at a section or course the other took away.
// Each clerk's session may use any isolation level. Under READ COMMITTED the guards see what
// committed while they waited; a transaction snapshot (REPEATABLE READ, SERIALIZABLE) may be
// older than the other clerk's commit, and there a section or course is neither deleted nor
// renumbered, and a registration, move or new section that finds its row changed since its
// snapshot ends in a serialization failure. Each race runs in both orders with both sessions
// under READ COMMITTED, then with the change's session and with the registration's at a higher
// level: first, second while waiting, and second on a snapshot taken before the first began.
// Course 0301150/2024 has the open section 1 (2103010002 registered) and the locked, empty
// sections 5 and 93; course 0301160/2024 has neither sections nor registrations.
bool tst_YetkiDers::yarisKur(const QString &kurulum)
{
    if (m_yarisDb.isEmpty() || m_yarisDb != TestDb::name()) {
        m_oturum.clear();
        if (TestDb::create().isEmpty())
            return false;
        m_yarisDb = TestDb::name();
    }
    m_yazildi = true;
    return TestDb::exec(kurulum);
}

void tst_YetkiDers::cleanup()
{
    if (QTest::currentTestFailed())
        m_yarisDb.clear();
}

void tst_YetkiDers::yarisir(const Adim &ilk, const Adim &ikinci, const QString &ilkDuzey,
                            const QString &ikinciDuzey, bool oncekiAnlik)
{
    data::Session *birinci = oturum(ilk.katip);
    QVERIFY2(birinci && birinci->isConnected(), qPrintable(ilk.katip));
    QVERIFY(oturum(ikinci.katip));
    // The second clerk's own client, which waits for a lock as long as it takes: only the
    // first session's end may end the wait.
    const QByteArray host = qgetenv("BELVOK_PGHOST"), port = qgetenv("BELVOK_PGPORT"),
                     db = TestDb::name().toUtf8(), user = m_rol.value(ikinci.katip).toUtf8();
    const char *keys[] = { "host", "port", "dbname", "user", "password", "options", nullptr };
    const char *values[] = { host.constData(), port.constData(), db.constData(), user.constData(),
                             "Katip.1", "-c lock_timeout=0", nullptr };
    std::unique_ptr<PGconn, void (*)(PGconn *)> ikinciOturum(PQconnectdbParams(keys, values, 0), PQfinish);
    PGconn *conn = ikinciOturum.get();
    QVERIFY2(PQstatus(conn) == CONNECTION_OK, PQerrorMessage(conn));
    auto calistir = [conn](const QString &sql) {
        PGresult *r = PQexec(conn, sql.toUtf8().constData());
        const ExecStatusType st = PQresultStatus(r);
        PQclear(r);
        return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    };
    QVERIFY(calistir(QStringLiteral("BEGIN ISOLATION LEVEL ") + ikinciDuzey));
    if (oncekiAnlik)
        QVERIFY(calistir(QStringLiteral("SELECT count(*) FROM belvokogr.tders")));

    QVERIFY(birinci->startTransaction());
    {
        data::Query duzey(birinci, QStringLiteral("SET TRANSACTION ISOLATION LEVEL ") + ilkDuzey);
        QVERIFY(duzey.exec());
        data::ErrorCapture errors;
        data::Query q(birinci, ilk.sql);
        const bool ok = q.exec();
        QVERIFY2(ok == ilk.red.isEmpty(), qPrintable(ilk.sql + QStringLiteral(" -> ") + errors.lastText()));
        QCOMPARE(errors.lastText(), ilk.red);
    }
    if (oncekiAnlik)
        QVERIFY(birinci->commit());
    QVERIFY(PQsendQuery(conn, ikinci.sql.toUtf8().constData()));
    if (!oncekiAnlik) {
        const QString bekliyor = QStringLiteral(
            "SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND wait_event_type = 'Lock'").arg(PQbackendPID(conn));
        auto bitti = [conn] { return PQconsumeInput(conn) == 0 || PQisBusy(conn) == 0; };
        QTRY_VERIFY_WITH_TIMEOUT(TestDb::scalar(bekliyor).toInt() == 1 || bitti(), 60000);
        // A refused first statement may or may not hold what the second needs until it ends.
        QVERIFY2(!bitti() || !ilk.red.isEmpty(), "the second statement did not wait for the first");
        QVERIFY(ilk.red.isEmpty() ? birinci->commit() : birinci->rollback());
    }

    QString okunan; // what the second clerk reads
    bool gecti = false;
    while (PGresult *r = PQgetResult(conn)) {
        const ExecStatusType st = PQresultStatus(r);
        if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK)
            gecti = true;
        else if (okunan.isEmpty())
            okunan = data::refusalText(QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)),
                                       QString::fromUtf8(PQresultErrorMessage(r)));
        PQclear(r);
    }
    QVERIFY(calistir(QStringLiteral("COMMIT")));
    QVERIFY2(gecti == ikinci.red.isEmpty(), qPrintable(ikinci.sql + QStringLiteral(" -> ") + okunan));
    QCOMPARE(okunan, ikinci.red);
}

void tst_YetkiDers::subeYarisi_data()
{
    QTest::addColumn<Adim>("ilk");    // held open (or refused) while the second runs
    QTest::addColumn<Adim>("ikinci"); // must wait for the first, or runs on an older snapshot
    QTest::addColumn<QString>("ilkDuzey");
    QTest::addColumn<QString>("ikinciDuzey");
    QTest::addColumn<bool>("oncekiAnlik"); // the second's snapshot is taken before the first runs
    QTest::addColumn<QString>("son");
    QTest::addColumn<QString>("beklenen");

    const QString subeler = QStringLiteral(
        "SELECT concat((SELECT string_agg(subeno::text, ',' ORDER BY subeno) FROM belvokogr.sube"
        "                WHERE dersno = '0301150' AND yil = 2024), ' | ',"
        "              (SELECT string_agg(ogrno || ':' || subeno, ',' ORDER BY ogrno) FROM belvokogr.tderskaydi"
        "                WHERE dersno = '0301150' AND yil = 2024))");
    const QString ders = QStringLiteral(
        "SELECT concat((SELECT count(*) FROM belvokogr.tders WHERE dersno = '0301160' AND yil = 2024), ' | ',"
        "              (SELECT count(*) FROM belvokogr.sube WHERE dersno = '0301160' AND yil = 2024), ' | ',"
        "              (SELECT count(*) FROM belvokogr.tderskaydi WHERE dersno = '0301160' AND yil = 2024))");
    auto kaydet = [](int sube, const char *dersno = "0301150") {
        return Adim { QStringLiteral("kayit101"),
                      QStringLiteral("SELECT derskay.derskayit('%1', 2024, '2003010001', 1, 1, %2, 0)").arg(QLatin1String(dersno)).arg(sube),
                      {} };
    };
    auto tasi = [](int sube) {
        return Adim { QStringLiteral("subeler"),
                      QStringLiteral("UPDATE belvokogr.tderskaydi SET subeno = %1 WHERE ogrno = '2103010002'"
                                     " AND dersno = '0301150' AND yil = 2024").arg(sube),
                      {} };
    };
    auto sil = [](int sube) {
        return Adim { QStringLiteral("zirud101"),
                      QStringLiteral("DELETE FROM belvokogr.sube WHERE dersno = '0301150' AND yil = 2024 AND subeno = %1").arg(sube),
                      {} };
    };
    auto numara = [](int sube, int yeni) {
        return Adim { QStringLiteral("zirud101"),
                      QStringLiteral("UPDATE belvokogr.sube SET subeno = %2 WHERE dersno = '0301150' AND yil = 2024"
                                     " AND subeno = %1").arg(sube).arg(yeni),
                      {} };
    };
    const Adim dersSil { QStringLiteral("zirud101"),
                         QStringLiteral("DELETE FROM belvokogr.tders WHERE dersno = '0301160' AND yil = 2024"), {} };
    const Adim dersNumara { QStringLiteral("zirud101"),
                            QStringLiteral("UPDATE belvokogr.tders SET dersno = '0301161' WHERE dersno = '0301160' AND yil = 2024"),
                            {} };
    const Adim subeEkle { QStringLiteral("zirud101"),
                          QStringLiteral("INSERT INTO belvokogr.sube (dersno, yil, subeno, maxkisi, birsube)"
                                         " VALUES ('0301160', 2024, 1, 40, 1)"), {} };
    auto red = [](Adim a, const QString &metin) {
        a.red = metin;
        return a;
    };
    auto t = [](const char *metin) { return QString::fromUtf8(metin); };

    // A change (delete, renumber) and what needs the row it takes away (a registration, a
    // move, a new section). What each clerk reads when he comes second under READ COMMITTED,
    // and what the change reads at a higher level; what the database holds when only the
    // change went through, when only the other did, and when both did.
    struct Yaris
    {
        const char *once;  // the change first
        const char *sonra; // the registration first
        Adim degis, kayit;
        QString degisRed, duzeyRed, kayitRed;
        QString son, degisSonra, kayitSonra, ikisi;
    };
    const QString sil5 = t("Şube ancak READ COMMITTED yalıtım düzeyinde silinebilir: 0301150 / 2024 / 5");
    const QString sil93 = t("Şube ancak READ COMMITTED yalıtım düzeyinde silinebilir: 0301150 / 2024 / 93");
    const QString numara5 = t("Şube numarası ancak READ COMMITTED yalıtım düzeyinde değiştirilebilir: 0301150 / 2024 / 5");
    const QString numara93 = t("Şube numarası ancak READ COMMITTED yalıtım düzeyinde değiştirilebilir: 0301150 / 2024 / 93");
    const QString dersDuzey = t("Ders ancak READ COMMITTED yalıtım düzeyinde silinebilir: 0301160 / 2024");
    const QString dersNumaraDuzey = t("Ders numarası ve yılı ancak READ COMMITTED yalıtım düzeyinde değiştirilebilir: 0301160 / 2024");
    const QString silinemez5 = t("Şubede kayıtlı öğrenci olduğundan şube silinemez: 0301150 / 2024 / 5");
    const QString silinemez93 = t("Şubede kayıtlı öğrenci olduğundan şube silinemez: 0301150 / 2024 / 93");
    const QString degismez5 = t("Şubede kayıtlı öğrenci olduğundan şube numarası değiştirilemez: 0301150 / 2024 / 5");
    const QString degismez93 = t("Şubede kayıtlı öğrenci olduğundan şube numarası değiştirilemez: 0301150 / 2024 / 93");
    const QString yok5 = t("Şube bulunamadı: 0301150 / 2024 / 5");
    const QString yok93 = t("Şube bulunamadı: 0301150 / 2024 / 93");
    const QString dersYok = t("Ders bulunamadı: 0301160 / 2024");
    const QString dersSilinemez = t("Dersin şubeleri ya da öğrenci kayıtları olduğundan ders silinemez: 0301160 / 2024");
    const QString dersDegismez = t("Dersin şubeleri ya da öğrenci kayıtları olduğundan ders numarası ve yılı değiştirilemez: 0301160 / 2024");
    const QString degisti = t("Kayıt bu arada başka bir kullanıcı tarafından değiştirildi; işlemi yeniden deneyin.");
    // Below 90 a registration needs the section's row; from 90 on it needs none (summer
    // school). Dized's moves need the section's row, whatever its number. The same one level
    // up: a course and what points at it.
    const QList<Yaris> yarislar = {
        { "section 5 deleted, then registered into", "registered into section 5, then deleted",
          sil(5), kaydet(5), silinemez5, sil5, yok5,
          subeler, "1,93 | 2103010002:1", "1,5,93 | 2003010001:5,2103010002:1", {} },
        { "section 5 renumbered, then registered into", "registered into section 5, then renumbered",
          numara(5, 6), kaydet(5), degismez5, numara5, yok5,
          subeler, "1,6,93 | 2103010002:1", "1,5,93 | 2003010001:5,2103010002:1", {} },
        { "section 93 deleted, then registered into", "registered into section 93, then deleted",
          sil(93), kaydet(93), silinemez93, sil93, {},
          subeler, "1,5 | 2103010002:1", "1,5,93 | 2003010001:93,2103010002:1", "1,5 | 2003010001:93,2103010002:1" },
        { "section 93 renumbered, then registered into", "registered into section 93, then renumbered",
          numara(93, 94), kaydet(93), degismez93, numara93, {},
          subeler, "1,5,94 | 2103010002:1", "1,5,93 | 2003010001:93,2103010002:1", "1,5,94 | 2003010001:93,2103010002:1" },
        { "section 5 deleted, then moved into", "moved into section 5, then deleted",
          sil(5), tasi(5), silinemez5, sil5, yok5,
          subeler, "1,93 | 2103010002:1", "1,5,93 | 2103010002:5", {} },
        { "section 93 renumbered, then moved into", "moved into section 93, then renumbered",
          numara(93, 94), tasi(93), degismez93, numara93, yok93,
          subeler, "1,5,94 | 2103010002:1", "1,5,93 | 2103010002:93", {} },
        { "course deleted, then registered into (99)", "registered into a course (99), then deleted",
          dersSil, kaydet(99, "0301160"), dersSilinemez, dersDuzey, dersYok,
          ders, "0 | 0 | 0", "1 | 0 | 1", {} },
        { "course renumbered, then registered into (99)", "registered into a course (99), then renumbered",
          dersNumara, kaydet(99, "0301160"), dersDegismez, dersNumaraDuzey, dersYok,
          ders, "0 | 0 | 0", "1 | 0 | 1", {} },
        { "course deleted, then given a section", "course given a section, then deleted",
          dersSil, subeEkle, dersSilinemez, dersDuzey, dersYok,
          ders, "0 | 0 | 0", "1 | 1 | 0", {} },
    };

    const QString rc = QStringLiteral("READ COMMITTED");
    auto yol = [](const QString &ad, const Adim &ilk, const QString &ilkDuzey, const Adim &ikinci,
                  const QString &ikinciDuzey, bool oncekiAnlik, const QString &son, const QString &beklenen) {
        QTest::newRow(qPrintable(ad)) << ilk << ikinci << ilkDuzey << ikinciDuzey << oncekiAnlik << son << beklenen;
    };
    for (const Yaris &y : yarislar) {
        const QString once = QString::fromLatin1(y.once), sonra = QString::fromLatin1(y.sonra);
        yol(once, y.degis, rc, y.kayitRed.isEmpty() ? y.kayit : red(y.kayit, y.kayitRed), rc, false, y.son,
            y.kayitRed.isEmpty() ? y.ikisi : y.degisSonra);
        yol(sonra, y.kayit, rc, red(y.degis, y.degisRed), rc, false, y.son, y.kayitSonra);
        for (const QString &duzey : { QStringLiteral("REPEATABLE READ"), QStringLiteral("SERIALIZABLE") }) {
            const QString d = QStringLiteral(" [%1 at ") + duzey + QStringLiteral("]");
            const QString degisDe = d.arg(QStringLiteral("change")), kayitDa = d.arg(QStringLiteral("registration"));
            const QString anlik = QStringLiteral(", snapshot first");
            // The change at the higher level is refused, first or second.
            yol(once + degisDe, red(y.degis, y.duzeyRed), duzey, y.kayit, rc, false, y.son, y.kayitSonra);
            yol(sonra + degisDe, y.kayit, rc, red(y.degis, y.duzeyRed), duzey, false, y.son, y.kayitSonra);
            yol(sonra + degisDe + anlik, y.kayit, rc, red(y.degis, y.duzeyRed), duzey, true, y.son, y.kayitSonra);
            // The registration at the higher level: first, it is seen as under READ COMMITTED;
            // second, the row it needs changed since its snapshot.
            yol(sonra + kayitDa, y.kayit, duzey, red(y.degis, y.degisRed), rc, false, y.son, y.kayitSonra);
            yol(once + kayitDa, y.degis, rc, red(y.kayit, degisti), duzey, false, y.son, y.degisSonra);
            yol(once + kayitDa + anlik, y.degis, rc, red(y.kayit, degisti), duzey, true, y.son, y.degisSonra);
        }
    }
}

void tst_YetkiDers::subeYarisi()
{
    QFETCH(Adim, ilk);
    QFETCH(Adim, ikinci);
    QFETCH(QString, ilkDuzey);
    QFETCH(QString, ikinciDuzey);
    QFETCH(bool, oncekiAnlik);
    QFETCH(QString, son);
    QFETCH(QString, beklenen);
    QVERIFY(yarisKur(QStringLiteral(
        "SET ROLE belvokogr; SET search_path = belvokogr;"
        "DELETE FROM tderskaydi WHERE dersno IN ('0301150', '0301160', '0301161') AND yil = 2024;"
        "DELETE FROM sube WHERE dersno IN ('0301150', '0301160', '0301161') AND yil = 2024;"
        "DELETE FROM tders WHERE dersno IN ('0301150', '0301160', '0301161') AND yil = 2024;"
        "INSERT INTO tders (yil, dersno, bolumsirano, adi, teorik, pratik, donem, bolno, fakno, derstipi) VALUES"
        "  (2024, '0301150', 101, 'Eşzamanlılık', 3, 0, 1, 1, 3, 0),"
        "  (2024, '0301160', 101, 'Dağıtık Sistemler', 3, 0, 1, 1, 3, 0);"
        "INSERT INTO sube (dersno, yil, subeno, kilit, maxkisi, birsube) VALUES"
        "  ('0301150', 2024, 1, 0, 40, 1), ('0301150', 2024, 5, 1, 40, 5), ('0301150', 2024, 93, 1, 40, 93);"
        "INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, kilit, derstipi) VALUES"
        "  ('2103010002', '0301150', 2024, 1, 1, 1, 0, 0);"
        "RESET ROLE")));

    yarisir(ilk, ikinci, ilkDuzey, ikinciDuzey, oncekiAnlik);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TestDb::scalar(son).toString(), beklenen);
}

// A grade write that a lock keeps out is refused by the lock's name, whether the lock was closed
// before the clerk read the row or by another clerk (rights 49-51) after he read it and before
// he saved; a write the clerk may not make whatever the locks still reads the missing right.
// Nothing is written. 2003010001 is in 0301101/2024 section 1 with all locks open (GN 87).
void tst_YetkiDers::kilitRed_data()
{
    QTest::addColumn<QString>("katip");
    QTest::addColumn<QStringList>("kilitler"); // closed by the clerk "kilitler"
    QTest::addColumn<bool>("arada");           // after the writer read the row, not before
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("red");

    const QString acik = QStringLiteral(" WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2024");
    const QString yaz = QStringLiteral("UPDATE belvokogr.tderskaydi SET ");
    const QString notK = QStringLiteral("SELECT ogrpack.notkilidi('0301101', 2024, '2003010001', 1)");
    const QString dersK = QStringLiteral("SELECT ogrpack.derskilidi('0301101', 2024, 1)");
    const QString subeK = QStringLiteral("SELECT ogrpack.subekilidi('0301101', 2024, 1, 1)");
    const QString notKilitli = QStringLiteral("Not kilitli, not değiştirilemez: 2003010001 / 0301101 / 2024");
    const QString dersKilitli = QStringLiteral("Ders kilitli, not değiştirilemez: 0301101 / 2024");
    const QString subeKilitli = QStringLiteral("Şube kilitli, not değiştirilemez: 0301101 / 2024 / 1");
    const QString yok = QStringLiteral("Bu işlem için yetkiniz yok.");
    auto satir = [](const QString &ad, const char *katip, const QStringList &kilitler, bool arada,
                    const QString &sql, const QString &red) {
        QTest::newRow(qPrintable(ad)) << QString::fromLatin1(katip) << kilitler << arada << sql << red;
    };

    const QString final1 = yaz + QStringLiteral("final1 = 100") + acik;
    const QList<std::pair<QString, QString>> tekKilit = { { notK, notKilitli }, { dersK, dersKilitli }, { subeK, subeKilitli } };
    const QStringList adlar = { QStringLiteral("grade"), QStringLiteral("course"), QStringLiteral("section") };
    for (int i = 0; i < 3; ++i) {
        for (bool arada : { false, true }) {
            const QString ne = adlar[i] + QStringLiteral(" lock closed ") + QLatin1String(arada ? "meanwhile" : "before");
            // The course record window's scores (2, 34, the student's department).
            satir(ne + QStringLiteral(", score"), "not101", { tekKilit[i].first }, arada, final1, tekKilit[i].second);
            // Another department's student, or a score without right 34: the right is missing.
            satir(ne + QStringLiteral(", another department"), "not102", { tekKilit[i].first }, arada, final1, yok);
            satir(ne + QStringLiteral(", without right 34"), "gn101", { tekKilit[i].first }, arada, final1, yok);
        }
    }
    // Several locks closed: the one that keeps the write out alone is named, else the first.
    satir(QStringLiteral("all three closed meanwhile, score"), "not101", { subeK, dersK, notK }, true, final1, notKilitli);
    satir(QStringLiteral("course and section closed meanwhile, score"), "not101", { subeK, dersK }, true, final1, dersKilitli);
    satir(QStringLiteral("all three closed, another department"), "not102", { notK, dersK, subeK }, true, final1, yok);
    // Relative evaluation per section (60): the letter of a locked grade is written, the course
    // and the section must be open.
    const QString harf = yaz + QStringLiteral("gn = 60, harf = 4, dersdurumkodu = 2") + acik;
    satir(QStringLiteral("grade and section closed meanwhile, letter by right 60"), "bdsders", { notK, subeK }, true, harf, subeKilitli);
    satir(QStringLiteral("grade closed meanwhile, score by right 60"), "bdsders", { notK }, true,
          yaz + QStringLiteral("vize1 = 61") + acik, notKilitli);
    satir(QStringLiteral("course closed meanwhile, letter by right 60"), "bdsders", { dersK }, true, harf, dersKilitli);
    satir(QStringLiteral("course closed, letter by right 57"), "bds101", { dersK }, true, harf, yok);
    // Special exams (5, any department; only the grade lock counts).
    satir(QStringLiteral("grade closed meanwhile, single-course exam by right 5"), "tekders", { notK }, true,
          yaz + QStringLiteral("tekders = 80, gn = 80") + acik, notKilitli);
    satir(QStringLiteral("course and section closed, single-course exam by right 5"), "tekders", { dersK, subeK }, true,
          yaz + QStringLiteral("tekders = 80, gn = 80") + acik, QString());
    satir(QStringLiteral("grade closed meanwhile, its own unlock written by right 5"), "tekders", { notK }, true,
          yaz + QStringLiteral("kilit = 0, tekders = 80") + acik, yok);
    // Relative evaluation per student (57, the course's department 101).
    satir(QStringLiteral("grade closed meanwhile, correction by right 57"), "bds101", { notK }, true,
          yaz + QStringLiteral("vize1 = 55") + acik, notKilitli);
    // The section's evaluation as a whole (60), course or section closed meanwhile.
    const QString uygula = QStringLiteral("SELECT genelbds.bdsuygula('0301101', 1, 2024)");
    satir(QStringLiteral("course closed meanwhile, section evaluated by right 60"), "bdsders", { dersK }, true, uygula, dersKilitli);
    satir(QStringLiteral("section closed meanwhile, section evaluated by right 60"), "bdsders", { subeK }, true, uygula, subeKilitli);
    satir(QStringLiteral("section closed, section evaluated by right 57"), "bds101", { subeK }, true, uygula, yok);
}

void tst_YetkiDers::kilitRed()
{
    QFETCH(QString, katip);
    QFETCH(QStringList, kilitler);
    QFETCH(bool, arada);
    QFETCH(QString, sql);
    QFETCH(QString, red);
    m_oturum.clear();
    QVERIFY(!TestDb::create().isEmpty());
    m_yazildi = true;

    data::Session *yazan = oturum(katip);
    QVERIFY2(yazan && yazan->isConnected(), qPrintable(katip));
    data::Session *kilitleyen = oturum(QStringLiteral("kilitler"));
    QVERIFY(kilitleyen && kilitleyen->isConnected());
    const QString satir = QStringLiteral(
        "SELECT concat_ws('/', kilit, coalesce(final1::text, '-'), coalesce(vize1::text, '-'),"
        " coalesce(tekders::text, '-'), gn, harf, coalesce(t_skoru::text, '-')) FROM belvokogr.tderskaydi"
        " WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2024");
    auto kilitle = [&] {
        for (const QString &k : kilitler) {
            data::ErrorCapture errors;
            data::Query q(kilitleyen, k);
            if (!q.exec())
                return false;
        }
        return true;
    };

    if (!arada)
        QVERIFY(kilitle());
    QVERIFY(yazan->startTransaction());
    {
        data::Query oku(yazan, QStringLiteral("SELECT gn, kilit FROM belvokogr.tderskaydi"
                                              " WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2024"));
        QVERIFY(oku.exec() && oku.next());
    }
    if (arada)
        QVERIFY(kilitle()); // committed while the writer's transaction is open
    const QString kilitli = TestDb::scalar(satir).toString();
    data::ErrorCapture errors;
    data::Query q(yazan, sql);
    const bool ok = q.exec();
    const QString okunan = errors.lastText();
    if (ok)
        QVERIFY(yazan->commit());
    else
        QVERIFY(yazan->rollback());
    QVERIFY2(ok == red.isEmpty(), qPrintable(sql + QStringLiteral(" -> ") + okunan));
    QCOMPARE(okunan, red);
    if (!ok)
        QCOMPARE(TestDb::scalar(satir).toString(), kilitli);
}

// A lock closed by one clerk (rights 49, 50) and a write it keeps out by another, at every
// isolation level, in both orders: the write either comes first and the lock waits for it, or
// waits for the lock and is refused by its name; one whose snapshot predates the lock ends with
// the serialization failure, never on the lock as it was. 0301170/2024 has sections 1 and 2,
// all open; 2103010002 is in section 1 without a final.
void tst_YetkiDers::kilitYarisi_data()
{
    QTest::addColumn<Adim>("ilk");
    QTest::addColumn<Adim>("ikinci");
    QTest::addColumn<QString>("ilkDuzey");
    QTest::addColumn<QString>("ikinciDuzey");
    QTest::addColumn<bool>("oncekiAnlik");
    QTest::addColumn<QString>("beklenen");

    auto t = [](const char *metin) { return QString::fromUtf8(metin); };
    const Adim dersK { QStringLiteral("kilitler"), QStringLiteral("SELECT ogrpack.derskilidi('0301170', 2024, 1)"), {} };
    const Adim subeK { QStringLiteral("kilitler"), QStringLiteral("SELECT ogrpack.subekilidi('0301170', 2024, 1, 1)"), {} };
    const Adim puan { QStringLiteral("not101"),
                      QStringLiteral("UPDATE belvokogr.tderskaydi SET final1 = 100"
                                     " WHERE ogrno = '2103010002' AND dersno = '0301170' AND yil = 2024"), {} };
    const Adim kayit { QStringLiteral("kayit101"),
                       QStringLiteral("SELECT derskay.derskayit('0301170', 2024, '2003010001', 1, 1, 1, 0)"), {} };
    const Adim sil { QStringLiteral("sil101"),
                     QStringLiteral("SELECT derskay.derssil('0301170', 2024, '2103010002', 1, 0)"), {} };
    const Adim uygula { QStringLiteral("bdsders"), QStringLiteral("SELECT genelbds.bdsuygula('0301170', 1, 2024)"), {} };
    const Adim tasi { QStringLiteral("subeler"),
                      QStringLiteral("UPDATE belvokogr.tderskaydi SET subeno = 2"
                                     " WHERE ogrno = '2103010002' AND dersno = '0301170' AND yil = 2024"), {} };
    auto red = [](Adim a, const QString &metin) {
        a.red = metin;
        return a;
    };
    const QString degisti = t("Kayıt bu arada başka bir kullanıcı tarafından değiştirildi; işlemi yeniden deneyin.");

    // The state reads: course lock | section 1's lock and evaluation state | registrations.
    struct Yaris
    {
        const char *ad;
        Adim kilit, yaz;
        QString red;                // the write's refusal when the lock committed first
        QString kilitSonra, ikisi; // only the lock went through; both did
        // A lock switch at a higher level that comes second: refused when the write changed
        // its row, with what the write alone left.
        QString kilitRed = {}, yazSonra = {};
    };
    const QList<Yaris> yarislar = {
        { "course lock and a score", dersK, puan, t("Ders kilitli, not değiştirilemez: 0301170 / 2024"),
          "1 | 0/00 | 2103010002:1:-", "1 | 0/00 | 2103010002:1:100" },
        { "section lock and a score", subeK, puan, t("Şube kilitli, not değiştirilemez: 0301170 / 2024 / 1"),
          "0 | 1/00 | 2103010002:1:-", "0 | 1/00 | 2103010002:1:100" },
        { "course lock and a registration", dersK, kayit, t("Ders kilitli, kayıt yapılamaz: 0301170 / 2024"),
          "1 | 0/00 | 2103010002:1:-", "1 | 0/00 | 2003010001:1:-,2103010002:1:-" },
        { "course lock and a registration deleted", dersK, sil, t("Ders kilitli, ders kaydı silinemez: 0301170 / 2024"),
          "1 | 0/00 | 2103010002:1:-", "1 | 0/00 | " },
        { "section lock and a registration deleted", subeK, sil, t("Şube kilitli, ders kaydı silinemez: 0301170 / 2024 / 1"),
          "0 | 1/00 | 2103010002:1:-", "0 | 1/00 | " },
        { "course lock and the section evaluated", dersK, uygula, t("Ders kilitli, not değiştirilemez: 0301170 / 2024"),
          "1 | 0/00 | 2103010002:1:-", "1 | 0/01 | 2103010002:1:-" },
        { "section lock and the section evaluated", subeK, uygula, t("Şube kilitli, not değiştirilemez: 0301170 / 2024 / 1"),
          "0 | 1/00 | 2103010002:1:-", "0 | 1/01 | 2103010002:1:-", degisti, "0 | 0/01 | 2103010002:1:-" },
        { "section lock and a move out of it", subeK, tasi, t("Şube kilitli, öğrenci başka şubeye aktarılamaz: 0301170 / 2024 / 1"),
          "0 | 1/00 | 2103010002:1:-", "0 | 1/00 | 2103010002:2:-" },
    };

    const QString rc = QStringLiteral("READ COMMITTED");
    auto yol = [](const QString &ad, const Adim &ilk, const QString &ilkDuzey, const Adim &ikinci,
                  const QString &ikinciDuzey, bool oncekiAnlik, const QString &beklenen) {
        QTest::newRow(qPrintable(ad)) << ilk << ikinci << ilkDuzey << ikinciDuzey << oncekiAnlik << beklenen;
    };
    for (const Yaris &y : yarislar) {
        const QString ad = QString::fromLatin1(y.ad);
        yol(ad + QStringLiteral(": lock first"), y.kilit, rc, red(y.yaz, y.red), rc, false, y.kilitSonra);
        yol(ad + QStringLiteral(": write first"), y.yaz, rc, y.kilit, rc, false, y.ikisi);
        for (const QString &duzey : { QStringLiteral("REPEATABLE READ"), QStringLiteral("SERIALIZABLE") }) {
            const QString d = QStringLiteral(" [write at ") + duzey + QStringLiteral("]");
            yol(ad + QStringLiteral(": lock first") + d, y.kilit, rc, red(y.yaz, degisti), duzey, false, y.kilitSonra);
            yol(ad + QStringLiteral(": lock first") + d + QStringLiteral(", snapshot first"), y.kilit, rc,
                red(y.yaz, degisti), duzey, true, y.kilitSonra);
            yol(ad + QStringLiteral(": write first") + d, y.yaz, duzey, y.kilit, rc, false, y.ikisi);
            yol(ad + QStringLiteral(": write first, lock at ") + duzey, y.yaz, rc,
                y.kilitRed.isEmpty() ? y.kilit : red(y.kilit, y.kilitRed), duzey, false,
                y.kilitRed.isEmpty() ? y.ikisi : y.yazSonra);
        }
    }
}

void tst_YetkiDers::kilitYarisi()
{
    QFETCH(Adim, ilk);
    QFETCH(Adim, ikinci);
    QFETCH(QString, ilkDuzey);
    QFETCH(QString, ikinciDuzey);
    QFETCH(bool, oncekiAnlik);
    QFETCH(QString, beklenen);
    QVERIFY(yarisKur(QStringLiteral(
        "SET ROLE belvokogr; SET search_path = belvokogr;"
        "DELETE FROM tderskaydi WHERE dersno = '0301170' AND yil = 2024;"
        "DELETE FROM sube WHERE dersno = '0301170' AND yil = 2024;"
        "DELETE FROM tders WHERE dersno = '0301170' AND yil = 2024;"
        "INSERT INTO tders (yil, dersno, bolumsirano, adi, teorik, pratik, donem, bolno, fakno, derstipi, kilit) VALUES"
        "  (2024, '0301170', 101, 'Kilitler', 3, 0, 1, 1, 3, 0, 0);"
        "INSERT INTO sube (dersno, yil, subeno, kilit, maxkisi, birsube, flag) VALUES"
        "  ('0301170', 2024, 1, 0, 40, 1, '0000000000'), ('0301170', 2024, 2, 0, 40, 2, '0000000000');"
        "INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, kilit, derstipi) VALUES"
        "  ('2103010002', '0301170', 2024, 1, 1, 1, 0, 0);"
        "RESET ROLE")));

    yarisir(ilk, ikinci, ilkDuzey, ikinciDuzey, oncekiAnlik);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TestDb::scalar(QStringLiteral(
                 "SELECT concat_ws(' | ',"
                 " (SELECT kilit FROM belvokogr.tders WHERE dersno = '0301170' AND yil = 2024),"
                 " (SELECT kilit || '/' || substr(flag, 9, 2) FROM belvokogr.sube"
                 "   WHERE dersno = '0301170' AND yil = 2024 AND subeno = 1),"
                 " coalesce((SELECT string_agg(ogrno || ':' || subeno || ':' || coalesce(final1::text, '-'), ','"
                 "                             ORDER BY ogrno)"
                 "             FROM belvokogr.tderskaydi WHERE dersno = '0301170' AND yil = 2024), ''))"))
                 .toString(),
             beklenen);
}

QTEST_GUILESS_MAIN(tst_YetkiDers)
#include "tst_yetki_ders.moc"
