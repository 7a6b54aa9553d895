#pragma once

#include "EkWindows.h"
#include "GradeWindows.h"

namespace studentdesk {

class TDers;
class TDersBelge;
class TForm1;

// StudentDesk's windows, created once at start-up after the main window and attached to its
// menu; the course record window's buttons are wired to the windows they open.
struct Windows
{
    TDers *Ders = nullptr;
    TDersBelge *Belgeler = nullptr;
    GradeWindows grade;
    EkWindows ek;
};

Windows createWindows(TForm1 &main);

} // namespace studentdesk
