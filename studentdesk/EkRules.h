#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Decisions of the fee, decision and diploma windows, kept apart from the windows so they can
// be tested.
namespace studentdesk {

// A Windows colour value ($00BBGGRR) as a colour.
QColor windowsColour(quint32 bgr);

// Charges grid: every cell of a row by the row's term, odd 16710119 ($FEF9E7), even
// 16774388 ($FFF4F4); no colour without a term.
QColor harcTahakkukRengi(const QVariant &donem);

// The fee types of the charges grid: texts and the numbers stored.
QStringList harcTipMetinleri();
QVariantList harcTipDegerleri();

// The decision files notice under the upload button for n files of the student.
QString kararDosyaNotu(int n);
// A decision file is stored only when it has more than 5000 bytes.
bool kararDosyasiYuklenir(qint64 bytes);
// DOSYABOYUTU: whole kilobytes (the fraction cut off) and " KB".
QString kararDosyaBoyutu(qint64 bytes);
QString kararYuklendiMesaji(qint64 bytes);

// The logon user as the decision files record it: upper case, ASCII letters only.
QString kararKullanici(const QString &logonUser);

// DIPKOPYA_ZRM's choice from the two university buttons: 0 only "BELVOK", 1 only "ZAREM
// TEKNİK", 2 otherwise.
int dipKopyaSecimi(bool belvok, bool zarem);

} // namespace studentdesk
