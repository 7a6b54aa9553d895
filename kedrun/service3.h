#pragma once

#include "Element.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace soap {
class Client;
}

// The university's identity-register service "Service" (SOAP 1.1, document/literal): the two
// operations Kedrun calls and their records. The service's namespace is its base address
// without a trailing "/"; SOAPAction = namespace + "/" + operation. A failed call raises
// soap::Error; a person not found is a Kimlik whose Tckimlikno is empty.
namespace kedrun {

struct Kimlik
{
    QString ad, Soyad, Anaad, Babaad, Cinsiyet, Dogumtar, Dogumyer, Kizliksoyad, Medenihal,
        Ailesirano, Bireysirano, MahalleKoy, Ciltkod, Ilad, Ilcead, Ilkod, Ilcekod, Uyruk, Hata,
        Hatakod, Tckimlikno;
    QByteArray Fotograf;
};

struct personeladres
{
    QList<int> il;
    QList<int> ilce;
    QStringList adres;
    int sayi = 0;
};

Kimlik readKimlik(const soap::Element &e);
personeladres readPersoneladres(const soap::Element &e); // raises soap::Error on a bad number
soap::Element toElement(const Kimlik &r, const QString &name);
soap::Element toElement(const personeladres &r, const QString &name);

struct ServiceConfig
{
    QString baseAddress; // the endpoint is this followed by "/service.asmx"
};
ServiceConfig &serviceConfig();
QString serviceEndpointPath();
// The namespace of a base address: the address without a trailing "/".
QString serviceNamespace(const QString &baseAddress);

class ServiceSoap
{
public:
    ServiceSoap(soap::Client *client, const QUrl &endpoint, const QString &ns,
                std::unique_ptr<soap::Client> owned = nullptr);
    ~ServiceSoap();

    personeladres GetAdres(qint64 tckimlikno, int gun, int ay, int yil, const QString &kullanici,
                           const QString &sifre, const QString &clientIp);
    Kimlik GetKimlik(qint64 tckimlikno, int gun, int ay, int yil, const QString &kullanici,
                     const QString &sifre, const QString &clientIp);

    QUrl endpoint() const { return m_endpoint; }
    QString nameSpace() const { return m_ns; }
    QString soapAction(const QString &operation) const { return m_ns + QLatin1Char('/') + operation; }

private:
    soap::Element call(const QString &operation, qint64 tckimlikno, int gun, int ay, int yil,
                       const QString &kullanici, const QString &sifre, const QString &clientIp);

    std::unique_ptr<soap::Client> m_owned;
    soap::Client *m_client;
    QUrl m_endpoint;
    QString m_ns;
};

std::unique_ptr<ServiceSoap> GetServiceSoap(bool UseWSDL = false, const QString &Addr = QString(),
                                            soap::Client *HTTPRIO = nullptr);

} // namespace kedrun
