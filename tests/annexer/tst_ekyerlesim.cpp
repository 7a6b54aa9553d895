// The supplement printed for the longest values its columns allow: every text fits its box
// (set smaller where it must, never cut), no two texts overlap, no text crosses a frame and
// nothing lies off the paper.
#include "main.h"

#include "Dialogs.h"
#include "LogonDialog.h"
#include "Output.h"
#include "PageModel.h"
#include "PrintJob.h"
#include "Session.h"
#include "ShrinkToFit.h"
#include "TestDb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>

using namespace annexer;
using testsupport::TestDb;

namespace {

// Wide letters: a single-line value of n characters.
QString wide(int n)
{
    // W is used as one of the widest letters, so n of them takes the most width a single-line
    // value of n characters can.
    return QString(n, u'W');
}

// Words of wide letters for texts that wrap, n characters in all.
QString words(int n)
{
    // The word mixes wide capitals, Turkish capitals with marks above and below, and a space, so
    // that the text can wrap.
    const QString word = QStringLiteral("MŞĞWÜÇÖİMW ");
    QString s;
    while (s.size() < n)
        s += word;
    // Cutting may end on a space. Trimming and then padding with M keeps the length at exactly n,
    // e.g. n = 11 gives "MŞĞWÜÇÖİMW" plus "M".
    return s.left(n).trimmed().leftJustified(n, u'M');
}

// A web address of n characters.
QString url(int n)
{
    // The label is repeated until the text reaches n, then cut, so a long address has no break
    // point other than its dots.
    QString s = QStringLiteral("https://www.");
    while (s.size() < n)
        s += QStringLiteral("bilgisayarmuhendisligi.");
    return s.left(n);
}

QString quoted(const QString &s)
{
    // Makes an SQL string literal by doubling any single quote inside it.
    return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QPaintDevice *measureDevice()
{
    // A 1×1 image set to 1200 dots per inch, i.e. 1200 / 0.0254 ≈ 47244 dots per metre. It is
    // built once and used for every text measurement.
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(1200 / 0.0254));
        i.setDotsPerMeterY(qRound(1200 / 0.0254));
        return i;
    }();
    return &image;
}

bool isText(const report::PageItem &i)
{
    // Only non-empty items of these kinds are checked for fit and overlap. Every other item is
    // checked only against the paper.
    return !i.text.isEmpty()
        && (i.kind == report::ItemKind::Label || i.kind == report::ItemKind::DataField
            || i.kind == report::ItemKind::Memo || i.kind == report::ItemKind::RichText
            || i.kind == report::ItemKind::SystemValue);
}

// What is wrong with one printed document; empty when nothing is.
QStringList problems(const report::PageModel &m)
{
    QStringList out;
    const QRectF paper(QPointF(0, 0), m.paperSize);
    for (int p = 0; p < m.pages.size(); ++p) {
        const auto &items = m.pages.at(p).items;
        for (int a = 0; a < items.size(); ++a) {
            const report::PageItem &i = items.at(a);
            const QString where = QStringLiteral("page %1, %2").arg(p + 1).arg(i.name);
            // This runs before the text filter, so frames and other non-text items must also lie
            // on the paper.
            if (!paper.contains(i.rect))
                out << where + QStringLiteral(": off the paper");
            if (!isText(i))
                continue;
            report::TextBox box;
            box.size = i.rect.size();
            box.rich = i.kind == report::ItemKind::RichText;
            box.flags = int(i.alignment) | (i.wordWrap ? Qt::TextWordWrap : 0);
            // The last argument, 1200 / 25.4 ≈ 47.24, is the measuring device's dots per
            // millimetre.
            if (!report::textFits(i.text, m.fonts.at(i.font), box, measureDevice(), 1200 / 25.4))
                out << where + QStringLiteral(": does not fit (%1 pt)").arg(m.fonts.at(i.font).pointSizeF());
            // Starting at a + 1 tests each pair once. Shared strips of 0.01 or less are ignored,
            // so boxes that merely touch do not count as overlapping.
            for (int b = a + 1; b < items.size(); ++b) {
                const report::PageItem &j = items.at(b);
                const QRectF both = i.rect.intersected(j.rect);
                if (isText(j) && both.width() > 0.01 && both.height() > 0.01)
                    out << where + QStringLiteral(" overlaps ") + j.name;
            }
            // A frame that meets the text box without holding all of it means the text crosses the
            // frame's line.
            for (const report::PageItem &frame : items)
                if (frame.kind == report::ItemKind::Rectangle && frame.rect.intersects(i.rect)
                    && !frame.rect.contains(i.rect))
                    out << where + QStringLiteral(" crosses the frame ") + frame.name;
        }
    }
    return out;
}

} // namespace

