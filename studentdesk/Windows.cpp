/*
 * Builds the desk's windows once, after the main window exists, and wires the course record
 * window's buttons to the windows they open. Most windows take the main window as parent; the
 * document window takes the course record window. The returned struct holds the pointers for later
 * use.
 */
#include "Windows.h"

#include "Belge101.h"
#include "DataSet.h"
#include "Ders01.h"
#include "DersBelge.h"
#include "DersKayitForm.h"
#include "EkWindows.h"
#include "PrgSecurity.h"
#include "RecordWindows.h"
#include "SecClient.h"
#include "main.h"

namespace studentdesk {

Windows createWindows(TForm1 &main)
{
    Windows w;
    w.Ders = new TDers(&main);
    w.grade = registerGradeWindows(main);
    w.Belgeler = new TDersBelge(w.Ders);
    registerBelge1(main);
    w.ek = registerEkWindows(main, w.Ders);
    registerRecordWindows(main, w.Ders);

    TDers *ders = w.Ders;
    // The security object is handed over on every menu opening, right before the modal exec.
    main.setOpener(QStringLiteral("DersBilgileri"), [&main, ders] {
        ders->Sc->setSecurity(main.Sec);
        ders->exec();
    });
    TDersKayit *kayit = w.grade.DersKayit;
    ders->openDersKayit = [ders, kayit] { kayit->execFor(ders->session(), ders->Ogr.get()); };
    TDersBelge *belge = w.Belgeler;
    // Each print builds a fresh context from the record window's current state. The photo flag is
    // true only when the photo set is open and has a row.
    ders->printDocument = [ders, belge](const QString &button) {
        TDersBelge::Context c;
        c.session = ders->session();
        c.sec = ders->Sec();
        c.ogrno = ders->loadedOgrNo();
        c.onoText = ders->onoText();
        c.harfModu = ders->HarfModu;
        c.fotoVar = ders->Fot->isActive() && !ders->Fot->isEmpty();
        belge->print(button, c);
    };
    return w;
}

} // namespace studentdesk
