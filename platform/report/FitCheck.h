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

// One line per problem found: "page N: ...". Empty when the document fits.
QStringList fitProblems(const PageModel &model, const QList<OverlapPair> &mayOverlap = {});

} // namespace report
