/*
 * Serves HTTP/1.1 on the loopback address from the thread's event loop. takeConnections adopts
 * each new socket, readFrom parses requests out of its buffered bytes and writes the handler's
 * answer, and feed writes out long streamed answers as the client drains them. State for each
 * connection lives in dynamic properties on the socket: unparsed bytes, silence, filler still to
 * write and chunking. Counters record accepted connections and answered requests.
 */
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
const char *const streamProperty = "belvokHttpStream";   // filler still to write
const char *const chunkedProperty = "belvokHttpChunked";

QByteArray chunk(const QByteArray &data)
{
    // Frames one chunk of chunked transfer encoding with its size in hex: 65536 bytes give
    // "10000\r\n", then the data, then "\r\n".
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return QByteArrayLiteral("OK");
    case 400: return QByteArrayLiteral("Bad Request");
    case 404: return QByteArrayLiteral("Not Found");
    case 500: return QByteArrayLiteral("Internal Server Error");
    case 503: return QByteArrayLiteral("Service Unavailable");
    // Any other status gets the generic reason phrase.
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
    // Any earlier listener is shut down first, so start can be called again to bind anew.
    close();
    m_server = server;
    connect(server, &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackServer::takeConnections);
    if (!server->listen(QHostAddress::LocalHost, port)) {
        m_error = server->errorString();
        // m_server is a guarded pointer, so deleting the server also clears it and port() then
        // reports 0.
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
        // Deleting the server also deletes the accepted sockets, which were reparented to it.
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
        // Parenting ties each socket's lifetime to the listener, and a disconnected socket deletes
        // itself later.
        socket->setParent(m_server);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { feed(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that arrived before readyRead was connected are handled right away.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

// Takes every complete request in the socket's buffer and answers each in turn.
void LoopbackServer::readFrom(QTcpSocket *socket)
{
    // A silent connection never answers; one streaming an answer takes no further request.
    if (socket->property(silentProperty).toBool()
        || socket->property(streamProperty).toLongLong() > 0) {
        socket->readAll();
        return;
    }
    // Bytes kept from an earlier call, such as a request whose body had not fully arrived, are
    // joined with the new ones.
    QByteArray buffer = socket->property(bufferProperty).toByteArray() + socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // Method and path come from the first line split on spaces; any missing part comes out
        // empty.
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
            // Header names are compared in lower case, because HTTP treats them as
            // case-insensitive.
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
        // Waits for the whole body. With the header ending at offset 100 and a Content-Length of
        // 50, the buffer needs 154 bytes; the extra four are the blank line.
        if (buffer.size() < headerEnd + 4 + length)
            break;
        req.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        // Without a handler, every request gets a 404 with an empty body.
        const Response res = m_handler ? m_handler(req) : Response { 404, QByteArray() };
        ++m_served;
        if (res.silent) {
            socket->setProperty(silentProperty, true);
            // The rest of the buffer is dropped, and this connection answers nothing more.
            buffer.clear();
            break;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(res.status) + ' ' + reason(res.status)
            + "\r\nContent-Type: " + res.contentType;
        if (res.streamBytes > 0) {
            // A stated length of zero or less selects chunked encoding; otherwise that length is
            // sent as the Content-Length.
            const bool chunked = res.statedLength <= 0;
            head += chunked ? QByteArray("\r\nTransfer-Encoding: chunked")
                            : "\r\nContent-Length: " + QByteArray::number(res.statedLength);
            // An empty body is not framed as a chunk, because a zero-size chunk would end the
            // chunked answer before the filler.
            socket->write(head + "\r\nConnection: close\r\n\r\n"
                          + (chunked && !res.body.isEmpty() ? chunk(res.body) : res.body));
            socket->setProperty(chunkedProperty, chunked);
            socket->setProperty(streamProperty, res.streamBytes);
            // Requests pipelined behind this one are dropped, since the connection closes after
            // the stream.
            buffer.clear();
            feed(socket);
            break;
        }
        // Ordinary answers carry the body's real length and keep the connection open unless the
        // request asked for Connection: close.
        socket->write(head + "\r\nContent-Length: " + QByteArray::number(res.body.size())
                      + (close ? "\r\nConnection: close" : "\r\nConnection: keep-alive")
                      + "\r\n\r\n" + res.body);
        if (close) {
            socket->disconnectFromHost();
            buffer.clear();
            break;
        }
    }
    // Whatever incomplete request remains is saved for the next readyRead.
    socket->setProperty(bufferProperty, buffer);
}

// Writes a streamed answer's filler a piece at a time, only while the client keeps taking it,
// so that the server's memory stays small whatever the answer's length.
void LoopbackServer::feed(QTcpSocket *socket)
{
    static const QByteArray filler(64 * 1024, 'x');
    qint64 left = socket->property(streamProperty).toLongLong();
    if (left <= 0)
        return;
    const bool chunked = socket->property(chunkedProperty).toBool();
    // Stops topping up once 256 KiB (four pieces) wait unwritten, and each bytesWritten signal
    // calls feed again. For example, 100000 bytes left go out as 65536 and then 34464.
    while (left > 0 && socket->state() == QAbstractSocket::ConnectedState
           && socket->bytesToWrite() < 4 * filler.size()) {
        const QByteArray piece = filler.left(qMin<qint64>(left, filler.size()));
        socket->write(chunked ? chunk(piece) : piece);
        left -= piece.size();
    }
    socket->setProperty(streamProperty, left);
    if (left == 0) {
        // The closing zero-size chunk ends a chunked answer before the connection is closed.
        if (chunked)
            socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
    }
}

} // namespace soap
