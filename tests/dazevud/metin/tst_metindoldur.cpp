/*
 * Checks the byte-level pieces that fill RTF templates: Windows-1254 conversion, the searches Ara
 * and OnurAra, lowering and raising helpers that write RTF escapes for Turkish letters, date
 * texts, and the fillers DiplomaDoldur, DiplomaDoldur2 and OnurBelgesiDoldur that replace #NN
 * tokens with a row's fields. Expected values are written as QString and passed through b, so both
 * sides are compared as Windows-1254 bytes. ornekSatir gives the sample diploma row; tests that
 * need other values copy it and change single fields.
 */
#include "Cp1254.h"
#include "MetinDoldur.h"

#include <QTest>

using namespace dazevud;

namespace {

// Expected texts are written readably: Turkish letters stand for their Windows-1254 bytes.
QByteArray b(const QString &text)
{
    // Characters outside the code page come out as '?', so an expected text must use only
    // characters the code page holds.
    return sys::toCp1254(text);
}

// Returned by value, so every test alters its own copy. The name field carries a blank at each
// end, and the filled texts show it trimmed.
DiplomaSatiri ornekSatir()
{
    DiplomaSatiri r;
    r.ogrno = QStringLiteral("2003010003");
    r.babaadi = QStringLiteral("HALİL İBRAHİM");
    // With 1 the fillers write oğlu for #02; the rows below with 2 or with no value get kızı.
    r.cinsiyeti = 1;
    r.dogtar = QDate(2001, 7, 8);
    r.dogumyeri = QStringLiteral("AFYON - MERKEZ");
    r.ulkekodu = 2422;
    r.adi = QStringLiteral(" AYŞE KAYA ");
    r.diplomano = QStringLiteral("2024-0301-001");
    r.kayitsilmetarihi = QDate(2011, 11, 7);
    r.vatandaslikno = QStringLiteral("12397944324");
    return r;
}

} // namespace

class tst_MetinDoldur : public QObject
{
    Q_OBJECT
private slots:
    void windows1254();
    void ara_data();
    void ara();
    void fullkucukharf_data();
    void fullkucukharf();
    void ilkHarfBuyut_data();
    void ilkHarfBuyut();
    void kucukharf_data();
    void kucukharf();
    void tarihler_data();
    void tarihler();
    void diplomaDoldur_data();
    void diplomaDoldur();
    void diplomaDoldur2_data();
    void diplomaDoldur2();
    void onurBelgesiDoldur_data();
    void onurBelgesiDoldur();
    void basliklar_data();
    void basliklar();
    void yazdirilabilir_data();
    void yazdirilabilir();
};

// Round trip of the paired letters and the no-break space; Greek capital delta has no byte in the
// code page and becomes '?'.
void tst_MetinDoldur::windows1254()
{
    const QString turkce = QStringLiteral("İıŞşĞğÇçÖöÜü\u00a0");
    const QByteArray bytes("\xdd\xfd\xde\xfe\xd0\xf0\xc7\xe7\xd6\xf6\xdc\xfc\xa0");
    QCOMPARE(sys::toCp1254(turkce), bytes);
    QCOMPARE(sys::fromCp1254(bytes), turkce);
    QCOMPARE(sys::toCp1254(QStringLiteral("\u0394")), QByteArray("?"));
}

// position is the 1-based index of the first match, 0 for none. A match that ends on the last byte
// counts as none, so a pattern at the very end or equal to the whole text gives 0, while aXbX
// finds X at 2.
void tst_MetinDoldur::ara_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("position");
    QTest::newRow("inside") << QByteArray("ab#01}") << QByteArray("#01") << 3;
    QTest::newRow("first of two") << QByteArray("#01 #01}") << QByteArray("#01") << 1;
    QTest::newRow("at the very end") << QByteArray("abc#01") << QByteArray("#01") << 0;
    QTest::newRow("text equals pattern") << QByteArray("#01") << QByteArray("#01") << 0;
    QTest::newRow("longer pattern") << QByteArray("ab") << QByteArray("abc") << 0;
    QTest::newRow("case-sensitive") << QByteArray("#aa}") << QByteArray("#AA") << 0;
    QTest::newRow("one byte") << QByteArray("aXbX") << QByteArray("X") << 2;
    QTest::newRow("one byte at the end") << QByteArray("abcX") << QByteArray("X") << 0;
}

