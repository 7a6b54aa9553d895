-- Course record window: universities, honour periods and certificates, photos, notes, diploma
-- rows, committee and preparatory courses, section statistics. Derived from the rows of
-- 40-ogrenci.sql, so every load gives the same data.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO universiteler (kod, unvadi) VALUES
    (1, 'BELVOK ÜNİVERSİTESİ'), (2, 'ZAREM TEKNİK ÜNİVERSİTESİ'), (3, 'ORTA ANADOLU ÜNİVERSİTESİ'),
    (4, 'EGE KIYISI ÜNİVERSİTESİ'), (5, 'KARADENİZ YAYLA ÜNİVERSİTESİ');

INSERT INTO yonuryillar (sno, yil, donem, yiladi) VALUES
    (1, 2025, 2, '2024-2025 YILI'), (2, 2026, 1, '2025-2026 YILI'), (3, 2026, 2, '2025-2026 YILI');

-- Photos for every other active student (a 16x16 JPEG); the others have none.
INSERT INTO fotograf (ogrno, fotograf)
SELECT o.ogrno, '\xffd8ffe000104a46494600010101006000600000ffdb004300140e0f120f0d14121012171514181e32211e1c1c1e3d2c2e243249404c4b47404645505a736250556d5645466488656d777b8182814e608d978c7d96737e817cffdb0043011517171e1a1e3b21213b7c5346537c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7cffc00011080010001003012200021101031101ffc4001f0000010501010101010100000000000000000102030405060708090a0bffc400b5100002010303020403050504040000017d01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9faffc4001f0100030101010101010101010000000000000102030405060708090a0bffc400b51100020102040403040705040400010277000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9faffda000c03010002110311003f007e9b651de79be6330d98c6d23be68d4aca3b3f2bcb663bf39dc476c543697b259eff002d54efc67703da8bbbd92f36798aa36671b41ef5d56a9ed2fd0e6bc392dd4fffd9'::bytea
  FROM (SELECT ogrno, row_number() OVER (ORDER BY ogrno) r FROM togrenci WHERE arsiv = 0) o
 WHERE o.r % 2 = 1;

INSERT INTO ozelnot (ogrno, not1, not2)
SELECT ogrno, 'Danışmanınızla görüşünüz.', CASE WHEN kilit = 3 THEN 'Harç borcu var.' END
  FROM togrenci WHERE kilit IN (1, 3);

-- Diploma rows of the graduates.
INSERT INTO dazevud (ogrno, fakno, bolumsirano, dyil, dno, dbol, diplomano, yazildi, kullanici,
                     tarih, verildi, dogumyeri, diptarihi, iptal)
SELECT o.ogrno, o.fakultesi, o.bolumu, 2024, row_number() OVER (ORDER BY o.ogrno), 1,
       '2024-' || lpad(o.bolumu::text, 4, '0') || '-' || lpad((row_number() OVER (ORDER BY o.ogrno))::text, 3, '0'),
       0, 'YONETICI', timestamp '2024-07-20 10:00', 0, o.dogumyeri, date '2024-07-30', 0
  FROM togrenci o WHERE o.dstat = 2;

-- Honour certificates of the current period for the best active students.
INSERT INTO yonurbelgesi (ogrno, yil, donem, bolumu, bolumsrno, onur_yonur, ort, adsoyad, fakultesi,
                          ogrtip, ekleyen_kullanici)
SELECT t.ogrno, 2026, 2, z.bolumadi, t.bolumu, CASE WHEN t.ort >= 3.5 THEN 2 ELSE 1 END, t.ort,
       t.adi || ' ' || t.soyad, f.fakadi, t.ogrtip, 'YONETICI'
  FROM (SELECT o.*, ogrpack.donemortalama(o.ogrno, 0, 14) ort FROM togrenci o WHERE o.arsiv = 0) t
  JOIN zirud z ON z.bolumsirano = t.bolumu
  JOIN fakulte f ON f.fakno = t.fakultesi
 WHERE t.ort >= 3;

