#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

class QMenu;
class QTableView;
class QWidget;

namespace data {
class DataSet;
}

namespace report {
class LayoutEditor;
class Report;
struct PageModel;
}

// What Dazevud's printing windows share: the fonts the texts and layouts name, the built-in
// layouts, sending a document to the screen or the printer, the pop-up menu and the designer.
namespace dazevud {

// Fonts the layouts and texts name but the machine lacks print in Liberation Serif.
void yaziTipleriniKur();

// A built-in layout by its file name ("diploma2003.xml"); an empty report when missing.
std::unique_ptr<report::Report> yerlesikSekil(const QString &fileName);

// How a document left the window: shown or printed, the print dialog cancelled, not made at
// all because a read it draws on failed (the data layer has said why), or held back by the
// check it had to pass after it was laid out. Nothing is recorded for the last two.
enum class Cikis { Yapildi, Vazgecildi, Okunamadi, Durduruldu };

// What a laid-out document must pass before it is shown or printed; false holds it back (the
// check has told the clerk why).
using BelgeDenetimi = std::function<bool(const report::PageModel &)>;

// Lays the report out and shows it in the preview (screen) or prints it, with or without the
// print dialog. Okunamadi also when the document could not be laid out whole (a text refused:
// the clerk gets the reason; nothing is shown or printed). ogrno: the student the document is
// for, named in its title so that a file it is printed to is his alone.
Cikis belgeCikis(report::Report &report, bool yaziciya, bool diyalog, QWidget *parent,
                 const BelgeDenetimi &denetim = {}, const QString &ogrno = {});

// Those of the named filled texts and signature blocks of a laid-out document that do not fit
// as the loaded layout sets them: a written line past the element's box, or meeting anything
// else drawn (the name a layout sets in a text's blank lines does not count). An element the
// document does not print (hidden) is not looked at. Empty when they all fit.
QStringList sigmayanMetinler(const report::PageModel &model, const QStringList &metinler);

// The signature blocks of a document, by the elements of its layouts.
QStringList diplomaImzalari();
QStringList ornekImzalari();
QStringList onurImzalari();

// The button of "Dazevud Şekil Tanımlama" that edits the signature an element of the loaded
// layout prints ("Dekan İmza Tanımı" for DIPIMZA1, "Rektör İmza Tanımı" for DIPIMZA2, "Bakan
// İmza Tanımı" for DIPIMZA3); empty for an element that prints none.
QString imzaTanimi(const report::Report &report, const QString &oge);

// Names in a sentence: "a", "a ve b", "a, b ve c".
QString adlarListesi(const QStringList &adlar);

// The clerk's sentence for a department's text that does not fit: which department, which
// text, and what became of the document(s).
QString sigmayanMetinMesaji(const QString &bolum, const QString &metin, const QString &sonuc);

// A department as the clerk knows it: "Bilgisayar Mühendisliği (101)"; the key alone when it
// has no name.
QString bolumAdi(const QString &ad, const QVariant &bolumSiraNo);

// Students whose document went to the printer (or the preview) but whose record as printed
// failed, for one run of a printing window: each is named to the clerk when it happens and
// again whenever the list comes back to him, so that he checks the paper before a second copy.
class BasilipKaydedilmeyenler
{
public:
    // belge: the document with its possessive ending, "diploması", "onur belgesi".
    explicit BasilipKaydedilmeyenler(const QString &belge);
    // A new run of the window.
    void temizle();
    void ekle(const QString &ogrno, const QString &adi);
    void kaydedildi(const QString &ogrno);
    // Names the student again when his document is one of them.
    void hatirlat(const QString &ogrno) const;
    QString mesaj(const QString &ogrno) const;

private:
    QString m_belge;
    QHash<QString, QString> m_adlar;
};

// Shows the data set in the list with these columns in this order, sized to their contents,
// after every reopening too.
void listeSutunlari(QTableView *view, data::DataSet *dataSet, const QStringList &fields);

// The printing windows' pop-up menu PopupMenu1: "Ekran" (E), "Yazıcı" (P), "Printer Dialog"
// (PDialog), "Ortalama Yazdır" (Ortt, right 10) and "Bakanlık İmzası Yazdır" (Sb, right 11), in
// this order, each with a check mark, none set.
QMenu *yazdirmaMenusu(QWidget *parent);

// A printing window's designer Rep01. It blocks the rest of the program while the clerk
// edits, as a modal one would.
report::LayoutEditor *sekilTasarimcisi(QWidget *parent);

// The designer's field list: the columns of the data sets, upper case.
QStringList alanAdlari(std::initializer_list<const data::DataSet *> dataSets);

// Template files beside the program and the items each document addresses by name.
QString diplomaSablonu();
QStringList diplomaOgeleri();
QString onurSablonu();
QStringList onurOgeleri();

} // namespace dazevud
