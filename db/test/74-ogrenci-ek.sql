-- Fees, board decisions and their files, freezes, 2022 summer-school courses and the
-- relative-evaluation sections of 2023 (README.md, "Fees, decisions, freezes, summer school,
-- diploma form, relative evaluation"). Department 105 and its students are this file's own
-- and have no KullaniciFak rows: tests that need them add one.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure,
                   notharf, hrftip, baraj) VALUES
    (105, 3, 5, 'Endüstriyel Tasarım Mühendisliği', 'Industrial Design Engineering', 'Prof. Dr. Nil ACAR', 4, 1, 1, 60);

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif,
                      ogrtip, ulkekodu, kilit, babaadi, dogumyeri, dogtar, kayitsilmetarihi) VALUES
    ('2303050001', 3, 105, 'KAAN', 'ACAR', 1, '2023-09-15', 0, 1, 2, 1, 1, 0, 'NURİ', 'BURSA', '2005-02-03', NULL),
    ('2303050002', 3, 105, 'LEYLA', 'BOZ', 2, '2023-09-15', 0, 1, 2, 1, 1, 0, 'SAMİ', 'KONYA', '2005-04-05', '2025-06-30'),
    ('2303050003', 3, 105, 'NAZIM', 'CAN', 1, '2023-09-15', 0, 1, 2, 1, 1, 0, 'TEVFİK', 'SAMSUN', '2005-06-07', NULL),
    ('2303050004', 3, 105, 'PELİN', 'DURU', 2, '2023-09-15', 0, 1, 2, 1, 1, 0, 'UĞUR', 'ADANA', '2005-08-09', NULL),
    ('2303050005', 3, 105, 'RIZA', 'EREN', 1, '2023-09-15', 0, 1, 2, 1, 1, 0, 'VEDAT', 'İZMİR', '2005-10-11', NULL),
    ('2303050006', 3, 105, 'SEDA', 'FIRAT', 2, '2023-09-15', 0, 1, 2, 1, 1, 0, 'YAVUZ', 'ANKARA', '2005-12-13', NULL),
    ('2303050007', 3, 105, 'TUNA', 'GÖK', 1, '2023-09-15', 0, 1, 2, 1, 1, 0, 'ZEKİ', 'TRABZON', '2006-01-14', NULL);

-- Fees: 2003010001's four terms (term 2's code 9 has no type), charges of terms 1-4.
-- The types are shared: each is added only when missing (1 and 2 may stand already).
INSERT INTO harctip (harcdurumkodu, harctipadi)
SELECT v.k, v.ad FROM (VALUES (1, 'Harç Ödeyecek'), (2, 'Harçtan Muaf'), (3, 'Burslu')) v(k, ad)
 WHERE NOT EXISTS (SELECT 1 FROM harctip h WHERE h.harcdurumkodu = v.k);
UPDATE harcdurumu SET harcdurumkodu = 9 WHERE ogrno = '2003010001' AND donem = 2;
UPDATE harcdurumu SET harcdurumkodu = 2 WHERE ogrno = '2003010001' AND donem = 3;
UPDATE harcdurumu SET harckredino = 'HK-04', ogrenimkredino = 'KYK-77'
 WHERE ogrno = '2003010001' AND donem = 4;
INSERT INTO harctahakkuk (ogrno, donem, tip, tahakkuktarihi, odendi, odemetarihi, miktar, yldn, refno) VALUES
    ('2003010001', 1, 1, '2020-09-15', 1, '2020-10-01', 312.50, 20201, 'R2001'),
    ('2003010001', 1, 3, '2020-09-15', 1, '2020-10-01', 45.25, 20201, 'R2002'),
    ('2003010001', 2, 1, '2021-02-15', 1, '2021-03-01', 322.50, 20202, 'R2003'),
    ('2003010001', 3, 1, '2021-09-15', 1, '2021-10-01', 332.50, 20211, 'R2004'),
    ('2003010001', 4, 1, '2022-02-15', 0, NULL, 342.50, 20212, 'R2005');

-- Decisions and their files: 2303050001 one decision and three files (the first and third
-- share a name), 2303050002 one file, 2303050003 seven; IDNO 1-11.
INSERT INTO tcezasabit (cezano, icerik, madde) VALUES
    (1, 'Uyarma Cezası', 'Md. 5'), (2, 'Kınama Cezası', 'Md. 6'), (3, 'Okuldan Uzaklaştırma', 'Md. 7');
INSERT INTO tceza (ogrno, yerno, cezano, bastar, bittar, kartar, karsay, aciklama) VALUES
    ('2303050001', 1, 2, NULL, NULL, '2024-05-10', '2024/12-3', 'Sınav kurallarına aykırı davranış.');
INSERT INTO dorx1.yon_karar_pdf (ogrno, yk_karari, dosyaadi, tarih, kullanici, dosyaboyutu, idno) VALUES
    ('2303050001', convert_to('%PDF-1.4 A', 'UTF8'), 'karar.pdf', '2024-05-11', 'TYONETICI', '6 KB', 1),
    ('2303050001', convert_to('%PDF-1.4 B', 'UTF8'), 'savunma.pdf', '2024-05-12', 'TYONETICI', '9 KB', 2),
    ('2303050001', convert_to('%PDF-1.4 C', 'UTF8'), 'karar.pdf', '2024-06-01', 'TMEMUR', '12 KB', 3),
    ('2303050002', convert_to('%PDF-1.4 D', 'UTF8'), 'uyari.pdf', '2024-01-08', 'TYONETICI', '5 KB', 4);
