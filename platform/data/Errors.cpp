#include "Errors.h"

#include "Dialogs.h"

namespace data {

namespace {
int &quietDepth()
{
    static int depth = 0;
    return depth;
}
} // namespace

void reportError(const QString &text)
{
    if (quietDepth() == 0 && !text.isEmpty())
        ui::dialogs().error(text);
}

QuietErrors::QuietErrors()
{
    ++quietDepth();
}

QuietErrors::~QuietErrors()
{
    --quietDepth();
}

} // namespace data
