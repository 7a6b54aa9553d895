#pragma once

#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace testsupport {

// A rich text as the RTF texts carry it, paragraph by paragraph: the alignment, then each run
// with its font, size, bold, italic and underline. Two documents that give the same list look
// the same as far as the stored RTF can tell.
inline QStringList textRuns(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line = QStringLiteral("[%1]").arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // What a run without a font or size of its own shows: the document's.
            const QString family = f.fontFamilies().toStringList().value(0);
            line += QStringLiteral("<%1/%2%3%4%5>%6")
                        .arg(family.isEmpty() ? doc.defaultFont().family() : family)
                        .arg(f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF())
                        .arg(f.fontWeight() >= QFont::DemiBold ? QStringLiteral("b") : QString())
                        .arg(f.fontItalic() ? QStringLiteral("i") : QString())
                        .arg(f.fontUnderline() ? QStringLiteral("u") : QString())
                        .arg(it.fragment().text());
        }
        out.append(line);
    }
    return out;
}

} // namespace testsupport
