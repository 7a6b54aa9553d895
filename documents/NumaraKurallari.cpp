/*
 * Turns a student's number and row fields into the choices a document makes: digits 3-4 pick the
 * university and the department caption, a leading "6" marks a minor programme, OGRTIP picks the
 * credit field and MUAFGRUP the exempt group.
 */
#include "NumaraKurallari.h"

namespace documents {

bool ikinciUniversite(const QString &ogrno)
{
    const QString kod = ogrno.mid(2, 2);
    return kod == u"12" || kod == u"35" || kod == u"50";
}

bool yandalNumarasi(const QString &ogrno)
{
    return ogrno.startsWith(u'6');
}

QString bolumEtiketi(const QString &ogrno)
{
    if (yandalNumarasi(ogrno))
        return QString();
    const QString kod = ogrno.mid(2, 2);
    // The comparison is by text, so "07" and "50" give "Bölümü", "51" gives "Programı", and "77"
    // or "99" give "Bölümü" again.
    if (kod.compare(u"50") <= 0 || kod == u"77" || kod == u"99")
        return QStringLiteral("Bölümü");
    return QStringLiteral("Programı");
}

bool aktsOgrencisi(const QVariant &ogrtip)
{
    bool ok = false;
    return ogrtip.toInt(&ok) == 2 && ok;
}

QString krediAlani(const QVariant &ogrtip)
{
    return aktsOgrencisi(ogrtip) ? QStringLiteral("ECTS") : QStringLiteral("KRD");
}

bool muafGrubu(const QVariant &muafgrup)
{
    return muafgrup.toString().startsWith(u'M');
}

} // namespace documents
