/*
 * Fills the RTF templates of the diploma, the minor-programme diploma and the honour certificate.
 * Each three-byte token such as "#01" is replaced by a value converted to Windows-1254 bytes.
 * Plain values are escaped by rtfDegeri, and names are lowered and capitalised into RTF escapes by
 * kucukharf. Dates come in three formats. diplomaBasliklari picks the Turkish and English titles
 * from the faculty code in the student number and a status, and yazdirilabilir also uses it to
 * decide whether a row can be printed.
 */
#include "MetinDoldur.h"

#include "Cp1254.h"

#include <cmath>

namespace dazevud {

namespace {

// Fullkucukharf pads or cuts every value to this many bytes; kucukharf trims the blank padding off
// again afterwards.
constexpr int kelimeBoyu = 68; // what the lowering keeps of a value

QByteArray cp(const QString &text)
{
    return sys::toCp1254(text);
}

// Replaces the first occurrence of the token (by the given search) with the value.
using Arama = int (*)(const QByteArray &, const QByteArray &);
// Ara returns a 1-based position, so p - 1 is where the token starts. Every token is three bytes,
// so the replace covers exactly the token. Only the first occurrence is replaced, so a token that
// appears twice needs two calls; 0 (not found) leaves the text unchanged.
void degistir(QByteArray &text, const char *token, const QByteArray &value, Arama ara = Ara)
{
    const int p = ara(text, QByteArray(token));
    if (p > 0)
        text.replace(p - 1, 3, value);
}

// A null or missing gender does not count as male, so the fill writes "kızı" for it.
bool erkek(const QVariant &cinsiyeti)
{
    return cinsiyeti.isValid() && !cinsiyeti.isNull() && cinsiyeti.toInt() == 1;
}

// A null or missing country code is not counted, so #04 gets the foreign-national label.
bool turk(const QVariant &ulkekodu)
{
    return ulkekodu.isValid() && !ulkekodu.isNull() && ulkekodu.toInt() == 2422;
}

// Zero-pads to two digits, for example 7 becomes "07".
QByteArray iki(int n)
{
    return QByteArray::number(n).rightJustified(2, '0');
}

} // namespace

// Returns the 1-based position of the first match, or 0 when there is none or the pattern is
// empty. For example, Ara("x#01yz", "#01") returns 2. The cheap first-byte test runs before a
// slice is built.
int Ara(const QByteArray &text, const QByteArray &pattern)
{
    const qsizetype n = text.size() - pattern.size();
    if (n <= 0 || pattern.isEmpty())
        return 0;
    for (qsizetype i = 0; i < n; ++i)
        if (text.at(i) == pattern.at(0) && text.mid(i, pattern.size()) == pattern)
            return int(i + 1);
    return 0;
}

int OnurAra(const QByteArray &text, const QByteArray &pattern)
{
    return Ara(text, pattern);
}

// Lowers Windows-1254 bytes into a blank-padded buffer of kelimeBoyu bytes. The switch maps the
// Turkish capitals, and the default range shifts by 0x20. That range also covers the six bytes
// after "Z", so "[" and "]" become braces.
QByteArray Fullkucukharf(const QByteArray &value)
{
    QByteArray w(kelimeBoyu, ' ');
    const int n = int(std::min<qsizetype>(value.size(), kelimeBoyu));
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(value.at(i));
        unsigned char l = c;
        switch (c) {
        case 0x49: l = 0xFD; break; // I -> ı
        case 0xDD: l = 0x69; break; // İ -> i
        case 0xC7: l = 0xE7; break; // Ç
        case 0xD0: l = 0xF0; break; // Ğ
        case 0xD6: l = 0xF6; break; // Ö
        case 0xDC: l = 0xFC; break; // Ü
        case 0xDE: l = 0xFE; break; // Ş
        default:
            if (c >= 0x41 && c <= 0x60)
                l = c + 0x20;
            break;
        }
        w[i] = static_cast<char>(l);
    }
    return w;
}

