-- Course registration, special-exam grading and advisor assignment (see README.md): a
-- department of its own (104) so that the rows of the other fixtures stay as they are.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure,
                   notharf, hrftip, baraj) VALUES
    (104, 3, 4, 'Endüstri Mühendisliği', 'Industrial Engineering', 'Prof. Dr. Nevin ŞEN', 4, 1, 1, 60);

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif, ogrtip) VALUES
    ('9903040001', 3, 104, 'OKTAY', 'SARI', 1, '1999-09-15', 0, 1, 4, 1),
    ('1903040001', 3, 104, 'SELİN', 'TUNA', 2, '2019-09-15', 0, 1, 4, 1),
    ('2003040001', 3, 104, 'KEREM', 'AK', 1, '2020-09-15', 0, 1, 4, 1),
    ('2003040002', 3, 104, 'DERYA', 'BOZ', 2, '2020-09-15', 0, 1, 4, 1),
    ('2103040001', 3, 104, 'EMRE', 'CAN', 1, '2021-09-15', 0, 1, 3, 1),
    ('2103040002', 3, 104, 'GÜL', 'DAL', 2, '2021-09-15', 0, 1, 3, 1),
    ('2203040001', 3, 104, 'HAKAN', 'ER', 1, '2022-09-15', 0, 1, 2, 1),
    ('2303040001', 3, 104, 'İPEK', 'GÜR', 2, '2023-09-15', 0, 1, 1, 1),
    ('2303040002', 3, 104, 'JALE', 'HAS', 2, '2023-09-15', 1, 3, 1, 1);

INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, teorik, pratik, donem, kilit, fakno, bolno, derstipi) VALUES
    (2023, '0304101', 104, 1, 'Yöneylem Araştırması', 3, 0, 5, 0, 3, 4, 0),
    (2024, '0304101', 104, 1, 'Yöneylem Araştırması', 3, 0, 5, 1, 3, 4, 0),
    (2024, '0304190', 104, 1, 'Staj', 0, 0, 8, 0, 3, 4, 19),
    (2024, '0304102', 104, 0, 'Üretim Planlama', 3, 0, 6, 0, 3, 4, 0),
    (2024, '0304201', 104, 1, 'Kalite Kontrol', 3, 0, 7, 1, 3, 4, 0),
    (2024, '0300913', 102, 1, 'Mühendislik Etiği', 2, 0, 5, 0, 3, 2, 13),
    (2024, '1200913', 121, 1, 'Girişimcilik', 2, 0, 5, 0, 12, 1, 13);

INSERT INTO sube (dersno, yil, subeno, kilit, maxkisi, birsube) VALUES
    ('0304101', 2023, 1, 0, 0, 0),
    ('0304101', 2024, 1, 0, 0, 0),
    ('0304101', 2024, 2, 0, 0, 0),
    ('0304190', 2024, 1, 0, 0, 0),
    ('0304201', 2024, 1, 0, 0, 0),
    ('0300913', 2024, 1, 0, 0, 0);

-- 0304101/2024: two registrations still need the exam (status 3 failed and 1 under way, with a
-- letter); the passed one, the one with letter 11 and the one without a letter are left alone.
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi) VALUES
    ('2003040001', '0304101', 2024, 1, 1, 3, 30, 9, 1, 0),
    ('2003040002', '0304101', 2024, 1, 2, 1, 20, 9, 1, 0),
    ('2103040001', '0304101', 2024, 1, 1, 2, 70, 4, 1, 0),
    ('2103040002', '0304101', 2024, 1, 1, 3, 10, 11, 1, 0),
    ('2203040001', '0304101', 2024, 1, 1, 1, NULL, NULL, 1, 0),
    ('2003040001', '0304190', 2024, 1, 1, 3, 0, 9, 1, 19);

-- Staff: four academic in surname order AKIN, AKSOY, BALCI, ÇELİK, one whose number is not an
-- integer (ÖZ), one administrative (not listed).
INSERT INTO perbelvok.personel (sicil, ad, soyad, unvanno, akademik_idari, durumno) VALUES
    ('201', 'Ahmet', 'AKSOY', 1, 1, 1),
    ('202', 'Ayşe', 'AKIN', 2, 1, 1),
    ('203', 'Ali', 'BALCI', 3, 1, 1),
    ('204', 'Cem', 'ÇELİK', 3, 1, 1),
    ('K12', 'Kemal', 'ÖZ', 4, 1, 1),
    ('205', 'Deniz', 'ZENGİN', NULL, 2, 1);

RESET ROLE;
