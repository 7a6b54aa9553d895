/*
 * Sends one SOAP request per call and turns the answer into a result element or a classified
 * Failure. Each call builds the request and adds the cached TLS configuration when extra CAs are
 * set. It posts through the manager and spins a local event loop until the reply finishes or the
 * timer aborts it. Meanwhile the body is collected in size-checked pieces. The failure is then
 * chosen in a fixed order: size, timeout, certificate, unreachable, HTTP status; otherwise
 * readResponse parses the body. The two CA setters share m_tls with call by clearing m_tlsReady,
 * so the next HTTPS call rebuilds the configuration.
 */
#include "Client.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace soap {

namespace {

// The network layer's failures in the clerk's words; its own texts are English.
QString networkReason(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("sunucu bağlantıyı reddetti");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("sunucu bağlantıyı kapattı");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("sunucu adı bulunamadı");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("bağlantı zaman aşımına uğradı");
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("bağlantı kesildi");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("güvenli bağlantı kurulamadı");
    // These three session and background errors all mean the machine has no usable network, so
    // they share one text.
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QStringLiteral("ağ bağlantısı yok");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("sunucu çok fazla yönlendirme yaptı");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("sunucu güvenli olmayan bir adrese yönlendirdi");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("vekil sunucuya bağlanılamadı");
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("vekil sunucu kimlik doğrulaması istiyor");
    case QNetworkReply::ProtocolUnknownError:
        return QStringLiteral("adresin protokolü desteklenmiyor");
    // NoError yields an empty reason; any code not listed falls to the generic default text.
    case QNetworkReply::NoError:
        return QString();
    default:
        return QStringLiteral("ağ hatası");
    }
}

QString certificateReason(QSslError::SslError error)
{
    switch (error) {
    // Every failure to build a chain to a known issuer, self-signed ones included, is shown to the
    // clerk as a single reason.
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
        return QStringLiteral("sertifikayı veren kuruluş tanınmıyor");
    case QSslError::CertificateNotYetValid:
        return QStringLiteral("sertifika henüz geçerli değil");
    case QSslError::CertificateExpired:
        return QStringLiteral("sertifikanın süresi dolmuş");
    case QSslError::HostNameMismatch:
        return QStringLiteral("sertifika bu sunucunun adına verilmemiş");
    case QSslError::CertificateRevoked:
        return QStringLiteral("sertifika iptal edilmiş");
    case QSslError::NoPeerCertificate:
        return QStringLiteral("sunucu sertifika göndermedi");
    case QSslError::CertificateUntrusted:
    case QSslError::CertificateRejected:
    case QSslError::CertificateBlacklisted:
        return QStringLiteral("sertifikaya güvenilmiyor");
    default:
        return QStringLiteral("sertifika geçersiz");
    }
}

// Joins distinct reasons in first-seen order. For example, SelfSignedCertificate plus
// UnableToGetIssuerCertificate map to one text, which appears once. An empty list gives an empty
// string.
QString certificateReasons(const QList<QSslError> &errors)
{
    QStringList reasons;
    for (const QSslError &e : errors) {
        const QString r = certificateReason(e.error());
        if (!reasons.contains(r))
            reasons.append(r);
    }
    return reasons.join(QStringLiteral(", "));
}

} // namespace

Client::Client(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager)
{
    // An own manager is made a child of the client and is deleted with it; a shared one is not
    // owned.
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
}

Client::~Client() = default;

void Client::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_extraCas = certificates;
    // Forces the next HTTPS call to rebuild m_tls from the system CAs plus this new list.
    m_tlsReady = false;
}

bool Client::addCaCertificatesFromFile(const QString &path, QString *error)
{
    QFile f(path);
    // The message tells a missing file apart from one that exists but cannot be opened.
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.exists() ? QStringLiteral("'%1' okunamadı").arg(path)
                                : QStringLiteral("'%1' bulunamadı").arg(path);
        return false;
    }
    const QList<QSslCertificate> certs = QSslCertificate::fromData(f.readAll(), QSsl::Pem);
    // A file with no PEM blocks leaves m_extraCas untouched.
    if (certs.isEmpty()) {
        if (error)
            *error = QStringLiteral("'%1' bir PEM sertifikası içermiyor").arg(path);
        return false;
    }
    // Certificates are appended, not replaced, so repeated files accumulate, duplicates included.
    m_extraCas += certs;
    m_tlsReady = false;
    return true;
}

