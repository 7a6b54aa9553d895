#include "Errors.h"

#include <QDebug>

namespace data {

namespace {
int &quietDepth()
{
    static int depth = 0;
    return depth;
}

ErrorReporter &reporter()
{
    static ErrorReporter r;
    return r;
}
} // namespace

void reportError(const QString &text)
{
    if (quietDepth() != 0 || text.isEmpty())
        return;
    if (const ErrorReporter &r = reporter())
        r(text);
    else
        qWarning().noquote() << text;
}

ErrorReporter setErrorReporter(ErrorReporter r)
{
    ErrorReporter previous = std::move(reporter());
    reporter() = std::move(r);
    return previous;
}

QuietErrors::QuietErrors()
{
    ++quietDepth();
}

QuietErrors::~QuietErrors()
{
    --quietDepth();
}

ErrorCapture::ErrorCapture()
    : m_previous(setErrorReporter([this](const QString &text) { texts.append(text); }))
{
}

ErrorCapture::~ErrorCapture()
{
    setErrorReporter(std::move(m_previous));
}

} // namespace data
