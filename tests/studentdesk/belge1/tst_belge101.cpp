/*
 * Tests the document-template window: which toolbar buttons its rights enable, which template file
 * each button opens in the layout editor whatever the file's case on disk, how missing, foreign or
 * broken files are refused, and how edits are saved and guarded. init gives each test its own
 * empty temporary current folder and a scope of scripted dialogs, and cleanup tears both down. As
 * a result, the templates written by writeTemplate and the dialogs the window raises stay within
 * one test. open does what the menu does: it sets the rights string, hands the shared rights
 * object to the window and shows it, and the window applies the rights on show. menuOpensWindow
 * goes through the main window's menu and reads the window from inside its modal loop.
 */
#include "Belge101.h"
#include "BelgeKurallari.h"
#include "Dialogs.h"
#include "LayoutEditor.h"
#include "Security.h"
#include "Template.h"
#include "main.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

using namespace studentdesk;

namespace {

// The governed buttons and their rights; every other button is always enabled.
const QList<std::pair<const char *, int>> governed = {
    { "ToolbarButton974", 21 },
    { "ToolbarButton977", 24 },
    { "A1", 24 },
    { "ToolbarButton973", 25 },
    { "A2", 25 },
};
// These buttons must stay visible and enabled under any rights, even none; rights() checks them
// after the governed ones.
const QStringList ungoverned = { "ToolbarButton975", "ToolbarButton976", "SpeedButton8" };

// Rights are numbered from 1, so right n sets index n - 1 of a 64-character string of '0'. For
// example, {21, 24} gives '1' at indexes 20 and 23 and '0' everywhere else; an empty list gives
// all zeros.
QString rightsString(const QList<int> &granted)
{
    QString s(64, QLatin1Char('0'));
    for (int n : granted)
        s[n - 1] = QLatin1Char('1');
    return s;
}

// Searches every child of the window by object name and returns null when none matches. The
// table-driven tests check for null with QVERIFY2 so that the missing name shows in the log.
QToolButton *button(TBelge1 &w, const QString &name)
{
    return w.findChild<QToolButton *>(name);
}

// A small template in the current folder: one detail band with one label (and labels under the
// names in `more`), the report named after the document so a test can tell which file the editor
// opened.
bool writeTemplate(const QString &fileName, const QString &document, const QStringList &more = {})
{
    report::Report r;
    // The report name and the label text both carry the document name, so opensTemplateFile can
    // tell from the loaded report which file the editor read.
    r.name = document;
    report::Band band;
    band.name = QStringLiteral("ppDetailBand1");
    band.kind = report::BandKind::Detail;
    band.height = 12;
    report::Item label;
    label.name = QStringLiteral("ppLabel1");
    label.text = document;
    label.rect = QRectF(5, 2, 40, 6);
    band.items.append(label);
    // Each extra name reuses the first label's settings but gets its own small rect, one unit
    // lower per index. For example, the third extra item sits at (50, 4, 10, 1), and none of the
    // extra items overlaps ppLabel1.
    for (int i = 0; i < more.size(); ++i) {
        label.name = more.at(i);
        label.rect = QRectF(50, 2 + i, 10, 1);
        band.items.append(label);
    }
    r.bands.append(band);
    QString error;
    // A failed save logs the reason through qWarning and returns false, so the caller's QVERIFY
    // fails with the reason in the output.
    if (!report::saveTemplate(r, fileName, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

// The per-test state is kept in optionals so that init can build a fresh folder and dialog scope
// for every test function and cleanup can destroy them in the reverse order.
class tst_Belge101 : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;
    // While in scope, this records every message, question and file dialog the window raises and
    // returns the scripted answers, so no real dialog blocks the run.
    std::optional<ui::ScriptedDialogsScope> m_dialogs;
    // A single rights object serves every test; open, or rights() directly, overwrites its rights
    // string before each use.
    shell::TPrgSecurity m_sec;
    // This is captured when the test object is constructed, before init moves into a temporary
    // folder, so cleanup can always return to the folder the run started in.
    const QString m_start = QDir::currentPath();

    // The window as the menu opens it: rights handed over, shown (FormShow applies them).
    void open(TBelge1 &w, const QList<int> &granted)
    {
        m_sec.setUserHak(rightsString(granted));
        w.Sc->setSecurity(&m_sec);
        w.show();
    }

private slots:
    void init()
    {
        // emplace replaces the previous test's folder with a new empty one. Template file names in
        // the tests are relative, so they land here.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir::setCurrent(m_dir->path()));
        m_dialogs.emplace();
    }

    void cleanup()
    {
        // The dialog scope goes first, and the current folder is restored before the temporary
        // folder is deleted, so the folder being removed is no longer the current one.
        m_dialogs.reset();
        QDir::setCurrent(m_start);
        m_dir.reset();
    }

    void rights_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QList<int>>("granted");
        // The rights string contains all three rights but is never handed to the window, so every
        // governed button must still be disabled.
        QTest::newRow("never opened from the menu") << false << QList<int> { 21, 24, 25 };
        QTest::newRow("no rights") << true << QList<int> {};
        // Rights outside 21, 24 and 25 must not enable any governed button.
        QTest::newRow("other rights only") << true << QList<int> { 4, 22, 23 };
        QTest::newRow("certificate") << true << QList<int> { 21 };
        QTest::newRow("transcript") << true << QList<int> { 24 };
        QTest::newRow("back side") << true << QList<int> { 25 };
        QTest::newRow("all three") << true << QList<int> { 21, 24, 25 };
    }

    void rights()
    {
        QFETCH(bool, handedOver);
        QFETCH(QList<int>, granted);
        TBelge1 w;
        m_sec.setUserHak(rightsString(granted));
        if (handedOver)
            w.Sc->setSecurity(&m_sec);
        w.show();
        // Each governed button stores its right number in its "tag" property. The button must
        // always be visible, and it is enabled only when rights were handed over and include that
        // number.
        for (const auto &[name, right] : governed) {
            QToolButton *b = button(w, QLatin1String(name));
            QVERIFY2(b, name);
            QCOMPARE(b->property("tag").toInt(), right);
            QVERIFY(b->isVisible());
            QCOMPARE(b->isEnabled(), handedOver && granted.contains(right));
        }
        for (const QString &name : ungoverned) {
            QToolButton *b = button(w, name);
            QVERIFY2(b, qPrintable(name));
            QVERIFY(b->isVisible());
            QVERIFY(b->isEnabled());
        }

        // Rights withdrawn later take effect the next time the window is shown.
        w.hide();
        // The rights are cleared and the window is shown again, and every governed button must now
        // be disabled. This shows the rights are applied on each show, not only on the first.
        m_sec.setUserHak(rightsString({}));
        w.show();
        for (const auto &[name, right] : governed)
            QVERIFY(!button(w, QLatin1String(name))->isEnabled());
    }

    void opensTemplateFile_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("onDisk");
        // The files are spelt on disk in another case than the buttons ask for them.
        QTest::newRow("certificate") << "ToolbarButton974"
                                     << "ogrbel"
                                     << "ogrbel.Rtm";
        QTest::newRow("military form") << "ToolbarButton975"
                                       << "Ekc2"
                                       << "EKC2.rtm";
        QTest::newRow("grade status") << "ToolbarButton976"
                                      << "NotDrm"
                                      << "NOTDRM.RTM";
        QTest::newRow("transcript") << "ToolbarButton977"
                                    << "Trans"
                                    << "trans.rtm";
        // A second button asks for the same file as the transcript button, so the mapping from
        // buttons to files is not one-to-one.
        QTest::newRow("English transcript: same file") << "A1"
                                                       << "Trans"
                                                       << "trans.rtm";
        QTest::newRow("back side") << "ToolbarButton973"
                                   << "TransArka"
                                   << "transarka.RTM";
        QTest::newRow("English back side") << "A2"
                                           << "IngTransArka"
                                           << "INGTRANSARKA.rtm";
    }

    void opensTemplateFile()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, document);
        QFETCH(QString, onDisk);
        // All six templates exist at once, so a button that opened the wrong file would still load
        // successfully; the file-name and report-name checks below are what catch it. Only the
        // certificate file gets the certificate items, because that is the file they are demanded
        // in.
        const QStringList files = { "ogrbel.Rtm", "EKC2.rtm", "NOTDRM.RTM", "trans.rtm",
            "transarka.RTM", "INGTRANSARKA.rtm" };
        for (const QString &f : files)
            QVERIFY(writeTemplate(f, QFileInfo(f).completeBaseName(),
                f == u"ogrbel.Rtm" ? belge::sertifikaOgeleri(false) : QStringList()));

