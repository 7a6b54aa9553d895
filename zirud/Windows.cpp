/*
 * Creates each Zirud window once as a child of the main window, links the course window to the
 * dialogs it opens, and registers menu openers on the main window. When an opener runs, it hands
 * its window the main window's rights component and the session open at that moment, then shows
 * the window modally.
 */
#include "Windows.h"

#include "DataSet.h"
#include "DersTanim.h"
#include "Komite01.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit7.h"
#include "Unit8.h"
#include "YeniDers01.h"
#include "main.h"
#include "sart.h"

namespace zirud {

Windows createWindows(TForm1 &main)
{
    Windows w;
    w.DerTan = new TDerTan(&main);
    w.Komi = new TKomi(&main);
    w.YeniDers = new TYeniDers(&main);
    w.Form2 = new TForm2(&main);
    w.Form3 = new TForm3(&main);
    w.Form4 = new TForm4(&main);
    w.Form5 = new TForm5(&main);
    w.Form6 = new TForm6(&main);
    w.Form7 = new TForm7(&main);
    w.Form8 = new TForm8(&main);
    // The main window keeps the change-password form so that passwordForm can return it.
    main.Form7 = w.Form7;

    // The course window lends its data sets to the properties dialog and the committees.
    TDerTan *derTan = w.DerTan;
    derTan->YeniDers = w.YeniDers;
    derTan->Komi = w.Komi;
    derTan->Form6 = w.Form6;
    derTan->Form8 = w.Form8;
    // The properties dialog edits the course window's own data sets. It reads the new-course flag
    // through a pointer, so it sees the flag's current value at each show.
    w.YeniDers->bindTo(derTan->Ders.get(), derTan->Hav.get(), derTan->Kom.get(),
                       &derTan->YeniKayit);
    w.YeniDers->Komi = w.Komi;
    w.Komi->bindTo(derTan->Kom.get(), derTan->KomDet.get());

    TForm1 *m = &main;
    // This is called inside each opener, so a window always gets the session that is open when its
    // menu item is chosen.
    auto session = [m] { return m->Ses->Session(); };
    main.setOpener(QStringLiteral("Bol01"), [m, session, f = w.Form3] {
        f->Sc->setSecurity(m->Sec);
        f->setSession(session());
        f->exec();
    });
    main.setOpener(QStringLiteral("Drs01"), [m, session, derTan, d = w.YeniDers] {
        derTan->Sc->setSecurity(m->Sec);
        d->Sc->setSecurity(m->Sec);
        derTan->setSession(session());
        derTan->exec();
    });
    main.setOpener(QStringLiteral("DersKOPYALA1"), [m, session, f = w.Form2] {
        f->Sc->setSecurity(m->Sec);
        f->setSession(session());
        f->exec();
    });
    // Mode 0 is for exam dates and 1 for announced exams. The mode is set before the session and
    // exec, so the window opens in the chosen mode.
    auto sinav = [m, session, f = w.Form4](int mod) {
        f->Sc->setSecurity(m->Sec);
        f->SinavModu = mod;
        f->setSession(session());
        f->exec();
    };
    main.setOpener(QStringLiteral("SnavTarihleri1"), [sinav] { sinav(0); });
    main.setOpener(QStringLiteral("lanEdilenSnavlar1"), [sinav] { sinav(1); });
    main.setOpener(QStringLiteral("HarBilgileri1"), [m, session, f = w.Form5] {
        f->Sc->setSecurity(m->Sec);
        f->setSession(session());
        f->exec();
    });
    return w;
}

} // namespace zirud