-- Committee course (type 1) of the medical faculty and preparatory English (type 2) of
-- Mathematics, 2027, with their sub-course and quiz grades.
INSERT INTO tkomite (komiteno, bolumsirano, komiteadi) VALUES
    (1, 251, 'Hücre Bilimleri Komitesi'), (2, 251, 'Dolaşım Sistemi Komitesi');
SELECT setval('komite_seq', 2);
INSERT INTO tkomitedetay (bolumsirano, komiteno, dersno, dersadi, katkiyuzdesi, teorik, pratik, sorubsl, sorubit) VALUES
    (251, 1, '2501191', 'Anatomi', 40, 3, 1, 1, 40),
    (251, 1, '2501192', 'Histoloji', 30, 2, 1, 41, 70),
    (251, 1, '2501193', 'Biyokimya', 30, 2, 0, 71, 100);
INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, pratik, teorik, yildonem, fakno, donem, kilit,
                   bolno, derstipi, ects, komiteno) VALUES
    (2027, '2501190', 251, 1, 'Hücre Bilimleri Komitesi', 'Cell Sciences Committee', 2, 7, 1, 25, 1, 0, 1, 1, 12, 1),
    (2027, '3701001', 371, 1, 'İngilizce Hazırlık', 'English Preparatory Class', 0, 0, 0, 37, 1, 0, 1, 2, 0, NULL);
INSERT INTO sube (dersno, yil, subeno, maxkisi, maxdurum, birsube, kilit, ucrettip, ucretoran, ucretoranpr) VALUES
    ('2501190', 2027, 1, 0, 0, 0, 0, 1, 100, 100), ('3701001', 2027, 1, 0, 0, 0, 0, 1, 100, 100);
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, kilit, derstipi)
SELECT o.ogrno, t.dersno, 2027, 1, 1, 1, 0, t.derstipi
  FROM togrenci o JOIN tders t ON t.yil = 2027 AND t.bolumsirano = o.bolumu AND t.derstipi IN (1, 2)
 WHERE o.arsiv = 0 AND substr(o.ogrno, 1, 2) = '26';
INSERT INTO tkomitekaydi (ogrno, dersno, yil, komiteno, komdersno, vize1, final1)
SELECT e.ogrno, e.dersno, e.yil, 1, d.dersno, 40 + (substr(e.ogrno, 7, 4)::integer * 13 + d.sorubsl) % 60,
       45 + (substr(e.ogrno, 7, 4)::integer * 7 + d.sorubsl) % 55
  FROM tderskaydi e JOIN tkomitedetay d ON d.komiteno = 1
 WHERE e.dersno = '2501190' AND e.yil = 2027;
INSERT INTO thazirlik (ogrno, dersno, yil, tip, quizno, quiznotu)
SELECT e.ogrno, e.dersno, e.yil, q.tip, q.no, 50 + (substr(e.ogrno, 7, 4)::integer * 11 + q.no * 7) % 50
  FROM tderskaydi e CROSS JOIN (VALUES (1, 1), (1, 2), (1, 3), (2, 1)) q(tip, no)
 WHERE e.dersno = '3701001' AND e.yil = 2027;

-- Section statistics of the graded sections, exam and announcement dates.
UPDATE sube s SET gn_ao = a.ao, gn_ss = a.ss,
       v1tarih = make_timestamp(s.yil - 1, 11, 10, 10, 0, 0), f1tarih = make_timestamp(s.yil, 1, 12, 10, 0, 0),
       v1ytarih = make_timestamp(s.yil - 1, 11, 20, 0, 0, 0), f1ytarih = make_timestamp(s.yil, 1, 22, 0, 0, 0)
  FROM (SELECT dersno, yil, subeno, round(avg(gn), 2) ao, round(coalesce(stddev_samp(gn), 0), 2) ss
          FROM tderskaydi WHERE gn IS NOT NULL GROUP BY dersno, yil, subeno) a
 WHERE a.dersno = s.dersno AND a.yil = s.yil AND a.subeno = s.subeno;

RESET ROLE;
