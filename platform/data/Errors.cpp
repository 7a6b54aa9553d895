/*
 * Turns server and client-library failures into sentences for the clerk, and sends every reported
 * failure through one process-wide reporter. Function-local statics hold the shared state: the
 * reporter, a running failure count, the nesting depths of QuietErrors and FailureWatch, and
 * whether the connection notice was given. reportError counts each call first, so
 * FailureWatch::failed sees quiet failures too. It then drops the text when errors are quieted,
 * when a watch already let one through, or when the connection notice was given in this user
 * action; a timer clears that notice once control is back in the action's event loop.
 */
#include "Errors.h"

#include "Session.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QDebug>
#include <QThread>
#include <QTimer>

namespace data {

namespace {
// Nesting count of live QuietErrors objects; any value above zero silences reportError.
int &quietDepth()
{
    static int depth = 0;
    return depth;
}

// An empty reporter makes reportError write the text to qWarning instead.
ErrorReporter &reporter()
{
    static ErrorReporter r;
    return r;
}

// Failures met so far, reported or not.
quint64 &failureCount()
{
    // Never reset: each watch compares it with its own starting value, so failed() is true after
    // any failure during the watch's lifetime.
    static quint64 count = 0;
    return count;
}

// While a FailureWatch lives: whether it has let its one report through.
int &watchDepth()
{
    // Number of live FailureWatch objects.
    static int depth = 0;
    return depth;
}

bool &watchReported()
{
    static bool reported = false;
    return reported;
}

// Once set, later connection texts are dropped until forgetNoticeAfterAction or
// resetConnectionNotice clears it.
bool &connectionNoticeGiven()
{
    static bool given = false;
    return given;
}

// The action goes on until control is back in the event loop it started from: a message box
// shown meanwhile runs an event loop of its own.
void forgetNoticeAfterAction(int level)
{
    // Without an application object no timer can run, so the flag stays set until
    // resetConnectionNotice.
    if (!QCoreApplication::instance())
        return;
    // Worked case: an action at loop level 1 shows a message box, so the level becomes 2. The
    // timer fires inside the box's loop, sees 2 > 1 and re-arms every 20 ms. Only when the box
    // closes and level 1 runs again is the flag cleared.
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

QString rowGoneText()
{
    return QStringLiteral("Kayıt başka bir kullanıcı tarafından silinmiş ya da değiştirilmiş.");
}

bool isConnectionLostState(const QString &sqlState)
{
    // Class 08 is the connection-exception class; the 57P0x codes are the server's shutdown and
    // cannot-connect-now states.
    return sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01")
        || sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

namespace {
// Written by one of our routines: raised by a RAISE statement (the innermost frame of the
// context), or not in the server's English at all.
bool ownText(const QString &serverText, const QString &primary)
{
    // Any non-ASCII character in the primary text counts as a routine's own text; an all-ASCII
    // primary is judged by its CONTEXT line instead.
    for (const QChar c : primary) {
        if (c.unicode() > 0x7f)
            return true;
    }
    // Only the text from the first "CONTEXT:" up to the next newline (or the end) is checked.
    const int at = serverText.indexOf(QLatin1String("CONTEXT:"));
    if (at < 0)
        return false;
    const int end = serverText.indexOf(QLatin1Char('\n'), at);
    return QStringView(serverText).mid(at, end < 0 ? -1 : end - at).trimmed().endsWith(
        QLatin1String(" at RAISE"));
}

QString captured(const QString &text, const char *pattern)
{
    // An empty result means no match; callers then use their general sentence.
    return QRegularExpression(QLatin1String(pattern)).match(text).captured(1);
}

QString withDetail(const QString &sentence, const QString &detail)
{
    return detail.isEmpty() ? sentence : sentence + QLatin1Char('\n') + detail;
}

// Signs in the client library's text of a logon that did not reach a server that answers.
bool unreachable(const QString &text)
{
    // Substrings matched case-insensitively anywhere in the text.
    static const char *const signs[] = { "Connection refused", "could not translate host name",
        "timeout expired", "No route to host", "Network is unreachable", "could not connect to server",
        "No such file or directory", "Connection timed out", "the database system is starting up",
        "the database system is shutting down", "the database system is in recovery mode",
        "server closed the connection unexpectedly" };
    for (const char *sign : signs) {
        if (text.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Signs of a server that answered and would not let this account in with any password.
bool loginRefused(const QString &text)
{
    // Unlike unreachable, these are matched case-sensitively.
    static const char *const signs[] = { "is not permitted to log in", "no pg_hba.conf entry",
        "pg_hba.conf rejects connection", "permission denied for database" };
    for (const char *sign : signs) {
        if (text.contains(QLatin1String(sign)))
            return true;
    }
    return false;
}
} // namespace

QString failedOperationText(const QString &serverText)
{
    return withDetail(QStringLiteral("Veritabanı işlemi yapılamadı."), serverText);
}

QString logonFailureText(const QString &driverText)
{
    // The client library's text keeps its own lines (the address tried, a hint); one line each.
    QStringList lines;
    // Blank lines are dropped, so a whitespace-only driver text gives an empty detail and the
    // sentence stands alone.
    for (const QString &line : driverText.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    const QString detail = lines.join(QLatin1Char('\n'));
    // The first matching check decides, so a text with signs of several kinds gets the
    // wrong-password sentence before the others.
    if (Session::isWrongPassword(driverText))
        return withDetail(QStringLiteral("Kullanıcı adı ya da şifre yanlış."), detail);
    if (loginRefused(driverText))
        return withDetail(QStringLiteral("Bu hesapla oturum açılamaz: hesap kilitli ya da oturum "
                                         "açma izni yok."),
                          detail);
    if (unreachable(driverText))
        return withDetail(QStringLiteral("Veritabanı sunucusuna ulaşılamadı."), detail);
    return withDetail(QStringLiteral("Veritabanına bağlanılamadı."), detail);
}

QString refusalText(const QString &sqlState, const QString &serverText)
{
    const QString primary = Session::primaryMessage(serverText);
    // A lost connection wins even over a routine's own text, so reportError can recognise
    // connectionLostText and say it once.
    if (isConnectionLostState(sqlState))
        return connectionLostText();
    // An own text with an empty primary falls through to the SQLSTATE cases.
    if (ownText(serverText, primary) && !primary.isEmpty())
        return primary;
    if (sqlState == QLatin1String("22001")) {
        // For example, "value too long for type character varying(20)" captures 20.
        const QString n = captured(primary, "character(?: varying)?\\((\\d+)\\)");
        return n.isEmpty() ? QStringLiteral("Girilen metin bu alan için çok uzun.")
                           : QStringLiteral("Girilen metin çok uzun: bu alan en çok %1 karakter alır.").arg(n);
    }
    if (sqlState == QLatin1String("23502")) {
        // The column name is shown in upper case; with no quoted name the general sentence is
        // used.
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
    if (sqlState == QLatin1String("40001"))
        return QStringLiteral("Kayıt bu arada başka bir kullanıcı tarafından değiştirildi; işlemi yeniden deneyin.");
    // Only the primary text follows, without the detail and context lines.
    return failedOperationText(primary);
}

void resetConnectionNotice()
{
    connectionNoticeGiven() = false;
}

void reportError(const QString &text)
{
    // Counted before every early return, so quiet and empty reports still make a watch's failed()
    // true.
    ++failureCount();
    if (quietDepth() != 0 || text.isEmpty())
        return;
    // Inside a watch, the first text to get this far marks it reported, and every later text is
    // dropped.
    if (watchDepth() > 0) {
        if (watchReported())
            return;
        watchReported() = true;
    }
    // Matched by exact text, so only the two connection sentences are limited to one per action.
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
    // Returning the old reporter lets scopes such as ErrorCapture restore it in reverse order.
    ErrorReporter previous = std::move(reporter());
    reporter() = std::move(r);
    return previous;
}

// Starts unreported, so an inner watch lets its own first failure through even when the outer one
// already reported.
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
    // For example: the outer watch is unreported and an inner watch reports. When the inner one
    // ends, the outer stays marked reported and drops its own failures.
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

// The lambda holds this, so copying is deleted, and the destructor puts the previous reporter back
// before texts goes away.
ErrorCapture::ErrorCapture()
    : m_previous(setErrorReporter([this](const QString &text) { texts.append(text); }))
{
}

ErrorCapture::~ErrorCapture()
{
    setErrorReporter(std::move(m_previous));
}

} // namespace data
