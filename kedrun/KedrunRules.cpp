/*
 * Decisions for the Kedrun window that take plain values and return texts, dates, counts or a
 * result record, so they need no widget, database or network. The window feeds them its arguments,
 * the services' record lists, the database's transcript note and the clock, and applies what they
 * return. pollTick joins the label's current text, the ACIKLAMA note and a clock digit into one
 * PollResult that each timer tick applies.
 */
#include "KedrunRules.h"

#include "Cp1254.h"

#include <QLocale>

namespace kedrun {

namespace {
QString argument(const QStringList &arguments, int position)
{
    // Positions count from 1; QStringList::value returns an empty string past the end, so a
    // missing argument reads as empty instead of failing.
    return arguments.value(position - 1);
}

QString notWholeNumber(const QString &value, int position, const QString &what)
{
    return QStringLiteral("'%1' geçerli bir tam sayı değildir (%2. argüman: %3).")
        .arg(value)
        .arg(position)
        .arg(what);
}

bool startsWithQuestionMark(const QString &text)
{
    return text.startsWith(QLatin1Char('?'));
}
} // namespace

bool readCommandLine(const QStringList &arguments, CommandLine *out, QString *error)
{
    // The mode is stored before argument 1 is checked, so it is kept even when the parse fails.
    out->mode = argument(arguments, 3);
    bool ok = false;
    const QString tc = argument(arguments, 1);
    out->tcNo = tc.toLongLong(&ok);
    if (!ok) {
        *error = notWholeNumber(tc, 1, QStringLiteral("kimlik numarası"));
        return false;
    }
    // The text is kept beside the number because toLongLong drops what a number cannot show, such
    // as leading zeros ("012" gives 12).
    out->tcNoText = tc;
    out->ogrNo = argument(arguments, 2);
    out->alias = argument(arguments, 4);
    out->operatorName = argument(arguments, 5);
    const QString gender = argument(arguments, 6);
    out->gender = gender.toInt(&ok);
    if (!ok) {
        *error = notWholeNumber(gender, 6, QStringLiteral("cinsiyet kodu"));
        return false;
    }
    out->birthDate = argument(arguments, 8);
    return true;
}

QString takeAccountPassword()
{
    static const char *const name = "BELVOK_KEDRX_PASSWORD";
    const QString password = qEnvironmentVariable(name);
    // Unset right after reading, so processes started later do not inherit it; a second call
    // returns an empty text.
    qunsetenv(name);
    return password;
}

bool isIdentityMode(const QString &mode)
{
    return mode == QLatin1String("1,01");
}

QString versionText(const QVariant &version)
{
    if (!version.isValid() || version.isNull())
        return QString();
    bool ok = false;
    const double v = version.toDouble(&ok);
    if (!ok)
        return version.toString();
    // The Turkish locale gives the decimal comma, and 'g' with 15 significant digits drops
    // trailing zeros and binary noise: 1.50 gives "1,5", 1.66 gives "1,66".
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr.toString(v, 'g', 15);
}

QString displayText(const QString &text)
{
    // A round trip through code page 1254: characters it lacks come back as "?", which the row
    // counters below test for.
    return sys::fromCp1254(sys::toCp1254(text));
}

int studentRowsShown(const ArrayOfOgrdetay &list, NamePair *pair)
{
    if (list.isEmpty())
        return 0;
    *pair = { list.first().ADI, list.first().SOYADI };
    // The first record counts whatever it holds; each later one counts only while its names,
    // identity number and university are present and no name starts with "?" as received or after
    // the round trip. The first failing record ends the count and leaves its names in pair: with
    // three records whose second lacks UNIV_ADI, the result is 1.
    int shown = 1;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const ogrdetay &r = list.at(i);
        *pair = { r.ADI, r.SOYADI };
        if (pair->ad.isEmpty() || pair->soyad.isEmpty() || startsWithQuestionMark(r.ADI)
            || r.TC_KIMLIK_NO.isEmpty() || r.UNIV_ADI.isEmpty()
            || startsWithQuestionMark(displayText(pair->ad))
            || startsWithQuestionMark(displayText(pair->soyad)))
            break;
        ++shown;
    }
    return shown;
}

