/*
 * Checks the pure supplement rules with no window or database, each as a data-driven Qt test whose
 * _data slot builds the rows that the slot of the same name fetches and compares. The rules are
 * the professional-status sentence chosen from a student number, the teaching language taken from
 * its department characters, the grade text with its honour level, the student kind and the
 * faculty and department parsed from the number, and the length limit on notes.
 */
#include "EkKurallari.h"

#include <QTest>

using namespace annexer;

class tst_EkKurallari : public QObject
{
    Q_OBJECT
private slots:
    void meslekiDurum_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("alaninda");
        // The pattern puts k at characters 3–4 of a ten-character number, e.g. "14" gives
        // "2014010001". These codes expect the in-the-field sentence.
        for (const char *k : {"14", "01", "15", "43", "39"})
            QTest::newRow(k) << QStringLiteral("20%1010001").arg(QLatin1String(k)) << true;
        // These codes, in the same position, expect the related-field sentence.
        for (const char *k : {"03", "12", "41", "93"})
            QTest::newRow(k) << QStringLiteral("20%1010001").arg(QLatin1String(k)) << false;
        QTest::newRow("graduate number") << "202414010001" << false; // characters 3-4 "24"
        // An empty number gets the related-field sentence and does not fail.
        QTest::newRow("empty") << "" << false;
    }
    void meslekiDurum()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, alaninda);
        QCOMPARE(annexer::meslekiDurum(ogrno),
                 alaninda ? QStringLiteral("This degree enables the graduate to exercise his/her "
                                           "profession in the field")
                          : QStringLiteral("This degree enables the graduate to exercise his/her "
                                           "profession in or a related field of the study."));
    }

    void ogretimDili_data()
    {
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<QString>("dil");
        const char *const rows[][2] = {
            {"0612", "English"}, {"0613", "English"}, {"0615", "English"}, {"2601", "German"},
            {"2602", "German"},  {"2633", "Arabic"},  {"2634", "Arabic"},  {"2609", "French"},
            {"2617", "Russian"}, {"2631", "English"}, {"2632", "English"}, {"0301", "Turkish"},
            {"0614", "Turkish"}, {"2610", "Turkish"},
        };
        for (const auto &r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void ogretimDili()
    {
        QFETCH(QString, bolum);
        QFETCH(QString, dil);
        // The department code lands at characters 3–6, e.g. "0612" gives "2106120001", which
        // expects English. Codes not listed, such as "0614", fall to Turkish.
        QCOMPARE(annexer::ogretimDili(QStringLiteral("21") + bolum + QStringLiteral("0001")), dil);
    }

    void derece_data()
    {
        QTest::addColumn<double>("ort");
        QTest::addColumn<int>("ceza");
        QTest::addColumn<QString>("metin");
        // The average prints in shortest form with a decimal comma (3.0 gives "3"). The honour
        // level starts at 3 inclusive and the high honour level at 3.5 inclusive, up to 4. Any
        // non-zero penalty, or an average above 4, drops the honour.
        QTest::newRow("below 3") << 2.99 << 0 << "2,99/4,Başarılı";
        QTest::newRow("zero") << 0.0 << 0 << "0/4,Başarılı";
        QTest::newRow("exactly 3") << 3.0 << 0 << "3/4,Başarılı, Onur Derecesi";
        QTest::newRow("3.49") << 3.49 << 0 << "3,49/4,Başarılı, Onur Derecesi";
        QTest::newRow("exactly 3.5") << 3.5 << 0 << "3,5/4,Başarılı, Yüksek Onur Derecesi";
        QTest::newRow("exactly 4") << 4.0 << 0 << "4/4,Başarılı, Yüksek Onur Derecesi";
        QTest::newRow("penalty, 3.8") << 3.8 << 1 << "3,8/4,Başarılı";
        QTest::newRow("penalty, 3.2") << 3.2 << 2 << "3,2/4,Başarılı";
        QTest::newRow("above 4") << 4.25 << 0 << "4,25/4,Başarılı";
        // The general format keeps 15 significant digits, so 3.333333333333333 prints as
        // "3,33333333333333".
        QTest::newRow("general format") << 3.333333333333333 << 0
                                        << "3,33333333333333/4,Başarılı, Onur Derecesi";
    }
    void derece()
    {
        QFETCH(double, ort);
        QFETCH(int, ceza);
        QFETCH(QString, metin);
        QCOMPARE(annexer::derece(ort, ceza), metin);
    }

    void ogrenciTuru_data()
    {
        QTest::addColumn<QString>("ogrno");
        QTest::addColumn<bool>("ciftSoyad");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QVariant>("fk");
        QTest::addColumn<QVariant>("bl");
        // Ten-character numbers give the faculty from characters 3–4 and the department from 5–6,
        // e.g. "2003010101" gives 3 and 1.
        QTest::newRow("undergraduate") << "2003010101" << false << int(OgrenciTuru::Lisans)
                                       << QVariant(3) << QVariant(1);
        QTest::newRow("double surname") << "2126170901" << true << int(OgrenciTuru::CiftSoyad)
                                        << QVariant(26) << QVariant(17);
        // Twelve characters give Enstitu even with the double-surname flag set. Faculty and
        // department come from characters 5–6 and 7–8.
        QTest::newRow("graduate, 12 characters")
            << "202303010001" << true << int(OgrenciTuru::Enstitu) << QVariant(3) << QVariant(1);
        // Eleven characters are parsed like ten: "23" and "03" give 23 and 3.
        QTest::newRow("11 characters") << "20230301000" << false << int(OgrenciTuru::Lisans)
                                       << QVariant(23) << QVariant(3);
        // A part that is not digits yields a null QVariant rather than 0. Here "'3" spoils only
        // the faculty.
        QTest::newRow("not digits") << "20'3010101" << false << int(OgrenciTuru::Lisans)
                                    << QVariant() << QVariant(1);
        QTest::newRow("short") << "20" << false << int(OgrenciTuru::Lisans) << QVariant()
                               << QVariant();
    }
    void ogrenciTuru()
    {
        QFETCH(QString, ogrno);
        QFETCH(bool, ciftSoyad);
        QFETCH(int, tur);
        QFETCH(QVariant, fk);
        QFETCH(QVariant, bl);
        QCOMPARE(int(annexer::ogrenciTuru(ogrno, ciftSoyad)), tur);
        const FakulteBolum fb = fakulteBolum(ogrno);
        QCOMPARE(fb.fk, fk);
        QCOMPARE(fb.bl, bl);
    }

    void notUzunlugu()
    {
        // A null note is accepted. 355 letters is the longest accepted length and 356 is refused.
        QVERIFY(notKabulEdilir(QString()));
        QVERIFY(notKabulEdilir(QString(355, u'ş')));
        QVERIFY(!notKabulEdilir(QString(356, u'ş')));
    }
};

// Runs without widgets, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_EkKurallari)
#include "tst_ekkurallari.moc"
