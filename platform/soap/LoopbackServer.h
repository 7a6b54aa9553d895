#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 (plain or TLS) that hands each POST to a handler: the
// stand-in for a web service in tests, benchmarks and the demo. Connections stay open between
// requests (keep-alive), as a real service's do. It runs on the thread's event loop, so a
// synchronous client on the same thread is served while it waits.
namespace soap {

class LoopbackServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray soapAction; // without the quotes
        QByteArray contentType;
        QByteArray body;
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = QByteArrayLiteral("text/xml; charset=utf-8");
        bool silent = false; // never answer (the client's time limit then runs out)
        // An answer too long to hold (for a client's size limit): `body`, then `streamBytes` of
        // filler written only as fast as the client takes it, in chunks, or with
        // `statedLength` as its Content-Length when that is set. The connection closes after it.
        qint64 streamBytes = 0;
        qint64 statedLength = 0;
    };
    using Handler = std::function<Response(const Request &)>;

    explicit LoopbackServer(Handler handler, QObject *parent = nullptr);
    ~LoopbackServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key, quint16 port = 0);
    void close();

    quint16 port() const;
    bool isTls() const { return m_tls; }
    // "http://127.0.0.1:<port>" or "https://...".
    QString baseAddress() const;
    QString errorString() const { return m_error; }

    int connectionsAccepted() const { return m_accepted; }
    int requestsServed() const { return m_served; }

private:
    void takeConnections();
    void readFrom(QTcpSocket *socket);
    void feed(QTcpSocket *socket);
    bool start(QTcpServer *server, quint16 port);

    Handler m_handler;
    QPointer<QTcpServer> m_server;
    bool m_tls = false;
    QString m_error;
    int m_accepted = 0;
    int m_served = 0;
};

} // namespace soap
