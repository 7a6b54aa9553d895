-- Dized: instructors on the sections (one course's sections without one, one section under a
-- staff member without a title), exemptions of status 9 and 10 beside the 4s, the old programme
-- (department 149) whose 2002 success rates the success-rate window opens on, the clerks'
-- rights in Dized and a clerk without any.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO perbelvok.unvan (unvanno, unvanadi) VALUES
    (1, 'Prof. Dr.'), (2, 'Doç. Dr.'), (3, 'Dr. Öğr. Üyesi'), (4, 'Öğr. Gör.')
ON CONFLICT DO NOTHING;

-- Sections of 2024 and 2025 still without an instructor: section 1 is taught by a member of
-- the department, section 2 by Dr. Aylin ACAR; the seventh-term courses have none yet (their
-- grade sheets are not found), and one section of Electrical Engineering stands under an
-- administrative member of staff, who has no title.
UPDATE sube s SET sicilno = CASE WHEN s.subeno = 2 THEN '1112' ELSE i.sicil END
  FROM tders t
  JOIN (VALUES (101, '1101'), (102, '1102'), (103, '1103'), (109, '1111'), (251, '1104'),
               (371, '1105'), (372, '1106'), (551, '1107'), (121, '1108'), (351, '1109'),
               (501, '1110')) i(bolum, sicil) ON i.bolum = t.bolumsirano
 WHERE t.dersno = s.dersno AND t.yil = s.yil AND coalesce(t.donem, 0) <> 7
   AND s.yil IN (2024, 2025) AND s.sicilno IS NULL;
UPDATE sube s SET sicilno = '1001'
 WHERE s.dersno = '0303306' AND s.yil = 2025 AND s.subeno = 1;

-- Exemptions without a grade (9) and grades a retake superseded (10), for the students whose
-- first year course of term 5 was exempted (status 4, 40-ogrenci.sql).
UPDATE tderskaydi e SET dersdurumkodu = 9, harf = NULL, gn = NULL
 WHERE e.yil = 2024 AND e.dersno LIKE '%306' AND substr(e.ogrno, 7, 4) = '0002';
UPDATE tderskaydi e SET dersdurumkodu = 10
 WHERE e.yil = 2025 AND e.dersno LIKE '%407' AND substr(e.ogrno, 7, 4) = '0002';

-- The old Industrial Engineering programme: its graduates' courses of 2002.
INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure,
                   notharf, hrftip, baraj, aktifpasif) VALUES
    (149, 3, 49, 'Endüstri Mühendisliği', 'Industrial Engineering', 'Prof. Dr. Kemal ÖZTÜRK', 4,
     1, 1, 60, 0);
INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, pratik, teorik, yildonem, fakno, donem,
                   kilit, bolno, derstipi, ects) VALUES
    (2002, '0349101', 149, 1, 'Endüstri Mühendisliğine Giriş', 'Introduction to Industrial Engineering', 0, 3, 0, 3, 1, 1, 49, 0, 5),
    (2002, '0349102', 149, 1, 'Olasılık', 'Probability', 0, 3, 0, 3, 2, 1, 49, 0, 5),
    (2002, '0349201', 149, 1, 'Yöneylem Araştırması', 'Operations Research', 2, 3, 0, 3, 3, 1, 49, 0, 6),
    (2002, '0349202', 149, 1, 'Üretim Planlama', 'Production Planning', 0, 3, 0, 3, 4, 1, 49, 0, 5);
INSERT INTO sube (dersno, yil, subeno, maxkisi, maxdurum, birsube, kilit, ucrettip, ucretoran,
                  ucretoranpr, sicilno) VALUES
    ('0349101', 2002, 1, 0, 0, 0, 1, 1, 100, 100, '1111'),
    ('0349101', 2002, 2, 0, 0, 0, 1, 1, 100, 100, '1112'),
    ('0349102', 2002, 1, 0, 0, 0, 1, 1, 100, 100, '1111'),
    ('0349201', 2002, 1, 0, 0, 0, 1, 1, 100, 100, '1111'),
    ('0349202', 2002, 1, 0, 0, 0, 1, 1, 100, 100, '1112');
INSERT INTO togrenci (ogrno, userno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayityolkod, kayittar,
                      arsiv, dstat, sinif, ogrtip, ulkekodu, kilit, kayitsilmetarihi)
SELECT (CASE WHEN i <= 6 THEN '0103490' ELSE '0003490' END) || lpad(i::text, 3, '0'), 1, 3, 149,
       (ARRAY['ERDAL','NESRİN','TURGUT','SEMRA','ÜMİT','GÜLAY','OKTAY','PERİHAN','ŞENOL','İNCİ',
              'CAVİT','FİLİZ'])[i],
       (ARRAY['ACAR','BAYRAK','CEYLAN','DURMUŞ','ERGÜN','FIRAT','GÜNEŞ','HIZLI','IŞIK','KALKAN',
              'METİN','NACAR'])[i],
       1 + i % 2, 1, make_date(CASE WHEN i <= 6 THEN 2001 ELSE 2000 END, 9, 15), 1, 2, 4, 1, 1, 0,
       date '2005-07-01'
  FROM generate_series(1, 12) i;
-- First-year students of 2002 take terms 1-2, second-year ones terms 3-4; a few fail, section 2
-- of the introduction takes every other first-year student.
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)
SELECT o.ogrno, t.dersno, 2002, 1,
       CASE WHEN t.dersno = '0349101' AND substr(o.ogrno, 8, 3)::integer % 2 = 0 THEN 2 ELSE 1 END,
       CASE WHEN g.gn >= 50 THEN 2 ELSE 3 END, g.gn,
       (SELECT d.no FROM harfdeger d WHERE d.harftip = 1 AND g.gn BETWEEN d.altsinir AND d.ustsinir),
       1, 0
  FROM togrenci o
  JOIN tders t ON t.bolumsirano = 149 AND t.yil = 2002
   AND t.donem IN (CASE WHEN o.ogrno LIKE '01%' THEN 1 ELSE 3 END,
                   CASE WHEN o.ogrno LIKE '01%' THEN 2 ELSE 4 END)
  CROSS JOIN LATERAL (SELECT (35 + (substr(o.ogrno, 8, 3)::integer * 17 + t.donem * 23) % 63)::numeric AS gn) g
 WHERE o.bolumu = 149;

-- Clerks (group 2) list, print the lists and the bulk grade-status documents (rights 1, 3, 5,
-- 7) but neither change layouts nor move students between sections; LISTESIZ, a clerk of the
-- Computer Engineering office, has none of Dized's rights. The administrator sees the old
-- programme too.
INSERT INTO hakgurupdetay (programid, hakgurupno, hak) VALUES (5, 2, '0000000000000055');
INSERT INTO kullanici (userno, username, hakgurupno, adsoyad, sicilno) VALUES
    (88, 'LISTESIZ', 2, 'Can Eren - Bilgisayar Bölüm Sekreterliği', '1088');
INSERT INTO kullanicihak (programid, userno, hak) VALUES (5, 88, '0000000000000000');
INSERT INTO kullanicifak (userno, bolumsirano) VALUES (88, 101), (1, 149);

ANALYZE;
RESET ROLE;
