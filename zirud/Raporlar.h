#pragma once

// What Zirud's two documents share: the header fields come from the row chosen in a picker
// (report::CurrentRowPipeline), the layouts from these files.
namespace zirud {

// Built-in layouts and the template files the build installs from them.
extern const char *const DersListeSablonu;     // "DersListe.Rtm"
extern const char *const DersListeYerlesik;    // built-in course list
extern const char *const SinavCizelgesiSablonu; // "sinavcizelgesi.rtm"
extern const char *const SinavCizelgesiYerlesik;

} // namespace zirud