// Position is 1-based. An out-of-range position or a byte that is not a letter returns the text
// unchanged. Turkish capitals are written as RTF hex escapes with font control words, not as raw
// bytes. Other letters are shifted down by 0x20, so ("ahmet", 1) gives "Ahmet".
QByteArray IlkHarfBuyut(const QByteArray &text, int position)
{
    if (position < 1 || position > text.size())
        return text;
    const unsigned char c = static_cast<unsigned char>(text.at(position - 1));
    QByteArray by;
    switch (c) {
    case 'i': by = "\\b0\\f1\\fs34\\'dd"; break;
    case 0xE7: by = "\\b0\\f1\\fs34\\'c7"; break; // ç
    case 0xF0: by = "\\b0\\f1\\fs34\\'d0"; break; // ğ
    case 0xF6: by = "\\b0\\f1\\fs34\\'d6"; break; // ö
    case 0xFC: by = "\\b0\\f1\\fs34\\'dc"; break; // ü
    case 0xFE: by = "\\b0\\f1\\fs34\\'de"; break; // ş
    case 0xFD: by = "I"; break;                    // ı
    case 0x9A: by = "\x8a"; break;                 // š
    case 0x9C: by = "\x8c"; break;                 // œ
    case 0xFF: by = "\x9f"; break;                 // ÿ
    default:
        // Letters only: a blank, a hyphen or a digit after a blank stays what it is.
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            by = QByteArray(1, static_cast<char>(c - 0x20));
        else
            return text;
        break;
    }
    QByteArray out = text;
    out.replace(position - 1, 1, by);
    return out;
}

QByteArray kucukharf(const QByteArray &value)
{
    QByteArray w = Fullkucukharf(value);
    // Values starting with "oğlu" or "kızı" stay in lower case. Other values get their first
    // letter raised, plus the letter after the first blank, the first slash and the first hyphen
    // only. So "ali veli-can" becomes "Ali Veli-Can", while the third word of "ali veli can" stays
    // lower case.
    if (!w.startsWith(cp(QStringLiteral("oğlu"))) && !w.startsWith(cp(QStringLiteral("kızı")))) {
        w = IlkHarfBuyut(w, 1);
        for (const char *ayirac : {" ", "/", "-"}) {
            const int p = Ara(w, QByteArray(ayirac));
            if (p > 0)
                w = IlkHarfBuyut(w, p + 1);
        }
    }
    static const struct
    {
        unsigned char harf;
        const char *kacis;
    } harfler[] = {
        {0xFE, "\\b0\\f1\\'fe"}, {0xF0, "\\b0\\f1\\'f0"}, {0xFC, "\\b0\\f1\\'fc"},
        {0xE7, "\\b0\\f1\\'e7"}, {0xF6, "\\b0\\f1\\'f6"}, {0xFD, "\\f1\\'fd"},
    };
    // Each of the six letters is replaced at its first occurrence only. This runs after
    // capitalising, so letters already turned into escapes are not matched again.
    for (const auto &h : harfler) {
        const int p = Ara(w, QByteArray(1, static_cast<char>(h.harf)));
        if (p > 0)
            w.replace(p - 1, 1, h.kacis);
    }
    // Lowering turns "[" and "]" into braces, which would open or close an RTF group and cut
    // the rest of the document.
    w.replace("{", "\\{");
    w.replace("}", "\\}");
    // Trims control bytes and blanks, which includes the padding that Fullkucukharf added.
    qsizetype b = 0;
    qsizetype e = w.size();
    while (b < e && static_cast<unsigned char>(w.at(b)) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(w.at(e - 1)) <= 0x20)
        --e;
    return w.mid(b, e - b);
}

QByteArray kucukharf(const QString &value)
{
    return kucukharf(cp(value));
}

// An invalid date gives empty bytes, so its token is removed from the template.
QByteArray gunAyYil(const QDate &date)
{
    if (!date.isValid())
        return QByteArray();
    return cp(date.toString(QStringLiteral("dd.MM.yyyy")));
}

QByteArray turkceTarih(const QDate &date)
{
    if (!date.isValid())
        return QByteArray();
    static const char *const aylar[] = {"OCAK",   "#AAŞubat", "MART",  "NİSAN",
                                        "#AAıs",  "HAZİRAN",  "TEMMUZ", "AGUSTOS",
                                        "#AAül",  "EKİM",     "#AAım", "#AAık"};
    const QByteArray d = iki(date.day());
    const QByteArray y = QByteArray::number(date.year()).rightJustified(4, '0');
    const int m = date.month();
    const QByteArray ad = cp(QString::fromUtf8(aylar[m - 1]));
    // Months 2, 5, 9, 11 and 12 are joined from their table entries as they stand. Every other
    // month goes through kucukharf, so 3 March 2024 gives "03 Mart 2024".
    switch (m) {
    case 2:
        return d + ' ' + ad + ' ' + y;
    case 5:
        return d + ' ' + "May" + ad + ' ' + y;
    case 9:
        return d + ' ' + "Eyl" + ad + ' ' + y;
    case 11:
        return d + '\xa0' + "Kas" + ad + ' ' + y;
    case 12:
        return d + '\xa0' + "Aral" + ad + ' ' + y;
    default:
        return d + ' ' + kucukharf(ad) + ' ' + y;
    }
}

