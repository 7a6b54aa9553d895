-- Dized (README.md): titles, instructors on the sections (the staff of 65-notgiris.sql), a letter department (188) and a score department
-- (189) of their own with courses, sections and registrations, the 2002 rows of department 149,
-- the clerks' rights in Dized and TOZEL without any.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO perbelvok.unvan (unvanno, unvanadi) VALUES
    (1, 'Prof. Dr.'), (2, 'Doç. Dr.'), (3, 'Dr. Öğr. Üyesi'), (4, 'Öğr. Gör.')
ON CONFLICT DO NOTHING;

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure,
                   notharf, hrftip, baraj) VALUES
    (188, 3, 88, 'Bilgi Sistemleri Mühendisliği', 'Information Systems Engineering',
     'Prof. Dr. Nazan ORAL', 4, 1, 1, 60),
    (189, 3, 89, 'Harita Mühendisliği', 'Geomatics Engineering', 'Doç. Dr. Kaan TEZ', 4, 0, 0, 60),
    (149, 3, 49, 'Endüstri Mühendisliği', 'Industrial Engineering', 'Prof. Dr. Nazan ORAL', 4, 1, 1, 60);

-- Department 188: thirteen active students and an archived one (2403880004).
INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif,
                      ogrtip, vatandaslikno, ulkekodu, kilit)
SELECT '24038800' || lpad(i::text, 2, '0'), 3, 188,
       (ARRAY['ARDA','BERNA','CENK','DİCLE','EFE','FUNDA','GÖKAY','HÜLYA','ILGAZ','İLKNUR',
              'KORAY','LALE','MERT','NİL'])[i],
       (ARRAY['ÖNER','PEHLİVAN','RÜZGAR','SAKA','ŞENER','TOPAL','UYSAL','VURAL','YAVUZ','ZORLU',
              'AYDEMİR','BAŞAR','CEYHAN','DEMİREL'])[i],
       1 + i % 2, make_date(CASE WHEN i <= 7 THEN 2024 ELSE 2023 END, 9, 15),
       CASE WHEN i = 4 THEN 1 ELSE 0 END, CASE WHEN i = 4 THEN 3 ELSE 1 END,
       CASE WHEN i <= 7 THEN 1 ELSE 2 END, 1, '1200000' || lpad((1000 + i)::text, 4, '0'), 1, 0
  FROM generate_series(1, 14) i;
INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif,
                      ogrtip, ulkekodu, kilit) VALUES
    ('2403890001', 3, 189, 'OYA', 'PINAR', 2, '2024-09-15', 0, 1, 1, 1, 1, 0),
    ('2403890002', 3, 189, 'RECEP', 'SÖNMEZ', 1, '2024-09-15', 0, 1, 1, 1, 1, 0);

INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, teorik, pratik, ects, yildonem, donem, kilit,
                   fakno, bolno, derstipi) VALUES
    (2023, '0388101', 188, 1, 'Algoritmalar', 3, 2, 6, 0, 1, 0, 3, 88, 0),
    (2024, '0388101', 188, 1, 'Algoritmalar', 3, 2, 6, 0, 1, 0, 3, 88, 0),
    (2024, '0388102', 188, 1, 'Veritabanı Sistemleri', 3, 0, 5, 0, 2, 0, 3, 88, 0),
    (2024, '0388100', 188, 1, 'Mesleki İngilizce', 2, 0, 4, 1, 1, 0, 3, 88, 0),
    (2024, '0388103', 188, 1, 'Fizik', 3, 0, 5, 0, 1, 0, 3, 88, 0),
    (2024, '0388104', 188, 1, 'Türk Dili', 2, 0, 2, 0, 2, 0, 3, 88, 0),
    (2024, '0388105', 188, 1, 'Bitirme Projesi', 2, 2, 8, 0, 2, 0, 3, 88, 0),
    (2024, '0389101', 189, 1, 'Ölçme Bilgisi', 3, 0, 5, 0, 1, 0, 3, 89, 0),
    (2002, '0349101', 149, 1, 'Endüstri Mühendisliğine Giriş', 3, 0, 5, 0, 1, 1, 3, 49, 0),
    (2002, '0349102', 149, 1, 'Olasılık', 3, 0, 5, 0, 2, 1, 3, 49, 0);

