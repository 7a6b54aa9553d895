/*
 * Builds the student's secondary windows as children of one parent widget and wires them to each
 * other and to the course record window. createEkWindows only creates the windows and links them
 * together. attachEkWindows stores callbacks on the TDers instance; each opens its window for the
 * student loaded when the button is clicked. registerEkWindows runs both steps and adds menu
 * openers for the two relative-evaluation windows.
 */
#include "EkWindows.h"

#include "BDS01.h"
#include "BDS02.h"
#include "DataSet.h"
#include "Ders01.h"
#include "Diploma01.h"
#include "Harc01.h"
#include "Karar01.h"
#include "Odeme01.h"
#include "SecClient.h"
#include "Unit10.h"
#include "Unit5.h"
#include "Unit6.h"
#include "main.h"

namespace studentdesk {

EkWindows createEkWindows(QWidget *parent)
{
    EkWindows w;
    w.HrcF = new THrcF(parent);
    w.Odm = new TOdm(parent);
    w.Karar = new TKarar(parent);
    w.Form10 = new TForm10(parent);
    w.Form5 = new TForm5(parent);
    w.Form6 = new TForm6(parent);
    w.DipL = new TDipL(parent);
    w.Bds = new TBds(parent);
    w.Bdsders = new TBdsders(parent);
    // The payment window works on the fee window's charges set, and the decision window reaches
    // TForm10 through this pointer.
    w.HrcF->Odm = w.Odm;
    w.Odm->setDataSet(w.HrcF->HrcTah.get());
    w.Karar->Form10 = w.Form10;
    return w;
}

void attachEkWindows(const EkWindows &w, TDers *ders)
{
    THrcF *hrcf = w.HrcF;
    TKarar *karar = w.Karar;
    TForm5 *form5 = w.Form5;
    TForm6 *form6 = w.Form6;
    // TForm6 calls this after its changes, so the course record window's shown list is reread when
    // there is one.
    form6->refreshRegistrations = [ders] {
        if (data::DataSet *list = ders->shownList())
            list->refresh();
    };
    TDipL *dipl = w.DipL;
    // The diploma window binds once to TDers's own student and diploma rows, so it edits the same
    // records the course window has loaded.
    dipl->bindTo(ders->Ogr.get(), ders->diploma.get());

    // Every window acts on the student the course record window has loaded.
    ders->openFees = [ders, hrcf] { hrcf->execFor(ders->session(), ders->Sec(), ders->loadedOgrNo()); };
    ders->openKarar = [ders, karar] { karar->execFor(ders->session(), ders->Sec(), ders->loadedOgrNo()); };
    ders->openFreezes = [ders, form5] { form5->execFor(ders->session(), ders->Sec(), ders->loadedOgrNo()); };
    // Summer-school courses also need the student's faculty and department, which are read from
    // the student row at click time.
    ders->openSummerSchool = [ders, form6] {
        form6->execFor(ders->session(), ders->loadedOgrNo(), ders->Ogr->field(QStringLiteral("FAKULTESI")),
                       ders->Ogr->field(QStringLiteral("BOLUMU")));
    };
    ders->openDiploma = [dipl](bool secondUniversity, bool showUniversities) {
        dipl->execFor(secondUniversity, showUniversities);
    };
}

EkWindows registerEkWindows(TForm1 &main, TDers *ders)
{
    EkWindows w = createEkWindows(&main);
    attachEkWindows(w, ders);
    TBds *bds = w.Bds;
    // main is captured by reference, and main.Sec is handed to the window's rights component on
    // every open, not only once at start-up.
    main.setOpener(QStringLiteral("OgrenciBagil"), [&main, bds] {
        bds->Sc->setSecurity(main.Sec);
        bds->exec();
    });
    TBdsders *bdsders = w.Bdsders;
    main.setOpener(QStringLiteral("DersBagil"), [&main, bdsders] {
        bdsders->Sc->setSecurity(main.Sec);
        bdsders->exec();
    });
    return w;
}

} // namespace studentdesk
