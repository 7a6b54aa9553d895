#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The diploma supplement's rules that need neither window nor database: which statement a
// student number takes, the professional-status sentence, the language of instruction, the
// overall classification and the note's length, and the settings the supplement reads.
namespace annexer {

// A note is printed only while it is shorter than this many characters; the note edit stops
// taking keys once it holds this many.
constexpr int NotSiniri = 356;

enum class OgrenciTuru { Lisans, CiftSoyad, Enstitu };

// Graduate-school numbers have exactly 12 characters.
bool enstituNumarasi(const QString &ogrno);
OgrenciTuru ogrenciTuru(const QString &ogrno, bool ciftSoyad);

// The faculty and department numbers the programme statement binds: characters 3-4 and 5-6 of
// an undergraduate number, 5-6 and 7-8 of a graduate's; NULL where they are not digits.
struct FakulteBolum
{
    QVariant fk;
    QVariant bl;
};
FakulteBolum fakulteBolum(const QString &ogrno);

// Section 5.2, from characters 3-4 of the number.
QString meslekiDurum(const QString &ogrno);
// Section 2.5, from characters 3-6 of the number.
QString ogretimDili(const QString &ogrno);

// A number as the offices' systems write it in general format: up to 15 significant digits,
// decimal comma, no trailing zeros ("3,5", "4", "2,65").
QString genelSayi(double x);
// Section 4.5: the average followed by its degree; a penalty takes the honour away.
QString derece(double ort, int cezaSayisi);

bool notKabulEdilir(const QString &metin);

// What the supplement reads from the per-user settings, with the suite's defaults.
struct EkAyarlari
{
    QString ozelOgrenciNo; // the one number that prints the fixed department texts; empty: none
    QString enstituWeb3, enstituWeb4, enstituWeb8; // graduate institutes by code
    QStringList kaynaklar; // the five further information sources of section 6.2

    static EkAyarlari oku();
};

} // namespace annexer
