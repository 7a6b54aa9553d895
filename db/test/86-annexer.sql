-- Test fixture of the diploma supplement (see README.md, section "Diploma supplement").
SET ROLE belvokogr;
SET search_path = belvokogr;

UPDATE fakulte SET web = 'https://muhendislik.belvok.edu.tr' WHERE fakno = 3;

INSERT INTO fakulte (fakno, fakadi, name, adres, tipno, web) VALUES
    (14, 'Hukuk Fakültesi', 'FACULTY OF LAW', 'Kampüs Yerleşkesi', 1, 'https://hukuk.belvok.edu.tr'),
    (26, 'Dil ve Tarih-Coğrafya Fakültesi', 'faculty of languages and history-geography', 'Kampüs Yerleşkesi', 1, NULL),
    (56, 'Adalet Meslek Yüksekokulu', 'Vocational School of Justice', 'Kampüs Yerleşkesi', 2, 'https://amyo.belvok.edu.tr');

UPDATE zirud SET psure = '4 years, 2 semesters per year, 15 weeks per semester, 240 ECTS',
                 girisistek = 'Admission by the national university entrance examination.',
                 mezistek = 'A minimum CGPA of 2.00 and 240 ECTS credits.',
                 kosul = 'Design and analyse software systems.',
                 web = 'https://bm.belvok.edu.tr'
 WHERE bolumsirano = 101;

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, normalsure, notharf, hrftip,
                   baraj, psure, girisistek, mezistek, kosul, web) VALUES
    (141, 14, 1, 'HUKUK', 'LAW', 4, 1, 1, 60, '4 years', 'National examination.', 'CGPA 2.00.', 'Practise law.', 'https://hukuk.belvok.edu.tr/hukuk'),
    (261, 26, 17, 'RUS DİLİ VE EDEBİYATI', 'russian language and literature', 4, 1, 1, 60, '4 years', NULL, NULL, NULL, NULL),
    (561, 56, 1, 'Adalet', 'Justice', 2, 1, 1, 60, '2 years', NULL, NULL, NULL, NULL);

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif,
                      ogrtip, ulkekodu, kilit, dogumyeri, dogtar, kayitsilmetarihi) VALUES
    ('2003010101', 3, 101, 'AHMET CAN', 'ÖZTÜRK', 1, '2020-09-15', 1, 2, 4, 1, 1, 0, 'İZMİR', '2002-03-04', '2025-07-10'),
    ('2003010102', 3, 101, 'ELİF', 'ÖZ YILMAZ', 2, '2020-09-15', 1, 2, 4, 1, 1, 0, 'ANKARA', '2002-11-21', '2025-07-11'),
    ('2003020103', 3, 102, 'GÜLŞEN', 'ÇAKIR', 2, '2020-09-15', 1, 2, 4, 1, 1, 0, 'BURSA', '2001-01-31', '2025-07-12'),
    ('2003010104', 3, 101, 'İSMAİL', 'UZUN', 1, '2020-09-15', 1, 2, 4, 1, 1, 0, 'KONYA', '2002-05-06', '2025-08-29'),
    ('2003010105', 3, 101, 'OSMAN', 'DİPLOMASIZ', 1, '2020-09-15', 0, 1, 4, 1, 1, 0, 'ADANA', '2002-07-08', NULL),
    ('2014010001', 14, 141, 'IŞIL', 'ILGAZ', 2, '2020-09-15', 1, 2, 4, 1, 1, 0, 'IĞDIR', '2002-09-10', '2025-07-13'),
    ('2026170001', 26, 261, 'ÇAĞLA', 'İNCE', 2, '2020-09-15', 1, 2, 4, 1, 1, 0, 'SAMSUN', '2002-12-13', '2025-07-14'),
    ('2356010001', 56, 561, 'UĞUR', 'KAYA', 1, '2023-09-15', 1, 2, 2, 1, 1, 0, 'TRABZON', '2004-02-14', '2025-07-09');

INSERT INTO dazevud (ogrno, fakno, bolumsirano, dyil, dno, dbol, diplomano, dogumyeri, diptarihi, iptal) VALUES
    ('2003010101', 3, 101, 2025, 11, 1, '2025-0301-011', 'İZMİR', '2025-07-15', 0),
    ('2003010102', 3, 101, 2025, 12, 1, '2025-0301-012', 'ANKARA', '2025-07-15', 0),
    ('2003020103', 3, 102, 2025, 13, 2, '2025-0302-013', 'BURSA', '2025-07-15', 0),
    ('2003010104', 3, 101, 2025, 14, 1, '2025-0301-014', 'KONYA', '2025-09-01', 0),
    ('2014010001', 14, 141, 2025, 15, 1, '2025-1401-015', 'IĞDIR', '2025-07-16', 0),
    ('2026170001', 26, 261, 2025, 16, 1, '2025-2617-016', 'SAMSUN', '2025-07-16', 0),
    ('2356010001', 56, 561, 2025, 17, 1, '2025-5601-017', 'TRABZON', '2025-07-16', 0);

