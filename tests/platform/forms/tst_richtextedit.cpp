#include "Dialogs.h"
#include "RichTextEdit.h"
#include "Rtf.h"
#include "TextRuns.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using data::RichTextEdit;

namespace {

// What the clipboard offers in a case.
struct Offer
{
    QString html;
    QByteArray rtf;
    QString plain;
    bool picture = false;
};

QMimeData *mimeData(const Offer &o)
{
    auto *m = new QMimeData;
    if (!o.html.isNull())
        m->setHtml(o.html);
    if (!o.rtf.isNull())
        m->setData(QStringLiteral("text/rtf"), o.rtf);
    if (!o.plain.isNull())
        m->setText(o.plain);
    if (o.picture) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        m->setImageData(image);
    }
    return m;
}


// The editor's text stored as RTF and read again.
QStringList storedRuns(const RichTextEdit &edit)
{
    QTextDocument stored;
    report::readRtf(report::writeRtf(edit.document()), &stored);
    return testsupport::textRuns(stored);
}

const QString par = QStringLiteral("\n");

} // namespace

Q_DECLARE_METATYPE(Offer)

class tst_RichTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void pasteKeepsWhatTheTextCarries_data();
    void pasteKeepsWhatTheTextCarries();
    void formatsOutsideTheTextAreDropped();
    void everyWayOfPastingFilters_data();
    void everyWayOfPastingFilters();
    void readOnlyTakesNothing();
};

void tst_RichTextEdit::pasteKeepsWhatTheTextCarries_data()
{
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("objects");

    QTest::newRow("html hidden text")
        << Offer{QStringLiteral(
               "<html><head><title>BAŞLIK</title><style>.gizli { display: none }</style>"
               "<script>var s = '<p>BETİK</p>';</script></head><body><p>a"
               "<span style=\"display:none\">GİZLİ1</span>"
               "<span style=\"visibility: hidden !important\">GİZLİ2</span>"
               "<span hidden>GİZLİ3</span><span class=\"x gizli\">GİZLİ4</span>"
               "<span style='display:none;mso-hide:all'><b>GİZLİ5</b><span>iç</span></span>"
               "<div style=\"display:none\"><p>GİZLİ6</p><img src=\"g.png\"></div>b</p></body></html>"),
                 {}, {}, false}
        << QStringLiteral("ab") << false;
    QTest::newRow("html table")
        << Offer{QStringLiteral("<p>Önce</p><table><tr><td>Ad</td><td>Soyad</td></tr>"
                                "<tr><td>Ayşe</td><td></td><td>#09</td></tr></table><p>Sonra</p>"),
                 {}, {}, false}
        << QStringLiteral("Önce") + par + QStringLiteral("Ad\tSoyad") + par
            + QStringLiteral("Ayşe\t\t#09") + par + QStringLiteral("Sonra")
        << false;
    QTest::newRow("html tabs")
        << Offer{QStringLiteral("<p>a\tb&#9;c<span style='mso-tab-count:2'>&nbsp;&nbsp; </span>d</p>\n"
                                "\t\t<p>e</p>"),
                 {}, {}, false}
        << QStringLiteral("a\tb\tc\t\td") + par + QStringLiteral("e") << false;
    QTest::newRow("html picture and object")
        << Offer{QStringLiteral("<p>a<img src=\"r.png\">b<object data=\"n.bin\"><p>yedek</p></object>"
                                "c<svg><text>çizim</text></svg>d</p>"),
                 {}, QStringLiteral("a\ufffcb"), true}
        << QStringLiteral("abcd") << true;
    QTest::newRow("rtf hidden text, table, tab, picture")
        << Offer{QStringLiteral("<p>HTML</p>"),
                 QByteArray("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
                            "a{\\v G\\'ddZL\\'dd}b\\tab c\\par"
                            "\\trowd\\cellx1000\\cellx2000\\pard\\intbl Ad\\cell Soyad\\cell\\row"
                            "\\pard d{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict 00}}e\\par}"),
                 QStringLiteral("düz"), false}
        << QStringLiteral("ab\tc") + par + QStringLiteral("Ad\tSoyad") + par + QStringLiteral("de") + par
        << true;
    QTest::newRow("rtf object")
        << Offer{{}, QByteArray("{\\rtf1 a{\\object\\objemb{\\*\\objdata 01}{\\result b}}c}"), {}, false}
        << QStringLiteral("ac") << true;
    QTest::newRow("rtf list bullet picture: not shown as one")
        << Offer{{}, QByteArray("{\\rtf1{\\*\\listtable{\\list{\\*\\listpicture{\\pict 00}}}}a}"), {}, false}
        << QStringLiteral("a") << false;
    QTest::newRow("rtf object replacement character")
        << Offer{{}, QByteArray("{\\rtf1 a\\u-4?b}"), {}, false} << QStringLiteral("ab") << true;
    QTest::newRow("rtf over the limit: the html")
        << Offer{QStringLiteral("<p>yedek</p>"),
                 "{\\rtf1 " + QByteArray(report::maxRtfSize, 'x') + '}', {}, false}
        << QStringLiteral("yedek") << false;
    QTest::newRow("plain text")
        << Offer{{}, {}, QStringLiteral("a\tb\r\nc\ufffcd\u0007e"), false}
        << QStringLiteral("a\tb") + par + QStringLiteral("cde") << true;
    QTest::newRow("picture alone") << Offer{{}, {}, {}, true} << QString() << true;
}

