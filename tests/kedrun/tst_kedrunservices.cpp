/*
 * Tests the two SOAP proxies, built by GetKedrunOgrSoap and GetServiceSoap, against KedrunStub and
 * against a LoopbackServer made inside one test. initTestCase starts the stub and writes its
 * addresses into kedrunOgrConfig and serviceConfig, so it must run before any proxy is built. init
 * clears the stub's recorded calls before every test, so lastCall sees only that test's requests.
 * The tests check endpoint, namespace and SOAP action, the order and text of the arguments the
 * stub received, and how answers decode into typed structures. They also check that faults and
 * unreadable answers throw soap::Error carrying a failure kind.
 */
#include "Client.h"
#include "Envelope.h"
#include "KedrunStub.h"
#include "LoopbackServer.h"
#include "kedrunOgr7.h"
#include "service3.h"

#include <QFile>
#include <QTest>

using namespace kedrun;

// The two proxies against the stand-in services: what travels on the wire and how answers
// are read.
class tst_KedrunServices : public QObject
{
    Q_OBJECT

    KedrunStub m_stub;

private slots:
    void initTestCase()
    {
        // A failed listen stops the run here with the stub's own error text, rather than at every
        // later call.
        QVERIFY2(m_stub.listen(), qPrintable(m_stub.errorString()));
        // The student base gets a trailing slash; enrolments then expects the endpoint to be
        // exactly that base followed by "kedrunOgr/kedrunOgr.asmx".
        kedrunOgrConfig() = { m_stub.studentServiceBase() + QStringLiteral("/"),
                              m_stub.universityNamespace() };
        // The register base also serves as the namespace: register_ compares nameSpace() with it
        // and expects the SOAP action to be the base plus "/GetKimlik".
        serviceConfig() = { m_stub.registerServiceBase() };
    }

    // Without this, lastCall could return a call recorded by an earlier test.
    void init() { m_stub.calls.clear(); }

    void enrolments()
    {
        soap::Client client;
        // The proxy uses a client owned by this test; graduationsAndMilitaryStatus instead lets
        // GetKedrunOgrSoap supply a client of its own.
        auto svc = GetKedrunOgrSoap(true, QString(), &client);
        QCOMPARE(svc->endpoint().toString(),
                 m_stub.studentServiceBase() + QStringLiteral("/kedrunOgr/kedrunOgr.asmx"));
        QCOMPARE(svc->soapAction(QStringLiteral("MezunSorgu")),
                 QStringLiteral("http://kedrunogr.belvok.edu.tr/MezunSorgu"));
        // The identity number is passed as a 64-bit integer, and the stub records it as the
        // decimal text "38000000102".
        const ArrayOfOgrdetay list = svc->kedrunOgrAktifTumu(Q_INT64_C(38000000102));
        QCOMPARE(list.size(), 3);
        // Letters outside ASCII must come back unchanged in the decoded strings.
        QCOMPARE(list.at(1).UNIV_ADI, QStringLiteral("İç Anadolu Şölen Üniversitesi"));
        QCOMPARE(list.at(1).PROGRAM_, QStringLiteral("Yazılım Mühendisliği"));
        // DIPLOMA_NOTU4 stays text, comma included; it is not parsed as a number.
        QCOMPARE(list.at(2).DIPLOMA_NOTU4, QStringLiteral("3,12"));
        // order lists the request's argument elements in the order they were sent; here there is
        // only TcNo.
        QCOMPARE(m_stub.lastCall(QStringLiteral("kedrunOgrAktifTumu"))->order,
                 QStringList { QStringLiteral("TcNo") });
        QCOMPARE(m_stub.lastCall(QStringLiteral("kedrunOgrAktifTumu"))->arguments.value("TcNo"),
                 QStringLiteral("38000000102"));

        // An unknown person is an empty list: an answer, not a failure.
        QVERIFY(svc->kedrunOgrAktifTumu(Q_INT64_C(12345678901)).isEmpty());
    }

    void graduationsAndMilitaryStatus()
    {
        auto svc = GetKedrunOgrSoap(true); // a client object of its own
        const mezundetaysonuc m = svc->MezunSorgu(Q_INT64_C(38000000102));
        QCOMPARE(m.list.size(), 2);
        QCOMPARE(m.list.at(1).BIRIM_ID, QStringLiteral("412009"));
        QCOMPARE(m.list.at(1).UNIVERSITE_ADI, QStringLiteral("Çukurova Gökçe Üniversitesi"));
        // HataKodu is read as an int here, whereas askerlikSorgu's hataKodu below is compared as
        // the string "0".
        QCOMPARE(m.HataKodu, 0);
        // A number with no records yields an empty list rather than an exception.
        QVERIFY(svc->MezunSorgu(Q_INT64_C(38000000270)).list.isEmpty());

        const askerlikSorgu a = svc->GETasalAskerlik(QStringLiteral("38000000102"),
                                                     QStringLiteral("kull-x"), QStringLiteral("pass-y"));
        QCOMPARE(a.hataKodu, QStringLiteral("0"));
        QCOMPARE(a.ertBitTarihi, QStringLiteral("31.12.2026"));
        const auto call = m_stub.lastCall(QStringLiteral("GETasalAskerlik"));
        QVERIFY(call);
        // All three arguments are sent, and in this exact order.
        QCOMPARE(call->order, (QStringList { "tcno", "kull", "pass" }));
        QCOMPARE(call->arguments.value("kull"), QStringLiteral("kull-x"));
        QCOMPARE(call->arguments.value("pass"), QStringLiteral("pass-y"));
    }