-- 0388101/2024: section 1 under 201 (Prof. Dr. Ahmet AKSOY), section 2 without an instructor,
-- section 3 under 205, who has no title.
INSERT INTO sube (dersno, yil, subeno, kilit, maxkisi, birsube, sicilno, gn_ao, gn_ss) VALUES
    ('0388101', 2023, 1, 1, 0, 0, '201', -1, -1),
    ('0388101', 2024, 1, 0, 0, 0, '201', 71.5, 12.25),
    ('0388101', 2024, 2, 0, 0, 0, NULL, -1, -1),
    ('0388101', 2024, 3, 0, 0, 0, '205', -1, -1),
    ('0388102', 2024, 1, 0, 0, 0, '201', -1, -1),
    ('0388100', 2024, 1, 0, 0, 0, '201', -1, -1),
    ('0388103', 2024, 1, 0, 0, 0, '201', -1, -1),
    ('0388104', 2024, 1, 0, 0, 0, '201', -1, -1),
    ('0388105', 2024, 1, 0, 0, 0, '201', -1, -1),
    ('0389101', 2024, 1, 0, 0, 0, '201', -1, -1),
    ('0349101', 2002, 1, 1, 0, 0, '201', -1, -1),
    ('0349102', 2002, 1, 1, 0, 0, '201', -1, -1);

-- Scores go through the grade trigger; the statuses are then written as the grade routines
-- write them (2 passed, 3 failed, 1 under way) and the exemptions by hand.
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, vize1, final1, kilit, derstipi)
SELECT o.ogrno, '0388101', 2024, 1, CASE WHEN substr(o.ogrno, 9, 2)::integer % 2 = 0 THEN 2 ELSE 1 END,
       1, 30 + (substr(o.ogrno, 9, 2)::integer * 17) % 70, 25 + (substr(o.ogrno, 9, 2)::integer * 23) % 75, 0, 0
  FROM togrenci o WHERE o.bolumu = 188 AND o.ogrno NOT IN ('2403880013', '2403880014');
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, vize1, final1, kilit, derstipi) VALUES
    ('2403880001', '0388102', 2024, 1, 1, 1, 30, 20, 0, 0),
    ('2403880001', '0388100', 2024, 1, 1, 1, 70, 75, 0, 0),
    ('2403880002', '0388102', 2024, 1, 1, 1, 90, 95, 0, 0),
    ('2403890001', '0389101', 2024, 1, 1, 1, 70, 80, 0, 0),
    ('2403890002', '0389101', 2024, 1, 1, 1, 40, 30, 0, 0);
UPDATE tderskaydi SET dersdurumkodu = CASE WHEN dersdurumkodu = 2 THEN 2 ELSE 3 END
 WHERE dersno IN ('0388101', '0388102', '0388100', '0389101');
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, muaf, kilit, derstipi) VALUES
    ('2403880001', '0388103', 2024, 1, 1, 4, NULL, 12, 1, 0, 0),
    ('2403880001', '0388104', 2024, 1, 1, 9, NULL, NULL, NULL, 0, 0),
    ('2403880001', '0388101', 2023, 1, 1, 10, 40, 8, NULL, 1, 0),
    ('2403880001', '0388105', 2024, 1, 1, 1, NULL, NULL, NULL, 0, 0),
    ('2403880003', '0388105', 2024, 1, 1, 1, NULL, NULL, NULL, 0, 0),
    ('2403880013', '0388103', 2024, 1, 1, 4, NULL, 12, 1, 0, 0),
    ('2403880013', '0388104', 2024, 1, 1, 9, NULL, NULL, NULL, 0, 0),
    ('2403880002', '0349101', 2002, 1, 1, 2, 78, 3, NULL, 1, 0),
    ('2403880003', '0349101', 2002, 1, 1, 2, 65, 5, NULL, 1, 0),
    ('2403880005', '0349101', 2002, 1, 1, 3, 30, 9, NULL, 1, 0),
    ('2403880006', '0349102', 2002, 1, 1, 1, NULL, NULL, NULL, 1, 0);

-- Clerks (group 2) hold Dized's rights 1, 3, 5 and 7; TOZEL's own row grants none.
INSERT INTO hakgurupdetay (programid, hakgurupno, hak) VALUES (5, 2, '0000000000000055');
INSERT INTO kullanicihak (programid, userno, hak) VALUES (5, 3, '0000000000000000');

RESET ROLE;
