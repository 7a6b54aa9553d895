/*
 * Answers SOAP requests for the student service and the identity-register service from two
 * loopback servers, using a fixed list of people that makePeople builds once and stubPerson finds
 * by identity number. Each request goes first through accept, which checks the path, the
 * SOAPAction header and the operation namespace, and appends the call to calls. Next, failure lets
 * a person whose Answer is not Normal break the exchange in one chosen way. Otherwise result wraps
 * the person's records in the operation's Response and Result elements. Tests then read calls,
 * callCount and lastCall to see what a client sent, argument by argument.
 */
#include "KedrunStub.h"

#include "Envelope.h"

namespace kedrun {

namespace {

using Answer = StubPerson::Answer;

// Builds one student-service enrolment record. UYRUGU and HATA_KODU are fixed for every record.
// The last three parameters default to empty strings, so a record that is still active leaves the
// leaving reason, leaving date and diploma grade empty.
ogrdetay enrolment(const QString &tc, const QString &ad, const QString &soyad,
                   const QString &dogum, const QString &univ, const QString &fakulte,
                   const QString &program, const QString &birim, const QString &kayit,
                   const QString &giris, const QString &statu, const QString &hakki,
                   const QString &sinif, const QString &ayrilma = QString(),
                   const QString &ayrilmaTarihi = QString(), const QString &dipNotu = QString())
{
    ogrdetay r;
    r.TC_KIMLIK_NO = tc;
    r.ADI = ad;
    r.SOYADI = soyad;
    r.DOGUM_TARIHI = dogum;
    r.UYRUGU = QStringLiteral("T.C.");
    r.UNIV_ADI = univ;
    r.FAKULTE = fakulte;
    r.PROGRAM_ = program;
    r.BIRIM_ID = birim;
    r.KAYIT_TARIHI = kayit;
    r.GIRIS_TURU = giris;
    r.OGRENCILIK_STATUSU = statu;
    r.OGRENCILIK_HAKKI_VARMI = hakki;
    r.SINIFI = sinif;
    r.AYRILMA_NEDENI = ayrilma;
    r.AYRILMA_TARIHI = ayrilmaTarihi;
    r.DIPLOMA_NOTU4 = dipNotu;
    r.HATA_KODU = QStringLiteral("0");
    return r;
}

// Builds one graduation record. DURUM is always the same fixed value, and every other field comes
// from the arguments unchanged.
mezundetay graduation(const QString &tc, const QString &ad, const QString &soyad,
                      const QString &anne, const QString &baba, const QString &univ,
                      const QString &fakulte, const QString &program, const QString &birim,
                      const QString &notu, const QString &sistem, const QString &dipNo,
                      const QString &mezTar)
{
    mezundetay r;
    r.TCKNO = tc;
    r.ADI = ad;
    r.SOYADI = soyad;
    r.ANNE_ADI = anne;
    r.BABA_ADI = baba;
    r.UNIVERSITE_ADI = univ;
    r.FAK_MYO_YO_ENS = fakulte;
    r.PROGRAM_ADI = program;
    r.BIRIM_ID = birim;
    r.DIPLOMA_NOTU = notu;
    r.DIPLOMA_NOT_SISTEMI = sistem;
    r.DIPLOMA_NO = dipNo;
    r.MEZUNIYET_TARIHI = mezTar;
    r.DURUM = QStringLiteral("Mezun");
    return r;
}

// Builds the military-status answer. Only the number, names and error code are required; the
// status text, deferral code, deferral text, end date and error text default to empty, so an error
// answer can pass just the error text as the last argument.
askerlikSorgu asal(const QString &tc, const QString &ad, const QString &soyad,
                   const QString &kod, const QString &durum = QString(),
                   const QString &ertKod = QString(), const QString &ert = QString(),
                   const QString &bitis = QString(), const QString &hata = QString())
{
    askerlikSorgu r;
    r.tcKimlikNo = tc;
    r.adi = ad;
    r.soyadi = soyad;
    r.hataKodu = kod;
    r.askerlikDurumAciklama = durum;
    r.askerlikErtDurumKod = ertKod;
    r.askerlikErtDurumAciklama = ert;
    r.ertBitTarihi = bitis;
    r.hataAciklama = hata;
    return r;
}

// Builds a register identity record. Marital status, family and individual sequence numbers,
// neighbourhood, volume code, nationality and error code are the same constants for every person.
// Hata and Fotograf stay empty, and Tckimlikno is set, so the record reads as found.
Kimlik kimlik(const QString &tc, const QString &ad, const QString &soyad, const QString &ana,
              const QString &baba, const QString &cinsiyet, const QString &dogum,
              const QString &yer, const QString &il, const QString &ilKod, const QString &ilce,
              const QString &ilceKod)
{
    Kimlik k;
    k.Tckimlikno = tc;
    k.ad = ad;
    k.Soyad = soyad;
    k.Anaad = ana;
    k.Babaad = baba;
    k.Cinsiyet = cinsiyet;
    k.Dogumtar = dogum;
    k.Dogumyer = yer;
    k.Medenihal = QStringLiteral("Bekar");
    k.Ailesirano = QStringLiteral("41");
    k.Bireysirano = QStringLiteral("87");
    k.MahalleKoy = QStringLiteral("Kavaklıdere");
    k.Ciltkod = QStringLiteral("112");
    k.Ilad = il;
    k.Ilkod = ilKod;
    k.Ilcead = ilce;
    k.Ilcekod = ilceKod;
    k.Uyruk = QStringLiteral("T.C.");
    k.Hatakod = QStringLiteral("0");
    return k;
}

// Builds a person who exists only to break every operation in the way `answer` names. The person
// has no enrolments, graduations, military answer, identity record or addresses.
StubPerson failing(const QString &tc, Answer answer, const QString &what)
{
    StubPerson p;
    p.tcNo = tc;
    p.answer = answer;
    p.what = what;
    return p;
}

// Each braced block below builds one person and appends it. The list order is the order the demo
// shows. A person with no kimlik is answered as not found in the register, and a person with no
// asal gets a military answer with an empty identity number.
QList<StubPerson> makePeople()
{
    const QString belvok = QStringLiteral("Belvok Üniversitesi");
    const QString muh = QStringLiteral("Mühendislik Fakültesi");
    const QString bilg = QStringLiteral("Bilgisayar Mühendisliği");
    const QString fen = QStringLiteral("Fen-Edebiyat Fakültesi");
    const QString mat = QStringLiteral("Matematik");
    const QString osym = QStringLiteral("ÖSYM Merkezi Yerleştirme");
    const QString aktif = QStringLiteral("Aktif Öğrenci");
    QList<StubPerson> out;

    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000102");
        p.what = QStringLiteral("2103019001 KEREM ÖZGÜR: three universities, two graduations, ASAL status (gender 1)");
        const QString ad = QStringLiteral("KEREM"), soyad = QStringLiteral("ÖZGÜR");
        const QString dog = QStringLiteral("14.03.2002");
        p.enrolments = {
            enrolment(p.tcNo, ad, soyad, dog, belvok, muh, bilg, QStringLiteral("100101"),
                      QStringLiteral("20.09.2021"), QStringLiteral("Kurumlar Arası Yatay Geçiş"),
                      aktif, QStringLiteral("Evet"), QStringLiteral("3")),
            enrolment(p.tcNo, ad, soyad, dog, QStringLiteral("İç Anadolu Şölen Üniversitesi"), muh,
                      QStringLiteral("Yazılım Mühendisliği"), QStringLiteral("204417"),
                      QStringLiteral("14.09.2020"), osym, QStringLiteral("Ayrılmış"),
                      QStringLiteral("Hayır"), QStringLiteral("1"),
                      QStringLiteral("Yatay Geçiş ile Ayrılma"), QStringLiteral("17.09.2021")),
            enrolment(p.tcNo, ad, soyad, dog, QStringLiteral("Ege Işıkkent Üniversitesi"),
                      QStringLiteral("Meslek Yüksekokulu"), QStringLiteral("Bilgisayar Programcılığı"),
                      QStringLiteral("305522"), QStringLiteral("12.09.2018"), osym,
                      QStringLiteral("Mezun"), QStringLiteral("Hayır"), QStringLiteral("2"),
                      QStringLiteral("Mezuniyet"), QStringLiteral("30.06.2020"), QStringLiteral("3,12")),
        };
        p.graduations = {
            graduation(p.tcNo, ad, soyad, QStringLiteral("GÜLŞEN"), QStringLiteral("HÜSEYİN"),
                       QStringLiteral("Ege Işıkkent Üniversitesi"), QStringLiteral("Meslek Yüksekokulu"),
                       QStringLiteral("Bilgisayar Programcılığı"), QStringLiteral("305522"),
                       QStringLiteral("3,12"), QStringLiteral("4'lük Sistem"),
                       QStringLiteral("2020/1187"), QStringLiteral("30.06.2020")),
            graduation(p.tcNo, ad, soyad, QStringLiteral("GÜLŞEN"), QStringLiteral("HÜSEYİN"),
                       QStringLiteral("Çukurova Gökçe Üniversitesi"), QStringLiteral("Açıköğretim Fakültesi"),
                       QStringLiteral("İşletme Yönetimi"), QStringLiteral("412009"),
                       QStringLiteral("2,85"), QStringLiteral("4'lük Sistem"),
                       QStringLiteral("2022/55412"), QStringLiteral("15.07.2022")),
        };
        p.asal = asal(p.tcNo, ad, soyad, QStringLiteral("0"), QStringLiteral("Yükümlü"),
                      QStringLiteral("2"),
                      QStringLiteral("Öğrenim Ertelemesi Var. Yeni Erteleme Gönderilemez"),
                      QStringLiteral("31.12.2026"));
        // The identity record's province code "6" and district code "1" are strings, while the
        // address lists below hold ints.
        p.kimlik = kimlik(p.tcNo, ad, soyad, QStringLiteral("GÜLŞEN"), QStringLiteral("HÜSEYİN"),
                          QStringLiteral("Erkek"), dog, QStringLiteral("ÇANKAYA"),
                          QStringLiteral("ANKARA"), QStringLiteral("6"), QStringLiteral("ÇANKAYA"),
                          QStringLiteral("1"));
        // il, ilce and adres are parallel lists: entry i of each describes the same address. sayi
        // is set by hand to their length, which is 2 here.
        p.adres.il = { 6, 34 };
        p.adres.ilce = { 1, 3 };
        p.adres.adres = { QStringLiteral("Kızılay Mah. Atatürk Bulvarı No: 27/4 Çankaya"),
                          QStringLiteral("Eski adres: Bağdat Cad. No: 5 Kadıköy") };
        p.adres.sayi = 2;
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000270");
        p.what = QStringLiteral("2237019002 ELİF ÇAĞLAR: female (gender 2), faculty 37 leave tab, transcript error, a note");
        p.enrolments = { enrolment(p.tcNo, QStringLiteral("ELİF"), QStringLiteral("ÇAĞLAR"),
                                   QStringLiteral("02.11.2003"), belvok, fen, mat,
                                   QStringLiteral("137001"), QStringLiteral("18.09.2022"), osym,
                                   aktif, QStringLiteral("Evet"), QStringLiteral("2")) };
        p.kimlik = kimlik(p.tcNo, QStringLiteral("ELİF"), QStringLiteral("ÇAĞLAR"),
                          QStringLiteral("SEVGİ"), QStringLiteral("ORHAN"), QStringLiteral("Kadın"),
                          QStringLiteral("02.11.2003"), QStringLiteral("KONAK"),
                          QStringLiteral("İZMİR"), QStringLiteral("35"), QStringLiteral("KONAK"),
                          QStringLiteral("1"));
        p.adres.il = { 35 };
        p.adres.ilce = { 1 };
        p.adres.adres = { QStringLiteral("Alsancak Mah. Kıbrıs Şehitleri Cad. No: 12 Konak") };
        p.adres.sayi = 1;
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000348");
        p.what = QStringLiteral("2103019003 OĞUZ ŞENER: ASAL error code 1, a military sending today, transfer recorded");
        p.enrolments = {
            enrolment(p.tcNo, QStringLiteral("OĞUZ"), QStringLiteral("ŞENER"),
                      QStringLiteral("21.06.2001"), belvok, muh, bilg, QStringLiteral("100101"),
                      QStringLiteral("19.09.2021"), osym, aktif, QStringLiteral("Evet"),
                      QStringLiteral("4")),
            enrolment(p.tcNo, QStringLiteral("OĞUZ"), QStringLiteral("ŞENER"),
                      QStringLiteral("21.06.2001"), QStringLiteral("Doğu Yaylası Üniversitesi"),
                      QStringLiteral("İktisadi ve İdari Bilimler Fakültesi"),
                      QStringLiteral("İktisat"), QStringLiteral("511230"),
                      QStringLiteral("15.09.2019"), osym, QStringLiteral("Ayrılmış"),
                      QStringLiteral("Hayır"), QStringLiteral("1"),
                      QStringLiteral("Kendi İsteği ile Ayrılma"), QStringLiteral("02.02.2021")),
        };
        // Error code "1" with only the error text filled in; the status and deferral fields are
        // left as empty strings.
        p.asal = asal(p.tcNo, QStringLiteral("OĞUZ"), QStringLiteral("ŞENER"), QStringLiteral("1"),
                      QString(), QString(), QString(), QString(),
                      QStringLiteral("ASAL Servis Erişim"));
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000416");
        p.what = QStringLiteral("2137019004 TUNA IŞIK: faculty 37, ASAL error code 5 (nothing shown), no transcript yet");
        p.enrolments = { enrolment(p.tcNo, QStringLiteral("TUNA"), QStringLiteral("IŞIK"),
                                   QStringLiteral("09.09.2002"), belvok, fen, mat,
                                   QStringLiteral("137001"), QStringLiteral("17.09.2021"), osym,
                                   aktif, QStringLiteral("Evet"), QStringLiteral("3")) };
        p.asal = asal(p.tcNo, QStringLiteral("TUNA"), QStringLiteral("IŞIK"), QStringLiteral("5"),
                      QString(), QString(), QString(), QString(), QStringLiteral("Bakımda"));
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000584");
        p.what = QStringLiteral("2103019005 BARIŞ ÖZ: ASAL answer without identity number, no record at Kedrun");
        p.enrolments = { enrolment(p.tcNo, QStringLiteral("BARIŞ"), QStringLiteral("ÖZ"),
                                   QStringLiteral("30.01.2003"), belvok, muh, bilg,
                                   QStringLiteral("100101"), QStringLiteral("16.09.2022"), osym,
                                   aktif, QStringLiteral("Evet"), QStringLiteral("2")) };
        // The identity number passed here is empty, although the person is found by p.tcNo, so the
        // answer carries names but an empty tcKimlikNo.
        p.asal = asal(QString(), QStringLiteral("BARIŞ"), QStringLiteral("ÖZ"), QStringLiteral("0"),
                      QStringLiteral("Yükümlü"));
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000652");
        p.what = QStringLiteral("2103019006 DENİZ KARTAL: three records, the second without a university");
        const QString ad = QStringLiteral("DENİZ"), soyad = QStringLiteral("KARTAL");
        const QString dog = QStringLiteral("05.05.2002");
        // The second record passes an empty university name, so a client must cope with a record
        // whose UNIV_ADI is empty.
        p.enrolments = {
            enrolment(p.tcNo, ad, soyad, dog, belvok, muh, bilg, QStringLiteral("100101"),
                      QStringLiteral("21.09.2020"), osym, aktif, QStringLiteral("Evet"),
                      QStringLiteral("4")),
            enrolment(p.tcNo, ad, soyad, dog, QString(), muh, bilg, QStringLiteral("999999"),
                      QStringLiteral("01.09.2019"), osym, QStringLiteral("Ayrılmış"),
                      QStringLiteral("Hayır"), QStringLiteral("1")),
            enrolment(p.tcNo, ad, soyad, dog, QStringLiteral("Trakya Ovası Üniversitesi"), muh,
                      QStringLiteral("Makine Mühendisliği"), QStringLiteral("622041"),
                      QStringLiteral("10.09.2018"), osym, QStringLiteral("Ayrılmış"),
                      QStringLiteral("Hayır"), QStringLiteral("1")),
        };
        p.asal = asal(p.tcNo, ad, soyad, QStringLiteral("0"), QStringLiteral("Yükümlü"),
                      QStringLiteral("0"), QStringLiteral("Erteleme Yok"), QString());
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000720");
        p.what = QStringLiteral("2203019007 ƏMİNƏ ƏLİYEVA: a name whose first letter Windows-1254 lacks (gender 2)");
        const QString ad = QStringLiteral("ƏMİNƏ"), soyad = QStringLiteral("ƏLİYEVA");
        p.enrolments = {
            enrolment(p.tcNo, ad, soyad, QStringLiteral("12.12.2002"), belvok, muh, bilg,
                      QStringLiteral("100101"), QStringLiteral("22.09.2022"),
                      QStringLiteral("Yurt Dışından Kabul"), aktif, QStringLiteral("Evet"),
                      QStringLiteral("2")),
            enrolment(p.tcNo, ad, soyad, QStringLiteral("12.12.2002"),
                      QStringLiteral("Kafkas Dağı Üniversitesi"), muh, bilg,
                      QStringLiteral("733310"), QStringLiteral("15.09.2021"),
                      QStringLiteral("Yurt Dışından Kabul"), QStringLiteral("Ayrılmış"),
                      QStringLiteral("Hayır"), QStringLiteral("1")),
        };
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000898");
        p.what = QStringLiteral("2103019008 CAN YURT: unknown to the population register (mode 1,01)");
        p.enrolments = { enrolment(p.tcNo, QStringLiteral("CAN"), QStringLiteral("YURT"),
                                   QStringLiteral("01.02.2000"), belvok, muh, bilg,
                                   QStringLiteral("100101"), QStringLiteral("20.09.2021"), osym,
                                   aktif, QStringLiteral("Evet"), QStringLiteral("3")) };
        // This person has no kimlik and no adres entries, so GetKimlik answers not found and
        // GetAdres answers with sayi 0 and empty lists.
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000000966");
        p.what = QStringLiteral("2203019009 SELİN AKSOY: in the register with an empty address list (mode 1,01)");
        p.kimlik = kimlik(p.tcNo, QStringLiteral("SELİN"), QStringLiteral("AKSOY"),
                          QStringLiteral("NERMİN"), QStringLiteral("KADİR"), QStringLiteral("Kadın"),
                          QStringLiteral("07.07.2003"), QStringLiteral("SEYHAN"),
                          QStringLiteral("ADANA"), QStringLiteral("1"), QStringLiteral("SEYHAN"),
                          QStringLiteral("2"));
        // This person has an identity record but a default personeladres, so GetAdres answers with
        // sayi 0 and no entries.
        out.append(p);
    }
    // Each failing person carries a non-Normal Answer. failure() therefore answers every operation
    // on both services for that number before any records are consulted.
    out.append(failing(QStringLiteral("38000001024"), Answer::Fault,
                       QStringLiteral("every operation answers with a SOAP Fault")));
    out.append(failing(QStringLiteral("38000001192"), Answer::Http500,
                       QStringLiteral("every operation answers HTTP 500 without a Fault")));
    out.append(failing(QStringLiteral("38000001260"), Answer::Silent,
                       QStringLiteral("no answer at all (the client's time limit runs out)")));
    out.append(failing(QStringLiteral("38000001338"), Answer::BadXml,
                       QStringLiteral("an answer that is not well-formed XML")));
    out.append(failing(QStringLiteral("38000001406"), Answer::NoResult,
                       QStringLiteral("a response without its Result element")));
    out.append(failing(QStringLiteral("38000001710"), Answer::Endless,
                       QStringLiteral("a 300 MB answer (chunked): the client's size limit stops it")));
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000001574");
        p.what = QStringLiteral("register: a province code that is not a number");
        // Ilkod is "A42", which no integer parse accepts, while the address list below still holds
        // valid ints.
        p.kimlik = kimlik(p.tcNo, QStringLiteral("EMRE"), QStringLiteral("TAŞ"),
                          QStringLiteral("HÜLYA"), QStringLiteral("RIZA"), QStringLiteral("Erkek"),
                          QStringLiteral("03.04.2001"), QStringLiteral("MERKEZ"),
                          QStringLiteral("KONYA"), QStringLiteral("A42"), QStringLiteral("MERKEZ"),
                          QStringLiteral("1"));
        p.adres.il = { 42 };
        p.adres.ilce = { 1 };
        p.adres.adres = { QStringLiteral("Meram Yolu No: 3") };
        p.adres.sayi = 1;
        out.append(p);
    }
    {
        StubPerson p;
        p.tcNo = QStringLiteral("38000001642");
        p.what = QStringLiteral("register: a birth date that is not a date");
        // The birth date "31.02.2001" has the day.month.year shape but names a day February never
        // has.
        p.kimlik = kimlik(p.tcNo, QStringLiteral("ECE"), QStringLiteral("KOÇ"),
                          QStringLiteral("SULTAN"), QStringLiteral("VELİ"), QStringLiteral("Kadın"),
                          QStringLiteral("31.02.2001"), QStringLiteral("MERKEZ"),
                          QStringLiteral("SAMSUN"), QStringLiteral("55"), QStringLiteral("ATAKUM"),
                          QStringLiteral("2"));
        p.adres.il = { 55 };
        p.adres.ilce = { 2 };
        p.adres.adres = { QStringLiteral("Atakum Sahil Yolu No: 8") };
        p.adres.sayi = 1;
        out.append(p);
    }
    return out;
}

