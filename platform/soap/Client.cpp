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

Client::Client(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager)
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
}

Client::~Client() = default;

void Client::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_extraCas = certificates;
    m_tlsReady = false;
}

bool Client::addCaCertificatesFromFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("'%1' okunamadı: %2").arg(path, f.errorString());
        return false;
    }
    const QList<QSslCertificate> certs = QSslCertificate::fromData(f.readAll(), QSsl::Pem);
    if (certs.isEmpty()) {
        if (error)
            *error = QStringLiteral("'%1' bir PEM sertifikası içermiyor").arg(path);
        return false;
    }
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
    req.setRawHeader(QByteArrayLiteral("SOAPAction"), '"' + soapAction.toUtf8() + '"');
    req.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    if (endpoint.scheme() == QLatin1String("https") && !m_extraCas.isEmpty()) {
        if (!m_tlsReady) {
            m_tls = QSslConfiguration::defaultConfiguration();
            m_tls.setCaCertificates(m_tls.caCertificates() + m_extraCas);
            m_tlsReady = true;
        }
        req.setSslConfiguration(m_tls);
    }

    QNetworkReply *reply = m_manager->post(req, requestEnvelope(ns, operation, arguments));
    QList<QSslError> sslErrors;
    connect(reply, &QNetworkReply::sslErrors, reply,
            [&sslErrors](const QList<QSslError> &errors) { sslErrors += errors; });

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
    if (!reply->isFinished()) {
        timer.start(m_timeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    timer.stop();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const QString errorText = reply->errorString();
    reply->deleteLater();

    if (timedOut) {
        failure->kind = Failure::Timeout;
        failure->detail = QStringLiteral("%1 ms").arg(m_timeout);
        return false;
    }
    if (!sslErrors.isEmpty() || error == QNetworkReply::SslHandshakeFailedError) {
        failure->kind = Failure::Certificate;
        failure->detail = sslErrors.isEmpty() ? errorText : sslErrors.constFirst().errorString();
        return false;
    }
    if (!status.isValid()) {
        failure->kind = Failure::Unreachable;
        failure->detail = errorText;
        return false;
    }
    const int code = status.toInt();
    const bool statusOk = code >= 200 && code < 300;
    if (readResponse(body, ns, operation, result, failure) && statusOk)
        return true;
    // A Fault travels with status 500; anything else under an error status is the status's
    // failure.
    if (!statusOk && failure->kind != Failure::Fault) {
        *failure = Failure();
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
    if (!call(endpoint, soapAction, ns, operation, arguments, &result, &failure))
        throw Error(operation, failure);
    return result;
}

} // namespace soap
