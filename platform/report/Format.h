#pragma once

#include <QString>
#include <QVariant>

// How values print on documents: Turkish decimal comma and dot grouping, dd.MM.yyyy dates.
namespace report {

// Number formats as the office's layouts write them: '0' a digit always printed, '#' a digit
// printed when significant, '.' the decimal point, ',' anywhere asks for thousands grouping
// ("#,##0.00", "###.,0", "##0.000"); other characters and quoted texts print as they stand;
// up to three sections "positive;negative;zero". Halves round away from zero.
QString formatNumber(double value, const QString &format);

// A field's value as text: numbers through `format` (or the shortest Turkish form), dates
// and times through `format` as a Qt date format (default "dd.MM.yyyy", "dd.MM.yyyy HH:mm").
QString formatValue(const QVariant &value, const QString &format);

} // namespace report
