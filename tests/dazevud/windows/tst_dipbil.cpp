/*
 * Drives TDipBil and its signature editor TForm2 against the test database: each test opens the
 * window through ac, formats or pastes text, posts, and then reads the stored RTF back from
 * belvokogr.bolumdiploma with satir. The last test also prints through TDpYz to check that stored
 * text matches printed text. Every test shares m_session, m_sec (which holds every right) and
 * m_tip, which the window reads through its anaTip lambda. Tests that change a row of department
 * 101 put it back with a scope guard, because later tests print that department's diplomas.
 */
#include "BicimCubugu.h"
#include "DataSet.h"
#include "DazevudTest.h"
#include "DipBil01.h"
#include "Dialogs.h"
#include "DpYz01.h"
#include "Kurallar.h"
#include "Navigator.h"
#include "OndalikKutu.h"
#include "PrgSecurity.h"
#include "RichTextEdit.h"
#include "Rtf.h"
#include "TextRuns.h"
#include "SecClient.h"
#include "Session.h"
#include "TestDb.h"
#include "imza01.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace dazevud;
using testsupport::TestDb;

namespace {

// Returns the brace-balanced "{\fonttbl" group of an RTF text by counting depth from its opening
// brace until the depth is back to zero. For example, "{\fonttbl{\f0 Arial;}}" goes to depth 1,
// then 2, then 1, then 0 at the last brace, and the whole group is returned.
QByteArray fontTable(const QByteArray &rtf)
{
    // indexOf gives -1 when there is no font table, and the loop's i >= 0 condition then skips the
    // scan entirely.
    const int start = rtf.indexOf("{\\fonttbl");
    int depth = 0;
    for (int i = start; i >= 0 && i < rtf.size(); ++i) {
        if (rtf.at(i) == '{')
            ++depth;
        else if (rtf.at(i) == '}' && --depth == 0)
            return rtf.mid(start, i - start + 1);
    }
    // Empty when the group is missing or never closes. A test comparing two such results compares
    // two empty arrays.
    return QByteArray();
}

// A word processor's text with what the RTF texts do not carry: hidden text (in the HTML also
// by style rules of every selector form), a table, a tab and a picture, as HTML and as RTF.
const QString yapistirilanHtml = QStringLiteral(
    "<html><head><title>Başlık</title><style>.gizli { display: none } .k1 span { display: none }"
    "div > span.k6 { display: none } span.k2.k3 { display: none } [class~=k5] { display: none }"
    "</style><script>var s = 'BETİK';</script></head><body style=\"font-size:8pt\">"
    "<p class=\"k1\">Bu belge<span style=\"display:none\">GİZLİMETİN</span> sahibine"
    "<span>ALTSECICI</span> verilmiştir.</p>"
    "<table><tr><td>Ad</td><td>Soyad</td></tr><tr><td>Ayşe</td><td>Kaya</td></tr></table>"
    "<div><span class=\"k6\">COCUKSECICI</span>Sekme:\tsonrası"
    "<img src=\"data:image/png;base64,iVBORw0KGgo=\"> bitti<span hidden>SAKLI</span>"
    "<span class=\"gizli\">SINIF</span><span class=\"k3 k2\">BIRLESIK</span>"
    "<span class=\"x k5\">NITELIK</span></div></body></html>");
// The same text as RTF: a \v hidden group, two \trowd table rows, a \tab, and a picture given both
// as \shppict and as its \nonshppict alternative.
const QByteArray yapistirilanRtf =
    "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\\f0\\fs16 "
    "Bu belge{\\v G\\'ddZL\\'ddMET\\'ddN} sahibine verilmi\\'fetir.\\par\r\n"
    "\\trowd\\cellx1000\\cellx2000\\pard\\intbl Ad\\cell Soyad\\cell\\row\r\n"
    "\\trowd\\cellx1000\\cellx2000\\pard\\intbl Ay\\'fee\\cell Kaya\\cell\\row\r\n"
    "\\pard Sekme:\\tab sonras\\'fd{\\*\\shppict{\\pict\\pngblip 89504e47}}"
    "{\\nonshppict{\\pict\\wmetafile8 0100}} bitti}";
// What the editor must show after either paste. The hidden parts, the title, the script and the
// picture are gone, table cells are joined by tabs and rows by newlines, and the tab inside
// "Sekme:" stays.
const QString yapistirilanMetin = QStringLiteral(
    "Bu belge sahibine verilmiştir.\nAd\tSoyad\nAyşe\tKaya\nSekme:\tsonrası bitti");

// Builds clipboard contents of the kind tur names: "html" gives the HTML text, and any other value
// gives the RTF bytes under "text/rtf". QClipboard::setMimeData takes ownership of the returned
// object.
QMimeData *pano(const QString &tur)
{
    auto *m = new QMimeData;
    if (tur == u"html")
        m->setHtml(yapistirilanHtml);
    else
        m->setData(QStringLiteral("text/rtf"), yapistirilanRtf);
    // The plain-text alternative differs from yapistirilanMetin, so a paste that fell back to
    // plain text would fail the comparison.
    m->setText(QStringLiteral("düz metin"));
    return m;
}


} // namespace

