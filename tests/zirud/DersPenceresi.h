#pragma once

#include "ZirudTestSupport.h"

#include "DersTanim.h"
#include "Komite01.h"
#include "SecClient.h"
#include "Unit8.h"
#include "YeniDers01.h"
#include "sart.h"

namespace zirudtest {

// The course window with the windows it opens, wired as the program wires them, logged on as
// `user`.
struct DersPenceresi
{
    Oturum o;
    zirud::TDerTan w;
    zirud::TYeniDers d;
    zirud::TKomi k;
    zirud::TForm6 f6;
    zirud::TForm8 f8;

    explicit DersPenceresi(const QString &user = QStringLiteral("tyonetici"))
        : o(user)
    {
        w.YeniDers = &d;
        w.Komi = &k;
        w.Form6 = &f6;
        w.Form8 = &f8;
        d.bindTo(w.Ders.get(), w.Hav.get(), w.Kom.get(), &w.YeniKayit);
        d.Komi = &k;
        k.bindTo(w.Kom.get(), w.KomDet.get());
        w.Sc->setSecurity(&o.sec);
        d.Sc->setSecurity(&o.sec);
        w.setSession(o.session());
    }
};

} // namespace zirudtest
