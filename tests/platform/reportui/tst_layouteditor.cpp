/*
 * Tests the LayoutEditor widget against real template files. Before each test, init writes the
 * compiled-in sample as a fresh ogrbel.rtm in a temporary directory. The tests open that file,
 * change it through the editor's API or its graphics scene, save it, and reload it with
 * loadTemplate to see what reached disk. ui::ScriptedDialogsScope records every dialog text and
 * supplies scripted answers, so messages and the close prompt can be checked without a person.
 * Required items set with setRequiredItems make a save refuse a layout that lacks them, leave the
 * file's bytes untouched and keep the editor marked modified.
 */
#include <Dialogs.h>
#include <LayoutEditor.h>
#include <Output.h>
#include <Pipeline.h>
#include <Template.h>

#include <QCloseEvent>
#include <QFile>
#include <QGraphicsItem>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

class tst_LayoutEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void moveResizeSaveReload();
    void addDeleteAndPreview();
    void refusesForeignFile();
    void saveKeepsWhatDocumentsNeed();
    void opensTemplateThatCannotPrint();
    void closeAsksToSave_data();
    void closeAsksToSave();

private:
    // One temporary directory serves every test function. init rewrites m_file in it each time.
    QTemporaryDir m_dir;
    QString m_file;
};

void tst_LayoutEditor::init()
{
    // The compiled-in sample, as a template file of the office's folder.
    m_file = m_dir.filePath(QStringLiteral("ogrbel.rtm"));
    // Removing the file first throws away whatever an earlier test saved, so each test starts from
    // the sample's own bytes.
    QFile::remove(m_file);
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(builtInLayout(QStringLiteral("Sample.Rtm")));
}

void tst_LayoutEditor::moveResizeSaveReload()
{
    LayoutEditor editor;
    editor.show();
    // The name is opened in a different case, and fileName then reports the path of the file that
    // actually exists.
    QVERIFY(editor.openTemplate(m_dir.filePath(QStringLiteral("OGRBEL.Rtm")), {"ppLabel4"}));
    QCOMPARE(editor.fileName(), m_file);
    // Opening keeps every item's size.
    QCOMPARE(editor.report().item(QStringLiteral("ppDBText1"))->rect.size(), QSizeF(100, 6));

    // Through the API.
    QVERIFY(editor.moveItem(QStringLiteral("ppLabel4"), QPointF(25, 4.5)));
    QVERIFY(editor.resizeItem(QStringLiteral("ppLabel4"), QSizeF(45, 7)));
    // Through the scene, as a drag would.
    QGraphicsItem *field = editor.graphicFor(QStringLiteral("ppDBText1"));
    QVERIFY(field);
    // Moving the graphic by 10 mm in scene units must be written back into the item's rect, taking
    // its left edge from 55 to 65 mm.
    field->setPos(field->pos() + QPointF(10 * LayoutEditor::sceneUnitsPerMm, 0));
    QCOMPARE(editor.report().item(QStringLiteral("ppDBText1"))->rect.left(), 65.0);
    QVERIFY(editor.isModified());
    QVERIFY(editor.selectItem(QStringLiteral("ppDBText1")));
    QCOMPARE(editor.selectedItem(), QStringLiteral("ppDBText1"));
    // A successful save clears the modified flag.
    QVERIFY(editor.save());
    QVERIFY(!editor.isModified());

    Report reloaded;
    QString error;
    QVERIFY2(loadTemplate(reloaded, m_file, &error), qPrintable(error));
    // The move and the resize combine into one rect on disk.
    QCOMPARE(reloaded.item(QStringLiteral("ppLabel4"))->rect, QRectF(25, 4.5, 45, 7));
    QCOMPARE(reloaded.item(QStringLiteral("ppDBText1"))->rect, QRectF(65, 2, 100, 6));
    QCOMPARE(reloaded.item(QStringLiteral("ppLabel4"))->text, QStringLiteral("Bölümü"));
}

