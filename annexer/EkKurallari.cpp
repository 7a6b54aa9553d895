/*
 * Derives the supplement's per-student texts from the student number alone: its length picks the
 * graduate or undergraduate kind, fixed character positions give faculty, department, professional
 * status and language, and the average with the penalty count gives the classification.
 * EkAyarlari::oku gathers the settings a print needs, each with a default.
 */
#include "EkKurallari.h"

#include "Settings.h"

#include <QLocale>

namespace annexer {

bool enstituNumarasi(const QString &ogrno)
{
    // Length is the only test; the characters themselves are not checked.
    return ogrno.size() == 12;
}

OgrenciTuru ogrenciTuru(const QString &ogrno, bool ciftSoyad)
{
    // A 12-character number counts as a graduate's even when the double-surname flag is set.
    if (enstituNumarasi(ogrno))
        return OgrenciTuru::Enstitu;
    return ciftSoyad ? OgrenciTuru::CiftSoyad : OgrenciTuru::Lisans;
}

namespace {
// Null unless all length characters exist and are ASCII digits; for example "201405..." from 2 for
// 2 gives "14" and the int 14, while a number shorter than from + length gives null.
QVariant sayi(const QString &ogrno, int from, int length)
{
    const QString part = ogrno.mid(from, length);
    bool ok = part.size() == length;
    for (const QChar c : part)
        ok = ok && c >= u'0' && c <= u'9';
    return ok ? QVariant(part.toInt()) : QVariant();
}
} // namespace

FakulteBolum fakulteBolum(const QString &ogrno)
{
    const int from = enstituNumarasi(ogrno) ? 4 : 2;
    return {sayi(ogrno, from, 2), sayi(ogrno, from + 2, 2)};
}

QString meslekiDurum(const QString &ogrno)
{
    static const QStringList alaninda = {QStringLiteral("14"), QStringLiteral("01"),
                                         QStringLiteral("15"), QStringLiteral("43"),
                                         QStringLiteral("39")};
    if (alaninda.contains(ogrno.mid(2, 2)))
        return QStringLiteral(
            "This degree enables the graduate to exercise his/her profession in the field");
    return QStringLiteral("This degree enables the graduate to exercise his/her profession in or "
                          "a related field of the study.");
}

QString ogretimDili(const QString &ogrno)
{
    // A number shorter than six characters gives a shorter code, which matches no case and falls
    // to Turkish.
    const QString kod = ogrno.mid(2, 4);
    if (kod == u"0612" || kod == u"0613" || kod == u"0615" || kod == u"2631" || kod == u"2632")
        return QStringLiteral("English");
    if (kod == u"2601" || kod == u"2602")
        return QStringLiteral("German");
    if (kod == u"2633" || kod == u"2634")
        return QStringLiteral("Arabic");
    if (kod == u"2609")
        return QStringLiteral("French");
    if (kod == u"2617")
        return QStringLiteral("Russian");
    return QStringLiteral("Turkish");
}

QString genelSayi(double x)
{
    QString s = QString::number(x, 'g', 15);
    s.replace(u'.', u',');
    return s;
}

QString derece(double ort, int cezaSayisi)
{
    QString metin = genelSayi(ort);
    // Averages below 3 or above 4 also take no honour; for example 3.2 with no penalty gives
    // "3,2/4,Başarılı, Onur Derecesi", while 3.5 and 4 give the high honour.
    if (ort < 3 || ort > 4 || cezaSayisi > 0)
        return metin + QStringLiteral("/4,Başarılı");
    if (ort < 3.5)
        return metin + QStringLiteral("/4,Başarılı, Onur Derecesi");
    return metin + QStringLiteral("/4,Başarılı, Yüksek Onur Derecesi");
}

bool notKabulEdilir(const QString &metin)
{
    // At most 355 characters pass; an empty note passes too.
    return metin.size() < NotSiniri;
}

EkAyarlari EkAyarlari::oku()
{
    const auto s = sys::userSettings();
    auto text = [&s](const char *key, const char *def) {
        return s->value(QStringLiteral("Annexer/") + QLatin1String(key), QString::fromUtf8(def))
            .toString();
    };
    EkAyarlari a;
    // Trimmed, so a value of only spaces counts as empty and no number gets the fixed texts.
    a.ozelOgrenciNo = text("OzelOgrenciNo", "").trimmed();
    a.enstituWeb3 = text("EnstituWeb3", "https://fbe.belvok.edu.tr");
    a.enstituWeb4 = text("EnstituWeb4", "https://sbe.belvok.edu.tr");
    a.enstituWeb8 = text("EnstituWeb8", "https://saglikbe.belvok.edu.tr");
    a.kaynaklar = {text("Kaynak1", "https://www.belvok.edu.tr"),
                   text("Kaynak2", "https://ects.belvok.edu.tr"),
                   text("Kaynak3", "https://iro.belvok.edu.tr"),
                   text("Kaynak4", "https://www.yok.gov.tr"),
                   text("Kaynak5", "https://www.enic-naric.net")};
    return a;
}

} // namespace annexer
