/*
 * Checks a laid-out PageModel page by page and returns one "page N: ..." line for each problem.
 * Every item is checked against the paper, and every text against its box. Plain texts are checked
 * by line widths and heights or, with FitRules::drawn, by where their letters land; rich texts are
 * checked by their laid-out lines. What each item shows is gathered per page, and every pair is
 * then tested for overlap. Rich texts split over pages are followed by name in a map of runs, and
 * a run is closed when a new run of that name starts or at the end.
 */
#include "FitCheck.h"

#include "TextFit.h"

#include <QFontMetricsF>
#include <QHash>

namespace report {

namespace {

// Layout positions are written with a few decimals; measuring rounds too.
constexpr double tolerance = 0.05;

// An item that fails this is never measured as text, and it joins the overlap test only as a drawn
// picture.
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
    // A 50-character text is cut to its first 37 characters plus "...", which makes 40.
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
    // covered is how far down the rich text, in mm of its own height, the pages so far have
    // printed; height is the text's whole height.
    double covered = 0;
    double height = 0;
    QString what;
    int page = 0;
};

QRectF mmRect(const QRectF &px)
{
    return QRectF(px.topLeft() / measurePxPerMm, px.size() / measurePxPerMm);
}

// Where a plain text's letters stand on the page, line by line as paint sets them: lines the
// layout broke start at the top of a box they overflow, a text painted whole is aligned
// however tall it is.
QVector<QRectF> drawnLetters(const PageItem &i, const QFont &font, const QStringList &lines)
{
    const QFontMetricsF fm(font, measureDevice());
    const double block = linesHeightMm(font, int(lines.size()));
    double top = i.rect.top();
    if (block < i.rect.height() || i.lines.isEmpty()) {
        if (i.alignment & Qt::AlignBottom)
            top = i.rect.bottom() - block;
        else if (i.alignment & Qt::AlignVCenter)
            top = i.rect.top() + (i.rect.height() - block) / 2;
    }
    QVector<QRectF> drawn;
    for (const QString &line : lines) {
        const QRectF letters = mmRect(fm.tightBoundingRect(line));
        const double advance = fm.horizontalAdvance(line) / measurePxPerMm;
        double left = i.rect.left();
        if (i.alignment & Qt::AlignRight)
            left = i.rect.right() - advance;
        else if (i.alignment & Qt::AlignHCenter)
            left = i.rect.left() + (i.rect.width() - advance) / 2;
        if (!letters.isEmpty())
            drawn.append(letters.translated(left, top + fm.ascent() / measurePxPerMm));
        top += lineSpacingMm(font);
    }
    return drawn;
}

// The written lines of the part of a rich text its box shows.
QVector<QRectF> drawnLines(const PageItem &i, const RichTextLines &rt)
{
    QVector<QRectF> drawn;
    const double from = i.contentOffset;
    for (int n = 0; n < rt.lines.size(); ++n) {
        const auto [top, bottom] = rt.lines.at(n);
        const auto [left, right] = rt.across.at(n);
        // Line positions count from the top of the whole text, so the part printed on earlier
        // pages (contentOffset) is subtracted. Only the part inside the box counts, and empty
        // lines are dropped.
        const QRectF line(i.rect.left() + left, i.rect.top() + top - from, right - left, bottom - top);
        const QRectF shown = line.intersected(i.rect);
        if (right > left && !shown.isEmpty())
            drawn.append(shown);
    }
    return drawn;
}

// A picture keeps its proportions, centred in its box.
QRectF drawnPicture(const PageItem &i)
{
    // Example: a 200x100 picture in a 50x50 box is drawn 50x25, centred in the box.
    QRectF drawn(QPointF(), QSizeF(i.image.size()).scaled(i.rect.size(), Qt::KeepAspectRatio));
    drawn.moveCenter(i.rect.center());
    return drawn;
}

bool meet(const QRectF &a, const QRectF &b)
{
    // Rectangles that only touch, or that share less than the tolerance in either direction, do
    // not meet.
    const QRectF common = a.intersected(b);
    return common.width() > tolerance && common.height() > tolerance;
}

} // namespace

QStringList fitProblems(const PageModel &model, const QList<OverlapPair> &mayOverlap)
{
    FitRules rules;
    rules.mayOverlap = mayOverlap;
    return fitProblems(model, rules);
}

