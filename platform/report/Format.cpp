/*
 * Turns report values into text. Numbers go through spreadsheet-like format strings, dates and
 * times through a Turkish locale, and other values print as their string. A number format has up
 * to three ';'-separated sections: positive, negative and zero. Each section is parsed once into a
 * Section and kept in a per-thread cache, and each format's split into sections is cached the same
 * way. A formatted number uses ',' as its decimal mark and '.' between groups.
 */
#include "Format.h"

#include <QDate>
#include <QHash>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace report {

namespace {

const QLocale &turkish()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Turkish, QLocale::Turkey);
        // Group separators are left out of the default output, so 12345.5 reads "12345,5".
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// Splits at ';' outside quotes.
QStringList sections(const QString &format)
{
    QStringList parts;
    QString current;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            // Quotes stay in the section text because parseSection later reads them as delimiters;
            // "#;'a;b'" splits into "#" and "'a;b'".
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            parts.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    parts.append(current);
    return parts;
}

QString groupDigits(const QString &digits)
{
    QString out;
    const int n = int(digits.size());
    out.reserve(n + n / 3);
    for (int i = 0; i < n; ++i) {
        // A dot goes before each group of three digits counted from the right, so "1234567" gives
        // "1.234.567".
        if (i > 0 && (n - i) % 3 == 0)
            out.append(u'.');
        out.append(digits.at(i));
    }
    return out;
}

// A number format section taken apart once: the layouts print thousands of values through a
// handful of formats.
struct Section
{
    QString prefix, suffix;
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool grouping = false;
    bool empty = false; // no placeholder and no text: prints nothing
};

Section parseSection(const QString &section)
{
    // Literal text before the first and after the last placeholder.
    Section out;
    QString pattern;
    int state = 0; // 0 prefix, 1 pattern, 2 suffix
    QChar quote;
    QString pendingLiteral;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (state == 0 ? out.prefix : pendingLiteral).append(c);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        // A ',' anywhere in the pattern turns grouping on, and the first '.' splits the integer
        // digits from the fraction digits.
        const bool placeholder = c == u'0' || c == u'#' || c == u'.' || c == u',';
        if (placeholder) {
            if (state == 0)
                state = 1;
            if (!pendingLiteral.isEmpty()) {
                // Text between placeholders is kept at the end, rarely used.
                out.suffix.append(pendingLiteral);
                pendingLiteral.clear();
            }
            pattern.append(c);
        } else {
            (state == 0 ? out.prefix : pendingLiteral).append(c);
        }
    }
    out.suffix.append(pendingLiteral);

    const int point = int(pattern.indexOf(u'.'));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);
    out.grouping = pattern.contains(u',');
    for (const QChar c : intPattern)
        if (c == u'0')
            ++out.minInt;
    // Each '0' adds a digit that is always shown, and each '#' adds one shown only when it is not
    // zero, so ".0#" gives minFrac 1 and maxFrac 2. minFrac follows the last '0', so ".#0"
    // requires both digits.
    for (const QChar c : fracPattern) {
        if (c == u'0') {
            ++out.maxFrac;
            out.minFrac = out.maxFrac;
        } else if (c == u'#') {
            ++out.maxFrac;
        }
    }
    out.empty = pattern.isEmpty() && out.prefix.isEmpty() && out.suffix.isEmpty();
    return out;
}

const Section &cachedSection(const QString &section)
{
    // The cache is thread-local, so threads that format at the same time each keep their own.
    static thread_local QHash<QString, Section> cache;
    auto it = cache.constFind(section);
    if (it == cache.constEnd())
        it = cache.insert(section, parseSection(section));
    return *it;
}

QString formatSection(double value, const QString &sectionText, bool withSign)
{
    const Section &sec = cachedSection(sectionText);
    if (sec.empty)
        return QString();
    const double scale = std::pow(10.0, sec.maxFrac);
    const double scaled = std::fabs(value) * scale;
    // Rounds half away from zero at maxFrac digits. The small relative nudge lifts 2.675, which is
    // stored just below that value, to 2.68 under "0.00".
    const double rounded = std::floor(scaled + 0.5 + scaled * 1e-12);
    const double intPart = std::floor(rounded / scale);
    double fracPart = rounded - intPart * scale;
    if (fracPart < 0)
        fracPart = 0;

    // A zero integer part prints no digits unless minInt asks for them, so "#.##" prints 0.5 as
    // ",5".
    QString intDigits = intPart == 0 ? QString() : QString::number(intPart, 'f', 0);
    while (intDigits.size() < sec.minInt)
        intDigits.prepend(u'0');
    if (sec.grouping)
        intDigits = groupDigits(intDigits);

    QString fracDigits;
    if (sec.maxFrac > 0) {
        // fracPart counts units of the last decimal place, so left padding restores leading zeros:
        // 0.05 under "0.00" is 5, padded to "05".
        fracDigits = QString::number(fracPart, 'f', 0).rightJustified(sec.maxFrac, u'0');
        int keep = int(fracDigits.size());
        while (keep > sec.minFrac && fracDigits.at(keep - 1) == u'0')
            --keep;
        fracDigits.truncate(keep);
    }

    QString out = sec.prefix;
    // A value that rounds to zero gets no minus, so -0.001 under "0.00" prints "0,00".
    if (withSign && value < 0 && rounded != 0)
        out.append(u'-');
    out.append(intDigits);
    if (!fracDigits.isEmpty())
        out.append(u',' + fracDigits);
    return out + sec.suffix;
}

} // namespace

QString formatNumber(double value, const QString &format)
{
    if (format.isEmpty())
        return turkish().toString(value, 'f', QLocale::FloatingPointShortest);
    static thread_local QHash<QString, QStringList> split;
    auto it = split.constFind(format);
    if (it == split.constEnd())
        it = split.insert(format, sections(format));
    const QStringList &parts = *it;
    // A negative or zero section is given no sign, because the section's own text carries one. An
    // empty section falls back to the first.
    if (value < 0 && parts.size() > 1 && !parts.at(1).isEmpty())
        return formatSection(value, parts.at(1), false);
    if (value == 0 && parts.size() > 2 && !parts.at(2).isEmpty())
        return formatSection(value, parts.at(2), false);
    return formatSection(value, parts.at(0), true);
}

QString formatValue(const QVariant &value, const QString &format)
{
    // Null or invalid values print as empty text, whatever the format.
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return formatNumber(value.toDouble(), format);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return format.isEmpty() ? value.toString() : formatNumber(value.toDouble(), format);
    case QMetaType::QDate:
        return turkish().toString(value.toDate(),
                                  format.isEmpty() ? QStringLiteral("dd.MM.yyyy") : format);
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (format.isEmpty())
            return dt.time() == QTime(0, 0) ? turkish().toString(dt.date(), u"dd.MM.yyyy")
                                            : turkish().toString(dt, u"dd.MM.yyyy HH:mm");
        return turkish().toString(dt, format);
    }
    default:
        break;
    }
    const QString text = value.toString();
    // Text is read in the C locale, so "12.5" is formatted while "12,5" is returned unchanged.
    if (!format.isEmpty()) {
        bool ok = false;
        const double d = text.trimmed().toDouble(&ok); // numeric columns may come as text
        if (ok)
            return formatNumber(d, format);
    }
    return text;
}

} // namespace report
