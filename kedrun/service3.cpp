/*
 * Implements the client for the population register service, where GetKimlik and GetAdres share
 * one call path that sends the same seven arguments and rejects a nil result. Answers become a
 * Kimlik (text fields plus a base64-decoded photo) or a personeladres (two integer lists, a string
 * list and a count). The process-wide ServiceConfig supplies a base address that, with trailing
 * slashes removed, serves as both the namespace and the prefix of the endpoint. A nil result
 * raises soap::Error of kind MissingResult, and an integer that does not parse raises kind
 * Malformed.
 */
#include "service3.h"

#include "Client.h"
#include "Envelope.h"

namespace kedrun {

namespace {

// Plays the same role as the table type of the student service, but for Kimlik only. Fotograf is
// binary, so it is handled apart from this table.
struct TextField
{
    const char *element;
    QString Kimlik::*member;
};

const QList<TextField> &kimlikFields()
{
    using R = Kimlik;
    static const QList<TextField> fields {
        { "ad", &R::ad }, { "Soyad", &R::Soyad }, { "Anaad", &R::Anaad }, { "Babaad", &R::Babaad },
        { "Cinsiyet", &R::Cinsiyet }, { "Dogumtar", &R::Dogumtar }, { "Dogumyer", &R::Dogumyer },
        { "Kizliksoyad", &R::Kizliksoyad }, { "Medenihal", &R::Medenihal },
        { "Ailesirano", &R::Ailesirano }, { "Bireysirano", &R::Bireysirano },
        { "MahalleKoy", &R::MahalleKoy }, { "Ciltkod", &R::Ciltkod }, { "Ilad", &R::Ilad },
        { "Ilcead", &R::Ilcead }, { "Ilkod", &R::Ilkod }, { "Ilcekod", &R::Ilcekod },
        { "Uyruk", &R::Uyruk }, { "Hata", &R::Hata }, { "Hatakod", &R::Hatakod },
        { "Tckimlikno", &R::Tckimlikno },
    };
    return fields;
}

// Every such error is attributed to GetAdres, because only the address answer holds integers that
// are parsed here.
soap::Error malformed(const QString &detail)
{
    soap::Failure f;
    f.kind = soap::Failure::Malformed;
    f.detail = detail;
    return soap::Error(QStringLiteral("GetAdres"), f);
}

// An absent list gives an empty result. Every child is parsed after trimming, whatever its element
// name. One bad entry, an empty one included, raises for the whole answer; name only labels the
// message.
QList<int> readIntegers(const soap::Element *list, const char *name)
{
    QList<int> out;
    if (!list)
        return out;
    for (const soap::Element &e : list->children) {
        bool ok = false;
        const int v = e.text.trimmed().toInt(&ok);
        if (!ok)
            throw malformed(QStringLiteral("%1 listesinde '%2' tam sayı değil")
                                .arg(QLatin1String(name), e.text));
        out.append(v);
    }
    return out;
}

} // namespace

Kimlik readKimlik(const soap::Element &e)
{
    Kimlik r;
    for (const TextField &f : kimlikFields())
        r.*(f.member) = e.childText(QString::fromLatin1(f.element));
    // Decoded from base64; a missing photo gives an empty byte array.
    r.Fotograf = QByteArray::fromBase64(e.childText(u"Fotograf").toLatin1());
    return r;
}

personeladres readPersoneladres(const soap::Element &e)
{
    personeladres r;
    r.il = readIntegers(e.child(u"il"), "il");
    r.ilce = readIntegers(e.child(u"ilce"), "ilce");
    // Nil entries become null strings so positions stay aligned, and other entries keep their text
    // untrimmed.
    if (const soap::Element *adres = e.child(u"adres")) {
        for (const soap::Element &a : adres->children)
            r.adres.append(a.nil ? QString() : a.text);
    }
    const QString sayi = e.childText(u"sayi").trimmed();
    bool ok = true;
    // An empty count is 0, and anything not an integer raises.
    r.sayi = sayi.isEmpty() ? 0 : sayi.toInt(&ok);
    if (!ok)
        throw malformed(QStringLiteral("sayi '%1' tam sayı değil").arg(sayi));
    return r;
}

soap::Element toElement(const Kimlik &r, const QString &name)
{
    soap::Element e(name);
    for (const TextField &f : kimlikFields())
        e.add(QLatin1String(f.element), r.*(f.member));
    e.add(QStringLiteral("Fotograf"), QString::fromLatin1(r.Fotograf.toBase64()));
    return e;
}

// Writes children named "int" and "string" and always writes all four parts, even empty lists, so
// readPersoneladres reads the element back the same.
soap::Element toElement(const personeladres &r, const QString &name)
{
    soap::Element e(name);
    soap::Element &il = e.add(QStringLiteral("il"));
    for (int v : r.il)
        il.add(QStringLiteral("int"), QString::number(v));
    soap::Element &ilce = e.add(QStringLiteral("ilce"));
    for (int v : r.ilce)
        ilce.add(QStringLiteral("int"), QString::number(v));
    soap::Element &adres = e.add(QStringLiteral("adres"));
    for (const QString &a : r.adres)
        adres.add(QStringLiteral("string"), a);
    e.add(QStringLiteral("sayi"), QString::number(r.sayi));
    return e;
}

ServiceConfig &serviceConfig()
{
    static ServiceConfig config;
    return config;
}

QString serviceEndpointPath()
{
    return QStringLiteral("/service.asmx");
}

// Only strips trailing slashes, so "a///" gives "a". The result is used unchanged as the
// namespace.
QString serviceNamespace(const QString &baseAddress)
{
    QString ns = baseAddress;
    while (ns.endsWith(QLatin1Char('/')))
        ns.chop(1);
    return ns;
}

ServiceSoap::ServiceSoap(soap::Client *client, const QUrl &endpoint, const QString &ns,
                         std::unique_ptr<soap::Client> owned)
    : m_owned(std::move(owned)), m_client(client), m_endpoint(endpoint), m_ns(ns)
{
}

ServiceSoap::~ServiceSoap() = default;

// The arguments always go in this fixed order. A nil result raises with the detail operation plus
// "Result", such as "GetKimlikResult".
soap::Element ServiceSoap::call(const QString &operation, qint64 tckimlikno, int gun, int ay,
                                int yil, const QString &kullanici, const QString &sifre,
                                const QString &clientIp)
{
    std::vector<soap::Element> args;
    args.emplace_back(QStringLiteral("tckimlikno"), QString(), QString::number(tckimlikno));
    args.emplace_back(QStringLiteral("gun"), QString(), QString::number(gun));
    args.emplace_back(QStringLiteral("ay"), QString(), QString::number(ay));
    args.emplace_back(QStringLiteral("yil"), QString(), QString::number(yil));
    args.emplace_back(QStringLiteral("kullanici"), QString(), kullanici);
    args.emplace_back(QStringLiteral("sifre"), QString(), sifre);
    args.emplace_back(QStringLiteral("clientIp"), QString(), clientIp);
    const soap::Element result = m_client->call(m_endpoint, soapAction(operation), m_ns, operation, args);
    if (result.nil) {
        soap::Failure f;
        f.kind = soap::Failure::MissingResult;
        f.detail = operation + QStringLiteral("Result");
        throw soap::Error(operation, f);
    }
    return result;
}

personeladres ServiceSoap::GetAdres(qint64 tckimlikno, int gun, int ay, int yil,
                                    const QString &kullanici, const QString &sifre,
                                    const QString &clientIp)
{
    return readPersoneladres(
        call(QStringLiteral("GetAdres"), tckimlikno, gun, ay, yil, kullanici, sifre, clientIp));
}

Kimlik ServiceSoap::GetKimlik(qint64 tckimlikno, int gun, int ay, int yil,
                              const QString &kullanici, const QString &sifre,
                              const QString &clientIp)
{
    return readKimlik(
        call(QStringLiteral("GetKimlik"), tckimlikno, gun, ay, yil, kullanici, sifre, clientIp));
}

// The configured base is the namespace even when Addr overrides the endpoint. Without a client,
// one is made and owned by the returned object.
std::unique_ptr<ServiceSoap> GetServiceSoap(bool UseWSDL, const QString &Addr,
                                            soap::Client *HTTPRIO)
{
    Q_UNUSED(UseWSDL)
    const QString base = serviceNamespace(serviceConfig().baseAddress);
    const QString address = Addr.isEmpty() ? base + serviceEndpointPath() : Addr;
    std::unique_ptr<soap::Client> owned;
    if (!HTTPRIO) {
        owned = std::make_unique<soap::Client>();
        HTTPRIO = owned.get();
    }
    return std::make_unique<ServiceSoap>(HTTPRIO, QUrl(address), base, std::move(owned));
}

} // namespace kedrun