void tst_MetinDoldur::ara()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, pattern);
    QFETCH(int, position);
    QCOMPARE(Ara(text, pattern), position);
    // OnurAra is held to the same table as Ara.
    QCOMPARE(OnurAra(text, pattern), position);
}

void tst_MetinDoldur::fullkucukharf_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("lowered"); // before the padding
    QTest::newRow("letters") << b(QStringLiteral("IİÇĞÖÜŞAZ")) << b(QStringLiteral("ıiçğöüşaz"));
    QTest::newRow("lowercase stays") << b(QStringLiteral("ışık")) << b(QStringLiteral("ışık"));
    QTest::newRow("symbols of the range") << QByteArray("[\\]^_`@") << QByteArray("{|}~\x7f\x80@");
    QTest::newRow("digits and blanks") << QByteArray("12 - 3/4") << QByteArray("12 - 3/4");
    QTest::newRow("cut after 68") << QByteArray(70, 'A') << QByteArray(68, 'a');
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_MetinDoldur::fullkucukharf()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, lowered);
    const QByteArray w = Fullkucukharf(value);
    // Every result is exactly 68 bytes whatever the input length, empty input included.
    QCOMPARE(w.size(), 68);
    QCOMPARE(w, lowered + QByteArray(68 - lowered.size(), ' '));
}

// position is 1-based. a to z are raised by 20h; i and each Turkish lowercase letter become an RTF
// run that turns bold off, picks font 1 and size 34, then writes a \'hh byte; ı becomes a plain I;
// another letter of the upper half is raised as well. Position 0 or past the end leaves the text
// alone.
void tst_MetinDoldur::ilkHarfBuyut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("a-z") << QByteArray("abc") << 2 << QByteArray("aBc");
    QTest::newRow("i") << QByteArray("ix") << 1 << QByteArray("\\b0\\f1\\fs34\\'ddx");
    QTest::newRow("ç") << b(QStringLiteral("ç")) << 1 << QByteArray("\\b0\\f1\\fs34\\'c7");
    QTest::newRow("ğ") << b(QStringLiteral("ğ")) << 1 << QByteArray("\\b0\\f1\\fs34\\'d0");
    QTest::newRow("ö") << b(QStringLiteral("ö")) << 1 << QByteArray("\\b0\\f1\\fs34\\'d6");
    QTest::newRow("ü") << b(QStringLiteral("ü")) << 1 << QByteArray("\\b0\\f1\\fs34\\'dc");
    QTest::newRow("ş") << b(QStringLiteral("ş")) << 1 << QByteArray("\\b0\\f1\\fs34\\'de");
    QTest::newRow("ı") << b(QStringLiteral("ıx")) << 1 << QByteArray("Ix");
    QTest::newRow("other letter") << b(QStringLiteral("é")) << 1 << b(QStringLiteral("É"));
    // Not letters: raising them by "c - 20h", as a letter is raised, would make control bytes.
    QTest::newRow("hyphen") << QByteArray("a - b") << 3 << QByteArray("a - b");
    QTest::newRow("blank") << QByteArray("a b") << 2 << QByteArray("a b");
    QTest::newRow("digit") << QByteArray("a 9") << 3 << QByteArray("a 9");
    QTest::newRow("parenthesis") << QByteArray("(a)") << 1 << QByteArray("(a)");
    QTest::newRow("outside") << QByteArray("ab") << 3 << QByteArray("ab");
    QTest::newRow("zero") << QByteArray("ab") << 0 << QByteArray("ab");
}

void tst_MetinDoldur::ilkHarfBuyut()
{
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    QFETCH(QByteArray, result);
    QCOMPARE(IlkHarfBuyut(text, position), result);
}

