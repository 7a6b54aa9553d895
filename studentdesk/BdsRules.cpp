/*
 * Turns a section's FLAG and a row's lock into the grids' choices: the section's stage, which
 * score columns each window opens, each score cell's colour and editability, the grid's rectangle
 * and the lock colours; none of them keeps state.
 */
#include "BdsRules.h"

#include "EkRules.h"

namespace studentdesk {

BdsDurum bdsDurumu(const QString &flag)
{
    if (flag.size() < 10)
        return BdsDurum::Diger;
    // For example, a FLAG whose 9th and 10th characters are "01" gives Final.
    const QString s = flag.mid(8, 2);
    if (s == QLatin1String("00"))
        return BdsDurum::Uygulanmamis;
    if (s == QLatin1String("01"))
        return BdsDurum::Final;
    if (s == QLatin1String("11"))
        return BdsDurum::Butunleme;
    return BdsDurum::Diger;
}

QColor bdsGri()
{
    return windowsColour(13359330);
}

QColor bdsTint()
{
    return windowsColour(15925222);
}

std::optional<BdsSutunlar> bdsOgrenciSutunlari(BdsDurum durum)
{
    switch (durum) {
    case BdsDurum::Butunleme:
        return BdsSutunlar { false, true };
    case BdsDurum::Final:
        return BdsSutunlar { true, false };
    default:
        return std::nullopt;
    }
}

std::optional<BdsSutunlar> bdsSubeSutunlari(BdsDurum durum)
{
    switch (durum) {
    case BdsDurum::Uygulanmamis:
        return BdsSutunlar { true, false };
    case BdsDurum::Final:
        return BdsSutunlar { false, true };
    default:
        return std::nullopt;
    }
}

BdsHucre bdsSkorHucresi(bool sutunDuzenlenir, int kayitNo, int kilit)
{
    if (!sutunDuzenlenir)
        return { false, bdsGri() };
    BdsHucre h;
    if (kayitNo % 2 == 0)
        h.colour = bdsTint();
    // A kilit other than 0 or 1 leaves the cell read-only but keeps any tint: kilit 2 on record 4
    // gives a tinted read-only cell.
    if (kilit == 1) {
        h.colour = bdsGri();
        h.editable = false;
    } else if (kilit == 0) {
        h.editable = true;
    }
    return h;
}

QRect bdsIzgara(bool harfli, bool subeDegerlendirme, int top, int height)
{
    const int extra = subeDegerlendirme ? 23 : 0;
    // For example, harfli per-section gives QRect(2, top, 613, height).
    return harfli ? QRect(2, top, 590 + extra, height) : QRect(50, top, 500 + extra, height);
}

QColor bdsKilitRengi(int kilit)
{
    // Any value other than 1, unexpected ones included, shows green.
    return kilit == 1 ? windowsColour(0xFF) : windowsColour(0xFF00);
}

} // namespace studentdesk