soap::LoopbackServer::Response faultAnswer(const QString &text)
{
    return { 500, soap::faultEnvelope(QStringLiteral("soap:Server"), text) };
}

} // namespace

const QList<StubPerson> &stubPeople()
{
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation happen once even across threads. It lives until the program ends, so pointers
    // into it stay valid.
    static const QList<StubPerson> people = makePeople();
    return people;
}

// A linear search that returns the first person whose number matches, or nullptr. An empty or
// unknown number gives nullptr, and callers then answer with empty records instead of failing.
const StubPerson *stubPerson(const QString &tcNo)
{
    for (const StubPerson &p : stubPeople()) {
        if (p.tcNo == tcNo)
            return &p;
    }
    return nullptr;
}

QString KedrunStub::defaultUniversityNamespace()
{
    // The namespace ends in "/". student() passes an empty separator, so a SOAPAction there is
    // this string followed directly by the operation name.
    return QStringLiteral("http://kedrunogr.belvok.edu.tr/");
}

// The lambdas capture this and route each server's requests to student() or registry(). m_student
// and m_register are declared before m_ns, so they are constructed first, as this list's order
// shows.
KedrunStub::KedrunStub(QObject *parent)
    : QObject(parent)
    , m_student([this](const soap::LoopbackServer::Request &r) { return student(r); })
    , m_register([this](const soap::LoopbackServer::Request &r) { return registry(r); })
    , m_ns(defaultUniversityNamespace())
{
}

