#pragma once

namespace data {
class DataSet;
}

// The departments the rights tables list for the user (belvokogr.kullanicifak), with their
// faculty's columns, by faculty and department number: the department picker of the list,
// message and advisor windows.
namespace shell {

class TPrgSecurity;

// Sets `bol` up as that list: its text, read only, the grid headings "Fak", "Böl", "Bölüm ADI".
void kullaniciBolumleriKur(data::DataSet &bol);
// Reads the list afresh for the user of the rights component (user 0 without one).
bool kullaniciBolumleriAc(data::DataSet &bol, const TPrgSecurity *sec);

} // namespace shell
