/*
 * Tests the exam-date window (TForm4), the fee window (TForm5) and the exam timetable report
 * printed from TForm4. Sinav opens TForm4 in a given SinavModu for a given user, and list() fills
 * its section data set Sb for department 108. The date-cell tests type into the grid's
 * DateCellEditor and leave it by Enter, a click, the arrow keys or Tab. They then compare Sb with
 * belvokogr.sube, and the tests that write a date put the old value back, most of them through a
 * qScopeGuard. initTestCase installs a preview handler that collects report pages instead of
 * showing them, and it writes the report template into a temporary working directory. Harc opens
 * TForm5, and search() walks the students from a given one with SpeedButton9.
 */
#include "../ZirudTestSupport.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "FitCheck.h"
#include "Grids.h"
#include "Navigator.h"
#include "Output.h"
#include "Pipeline.h"
#include "SecClient.h"
#include "Template.h"
#include "Unit4.h"
#include "Unit5.h"
#include "ZirudRules.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zirud;
using namespace zirudtest;
using testsupport::TestDb;

namespace {

struct Sinav
{
    Oturum o;
    TForm4 f;
    // SinavModu is set before setSession and show. The mode tests show mode 0 editing the exam
    // dates and mode 1 showing announced dates read-only.
    explicit Sinav(int mod, const QString &user = QStringLiteral("tyonetici")) : o(user)
    {
        f.Sc->setSecurity(&o.sec);
        f.SinavModu = mod;
        f.setSession(o.session());
        f.show();
    }
    template<typename T> T *get(const char *name) { return f.findChild<T *>(QLatin1String(name)); }
    // Ticking neither box lists the same as ticking both (see listingByTerm_data). yil defaults to
    // 2023, the year of the sube rows the tests check.
    void list(bool bahar, bool guz, int yil = 2023)
    {
        QVERIFY(git(f.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108));
        get<QSpinBox>("YL")->setValue(yil);
        get<QCheckBox>("Bahar")->setChecked(bahar);
        get<QCheckBox>("Guz")->setChecked(guz);
        get<QToolButton>("SpeedButton1")->click();
    }
    // Renders each record as DERSNO/SUBENO in Sb's order; for example, "0308101/2" is section 2 of
    // 0308101.
    QStringList sections()
    {
        QStringList out;
        for (int r = 0; r < f.Sb->recordCount(); ++r)
            out << f.Sb->value(r, QStringLiteral("DERSNO")).toString() + QLatin1Char('/')
                    + f.Sb->value(r, QStringLiteral("SUBENO")).toString();
        return out;
    }
};

// Opens the fee window already moved to department 108, before any student is chosen.
struct Harc
{
    Oturum o;
    TForm5 f;
    Harc()
    {
        f.Sc->setSecurity(&o.sec);
        f.setSession(o.session());
        f.show();
        git(f.Bol.get(), QStringLiteral("BOLUMSIRANO"), 108);
    }
    // Moves to the start student, sets Ad and the YL text, clicks SpeedButton9 and returns the
    // student number the list ends on. An empty YL stops the walk at the start.
    QString search(const QString &from, int ad, const QString &yl)
    {
        git(f.Ogr.get(), QStringLiteral("OGRNO"), from);
        f.findChild<QSpinBox *>("Ad")->setValue(ad);
        f.findChild<QLineEdit *>("YL")->setText(yl);
        f.findChild<QToolButton *>("SpeedButton9")->click();
        return f.Ogr->text(QStringLiteral("OGRNO"));
    }
};

// Truncates and rewrites sinavcizelgesi.rtm in the current directory. The QFile closes as it goes
// out of scope, so the bytes are on disk before the print button reads them.
void writeTemplate(const QByteArray &xml)
{
    QFile f(QStringLiteral("sinavcizelgesi.rtm"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(xml);
}

} // namespace

class tst_Sinavharc : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the pages caught by the preview handler; init() empties it before each test, so a
    // count of 1 means this test printed once.
    QVector<report::PageModel> m_previews;

private slots:
    // Test mode keeps QStandardPaths out of the user's real locations. The working directory moves
    // into m_dir, so the template written below and its later rewrites stay there. Each preview is
    // appended to m_previews instead of opening a window.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dir.path());
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY(showDepartment108());
        report::setPreviewHandler(
            [this](const report::PageModel &m, QWidget *) { m_previews.append(m); });
        writeTemplate(report::builtInLayout(QStringLiteral("sinavcizelgesi.xml")));
    }

    void init() { m_previews.clear(); }