// Tests the format window and its signature editor. Every slot here runs against one shared logon.
class tst_DipBil : public QObject
{
    Q_OBJECT

    data::Session m_session;
    // Granted all 64 rights in initTestCase, so no button is disabled unless a test swaps in
    // another TPrgSecurity.
    shell::TPrgSecurity m_sec;
    // Read by the lambda that ac gives to anaTip, so changing m_tip after ac changes the type the
    // window sees on its next call.
    int m_tip = 0;

    // What the main window does before showing the window (the window then runs modally).
    void ac(TDipBil &w, int tip)
    {
        m_tip = tip;
        // The lambda captures this rather than the value, which is why a later write to m_tip
        // still reaches the window.
        w.anaTip = [this] { return m_tip; };
        w.setWindowTitle(QStringLiteral("Dazevud Formatları"));
        w.Sc->setSecurity(&m_sec);
        w.setSession(&m_session);
        // Bol is closed before its variable changes and opened again, so calling ac a second time
        // on the same window runs the query again.
        w.Bol->close();
        // 842 is the fixture's Yonetici user. With it Bol returns the six rows that
        // departmentsAndTextsOfTheType counts.
        w.Bol->setVariable(QStringLiteral("USR0"), 842);
        QVERIFY(w.Bol->open());
        // Dip is also closed and reopened with the new type. pendingEditIsDroppedOnReopening
        // relies on this to lose an edit that was never posted.
        w.Dip->close();
        w.Dip->setVariable(QStringLiteral("tp"), tip);
        QVERIFY(w.Dip->open());
        w.show();
    }
    // Reads one column of the row for a department and a type as raw bytes, which is the stored
    // RTF for the text columns. The column name goes into the SQL unquoted.
    static QByteArray satir(const QString &column, int bolum, int tip)
    {
        return TestDb::scalar(QStringLiteral("SELECT %1 FROM belvokogr.bolumdiploma WHERE bolumsirano = %2 AND tip = %3")
                                  .arg(column)
                                  .arg(bolum)
                                  .arg(tip))
            .toByteArray();
    }
    // Selects the first occurrence of text, searching from the start of the document, and makes it
    // the editor's cursor. If the text is not found, the cursor is left alone and the result is
    // false.
    static bool secili(QTextEdit *e, const QString &text)
    {
        QTextCursor c = e->document()->find(text);
        if (c.isNull())
            return false;
        e->setTextCursor(c);
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDb::create().isEmpty());
        QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
        // Each character is one right; "1" at every index grants them all.
        // alignmentButtonsKeepTheirRightsTags writes "0" at indexes 0 and 1 to take rights 1 and 2
        // away.
        m_sec.setUserHak(QString(64, u'1'));
    }

    void departmentsAndTextsOfTheType()
    {
        TDipBil w;
        ac(w, 0);
        // User 842 sees six departments, and the current row after opening is 0301.
        QCOMPARE(w.Bol->recordCount(), 6);
        QCOMPARE(w.Bol->text(QStringLiteral("BOLNO")), QStringLiteral("0301"));
        QCOMPARE(w.Bol->text(QStringLiteral("BOLUMADI")), QStringLiteral("Bilgisayar Mühendisliği"));
        QVERIFY(w.A1()->toPlainText().contains(QStringLiteral("Bilgisayar Mühendisliği Bölümünü bitiren")));
        QVERIFY(w.A2()->toPlainText().contains(QStringLiteral("This is to certify")));
        // Choosing a department shows its row of the type.
        QVERIFY(w.Bol->locate(QStringLiteral("BOLUMSIRANO"), 701));
        // Moving Bol to department 701 changes the text shown in A1 to that department's row of
        // type 0.
        QVERIFY(w.A1()->toPlainText().contains(QStringLiteral("İlahiyat Fakültesi İlahiyat Bölümünü")));
        // Reopening with type 2 shows that type's text with its tokens, such as "#21", left
        // unreplaced in the editor.
        ac(w, 2);
        QVERIFY(w.A1()->toPlainText().contains(QStringLiteral("#21BELGESİ")));
        QCOMPARE(w.windowTitle(), QStringLiteral("Dazevud Formatları"));
    }

    void boldTextKeepsTokensAndFontTable()
    {
        TDipBil w;
        ac(w, 0);
        // The stored bytes before any edit, kept to compare font tables after posting.
        const QByteArray before = satir(QStringLiteral("diptext1"), 101, 0);
        QVERIFY(secili(w.A1(), QStringLiteral("Bilgisayar")));
        QToolButton *bold = w.findChild<QToolButton *>("BoldBtn");
        // BoldBtn acts on the selection and puts Dip into Edit; Post then writes the row and
        // returns Dip to Browse.
        QTest::mouseClick(bold, Qt::LeftButton);
        QVERIFY(bold->isChecked());
        QCOMPARE(w.Dip->state(), data::DataSet::Edit);
        w.OracleNavigator1()->click(data::Navigator::Post);
        QCOMPARE(w.Dip->state(), data::DataSet::Browse);

        const QByteArray after = satir(QStringLiteral("diptext1"), 101, 0);
        // Making a word bold must leave the font table byte for byte as it was, adding or
        // reordering no fonts.
        QCOMPARE(fontTable(after), fontTable(before));
        // The bold word is written as its own group that keeps its font index and size; \fs22 is
        // in half points, so 11 pt.
        QVERIFY2(after.contains("{\\f3\\fs22\\b Bilgisayar}"), after.constData());
        // Braces are stripped before each search, so "{#01}" and "{#02}" only check that "#01" and
        // "#02" survive.
        for (const char *token : {"#11", "#04", "#10", "#06", "#45", "{#01}", "{#02}", "#03", "#05"})
            QVERIFY2(after.contains(QByteArray(token).replace("{", "").replace("}", "")), token);
        // Read again, the text and the other formats are as they were.
        TDipBil again;
        // A second window reads the posted row fresh from the database, not from the first
        // window's editor.
        ac(again, 0);
        QTextCursor c = again.A1()->document()->find(QStringLiteral("Bilgisayar"));
        QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
        c = again.A1()->document()->find(QStringLiteral("Mühendislik"));
        // Only the selected word turned bold; the neighbouring "Mühendislik" did not.
        QVERIFY(c.charFormat().fontWeight() < QFont::Bold);
        QCOMPARE(again.A1()->toPlainText(), w.A1()->toPlainText());
    }

    void formatWithAndWithoutSelection()
    {
        TDipBil w;
        ac(w, 0);
        // Without a selection the text to come changes, not the text there.
        QTextCursor c = w.A1()->textCursor();
        // The cursor is at the end with no selection, so the format button can only change the
        // format for text typed next.
        c.movePosition(QTextCursor::End);
        w.A1()->setTextCursor(c);
        const QString before = w.A1()->toHtml();
        QTest::mouseClick(w.findChild<QToolButton *>("ItalicBtn"), Qt::LeftButton);
        QVERIFY(w.A1()->currentCharFormat().fontItalic());
        // The document's HTML is unchanged; only currentCharFormat is now italic.
        QCOMPARE(w.A1()->toHtml(), before);
        // Focus goes back to the editor after the click, unless the window is not active, as under
        // an offscreen platform.
        QVERIFY(w.A1()->hasFocus() || !w.isActiveWindow());
        // The size box and the font box act on the selection.
        QVERIFY(secili(w.A1(), QStringLiteral("doğumlu")));
        // With "doğumlu" selected, setting FontSize to 20 applies 20 pt to that selection only.
        w.findChild<QSpinBox *>("FontSize")->setValue(20);
        QTextCursor s = w.A1()->document()->find(QStringLiteral("doğumlu"));
        QCOMPARE(s.charFormat().fontPointSize(), 20.0);
        QVERIFY(w.A1()->document()->find(QStringLiteral("bitiren")).charFormat().fontPointSize() != 20.0);
        // The alignment buttons set the paragraph's alignment; A2 is left alone.
        QTest::mouseClick(w.findChild<QToolButton *>("RightBtn"), Qt::LeftButton);
        // RightBtn sets the alignment of the block under the cursor. Only the horizontal bits are
        // compared.
        QCOMPARE(w.A1()->textCursor().block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        // hizalamaKodu maps right to 1, centre to 2 and left to 0. These are the same numbers as
        // the buttons' tag properties checked in the next test.
        QCOMPARE(hizalamaKodu(Qt::AlignRight), 1);
        QCOMPARE(hizalamaKodu(Qt::AlignHCenter), 2);
        QCOMPARE(hizalamaKodu(Qt::AlignLeft), 0);
        // Cancel drops the pending changes, so the stored row of department 101 stays as it was.
        w.Dip->cancel();
    }

    void alignmentButtonsKeepTheirRightsTags()
    {
        TDipBil w;
        // The tag property is the index of the right each button needs: RightBtn needs 1 and
        // CenterBtn needs 2.
        QCOMPARE(w.findChild<QToolButton *>("RightBtn")->property("tag").toInt(), 1);
        QCOMPARE(w.findChild<QToolButton *>("CenterBtn")->property("tag").toInt(), 2);
        // LeftBtn has no tag property at all, so no right can disable it.
        QVERIFY(!w.findChild<QToolButton *>("LeftBtn")->property("tag").isValid());
        // CenterBtn starts checked, even without ac and without any row shown.
        QVERIFY(w.findChild<QToolButton *>("CenterBtn")->isChecked());
        // Without rights 1 and 2 the two are disabled; the left button has no right.
        shell::TPrgSecurity sec;
        // "0011" followed by 60 ones has "0" at indexes 0 and 1, which takes rights 1 and 2 away
        // and keeps the rest.
        sec.setUserHak(QStringLiteral("0011") + QString(60, u'1'));
        w.Sc->setSecurity(&sec);
        // The new rights take effect once Sc is activated with them.
        w.Sc->setActive(true);
        QVERIFY(!w.findChild<QToolButton *>("RightBtn")->isEnabled());
        QVERIFY(!w.findChild<QToolButton *>("CenterBtn")->isEnabled());
        QVERIFY(w.findChild<QToolButton *>("LeftBtn")->isEnabled());
    }

    void newRowTakesDepartmentAndType()
    {
        // Deleting the row leaves department 102 with no text of type 1, so the window must insert
        // a row rather than edit one.
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.bolumdiploma WHERE bolumsirano = 102 AND tip = 1")));
        TDipBil w;
        ac(w, 1);
        QVERIFY(w.Bol->locate(QStringLiteral("BOLUMSIRANO"), 102));
        QVERIFY(w.A1()->toPlainText().isEmpty());
        QVERIFY(w.Dip->isEmpty());
        // The Edit button on an empty Dip starts an insert, so the state is Insert and not Edit.
        w.OracleNavigator1()->click(data::Navigator::Edit);
        QCOMPARE(w.Dip->state(), data::DataSet::Insert);
        w.A1()->setFocus();
        QTest::keyClicks(w.A1(), QStringLiteral("Yandal #05"));
        // Set again right before Post, because the new row's type is read from anaTip when it is
        // posted.
        m_tip = 1;
        w.OracleNavigator1()->click(data::Navigator::Post);
        QCOMPARE(w.Dip->state(), data::DataSet::Browse);
        // Exactly one row now exists for department 102 and type 1: the posted insert, with no
        // duplicate.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.bolumdiploma WHERE bolumsirano = 102 AND tip = 1")).toInt(), 1);
        QTextDocument doc;
        // Reads the stored RTF back into a document to show that the typed text, token included,
        // was stored unchanged.
        report::readRtf(satir(QStringLiteral("diptext1"), 102, 1), &doc);
        QCOMPARE(doc.toPlainText(), QStringLiteral("Yandal #05"));
    }

    void pendingEditIsDroppedOnReopening()
    {
        TDipBil w;
        ac(w, 0);
        const QString before = w.A1()->toPlainText();
        w.A1()->setFocus();
        // Typing into A1 moves Dip into Edit without posting.
        QTest::keyClicks(w.A1(), QStringLiteral("xyz"));
        QCOMPARE(w.Dip->state(), data::DataSet::Edit);
        // SpeedButton1 hides the window and sets its result to Accepted, while the edit stays
        // unposted.
        QTest::mouseClick(w.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
        QVERIFY(w.isHidden());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // Calling ac on the same window closes and reopens Dip, which throws away the unposted
        // "xyz".
        ac(w, 0);
        QCOMPARE(w.A1()->toPlainText(), before);
        // The database row never received the typed text.
        QCOMPARE(satir(QStringLiteral("diptext1"), 101, 0).contains("xyz"), false);
    }

    void signatureEditorBindsTheChosenFields_data()
    {
        // One row per signature button: the button to click, the editor's expected caption, the
        // RTF field, the width field, and the width as Yr shows it.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dean") << "SpeedButton2" << "Dazevud Dekan İmza Tanımı" << "DIPIMZA1" << "DIPIMZA1W" << "100";
        QTest::newRow("rector") << "SpeedButton7" << "Dazevud Rektör İmza Tanımı" << "DIPIMZA2" << "DIPIMZA2W" << "100";
        // "64,6" is the minister's stored width shown with the decimal comma.
        QTest::newRow("minister") << "SpeedButton3" << "Dazevud Bakan İmza Tanımı" << "DIPIMZA3" << "DIPIMZA3W" << "64,6";
    }

    void signatureEditorBindsTheChosenFields()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(QString, width);
        QFETCH(QString, shown);
        // The department's width back afterwards: its diplomas print in later tests.
        const QVariant eski = TestDb::scalar(
            QStringLiteral("SELECT %1 FROM belvokogr.bolumdiploma WHERE bolumsirano = 101 AND tip = 0").arg(width));
        // The guard writes the old width back however the test ends, even when a QCOMPARE returns
        // early.
        const auto geriAl = qScopeGuard([&] {
            TestDb::exec(QStringLiteral("UPDATE belvokogr.bolumdiploma SET %1 = %2 WHERE bolumsirano = 101 AND tip = 0")
                             .arg(width, eski.toString()));
        });
        TDipBil w;
        // TForm2 is parented to the window and assigned to w.Form2, so the signature buttons open
        // this instance.
        TForm2 f2(&w);
        w.Form2 = &f2;
        ac(w, 0);
        QString title, text, yr;
        // The click below does not return until the signature editor closes. This zero-delay timer
        // therefore runs once the editor is up, reads what it shows, and accepts it.
        QTimer::singleShot(0, &f2, [&] {
            title = f2.windowTitle();
            text = f2.a2()->toPlainText();
            yr = f2.Yr()->text();
            // A new width with decimals goes into the same row.
            f2.Yr()->setValue(1250.5);
            // SpeedButton1 accepts the editor, which hands the new width to the row in Dip.
            QTest::mouseClick(f2.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
        });
        // The chosen button opens the editor bound to that row's field and width.
        QTest::mouseClick(w.findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(title, caption);
        QTextDocument doc;
        report::readRtf(w.Dip->field(field).toByteArray(), &doc);
        // The editor shows exactly the field's stored text.
        QCOMPARE(text, doc.toPlainText());
        QCOMPARE(yr, shown);
        QCOMPARE(f2.result(), int(QDialog::Accepted));
        // Dip is left in Edit after the editor closes, so the width reaches the database only when
        // the row is posted.
        QCOMPARE(w.Dip->state(), data::DataSet::Edit);
        w.OracleNavigator1()->click(data::Navigator::Post);
        // The decimal width is stored exactly: 1250.5 reads back as 1250.5.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT %1 FROM belvokogr.bolumdiploma WHERE bolumsirano = 101 AND tip = 0").arg(width)).toDouble(), 1250.5);
        // The same value shown with a thousands dot and a decimal comma.
        QCOMPARE(f2.Yr()->text(), QStringLiteral("1.250,5"));
    }

    void signatureBarFollowsTheCaret()
    {
        TForm2 f2;
        f2.show();
        QTextEdit *e = f2.a2();
        QTextCursor c(e->document());
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontPointSize(14);
        QTextCharFormat plain;
        plain.setFontPointSize(9);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        // The block is right-aligned, so RightBtn must follow it.
        c.setBlockFormat(right);
        c.insertText(QStringLiteral("Prof. Dr. "), plain);
        // The text is "Prof. Dr. " in plain 9 pt followed by "Dekan" in bold 14 pt.
        c.insertText(QStringLiteral("Dekan"), bold);
        c.setPosition(1);
        e->setTextCursor(c);
        // At the end of the block the caret takes the format of the character before it, which is
        // bold 14 pt "Dekan".
        c.movePosition(QTextCursor::End);
        e->setTextCursor(c);
        QToolButton *boldBtn = f2.findChild<QToolButton *>("BoldBtn");
        QVERIFY(boldBtn->isChecked());
        QCOMPARE(f2.findChild<QSpinBox *>("FontSize")->value(), 14);
        QVERIFY(f2.findChild<QToolButton *>("RightBtn")->isChecked());
        // Updating the bar changed nothing in the text.
        QVERIFY(e->document()->find(QStringLiteral("Prof.")).charFormat().fontWeight() < QFont::Bold);
        // Position 2 is inside "Prof.", so the bar must go back to plain 9 pt.
        c.setPosition(2);
        e->setTextCursor(c);
        QVERIFY(!boldBtn->isChecked());
        QCOMPARE(f2.findChild<QSpinBox *>("FontSize")->value(), 9);
        // guncelleniyor() reads false once the caret changes have been handled.
        QVERIFY(!f2.bicim()->guncelleniyor());
    }

    // A paste by the "Yapıştır" buttons or the keys keeps only what the RTF carries: what the
    // editor shows is what is stored and what the diploma prints.
    void pasteIsStoredAndPrintedAsShown_data()
    {
        // Columns: which editor is pasted into, the clipboard type, button or Ctrl+V, the stored
        // field, and the print item that shows it.
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("dugme");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("oge");
        QTest::newRow("A1, HTML, Yapıştır") << "A1" << "html" << true << "DIPTEXT1" << "txt";
        QTest::newRow("A1, RTF, Ctrl+V") << "A1" << "rtf" << false << "DIPTEXT1" << "txt";
        QTest::newRow("A2, HTML, Ctrl+V") << "A2" << "html" << false << "DIPTEXT2" << "txt2";
        // "a2" is the signature editor, reached through the dean's button, so its paste is stored
        // in DIPIMZA1 and printed in Imz1.
        QTest::newRow("a2, RTF, Yapıştır") << "a2" << "rtf" << true << "DIPIMZA1" << "Imz1";
        QTest::newRow("a2, HTML, Ctrl+V") << "a2" << "html" << false << "DIPIMZA1" << "Imz1";
    }

    void pasteIsStoredAndPrintedAsShown()
    {
        QFETCH(QString, editor);
        QFETCH(QString, tur);
        QFETCH(bool, dugme);
        QFETCH(QString, alan);
        QFETCH(QString, oge);
        // The field's bytes before the paste. The guard below writes them back as a bytea hex
        // literal.
        const QByteArray asil = satir(alan, 101, TipDiploma);
        const auto geriAl = qScopeGuard([&] {
            TestDb::exec(QStringLiteral("UPDATE belvokogr.bolumdiploma SET %1 = '\\x%2'::bytea"
                                        " WHERE bolumsirano = 101 AND tip = 0")
                             .arg(alan, QString::fromLatin1(asil.toHex())));
        });
        // While this scope lasts, messages are recorded instead of shown, so the test can list
        // them.
        ui::ScriptedDialogsScope dialogs;
        TDipBil w;
        TForm2 f2(&w);
        w.Form2 = &f2;
        ac(w, TipDiploma);
        // Everything the editor held is replaced by the paste.
        auto yapistir = [&](QTextEdit *e, QToolButton *yapistirDugmesi) {
            // Everything is selected first, so the paste replaces the editor's whole text.
            e->setFocus();
            e->selectAll();
            // The clipboard takes ownership of the data that pano builds.
            QApplication::clipboard()->setMimeData(pano(tur));
            if (dugme)
                QTest::mouseClick(yapistirDugmesi, Qt::LeftButton);
            else
                QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        };
        QString gorunenMetin;
        QStringList gorunen; // what the editor shows
        // Records the plain text and the formatted runs the editor shows right after the paste.
        // These are later compared with the stored RTF.
        auto bak = [&](const QTextEdit *e) {
            gorunenMetin = e->toPlainText();
            gorunen = testsupport::textRuns(*e->document());
        };
        // The signature editor runs modally from SpeedButton2, so its paste, check and accept
        // happen in a zero-delay timer that runs while it is open.
        if (editor == u"a2") {
            QTimer::singleShot(0, &f2, [&] {
                yapistir(f2.a2(), f2.findChild<QToolButton *>("SpeedButton4"));
                bak(f2.a2());
                QTest::mouseClick(f2.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
            });
            QTest::mouseClick(w.findChild<QToolButton *>("SpeedButton2"), Qt::LeftButton);
        } else {
            QTextEdit *e = editor == u"A1" ? w.A1() : w.A2();
            // A1 and A2 are RichTextEdit editors, and the left-out-objects message checked below
            // is RichTextEdit's.
            QVERIFY(qobject_cast<data::RichTextEdit *>(e));
            yapistir(e, w.findChild<QToolButton *>("SpeedButton4"));
            bak(e);
        }
        // After any paste route the editor shows only yapistirilanMetin, not the clipboard's plain
        // text.
        QCOMPARE(gorunenMetin, yapistirilanMetin);
        // Exactly one message is shown: the one about objects that were left out.
        QCOMPARE(dialogs->texts(), QStringList{data::RichTextEdit::objectsLeftOutMessage()});
        w.OracleNavigator1()->click(data::Navigator::Post);
        QCOMPARE(w.Dip->state(), data::DataSet::Browse);

        // As stored: the same paragraphs and runs, a tab, and nothing of what was left out.
        const QByteArray kayitli = satir(alan, 101, TipDiploma);
        QTextDocument okunan;
        QVERIFY(report::readRtf(kayitli, &okunan));
        // Read back, the stored RTF has the same paragraphs and runs the editor showed.
        QCOMPARE(testsupport::textRuns(okunan), gorunen);
        QVERIFY(kayitli.contains("\\tab "));
        // None of the left-out pieces appears in the stored RTF, neither in plain form nor
        // escaped. The list covers the picture, the hidden text, the title, the script, and every
        // hidden span.
        for (const char *yok : {"\\u-4", "\\pict", "ZL\\'dd", "SAKLI", "SINIF", "BET", "Ba\\'fel",
                                "ALTSECICI", "COCUKSECICI", "BIRLESIK", "NITELIK"})
            QVERIFY2(!kayitli.contains(yok), yok);

        // As printed on the diploma of a student of the department.
        QTemporaryDir dizin;
        const QString eski = QDir::currentPath();
        // The template is written into a temporary directory, and the guard returns to the
        // previous directory when the test ends.
        QDir::setCurrent(dizin.path());
        const auto geriDon = qScopeGuard([&] { QDir::setCurrent(eski); });
        QVERIFY(dazevudtest::sablonYaz(QStringLiteral("diploma2003.xml"), QStringLiteral("diploma2003.rtm")));
        // Clearing the student's flags lists them again in print mode (YZL 0), even if an earlier
        // row printed them.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.dazevud SET yazildi = 0, verildi = 0 WHERE ogrno = '2003010011'")));
        // CiktiKaydi sends output into c instead of a printer. c.onizlenen collects every
        // previewed page model.
        dazevudtest::Cikti c;
        dazevudtest::CiktiKaydi kayitci(c);
        TDpYz d;
        d.anaTip = [] { return TipDiploma; };
        d.anaYil = [] { return 2024; };
        // Set up the way pencere in tst_dpyz sets up the print window, with user 2 and year 2024.
        d.kullaniciNo = [] { return 2; }; // sees department 101 only
        d.Sc->setSecurity(&m_sec);
        d.setSession(&m_session);
        d.DipHz->setVariable(QStringLiteral("tp"), TipDiploma);
        d.Dip->setSql(diplomaListesiSql(TipDiploma, d.Dip->sql()));
        d.Dip->setVariable(QStringLiteral("USN"), 2);
        d.Dip->setVariable(QStringLiteral("YZL"), 0);
        d.Dip->setVariable(QStringLiteral("DY"), 2024);
        QVERIFY(d.Dip->open());
        d.show();
        QCOMPARE(d.Dip->text(QStringLiteral("OGRNO")), QStringLiteral("2003010011"));
        // Drops the paste's message, so only messages from printing are compared below.
        dialogs->clear();
        d.SpeedButton6Click();
        QCOMPARE(dialogs->texts(), QStringList());
        QCOMPARE(c.onizlenen.size(), 1);
        // The printed item carries the same text the editor showed after the paste.
        QCOMPARE(dazevudtest::metin(c.onizlenen.at(0), oge), yapistirilanMetin);
    }
};

QTEST_MAIN(tst_DipBil)
#include "tst_dipbil.moc"