KedrunStub::~KedrunStub() = default;

// Short-circuits: the register server is only asked to listen if the student server succeeded. On
// failure, both servers' error strings are joined into m_error.
bool KedrunStub::listen(quint16 studentPort, quint16 registerPort)
{
    if (m_student.listen(studentPort) && m_register.listen(registerPort))
        return true;
    m_error = m_student.errorString() + m_register.errorString();
    return false;
}

// Both servers use the same certificate and key. The order and error handling are the same as in
// listen().
bool KedrunStub::listenTls(const QSslCertificate &certificate, const QSslKey &key,
                           quint16 studentPort, quint16 registerPort)
{
    if (m_student.listenTls(certificate, key, studentPort)
        && m_register.listenTls(certificate, key, registerPort))
        return true;
    m_error = m_student.errorString() + m_register.errorString();
    return false;
}

QString KedrunStub::studentServiceBase() const
{
    return m_student.baseAddress();
}

QString KedrunStub::registerServiceBase() const
{
    return m_register.baseAddress();
}

// A bool adds 0 or 1, so n counts the calls whose operation matches. An operation never called
// gives 0.
int KedrunStub::callCount(const QString &operation) const
{
    int n = 0;
    for (const Call &c : calls)
        n += c.operation == operation;
    return n;
}