// kucukharf trims, lowers, and capitalises the first letter of the first two blank-separated
// words, so the third word of ANA YIL SONU and MERKEZ after the hyphen word stay lower. A letter
// after a hyphen or slash inside a word is capitalised too. Turkish letters are written as \f1\'hh
// escapes, the capitals also with \fs34; a backslash lowers to '|' and brackets to escaped braces
// so they never open an RTF group; output is cut at 68.
void tst_MetinDoldur::kucukharf_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rtf"); // Turkish letters stand for their bytes
    QTest::newRow("AHMET") << QStringLiteral("AHMET") << QStringLiteral("Ahmet");
    QTest::newRow("NİSAN") << QStringLiteral("NİSAN") << QStringLiteral("Nisan");
    QTest::newRow("HAZİRAN") << QStringLiteral("HAZİRAN") << QStringLiteral("Haziran");
    QTest::newRow("İNCE HALI") << QStringLiteral("İNCE HALI")
                               << QStringLiteral("\\b0\\f1\\fs34\\'ddnce Hal\\f1\\'fd");
    QTest::newRow("ŞÜKÜR") << QStringLiteral("ŞÜKÜR")
                           << QStringLiteral("\\b0\\f1\\fs34\\'de\\b0\\f1\\'fckür");
    QTest::newRow("oğlu") << QStringLiteral("oğlu") << QStringLiteral("o\\b0\\f1\\'f0lu");
    QTest::newRow("kızı") << QStringLiteral("kızı") << QStringLiteral("k\\f1\\'fdzı");
    QTest::newRow("third word") << QStringLiteral("ANA YIL SONU")
                                << QStringLiteral("Ana Y\\f1\\'fdl sonu");
    QTest::newRow("IŞIK") << QStringLiteral("IŞIK") << QStringLiteral("I\\b0\\f1\\'fe\\f1\\'fdk");
    QTest::newRow("hyphen kept") << QStringLiteral("AFYON - MERKEZ") << QStringLiteral("Afyon - merkez");
    QTest::newRow("slash") << QStringLiteral("ALİ/VELİ") << QStringLiteral("Ali/Veli");
    QTest::newRow("hyphen word") << QStringLiteral("AYŞE-NUR")
                                 << QStringLiteral("Ay\\b0\\f1\\'fee-Nur");
    QTest::newRow("Ç and Ğ") << QStringLiteral("ÇİĞDEM")
                             << QStringLiteral("\\b0\\f1\\fs34\\'c7i\\b0\\f1\\'f0dem");
    QTest::newRow("backslash lowered") << QStringLiteral("A\\B") << QStringLiteral("A|b");
    QTest::newRow("brackets never open a group") << QStringLiteral("A[B]")
                                                 << QStringLiteral("A\\{b\\}");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << QString();
    QTest::newRow("cut after 68") << QString(70, u'A') << QStringLiteral("A") + QString(67, u'a');
}

void tst_MetinDoldur::kucukharf()
{
    QFETCH(QString, value);
    QFETCH(QString, rtf);
    // The function takes a QString but returns bytes, hence b on the expected side only.
    QCOMPARE(dazevud::kucukharf(value), b(rtf));
}

// Five Turkish month names carry the #AA marker in front of their Turkish letter, and November and
// December put a no-break space after the day; an invalid date gives empty text in both languages.
void tst_MetinDoldur::tarihler_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("turkce");
    QTest::addColumn<QString>("ingilizce");
    const QString nb = QStringLiteral("\u00a0");
    QTest::newRow("01") << QDate(2010, 1, 5) << QStringLiteral("05 Ocak 2010") << QStringLiteral("January 05, 2010");
    QTest::newRow("02") << QDate(2010, 2, 5) << QStringLiteral("05 #AAŞubat 2010") << QStringLiteral("February 05, 2010");
    QTest::newRow("03") << QDate(2010, 3, 5) << QStringLiteral("05 Mart 2010") << QStringLiteral("March 05, 2010");
    QTest::newRow("04") << QDate(2010, 4, 5) << QStringLiteral("05 Nisan 2010") << QStringLiteral("April 05, 2010");
    QTest::newRow("05") << QDate(2010, 5, 5) << QStringLiteral("05 May#AAıs 2010") << QStringLiteral("May 05, 2010");
    QTest::newRow("06") << QDate(2010, 6, 5) << QStringLiteral("05 Haziran 2010") << QStringLiteral("June 05, 2010");
    QTest::newRow("07") << QDate(2010, 7, 5) << QStringLiteral("05 Temmuz 2010") << QStringLiteral("July 05, 2010");
    QTest::newRow("08") << QDate(2010, 8, 5) << QStringLiteral("05 Agustos 2010") << QStringLiteral("Agust 05, 2010");
    QTest::newRow("09") << QDate(2010, 9, 5) << QStringLiteral("05 Eyl#AAül 2010") << QStringLiteral("September 05, 2010");
    QTest::newRow("10") << QDate(2010, 10, 5) << QStringLiteral("05 Ekim 2010") << QStringLiteral("October 05, 2010");
    QTest::newRow("11") << QDate(2011, 11, 7) << QStringLiteral("07") + nb + QStringLiteral("Kas#AAım 2011")
                        << QStringLiteral("November 07, 2011");
    QTest::newRow("12") << QDate(2010, 12, 5) << QStringLiteral("05") + nb + QStringLiteral("Aral#AAık 2010")
                        << QStringLiteral("December 05, 2010");
    QTest::newRow("missing") << QDate() << QString() << QString();
}

