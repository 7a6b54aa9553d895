/*
 * Drives the course definition window as a clerk would, through Pencere, which adds widget lookups
 * and clerk actions to DersPenceresi's wiring. Most cases build a fresh Pencere and call ac() to
 * show department 108 with one year's courses. They then click buttons, type into cells or script
 * modal windows through whenShown, and check widgets, captured dialog texts and rows read back
 * with TestDb. Messages and confirmations go through ui::ScriptedDialogsScope, whose answers are
 * taken in order. Print previews are caught by the handler set in initTestCase and collected in
 * m_previews, which is cleared before each case. Because the database is built once, cases that
 * add staff, committees or courses delete them again, and cases that change a stored value set it
 * back.
 */
#include "../DersPenceresi.h"

#include "DataSet.h"
#include "DersTanim.h"
#include "Dialogs.h"
#include "Errors.h"
#include "FitCheck.h"
#include "FormSupport.h"
#include "GridRows.h"
#include "Grids.h"
#include "Komite01.h"
#include "LayoutEditor.h"
#include "Output.h"
#include "PageModel.h"
#include "Pipeline.h"
#include "SecClient.h"
#include "Template.h"
#include "Unit8.h"
#include "ValueGuard.h"
#include "ValueGuardCheck.h"
#include "YeniDers01.h"
#include "ZirudRules.h"
#include "sart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace zirud;
using namespace zirudtest;
using testsupport::clickRow;
using testsupport::TestDb;

namespace {

// The course window with the windows it opens, as the program wires them.
struct Pencere : DersPenceresi
{
    using DersPenceresi::DersPenceresi;

    // Searches the course window first and the new-course dialog second, so where both hold a
    // widget of that name the course window's is returned; returns null when neither has it.
    template<typename T> T *get(const char *name)
    {
        T *t = w.findChild<T *>(QString::fromLatin1(name));
        if (!t)
            t = d.findChild<T *>(QString::fromLatin1(name));
        return t;
    }
    // Searches only the dialog, so the result is never a same-named widget of the course window,
    // which get would prefer.
    template<typename T> T *dlg(const char *name)
    {
        return d.findChild<T *>(QString::fromLatin1(name));
    }
    // Finds only the course window's buttons. Buttons of the dialog and of the committee window
    // are reached through dlg or findChild.
    QToolButton *button(const char *name) { return w.findChild<QToolButton *>(QLatin1String(name)); }

    // Shows the window on department 108 with the courses of these years.
    void ac(int yil = 2023, const QList<int> &rights = {})
    {
        w.show();
        // An empty list keeps the rights loaded at logon. Otherwise haklar replaces them outright,
        // and setActive is called again so the window works with the new set.
        if (!rights.isEmpty()) {
            o.haklar(rights);
            w.Sc->setActive(true);
        }
        // Department 108 is chosen before the year so the refresh below lists its courses. git's
        // result is not checked here, so a missing department shows up later as empty lists.
        git(w.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108);
        w.findChild<QSpinBox *>(QStringLiteral("YLL"))->setValue(yil);
        // Setting the spin box alone leaves the list as it was, as yearRangeShowsAtTheNextRead
        // checks, so this click is what reads the chosen year.
        button("LMDDBSpeedButton9")->click(); // refresh: the new range shows
    }
    // The row of the course in the course list, -1 when it is not listed.
    int dersSatiri(const QString &dersNo, int yil)
    {
        // Matches number and year together, since with the year ignored the same number is listed
        // once per year, e.g. 0308101/2022 and 0308101/2023.
        for (int r = 0; r < w.Ders->recordCount(); ++r)
            if (w.Ders->value(r, QStringLiteral("DERSNO")).toString() == dersNo
                && w.Ders->value(r, QStringLiteral("YIL")).toInt() == yil)
                return r;
        return -1;
    }
    // Types into a section cell as the clerk does: a click on the cell, then the keys; the
    // cell's editor stays open.
    bool subeHucresi(int row, const char *field, const QString &keys)
    {
        // Returns false at the first step that fails: no such row or field, a click that did not
        // make the cell current, or an editor that is missing or lacks focus.
        auto *grid = get<QTableView>("tsDBGrid3");
        const QModelIndex cell = w.Sb->index(row, w.Sb->fieldIndex(QLatin1String(field)));
        if (!cell.isValid())
            return false;
        // Scrolled into view first, so the cell's visual rectangle lies inside the viewport and
        // the click lands on it.
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        if (grid->currentIndex() != cell)
            return false;
        QTest::keyClicks(grid, keys);
        QWidget *editor = grid->indexWidget(cell);
        QWidget *focus = QApplication::focusWidget();
        // Focus may sit in a child of the editor, such as a spin box's line edit, so the ancestor
        // test accepts that too.
        return editor && focus && (editor == focus || editor->isAncestorOf(focus));
    }
    bool ders(const QString &dersNo, int yil)
    {
        // Makes the course current without clicking the grid. The result is setCurrentRow's, or
        // false when the course is not listed.
        data::DataSet *ds = w.Ders.get();
        for (int r = 0; r < ds->recordCount(); ++r)
            if (ds->value(r, QStringLiteral("DERSNO")).toString() == dersNo
                && ds->value(r, QStringLiteral("YIL")).toInt() == yil)
                return ds->setCurrentRow(r);
        return false;
    }
    QStringList courses()
    {
        // One "DERSNO/YIL" entry per listed course in list order, e.g. "0308101/2023".
        QStringList out;
        for (int r = 0; r < w.Ders->recordCount(); ++r)
            out << w.Ders->value(r, QStringLiteral("DERSNO")).toString() + QLatin1Char('/')
                    + w.Ders->value(r, QStringLiteral("YIL")).toString();
        return out;
    }
};

QList<bool> enabled(const QList<QWidget *> &widgets)
{
    // One flag per widget in the given order, so a whole group of fields is compared against one
    // expected list.
    QList<bool> out;
    for (QWidget *w : widgets)
        out << w->isEnabled();
    return out;
}

} // namespace

class tst_DersTanim : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Page models handed to the preview handler instead of being shown, in the order the previews
    // were asked for.
    QVector<report::PageModel> m_previews;

