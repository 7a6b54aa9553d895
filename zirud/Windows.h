#pragma once

namespace zirud {

class TDerTan;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TKomi;
class TYeniDers;

// Zirud's windows, created once at start-up after the main window in the program's order and
// attached to its menu.
struct Windows
{
    TDerTan *DerTan = nullptr;
    TKomi *Komi = nullptr;
    TYeniDers *YeniDers = nullptr;
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    TForm5 *Form5 = nullptr;
    TForm6 *Form6 = nullptr;
    TForm7 *Form7 = nullptr;
    TForm8 *Form8 = nullptr;
};

Windows createWindows(TForm1 &main);

} // namespace zirud