INSERT INTO dorx1.yon_karar_pdf (ogrno, yk_karari, dosyaadi, tarih, kullanici, dosyaboyutu, idno)
SELECT '2303050003', convert_to('%PDF-1.4 E' || n, 'UTF8'), 'ek-' || n || '.pdf',
       date '2024-02-01' + n, 'TYONETICI', n || ' KB', 4 + n
  FROM generate_series(1, 7) n;

-- Freezes.
INSERT INTO kaydonsabit (donno, ad) VALUES (1, 'Sağlık Nedeniyle'), (2, 'Askerlik Nedeniyle');
INSERT INTO kaydondur (ogrno, tip, bastar, bittar, aciklama) VALUES
    ('2303050001', 1, '2024-09-16', '2025-02-07', 'Sağlık raporu');

-- Diploma: 2303050002 has a row; the others none.
INSERT INTO dazevud (ogrno, fakno, bolumsirano, dyil, dno, dbol, diplomano, dogumyeri, diptarihi, iptal) VALUES
    ('2303050002', 3, 105, 2025, 7, 1, '2025-0305-007', 'ESKİ YER', '2025-07-15', 0);

-- Summer-school courses of 2022: two of department 101 (0301902 locked), one of 102.
INSERT INTO tders (yil, dersno, bolumsirano, adi, teorik, pratik, donem, kilit, fakno, bolno, derstipi, yazokulu) VALUES
    (2022, '0301901', 101, 'Yaz Okulu Matematik', 3, 0, 2, 0, 3, 1, 0, 1),
    (2022, '0301902', 101, 'Yaz Okulu Fizik', 3, 0, 2, 1, 3, 1, 0, 1),
    (2022, '0302901', 102, 'Yaz Okulu Statik', 3, 0, 2, 0, 3, 2, 0, 1);

-- Relative evaluation, 2023; pool 4 holds 0305501's two sections and 0305502's one. Course
-- 0399501's department 199 does not exist.
INSERT INTO tders (yil, dersno, bolumsirano, adi, teorik, pratik, donem, kilit, fakno, bolno, derstipi, havuzno, bdsuygula) VALUES
    (2023, '0305501', 105, 'Olasılık', 3, 0, 5, 0, 3, 5, 0, 4, 1),
    (2023, '0305502', 105, 'Sayısal Analiz', 3, 0, 6, 1, 3, 5, 0, 4, 1),
    (2023, '0305503', 105, 'Mantık Devreleri', 3, 0, 5, 0, 3, 5, 0, NULL, 1),
    (2023, '0305504', 105, 'Seminer', 1, 0, 7, 0, 3, 5, 0, NULL, 1),
    (2023, '0305505', 105, 'Tasarım Atölyesi', 2, 2, 5, 0, 3, 5, 0, NULL, 0),
    (2023, '0302501', 102, 'Yapı Statiği', 3, 0, 5, 0, 3, 2, 0, NULL, 1),
    (2023, '0399501', 199, 'Bölümü Kapanmış Ders', 3, 0, 5, 0, 3, 99, 0, NULL, 1);
INSERT INTO sube (dersno, yil, subeno, kilit, maxkisi, birsube, flag, sicilno, gn_ao, gn_ss, but_ao, but_ss,
                  vizesayisi, vizekatkisi) VALUES
    ('0305501', 2023, 1, 0, 0, 0, '0000000000', '201', -1, -1, -1, -1, 1, 40),
    ('0305501', 2023, 2, 0, 0, 0, 'ABCDEFGH01', '202', 60, 10, -1, -1, 1, 40),
    ('0305502', 2023, 1, 1, 0, 0, '0000000011', '203', 55, 12, 60, 8, 1, 40),
    ('0305503', 2023, 1, 0, 0, 0, '0000000', NULL, -1, -1, -1, -1, 1, 40),
    ('0305504', 2023, 1, 0, 0, 0, '0000000000', '201', -1, -1, -1, -1, 1, 40),
    ('0305505', 2023, 1, 0, 0, 0, '0000000000', '204', -1, -1, -1, -1, 1, 40),
    ('0302501', 2023, 1, 0, 0, 0, '0000000000', '204', -1, -1, -1, -1, 1, 40);
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, kilit, derstipi, vize1, final1, but1) VALUES
    ('2303050001', '0305501', 2023, 1, 1, 0, 0, 40, 60, NULL),
    ('2303050002', '0305501', 2023, 1, 1, 0, 0, 80, 90, NULL),
    ('2303050003', '0305501', 2023, 1, 1, 0, 0, 70, 70, NULL),
    ('2303050004', '0305501', 2023, 1, 1, 1, 0, 60, 50, NULL),
    ('2303050005', '0305501', 2023, 1, 1, 0, 0, 50, NULL, NULL),
    ('2303050006', '0305501', 2023, 1, 2, 1, 0, 50, 40, 70),
    ('2303050007', '0305501', 2023, 1, 2, 1, 0, 60, 80, NULL),
    ('2303050001', '0305502', 2023, 1, 1, 1, 0, 45, 30, 55),
    ('2303050002', '0305502', 2023, 1, 1, 1, 0, 80, 75, NULL),
    ('2303050001', '0305503', 2023, 1, 1, 1, 0, 60, 60, NULL),
    ('2303050002', '0305503', 2023, 1, 1, 0, 0, 70, 50, NULL),
    ('2303050001', '0305505', 2023, 1, 1, 0, 0, 40, 60, NULL),
    ('2303050002', '0305505', 2023, 1, 1, 0, 0, 80, 90, NULL),
    ('2303050003', '0302501', 2023, 1, 1, 0, 0, 50, 70, NULL),
    ('2303050004', '0302501', 2023, 1, 1, 0, 0, 30, 40, NULL);

RESET ROLE;
