/*
 * Builds, previews and logs the office's documents for one student: the constructor loads each
 * built-in layout into a report, binds every report to the same datasets and figure pipelines, and
 * installs the term and page footer hooks that reopen the average datasets. print() takes the
 * session and student number from the caller on each call, opens the master row, then dispatches
 * on the lower-cased button name. Each branch opens the datasets its document reads, adjusts
 * layout items, and previews through onizle(). The issued document is logged only after a
 * successful preview. The grade-status document is shared: its Rep3, Ogr01, OgrNot and Qry are
 * read by the transcripts too.
 */
#include "DersBelge.h"

#include "BelgeKurallari.h"
#include "NotDurumBelgesi.h"
#include "DataSet.h"
#include "DataSetPipeline.h"
#include "Dialogs.h"
#include "Output.h"
#include "PackageCaller.h"
#include "PageModel.h"
#include "Pipeline.h"
#include "ReportModel.h"
#include "Template.h"
#include "TextFit.h"
#include "TransNot01.h"

#include <QFile>
#include <QPointer>
#include <map>

namespace studentdesk {

using namespace belge;

namespace {

// The master row of the course record window.
const QString OgrSql = QStringLiteral(
    "select e.* from belvokogr.togrenci e where e.ogrno = :ogrno");

// Term parity of a registration: 1 autumn, 0 spring, -1 whole year.
#define BELGE_PARITE "mod(belvokogr.donembul(e.dersno, e.yil, e.subeno), 2)"
// Groups registrations with status 4 or 9 under the exempt-courses caption and all others under
// the courses-taken caption; both course queries select it as muafgrup.
#define BELGE_MUAF "case when e.dersdurumkodu in (4, 9) then 'MUAF DERSLER'" \
                   " else 'ÜNİVERSİTEDE GÖRÜLEN DERSLER' end"

// byil is the start year of the current academic year: in month 8 or later of year Y it is Y, and
// in month 3 of year Y it is Y-1. Every row carries the same byil because it depends only on the
// current date.
const QString HrcSql = QStringLiteral(
    "select concat(ogryil, '-', ogryil + 1) as yl, donem, ogryil,"
    " (case when extract(month from current_date) >= 8 then extract(year from current_date)"
    "  else extract(year from current_date) - 1 end)::integer as byil"
    " from belvokogr.harcdurumu where ogrno = :OgN order by donem");

// Only the registration with the highest subeno per course and year survives, so a repeated
// section prints once. Exempt rows sort first. For yil 2021 with parity 1, yildonemx is "2020-2021
// Güz". gn1 weights the grade number by ECTS, and alunkod1 is null when alunvkod is 0.
const QString ogrnot1Sql = QStringLiteral(
    "select e.*, f.*,"
    " concat(e.yil - 1, '-', e.yil, ' ', case " BELGE_PARITE " when 0 then 'Bahar' when 1 then 'Güz'"
    "   end) as yildonemx,"
    " concat(e.yil - 1, '-', e.yil, ' ', case mod(f.donem, 2) when 0 then 'Spring' when 1 then 'Fall'"
    "   end) as iyildonemx,"
    " " BELGE_PARITE " as mdon,"
    " " BELGE_MUAF " as muafgrup,"
    " ogrpack.harflendir(e.harf, :TP) as hrf,"
    " f.ects as krd, f.ects * e.gn as gn1,"
    " nullif(e.alunvkod::text, '0') as alunkod1"
    " from belvokogr.tderskaydi e"
    " join belvokogr.tders f on f.dersno = e.dersno and f.yil = e.yil"
    " where e.ogrno = :ogrno"
    " and ogrpack.transharf(e.harf, e.gn, f.bolumsirano, :D, e.dersdurumkodu) = 1"
    " and e.subeno = (select max(x.subeno) from belvokogr.tderskaydi x"
    "                  where x.ogrno = e.ogrno and x.dersno = e.dersno and x.yil = e.yil)"
    " order by case when e.dersdurumkodu in (4, 9) then 0 else 1 end, f.donem, e.dersno, e.yil");

// Four figures for the student over terms D1..D2; averages() binds exactly these three variables.
const QString orytSql = QStringLiteral(
    "select ogrpack.donemortalamadon(:OGRN, :D1, :D2) as ort,"
    " ogrpack.kreditoplamtiptam(:OGRN, :D1, :D2) as ort1,"
    " ogrpack.kreditoplamtiptum(:OGRN, :D1, :D2) as ort2,"
    " ogrpack.donemortalamadongn(:OGRN, :D1, :D2) as ortgn");

// Reads the archive table and keeps only statuses 2, 4, 9, 11 and 17. mdon folds whole-year rows
// (-1) into 1. For year-based departments, yildonemx is a class number: donem 3 gives round(1.5) =
// 2, that is "2.Sınıf". That holds unless the student number's third and fourth characters are 04,
// 05 or 25, when the term itself is used. Otherwise it is "3.Dönem".
const QString meztrans1Sql = QStringLiteral(
    "select e.*, f.*,"
    " ogrpack.harflendir(e.harf, :TP) as hrf,"
    " e.ects as krd, e.ects * e.gn as gn1,"
    " nullif(e.alunvkod::text, '0') as alunkod1,"
    " " BELGE_MUAF " as muafgrup,"
    " case " BELGE_PARITE " when -1 then 1 else " BELGE_PARITE " end as mdon,"
    " concat(e.yil - 1, '-', e.yil, ' ', case " BELGE_PARITE " when 0 then 'Spring' when 1 then 'Fall'"
    "   when -1 then 'Spring-Fall' end) as iyildonemx,"
    " case when f.yildonem = 1 then concat(case when substr(e.ogrno, 3, 2) in ('04', '05', '25')"
    "   then f.donem else round(f.donem / 2.0) end, '.Sınıf')"
    "   else concat(f.donem, '.Dönem') end as yildonemx"
    " from belvokogr.tderskaydi_arsiv e"
    " join belvokogr.tders f on f.dersno = e.dersno and f.yil = e.yil"
    " where e.ogrno = :ogrno"
    " and ogrpack.transharf(e.harf, e.gn, f.bolumsirano, :D, e.dersdurumkodu) = 1"
    " and e.dersdurumkodu in (2, 4, 9, 11, 17)"
    " order by f.donem, e.dersno, e.yil");

// Archive average and credit total over D1..D2, read by the graduate transcript's footer.
const QString ogrmezortSql = QStringLiteral(
    "select ogrpack.donemortalama_arsiv(:OGRN, :D1, :D2) as ort,"
    " ogrpack.kreditoplam_arsiv(:OGRN, :D1, :D2) as krd");

#undef BELGE_PARITE
#undef BELGE_MUAF

// Built-in layout of each report; the grade-status document's Rep3 is the shared document's.
const std::pair<const char *, const char *> Layouts[] = {
    {"Rep1", "ogrbel.xml"},       {"Rep2", "ekc2.xml"},
    {"rep3tip", "notdrmtip.xml"}, {"Rep4", "trans.xml"},         {"Rep5", "ingtrans.xml"},
    {"Reptip", "transtip.xml"},   {"Reptipgn", "transtipgn.xml"}, {"reptiping", "transtiping.xml"},
    {"rep6", "transarka.xml"},    {"rep7", "ingtransarka.xml"},  {"meztrans", "meztrans.xml"},
};

// Room between a caption and its data field, mm.
constexpr double captionGap = 0.5;

using Pairs = std::initializer_list<std::pair<const char *, const char *>>;

} // namespace

// Holds the datasets, the report lookup and the note form. print() sets the session and student
// number it holds on every call, before any dataset is opened.
struct TDersBelge::Impl
{
    // The grade-status document, whose header, course rows and figures every course document
    // of the window reads.
    documents::NotDurumBelgesi belge{documents::NotDurumTuru::studentDesk()};
    // References into the shared document, so the course documents and the grade-status document
    // read the same rows.
    data::DataSet &Ogr01 = belge.Ogr01;
    data::DataSet &OgrNot = belge.OgrNot;
    data::DataSet &Qry = belge.Qry;
    data::DataSet Ogr, Hrc, ogrnot1, oryt, meztrans1, ogrmezort;
    // Owns every report loaded from Layouts. Keys are lower-cased so lookups ignore case.
    std::map<QString, std::unique_ptr<report::Report>> owned; // lower-case name
    // Non-owning lookup over the owned reports plus the shared document's Rep3.
    std::map<QString, report::Report *> reports;              // every report, Rep3 included
    // A QPointer, so it reads null if the owner window has already destroyed the form.
    QPointer<TTrNT> TrNT; // a child of the owner window
    data::Session *session = nullptr;
    QString ogrno;