void tst_MetinDoldur::tarihler()
{
    QFETCH(QDate, date);
    QFETCH(QString, turkce);
    QFETCH(QString, ingilizce);
    QCOMPARE(turkceTarih(date), b(turkce));
    QCOMPARE(ingilizceTarih(date), b(ingilizce));
}

// Each token is replaced only at its first occurrence and, as with Ara, must be followed by at
// least one byte, so #05 closing the text is kept; a token broken by an RTF control word is not
// found. #11 prints the issue note for basno 2 or 3 and nothing for 0 or 1, the first typed #AA is
// removed, and #07 is left in place by this filler.
void tst_MetinDoldur::diplomaDoldur_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("basno");
    QTest::addColumn<QString>("filled");
    const QString nb = QStringLiteral("\u00a0");
    // Here #04 gives the identification caption, #10 the citizenship number, #06 the diploma
    // number, #01 and #02 the father's name and oğlu, #03 the birth date, #05 the trimmed name,
    // #45 and #08 the graduation date in Turkish and English, #09 the student number; the #AA
    // inside the Turkish date is gone.
    QTest::newRow("every token")
        << QStringLiteral("{x #11|#04|#10|#06|#01 #02 #03 #05|#45|#08|#09|#07}") << QStringLiteral("0")
        << QStringLiteral("{x |T.C. KİMLİK NO / TR IDENTIFICATION NUMBER|12397944324|2024-0301-001|"
                          "Halil \\b0\\f1\\fs34\\'ddbrahim o\\b0\\f1\\'f0lu 08.07.2001 AYŞE KAYA|07")
               + nb + QStringLiteral("Kasım 2011|November 07, 2011|2003010003|#07}");
    QTest::newRow("first occurrence only") << QStringLiteral("{#01 #01}") << QStringLiteral("1")
                                           << QStringLiteral("{Halil \\b0\\f1\\fs34\\'ddbrahim #01}");
    QTest::newRow("issue 2") << QStringLiteral("{#11}") << QStringLiteral("2")
                             << QStringLiteral("{2.DEFA DÜZENLENMİŞTİR.}");
    QTest::newRow("issue 3") << QStringLiteral("{#11}") << QStringLiteral("3")
                             << QStringLiteral("{3.DEFA DÜZENLENMİŞTİR.}");
    QTest::newRow("issue 1") << QStringLiteral("{#11}") << QStringLiteral("1") << QStringLiteral("{}");
    QTest::newRow("issue 0") << QStringLiteral("{#11}") << QStringLiteral("0") << QStringLiteral("{}");
    QTest::newRow("typed #AA goes") << QStringLiteral("{a#AAb #AA}") << QStringLiteral("0")
                                    << QStringLiteral("{ab #AA}");
    QTest::newRow("token at the end stays") << QStringLiteral("x #05") << QStringLiteral("0")
                                            << QStringLiteral("x #05");
    QTest::newRow("split token stays") << QStringLiteral("{#0\\b 5}") << QStringLiteral("0")
                                       << QStringLiteral("{#0\\b 5}");
}

