-- Zirud's fixture (see README.md, "Zirud"): a department of its own (108) with courses of the
-- open year 2023 and of 2022, sections with and without merges, pools, rules, a committee and
-- students whose fee rows stop or pass the fee search. No KullaniciFak rows: tests add them.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure,
                   notharf, hrftip, baraj, don1krd, don2krd, mintopkredi) VALUES
    (108, 3, 8, 'Elektrik-Elektronik Mühendisliği', 'Electrical and Electronics Engineering',
     'Prof. Dr. Nur AYDIN', 4, 1, 1, 60, 30, 30, 240);

INSERT INTO perbelvok.unvan (unvanno, unvanadi) VALUES
    (1, 'Prof. Dr.'), (2, 'Doç. Dr.'), (3, 'Dr. Öğr. Üyesi'), (4, 'Öğr. Gör.')
ON CONFLICT DO NOTHING;

INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, teorik, pratik, ects, donem,
                   bdsuygula, kilit, fakno, bolno, derstipi, muftip, havuzno, komiteno) VALUES
    (2023, '0308101', 108, 1, 'Devre Teorisi', 'Circuit Theory', 3, 2, 6, 1, 1, 0, 3, 8, 0, 1, NULL, NULL),
    (2023, '0308102', 108, 1, 'Elektronik I', 'Electronics I', 3, 0, 5, 2, 1, 0, 3, 8, 0, 1, NULL, NULL),
    (2023, '0308103', 108, 1, 'Sinyaller ve Sistemler', 'Signals and Systems', 3, 0, 5, 3, 1, 0, 3, 8, 0, 1, NULL, NULL),
    (2023, '0308104', 108, 1, 'Elektromanyetik Alanlar', 'Electromagnetic Fields', 3, 0, 5, 4, 1, 0, 3, 8, 0, 1, NULL, NULL),
    (2023, '0308105', 108, 1, 'Kontrol Sistemleri', 'Control Systems', 3, 0, 5, 5, 1, 0, 3, 8, 0, 1, NULL, NULL),
    (2023, '0308106', 108, 1, 'Güç Elektroniği', 'Power Electronics', 3, 0, 4, 6, 1, 0, 3, 8, 3, 1, 58, NULL),
    (2023, '0308107', 108, 1, 'Sayısal Haberleşme', 'Digital Communication', 3, 0, 4, 6, 1, 0, 3, 8, 3, 1, 58, NULL),
    (2023, '0308108', 108, 1, 'Mühendislik Ekonomisi', 'Engineering Economics', 2, 0, 3, 7, 0, 0, 3, 8, 0, 1, NULL, NULL),
    (2023, '0308109', 108, 0, 'Eski Laboratuvar', 'Old Laboratory', 0, 2, 2, 7, 1, 0, 3, 8, 0, 1, NULL, NULL),
    (2023, '0308110', 108, 1, 'Bitirme Projesi', 'Graduation Project', 2, 2, 8, 8, 1, 0, 3, 8, 16, 1, NULL, NULL),
    (2023, '0308111', 108, 1, 'İngilizce', 'English', 2, 0, 2, 2, 1, 0, 3, 8, 0, 1, 7, NULL),
    (2023, '0308190', 108, 1, 'Temel Elektrik Komitesi', 'Basic Electricity Committee', 4, 0, 6, 1, 1, 0, 3, 8, 1, 1, NULL, 81),
    (2022, '0308101', 108, 1, 'Devre Teorisi', 'Circuit Theory', 3, 2, 6, 1, 1, 0, 3, 8, 0, 0, NULL, NULL),
    (2022, '0308102', 108, 0, 'Elektronik I', 'Electronics I', 3, 0, 5, 2, 1, 0, 3, 8, 0, 0, NULL, NULL),
    (2023, '1201102', 121, 1, 'Termodinamik', 'Thermodynamics', 3, 0, 5, 2, 1, 0, 12, 1, 0, 1, NULL, NULL);

