#pragma once

#include <QString>
#include <QVariant>

// What a document reads from the student's number and row alone: the university that issues
// it, the department caption, the credit unit and the exempt-course group.
namespace documents {

// Digits 3-4 "12", "35" or "50": Zarem Teknik Üniversitesi.
bool ikinciUniversite(const QString &ogrno);

// First character "6": a minor programme.
bool yandalNumarasi(const QString &ogrno);

// "Bölümü" or "Programı" from digits 3-4 compared as text with "50" (minor programmes are the
// caller's); empty for a minor-programme number.
QString bolumEtiketi(const QString &ogrno);

// The credit field the course rows print: "ECTS" for OGRTIP 2, else "KRD".
QString krediAlani(const QVariant &ogrtip);
bool aktsOgrencisi(const QVariant &ogrtip);

// Exempt group: MUAFGRUP beginning with "M".
bool muafGrubu(const QVariant &muafgrup);

} // namespace documents