// Walks calls from the newest entry back, so the most recent matching call is returned, as a copy.
// If no call matches, it returns nullopt.
std::optional<KedrunStub::Call> KedrunStub::lastCall(const QString &operation) const
{
    for (qsizetype i = calls.size() - 1; i >= 0; --i) {
        if (calls.at(i).operation == operation)
            return calls.at(i);
    }
    return std::nullopt;
}

// Checks what a .NET service checks before it runs an operation: its path, the SOAPAction
// header and the namespace of the operation element.
bool KedrunStub::accept(const soap::LoopbackServer::Request &req, const QByteArray &path,
                        const QString &ns, const QString &actionSeparator, soap::Element *op,
                        soap::LoopbackServer::Response *refusal)
{
    // The checks run in a fixed order: path, then envelope parsing, then SOAPAction, then
    // namespace. The first one that fails decides the refusal, and only a request that passes all
    // four is recorded in calls.
    if (req.path != path) {
        *refusal = { 404, QByteArrayLiteral("<html><body>404 Not Found</body></html>"),
                     QByteArrayLiteral("text/html") };
        return false;
    }
    QString error;
    // A body that does not parse into an operation element is refused with HTTP 400 and a
    // soap:Client fault carrying the parser's message.
    if (!soap::readRequest(req.body, op, &error)) {
        *refusal = { 400, soap::faultEnvelope(QStringLiteral("soap:Client"), error) };
        return false;
    }
    const QString action = QString::fromUtf8(req.soapAction);
    // The expected action is ns + actionSeparator + operation name. For example, with ns "N/" and
    // an empty separator, MezunSorgu expects "N/MezunSorgu". With ns "B" and separator "/",
    // GetKimlik expects "B/GetKimlik".
    if (action != ns + actionSeparator + op->name) {
        *refusal = faultAnswer(
            QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction: %1.")
                .arg(action));
        return false;
    }
    if (op->ns != ns) {
        *refusal = faultAnswer(QStringLiteral("Unknown namespace: %1").arg(op->ns));
        return false;
    }
    // Each child element of the operation becomes one argument. If a name repeats, QMap::insert
    // keeps only the last value in arguments, while order lists every occurrence in the order
    // sent.
    Call call { op->name, {}, {} };
    for (const soap::Element &a : op->children) {
        call.arguments.insert(a.name, a.text);
        call.order.append(a.name);
    }
    calls.append(call);
    return true;
}