private slots:
    void initTestCase()
    {
        // Test mode keeps standard locations apart from the user's own. With the temporary
        // directory as the current directory, files written relative to it, such as DersListe.Rtm,
        // land there.
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        // Department 108 must be visible to both test users before any window reads its
        // departments.
        QVERIFY(showDepartment108());
        ui::installValueGuard(*qApp);
        // Every preview of every case lands in m_previews; the window argument is ignored.
        report::setPreviewHandler(
            [this](const report::PageModel &m, QWidget *) { m_previews.append(m); });
    }

    // Cleared per case, so index 0 and last() always refer to this case's own previews.
    void init() { m_previews.clear(); }

    void showingSetsTheYearAndLists()
    {
        Pencere p;
        p.w.show();
        QCOMPARE(p.w.windowTitle(), QStringLiteral("Bölüm Ders Tanımları"));
        // The year shown before ac() comes from dersTanimYili applied to today's date, so this
        // check holds on any date.
        QCOMPARE(p.w.findChild<QSpinBox *>("YLL")->value(), dersTanimYili(QDate::currentDate()));
        QVERIFY(!p.w.findChild<QCheckBox *>("YL1")->isChecked());
        QCOMPARE(p.w.Bol->recordCount(), 4); // 101, 102, 108 of faculty 3, then 121
        QCOMPARE(p.w.Bol->value(2, QStringLiteral("BOLUMSIRANO")).toInt(), 108);
        // The empty heading belongs to a visible column without a title, which headings still
        // counts.
        QCOMPARE(headings(p.get<QTableView>("tsDBGrid2")),
                 (QStringList { "Yıl", "Dön", "Ders NO", "Ders ADI", "", "Havuz", "Komite" }));
        QCOMPARE(headings(p.get<QTableView>("tsDBGrid1")), (QStringList { "Fak", "Böl", "Bölüm ADI" }));
        // The tool window stays hidden until SpeedButton6 is clicked, as toolWindowAndHover shows.
        QVERIFY(p.get<QWidget>("Dt")->isHidden());
        p.ac(2023);
        QCOMPARE(headings(p.get<QTableView>("tsDBGrid3")),
                 (QStringList { "Şube", "Vize Katkısı", "Vize Sayısı", "Max Kayıt", "Max Durumu",
                                "Alternatif Ders NO", "Sicil", "Birleşecek DersNO", "Şb. NO",
                                "Ücret Tipi", "TeorikÜcret ORAN%", "PratikÜcret  ORAN %" }));
        // The drop-down columns show their texts.
        auto *cells = qobject_cast<CellDelegate *>(p.get<QTableView>("tsDBGrid3")->itemDelegate());
        const int row = 0;
        // Texts come from the grid's delegate: coded values show their words, and plain numbers
        // such as MAXKISI show unchanged.
        QCOMPARE(cells->cellText(p.w.Sb->index(row, p.w.Sb->fieldIndex(QStringLiteral("MAXDURUM")))),
                 QStringLiteral("Şube Dolduğunda Yeni Şube Aç"));
        QCOMPARE(cells->cellText(p.w.Sb->index(row, p.w.Sb->fieldIndex(QStringLiteral("UCRETTIP")))),
                 QStringLiteral("Derse bir öğretim elemanı girer."));
        QCOMPARE(cells->cellText(p.w.Sb->index(row, p.w.Sb->fieldIndex(QStringLiteral("MAXKISI")))),
                 QStringLiteral("60"));
    }

    void yearRangeShowsAtTheNextRead()
    {
        Pencere p;
        // In 2023 department 108 lists 12 courses, with 0308101 first.
        p.ac(2023);
        QCOMPARE(p.courses().size(), 12);
        QCOMPARE(p.courses().first(), QStringLiteral("0308101/2023"));
        // Another year: the list stays until it is read again.
        p.w.findChild<QSpinBox *>("YLL")->setValue(2022);
        QCOMPARE(p.courses().size(), 12);
        p.button("LMDDBSpeedButton9")->click();
        QCOMPARE(p.courses(), (QStringList { "0308101/2022", "0308102/2022" }));
        // Ignoring the year: every year, by term, course number and year.
        p.w.findChild<QCheckBox *>("YL1")->setChecked(true);
        p.button("LMDDBSpeedButton9")->click();
        // With the year ignored, 2022's 2 courses and 2023's 12 make 14.
        QCOMPARE(p.courses().size(), 14);
        QCOMPARE(p.courses().mid(0, 3),
                 (QStringList { "0308101/2022", "0308101/2023", "0308190/2023" }));
        p.w.findChild<QCheckBox *>("YL1")->setChecked(false);
        p.button("LMDDBSpeedButton9")->click();
        // Clearing the box and reading again returns to 2022's two courses.
        QCOMPARE(p.courses().size(), 2);
        // Sections follow the course; the instructor picker shows his name.
        QVERIFY(p.ders(QStringLiteral("0308101"), 2022));
        QCOMPARE(p.w.Sb->recordCount(), 1);
        QCOMPARE(p.get<QComboBox>("RxDBLookupCombo1")->currentText(),
                 QStringLiteral("Prof. Dr. Ahmet AKSOY"));
    }

    void courseGridColours()
    {
        Pencere p;
        p.ac(2023);
        // These are the expected colours of an even term's YIL cell, a pooled course's HAVUZNO
        // cell and an inactive course's DERSNO cell. An invalid QColor means the cell gets no
        // colour of its own.
        const QColor evenTerm(0xF4, 0xF4, 0xFF), pool(0xB7, 0xDB, 0xFF), silver(0xC0, 0xC0, 0xC0);
        const int pooled = p.courses().indexOf(QStringLiteral("0308106/2023")); // term 6
        QCOMPARE(p.w.dersHucresi(pooled, QStringLiteral("YIL")), evenTerm);
        QCOMPARE(p.w.dersHucresi(pooled, QStringLiteral("HAVUZNO")), pool);
        QCOMPARE(p.w.dersHucresi(pooled, QStringLiteral("KOMITENO")), QColor());
        const int inactive = p.courses().indexOf(QStringLiteral("0308109/2023")); // term 7
        QCOMPARE(p.w.dersHucresi(inactive, QStringLiteral("DERSNO")), silver);
        QCOMPARE(p.w.dersHucresi(inactive, QStringLiteral("ADI")), QColor());
    }

    // The rights are set through haklar, which replaces all loaded rights. credits covers the tool
    // window's three credit fields, term its term spin box.
    void openYearRule_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<int>("yil");
        QTest::addColumn<bool>("credits");
        QTest::addColumn<bool>("term");
        const QList<int> all = { 3, 17, 18, 23 };
        QTest::newRow("open year") << all << 2023 << true << true;
        // Read together, the rows show that credits need right 17 and the term needs right 18, and
        // both only in 2023, the open year; 2022 closes both whatever the rights.
        QTest::newRow("another year") << all << 2022 << false << false;
        QTest::newRow("open year without right 17") << QList<int> { 3, 18, 23 } << 2023 << false
                                                    << true;
        QTest::newRow("open year without right 18") << QList<int> { 3, 17, 23 } << 2023 << true
                                                    << false;
    }

    void openYearRule()
    {
        QFETCH(QList<int>, rights);
        QFETCH(int, yil);
        QFETCH(bool, credits);
        QFETCH(bool, term);
        Pencere p;
        p.ac(yil, rights);
        QVERIFY(p.ders(QStringLiteral("0308101"), yil));
        // The three credit fields are compared as one list, so a partial enable also fails.
        QCOMPARE(enabled({ p.w.Dt()->findChild<QWidget *>("LMDDBEdit3"),
                           p.w.Dt()->findChild<QWidget *>("LMDDBEdit6"),
                           p.w.Dt()->findChild<QWidget *>("LMDDBEdit7") }),
                 (QList<bool> { credits, credits, credits }));
        QCOMPARE(p.w.Dt()->findChild<QWidget *>("LMDDBSpinEdit1")->isEnabled(), term);
    }

    void newCourseTakesItsDefaults()
    {
        Pencere p;
        p.ac(2022);
        QVERIFY(p.ders(QStringLiteral("0308101"), 2022));
        QList<bool> inDialog;
        bool enterTypedNothing = false;
        // Registered before the click below, because the dialog opens modally inside that click.
        // The zero timer fires once the dialog's event loop runs, so the script acts on the open
        // dialog, and SpeedButton2 closes it.
        whenShown(&p.d, [&] {
            QLineEdit *dersNo = p.dlg<QLineEdit>("LMDDBEdit2");
            inDialog = enabled({ dersNo, p.dlg<QWidget>("LMDDBEdit4"),
                                 p.dlg<QWidget>("LMDDBSpinEdit1"), p.dlg<QWidget>("LMDDBEdit5"),
                                 p.dlg<QWidget>("LMDDBEdit3"), p.dlg<QWidget>("LMDDBEdit7") });
            // The typed year is 2023 while the window lists 2022, so the open-year rule must
            // follow the typed value.
            QTest::keyClicks(p.dlg<QLineEdit>("LMDDBEdit1"), QStringLiteral("2023"));
            dersNo->setFocus();
            QTest::keyClicks(dersNo, QStringLiteral("0308120"));
            // Enter in the course number field must move focus on without changing the text;
            // enterTypedNothing records both.
            QTest::keyClick(dersNo, Qt::Key_Return);
            enterTypedNothing = dersNo->text() == QLatin1String("0308120") && !dersNo->hasFocus();
            QTest::keyClicks(p.dlg<QLineEdit>("LMDDBEdit4"), QStringLiteral("Yeni Ders"));
            p.dlg<QSpinBox>("LMDDBSpinEdit1")->setValue(3);
            p.dlg<QDoubleSpinBox>("LMDDBEdit3")->setValue(2);
            p.dlg<QToolButton>("SpeedButton2")->click();
        });
        // Returns only after the scripted callback has closed the dialog.
        p.button("LMDDBSpeedButton3")->click();
        QCOMPARE(inDialog, (QList<bool> { true, true, true, true, true, true }));
        QVERIFY(enterTypedNothing);
        // YeniKayit shows the dialog was opened for a new row, and the course row stays in insert
        // until it is posted.
        QVERIFY(p.w.YeniKayit);
        data::DataSet *ds = p.w.Ders.get();
        QCOMPARE(ds->state(), data::DataSet::Insert);
        const QStringList defaults = { "FAKNO", "BOLNO", "BOLUMSIRANO", "DURUMU", "YILDONEM",
                                       "BDSUYGULA", "KILIT", "DERSTIPI" };
        QStringList values;
        for (const QString &f : defaults)
            values << ds->text(f);
        // The defaults come from department 108, faculty 3 and department 8, with DURUMU 1 and the
        // other fields 0 or 1 as listed.
        QCOMPARE(values, (QStringList { "3", "8", "108", "1", "0", "1", "0", "0" }));
        QVERIFY(ds->isNull(QStringLiteral("KOMITENO")) && ds->isNull(QStringLiteral("HAVUZNO")));
        // The open year was typed: the tool window's credits are open.
        QVERIFY(p.w.Dt()->findChild<QWidget *>("LMDDBEdit3")->isEnabled());
        p.button("LMDDBSpeedButton4")->click(); // post
        QCOMPARE(ds->state(), data::DataSet::Browse);
        // The stored row holds the typed name, term 3, theory 2 and department 8, under the typed
        // year 2023 rather than the listed 2022.
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT concat_ws('/', adi, donem, teorik, bolno) FROM belvokogr.tders "
                     "WHERE dersno = '0308120' AND yil = 2023")).toString(),
                 QStringLiteral("Yeni Ders/3/2/8"));
        // Removed in every year, so a later run can insert 0308120 again.
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.tders WHERE dersno = '0308120'")));
    }

    void existingCourseInTheDialog_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("yil");
        QTest::addColumn<QList<bool>>("fields"); // Ders NO, Adı, Dönem, Name, credits
        // Only the Name field is ever open for an existing course. The credits also need the
        // administrator in the open year, so the clerk and 2022 both keep them closed.
        QTest::newRow("open year") << "tyonetici" << 2023
                                   << QList<bool> { false, false, false, true, true };
        QTest::newRow("another year") << "tyonetici" << 2022
                                      << QList<bool> { false, false, false, true, false };
        QTest::newRow("clerk, open year") << "tmemur" << 2023
                                          << QList<bool> { false, false, false, true, false };
    }

    void existingCourseInTheDialog()
    {
        QFETCH(QString, user);
        QFETCH(int, yil);
        QFETCH(QList<bool>, fields);
        Pencere p(user);
        p.ac(yil);
        QVERIFY(p.ders(QStringLiteral("0308101"), yil));
        QList<bool> seen;
        QString name;
        whenShown(&p.d, [&] {
            seen = enabled({ p.dlg<QWidget>("LMDDBEdit2"), p.dlg<QWidget>("LMDDBEdit4"),
                             p.dlg<QWidget>("LMDDBSpinEdit1"), p.dlg<QWidget>("LMDDBEdit5"),
                             p.dlg<QWidget>("LMDDBEdit3") });
            QLineEdit *ad = p.dlg<QLineEdit>("LMDDBEdit5");
            ad->selectAll();
            QTest::keyClicks(ad, QStringLiteral("Circuit Theory I"));
            p.dlg<QToolButton>("SpeedButton2")->click();
        });
        // The double click opens the dialog on the current course instead of a new row, which
        // YeniKayit being false confirms.
        p.w.tsDBGrid2DblClick();
        QCOMPARE(seen, fields);
        QVERIFY(!p.w.YeniKayit);
        // Closing the dialog stores the row.
        QCOMPARE(p.w.Ders->state(), data::DataSet::Browse);
        // %1 takes the case's year, so each row checks its own course.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT name FROM belvokogr.tders WHERE dersno = "
                                               "'0308101' AND yil = %1").arg(yil)).toString(),
                 QStringLiteral("Circuit Theory I"));
    }

    void newSectionAndRefusals()
    {
        // Messages are captured instead of shown, and confirmations take their answers from
        // answers in order.
        ui::ScriptedDialogsScope dialogs;
        Pencere p;
        p.ac(2023);
        QVERIFY(p.ders(QStringLiteral("0308104"), 2023));
        data::DataSet *sb = p.w.Sb.get();
        // Adds a section to 0308104/2023, which has one section before this case.
        p.button("LMDDBSpeedButton10")->click();
        QCOMPARE(sb->state(), data::DataSet::Insert);
        QStringList values;
        for (const char *f : { "DERSNO", "YIL", "GN_AO", "GN_SS", "BUT_AO", "BUT_SS", "FLAG",
                               "VIZEKATKISI", "VIZESAYISI", "KILIT" })
            values << sb->text(QLatin1String(f));
        // Apart from the course, the year and these defaults, the new section is empty, which is
        // why the first post below is refused.
        QCOMPARE(values, (QStringList { "0308104", "2023", "-1", "-1", "-1", "-1", "0000000000",
                                        "40", "1", "0" }));
        // Section number, limit and merge section must be given.
        p.button("LMDDBSpeedButton11")->click();
        // This refusal comes from the window before anything is sent, so the section stays in
        // insert.
        QCOMPARE(dialogs->lastText(), QStringLiteral("'SUBENO' alanı boş bırakılamaz."));
        QCOMPARE(sb->state(), data::DataSet::Insert);
        sb->setField(QStringLiteral("SUBENO"), 1); // taken
        sb->setField(QStringLiteral("MAXKISI"), 0);
        sb->setField(QStringLiteral("BIRSUBE"), 0);
        p.button("LMDDBSpeedButton11")->click();
        // Section 1 is taken, so the database refuses the duplicate; MAXKISI 0 and BIRSUBE 0 are
        // accepted values.
        QCOMPARE(dialogs->lastText(), QStringLiteral("Bu bilgilerle bir kayıt zaten var."));
        QCOMPARE(sb->state(), data::DataSet::Insert);
        sb->setField(QStringLiteral("SUBENO"), 2);
        // Number 2 is free, so the post goes through and 0308104 has 2 sections in 2023.
        p.button("LMDDBSpeedButton11")->click();
        QCOMPARE(sb->state(), data::DataSet::Browse);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.sube WHERE "
                                               "dersno = '0308104' AND yil = 2023")).toInt(), 2);

        // A text longer than its column: the database refuses, the row stays in edit.
        p.w.Ders->setField(QStringLiteral("NAME"), QString(51, QLatin1Char('x')));
        // NAME holds at most 50 characters, so 51 makes the database refuse, and the course row
        // remains in edit.
        p.button("LMDDBSpeedButton4")->click();
        QCOMPARE(dialogs->lastText(), QStringLiteral("Girilen metin çok uzun: bu alan en çok 50 karakter alır."));
        QCOMPARE(p.w.Ders->state(), data::DataSet::Edit);
        p.button("LMDDBSpeedButton8")->click();

        // Deleting asks first; a course with sections is refused by the database.
        dialogs->answers = { false, true };
        // The first answer declines and nothing happens. The second confirms, and the database's
        // refusal is what the clerk then reads.
        p.button("LMDDBSpeedButton7")->click();
        // The course is still listed after both tries and can be made current again.
        QVERIFY(p.ders(QStringLiteral("0308104"), 2023));
        p.button("LMDDBSpeedButton7")->click();
        QCOMPARE(dialogs->lastText(),
                 QStringLiteral("Dersin şubeleri ya da öğrenci kayıtları olduğundan ders "
                                "silinemez: 0308104 / 2023"));
        QVERIFY(p.ders(QStringLiteral("0308104"), 2023));
    }

    void sectionWithStudentsKeepsItsNumber()
    {
        // 0308101/2022/1 has a registration: the database refuses a new number and a delete,
        // and the clerk reads why.
        ui::ScriptedDialogsScope dialogs;
        Pencere p;
        p.ac(2022);
        QVERIFY(p.ders(QStringLiteral("0308101"), 2022));
        data::DataSet *sb = p.w.Sb.get();
        // Section 1 of 0308101/2022 is the one with a registration.
        QVERIFY(git(sb, QStringLiteral("SUBENO"), 1));
        sb->setField(QStringLiteral("SUBENO"), 5);
        p.button("LMDDBSpeedButton11")->click();
        QCOMPARE(dialogs->lastText(), QStringLiteral("Şubede kayıtlı öğrenci olduğundan şube numarası "
                                                     "değiştirilemez: 0308101 / 2022 / 1"));
        // Refused, the section stays in edit with its new number unsaved.
        QCOMPARE(sb->state(), data::DataSet::Edit);
        // LMDDBSpeedButton12 gives up the change before the delete is tried.
        p.button("LMDDBSpeedButton12")->click();
        dialogs->answers = { true };
        p.button("LMDDBSpeedButton13")->click();
        QCOMPARE(dialogs->lastText(), QStringLiteral("Şubede kayıtlı öğrenci olduğundan şube "
                                                     "silinemez: 0308101 / 2022 / 1"));
        // The section is still stored under number 1 after both refusals.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.sube WHERE dersno = "
                                               "'0308101' AND yil = 2022 AND subeno = 1")).toInt(), 1);
    }

    // A section another clerk deleted meanwhile: the delete reaches no row, the clerk reads
    // so, and the sections are read again; the section never seems deleted by him.
    void deletingASectionAnotherClerkRemoved()
    {
        // Section 7 exists when the window reads the sections and is removed before the delete,
        // behind the window's back.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.sube (dersno, yil, subeno, maxkisi, birsube)"
            " VALUES ('0308104', 2023, 7, 30, 0)")));
        ui::ScriptedDialogsScope dialogs;
        Pencere p;
        p.ac(2023);
        QVERIFY(p.ders(QStringLiteral("0308104"), 2023));
        data::DataSet *sb = p.w.Sb.get();
        QVERIFY(sb->locate(QStringLiteral("SUBENO"), 7));
        // Counted while section 7 is still listed, so before - 1 shows the sections were read
        // again without it.
        const int before = sb->recordCount();
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.sube WHERE dersno = '0308104' AND yil = 2023 AND subeno = 7")));
        dialogs->answers = { true };
        p.button("LMDDBSpeedButton13")->click();
        // rowGoneText is the data layer's own message for a change that reached no row.
        QCOMPARE(dialogs->lastText(), data::rowGoneText());
        QCOMPARE(sb->recordCount(), before - 1);
        QVERIFY(!sb->locate(QStringLiteral("SUBENO"), 7));
        // After the re-read, the list must match the table exactly.
        QCOMPARE(sb->recordCount(),
                 TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.sube WHERE "
                                               "dersno = '0308104' AND yil = 2023")).toInt());
    }

    // A section value typed and then left by choosing another course (or department, or by
    // re-reading the list) is stored first, as leaving the row stores it.
    void sectionStoredWhenTheCourseChanges_data()
    {
        QTest::addColumn<bool>("enter"); // the cell's editor closed with Enter first
        QTest::addColumn<int>("move");
        QTest::addColumn<QString>("after"); // the course current afterwards
        // move selects the branch of the switch in the test. after[move] is the course current
        // afterwards; it is empty for the department move, whose new courses are not checked.
        const char *moves[] = { "click on another course", "\"Sonraki Kayıt\"",
                                "\"Yenile\" for another year", "click on another department" };
        const char *after[] = { "0308102/2023", "0308190/2023", "0308101/2022", "" };
        // Eight rows: each of the four moves, once with the editor still open and once after Enter
        // has closed it.
        for (bool enter : { false, true }) {
            for (int move = 0; move < 4; ++move)
                QTest::addRow("%s, %s", enter ? "after Enter" : "editor open", moves[move])
                    << enter << move << QString::fromLatin1(after[move]);
        }
    }

    void sectionStoredWhenTheCourseChanges()
    {
        QFETCH(bool, enter);
        QFETCH(int, move);
        QFETCH(QString, after);
        // VIZESAYISI of section 1 of 0308101/2023 is set to 2 before the case and again after it,
        // so every row starts from the same stored value.
        const QString stored = QStringLiteral(
            "SELECT vizesayisi FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1");
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.sube SET vizesayisi = 2 WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1")));
        ui::ScriptedDialogsScope dialogs;
        Pencere p;
        p.ac(2023);
        // Key clicks and focus checks need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(&p.w));
        QVERIFY(p.ders(QStringLiteral("0308101"), 2023));
        // Types 3 into the cell; the stored value must stay 2 until the row is left.
        QVERIFY(p.subeHucresi(0, "VIZESAYISI", QStringLiteral("3")));
        if (enter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents(); // the editor closes once the key is handled
            auto *sections = p.get<QTableView>("tsDBGrid3");
            QVERIFY(!sections->indexWidget(sections->currentIndex()));
            QCOMPARE(p.w.Sb->state(), data::DataSet::Edit);
        }
        // Typing alone stores nothing; only the move below may write the value.
        QCOMPARE(TestDb::scalar(stored).toInt(), 2);
        switch (move) {
        case 0:
            QVERIFY(clickRow(p.get<QTableView>("tsDBGrid2"), p.dersSatiri(QStringLiteral("0308102"), 2023)));
            break;
        case 1:
            QTest::mouseClick(p.button("LMDDBSpeedButton5"), Qt::LeftButton);
            break;
        case 2:
            // Another year followed by a refresh leaves 0308101/2023 by reading the list again.
            p.w.findChild<QSpinBox *>("YLL")->setValue(2022);
            QTest::mouseClick(p.button("LMDDBSpeedButton9"), Qt::LeftButton);
            break;
        case 3:
            // Row 0 of the department grid is department 101, checked so the case really left 108.
            QVERIFY(clickRow(p.get<QTableView>("tsDBGrid1"), 0));
            QCOMPARE(p.w.Bol->integer(QStringLiteral("BOLUMSIRANO")), 101);
            break;
        }
        // No message at all, so storing the section raised no refusal.
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(TestDb::scalar(stored).toInt(), 3);
        if (!after.isEmpty())
            QCOMPARE(p.w.Ders->text(QStringLiteral("DERSNO")) + QLatin1Char('/') + p.w.Ders->text(QStringLiteral("YIL")),
                     after);
        // Either state is accepted; what matters is that the section left edit.
        QVERIFY(p.w.Sb->state() == data::DataSet::Browse || p.w.Sb->state() == data::DataSet::Inactive);
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.sube SET vizesayisi = 2 WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1")));
    }

    // A section the database refuses keeps the course where it was and the section in edit,
    // and the clerk reads why; given up, the click on the other course goes through.
    void refusedSectionKeepsTheCourse()
    {
        ui::ScriptedDialogsScope dialogs;
        Pencere p;
        p.ac(2023);
        QVERIFY(QTest::qWaitForWindowActive(&p.w));
        QVERIFY(p.ders(QStringLiteral("0308101"), 2023));
        auto *courses = p.get<QTableView>("tsDBGrid2");
        // Remembered so the refused click can be shown to leave course and grid on this row.
        const int row = p.w.Ders->currentRow();
        // Row 1 holds section 2. Typing 1 gives it section 1's number, which the database refuses
        // once the row is stored.
        QVERIFY(p.subeHucresi(1, "SUBENO", QStringLiteral("1"))); // section 1 exists
        const int other = p.dersSatiri(QStringLiteral("0308102"), 2023);
        // The click on another course tries to store the section first, and the refusal must keep
        // the course where it was.
        QVERIFY(clickRow(courses, other));
        QCOMPARE(dialogs->texts(), QStringList({ QStringLiteral("Bu bilgilerle bir kayıt zaten var.") }));
        // Pending events run before the grid's current row is compared, so a move back queued by
        // the window has already happened.
        QCoreApplication::processEvents();
        QCOMPARE(p.w.Ders->currentRow(), row);
        QCOMPARE(courses->currentIndex().row(), row);
        QCOMPARE(p.w.Sb->state(), data::DataSet::Edit);
        QCOMPARE(p.w.Sb->integer(QStringLiteral("SUBENO")), 1);
        // A required value emptied: refused before anything is sent, by "Sonraki Kayıt" too.
        p.w.Sb->setField(QStringLiteral("MAXKISI"), QVariant());
        // "Sonraki Kayıt" goes through the same check as a click on another course.
        QTest::mouseClick(p.button("LMDDBSpeedButton5"), Qt::LeftButton);
        QCOMPARE(dialogs->lastText(), QStringLiteral("'MAXKISI' alanı boş bırakılamaz."));
        QCOMPARE(p.w.Ders->currentRow(), row);
        QCOMPARE(p.w.Sb->state(), data::DataSet::Edit);
        // The stored sections are unchanged, section 1 with 60 and section 2 with 0, so neither
        // refused value was written.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT string_agg(subeno || ':' || maxkisi, ',' ORDER BY subeno) "
                                               "FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2023"))
                     .toString(),
                 QStringLiteral("1:60,2:0"));
        p.button("LMDDBSpeedButton12")->click(); // "Değişiklikten VAZGEÇ"
        // With the change given up nothing stands in the way, and the click moves to 0308102.
        QVERIFY(clickRow(courses, other));
        QCOMPARE(p.w.Ders->text(QStringLiteral("DERSNO")), QStringLiteral("0308102"));
    }

    void toolWindowAndHover()
    {
        Pencere p;
        p.ac(2022);
        // 2022 is not the open year, so only one field of the tool window is open below.
        QVERIFY(p.ders(QStringLiteral("0308101"), 2022));
        QWidget *dt = p.w.Dt();
        // SpeedButton6 shows the tool window, and a second click hides it.
        p.button("SpeedButton6")->click();
        QVERIFY(dt->isVisible());
        QCOMPARE(dt->windowTitle(), QStringLiteral("Ders Tanımı"));
        // Kept above the course window by the window manager: a tool window transient for it.
        QCOMPARE(dt->windowType(), Qt::Tool);
        QVERIFY(dt->windowHandle());
        QCOMPARE(dt->windowHandle()->transientParent(), p.w.windowHandle());
        // In the dialog's order these are Adı, Name, term, course number and credits; for 2022
        // only Name, LMDDBEdit5, is enabled.
        QCOMPARE(enabled({ dt->findChild<QWidget *>("LMDDBEdit4"), dt->findChild<QWidget *>("LMDDBEdit5"),
                           dt->findChild<QWidget *>("LMDDBSpinEdit1"),
                           dt->findChild<QWidget *>("LMDDBEdit2"),
                           dt->findChild<QWidget *>("LMDDBEdit3") }),
                 (QList<bool> { false, true, false, false, false }));
        p.button("SpeedButton6")->click();
        QVERIFY(dt->isHidden());

        // The caption under the button under the mouse turns red, the others black.
        auto *label6 = p.w.findChild<QLabel *>("Label6");
        auto *label8 = p.w.findChild<QLabel *>("Label8");
        // The Enter event is sent straight to the button, so no real mouse movement is needed.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(p.button("SpeedButton8"), &enter);
        QVERIFY(HoverLabels::isRed(label8));
        QVERIFY(!HoverLabels::isRed(label6));
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // A move over Panel1 clears the red of every caption.
        QCoreApplication::sendEvent(p.w.findChild<QWidget *>("Panel1"), &move);
        QVERIFY(!HoverLabels::isRed(label8));
        // SpeedButton3 has no caption label.
        QCoreApplication::sendEvent(p.button("SpeedButton3"), &enter);
        // Entering a button without a caption leaves both captions black.
        QVERIFY(!HoverLabels::isRed(label6) && !HoverLabels::isRed(label8));

        // Hints go to the status bar.
        QStatusTipEvent tip(QStringLiteral("Yenile"));
        // A status tip sent to the window shows in its status bar, and the refresh button carries
        // that same text as its tip.
        QCoreApplication::sendEvent(&p.w, &tip);
        QCOMPARE(p.w.statusBar()->currentMessage(), QStringLiteral("Yenile"));
        QCOMPARE(p.button("LMDDBSpeedButton9")->statusTip(), QStringLiteral("Yenile"));

        // The tool window goes with the course window and stays hidden at the next showing.
        p.button("SpeedButton6")->click();
        QVERIFY(dt->isVisible());
        // "Çıkış" hides the course window and the tool window with it. Showing the course window
        // again does not bring the tool window back.
        p.button("SpeedButton2")->click(); // "Çıkış"
        QVERIFY(p.w.isHidden());
        QVERIFY(dt->isHidden());
        p.w.show();
        QVERIFY(dt->isHidden());
    }

    void committeesAndClearButtons()
    {
        Pencere p;
        p.ac(2023);
        // A new committee takes its number from the sequence and is offered at once.
        whenShown(&p.k, [&] {
            // New, name, store and close are clicked in the committee window while
            // SpeedButton1Click below waits for it to close.
            p.k.findChild<QToolButton *>("LMDDBSpeedButton1")->click();
            p.w.Kom->setField(QStringLiteral("KOMITEADI"), QStringLiteral("Elektronik Komitesi"));
            p.k.findChild<QToolButton *>("LMDDBSpeedButton3")->click();
            p.k.findChild<QToolButton *>("SpeedButton2")->click();
        });
        // Opens the committee window modally; the script above runs inside it and closes it.
        p.w.SpeedButton1Click();
        const int no = TestDb::scalar(QStringLiteral(
            "SELECT komiteno FROM belvokogr.tkomite WHERE komiteadi = 'Elektronik Komitesi'")).toInt();
        // After the addition the list holds 2 committees, and the new one is offered at once in
        // the tool window's committee picker.
        QCOMPARE(no, 82);
        QCOMPARE(p.w.Kom->recordCount(), 2);
        QVERIFY(p.w.Dt()->findChild<QComboBox *>("RxDBLookupCombo3")->findText(
                    QStringLiteral("Elektronik Komitesi")) >= 0);
        // Sub-courses follow the chosen committee.
        QVERIFY(git(p.w.Kom.get(), QStringLiteral("KOMITENO"), 81));
        // Committee 81 has 2 sub-courses, and the new one has none.
        QCOMPARE(p.w.KomDet->recordCount(), 2);
        QVERIFY(git(p.w.Kom.get(), QStringLiteral("KOMITENO"), no));
        QCOMPARE(p.w.KomDet->recordCount(), 0);

        // The small buttons empty the course's committee and pool.
        QVERIFY(p.ders(QStringLiteral("0308106"), 2023));
        // SpeedButton5 empties the current course's HAVUZNO. cancel drops the change, so the
        // fixture keeps its pool.
        p.w.SpeedButton5Click();
        QVERIFY(p.w.Ders->isNull(QStringLiteral("HAVUZNO")));
        p.w.Ders->cancel();
        QVERIFY(p.ders(QStringLiteral("0308190"), 2023));
        // SpeedButton4 does the same for KOMITENO, again cancelled afterwards.
        p.w.SpeedButton4Click();
        QVERIFY(p.w.Ders->isNull(QStringLiteral("KOMITENO")));
        p.w.Ders->cancel();
        // The new committee is deleted so later cases see the fixture's committees only.
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.tkomite WHERE komiteno = %1").arg(no)));
    }

    void instructorsAreReadFiftyAtATime()
    {
        // Adds staff P001 to P120, 120 rows, so the list takes more than two portions of 50.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO perbelvok.personel (sicil, ad, soyad, unvanno, akademik_idari) "
            "SELECT 'P' || lpad(i::text, 3, '0'), 'Ad' || i, 'SOYAD' || i, 1 + i % 4, 1 "
            "FROM generate_series(1, 120) i")));
        Pencere p;
        p.ac(2023);
        // Only the first portion of 50 rows is read when the window opens.
        QCOMPARE(p.w.Per->portionsRead(), 1);
        QCOMPARE(p.w.Per->rowCount(), 50);
        // A section whose instructor is further down the list reads on until he is found.
        QVERIFY(p.ders(QStringLiteral("0308101"), 2023));
        // P110 is not among the first 50 rows, so the picker reads on; three portions, up to 150
        // rows, reach it.
        p.w.Sb->setField(QStringLiteral("SICILNO"), QStringLiteral("P110"));
        QCOMPARE(p.get<QComboBox>("RxDBLookupCombo1")->currentText(),
                 QStringLiteral("Dr. Öğr. Üyesi Ad110 SOYAD110"));
        QCOMPARE(p.w.Per->portionsRead(), 3);
        // Cancelled so the section keeps its instructor; the added staff rows are removed after
        // that.
        p.w.Sb->cancel();
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM perbelvok.personel WHERE sicil LIKE 'P%'")));
    }

    // The picker shows the name of the current section's instructor and nothing where the
    // section has none or one the list does not hold, also when the list is read again under
    // a section without one; a choice is the section's instructor.
    void instructorPickerShowsTheSectionsValue()
    {
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO perbelvok.personel (sicil, ad, soyad, unvanno, akademik_idari) "
            "SELECT 'P' || lpad(i::text, 3, '0'), 'Ad' || i, 'SOYAD' || i, 1 + i % 4, 1 "
            "FROM generate_series(1, 120) i")));
        Pencere p;
        p.ac(2023);
        auto *picker = p.get<QComboBox>("RxDBLookupCombo1");
        QVERIFY(p.ders(QStringLiteral("0308101"), 2023));
        QCOMPARE(p.w.Sb->recordCount(), 2);
        // The expected name is taken from the list itself, so the check does not depend on how
        // names are formatted.
        const QString name201 = p.w.Per->display(p.w.Per->findKey(QStringLiteral("201")));
        QVERIFY(!name201.isEmpty());
        QCOMPARE(picker->currentText(), name201);
        // Section 2 has no instructor.
        QVERIFY(p.w.Sb->setCurrentRow(1));
        QVERIFY(p.w.Sb->field(QStringLiteral("SICILNO")).isNull());
        QCOMPARE(picker->currentIndex(), -1);
        QCOMPARE(picker->currentText(), QString());
        // The list read again: its first portion arrives in an empty box.
        p.w.Per->close();
        // Reopened while section 2, which has no instructor, is current, so the empty selection
        // must survive a re-read.
        QVERIFY(p.w.Per->open());
        QCOMPARE(p.w.Per->portionsRead(), 1);
        QCOMPARE(picker->currentIndex(), -1);
        QCOMPARE(picker->currentText(), QString());
        // Back on section 1, then an instructor beyond every portion.
        QVERIFY(p.w.Sb->setCurrentRow(0));
        // Back on section 1, the picker finds 201 again.
        QCOMPARE(picker->currentText(), name201);
        // Z999 is in no portion, so the picker reads the whole list, three portions, and still
        // shows nothing.
        QVERIFY(p.w.Sb->setField(QStringLiteral("SICILNO"), QStringLiteral("Z999")));
        QCOMPARE(picker->currentIndex(), -1);
        QCOMPARE(picker->currentText(), QString());
        QCOMPARE(p.w.Per->portionsRead(), 3);
        // cancel restores staff number 201, and the picker follows it.
        p.w.Sb->cancel();
        QCOMPARE(picker->currentText(), name201);
        // A choice on section 2 is stored as its staff number.
        QVERIFY(p.w.Sb->setCurrentRow(1));
        picker->setFocus();
        // Down from no selection picks the first entry, and the choice is written into the section
        // at once.
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(picker->currentIndex(), 0);
        const QString chosen = p.w.Per->key(0).toString();
        // Compared trimmed, so padding of the stored staff number does not matter.
        QCOMPARE(p.w.Sb->field(QStringLiteral("SICILNO")).toString().trimmed(), chosen);
        QVERIFY2(p.w.Sb->post(), qPrintable(p.w.Sb->lastErrorText()));
        QCOMPARE(TestDb::scalar(QStringLiteral(
                     "SELECT sicilno FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2023 "
                     "AND subeno = 2")).toString().trimmed(),
                 chosen);
        QCOMPARE(picker->currentText(), p.w.Per->display(0));
        // Section 2 is set back to no instructor, as the fixture has it.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.sube SET sicilno = NULL WHERE dersno = '0308101' AND yil = 2023 "
            "AND subeno = 2")));
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM perbelvok.personel WHERE sicil LIKE 'P%'")));
    }

    // A wheel notch over a section's open "Vize Katkısı" cell scrolls the grid and leaves the
    // value; Down posts the cell and moves to the next section, and both keep what they held.
    void wheelOverASectionCell()
    {
        ui::ScriptedDialogsScope dialogs;
        Pencere p;
        p.ac(2023);
        QVERIFY(QTest::qWaitForWindowActive(&p.w));
        QVERIFY(p.ders(QStringLiteral("0308101"), 2023));
        data::DataSet *sb = p.w.Sb.get();
        QCOMPARE(sb->recordCount(), 2);
        // Reads VIZEKATKISI of every section of 0308101/2023, joined by '/', before and after, to
        // show that nothing stored changed.
        const auto stored = [] {
            return TestDb::scalar(QStringLiteral(
                "SELECT string_agg(vizekatkisi::text, '/' ORDER BY subeno) FROM belvokogr.sube "
                "WHERE dersno = '0308101' AND yil = 2023")).toString();
        };
        const QString before = stored();
        auto *grid = p.get<QTableView>("tsDBGrid3");
        QCOMPARE(grid->model(), sb);
        const QModelIndex cell = sb->index(0, sb->fieldIndex(QStringLiteral("VIZEKATKISI")));
        // The edit-role value before editing, compared with the model after the keys.
        const QVariant shown = cell.data(Qt::EditRole);
        grid->setFocus();
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget *editor = grid->indexWidget(cell);
        QVERIFY(editor);
        // Waits, since the editor may take focus only once pending events have run.
        QTRY_VERIFY(editor->hasFocus());
        // One wheel notch down over the open editor; the value must not change.
        testsupport::wheelOver(editor, -1);
        // Up on the first row must stay on row 0.
        QTest::keyClick(editor, Qt::Key_Up);
        QCOMPARE(grid->currentIndex().row(), 0);
        // Down closes the editor and makes the second section current.
        QTest::keyClick(editor, Qt::Key_Down);
        QCOMPARE(grid->currentIndex().row(), 1);
        QVERIFY(!grid->indexWidget(cell));
        QCOMPARE(sb->value(0, sb->fieldIndex(QStringLiteral("VIZEKATKISI"))), shown);
        // Storing afterwards must raise no message and leave the table as it was.
        p.button("LMDDBSpeedButton11")->click();
        QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(stored(), before);
    }

    // The instructor picker drops down eight rows high and scrolls for the rest.
    void instructorListIsEightRowsHigh()
    {
        // 30 staff rows make sure the picker holds more entries than the eight it shows.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO perbelvok.personel (sicil, ad, soyad, unvanno, akademik_idari) "
            "SELECT 'P' || lpad(i::text, 3, '0'), 'Ad' || i, 'SOYAD' || i, 1 + i % 4, 1 "
            "FROM generate_series(1, 30) i")));
        Pencere p;
        p.ac(2023);
        QVERIFY(QTest::qWaitForWindowActive(&p.w));
        auto *picker = p.get<QComboBox>("RxDBLookupCombo1");
        QVERIFY(picker->count() > 8);
        picker->showPopup();
        QAbstractItemView *list = picker->view();
        QTRY_VERIFY(list->isVisible());
        const int row = list->sizeHintForRow(0);
        const int shown = list->viewport()->height();
        picker->hidePopup();
        // The visible height must hold exactly eight rows: at least 8 and fewer than 9 row
        // heights, e.g. with 20 px rows, 160 to 179 px.
        QVERIFY2(shown >= 8 * row && shown < 9 * row,
                 qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(shown).arg(row)));
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM perbelvok.personel WHERE sicil LIKE 'P%'")));
    }

    void builtInCourseList()
    {
        Pencere p;
        p.ac(2023);
        // SpeedButton7 builds the built-in course list, and the handler catches its preview
        // instead of showing it.
        p.button("SpeedButton7")->click();
        QCOMPARE(m_previews.size(), 1);
        const report::PageModel &m = m_previews.at(0);
        QCOMPARE(m.pages.size(), 1);
        const report::Page &page = m.pages.at(0);
        QCOMPARE(page.find(QStringLiteral("ppLabel1"))->text, QStringLiteral("BELVOK ÜNİVERSİTESİ "));
        QCOMPARE(page.find(QStringLiteral("ppDBText1"))->text, QStringLiteral("Mühendislik Fakültesi"));
        QCOMPARE(page.find(QStringLiteral("ppDBText2"))->text,
                 QStringLiteral("Elektrik-Elektronik Mühendisliği"));
        // One ppDBText4 per course of 2023, 12 in all.
        QCOMPARE(page.findAll(QStringLiteral("ppDBText4")).size(), 12);
        // One group per term, in two newspaper columns.
        QStringList terms;
        for (const report::PageItem *i : page.findAll(QStringLiteral("ppDBText3")))
            terms << i->text;
        QCOMPARE(terms, (QStringList { "1", "2", "3", "4", "5", "6", "7", "8" }));
        // report::fitProblems must report nothing for the page.
        QVERIFY(report::fitProblems(m).isEmpty());
    }

    void courseListFitsForTheLongestValues()
    {
        report::Report r;
        QString error;
        QVERIFY2(report::loadBuiltInLayout(r, QStringLiteral("dersliste.xml"), &error), qPrintable(error));
        // Ten fields fed straight to the layout, one row per course, with no database involved.
        auto dersler = std::make_shared<report::MemoryPipeline>(
            QStringList { "DERSNO", "YIL", "ADI", "MUFTIP", "TEORIK", "PRATIK", "ECTS",
                          "DERSTIPI", "DURUMU", "DONEM" });
        const QString uzunAd = QStringLiteral("ÖĞRETİM TEKNOLOJİLERİ VE MATERYAL GELİŞTİRME ŞÜĞİÇ");
        QCOMPARE(uzunAd.size(), 50);
        // term is 1 + i / 12, so terms 1 to 7 get 12 courses each and term 8 the last 6 (i = 84 to
        // 89); every name is 50 characters long.
        for (int i = 0; i < 90; ++i)
            dersler->addRow({ QStringLiteral("0308%1").arg(100 + i), 2023, uzunAd, 3, 12.5, 12.5,
                              30.5, 25, 1, 1 + i / 12 });
        auto bolum = std::make_shared<report::MemoryPipeline>(QStringList { "FAKADI", "BOLUMADI" });
        // Long faculty and department names in capitals with Turkish letters, for the heading
        // boxes.
        bolum->addRow({ QStringLiteral("MÜHENDİSLİK VE DOĞA BİLİMLERİ FAKÜLTESİ ŞĞÜİÖÇ ŞĞÜİÖÇ Ş"),
                        QStringLiteral("BİLGİSAYAR MÜHENDİSLİĞİ (İNGİLİZCE) ŞĞÜİÖÇ ŞĞÜİÖÇ ŞĞÜİÖÇ ŞĞÜİÖ") });
        r.setPipeline(QStringLiteral("ppDBPipeline1"), dersler);
        r.setPipeline(QStringLiteral("ppDBPipeline2"), bolum);
        const report::PageModel m = report::layout(r);
        // 90 such rows cannot fit on one page.
        QVERIFY(m.pages.size() > 1);
        // The second newspaper column starts at 105 mm; a term's group is kept together.
        QList<double> lefts;
        for (const report::PageItem *i : m.pages.at(0).findAll(QStringLiteral("ppDBText3")))
            lefts << i->rect.left();
        // The two left edges are compared exactly: 6.35 mm for the first newspaper column and 105
        // mm for the second.
        QVERIFY(lefts.contains(6.35) && lefts.contains(105.0));
        const QStringList problems = report::fitProblems(m);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void designerOpensTheTemplate()
    {
        ui::ScriptedDialogsScope dialogs;
        Pencere p;
        p.ac(2023);
        // The template is read from DersListe.Rtm in the current directory, which is the test's
        // temporary directory.
        QFile::remove(QStringLiteral("DersListe.Rtm"));
        p.button("SpeedButton3")->click();
        // Without the file, exactly one error message is shown and the designer stays closed.
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.at(0).kind, QStringLiteral("error"));
        QVERIFY(!p.w.Rep01->isVisible());
        QVERIFY(!p.w.designerOpened());

        QFile f(QStringLiteral("DersListe.Rtm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The built-in layout is written as the template file, so the designer opens on it.
        f.write(report::builtInLayout(QStringLiteral("dersliste.xml")));
        f.close();
        p.button("SpeedButton3")->click();
        QVERIFY(p.w.Rep01->isVisible());
        QCOMPARE(p.w.Rep01->windowTitle(), QStringLiteral("ReportBuilder"));
        // What the designer holds is what prints.
        p.w.Rep01->report().item(QStringLiteral("ppLabel2"))->text = QStringLiteral("DERSLER");
        p.w.Rep01->hide();
        p.button("SpeedButton7")->click();
        QCOMPARE(m_previews.last().pages.at(0).find(QStringLiteral("ppLabel2"))->text,
                 QStringLiteral("DERSLER"));
        // Removed so that no later case or run finds the template.
        QFile::remove(QStringLiteral("DersListe.Rtm"));
    }
};

// Built as a GUI application, since the cases show windows, send input and wait for active
// windows.
QTEST_MAIN(tst_DersTanim)
#include "tst_derstanim.moc"
