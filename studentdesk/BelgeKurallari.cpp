/*
 * Pure functions behind the printed documents: each maps a student number, a flag or some row
 * values to a caption, a pixel position, a yes or no, or the lines to print, and none of them
 * shares state with another. Several read fixed character positions of the number. Characters 1-2
 * are read as an integer for the medical transcript choice, and characters 3-4 for the transcript
 * labels and the secretary caption. tamsayi is the common text-to-integer step and fills an
 * optional error message when the text is not a number.
 */
#include "BelgeKurallari.h"

namespace studentdesk::belge {

double pikselMm(double px)
{
    // 25.4 mm per inch over 96 pixels per inch: 96 px gives 25.4 mm, and 361 px gives about 95.5
    // mm.
    return px * 25.4 / 96.0;
}

TransEtiketleri transkriptEtiketleri(const QString &ogrno)
{
    if (yandalNumarasi(ogrno))
        return {QStringLiteral("Yandal Fakültesi"), 361, QStringLiteral("Yandal Programı"), 361};
    // Characters 3-4 of the number (offset 2). A number shorter than four characters yields a
    // shorter code, which then compares as text.
    const QString kod = ogrno.mid(2, 2);
    if (kod == u"50")
        return {QStringLiteral("Fakültesi"), 410, QStringLiteral("Bölümü"), 415};
    // The comparison is textual, so codes such as "05" or "4A" count as below "50". They share the
    // 410/417 positions with codes 77 and 99.
    if (kod.compare(u"50") < 0 || kod == u"77" || kod == u"99")
        return {QStringLiteral("Fakültesi"), 410, QStringLiteral("Bölümü"), 417};
    return {QStringLiteral("Fakültesi"), 409, QStringLiteral("Programı"), 410};
}

bool harfleYazilir(int notharf, const QVariant &kayitSilmeTarihi)
{
    // Zero means the department does not grade by letters. A null or invalid closing date counts
    // as no closing date, so letters print.
    if (notharf == 0)
        return false;
    const QDate silme = kayitSilmeTarihi.toDate();
    return !(silme.isValid() && silme < QDate(2001, 1, 1));
}

QString transkriptNotu(const QString &aldunv, const QString &yazilan)
{
    if (aldunv.isEmpty())
        return yazilan;
    // Example: "X" and "AA" give "X \nAA", with the blank kept before the line break.
    return aldunv + u' ' + u'\n' + yazilan;
}

namespace {

// The number a year line shows for a term (-1: the term gives no line).
int satirSayisi(int donem, int yildonem, int sinif)
{
    // With two terms a year only odd terms give a line. Term 5 is year 3, and the year is capped
    // at the class, so with sinif 4 term 9 shows 4.
    if (yildonem == 2) {
        if (donem % 2 == 0)
            return -1;
        const int yil = (donem + 1) / 2;
        return yil >= sinif ? sinif : yil;
    }
    // Otherwise every term gives a line, capped at twice the class: with sinif 4, term 10 shows 8.
    return donem >= 2 * sinif ? 2 * sinif : donem;
}

QString satir(const QString &yl, int sayi)
{
    // The year text, thirteen blanks, then the number.
    return yl + QString(13, u' ') + QString::number(sayi);
}

} // namespace

QStringList askerlikSatirlari(const QVector<HarcSatiri> &satirlar, int yildonem, int sinif, int byil)
{
    QStringList lines;
    for (const HarcSatiri &s : satirlar) {
        const int n = satirSayisi(s.donem, yildonem, sinif);
        if (n >= 0)
            lines.append(satir(s.yl, n));
    }
    // The continuation years need a last row whose ogryil is a readable integer; otherwise only
    // the per-row lines are returned.
    if (satirlar.isEmpty())
        return lines;
    const HarcSatiri &son = satirlar.last();
    bool ok = false;
    const int ogryil = son.ogryil.toInt(&ok);
    if (son.ogryil.isNull() || !ok)
        return lines;
    const int n = satirSayisi(son.donem, yildonem, sinif);
    if (n < 0)
        return lines;
    // Example: last ogryil Y and byil Y+2 add "Y+1-Y+2" and "Y+2-Y+3", each with the last row's
    // number. A byil at or below ogryil adds none.
    for (int y = ogryil + 1; y <= byil; ++y)
        lines.append(satir(QStringLiteral("%1-%2").arg(y).arg(y + 1), n));
    return lines;
}

bool tipFakultesi(int fakultesi)
{
    return fakultesi == 25 || fakultesi == 13;
}

bool tamsayi(const QString &text, int &value, QString *hata)
{
    bool ok = false;
    // Blanks around the text are dropped first. value gets 0 when the text is not a number, as
    // QString::toInt gives.
    value = text.trimmed().toInt(&ok);
    if (!ok && hata)
        *hata = QStringLiteral("'%1' geçerli bir tamsayı değil.").arg(text);
    return ok;
}

bool tipTranskriptSec(const QString &ogrno, bool ingilizce, TipTranskript &secim, QString *hata)
{
    if (ingilizce) {
        secim = TipTranskript::reptiping;
        return true;
    }
    int giris = 0;
    if (!tamsayi(ogrno.left(2), giris, hata))
        return false;
    // Entry years 10 through 49 get Reptip; every other numeric value, 00-09 included, gets
    // Reptipgn.
    secim = giris >= 10 && giris <= 49 ? TipTranskript::Reptip : TipTranskript::Reptipgn;
    return true;
}

bool sekreterEtiketi(const QString &ogrno, QString &etiket, QString *hata)
{
    int n = 0;
    if (!tamsayi(ogrno.mid(2, 2), n, hata))
        return false;
    // 77 keeps the caption the faculty's; 50-76 and 78 are schools.
    etiket = (n < 50 || n > 76) && n != 78 ? QStringLiteral("Fakülte Sekreteri")
                                           : QStringLiteral("Yüksekokul Sekreteri");
    return true;
}

QStringList sertifikaOgeleri(bool ingilizce)
{
    if (ingilizce)
        return {QStringLiteral("ppDBImage1"), QStringLiteral("ppImage3"), QStringLiteral("ppLabel3"),
                QStringLiteral("ppLabel304"), QStringLiteral("OgrBelNOT"), QStringLiteral("ppImage1")};
    return {QStringLiteral("ppDBImage1"), QStringLiteral("ppDBText1"), QStringLiteral("ppImage3"),
            QStringLiteral("ppLabel304"), QStringLiteral("OgrBelNOT"), QStringLiteral("ppImage1")};
}

} // namespace studentdesk::belge
