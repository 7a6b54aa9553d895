#pragma once

#include "Element.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <memory>

namespace soap {
class Client;
}

// The university's student web service "kedrunOgr" (SOAP 1.1, document/literal): the three
// operations Kedrun calls and their records. A field missing from an answer, or nil, is empty.
// Results are values that belong to the caller. A failed call raises soap::Error.
namespace kedrun {

// One enrolment of the person at one university.
struct ogrdetay
{
    QString TC_KIMLIK_NO, OGR_NO, ADI, SOYADI, BABA_ADI, ANNE_ADI, DOGUM_TARIHI, CINSIYETI,
        UYRUGU, BIRIM_ID, UNIV_ADI, FAKULTE, PROGRAM_, GIRIS_TURU, GIRIS_PUANI, GIRIS_PUAN_TURU,
        AYRILMA_NEDENI, AYRILMA_TARIHI, SINIFI, HAZIRLIK_SINIFI, KAC_DONEM_HAZIRLIK, AKTS,
        KAYIT_TARIHI, OGRENCILIK_STATUSU, OGRENCILIK_STATUSUKOD, DIPLOMA_NOTU100, DIPLOMA_NOTU4,
        DIPLOMA_NO, OGRENCILIK_HAKKI_VARMI, OGRENCILIK_HAKKI_BITTIGI_TARIH, ENGEL_TURU,
        YATAY_BIRIM_ID, INSERT_DATE, HATA_KODU, HATA_ACIKLAMA, COUNT;
};
using ArrayOfOgrdetay = QList<ogrdetay>;

// One graduation. BIRIM_ID is a decimal number kept as the text received (empty: none).
struct mezundetay
{
    QString TCKNO, ADI, SOYADI, ANNE_ADI, BABA_ADI, DOGUM_TARIHI, MEZUNIYET_TARIHI, KAYIT_TARIHI,
        DIPLOMA_NOTU, DIPLOMA_NOT_SISTEMI, DIPLOMA_NO, UNIVERSITE_ADI, FAK_MYO_YO_ENS,
        PROGRAM_ADI, UNIV_ID, BIRIM_ID, DURUM;
};
using ArrayOfMezundetay = QList<mezundetay>;

struct mezundetaysonuc
{
    ArrayOfMezundetay list;
    int HataKodu = 0;
    QString HataAciklama;
};

struct askerlikSorgu
{
    QString tcKimlikNo, adi, soyadi, askerlikDurumAciklama, askerlikErtDurumKod,
        askerlikErtDurumAciklama, ertBitTarihi, hataKodu, hataAciklama;
};

// The record fields by their element names, in order ("PROGRAM_" travels as "PROGRAM").
template<typename R>
struct WireField
{
    const char *element;
    QString R::*member;
};
const QList<WireField<ogrdetay>> &ogrdetayFields();
const QList<WireField<mezundetay>> &mezundetayFields();
const QList<WireField<askerlikSorgu>> &askerlikSorguFields();

// Records to and from elements (the stand-in service writes them with the same names).
ogrdetay readOgrdetay(const soap::Element &e);
mezundetay readMezundetay(const soap::Element &e); // raises soap::Error on a bad BIRIM_ID
askerlikSorgu readAskerlikSorgu(const soap::Element &e);
soap::Element toElement(const ogrdetay &r, const QString &name = QStringLiteral("ogrdetay"));
soap::Element toElement(const mezundetay &r, const QString &name = QStringLiteral("mezundetay"));
soap::Element toElement(const askerlikSorgu &r, const QString &name);

// Where the service is: settings of the program, given before the first binding.
struct KedrunOgrConfig
{
    QString baseAddress;         // the endpoint is this followed by "/kedrunOgr/kedrunOgr.asmx"
    QString universityNamespace; // ends in "/"; SOAPAction = namespace + operation
};
KedrunOgrConfig &kedrunOgrConfig();
QString kedrunOgrEndpointPath();

class kedrunOgrSoap
{
public:
    kedrunOgrSoap(soap::Client *client, const QUrl &endpoint, const QString &ns,
                  std::unique_ptr<soap::Client> owned = nullptr);
    ~kedrunOgrSoap();

    ArrayOfOgrdetay kedrunOgrAktifTumu(qint64 TcNo);
    mezundetaysonuc MezunSorgu(qint64 tc);
    askerlikSorgu GETasalAskerlik(const QString &tcno, const QString &kull, const QString &pass);

    QUrl endpoint() const { return m_endpoint; }
    QString nameSpace() const { return m_ns; }
    QString soapAction(const QString &operation) const { return m_ns + operation; }
    soap::Client *client() const { return m_client; }

private:
    soap::Element call(const QString &operation, std::vector<soap::Element> arguments);

    std::unique_ptr<soap::Client> m_owned;
    soap::Client *m_client;
    QUrl m_endpoint;
    QString m_ns;
};

// Binds the interface to a client object. An empty address is the configured endpoint (with
// UseWSDL the description's; its endpoint is the same configured address, so the description
// itself is not fetched). Without a client object one is made for the interface alone.
std::unique_ptr<kedrunOgrSoap> GetKedrunOgrSoap(bool UseWSDL = false,
                                                const QString &Addr = QString(),
                                                soap::Client *HTTPRIO = nullptr);

} // namespace kedrun
