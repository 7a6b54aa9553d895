#pragma once

#include <QString>
#include <QStringList>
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
}

// What Dazevud's printing windows share: the fonts the texts and layouts name, the built-in
// layouts, sending a document to the screen or the printer, the pop-up menu and the designer.
namespace dazevud {

// Fonts the layouts and texts name but the machine lacks print in Liberation Serif.
void yaziTipleriniKur();

// A built-in layout by its file name ("diploma2003.xml"); an empty report when missing.
std::unique_ptr<report::Report> yerlesikSekil(const QString &fileName);

// How a document left the window: shown or printed, the print dialog cancelled, or not made at
// all because a read it draws on failed (the data layer has said why; nothing is recorded then).
enum class Cikis { Yapildi, Vazgecildi, Okunamadi };

// Lays the report out and shows it in the preview (screen) or prints it, with or without the
// print dialog. Okunamadi also when the document could not be laid out whole (a text refused:
// the clerk gets the reason; nothing is shown or printed).
Cikis belgeCikis(report::Report &report, bool yaziciya, bool diyalog, QWidget *parent);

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
