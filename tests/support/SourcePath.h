#pragma once

#include <QString>

namespace testsupport {

// A file of the source tree (certificates, fixtures) by its path below the tree's root. The
// root is compiled into one small file only, so that the tests' own objects do not depend on
// where the checkout lies and other checkouts take them from the compile cache.
QString sourcePath(const QString &relative);

} // namespace testsupport
