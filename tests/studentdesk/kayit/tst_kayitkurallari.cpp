/*
 * Tests the student record rules one function at a time, with no database and no window. They
 * cover the identity number check and the rules applied when a record is posted. They also cover
 * the preparation-section check codes with their messages, the filling of preparation fields, the
 * class and status reminders, the fee label text, and the kedrun program's arguments and
 * environment. Most checks are data driven: the _data function lists inputs and expected outputs,
 * and the paired function feeds one row at a time to the function under test.
 */
#include "KayitKurallari.h"
#include "ProcessLauncher.h"

#include <QTest>

using namespace studentdesk;

namespace {

// postRules must return this text character for character, and it also decides resetIdentity in
// the check below.
const QString ChangeMessage = QStringLiteral(
    "TC Kimlik Numarasını Değiştiremezsiniz. Lütfen Öğrenci İşleri Otomasyonu ile Göürüşünüz!...");
const QString LeftMessage = QStringLiteral(
    "Öğrenci mezun / ayrılmış ise, Kişinin Durumu Alanı Arşiv Olmalı ve Kayıt Silme Tarihi alanı "
    "boş olmamalıdır!...");
const QString StudyingMessage = QStringLiteral(
    "Öğrenci Okuyor / Geçici olarak başka bir üniversiteye gidip geri dönecek ise Kişinin Durumu "
    "Aktif olmalıdır!...");

} // namespace

