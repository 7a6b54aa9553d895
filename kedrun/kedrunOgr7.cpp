/*
 * Implements the client for the student web service, whose three operations build argument
 * elements, send them through a soap::Client to one endpoint and turn the answer element into
 * plain records. Each record type is described by one static table that pairs element names with
 * member pointers, and the same table drives both reading and writing, so a field added to a table
 * changes both directions. GetKedrunOgrSoap reads the process-wide KedrunOgrConfig at binding
 * time, so the settings must be filled before binding. Numbers in answers that do not parse are
 * raised as soap::Error of kind Malformed, the same type a failed call raises.
 */
#include "kedrunOgr7.h"

#include "Client.h"
#include "Envelope.h"

#include <QRegularExpression>

namespace kedrun {

namespace {

// Assigns each listed member the text of the child with that element name, in table order. Members
// the table does not list keep their default empty value.
template<typename R>
R readRecord(const soap::Element &e, const QList<WireField<R>> &fields)
{
    R r;
    for (const WireField<R> &f : fields)
        r.*(f.member) = e.childText(QString::fromLatin1(f.element));
    return r;
}

// Adds one child per table entry, empty values included, so the element's children follow the
// table's order and every field is present.
template<typename R>
soap::Element writeRecord(const R &r, const QString &name, const QList<WireField<R>> &fields)
{
    soap::Element e(name);
    for (const WireField<R> &f : fields)
        e.add(QLatin1String(f.element), r.*(f.member));
    return e;
}

// Wraps the detail in soap::Error for the given operation, so a bad answer reaches callers the
// same way a failed call does.
soap::Error malformed(const QString &operation, const QString &detail)
{
    soap::Failure f;
    f.kind = soap::Failure::Malformed;
    f.detail = detail;
    return soap::Error(operation, f);
}

} // namespace

// Built once on first use (a function-local static), then shared by readOgrdetay and toElement.
// The member PROGRAM_ travels under the element name "PROGRAM".
const QList<WireField<ogrdetay>> &ogrdetayFields()
{
    using R = ogrdetay;
    static const QList<WireField<R>> fields {
        { "TC_KIMLIK_NO", &R::TC_KIMLIK_NO }, { "OGR_NO", &R::OGR_NO }, { "ADI", &R::ADI },
        { "SOYADI", &R::SOYADI }, { "BABA_ADI", &R::BABA_ADI }, { "ANNE_ADI", &R::ANNE_ADI },
        { "DOGUM_TARIHI", &R::DOGUM_TARIHI }, { "CINSIYETI", &R::CINSIYETI },
        { "UYRUGU", &R::UYRUGU }, { "BIRIM_ID", &R::BIRIM_ID }, { "UNIV_ADI", &R::UNIV_ADI },
        { "FAKULTE", &R::FAKULTE }, { "PROGRAM", &R::PROGRAM_ }, { "GIRIS_TURU", &R::GIRIS_TURU },
        { "GIRIS_PUANI", &R::GIRIS_PUANI }, { "GIRIS_PUAN_TURU", &R::GIRIS_PUAN_TURU },
        { "AYRILMA_NEDENI", &R::AYRILMA_NEDENI }, { "AYRILMA_TARIHI", &R::AYRILMA_TARIHI },
        { "SINIFI", &R::SINIFI }, { "HAZIRLIK_SINIFI", &R::HAZIRLIK_SINIFI },
        { "KAC_DONEM_HAZIRLIK", &R::KAC_DONEM_HAZIRLIK }, { "AKTS", &R::AKTS },
        { "KAYIT_TARIHI", &R::KAYIT_TARIHI }, { "OGRENCILIK_STATUSU", &R::OGRENCILIK_STATUSU },
        { "OGRENCILIK_STATUSUKOD", &R::OGRENCILIK_STATUSUKOD },
        { "DIPLOMA_NOTU100", &R::DIPLOMA_NOTU100 }, { "DIPLOMA_NOTU4", &R::DIPLOMA_NOTU4 },
        { "DIPLOMA_NO", &R::DIPLOMA_NO }, { "OGRENCILIK_HAKKI_VARMI", &R::OGRENCILIK_HAKKI_VARMI },
        { "OGRENCILIK_HAKKI_BITTIGI_TARIH", &R::OGRENCILIK_HAKKI_BITTIGI_TARIH },
        { "ENGEL_TURU", &R::ENGEL_TURU }, { "YATAY_BIRIM_ID", &R::YATAY_BIRIM_ID },
        { "INSERT_DATE", &R::INSERT_DATE }, { "HATA_KODU", &R::HATA_KODU },
        { "HATA_ACIKLAMA", &R::HATA_ACIKLAMA }, { "COUNT", &R::COUNT },
    };
    return fields;
}

const QList<WireField<mezundetay>> &mezundetayFields()
{
    using R = mezundetay;
    static const QList<WireField<R>> fields {
        { "TCKNO", &R::TCKNO }, { "ADI", &R::ADI }, { "SOYADI", &R::SOYADI },
        { "ANNE_ADI", &R::ANNE_ADI }, { "BABA_ADI", &R::BABA_ADI },
        { "DOGUM_TARIHI", &R::DOGUM_TARIHI }, { "MEZUNIYET_TARIHI", &R::MEZUNIYET_TARIHI },
        { "KAYIT_TARIHI", &R::KAYIT_TARIHI }, { "DIPLOMA_NOTU", &R::DIPLOMA_NOTU },
        { "DIPLOMA_NOT_SISTEMI", &R::DIPLOMA_NOT_SISTEMI }, { "DIPLOMA_NO", &R::DIPLOMA_NO },
        { "UNIVERSITE_ADI", &R::UNIVERSITE_ADI }, { "FAK_MYO_YO_ENS", &R::FAK_MYO_YO_ENS },
        { "PROGRAM_ADI", &R::PROGRAM_ADI }, { "UNIV_ID", &R::UNIV_ID },
        { "BIRIM_ID", &R::BIRIM_ID }, { "DURUM", &R::DURUM },
    };
    return fields;
}

const QList<WireField<askerlikSorgu>> &askerlikSorguFields()
{
    using R = askerlikSorgu;
    static const QList<WireField<R>> fields {
        { "tcKimlikNo", &R::tcKimlikNo }, { "adi", &R::adi }, { "soyadi", &R::soyadi },
        { "askerlikDurumAciklama", &R::askerlikDurumAciklama },
        { "askerlikErtDurumKod", &R::askerlikErtDurumKod },
        { "askerlikErtDurumAciklama", &R::askerlikErtDurumAciklama },
        { "ertBitTarihi", &R::ertBitTarihi }, { "hataKodu", &R::hataKodu },
        { "hataAciklama", &R::hataAciklama },
    };
    return fields;
}

ogrdetay readOgrdetay(const soap::Element &e)
{
    return readRecord(e, ogrdetayFields());
}

// BIRIM_ID is trimmed and kept trimmed in the record, so " 42 " becomes "42". Empty passes as
// "none"; "12", "-3.5", ".5" and "7." pass; "12,5" or "1e3" raises for the whole answer.
mezundetay readMezundetay(const soap::Element &e)
{
    mezundetay r = readRecord(e, mezundetayFields());
    r.BIRIM_ID = r.BIRIM_ID.trimmed();
    // Static so the pattern is compiled once and reused on later calls.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!r.BIRIM_ID.isEmpty() && !decimal.match(r.BIRIM_ID).hasMatch())
        throw malformed(QStringLiteral("MezunSorgu"),
                        QStringLiteral("BIRIM_ID '%1' ondalık sayı değil").arg(r.BIRIM_ID));
    return r;
}

askerlikSorgu readAskerlikSorgu(const soap::Element &e)
{
    return readRecord(e, askerlikSorguFields());
}

soap::Element toElement(const ogrdetay &r, const QString &name)
{
    return writeRecord(r, name, ogrdetayFields());
}

soap::Element toElement(const mezundetay &r, const QString &name)
{
    return writeRecord(r, name, mezundetayFields());
}

soap::Element toElement(const askerlikSorgu &r, const QString &name)
{
    return writeRecord(r, name, askerlikSorguFields());
}

// One configuration for the whole process. Bindings copy the address and namespace when made, so
// later changes reach only later bindings.
KedrunOgrConfig &kedrunOgrConfig()
{
    static KedrunOgrConfig config;
    return config;
}

QString kedrunOgrEndpointPath()
{
    return QStringLiteral("/kedrunOgr/kedrunOgr.asmx");
}

// m_owned is declared before m_client and may be null. When it is null, the caller's client must
// outlive this object.
kedrunOgrSoap::kedrunOgrSoap(soap::Client *client, const QUrl &endpoint, const QString &ns,
                             std::unique_ptr<soap::Client> owned)
    : m_owned(std::move(owned)), m_client(client), m_endpoint(endpoint), m_ns(ns)
{
}

kedrunOgrSoap::~kedrunOgrSoap() = default;

// The SOAPAction is the namespace followed by the operation, so a namespace "urn:u/" and
// "MezunSorgu" give "urn:u/MezunSorgu".
soap::Element kedrunOgrSoap::call(const QString &operation, std::vector<soap::Element> arguments)
{
    return m_client->call(m_endpoint, soapAction(operation), m_ns, operation, arguments);
}

// The number travels as decimal text. Every "ogrdetay" child of the result is read in order.
// Unlike the other two operations, a nil result is not checked here.
ArrayOfOgrdetay kedrunOgrSoap::kedrunOgrAktifTumu(qint64 TcNo)
{
    std::vector<soap::Element> args;
    args.emplace_back(QStringLiteral("TcNo"), QString(), QString::number(TcNo));
    const soap::Element result = call(QStringLiteral("kedrunOgrAktifTumu"), std::move(args));
    ArrayOfOgrdetay out;
    for (const soap::Element *e : result.all(u"ogrdetay"))
        out.append(readOgrdetay(*e));
    return out;
}

// A nil result raises. A missing "list" child leaves the list empty. One graduation with a bad
// BIRIM_ID raises for the whole answer, so no partial list is returned.
mezundetaysonuc kedrunOgrSoap::MezunSorgu(qint64 tc)
{
    const QString op = QStringLiteral("MezunSorgu");
    std::vector<soap::Element> args;
    args.emplace_back(QStringLiteral("tc"), QString(), QString::number(tc));
    const soap::Element result = call(op, std::move(args));
    if (result.nil)
        throw malformed(op, QStringLiteral("MezunSorguResult boş (nil)"));
    mezundetaysonuc out;
    if (const soap::Element *list = result.child(u"list")) {
        for (const soap::Element *e : list->all(u"mezundetay"))
            out.list.append(readMezundetay(*e));
    }
    const QString code = result.childText(u"HataKodu").trimmed();
    bool ok = true;
    // An empty or missing code counts as 0. " 3 " gives 3 after trimming, and "x" sets ok to false
    // and raises.
    out.HataKodu = code.isEmpty() ? 0 : code.toInt(&ok);
    if (!ok)
        throw malformed(op, QStringLiteral("HataKodu '%1' tam sayı değil").arg(code));
    out.HataAciklama = result.childText(u"HataAciklama");
    return out;
}

// The three strings are sent as given, untrimmed. The result element itself holds the record's
// fields, so it is read directly once it is known not to be nil.
askerlikSorgu kedrunOgrSoap::GETasalAskerlik(const QString &tcno, const QString &kull,
                                             const QString &pass)
{
    const QString op = QStringLiteral("GETasalAskerlik");
    std::vector<soap::Element> args;
    args.emplace_back(QStringLiteral("tcno"), QString(), tcno);
    args.emplace_back(QStringLiteral("kull"), QString(), kull);
    args.emplace_back(QStringLiteral("pass"), QString(), pass);
    const soap::Element result = call(op, std::move(args));
    if (result.nil)
        throw malformed(op, QStringLiteral("GETasalAskerlikResult boş (nil)"));
    return readAskerlikSorgu(result);
}

// With an empty Addr, trailing slashes are removed from the configured base before the path is
// added, so a base "a//" gives "a/kedrunOgr/kedrunOgr.asmx". A non-empty Addr is used unchanged.
// Without a client, one is made and owned by the returned object.
std::unique_ptr<kedrunOgrSoap> GetKedrunOgrSoap(bool UseWSDL, const QString &Addr,
                                                soap::Client *HTTPRIO)
{
    Q_UNUSED(UseWSDL)
    const KedrunOgrConfig &config = kedrunOgrConfig();
    QString address = Addr;
    if (address.isEmpty()) {
        QString base = config.baseAddress;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        address = base + kedrunOgrEndpointPath();
    }
    std::unique_ptr<soap::Client> owned;
    if (!HTTPRIO) {
        owned = std::make_unique<soap::Client>();
        HTTPRIO = owned.get();
    }
    return std::make_unique<kedrunOgrSoap>(HTTPRIO, QUrl(address), config.universityNamespace,
                                           std::move(owned));
}

} // namespace kedrun
