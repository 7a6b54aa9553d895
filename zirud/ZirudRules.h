#pragma once

#include <QColor>
#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#ifndef ZIRUD_ACIK_YIL
#define ZIRUD_ACIK_YIL 2023
#endif

// Zirud's rules that do not need a window: default years, the open-year rule, the course
// grid's colours, the drop-down lists, the copy test's messages, the prerequisite letters and
// the fee search's test.
namespace zirud {

// The open year: credits and terms of a course change only on its rows, and the pools window
// works on it alone. A setting of the build (BELVOK_ZIRUD_OPEN_YEAR).
constexpr int AcikYil = ZIRUD_ACIK_YIL;

// Course definitions: months 1-5 this year, 6-12 next year.
int dersTanimYili(const QDate &today);
// Exam dates: months 1-7 this year, 8-12 next year.
int sinavYili(const QDate &today);
// Year copy: source and target year (months 1-7: this and next, 8-12: next and the one after).
QPair<int, int> kopyaYillari(const QDate &today);

// The term parities (:D1, :D2) of the exam list: spring only (0, 0), autumn only (1, 1),
// otherwise both (0, 1).
QPair<int, int> donemParitesi(bool bahar, bool guz);

// What the copy test shows and whether it enables the copy button, for the counts s and t.
struct KopyaTestSonucu
{
    QStringList mesajlar;
    bool kopyaAcilir = false;
};
KopyaTestSonucu kopyaTestSonucu(int s, int t);

// The open-year rule: a course row's year is the open year / is empty or the open year.
bool acikYil(const QVariant &yil);
bool acikYaDaBos(const QVariant &yil);

// Background of a course grid cell (columns 1 "Yıl" to 7 "Komite"); invalid: the grid's own.
QColor dersHucreRengi(int column, const QVariant &donem, const QVariant &komiteNo,
                      const QVariant &havuzNo, const QVariant &durumu);

// Course types as the drop-downs offer them (24 entries, 21 followed by 25 and 23). The
// properties dialog spells value 25 "Ortak Zorunlu İnkılap Tarih (UZEM)".
QStringList dersTipiMetinleri(bool ozelliklerPenceresi = false);
QVariantList dersTipiDegerleri();
QStringList mufredatMetinleri();
QVariantList mufredatDegerleri();

// Section grid drop-downs.
QStringList maxKisiMetinleri();
QVariantList maxKisiDegerleri();
QStringList maxDurumMetinleri();
QVariantList maxDurumDegerleri();
QStringList ucretTipMetinleri();
QVariantList ucretTipDegerleri();
// Kinds of fee amount.
QStringList harcTipMetinleri();
QVariantList harcTipDegerleri();

// A letter added to a rule: the shown letters and the quoted numbers, each with a comma.
void harfEkle(QString &harfler, QString &numaralar, const QString &harf, const QVariant &no);
// The stored texts of a rule: what was collected without its last character.
QString sonKarakterSiz(const QString &text);

// Pools: the refusal when a course is merged with another.
QString birlesikDersMesaji(const QString &digerDers);

// Fee search: whether the walk stops at a student with n fee-status rows (counted through
// HarcTip), the term of his only row when n is 1, the expected count and the entry year text.
bool harcAramaDurur(int n, const QVariant &tekDonem, int beklenen, const QString &ogrNo,
                    const QString &girisYili);

} // namespace zirud