void tst_MetinDoldur::diplomaDoldur()
{
    QFETCH(QString, text);
    QFETCH(QString, basno);
    QFETCH(QString, filled);
    QCOMPARE(DiplomaDoldur(b(text), ornekSatir(), basno), b(filled));
}

// DiplomaDoldur2 fills the first two #05 and leaves the third, writes the birthplace lowered for
// #04, drops #06 to #10 and one #11, and chooses by sex and country code: #02 gives oğlu for 1 and
// kızı otherwise, #46 he for 1, she for 2 and nothing without a value, and #32 a caption here only
// for country code 1.
void tst_MetinDoldur::diplomaDoldur2_data()
{
    QTest::addColumn<QVariant>("cinsiyeti");
    QTest::addColumn<QVariant>("ulkekodu");
    QTest::addColumn<QString>("filled");
    const QString text = QStringLiteral("{#05|#05|#05|#04|#01 #02|#06#07#08#09#10#11#11|#32|#31|#46|#03}");
    QTest::newRow("male, Turkish")
        << QVariant(1) << QVariant(2422)
        << QStringLiteral("{AYŞE KAYA|AYŞE KAYA|#05|Afyon - merkez|Halil \\b0\\f1\\fs34\\'ddbrahim "
                          "o\\b0\\f1\\'f0lu|#11||BELVOK ÜNİVERSİTESİ |he|08.07.2001}");
    QTest::newRow("female, foreign")
        << QVariant(2) << QVariant(1)
        << QStringLiteral("{AYŞE KAYA|AYŞE KAYA|#05|Afyon - merkez|Halil \\b0\\f1\\fs34\\'ddbrahim "
                          "k\\f1\\'fdzı|#11|Tc Kİmlİk No |BELVOK ÜNİVERSİTESİ |she|08.07.2001}");
    QTest::newRow("sex unknown")
        << QVariant() << QVariant(2422)
        << QStringLiteral("{AYŞE KAYA|AYŞE KAYA|#05|Afyon - merkez|Halil \\b0\\f1\\fs34\\'ddbrahim "
                          "k\\f1\\'fdzı|#11||BELVOK ÜNİVERSİTESİ ||08.07.2001}");
    Q_UNUSED(text)
}

void tst_MetinDoldur::diplomaDoldur2()
{
    QFETCH(QVariant, cinsiyeti);
    QFETCH(QVariant, ulkekodu);
    QFETCH(QString, filled);
    DiplomaSatiri r = ornekSatir();
    r.cinsiyeti = cinsiyeti;
    r.ulkekodu = ulkekodu;
    // The text is built here; the data rows carry only the varying fields and the expected result.
    const QString text = QStringLiteral("{#05|#05|#05|#04|#01 #02|#06#07#08#09#10#11#11|#32|#31|#46|#03}");
    QCOMPARE(DiplomaDoldur2(b(text), r), b(filled));
}

// donem 1 writes güz and 2 bahar; #23 gives the academic year ending in yil; #21 and #22 give ONUR
// from 3.0 to below 3.5, YÜKSEK ONUR from 3.5, and nothing below 3.0, with #21 left-padded for
// ONUR; #18 prints the average with a decimal comma and at least one decimal.
void tst_MetinDoldur::onurBelgesiDoldur_data()
{
    QTest::addColumn<double>("ortson");
    QTest::addColumn<int>("donem");
    QTest::addColumn<QString>("filled");
    QTest::newRow("3.0 honour") << 3.0 << 1
                                << QStringLiteral("{güz 2024-2025 ZEYNEP ARSLAN Makine {Müh.\\} 2112010001 12554740592 [      ONUR ][ONUR ] 3,0}");
    QTest::newRow("3.49 honour") << 3.49 << 2
                                 << QStringLiteral("{bahar 2024-2025 ZEYNEP ARSLAN Makine {Müh.\\} 2112010001 12554740592 [      ONUR ][ONUR ] 3,49}");
    QTest::newRow("3.5 high honour") << 3.5 << 2
                                     << QStringLiteral("{bahar 2024-2025 ZEYNEP ARSLAN Makine {Müh.\\} 2112010001 12554740592 [YÜKSEK ONUR ][YÜKSEK ONUR ] 3,5}");
    QTest::newRow("2.99 nothing") << 2.99 << 1
                                  << QStringLiteral("{güz 2024-2025 ZEYNEP ARSLAN Makine {Müh.\\} 2112010001 12554740592 [][] 2,99}");
    QTest::newRow("4 prints 4,0") << 4.0 << 1
                                  << QStringLiteral("{güz 2024-2025 ZEYNEP ARSLAN Makine {Müh.\\} 2112010001 12554740592 [YÜKSEK ONUR ][YÜKSEK ONUR ] 4,0}");
}