    // std::map::at throws std::out_of_range for a name that is not registered; rapor() is the
    // null-returning lookup.
    report::Report &rep(const QString &name) { return *reports.at(name.toLower()); }
    report::Item *item(const QString &repName, const QString &itemName)
    {
        return rep(repName).item(itemName);
    }
    // Each setter silently does nothing when the layout lacks the item, so a missing item never
    // stops a document.
    void setField(const QString &repName, const QString &itemName, const QString &field)
    {
        if (report::Item *i = item(repName, itemName))
            i->field = field;
    }
    void setText(const QString &repName, const QString &itemName, const QString &text)
    {
        if (report::Item *i = item(repName, itemName))
            i->text = text;
    }
    void setVisible(const QString &repName, const QString &itemName, bool visible)
    {
        if (report::Item *i = item(repName, itemName))
            i->visible = visible;
    }
    // A caption at its left position, its box reaching to its data field, so that the longer
    // captions placed further left have the room they need.
    void placeCaption(const QString &repName, const QString &caption, const QString &dataField,
                      double leftPx)
    {
        // Both items must exist. Otherwise the caption is left untouched.
        report::Item *i = item(repName, caption);
        const report::Item *d = item(repName, dataField);
        if (!i || !d)
            return;
        i->rect.setLeft(pikselMm(leftPx));
        // The right edge stops 0.5 mm short of the data field. For a field starting at 80 mm it is
        // 79.5 mm. The qMax keeps the width from going negative: if the new left is already past
        // 79.5, the width becomes zero.
        i->rect.setRight(qMax(i->rect.left(), d->rect.left() - captionGap));
    }

