#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

// Filling of the department texts of diplomas and honour certificates. A text is RTF kept as
// Windows-1254 bytes; the student's data is marked by tokens "#" + two characters, found and
// replaced on the raw bytes (the text is never parsed). Names and month names are put into
// Turkish title case with RTF escapes that show the Turkish letters in font 1 of the text.
// Positions count bytes from 1; 0 means "not found".
namespace dazevud {

// The first start position 1 .. length(text) - length(pattern) at which the pattern stands;
// the last possible position is never tried.
int Ara(const QByteArray &text, const QByteArray &pattern);
// The same search for the honour certificate.
int OnurAra(const QByteArray &text, const QByteArray &pattern);

// The value lowered by the Turkish rule, exactly 68 bytes (blank-padded or cut).
QByteArray Fullkucukharf(const QByteArray &value);
// The letter at the position raised: a Turkish capital as an RTF escape in font 1, 17 pt,
// bold off; "ı" as "I"; other letters by the code page. Anything else stays as it is.
QByteArray IlkHarfBuyut(const QByteArray &text, int position);
// Title case as an RTF fragment: capitals after the start, the first blank, the first "/"
// and the first "-"; the first of each Turkish letter as an escape in font 1; trimmed.
QByteArray kucukharf(const QByteArray &value);
QByteArray kucukharf(const QString &value);

// The graduation date in words, as "#45" (Turkish) and "#08" (English) print it.
QByteArray turkceTarih(const QDate &date);
QByteArray ingilizceTarih(const QDate &date);
// A date as dd.mm.yyyy ("#03").
QByteArray gunAyYil(const QDate &date);

// A value as it goes into RTF: Windows-1254 bytes with "\", "{" and "}" escaped.
QByteArray rtfDegeri(const QString &value);

// The columns of a diploma row (a diploma joined with its student) that the texts print.
struct DiplomaSatiri
{
    QString ogrno;
    QString babaadi;
    QVariant cinsiyeti; // 1 male, 2 female
    QDate dogtar;
    QString dogumyeri;
    QVariant ulkekodu; // 2422 Turkey
    QString adi;       // the name as printed
    QString diplomano;
    QDate kayitsilmetarihi;
    QString vatandaslikno;
};

// The columns of an honour-certificate row that the text prints.
struct OnurSatiri
{
    int donem = 0;
    int yil = 0;
    QString adi;
    QString bolumu; // the certificate row's department name
    QString ogrno;
    QString vatandaslikno;
    double ortson = 0; // final grade-point average
};

// The Turkish side of a diploma; basno is the issue number as its box shows it.
QByteArray DiplomaDoldur(QByteArray text, const DiplomaSatiri &row, const QString &basno);
// The English side of a diploma.
QByteArray DiplomaDoldur2(QByteArray text, const DiplomaSatiri &row);
// An honour or high-honour certificate.
QByteArray OnurBelgesiDoldur(QByteArray text, const OnurSatiri &row);

// "#18": the average in its shortest decimal form with a decimal comma; "4,0" and "3,0" for
// whole 4 and 3.
QString ortalamaMetni(double ortalama);

// The two titles of a diploma (ppLabel28, ppLabel29) by the faculty code in characters 3-4 of
// the student number and the student's status DSTAT. The English title starts from
// `ingilizce` (the layout's caption), which a theology diploma keeps. False when the faculty
// code is not a number.
struct DiplomaBasliklari
{
    QString turkce;
    QString ingilizce;
};
bool diplomaBasliklari(const QString &ogrno, const QVariant &dstat, DiplomaBasliklari &titles);

// A diploma row that can be printed: a numeric faculty code and both dates.
bool yazdirilabilir(const DiplomaSatiri &row);
QString hataliSatirMesaji(const QString &ogrno);

} // namespace dazevud
