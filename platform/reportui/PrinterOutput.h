#pragma once

// Installs the print preview window and the printer (with or without the print dialog) as
// the report engine's default output.
namespace report {

void installPrinterOutput();

} // namespace report
