// Linked into every window test: the data layer's failures reach the dialogs seam, as in
// the programs, so a test's scripted dialogs see them.
#include "ErrorDialogs.h"

#include <QCoreApplication>

static void installErrorDialogs()
{
    data::showErrorsInDialogs();
}
Q_CONSTRUCTOR_FUNCTION(installErrorDialogs)
