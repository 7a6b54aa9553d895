/*
 * Tests that binding a RichTextEdit to the METIN column of a DataSet shows the row's RTF as text,
 * turns typing or formatting into an edit of the row, and writes RTF back on post. initTestCase
 * creates the database and logs m_session on once. init rebuilds the table before every test: row
 * kod 1 holds text1 and row kod 2 holds NULL. Each test opens its own DataSet through open() and
 * binds a new editor to it. The stored bytes are then read back with direct SQL to check what post
 * wrote.
 */
#include "DataSet.h"
#include "RichTextBinder.h"
#include "Rtf.h"
#include "Session.h"
#include "TestDb.h"

#include <QKeyEvent>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using testsupport::TestDb;

namespace {

// The RTF stored in row kod 1. The tests expect its plain text to read "#05 Üniversitesi", and its
// two-font table must come through a post unchanged.
const QByteArray text1 =
    "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Tahoma;}"
    "{\\f1\\fnil Weidemann Bk BT;}}\\pard\\qc\\f1\\fs24 #05 \\'dcniversitesi}";

// Typed keys, Turkish letters included (QTest::keyClicks takes ASCII only).
void type(QWidget *w, const QString &text)
{
    // Each character is sent as a press and a release whose text is the character and whose key is
    // Key_unknown, so the editor inserts the text as given rather than mapping a key code.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

} // namespace

class tst_RichTextBinder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void showsEditsAndPostsRtf();
    void rowChangesAndCancelShowTheRow();
    void overlongTextIsShownAsRefusedAndKept();

private:
    void open(data::DataSet &ds);
    // Logged on once in initTestCase and shared by every DataSet the tests open through open().
    data::Session m_session;
};

void tst_RichTextBinder::initTestCase()
{
    // The run stops here if creating the test database gives back an empty result.
    QVERIFY(!TestDb::create().isEmpty());
    QVERIFY2(TestDb::logonOwner(m_session), qPrintable(m_session.lastErrorText()));
}

void tst_RichTextBinder::init()
{
    // The table is recreated before each test, so no test sees another's posts. The RTF goes in as
    // a bytea hex literal ("\x" plus the hex of text1), so its backslashes reach the column byte
    // for byte.
    QVERIFY(TestDb::exec(QStringLiteral(
        "DROP TABLE IF EXISTS belvokogr.tst_rtf;"
        "CREATE TABLE belvokogr.tst_rtf (kod integer, metin bytea,"
        "  rowid bigint generated always as identity unique);"
        "ALTER TABLE belvokogr.tst_rtf OWNER TO belvokogr;"
        "INSERT INTO belvokogr.tst_rtf (kod, metin) VALUES (1, '%1'::bytea), (2, NULL);")
                             .arg(QString::fromLatin1("\\x" + text1.toHex()))));
}

void tst_RichTextBinder::open(data::DataSet &ds)
{
    ds.setSession(&m_session);
    // Ordering by kod makes first() the kod 1 row and next() from there the NULL row; last() is
    // the highest kod.
    ds.setSql(QStringLiteral("select t.*, t.rowid from belvokogr.tst_rtf t order by kod"));
    QVERIFY(ds.open());
}

