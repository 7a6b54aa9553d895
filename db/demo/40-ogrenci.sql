-- Students, courses of the years 2024-2027, sections and registrations, all derived from
-- row numbers so that every load gives the same data. Scores of past years are written and
-- the grade trigger derives averages, pass grades, letters and statuses; 2027 is in progress.
SET ROLE belvokogr;
SET search_path = belvokogr;

-- A valid 11-digit identity number from a 9-digit base.
CREATE FUNCTION pg_temp.tcno(b bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    WITH d AS (SELECT array_agg(substr(b::text, k, 1)::int ORDER BY k) a FROM generate_series(1, 9) k),
         t AS (SELECT a, (((a[1] + a[3] + a[5] + a[7] + a[9]) * 7 - (a[2] + a[4] + a[6] + a[8])) % 10 + 10) % 10 d10 FROM d)
    SELECT b::text || d10 || ((a[1] + a[2] + a[3] + a[4] + a[5] + a[6] + a[7] + a[8] + a[9] + d10) % 10) FROM t
$$;

CREATE TEMP TABLE bolumler AS
SELECT row_number() OVER (ORDER BY bolumsirano) - 1 AS bx, bolumsirano, fakno, bolumno, normalsure, yildonem
  FROM zirud;

-- 30 students per department, entry years 21-26.
INSERT INTO togrenci (ogrno, userno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayityolkod, kayittar,
                      arsiv, dstat, sinif, ogrtip, harcdurumkodu, dogtar, dogumyeri, babaadi, anaadi,
                      ilkod, ilcekod, vatandaslikno, ulkekodu, askerlikdurumu, askerlikilkod,
                      askerlikilcekodu, adres1, adresilce, adresilkod, postakodu, tel, ceptel, email,
                      osymno, osympuani, kilit, kayitsilmetarihi)
SELECT n.ogrno, 1, b.fakno, b.bolumsirano, s.adi, s.soyad, s.cins, 1, make_date(2000 + s.yy, 9, 15),
       CASE WHEN s.arsivli THEN 1 ELSE 0 END,
       CASE WHEN s.i % 29 = 5 THEN 2 WHEN s.i % 31 = 7 THEN 3 ELSE 1 END,
       least(27 - s.yy, b.normalsure),
       CASE WHEN s.i % 13 = 0 THEN 2 ELSE 1 END, 1,
       date '2001-01-01' + (s.i * 37) % 2500,
       il.iladi, s.baba, s.ana, il.ilkod, 1 + s.i % 2,
       pg_temp.tcno(123456789 + s.i * 7919),
       1, CASE WHEN s.cins = 1 THEN 1 END,
       CASE WHEN s.cins = 1 THEN il.ilkod END, CASE WHEN s.cins = 1 THEN 1 END,
       (s.i % 90 + 1) || '. Sokak No: ' || (s.i % 40 + 1), NULL, il.ilkod,
       lpad((il.ilkod * 1000 + s.i % 1000)::text, 5, '0'),
       NULL, '05' || lpad((320000000 + s.i * 7717)::text, 9, '0'), NULL,
       (2000 + s.yy)::text || lpad(s.i::text, 8, '0'), 300 + (s.i * 37) % 200,
       CASE WHEN s.i % 17 = 3 THEN 3 WHEN s.i % 23 = 4 THEN 1 WHEN s.i % 41 = 9 THEN 9 ELSE 0 END,
       CASE WHEN s.arsivli THEN date '2024-07-15' END
  FROM (SELECT i, i % 11 AS bx, 21 + (i / 11) % 6 AS yy, (i / 11) / 6 + 1 AS sira,
               1 + i % 2 AS cins,
               CASE WHEN i % 2 = 0
                    THEN (ARRAY['MEHMET','AHMET','MUSTAFA','ALİ','HÜSEYİN','HASAN','İBRAHİM','İSMAİL','OSMAN','YUSUF',
                                'MURAT','ÖMER','EMRE','BURAK','ŞÜKRÜ'])[1 + (i * 7) % 15]
                    ELSE (ARRAY['AYŞE','FATMA','EMİNE','HATİCE','ZEYNEP','ELİF','MERVE','ŞEYMA','BÜŞRA','ÖZLEM',
                                'GÜLSÜM','SEVGİ','İREM','ÇİĞDEM','DİLEK'])[1 + (i * 11) % 15] END AS adi,
               (ARRAY['YILMAZ','KAYA','DEMİR','ŞAHİN','ÇELİK','YILDIZ','YILDIRIM','ÖZTÜRK','AYDIN','ÖZDEMİR',
                      'ARSLAN','DOĞAN','KILIÇ','ASLAN','ÇETİN','KARA','KOÇ','KURT','ÖZKAN','ŞİMŞEK',
                      'POLAT','ÖZCAN','KORKMAZ','ÇAKIR','ERDOĞAN'])[1 + (i * 13) % 25] AS soyad,
               (ARRAY['ALİ','VELİ','HALİL','RIZA','CEMAL','KADİR','SÜLEYMAN','ERKAN'])[1 + i % 8] AS baba,
               (ARRAY['GÜLSEREN','NURTEN','SEVİM','HÜLYA','MELAHAT','SULTAN','NERMİN'])[1 + i % 7] AS ana,
               (i % 29 = 5 OR i % 31 = 7) AS arsivli
          FROM generate_series(0, 329) i) s
  JOIN bolumler b ON b.bx = s.bx
  CROSS JOIN LATERAL (SELECT CASE WHEN b.bolumsirano = 109 THEN '6' || (s.yy % 10)::text ELSE s.yy::text END
                             || lpad(b.fakno::text, 2, '0') || lpad(b.bolumno::text, 2, '0')
                             || lpad(s.sira::text, 4, '0') AS ogrno) n
  CROSS JOIN LATERAL (SELECT * FROM til ORDER BY ilkod OFFSET s.i % 10 LIMIT 1) il
 ORDER BY s.i;

-- Archived graduates: every other one (in number order) is registered in the graduates'
-- information system; the others answer -55 to ogrencivarmi.
INSERT INTO mezunsistemi (ogrno, kayittarihi)
SELECT ogrno, date '2024-08-01'
  FROM (SELECT ogrno, row_number() OVER (ORDER BY ogrno) r FROM togrenci WHERE arsiv = 1 AND dstat = 2) m
 WHERE r % 2 = 1;

-- Eight courses per department and year (terms 1-8), plus one faculty-wide elective (type 13);
-- each with its English name.
CREATE TEMP TABLE dersadlari AS
SELECT row_number() OVER () - 1 AS n, a[1] AS a, a[2] AS name
  FROM (VALUES (ARRAY['Matematik','Mathematics']), (ARRAY['Fizik','Physics']),
               (ARRAY['Programlamaya Giriş','Introduction to Programming']),
               (ARRAY['Teknik Resim','Technical Drawing']),
               (ARRAY['Olasılık ve İstatistik','Probability and Statistics']),
               (ARRAY['Lineer Cebir','Linear Algebra']),
               (ARRAY['Diferansiyel Denklemler','Differential Equations']),
               (ARRAY['Sayısal Analiz','Numerical Analysis']), (ARRAY['Malzeme Bilgisi','Materials Science']),
               (ARRAY['Mühendislik Ekonomisi','Engineering Economics']),
               (ARRAY['Türk Dili','Turkish Language']),
               (ARRAY['Atatürk İlkeleri ve İnkılap Tarihi','Principles of Atatürk and History of Revolution']),
               (ARRAY['İngilizce','English']), (ARRAY['Veri Yapıları','Data Structures']),
               (ARRAY['Devre Teorisi','Circuit Theory']), (ARRAY['Mukavemet','Strength of Materials']),
               (ARRAY['Anatomi','Anatomy']), (ARRAY['Fizyoloji','Physiology']),
               (ARRAY['Biyokimya','Biochemistry']), (ARRAY['Analiz','Analysis']),
               (ARRAY['Soyut Cebir','Abstract Algebra']),
               (ARRAY['Eski Türk Edebiyatı','Classical Turkish Literature']),
               (ARRAY['Laboratuvar Teknikleri','Laboratory Techniques']),
               (ARRAY['Bitirme Projesi','Graduation Project'])) v(a);

INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, pratik, teorik, yildonem, fakno, donem,
                   bdsuygula, kilit, bolno, derstipi, ects, yazokulu)
