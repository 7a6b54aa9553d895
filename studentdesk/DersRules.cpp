/*
 * Pure helpers for the course record window: each one turns field or account values into a
 * decision, colour or message, and they share no state, so they can be called in any order.
 */
#include "DersRules.h"

namespace studentdesk {

bool dersRestrictedView(const QString &oracleUser, const QString &ogrno)
{
    // True only for the fixed account, matched ignoring case, when the characters at zero-based
    // positions 2-3 of the student number are not "99"; a number shorter than four characters
    // gives a shorter slice, which never equals "99".
    return oracleUser.compare(QLatin1String("99001"), Qt::CaseInsensitive) == 0
        && ogrno.mid(2, 2) != QLatin1String("99");
}

std::pair<int, int> dersYearRange(int yilb)
{
    // Example: 2023 gives {2023, 2023}, 0 gives {0, 2700}, and -5 gives {-5, 2695}.
    if (yilb > 0)
        return { yilb, yilb };
    return { yilb, yilb + 2700 };
}

bool dersRowEditable(const QString &dkilit, const QString &skilit, const QString &nkilit)
{
    // One "*" in any of the three marks locks the row; marks are compared exactly, so " *" or "**"
    // count as open.
    const QLatin1String locked("*");
    return dkilit != locked && skilit != locked && nkilit != locked;
}

int dersLockSwitchValue(const QString &mark)
{
    return mark == QLatin1String("*") ? 0 : 1;
}

QColor dersCellColour(int column, bool notRenkli, const QVariant &dersDurumKodu,
                      const QVariant &donem)
{
    // Status colours need column 6 with colouring on; a status code other than 1-3 falls through,
    // and since column 6 is outside 2-5 it gets no colour.
    if (column == 6 && notRenkli && !dersDurumKodu.isNull()) {
        switch (dersDurumKodu.toInt()) {
        case 3:
            return QColor(0xFF, 0xCE, 0xE7);
        case 2:
            return QColor(0xE1, 0xFF, 0xE1);
        case 1:
            return QColor(0xB7, 0xDB, 0xFF);
        default:
            break;
        }
    }
    // Columns 2-5 are tinted on even terms: term 4 is tinted, while term 3 or NULL keeps the grid
    // colour.
    if (column >= 2 && column <= 5 && !donem.isNull() && donem.toInt() % 2 == 0)
        return QColor(0xF4, 0xF4, 0xFF);
    return QColor();
}

QString dersWebLockMessage(int kilit)
{
    // Codes outside 1-8, including 0, give an empty message.
    switch (kilit) {
    case 1:
        return QStringLiteral("Öğrenci İşleri Kilidi Var...");
    case 2:
        return QStringLiteral("Kütüphane Kilidi Var...");
    case 3:
        return QStringLiteral("Harç Kilidi Var...");
    case 4:
        return QStringLiteral("Bölüm Kilidi Var...");
    case 5:
        return QStringLiteral("Fakülte Kilidi Var...");
    case 6:
        return QStringLiteral("Bilgi İşlem Kilidi Var...");
    case 7:
        return QStringLiteral("Sağlık Kültür Kilidi Var...");
    case 8:
        return QStringLiteral("Merkezi Öğrenci İşleri Kilidi Var...");
    default:
        return QString();
    }
}

bool dersIsJpgName(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int sep = std::max(fileName.lastIndexOf(QLatin1Char('/')),
                             fileName.lastIndexOf(QLatin1Char('\\')));
    // The name is rejected when it has no dot, or when its only dot is in a folder name, as in
    // "a.b/photo". The comparison is case-sensitive, so "photo.JPG" is rejected.
    if (dot < 0 || dot < sep)
        return false;
    return fileName.mid(dot) == QLatin1String(".jpg");
}

bool dersSecondUniversityFaculty(const QString &ogrno)
{
    // Takes the characters at zero-based positions 2-3: "1935001" gives "35", so the result is
    // true.
    const QString f = ogrno.mid(2, 2);
    return f == QLatin1String("12") || f == QLatin1String("35") || f == QLatin1String("50");
}

} // namespace studentdesk
