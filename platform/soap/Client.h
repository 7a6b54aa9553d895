#pragma once

#include "Element.h"
#include "Envelope.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QNetworkAccessManager>
#include <QUrl>


// A SOAP client object: posts one document/literal request at a time over HTTP or HTTPS and
// waits for the whole answer (synchronous, with a time limit and a size limit; user input
// waits meanwhile).
// Several clients may share one network manager, so that calls to one host reuse its
// connections. Server certificates are always verified; extra trusted CAs may be added.
namespace soap {

class Client : public QObject
{
    Q_OBJECT
public:
    // With no manager the client makes one of its own.
    explicit Client(QNetworkAccessManager *manager = nullptr, QObject *parent = nullptr);
    ~Client() override;

    QNetworkAccessManager *manager() const { return m_manager; }

    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    int timeout() const { return m_timeout; }
    void setUserAgent(const QByteArray &agent) { m_userAgent = agent; }
    // The largest answer read, in bytes: a longer one is refused as soon as it passes the
    // limit (or at once when its stated length does), so a hostile service costs no more.
    void setMaxAnswerSize(qint64 bytes) { m_maxAnswer = bytes; }
    qint64 maxAnswerSize() const { return m_maxAnswer; }
    static constexpr qint64 defaultMaxAnswerSize = 32 * 1024 * 1024;
    // How much of an answer the network layer holds before the client has taken it.
    static constexpr qint64 readAhead = 256 * 1024;

    // CAs trusted besides the system's.
    void setExtraCaCertificates(const QList<QSslCertificate> &certificates);
    QList<QSslCertificate> extraCaCertificates() const { return m_extraCas; }
    // Adds the PEM certificates of a file; false with the reason when it holds none.
    bool addCaCertificatesFromFile(const QString &path, QString *error = nullptr);

    // Posts the request and returns the "<operation>Result" element; false with the failure.
    bool call(const QUrl &endpoint, const QString &soapAction, const QString &ns,
              const QString &operation, const std::vector<Element> &arguments, Element *result,
              Failure *failure);
    // The same, raising soap::Error on failure.
    Element call(const QUrl &endpoint, const QString &soapAction, const QString &ns,
                 const QString &operation, const std::vector<Element> &arguments);

private:
    QPointer<QNetworkAccessManager> m_manager;
    int m_timeout = 30000;
    qint64 m_maxAnswer = defaultMaxAnswerSize;
    QByteArray m_userAgent = QByteArrayLiteral("Belvok SOAP");
    QList<QSslCertificate> m_extraCas;
    // The TLS configuration with the extra CAs, made once: building it per call costs a copy
    // of the system's CA list.
    QSslConfiguration m_tls;
    bool m_tlsReady = false;
};

} // namespace soap
