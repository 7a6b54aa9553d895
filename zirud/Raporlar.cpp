#include "Raporlar.h"

namespace zirud {

const char *const DersListeSablonu = "DersListe.Rtm";
const char *const DersListeYerlesik = "dersliste.xml";
const char *const SinavCizelgesiSablonu = "sinavcizelgesi.rtm";
const char *const SinavCizelgesiYerlesik = "sinavcizelgesi.xml";

} // namespace zirud
