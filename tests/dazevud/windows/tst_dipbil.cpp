#include "BicimCubugu.h"
#include "DataSet.h"
#include "DipBil01.h"
#include "Dialogs.h"
#include "Navigator.h"
#include "OndalikKutu.h"
#include "PrgSecurity.h"
#include "Rtf.h"
#include "SecClient.h"
#include "Session.h"
#include "TestDb.h"
#include "imza01.h"

#include <QFontComboBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace dazevud;
using testsupport::TestDb;

namespace {

QByteArray fontTable(const QByteArray &rtf)
{
    const int start = rtf.indexOf("{\\fonttbl");
    int depth = 0;
    for (int i = start; i >= 0 && i < rtf.size(); ++i) {
        if (rtf.at(i) == '{')
            ++depth;
        else if (rtf.at(i) == '}' && --depth == 0)
            return rtf.mid(start, i - start + 1);
    }
    return QByteArray();
}

} // namespace

class tst_DipBil : public QObject
{
    Q_OBJECT

    data::Session m_session;
    shell::TPrgSecurity m_sec;
    int m_tip = 0;

    // What the main window does before showing the window (the window then runs modally).
    void ac(TDipBil &w, int tip)
    {
        m_tip = tip;
        w.anaTip = [this] { return m_tip; };
        w.setWindowTitle(QStringLiteral("Dazevud Formatları"));
        w.Sc->setSecurity(&m_sec);
        w.setSession(&m_session);
        w.Bol->close();
        w.Bol->setVariable(QStringLiteral("USR0"), 842);
        QVERIFY(w.Bol->open());
        w.Dip->close();
        w.Dip->setVariable(QStringLiteral("tp"), tip);
        QVERIFY(w.Dip->open());
        w.show();
    }
    static QByteArray satir(const QString &column, int bolum, int tip)
    {
        return TestDb::scalar(QStringLiteral("SELECT %1 FROM belvokogr.bolumdiploma WHERE bolumsirano = %2 AND tip = %3")
                                  .arg(column)
                                  .arg(bolum)
                                  .arg(tip))
            .toByteArray();
    }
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
        m_sec.setUserHak(QString(64, u'1'));
    }

    void departmentsAndTextsOfTheType()
    {
        TDipBil w;
        ac(w, 0);
        QCOMPARE(w.Bol->recordCount(), 6);
        QCOMPARE(w.Bol->text(QStringLiteral("BOLNO")), QStringLiteral("0301"));
        QCOMPARE(w.Bol->text(QStringLiteral("BOLUMADI")), QStringLiteral("Bilgisayar Mühendisliği"));
        QVERIFY(w.A1()->toPlainText().contains(QStringLiteral("Bilgisayar Mühendisliği Bölümünü bitiren")));
        QVERIFY(w.A2()->toPlainText().contains(QStringLiteral("This is to certify")));
        // Choosing a department shows its row of the type.
        QVERIFY(w.Bol->locate(QStringLiteral("BOLUMSIRANO"), 701));
        QVERIFY(w.A1()->toPlainText().contains(QStringLiteral("İlahiyat Fakültesi İlahiyat Bölümünü")));
        ac(w, 2);
        QVERIFY(w.A1()->toPlainText().contains(QStringLiteral("#21BELGESİ")));
        QCOMPARE(w.windowTitle(), QStringLiteral("Dazevud Formatları"));
    }

    void boldTextKeepsTokensAndFontTable()
    {
        TDipBil w;
        ac(w, 0);
        const QByteArray before = satir(QStringLiteral("diptext1"), 101, 0);
        QVERIFY(secili(w.A1(), QStringLiteral("Bilgisayar")));
        QToolButton *bold = w.findChild<QToolButton *>("BoldBtn");
        QTest::mouseClick(bold, Qt::LeftButton);
        QVERIFY(bold->isChecked());
        QCOMPARE(w.Dip->state(), data::DataSet::Edit);
        w.OracleNavigator1()->click(data::Navigator::Post);
        QCOMPARE(w.Dip->state(), data::DataSet::Browse);

        const QByteArray after = satir(QStringLiteral("diptext1"), 101, 0);
        QCOMPARE(fontTable(after), fontTable(before));
        QVERIFY2(after.contains("{\\f3\\fs22\\b Bilgisayar}"), after.constData());
        for (const char *token : {"#11", "#04", "#10", "#06", "#45", "{#01}", "{#02}", "#03", "#05"})
            QVERIFY2(after.contains(QByteArray(token).replace("{", "").replace("}", "")), token);
        // Read again, the text and the other formats are as they were.
        TDipBil again;
        ac(again, 0);
        QTextCursor c = again.A1()->document()->find(QStringLiteral("Bilgisayar"));
        QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
        c = again.A1()->document()->find(QStringLiteral("Mühendislik"));
        QVERIFY(c.charFormat().fontWeight() < QFont::Bold);
        QCOMPARE(again.A1()->toPlainText(), w.A1()->toPlainText());
    }

    void formatWithAndWithoutSelection()
    {
        TDipBil w;
        ac(w, 0);
        // Without a selection the text to come changes, not the text there.
        QTextCursor c = w.A1()->textCursor();
        c.movePosition(QTextCursor::End);
        w.A1()->setTextCursor(c);
        const QString before = w.A1()->toHtml();
        QTest::mouseClick(w.findChild<QToolButton *>("ItalicBtn"), Qt::LeftButton);
        QVERIFY(w.A1()->currentCharFormat().fontItalic());
        QCOMPARE(w.A1()->toHtml(), before);
        QVERIFY(w.A1()->hasFocus() || !w.isActiveWindow());
        // The size box and the font box act on the selection.
        QVERIFY(secili(w.A1(), QStringLiteral("doğumlu")));
        w.findChild<QSpinBox *>("FontSize")->setValue(20);
        QTextCursor s = w.A1()->document()->find(QStringLiteral("doğumlu"));
        QCOMPARE(s.charFormat().fontPointSize(), 20.0);
        QVERIFY(w.A1()->document()->find(QStringLiteral("bitiren")).charFormat().fontPointSize() != 20.0);
        // The alignment buttons set the paragraph's alignment; A2 is left alone.
        QTest::mouseClick(w.findChild<QToolButton *>("RightBtn"), Qt::LeftButton);
        QCOMPARE(w.A1()->textCursor().block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(hizalamaKodu(Qt::AlignRight), 1);
        QCOMPARE(hizalamaKodu(Qt::AlignHCenter), 2);
        QCOMPARE(hizalamaKodu(Qt::AlignLeft), 0);
        w.Dip->cancel();
    }

    void alignmentButtonsKeepTheirRightsTags()
    {
        TDipBil w;
        QCOMPARE(w.findChild<QToolButton *>("RightBtn")->property("tag").toInt(), 1);
        QCOMPARE(w.findChild<QToolButton *>("CenterBtn")->property("tag").toInt(), 2);
        QVERIFY(!w.findChild<QToolButton *>("LeftBtn")->property("tag").isValid());
        QVERIFY(w.findChild<QToolButton *>("CenterBtn")->isChecked());
        // Without rights 1 and 2 the two are disabled; the left button has no right.
        shell::TPrgSecurity sec;
        sec.setUserHak(QStringLiteral("0011") + QString(60, u'1'));
        w.Sc->setSecurity(&sec);
        w.Sc->setActive(true);
        QVERIFY(!w.findChild<QToolButton *>("RightBtn")->isEnabled());
        QVERIFY(!w.findChild<QToolButton *>("CenterBtn")->isEnabled());
        QVERIFY(w.findChild<QToolButton *>("LeftBtn")->isEnabled());
    }

    void newRowTakesDepartmentAndType()
    {
        QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM belvokogr.bolumdiploma WHERE bolumsirano = 102 AND tip = 1")));
        TDipBil w;
        ac(w, 1);
        QVERIFY(w.Bol->locate(QStringLiteral("BOLUMSIRANO"), 102));
        QVERIFY(w.A1()->toPlainText().isEmpty());
        QVERIFY(w.Dip->isEmpty());
        w.OracleNavigator1()->click(data::Navigator::Edit);
        QCOMPARE(w.Dip->state(), data::DataSet::Insert);
        w.A1()->setFocus();
        QTest::keyClicks(w.A1(), QStringLiteral("Yandal #05"));
        m_tip = 1;
        w.OracleNavigator1()->click(data::Navigator::Post);
        QCOMPARE(w.Dip->state(), data::DataSet::Browse);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT count(*) FROM belvokogr.bolumdiploma WHERE bolumsirano = 102 AND tip = 1")).toInt(), 1);
        QTextDocument doc;
        report::readRtf(satir(QStringLiteral("diptext1"), 102, 1), &doc);
        QCOMPARE(doc.toPlainText(), QStringLiteral("Yandal #05"));
    }

    void pendingEditIsDroppedOnReopening()
    {
        TDipBil w;
        ac(w, 0);
        const QString before = w.A1()->toPlainText();
        w.A1()->setFocus();
        QTest::keyClicks(w.A1(), QStringLiteral("xyz"));
        QCOMPARE(w.Dip->state(), data::DataSet::Edit);
        QTest::mouseClick(w.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
        QVERIFY(w.isHidden());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        ac(w, 0);
        QCOMPARE(w.A1()->toPlainText(), before);
        QCOMPARE(satir(QStringLiteral("diptext1"), 101, 0).contains("xyz"), false);
    }

    void signatureEditorBindsTheChosenFields_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dean") << "SpeedButton2" << "Dazevud Dekan İmza Tanımı" << "DIPIMZA1" << "DIPIMZA1W" << "100";
        QTest::newRow("rector") << "SpeedButton7" << "Dazevud Rektör İmza Tanımı" << "DIPIMZA2" << "DIPIMZA2W" << "100";
        QTest::newRow("minister") << "SpeedButton3" << "Dazevud Bakan İmza Tanımı" << "DIPIMZA3" << "DIPIMZA3W" << "64,6";
    }

    void signatureEditorBindsTheChosenFields()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(QString, width);
        QFETCH(QString, shown);
        TDipBil w;
        TForm2 f2(&w);
        w.Form2 = &f2;
        ac(w, 0);
        QString title, text, yr;
        QTimer::singleShot(0, &f2, [&] {
            title = f2.windowTitle();
            text = f2.a2()->toPlainText();
            yr = f2.Yr()->text();
            // A new width with decimals goes into the same row.
            f2.Yr()->setValue(1250.5);
            QTest::mouseClick(f2.findChild<QToolButton *>("SpeedButton1"), Qt::LeftButton);
        });
        QTest::mouseClick(w.findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(title, caption);
        QTextDocument doc;
        report::readRtf(w.Dip->field(field).toByteArray(), &doc);
        QCOMPARE(text, doc.toPlainText());
        QCOMPARE(yr, shown);
        QCOMPARE(f2.result(), int(QDialog::Accepted));
        QCOMPARE(w.Dip->state(), data::DataSet::Edit);
        w.OracleNavigator1()->click(data::Navigator::Post);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT %1 FROM belvokogr.bolumdiploma WHERE bolumsirano = 101 AND tip = 0").arg(width)).toDouble(), 1250.5);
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
        c.setBlockFormat(right);
        c.insertText(QStringLiteral("Prof. Dr. "), plain);
        c.insertText(QStringLiteral("Dekan"), bold);
        c.setPosition(1);
        e->setTextCursor(c);
        c.movePosition(QTextCursor::End);
        e->setTextCursor(c);
        QToolButton *boldBtn = f2.findChild<QToolButton *>("BoldBtn");
        QVERIFY(boldBtn->isChecked());
        QCOMPARE(f2.findChild<QSpinBox *>("FontSize")->value(), 14);
        QVERIFY(f2.findChild<QToolButton *>("RightBtn")->isChecked());
        // Updating the bar changed nothing in the text.
        QVERIFY(e->document()->find(QStringLiteral("Prof.")).charFormat().fontWeight() < QFont::Bold);
        c.setPosition(2);
        e->setTextCursor(c);
        QVERIFY(!boldBtn->isChecked());
        QCOMPARE(f2.findChild<QSpinBox *>("FontSize")->value(), 9);
        QVERIFY(!f2.bicim()->guncelleniyor());
    }
};

QTEST_MAIN(tst_DipBil)
#include "tst_dipbil.moc"
