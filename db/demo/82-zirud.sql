-- Zirud's demo rows: staff titles and instructors, the open year 2023 (a copy of 2024 for the
-- engineering departments), pools, merged sections, rules, exam dates, fee types and amounts.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO perbelvok.unvan (unvanno, unvanadi) VALUES
    (1, 'Prof. Dr.'), (2, 'Doç. Dr.'), (3, 'Dr. Öğr. Üyesi'), (4, 'Öğr. Gör.')
ON CONFLICT DO NOTHING;

-- More teaching staff, so that the instructor picker reads its list in portions.
INSERT INTO perbelvok.personel (sicil, ad, soyad, unvanno, akademik_idari, durumno)
SELECT (1200 + i)::text,
       (ARRAY['Ali','Ayşe','Bora','Canan','Derya','Emre','Funda','Gökhan','Hale','İlker'])[1 + i % 10],
       (ARRAY['AKAY','BİLGİN','CANDAN','DURMAZ','EKİNCİ','FIRAT','GÜNEY','HASTÜRK','IŞIK','KORAY',
              'MERT','NALBANT','OKUR','PEKER','SAYGIN'])[1 + (i * 7) % 15],
       1 + i % 4, 1, 1
  FROM generate_series(1, 80) i
ON CONFLICT DO NOTHING;

-- The open year: the engineering departments' 2024 courses copied to 2023.
DO $$
BEGIN
    PERFORM ogrpack.dersyilkopyala(b, 2024, 2023) FROM unnest(ARRAY[101, 102, 103, 121]) b
      WHERE NOT EXISTS (SELECT 1 FROM tders t WHERE t.bolumsirano = b AND t.yil = 2023);
END
$$;

-- Instructors of the sections of 2023, 2026 and 2027; every third section has none.
UPDATE sube s SET sicilno = (ARRAY['1101','1102','1103','1111','1112','1201','1202','1203'])
                             [1 + (substr(s.dersno, 5, 3)::integer + s.subeno) % 8]
  FROM tders t
 WHERE t.dersno = s.dersno AND t.yil = s.yil AND s.yil IN (2023, 2026, 2027)
   AND t.bolumsirano IN (101, 102, 103, 121)
   AND (substr(s.dersno, 5, 3)::integer + s.subeno) % 3 <> 0;

-- Exam dates of 2027 (autumn terms) for the engineering departments; the announced set for
-- Computer Engineering only.
UPDATE sube s SET v1tarih = timestamp '2026-11-02 09:30' + (t.donem * 24 + s.subeno) * interval '1 hour',
                  v2tarih = timestamp '2026-12-07 09:30' + (t.donem * 24 + s.subeno) * interval '1 hour',
                  f1tarih = timestamp '2027-01-04 13:00' + t.donem * interval '1 day',
                  b1tarih = timestamp '2027-01-18 13:00' + t.donem * interval '1 day',
                  v1ytarih = CASE WHEN t.bolumsirano = 101 THEN timestamp '2026-11-16 09:00' + t.donem * interval '1 day' END,
                  f1ytarih = CASE WHEN t.bolumsirano = 101 THEN timestamp '2027-01-11 09:00' + t.donem * interval '1 day' END
  FROM tders t
 WHERE t.dersno = s.dersno AND t.yil = s.yil AND s.yil = 2027 AND t.donem % 2 = 1
   AND t.bolumsirano IN (101, 102, 103, 121);

-- Pools: 7 (foreign languages, numbered below 11 so never listed as created) and a general
-- pool of the engineering faculty holding two 2023 courses of Electrical Engineering.
INSERT INTO dershavuzu (havuzno, havuzadi, genel, fakno) VALUES
    (7, 'Yabancı Dil Havuzu', 1, 3),
    (11, 'Mühendislik Seçmeli Havuzu', 1, 3);
UPDATE tders SET havuzno = 11 WHERE yil = 2023 AND dersno IN ('0303305', '0303306');

-- Section 1 of 0303203/2023 is merged with 0303204: neither can be pooled.
UPDATE sube SET birders = '0303204', birsube = 1 WHERE dersno = '0303203' AND yil = 2023 AND subeno = 1;

-- A committee of Computer Engineering for the committee pickers.
INSERT INTO tkomite (komiteno, bolumsirano, komiteadi)
VALUES (nextval('komite_seq'), 101, 'Temel Bilgisayar Komitesi');
INSERT INTO tkomitedetay (bolumsirano, komiteno, dersno, dersadi, katkiyuzdesi, teorik, pratik, sorubsl, sorubit)
SELECT 101, k.komiteno, d.dersno, d.adi, 50, 2, 0, d.bsl, d.bsl + 24
  FROM tkomite k
  CROSS JOIN (VALUES ('0301191', 'Algoritmalara Giriş', 1), ('0301192', 'Programlama Temelleri', 26)) d(dersno, adi, bsl)
 WHERE k.komiteadi = 'Temel Bilgisayar Komitesi';

-- Prerequisite rules of Computer Engineering.
INSERT INTO kural1 (yil, bolumid, dersno, sdersno, sart, sarta, sart1, sartv) VALUES
    (2015, '101', '0301202', '0301101', '''1'',''2'',''3'',''4'',''5''', 'AA,BA,BB,CB,CC', 0, 0),
    (2015, '101', '0301303', '0301202', '''1'',''2'',''3'',''4'',''5'',''6'',''7''', 'AA,BA,BB,CB,CC,DC,DD', 0, 0),
    (2015, '101', '0301404', '0301303', '''9''', 'FF', 1, 1),
    (2023, '101', '0301202', '0301101', '''1'',''2'',''3''', 'AA,BA,BB', 0, 0);

-- Fee-status types and charges, where the fee windows' demo rows have not put them already.
INSERT INTO harctip (harcdurumkodu, harctipadi)
SELECT v.k, v.ad FROM (VALUES (1, 'Normal Öğrenci'), (2, 'Katkı Kredili'), (3, 'Burslu'),
                              (4, 'Harçtan Muaf'), (5, 'İkinci Öğretim'), (6, 'Yabancı Uyruklu')) v(k, ad)
 WHERE NOT EXISTS (SELECT 1 FROM harctip h WHERE h.harcdurumkodu = v.k);
-- A term whose code has no type (2403010002, term 2): the fee rows window does not list it.
UPDATE harcdurumu SET harcdurumkodu = 9 WHERE ogrno = '2403010002' AND donem = 2;
INSERT INTO harctahakkuk (ogrno, donem, tip, tahakkuktarihi, odendi, odemetarihi, miktar)
SELECT h.ogrno, h.donem, 1,
       make_date(h.ogryil + (h.donem + 1) % 2, CASE WHEN h.donem % 2 = 1 THEN 9 ELSE 2 END, 1),
       CASE WHEN h.ogryil <= 2024 THEN 1 ELSE 0 END,
       CASE WHEN h.ogryil <= 2024 THEN make_date(h.ogryil + (h.donem + 1) % 2,
                                                 CASE WHEN h.donem % 2 = 1 THEN 9 ELSE 2 END, 20) END,
       512.75
  FROM harcdurumu h
 WHERE h.harcdurumkodu = 1 AND NOT EXISTS (SELECT 1 FROM harctahakkuk);

RESET ROLE;