class tst_KayitKurallari : public QObject
{
    Q_OBJECT
private slots:
    // Cases cover the check digits, the length and the character class. The check accepts exactly
    // eleven ASCII digits whose check digits agree, including a leading 0, which postRules and
    // HazirlikKontrol reject on their own terms.
    void tcKimlik_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "10000000146" << true;
        QTest::newRow("valid 2") << "10000002058" << true;
        QTest::newRow("tenth digit wrong") << "10000000156" << false;
        QTest::newRow("eleventh digit wrong") << "10000000147" << false;
        // odd = 1, even = 8: 7 - 8 = -1 gives the non-negative remainder 9.
        QTest::newRow("negative remainder") << "10080000098" << true;
        // The same digit sums as the row above, but the tenth digit is not 9, so the check fails.
        QTest::newRow("negative remainder, 10th not 9") << "10080000010" << false;
        QTest::newRow("first digit 0 passes here") << "00000000000" << true;
        QTest::newRow("ten digits") << "1000000014" << false;
        QTest::newRow("twelve digits") << "100000001460" << false;
        QTest::newRow("letter") << "1000000A146" << false;
        QTest::newRow("blank") << "1000000 146" << false;
        QTest::newRow("empty") << "" << false;
        // Eleven Arabic-Indic digits are rejected, so the check must not accept every character
        // Unicode counts as a digit.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٠٠٠٠٠٠٠١٤٦") << false;
    }
    void tcKimlik()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(TCKimlikKontrol(text), valid);
    }

    // identity is the current number, atLoad the number when the record was loaded, dstat the
    // status value and durum the selected radio item. ChangeMessage comes whenever the number
    // changed or either value fails the identity check, including a leading 0. LeftMessage comes
    // for the listed statuses with durum 0. StudyingMessage comes for 13 and 0 with durum 1. No
    // message comes for -5, an empty status or durum -1.
    void postRules_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("atLoad");
        QTest::addColumn<QVariant>("dstat");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("unchanged, studying, active")
            << "10000000146" << "10000000146" << QVariant(1) << 0 << QStringList();
        QTest::newRow("changed to another valid number")
            << "10000000214" << "10000000146" << QVariant(1) << 0 << QStringList { ChangeMessage };
        QTest::newRow("stored number malformed")
            << "12345678901" << "12345678901" << QVariant(1) << 0 << QStringList { ChangeMessage };
        QTest::newRow("empty, loaded empty")
            << "" << "" << QVariant(1) << 0 << QStringList { ChangeMessage };
        QTest::newRow("begins with 0")
            << "00000000000" << "00000000000" << QVariant(1) << 0 << QStringList { ChangeMessage };
        QTest::newRow("graduate kept active")
            << "10000000146" << "10000000146" << QVariant(2) << 0 << QStringList { LeftMessage };
        QTest::newRow("status -6 active")
            << "10000000146" << "10000000146" << QVariant(-6) << 0 << QStringList { LeftMessage };
        QTest::newRow("status 28 active")
            << "10000000146" << "10000000146" << QVariant(28) << 0 << QStringList { LeftMessage };
        QTest::newRow("graduate archived")
            << "10000000146" << "10000000146" << QVariant(2) << 1 << QStringList();
        QTest::newRow("studying archived")
            << "10000000146" << "10000000146" << QVariant(13) << 1 << QStringList { StudyingMessage };
        QTest::newRow("status 0 archived")
            << "10000000146" << "10000000146" << QVariant(0) << 1 << QStringList { StudyingMessage };
        QTest::newRow("-5 neither")
            << "10000000146" << "10000000146" << QVariant(-5) << 0 << QStringList();
        QTest::newRow("-5 archived neither")
            << "10000000146" << "10000000146" << QVariant(-5) << 1 << QStringList();
        QTest::newRow("status empty neither")
            << "10000000146" << "10000000146" << QVariant() << 1 << QStringList();
        QTest::newRow("no radio item selected")
            << "10000000146" << "10000000146" << QVariant(2) << -1 << QStringList();
        // Both rules fire, and the identity message must come first.
        QTest::newRow("identity and status, in order")
            << "1" << "10000000146" << QVariant(3) << 0 << QStringList { ChangeMessage, LeftMessage };
    }
    void postRules()
    {
        QFETCH(QString, identity);
        QFETCH(QString, atLoad);
        QFETCH(QVariant, dstat);
        QFETCH(int, durum);
        QFETCH(QStringList, messages);
        const PostRuleResult r = studentdesk::postRules(identity, atLoad, dstat, durum);
        QCOMPARE(r.messages, messages);
        // resetIdentity must be set exactly when the change message is among the messages.
        QCOMPARE(r.resetIdentity, messages.contains(ChangeMessage));
    }

    // Columns: status, reason, pass mark, completion date, exemption date and identity. The
    // expected codes are 0 (nothing missing) or 3, 4, 5, 7, 21 and 22, as hazirlikMessages pairs
    // them with texts.
    void hazirlikKontrol_data()
    {
        QTest::addColumn<QVariant>("s");
        QTest::addColumn<QVariant>("r");
        QTest::addColumn<QString>("passMark");
        QTest::addColumn<QVariant>("completion");
        QTest::addColumn<QVariant>("exemption");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<int>("code");
        const QVariant date(QDate(2025, 6, 1));
        const QString tc = QStringLiteral("10000000146");
        QTest::newRow("in progress") << QVariant(1) << QVariant(1) << "" << QVariant() << QVariant() << tc << 0;
        QTest::newRow("passed, complete") << QVariant(2) << QVariant(1) << "75" << date << QVariant() << tc << 0;
        QTest::newRow("passed without date") << QVariant(2) << QVariant(1) << "75" << QVariant() << QVariant() << tc << 5;
        // Rule 4 beats rule 3.
        QTest::newRow("passed, neither date nor mark") << QVariant(2) << QVariant(1) << "" << QVariant() << QVariant() << tc << 7;
        QTest::newRow("exempt, reason 1, mark") << QVariant(3) << QVariant(1) << "80" << QVariant() << QVariant() << tc << 3;
        QTest::newRow("exempt, no date") << QVariant(3) << QVariant(2) << "80" << QVariant() << QVariant() << tc << 4;
        QTest::newRow("exempt, no reason chosen") << QVariant(3) << QVariant() << "80" << QVariant() << date << tc << 0;
        QTest::newRow("exempt, no mark") << QVariant(3) << QVariant(2) << "" << QVariant() << date << tc << 7;
        QTest::newRow("exempt complete") << QVariant(3) << QVariant(2) << "80" << QVariant() << date << tc << 0;
        QTest::newRow("failed") << QVariant(4) << QVariant(0) << "" << QVariant() << QVariant() << tc << 0;
        // A ten-digit identity gives 21 even though the same row with a valid number would give 7,
        // so the identity checks come before the status checks.
        QTest::newRow("10-digit identity beats all") << QVariant(2) << QVariant(1) << "" << QVariant() << QVariant() << "1000000014" << 21;
        QTest::newRow("empty identity") << QVariant(1) << QVariant(1) << "" << QVariant() << QVariant() << "" << 21;
        // A number starting with 0 gets its own code, 22, distinct from the length code 21.
        QTest::newRow("identity begins with 0") << QVariant(1) << QVariant(1) << "" << QVariant() << QVariant() << "01234567890" << 22;
        QTest::newRow("no status chosen") << QVariant() << QVariant() << "" << QVariant() << QVariant() << tc << 0;
    }
    void hazirlikKontrol()
    {
        QFETCH(QVariant, s);
        QFETCH(QVariant, r);
        QFETCH(QString, passMark);
        QFETCH(QVariant, completion);
        QFETCH(QVariant, exemption);
        QFETCH(QString, identity);
        QFETCH(int, code);
        QCOMPARE(HazirlikKontrol(s, r, passMark, completion, exemption, identity), code);
    }

    void hazirlikMessages()
    {
        // Only codes 21 and 22 cancel; 21 is checked just for its trailing space, and 0 has no
        // message.
        QCOMPARE(hazirlikMessage(3), QStringLiteral("Lütfen Muafiyet nedenini giriniz"));
        QCOMPARE(hazirlikMessage(4), QStringLiteral("Lütfen Muafiyet Tarihini giriniz"));
        QCOMPARE(hazirlikMessage(5), QStringLiteral("Lütfen Bitirme Tarihini giriniz"));
        QCOMPARE(hazirlikMessage(7), QStringLiteral("Lütfen Hazırlık Geçme Notunu giriniz"));
        QVERIFY(hazirlikMessage(21).endsWith(QLatin1Char(' ')));
        QVERIFY(hazirlikMessage(22).startsWith(QStringLiteral("TC Kimlik Nosu O ile Başlamaz.")));
        QVERIFY(hazirlikMessage(0).isEmpty());
        QVERIFY(hazirlikCancels(21) && hazirlikCancels(22) && !hazirlikCancels(7));
    }

    // Each row: the values before the fill, then the expected values, as
    // "dil,donem,basari,neden,tur,muafTar,bitTar,not" ("-" for empty).
    void hazirlikDoldur_data()
    {
        // Example, first row: with status 3 the term becomes 1 and the type 1, and the completion
        // date is emptied, while the exemption date and the mark 80 stay.
        QTest::addColumn<QVariant>("s");
        QTest::addColumn<QVariant>("c");
        QTest::addColumn<QVariant>("sinif");
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("exempt: completion emptied, term 1")
            << QVariant(3) << QVariant(0) << QVariant(0) << "2503017301"
            << "2,2,3,2,-,2025-06-01,2025-07-01,80" << "2,1,3,2,1,2025-06-01,-,80";
        QTest::newRow("passed: exemption date emptied, reason 1")
            << QVariant(2) << QVariant(0) << QVariant(0) << "2503017301"
            << "-,-,2,3,-,2025-06-01,2025-07-01,75" << "2,1,2,1,1,-,2025-07-01,75";
        // With status 1 both dates and the mark are emptied, the reason becomes 1 and the type 2.
        QTest::newRow("in progress: dates and mark emptied")
            << QVariant(1) << QVariant(-1) << QVariant(-1) << "2503017301"
            << "0,0,1,4,-,2025-06-01,2025-07-01,60" << "1,1,1,1,2,-,-,-";
        QTest::newRow("failed: reason 0")
            << QVariant(4) << QVariant(-2) << QVariant(-2) << "2503017301"
            << "-,3,4,2,-,2025-06-01,2025-07-01,60" << "1,3,4,0,3,-,-,-";
        QTest::newRow("faculty 33, class 5, language 9")
            << QVariant(1) << QVariant(5) << QVariant(5) << "2533010001"
            << "9,-,-,-,-,-,-,-" << "9,1,1,1,3,-,-,-";
        QTest::newRow("type from language 1")
            << QVariant(1) << QVariant(5) << QVariant(5) << "2503010001"
            << "1,-,-,-,-,-,-,-" << "1,1,1,1,2,-,-,-";
        QTest::newRow("type from language 4")
            << QVariant(1) << QVariant(5) << QVariant(5) << "2503010001"
            << "4,-,-,-,-,-,-,-" << "4,1,1,1,1,-,-,-";
        // With nothing known, language, term, status and reason default to 1, and the type stays
        // empty.
        QTest::newRow("nothing known: language 1, status 1")
            << QVariant() << QVariant() << QVariant() << "2503010001"
            << "-,-,-,-,-,-,-,-" << "1,1,1,1,-,-,-,-";
        // A stored language 5 keeps its value; the type is set to 2, and term 2 and the completion
        // date are left as they were.
        QTest::newRow("class type kept over language")
            << QVariant(2) << QVariant(0) << QVariant(-1) << "2503010001"
            << "5,2,2,1,-,-,2025-07-01,70" << "5,2,2,1,2,-,2025-07-01,70";
    }
    void hazirlikDoldur()
    {
        QFETCH(QVariant, s);
        QFETCH(QVariant, c);
        QFETCH(QVariant, sinif);
        QFETCH(QString, ogrno);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Positions 5 and 6 are ISO dates, 7 is the mark kept as text, and the rest are ints; "-"
        // gives an invalid QVariant.
        auto parse = [](const QString &text) {
            const QStringList v = text.split(QLatin1Char(','));
            auto val = [&](int i) -> QVariant {
                if (v.at(i) == QLatin1String("-"))
                    return QVariant();
                if (i == 5 || i == 6)
                    return QDate::fromString(v.at(i), Qt::ISODate);
                if (i == 7)
                    return v.at(i);
                return v.at(i).toInt();
            };
            HazirlikRow r;
            r.ogretimdili = val(0);
            r.hazirlikDonemi = val(1);
            r.basarmaDurumu = val(2);
            r.muafiyetNedeni = val(3);
            r.hazirlikTuru = val(4);
            r.muafiyetTarihi = val(5);
            r.bitirmeTarihi = val(6);
            r.hazirlikGecmeNotu = val(7);
            return r;
        };
        auto show = [](const HazirlikRow &r) {
            QStringList out;
            for (const QVariant &v : { r.ogretimdili, r.hazirlikDonemi, r.basarmaDurumu,
                                       r.muafiyetNedeni, r.hazirlikTuru, r.muafiyetTarihi,
                                       r.bitirmeTarihi, r.hazirlikGecmeNotu }) {
                // Invalid, null and empty-text values all print as "-", so an emptied field
                // matches whichever of these the fill leaves behind.
                if (!v.isValid() || v.isNull() || v.toString().isEmpty())
                    out << QStringLiteral("-");
                else if (v.typeId() == QMetaType::QDate)
                    out << v.toDate().toString(Qt::ISODate);
                else
                    out << v.toString();
            }
            return out.join(QLatin1Char(','));
        };
        HazirlikRow row = parse(before);
        studentdesk::hazirlikDoldur(row, s, c, sinif, ogrno);
        QCOMPARE(show(row), after);
    }

    // sinif is the class now, and atLoad the class when loaded. tab says whether the function
    // should ask to switch to the preparation tab.
    void reminders_data()
    {
        QTest::addColumn<QVariant>("sinif");
        QTest::addColumn<int>("atLoad");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("tab");
        const QString passed = QStringLiteral("Lütfen Hazırlığı Geçme Bilgilerini Doldurunuz...");
        QTest::newRow("class 0") << QVariant(0) << 99
                                 << QStringList { "Lütfen Yabancı Dil Hazırlık Bilgilerini Doldurunuz..." } << true;
        QTest::newRow("class -1") << QVariant(-1) << 99 << QStringList { "Lütfen Tömer Bilgilerini Doldurunuz..." } << true;
        QTest::newRow("class -2") << QVariant(-2) << 2
                                  << QStringList { "Lütfen Lisans Bilimsel Hazırlık (MTOK) Bilgilerini Doldurunuz..." } << true;
        // A class rising from -1 or 0 to a positive class asks for the passing details; rising
        // from 1 to 2 asks nothing.
        QTest::newRow("from -1 to 2") << QVariant(2) << -1 << QStringList { passed } << true;
        QTest::newRow("from 0 to 1") << QVariant(1) << 0 << QStringList { passed } << true;
        QTest::newRow("after a show-time load") << QVariant(2) << 99 << QStringList() << false;
        QTest::newRow("from 1 to 2") << QVariant(2) << 1 << QStringList() << false;
        QTest::newRow("from -1 to 0") << QVariant(0) << -1
                                      << QStringList { "Lütfen Yabancı Dil Hazırlık Bilgilerini Doldurunuz..." } << true;
        QTest::newRow("empty") << QVariant() << -1 << QStringList() << false;
    }
    void reminders()
    {
        QFETCH(QVariant, sinif);
        QFETCH(int, atLoad);
        QFETCH(QStringList, messages);
        QFETCH(bool, tab);
        // Starts at the opposite of the expected value, so the check fails unless the function
        // itself writes the flag.
        bool toTab = !tab;
        QCOMPARE(sinifHatirlatma(sinif, atLoad, &toTab), messages);
        QCOMPARE(toTab, tab);
    }

    void statusReminders()
    {
        // Statuses 17, 18 and 19 each name the class to set; other statuses and an empty value
        // give no text.
        QCOMPARE(durumHatirlatma(17), QStringLiteral("Lütfen Sınıf Bilgisini TÖMER HAZIRLIK olarak belirleyiniz..."));
        QCOMPARE(durumHatirlatma(18), QStringLiteral("Lütfen Sınıf Bilgisini YABANCI DİL HAZIRLIK olarak belirleyiniz..."));
        QCOMPARE(durumHatirlatma(19),
                 QStringLiteral("Lütfen Sınıf Bilgisini LİSANS BİLİMSEL HAZIRLI(MTOK) olarak belirleyiniz..."));
        QVERIFY(durumHatirlatma(1).isEmpty());
        QVERIFY(durumHatirlatma(QVariant()).isEmpty());
        // Record date messages exist only for kinds 1 and 2.
        QVERIFY(kayitTarihiMesaji(1).startsWith(QStringLiteral("Kayıt Dondurma Başlama Tarihi")));
        QVERIFY(kayitTarihiMesaji(2).startsWith(QStringLiteral("Kayıt Silme Tarihi")));
        QVERIFY(kayitTarihiMesaji(0).isEmpty() && kayitTarihiMesaji(5).isEmpty());
    }

    void feeLabel_data()
    {
        QTest::addColumn<QVariant>("harc");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        // The amount is in kuruş: 250075 gives "2500,75 TL". A comma is the decimal mark, trailing
        // zeros are dropped (150000 gives 1500) and thousands are not grouped. Amounts below one
        // kuruş, or missing, hide the label; 150049.6 rounds to 150050 and shows as "1500,5".
        QTest::newRow("no fee") << QVariant(0) << true << false << "";
        QTest::newRow("empty") << QVariant() << false << false << "";
        QTest::newRow("below one kuruş") << QVariant(0.4) << false << false << "";
        QTest::newRow("paid online") << QVariant(250075) << true << true << "Öğrenci, 2500,75 TL Harcını Yatırmıştır.";
        QTest::newRow("not paid online") << QVariant(250075) << false << true << "Öğrencinin 2500,75 TL Harcı Vardır.";
        QTest::newRow("whole liras") << QVariant(150000) << false << true << "Öğrencinin 1500 TL Harcı Vardır.";
        QTest::newRow("rounded") << QVariant(150049.6) << false << true << "Öğrencinin 1500,5 TL Harcı Vardır.";
        QTest::newRow("kuruş only") << QVariant(5) << false << true << "Öğrencinin 0,05 TL Harcı Vardır.";
        QTest::newRow("no grouping") << QVariant(123456789) << true << true << "Öğrenci, 1234567,89 TL Harcını Yatırmıştır.";
    }
    void feeLabel()
    {
        QFETCH(QVariant, harc);
        QFETCH(bool, paid);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        const HarcEtiketi e = harcEtiketi(harc, paid);
        QCOMPARE(e.visible, visible);
        QCOMPARE(e.text, text);
        // The paid flag is compared only when the label is shown.
        if (visible)
            QCOMPARE(e.paid, paid);
    }

    void kedrunArguments_data()
    {
        // In query mode the third argument is "1,03" and seven arguments go out. In identity mode
        // it is "1,01", and the birth date is added eighth as dd.MM.yyyy.
        QTest::addColumn<bool>("identityMode");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QVariant>("gender");
        QTest::addColumn<QVariant>("birth");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("query") << false << "10000000146" << QVariant(1) << QVariant(QDate(2003, 4, 5))
                               << QStringList { "10000000146", "2203017201", "1,03", "BELVOK", "tkayit", "1", "" };
        QTest::newRow("identity") << true << "10000000146" << QVariant(2) << QVariant(QDate(2003, 4, 5))
                                  << QStringList { "10000000146", "2203017201", "1,01", "BELVOK", "tkayit", "2", "", "05.04.2003" };
        // Empty identity, gender and birth still take their places as empty strings, so the later
        // arguments do not shift.
        QTest::newRow("empty values keep their place")
            << true << "" << QVariant() << QVariant()
            << QStringList { "", "2203017201", "1,01", "BELVOK", "tkayit", "", "", "" };
    }
    void kedrunArguments()
    {
        QFETCH(bool, identityMode);
        QFETCH(QString, identity);
        QFETCH(QVariant, gender);
        QFETCH(QVariant, birth);
        QFETCH(QStringList, args);
        KedrunCall call;
        call.identity = identity;
        call.ogrno = QStringLiteral("2203017201");
        call.identityMode = identityMode;
        call.alias = QStringLiteral("BELVOK");
        call.user = QStringLiteral("tkayit");
        call.gender = gender;
        call.birthDate = birth;
        QCOMPARE(studentdesk::kedrunArguments(call), args);
        // The program is the file "kedrun" inside the given directory.
        QCOMPARE(kedrunProgram(QStringLiteral("/opt/belvok")), QStringLiteral("/opt/belvok/kedrun"));
        const QProcessEnvironment env = kedrunEnvironment(QStringLiteral("482913"));
        // The environment built for the call holds exactly one variable, which carries the value
        // passed in.
        QCOMPARE(env.keys(), QStringList { "BELVOK_KEDRX_PASSWORD" });
        QCOMPARE(env.value(QStringLiteral("BELVOK_KEDRX_PASSWORD")), QStringLiteral("482913"));
    }
};

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_KayitKurallari)
#include "tst_kayitkurallari.moc"
