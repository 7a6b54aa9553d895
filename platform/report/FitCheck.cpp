#include "FitCheck.h"

#include "TextFit.h"

#include <QHash>

namespace report {

namespace {

// Layout positions are written with a few decimals; measuring rounds too.
constexpr double tolerance = 0.05;

bool isText(const PageItem &i)
{
    switch (i.kind) {
    case ItemKind::Label:
    case ItemKind::DataField:
    case ItemKind::Memo:
    case ItemKind::SystemValue:
    case ItemKind::RichText:
        return i.font >= 0 && !i.text.trimmed().isEmpty();
    default:
        return false;
    }
}

QString describe(const PageItem &i)
{
    QString text = i.text.simplified();
    if (text.size() > 40)
        text = text.left(37) + QStringLiteral("...");
    return QStringLiteral("\"%1\" (%2)").arg(i.name, text);
}

QString mm(double v)
{
    return QString::number(v, 'f', 2);
}

// A rich text printed in parts over several pages: where the printed parts end so far.
struct RichRun
{
    double covered = 0;
    double height = 0;
    QString what;
    int page = 0;
};

} // namespace

QStringList fitProblems(const PageModel &model, const QList<OverlapPair> &mayOverlap)
{
    QStringList problems;
    auto allowed = [&mayOverlap](const QString &a, const QString &b) {
        for (const OverlapPair &p : mayOverlap)
            if ((p.first.compare(a, Qt::CaseInsensitive) == 0
                 && p.second.compare(b, Qt::CaseInsensitive) == 0)
                || (p.first.compare(b, Qt::CaseInsensitive) == 0
                    && p.second.compare(a, Qt::CaseInsensitive) == 0))
                return true;
        return false;
    };
    QHash<QString, RichRun> runs; // lower-case item name -> the rich text being continued
    auto closeRun = [&problems](const RichRun &run) {
        if (run.covered + tolerance < run.height)
            problems.append(QStringLiteral("page %1: %2 is cut: %3 of %4 mm printed")
                                .arg(run.page)
                                .arg(run.what, mm(run.covered), mm(run.height)));
    };
    const QRectF paper(QPointF(0, 0), model.paperSize);
    for (int p = 0; p < model.pages.size(); ++p) {
        const Page &page = model.pages.at(p);
        const int pageNo = p + 1;
        auto problem = [&problems, pageNo](const QString &text) {
            problems.append(QStringLiteral("page %1: %2").arg(pageNo).arg(text));
        };
        QVector<const PageItem *> texts;
        for (const PageItem &i : page.items) {
            if (i.rect.left() < -tolerance || i.rect.top() < -tolerance
                || i.rect.right() > paper.right() + tolerance
                || i.rect.bottom() > paper.bottom() + tolerance)
                problem(QStringLiteral("%1 lies off the paper at %2, %3 - %4, %5 mm")
                            .arg(describe(i), mm(i.rect.left()), mm(i.rect.top()),
                                 mm(i.rect.right()), mm(i.rect.bottom())));
            if (!isText(i))
                continue;
            texts.append(&i);
            const QFont &font = model.fonts.at(i.font);
            if (i.kind == ItemKind::RichText && !i.wordWrap) {
                const RichTextLines rt = richTextLines(i.text, font, i.rect.width());
                if (rt.width > i.rect.width() + tolerance)
                    problem(QStringLiteral("%1 is wider than its box: %2 > %3 mm")
                                .arg(describe(i), mm(rt.width), mm(i.rect.width())));
                const double from = i.contentOffset, to = i.contentOffset + i.rect.height();
                for (const auto &[top, bottom] : rt.lines)
                    if (top < to - tolerance && bottom > to + tolerance && top >= from - tolerance)
                        problem(QStringLiteral("%1 has a line cut by the bottom of its box")
                                    .arg(describe(i)));
                const QString key = i.name.toLower();
                if (i.contentOffset <= tolerance) {
                    if (runs.contains(key))
                        closeRun(runs.take(key));
                    runs.insert(key, {qMin(to, rt.height), rt.height, describe(i), pageNo});
                } else {
                    RichRun &run = runs[key];
                    if (from > run.covered + tolerance)
                        problem(QStringLiteral("%1 skips part of its text").arg(describe(i)));
                    run.covered = qMax(run.covered, qMin(to, rt.height));
                    run.page = pageNo;
                }
                continue;
            }
            const QStringList lines = i.lines.isEmpty() ? i.text.split(u'\n') : i.lines;
            double widest = 0;
            for (const QString &line : lines)
                widest = qMax(widest, textWidthMm(line, font));
            if (widest > i.rect.width() + tolerance)
                problem(QStringLiteral("%1 is wider than its box: %2 > %3 mm")
                            .arg(describe(i), mm(widest), mm(i.rect.width())));
            const double height = linesHeightMm(font, int(lines.size()));
            if (height > i.rect.height() + tolerance)
                problem(QStringLiteral("%1 is taller than its box: %2 > %3 mm")
                            .arg(describe(i), mm(height), mm(i.rect.height())));
        }
        for (int a = 0; a < texts.size(); ++a)
            for (int b = a + 1; b < texts.size(); ++b) {
                const QRectF common = texts.at(a)->rect.intersected(texts.at(b)->rect);
                if (common.width() > tolerance && common.height() > tolerance
                    && !allowed(texts.at(a)->name, texts.at(b)->name))
                    problem(QStringLiteral("%1 and %2 overlap")
                                .arg(describe(*texts.at(a)), describe(*texts.at(b))));
            }
    }
    for (const RichRun &run : std::as_const(runs))
        closeRun(run);
    return problems;
}

} // namespace report
