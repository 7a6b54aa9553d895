/*
 * Prefixes a relative path with the compiled-in source root.
 */
#include "SourcePath.h"

namespace testsupport {

QString sourcePath(const QString &relative)
{
    return QStringLiteral(BELVOK_SOURCE_DIR "/") + relative;
}

} // namespace testsupport