void tst_MetinDoldur::onurBelgesiDoldur()
{
    QFETCH(double, ortson);
    QFETCH(int, donem);
    QFETCH(QString, filled);
    OnurSatiri r;
    r.donem = donem;
    r.yil = 2025;
    // The trailing blank is trimmed in the output, as the single blank before the department
    // shows.
    r.adi = QStringLiteral("ZEYNEP ARSLAN ");
    // The department's braces reach the output escaped, so they cannot open or close an RTF group.
    r.bolumu = QStringLiteral("Makine {Müh.}");
    r.ogrno = QStringLiteral("2112010001");
    r.vatandaslikno = QStringLiteral("12554740592");
    r.ortson = ortson;
    const QString text = QStringLiteral("{#24 #23 #05 #17 #09 #10 [#21][#22] #18}");
    QByteArray expected = b(filled);
    expected.replace("{M", "\\{M"); // the department's braces are escaped
    QCOMPARE(OnurBelgesiDoldur(b(text), r), expected);
}

// The faculty code is the two characters after the first two of the number, e.g. 2001010001 gives
// 01, dentistry. Status 15 turns code 03 into the associate titles and status 2 turns theology
// into the bachelor titles. A code that is not a number, or a number too short to hold one,
// returns false with an empty Turkish title.
void tst_MetinDoldur::basliklar_data()
{
    QTest::addColumn<QString>("ogrno");
    QTest::addColumn<QVariant>("dstat");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("turkce");
    QTest::addColumn<QString>("ingilizce");
    const QString theology = QStringLiteral("DIPLOMA OF FACULTY OF THEOLOGY");
    QTest::newRow("dentistry") << QStringLiteral("2001010001") << QVariant(2) << true
                               << QStringLiteral("Diş Hekimliği Fakültesi Diploması")
                               << QStringLiteral("DIPLOMA OF FACULTY OF DENTISTRY");
    QTest::newRow("veterinary 14") << QStringLiteral("2014010001") << QVariant(2) << true
                                   << QStringLiteral("Veteriner Fakültesi Diploması")
                                   << QStringLiteral("DIPLOMA OF VETERINARY MEDICINE");
    QTest::newRow("veterinary 16") << QStringLiteral("2016010001") << QVariant(1) << true
                                   << QStringLiteral("Veteriner Fakültesi Diploması")
                                   << QStringLiteral("DIPLOMA OF VETERINARY MEDICINE");
    QTest::newRow("medicine") << QStringLiteral("1925010001") << QVariant(2) << true
                              << QStringLiteral("Tıp Fakültesi Diploması")
                              << QStringLiteral("DIPLOMA OF FACULTY OF MEDICINE");
    QTest::newRow("theology keeps the caption") << QStringLiteral("2007010001") << QVariant(1) << true
                                                << QStringLiteral("İlahiyat Fakültesi Diploması") << theology;
    QTest::newRow("theology graduate") << QStringLiteral("2007010001") << QVariant(2) << true
                                       << QStringLiteral("Lisans Diploması")
                                       << QStringLiteral("BACHELOR'S DEGREE DIPLOMA");
    QTest::newRow("engineering") << QStringLiteral("2003010001") << QVariant(1) << true
                                 << QStringLiteral("Lisans Diploması")
                                 << QStringLiteral("BACHELOR'S DEGREE DIPLOMA");
    QTest::newRow("vocational 55") << QStringLiteral("2055010001") << QVariant(2) << true
                                   << QStringLiteral("Ön Lisans Diploması")
                                   << QStringLiteral("ASSOCIATE DEGREE DIPLOMA");
    QTest::newRow("vocational 78") << QStringLiteral("2078010001") << QVariant(2) << true
                                   << QStringLiteral("Ön Lisans Diploması")
                                   << QStringLiteral("ASSOCIATE DEGREE DIPLOMA");
    QTest::newRow("77 bachelor") << QStringLiteral("2077010001") << QVariant(1) << true
                                 << QStringLiteral("Lisans Diploması")
                                 << QStringLiteral("BACHELOR'S DEGREE DIPLOMA");
    QTest::newRow("status 15") << QStringLiteral("2003010001") << QVariant(15) << true
                               << QStringLiteral("Ön Lisans Diploması")
                               << QStringLiteral("ASSOCIATE DEGREE DIPLOMA");
    QTest::newRow("49 bachelor") << QStringLiteral("2049010001") << QVariant(2) << true
                                 << QStringLiteral("Lisans Diploması")
                                 << QStringLiteral("BACHELOR'S DEGREE DIPLOMA");
    QTest::newRow("minor programme") << QStringLiteral("6003010005") << QVariant(2) << true
                                     << QStringLiteral("Lisans Diploması")
                                     << QStringLiteral("BACHELOR'S DEGREE DIPLOMA");
    QTest::newRow("not a number") << QStringLiteral("20A3010001") << QVariant(2) << false
                                  << QString() << theology;
    QTest::newRow("too short") << QStringLiteral("200") << QVariant(2) << false << QString() << theology;
}

