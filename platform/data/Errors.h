#pragma once

#include <QString>

// How the data layer reports a failure no caller handled: through the dialogs seam, as the
// data-access layer's message. A QuietErrors scope lets a caller handle errors itself.
namespace data {

void reportError(const QString &text);

class QuietErrors
{
public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors &) = delete;
    QuietErrors &operator=(const QuietErrors &) = delete;
};

} // namespace data