namespace {
// The answer of a person who fails on every operation; nullopt for a normal person.
std::optional<soap::LoopbackServer::Response> failure(const StubPerson *p, const QString &ns,
                                                       const QString &operation)
{
    // An unknown number (null person) and a Normal person both fall through, so the operation
    // answers normally.
    if (!p)
        return std::nullopt;
    switch (p->answer) {
    case Answer::Normal:
        return std::nullopt;
    case Answer::Fault:
        return faultAnswer(QStringLiteral("Kedrun servisinde beklenmeyen hata: veritabanı bağlantısı yok"));
    case Answer::Http500:
        return soap::LoopbackServer::Response {
            500, QByteArrayLiteral("<html><body><h1>Server Error in '/' Application.</h1></body></html>"),
            QByteArrayLiteral("text/html; charset=utf-8") };
    // A response with only silent set; the loopback server sends nothing, so the client waits
    // until its own time limit runs out.
    case Answer::Silent: {
        soap::LoopbackServer::Response r;
        r.silent = true;
        return r;
    }
    // Status 200 with a body that stops in the middle of the operation's Response element, so the
    // XML is cut off and never closed.
    case Answer::BadXml:
        return soap::LoopbackServer::Response {
            200, QByteArrayLiteral("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap="
                                   "\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><")
                + operation.toUtf8() + QByteArrayLiteral("Response><ADI>KES") };
    case Answer::NoResult:
        // A well-formed envelope holding an empty operationResponse element in ns, with no
        // operationResult child inside it.
        return soap::LoopbackServer::Response {
            200, soap::responseEnvelope(soap::Element(operation + QStringLiteral("Response"), ns)) };
    case Answer::Endless: {
        soap::LoopbackServer::Response r;
        // 300 × 1024 × 1024 = 314,572,800 bytes, computed as qint64, for the server to stream as
        // the answer.
        r.streamBytes = qint64(300) * 1024 * 1024;
        return r;
    }
    }
    // Reached only if answer holds a value that none of the cases above names.
    return std::nullopt;
}

// Renames the content to operation + "Result" and nests it in operation + "Response" in ns. For
// example, GetKimlik gives GetKimlikResponse containing GetKimlikResult. The content's own
// namespace is cleared, so only the Response element carries ns.
soap::LoopbackServer::Response result(const QString &ns, const QString &operation,
                                      soap::Element content)
{
    soap::Element response(operation + QStringLiteral("Response"), ns);
    content.name = operation + QStringLiteral("Result");
    content.ns = QString();
    response.add(std::move(content));
    return { 200, soap::responseEnvelope(response) };
}
} // namespace