SELECT y, lpad(b.fakno::text, 2, '0') || lpad(b.bolumno::text, 2, '0') || ((c + 1) / 2)::text || lpad(c::text, 2, '0'),
       b.bolumsirano, 1, d.a || CASE WHEN c > 2 THEN ' ' || ((c + 1) / 2)::text ELSE '' END,
       d.name || CASE WHEN c > 2 THEN ' ' || ((c + 1) / 2)::text ELSE '' END,
       CASE WHEN c % 3 = 0 THEN 2 ELSE 0 END, 2 + c % 2, b.yildonem, b.fakno, c, 1,
       CASE WHEN y <= 2025 OR (y = 2026 AND c = 8) THEN 1 ELSE 0 END,
       b.bolumno, CASE WHEN c = 8 THEN 16 ELSE 0 END, 3 + c % 4,
       CASE WHEN c <= 2 AND y = 2026 THEN 1 ELSE 0 END
  FROM bolumler b
  CROSS JOIN generate_series(2024, 2027) y
  CROSS JOIN generate_series(1, 8) c
  JOIN dersadlari d ON d.n = (b.bx * 3 + c) % 24;

INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, pratik, teorik, fakno, donem, kilit, bolno, derstipi, ects)
SELECT y, lpad(f.fakno::text, 2, '0') || '00901', min(b.bolumsirano), 1, 'Fakülte Seçmeli Dersi',
       'Faculty Elective Course', 0, 2,
       f.fakno, 5, 0, 0, 13, 3
  FROM fakulte f JOIN bolumler b ON b.fakno = f.fakno
  CROSS JOIN generate_series(2026, 2027) y
 GROUP BY f.fakno, y;

