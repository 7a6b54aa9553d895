#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Rules of the printed documents that depend only on the student's number and row: which
// university issues the document, the department caption, the credit unit, letters or
// scores, the exempt-course bands and the military form's year lines.
namespace studentdesk::belge {

// Layout positions are given in screen pixels at 96 dpi.
double pikselMm(double px);

// Digits 3-4 "12", "35" or "50": Zarem Teknik Üniversitesi.
bool ikinciUniversite(const QString &ogrno);

// First character "6": a minor programme.
bool yandalNumarasi(const QString &ogrno);

// "Bölümü" or "Programı" from digits 3-4 compared as text with "50" (minor programmes are the
// caller's); empty for a minor-programme number.
QString bolumEtiketi(const QString &ogrno);

// Captions and left positions (pixels) of the Turkish transcript's faculty and department labels.
struct TransEtiketleri
{
    QString fakulte;
    double fakulteSol = 0;
    QString bolum;
    double bolumSol = 0;
};
TransEtiketleri transkriptEtiketleri(const QString &ogrno);

// The credit field the course rows print: "ECTS" for OGRTIP 2, else "KRD".
QString krediAlani(const QVariant &ogrtip);
bool aktsOgrencisi(const QVariant &ogrtip);

// Exempt group: MUAFGRUP beginning with "M".
bool muafGrubu(const QVariant &muafgrup);

// Letters print when the department grades by letters, unless the record was closed before 2001.
bool harfleYazilir(int notharf, const QVariant &kayitSilmeTarihi);

// Transcript note: the typed text alone, or ALDUNV, a blank, a line break and the text.
QString transkriptNotu(const QString &aldunv, const QString &yazilan);

// Military form: one line per fee row, then lines up to the current academic year.
struct HarcSatiri
{
    QString yl;
    int donem = 0;
    QVariant ogryil;
};
QStringList askerlikSatirlari(const QVector<HarcSatiri> &satirlar, int yildonem, int sinif, int byil);

// Medical transcripts.
enum class TipTranskript { Reptip, Reptipgn, reptiping };
bool tipFakultesi(int fakultesi);
// Entry year from the number's first two characters; false when they are not a number.
bool tipTranskriptSec(const QString &ogrno, bool ingilizce, TipTranskript &secim, QString *hata);

// Back side: the faculty secretary's caption from digits 3-4; false when they are not a number.
bool sekreterEtiketi(const QString &ogrno, QString &etiket, QString *hata);

// Items the certificate buttons address by name in "ogrbel.Rtm" (Turkish) or "ogrbeling.Rtm"
// (English): a template file without them cannot print the certificate.
QStringList sertifikaOgeleri(bool ingilizce);

// Delphi-style conversion of a number's text; the platform's message when it is not one.
bool tamsayi(const QString &text, int &value, QString *hata);

} // namespace studentdesk::belge