QStringList fitProblems(const PageModel &model, const FitRules &rules)
{
    QStringList problems;
    // A pair matches in either order and without regard to case.
    auto allowed = [&rules](const QString &a, const QString &b) {
        for (const OverlapPair &p : rules.mayOverlap)
            if ((p.first.compare(a, Qt::CaseInsensitive) == 0
                 && p.second.compare(b, Qt::CaseInsensitive) == 0)
                || (p.first.compare(b, Qt::CaseInsensitive) == 0
                    && p.second.compare(a, Qt::CaseInsensitive) == 0))
                return true;
        return false;
    };
    auto concerns = [&rules](const PageItem &i) {
        return rules.only.isEmpty() || rules.only.contains(i.name, Qt::CaseInsensitive);
    };
    QHash<QString, RichRun> runs; // lower-case item name -> the rich text being continued
    auto closeRun = [&problems](const RichRun &run) {
        // A run is cut when its pages together printed less than its full height, allowing for the
        // tolerance.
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
        // What may not meet: each text's box, or with rules.drawn what each text and picture draws.
        QVector<std::pair<const PageItem *, QVector<QRectF>>> shown;
        for (const PageItem &i : page.items) {
            if (concerns(i)
                && (i.rect.left() < -tolerance || i.rect.top() < -tolerance
                    || i.rect.right() > paper.right() + tolerance
                    || i.rect.bottom() > paper.bottom() + tolerance))
                problem(QStringLiteral("%1 lies off the paper at %2, %3 - %4, %5 mm")
                            .arg(describe(i), mm(i.rect.left()), mm(i.rect.top()),
                                 mm(i.rect.right()), mm(i.rect.bottom())));
            if (rules.drawn && i.kind == ItemKind::Image && !i.image.isNull())
                shown.append({&i, {drawnPicture(i)}});
            if (!isText(i))
                continue;
            const QFont &font = model.fonts.at(i.font);
            // Lines the layout broke are used as they were set; otherwise the text is split only
            // at its own newlines.
            const QStringList lines = i.lines.isEmpty() ? i.text.split(u'\n') : i.lines;
            const RichTextLines rt = i.kind == ItemKind::RichText
                ? richTextLines(i.text, font, i.rect.width())
                : RichTextLines();
            // Paint sets a rich text as a document unless the layout broke it into lines.
            const bool document = i.kind == ItemKind::RichText && i.lines.isEmpty();
            QVector<QRectF> letters;
            // shown is filled before concerns() is asked, so an item outside rules.only is still
            // reported when it meets one inside.
            if (!rules.drawn)
                shown.append({&i, {i.rect}});
            else if (document)
                shown.append({&i, drawnLines(i, rt)});
            else
                shown.append({&i, letters = drawnLetters(i, font, lines)});
            if (!concerns(i))
                continue;
            // A rich text without word wrap is checked by its laid-out lines and followed across
            // pages; a word-wrapped one falls through to the plain line checks below.
            if (i.kind == ItemKind::RichText && !i.wordWrap) {
                // With rules.drawn a rich text ends at its last written line.
                double height = rt.height;
                if (rules.drawn) {
                    // The height becomes the bottom of the last written line, so trailing blank
                    // lines are never reported as cut.
                    height = 0;
                    for (int n = 0; n < rt.lines.size(); ++n)
                        if (rt.across.at(n).second > rt.across.at(n).first)
                            height = rt.lines.at(n).second;
                }
                if (rt.width > i.rect.width() + tolerance)
                    problem(QStringLiteral("%1 is wider than its box: %2 > %3 mm")
                                .arg(describe(i), mm(rt.width), mm(i.rect.width())));
                const double from = i.contentOffset, to = i.contentOffset + i.rect.height();
                for (int n = 0; n < rt.lines.size(); ++n) {
                    const auto [top, bottom] = rt.lines.at(n);
                    const auto [left, right] = rt.across.at(n);
                    if (rules.drawn && right <= left)
                        continue;
                    // A line is cut when it starts inside the shown window and ends below it; a
                    // line that starts above the window belonged to an earlier page.
                    if (top < to - tolerance && bottom > to + tolerance && top >= from - tolerance)
                        problem(QStringLiteral("%1 has a line cut by the bottom of its box")
                                    .arg(describe(i)));
                }
                const QString key = i.name.toLower();
                // An offset near zero starts a new run and closes any earlier run of that name.
                // Example: a 120 mm text in a 50 mm box starts with covered 50, and a next part at
                // offset 50 raises covered to 100. Without a third part, the run is reported as
                // cut.
                if (i.contentOffset <= tolerance) {
                    if (runs.contains(key))
                        closeRun(runs.take(key));
                    runs.insert(key, {qMin(to, height), height, describe(i), pageNo});
                } else {
                    // A continuation with no start finds an empty run, so any offset beyond the
                    // tolerance is reported as a skip.
                    RichRun &run = runs[key];
                    if (from > run.covered + tolerance)
                        problem(QStringLiteral("%1 skips part of its text").arg(describe(i)));
                    run.covered = qMax(run.covered, qMin(to, height));
                    run.page = pageNo;
                }
                continue;
            }
            double widest = 0;
            for (const QString &line : lines)
                widest = qMax(widest, textWidthMm(line, font));
            if (widest > i.rect.width() + tolerance)
                problem(QStringLiteral("%1 is wider than its box: %2 > %3 mm")
                            .arg(describe(i), mm(widest), mm(i.rect.width())));
            if (!rules.drawn) {
                const double height = linesHeightMm(font, int(lines.size()));
                if (height > i.rect.height() + tolerance)
                    problem(QStringLiteral("%1 is taller than its box: %2 > %3 mm")
                                .arg(describe(i), mm(height), mm(i.rect.height())));
                continue;
            }
            QRectF all;
            for (const QRectF &r : std::as_const(letters))
                all |= r;
            // all stays null when no line left ink, and then nothing is reported.
            if (!all.isNull()
                && (all.top() < i.rect.top() - tolerance || all.bottom() > i.rect.bottom() + tolerance))
                problem(QStringLiteral("%1 is drawn past its box: %2 - %3 mm in %4 - %5 mm")
                            .arg(describe(i), mm(all.top()), mm(all.bottom()), mm(i.rect.top()),
                                 mm(i.rect.bottom())));
        }
        // Each pair on the page is compared once, with every rectangle of one against every
        // rectangle of the other.
        for (int a = 0; a < shown.size(); ++a)
            for (int b = a + 1; b < shown.size(); ++b) {
                const auto &[first, firstDrawn] = shown.at(a);
                const auto &[second, secondDrawn] = shown.at(b);
                bool met = false;
                for (const QRectF &x : firstDrawn)
                    for (const QRectF &y : secondDrawn)
                        met = met || meet(x, y);
                if (met && !allowed(first->name, second->name) && (concerns(*first) || concerns(*second)))
                    problem(QStringLiteral("%1 and %2 overlap").arg(describe(*first), describe(*second)));
            }
    }
    // Runs still open after the last page are closed here, each reported with the last page it was
    // printed on.
    for (const RichRun &run : std::as_const(runs))
        closeRun(run);
    return problems;
}

} // namespace report
