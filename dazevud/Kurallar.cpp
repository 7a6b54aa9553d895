/*
 * Rules for the diploma windows, kept apart for table testing; kagitKontrolu and onurKagidi keep
 * their running state in an int that the caller owns for one batch.
 */
#include "Kurallar.h"

namespace dazevud {

bool onurBelgesiMenusuAcik(int tip, int kullaniciGurupNo)
{
    return tip == TipOnur && kullaniciGurupNo != 5;
}

bool kagitKontrolu(int &sayac, int aralik)
{
    if (aralik <= 0)
        return false;
    ++sayac;
    // With aralik 3, calls one to three return false; the fourth resets sayac to 0 and returns
    // true.
    if (sayac > aralik) {
        sayac = 0;
        return true;
    }
    return false;
}

QString onurKagidi(int &durum, int onurYonur)
{
    if (durum == 0 && onurYonur == 2) {
        durum = 2;
        return QStringLiteral("Yüksek Onur Belgesini Yazıcıya Yerleştiriniz..");
    }
    // Going from high honour (2) to honour (1) is allowed, but once at 1 nothing moves back to 2.
    if (durum == 2 && onurYonur == 1) {
        durum = 1;
        return QStringLiteral("Onur Belgesini Yazıcıya Yerleştiriniz..");
    }
    if (durum == 0 && onurYonur == 1) {
        durum = 1;
        return QStringLiteral("Onur Belgesini Yazıcıya Yerleştiriniz..");
    }
    return QString();
}

} // namespace dazevud