-- Sections. 0308101/1 has an instructor and both date sets, 0308101/2 none; 0308102/1 is merged
-- with 0308104, 0308105/1 with 0308103 (so neither 0308102 nor 0308103 can be pooled).
INSERT INTO sube (dersno, yil, subeno, gn_ao, gn_ss, but_ao, but_ss, flag, vizekatkisi, vizesayisi,
                  kilit, maxkisi, maxdurum, sicilno, nextders, birders, birsube, ucrettip, ucretoran,
                  ucretoranpr, v1tarih, v2tarih, f1tarih, b1tarih, v1ytarih, v2ytarih, f1ytarih, b1ytarih) VALUES
    ('0308101', 2023, 1, -1, -1, -1, -1, '0000000000', 40, 2, 0, 60, 1, '201', NULL, NULL, 0, 1, 100, 100,
     '2022-11-07 10:00', '2022-12-05 10:00', '2023-01-09 10:00', '2023-01-30 10:00',
     '2022-11-14 09:00', '2022-12-12 09:00', '2023-01-16 09:00', '2023-02-06 09:00'),
    ('0308101', 2023, 2, -1, -1, -1, -1, '0000000000', 40, 1, 0, 0, 0, NULL, NULL, NULL, 0, 1, 100, 100,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('0308102', 2023, 1, -1, -1, -1, -1, '0000000000', 40, 1, 0, 0, 0, '202', NULL, '0308104', 1, 1, 100, 100,
     '2023-03-20 13:30', NULL, '2023-06-05 13:30', NULL, NULL, NULL, NULL, NULL),
    ('0308103', 2023, 1, -1, -1, -1, -1, '0000000000', 40, 1, 0, 0, 0, '203', NULL, NULL, 0, 1, 100, 100,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('0308104', 2023, 1, -1, -1, -1, -1, '0000000000', 40, 1, 0, 0, 0, NULL, NULL, NULL, 0, 1, 100, 100,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('0308105', 2023, 1, -1, -1, -1, -1, '0000000000', 40, 1, 0, 0, 0, '204', NULL, '0308103', 1, 1, 100, 100,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('0308106', 2023, 1, -1, -1, -1, -1, '0000000000', 40, 1, 0, 0, 0, NULL, NULL, NULL, 0, 1, 100, 100,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('0308101', 2022, 1, 61.5, 10.2, 50, 8, '0000000011', 40, 2, 1, 60, 1, '201', NULL, NULL, 0, 1, 100, 100,
     '2021-11-08 10:00', '2021-12-06 10:00', '2022-01-10 10:00', '2022-01-31 10:00', NULL, NULL, NULL, NULL);

-- A registration in 0308101/2022/1: that course and section cannot be deleted.
INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif, ogrtip) VALUES
    ('2103080001', 3, 108, 'ARDA', 'KILIÇ', 1, '2021-09-15', 0, 1, 4, 1),
    ('2103080002', 3, 108, 'BERNA', 'UÇAR', 2, '2021-09-15', 0, 1, 4, 1),
    ('2103080003', 3, 108, 'CEREN', 'ÖZER', 2, '2021-09-15', 0, 1, 4, 1),
    ('2103080004', 3, 108, 'DOĞAN', 'ŞEN', 1, '2021-09-15', 0, 1, 4, 1),
    ('2103080005', 3, 108, 'ECE', 'TAN', 2, '2021-09-15', 0, 1, 4, 1),
    ('2103080006', 3, 108, 'FIRAT', 'ÇAM', 1, '2021-09-15', 0, 1, 4, 1),
    ('2103080007', 3, 108, 'GİZEM', 'AY', 2, '2021-09-15', 0, 1, 4, 1),
    ('2103080008', 3, 108, 'HALİL', 'EREN', 1, '2021-09-15', 1, 3, 4, 1),
    ('2203080001', 3, 108, 'IŞIL', 'YAZ', 2, '2022-09-15', 0, 1, 3, 1);
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi) VALUES
    ('2103080001', '0308101', 2022, 1, 1, 2, 70, 4, 1, 0);

-- Pools: 7 a low-numbered pool (never listed as created), 58 a general pool of faculty 3 with
-- two courses; faculty 12 has no general pool.
INSERT INTO dershavuzu (havuzno, havuzadi, genel, fakno) VALUES
    (7, 'Yabancı Dil Havuzu', 1, 3),
    (58, 'Güç Elektroniği', 1, 3);

-- Committee 81 of department 108 with two sub-courses.
INSERT INTO tkomite (komiteno, bolumsirano, komiteadi) VALUES (81, 108, 'Temel Elektrik Komitesi');
INSERT INTO tkomitedetay (bolumsirano, komiteno, dersno, dersadi, katkiyuzdesi, teorik, pratik, sorubsl, sorubit) VALUES
    (108, 81, '0308191', 'Doğru Akım Devreleri', 50, 2, 0, 1, 25),
    (108, 81, '0308192', 'Alternatif Akım Devreleri', 50, 2, 0, 26, 50);
SELECT setval('komite_seq', (SELECT max(komiteno) FROM tkomite));

-- Rules of 0308102 for 2015: one "Ve" rule (GEÇME with AA, BA), one "Veya" rule (ŞARTSIZ).
INSERT INTO kural1 (yil, bolumid, dersno, sdersno, sart, sarta, sart1, sartv) VALUES
    (2015, '108', '0308102', '0308101', '''1'',''2''', 'AA,BA', 0, 0),
    (2015, '108', '0308102', '0308104', '''9''', 'FF', 1, 1);

-- Fee status types of this fixture (81, 82; added where missing); 99 is used below but has
-- no type.
INSERT INTO harctip (harcdurumkodu, harctipadi)
SELECT v.k, v.ad FROM (VALUES (81, 'Normal Öğrenci'), (82, 'Harçtan Muaf')) v(k, ad)
 WHERE NOT EXISTS (SELECT 1 FROM harctip h WHERE h.harcdurumkodu = v.k);

-- Fee-status rows for the search (expected 8 rows, entry year "21"): 2103080001 and
-- 2103080002 eight terms (pass), 2103080003 seven (stops), 2103080004 one row of term 8
-- (passes), 2103080005 one row of term 3 (stops), 2103080006 none (passes), 2103080007 eight
-- of which one has code 99 (counts seven: stops), 2203080001 eight (entry year 22: stops).
INSERT INTO harcdurumu (ogrno, donem, harcdurumkodu, ogryil)
SELECT o.ogrno, t.d, CASE WHEN o.ogrno = '2103080007' AND t.d = 5 THEN 99 ELSE 81 END,
       2021 + (t.d - 1) / 2
  FROM (VALUES ('2103080001', 8), ('2103080002', 8), ('2103080003', 7), ('2103080007', 8),
               ('2203080001', 8)) o(ogrno, n)
  CROSS JOIN generate_series(1, 8) t(d)
 WHERE t.d <= o.n;
INSERT INTO harcdurumu (ogrno, donem, harcdurumkodu, ogryil) VALUES
    ('2103080004', 8, 82, 2025), ('2103080005', 3, 81, 2022);

-- Amounts of 2103080001 (terms 1 and 2) and 2103080004 (term 8).
INSERT INTO harctahakkuk (ogrno, donem, tip, tahakkuktarihi, odendi, odemetarihi, miktar) VALUES
    ('2103080001', 1, 1, '2021-09-01', 1, '2021-09-20', 512.5),
    ('2103080001', 2, 1, '2022-02-01', 0, NULL, 512.5),
    ('2103080001', 2, 4, '2022-03-01', 0, NULL, 12.75),
    ('2103080004', 8, 3, '2025-02-01', 1, '2025-02-10', 100);

RESET ROLE;
