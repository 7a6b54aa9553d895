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
