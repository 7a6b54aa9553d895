-- Dazevud: rights of the clerks' groups, a group-5 clerk, the 2024 graduates' diploma state
-- (unprinted, printed once and twice, a minor-programme graduate, one foreigner, a theology
-- graduate) and honour certificates of both kinds for the current period (2026).
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Clerks print diplomas and certificates but edit neither texts nor layouts: rights 2-7, 10,
-- 11. Group 5 has the same rights; the main window keeps honour certificates from it.
INSERT INTO hakgurupdetay (programid, hakgurupno, hak) VALUES
    (8, 2, '000000000000067E'),
    (8, 5, '000000000000067E');

INSERT INTO kullanici (userno, username, hakgurupno, adsoyad, sicilno) VALUES
    (841, 'DIPMEMUR', 5, 'Derya Tan - Mezuniyet Bürosu', '1841');
INSERT INTO kullanicifak (userno, bolumsirano)
SELECT 841, bolumsirano FROM zirud;
-- The administrator sees every department, the theology department too.
INSERT INTO kullanicifak (userno, bolumsirano) VALUES (1, 701) ON CONFLICT DO NOTHING;

-- A theology graduate.
INSERT INTO togrenci (ogrno, userno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayityolkod, kayittar,
                      arsiv, dstat, sinif, ogrtip, dogtar, dogumyeri, babaadi, anaadi, vatandaslikno,
                      ulkekodu, kilit, kayitsilmetarihi)
VALUES ('2007010001', 1, 7, 701, 'ABDULLAH', 'ÇİFTÇİ', 1, 1, '2020-09-15', 1, 2, 4, 1, '2002-02-14',
        'KONYA', 'İSMAİL', 'HATİCE', '31415926546', 2422, 0, '2024-07-15');
INSERT INTO dazevud (ogrno, fakno, bolumsirano, dyil, dno, dbol, diplomano, yazildi, kullanici, tarih,
                     verildi, dogumyeri, diptarihi, iptal)
VALUES ('2007010001', 7, 701, 2024, 13, 1, '2024-0701-013', 0, 'YONETICI', '2024-07-20 10:00', 0,
        'KONYA', '2024-07-30', 0);

-- The theology programme's courses of 2024, one a term, and its graduate's passed record of
-- them.
INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, pratik, teorik, yildonem, fakno, donem,
                   kilit, bolno, derstipi, ects)
SELECT 2024, '0701' || ((c + 1) / 2)::text || lpad(c::text, 2, '0'), 701, 1, a[1], a[2], 0, 3, 0, 7, c,
       1, 1, 0, 5
  FROM (VALUES (1, ARRAY['Kuran Okuma ve Tecvit', 'Quran Recitation and Tajweed']),
               (2, ARRAY['Arap Dili', 'Arabic Language']), (3, ARRAY['Hadis Tarihi', 'History of Hadith']),
               (4, ARRAY['Tefsir', 'Quranic Exegesis']), (5, ARRAY['İslam Hukuku', 'Islamic Law']),
               (6, ARRAY['Kelam', 'Islamic Theology']), (7, ARRAY['Din Felsefesi', 'Philosophy of Religion']),
               (8, ARRAY['Bitirme Projesi', 'Graduation Project'])) v(c, a);
INSERT INTO sube (dersno, yil, subeno, maxkisi, maxdurum, birsube, kilit, ucrettip, ucretoran, ucretoranpr)
SELECT dersno, yil, 1, 0, 0, 0, 1, 1, 100, 100 FROM tders WHERE bolumsirano = 701;
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, vize1, final1, kilit, derstipi)
SELECT '2007010001', t.dersno, t.yil, 1, 1, 60 + (t.donem * 37) % 41, 65 + (t.donem * 53) % 36, 1, 0
  FROM tders t WHERE t.bolumsirano = 701;

-- Graduates are Turkish citizens but one; the minor-programme graduate came by the minor route;
-- two diplomas are printed already (once and twice).
UPDATE togrenci SET ulkekodu = 2422 WHERE ogrno IN (SELECT ogrno FROM dazevud);
UPDATE togrenci SET ulkekodu = 1
 WHERE ogrno = (SELECT max(ogrno) FROM dazevud WHERE ogrno !~ '^6');
UPDATE togrenci SET kayityolkod = -3
 WHERE ogrno IN (SELECT ogrno FROM dazevud WHERE ogrno ~ '^6');
UPDATE dazevud d SET yazildi = 1, verildi = x.verildi, tarih = '2024-07-30 11:00'
  FROM (SELECT ogrno, row_number() OVER (ORDER BY ogrno) - 1 AS verildi FROM dazevud
         WHERE ogrno !~ '^6' ORDER BY ogrno OFFSET 1 LIMIT 2) x
 WHERE d.ogrno = x.ogrno;

-- Honour certificates of the current period, four of each kind.
INSERT INTO yonurbelgesi (ogrno, yil, donem, bolumu, bolumsrno, onur_yonur, ort, adsoyad, fakultesi,
                          ogrtip, ekleyen_kullanici)
SELECT t.ogrno, 2026, 2, z.bolumadi, t.bolumu, CASE WHEN t.ort >= 3.5 THEN 2 ELSE 1 END, t.ort,
       concat_ws(' ', t.adi, t.soyad), f.fakadi, t.ogrtip, 'YONETICI'
  FROM (SELECT o.*, (ARRAY[3.95, 3.80, 3.62, 3.50, 3.45, 3.30, 3.12, 3.00])[row_number() OVER (ORDER BY o.ogrno)] AS ort
          FROM togrenci o
         WHERE o.arsiv = 0 AND o.kilit = 0 AND o.ogrno !~ '^6' AND substr(o.ogrno, 1, 2) = '23'
           AND NOT EXISTS (SELECT 1 FROM yonurbelgesi b WHERE b.ogrno = o.ogrno AND b.yil = 2026 AND b.donem = 2)
         ORDER BY o.ogrno LIMIT 8) t
  JOIN zirud z ON z.bolumsirano = t.bolumu
  JOIN fakulte f ON f.fakno = t.fakultesi;

RESET ROLE;
