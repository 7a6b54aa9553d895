/*
 * Shared helpers for the department's documents: a font substitution, loading built-in layouts,
 * laying a report out and sending it to the printer or preview after an optional check, finding
 * texts that overflow their place, and the item names of the diploma and honour layouts.
 * BasilipKaydedilmeyenler remembers students whose document printed but whose printing could not
 * be recorded and warns about them until kaydedildi clears them. The remaining functions build the
 * list columns, the print menu and the layout designer.
 */
#include "Belgeler.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "FitCheck.h"
#include "LayoutEditor.h"
#include "Navigator.h"
#include "Output.h"
#include "PageModel.h"
#include "ReportModel.h"
#include "Template.h"

#include <QFont>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace dazevud {

// Layouts naming these families get Liberation Serif; it only affects fonts resolved after this
// call, so it must run before any layout is drawn.
void yaziTipleriniKur()
{
    for (const char *family : {"Charlesworth", "Bedrock", "Weidemann Bk BT"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Liberation Serif"));
}

// The report is returned even when loading fails, so callers always get an object and only a
// warning is logged.
std::unique_ptr<report::Report> yerlesikSekil(const QString &fileName)
{
    auto r = std::make_unique<report::Report>();
    QString error;
    if (!report::loadBuiltInLayout(*r, fileName, &error))
        qWarning("%s", qPrintable(error));
    return r;
}

// The student number is added to the title before any check. A read failure returns silently, a
// layout error shows a dialog first, a refused check stops before output, and preview always
// counts as done.
Cikis belgeCikis(report::Report &report, bool yaziciya, bool diyalog, QWidget *parent,
                 const BelgeDenetimi &denetim, const QString &ogrno)
{
    report::PageModel model = report::layout(report);
    if (!ogrno.isEmpty())
        model.title = QStringLiteral("%1 %2").arg(model.title, ogrno);
    if (model.readFailed)
        return Cikis::Okunamadi;
    if (!model.error.isEmpty()) {
        ui::dialogs().error(model.error);
        return Cikis::Okunamadi;
    }
    if (denetim && !denetim(model))
        return Cikis::Durduruldu;
    if (yaziciya)
        return report::print(model, diyalog, parent) ? Cikis::Yapildi : Cikis::Vazgecildi;
    report::preview(model, parent);
    return Cikis::Yapildi;
}

// Each text is checked on its own against the drawn page; those with problems come back in the
// order given, the others are dropped.
QStringList sigmayanMetinler(const report::PageModel &model, const QStringList &metinler)
{
    QStringList sigmayan;
    for (const QString &metin : metinler) {
        report::FitRules rules;
        rules.drawn = true;
        rules.only = {metin};
        const QStringList problems = report::fitProblems(model, rules);
        if (problems.isEmpty())
            continue;
        sigmayan.append(metin);
        // What exactly, for whoever looks into a refusal later.
        qInfo("%s", qPrintable(problems.join(u'\n')));
    }
    return sigmayan;
}

QStringList diplomaImzalari()
{
    return {QStringLiteral("Imz1"), QStringLiteral("imz3"), QStringLiteral("sagbak")};
}

QStringList ornekImzalari()
{
    return {QStringLiteral("ppDBRichText1"), QStringLiteral("ppDBRichText2"),
            QStringLiteral("ppDBRichText3")};
}

// The honour certificate shares the diploma's signature items.
QStringList onurImzalari()
{
    return diplomaImzalari();
}

// The item's field is compared upper-cased, so "dipimza2" also matches; an unknown item or any
// other field gives an empty string.
QString imzaTanimi(const report::Report &report, const QString &oge)
{
    const report::Item *i = report.item(oge);
    if (!i)
        return {};
    const QString field = i->field.toUpper();
    if (field == QLatin1String("DIPIMZA1"))
        return QStringLiteral("Dekan İmza Tanımı");
    if (field == QLatin1String("DIPIMZA2"))
        return QStringLiteral("Rektör İmza Tanımı");
    if (field == QLatin1String("DIPIMZA3"))
        return QStringLiteral("Bakan İmza Tanımı");
    return {};
}

// {"A", "B", "C"} gives "A, B ve C"; a single name is returned as is and an empty list gives an
// empty string.
QString adlarListesi(const QStringList &adlar)
{
    if (adlar.size() < 2)
        return adlar.value(0);
    return adlar.mid(0, adlar.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ve ")
        + adlar.last();
}

QString sigmayanMetinMesaji(const QString &bolum, const QString &metin, const QString &sonuc)
{
    return QStringLiteral("%1 bölümünün %2 kağıttaki yerine sığmıyor, basılırsa kesilir ya da "
                          "başka bir yazının üstüne biner: %3; metni bölüm kısaltmalıdır.")
        .arg(bolum, metin, sonuc);
}

// A blank name gives the sequence number alone, otherwise for example "Tarih (3)".
QString bolumAdi(const QString &ad, const QVariant &bolumSiraNo)
{
    const QString no = bolumSiraNo.toString();
    return ad.trimmed().isEmpty() ? no : QStringLiteral("%1 (%2)").arg(ad.trimmed(), no);
}

BasilipKaydedilmeyenler::BasilipKaydedilmeyenler(const QString &belge)
    : m_belge(belge)
{
}

void BasilipKaydedilmeyenler::temizle()
{
    m_adlar.clear();
}

// Keyed by student number: adding the same student again replaces the name and warns again.
void BasilipKaydedilmeyenler::ekle(const QString &ogrno, const QString &adi)
{
    m_adlar.insert(ogrno, adi);
    ui::dialogs().warning(mesaj(ogrno));
}

void BasilipKaydedilmeyenler::kaydedildi(const QString &ogrno)
{
    m_adlar.remove(ogrno);
}

// Warns only while the student has not been cleared by kaydedildi.
void BasilipKaydedilmeyenler::hatirlat(const QString &ogrno) const
{
    if (m_adlar.contains(ogrno))
        ui::dialogs().warning(mesaj(ogrno));
}

QString BasilipKaydedilmeyenler::mesaj(const QString &ogrno) const
{
    return QStringLiteral("%1 %2 öğrencisinin %3 yazdırıldı ama yazdırıldığı kaydedilemedi; "
                          "devam etmeden önce basılan kağıdı kontrol ediniz.")
        .arg(ogrno, m_adlar.value(ogrno), m_belge);
}

// Columns are moved into the order of fields, for example {"B", "A"} moves B from visual 1 to 0,
// after which A is already at 1; fields the data set lacks are skipped.
void listeSutunlari(QTableView *view, data::DataSet *dataSet, const QStringList &fields)
{
    data::GridLink *link = view->findChild<data::GridLink *>();
    if (link)
        link->setVisibleColumns(fields);
    auto diz = [view, dataSet, fields] {
        // The list may have switched to another data set since the connection was made; resets of
        // this one must then leave it alone.
        if (view->model() != dataSet)
            return;
        QHeaderView *h = view->horizontalHeader();
        for (int i = 0; i < fields.size(); ++i) {
            const int logical = dataSet->fieldIndex(fields.at(i));
            if (logical >= 0 && h->visualIndex(logical) != i)
                h->moveSection(h->visualIndex(logical), i);
        }
        view->resizeColumnsToContents();
    };
    // Once per list and data set, however often the list switches between data sets.
    const QByteArray bagli = "belvok.liste." + view->objectName().toLatin1();
    // The flag lives on the data set, so each data set is connected once per list name, however
    // often this is called.
    if (!dataSet->property(bagli.constData()).toBool()) {
        dataSet->setProperty(bagli.constData(), true);
        QObject::connect(dataSet, &QAbstractItemModel::modelReset, view, diz);
    }
    view->setWordWrap(false);
    view->horizontalHeader()->setStretchLastSection(true);
    diz();
}

QMenu *yazdirmaMenusu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    const struct
    {
        const char *name;
        const char *text;
        int tag;
    } items[] = {{"E", "Ekran", 0},
                 {"P", "Yazıcı", 0},
                 {"PDialog", "Printer Dialog", 0},
                 {"Ortt", "Ortalama Yazdır", 10},
                 {"Sb", "Bakanlık İmzası Yazdır", 11}};
    for (const auto &i : items) {
        QAction *a = menu->addAction(QString::fromUtf8(i.text));
        a->setObjectName(QString::fromLatin1(i.name));
        a->setCheckable(true);
        // Only the two print options carry a tag, 10 and 11; the other three have none.
        if (i.tag > 0)
            a->setProperty("tag", i.tag);
    }
    return menu;
}

report::LayoutEditor *sekilTasarimcisi(QWidget *parent)
{
    auto *designer = new report::LayoutEditor(parent);
    designer->setObjectName(QStringLiteral("Rep01"));
    designer->setWindowModality(Qt::ApplicationModal);
    return designer;
}

// Upper-cased names of every data set in turn; a name present in two sets appears twice.
QStringList alanAdlari(std::initializer_list<const data::DataSet *> dataSets)
{
    QStringList fields;
    for (const data::DataSet *ds : dataSets)
        for (int i = 0; i < ds->fieldCount(); ++i)
            fields.append(ds->fieldName(i).toUpper());
    return fields;
}

QString diplomaSablonu()
{
    return QStringLiteral("diploma2003.rtm");
}

QStringList diplomaOgeleri()
{
    return {QStringLiteral("ornek"),     QStringLiteral("txt"),       QStringLiteral("txt2"),
            QStringLiteral("ppLabel28"), QStringLiteral("ppLabel29"), QStringLiteral("Imz1"),
            QStringLiteral("imz3"),      QStringLiteral("sagbak"),    QStringLiteral("ppDBText8"),
            QStringLiteral("ppDBImage1")};
}

QString onurSablonu()
{
    return QStringLiteral("yonur2.rtm");
}

QStringList onurOgeleri()
{
    return {QStringLiteral("Ornek"), QStringLiteral("txt"), QStringLiteral("Imz1"),
            QStringLiteral("imz3"), QStringLiteral("sagbak")};
}

} // namespace dazevud
