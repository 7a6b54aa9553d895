#include "Format.h"

#include <QDate>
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
        if (i > 0 && (n - i) % 3 == 0)
            out.append(u'.');
        out.append(digits.at(i));
    }
    return out;
}

QString formatSection(double value, const QString &section, bool withSign)
{
    // Literal text before the first and after the last placeholder.
    QString prefix, suffix, pattern;
    int state = 0; // 0 prefix, 1 pattern, 2 suffix
    QChar quote;
    QString pendingLiteral;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (state == 0 ? prefix : pendingLiteral).append(c);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#' || c == u'.' || c == u',';
        if (placeholder) {
            if (state == 0)
                state = 1;
            if (!pendingLiteral.isEmpty()) {
                // Text between placeholders is kept at the end, rarely used.
                suffix.append(pendingLiteral);
                pendingLiteral.clear();
            }
            pattern.append(c);
        } else {
            (state == 0 ? prefix : pendingLiteral).append(c);
        }
    }
    suffix.append(pendingLiteral);

    const int point = int(pattern.indexOf(u'.'));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);
    const bool grouping = pattern.contains(u',');
    int minInt = 0;
    for (const QChar c : intPattern)
        if (c == u'0')
            ++minInt;
    int minFrac = 0, maxFrac = 0;
    for (const QChar c : fracPattern) {
        if (c == u'0') {
            ++maxFrac;
            minFrac = maxFrac;
        } else if (c == u'#') {
            ++maxFrac;
        }
    }

    const double scale = std::pow(10.0, maxFrac);
    const double scaled = std::fabs(value) * scale;
    const double rounded = std::floor(scaled + 0.5 + scaled * 1e-12);
    const double intPart = std::floor(rounded / scale);
    double fracPart = rounded - intPart * scale;
    if (fracPart < 0)
        fracPart = 0;

    QString intDigits = intPart == 0 ? QString() : QString::number(intPart, 'f', 0);
    while (intDigits.size() < minInt)
        intDigits.prepend(u'0');
    if (grouping)
        intDigits = groupDigits(intDigits);

    QString fracDigits;
    if (maxFrac > 0) {
        fracDigits = QString::number(fracPart, 'f', 0).rightJustified(maxFrac, u'0');
        int keep = int(fracDigits.size());
        while (keep > minFrac && fracDigits.at(keep - 1) == u'0')
            --keep;
        fracDigits.truncate(keep);
    }

    QString out = prefix;
    if (withSign && value < 0 && rounded != 0)
        out.append(u'-');
    out.append(intDigits);
    if (!fracDigits.isEmpty())
        out.append(u',' + fracDigits);
    if (pattern.isEmpty() && prefix.isEmpty() && suffix.isEmpty())
        return QString();
    return out + suffix;
}

} // namespace

QString formatNumber(double value, const QString &format)
{
    if (format.isEmpty())
        return turkish().toString(value, 'f', QLocale::FloatingPointShortest);
    const QStringList parts = sections(format);
    if (value < 0 && parts.size() > 1 && !parts.at(1).isEmpty())
        return formatSection(value, parts.at(1), false);
    if (value == 0 && parts.size() > 2 && !parts.at(2).isEmpty())
        return formatSection(value, parts.at(2), false);
    return formatSection(value, parts.at(0), true);
}

QString formatValue(const QVariant &value, const QString &format)
{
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
    if (!format.isEmpty()) {
        bool ok = false;
        const double d = text.trimmed().toDouble(&ok); // numeric columns may come as text
        if (ok)
            return formatNumber(d, format);
    }
    return text;
}

} // namespace report