-- Sections: 1 for every course, 2 for terms 1-2, summer school 91 for terms 1-2 of 2026.
INSERT INTO sube (dersno, yil, subeno, maxkisi, maxdurum, birsube, kilit, ucrettip, ucretoran, ucretoranpr)
SELECT t.dersno, t.yil, s.subeno, 0, 0, 0,
       CASE WHEN t.yil <= 2024 OR (t.yil = 2026 AND t.donem = 2 AND s.subeno = 2) THEN 1 ELSE 0 END,
       1, 100, 100
  FROM tders t
  CROSS JOIN (VALUES (1), (2), (91)) s(subeno)
 WHERE s.subeno = 1
    OR (s.subeno = 2 AND t.donem <= 2)
    OR (s.subeno = 91 AND t.donem <= 2 AND t.yil = 2026 AND t.derstipi <> 13);

-- Registrations: in year Y a student of class c = Y - 2000 - entry year takes the courses of
-- terms 2c-1 and 2c. Scores for 2024-2026; 2027 is in progress (status 0).
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, vize1, vize2, final1,
                        but1, kilit, derstipi)
SELECT o.ogrno, t.dersno, t.yil, 1,
       CASE WHEN t.yil = 2026 AND t.donem <= 2 AND (substr(o.ogrno, 7, 4)::integer * 7 + o.bolumu) % 7 = 0 THEN 91
            WHEN t.donem <= 2 AND (substr(o.ogrno, 7, 4)::integer * 7 + o.bolumu) % 2 = 0 THEN 2 ELSE 1 END,
       CASE WHEN t.yil = 2027 THEN 1 END,
       CASE WHEN t.yil < 2027 THEN 30 + h % 71 END,
       CASE WHEN t.yil < 2027 AND h % 3 = 0 THEN 35 + (h * 3) % 66 END,
       CASE WHEN t.yil < 2027 THEN 25 + (h * 7) % 76 END,
       CASE WHEN t.yil < 2027 AND (h * 7) % 76 < 15 THEN 50 + h % 40 END,
       CASE WHEN t.yil < 2026 OR (t.yil = 2026 AND (substr(o.ogrno, 7, 4)::integer * 7 + o.bolumu) % 3 <> 0) THEN 1 ELSE 0 END,
       t.derstipi
  FROM togrenci o
  JOIN bolumler b ON b.bolumsirano = o.bolumu
  JOIN tders t ON t.bolumsirano = o.bolumu AND t.derstipi <> 13
  CROSS JOIN LATERAL (SELECT t.yil - 2000 - substr(o.ogrno, 1, 2)::integer AS sinif) k
  CROSS JOIN LATERAL (SELECT ((substr(o.ogrno, 7, 4)::integer * 7 + o.bolumu) * 37 + t.donem * 101 + t.yil * 13) % 1000 AS h) hh
 WHERE o.ogrno !~ '^6'
   AND k.sinif BETWEEN 1 AND b.normalsure
   AND t.donem IN (2 * k.sinif - 1, 2 * k.sinif);