    // Closes first so the new variables take effect on the next open. The session is set again
    // each time because print() may receive a different one. Returns open()'s result.
    bool reopen(data::DataSet &ds, const QVariantMap &vars)
    {
        ds.close();
        ds.setSession(session);
        for (auto it = vars.cbegin(); it != vars.cend(); ++it)
            ds.setVariable(it.key(), it.value());
        return ds.open();
    }
    // Binds the student number and the term span D1..D2. Calls here pass 0..14 or -1..-1 as the
    // whole study, and one term for a term footer.
    bool averages(data::DataSet &ds, const QVariant &d1, const QVariant &d2)
    {
        return reopen(ds, {{QStringLiteral("OGRN"), ogrno},
                           {QStringLiteral("D1"), d1},
                           {QStringLiteral("D2"), d2}});
    }
    // Fails both when the query fails and when the student has no row.
    bool openMaster() { return reopen(Ogr, {{QStringLiteral("ogrno"), ogrno}}) && !Ogr.isEmpty(); }
    bool openOgr01() { return belge.ogr01Ac(); }
    bool openCourses(data::DataSet &ds) { return belge.dersleriAc(ds); }
    // value is meaningful only when this returns true. The department comes from Ogr01, so Ogr01
    // must be open first.
    bool notHarf(int &value)
    {
        data::PackageCaller pc(session);
        bool ok = false;
        value = pc.callIntegerFunction(QStringLiteral("BELVOKOGR.OGRPACK.NOTHARF"),
                                       {Ogr01.field(QStringLiteral("BOLUMU"))}, &ok);
        return ok;
    }
    // Records the issued document's code for the student; the call's outcome is not checked here.
    void log(const QString &code)
    {
        data::PackageCaller pc(session);
        pc.callProcedure(QStringLiteral("belvokogr.alinan_belgeler"), {ogrno, code});
    }