void tst_LayoutEditor::addDeleteAndPreview()
{
    LayoutEditor editor;
    QVERIFY(editor.openTemplate(m_file));
    // A new item is named from its kind plus a number, such as Field1 here or RichText1 in a later
    // test, and becomes the selection.
    const QString added = editor.addItem(QStringLiteral("ppDetailBand1"), ItemKind::DataField);
    QCOMPARE(added, QStringLiteral("Field1"));
    QCOMPARE(editor.selectedItem(), added);
    editor.report().item(added)->field = QStringLiteral("ADI");
    QVERIFY(editor.deleteItem(QStringLiteral("ppLabel4")));
    QVERIFY(!editor.graphicFor(QStringLiteral("ppLabel4")));

    // One row of sample data, bound under the name the sample's fields read from, lets the preview
    // fill the items in.
    auto sample = std::make_shared<MemoryPipeline>(QStringList{"BOLUMADI", "ADI"});
    sample->addRow({QStringLiteral("Bilgisayar Mühendisliği"), QStringLiteral("Ayşe Çınar")});
    editor.report().setPipeline(QStringLiteral("ogrenci"), sample);
    QStringList previewed;
    // The handler replaces the preview window and records each item on the first page as
    // name=text.
    setPreviewHandler([&](const PageModel &m, QWidget *) {
        for (const PageItem &i : m.pages.at(0).items)
            previewed.append(i.name + u'=' + i.text);
    });
    editor.previewReport();
    // Resetting the handler stops later previews from calling a lambda that refers to this
    // function's locals.
    setPreviewHandler(nullptr);
    QCOMPARE(previewed, QStringList({"ppDBText1=Bilgisayar Mühendisliği", "Field1=Ayşe Çınar"}));

    QVERIFY(editor.save());
    Report reloaded;
    QString error;
    QVERIFY(loadTemplate(reloaded, m_file, &error));
    QCOMPARE(reloaded.itemNames(), QStringList({"ppDBText1", "Field1"}));
    QCOMPARE(reloaded.item(QStringLiteral("Field1"))->field, QStringLiteral("ADI"));
}

void tst_LayoutEditor::refusesForeignFile()
{
    ui::ScriptedDialogsScope dialogs;
    LayoutEditor editor;
    QVERIFY(editor.openTemplate(m_file));
    const QString foreign = m_dir.filePath(QStringLiteral("Trans.Rtm"));
    QFile f(foreign);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The explicit length keeps the binary header bytes exactly as written.
    f.write(QByteArray("TPF0\x0bTppReport", 14));
    f.close();
    // A refused open keeps the previous file, report and scene graphics.
    QVERIFY(!editor.openTemplate(foreign));
    QCOMPARE(dialogs->lastText(),
             QStringLiteral("\"%1\": Bu dosya bir belge şablonu değil (biçimi tanınmadı).").arg(foreign));
    QCOMPARE(editor.fileName(), m_file);
    QVERIFY(editor.report().item(QStringLiteral("ppLabel4")));
    QVERIFY(editor.graphicFor(QStringLiteral("ppLabel4")));
}

