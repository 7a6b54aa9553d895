/*
 * Converts between QString and Windows-1254 bytes one unit at a time. unicodeOf maps a byte to its
 * UTF-16 unit, and a 64K-entry reverse table, built on the first toCp1254 call, maps a unit back
 * to a byte. Zero means no mapping in both directions, which is why NUL is handled separately when
 * encoding.
 */
#include "Cp1254.h"

#include <array>

namespace sys {

namespace {

// 0x80-0x9F; 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0, 0x0178,
};

// The bytes 0xD0, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE differ from Latin-1.
char16_t unicodeOf(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    switch (b) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: return b;
    }
}

struct ReverseTable
{
    std::array<unsigned char, 0x10000> bytes {};
    ReverseTable()
    {
        // Byte 0 is skipped so that a zero entry always means the unit has no byte.
        for (int b = 1; b < 256; ++b) {
            const char16_t u = unicodeOf(static_cast<unsigned char>(b));
            if (u != 0)
                bytes[u] = static_cast<unsigned char>(b);
        }
    }
};

} // namespace

QByteArray toCp1254(const QString &text)
{
    static const ReverseTable table;
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // NUL is written directly, because its table entry is zero and would otherwise come out as
        // '?'.
        if (u == 0) {
            out.append('\0');
            continue;
        }
        const unsigned char b = table.bytes[u];
        out.append(b ? static_cast<char>(b) : '?');
    }
    return out;
}

QString fromCp1254(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const char16_t u = unicodeOf(static_cast<unsigned char>(ch));
        out.append(QChar(u ? u : 0xFFFD));
    }
    return out;
}

} // namespace sys
