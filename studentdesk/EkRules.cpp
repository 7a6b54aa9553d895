/*
 * Stateless helpers for the fee, decision and diploma windows; each result depends only on its
 * arguments.
 */
#include "EkRules.h"

namespace studentdesk {

QColor windowsColour(quint32 bgr)
{
    // Red is the low byte, green the next and blue the third: 0x00FF0000 gives blue 255 with red
    // and green at 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor harcTahakkukRengi(const QVariant &donem)
{
    // With no term the colour is invalid. Negative odd terms also count as odd, because -3 % 2
    // gives -1, which is nonzero.
    if (donem.isNull() || !donem.isValid())
        return QColor();
    return windowsColour(donem.toInt() % 2 != 0 ? 16710119 : 16774388);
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

QString kararDosyaNotu(int n)
{
    if (n > 0)
        return QStringLiteral("( Sistemde, ") + QString::number(n)
            + QStringLiteral(" adet karar dosyası bulunmuşturr... )");
    return QStringLiteral("    ( Sistemde yüklü karar dosyası yoktur... )");
}

bool kararDosyasiYuklenir(qint64 bytes)
{
    return bytes > 5000;
}

QString kararDosyaBoyutu(qint64 bytes)
{
    // Integer division drops the fraction: 2047 bytes gives "1 KB".
    return QString::number(bytes / 1024) + QStringLiteral(" KB");
}

QString kararYuklendiMesaji(qint64 bytes)
{
    return kararDosyaBoyutu(bytes) + QStringLiteral(" boyutundaki dosya başarıyla yüklendi..");
}

QString kararKullanici(const QString &logonUser)
{
    QString out = logonUser;
    for (QChar &c : out) {
        // Only the letters a-z are changed; letters such as ı or ç stay as typed.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

int dipKopyaSecimi(bool belvok, bool zarem)
{
    if (belvok && !zarem)
        return 0;
    if (zarem && !belvok)
        return 1;
    // Both buttons checked, or neither, gives 2.
    return 2;
}

} // namespace studentdesk