    void register_()
    {
        auto svc = GetServiceSoap(true);
        QCOMPARE(svc->nameSpace(), m_stub.registerServiceBase());
        QCOMPARE(svc->soapAction(QStringLiteral("GetKimlik")),
                 m_stub.registerServiceBase() + QStringLiteral("/GetKimlik"));
        // Day, month and year go out as separate ints; gun 14 arrives as the text "14".
        const personeladres adres = svc->GetAdres(Q_INT64_C(38000000102), 14, 3, 2002,
                                                  QStringLiteral("u"), QStringLiteral("s"), QString());
        // il and ilce hold one entry per address, and sayi reports the same count, 2.
        QCOMPARE(adres.il, (QList<int> { 6, 34 }));
        QCOMPARE(adres.ilce, (QList<int> { 1, 3 }));
        QCOMPARE(adres.adres.first(), QStringLiteral("Kızılay Mah. Atatürk Bulvarı No: 27/4 Çankaya"));
        QCOMPARE(adres.sayi, 2);
        const auto call = m_stub.lastCall(QStringLiteral("GetAdres"));
        QCOMPARE(call->order, (QStringList { "tckimlikno", "gun", "ay", "yil", "kullanici", "sifre", "clientIp" }));
        QCOMPARE(call->arguments.value("gun"), QStringLiteral("14"));
        // clientIp is still sent, and its place in order is checked, even though its value is an
        // empty QString.
        QCOMPARE(call->arguments.value("clientIp"), QString());

        const Kimlik k = svc->GetKimlik(Q_INT64_C(38000000102), 14, 3, 2002, QStringLiteral("u"),
                                        QStringLiteral("s"), QString());
        QCOMPARE(k.Tckimlikno, QStringLiteral("38000000102"));
        QCOMPARE(k.Dogumtar, QStringLiteral("14.03.2002"));
        // Not in the register: an answer whose identity number is empty.
        QVERIFY(svc->GetKimlik(Q_INT64_C(38000000898), 1, 2, 2000, QString(), QString(), QString())
                    .Tckimlikno.isEmpty());
        // For a person with no address, the answer's adres list is empty and no exception is
        // thrown.
        QVERIFY(svc->GetAdres(Q_INT64_C(38000000966), 7, 7, 2003, QString(), QString(), QString())
                    .adres.isEmpty());
    }

    void faultIsRaised()
    {
        auto svc = GetServiceSoap(true);
        try {
            // The stub answers this number with a SOAP fault. The proxy must throw instead of
            // returning an empty Kimlik, so reaching QFAIL fails the test.
            svc->GetKimlik(Q_INT64_C(38000001024), 1, 1, 2000, QString(), QString(), QString());
            QFAIL("no failure raised");
        } catch (const soap::Error &e) {
            QCOMPARE(e.operation, QStringLiteral("GetKimlik"));
            QCOMPARE(int(e.failure.kind), int(soap::Failure::Fault));
        }
    }

    // The programme travels as "PROGRAM"; an element "PROGRAM_" is another field. Missing and
    // nil fields are empty; a BIRIM_ID that is no decimal number makes the answer unreadable.
    void wireNames()
    {
        const QString ns = QStringLiteral("urn:test/");
        // The handler reads the operation name from the request and wraps its result in
        // "<op>Response"/"<op>Result", in the same namespace ns that the proxy is given below.
        soap::LoopbackServer server([&](const soap::LoopbackServer::Request &req) {
            soap::Element op;
            QString error;
            soap::readRequest(req.body, &op, &error);
            soap::Element resp(op.name + QStringLiteral("Response"), ns);
            soap::Element &result = resp.add(op.name + QStringLiteral("Result"));
            if (op.name == QLatin1String("kedrunOgrAktifTumu")) {
                soap::Element &a = result.add(QStringLiteral("ogrdetay"));
                a.add(QStringLiteral("PROGRAM"), QStringLiteral("Fizik"));
                // ADI is sent marked nil, so the test can check that a nil element reads as an
                // empty QString.
                a.add(QStringLiteral("ADI")).nil = true;
                soap::Element &b = result.add(QStringLiteral("ogrdetay"));
                // The second item carries only an element named PROGRAM_, which must not fill the
                // PROGRAM_ field.
                b.add(QStringLiteral("PROGRAM_"), QStringLiteral("Kimya"));
            } else {
                soap::Element &m = result.add(QStringLiteral("list")).add(QStringLiteral("mezundetay"));
                // Every other operation, MezunSorgu here, gets one record whose BIRIM_ID "12A" is
                // not a decimal number.
                m.add(QStringLiteral("BIRIM_ID"), QStringLiteral("12A"));
            }
            return soap::LoopbackServer::Response { 200, soap::responseEnvelope(resp) };
        });
        QVERIFY(server.listen());
        soap::Client client;
        // The proxy is constructed directly on the loopback address and test namespace, so the
        // configured services are not involved.
        kedrunOgrSoap svc(&client, QUrl(server.baseAddress() + QStringLiteral("/x")), ns);
        const ArrayOfOgrdetay list = svc.kedrunOgrAktifTumu(1);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).PROGRAM_, QStringLiteral("Fizik"));
        QCOMPARE(list.at(0).ADI, QString());
        // SOYADI is never sent, so a missing element also reads as empty.
        QCOMPARE(list.at(0).SOYADI, QString());
        QCOMPARE(list.at(1).PROGRAM_, QString());
        try {
            svc.MezunSorgu(1);
            QFAIL("no failure raised");
        } catch (const soap::Error &e) {
            // An undecodable field makes the whole call fail as Malformed, and the cause names
            // both the field and its bad value.
            QCOMPARE(int(e.failure.kind), int(soap::Failure::Malformed));
            QVERIFY(e.failure.cause().contains(QStringLiteral("BIRIM_ID '12A'")));
        }
    }
};

QTEST_GUILESS_MAIN(tst_KedrunServices)
#include "tst_kedrunservices.moc"
