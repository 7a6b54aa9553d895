#pragma once

#include <QDate>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVariant>

// Rules of the student master record and the placed-student registration that need no
// window: the identity-number check, the post rules, the preparatory-class check and fill,
// the reminders, the fee label and the command line that starts Kedrun.
namespace studentdesk {

// True when the text is an 11-digit identity number whose check digits hold (a first digit 0
// is not refused here).
bool TCKimlikKontrol(const QString &text);

// What the post rules say before the student row is posted. `kisininDurumu` is the item of the
// "  Kişinin Durumu  " radio group that is selected: 0 "Aktif", 1 "Arşiv", -1 none.
struct PostRuleResult
{
    QStringList messages;
    bool resetIdentity = false; // the identity box goes back to the number as loaded
};
PostRuleResult postRules(const QString &identity, const QString &identityAtLoad,
                         const QVariant &dstat, int kisininDurumu);

// The preparatory tab's completeness: 0 when it may be saved, else the message code (the last
// rule that holds wins). s: success status, r: exemption reason (null when none is chosen).
int HazirlikKontrol(const QVariant &s, const QVariant &r, const QString &passMark,
                    const QVariant &completionDate, const QVariant &exemptionDate,
                    const QString &identity);
QString hazirlikMessage(int code);
// Codes 21 and 22 also throw away the unsaved changes of the preparatory row.
inline bool hazirlikCancels(int code) { return code == 21 || code == 22; }

// The preparatory row as the save fills it (null or empty text: empty).
struct HazirlikRow
{
    QVariant ogretimdili;
    QVariant hazirlikDonemi;
    QVariant basarmaDurumu;
    QVariant muafiyetNedeni;
    QVariant hazirlikTuru;
    QVariant muafiyetTarihi;
    QVariant bitirmeTarihi;
    QVariant hazirlikGecmeNotu;
};
// The thirteen fill steps in order. s: chosen success status, c: chosen class, sinif: the
// student row's SINIF, ogrno: the student's number.
void hazirlikDoldur(HazirlikRow &row, const QVariant &s, const QVariant &c, const QVariant &sinif,
                    const QString &ogrno);

// Reminder of the status list for a chosen status; empty when there is none.
QString durumHatirlatma(const QVariant &dstat);
// Reminders of the class list for the chosen class and the class at load (99: not known);
// `preparatoryTab` tells whether the preparatory tab becomes the active page.
QStringList sinifHatirlatma(const QVariant &sinif, int classAtLoad, bool *preparatoryTab);

// The message of KAYITTARKONTROL's result; empty for results without one.
QString kayitTarihiMesaji(int result);

// The fee label of the placed-student registration.
struct HarcEtiketi
{
    bool visible = false;
    bool paid = false; // green when paid online, red otherwise
    QString text;
};
// harcMiktari in kuruş (null: 0); paidOnline: collected online payments exist.
HarcEtiketi harcEtiketi(const QVariant &harcMiktari, bool paidOnline);
// h / 100 as the shortest decimal with a decimal comma ("2500,75", "1500").
QString harcTutari(qint64 kurus);

// Starting Kedrun for one student.
struct KedrunCall
{
    QString identity;
    QString ogrno;
    bool identityMode = false; // "1,01"; else the query "1,03"
    QString alias;
    QString user;
    QVariant gender;
    QVariant birthDate; // identity mode only
};
// The arguments in order: identity number, student number, mode, alias, user name, gender,
// an always empty seventh, and in identity mode the birth date as "dd.MM.yyyy". Empty values
// keep their place.
QStringList kedrunArguments(const KedrunCall &call);
// "kedrun" in the given folder (the running program's).
QString kedrunProgram(const QString &programFolder);
// The child's own environment: the KEDRX password from the setting StudentDesk/KedrunSifresi.
QProcessEnvironment kedrunEnvironment(const QString &password);
// Starts Kedrun beside the running program in the current working directory; the result of
// the start is not looked at.
void startKedrun(const KedrunCall &call);

} // namespace studentdesk
