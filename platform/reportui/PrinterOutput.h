#pragma once

#include <QString>

class QPrinter;

// Installs the print preview window and the printer (with or without the print dialog) as
// the report engine's default output.
namespace report {

struct PageModel;

void installPrinterOutput();

// The name a document is offered under as a file: its title with every character a file name
// cannot hold (here or on a Windows share: / \ : * ? " < > | and control characters) replaced
// by "-", without blanks or dots at its ends; "Belge" when nothing is left. No extension.
QString documentFileName(const QString &title);

// Paper without margins, duplex, and the document's name: the print dialog proposes a PDF file
// of that name in the current folder.
void preparePrinter(const PageModel &model, QPrinter &printer);

} // namespace report
