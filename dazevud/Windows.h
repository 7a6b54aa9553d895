#pragma once

namespace dazevud {

class TForm1;

// Creates Dazevud's windows once, in the program's order after the main window (TDipBil,
// TForm2, TDpYz, TForm3, TOnurYAz), and hands them the main window's type, year and user.
void createWindows(TForm1 &main);

} // namespace dazevud
