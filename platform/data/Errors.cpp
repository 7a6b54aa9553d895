#include "Errors.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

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

// Failures met so far, reported or not.
quint64 &failureCount()
{
    static quint64 count = 0;
    return count;
}

// While a FailureWatch lives: whether it has let its one report through.
int &watchDepth()
{
    static int depth = 0;
    return depth;
}

bool &watchReported()
{
    static bool reported = false;
    return reported;
}

bool &connectionNoticeGiven()
{
    static bool given = false;
    return given;
}

// The action goes on until control is back in the event loop it started from: a message box
// shown meanwhile runs an event loop of its own.
void forgetNoticeAfterAction(int level)
{
    if (!QCoreApplication::instance())
        return;
    QTimer::singleShot(QThread::currentThread()->loopLevel() > level ? 20 : 0, [level] {
        if (QThread::currentThread()->loopLevel() > level)
            forgetNoticeAfterAction(level);
        else
            connectionNoticeGiven() = false;
    });
}
} // namespace

QString connectionLostText()
{
    return QStringLiteral("Veritabanı bağlantısı koptu. Lütfen yeniden bağlanınız.");
}

QString notConnectedText()
{
    return QStringLiteral("Veritabanına bağlı değilsiniz.");
}

void resetConnectionNotice()
{
    connectionNoticeGiven() = false;
}

void reportError(const QString &text)
{
    ++failureCount();
    if (quietDepth() != 0 || text.isEmpty())
        return;
    if (watchDepth() > 0) {
        if (watchReported())
            return;
        watchReported() = true;
    }
    if (text == connectionLostText() || text == notConnectedText()) {
        if (connectionNoticeGiven())
            return;
        connectionNoticeGiven() = true;
        forgetNoticeAfterAction(QThread::currentThread()->loopLevel());
    }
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

FailureWatch::FailureWatch()
    : m_start(failureCount())
    , m_outerReported(watchReported())
{
    ++watchDepth();
    watchReported() = false;
}

FailureWatch::~FailureWatch()
{
    --watchDepth();
    watchReported() = m_outerReported || (watchDepth() > 0 && watchReported());
}

bool FailureWatch::failed() const
{
    return failureCount() != m_start;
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
