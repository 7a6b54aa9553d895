#pragma once

#include "kedrunOgr7.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <optional>

// Kedrun's decisions that need no window: the command line, the version text, which records
// the two lists show, the leave tab, dates typed as day.month.year, and the transcript
// status poll.
namespace kedrun {

// The arguments StudentDesk passes, by position (argument 1 first; the program's own name is
// not among them). Argument 7 is never read: the account's password comes from the
// environment.
struct CommandLine
{
    QString mode;     // 3: "1,01" identity update, anything else the query mode
    qint64 tcNo = 0;  // 1, as a number
    QString tcNoText; // 1, as given
    QString ogrNo;    // 2
    QString alias;    // 4
    QString operatorName; // 5
    int gender = 0;   // 6: 1 male
    QString birthDate; // 8 (mode "1,01")
};
// Reads the arguments in the program's order; false with a message naming the argument when
// argument 1 or 6 is not a whole number (the fields read before it are kept).
bool readCommandLine(const QStringList &arguments, CommandLine *out, QString *error);
bool isIdentityMode(const QString &mode);

// The password of Kedrun's database account, as StudentDesk hands it over in the environment
// (BELVOK_KEDRX_PASSWORD). Reading it removes it from the environment, so that no program
// Kedrun starts (the updater) inherits it.
QString takeAccountPassword();

// A number as the version text of the database: general format with up to 15 significant
// digits and a decimal comma (1.66 gives "1,66"); NULL gives an empty text.
QString versionText(const QVariant &version);

// A wide text as the Turkish Windows code page shows it: characters it lacks become "?".
QString displayText(const QString &text);

// The name and surname that the last examined record left.
struct NamePair
{
    QString ad;
    QString soyad;
};
// How many records of the student list are shown; the pair is left as the last examined
// record set it. The first record is shown whatever it holds.
int studentRowsShown(const ArrayOfOgrdetay &list, NamePair *pair);
// The same for the graduate list (an empty surname alone does not end it).
int graduateRowsShown(const ArrayOfMezundetay &list, NamePair *pair);

// Characters 3-4 of the student number are "37".
bool leaveTabShown(const QString &ogrNo);

// "d.m.yyyy" split at the points, each part a whole number, and a real date.
std::optional<QDate> dayMonthYear(const QString &text);

// The transcript status poll: the last digit of the seconds of "hh:mm:ss".
QChar pollDigit(const QTime &time);
QString sendingText(QChar digit);
QString successText(QChar digit);

// What one tick does to the status label (Label29) and the send button.
struct PollResult
{
    enum Look { Unchanged, Sending, Success, Error };
    Look look = Unchanged;
    QString text;
    bool resend = false; // enable the button with the caption "TRANSKRİPTİ TEKRAR GÖNDER"
};
PollResult pollTick(const QString &labelText, const QString &aciklama, QChar digit);

} // namespace kedrun