soap::LoopbackServer::Response KedrunStub::student(const soap::LoopbackServer::Request &req)
{
    soap::Element op;
    soap::LoopbackServer::Response refusal;
    // The student service expects an empty separator between its namespace and the operation in
    // SOAPAction.
    if (!accept(req, "/kedrunOgr/kedrunOgr.asmx", m_ns, QString(), &op, &refusal))
        return refusal;
    // Each operation names its identity-number argument differently: GETasalAskerlik uses "tcno",
    // MezunSorgu uses "tc", and every other operation uses "TcNo".
    const QString tc = op.name == QLatin1String("GETasalAskerlik") ? op.childText(u"tcno")
        : op.name == QLatin1String("MezunSorgu")                  ? op.childText(u"tc")
                                                                   : op.childText(u"TcNo");
    const StubPerson *p = stubPerson(tc);
    if (auto f = failure(p, m_ns, op.name))
        return *f;

    // An unknown number still gets a 200 answer, with an empty list.
    if (op.name == QLatin1String("kedrunOgrAktifTumu")) {
        soap::Element list(QStringLiteral("list"));
        if (p) {
            for (const ogrdetay &r : p->enrolments)
                list.add(toElement(r));
        }
        return result(m_ns, op.name, std::move(list));
    }
    // The graduation answer wraps the list in "sonuc" together with HataKodu "0" and an empty
    // HataAciklama, even when the list is empty.
    if (op.name == QLatin1String("MezunSorgu")) {
        soap::Element sonuc(QStringLiteral("sonuc"));
        soap::Element &list = sonuc.add(QStringLiteral("list"));
        if (p) {
            for (const mezundetay &r : p->graduations)
                list.add(toElement(r));
        }
        sonuc.add(QStringLiteral("HataKodu"), QStringLiteral("0"));
        sonuc.add(QStringLiteral("HataAciklama"), QString());
        return result(m_ns, op.name, std::move(sonuc));
    }
    // With no military data, a default askerlikSorgu goes out with error code "0" and empty
    // fields, including tcKimlikNo.
    if (op.name == QLatin1String("GETasalAskerlik")) {
        askerlikSorgu a;
        if (p && p->asal)
            a = *p->asal;
        else
            a.hataKodu = QStringLiteral("0");
        return result(m_ns, op.name, toElement(a, QStringLiteral("r")));
    }
    // An operation the service does not know has already been recorded by accept(), so it appears
    // in calls even though its answer is a fault.
    return faultAnswer(QStringLiteral("Unknown operation: %1").arg(op.name));
}

