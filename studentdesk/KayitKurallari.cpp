/*
 * Window-free rules for the student record. Every function here is computed from its arguments
 * except startKedrun, which reads a user setting and launches a detached process. List values
 * arrive as QVariant and pass through number(), which maps empty or non-numeric values to a
 * caller-chosen fallback. A blank list entry therefore becomes None and matches no code.
 */
#include "KayitKurallari.h"

#include "ProcessLauncher.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace studentdesk {

namespace {

bool isEmpty(const QVariant &v)
{
    // Invalid, null and empty-text values all count as empty, so a blank combo and a missing field
    // behave alike.
    return !v.isValid() || v.isNull() || v.toString().isEmpty();
}

// The value as an integer; `fallback` when empty or not a number.
int number(const QVariant &v, int fallback)
{
    if (isEmpty(v))
        return fallback;
    bool ok = false;
    // Integer parsing comes first. If it fails, the text is read as a decimal and truncated toward
    // zero, so "12.7" gives 12 and "-3.9" gives -3, while "abc" gives the fallback.
    const int n = v.toString().trimmed().toInt(&ok);
    if (ok)
        return n;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? int(d) : fallback;
}

// A value no list uses, for "no entry chosen".
constexpr int None = -1000000;

} // namespace

bool TCKimlikKontrol(const QString &text)
{
    // The length and digit checks run first, so d holds eleven values from 0 to 9 before any sum
    // is taken.
    if (text.size() != 11)
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        d[i] = c.unicode() - '0';
    }
    const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
    const int even = d[1] + d[3] + d[5] + d[7];
    // Adding 10 before the second modulo keeps the result within 0..9 when 7*odd is smaller than
    // even: odd 0 and even 9 give -9 in C++, then 1. For "10000000146", odd is 2 and even is 0, so
    // c10 is 4 and c11 is (2+0+4)%10 = 6, which match the last two digits.
    const int c10 = ((7 * odd - even) % 10 + 10) % 10;
    const int c11 = (odd + even + c10) % 10;
    return c10 == d[9] && c11 == d[10];
}

PostRuleResult postRules(const QString &identity, const QString &identityAtLoad,
                         const QVariant &dstat, int kisininDurumu)
{
    PostRuleResult r;
    // A leading 0 is refused here because TCKimlikKontrol lets it through. Any change from the
    // number as loaded also resets the box.
    if (!TCKimlikKontrol(identity) || identity.startsWith(QLatin1Char('0'))
        || identity != identityAtLoad) {
        r.messages << QStringLiteral("TC Kimlik Numarasını Değiştiremezsiniz. Lütfen Öğrenci "
                                     "İşleri Otomasyonu ile Göürüşünüz!...");
        r.resetIdentity = true;
    }
    // An empty or non-numeric status becomes None and matches neither list. The two lists share no
    // value, so at most one status message can be added.
    const int s = number(dstat, None);
    static const QList<int> left = { -6, -4, -3, -2, -1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 25, 27, 28 };
    static const QList<int> studying = { 0, 1, 10, 11, 12, 13 };
    // kisininDurumu -1, meaning no item is chosen, matches neither condition and adds no message.
    if (left.contains(s) && kisininDurumu == 0)
        r.messages << QStringLiteral("Öğrenci mezun / ayrılmış ise, Kişinin Durumu Alanı Arşiv "
                                     "Olmalı ve Kayıt Silme Tarihi alanı boş olmamalıdır!...");
    if (studying.contains(s) && kisininDurumu == 1)
        r.messages << QStringLiteral("Öğrenci Okuyor / Geçici olarak başka bir üniversiteye "
                                     "gidip geri dönecek ise Kişinin Durumu Aktif olmalıdır!...");
    return r;
}

int HazirlikKontrol(const QVariant &s, const QVariant &r, const QString &passMark,
                    const QVariant &completionDate, const QVariant &exemptionDate,
                    const QString &identity)
{
    const int st = number(s, None);
    const int re = number(r, None);
    // Each later rule overwrites code, so their order sets precedence. For example, st 2 with no
    // completion date and no pass mark returns 7, not 5, and an identity of the wrong length
    // overrides all of them with 21.
    int code = 0;
    if (st == 3 && re == 1)
        code = 3;
    if (st == 3 && re != 1 && isEmpty(exemptionDate))
        code = 4;
    if (st == 2 && isEmpty(completionDate))
        code = 5;
    if ((st == 2 || st == 3) && passMark.isEmpty())
        code = 7;
    if (identity.size() != 11)
        code = 21;
    // This is checked after the length, so a 10-character identity starting with 0 returns 22.
    if (identity.startsWith(QLatin1Char('0')))
        code = 22;
    return code;
}