void tst_RichTextEdit::pasteKeepsWhatTheTextCarries()
{
    QFETCH(Offer, offer);
    QFETCH(QString, text);
    QFETCH(bool, objects);
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.setFont(QFont(QStringLiteral("Tahoma"), 10));
    edit.show();
    QApplication::clipboard()->setMimeData(mimeData(offer));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), text);
    QVERIFY(!edit.toPlainText().contains(QChar::ObjectReplacementCharacter));
    QCOMPARE(storedRuns(edit), testsupport::textRuns(*edit.document()));
    QCOMPARE(dialogs->texts(), objects ? QStringList{RichTextEdit::objectsLeftOutMessage()} : QStringList());
}

// Bold, italic, underline, font and size are kept; colours, backgrounds and the like are not.
void tst_RichTextEdit::formatsOutsideTheTextAreDropped()
{
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.setFont(QFont(QStringLiteral("Tahoma"), 10));
    edit.show();
    QApplication::clipboard()->setMimeData(mimeData(Offer{QStringLiteral(
        "<p align=\"center\">düz <b>kalın</b> <i>eğik</i> <u>altı</u> "
        "<span style=\"color:red; background:yellow; font-family:'Times New Roman'; font-size:16px\">"
        "renkli</span> <s>çizik</s></p>"), {}, {}, false}));
    edit.paste();
    const QStringList r = testsupport::textRuns(*edit.document());
    QCOMPARE(r, QStringList{QStringLiteral(
                    "[4]<Tahoma/10>düz <Tahoma/10b>kalın<Tahoma/10> <Tahoma/10i>eğik<Tahoma/10> "
                    "<Tahoma/10u>altı<Tahoma/10> <Times New Roman/12>renkli<Tahoma/10> çizik")});
    const QTextCharFormat renkli = edit.document()->find(QStringLiteral("renkli")).charFormat();
    QVERIFY(!renkli.hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!renkli.hasProperty(QTextFormat::BackgroundBrush));
    QVERIFY(!edit.document()->find(QStringLiteral("çizik")).charFormat().fontStrikeOut());
    QCOMPARE(storedRuns(edit), testsupport::textRuns(*edit.document()));
    QVERIFY(dialogs->shown.isEmpty());
}

void tst_RichTextEdit::everyWayOfPastingFilters_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+V") << QStringLiteral("keys");
    QTest::newRow("Shift+Insert") << QStringLiteral("insert");
    QTest::newRow("context menu") << QStringLiteral("menu");
    QTest::newRow("drop") << QStringLiteral("drop");
}

void tst_RichTextEdit::everyWayOfPastingFilters()
{
    QFETCH(QString, how);
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.show();
    edit.setFocus();
    const Offer offer{QStringLiteral("<p>a<span style=\"display:none\">GİZLİ</span>"
                                     "<img src=\"r.png\">b</p>"),
                      {}, QStringLiteral("aGİZLİ\ufffcb"), false};
    QApplication::clipboard()->setMimeData(mimeData(offer));
    if (how == u"keys") {
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else if (how == u"insert") {
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == u"menu") {
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        paste->trigger();
    } else {
        std::unique_ptr<QMimeData> dropped(mimeData(offer));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &enter);
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &move);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &drop);
    }
    QCOMPARE(edit.toPlainText(), QStringLiteral("ab"));
    QCOMPARE(dialogs->texts(), QStringList{RichTextEdit::objectsLeftOutMessage()});
}

void tst_RichTextEdit::readOnlyTakesNothing()
{
    ui::ScriptedDialogsScope dialogs;
    RichTextEdit edit;
    edit.setReadOnly(true);
    edit.show();
    QApplication::clipboard()->setMimeData(mimeData(Offer{QStringLiteral("<p>a<img src=\"r.png\"></p>"), {}, {}, false}));
    edit.paste();
    QVERIFY(edit.toPlainText().isEmpty());
    QVERIFY(dialogs->shown.isEmpty());
}

QTEST_MAIN(tst_RichTextEdit)
#include "tst_richtextedit.moc"
