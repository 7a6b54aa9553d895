#include "Errors.h"

#include "Session.h"

#include <QCoreApplication>
#include <QRegularExpression>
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

QString recordInUseText()
{
    return QStringLiteral("Bu kayıt başka bir kullanıcı tarafından düzenleniyor.");
}

bool isConnectionLostState(const QString &sqlState)
{
    return sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01")
        || sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

namespace {
// Written by one of our routines: raised by a RAISE statement (the innermost frame of the
// context), or not in the server's English at all.
bool ownText(const QString &serverText, const QString &primary)
{
    for (const QChar c : primary) {
        if (c.unicode() > 0x7f)
            return true;
    }
    const int at = serverText.indexOf(QLatin1String("CONTEXT:"));
    if (at < 0)
        return false;
    const int end = serverText.indexOf(QLatin1Char('\n'), at);
    return QStringView(serverText).mid(at, end < 0 ? -1 : end - at).trimmed().endsWith(
        QLatin1String(" at RAISE"));
}

QString captured(const QString &text, const char *pattern)
{
    return QRegularExpression(QLatin1String(pattern)).match(text).captured(1);
}
} // namespace

QString refusalText(const QString &sqlState, const QString &serverText)
{
    const QString primary = Session::primaryMessage(serverText);
    if (isConnectionLostState(sqlState))
        return connectionLostText();
    if (ownText(serverText, primary))
        return primary;
    if (sqlState == QLatin1String("22001")) {
        const QString n = captured(primary, "character(?: varying)?\\((\\d+)\\)");
        return n.isEmpty() ? QStringLiteral("Girilen metin bu alan için çok uzun.")
                           : QStringLiteral("Girilen metin çok uzun: bu alan en çok %1 karakter alır.").arg(n);
    }
    if (sqlState == QLatin1String("23502")) {
        const QString column = captured(primary, "column \"([^\"]+)\"");
        return column.isEmpty() ? QStringLiteral("Zorunlu alanlardan biri boş bırakılmış.")
                                : QStringLiteral("'%1' alanı boş bırakılamaz.").arg(column.toUpper());
    }
    if (sqlState == QLatin1String("23505"))
        return QStringLiteral("Bu bilgilerle bir kayıt zaten var.");
    if (sqlState == QLatin1String("42501"))
        return QStringLiteral("Bu işlem için yetkiniz yok.");
    if (sqlState == QLatin1String("55P03"))
        return recordInUseText();
    if (sqlState == QLatin1String("40P01"))
        return QStringLiteral("İşlem başka bir kullanıcının işlemiyle çakıştı. Lütfen yeniden deneyiniz.");
    return primary;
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