namespace {

QByteArray contents(const QString &file)
{
    QFile f(file);
    // An unreadable file reads as empty, so the comparisons below still have bytes to compare.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void tst_LayoutEditor::saveKeepsWhatDocumentsNeed()
{
    ui::ScriptedDialogsScope dialogs;
    LayoutEditor editor;
    // Required items are registered under a bare file name in any case, and looked up from a full
    // path.
    editor.setRequiredItems(QStringLiteral("OGRBEL.RTM"), {QStringLiteral("ppLabel4")});
    QCOMPARE(editor.requiredItems(m_file), QStringList{"ppLabel4"});
    QVERIFY(editor.openTemplate(m_file));
    const QByteArray before = contents(m_file);

    // Deleting an item the document needs: the file stays as it was.
    QVERIFY(editor.deleteItem(QStringLiteral("ppLabel4")));
    // The refusal names only the file, not its path.
    QVERIFY(!editor.save());
    QCOMPARE(dialogs->lastText(),
             QStringLiteral("\"%1\" kaydedilmedi: Şablonda bu belgenin gerektirdiği öğeler yok: ppLabel4.")
                 .arg(QStringLiteral("ogrbel.rtm")));
    QVERIFY(editor.isModified());
    QCOMPARE(contents(m_file), before);
    // A file no document reads saves as the clerk made it.
    const QString other = m_dir.filePath(QStringLiteral("Liste1.rtm"));
    // No required list is registered for Liste1.rtm, so the layout without ppLabel4 saves there.
    QVERIFY(editor.saveAs(other));
    Report saved;
    QString error;
    QVERIFY2(loadTemplate(saved, other, &error), qPrintable(error));
    QVERIFY(!saved.item(QStringLiteral("ppLabel4")));

    // An item dragged past the paper's edge would never print: refused the same way.
    QVERIFY(editor.openTemplate(m_file));
    // A 100 mm wide field moved to x = 150 ends at 250 mm, which is past the 190 mm band.
    QVERIFY(editor.moveItem(QStringLiteral("ppDBText1"), QPointF(150, 2)));
    // The dialogs are cleared so that lastText comes from this save alone.
    dialogs->clear();
    QVERIFY(!editor.save());
    QCOMPARE(dialogs->lastText(),
             QStringLiteral("\"%1\" kaydedilmedi: Şablonda \"ppDBText1\" öğesi \"ppDetailBand1\" "
                            "bandının dışına taşıyor (bant 190.0 x 20.0 mm).").arg(QStringLiteral("ogrbel.rtm")));
    QCOMPARE(contents(m_file), before);
}

void tst_LayoutEditor::opensTemplateThatCannotPrint()
{
    // A template of an earlier build whose field runs past the paper's edge, and which lacks an
    // item the certificate needs: printing refuses it, the editor opens it to be mended.
    Report old;
    QString error;
    QVERIFY(loadTemplate(old, m_file, &error));
    // The field starts at x = 55, so a width of 160 ends it at 215 mm, past the 190 mm band.
    // loadTemplate refuses the file below.
    old.item(QStringLiteral("ppDBText1"))->rect.setWidth(160);
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(templateXml(old));
    f.close();
    QVERIFY(!loadTemplate(old, m_file, &error));

    ui::ScriptedDialogsScope dialogs;
    LayoutEditor editor;
    editor.setRequiredItems(QStringLiteral("ogrbel.rtm"), {QStringLiteral("OgrBelNOT")});
    QVERIFY(editor.openTemplate(m_file));
    // Opening shows one note naming the fault that blocks printing, then lets the layout be
    // edited.
    QCOMPARE(dialogs->texts(),
             QStringList{"\"ogrbel.rtm\" bu haliyle yazdırılamaz: Şablonda \"ppDBText1\" öğesi "
                         "\"ppDetailBand1\" bandının dışına taşıyor (bant 190.0 x 20.0 mm). "
                         "Düzeltip kaydediniz."});
    QVERIFY(editor.graphicFor(QStringLiteral("ppDBText1")));
    // Shrinking the field back to 100 mm (55 + 100 = 155) fixes the overflow. The save below still
    // fails because OgrBelNOT is missing.
    QVERIFY(editor.resizeItem(QStringLiteral("ppDBText1"), QSizeF(100, 6)));
    QVERIFY(!editor.save()); // the note is still missing
    editor.addItem(QStringLiteral("ppDetailBand1"), ItemKind::RichText);
    // The added item is renamed through the report itself to supply the required name.
    editor.report().item(QStringLiteral("RichText1"))->name = QStringLiteral("OgrBelNOT");
    QVERIFY(editor.save());
    QVERIFY2(loadTemplate(old, m_file, &error, {QStringLiteral("OgrBelNOT")}), qPrintable(error));
}

void tst_LayoutEditor::closeAsksToSave_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("dropRequired");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    // Each row gives the scripted answer, whether a required item is deleted first, whether close
    // succeeds and whether the file changes.
    QTest::newRow("yes saves") << true << false << true << true;
    QTest::newRow("no discards") << false << false << true << false;
    QTest::newRow("yes, but the save is refused") << true << true << false << false;
}

void tst_LayoutEditor::closeAsksToSave()
{
    QFETCH(bool, answer);
    QFETCH(bool, dropRequired);
    ui::ScriptedDialogsScope dialogs;
    LayoutEditor editor;
    editor.setRequiredItems(QStringLiteral("ogrbel.rtm"), {QStringLiteral("ppLabel4")});
    QVERIFY(editor.openTemplate(m_file));
    editor.show();
    const QByteArray before = contents(m_file);

    // Nothing changed: no question.
    QVERIFY(editor.close());
    QVERIFY(dialogs->shown.isEmpty());

    editor.show();
    QVERIFY(editor.moveItem(QStringLiteral("ppDBText1"), QPointF(60, 3)));
    if (dropRequired)
        QVERIFY(editor.deleteItem(QStringLiteral("ppLabel4")));
    // The prompt takes this scripted answer. On "yes" with ppLabel4 deleted, the save is refused,
    // so the window stays open and the file keeps its bytes.
    dialogs->answers = {answer};
    QTEST(editor.close(), "closed");
    QCOMPARE(dialogs->shown.first().kind, QStringLiteral("question"));
    QCOMPARE(dialogs->shown.first().text, QStringLiteral("Şablondaki değişiklikler kaydedilsin mi?"));
    QTEST(contents(m_file) != before, "written");
    Report onDisk;
    QString error;
    QVERIFY(loadTemplate(onDisk, m_file, &error));
    // The field only reaches (60, 3) on disk when the save went through. Otherwise the sample's
    // (55, 2) remains.
    QCOMPARE(onDisk.item(QStringLiteral("ppDBText1"))->rect.topLeft(),
             answer && !dropRequired ? QPointF(60, 3) : QPointF(55, 2));
    if (!answer) {
        // The editor went back to the file's layout.
        QVERIFY(!editor.isModified());
        QCOMPARE(editor.report().item(QStringLiteral("ppDBText1"))->rect.topLeft(), QPointF(55, 2));
    }
}

// The editor is a widget, so the test needs a full GUI application.
QTEST_MAIN(tst_LayoutEditor)
#include "tst_layouteditor.moc"