QByteArray ingilizceTarih(const QDate &date)
{
    if (!date.isValid())
        return QByteArray();
    static const char *const months[] = {"JANUARY", "FEBRUARY",  "MARCH",   "April",
                                         "MAY",     "JUNE",      "JULY",    "AGUST",
                                         "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    // For example, 5 July 2024 gives "July 05, 2024", because kucukharf turns "JULY" into "July".
    return kucukharf(QByteArray(months[date.month() - 1])) + ' ' + iki(date.day()) + ", "
        + QByteArray::number(date.year()).rightJustified(4, '0');
}

// Escapes backslashes and braces so that a value cannot open or close an RTF group; the case is
// left as it is.
QByteArray rtfDegeri(const QString &value)
{
    QByteArray out;
    const QByteArray bytes = cp(value);
    out.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
    return out;
}

QByteArray DiplomaDoldur(QByteArray text, const DiplomaSatiri &row, const QString &basno)
{
    degistir(text, "#01", kucukharf(row.babaadi));
    degistir(text, "#02", kucukharf(erkek(row.cinsiyeti) ? QStringLiteral("oğlu")
                                                         : QStringLiteral("kızı")));
    degistir(text, "#03", gunAyYil(row.dogtar));
    degistir(text, "#04", cp(turk(row.ulkekodu)
                                 ? QStringLiteral("T.C. KİMLİK NO / TR IDENTIFICATION NUMBER")
                                 : QStringLiteral("Y.U KİMLİK NO / FOREIGN NATIONAL IDENTITY NUMBER")));
    degistir(text, "#05", rtfDegeri(row.adi.trimmed()));
    degistir(text, "#06", rtfDegeri(row.diplomano));
    degistir(text, "#45", turkceTarih(row.kayitsilmetarihi));
    degistir(text, "#08", ingilizceTarih(row.kayitsilmetarihi));
    degistir(text, "#09", rtfDegeri(row.ogrno));
    degistir(text, "#10", rtfDegeri(row.vatandaslikno));
    // A reprint number above 1, such as "2", adds "2.DEFA DÜZENLENMİŞTİR."; "1", an empty value or
    // a non-number leaves #11 empty.
    degistir(text, "#11", basno.trimmed().toInt() > 1
                              ? rtfDegeri(basno) + cp(QStringLiteral(".DEFA DÜZENLENMİŞTİR."))
                              : QByteArray());
    // Runs last and removes the first "#AA" still left in the filled text.
    degistir(text, "#AA", QByteArray());
    return text;
}

QByteArray DiplomaDoldur2(QByteArray text, const DiplomaSatiri &row)
{
    degistir(text, "#01", kucukharf(row.babaadi));
    degistir(text, "#02", kucukharf(erkek(row.cinsiyeti) ? QStringLiteral("oğlu")
                                                         : QStringLiteral("kızı")));
    degistir(text, "#03", gunAyYil(row.dogtar));
    degistir(text, "#04", kucukharf(row.dogumyeri));
    // The name is inserted twice because each call fills only one "#05".
    const QByteArray adi = rtfDegeri(row.adi.trimmed());
    degistir(text, "#05", adi);
    degistir(text, "#05", adi);
    for (const char *token : {"#06", "#07", "#08", "#09", "#10", "#11"})
        degistir(text, token, QByteArray());
    degistir(text, "#32", turk(row.ulkekodu) ? QByteArray() : cp(QStringLiteral("Tc Kİmlİk No ")));
    degistir(text, "#31", cp(QStringLiteral("BELVOK ÜNİVERSİTESİ ")));
    QByteArray zamir;
    // Gender 1 gives "he" and 2 gives "she"; any other value or null leaves #46 empty.
    if (row.cinsiyeti.isValid() && !row.cinsiyeti.isNull()) {
        if (row.cinsiyeti.toInt() == 1)
            zamir = "he";
        else if (row.cinsiyeti.toInt() == 2)
            zamir = "she";
    }
    degistir(text, "#46", zamir);
    return text;
}

// Uses up to 15 significant digits with a decimal comma, so 3.25 gives "3,25". Only whole 3 and 4
// get ",0"; 2 stays "2".
QString ortalamaMetni(double ortalama)
{
    const QString s = QString::number(ortalama, 'g', 15);
    if (s == u"4")
        return QStringLiteral("4,0");
    if (s == u"3")
        return QStringLiteral("3,0");
    return QString(s).replace(u'.', u',');
}

QByteArray OnurBelgesiDoldur(QByteArray text, const OnurSatiri &row)
{
    degistir(text, "#24", row.donem == 1 ? QByteArray("g\xfcz") : QByteArray("bahar"), OnurAra);
    // For example, yil 2024 gives "2023-2024".
    degistir(text, "#23", QByteArray::number(row.yil - 1) + '-' + QByteArray::number(row.yil),
             OnurAra);
    degistir(text, "#05", rtfDegeri(row.adi.trimmed()), OnurAra);
    degistir(text, "#17", rtfDegeri(row.bolumu), OnurAra);
    degistir(text, "#09", rtfDegeri(row.ogrno), OnurAra);
    degistir(text, "#10", rtfDegeri(row.vatandaslikno), OnurAra);
    const double x = row.ortson;
    QByteArray onur21;
    QByteArray onur22;
    // An average of 3.5 or more gives the high-honour wording. From 3 up to 3.5 gives honour, with
    // #21 padded by leading blanks. Below 3, both tokens are emptied.
    if (x >= 3.5) {
        onur21 = onur22 = cp(QStringLiteral("YÜKSEK ONUR "));
    } else if (x >= 3) {
        onur21 = "      ONUR ";
        onur22 = "ONUR ";
    }
    degistir(text, "#21", onur21, OnurAra);
    degistir(text, "#22", onur22, OnurAra);
    degistir(text, "#18", cp(ortalamaMetni(x)), OnurAra);
    return text;
}

bool diplomaBasliklari(const QString &ogrno, const QVariant &dstat, DiplomaBasliklari &titles)
{
    // The code is the third and fourth characters of ogrno. Anything other than two ASCII digits
    // returns false and leaves titles untouched.
    const QString code = ogrno.mid(2, 2);
    const bool numeric = code.size() == 2 && code.at(0).isDigit() && code.at(1).isDigit()
        && code.at(0).unicode() < 0x80 && code.at(1).unicode() < 0x80;
    if (!numeric)
        return false;
    const int n = code.toInt();
    const int durum = dstat.isValid() && !dstat.isNull() ? dstat.toInt() : -1;
    const QString lisans = QStringLiteral("Lisans Diploması");
    const QString bachelor = QStringLiteral("BACHELOR'S DEGREE DIPLOMA");
    const QString onLisans = QStringLiteral("Ön Lisans Diploması");
    const QString associate = QStringLiteral("ASSOCIATE DEGREE DIPLOMA");
    if (code == u"01") {
        titles.turkce = QStringLiteral("Diş Hekimliği Fakültesi Diploması");
        titles.ingilizce = QStringLiteral("DIPLOMA OF FACULTY OF DENTISTRY");
    }
    if (code == u"14" || code == u"16") {
        titles.turkce = QStringLiteral("Veteriner Fakültesi Diploması");
        titles.ingilizce = QStringLiteral("DIPLOMA OF VETERINARY MEDICINE");
    }
    if (code == u"25") {
        titles.turkce = QStringLiteral("Tıp Fakültesi Diploması");
        titles.ingilizce = QStringLiteral("DIPLOMA OF FACULTY OF MEDICINE");
    }
    // For 07 only the Turkish title is set.
    if (code == u"07")
        titles.turkce = QStringLiteral("İlahiyat Fakültesi Diploması");
    const bool ozel = code == u"01" || code == u"25" || code == u"14" || code == u"16";
    if (!ozel && code != u"07") {
        titles.turkce = lisans;
        titles.ingilizce = bachelor;
    }
    // Later rules overwrite earlier ones. Code "55" first gets the bachelor titles and then the
    // associate ones. Status 15 forces associate for any code. Status 2 brings back bachelor only
    // for codes outside the four special ones that are at most 48, or equal to 77 or 99, so "55"
    // with status 2 stays associate.
    if ((n >= 50 && n <= 76) || n == 78) {
        titles.turkce = onLisans;
        titles.ingilizce = associate;
    }
    if (durum == 15) {
        titles.turkce = onLisans;
        titles.ingilizce = associate;
    }
    if (durum == 2 && !ozel && (n <= 48 || n == 77 || n == 99)) {
        titles.turkce = lisans;
        titles.ingilizce = bachelor;
    }
    return true;
}

// Passes no status, so only the format of the faculty code and the validity of both dates decide
// the result.
bool yazdirilabilir(const DiplomaSatiri &row)
{
    DiplomaBasliklari t;
    return diplomaBasliklari(row.ogrno, QVariant(), t) && row.dogtar.isValid()
        && row.kayitsilmetarihi.isValid();
}

QString hataliSatirMesaji(const QString &ogrno)
{
    return ogrno
        + QStringLiteral(" Numaralı Öğrencinin Fakülte Kodu veya Doğum/Mezuniyet Tarihi Hatalı; "
                         "Yazdırılmadı..");
}

} // namespace dazevud