QString hazirlikMessage(int code)
{
    switch (code) {
    case 3:
        return QStringLiteral("Lütfen Muafiyet nedenini giriniz");
    case 4:
        return QStringLiteral("Lütfen Muafiyet Tarihini giriniz");
    case 5:
        return QStringLiteral("Lütfen Bitirme Tarihini giriniz");
    case 7:
        return QStringLiteral("Lütfen Hazırlık Geçme Notunu giriniz");
    case 21:
        return QStringLiteral("Tc Kimlik Numarası Hatalıdır. Lütfen Tc Kimlik Numarasını "
                              "Düzeltiniz!! ");
    case 22:
        return QStringLiteral("TC Kimlik Nosu O ile Başlamaz. Lütfen Tc Kimlik Numarasını "
                              "Düzeltiniz!! ");
    default:
        return QString();
    }
}

void hazirlikDoldur(HazirlikRow &row, const QVariant &s, const QVariant &c, const QVariant &sinif,
                    const QString &ogrno)
{
    const int st = number(s, None);
    const int cl = number(c, None);
    // A default QVariant is null and is used to clear fields.
    const QVariant empty;
    // 1
    if (st != 3)
        row.muafiyetNedeni = 1;
    // 2
    if (number(row.ogretimdili, 0) == 0) {
        // Reached only when the row has no language (empty or 0). A class outside 0, -1 and -2
        // leaves the language for steps 11 and 12.
        if (cl == 0)
            row.ogretimdili = 2;
        else if (cl == -1 || cl == -2)
            row.ogretimdili = 1;
    }
    // 3
    if (st == 1 || st == 2)
        row.muafiyetNedeni = 1;
    // 4
    if (st == 3) {
        row.bitirmeTarihi = empty;
        row.hazirlikDonemi = 1;
    }
    // 5
    if (st == 2)
        row.muafiyetTarihi = empty;
    // 6
    if (st == 4) {
        // For st 4, step 1 has already set muafiyetNedeni to 1; this step ends it as 0.
        row.bitirmeTarihi = empty;
        row.muafiyetNedeni = 0;
        row.muafiyetTarihi = empty;
    }
    // 7
    switch (number(sinif, None)) {
    case 0:
        row.hazirlikTuru = 1;
        break;
    case -1:
        row.hazirlikTuru = 2;
        break;
    case -2:
        row.hazirlikTuru = 3;
        break;
    default:
        break;
    }
    // 8
    if (st == 1) {
        // For st 1, both dates end empty, step 9 then clears the pass mark, and muafiyetNedeni is
        // 1.
        row.muafiyetTarihi = empty;
        row.bitirmeTarihi = empty;
        row.muafiyetNedeni = 1;
    }
    // 9
    if (st != 2 && st != 3)
        row.hazirlikGecmeNotu = empty;
    // 10
    if (number(row.hazirlikDonemi, 0) == 0)
        row.hazirlikDonemi = 1;
    // 11
    if (isEmpty(row.hazirlikTuru)) {
        // Reached only when step 7 set no type, that is when sinif is not 0, -1 or -2. The
        // language can still be unset here, because its default of 1 comes only in step 12. In
        // that case the third and fourth characters of the student number decide, and "33" gives
        // type 3.
        const int dil = number(row.ogretimdili, None);
        if (dil == 1)
            row.hazirlikTuru = 2;
        else if (dil >= 2 && dil <= 8)
            row.hazirlikTuru = 1;
        else if (ogrno.mid(2, 2) == QLatin1String("33"))
            row.hazirlikTuru = 3;
    }
    // 12
    if (number(row.ogretimdili, 0) == 0)
        row.ogretimdili = 1;
    // 13
    if (isEmpty(row.basarmaDurumu))
        row.basarmaDurumu = 1;
}

QString durumHatirlatma(const QVariant &dstat)
{
    // Statuses other than 17, 18 and 19, including an empty status, return an empty text.
    switch (number(dstat, None)) {
    case 17:
        return QStringLiteral("Lütfen Sınıf Bilgisini TÖMER HAZIRLIK olarak belirleyiniz...");
    case 18:
        return QStringLiteral("Lütfen Sınıf Bilgisini YABANCI DİL HAZIRLIK olarak belirleyiniz...");
    case 19:
        return QStringLiteral(
            "Lütfen Sınıf Bilgisini LİSANS BİLİMSEL HAZIRLI(MTOK) olarak belirleyiniz...");
    default:
        return QString();
    }
}

