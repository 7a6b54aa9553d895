#pragma once

#include <QString>

// Dazevud's rules that the windows follow, kept apart so that they can be tested with tables.
namespace dazevud {

// Document type: the index of the main window's type box (-1 while it shows "Seçiniz").
enum BelgeTipi { TipSecilmedi = -1, TipDiploma = 0, TipYandal = 1, TipOnur = 2 };

// "Onur Belgesi Yazdır" after a logon or log-off: only with the honour type chosen, and never
// for a user of rights group 5.
bool onurBelgesiMenusuAcik(int tip, int kullaniciGurupNo);

// The batch's paper check, counted after each printed diploma: true when the clerk is to be
// asked to check the paper (after Aralik + 1 sheets, then again after as many); never with 0.
bool kagitKontrolu(int &sayac, int aralik);

// The honour batch's paper state (0 at the start of a batch): the message to show before the
// next certificate of the kind ONUR_YONUR (1 honour, 2 high honour), empty when none.
QString onurKagidi(int &durum, int onurYonur);

} // namespace dazevud
