/*
 * Builds the student record windows once and wires them to the main window and the course record
 * window. registerRecordWindows parents each window so that Qt deletes it with its owner, links
 * the registration window to its four pick lists and the master record to Form9, then installs
 * menu openers and course-window callbacks that capture raw window pointers. The two open
 * functions hand over security and session before any query runs.
 */
#include "RecordWindows.h"

#include "DataSet.h"
#include "Ders01.h"
#include "IlIlce01.h"
#include "Lise01.h"
#include "LiseKol01.h"
#include "OSYMkayit01.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "Ulke01.h"
#include "Unit9.h"
#include "main.h"
#include "ogrbul01.h"
#include "ui_yenkay02.h"
#include "yenkay02.h"

namespace studentdesk {

namespace {

// A window lives under the window it is used beside, so that a modal owner does not block it.
void moveUnder(QWidget *window, QWidget *owner)
{
    // Reparenting is skipped when it is already in place, since setParent hides the widget. The
    // current window flags are passed so the window stays top-level instead of becoming a child.
    if (window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
}

} // namespace

void openMasterRecordFromMenu(TForm1 &main, Tform2 *form2, bool show)
{
    moveUnder(form2, &main);
    form2->Sc->setSecurity(main.Sec);
    data::Session *ses = main.Ses->Session();
    form2->ogr->setSession(ses);
    form2->HazirlikBilgileri->setSession(ses);
    // Closed first so that the new ogr1 and usern values take effect when the query opens again.
    form2->ogr->close();
    form2->ogr->setVariable(QStringLiteral("ogr1"), form2->edit1Text());
    form2->ogr->setVariable(QStringLiteral("usern"), main.Sec->UserNo());
    form2->ogr->open();
    form2->setModal(true);
    if (show)
        form2->exec();
}

void openMasterRecordFromDers(TDers *ders, Tform2 *form2)
{
    const QString ogrno = ders->loadedOgrNo();
    form2->setEdit1Text(ogrno);
    form2->Sc->setSecurity(ders->Sec());
    moveUnder(form2, ders);
    form2->setModal(false);
    form2->showNormal();
    form2->raise();
    form2->activateWindow();
    // Without a linked Form9, the rejection list is skipped.
    if (form2->Form9) {
        form2->Form9->setSession(ders->session());
        form2->Form9->refreshFor(ogrno);
    }
    // Edit1 was filled above, so the Enter handler loads that student.
    form2->Edit1KeyPress();
}

RecordWindows registerRecordWindows(TForm1 &main, TDers *ders)
{
    RecordWindows w;
    w.Form2 = new Tform2(&main);
    w.Form2->setObjectName(QStringLiteral("form2"));
    w.Form9 = new TForm9(w.Form2);
    w.Form9->keepClearOf(w.Form2->form()->Panel1);
    w.Form2->Form9 = w.Form9;
    w.OgrBL = new TOgrBL(ders);
    w.YenKay = new TYenKay(&main);
    w.Ulke = new TUlke(w.YenKay);
    w.Ililce = new Tililce(w.YenKay);
    w.LsBl = new TLsBl(w.YenKay);
    w.LsKL = new TLsKL(w.YenKay);
    w.YenKay->Ulke = w.Ulke;
    w.YenKay->Ililce = w.Ililce;
    w.YenKay->LsBl = w.LsBl;
    w.YenKay->LsKL = w.LsKL;

    Tform2 *form2 = w.Form2;
    TYenKay *yenKay = w.YenKay;
    TOgrBL *bul = w.OgrBL;
    TForm1 *owner = &main;
    main.setOpener(QStringLiteral("OgrenciBilgileri"),
                   [owner, form2] { openMasterRecordFromMenu(*owner, form2); });
    main.setOpener(QStringLiteral("OsymKayitlari"), [owner, yenKay] {
        yenKay->Sc->setSecurity(owner->Sec);
        yenKay->exec();
    });
    bul->setOnoText = [ders](const QString &ogrno) { ders->setOnoText(ogrno); };
    ders->openSearch = [ders, bul] {
        bul->setSession(ders->session());
        return bul->exec() == QDialog::Accepted;
    };
    ders->openMasterRecord = [ders, form2] { openMasterRecordFromDers(ders, form2); };
    return w;
}

} // namespace studentdesk