    // Spring keeps 0308102, 0308104 and 0308106; autumn keeps both sections of 0308101 plus
    // 0308103 and 0308105. Ticking neither box lists all seven, as both do.
    void listingByTerm_data()
    {
        QTest::addColumn<bool>("bahar");
        QTest::addColumn<bool>("guz");
        QTest::addColumn<QStringList>("sections");
        const QStringList all = { "0308101/1", "0308101/2", "0308102/1", "0308103/1", "0308104/1",
                                  "0308105/1", "0308106/1" };
        QTest::newRow("both") << true << true << all;
        QTest::newRow("neither: as both") << false << false << all;
        QTest::newRow("spring") << true << false
                                << QStringList { "0308102/1", "0308104/1", "0308106/1" };
        QTest::newRow("autumn") << false << true
                                << QStringList { "0308101/1", "0308101/2", "0308103/1", "0308105/1" };
    }

    void listingByTerm()
    {
        QFETCH(bool, bahar);
        QFETCH(bool, guz);
        QFETCH(QStringList, sections);
        ui::ScriptedDialogsScope dialogs;
        // Each row opens a fresh mode-0 window and checks the default year from sinavYili and the
        // empty but headed grid. It then lists the sections and compares them in order, with no
        // message shown.
        Sinav s(0);
        QCOMPARE(s.f.windowTitle(), QStringLiteral("Sınav Başlama Tarih ve Saat Girişi"));
        QCOMPARE(s.get<QSpinBox>("YL")->value(), sinavYili(QDate::currentDate()));
        // Empty until the first listing, with its headings from the start.
        QVERIFY(s.f.Sb->isActive() && s.f.Sb->isEmpty());
        QCOMPARE(headings(s.get<QTableView>("Gr")),
                 (QStringList { "Ders NO", "Ders ADI", "Şb", "VzK", "VzS", "Vize 1", "Vize 2",
                                "Final", "Bütünleme", "Adı SOYADI" }));
        s.list(bahar, guz);
        QCOMPARE(s.sections(), sections);
        QVERIFY(dialogs->shown.isEmpty());
    }

