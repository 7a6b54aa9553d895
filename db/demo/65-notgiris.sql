-- Staff for advisor assignment, and internship courses with students still waiting for their
-- grade. Failed registrations of past years (status 1) of the student data serve the single-course
-- and extra exams.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO perbelvok.personel (sicil, ad, soyad, unvanno, akademik_idari, durumno) VALUES
    ('1101', 'Kemal', 'ÖZTÜRK', 1, 1, 1),
    ('1102', 'Selim', 'AKTAŞ', 1, 1, 1),
    ('1103', 'Nur', 'ERDEM', 2, 1, 1),
    ('1104', 'Leyla', 'KARACA', 1, 1, 1),
    ('1105', 'Orhan', 'BULUT', 1, 1, 1),
    ('1106', 'Sevgi', 'TUNÇ', 2, 1, 1),
    ('1107', 'Cem', 'YURT', 4, 1, 1),
    ('1108', 'Tarık', 'ASLAN', 1, 1, 1),
    ('1109', 'Deniz', 'ÇAKIR', 1, 1, 1),
    ('1110', 'Burak', 'KOÇ', 4, 1, 1),
    ('1111', 'Ahmet', 'ŞAHİN', 3, 1, 1),
    ('1112', 'Aylin', 'ACAR', 3, 1, 1),
    ('1113', 'Çağla', 'ÇETİN', 3, 1, 0),
    ('1001', 'Ayşe', 'DEMİR', NULL, 2, 1),
    ('1002', 'Mehmet', 'KAYA', NULL, 2, 1);

-- An internship course (type 19) per engineering department in 2026, its section, and the
-- fourth-year students waiting for the grade (status 1, letter FF, grade lock closed).
INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, pratik, teorik, yildonem, fakno,
                   donem, bdsuygula, kilit, bolno, derstipi, ects)
SELECT 2026, lpad(z.fakno::text, 2, '0') || lpad(z.bolumno::text, 2, '0') || '490', z.bolumsirano, 1,
       'Staj', 'Internship', 0, 0, 0, z.fakno, 8, 0, 1, z.bolumno, 19, 5
  FROM zirud z WHERE z.bolumsirano IN (101, 102, 103, 121);

INSERT INTO sube (dersno, yil, subeno, maxkisi, maxdurum, birsube, kilit, ucrettip, ucretoran, ucretoranpr)
SELECT t.dersno, t.yil, 1, 0, 0, 0, 1, 1, 100, 100
  FROM tders t WHERE t.derstipi = 19 AND t.yil = 2026;

INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)
SELECT o.ogrno, t.dersno, 2026, 1, 1, 3, 0, 9, 1, 19
  FROM togrenci o JOIN tders t ON t.bolumsirano = o.bolumu AND t.derstipi = 19 AND t.yil = 2026
 WHERE o.arsiv = 0 AND substr(o.ogrno, 1, 2) = '22';

RESET ROLE;
