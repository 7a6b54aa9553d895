#pragma once

class QWidget;

namespace studentdesk {

class TBds;
class TBdsders;
class TDers;
class TDipL;
class TForm1;
class TForm10;
class TForm5;
class TForm6;
class THrcF;
class TKarar;
class TOdm;

// The student's other windows (fees and charges, board decisions and their files, freezes,
// summer-school courses, the diploma form) and the two relative-evaluation windows, created
// once at start-up: the first are opened by the course record window's buttons, the last two
// by the menu items "Öğrenci Bağıl Değerlendirme" and "Ders Bağıl Değerlendirme".
struct EkWindows
{
    THrcF *HrcF = nullptr;
    TOdm *Odm = nullptr;
    TKarar *Karar = nullptr;
    TForm10 *Form10 = nullptr;
    TForm5 *Form5 = nullptr;
    TForm6 *Form6 = nullptr;
    TDipL *DipL = nullptr;
    TBds *Bds = nullptr;
    TBdsders *Bdsders = nullptr;
};

EkWindows registerEkWindows(TForm1 &main, TDers *ders);

// The two halves of it: the windows, and the course record window's buttons wired to them.
EkWindows createEkWindows(QWidget *parent);
void attachEkWindows(const EkWindows &w, TDers *ders);

} // namespace studentdesk
