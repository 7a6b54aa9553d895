/*
 * Drives the fee window THrcF and its charges window TOdm on the fixture database. It checks which
 * controls the rights enable or show, that the active fee status is saved on choice, that the
 * database's refusals reach the clerk, term completion through the copy button, inserting a term,
 * and the charges grid's colours, toggle, combo and date editors. Each test builds a Sec for a
 * user with given rights and departments and opens the window for a student. It then works widgets
 * found by object name and checks both the data sets and the stored rows.
 */
#include "DataSet.h"
#include "Dialogs.h"
#include "EkGrid.h"
#include "EkTestSupport.h"
#include "Harc01.h"
#include "Navigator.h"
#include "Odeme01.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace studentdesk;
using namespace ektest;

namespace {

// Walks the header in visual order, mapping each position to its model column, so hidden columns
// are skipped and the result matches what the clerk sees.
QStringList headings(QTableView *view)
{
    QStringList h;
    for (int v = 0; v < view->horizontalHeader()->count(); ++v) {
        const int logical = view->horizontalHeader()->logicalIndex(v);
        if (!view->isColumnHidden(logical))
            h << view->model()->headerData(logical, Qt::Horizontal).toString();
    }
    return h;
}

} // namespace

// 2003010001 has fee terms 1-4; term 2's code 9 has no type, so three are listed; his five
// charges cover terms 1-4. 2112010001 has neither.
class tst_Harc : public QObject
{
    Q_OBJECT

    struct Windows
    {
        THrcF hrcf;
        TOdm odm;
        // Links the two windows: THrcF gets the charges window, and TOdm shows THrcF's HrcTah data
        // set. Charges loaded by openFor therefore appear in the charges grid.
        Windows() { hrcf.Odm = &odm, odm.setDataSet(hrcf.HrcTah.get()); }
        // Searches only the fee window's children, so the tests reach the charges window's widgets
        // with odm.findChild.
        template<typename T> T *get(const char *name) { return hrcf.findChild<T *>(QLatin1String(name)); }
    };

    void open(Windows &w, Sec &s, const QString &ogrno)
    {
        // Can be called again on the same Windows: completionAddsTerms reopens them for another
        // student.
        w.hrcf.openFor(s.session(), &s.sec, ogrno);
        w.hrcf.show();
    }

private slots:
    void init() { QVERIFY(!TestDb::create().isEmpty()); }

