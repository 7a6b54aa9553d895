-- Dazevud's fixture (README.md, section "Dazevud"): department texts, rights of groups 2 and 5,
-- a group-5 clerk, 2024 graduates and honour certificates of the current period.
\ir ../demo/84-dazevud-metinler.sql
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO hakgurupdetay (programid, hakgurupno, hak) VALUES
    (8, 2, '000000000000067E'),
    (8, 5, '000000000000067E');

INSERT INTO kullanici (userno, username, hakgurupno, adsoyad) VALUES
    (841, 'TGRUP5', 5, 'Test Grup Beş'),
    (842, 'TDIPYON', 1, 'Test Mezuniyet Yöneticisi');
INSERT INTO kullanicifak (userno, bolumsirano) VALUES
    (841, 101),
    (842, 101), (842, 102), (842, 121), (842, 251), (842, 551), (842, 701);

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif,
                      ogrtip, vatandaslikno, ulkekodu, kilit, babaadi, dogumyeri, dogtar,
                      kayitsilmetarihi, kayityolkod) VALUES
    ('2003010011', 3, 101, 'KEMAL', 'İNCE', 1, '2020-09-15', 1, 2, 4, 1, '14000000011', 2422, 0, 'İNCE HALI', 'ANKARA', '2001-07-08', '2024-07-15', 1),
    ('2003010012', 3, 101, 'SEDA', 'ÖZTÜRK', 2, '2020-09-15', 1, 2, 4, 1, '14000000012', 1, 0, 'ŞÜKRÜ', 'BAKÜ', '2001-02-03', '2024-07-15', 1),
    ('2003010013', 3, 101, 'CAN', 'TEKİN', 1, '2020-09-15', 1, 2, 4, 1, '14000000013', 2422, 0, 'IŞIK', 'İZMİR', '2001-05-06', '2024-07-15', 1),
    ('2003010014', 3, 101, 'DENİZ', 'ACAR', 2, '2020-09-15', 1, 2, 4, 1, '14000000014', 2422, 0, 'ÖMER', 'BURSA', '2001-09-10', '2024-07-15', 1),
    ('6003010015', 3, 101, 'MERVE', 'ŞEN', 2, '2020-09-15', 1, 2, 4, 1, '14000000015', 2422, 0, 'ÇETİN', 'ADANA', '2001-11-12', '2024-07-15', -3),
    ('2025010016', 25, 251, 'OSMAN', 'KILIÇ', 1, '2018-09-15', 1, 2, 6, 1, '14000000016', 2422, 0, 'ĞANİ', 'SİVAS', '2000-01-02', '2024-07-15', 1),
    ('2055010017', 55, 551, 'EBRU', 'SAY', 2, '2022-09-15', 1, 2, 2, 1, '14000000017', 2422, 0, 'ALİ', 'MUŞ', '2003-03-04', '2024-07-15', 1),
    ('2007010018', 7, 701, 'YUSUF', 'ERDEM', 1, '2020-09-15', 1, 2, 4, 1, '14000000018', 2422, 0, 'HÜSEYİN', 'KONYA', '2002-06-07', '2024-07-15', 1);

INSERT INTO dazevud (ogrno, fakno, bolumsirano, dyil, dno, dbol, diplomano, yazildi, verildi, dogumyeri,
                     diptarihi, iptal) VALUES
    ('2003010011', 3, 101, 2024, 11, 1, '2024-0301-011', 0, 0, 'AFYON - MERKEZ', '2024-07-30', 0),
    ('2003010012', 3, 101, 2024, 12, 1, '2024-0301-012', 0, 0, 'BAKÜ', '2024-07-30', 0),
    ('2003010013', 3, 101, 2024, 13, 1, '2024-0301-013', 1, 1, 'İZMİR', '2024-07-30', 0),
    ('2003010014', 3, 101, 2024, 14, 1, '2024-0301-014', 1, 2, 'BURSA', '2024-07-31', 0),
    ('6003010015', 3, 101, 2024, 15, 1, '2024-0301-015', 0, 0, 'ADANA', '2024-07-30', 0),
    ('2025010016', 25, 251, 2024, 16, 1, '2024-2501-016', 0, 0, 'SİVAS', '2024-07-30', 0),
    ('2055010017', 55, 551, 2024, 17, 1, '2024-5501-017', 0, 0, 'MUŞ', '2024-07-30', 0),
    ('2007010018', 7, 701, 2024, 18, 1, '2024-0701-018', 0, 0, 'KONYA', '2024-07-30', 0);

-- Overall averages 4.00, 3.00, 3.50, 2.50 and 3.50 (letters AA, BB, BA, CB, BA on 0301101/2024).
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi) VALUES
    ('2003010011', '0301101', 2024, 1, 1, 2, 95, 1, 1, 0),
    ('2003010012', '0301101', 2024, 1, 1, 2, 75, 3, 1, 0),
    ('2003010013', '0301101', 2024, 1, 1, 2, 85, 2, 1, 0),
    ('2003010014', '0301101', 2024, 1, 1, 2, 70, 4, 1, 0),
    ('6003010015', '0301101', 2024, 1, 1, 2, 85, 2, 1, 0);

-- Honour certificates of the current period (2025, autumn) in department 101.
INSERT INTO yonurbelgesi (ogrno, yil, donem, bolumu, bolumsrno, onur_yonur, ort, adsoyad, fakultesi,
                          ogrtip, ekleyen_kullanici) VALUES
    ('2003010012', 2025, 1, 'Bilgisayar Mühendisliği', 101, 1, 3.00, 'SEDA ÖZTÜRK', 'Mühendislik Fakültesi', 1, 'TYONETICI'),
    ('2003010013', 2025, 1, 'Bilgisayar Mühendisliği', 101, 2, 3.50, 'CAN TEKİN', 'Mühendislik Fakültesi', 1, 'TYONETICI'),
    ('2003010014', 2025, 1, 'Bilgisayar Mühendisliği', 101, 1, 3.49, 'DENİZ ACAR', 'Mühendislik Fakültesi', 1, 'TYONETICI');

RESET ROLE;
