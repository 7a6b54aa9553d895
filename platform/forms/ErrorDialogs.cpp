/*
 * Hands every error text the data layer reports to the dialogs' error box.
 */
#include "ErrorDialogs.h"

#include "Dialogs.h"
#include "Errors.h"

namespace data {

void showErrorsInDialogs()
{
    setErrorReporter([](const QString &text) { ui::dialogs().error(text); });
}

} // namespace data
