#pragma once

#include "NumaraKurallari.h"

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

// The university, the minor programme and the department caption from the student's number,
// the credit unit and the exempt group: the rules the documents of several programs share.
using documents::bolumEtiketi;
using documents::ikinciUniversite;
using documents::yandalNumarasi;

// Captions and left positions (pixels) of the Turkish transcript's faculty and department labels.
struct TransEtiketleri
{
    QString fakulte;
    double fakulteSol = 0;
    QString bolum;
    double bolumSol = 0;
};
TransEtiketleri transkriptEtiketleri(const QString &ogrno);

using documents::aktsOgrencisi;
using documents::krediAlani;
using documents::muafGrubu;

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
