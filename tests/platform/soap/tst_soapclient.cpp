#include "Client.h"
#include "Envelope.h"
#include "LoopbackServer.h"
#include "SourcePath.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace soap;

namespace {
const QString Ns = QStringLiteral("http://example.test/ogr/");

QByteArray readFile(const QString &name)
{
    QFile f(testsupport::sourcePath(QStringLiteral("tests/support/certs/") + name));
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
// A service whose every answer is far longer than any limit: a stated length (or a chunked
// stream when none is stated) with filler written only as fast as the client takes it.
LoopbackServer::Response endless(qint64 stated)
{
    LoopbackServer::Response r;
    r.streamBytes = qint64(64) * 1024 * 1024;
    r.statedLength = stated;
    return r;
}

// A network manager that watches what its replies hand the client: every time a reply says it
// has data, before the client reads it, how much it holds unread. The client takes all of it or
// stops there, so the sum is what the network layer read ahead for the client, and all but the
// last what the client took.
class WatchingManager : public QNetworkAccessManager
{
public:
    QList<qint64> offered;
    qint64 readBufferSize = -1; // as the client set it on the reply

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *data) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
        connect(reply, &QNetworkReply::metaDataChanged, this,
                [this, reply] { readBufferSize = reply->readBufferSize(); });
        connect(reply, &QNetworkReply::readyRead, this,
                [this, reply] { offered.append(reply->bytesAvailable()); });
        return reply;
    }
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
    // a stated length over it is refused before the body, a stream as soon as it passes it. The
    // network layer reads ahead only a little of what the client has not taken, so the answer
    // costs the client no more than the limit and that little, however fast the server sends.
    void answerOverTheLimit_data()
    {
        QTest::addColumn<qint64>("stated");
        QTest::newRow("stated length") << qint64(300) * 1024 * 1024;
        QTest::newRow("chunked stream") << qint64(0);
    }

    void answerOverTheLimit()
    {
        QFETCH(qint64, stated);
        const qint64 limit = 1024 * 1024;
        LoopbackServer server([stated](const LoopbackServer::Request &) { return endless(stated); });
        QVERIFY(server.listen());
        WatchingManager manager;
        Client client(&manager);
        QCOMPARE(client.maxAnswerSize(), qint64(32) * 1024 * 1024);
        client.setMaxAnswerSize(limit);
        Element result;
        Failure failure;
        QVERIFY(!call(client, server.baseAddress(), QStringLiteral("ok"), &result, &failure));
        QCOMPARE(Failure::kindName(failure.kind), Failure::kindName(Failure::TooLarge));
        QCOMPARE(failure.cause(), QStringLiteral("servisin yanıtı 1 MB sınırını aştığı için okunmadı"));
        QVERIFY(result.isNull());
        qint64 received = 0;
        for (const qint64 n : std::as_const(manager.offered))
            received += n;
        const qint64 taken = manager.offered.isEmpty() ? 0 : received - manager.offered.constLast();
        const QByteArray counts = QByteArray::number(taken) + " taken, " + QByteArray::number(received)
            + " received";
        QVERIFY2(taken <= limit, counts);
        if (stated > 0)
            QCOMPARE(taken, 0);
        // The read-ahead: a small buffer, and at most that and one of the stand-in's 64 KB
        // pieces past the limit.
        QVERIFY2(manager.readBufferSize > 0 && manager.readBufferSize <= Client::readAhead,
                 QByteArray::number(manager.readBufferSize));
        QVERIFY2(received <= limit + Client::readAhead + 64 * 1024, counts);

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

    // An answer longer than the read-ahead but within the limit arrives whole.
    void longAnswerWithinTheLimit()
    {
        const QString text(3 * Client::readAhead, QLatin1Char('a'));
        LoopbackServer server(answer);
        QVERIFY(server.listen());
        Client client;
        Element result;
        Failure failure;
        QVERIFY2(call(client, server.baseAddress(), QStringLiteral("ok"), &result, &failure, text),
                 qPrintable(failure.cause()));
        QCOMPARE(result.childText(u"text"), text);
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
        const QString missing = testsupport::sourcePath(QStringLiteral("tests/support/certs/none.pem"));
        QVERIFY(!client.addCaCertificatesFromFile(missing, &error));
        QCOMPARE(error, QStringLiteral("'%1' bulunamadı").arg(missing));
        const QString notPem = testsupport::sourcePath(QStringLiteral("tests/support/certs/README.md"));
        QVERIFY(!client.addCaCertificatesFromFile(notPem, &error));
        QCOMPARE(error, QStringLiteral("'%1' bir PEM sertifikası içermiyor").arg(notPem));
        QVERIFY(client.addCaCertificatesFromFile(testsupport::sourcePath(QStringLiteral("tests/support/certs/ca.pem")), &error));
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
        QVERIFY(a.addCaCertificatesFromFile(testsupport::sourcePath(QStringLiteral("tests/support/certs/ca.pem"))));
        QVERIFY(b.addCaCertificatesFromFile(testsupport::sourcePath(QStringLiteral("tests/support/certs/ca.pem"))));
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