QStringList sinifHatirlatma(const QVariant &sinif, int classAtLoad, bool *preparatoryTab)
{
    QStringList out;
    bool tab = false;
    const int c = number(sinif, None);
    switch (c) {
    case -1:
        out << QStringLiteral("Lütfen Tömer Bilgilerini Doldurunuz...");
        tab = true;
        break;
    case 0:
        out << QStringLiteral("Lütfen Yabancı Dil Hazırlık Bilgilerini Doldurunuz...");
        tab = true;
        break;
    case -2:
        out << QStringLiteral("Lütfen Lisans Bilimsel Hazırlık (MTOK) Bilgilerini Doldurunuz...");
        tab = true;
        break;
    default:
        break;
    }
    // This covers leaving a preparatory class: a class loaded as 0, -1 or -2 and now chosen above
    // 0 asks for the pass data. For example, loaded 0 and chosen 1 gives only this message. A
    // classAtLoad of 99 never matches.
    if ((classAtLoad == -1 || classAtLoad == -2 || classAtLoad == 0) && c != None && c > 0) {
        out << QStringLiteral("Lütfen Hazırlığı Geçme Bilgilerini Doldurunuz...");
        tab = true;
    }
    // The out-parameter is optional; a null pointer simply skips it.
    if (preparatoryTab)
        *preparatoryTab = tab;
    return out;
}

QString kayitTarihiMesaji(int result)
{
    // Any result other than 1 or 2 yields an empty text.
    if (result == 1)
        return QStringLiteral("Kayıt Dondurma Başlama Tarihi, Kayıt Tarihinden Küçük Olamaz. "
                              "Lütfen Kayıt Tarihi ve Kayıt Dondurma Tarihlerini Kontrol Edip "
                              "Kedrune Tekrar Gönderiniz..");
    if (result == 2)
        return QStringLiteral("Kayıt Silme Tarihi, Kayıt Tarihinden Küçük Olamaz. Lütfen Kayıt "
                              "Tarihi ve Kayıt Silme Tarihini Kontrol Edip Kedrune Tekrar "
                              "Gönderiniz..");
    return QString();
}

QString harcTutari(qint64 kurus)
{
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // Without grouping, 123456789 kuruş reads "1234567,89", with no thousands separator.
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    // Shortest precision drops trailing zeros, so 1050 kuruş gives "10,5".
    return tr.toString(double(kurus) / 100.0, 'f', QLocale::FloatingPointShortest);
}

HarcEtiketi harcEtiketi(const QVariant &harcMiktari, bool paidOnline)
{
    HarcEtiketi e;
    // The amount is first rounded to whole kuruş. A value of 0.4 rounds to 0 and, like any
    // negative amount, leaves the label hidden and its text empty.
    const qint64 h = isEmpty(harcMiktari) ? 0 : qRound64(harcMiktari.toDouble());
    if (h < 1)
        return e;
    e.visible = true;
    e.paid = paidOnline;
    const QString a = harcTutari(h);
    e.text = paidOnline ? QStringLiteral("Öğrenci, ") + a + QStringLiteral(" TL Harcını Yatırmıştır.")
                        : QStringLiteral("Öğrencinin ") + a + QStringLiteral(" TL Harcı Vardır.");
    return e;
}

QStringList kedrunArguments(const KedrunCall &call)
{
    QStringList args;
    // An empty gender still fills the sixth place with an empty string, so later arguments do not
    // shift.
    args << call.identity << call.ogrno
         << (call.identityMode ? QStringLiteral("1,01") : QStringLiteral("1,03")) << call.alias
         << call.user << (isEmpty(call.gender) ? QString() : call.gender.toString())
         << QString();
    if (call.identityMode) {
        const QDate d = call.birthDate.toDate();
        // A birth date that is empty, or that does not convert to a valid date, becomes an empty
        // eighth argument. Outside identity mode no eighth argument is added at all.
        args << (isEmpty(call.birthDate) || !d.isValid() ? QString()
                                                          : d.toString(QStringLiteral("dd.MM.yyyy")));
    }
    return args;
}

QString kedrunProgram(const QString &programFolder)
{
    // filePath joins the folder and the name with a separator, so "/opt/x" gives "/opt/x/kedrun".
    return QDir(programFolder).filePath(QStringLiteral("kedrun"));
}

QProcessEnvironment kedrunEnvironment(const QString &password)
{
    // The object starts empty, so it holds only this one variable.
    QProcessEnvironment env;
    env.insert(QStringLiteral("BELVOK_KEDRX_PASSWORD"), password);
    return env;
}

void startKedrun(const KedrunCall &call)
{
    // The setting is read on every start; an unset setting gives an empty password.
    const QString password =
        sys::userSettings()->value(QStringLiteral("StudentDesk/KedrunSifresi")).toString();
    sys::ProcessLauncher::instance().startDetached(
        kedrunProgram(QCoreApplication::applicationDirPath()), kedrunArguments(call),
        QDir::currentPath(), kedrunEnvironment(password));
}

} // namespace studentdesk
