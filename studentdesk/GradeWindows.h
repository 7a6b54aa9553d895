#pragma once

namespace studentdesk {

class TDersKayit;
class TForm1;
class TForm3;
class TForm4;

// The course registration, special-exam grade entry and advisor assignment windows, created
// once as children of the main window.
struct GradeWindows
{
    TDersKayit *DersKayit = nullptr; // opened by the course record window's "Ders Ekle"
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
};

// Creates the windows and attaches TForm4 (types 1-5) and TForm3 to their menu items: each
// handler hands over the main window's rights component, sets the type and shows the window
// modally.
GradeWindows registerGradeWindows(TForm1 &main);

} // namespace studentdesk
