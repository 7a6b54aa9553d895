#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>

// Decisions of the relative-evaluation windows (per student and per section), kept apart from
// the windows so they can be tested.
namespace studentdesk {

// How far a section has gone, read from characters 9-10 of its FLAG.
enum class BdsDurum {
    Uygulanmamis, // "00": scores up to the final entered
    Final,        // "01": the final pass evaluated, the make-up exam open
    Butunleme,    // "11": the make-up pass evaluated
    Diger         // anything else, a FLAG shorter than 10 characters included
};
BdsDurum bdsDurumu(const QString &flag);

// Read-only cells: 13359330 ($CBD8E2); tinted even rows of an editable score column:
// 15925222 ($F2FFE6).
QColor bdsGri();
QColor bdsTint();

// Which score columns can be typed in: Muaf, V1, V2 and Final together, and Büt1.
struct BdsSutunlar
{
    bool finalKadar = false;
    bool butunleme = false;
    bool operator==(const BdsSutunlar &o) const = default;
};
// What a load does to the score columns; nullopt leaves them as they were. The per-student
// window opens the columns a correction may touch ("01" up to the final, "11" the make-up);
// the per-section window the ones still to be entered ("00" up to the final, "01" the make-up).
std::optional<BdsSutunlar> bdsOgrenciSutunlari(BdsDurum durum);
std::optional<BdsSutunlar> bdsSubeSutunlari(BdsDurum durum);

// A score cell of a row (record number counted from 1) with its grade lock: typed only in an
// editable column of an open row; an editable column's even rows are tinted, locked rows grey.
struct BdsHucre
{
    bool editable = false;
    QColor colour; // invalid: the grid's own white
};
BdsHucre bdsSkorHucresi(bool sutunDuzenlenir, int kayitNo, int kilit);

// The grid's place: with letter columns wider and further left. The per-section window's
// grid has the course-status column too.
QRect bdsIzgara(bool harfli, bool subeDegerlendirme, int top, int height);

// Lock indicators: red ($FF) when locked, green ($FF00) when open.
QColor bdsKilitRengi(int kilit);

} // namespace studentdesk
