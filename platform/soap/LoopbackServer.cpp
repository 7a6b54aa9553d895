#include "LoopbackServer.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace soap {

namespace {
const char *const bufferProperty = "belvokHttpBuffer";
const char *const silentProperty = "belvokHttpSilent";

QByteArray reason(int status)
{
    switch (status) {
    case 200: return QByteArrayLiteral("OK");
    case 400: return QByteArrayLiteral("Bad Request");
    case 404: return QByteArrayLiteral("Not Found");
    case 500: return QByteArrayLiteral("Internal Server Error");
    case 503: return QByteArrayLiteral("Service Unavailable");
    default: return QByteArrayLiteral("Status");
    }
}
} // namespace

LoopbackServer::LoopbackServer(Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
}

LoopbackServer::~LoopbackServer()
{
    close();
}

bool LoopbackServer::start(QTcpServer *server, quint16 port)
{
    close();
    m_server = server;
    connect(server, &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackServer::takeConnections);
    if (!server->listen(QHostAddress::LocalHost, port)) {
        m_error = server->errorString();
        delete server;
        return false;
    }
    return true;
}

bool LoopbackServer::listen(quint16 port)
{
    m_tls = false;
    return start(new QTcpServer(this), port);
}

bool LoopbackServer::listenTls(const QSslCertificate &certificate, const QSslKey &key,
                               quint16 port)
{
    if (!QSslSocket::supportsSsl()) {
        m_error = QStringLiteral("TLS is not available");
        return false;
    }
    auto *server = new QSslServer(this);
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(certificate);
    conf.setPrivateKey(key);
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(conf);
    m_tls = true;
    return start(server, port);
}

void LoopbackServer::close()
{
    if (m_server) {
        m_server->close();
        delete m_server;
    }
}

quint16 LoopbackServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString LoopbackServer::baseAddress() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

void LoopbackServer::takeConnections()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        ++m_accepted;
        socket->setParent(m_server);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

// Takes every complete request in the socket's buffer and answers each in turn.
void LoopbackServer::readFrom(QTcpSocket *socket)
{
    if (socket->property(silentProperty).toBool()) {
        socket->readAll();
        return;
    }
    QByteArray buffer = socket->property(bufferProperty).toByteArray() + socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request req;
        req.method = requestLine.value(0);
        req.path = requestLine.value(1);
        qsizetype length = 0;
        bool close = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "content-type")
                req.contentType = value;
            else if (name == "soapaction")
                req.soapAction = QByteArray(value).replace('"', QByteArray());
            else if (name == "connection")
                close = value.toLower() == "close";
        }
        if (buffer.size() < headerEnd + 4 + length)
            break;
        req.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        const Response res = m_handler ? m_handler(req) : Response { 404, QByteArray() };
        ++m_served;
        if (res.silent) {
            socket->setProperty(silentProperty, true);
            buffer.clear();
            break;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(res.status) + ' ' + reason(res.status)
            + "\r\nContent-Type: " + res.contentType
            + "\r\nContent-Length: " + QByteArray::number(res.body.size())
            + (close ? "\r\nConnection: close" : "\r\nConnection: keep-alive") + "\r\n\r\n"
            + res.body;
        socket->write(out);
        if (close) {
            socket->disconnectFromHost();
            buffer.clear();
            break;
        }
    }
    socket->setProperty(bufferProperty, buffer);
}

} // namespace soap