    void modeZeroEditsTheExamDates()
    {
        ui::ScriptedDialogsScope dialogs;
        Sinav s(0);
        s.list(true, true);
        auto *gr = s.get<QTableView>("Gr");
        QCOMPARE(headings(gr), (QStringList { "Ders NO", "Ders ADI", "Şb", "VzK", "VzS", "Vize 1",
                                              "Vize 2", "Final", "Bütünleme", "Adı SOYADI" }));
        // The instructor is outer-joined: a section without one shows an empty name.
        QCOMPARE(s.f.Sb->value(0, QStringLiteral("ADS")).toString(),
                 QStringLiteral("Prof. Dr. Ahmet AKSOY"));
        QVERIFY(s.f.Sb->value(1, QStringLiteral("ADS")).isNull());
        // The grid's delegate decides both the cell text and which cells get an editor.
        auto *cells = qobject_cast<CellDelegate *>(gr->itemDelegate());
        const QModelIndex v1 = s.f.Sb->index(0, s.f.Sb->fieldIndex(QStringLiteral("V1TARIH")));
        // Mode 0 shows V1TARIH as dd.MM.yyyy HH:mm.
        QCOMPARE(cells->cellText(v1), QStringLiteral("07.11.2022 10:00"));
        QVERIFY(gr->editTriggers() != QAbstractItemView::NoEditTriggers);
        // Dates take an editor with the calendar; course and instructor columns none.
        QStyleOptionViewItem option;
        // The editor is created directly, not by the grid, so the test deletes it itself.
        QWidget *editor = cells->createEditor(gr->viewport(), option, v1);
        QVERIFY(qobject_cast<DateCellEditor *>(editor));
        delete editor;
        QVERIFY(!cells->createEditor(
            gr->viewport(), option, s.f.Sb->index(0, s.f.Sb->fieldIndex(QStringLiteral("ADS")))));
        CalendarDialog takvim({ QStringLiteral("TARİH"), QStringLiteral("&TAMAM"),
                                QStringLiteral("&VAZGEÇ"), true });
        QCOMPARE(takvim.windowTitle(), QStringLiteral("TARİH"));
        QCOMPARE(takvim.calendar()->maximumDate(), QDate(2099, 12, 31));

        // A date typed is stored by the post button.
        const QDateTime when(QDate(2022, 11, 8), QTime(13, 30));
        // setData changes Sb; B2 posts it, leaving Browse, and the row is reset to 2022-11-07
        // 10:00 for the tests that follow.
        QVERIFY(s.f.Sb->setData(v1, when));
        s.get<QToolButton>("B2")->click();
        QCOMPARE(s.f.Sb->state(), data::DataSet::Browse);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT v1tarih FROM belvokogr.sube WHERE dersno = "
                                               "'0308101' AND yil = 2023 AND subeno = 1")).toDateTime(),
                 when);
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.sube SET v1tarih = '2022-11-07 10:00' "
                                            "WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1")));
    }

    // An exam date typed into its cell as clerks type it: date and time with or without dots,
    // the date alone (midnight), or the cell emptied; Enter ends it, the post button writes it.
    void examDateTypedInTheCell_data()
    {
        QTest::addColumn<QString>("typed"); // "<Del>": the cell emptied
        QTest::addColumn<QDateTime>("stored"); // invalid: NULL
        const QDateTime when(QDate(2022, 11, 8), QTime(13, 30));
        QTest::newRow("dotted, with the time") << "08.11.2022 13:30" << when;
        // Twelve digits with no separators fill day, month, year, hour and minute in turn: 08, 11,
        // 2022, 13, 30.
        QTest::newRow("digits only") << "081120221330" << when;
        // No time is typed, so the date is stored at midnight.
        QTest::newRow("the date alone") << "8.11.2022" << QDateTime(QDate(2022, 11, 8), QTime(0, 0));
        // The time is taken when no further key could change it: "103" may yet be 10:30.
        QTest::newRow("colon-less time") << "14.12.2026 1030" << QDateTime(QDate(2026, 12, 14), QTime(10, 30));
        QTest::newRow("colon-less afternoon") << "08.11.2022 1330" << when;
        QTest::newRow("dotted time") << "08.11.2022 13.30" << when;
        QTest::newRow("one-digit hour with its colon")
            << "08.11.2022 9:05" << QDateTime(QDate(2022, 11, 8), QTime(9, 5));
        // "905" alone could still grow into more digits, so Enter ends it as 9:05.
        QTest::newRow("one-digit hour, taken by Enter")
            << "08.11.2022 905" << QDateTime(QDate(2022, 11, 8), QTime(9, 5));
        QTest::newRow("emptied") << "<Del>" << QDateTime();
    }
    // Opens the editor with edit() and focuses its QDateTimeEdit so the key events land there. It
    // then types, ends with Return, waits until the editor is gone and posts with B2.
    void examDateTypedInTheCell()
    {
        QFETCH(QString, typed);
        QFETCH(QDateTime, stored);
        ui::ScriptedDialogsScope dialogs;
        auto restore = qScopeGuard([] {
            TestDb::exec(QStringLiteral("UPDATE belvokogr.sube SET v1tarih = '2022-11-07 10:00' "
                                        "WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1"));
        });
        Sinav s(0);
        s.list(true, true);
        auto *gr = s.get<QTableView>("Gr");
        const QModelIndex v1 = s.f.Sb->index(0, s.f.Sb->fieldIndex(QStringLiteral("V1TARIH")));
        gr->setCurrentIndex(v1);
        gr->edit(v1);
        auto *cell = gr->viewport()->findChild<DateCellEditor *>();
        QVERIFY(cell);
        QDateTimeEdit *box = cell->edit();
        box->setFocus();
        if (typed == QLatin1String("<Del>"))
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        // The editor can close after the key event has been handled, so the check polls for up to
        // 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!gr->viewport()->findChild<DateCellEditor *>(), 30000);
        s.get<QToolButton>("B2")->click();
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'|')));
        QCOMPARE(s.f.Sb->state(), data::DataSet::Browse);
        const QVariant inDb = TestDb::scalar(QStringLiteral(
            "SELECT v1tarih FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1"));
        // A NULL in the table must match an invalid expected value, and any valid value must match
        // exactly.
        QCOMPARE(inDb.isNull(), !stored.isValid());
        if (stored.isValid())
            QCOMPARE(inDb.toDateTime(), stored);
    }

    // The post button and "Çıkış" take no focus: "Kaydet" clicked with the cell's editor still
    // open writes what the cell shows (or refuses a text that is no date, writing nothing);
    // "Çıkış" only hides the window.
    void examDatePostedWithTheEditorOpen_data()
    {
        QTest::addColumn<QString>("typed"); // "<Del>": the cell emptied
        QTest::addColumn<QVariant>("stored"); // NULL: emptied; invalid: unchanged
        QTest::addColumn<QString>("message");
        QTest::newRow("date and time") << "16.12.2026 11:00"
                                       << QVariant(QDateTime(QDate(2026, 12, 16), QTime(11, 0)))
                                       << QString();
        QTest::newRow("the date alone") << "16.12.2026"
                                        << QVariant(QDateTime(QDate(2026, 12, 16), QTime(0, 0)))
                                        << QString();
        // A QVariant holding a null QDateTime is valid but isNull(), which the test reads as the
        // emptied case.
        QTest::newRow("emptied") << "<Del>" << QVariant(QMetaType(QMetaType::QDateTime)) << QString();
        // A two-digit year is refused with this message, and the table keeps its earlier date.
        QTest::newRow("no date") << "16.12.20" << QVariant()
                                 << "'16.12.20' geçerli bir tarih değildir.";
    }
    void examDatePostedWithTheEditorOpen()
    {
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        const QString cond = QStringLiteral(" WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1");
        const QString where = QStringLiteral(" FROM belvokogr.sube") + cond;
        // The old value is read as text, so the guard can write it back as a literal, or NULL when
        // it was null.
        const QVariant original = TestDb::scalar(QStringLiteral("SELECT v2tarih::text") + where);
        auto restore = qScopeGuard([cond, original] {
            TestDb::exec(QStringLiteral("UPDATE belvokogr.sube SET v2tarih = ")
                         + (original.isNull() ? QStringLiteral("NULL")
                                              : QLatin1Char('\'') + original.toString() + QLatin1Char('\''))
                         + cond);
        });
        // A fixed 2022-12-05 09:00 gives the refused case a known value to compare against.
        QVERIFY(TestDb::exec(QStringLiteral("UPDATE belvokogr.sube SET v2tarih = '2022-12-05 09:00'")
                             + cond));
        Sinav s(0);
        // The window must be active for focus and real mouse clicks to reach it.
        QVERIFY(QTest::qWaitForWindowActive(&s.f));
        s.list(true, true);
        auto *gr = s.get<QTableView>("Gr");
        const QModelIndex v2 = s.f.Sb->index(0, s.f.Sb->fieldIndex(QStringLiteral("V2TARIH")));
        gr->setFocus();
        gr->setCurrentIndex(v2);
        gr->edit(v2);
        auto *cell = gr->viewport()->findChild<DateCellEditor *>();
        QVERIFY(cell);
        QDateTimeEdit *box = cell->edit();
        box->setFocus();
        if (typed == QLatin1String("<Del>"))
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, typed);
        auto *kaydet = s.get<QToolButton>("B2");
        // mouseClick sends real press and release events at the button's centre while the editor
        // is still open.
        QTest::mouseClick(kaydet, Qt::LeftButton, {}, kaydet->rect().center());
        QCOMPARE(dialogs->texts(), message.isEmpty() ? QStringList() : QStringList { message });
        const QVariant inDb = TestDb::scalar(QStringLiteral("SELECT v2tarih") + where);
        if (!stored.isValid()) {
            QCOMPARE(inDb.toDateTime(), QDateTime(QDate(2022, 12, 5), QTime(9, 0)));
        } else {
            QCOMPARE(s.f.Sb->state(), data::DataSet::Browse);
            QCOMPARE(inDb.isNull(), stored.isNull());
            if (!stored.isNull())
                QCOMPARE(inDb.toDateTime(), stored.toDateTime());
            // The cell shows what was stored, its editor closed.
            QVERIFY(!gr->indexWidget(v2));
        }
        auto *cikis = s.get<QToolButton>("SpeedButton2");
        QTest::mouseClick(cikis, Qt::LeftButton, {}, cikis->rect().center());
        QVERIFY(s.f.isHidden());
        // Çıkış leaves the dialog result Accepted and adds no message.
        QCOMPARE(s.f.result(), int(QDialog::Accepted));
        QCOMPARE(dialogs->texts().size(), message.isEmpty() ? 0 : 1);
    }

    // Up and Down in an exam-date cell do what they do in any cell: the date typed is taken,
    // the row posted, and the grid moves to the row above or below; no key steps a day or an
    // hour. A text that is no date is refused: the editor stays open on its row.
    void examDateCellLeftByUpAndDown_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<QDateTime>("stored"); // invalid: unchanged
        QTest::addColumn<QString>("message");
        const QDate d(2026, 11, 22);
        QTest::newRow("date and time, Down") << 0 << "22.11.2026 1000" << int(Qt::Key_Down) << 1
                                             << QDateTime(d, QTime(10, 0)) << QString();
        QTest::newRow("the date alone, Down") << 0 << "22.11.2026" << int(Qt::Key_Down) << 1
                                              << QDateTime(d, QTime(0, 0)) << QString();
        QTest::newRow("one-digit hour, Down") << 0 << "22.11.2026 905" << int(Qt::Key_Down) << 1
                                              << QDateTime(d, QTime(9, 5)) << QString();
        QTest::newRow("date and time, Up") << 1 << "23.11.2026 9:30" << int(Qt::Key_Up) << 0
                                           << QDateTime(QDate(2026, 11, 23), QTime(9, 30)) << QString();
        // Half a date is refused: the row stays 0, and the same editor stays open with focus.
        QTest::newRow("half a date, Down") << 0 << "22.11" << int(Qt::Key_Down) << 0 << QDateTime()
                                           << "'22.11' geçerli bir tarih değildir.";
    }
    void examDateCellLeftByUpAndDown()
    {
        QFETCH(int, from);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(QDateTime, stored);
        QFETCH(QString, message);
        ui::ScriptedDialogsScope dialogs;
        // Row r of the list is section r+1 of 0308101, so starting from row 1 tests section 2.
        const QString cond = QStringLiteral(" WHERE dersno = '0308101' AND yil = 2023 AND subeno = %1").arg(from + 1);
        const QString before = TestDb::scalar(QStringLiteral("SELECT v1tarih::text FROM belvokogr.sube") + cond).toString();
        auto restore = qScopeGuard([cond, before] {
            TestDb::exec(QStringLiteral("UPDATE belvokogr.sube SET v1tarih = '%1'").arg(before) + cond);
        });
        Sinav s(0);
        QVERIFY(QTest::qWaitForWindowActive(&s.f));
        s.list(true, true);
        auto *gr = s.get<QTableView>("Gr");
        const int v1 = s.f.Sb->fieldIndex(QStringLiteral("V1TARIH"));
        gr->setFocus();
        gr->setCurrentIndex(s.f.Sb->index(from, v1));
        // The clerk starts typing in the cell; the keys go where the focus is.
        QTest::keyClicks(gr, typed.left(1));
        auto *cell = gr->viewport()->findChild<DateCellEditor *>();
        QVERIFY(cell);
        QCOMPARE(QApplication::focusWidget(), cell->edit());
        QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(dialogs->texts(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(gr->currentIndex().row(), to);
        QCOMPARE(gr->currentIndex().column(), v1);
        // inDb is read before the editor's closing is awaited, so the arrow key itself must
        // already have posted the row.
        const QVariant inDb = TestDb::scalar(QStringLiteral("SELECT v1tarih FROM belvokogr.sube") + cond);
        if (stored.isValid()) {
            QTRY_VERIFY_WITH_TIMEOUT(!gr->viewport()->findChild<DateCellEditor *>(), 30000);
            QCOMPARE(s.f.Sb->state(), data::DataSet::Browse);
            QCOMPARE(inDb.toDateTime(), stored);
            // The cell then shows the stored value in the same dd.MM.yyyy HH:mm form.
            QCOMPARE(qobject_cast<CellDelegate *>(gr->itemDelegate())->cellText(s.f.Sb->index(from, v1)),
                     stored.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        } else {
            QCOMPARE(TestDb::scalar(QStringLiteral("SELECT v1tarih::text FROM belvokogr.sube") + cond).toString(),
                     before);
            QCOMPARE(gr->viewport()->findChild<DateCellEditor *>(), cell);
            QCOMPARE(QApplication::focusWidget(), cell->edit());
        }
    }

    // Tab and Shift+Tab leave an exam-date cell for the next or previous one, as from any cell,
    // with the date typed taken; they never move between day, month and year.
    void examDateCellLeftByTab()
    {
        ui::ScriptedDialogsScope dialogs;
        const QString cond = QStringLiteral(" WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1");
        const QVariantList before = {
            TestDb::scalar(QStringLiteral("SELECT v1tarih::text FROM belvokogr.sube") + cond),
            TestDb::scalar(QStringLiteral("SELECT v2tarih::text FROM belvokogr.sube") + cond)
        };
        auto restore = qScopeGuard([cond, before] {
            // NULL is written unquoted and any other value as a quoted literal, so both columns
            // return to exactly what they held.
            const auto value = [](const QVariant &v) {
                return v.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
            };
            TestDb::exec(QStringLiteral("UPDATE belvokogr.sube SET v1tarih = %1, v2tarih = %2")
                             .arg(value(before.at(0)), value(before.at(1)))
                         + cond);
        });
        Sinav s(0);
        QVERIFY(QTest::qWaitForWindowActive(&s.f));
        s.list(true, true);
        auto *gr = s.get<QTableView>("Gr");
        const int v1 = s.f.Sb->fieldIndex(QStringLiteral("V1TARIH"));
        const int v2 = s.f.Sb->fieldIndex(QStringLiteral("V2TARIH"));
        gr->setFocus();
        gr->setCurrentIndex(s.f.Sb->index(0, v1));
        // "2" on the grid opens the editor, and "2.11.2026 1000" completes 22.11.2026 10:00.
        QTest::keyClicks(gr, "2");
        QTest::keyClicks(QApplication::focusWidget(), "2.11.2026 1000");
        // Tab moves to V2TARIH of row 0 and has already put the V1TARIH date into Sb.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(gr->currentIndex(), s.f.Sb->index(0, v2));
        QCOMPARE(s.f.Sb->value(0, QStringLiteral("V1TARIH")).toDateTime(), QDateTime(QDate(2026, 11, 22), QTime(10, 0)));
        // The next cell's editor takes what is typed next.
        QTest::keyClicks(QApplication::focusWidget(), "29.11.2026 14:00");
        // The new cell's editor is found through indexWidget, and it already has focus without a
        // click.
        auto *cell = qobject_cast<DateCellEditor *>(gr->indexWidget(gr->currentIndex()));
        QVERIFY(cell);
        QCOMPARE(QApplication::focusWidget(), cell->edit());
        // Shift+Tab goes back to V1TARIH and keeps both dates in Sb.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(gr->currentIndex(), s.f.Sb->index(0, v1));
        QCOMPARE(s.f.Sb->value(0, QStringLiteral("V2TARIH")).toDateTime(), QDateTime(QDate(2026, 11, 29), QTime(14, 0)));
        QCOMPARE(s.f.Sb->value(0, QStringLiteral("V1TARIH")).toDateTime(), QDateTime(QDate(2026, 11, 22), QTime(10, 0)));
        auto *kaydet = s.get<QToolButton>("B2");
        QTest::mouseClick(kaydet, Qt::LeftButton, {}, kaydet->rect().center());
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'|')));
        QCOMPARE(s.f.Sb->state(), data::DataSet::Browse);
        // One post writes both columns; concat_ws gives each timestamp in the database's text
        // form.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT concat_ws('|', v1tarih, v2tarih) FROM belvokogr.sube") + cond)
                     .toString(),
                 QStringLiteral("2026-11-22 10:00:00|2026-11-29 14:00:00"));
    }

    // "Çıkış" with a date typed but not saved writes nothing.
    void exitPostsNothing()
    {
        ui::ScriptedDialogsScope dialogs;
        const QString where = QStringLiteral(
            " FROM belvokogr.sube WHERE dersno = '0308101' AND yil = 2023 AND subeno = 1");
        // The value is compared as a QVariant, so a NULL date must still be NULL afterwards.
        const QVariant before = TestDb::scalar(QStringLiteral("SELECT v2tarih") + where);
        Sinav s(0);
        QVERIFY(QTest::qWaitForWindowActive(&s.f));
        s.list(true, true);
        auto *gr = s.get<QTableView>("Gr");
        const QModelIndex v2 = s.f.Sb->index(0, s.f.Sb->fieldIndex(QStringLiteral("V2TARIH")));
        gr->setFocus();
        gr->setCurrentIndex(v2);
        gr->edit(v2);
        auto *cell = gr->viewport()->findChild<DateCellEditor *>();
        QVERIFY(cell);
        cell->edit()->setFocus();
        QTest::keyClicks(cell->edit(), "17.12.2026 10:30");
        auto *cikis = s.get<QToolButton>("SpeedButton2");
        // Çıkış hides the window with the editor still open, and the typed 17.12.2026 10:30 never
        // reaches the table.
        QTest::mouseClick(cikis, Qt::LeftButton, {}, cikis->rect().center());
        QVERIFY(s.f.isHidden());
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT v2tarih") + where), before);
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'|')));
    }

    // Mode 1 shows the V1YTARIH column and hides V1TARIH. It has no edit triggers, and even a date
    // cell gets no editor.
    void modeOneShowsTheAnnouncedDatesReadOnly()
    {
        ui::ScriptedDialogsScope dialogs;
        Sinav s(1);
        s.list(true, true);
        auto *gr = s.get<QTableView>("Gr");
        // Columns 5 to 8 carry the same headings as in mode 0, though they show other fields.
        QCOMPARE(headings(gr).mid(5, 4), (QStringList { "Vize 1", "Vize 2", "Final", "Bütünleme" }));
        QCOMPARE(gr->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!s.get<QWidget>("B1")->isHidden()); // right 2 shows the buttons
        auto *cells = qobject_cast<CellDelegate *>(gr->itemDelegate());
        const QModelIndex v1 = s.f.Sb->index(0, s.f.Sb->fieldIndex(QStringLiteral("V1YTARIH")));
        QVERIFY(!gr->isColumnHidden(v1.column()));
        QVERIFY(gr->isColumnHidden(s.f.Sb->fieldIndex(QStringLiteral("V1TARIH"))));
        QCOMPARE(cells->cellText(v1), QStringLiteral("14.11.2022 09:00"));
        QStyleOptionViewItem option;
        QVERIFY(!cells->createEditor(gr->viewport(), option, v1));
    }

    void timetablePrintsTheModesDates_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("first");
        QTest::newRow("exam dates") << 0 << "07.11.2022 10:00";
        QTest::newRow("announced dates") << 1 << "14.11.2022 09:00";
    }

    // SpeedButton7 prints the autumn list. The first date cell carries V1TARIH in mode 0 and
    // V1YTARIH in mode 1, the same values each mode's grid shows.
    void timetablePrintsTheModesDates()
    {
        QFETCH(int, mod);
        QFETCH(QString, first);
        ui::ScriptedDialogsScope dialogs;
        Sinav s(mod);
        s.list(false, true);
        s.get<QToolButton>("SpeedButton7")->click();
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
        QCOMPARE(m_previews.size(), 1);
        // Only the first page is checked, out of the single model the handler caught.
        const report::Page &page = m_previews.at(0).pages.at(0);
        QCOMPARE(page.find(QStringLiteral("ppDBText7"))->text, first);
        QCOMPARE(page.find(QStringLiteral("ppDBText2"))->text,
                 QStringLiteral("Elektrik-Elektronik Mühendisliği"));
        QCOMPARE(page.find(QStringLiteral("ppLabel9"))->text, QStringLiteral("Genel Sn"));
        QCOMPARE(page.find(QStringLiteral("ppLabel12"))->text, QStringLiteral("ONAY"));
        QCOMPARE(page.find(QStringLiteral("ppDBText12"))->text, QStringLiteral("Prof. Dr. Nur AYDIN"));
        QCOMPARE(page.findAll(QStringLiteral("ppDBText4")).size(), 4); // the listed sections
        QCOMPARE(page.findAll(QStringLiteral("ppDBText3")).size(), 3); // terms 1, 3, 5
    }

    // With no .rtm file, printing shows one message. With ppDBText9 renamed in the template, a
    // second message names it. Neither print reaches the preview, and the built-in template is
    // written back for later tests.
    void timetableTemplateRefusals()
    {
        ui::ScriptedDialogsScope dialogs;
        Sinav s(0);
        s.list(true, true);
        QFile::remove(QStringLiteral("sinavcizelgesi.rtm"));
        s.get<QToolButton>("SpeedButton7")->click();
        QCOMPARE(dialogs->shown.size(), 1);
        QByteArray xml = report::builtInLayout(QStringLiteral("sinavcizelgesi.xml"));
        // QByteArray::replace changes xml in place, so writeTemplate gets the renamed bytes.
        writeTemplate(xml.replace("ppDBText9", "ppDBText99"));
        s.get<QToolButton>("SpeedButton7")->click();
        QCOMPARE(dialogs->shown.size(), 2);
        QVERIFY2(dialogs->lastText().contains(QStringLiteral("ppDBText9")), qPrintable(dialogs->lastText()));
        QVERIFY(m_previews.isEmpty());
        writeTemplate(report::builtInLayout(QStringLiteral("sinavcizelgesi.xml")));
    }

    // Lays out the built-in template for 70 rows of long texts and asks fitProblems for every text
    // that does not fit its box.
    void timetableFitsForTheLongestValues()
    {
        report::Report r;
        QString error;
        QVERIFY2(report::loadBuiltInLayout(r, QStringLiteral("sinavcizelgesi.xml"), &error,
                                           { "ppDBText7", "ppDBText8", "ppDBText9", "ppDBText10" }),
                 qPrintable(error));
        auto sb = std::make_shared<report::MemoryPipeline>(
            QStringList { "DERSNO", "ADI", "SUBENO", "V1TARIH", "V2TARIH", "F1TARIH", "B1TARIH",
                          "ADS", "DONEM" });
        const QString ad = QStringLiteral("ÖĞRETİM TEKNOLOJİLERİ VE MATERYAL GELİŞTİRME ŞÜĞİÇ");
        const QString ads = QStringLiteral("Dr. Öğr. Üyesi ŞEYMA GÜLŞEN ÇİĞDEM KARAAĞAÇLIOĞLU "
                                           "BÜYÜKŞAHİNOĞLU");
        const QDateTime t(QDate(2028, 12, 28), QTime(20, 58));
        // 1 + i / 9 spreads the rows over terms 1 to 8: nine per term, and seven in term 8 (i = 63
        // to 69).
        for (int i = 0; i < 70; ++i)
            sb->addRow({ QStringLiteral("0308%1").arg(100 + i), ad, 99, t, t, t, t, ads, 1 + i / 9 });
        auto bol = std::make_shared<report::MemoryPipeline>(
            QStringList { "FAKADI", "BOLUMADI", "BOLUMBASKANI" });
        bol->addRow({ QStringLiteral("MÜHENDİSLİK VE DOĞA BİLİMLERİ FAKÜLTESİ ŞĞÜİÖÇ ŞĞ"),
                      QStringLiteral("BİLGİSAYAR MÜHENDİSLİĞİ (İNGİLİZCE) ŞĞÜİÖÇ ŞĞÜİÖÇ ŞĞÜİÖÇ Ş"),
                      QStringLiteral("Prof. Dr. ŞÜKRÜ GÜLŞEN ÇAĞLAR") });
        r.setPipeline(QStringLiteral("Sb"), sb);
        r.setPipeline(QStringLiteral("Bol"), bol);
        const report::PageModel m = report::layout(r);
        // The 70 rows must run onto more than one page.
        QVERIFY(m.pages.size() > 1);
        const QStringList problems = report::fitProblems(m);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Student 2103080001 has 8 fee rows and 3 amount rows, and the delegate shows TIP 4 as "Faiz".
    void feeRowsFollowTheStudent()
    {
        ui::ScriptedDialogsScope dialogs;
        Harc h;
        QCOMPARE(h.f.windowTitle(), QStringLiteral("Form5"));
        QCOMPARE(h.f.Ogr->recordCount(), 8); // the archived student is not listed
        QVERIFY(git(h.f.Ogr.get(), QStringLiteral("OGRNO"), QStringLiteral("2103080001")));
        QCOMPARE(h.f.Hrc->recordCount(), 8);
        QCOMPARE(h.f.Hrc->text(QStringLiteral("HARCTIPADI")), QStringLiteral("Normal Öğrenci"));
        QCOMPARE(h.f.HrcTah->recordCount(), 3);
        auto *grid = h.f.findChild<QTableView *>("tsDBGrid4");
        auto *cells = qobject_cast<CellDelegate *>(grid->itemDelegate());
        QVERIFY(git(h.f.HrcTah.get(), QStringLiteral("TIP"), 4));
        const int row = h.f.HrcTah->currentRow();
        QCOMPARE(cells->cellText(h.f.HrcTah->index(row, h.f.HrcTah->fieldIndex("TIP"))),
                 QStringLiteral("Faiz"));
        // The paid box toggles between 1 and 0.
        const QModelIndex paid = h.f.HrcTah->index(row, h.f.HrcTah->fieldIndex("ODENDI"));
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 40, 20);
        // editorEvent takes a release at (10,10) inside the 40x20 rect as a click on the box and
        // sets ODENDI to 1. cancel() then drops the change, so nothing is written.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(cells->editorEvent(&click, h.f.HrcTah.get(), option, paid));
        QCOMPARE(h.f.HrcTah->field(QStringLiteral("ODENDI")).toInt(), 1);
        h.f.HrcTah->cancel();

        // A code without a type drops the term from the list.
        QVERIFY(git(h.f.Ogr.get(), QStringLiteral("OGRNO"), QStringLiteral("2103080007")));
        QCOMPARE(h.f.Hrc->recordCount(), 7);
        // Without fee-status rows there are no amounts either.
        QVERIFY(git(h.f.Ogr.get(), QStringLiteral("OGRNO"), QStringLiteral("2103080006")));
        QVERIFY(h.f.Hrc->isEmpty());
        QVERIFY(!h.f.HrcTah->isActive() || h.f.HrcTah->isEmpty());

        // A new term row belongs to the student; term and code must be given.
        QVERIFY(git(h.f.Ogr.get(), QStringLiteral("OGRNO"), QStringLiteral("2103080004")));
        auto *nav = h.f.findChild<data::Navigator *>("DBNavigator1");
        // Insert fills OGRNO from the current student. Posting without DONEM is refused with a
        // message, and the row stays in Insert.
        nav->click(data::Navigator::Insert);
        QCOMPARE(h.f.Hrc->text(QStringLiteral("OGRNO")), QStringLiteral("2103080004"));
        nav->click(data::Navigator::Post);
        QCOMPARE(dialogs->lastText(), QStringLiteral("'DONEM' alanı boş bırakılamaz."));
        QCOMPARE(h.f.Hrc->state(), data::DataSet::Insert);
        h.f.Hrc->setField(QStringLiteral("DONEM"), 7);
        h.f.Hrc->setField(QStringLiteral("HARCDURUMKODU"), 81);
        // With DONEM 7 and code 81 the post succeeds and the student has 2 harcdurumu rows; the
        // DELETE below removes the added term-7 row.
        nav->click(data::Navigator::Post);
        QCOMPARE(h.f.Hrc->state(), data::DataSet::Browse);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.harcdurumu WHERE "
                                               "ogrno = '2103080004'")).toInt(), 2);
        QVERIFY(TestDb::exec(QStringLiteral(
            "DELETE FROM belvokogr.harcdurumu WHERE ogrno = '2103080004' AND donem = 7")));
    }

    // Each row gives the start student, Ad, YL text and the student where the walk stops. For
    // example, from 2103080001 it stops at 2103080003, while starting at 2103080003 it does not
    // move.
    void feeSearchStopsWhereTheWalkStops_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("ad");
        QTest::addColumn<QString>("yl");
        QTest::addColumn<QString>("stop");
        QTest::newRow("seven rows stop") << "2103080001" << 8 << "21" << "2103080003";
        QTest::newRow("a failing student does not move") << "2103080003" << 8 << "21" << "2103080003";
        QTest::newRow("one row of another term") << "2103080004" << 8 << "21" << "2103080005";
        QTest::newRow("a code without a type") << "2103080006" << 8 << "21" << "2103080007";
        QTest::newRow("empty year stops at once") << "2103080002" << 8 << "" << "2103080002";
        // No student stops the walk, so the list ends on 2203080001.
        QTest::newRow("nobody stops: the last stays") << "2203080001" << 8 << "22" << "2203080001";
    }

    // After the search, Hrc must hold exactly the stopping student's harcdurumu rows that have a
    // harctip, counted with the same join. Rows whose code has no type are left out.
    void feeSearchStopsWhereTheWalkStops()
    {
        QFETCH(QString, from);
        QFETCH(int, ad);
        QFETCH(QString, yl);
        QFETCH(QString, stop);
        ui::ScriptedDialogsScope dialogs;
        Harc h;
        QCOMPARE(h.search(from, ad, yl), stop);
        // The grids follow: his fee-status rows and amounts are shown.
        const int rows = TestDb::scalar(QStringLiteral(
            "SELECT count(*) FROM belvokogr.harcdurumu e JOIN belvokogr.harctip f USING "
            "(harcdurumkodu) WHERE e.ogrno = '%1'").arg(stop)).toInt();
        QCOMPARE(h.f.Hrc->recordCount(), rows);
        QVERIFY(dialogs->shown.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order, each
// data-driven slot once per row.
QTEST_MAIN(tst_Sinavharc)
#include "tst_sinavharc.moc"
