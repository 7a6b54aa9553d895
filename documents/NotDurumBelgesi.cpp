/*
 * Builds the grade-status document for one student at a time. A NotDurumTuru picks the variant:
 * which header query, which status codes count as exempt, how whole-year terms are named, and the
 * margins, print-date format and fonts. The constructor sets the queries, loads the notdrm.xml
 * layout, binds its pipelines and hooks its bands. hazirla selects a student, opens the header and
 * grade queries and shows or hides items; during layout the footer hooks call donemSec to point
 * Qry and Qry1 at a span's figures. Between topluBaslat and topluBitir, a department's letter
 * rules are read only once.
 */
#include "NotDurumBelgesi.h"

#include "DataSetPipeline.h"
#include "NumaraKurallari.h"
#include "Pipeline.h"
#include "Template.h"

#include <QStringList>

namespace documents {

namespace {

// Returns one row per student number, and only when the faculty and department rows exist. Class
// codes -1, -2 and 0 print as named preparatory classes, other codes as their number. A normal
// duration of 4 gives maxsure03 7 and maxsure02 6.
const QString Ogr01Sql = QStringLiteral(
    "select e.*, f.fakadi, f.name as fakname, g.bolumadi, g.name as bolname,"
    " h.adi as unvadi, h.logo,"
    " ogrpack.ilbul(e.askerlikilkod) as askil,"
    " ogrpack.ilcebul(e.askerlikilkod, e.askerlikilcekodu) as askilce,"
    " ogrpack.ilbul(e.adresilkod) as adril,"
    " ogrpack.ilbul(e.ilkod) as nil, ogrpack.ilcebul(e.ilkod, e.ilcekod) as nilce,"
    " concat_ws(' ', e.adi, e.soyad) as adsoyad,"
    " concat('Yukarıda açık kimliği yazılı olan ', concat_ws(' ', e.adi, e.soyad),"
    "        ' Okulumuz Öğrencisidir.') as sndr,"
    " case e.sinif when -1 then 'Tömer Türkçe Hazırlık' when -2 then 'Lisans Bilimsel Hazırlık'"
    "   when 0 then 'Yabancı Dil Hazırlık' else e.sinif::text end as snf,"
    " case e.sinif when -1 then 'Tömer Türkçe Hazırlık' when -2 then 'Lisans Bilimsel Hazırlık'"
    "   when 0 then 'Yabancı Dil Hazırlık' else e.sinif::text end as snf2,"
    " g.normalsure, g.normalsure + 3 as maxsure03, g.normalsure + 2 as maxsure02,"
    " f.adres as okuladresi, f.tipno, g.yildonem, g.sayino,"
    " concat(ogrpack.durumbul(e.dstat), ' ', to_char(e.kayitsilmetarihi, 'DD.MM.YYYY')) as durum"
    " from belvokogr.togrenci e"
    " join belvokogr.fakulte f on f.fakno = e.fakultesi"
    " join belvokogr.zirud g on g.bolumsirano = e.bolumu"
    " cross join belvokogr.universite h"
    " where e.ogrno = :OgrN");

// The header as Dized's document reads it: the columns it prints.
const QString Ogr01BasilanSql = QStringLiteral(
    "select e.ogrno, e.adi, e.soyad, concat_ws(' ', e.adi, e.soyad) as adsoyad, e.bolumu,"
    " e.vatandaslikno, f.fakadi, g.bolumadi, h.adi as unvadi, h.logo"
    " from belvokogr.togrenci e"
    " join belvokogr.fakulte f on f.fakno = e.fakultesi"
    " join belvokogr.zirud g on g.bolumsirano = e.bolumu"
    " cross join belvokogr.universite h"
    " where e.ogrno = :OgrN");

// Term parity of a registration: 1 autumn, 0 spring, -1 whole year: the remainder of
// belvokogr.donembul's term, read from the joined course row as donembul reads it (whole-year
// course -1, summer section 2, else the course's term), once per row.
const QString Parite = QStringLiteral("d.parite");
// Worked values: a whole-year course gives mod(-1, 2) = -1 in PostgreSQL, a section of 90 or above
// gives mod(2, 2) = 0, a course of term 1 gives 1, and a course of term 2 or with no term gives 0.
const QString PariteSorgusu = QStringLiteral(
    " cross join lateral (select mod(case when f.yildonem = 1 then -1 when e.subeno >= 90 then 2"
    " else coalesce(f.donem, 0) end, 2) as parite offset 0) d");

// Every figure of the span comes from one call: ogrpack.ortalamalar gives the figures of
// DonemOrtalama, DonemOrtNot, AGIRNot, DonemOrtalamaDONECTS, AGIRNotECTS, KREDITOPLAM and
// KREDITOPLAMDONECTS (which are defined through it), the averages unrounded so that each caption
// prints the decimals it asks for. The transcripts read ALDUNV and the whole study here.
const QString QrySql = QStringLiteral(
    "select a.ort, a.ort1, a.ort2, a.ortects, a.ort2ects,"
    " ogrpack.ogrdersalunvbul(:OGRN) as aldunv"
    " from ogrpack.ortalamalar(:OGRN, :D1, :D2) a");

// The figures the footers read through `Qry` (ORT, ORT1, ORT2, ORTECTS, ORT2ECTS) and `Qry1`
// (ORT = KRD, ORTECTS = KRDECTS, the credit totals) for every span they reopen them for: the
// whole study (0, 14) and each term (YIL, MDON), in one query per student rather than two at
// each footer.
const QString SpansSql = QStringLiteral(
    "select d1, d2, ort, ort1, ort2, ortects, ort2ects, krd, krdects"
    " from ogrpack.ortalamalartumu(:OGRN)");

// Doubles every single quote and wraps the text in quotes, so O'x becomes 'O''x'; it puts the
// whole-year term name into the SQL as a literal.
QString sqlText(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

// `Qry` or `Qry1` as the footers read them: the figures of the span chosen last (see SpansSql).
class SpanPipeline : public report::Pipeline
{
public:
    // fields: the dataset's column names; columns: the columns of the spans query they read.
    SpanPipeline(const data::DataSet &spans, const int &current, QStringList fields,
                 QStringList columns)
        : m_spans(spans)
        , m_current(current)
        , m_fields(std::move(fields))
        , m_columns(std::move(columns))
    {
    }
    // There is always exactly one row: the figures of the chosen span.
    int rowCount() const override { return 1; }
    QStringList fieldNames() const override { return m_fields; }
    QVariant value(int row, const QString &fieldName) const override
    {
        return valueAt(row, column(fieldName));
    }
    // The row argument is ignored, since there is only the current span. A column outside the list
    // reads null, and with no span found every column reads 0.0. The spans query's column
    // positions are looked up on the first read with a span, and fieldIndex's answer is passed on
    // unchanged.
    QVariant valueAt(int, int col) const override
    {
        if (col < 0 || col >= m_columns.size())
            return QVariant();
        // A span without counted rows: ortalamalar's figures for it are 0.
        if (m_current < 0)
            return QVariant(0.0);
        if (m_index.isEmpty())
            for (const QString &c : m_columns)
                m_index.append(m_spans.fieldIndex(c));
        return m_spans.value(m_current, m_index.at(col));
    }
    QString readError() const override { return m_spans.readError(); }

private:
    // Both are held by reference, so the pipeline reads whatever rows and span index the owning
    // document has at that moment; both must outlive it.
    const data::DataSet &m_spans;
    const int &m_current;
    QStringList m_fields, m_columns;
    mutable QVector<int> m_index; // the columns in the spans query, looked up once
};

} // namespace

// In this variant codes 4 and 9 are exempt, and whole-year rows are named Güz-Bahar with term 1.
// Credits follow the student type and the department label follows the rules. The term heading's
// letter caption hides when grades have no letters, and document code 4 is recorded.
NotDurumTuru NotDurumTuru::studentDesk()
{
    NotDurumTuru t;
    t.muafDurumlari = {4, 9};
    t.yillikDonemAdi = QStringLiteral("Güz-Bahar");
    t.yillikMdon = 1;
    t.krediOgrTipinden = true;
    t.bolumEtiketiKuraldan = true;
    t.donemHarfBasligiGizlenir = true;
    t.belgeKodu = QStringLiteral("4");
    return t;
}

// Dized's variant: code 10 is exempt too, and whole-year rows keep term -1 with no name. Margins
// are 6.35 on every side, the print date carries the time, only printed header columns are read,
// and no document is recorded.
NotDurumTuru NotDurumTuru::dized()
{
    NotDurumTuru t;
    t.muafDurumlari = {4, 9, 10};
    t.yillikDonemAdi.clear();
    t.yillikMdon = -1;
    t.krediOgrTipinden = false;
    t.bolumEtiketiKuraldan = false;
    t.kenarBosluklari = 6.35;
    t.tarihBicimi = QStringLiteral("dd.MM.yyyy hh:mm");
    t.donemHarfBasligiGizlenir = false;
    t.yalnizBasilanSutunlar = true;
    t.belgeKodu.clear();
    // The letter (HRF) and the status (DERSDURUMKODU) bold, the faculty (FAKADI) 12 pt bold.
    t.yaziTipleri = {{QStringLiteral("HARFTEXT"), 0, true},
                     {QStringLiteral("ppDBText519"), 0, true},
                     {QStringLiteral("ppDBText501"), 12, true}};
    return t;
}

QString NotDurumBelgesi::ogr01Sql(const NotDurumTuru &tur)
{
    return tur.yalnizBasilanSutunlar ? Ogr01BasilanSql : Ogr01Sql;
}

QString NotDurumBelgesi::ogrNotSql(const NotDurumTuru &tur)
{
    // An empty exempt list becomes in (NULL), which matches no row, so every course falls in the
    // university group.
    QStringList muaf;
    for (int d : tur.muafDurumlari)
        muaf.append(QString::number(d));
    if (muaf.isEmpty())
        muaf.append(QStringLiteral("NULL"));
    const QString muafListesi = muaf.join(QStringLiteral(", "));
    // Without a name, a whole-year row's Turkish term text passes NULL to concat; PostgreSQL skips
    // it, leaving only the years and ' Dönemi'.
    const QString yillik = tur.yillikDonemAdi.isEmpty() ? QStringLiteral("NULL")
                                                        : sqlText(tur.yillikDonemAdi);
    const QString sutunlar = tur.yalnizBasilanSutunlar
        ? QStringLiteral("e.ogrno, e.dersno, e.yil, e.subeno, e.dersdurumkodu, e.gn, e.harf, e.muaf,"
                         " e.vize1, e.final1, e.but1, e.tekders, e.eksinav1, e.eksinav2, f.adi, f.ects")
        : QStringLiteral("e.*, f.*");
    // Worked rows: a term-1 course gets mdon 1 and an autumn heading, and a whole-year course gets
    // yillikMdon. Theory 3 with practice 2 gives krd 4, and an alunvkod of 0 becomes null. Rows
    // sort exempt first, then by year, with the bare year before the year followed by 1 or 2, then
    // by course and year. :TP and :D are set by dersleriAc.
    return QStringLiteral(
               "select %6,"
               " concat(e.yil - 1, '-', e.yil, ' ', case %1 when 0 then 'Bahar' when 1 then 'Güz'"
               "   when -1 then %2 end, ' Dönemi') as yildonemx,"
               " concat(e.yil - 1, '-', e.yil, ' ', case %1 when 0 then 'Spring' when 1 then 'Fall'"
               "   when -1 then 'Spring-Fall' end) as iyildonemx,"
               " case %1 when -1 then %3 else %1 end as mdon,"
               " case when e.dersdurumkodu in (%4) then 'MUAF DERSLER'"
               "   else 'ÜNİVERSİTEDE GÖRÜLEN DERSLER' end as muafgrup,"
               " ogrpack.harflendir(e.harf, :TP) as hrf,"
               " (f.pratik * 0.5) + f.teorik as krd,"
               " nullif(e.alunvkod::text, '0') as alunkod1"
               " from belvokogr.tderskaydi e"
               " join belvokogr.tders f on f.dersno = e.dersno and f.yil = e.yil"
               "%5"
               " where e.ogrno = :ogrno"
               " and ogrpack.transharf(e.harf, e.gn, f.bolumsirano, :D, e.dersdurumkodu) = 1"
               " order by case when e.dersdurumkodu in (%4) then 0 else 1 end,"
               " concat(f.yil, case %1 when 1 then '1' when 0 then '2' else '' end),"
               " e.dersno, e.yil")
        .arg(Parite, yillik, QString::number(tur.yillikMdon), muafListesi, PariteSorgusu, sutunlar);
}

NotDurumBelgesi::NotDurumBelgesi(const NotDurumTuru &tur)
    : m_tur(tur)
{
    Ogr01.setObjectName(QStringLiteral("Ogr01"));
    OgrNot.setObjectName(QStringLiteral("OgrNot"));
    Qry.setObjectName(QStringLiteral("Qry"));
    Spans.setObjectName(QStringLiteral("Spans"));
    Ogr01.setSql(ogr01Sql(m_tur));
    OgrNot.setSql(ogrNotSql(m_tur));
    Qry.setSql(QrySql);
    Spans.setSql(SpansSql);
    for (data::DataSet *ds : {&Ogr01, &OgrNot, &Qry, &Spans})
        ds->setReadOnly(true);
    // Both pipelines share Spans and m_span, so one donemSec call moves them together.
    QryFigures = std::make_shared<SpanPipeline>(
        Spans, m_span, QStringList{"ORT", "ORT1", "ORT2", "ORTECTS", "ORT2ECTS"},
        QStringList{"ORT", "ORT1", "ORT2", "ORTECTS", "ORT2ECTS"});
    Qry1Figures = std::make_shared<SpanPipeline>(Spans, m_span, QStringList{"ORT", "ORTECTS"},
                                                 QStringList{"KRD", "KRDECTS"});

    QString error;
    // A layout that fails to load only gives a warning; the document is still built with whatever
    // Rep3 holds.
    if (!report::loadBuiltInLayout(Rep3, QStringLiteral("notdrm.xml"), &error))
        qWarning("%s", qPrintable(error));
    Rep3.setPipeline(QStringLiteral("ogrenci"), std::make_shared<report::DataSetPipeline>(&Ogr01));
    Rep3.setPipeline(QStringLiteral("OgrNot"), std::make_shared<report::DataSetPipeline>(&OgrNot));
    Rep3.setPipeline(QStringLiteral("Qry"), QryFigures);
    Rep3.setPipeline(QStringLiteral("Qry1"), Qry1Figures);
    // A negative value leaves the layout's own margins in place.
    if (m_tur.kenarBosluklari >= 0)
        Rep3.page.left = Rep3.page.top = Rep3.page.right = Rep3.page.bottom = m_tur.kenarBosluklari;
    if (!m_tur.tarihBicimi.isEmpty()) {
        if (report::Band *footer = Rep3.band(report::BandKind::PageFooter)) {
            for (report::Item &i : footer->items) {
                if (i.kind == report::ItemKind::SystemValue && i.system == report::SystemValue::PrintDate)
                    i.format = m_tur.tarihBicimi;
            }
        }
    }
    // A size of 0 keeps the layout's size; bold is set either way, so false clears a bold the
    // layout had.
    for (const NotDurumTuru::YaziTipi &y : std::as_const(m_tur.yaziTipleri)) {
        if (report::Item *i = Rep3.item(y.oge)) {
            if (y.boyut > 0)
                i->font.size = y.boyut;
            i->font.bold = y.kalin;
        }
    }
    // YILDONEMX is the term group whose footers choose the spans.
    kancalariKur(Rep3, QStringLiteral("YILDONEMX"));
}

NotDurumBelgesi::~NotDurumBelgesi() = default;

void NotDurumBelgesi::setSession(data::Session *session)
{
    // The session is kept for dersleriAc, which may open a dataset the document does not own.
    m_session = session;
    for (data::DataSet *ds : {&Ogr01, &OgrNot, &Qry, &Spans})
        ds->setSession(session);
    Pack.setSession(session);
}

void NotDurumBelgesi::ogrenciSec(const QString &ogrno)
{
    m_ogrno = ogrno;
    // The next donemSec call then reads the new student's spans.
    m_spansRead = false;
}

bool NotDurumBelgesi::ogr01Ac()
{
    // The dataset is closed first so it reopens with the new student number.
    Ogr01.close();
    Ogr01.setVariable(QStringLiteral("OgrN"), m_ogrno);
    return Ogr01.open();
}

void NotDurumBelgesi::topluBaslat()
{
    // Clearing the cached department at both start and end keeps one run's rules out of the next.
    m_toplu = true;
    m_bolum = QVariant();
}

void NotDurumBelgesi::topluBitir()
{
    m_toplu = false;
    m_bolum = QVariant();
}

// In bulk mode, a repeated department returns the stored letter type and flag without a database
// call. If either call fails, the method returns false and stores nothing; a successful pair is
// stored only in bulk mode. For example, two students of department A in one run cost one HARFTIP
// call and one NOTHARF call.
bool NotDurumBelgesi::bolumKurallari(const QVariant &bolumu, QVariant &harfTipi, int &notHarf)
{
    if (m_toplu && m_bolum.isValid() && m_bolum == bolumu) {
        harfTipi = m_harfTipi;
        notHarf = m_notHarf;
        return true;
    }
    bool ok = false;
    harfTipi = Pack.callFunction(QStringLiteral("BELVOKOGR.OGRPACK.HARFTIP"), {bolumu}, &ok);
    if (!ok)
        return false;
    notHarf = Pack.callIntegerFunction(QStringLiteral("BELVOKOGR.OGRPACK.NOTHARF"), {bolumu}, &ok);
    if (!ok)
        return false;
    if (m_toplu) {
        m_bolum = bolumu;
        m_harfTipi = harfTipi;
        m_notHarf = notHarf;
    }
    return true;
}

// Reads the letter type for the department in the current Ogr01 row, bypassing the bulk cache, so
// Ogr01 must be open.
bool NotDurumBelgesi::dersleriAc(data::DataSet &ds)
{
    bool ok = false;
    const QVariant tp = Pack.callFunction(QStringLiteral("BELVOKOGR.OGRPACK.HARFTIP"),
                                          {Ogr01.field(QStringLiteral("BOLUMU"))}, &ok);
    if (!ok)
        return false;
    return dersleriAc(ds, tp);
}

// The dataset gets the document's session and the selected student, and D is always 0.
bool NotDurumBelgesi::dersleriAc(data::DataSet &ds, const QVariant &harfTipi)
{
    ds.close();
    ds.setSession(m_session);
    ds.setVariable(QStringLiteral("ogrno"), m_ogrno);
    ds.setVariable(QStringLiteral("TP"), harfTipi);
    ds.setVariable(QStringLiteral("D"), 0);
    return ds.open();
}

// Spans is read at most once per student or layout. For the whole study (d1 0), d2 is matched as
// given, so the page footer's call looks for row (0, 14). For a term, the absolute remainder of
// MDON is matched: 1 gives 1, 2 gives 0, -1 gives 1. If no row matches, m_span stays -1 and the
// pipelines print 0.
void NotDurumBelgesi::donemSec(const QVariant &d1, const QVariant &d2)
{
    if (!m_spansRead) {
        m_spansRead = true;
        Spans.close();
        Spans.setVariable(QStringLiteral("OGRN"), m_ogrno);
        Spans.open();
    }
    const int y = d1.toInt();
    // The spans name a term by its parity as the average routines count it: -1 is autumn.
    const int t = y == 0 ? d2.toInt() : qAbs(d2.toInt() % 2);
    m_span = -1;
    for (int i = 0; i < Spans.recordCount(); ++i) {
        if (Spans.value(i, 0).toInt() == y && Spans.value(i, 1).toInt() == t) {
            m_span = i;
            break;
        }
    }
}

// Hooks the bands before they print. Without muafGrubuVar, the term bands are always shown. With
// it, the exempt group's bands follow muafGrubu and the term bands show only for the other rows. A
// shown term footer first points the pipelines at its term, the page footer points them at the
// whole study, and the first page header makes each layout read the spans afresh.
void NotDurumBelgesi::kancalariKur(report::Report &rapor, const QString &donemGrubu,
                                   bool muafGrubuVar, BandHook donemAltligi,
                                   std::function<void()> sayfaAltligi)
{
    if (!donemAltligi)
        donemAltligi = [this](const report::BandContext &c) {
            donemSec(c.value(QStringLiteral("YIL")), c.value(QStringLiteral("MDON")));
        };
    if (!sayfaAltligi)
        sayfaAltligi = [this] { donemSec(0, 14); };
    auto exempt = [](const report::BandContext &c) {
        return muafGrubu(c.value(QStringLiteral("MUAFGRUP")));
    };
    if (muafGrubuVar) {
        if (report::Band *b = rapor.band(report::BandKind::GroupHeader, QStringLiteral("MUAFGRUP")))
            rapor.setBeforePrint(b->name, [exempt](report::BandContext &c) { c.band.visible = exempt(c); });
        if (report::Band *b = rapor.band(report::BandKind::GroupFooter, QStringLiteral("MUAFGRUP")))
            rapor.setBeforePrint(b->name, [exempt](report::BandContext &c) { c.band.visible = exempt(c); });
    }
    if (report::Band *b = rapor.band(report::BandKind::GroupHeader, donemGrubu))
        rapor.setBeforePrint(b->name, [exempt, muafGrubuVar](report::BandContext &c) {
            c.band.visible = !muafGrubuVar || !exempt(c);
        });
    if (report::Band *b = rapor.band(report::BandKind::GroupFooter, donemGrubu))
        rapor.setBeforePrint(b->name, [exempt, muafGrubuVar, donemAltligi](report::BandContext &c) {
            c.band.visible = !muafGrubuVar || !exempt(c);
            if (c.band.visible)
                donemAltligi(c);
        });
    if (report::Band *b = rapor.band(report::BandKind::PageFooter))
        rapor.setBeforePrint(b->name, [sayfaAltligi](report::BandContext &) { sayfaAltligi(); });
    // Every layout of the document reads the figures afresh.
    if (report::Band *b = rapor.band(report::BandKind::PageHeader))
        rapor.setBeforePrint(b->name, [this](report::BandContext &c) {
            if (c.page == 1)
                m_spansRead = false;
        });
}

// The label and credit field are set before the queries, so they stay set even when a query fails.
// The label reads Bölümü unless the variant takes it from the rules and yandalNumarasi rejects the
// number. The method returns false when the header, the department rules or the grades cannot be
// read.
bool NotDurumBelgesi::hazirla(const QString &ogrno, const QVariant &ogrtip)
{
    ogrenciSec(ogrno);
    const QString etiket = !m_tur.bolumEtiketiKuraldan || yandalNumarasi(ogrno)
        ? QStringLiteral("Bölümü")
        : bolumEtiketi(ogrno);
    auto setVisible = [this](const char *name, bool visible) {
        if (report::Item *i = Rep3.item(QLatin1String(name)))
            i->visible = visible;
    };
    auto setField = [this](const char *name, const QString &field) {
        if (report::Item *i = Rep3.item(QLatin1String(name)))
            i->field = field;
    };
    if (report::Item *i = Rep3.item(QStringLiteral("ppLabel68")))
        i->text = etiket;
    setField("ppDBText43", m_tur.krediOgrTipinden ? krediAlani(ogrtip) : QStringLiteral("ECTS"));

    if (!ogr01Ac())
        return false;
    QVariant harfTipi;
    int notharf = 0;
    if (!bolumKurallari(Ogr01.field(QStringLiteral("BOLUMU")), harfTipi, notharf)
        || !dersleriAc(OgrNot, harfTipi))
        return false;
    // Letter items show only when NOTHARF is nonzero, and the averages read ORT in that case, ORT1
    // otherwise.
    const bool harf = notharf != 0;
    setVisible("HARFTEXT", harf);
    setVisible("HarfText2", harf); // the exempt group's heading
    setVisible("HarfText1", harf || !m_tur.donemHarfBasligiGizlenir); // the term heading's
    setField("Ort", harf ? QStringLiteral("ORT") : QStringLiteral("ORT1"));
    setField("GOrt", harf ? QStringLiteral("ORT") : QStringLiteral("ORT1"));

    // The logo and name items are swapped according to the number the header query returned.
    const bool zarem = ikinciUniversite(Ogr01.text(QStringLiteral("OGRNO")));
    setVisible("ppDBImage2", !zarem);
    setVisible("ppDBText27", !zarem);
    setVisible("ppImage2", zarem);
    setVisible("ppLabel303", zarem);
    return true;
}

report::PageModel NotDurumBelgesi::sayfalar()
{
    return report::layout(Rep3);
}

// An empty document code, as in Dized's variant, records nothing and counts as success; otherwise
// the procedure's result is returned.
bool NotDurumBelgesi::kaydet()
{
    if (m_tur.belgeKodu.isEmpty())
        return true;
    return Pack.callProcedure(QStringLiteral("belvokogr.alinan_belgeler"), {m_ogrno, m_tur.belgeKodu});
}

} // namespace documents
