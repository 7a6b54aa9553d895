/*
 * A spin box for 0 to 9999.999 with three decimals, whose shown text comes from the report number
 * format.
 */
#include "OndalikKutu.h"

#include "Format.h"

namespace dazevud {

OndalikKutu::OndalikKutu(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(3);
    setRange(0, 9999.999);
    setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    setGroupSeparatorShown(true);
}

QString OndalikKutu::textFromValue(double value) const
{
    return report::formatNumber(value, QStringLiteral(",0.###"));
}

} // namespace dazevud