    void termsChargesAndRights_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<bool>("edit");    // 52
        QTest::addColumn<bool>("charges"); // 53
        QTest::addColumn<bool>("pay");     // 54
        QTest::addColumn<bool>("copy");    // 56
        QTest::newRow("all rights") << allRights() << true << true << true << true;
        QTest::newRow("charges seen, nothing changed")
            << QList<int> { 2, 30, 35, 36, 53, 57, 60 } << false << true << false << false;
        QTest::newRow("fees changed, no charges") << QList<int> { 2, 52, 56 } << true << false << false << true;
    }
    void termsChargesAndRights()
    {
        QFETCH(QList<int>, rights);
        QFETCH(bool, edit);
        QFETCH(bool, charges);
        QFETCH(bool, pay);
        QFETCH(bool, copy);
        Sec s(makeUser(rights, { 101 }));
        Windows w;
        open(w, s, "2003010001");

        QCOMPARE(headings(w.get<QTableView>("Gr")),
                 QStringList({ "Dön.", "Harç Durumu", "Harç Numarası", "Öğr. Kredi Numarası", "Yıl" }));
        // Four terms are stored but three are listed, and the listed row 1 shows its type name.
        QCOMPARE(w.hrcf.HrcDrm->recordCount(), 3);
        QCOMPARE(w.hrcf.HrcDrm->value(1, "HARCTIPADI").toString(), QStringLiteral("Harçtan Muaf"));
        QCOMPARE(w.hrcf.HrcTah->recordCount(), 5);
        // These six controls follow right 52, while DBSpinEdit2 is checked separately because it
        // stays enabled.
        for (const char *name : { "DBSpinEdit1", "DBLookupCombo1", "DBEdit1", "DBEdit2", "DBNavigator1", "DBLookupCombo2" })
            QVERIFY2(w.get<QWidget>(name)->isEnabled() == edit, name);
        QVERIFY(w.get<QSpinBox>("DBSpinEdit2")->isEnabled()); // "YIL" is never governed
        QCOMPARE(w.get<QWidget>("Sy")->isVisible(), copy);
        QCOMPARE(w.get<QWidget>("SpeedButton2")->isVisible(), copy);
        QCOMPARE(w.get<QToolButton>("SpeedButton1")->isEnabled(), charges);
        // The spin box holding how many terms completion adds starts at 2.
        QCOMPARE(w.get<QSpinBox>("Sy")->value(), 2);

        // The charges window checks rights through its own Sc, so the security is set on it
        // separately.
        w.odm.Sc->setSecurity(&s.sec);
        w.odm.show();
        auto *gr = w.odm.findChild<QTableView *>("Gr");
        QCOMPARE(w.odm.findChild<QLabel *>("Label1")->text(),
                 QStringLiteral("!Tutarlardan 6 sıfır atılmıştır. Değerleri küsüratlı olarak yazabilirsiniz.!"));
        QCOMPARE(headings(gr), QStringList({ "Dnm", "Tip", "Tutar", "Tah.Tarihi", "Ödm", "Ödeme Tarihi" }));
        // The grid is filled whatever the rights; only its enabled state and the navigator's
        // follow right 54.
        QCOMPARE(gr->model()->rowCount(), 5); // shown even without the right to touch them
        QCOMPARE(gr->isEnabled(), pay);
        QCOMPARE(w.odm.findChild<data::Navigator *>("DBNavigator1")->isEnabled(), pay);
    }

    void activeStatusIsStoredAtOnce()
    {
        Sec s(makeUser(allRights(), { 101 }));
        Windows w;
        open(w, s, "2003010001");
        auto *combo = w.get<QComboBox>("DBLookupCombo2");
        QCOMPARE(combo->currentIndex(), -1); // no status yet
        combo->setFocus();
        // Two Down presses from no selection land on the second status, "Harçtan Muaf".
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("Harçtan Muaf"));
        // The Browse state and the stored code 2 show the choice was posted at once, without the
        // navigator.
        QCOMPARE(w.hrcf.Ogr->state(), data::DataSet::Browse);
        QCOMPARE(value("SELECT harcdurumkodu FROM belvokogr.togrenci WHERE ogrno = '2003010001'").toInt(), 2);
    }

    // The database refuses a clerk the student of a department he does not handle, whatever
    // the window let him choose: he reads the refusal, the row stays as it was.
    void refusedPostReachesTheClerk()
    {
        // Messages are recorded for texts() instead of shown, so the test does not block on a
        // dialog.
        ui::ScriptedDialogsScope dialogs;
        // This clerk handles only department 102, while the student belongs to 101.
        Sec s(makeUser(allRights(), { 102 }));
        Windows w;
        open(w, s, "2003010001");
        auto *combo = w.get<QComboBox>("DBLookupCombo2");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(dialogs->texts(), QStringList { "Bu işlem için yetkiniz yok." });
        // The refused post leaves the student row in Edit, and the column stays NULL.
        QCOMPARE(w.hrcf.Ogr->state(), data::DataSet::Edit);
        QVERIFY(value("SELECT harcdurumkodu FROM belvokogr.togrenci WHERE ogrno = '2003010001'").isNull());
    }

    void completionAddsTerms()
    {
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser(allRights(), { 101 }));
        Windows w;
        open(w, s, "2003010001");
        // Completion adds Sy = 2 terms: 1-4 become 1-6 in the table. Five are listed, because term
        // 2 has no type, so listed row 4 is term 6.
        w.get<QToolButton>("SpeedButton2")->click();
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(w.hrcf.HrcDrm->recordCount(), 5);
        QCOMPARE(w.hrcf.HrcDrm->value(4, "DONEM").toInt(), 6);
        QCOMPARE(text("SELECT string_agg(donem::text, ',' ORDER BY donem) FROM belvokogr.harcdurumu "
                      "WHERE ogrno = '2003010001'"),
                 QStringLiteral("1,2,3,4,5,6"));

        // A student without terms: the database's refusal reaches the clerk, nothing is written.
        open(w, s, "2112010001");
        QCOMPARE(w.hrcf.HrcDrm->recordCount(), 0);
        // Reopening also reloads the charges for the new student, of which he has none.
        QCOMPARE(w.odm.HrcTah()->rowCount(), 0);
        // One term requested; the student has none to copy, so the refusal comes from the
        // database.
        w.get<QSpinBox>("Sy")->setValue(1);
        w.get<QToolButton>("SpeedButton2")->click();
        QCOMPARE(dialogs->texts(),
                 QStringList { "Öğrencinin kopyalanacak harç dönemi bulunamadı: 2112010001" });
        QCOMPARE(value("SELECT count(*) FROM belvokogr.harcdurumu WHERE ogrno = '2112010001'").toInt(), 0);
    }

    void newTermNeedsItsNumber()
    {
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser(allRights(), { 101 }));
        Windows w;
        open(w, s, "2003010001");
        auto *nav = w.get<data::Navigator>("DBNavigator1");
        // Insert fills OGRNO from the student the window was opened for.
        nav->click(data::Navigator::Insert);
        QCOMPARE(w.hrcf.HrcDrm->text("OGRNO"), QStringLiteral("2003010001"));
        nav->click(data::Navigator::Post);
        // Posting without DONEM is refused by the data layer, and the record stays in Insert.
        QCOMPARE(dialogs->texts().size(), 1); // the data layer's message about DONEM
        QVERIFY(dialogs->lastText().contains("DONEM", Qt::CaseInsensitive));
        QCOMPARE(w.hrcf.HrcDrm->state(), data::DataSet::Insert);
        w.get<QSpinBox>("DBSpinEdit1")->setValue(5);
        auto *kod = w.get<QComboBox>("DBLookupCombo1");
        kod->setFocus();
        QTest::keyClick(kod, Qt::Key_Down);
        nav->click(data::Navigator::Post);
        QCOMPARE(w.hrcf.HrcDrm->state(), data::DataSet::Browse);
        // OGRYIL was left empty, and concat_ws skips the NULL, so only the code 1 shows.
        QCOMPARE(text("SELECT concat_ws(',', harcdurumkodu, ogryil) FROM belvokogr.harcdurumu "
                      "WHERE ogrno = '2003010001' AND donem = 5"),
                 QStringLiteral("1"));
    }

    void chargesGrid()
    {
        ui::ScriptedDialogsScope dialogs;
        Sec s(makeUser(allRights(), { 101 }));
        Windows w;
        open(w, s, "2003010001");
        w.odm.Sc->setSecurity(&s.sec);
        w.odm.show();
        auto *gr = w.odm.findChild<QTableView *>("Gr");
        data::DataSet *tah = w.odm.HrcTah();
        auto *delegate = static_cast<CellDelegate *>(gr->itemDelegate());
        // Every cell of a row by its term: terms 1 and 1, 2, 3, 4.
        const QColor odd(0xE7, 0xF9, 0xFE), even(0xF4, 0xF4, 0xFF);
        // Every cell takes its row's term colour: rows 0 and 1 are term 1 (odd), and rows 2 and 4
        // are terms 2 and 4 (even).
        QCOMPARE(delegate->background(tah->index(0, tah->fieldIndex("MIKTAR"))), odd);
        QCOMPARE(delegate->background(tah->index(2, tah->fieldIndex("TIP"))), even);
        QCOMPARE(delegate->background(tah->index(4, tah->fieldIndex("ODEMETARIHI"))), even);

        // "Ödm" toggles with the space bar; the navigator posts.
        const QModelIndex paid = tah->index(4, tah->fieldIndex("ODENDI"));
        gr->setFocus();
        gr->setCurrentIndex(paid);
        // Space on the Ödm cell flips ODENDI from 0 to 1 in the data set. The stored row changes
        // only after the navigator posts.
        QTest::keyClick(gr, Qt::Key_Space);
        QCOMPARE(tah->field("ODENDI").toInt(), 1);
        w.odm.findChild<data::Navigator *>("DBNavigator1")->click(data::Navigator::Post);
        QCOMPARE(value("SELECT odendi FROM belvokogr.harctahakkuk WHERE refno = 'R2005'").toInt(), 1);

        // The fee type shows its text; its editor offers the five types.
        const QModelIndex tip = tah->index(2, tah->fieldIndex("TIP"));
        QStyleOptionViewItem option;
        // An editor made for TIP is a combo of the five fee types, and setEditorData selects row
        // 2's type.
        auto *editor = qobject_cast<QComboBox *>(delegate->createEditor(gr->viewport(), option, tip));
        QVERIFY(editor);
        QCOMPARE(editor->count(), 5);
        QCOMPARE(editor->itemText(4), QStringLiteral("Harç Borcu"));
        delegate->setEditorData(editor, tip);
        QCOMPARE(editor->currentText(), QStringLiteral("1. Öğretim Harcı"));
        // Editors created outside the view have no owner in the view, so the test deletes them.
        delete editor;

        // A date: typed within 1900-2099, or refused with a message.
        const QModelIndex odeme = tah->index(4, tah->fieldIndex("ODEMETARIHI"));
        auto *date = qobject_cast<TarihEdit *>(delegate->createEditor(gr->viewport(), option, odeme));
        QVERIFY(date);
        // A year past 2099 is refused with the range message, and the field stays NULL.
        date->lineEdit()->setText("31.12.2100");
        delegate->setModelData(date, tah, odeme);
        QCOMPARE(dialogs->texts(), QStringList { "Geçerli bir tarih giriniz (01.01.1900 - 31.12.2099)." });
        QVERIFY(tah->isNull("ODEMETARIHI"));
        date->lineEdit()->setText("15.03.2022");
        delegate->setModelData(date, tah, odeme);
        QCOMPARE(tah->field("ODEMETARIHI").toDate(), QDate(2022, 3, 15));
        delete date;
    }

    void dateDropDown()
    {
        // The dialog is made without a parent, so unique_ptr owns and deletes it.
        std::unique_ptr<QDialog> d(TarihEdit::calendarDialog(nullptr, QDate(2022, 3, 15)));
        QCOMPARE(d->windowTitle(), QStringLiteral("Tarih"));
        auto *calendar = d->findChild<QCalendarWidget *>();
        QCOMPARE(calendar->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
        QCOMPARE(calendar->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2099, 12, 31));
        QCOMPARE(d->findChild<QPushButton *>("Tamam")->text(), QStringLiteral("&Tamam"));
        QCOMPARE(d->findChild<QPushButton *>("Vazgec")->text(), QStringLiteral("&Vazgeç"));
    }
};

QTEST_MAIN(tst_Harc)
#include "tst_harc.moc"
