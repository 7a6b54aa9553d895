/*
 * Window-free rules: a stored colour's byte order, the grade sheet's final field, and the bulk
 * print's pause schedule.
 */
#include "ListeKurallari.h"

namespace dized {

QColor windowsColour(int bgr)
{
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

QString sonAlani(const QVariant &notHarf)
{
    return notHarf.toInt() == 1 ? QStringLiteral("HRF") : QStringLiteral("GN");
}

// With say 2 and 7 documents, the question comes before documents 3 and 6.
QVector<int> sorulanBelgeler(int say, int belgeSayisi)
{
    QVector<int> belgeler;
    Duraklama d(say);
    for (int n = 1; n <= belgeSayisi; ++n) {
        if (d.sorulacak())
            belgeler.append(n);
    }
    return belgeler;
}

} // namespace dized
