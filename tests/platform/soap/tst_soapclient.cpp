#include "Client.h"
#include "Envelope.h"
#include "LoopbackServer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace soap;

namespace {
const QString Ns = QStringLiteral("http://example.test/ogr/");

QByteArray readFile(const QString &name)
{
    QFile f(QStringLiteral(BELVOK_TEST_CERTS "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A service with one operation "Echo": the answer depends on the argument "mode".
LoopbackServer::Response answer(const LoopbackServer::Request &req)
{
    Element op;
    QString error;
    if (!readRequest(req.body, &op, &error))
        return { 400, faultEnvelope(QStringLiteral("soap:Client"), error) };
    const QString mode = op.childText(u"mode");
    if (mode == QLatin1String("fault"))
        return { 500, faultEnvelope(QStringLiteral("soap:Server"), QStringLiteral("Sunucu hatası X")) };
    if (mode == QLatin1String("500"))
        return { 500, QByteArrayLiteral("<html><body>Runtime Error</body></html>"), "text/html" };
    if (mode == QLatin1String("bad"))
        return { 200, QByteArrayLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><EchoResponse>") };
    if (mode == QLatin1String("silent")) {
        LoopbackServer::Response r;
        r.silent = true;
        return r;
    }
    Element resp(QStringLiteral("EchoResponse"), mode == QLatin1String("otherns") ? QStringLiteral("urn:x") : Ns);
    if (mode == QLatin1String("noresponse"))
        resp.name = QStringLiteral("SomethingElse");
    if (mode != QLatin1String("noresult")) {
        Element &result = resp.add(QStringLiteral("EchoResult"));
        result.add(QStringLiteral("action"), QString::fromUtf8(req.soapAction));
        result.add(QStringLiteral("contentType"), QString::fromUtf8(req.contentType));
        result.add(QStringLiteral("text"), op.childText(u"text"));
        result.add(QStringLiteral("empty")).nil = true;
    }
    return { 200, responseEnvelope(resp) };
}
// A service that answers every request with an endless-looking answer: a stated length
// (or a chunked stream when none is stated) and filler written only as fast as the client
// takes it, up to `total` bytes. It counts what it sent, so a test sees where reading stopped.
class StreamingServer : public QObject
{
public:
    StreamingServer(qint64 stated, qint64 total)
        : m_stated(stated), m_total(total)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { request(s); });
                connect(s, &QTcpSocket::bytesWritten, this, [this, s] { feed(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString baseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    qint64 sent() const { return m_sent; }

private:
    void request(QTcpSocket *s)
    {
        m_request += s->readAll();
        if (m_answering || !m_request.contains("\r\n\r\n"))
            return;
        m_answering = true;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\n";
        head += m_stated > 0 ? "Content-Length: " + QByteArray::number(m_stated) + "\r\n"
                             : QByteArray("Transfer-Encoding: chunked\r\n");
        s->write(head + "\r\n");
        feed(s);
    }
    void feed(QTcpSocket *s)
    {
        static const QByteArray filler(64 * 1024, 'x');
        while (m_answering && m_sent < m_total && s->state() == QAbstractSocket::ConnectedState
               && s->bytesToWrite() < 4 * filler.size()) {
            if (m_stated > 0)
                s->write(filler);
            else
                s->write(QByteArray::number(filler.size(), 16) + "\r\n" + filler + "\r\n");
            m_sent += filler.size();
        }
    }

    QTcpServer m_server;
    qint64 m_stated;
    qint64 m_total;
    qint64 m_sent = 0;
    QByteArray m_request;
    bool m_answering = false;
};
} // namespace

class tst_SoapClient : public QObject
{
    Q_OBJECT

    bool call(Client &client, const QString &base, const QString &mode, Element *result,
              Failure *failure, const QString &text = QString())
    {
        std::vector<Element> args;
        args.emplace_back(QStringLiteral("mode"), QString(), mode);
        args.emplace_back(QStringLiteral("text"), QString(), text);
        return client.call(QUrl(base + QStringLiteral("/svc.asmx")), Ns + QStringLiteral("Echo"),
                           Ns, QStringLiteral("Echo"), args, result, failure);
    }

private slots:
    void answerIsReadWhole()
    {
        LoopbackServer server(answer);
        QVERIFY(server.listen());
        Client client;
        Element result;
        Failure failure;
        const QString turkish = QStringLiteral("ŞİĞÜÖÇ ışığ <&> \"");
        QVERIFY2(call(client, server.baseAddress(), QStringLiteral("ok"), &result, &failure, turkish),
                 qPrintable(failure.cause()));
        QCOMPARE(result.childText(u"text"), turkish);
        QCOMPARE(result.childText(u"action"), Ns + QStringLiteral("Echo"));
        QCOMPARE(result.childText(u"contentType"), QStringLiteral("text/xml; charset=utf-8"));
        QCOMPARE(result.childText(u"empty"), QString());   // nil
        QCOMPARE(result.childText(u"missing"), QString()); // absent
    }

    void failures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("fault") << "fault" << int(Failure::Fault)
                               << "servis hata bildirdi: Sunucu hatası X";
        QTest::newRow("http 500") << "500" << int(Failure::HttpStatus)
                                  << "servis HTTP 500 hatası döndürdü";
        QTest::newRow("bad xml") << "bad" << int(Failure::Malformed)
                                 << "servisin yanıtı okunamadı (yanıt yarıda kesilmiş, satır 1)";
        QTest::newRow("no response") << "noresponse" << int(Failure::MissingResponse)
                                     << "servisin yanıtında EchoResponse öğesi yok";
        QTest::newRow("other namespace") << "otherns" << int(Failure::MissingResponse)
                                         << "servisin yanıtında EchoResponse öğesi yok";
        QTest::newRow("no result") << "noresult" << int(Failure::MissingResult)
                                   << "servisin yanıtında EchoResult öğesi yok";
        QTest::newRow("no answer") << "silent" << int(Failure::Timeout)
                                   << "servis zamanında yanıt vermedi";
    }

    void failures()
    {
        QFETCH(QString, mode);
        QFETCH(int, kind);
        QFETCH(QString, cause);
        LoopbackServer server(answer);
        QVERIFY(server.listen());
        Client client;
        if (kind == int(Failure::Timeout))
            client.setTimeout(300); // the others answer at once, however busy the machine
        Element result;
        Failure failure;
        QVERIFY(!call(client, server.baseAddress(), mode, &result, &failure));
        QCOMPARE(Failure::kindName(failure.kind), Failure::kindName(Failure::Kind(kind)));
        QVERIFY2(failure.cause().startsWith(cause), qPrintable(failure.cause()));
        QVERIFY(result.isNull());

        // The throwing form carries the operation and the same failure.
        try {
            std::vector<Element> args { Element(QStringLiteral("mode"), QString(), mode) };
            client.call(QUrl(server.baseAddress() + QStringLiteral("/svc.asmx")),
                        Ns + QStringLiteral("Echo"), Ns, QStringLiteral("Echo"), args);
            QFAIL("no exception");
        } catch (const Error &e) {
            QCOMPARE(e.operation, QStringLiteral("Echo"));
            QCOMPARE(int(e.failure.kind), kind);
        }
    }

    // A connection that fails says why in Turkish; the network layer's English stays out.
    void unreachable_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("cause");
        QTest::newRow("refused") << false << "servise ulaşılamadı (sunucu bağlantıyı reddetti)";
        QTest::newRow("closed") << true << "servise ulaşılamadı (sunucu bağlantıyı kapattı)";
    }

    void unreachable()
    {
        QFETCH(bool, listening);
        QFETCH(QString, cause);
        // Listening: every connection is closed as soon as it is taken.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        connect(&server, &QTcpServer::newConnection, &server, [&server] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                s->close();
                s->deleteLater();
            }
        });
        if (!listening)
            server.close();
        Client client;
        Element result;
        Failure failure;
        QVERIFY(!call(client, QStringLiteral("http://127.0.0.1:%1").arg(port), QStringLiteral("ok"),
                      &result, &failure));
        QCOMPARE(Failure::kindName(failure.kind), Failure::kindName(Failure::Unreachable));
        QCOMPARE(failure.cause(), cause);
    }

    // An answer longer than the limit is refused, and reading stops where it passes the limit:
    // a stated length over it is refused before the body, a stream soon after the limit.
    void answerOverTheLimit_data()
    {
        QTest::addColumn<qint64>("stated");
        QTest::newRow("stated length") << qint64(300) * 1024 * 1024;
        QTest::newRow("chunked stream") << qint64(0);
    }

    void answerOverTheLimit()
    {
        QFETCH(qint64, stated);
        const qint64 total = qint64(64) * 1024 * 1024;
        StreamingServer server(stated, total);
        QVERIFY(server.listen());
        Client client;
        QCOMPARE(client.maxAnswerSize(), qint64(32) * 1024 * 1024);
        client.setMaxAnswerSize(1024 * 1024);
        Element result;
        Failure failure;
        QVERIFY(!call(client, server.baseAddress(), QStringLiteral("ok"), &result, &failure));
        QCOMPARE(Failure::kindName(failure.kind), Failure::kindName(Failure::TooLarge));
        QCOMPARE(failure.cause(), QStringLiteral("servisin yanıtı 1 MB sınırını aştığı için okunmadı"));
        QVERIFY(result.isNull());
        QVERIFY2(server.sent() < total / 4, qPrintable(QString::number(server.sent())));

        // An answer within the limit is read as before.
        LoopbackServer small(answer);
        QVERIFY(small.listen());
        client.setMaxAnswerSize(4 * 1024);
        QVERIFY2(call(client, small.baseAddress(), QStringLiteral("ok"), &result, &failure,
                      QStringLiteral("kısa")),
                 qPrintable(failure.cause()));
        client.setMaxAnswerSize(100);
        QVERIFY(!call(client, small.baseAddress(), QStringLiteral("ok"), &result, &failure));
        QCOMPARE(failure.cause(), QStringLiteral("servisin yanıtı 100 bayt sınırını aştığı için okunmadı"));
    }

    // The server's certificate is refused unless its CA is trusted; nothing accepts an
    // invalid certificate.
    void tls()
    {
        LoopbackServer server(answer);
        QVERIFY(server.listenTls(QSslCertificate(readFile(QStringLiteral("server.pem"))),
                                 QSslKey(readFile(QStringLiteral("server.key")), QSsl::Ec)));
        QVERIFY(server.baseAddress().startsWith(QStringLiteral("https://")));
        Element result;
        Failure failure;
        {
            Client client;
            QVERIFY(!call(client, server.baseAddress(), QStringLiteral("ok"), &result, &failure));
            QCOMPARE(Failure::kindName(failure.kind), Failure::kindName(Failure::Certificate));
            QCOMPARE(failure.cause(), QStringLiteral("sunucunun sertifikası doğrulanamadı "
                                                     "(sertifikayı veren kuruluş tanınmıyor)"));
        }
        Client client;
        QString error;
        const QString missing = QStringLiteral(BELVOK_TEST_CERTS "/none.pem");
        QVERIFY(!client.addCaCertificatesFromFile(missing, &error));
        QCOMPARE(error, QStringLiteral("'%1' bulunamadı").arg(missing));
        const QString notPem = QStringLiteral(BELVOK_TEST_CERTS "/README.md");
        QVERIFY(!client.addCaCertificatesFromFile(notPem, &error));
        QCOMPARE(error, QStringLiteral("'%1' bir PEM sertifikası içermiyor").arg(notPem));
        QVERIFY(client.addCaCertificatesFromFile(QStringLiteral(BELVOK_TEST_CERTS "/ca.pem"), &error));
        QVERIFY2(call(client, server.baseAddress(), QStringLiteral("ok"), &result, &failure,
                      QStringLiteral("güvenli")),
                 qPrintable(failure.cause()));
        QCOMPARE(result.childText(u"text"), QStringLiteral("güvenli"));
    }

    // Calls of clients sharing one manager go over one kept-alive connection.
    void connectionIsReused()
    {
        LoopbackServer server(answer);
        QVERIFY(server.listenTls(QSslCertificate(readFile(QStringLiteral("server.pem"))),
                                 QSslKey(readFile(QStringLiteral("server.key")), QSsl::Ec)));
        QNetworkAccessManager manager;
        Client a(&manager), b(&manager);
        QVERIFY(a.addCaCertificatesFromFile(QStringLiteral(BELVOK_TEST_CERTS "/ca.pem")));
        QVERIFY(b.addCaCertificatesFromFile(QStringLiteral(BELVOK_TEST_CERTS "/ca.pem")));
        Element result;
        Failure failure;
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(call(a, server.baseAddress(), QStringLiteral("ok"), &result, &failure),
                     qPrintable(failure.cause()));
            QVERIFY2(call(b, server.baseAddress(), QStringLiteral("ok"), &result, &failure),
                     qPrintable(failure.cause()));
        }
        QCOMPARE(server.requestsServed(), 6);
        QCOMPARE(server.connectionsAccepted(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_SoapClient)
#include "tst_soapclient.moc"
