#pragma once

#include "DataSet.h"
#include "PackageCaller.h"
#include "PageModel.h"
#include "ReportModel.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace data {
class Session;
}

// The grade-status document "NOT DURUM BELGESİ": every course row the database lets onto
// documents with its scores, grade and status, the exempt courses under one heading and the
// others term by term with the term's credit total and averages, then the general average and
// credit total. StudentDesk prints it for one student, Dized for every active student of a
// department in one run; what differs between the two is a NotDurumTuru.
//
// Its header (Ogr01), course rows (OgrNot) and figures (Qry, and the pipelines "Qry" and "Qry1"
// the footers read) serve StudentDesk's other course documents as well.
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
    // The header and course rows select only the columns this document prints (Dized's own
    // texts); false: every column of the student's and the courses' rows, which StudentDesk's
    // other documents read from the same datasets.
    bool yalnizBasilanSutunlar = false;
    // Issued-document code logged after the print; empty: not logged.
    QString belgeKodu;
    // Items this variant's copy of the layout prints in another font than the layout's: the
    // item's size in points (0 keeps the layout's) and bold.
    struct YaziTipi
    {
        QString oge;
        double boyut = 0;
        bool kalin = false;
    };
    QList<YaziTipi> yaziTipleri;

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

    // The header, the course rows, the whole study's figures with the note on courses taken
    // elsewhere (ALDUNV), and every span's figures (the whole study and each term).
    data::DataSet Ogr01, OgrNot, Qry, Spans;
    // HARFTIP and NOTHARF of the student's department.
    data::PackageCaller Pack;
    // The layout, built in ("notdrm.xml"); its pipelines are "ogrenci", "OgrNot", "Qry", "Qry1".
    report::Report Rep3;
    // `Qry` and `Qry1` as the footers read them: the figures of the span chosen last.
    std::shared_ptr<report::Pipeline> QryFigures, Qry1Figures;

    // The SQL texts as the variant words them.
    static QString ogr01Sql(const NotDurumTuru &tur);
    static QString ogrNotSql(const NotDurumTuru &tur);

    void setSession(data::Session *session);
    data::Session *session() const { return m_session; }

    // The student whose documents print next; his figures are read afresh.
    void ogrenciSec(const QString &ogrno);
    QString ogrno() const { return m_ogrno; }
    // Ogr01 for the student.
    bool ogr01Ac();
    // A course-rows query of the student (:ogrno, :TP the department's letter type, :D 0).
    bool dersleriAc(data::DataSet &ds);
    bool dersleriAc(data::DataSet &ds, const QVariant &harfTipi);

    // Chooses the student, opens his header and course rows and sets Rep3 up for him: the
    // department caption, the credit field, letters or scores, the university. ogrtip is the
    // student row's OGRTIP (read only where the variant takes the credit from it). False when a
    // database call failed (reported through the data layer).
    bool hazirla(const QString &ogrno, const QVariant &ogrtip = QVariant());
    // A run over many students (Dized's bulk print): while it lasts, a department's letter type
    // and grading (HARFTIP, NOTHARF) are read once, at its first student, not for every one.
    void topluBaslat();
    void topluBitir();
    // Rep3 laid out for the student prepared last.
    report::PageModel sayfalar();
    // Logs the issued document when the variant logs it; true when there was nothing to log.
    bool kaydet();

    // The footers' span: a term (YIL, MDON; a remainder of -1 reads as autumn, as the average
    // routines read it) or the whole study (0, 14). The figures of every span are read once per
    // document, at its first footer.
    void donemSec(const QVariant &d1, const QVariant &d2);
    // Exempt-course bands on a layout over these rows: the exempt group prints its own header
    // and footer, every other term its term header and footer. The term footer and the page
    // footer call the given hooks (by default the term's and the whole study's figures); the
    // first page header lets the document read the figures afresh. Without an exempt group only
    // the term bands are hooked.
    using BandHook = std::function<void(const report::BandContext &)>;
    void kancalariKur(report::Report &rapor, const QString &donemGrubu, bool muafGrubuVar = true,
                      BandHook donemAltligi = {}, std::function<void()> sayfaAltligi = {});

private:
    // HARFTIP and NOTHARF of the department (read once per department in a run).
    bool bolumKurallari(const QVariant &bolumu, QVariant &harfTipi, int &notHarf);

    NotDurumTuru m_tur;
    bool m_toplu = false;
    QVariant m_bolum, m_harfTipi;
    int m_notHarf = 0;
    data::Session *m_session = nullptr;
    QString m_ogrno;
    int m_span = -1;          // row of Spans the footers print
    bool m_spansRead = false; // Spans holds this document's student
};

} // namespace documents
