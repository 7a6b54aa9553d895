/*
 * Creates Dazevud's secondary windows as children of the main window and stores them in its
 * members and in each other's.
 */
#include "Windows.h"

#include "DipBil01.h"
#include "DpYz01.h"
#include "PrgSecurity.h"
#include "Unit3.h"
#include "Unit4.h"
#include "imza01.h"
#include "main.h"

namespace dazevud {

void createWindows(TForm1 &main)
{
    auto *dipBil = new TDipBil(&main);
    auto *form2 = new TForm2(&main);
    auto *dpYz = new TDpYz(&main);
    auto *form3 = new TForm3(&main);
    auto *onurYaz = new TOnurYAz(&main);
    main.DipBil = dipBil;
    main.DpYz = dpYz;
    main.Form3 = form3;
    main.OnurYAz = onurYaz;
    dipBil->Form2 = form2;

    TForm1 *m = &main;
    // The lambdas capture the main window's pointer, so each call reads the current type, year or
    // user number rather than a value fixed at creation.
    dipBil->anaTip = [m] { return m->tipIndex(); };
    dpYz->anaTip = [m] { return m->tipIndex(); };
    dpYz->anaYil = [m] { return m->yil(); };
    dpYz->kullaniciNo = [m] { return m->Sec->UserNo(); };
}

} // namespace dazevud