-- Courses of the supplement students (years 2019-2020, away from the other windows' courses).
INSERT INTO tders (yil, dersno, bolumsirano, adi, name, teorik, pratik, ects, donem, kilit, fakno,
                   bolno, derstipi) VALUES
    (2020, '0391001', 101, 'Algoritmalar', 'Algorithms', 4, 0, 6, 1, 1, 3, 1, 0),
    (2020, '0391002', 101, 'Seçmeli Veri Madenciliği', 'Data Mining', 3, 2, 5, 2, 1, 3, 1, 8),
    (2020, '0391003', 101, 'Erasmus Dersi', 'Software Engineering Abroad', 3, 0, 6, 2, 1, 3, 1, 0),
    (2020, '0391004', 101, 'Hazırlık', 'Preparatory English', 0, 0, 0, 0, 1, 3, 1, 0),
    (2020, '0392001', 102, 'Statik', 'Statics', 3, 0, 5, 1, 1, 3, 2, 0),
    (2020, '1491001', 141, 'Anayasa Hukuku', 'Constitutional Law', 4, 0, 6, 1, 1, 14, 1, 0),
    (2020, '2691001', 261, 'Rusça', 'Russian', 4, 0, 6, 1, 1, 26, 17, 0),
    (2020, '5691001', 561, 'Ceza Hukuku', 'Criminal Law', 2, 0, 4, 1, 1, 56, 1, 0);
INSERT INTO tders (yil, dersno, bolumsirano, adi, name, teorik, pratik, ects, donem, kilit, fakno,
                   bolno, derstipi)
SELECT 2019, '0390' || lpad(i::text, 3, '0'), 101, 'Uzun Liste Dersi ' || i,
       'Long List Course Number ' || i, 3, 0, 5, 1 + (i - 1) / 13, 1, 3, 1, 0
  FROM generate_series(1, 104) i;

-- Grades are written as they stand (no scores, so the grade trigger keeps them).
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi) VALUES
    ('2003010101', '0391001', 2020, 1, 1, 2, 95, 1, 1, 0),   -- AA, 4 credits
    ('2003010101', '0391002', 2020, 1, 1, 2, 78, 3, 1, 8),   -- BB, 4 credits, elective
    ('2003010101', '0391003', 2020, 1, 1, 11, 85, 2, 1, 0),  -- passed abroad
    ('2003010101', '0391004', 2020, 1, 1, 2, 90, 1, 1, 0),   -- term 0: not listed
    ('2003010102', '0391001', 2020, 1, 1, 2, 86, 2, 1, 0),   -- BA
    ('2003010102', '0391002', 2020, 1, 1, 2, 87, 2, 1, 0),   -- BA
    ('2003020103', '0392001', 2020, 1, 1, 2, 72, 5, 1, 0),   -- C1 (type 0): 3.00
    ('2014010001', '1491001', 2020, 1, 1, 2, 78, 3, 1, 0),
    ('2026170001', '2691001', 2020, 1, 1, 2, 78, 3, 1, 0),
    ('2356010001', '5691001', 2020, 1, 1, 2, 50, 7, 1, 0);
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)
SELECT '2003010104', t.dersno, t.yil, 1, 1, 2, 90, 1, 1, 0
  FROM tders t WHERE t.yil = 2019 AND t.dersno LIKE '0390%';

-- AHMET CAN ÖZTÜRK has a penalty.
INSERT INTO tceza (ogrno, yerno, cezano, bastar, bittar, kartar, karsay, aciklama) VALUES
    ('2003010101', 1, 2, '2022-03-01', '2022-03-15', '2022-02-20', '2022/14', 'Kınama');

RESET search_path;

-- Graduate school: a master's graduate with thesis and two seminars, a doctorate without
-- seminars, a non-thesis master's.
INSERT INTO enstitu.eabd (abdkod, enstitukod, abdadi) VALUES
    (3, 3, 'BİLGİSAYAR MÜHENDİSLİĞİ ANABİLİM DALI'), (4, 4, 'İŞLETME ANABİLİM DALI');
INSERT INTO enstitu.ebd (abdkod, bdkod, bdadi) VALUES
    (3, 1, 'BİLGİSAYAR YAZILIMI BİLİM DALI'), (4, 2, NULL);
INSERT INTO enstitu.eogrenci (ogrno, ad, soyad, dogyer, dogtar, enstitukod, abdkod, bdkod,
                              programkod, mezundiplomatarih, mezundiplomano, tezadi, seminer1, seminer2) VALUES
    ('202303010001', 'SELİM', 'ERGÜN', 'ANKARA', '1998-04-05', 3, 3, 1, 2, '2025-06-30', 'YL-2025-001',
     'Derin Öğrenme ile Görüntü Tanıma', 'Yapay Zekâ', 'Bulut Bilişim'),
    ('202104020001', 'NESRİN', 'AKAY', 'İZMİR', '1990-06-07', 4, 4, 2, 1, '2025-06-30', 'DR-2025-002',
     'Aile İşletmelerinde Yönetim', NULL, NULL),
    ('202403010002', 'KEREM', 'TUNA', 'BURSA', '1999-08-09', 3, 3, 1, 0, '2025-06-30', 'YL-2025-003',
     NULL, NULL, NULL);
INSERT INTO enstitu.edersogrd_ (ogrno, dersacno, dersadi, yil, donem, k, gnot, derstipkod) VALUES
    ('202303010001', 'BM501', 'Advanced Algorithms', 2024, 1, 3, 85, 6),
    ('202303010001', 'BM502', 'Machine Learning', 2024, 2, 2, 90, 1),
    ('202303010001', 'BM503', 'Failed Course', 2024, 2, 3, 0, 1),
    ('202104020001', 'IS601', 'Strategic Management', 2022, 1, 3, 80, 6),
    ('202403010002', 'BM501', 'Advanced Algorithms', 2025, 1, 3, 70, 6);

RESET ROLE;
