// Kedrun's three start-up queries (records at every university, graduate records, military
// status) through its client objects webs, webs2 and webs3 over HTTPS to the loopback stand-in,
// against the same three request bodies posted with a plain QNetworkAccessManager and read in
// one plain QXmlStreamReader pass. A wait that polls, or a new connection per call, shows here.
#include "Bench.h"
#include "Client.h"
#include "Envelope.h"
#include "KedrunStub.h"
#include "kedrunOgr7.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QXmlStreamReader>

#include <cstdio>

namespace {
// The per-round check below expects exactly 3 list entries, 2 graduate entries and an error code
// of "0" for this number.
const qint64 Tc = Q_INT64_C(38000000102); // 3 enrolments, 2 graduations, one ASAL answer
// Each run makes 30 rounds of three requests, 90 calls per run on each path.
const int RoundsPerRun = 30;
const int Runs = 10; // 300 rounds each way

// The path is the BELVOK_TEST_CERTS directory joined with the name; an unreadable file gives an
// empty array, which makes the CA or server key checks below fail.
QByteArray readFile(const char *name)
{
    QFile f(QStringLiteral(BELVOK_TEST_CERTS "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// v is taken by value, so sorting leaves the caller's vector in its order; for {4, 2, 7} the
// result is 5, and an empty vector gives 0.
double spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.back() - v.front();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<QSslCertificate> ca = QSslCertificate::fromData(readFile("ca.pem"));
    kedrun::KedrunStub stub;
    if (ca.isEmpty()
        || !stub.listenTls(QSslCertificate(readFile("server.pem")), QSslKey(readFile("server.key"), QSsl::Ec))) {
        std::fprintf(stderr, "soap_records: cannot start the stand-in over TLS\n");
        return 1;
    }
    kedrun::kedrunOgrConfig() = { stub.studentServiceBase(), stub.universityNamespace() };

    // Kedrun's way: three client objects on one manager, as the window holds them.
    QNetworkAccessManager network;
    // The three clients share one QNetworkAccessManager, which keeps its own connection pool, so
    // their calls can reuse connections.
    soap::Client webs(&network), webs2(&network), webs3(&network);
    for (soap::Client *c : { &webs, &webs2, &webs3 })
        c->setExtraCaCertificates(ca);
    long long checksum = 0;
    auto ours = [&](double *ms) {
        QElapsedTimer t;
        t.start();
        try {
            for (int i = 0; i < RoundsPerRun; ++i) {
                const kedrun::ArrayOfOgrdetay list =
                    kedrun::GetKedrunOgrSoap(true, QString(), &webs)->kedrunOgrAktifTumu(Tc);
                const kedrun::mezundetaysonuc grads =
                    kedrun::GetKedrunOgrSoap(true, QString(), &webs2)->MezunSorgu(Tc);
                const kedrun::askerlikSorgu asal = kedrun::GetKedrunOgrSoap(true, QString(), &webs3)
                                                       ->GETasalAskerlik(QString::number(Tc),
                                                                         QStringLiteral("k"),
                                                                         QStringLiteral("p"));
                // A wrong count or code ends the run early, and *ms is not set.
                if (list.size() != 3 || grads.list.size() != 2 || asal.hataKodu != QLatin1String("0"))
                    return false;
                // Index 1 is valid in both lists because their sizes were checked on the line
                // above.
                checksum += list.at(1).UNIV_ADI.size() + grads.list.at(1).PROGRAM_ADI.size();
            }
        } catch (const soap::Error &e) {
            std::fprintf(stderr, "soap_records: %s\n", e.what());
            return false;
        }
        *ms = t.nsecsElapsed() / 1e6;
        return true;
    };

    // The plain way: the same bodies, one reader pass over each answer.
    const QString ns = stub.universityNamespace();
    const QUrl endpoint(stub.studentServiceBase() + kedrun::kedrunOgrEndpointPath());
    struct Plain
    {
        QString operation;
        QByteArray body;
    };
    // The envelopes are built once, outside the timed lambda, so the plain path's times leave out
    // request building, which the client path does on every call.
    const QList<Plain> plainCalls {
        { QStringLiteral("kedrunOgrAktifTumu"),
          soap::requestEnvelope(ns, QStringLiteral("kedrunOgrAktifTumu"),
                                { soap::Element(QStringLiteral("TcNo"), QString(), QString::number(Tc)) }) },
        { QStringLiteral("MezunSorgu"),
          soap::requestEnvelope(ns, QStringLiteral("MezunSorgu"),
                                { soap::Element(QStringLiteral("tc"), QString(), QString::number(Tc)) }) },
        { QStringLiteral("GETasalAskerlik"),
          soap::requestEnvelope(ns, QStringLiteral("GETasalAskerlik"),
                                { soap::Element(QStringLiteral("tcno"), QString(), QString::number(Tc)),
                                  soap::Element(QStringLiteral("kull"), QString(), QStringLiteral("k")),
                                  soap::Element(QStringLiteral("pass"), QString(), QStringLiteral("p")) }) },
    };
    QNetworkAccessManager plainNetwork;
    // The test CA is added to a copy of the default roots, so the roots already trusted still
    // apply.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(tls.caCertificates() + ca);
    auto plain = [&](double *ms) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < RoundsPerRun; ++i) {
            for (const Plain &call : plainCalls) {
                QNetworkRequest req(endpoint);
                req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
                // The namespace and the operation name are joined with nothing between them and
                // wrapped in double quotes.
                req.setRawHeader(QByteArrayLiteral("SOAPAction"), '"' + (ns + call.operation).toUtf8() + '"');
                req.setSslConfiguration(tls);
                QNetworkReply *reply = plainNetwork.post(req, call.body);
                // The local loop blocks until this reply's finished signal, so each request
                // completes before the next is sent.
                QEventLoop loop;
                QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
                loop.exec();
                QXmlStreamReader r(reply->readAll());
                int records = 0;
                // One record is counted for each ogrdetay, mezundetay or hataKodu element, so each
                // answer kind needs at least one of its own.
                while (!r.atEnd()) {
                    if (r.readNext() == QXmlStreamReader::StartElement
                        && (r.name() == QLatin1String("ogrdetay") || r.name() == QLatin1String("mezundetay")
                            || r.name() == QLatin1String("hataKodu")))
                        ++records;
                    else if (r.isCharacters())
                        checksum += r.text().size() > 0;
                }
                reply->deleteLater();
                // A parse error or an answer with no record element fails the run; the reply is
                // already queued for deletion.
                if (r.hasError() || records == 0)
                    return false;
            }
        }
        *ms = t.nsecsElapsed() / 1e6;
        return true;
    };

    std::vector<double> ourTimes, plainTimes;
    if (!alternate(Runs, ours, plain, ourTimes, plainTimes)) {
        std::fprintf(stderr, "soap_records: a call failed\n");
        return 1;
    }
    const double a = median(ourTimes), b = median(plainTimes);
    std::printf("webs, webs2, webs3: %.1f ms per %d rounds (median of %d, spread %.1f ms)\n", a,
                RoundsPerRun, Runs, spread(ourTimes));
    std::printf("plain manager:      %.1f ms per %d rounds (median of %d, spread %.1f ms)\n", b,
                RoundsPerRun, Runs, spread(plainTimes));
    // The accepted count compared with the requests served shows how many connections the calls
    // reused.
    std::printf("connections: stand-in accepted %d for %d requests\n",
                stub.studentServer().connectionsAccepted(), stub.studentServer().requestsServed());
    std::printf("soap_records ratio %.2f goal 1.5\n", a / b);
    // Status 0 requires that some reads added to the checksum.
    return checksum > 0 ? 0 : 1;
}
