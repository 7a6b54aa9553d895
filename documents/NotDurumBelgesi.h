#pragma once

#include "DataSet.h"
#include "PackageCaller.h"
#include "PageModel.h"
#include "ReportModel.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace data {
class Session;
}

// The grade-status document "NOT DURUM BELGESİ": every course row the database lets onto
// documents with its scores, grade and status, the exempt courses under one heading and the
// others term by term with the term's credit total and averages, then the general average and
// credit total. StudentDesk prints it for one student, Dized for every active student of a
// department in one run; what differs between the two is a NotDurumTuru.
namespace documents {

struct NotDurumTuru
{
    // Course statuses listed under "MUAF DERSLER".
    QList<int> muafDurumlari;
    // The term word of a whole-year course in YILDONEMX (empty: none) and its MDON.
    QString yillikDonemAdi;
    int yillikMdon = 1;
    // The course rows' credit: by the student's OGRTIP (ECTS for 2, else KRD) or always ECTS.
    bool krediOgrTipinden = true;
    // The department caption: by the number's rule ("Bölümü", "Programı") or always "Bölümü".
    bool bolumEtiketiKuraldan = true;
    // Page margins in mm; a negative value keeps the layout's.
    double kenarBosluklari = -1;
    // Format of the footer's print date; empty keeps the layout's.
    QString tarihBicimi;
    // Scores only: besides the letter column and the exempt heading's "HR", the term heading's
    // "HR" is hidden too.
    bool donemHarfBasligiGizlenir = true;
    // Issued-document code logged after the print; empty: not logged.
    QString belgeKodu;

    static NotDurumTuru studentDesk();
    static NotDurumTuru dized();
};

class NotDurumBelgesi
{
public:
    explicit NotDurumBelgesi(const NotDurumTuru &tur);
    ~NotDurumBelgesi();
    NotDurumBelgesi(const NotDurumBelgesi &) = delete;
    NotDurumBelgesi &operator=(const NotDurumBelgesi &) = delete;

    const NotDurumTuru &tur() const { return m_tur; }

    // Header, course rows, averages (term or whole study) and credit total.
    data::DataSet Ogr01, OgrNot, Qry, Qry1;
    // HARFTIP and NOTHARF of the student's department.
    data::PackageCaller Pack;
    // The layout, built in; its pipelines are "ogrenci", "OgrNot", "Qry" and "Qry1".
    report::Report Rep3;

    // The SQL texts as the variant words them.
    static QString ogr01Sql();
    static QString ogrNotSql(const NotDurumTuru &tur);

    void setSession(data::Session *session);
    data::Session *session() const { return m_session; }

    // Opens the student's header and course rows and sets Rep3 up for him: the department
    // caption, the credit field, letters or scores, the university. ogrtip is the student row's
    // OGRTIP (read only where the variant takes the credit from it). False when a database call
    // failed (reported through the data layer).
    bool hazirla(const QString &ogrno, const QVariant &ogrtip = QVariant());
    // The student prepared last.
    QString ogrno() const { return m_ogrno; }

    // The document laid out for the student prepared last.
    report::PageModel sayfalar();
    // Logs the issued document when the variant logs it; true when there was nothing to log.
    bool kaydet();

    // Reopens Qry and Qry1 for a span: a term (YIL, MDON) or the whole study (0, 14). The term
    // and page footers of Rep3 call it; other layouts over the same datasets may too.
    bool ortalamalar(const QVariant &d1, const QVariant &d2);
    // Installs the exempt and term/whole-study hooks on a layout over these datasets whose term
    // group is `donemGrubu` (the layout is re-read after a template replaced it).
    void kancalariKur(report::Report &rapor, const QString &donemGrubu = QStringLiteral("YILDONEMX"));

private:
    NotDurumTuru m_tur;
    data::Session *m_session = nullptr;
    QString m_ogrno;
};

} // namespace documents
