#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <utility>

// Decisions of the course record window, kept apart from the window so they can be tested.
namespace studentdesk {

// The restricted account sees only its own courses of a student outside faculty "99".
bool dersRestrictedView(const QString &oracleUser, const QString &ogrno);

// :Y1 and :Y2 of the course lists from the year box: one year when positive, otherwise from
// the value to the value + 2700 (0: every year).
std::pair<int, int> dersYearRange(int yilb);

// A registration row can be edited only when its course, section and grade locks are open.
bool dersRowEditable(const QString &dkilit, const QString &skilit, const QString &nkilit);

// Value passed to a lock switch for a row's lock mark: an open lock ("*" absent) closes (1),
// a closed one opens (0).
int dersLockSwitchValue(const QString &mark);

// Background of a grid cell (visual column 1-9); invalid when the grid's own colour stays.
QColor dersCellColour(int column, bool notRenkli, const QVariant &dersDurumKodu,
                      const QVariant &donem);

// Message shown after a lookup for a student's web lock; empty for none.
QString dersWebLockMessage(int kilit);

// The photo file's name must end in exactly ".jpg".
bool dersIsJpgName(const QString &fileName);

// Faculty codes "12", "35", "50" (characters 3-4) belong to the second university.
bool dersSecondUniversityFaculty(const QString &ogrno);

} // namespace studentdesk