int graduateRowsShown(const ArrayOfMezundetay &list, NamePair *pair)
{
    if (list.isEmpty())
        return 0;
    *pair = { list.first().ADI, list.first().SOYADI };
    int shown = 1;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const mezundetay &r = list.at(i);
        *pair = { r.ADI, r.SOYADI };
        if (r.ADI.isEmpty() || startsWithQuestionMark(r.ADI) || r.TCKNO.isEmpty()
            || r.UNIVERSITE_ADI.isEmpty() || startsWithQuestionMark(displayText(pair->ad))
            || startsWithQuestionMark(displayText(pair->soyad)))
            break;
        ++shown;
    }
    return shown;
}

bool leaveTabShown(const QString &ogrNo)
{
    return ogrNo.mid(2, 2) == QLatin1String("37");
}

std::optional<QDate> dayMonthYear(const QString &text)
{
    // "5.3.2001" gives parts 5, 3 and 2001 and QDate(2001, 3, 5); "31.2.2001" parses but is no
    // real date, and "5.3" or "5.3.2001." fail the part count.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts.at(i).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QDate d(v[2], v[1], v[0]);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QChar pollDigit(const QTime &time)
{
    // Index 7 of "hh:mm:ss" is the units digit of the seconds, so 10:15:47 gives '7'; with one
    // tick a second it steps by one each tick.
    return time.toString(QStringLiteral("hh:mm:ss")).at(7);
}

QString sendingText(QChar digit)
{
    // The dot count cycles as the digit advances, so the label seems to move: 1, 4, 7 give one
    // dot, 2, 5, 8 two, 3, 6, 9 three, 0 four.
    switch (digit.unicode()) {
    case '2': case '5': case '8':
        return QStringLiteral("Transkript Tekrar Gönderiliyor..");
    case '3': case '6': case '9':
        return QStringLiteral("Transkript Tekrar Gönderiliyor...");
    case '0':
        return QStringLiteral("Transkript Tekrar Gönderiliyor....");
    default: // 1, 4, 7
        return QStringLiteral("Transkript Tekrar Gönderiliyor.");
    }
}

QString successText(QChar digit)
{
    // Only digit 1 gives three dots, so an unchanged success text still changes once in ten ticks.
    return digit == QLatin1Char('1')
        ? QStringLiteral("Transkript Başarılı Bir Şekilde Gönderilmiştir...")
        : QStringLiteral("Transkript Başarılı Bir Şekilde Gönderilmiştir....");
}

PollResult pollTick(const QString &labelText, const QString &aciklama, QChar digit)
{
    PollResult r;
    // Idle means nothing to show: at digit 1 an empty database note, at any other digit an empty
    // label.
    const bool idle = digit == QLatin1Char('1') ? aciklama.isEmpty() : labelText.isEmpty();
    // The three tests run in turn and each may overwrite the last, so an error wins over success
    // and success over sending.
    if (idle || labelText.left(24) == QStringLiteral("Transkript Tekrar Gönder")) {
        r.look = PollResult::Sending;
        r.text = sendingText(digit);
    }
    if (aciklama == QLatin1String("Created")) {
        r.look = PollResult::Success;
        r.text = successText(digit);
    }
    // Any non-empty note not beginning with "Created" is an error: " HATA 12" gives Error with
    // resend, "Created" alone gives Success, and "Created later" matches neither test.
    if (aciklama.startsWith(QLatin1String(" HATA"))
        || (aciklama.left(7) != QLatin1String("Created") && !aciklama.isEmpty())) {
        r.look = PollResult::Error;
        r.text = aciklama;
        r.resend = true;
    }
    return r;
}

} // namespace kedrun