        TBelge1 w;
        open(w, { 21, 24, 25 });
        // The editor is hidden before the click, so its visibility afterwards proves the click
        // opened it.
        QVERIFY(!w.Bel1Dzn->isVisible());
        button(w, buttonName)->click();

        // An empty list means the load raised no error, warning or question.
        QCOMPARE((*m_dialogs)->texts(), QStringList());
        QVERIFY(w.Bel1Dzn->isVisible());
        QCOMPARE(w.Bel1Dzn->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w.Bel1Dzn->windowTitle(), QStringLiteral("ReportBuilder[*]"));
        // Only the file-name part is compared, and it must be the on-disk spelling, which differs
        // in case from the name the button asks for. This shows the file was found without a
        // second copy being created.
        QCOMPARE(QFileInfo(w.Bel1Dzn->fileName()).fileName(), onDisk);
        // The comparison ignores case because the report name comes from the on-disk base name.
        // For example, the report is named "EKC2" while the row's document is "Ekc2".
        QCOMPARE(w.Bel1Dzn->report().name.toLower(), document.toLower());
        QVERIFY(w.Bel1Dzn->report().item(QStringLiteral("ppLabel1")));
        QCOMPARE(w.Bel1Dzn->report().item(QStringLiteral("ppLabel1"))->rect, QRectF(5, 2, 40, 6));
        // A graphic for the label shows the editor built its scene from the loaded items, not only
        // the report data.
        QVERIFY(w.Bel1Dzn->graphicFor(QStringLiteral("ppLabel1")));
        // A freshly loaded template starts unmodified even though its title carries the [*]
        // placeholder.
        QVERIFY(!w.Bel1Dzn->isWindowModified());
        // Nothing was written, no second spelling of a file appeared.
        QCOMPARE(QDir::current().entryList(QDir::Files).size(), files.size());
    }

    void backSideFileFollowsButton()
    {
        // Both back-side files exist, so alternating presses show that the file follows the most
        // recent button and does not stay on the first one opened.
        QVERIFY(writeTemplate(QStringLiteral("TransArka.Rtm"), QStringLiteral("TransArka")));
        QVERIFY(writeTemplate(QStringLiteral("IngTransArka.Rtm"), QStringLiteral("IngTransArka")));
        TBelge1 w;
        open(w, { 25 });
        const QList<std::pair<QString, QString>> presses = {
            { "A2", "IngTransArka.Rtm" },
            { "ToolbarButton973", "TransArka.Rtm" },
            { "A2", "IngTransArka.Rtm" },
        };
        // Rep5 and the editor must both name the file of the button just pressed. Hiding the
        // editor after each press lets the next press open it again.
        for (const auto &[name, file] : presses) {
            button(w, name)->click();
            QVERIFY(w.Bel1Dzn->isVisible());
            QCOMPARE(w.Rep5.fileName, file);
            QCOMPARE(QFileInfo(w.Bel1Dzn->fileName()).fileName(), file);
            w.Bel1Dzn->hide();
        }
        QCOMPARE((*m_dialogs)->texts(), QStringList());
    }

    void refusesMissingOrForeignFile_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<QString>("message");
        // The expected texts are filled in per row with the file name as the button spells it,
        // which is the name given on disk in these rows.
        const QString foreign
            = QStringLiteral("\"%1\": Bu dosya bir belge şablonu değil (biçimi tanınmadı).");
        const QString missing = QStringLiteral("\"%1\" şablon dosyası bulunamadı.");
        QTest::newRow("certificate missing")
            << "ToolbarButton974"
            << "ogrbel.rtm" << QByteArray() << missing.arg("ogrbel.rtm");
        QTest::newRow("military form missing")
            << "ToolbarButton975"
            << "Ekc2.Rtm" << QByteArray() << missing.arg("Ekc2.Rtm");
        QTest::newRow("grade status missing")
            << "ToolbarButton976"
            << "NotDrm.rtm" << QByteArray() << missing.arg("NotDrm.rtm");
        QTest::newRow("English back side missing")
            << "A2"
            << "IngTransArka.Rtm" << QByteArray() << missing.arg("IngTransArka.Rtm");
        QTest::newRow("transcript in the old binary format")
            << "ToolbarButton977"
            << "Trans.Rtm" << QByteArray("TPF0\x0bTppReport", 14) << foreign.arg("Trans.Rtm");
        QTest::newRow("back side of another XML format")
            << "ToolbarButton973"
            << "TransArka.Rtm" << QByteArray("<?xml version=\"1.0\"?><report format=\"other\"/>")
            << foreign.arg("TransArka.Rtm");
        // This file has the right format but is cut short. Its expected message is left empty, so
        // the test checks only how the corrupt-file message starts, since the parser's details
        // follow that opening.
        QTest::newRow("certificate cut short")
            << "ToolbarButton974"
            << "ogrbel.rtm"
            << QByteArray("<report format=\"belvok-layout\" version=\"1\"><band name=\"b\"")
            << QString();
    }

    void refusesMissingOrForeignFile()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // Empty content means no file is written at all, which gives the missing-file rows.
        if (!content.isEmpty()) {
            QFile f(fileName);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        TBelge1 w;
        open(w, { 21, 24, 25 });
        button(w, buttonName)->click();

        // Each refusal raises exactly one dialog, and it is an error.
        QCOMPARE((*m_dialogs)->shown.size(), 1);
        QCOMPARE((*m_dialogs)->shown.first().kind, QStringLiteral("error"));
        if (message.isEmpty())
            QVERIFY((*m_dialogs)
                        ->lastText()
                        .startsWith(QStringLiteral("\"%1\": Şablon dosyası bozuk").arg(fileName)));
        else
            QCOMPARE((*m_dialogs)->lastText(), message);
        // After a refused load, the editor stays hidden and holds an empty report, so nothing from
        // the bad file is kept.
        QVERIFY(!w.Bel1Dzn->isVisible());
        QVERIFY(w.Bel1Dzn->report().bands.isEmpty());
        // The file is left as it was.
        QCOMPARE(QFileInfo::exists(fileName), !content.isEmpty());
    }

    void editSaveReload()
    {
        // The certificate button's own spelling of the file, with what the certificate needs.
        QVERIFY(writeTemplate(QStringLiteral("ogrbel.Rtm"), QStringLiteral("ogrbel"),
            belge::sertifikaOgeleri(false)));
        TBelge1 w;
        // Only right 21 is granted, which is enough for the certificate button.
        open(w, { 21 });
        button(w, QStringLiteral("ToolbarButton974"))->click();
        QVERIFY(w.Bel1Dzn->isVisible());

        // The datasets' columns are offered for data fields.
        bool offered = false;
        // The test does not fix which combo box lists the columns, so every combo box in the
        // editor is searched for one that lists all three names.
        for (QComboBox *c : w.Bel1Dzn->findChildren<QComboBox *>())
            offered = offered
                || (c->findText(QStringLiteral("BOLUMADI")) >= 0
                    && c->findText(QStringLiteral("HRF")) >= 0
                    && c->findText(QStringLiteral("KILIT_1")) >= 0);
        QVERIFY(offered);

        // The move sets the position and the resize sets the size, which together give the rect
        // (30, 4, 55, 7) that is checked after reloading.
        QVERIFY(w.Bel1Dzn->moveItem(QStringLiteral("ppLabel1"), QPointF(30, 4)));
        QVERIFY(w.Bel1Dzn->resizeItem(QStringLiteral("ppLabel1"), QSizeF(55, 7)));
        // addItem returns the new item's name, or an empty string on failure. The item's default
        // rect, (2, 1, 30, 6), is checked after the reload.
        const QString added
            = w.Bel1Dzn->addItem(QStringLiteral("ppDetailBand1"), report::ItemKind::DataField);
        QVERIFY(!added.isEmpty());
        // The field is set directly on the report; the reload below shows it was saved along with
        // the editor's own changes.
        w.Bel1Dzn->report().item(added)->field = QStringLiteral("BOLUMADI");
        QVERIFY(w.Bel1Dzn->isWindowModified());
        QCOMPARE(w.Bel1Dzn->windowTitle(), QStringLiteral("ReportBuilder[*]"));
        // A successful save clears the modified flag, and it must raise no dialog.
        QVERIFY(w.Bel1Dzn->save());
        QVERIFY(!w.Bel1Dzn->isWindowModified());
        QCOMPARE((*m_dialogs)->texts(), QStringList());

        // The save went back to the file's own spelling, so the folder still holds exactly that
        // one file.
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList { "ogrbel.Rtm" });
        report::Report reloaded;
        QString error;
        // The file is loaded under the lowercase name, and the test requires this to succeed on
        // the file spelt "ogrbel.Rtm".
        QVERIFY2(report::loadTemplate(reloaded, QStringLiteral("ogrbel.rtm"), &error),
            qPrintable(error));
        QCOMPARE(reloaded.item(QStringLiteral("ppLabel1"))->rect, QRectF(30, 4, 55, 7));
        QCOMPARE(reloaded.item(added)->field, QStringLiteral("BOLUMADI"));
        QCOMPARE(reloaded.item(added)->rect, QRectF(2, 1, 30, 6));

        // Pressing the button again starts from the saved file.
        w.Bel1Dzn->hide();
        // A second press must read the file from disk again, giving the saved rect and an
        // unmodified editor.
        button(w, QStringLiteral("ToolbarButton974"))->click();
        QCOMPARE(w.Bel1Dzn->report().item(QStringLiteral("ppLabel1"))->rect, QRectF(30, 4, 55, 7));
        QVERIFY(!w.Bel1Dzn->isWindowModified());
    }

    // The designer keeps what the certificates need in their two files; other files save as made.
    void keepsCertificateItems_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("deleted");
        // refused says whether saving must fail because the deleted item is one the file's
        // document requires.
        QTest::addColumn<bool>("refused");
        QTest::newRow("certificate without its note") << "ToolbarButton974" << "ogrbel.Rtm"
                                                      << "OgrBelNOT" << true;
        QTest::newRow("certificate without its photo") << "ToolbarButton974" << "ogrbel.Rtm"
                                                       << "ppImage1" << true;
        QTest::newRow("grade status: no document reads it") << "ToolbarButton976" << "NotDrm.rtm"
                                                            << "OgrBelNOT" << false;
    }

    void keepsCertificateItems()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, fileName);
        QFETCH(QString, deleted);
        QFETCH(bool, refused);
        // Every row starts from a template with all the certificate items, so the deletion leaves
        // exactly one item missing.
        QVERIFY(writeTemplate(fileName, QStringLiteral("belge"), belge::sertifikaOgeleri(false)));
        QFile f(fileName);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes before editing let the test show that a refused save left the file untouched
        // and an accepted save rewrote it.
        const QByteArray before = f.readAll();
        f.close();
        TBelge1 w;
        open(w, { 21, 24, 25 });
        button(w, buttonName)->click();
        QVERIFY(w.Bel1Dzn->deleteItem(deleted));
        QCOMPARE(w.Bel1Dzn->save(), !refused);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Whether the file still equals its old bytes must match the refusal: a refused save keeps
        // the file, and an accepted one changes it.
        QCOMPARE(f.readAll() == before, refused);
        if (refused)
            QCOMPARE((*m_dialogs)->lastText(),
                QStringLiteral("\"%1\" kaydedilmedi: Şablonda bu belgenin gerektirdiği öğeler yok: %2.")
                    .arg(fileName, deleted));

        // A certificate file that lacks an item opens with a warning, to be mended.
        if (refused) {
            w.Bel1Dzn->hide();
            // The file is rewritten without the deleted item. Reopening it must load it with
            // exactly one warning naming that item, instead of refusing it.
            QStringList lacking = belge::sertifikaOgeleri(false);
            lacking.removeAll(deleted);
            QVERIFY(writeTemplate(fileName, QStringLiteral("belge"), lacking));
            (*m_dialogs)->clear();
            button(w, buttonName)->click();
            QVERIFY(w.Bel1Dzn->isVisible());
            QCOMPARE((*m_dialogs)->texts(),
                QStringList { QStringLiteral("\"%1\" bu haliyle yazdırılamaz: Şablonda bu belgenin "
                                             "gerektirdiği öğeler yok: %2. Düzeltip kaydediniz.")
                                  .arg(fileName, deleted) });
        }

        // Closing with the change unsaved asks; No leaves the file alone.
        (*m_dialogs)->clear();
        (*m_dialogs)->answers = { false };
        QVERIFY(w.Bel1Dzn->deleteItem(QStringLiteral("ppLabel1")));
        QVERIFY(w.Bel1Dzn->close());
        QCOMPARE((*m_dialogs)->texts(), QStringList { "Şablondaki değişiklikler kaydedilsin mi?" });
    }

    void menuOpensWindow_data()
    {
        QTest::addColumn<QList<int>>("granted");
        QTest::addColumn<bool>("opens");
        // Right 4 alone is enough to open the window; right 21 only decides the certificate button
        // inside it.
        QTest::newRow("right 4 and 21") << QList<int> { 4, 21 } << true;
        QTest::newRow("right 4 only") << QList<int> { 4 } << true;
        QTest::newRow("without right 4") << QList<int> { 21, 24, 25 } << false;
    }

    void menuOpensWindow()
    {
        QFETCH(QList<int>, granted);
        QFETCH(bool, opens);
        // The main window creates the document window as its child during registration, so
        // findChild reaches it.
        TForm1 main;
        registerBelge1(main);
        auto *w = main.findChild<TBelge1 *>();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        // The rights go into the main window's own security object, and the test later checks that
        // this same object was handed to the document window.
        main.Sec->setUserHak(rightsString(granted));
        main.Sc->setActive(true);

        // Runs inside the window's modal loop when the menu opened it; notes what it sees and
        // closes the window with its own button.
        bool seen = false;
        bool modal = false;
        shell::TPrgSecurity *handed = nullptr;
        QMap<QString, bool> enabled;
        // A zero-delay timer runs only when an event loop next processes events. When the menu
        // opens the window modally, that happens inside the window's loop, so the lambda sees the
        // window up. If the lambda never sees it, seen stays false, which is what the row without
        // right 4 expects.
        QTimer::singleShot(0, w, [&] {
            seen = w->isVisible();
            if (!seen)
                return;
            modal = w->isModal();
            handed = w->Sc->Security();
            for (const char *name : { "ToolbarButton974", "ToolbarButton975", "ToolbarButton977" })
                enabled[QLatin1String(name)] = button(*w, QLatin1String(name))->isEnabled();
            // Clicking the window's own close button ends its modal loop, which lets MenuClick
            // return.
            button(*w, QStringLiteral("SpeedButton8"))->click();
        });
        main.MenuClick(main.action(QStringLiteral("BelgeDuzenleme")));
        QCOMPARE(seen, opens);
        QVERIFY(!w->isVisible());
        if (!opens)
            return;
        QVERIFY(modal);
        QCOMPARE(handed, main.Sec);
        // None of the opening rows grants right 24, so the transcript button is always disabled,
        // and the ungoverned military-form button is always enabled.
        QCOMPARE(enabled.value("ToolbarButton974"), granted.contains(21));
        QCOMPARE(enabled.value("ToolbarButton975"), true);
        QCOMPARE(enabled.value("ToolbarButton977"), false);
        // Closing through that button accepts the dialog.
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(tst_Belge101)
#include "tst_belge101.moc"