// Every page model sent to preview or to a print job is appended to m_models, in the order the
// prints happen.
class tst_EkYerlesim : public QObject
{
    Q_OBJECT

    QVector<report::PageModel> m_models;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!TestDb::create().isEmpty());
        const QString dept = words(57) + u'İ'; // 58 + ", Önlisans Derecesi" is the longest
        // Seeds one undergraduate in faculty 56 and department row 599 with the longest names,
        // texts and web address, plus 60 courses of 2025 spread over terms 1–4 and all taken. The
        // diploma date, 2026-07-01, matches the batch date set in longestValuesFit.
        QVERIFY(TestDb::exec(QStringLiteral(
            "UPDATE belvokogr.fakulte SET name = %1, web = %2 WHERE fakno = 56;"
            "INSERT INTO belvokogr.zirud (bolumsirano, fakno, bolumno, bolumadi, name, normalsure,"
            " notharf, hrftip, baraj, psure, girisistek, mezistek, kosul, web) VALUES"
            " (599, 56, 99, %3, %4, 2, 1, 1, 60, %5, %6, %7, %8, %2);"
            "INSERT INTO belvokogr.kullanicifak (userno, bolumsirano) VALUES (1, 599);"
            "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, kayittar, dstat,"
            " dogumyeri, dogtar, kayitsilmetarihi) VALUES ('2456990001', 56, 599, %9, %10,"
            " '2024-09-15', 2, %11, '2004-12-28', '2026-06-30');"
            "INSERT INTO belvokogr.dazevud (ogrno, fakno, bolumsirano, diplomano, diptarihi)"
            " VALUES ('2456990001', 56, 599, %12, '2026-07-01');"
            "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, name, teorik, pratik, ects,"
            " donem, kilit, fakno, bolno, derstipi)"
            " SELECT 2025, '569' || lpad(i::text, 4, '0'), 599, 'Ders', %13, 88, 1, 888.5,"
            "  1 + i % 4, 1, 56, 99, 8 FROM generate_series(1, 60) i;"
            "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno,"
            " dersdurumkodu, gn, harf, kilit)"
            " SELECT '2456990001', dersno, yil, 1, 1, 11, 95, 1, 1 FROM belvokogr.tders"
            "  WHERE bolumsirano = 599;")
                                 .arg(quoted(wide(50)), quoted(url(80)), quoted(dept),
                                      quoted(wide(60)), quoted(words(180)), quoted(words(1500)),
                                      quoted(words(250)), quoted(words(1250)), quoted(wide(40)),
                                      quoted(wide(30)), quoted(wide(25)), quoted(wide(20)),
                                      quoted(wide(50)))));
        // Seeds one graduate student with the longest names and 30 course rows, with the same
        // diploma date.
        QVERIFY(TestDb::exec(QStringLiteral(
            "INSERT INTO enstitu.eabd (abdkod, enstitukod, abdadi) VALUES (9, 8, %1);"
            "INSERT INTO enstitu.ebd (abdkod, bdkod, bdadi) VALUES (9, 9, %2);"
            "INSERT INTO enstitu.eogrenci (ogrno, ad, soyad, dogyer, dogtar, enstitukod, abdkod,"
            " bdkod, programkod, mezundiplomatarih, mezundiplomano, tezadi, seminer1, seminer2)"
            " VALUES ('202609090001', %3, %4, %5, '1999-12-28', 8, 9, 9, 1, '2026-07-01', %6,"
            " 'Tez', 'Seminer', 'Seminer');"
            "INSERT INTO enstitu.edersogrd_ (ogrno, dersacno, dersadi, yil, donem, k, gnot, derstipkod)"
            " SELECT '202609090001', 'WW' || lpad(i::text, 8, '0'), %7, 2025, 1, 88.5, 99.5, 6"
            "  FROM generate_series(1, 30) i;")
                                 .arg(quoted(words(80)), quoted(words(80)), quoted(wide(40)),
                                      quoted(wide(30)), quoted(wide(25)), quoted(wide(20)),
                                      quoted(words(100)))));
        // Preview and print-job output both land in m_models. The job's add and finish always
        // return true, so no print stops on the job's side.
        report::setPreviewHandler([this](const report::PageModel &m, QWidget *) { m_models.append(m); });
        report::setPrintJobHandler([this](const report::PageModel &, bool, QWidget *) {
            struct Job : report::PrintJob
            {
                QVector<report::PageModel> *out;
                bool add(const report::PageModel &m) override
                {
                    out->append(m);
                    return true;
                }
                bool finish() override { return true; }
            };
            auto job = std::make_unique<Job>();
            job->out = &m_models;
            return std::unique_ptr<report::PrintJob>(std::move(job));
        });
    }

    void cleanupTestCase()
    {
        // Clears both handlers so that no later code appends to m_models.
        report::setPreviewHandler(nullptr);
        report::setPrintJobHandler(nullptr);
    }

    void longestValuesFit()
    {
        // Collects the dialog texts, which are shown if the expected count of printed documents is
        // not reached.
        ui::ScriptedDialogsScope d;
        TForm1 f;
        f.ol()->setPrompter([](QString &u, QString &p, QString &a) {
            u = QStringLiteral("tyonetici");
            p = QStringLiteral("Yonetici.1");
            a = TestDb::alias();
            return true;
        });
        f.show();
        f.SpeedButton3Click();
        QVERIFY(f.OracleSession1()->isConnected());
        // Notes are switched on with a note of 355 characters, the longest that notKabulEdilir
        // accepts.
        f.CheckBox1()->setChecked(true);
        f.Memo1()->setPlainText(words(355));

        m_models.clear();
        // Two single prints, then the batch for the diploma date. Three models are expected: the
        // undergraduate and the graduate singles, then the batch at index 2.
        for (const char *ogrno : {"2456990001", "202609090001"}) {
            f.Edit1()->setText(QLatin1String(ogrno));
            f.SpeedButton4Click();
        }
        f.zaman()->setDate(QDate(2026, 7, 1));
        f.SpeedButton6Click();
        QVERIFY2(m_models.size() == 3, qPrintable(d->texts().join(u'\n')));

        for (const report::PageModel &m : std::as_const(m_models)) {
            // Every supplement, even with the longest values, must take exactly two pages.
            QCOMPARE(m.pages.size(), 2);
            QStringList all = problems(m);
            QVERIFY2(all.isEmpty(), qPrintable(all.join(u'\n')));
        }
        // The notes print whole: rich text in the single print, plain text in the batch.
        QVERIFY(m_models.at(0).pages.at(1).find(QStringLiteral("NotZengin")));
        // The batch prints the note as plain text, equal character for character to the 355-letter
        // note.
        QCOMPARE(m_models.at(2).pages.at(1).find(QStringLiteral("NotDuz"))->text, words(355));
        // The long texts are whole, set smaller.
        const report::PageItem *giris = m_models.at(0).pages.at(0).find(QStringLiteral("GirisIstek"));
        // The 1500-character entry requirement prints whole, not cut.
        QCOMPARE(giris->text, words(1500));
        // Under 8 pt shows that its font was set smaller for the text to fit.
        QVERIFY(m_models.at(0).fonts.at(giris->font).pointSizeF() < 8);
    }
};

// Needs a full application, because the test opens the main window.
QTEST_MAIN(tst_EkYerlesim)
#include "tst_ekyerlesim.moc"