-- Minor-programme students take terms 1-2 in 2026 and 3-4 in 2027.
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, vize1, final1, kilit, derstipi)
SELECT o.ogrno, t.dersno, t.yil, 1, 1, CASE WHEN t.yil = 2027 THEN 1 END,
       CASE WHEN t.yil = 2026 THEN 40 + ((substr(o.ogrno, 7, 4)::integer * 7 + o.bolumu) * 11 + t.donem) % 60 END,
       CASE WHEN t.yil = 2026 THEN 45 + ((substr(o.ogrno, 7, 4)::integer * 7 + o.bolumu) * 17 + t.donem) % 55 END,
       CASE WHEN t.yil = 2026 THEN 1 ELSE 0 END, 0
  FROM togrenci o JOIN tders t ON t.bolumsirano = o.bolumu
 WHERE o.ogrno ~ '^6'
   AND ((t.yil = 2026 AND t.donem <= 2) OR (t.yil = 2027 AND t.donem IN (3, 4)));

-- Graduates (DSTAT 2) left in July 2024: nothing registered after that; what they failed in
-- 2024 they passed at the make-up exam; each term of their programme (up to the eighth) has a
-- passed course, 2024's where the years above left the term open. Departments that grade by
-- scores record the letter of the grade as well, so that every graduate has his averages on
-- both scales.
DELETE FROM tderskaydi e USING togrenci o
 WHERE o.ogrno = e.ogrno AND o.dstat = 2 AND e.yil > 2024;
UPDATE tderskaydi e SET but1 = 85 + (substr(e.ogrno, 7, 4)::integer * 7 + ascii(right(e.dersno, 1))) % 15
  FROM togrenci o
 WHERE o.ogrno = e.ogrno AND o.dstat = 2 AND e.dersdurumkodu = 3;
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, vize1, final1, kilit, derstipi)
SELECT o.ogrno, t.dersno, t.yil, 1, 1, 60 + h % 41, 65 + (h * 7) % 36, 1, t.derstipi
  FROM togrenci o
  JOIN bolumler b ON b.bolumsirano = o.bolumu
  JOIN tders t ON t.bolumsirano = o.bolumu AND t.yil = 2024 AND t.derstipi <> 13
              AND t.donem <= 2 * b.normalsure
  CROSS JOIN LATERAL (SELECT (substr(o.ogrno, 7, 4)::integer * 37 + t.donem * 101 + o.bolumu) % 1000 AS h) hh
 WHERE o.dstat = 2
   AND NOT EXISTS (SELECT 1 FROM tderskaydi e WHERE e.ogrno = o.ogrno AND e.dersno = t.dersno);
UPDATE tderskaydi e SET harf = d.no
  FROM togrenci o, zirud z, harfdeger d
 WHERE o.ogrno = e.ogrno AND o.dstat = 2 AND z.bolumsirano = o.bolumu AND z.notharf = 0
   AND e.harf IS NULL AND d.harftip = z.hrftip AND e.gn BETWEEN d.altsinir AND d.ustsinir;

-- A few exemptions (status 4, letter MU under type 1).
UPDATE tderskaydi e SET dersdurumkodu = 4, harf = 12, gn = NULL
 WHERE e.yil = 2024 AND e.dersno LIKE '%305' AND substr(e.ogrno, 7, 4) = '0002';

-- A few faculty-wide electives in progress.
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, kilit, derstipi)
SELECT o.ogrno, lpad(o.fakultesi::text, 2, '0') || '00901', 2027, 1, 1, 1, 0, 13
  FROM togrenci o WHERE o.arsiv = 0 AND (substr(o.ogrno, 7, 4)::integer * 7 + o.bolumu) % 5 = 0 AND o.ogrno !~ '^6';

ANALYZE;
RESET ROLE;