void tst_MetinDoldur::basliklar()
{
    QFETCH(QString, ogrno);
    QFETCH(QVariant, dstat);
    QFETCH(bool, ok);
    QFETCH(QString, turkce);
    QFETCH(QString, ingilizce);
    DiplomaBasliklari t;
    // Seeded before the call: where the function sets no English title, as for theology with
    // status 1 or a failed code, the seed comes back unchanged.
    t.ingilizce = QStringLiteral("DIPLOMA OF FACULTY OF THEOLOGY");
    QCOMPARE(diplomaBasliklari(ogrno, dstat, t), ok);
    QCOMPARE(t.turkce, turkce);
    QCOMPARE(t.ingilizce, ingilizce);
}

// Each failing row breaks one condition: a faculty code that is not a number, no birth date, or no
// graduation date in kayitsilmetarihi.
void tst_MetinDoldur::yazdirilabilir_data()
{
    QTest::addColumn<QString>("ogrno");
    QTest::addColumn<QDate>("dogtar");
    QTest::addColumn<QDate>("mezuniyet");
    QTest::addColumn<bool>("ok");
    QTest::newRow("sound") << QStringLiteral("2003010003") << QDate(2001, 1, 2) << QDate(2024, 7, 15) << true;
    QTest::newRow("faculty code") << QStringLiteral("20X3010003") << QDate(2001, 1, 2) << QDate(2024, 7, 15) << false;
    QTest::newRow("no birth date") << QStringLiteral("2003010003") << QDate() << QDate(2024, 7, 15) << false;
    QTest::newRow("no graduation") << QStringLiteral("2003010003") << QDate(2001, 1, 2) << QDate() << false;
}

void tst_MetinDoldur::yazdirilabilir()
{
    QFETCH(QString, ogrno);
    QFETCH(QDate, dogtar);
    QFETCH(QDate, mezuniyet);
    QFETCH(bool, ok);
    DiplomaSatiri r = ornekSatir();
    r.ogrno = ogrno;
    r.dogtar = dogtar;
    r.kayitsilmetarihi = mezuniyet;
    QCOMPARE(dazevud::yazdirilabilir(r), ok);
    // The message is built from the student number alone, so it is the same whether the row passes
    // or not.
    QCOMPARE(hataliSatirMesaji(ogrno),
             ogrno + QStringLiteral(" Numaralı Öğrencinin Fakülte Kodu veya Doğum/Mezuniyet Tarihi "
                                    "Hatalı; Yazdırılmadı.."));
}

QTEST_GUILESS_MAIN(tst_MetinDoldur)
#include "tst_metindoldur.moc"
