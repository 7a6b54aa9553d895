#pragma once

#include "PageModel.h"

#include <QString>
#include <QStringList>
#include <utility>

// Looks at a laid-out document as a clerk looks at paper: every text inside its box, no two texts
// over each other, nothing off the paper. Documents filled with the longest values their columns
// allow are checked with it.
namespace report {

// Names of two items that a document places over each other on purpose (only one of them is
// meant to show, or one frames the other).
using OverlapPair = std::pair<QString, QString>;

struct FitRules
{
    QList<OverlapPair> mayOverlap;
    // false: a text's lines are measured against its box, and no two text boxes may meet.
    // true: what is drawn is measured: a plain text's letters where its alignment sets them, a
    // rich text's written lines, a picture where it is scaled to; pictures count among what may
    // not meet; a rich text is cut where a written line of it lies past its box (blank lines
    // are not). So a document may set a text in the blank lines of a rich text around it, and a
    // line of capitals may stand in a box a hair lower than its font's line.
    bool drawn = false;
    // Only the problems of these items (names without regard to case): a text of theirs that does
    // not fit, and anything meeting them. Empty: every item's.
    QStringList only;
};

// One line per problem found: "page N: ...". Empty when the document fits.
QStringList fitProblems(const PageModel &model, const FitRules &rules);
QStringList fitProblems(const PageModel &model, const QList<OverlapPair> &mayOverlap = {});

} // namespace report