bool Client::call(const QUrl &endpoint, const QString &soapAction, const QString &ns,
                  const QString &operation, const std::vector<Element> &arguments,
                  Element *result, Failure *failure)
{
    *failure = Failure();
    QNetworkRequest req(endpoint);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    // The action is sent quoted, e.g. urn:Get becomes "urn:Get".
    req.setRawHeader(QByteArrayLiteral("SOAPAction"), '"' + soapAction.toUtf8() + '"');
    req.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    // Plain HTTP, or HTTPS without extra CAs, leaves the request on the manager's default TLS
    // configuration.
    if (endpoint.scheme() == QLatin1String("https") && !m_extraCas.isEmpty()) {
        if (!m_tlsReady) {
            m_tls = QSslConfiguration::defaultConfiguration();
            m_tls.setCaCertificates(m_tls.caCertificates() + m_extraCas);
            m_tlsReady = true;
        }
        req.setSslConfiguration(m_tls);
    }

    QNetworkReply *reply = m_manager->post(req, requestEnvelope(ns, operation, arguments));
    // The network layer reads ahead of us only this much: unbounded, it would take in a fast
    // server's stream far past the limit before the check below saw it. Set once the reply has
    // started: a size set before that never reaches the network thread.
    QMetaObject::invokeMethod(
        reply, [reply, size = qBound(qint64(1), m_maxAnswer + 1, readAhead)] {
            // The bound keeps room for one byte past the limit, so take can see the overflow. A
            // 1000-byte limit gives 1001; the 32 MiB default is capped at 256 KiB; a limit of zero
            // or below gives 1.
            reply->setReadBufferSize(size);
        },
        Qt::QueuedConnection);
    // Captured by reference; this is valid only until the disconnect below.
    QList<QSslError> sslErrors;
    connect(reply, &QNetworkReply::sslErrors, reply,
            [&sslErrors](const QList<QSslError> &errors) { sslErrors += errors; });

    // The answer is taken as it arrives and never held beyond the limit: a stated length over
    // it ends the call before any of the body is read, a longer stream as soon as it passes.
    // It is kept in the pieces it came in and joined once whole: one buffer grown to the limit
    // and dropped leaves the heap holding about twice that.
    QByteArrayList pieces;
    qint64 taken = 0;
    bool tooLarge = false;
    // Dropping the pieces frees what was already taken. The abort makes the reply finish, which
    // ends the wait loop.
    auto refuse = [&] {
        tooLarge = true;
        pieces.clear();
        reply->abort();
    };
    auto take = [&] {
        // After a refusal or an abort nothing more is read.
        if (tooLarge || !reply->isOpen())
            return;
        const qint64 available = reply->bytesAvailable();
        // With a 1000-byte limit, 900 taken and 200 available, 1100 exceeds the limit and the call
        // is refused. Reaching exactly 1000 is accepted.
        if (taken + available > m_maxAnswer) {
            refuse();
        } else if (available > 0) {
            pieces.append(reply->read(available));
            taken += pieces.constLast().size();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        bool ok = false;
        // Without a Content-Length header (e.g. a chunked answer), ok stays false and only the
        // streaming check in take applies.
        const qint64 stated = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && stated > m_maxAnswer && !tooLarge)
            refuse();
    });
    connect(reply, &QNetworkReply::readyRead, reply, take);

    // Waits on the reply's own signal; a timer ends the wait. User input is held back so that
    // no window reacts while the answer is outstanding.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    // A reply that already finished would never emit finished again, so the loop would wait for
    // the timer.
    if (!reply->isFinished()) {
        // The timeout limits the whole call, not just idle time.
        timer.start(m_timeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    timer.stop();
    // Collects bytes that arrived after the last readyRead was handled.
    take();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString errorText = reply->errorString();
    reply->disconnect(reply); // the handlers above hold this call's locals
    // The reply outlives this function until the event loop deletes it.
    reply->deleteLater();

    // A size refusal and a timeout both abort the reply, which then reports a cancel error. They
    // are therefore checked before anything that reads the error.
    if (tooLarge) {
        failure->kind = Failure::TooLarge;
        failure->sizeLimit = m_maxAnswer;
        failure->detail = QStringLiteral("%1 bytes").arg(m_maxAnswer);
        return false;
    }
    if (timedOut) {
        failure->kind = Failure::Timeout;
        failure->detail = QStringLiteral("%1 ms").arg(m_timeout);
        return false;
    }
    // Reasons come from the reported certificate errors when there are any, else from the
    // handshake error itself.
    if (!sslErrors.isEmpty() || error == QNetworkReply::SslHandshakeFailedError) {
        failure->kind = Failure::Certificate;
        failure->detail = sslErrors.isEmpty() ? errorText : sslErrors.constFirst().errorString();
        failure->reason = sslErrors.isEmpty() ? networkReason(error)
                                              : certificateReasons(sslErrors);
        return false;
    }
    // No HTTP status means no response arrived at all, so the failure is at the connection level.
    if (!status.isValid()) {
        failure->kind = Failure::Unreachable;
        failure->detail = errorText;
        failure->reason = networkReason(error);
        return false;
    }
    const int code = status.toInt();
    const bool statusOk = code >= 200 && code < 300;
    const QByteArray body = pieces.join();
    pieces.clear();
    // Success needs both a parsed result and a 2xx status; a parseable body under 404 still fails.
    if (readResponse(body, ns, operation, result, failure) && statusOk)
        return true;
    // A Fault travels with status 500; anything else under an error status is the status's
    // failure.
    if (!statusOk && failure->kind != Failure::Fault) {
        *failure = Failure();
        // The failure is reset, so parse details from a non-SOAP body (e.g. an HTML page with 503)
        // give way to the status.
        failure->kind = Failure::HttpStatus;
        failure->httpStatus = code;
        failure->detail = errorText;
    }
    return false;
}

Element Client::call(const QUrl &endpoint, const QString &soapAction, const QString &ns,
                     const QString &operation, const std::vector<Element> &arguments)
{
    Element result;
    Failure failure;
    // Failure details travel in the exception together with the operation name.
    if (!call(endpoint, soapAction, ns, operation, arguments, &result, &failure))
        throw Error(operation, failure);
    return result;
}

} // namespace soap
