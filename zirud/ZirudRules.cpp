/*
 * Holds the rules that need no window: default years from today's month, the open-year test,
 * course-grid colours, drop-down texts with their stored values, copy-test messages, prerequisite
 * text building and the fee-search stop test. Each function reads only its arguments and the build
 * constant AcikYil, so windows can call them in any order.
 */
#include "ZirudRules.h"

namespace zirud {

int dersTanimYili(const QDate &today)
{
    // Example: 15 May 2024 gives 2024, and 1 June 2024 gives 2025.
    return today.month() <= 5 ? today.year() : today.year() + 1;
}

int sinavYili(const QDate &today)
{
    // July still counts as this year, while 1 August 2024 gives 2025.
    return today.month() <= 7 ? today.year() : today.year() + 1;
}

QPair<int, int> kopyaYillari(const QDate &today)
{
    // Example: March 2024 gives (2024, 2025), and September 2024 gives (2025, 2026).
    const int y = today.month() <= 7 ? today.year() : today.year() + 1;
    return { y, y + 1 };
}

QPair<int, int> donemParitesi(bool bahar, bool guz)
{
    if (bahar && !guz)
        return { 0, 0 };
    if (guz && !bahar)
        return { 1, 1 };
    // Both boxes ticked, or neither, give (0, 1).
    return { 0, 1 };
}

KopyaTestSonucu kopyaTestSonucu(int s, int t)
{
    // Three separate checks, in this order.
    KopyaTestSonucu r;
    // Example: s=5, t=0 gives only the can-copy message and enables copying. s=0, t=3 gives both
    // refusal messages and leaves copying off.
    if (s > 0 && t == 0) {
        r.mesajlar << QStringLiteral("Kopyalama İşlemi Yapılabilir.");
        r.kopyaAcilir = true;
    }
    if (s == 0)
        r.mesajlar << QStringLiteral("Kaynak Yılda Ders Bulunamadı.");
    if (t > 0)
        r.mesajlar << QStringLiteral("Hedef Yılda Ders Bulundu.");
    return r;
}

static bool isEmpty(const QVariant &v)
{
    // Invalid values, null values and values that are blank after trimming all count as empty, so
    // "  " is empty.
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

bool acikYil(const QVariant &yil)
{
    bool ok = false;
    // toInt must succeed, so text that is not a whole number never matches the open year.
    const int y = yil.toInt(&ok);
    return !isEmpty(yil) && ok && y == AcikYil;
}

bool acikYaDaBos(const QVariant &yil)
{
    return isEmpty(yil) || acikYil(yil);
}

static int number(const QVariant &v)
{
    // Empty reads as 0, and any other value is rounded to the nearest integer, so 2.6 reads as 3.
    return isEmpty(v) ? 0 : qRound(v.toDouble());
}

QColor dersHucreRengi(int column, const QVariant &donem, const QVariant &komiteNo,
                      const QVariant &havuzNo, const QVariant &durumu)
{
    // Later rules override earlier ones; column 7 keeps the grid's colour.
    QColor c;
    // Example: column 5 of a row with DONEM 2 and KOMITENO 4 first gets the even-term colour, then
    // the committee colour replaces it. Column 2 of a row whose DURUMU is 0 ends up grey whatever
    // its term.
    if (column >= 1 && column <= 6 && !isEmpty(donem) && number(donem) % 2 == 0)
        c = QColor(0xF4, 0xF4, 0xFF); // $00FFF4F4
    if ((column == 5 || column == 6) && (number(komiteNo) > 0 || number(havuzNo) > 0))
        c = QColor(0xB7, 0xDB, 0xFF); // $00FFDBB7
    // Any DURUMU other than exactly 1 greys columns 1 to 3, and an empty DURUMU reads as 0.
    if (column >= 1 && column <= 3 && number(durumu) != 1)
        c = QColor(0xC0, 0xC0, 0xC0);
    return c;
}

QStringList dersTipiMetinleri(bool ozelliklerPenceresi)
{
    // Text position i pairs with position i of dersTipiDegerleri. The empty text at position 9
    // keeps value 9 in its place.
    return {
        QStringLiteral("Normal Ders"),
        QStringLiteral("Komite Dersi"),
        QStringLiteral("Hazırlık Dersi"),
        QStringLiteral("Havuz Dersi"),
        QStringLiteral("Hazırlık Havuz Dersi"),
        QStringLiteral("Staj Dersi"),
        QStringLiteral("Edö Dersi"),
        QStringLiteral("Zorunlu Ders"),
        QStringLiteral("Seçmeli Ders"),
        QString(),
        QStringLiteral("Her Dönem Açık"),
        QStringLiteral("Farklı fakülte"),
        QStringLiteral("Dış.Seç. Ders Havuzu"),
        QStringLiteral("Fakülte içi Seç.Ders Havuzu"),
        QStringLiteral("Y.DildeYaygınSec.Dersler Havuzu"),
        QStringLiteral("66 ileGeçilenDers"),
        QStringLiteral("Proje Dersi"),
        QStringLiteral("Ekderse katılmayan ders"),
        QStringLiteral("Öğrencinin Görmediği Ek Ders Dersi"),
        QStringLiteral("Staj (Hesaplamaya katılmayan)"),
        QStringLiteral("Bilimsel Hazırlık"),
        QStringLiteral("Ortak Zorunlu Yabancı Dil  (UZEM)"),
        ozelliklerPenceresi ? QStringLiteral("Ortak Zorunlu İnkılap Tarih (UZEM)")
                            : QStringLiteral("Ortak Zorunlu İnkılap Tarihi (UZEM)"),
        QStringLiteral("Ortak Zorunlu Türk Dili (UZEM)"),
    };
}

QVariantList dersTipiDegerleri()
{
    QVariantList v;
    for (int i = 0; i <= 21; ++i)
        v << i;
    // Positions 22 and 23 hold values 25 and 23, so a text's position equals its value only up to
    // 21.
    v << 25 << 23;
    return v;
}

QStringList mufredatMetinleri()
{
    return { QStringLiteral("Normal Müfradat"), QStringLiteral("Bologna Müfradat"),
             QStringLiteral("Normal + Bologna Müfradat"), QStringLiteral("Mevlana Uni Müfredat") };
}

QVariantList mufredatDegerleri()
{
    return { 0, 1, 2, 3 };
}

QStringList maxKisiMetinleri()
{
    return { QStringLiteral("Tüm Öğrencileri Kaydet") };
}

QVariantList maxKisiDegerleri()
{
    return { 0 };
}

QStringList maxDurumMetinleri()
{
    return { QStringLiteral("Şube Dolduğunda Yeni Şube Açma"),
             QStringLiteral("Şube Dolduğunda Yeni Şube Aç"),
             QStringLiteral("Şube Dolduğunda Alternatif Derse Kayıt Yap") };
}

QVariantList maxDurumDegerleri()
{
    return { 0, 1, 2 };
}

QStringList ucretTipMetinleri()
{
    return {
        QStringLiteral("Derse bir öğretim elemanı girer."),
        QStringLiteral("Derse birden çok öğretim elemanı girer. Öğrenciler ilk belirtilen "
                       "öğretim üyesi üzerinde görünür."),
        QStringLiteral("Derse birden çok öğretim elemanı girer.Ders ücreti bütün öğretim "
                       "elemanlarına katkıları oranında paylaştırılır."),
        QStringLiteral("Öğretim Elemanı Dersi istediği zaman yapabilir."),
    };
}

QVariantList ucretTipDegerleri()
{
    return { 1, 2, 3, 4 };
}

QStringList harcTipMetinleri()
{
    return { QStringLiteral("1. Öğretim Harcı"), QStringLiteral("2. Öğretim Harcı"),
             QStringLiteral("Genel Gider"), QStringLiteral("Faiz"), QStringLiteral("Harç Borcu") };
}

QVariantList harcTipDegerleri()
{
    return { 1, 2, 3, 4, 5 };
}

void harfEkle(QString &harfler, QString &numaralar, const QString &harf, const QVariant &no)
{
    harfler += harf + QLatin1Char(',');
    // Example: harf "A" with no 3 appends "A," to the letters and "'3'," to the numbers.
    numaralar += QLatin1Char('\'') + no.toString() + QStringLiteral("',");
}

QString sonKarakterSiz(const QString &text)
{
    // qMax keeps an empty text empty instead of asking for length -1, and "A,B," becomes "A,B".
    return text.left(qMax(0, int(text.size()) - 1));
}

QString birlesikDersMesaji(const QString &digerDers)
{
    return QStringLiteral("Bu Dersi,  ") + digerDers
        + QStringLiteral(" Dersi ile birleştirmissiniz!!! Eğer Havuza atacaksanız önce "
                         "birleştirmeyi kaldırınız...");
}

bool harcAramaDurur(int n, const QVariant &tekDonem, int beklenen, const QString &ogrNo,
                    const QString &girisYili)
{
    // Example with beklenen 2: n=3 stops here. n=1 with a term other than 2 stops at the next
    // test. n=0, n=2, or n=1 with term 2 reach the last test, which stops unless the first two
    // characters of ogrNo equal girisYili.
    if (n > 1 && n != beklenen)
        return true;
    if (n == 1 && tekDonem.toInt() != beklenen)
        return true;
    return ogrNo.left(2) != girisYili;
}

} // namespace zirud