soap::LoopbackServer::Response KedrunStub::registry(const soap::LoopbackServer::Request &req)
{
    // The namespace is taken from the register server's current base address on every request,
    // with any trailing "/" removed. It therefore follows whatever port the server is bound to.
    const QString ns = serviceNamespace(m_register.baseAddress());
    soap::Element op;
    soap::LoopbackServer::Response refusal;
    if (!accept(req, "/service.asmx", ns, QStringLiteral("/"), &op, &refusal))
        return refusal;
    const StubPerson *p = stubPerson(op.childText(u"tckimlikno"));
    if (auto f = failure(p, ns, op.name))
        return *f;
    // A person with no kimlik gets a record whose Hata text is set and whose Tckimlikno stays
    // empty. An empty Tckimlikno is how the client tells "not found".
    if (op.name == QLatin1String("GetKimlik")) {
        Kimlik k;
        if (p && p->kimlik)
            k = *p->kimlik;
        else
            k.Hata = QStringLiteral("Kişi bulunamadı");
        return result(ns, op.name, toElement(k, QStringLiteral("r")));
    }
    // An unknown number gets a default personeladres, so the answer has sayi 0 and empty lists.
    if (op.name == QLatin1String("GetAdres"))
        return result(ns, op.name, toElement(p ? p->adres : personeladres(), QStringLiteral("r")));
    return faultAnswer(QStringLiteral("Unknown operation: %1").arg(op.name));
}

} // namespace kedrun