    // The empty defaults leave that footer without a hook of its own.
    void installCourseHooks(const QString &repName, const QString &termGroup, bool exemptGroup,
                            documents::NotDurumBelgesi::BandHook termFooter = {},
                            std::function<void()> pageFooter = {})
    {
        belge.kancalariKur(rep(repName), termGroup, exemptGroup, std::move(termFooter),
                           std::move(pageFooter));
    }
};

// Prepares the queries, loads every layout, then wires the footer hooks. All of this happens once;
// print() only changes item texts, fields and visibility afterwards.
TDersBelge::TDersBelge(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
    , d(std::make_unique<Impl>())
{
    d->Ogr.setSql(OgrSql);
    d->Hrc.setSql(HrcSql);
    d->ogrnot1.setSql(ogrnot1Sql);
    d->oryt.setSql(orytSql);
    d->meztrans1.setSql(meztrans1Sql);
    d->ogrmezort.setSql(ogrmezortSql);
    for (data::DataSet *ds : {&d->Ogr, &d->Hrc, &d->ogrnot1, &d->oryt, &d->meztrans1, &d->ogrmezort})
        ds->setReadOnly(true);
    // Parented to the owner window, so it also dies with the window. The destructor deletes it
    // when it still exists.
    d->TrNT = new TTrNT(owner);

    // The names the layouts refer to. Each report gets its own pipeline object over the same
    // datasets, so all reports see one cursor per dataset.
    const std::pair<QString, data::DataSet *> pipelines[] = {
        {QStringLiteral("ogrenci"), &d->Ogr01}, {QStringLiteral("OgrNot"), &d->OgrNot},
        {QStringLiteral("ogrnot1"), &d->ogrnot1}, {QStringLiteral("oryt"), &d->oryt},
        {QStringLiteral("meztrans1"), &d->meztrans1}, {QStringLiteral("ogrmezort"), &d->ogrmezort},
    };
    for (const auto &[name, file] : Layouts) {
        auto r = std::make_unique<report::Report>();
        QString error;
        // A failed load only warns. The report is still registered, so lookups by name keep
        // working whatever the file held.
        if (!report::loadBuiltInLayout(*r, QString::fromLatin1(file), &error))
            qWarning("%s", qPrintable(error));
        for (const auto &[pname, ds] : pipelines)
            r->setPipeline(pname, std::make_shared<report::DataSetPipeline>(ds));
        r->setPipeline(QStringLiteral("Qry"), d->belge.QryFigures);
        r->setPipeline(QStringLiteral("Qry1"), d->belge.Qry1Figures);
        const QString key = QString::fromLatin1(name).toLower();
        // The raw pointer is taken before the unique_ptr is moved into owned. The other order
        // would store null.
        d->reports[key] = r.get();
        d->owned[key] = std::move(r);
    }
    // Rep3 belongs to the shared document, so it goes only into the lookup, never into owned.
    // "rep3tip" is a separate report.
    d->reports[QStringLiteral("rep3")] = &d->belge.Rep3;

    // The lambdas capture the raw Impl pointer. Impl and the reports that hold the hooks live
    // exactly as long as this object.
    Impl *p = d.get();
    // The course documents' term footers "reopen" Qry and Qry1 for their term, the page footer
    // for the whole study: the shared document's hooks pick the span's figures.
    auto classYear = [p](const report::BandContext &c) {
        // A term footer reopens oryt for that one term, D1 = D2 = the band's DONEM.
        p->averages(p->oryt, c.value(QStringLiteral("DONEM")), c.value(QStringLiteral("DONEM")));
    };
    // The page footer's whole-study figures: oryt with -1..-1 and the archive figures over terms
    // 0..14.
    auto medicalWhole = [p] {
        p->averages(p->oryt, QStringLiteral("-1"), QStringLiteral("-1"));
        p->averages(p->ogrmezort, 0, 14);
    };
    // These three use only the shared document's own footers. The medical layouts add the
    // class-year and whole-study hooks, and Reptipgn turns exempt grouping off.
    d->installCourseHooks(QStringLiteral("rep3tip"), QStringLiteral("YILDONEMX"), true);
    d->installCourseHooks(QStringLiteral("Rep4"), QStringLiteral("YILDONEMX"), true);
    d->installCourseHooks(QStringLiteral("Rep5"), QStringLiteral("IYILDONEMX"), true);
    d->installCourseHooks(QStringLiteral("Reptip"), QStringLiteral("DONEM"), true, classYear, medicalWhole);
    d->installCourseHooks(QStringLiteral("reptiping"), QStringLiteral("DONEM"), true, classYear, medicalWhole);
    d->installCourseHooks(QStringLiteral("Reptipgn"), QStringLiteral("DONEM"), false, classYear, medicalWhole);
    // The graduate transcript needs no per-term figures, so its term hook is empty. Its page
    // footer reopens the archive figures before oryt, the reverse of medicalWhole.
    d->installCourseHooks(QStringLiteral("meztrans"), QStringLiteral("YILDONEMX"), false,
                          [](const report::BandContext &) {}, [p] {
        p->averages(p->ogrmezort, 0, 14);
        p->averages(p->oryt, QStringLiteral("-1"), QStringLiteral("-1"));
    });
}

TDersBelge::~TDersBelge()
{
    // Deleting a null QPointer is a no-op, so this is harmless when the owner already destroyed
    // the form.
    delete d->TrNT;
}

TTrNT *TDersBelge::TrNT() const
{
    return d->TrNT;
}

report::Report *TDersBelge::rapor(const QString &name) const
{
    // Case-insensitive like rep(), but returns nullptr instead of throwing.
    const auto it = d->reports.find(name.toLower());
    return it == d->reports.end() ? nullptr : it->second;
}

namespace {

// Previews the document; false, with the reason, when it cannot be printed as laid out, and
// false when a read it draws on failed (the data layer has said why): nothing is logged then.
bool onizle(report::Report &r, QWidget *owner)
{
    // The whole document is laid out before anything is shown. Nothing is previewed unless the
    // layout read all its data and reported no error.
    const report::PageModel model = report::layout(r);
    if (model.readFailed)
        return false;
    if (!model.error.isEmpty()) {
        ui::dialogs().error(model.error);
        return false;
    }
    // true only once the preview has been shown; callers log only on true.
    report::preview(model, owner);
    return true;
}

} // namespace

void TDersBelge::print(const QString &buttonName, const Context &context)
{
    Impl &p = *d;
    // The session and student are stored and passed to the shared document even when the number is
    // empty. The master row is opened only for a non-empty number.
    p.session = context.session;
    p.ogrno = context.ogrno;
    p.belge.setSession(p.session);
    p.belge.ogrenciSec(p.ogrno);
    if (p.ogrno.isEmpty() || !p.openMaster())
        return;
    // Lower-cased, so "Bt3" from the header matches "bt3". An unknown button does nothing after
    // the master row is opened.
    const QString button = buttonName.toLower();
    const QString ogrno = p.ogrno;
    // The student type from the master row decides the credit field and the AKTS captions below.
    const QVariant ogrtip = p.Ogr.field(QStringLiteral("OGRTIP"));

    // Student certificate: bt3 in Turkish, but31 in English.
    if (button == u"bt3" || button == u"but31") {
        const bool ingilizce = button == u"but31";
        if (!ingilizce) {
            // Set on the layout in the report before the file replaces it.
            const QString etiket = bolumEtiketi(ogrno);
            if (!etiket.isEmpty())
                p.setText(QStringLiteral("Rep1"), QStringLiteral("ppLabel4"), etiket);
            // Only these DSTAT values may receive the Turkish certificate. The English certificate
            // skips this check.
            static const QStringList izinli = {QStringLiteral("0"),  QStringLiteral("1"),
                                               QStringLiteral("10"), QStringLiteral("11"),
                                               QStringLiteral("12"), QStringLiteral("13")};
            if (!izinli.contains(p.Ogr.text(QStringLiteral("DSTAT")))) {
                ui::dialogs().information(QStringLiteral(
                    " Öğrencilik Hakkı Olmayan Öğrencilere, Öğrenci Belgesi Verilemez..."));
                return;
            }
        }
        // Ogr01 is opened before the template, and the document number below is read from it.
        if (!p.openOgr01())
            return;
        report::Report &r = p.rep(QStringLiteral("Rep1"));
        QString error;
        // The template's items come from sertifikaOgeleri for the chosen language. A load failure
        // shows its reason and stops.
        if (!report::loadTemplate(r, ingilizce ? QStringLiteral("ogrbeling.Rtm") : QStringLiteral("ogrbel.Rtm"),
                                  &error, sertifikaOgeleri(ingilizce))) {
            ui::dialogs().error(error);
            return;
        }
        const QString belgeNo = p.Ogr01.text(QStringLiteral("OGRNO"));
        // The second-university flag swaps the logo images, and swaps texts or captions depending
        // on the language.
        const bool zarem = ikinciUniversite(belgeNo);
        p.setVisible(QStringLiteral("Rep1"), QStringLiteral("ppDBImage1"), !zarem);
        p.setVisible(QStringLiteral("Rep1"), QStringLiteral("ppImage3"), zarem);
        if (!ingilizce) {
            p.setVisible(QStringLiteral("Rep1"), QStringLiteral("ppDBText1"), !zarem);
            p.setVisible(QStringLiteral("Rep1"), QStringLiteral("ppLabel304"), zarem);
        } else {
            p.setText(QStringLiteral("Rep1"), QStringLiteral("ppLabel3"),
                      zarem ? QStringLiteral("ZAREM TECHNICAL UNIVERSITY") : QStringLiteral("BELVOK UNIVERSITY"));
            p.setText(QStringLiteral("Rep1"), QStringLiteral("ppLabel304"),
                      zarem ? QStringLiteral("The student above is registered at Zarem Technical University")
                            : QStringLiteral("The student above is registered at Belvok University"));
        }
        p.setText(QStringLiteral("Rep1"), QStringLiteral("OgrBelNOT"), p.TrNT->notIste());
        QByteArray foto;
        // The photo file is read only when the window's photo row exists. An unreadable file stops
        // the document.
        if (context.fotoVar) {
            QFile f(report::findFileNoCase(QStringLiteral("foto.jpg")));
            if (!f.open(QIODevice::ReadOnly)) {
                ui::dialogs().error(QStringLiteral("\"foto.jpg\" dosyası okunamadı: %1").arg(f.errorString()));
                return;
            }
            foto = f.readAll();
        }
        // Assigned even when empty, so a photo left from the previous student never stays on the
        // persistent report.
        if (report::Item *i = r.item(QStringLiteral("ppImage1")))
            i->imageData = foto;
        if (!onizle(r, m_owner))
            return;
        p.log(ingilizce ? QStringLiteral("2") : QStringLiteral("1"));
        return;
    }

    // Military-status document. It needs Ogr01 and the fee rows opened with the student number.
    if (button == u"bt4") {
        if (!p.openOgr01() || !p.reopen(p.Hrc, {{QStringLiteral("OgN"), ogrno}}))
            return;
        const QString rn = QStringLiteral("Rep2");
        p.setText(rn, QStringLiteral("AskDet"), QString());
        // TIPNO 2 prints the MAXSURE02 column; any other value prints MAXSURE03.
        p.setField(rn, QStringLiteral("ppDBText61"),
                   p.Ogr01.integer(QStringLiteral("TIPNO")) == 2 ? QStringLiteral("MAXSURE02")
                                                                 : QStringLiteral("MAXSURE03"));
        QVector<HarcSatiri> satirlar;
        int byil = 0;
        // byil takes the last row's value, which every row shares, and stays 0 when there are no
        // fee rows.
        for (int i = 0; i < p.Hrc.recordCount(); ++i) {
            satirlar.append({p.Hrc.value(i, QStringLiteral("YL")).toString(),
                             p.Hrc.value(i, QStringLiteral("DONEM")).toInt(),
                             p.Hrc.value(i, QStringLiteral("OGRYIL"))});
            byil = p.Hrc.value(i, QStringLiteral("BYIL")).toInt();
        }
        p.setText(rn, QStringLiteral("AskDet"),
                  askerlikSatirlari(satirlar, p.Ogr01.integer(QStringLiteral("YILDONEM")),
                                    p.Ogr01.integer(QStringLiteral("SINIF")), byil)
                      .join(u'\n'));
        // CINSIYETI 2 refuses with a message; nothing is previewed or logged.
        if (p.Ogr.integer(QStringLiteral("CINSIYETI")) == 2) {
            ui::dialogs().information(QStringLiteral("! Kız Öğrencilere Askerlik belgesi çıkaramazsınız !"));
            return;
        }
        p.setText(rn, QStringLiteral("ppLabel65"),
                  ikinciUniversite(ogrno) ? QStringLiteral("Zarem Teknik Üniversitesi")
                                          : QStringLiteral("Belvok Üniversitesi"));
        p.setText(rn, QStringLiteral("AskBelNOT"), p.TrNT->notIste());
        if (!onizle(p.rep(rn), m_owner))
            return;
        p.log(QStringLiteral("3"));
        return;
    }

    // Grade-status document, prepared and saved by the shared document.
    if (button == u"bt5") {
        // The grade-status document sets its own caption, credit field, letters and university;
        // the credit field of the transcripts follows the student as well.
        const QString kredi = krediAlani(ogrtip);
        p.setField(QStringLiteral("Rep4"), QStringLiteral("ppDBText55"), kredi);
        p.setField(QStringLiteral("Rep5"), QStringLiteral("ppDBText72"), kredi);
        // The substring starts at index 2, the third and fourth characters: a number whose third
        // and fourth characters are 25 uses rep3tip.
        const QString rn = ogrno.mid(2, 2) == u"25" ? QStringLiteral("rep3tip") : QStringLiteral("Rep3");
        if (!p.belge.hazirla(ogrno, ogrtip))
            return;
        if (!onizle(p.rep(rn), m_owner))
            return;
        // The document is saved only after a successful preview.
        p.belge.kaydet();
        return;
    }

    // Transcript: bt6 in Turkish, bt14 in English. Qry over terms 0..14 and Ogr01 are needed by
    // every branch below.
    if (button == u"bt6" || button == u"bt14") {
        const bool ingilizce = button == u"bt14";
        if (!p.averages(p.Qry, 0, 14) || !p.openOgr01())
            return;
        const bool akts = aktsOgrencisi(ogrtip);
        const QString kredi = krediAlani(ogrtip);
        p.setField(QStringLiteral("Rep4"), QStringLiteral("ppDBText55"), kredi);
        p.setField(QStringLiteral("Rep5"), QStringLiteral("ppDBText72"), kredi);
        p.setField(QStringLiteral("Rep3"), QStringLiteral("ppDBText43"), kredi);
        // For ECTS students these captions read AKTS, otherwise Krd, on the Turkish transcript and
        // the grade-status document alike.
        for (const auto &[rn, in] : Pairs{{"Rep4", "ppLabel95"}, {"Rep4", "ppLabel123"},
                                     {"Rep3", "ppLabel144"}, {"Rep3", "ppLabel82"}})
            p.setText(QString::fromLatin1(rn), QString::fromLatin1(in),
                      akts ? QStringLiteral("AKTS") : QStringLiteral("Krd"));
        for (const auto &[rn, in] : Pairs{{"Rep4", "ppLabel72"}, {"Rep3", "ppLabel113"}})
            p.setText(QString::fromLatin1(rn), QString::fromLatin1(in),
                      akts ? QStringLiteral("AKTS Top.") : QStringLiteral("Kredi Top."));
        for (const auto &[rn, in] : Pairs{{"Rep4", "ppLabel99"}, {"Rep3", "ppLabel86"}})
            p.setText(QString::fromLatin1(rn), QString::fromLatin1(in),
                      akts ? QStringLiteral("GENEL AKTS TOPLAMI ") : QStringLiteral("GENEL Kredi TOPLAMI"));

        // Medical-faculty students get one of three medical layouts chosen by tipTranskriptSec.
        // The note is taken before the course rows are opened. The preview's result is ignored.
        if (tipFakultesi(p.Ogr.integer(QStringLiteral("FAKULTESI")))) {
            const QString note = p.TrNT->notIste();
            if (!p.openCourses(p.ogrnot1))
                return;
            p.setText(QStringLiteral("Reptip"), QStringLiteral("ppRichText2"), note);
            TipTranskript secim;
            QString hata;
            if (!tipTranskriptSec(ogrno, ingilizce, secim, &hata)) {
                ui::dialogs().error(hata);
                return;
            }
            switch (secim) {
            case TipTranskript::reptiping:
                p.setText(QStringLiteral("reptiping"), QStringLiteral("ppRichText7"), note);
                onizle(p.rep(QStringLiteral("reptiping")), m_owner);
                break;
            case TipTranskript::Reptip:
                onizle(p.rep(QStringLiteral("Reptip")), m_owner);
                break;
            case TipTranskript::Reptipgn:
                p.setText(QStringLiteral("Reptipgn"), QStringLiteral("ppRichText6"), note);
                onizle(p.rep(QStringLiteral("Reptipgn")), m_owner);
                break;
            }
            return; // not logged
        }

        const QString rn = ingilizce ? QStringLiteral("Rep5") : QStringLiteral("Rep4");
        // Both language's note items are cleared first, so a note from an earlier print stays on
        // neither report; only the chosen one is filled.
        p.setText(QStringLiteral("Rep4"), QStringLiteral("TrnNOT"), QString());
        p.setText(QStringLiteral("Rep5"), QStringLiteral("itrnnot"), QString());
        const QString note = p.TrNT->notIste();
        // The note text is built from Qry's ALDUNV and the note form's text.
        p.setText(rn, ingilizce ? QStringLiteral("itrnnot") : QStringLiteral("TrnNOT"),
                  transkriptNotu(p.Qry.text(QStringLiteral("ALDUNV")), note));
        if (!p.openOgr01() || !p.openCourses(p.OgrNot))
            return;
        int notharf = 0;
        if (!p.notHarf(notharf))
            return;
        // When grades print as letters, the grade field is HRF, both averages read ORT, and the
        // weighted item reads ORT2. Otherwise the grade field is GN and the averages read ORT1.
        const bool harf = harfleYazilir(notharf, p.Ogr.field(QStringLiteral("KAYITSILMETARIHI")));
        const QString ort = harf ? QStringLiteral("ORT") : QStringLiteral("ORT1");
        p.setField(rn, ingilizce ? QStringLiteral("ppDBText74") : QStringLiteral("Nt"),
                   harf ? QStringLiteral("HRF") : QStringLiteral("GN"));
        p.setField(rn, ingilizce ? QStringLiteral("itort") : QStringLiteral("TOrt"), ort);
        p.setField(rn, ingilizce ? QStringLiteral("itgort") : QStringLiteral("TGOrt"), ort);
        if (harf)
            p.setField(rn, ingilizce ? QStringLiteral("itagr") : QStringLiteral("TAGR"), QStringLiteral("ORT2"));
        // Only the Turkish transcript gets the faculty and department captions, each placed at its
        // own left position.
        if (!ingilizce) {
            const TransEtiketleri e = transkriptEtiketleri(ogrno);
            p.setText(rn, QStringLiteral("ppLabel91"), e.fakulte);
            p.placeCaption(rn, QStringLiteral("ppLabel91"), QStringLiteral("ppDBText505"), e.fakulteSol);
            p.setText(rn, QStringLiteral("ppLabel92"), e.bolum);
            p.placeCaption(rn, QStringLiteral("ppLabel92"), QStringLiteral("ppDBText506"), e.bolumSol);
        }
        if (!onizle(p.rep(rn), m_owner))
            return;
        p.log(ingilizce ? QStringLiteral("7") : QStringLiteral("5"));
        return;
    }

    // Turkish back page. Three labels show only for second-university students.
    if (button == u"bt7") {
        const QString rn = QStringLiteral("rep6");
        const bool zarem = ikinciUniversite(ogrno);
        for (const char *n : {"ppLabel174", "ppLabel175", "ppLabel176"})
            p.setVisible(rn, QString::fromLatin1(n), zarem);
        QString etiket, hata;
        // A failure to find the secretary caption shows its reason and stops before anything is
        // previewed.
        if (!sekreterEtiketi(ogrno, etiket, &hata)) {
            ui::dialogs().error(hata);
            return;
        }
        p.setText(rn, QStringLiteral("ppLabel177"), etiket);
        if (!onizle(p.rep(rn), m_owner))
            return;
        p.log(QStringLiteral("6"));
        return;
    }

    // English back page, with the same second-university labels under other names.
    if (button == u"bt15") {
        const QString rn = QStringLiteral("rep7");
        const bool zarem = ikinciUniversite(ogrno);
        for (const char *n : {"ppLabel239", "ppLabel240", "ppLabel241"})
            p.setVisible(rn, QString::fromLatin1(n), zarem);
        if (!onizle(p.rep(rn), m_owner))
            return;
        p.log(QStringLiteral("8"));
        return;
    }

    // Graduate transcript from the archive rows.
    if (button == u"bt16") {
        const QString rn = QStringLiteral("meztrans");
        // A minor programme's graduate prints the transcript's minor caption.
        const QString etiket = yandalNumarasi(ogrno) ? QStringLiteral("Yandal Programı") : bolumEtiketi(ogrno);
        p.setText(rn, QStringLiteral("ppLabel258"), etiket);
        // A minor caption is right-aligned to where "Bölümü" would end when placed at 431 px. If
        // 431 px is L mm, "Bölümü" is 12 mm wide and the caption 30 mm, the caption spans L-18 to
        // L+12.
        if (yandalNumarasi(ogrno)) {
            // The longer minor caption ends where "Bölümü" ends.
            if (report::Item *i = p.item(rn, QStringLiteral("ppLabel258"))) {
                const QFont font = report::makeFont(i->font);
                const double end = pikselMm(431) + report::textWidthMm(QStringLiteral("Bölümü"), font);
                i->rect.setLeft(end - report::textWidthMm(etiket, font));
                i->rect.setRight(end);
            }
        } else {
            // Other captions start at 431 px when they are "Bölümü" and at 424 px otherwise,
            // reaching to their data field.
            p.placeCaption(rn, QStringLiteral("ppLabel258"), QStringLiteral("ppDBText507"),
                           etiket == u"Bölümü" ? 431 : 424);
        }
        // Ogr01, the whole-study Qry figures and the archive course rows must all open; any
        // failure stops silently.
        if (!p.openOgr01() || !p.averages(p.Qry, 0, 14) || !p.openCourses(p.meztrans1))
            return;
        const bool akts = aktsOgrencisi(ogrtip);
        p.setField(rn, QStringLiteral("ppDBText164"), akts ? QStringLiteral("ECTS") : QStringLiteral("KRD"));
        p.setText(rn, QStringLiteral("ppLabel254"), akts ? QStringLiteral("AKTS") : QStringLiteral("Krd"));
        p.setText(rn, QStringLiteral("ppLabel251"),
                  akts ? QStringLiteral("GENEL AKTS TOPLAMI") : QStringLiteral("GENEL Kredi TOPLAMI"));
        // The label shows only when KAYITYOLKOD is present and equals -4; a null value hides it.
        p.setVisible(rn, QStringLiteral("ppLabel307"),
                     !p.Ogr01.isNull(QStringLiteral("KAYITYOLKOD"))
                         && p.Ogr01.integer(QStringLiteral("KAYITYOLKOD")) == -4);
        const QString note = p.TrNT->notIste();
        p.setText(rn, QStringLiteral("ppRichText13"),
                  transkriptNotu(p.Qry.text(QStringLiteral("ALDUNV")), note));
        if (!onizle(p.rep(rn), m_owner))
            return;
        p.log(QStringLiteral("9"));
        return;
    }
}

} // namespace studentdesk
