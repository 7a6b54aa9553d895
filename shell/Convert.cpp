/*
 * Converts between hex and binary text of at most 16 digits or 64 bits, and builds the rights
 * helpers on that: a catalogue becomes a mask by setting bit 63-i for each offered line i, and a
 * mask becomes a rights string by reversing its bits.
 */
#include "Convert.h"

#include <algorithm>

namespace shell {

namespace {
const char *const hexDigits = "0123456789ABCDEF";

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return 0; // anything else reads as 0
}

QString reversed(const QString &s)
{
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}
} // namespace

void TConvert::setInHex(const QString &hex)
{
    m_inHex = hex;
    QString bin;
    // Digits past the sixteenth are dropped; each digit gives four bits, most significant first.
    const int n = std::min<int>(int(hex.size()), 16);
    bin.reserve(n * 4);
    for (int i = 0; i < n; ++i) {
        const int v = hexValue(hex.at(i));
        for (int bit = 3; bit >= 0; --bit)
            bin += (v >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    }
    m_outBin = bin;
}

void TConvert::setInBin(const QString &bin)
{
    m_inBin = bin;
    QString hex;
    hex.reserve(16);
    // The result always has sixteen digits: positions past the end of the string read as '0', so a
    // short binary string is padded on the right.
    for (int k = 0; k < 16; ++k) {
        int v = 0;
        for (int j = 0; j < 4; ++j) {
            const int pos = 4 * k + j;
            const bool one = pos < bin.size() && bin.at(pos) == QLatin1Char('1');
            v = v * 2 + (one ? 1 : 0);
        }
        hex += QLatin1Char(hexDigits[v]);
    }
    m_outHex = hex;
}

void TConvert::setBinReverse(bool value)
{
    m_binReverse = value;
    m_outBin = reversed(m_outBin);
}

void TConvert::setHexReverse(bool value)
{
    m_hexReverse = value;
    m_outHex = reversed(m_outHex);
}

QString TConvert::catalogueToMask(const QStringList &catalogue)
{
    QString bin(64, QLatin1Char('0'));
    const int n = std::min<int>(int(catalogue.size()), 64);
    for (int i = 0; i < n; ++i) {
        const QString &line = catalogue.at(i);
        const bool offered = !line.isEmpty() && !line.startsWith(QLatin1Char('-'));
        bin[63 - i] = offered ? QLatin1Char('1') : QLatin1Char('0');
    }
    TConvert c;
    c.setInBin(bin);
    return c.OutHex();
}

QString TConvert::maskToRights(const QString &mask)
{
    TConvert c;
    // Mask "1" gives the bits "0001", reversed to "1000" and padded to 64 characters, so right 1
    // is granted.
    c.setInHex(mask);
    c.setBinReverse(true);
    QString rights = c.OutBin();
    if (rights.size() < 64)
        rights += QString(64 - rights.size(), QLatin1Char('0'));
    return rights;
}

bool TConvert::grants(const QString &rights, int n)
{
    return n >= 1 && n <= 64 && n <= rights.size() && rights.at(n - 1) == QLatin1Char('1');
}

} // namespace shell
