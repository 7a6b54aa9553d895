/*
 * Checks the pure rules of studentdesk::belge without a database or window: captions and positions
 * derived from a student number, the secretary's title, credit and exemption captions, the
 * letter-grade cutoff, the transcript note, the pixel-to-millimetre factor, the medical transcript
 * layout and the military form's term lines. Each data-driven slot pairs a `_data` table with a
 * body that fetches one row and compares. QTEST compares a value directly against the column of
 * the same name in the current row. The rows are picked at the edges where the expected result
 * changes, so a rule moved by one number fails here first.
 */
#include "BelgeKurallari.h"

#include <QTest>

using namespace studentdesk::belge;

// HarcSatiri must be a registered metatype before QVector<HarcSatiri> can serve as a QTest column
// in militaryLines_data.
Q_DECLARE_METATYPE(studentdesk::belge::HarcSatiri)

class tst_BelgeKurallari : public QObject
{
    Q_OBJECT
private slots:
    void universityAndDepartment_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("zarem");
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<QString>("fakulte91");
        QTest::addColumn<double>("sol91");
        QTest::addColumn<QString>("bolum92");
        QTest::addColumn<double>("sol92");
        // The three rows numbered 21… expect the second university; 51 and 78 get "Programı" with
        // captions at 409/410, while 77 and 99 keep "Bölümü" at 410/417. Only "50 zarem" moves the
        // department caption to 415. The minor-programme number starting with 6 has no department
        // label and both captions at 361.
        QTest::newRow("below 50") << "2003010001" << false << "Bölümü" << "Fakültesi" << 410.0 << "Bölümü" << 417.0;
        QTest::newRow("12 zarem") << "2112010001" << true << "Bölümü" << "Fakültesi" << 410.0 << "Bölümü" << 417.0;
        QTest::newRow("35 zarem") << "2135010001" << true << "Bölümü" << "Fakültesi" << 410.0 << "Bölümü" << 417.0;
        QTest::newRow("50 zarem, Bölümü") << "2150010001" << true << "Bölümü" << "Fakültesi" << 410.0 << "Bölümü" << 415.0;
        QTest::newRow("51 Programı") << "2051010001" << false << "Programı" << "Fakültesi" << 409.0 << "Programı" << 410.0;
        QTest::newRow("77 Bölümü") << "2077010001" << false << "Bölümü" << "Fakültesi" << 410.0 << "Bölümü" << 417.0;
        QTest::newRow("99 Bölümü") << "2099010001" << false << "Bölümü" << "Fakültesi" << 410.0 << "Bölümü" << 417.0;
        QTest::newRow("78 Programı") << "2078010001" << false << "Programı" << "Fakültesi" << 409.0 << "Programı" << 410.0;
        QTest::newRow("minor") << "6003010005" << false << "" << "Yandal Fakültesi" << 361.0 << "Yandal Programı" << 361.0;
    }
    void universityAndDepartment()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, zarem);
        QFETCH(QString, bolum);
        // The university flag and the department label are checked on their own before the
        // transcript captions, so a failure shows which rule broke.
        QCOMPARE(ikinciUniversite(ogrno), zarem);
        QCOMPARE(bolumEtiketi(ogrno), bolum);
        // The left positions are in the layout's pixels; tst_documents converts them with 25.4 /
        // 96 plus the page margin.
        const TransEtiketleri e = transkriptEtiketleri(ogrno);
        QTEST(e.fakulte, "fakulte91");
        QTEST(e.fakulteSol, "sol91");
        QTEST(e.bolum, "bolum92");
        QTEST(e.bolumSol, "sol92");
    }

    void secretary_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("etiket");
        // 50, 76 and 78 give the school secretary and their neighbours 49, 77 and 79 the faculty
        // one, so each edge is checked from both sides.
        QTest::newRow("49") << "2049010001" << true << "Fakülte Sekreteri";
        QTest::newRow("50") << "2050010001" << true << "Yüksekokul Sekreteri";
        QTest::newRow("76") << "2076010001" << true << "Yüksekokul Sekreteri";
        QTest::newRow("77") << "2077010001" << true << "Fakülte Sekreteri";
        QTest::newRow("78") << "2078010001" << true << "Yüksekokul Sekreteri";
        QTest::newRow("79") << "2079010001" << true << "Fakülte Sekreteri";
        QTest::newRow("not a number") << "20AB010001" << false << "";
    }
    void secretary()
    {
        QFETCH(QString, ogrno);
        QString etiket, hata;
        // sekreterEtiketi returns success and writes the title into `etiket`; the error text goes
        // to the optional pointer.
        QTEST(sekreterEtiketi(ogrno, etiket, &hata), "ok");
        QTEST(etiket, "etiket");
        // The error is checked only on the failing row, where the message quotes the two
        // characters cut from the number, "AB" from "20AB010001".
        if (etiket.isEmpty())
            QCOMPARE(hata, QStringLiteral("'AB' geçerli bir tamsayı değil."));
    }

    void creditLettersNotes()
    {
        // Credit type 2 reads "ECTS"; 1 and a null variant both fall back to "KRD".
        QCOMPARE(krediAlani(2), QStringLiteral("ECTS"));
        QCOMPARE(krediAlani(1), QStringLiteral("KRD"));
        QCOMPARE(krediAlani(QVariant()), QStringLiteral("KRD"));
        QVERIFY(muafGrubu(QStringLiteral("MUAF DERSLER")));
        QVERIFY(!muafGrubu(QStringLiteral("ÜNİVERSİTEDE GÖRÜLEN DERSLER")));
        // Letters apply from 2001-01-01 on, including that day, and when no date is given; the
        // 2000-12-31 row is the last day before the cutoff, and a first argument of 0 never gives
        // letters.
        QVERIFY(harfleYazilir(1, QVariant()));
        QVERIFY(harfleYazilir(1, QDate(2001, 1, 1)));
        QVERIFY(!harfleYazilir(1, QDate(2000, 12, 31)));
        QVERIFY(!harfleYazilir(0, QVariant()));
        // The code is followed by " \n" even when the note is empty; without a code the note comes
        // back as it is.
        QCOMPARE(transkriptNotu(QString(), QString()), QString());
        QCOMPARE(transkriptNotu(QString(), QStringLiteral("not")), QStringLiteral("not"));
        QCOMPARE(transkriptNotu(QStringLiteral("ALD"), QString()), QStringLiteral("ALD \n"));
        // 96 pixels make one inch, 25.4 mm.
        QCOMPARE(pikselMm(96), 25.4);
    }

    void medicalLayout_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("ingilizce");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("secim");
        // Entry digits 10 and 49 take Reptip, 05 and 50 take Reptipgn; the English row reuses the
        // 05 number and still gets reptiping.
        QTest::newRow("entry 10") << "1025010001" << false << true << int(TipTranskript::Reptip);
        QTest::newRow("entry 49") << "4925010001" << false << true << int(TipTranskript::Reptip);
        QTest::newRow("entry 05") << "0525010002" << false << true << int(TipTranskript::Reptipgn);
        QTest::newRow("entry 50") << "5025010001" << false << true << int(TipTranskript::Reptipgn);
        QTest::newRow("english") << "0525010002" << true << true << int(TipTranskript::reptiping);
        QTest::newRow("not a number") << "A525010002" << false << false << -1;
    }
    void medicalLayout()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, ingilizce);
        QFETCH(int, secim);
        // Starting at -1 lets the failing row show that the layout is left untouched when the
        // number is not numeric.
        TipTranskript t = TipTranskript(-1);
        QString hata;
        QTEST(tipTranskriptSec(ogrno, ingilizce, t, &hata), "ok");
        QCOMPARE(int(t), secim);
    }

    void militaryLines_data()
    {
        QTest::addColumn<QVector<HarcSatiri>>("rows");
        QTest::addColumn<int>("yildonem");
        QTest::addColumn<int>("sinif");
        QTest::addColumn<int>("byil");
        QTest::addColumn<QStringList>("lines");
        // Each expected line is the academic year, 13 spaces, then a count.
        const QString b(13, u' ');
        // Yearly department (yildonem 2): terms 1-2 of 2019 give count 1 and terms 3-4 of 2020
        // give 2, one line per year.
        QTest::newRow("yearly, terms 1-4, class 3")
            << QVector<HarcSatiri>{{"2019-2020", 1, 2019}, {"2019-2020", 2, 2019}, {"2020-2021", 3, 2020}, {"2020-2021", 4, 2020}}
            << 2 << 3 << 2020 << QStringList{"2019-2020" + b + "1", "2020-2021" + b + "2"};
        // A single term-5 row in 2019, with class 2 and current year 2022, is carried forward one
        // line a year up to 2022-2023, each with count 2.
        QTest::newRow("up to the current year")
            << QVector<HarcSatiri>{{"2019-2020", 5, 2019}} << 2 << 2 << 2022
            << QStringList{"2019-2020" + b + "2", "2020-2021" + b + "2", "2021-2022" + b + "2", "2022-2023" + b + "2"};
        // The last term is even, so no later years are added even though the current year is 2022.
        QTest::newRow("yearly, last term even: no extra lines")
            << QVector<HarcSatiri>{{"2019-2020", 1, 2019}, {"2019-2020", 2, 2019}} << 2 << 3 << 2022
            << QStringList{"2019-2020" + b + "1"};
        // Term department (yildonem 0): term 7 in class 3 is cut to 6, twice the class.
        QTest::newRow("terms, capped at twice the class")
            << QVector<HarcSatiri>{{"2022-2023", 7, 2022}} << 0 << 3 << 2022 << QStringList{"2022-2023" + b + "6"};
        // Without a year the last row prints its text "-" as it is and no later years follow.
        QTest::newRow("no year on the last row")
            << QVector<HarcSatiri>{{"-", 1, QVariant()}} << 0 << 3 << 2022 << QStringList{"-" + b + "1"};
        QTest::newRow("no rows") << QVector<HarcSatiri>{} << 0 << 3 << 2022 << QStringList{};
    }
    void militaryLines()
    {
        QFETCH(QVector<HarcSatiri>, rows);
        QFETCH(int, yildonem);
        QFETCH(int, sinif);
        QFETCH(int, byil);
        QTEST(askerlikSatirlari(rows, yildonem, sinif, byil), "lines");
    }
};

QTEST_GUILESS_MAIN(tst_BelgeKurallari)
#include "tst_belgekurallari.moc"
