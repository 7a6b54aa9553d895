#pragma once

namespace studentdesk {

class TDers;
class TForm1;
class TForm9;
class TLsBl;
class TLsKL;
class TOgrBL;
class TUlke;
class TYenKay;
class Tform2;
class Tililce;

// The student master record, the placed-student registration with its pick lists, the student
// search and the rejection list: created once after the main window, attached to the menu items
// "Öğrenci Bilgileri" and "Ösym Kayıtları" and to the course record window's search and
// "Öğrenci Bilgisi" buttons.
struct RecordWindows
{
    Tform2 *Form2 = nullptr;
    TForm9 *Form9 = nullptr;
    TOgrBL *OgrBL = nullptr;
    TYenKay *YenKay = nullptr;
    TUlke *Ulke = nullptr;
    Tililce *Ililce = nullptr;
    TLsBl *LsBl = nullptr;
    TLsKL *LsKL = nullptr;
};

RecordWindows registerRecordWindows(TForm1 &main, TDers *ders);

// What "Öğrenci Bilgileri" does: hands over the rights, opens the student row for the number
// left in Edit1 and shows the window modally (show = false leaves the showing to the caller).
void openMasterRecordFromMenu(TForm1 &main, Tform2 *form2, bool show = true);
// What the course record window's "Öğrenci Bilgisi" does: the loaded student in Edit1, the
// window beside the course record window (not modal), the rejection list, then the Enter load.
void openMasterRecordFromDers(TDers *ders, Tform2 *form2);

} // namespace studentdesk