void tst_RichTextBinder::showsEditsAndPostsRtf()
{
    data::DataSet ds;
    open(ds);
    data::RichTextEdit edit;
    // Binding shows the current row at once, which is kod 1 just after open.
    data::bindRichText(&edit, &ds, QStringLiteral("METIN"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("#05 Üniversitesi"));

    // Typing at the end and making a word bold edit the row; the caret stays where it is.
    edit.show();
    QTextCursor c = edit.textCursor();
    c.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(c);
    // Expected caret position 19 is the 16 characters of "#05 Üniversitesi" plus the 3 typed, so
    // the binder's handling of the edit must not move the caret.
    type(&edit, QStringLiteral(" ış"));
    QCOMPARE(ds.state(), data::DataSet::Edit);
    QCOMPARE(edit.textCursor().position(), 19);
    c = edit.document()->find(QStringLiteral("Üniversitesi"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The bold change is made on the document directly and posted with no further typing, so a
    // format change alone has to reach the row.
    c.mergeCharFormat(bold);
    QVERIFY(ds.post());

    const QByteArray stored =
        TestDb::scalar(QStringLiteral("SELECT metin FROM belvokogr.tst_rtf WHERE kod = 1")).toByteArray();
    // Both fonts of text1 must survive in the stored font table, in the same order.
    QVERIFY2(stored.contains("{\\f0\\fnil\\fcharset162 Tahoma;}{\\f1\\fnil Weidemann Bk BT;}"),
             stored.constData());
    // The bold word is its own group, and the typed letters follow in a third group as hex escapes
    // in the same font and size.
    QVERIFY2(stored.contains("{\\f1\\fs24 {#05} }{\\f1\\fs24\\b \\'dcniversitesi}{\\f1\\fs24  \\'fd\\'fe}"),
             stored.constData());
    // After the post the editor still shows the edited text, bold aside.
    QCOMPARE(edit.toPlainText(), QStringLiteral("#05 Üniversitesi ış"));
}

void tst_RichTextBinder::rowChangesAndCancelShowTheRow()
{
    data::DataSet ds;
    open(ds);
    data::RichTextEdit edit;
    data::bindRichText(&edit, &ds, QStringLiteral("METIN"));
    edit.show();
    // The keystroke starts an edit; cancel must put the row's stored text back into the editor.
    QTest::keyClicks(&edit, QStringLiteral("x"));
    ds.cancel();
    QCOMPARE(edit.toPlainText(), QStringLiteral("#05 Üniversitesi"));
    QTest::keyClicks(&edit, QStringLiteral("y"));
    // Row kod 2 holds NULL, so the editor is emptied rather than keeping the previous row's text.
    QVERIFY(ds.next()); // posts the edit
    QCOMPARE(edit.toPlainText(), QString());
    QVERIFY(ds.prior());
    // The "y" typed after the cancel was posted by next() and is read back at the end of the text.
    QCOMPARE(edit.toPlainText(), QStringLiteral("#05 Üniversitesiy"));
    // Read-only set on the data set reaches the bound editor.
    ds.setReadOnly(true);
    QVERIFY(edit.isReadOnly());
}

// A text too long to read shows why, cannot be edited, and is never written back.
void tst_RichTextBinder::overlongTextIsShownAsRefusedAndKept()
{
    // Row kod 3 holds "{\rtf1 " plus report::maxRtfSize letters plus "}", that is maxRtfSize + 8
    // bytes, which is over the limit.
    QVERIFY(TestDb::exec(QStringLiteral(
        "INSERT INTO belvokogr.tst_rtf (kod, metin)"
        " VALUES (3, convert_to('{\\rtf1 ' || repeat('a', %1) || '}', 'UTF8'))").arg(report::maxRtfSize)));
    data::DataSet ds;
    open(ds);
    data::RichTextEdit edit;
    data::bindRichText(&edit, &ds, QStringLiteral("METIN"));
    edit.show();
    // Row kod 3 sorts last.
    QVERIFY(ds.last());
    QCOMPARE(edit.toPlainText(), report::rtfTooLargeMessage());
    QVERIFY(edit.isReadOnly());
    // Neither a keystroke nor a format change applied from code may start an edit on a refused
    // row.
    QTest::keyClicks(&edit, QStringLiteral("x"));
    QTextCursor c(edit.document());
    c.select(QTextCursor::Document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold); // as a format button would
    QCOMPARE(ds.state(), data::DataSet::Browse);
    // The 8 is the 7 bytes of "{\rtf1 " plus the closing brace, so the row's bytes are exactly
    // what was inserted.
    QCOMPARE(TestDb::scalar(QStringLiteral("SELECT length(metin) FROM belvokogr.tst_rtf WHERE kod = 3")).toLongLong(),
             qint64(report::maxRtfSize) + 8);
    // The other rows are read and edited as before.
    QVERIFY(ds.first());
    // The refusal belongs to the row: on going back to kod 1, its text and editability return.
    QCOMPARE(edit.toPlainText(), QStringLiteral("#05 Üniversitesi"));
    QVERIFY(!edit.isReadOnly());
}

QTEST_MAIN(tst_RichTextBinder)
#include "tst_richtextbinder.moc"
