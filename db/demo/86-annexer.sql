-- Demo rows of the diploma supplement: web addresses and programme descriptions, graduates of
-- 2025 with full course histories on two diploma dates (2025-07-15, 2025-09-12) in departments
-- of different users, and graduates of the graduate school. Derived from row numbers, so every
-- load gives the same data.
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Faculty 14 prints the "in the field" professional status; 26 holds departments of the
-- language table (2601 German, 2617 Russian).
INSERT INTO fakulte (fakno, fakadi, name, adres, tipno) VALUES
    (14, 'Hukuk Fakültesi', 'Faculty of Law', 'Kampüs Yerleşkesi, Hukuk Binası', 1),
    (26, 'Dil ve Tarih-Coğrafya Fakültesi', 'Faculty of Languages and History-Geography', 'Merkez Yerleşke', 1);
UPDATE fakulte SET web = 'https://' || CASE fakno WHEN 3 THEN 'muhendislik' WHEN 25 THEN 'tip'
                                                  WHEN 37 THEN 'fen-edebiyat' WHEN 55 THEN 'shmyo'
                                                  WHEN 14 THEN 'hukuk' WHEN 26 THEN 'dtcf'
                                                  ELSE 'f' || fakno END
                         || CASE WHEN fakno IN (12, 35, 50) THEN '.zarem.edu.tr' ELSE '.belvok.edu.tr' END;

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure, yillikmi,
                   yildonem, notharf, hrftip, baraj, mintopkredi, tuik, sayino) VALUES
    (141, 14, 1, 'Hukuk', 'Law', 'Prof. Dr. Ayten SOYLU', 4, 0, 0, 1, 1, 60, 240, '11400101', 'B.30.2.BLV.0.14.01'),
    (261, 26, 17, 'Rus Dili ve Edebiyatı', 'Russian Language and Literature', 'Doç. Dr. Pınar ARAS', 4, 0, 0, 1, 1, 60, 240, '12601701', 'B.30.2.BLV.0.26.17'),
    (262, 26, 1, 'Alman Dili ve Edebiyatı', 'German Language and Literature', 'Prof. Dr. Gül EKER', 4, 0, 0, 1, 1, 60, 240, '12600101', 'B.30.2.BLV.0.26.01');

UPDATE zirud z SET
    web = replace((SELECT f.web FROM fakulte f WHERE f.fakno = z.fakno), 'https://', 'https://' || z.bolumno || '.'),
    psure = CASE WHEN z.normalsure = 2
                 THEN '2 years, 2 semesters per year, 15 weeks per semester, 120 ECTS credits'
                 ELSE z.normalsure || ' years, 2 semesters per year, 15 weeks per semester, '
                      || z.normalsure * 60 || ' ECTS credits' END,
    girisistek = 'Admission of Turkish students to the programme is by the national university entrance '
                 || 'examination held by the Student Selection and Placement Centre; international students '
                 || 'are admitted on the basis of their secondary school results and an entrance examination '
                 || 'recognised by the University Senate. Students whose language of instruction is not '
                 || 'their native language take a proficiency examination.',
    mezistek = 'A student must complete all required and elective courses of the curriculum with a CGPA of '
               || 'at least 2.00 out of 4.00 and ' || z.normalsure * 60 || ' ECTS credits.',
    kosul = 'Graduates of the ' || coalesce(z.name, z.bolumadi) || ' programme are able to apply the '
            || 'knowledge of their field to solve problems; design and conduct studies, analyse and '
            || 'interpret their results; work effectively in teams and alone; communicate in writing and '
            || 'orally in Turkish and in a foreign language; act with professional and ethical '
            || 'responsibility and follow the developments of their field throughout their lives.';

INSERT INTO kullanicifak (userno, bolumsirano) VALUES
    (1, 141), (1, 261), (1, 262), (3, 141), (3, 261), (3, 262);

-- Graduates: n per department, entry 2021 (2023 for the two-year schools); the first two thirds
-- get their diplomas on 2025-07-15, the others on 2025-09-12.
CREATE TEMP TABLE ekmezun AS
SELECT row_number() OVER (ORDER BY b.bolumsirano, s.i) - 1 AS k, b.bolumsirano, z.fakno, z.bolumno,
       z.normalsure, s.i, b.n,
       CASE WHEN z.normalsure = 2 THEN 23 ELSE 21 END AS yy
  FROM (VALUES (101, 6), (103, 3), (371, 4), (551, 3), (141, 3), (261, 2), (262, 2), (121, 3)) b(bolumsirano, n)
  JOIN zirud z ON z.bolumsirano = b.bolumsirano
  CROSS JOIN LATERAL generate_series(1, b.n) s(i);

INSERT INTO togrenci (ogrno, userno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayityolkod, kayittar,
                      arsiv, dstat, sinif, ogrtip, harcdurumkodu, dogtar, dogumyeri, babaadi, anaadi,
                      vatandaslikno, ulkekodu, kilit, kayitsilmetarihi)
SELECT e.yy || lpad(e.fakno::text, 2, '0') || lpad(e.bolumno::text, 2, '0') || lpad((900 + e.i)::text, 4, '0'),
       1, e.fakno, e.bolumsirano,
       CASE WHEN e.k % 2 = 0
            THEN (ARRAY['AHMET CAN','MEHMET ALİ','EMRE','BURAK','ÖMER FARUK','İSMAİL','YUSUF','ŞÜKRÜ','UĞUR','OĞUZHAN'])[1 + e.k % 10]
            ELSE (ARRAY['AYŞE NUR','ELİF','ZEYNEP','ŞEYMA','BÜŞRA','İREM','ÇİĞDEM','GÜLŞEN','ÖZLEM','SEVGİ'])[1 + e.k % 10] END,
       CASE WHEN e.k = 1 THEN 'KARA YILMAZ'
            ELSE (ARRAY['YILMAZ','KAYA','DEMİR','ŞAHİN','ÇELİK','YILDIZ','ÖZTÜRK','AYDIN','ÖZDEMİR','ARSLAN',
                        'DOĞAN','KILIÇ','ÇETİN','KOÇ','KURT','ÖZKAN','ŞİMŞEK','POLAT','ÇAKIR','ERDOĞAN'])[1 + (e.k * 7) % 20] END,
       1 + e.k % 2, 1, make_date(2000 + e.yy, 9, 15), 1, 2, e.normalsure, 1, 1,
       date '2002-01-01' + ((e.k * 53) % 900)::integer,
       (ARRAY['ANKARA','İZMİR','İSTANBUL','BURSA','KONYA','IĞDIR','ÇANAKKALE','ŞANLIURFA'])[1 + e.k % 8],
       'ALİ', 'FATMA', NULL, 1, 0,
       CASE WHEN e.i <= (2 * e.n + 2) / 3 THEN date '2025-07-04' ELSE date '2025-09-01' END
  FROM ekmezun e;

INSERT INTO dazevud (ogrno, fakno, bolumsirano, dyil, dno, dbol, diplomano, yazildi, kullanici, tarih,
                     verildi, dogumyeri, diptarihi, iptal)
SELECT o.ogrno, o.fakultesi, o.bolumu, 2025, 100 + e.k, 1,
       '2025-' || lpad(o.bolumu::text, 4, '0') || '-' || lpad((100 + e.k)::text, 3, '0'),
       0, 'YONETICI', o.kayitsilmetarihi + 5, 0, o.dogumyeri,
       CASE WHEN e.i <= (2 * e.n + 2) / 3 THEN date '2025-07-15' ELSE date '2025-09-12' END, 0
  FROM ekmezun e
  JOIN togrenci o ON o.ogrno = e.yy || lpad(e.fakno::text, 2, '0') || lpad(e.bolumno::text, 2, '0')
                              || lpad((900 + e.i)::text, 4, '0');

-- Five courses a term over the programme's terms; the fifth of the upper terms is elective.
CREATE TEMP TABLE ekdersad AS
SELECT row_number() OVER () - 1 AS n, a[1] AS adi, a[2] AS name
  FROM (VALUES (ARRAY['Matematik','Mathematics']), (ARRAY['Fizik','Physics']),
               (ARRAY['Akademik Türkçe','Academic Turkish']), (ARRAY['İngilizce','English']),
               (ARRAY['Atatürk İlkeleri ve İnkılap Tarihi','Principles of Atatürk and History of Revolution']),
               (ARRAY['Alana Giriş','Introduction to the Field']), (ARRAY['Araştırma Yöntemleri','Research Methods']),
               (ARRAY['İstatistik','Statistics']), (ARRAY['Bilgi Teknolojileri','Information Technologies']),
               (ARRAY['Etik','Ethics']), (ARRAY['Proje Yönetimi','Project Management']),
               (ARRAY['Temel Kavramlar','Basic Concepts']), (ARRAY['Uygulamalı Çalışma','Applied Studies']),
               (ARRAY['Seminer','Seminar Course']), (ARRAY['Sözlü İletişim','Oral Communication']),
               (ARRAY['Yazılı Anlatım','Written Expression']), (ARRAY['Girişimcilik','Entrepreneurship']),
               (ARRAY['Kalite Yönetimi','Quality Management']), (ARRAY['İş Sağlığı ve Güvenliği','Occupational Health and Safety']),
               (ARRAY['Bitirme Çalışması','Graduation Project'])) v(a);

INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, pratik, teorik, yildonem, fakno, donem,
                   kilit, bolno, derstipi, ects)
SELECT 2000 + yy.yy + (t + 1) / 2, lpad(z.fakno::text, 2, '0') || lpad(z.bolumno::text, 2, '0') || '8' || t || c,
       z.bolumsirano, 1, d.adi || ' ' || t, d.name || ' ' || t,
       CASE WHEN c = 3 THEN 2 ELSE 0 END, 2 + c % 3, 0, z.fakno, t, 1, z.bolumno,
       CASE WHEN c = 5 AND t >= 5 THEN 8 ELSE 0 END, 4 + c % 4
  FROM (SELECT DISTINCT bolumsirano, yy FROM ekmezun) yy
  JOIN zirud z ON z.bolumsirano = yy.bolumsirano
  CROSS JOIN generate_series(1, 8) t
  CROSS JOIN generate_series(1, 5) c
  JOIN ekdersad d ON d.n = (z.bolumsirano * 3 + t * 5 + c) % 20
 WHERE t <= 2 * z.normalsure;

INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)
SELECT o.ogrno, t.dersno, t.yil, 1, 1, 2, 100 - h.g * 6,
       (SELECT d.no FROM harfdeger d WHERE d.harftip = 1 AND 100 - h.g * 6 BETWEEN d.altsinir AND d.ustsinir),
       1, t.derstipi
  FROM togrenci o
  JOIN ekmezun e ON o.ogrno = e.yy || lpad(e.fakno::text, 2, '0') || lpad(e.bolumno::text, 2, '0')
                              || lpad((900 + e.i)::text, 4, '0')
  JOIN tders t ON t.bolumsirano = o.bolumu AND substr(t.dersno, 5, 1) = '8'
                  AND t.yil BETWEEN 2000 + e.yy + 1 AND 2025
  CROSS JOIN LATERAL (SELECT 1 + ((e.k * 3 + t.donem * 7 + ascii(right(t.dersno, 1))) % (2 + e.k % 4)) AS g) h;

-- The first graduate of department 101 passed a course abroad (status 11) and has a penalty;
-- the second keeps a double surname; the third took many more courses than page 2 holds.
UPDATE tderskaydi SET dersdurumkodu = 11
 WHERE ogrno = '2103010901' AND dersno = '0301862';
INSERT INTO tceza (ogrno, yerno, cezano, bastar, bittar, kartar, karsay, aciklama) VALUES
    ('2103010901', 1, 2, '2023-03-01', '2023-03-15', '2023-02-20', '2023/07', 'Kınama cezası');
INSERT INTO tders (yil, dersno, bolumsirano, durumu, adi, name, pratik, teorik, yildonem, fakno, donem,
                   kilit, bolno, derstipi, ects)
SELECT 2022 + (i - 1) / 20, '03019' || lpad(i::text, 2, '0'), 101, 1, 'Seçmeli Ders ' || i,
       'Elective Course Number ' || i, 0, 2, 0, 3, 1 + (i - 1) % 8, 1, 1, 8, 3
  FROM generate_series(1, 70) i;
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)
SELECT '2103010903', t.dersno, t.yil, 1, 1, 2, 88,
       (SELECT d.no FROM harfdeger d WHERE d.harftip = 1 AND 88 BETWEEN d.altsinir AND d.ustsinir), 1, 8
  FROM tders t WHERE t.dersno LIKE '03019%' AND t.bolumsirano = 101 AND t.yil BETWEEN 2022 AND 2025;

-- The graduates' courses have their section 1, locked as their grades are.
INSERT INTO sube (dersno, yil, subeno, maxkisi, maxdurum, birsube, kilit, ucrettip, ucretoran, ucretoranpr)
SELECT DISTINCT e.dersno, e.yil, e.subeno, 0, 0, 0, 1, 1, 100, 100
  FROM tderskaydi e
 WHERE (substr(e.dersno, 5, 1) = '8' OR e.dersno LIKE '03019%')
   AND NOT EXISTS (SELECT 1 FROM sube s WHERE s.dersno = e.dersno AND s.yil = e.yil AND s.subeno = e.subeno);

-- An active student of department 101 has no diploma yet.
INSERT INTO togrenci (ogrno, userno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayityolkod, kayittar,
                      arsiv, dstat, sinif, ogrtip, dogtar, dogumyeri, ulkekodu, kilit)
VALUES ('2203010950', 1, 3, 101, 'KEMAL', 'SABIRLI', 1, 1, '2022-09-15', 0, 1, 4, 1, '2004-04-04', 'SAMSUN', 1, 0);

RESET search_path;

-- Graduate school: institutes 3 (science), 4 (social sciences) and 8 (health sciences).
INSERT INTO enstitu.eabd (abdkod, enstitukod, abdadi) VALUES
    (3, 3, 'BİLGİSAYAR MÜHENDİSLİĞİ ANABİLİM DALI'), (4, 4, 'İŞLETME ANABİLİM DALI'),
    (8, 8, 'HALK SAĞLIĞI ANABİLİM DALI');
INSERT INTO enstitu.ebd (abdkod, bdkod, bdadi) VALUES
    (3, 1, 'BİLGİSAYAR YAZILIMI BİLİM DALI'), (4, 2, 'YÖNETİM VE ORGANİZASYON BİLİM DALI'),
    (8, 1, NULL);
INSERT INTO enstitu.eogrenci (ogrno, ad, soyad, dogyer, dogtar, enstitukod, abdkod, bdkod,
                              programkod, mezundiplomatarih, mezundiplomano, tezadi, seminer1, seminer2) VALUES
    ('202303010001', 'SELİM', 'ERGÜN', 'ANKARA', '1998-04-05', 3, 3, 1, 2, '2025-07-15', 'YL-2025-0031',
     'Derin Öğrenme ile Görüntü Tanıma', 'Yapay Zekâ Uygulamaları', 'Bulut Bilişim'),
    ('202104020001', 'NESRİN', 'AKAY', 'İZMİR', '1990-06-07', 4, 4, 2, 1, '2025-07-15', 'DR-2025-0042',
     'Aile İşletmelerinde Kurumsallaşma', 'Örgüt Kuramları', NULL),
    ('202408010001', 'BARIŞ', 'ÖZGÜR', 'KONYA', '1997-10-11', 8, 8, 1, 0, '2025-09-12', 'YL-2025-0081',
     NULL, NULL, NULL);
INSERT INTO enstitu.edersogrd_ (ogrno, dersacno, dersadi, yil, donem, k, gnot, derstipkod)
SELECT g.ogrno, g.pre || lpad(i::text, 2, '0'), n.name, g.yil + (i - 1) / 4, 1 + (i - 1) % 2,
       CASE WHEN i % 3 = 0 THEN 2 ELSE 3 END, CASE WHEN i = 7 THEN 0 ELSE 70 + (i * 7) % 30 END,
       CASE WHEN i <= 3 THEN 6 ELSE 1 END
  FROM (VALUES ('202303010001', 'BM5', 2023, 8), ('202104020001', 'IS6', 2021, 9),
               ('202408010001', 'HS5', 2024, 10)) g(ogrno, pre, yil, n)
  CROSS JOIN LATERAL generate_series(1, g.n) i
  JOIN (SELECT row_number() OVER () AS k, a AS name
          FROM unnest(ARRAY['Advanced Algorithms', 'Research Methods and Ethics', 'Scientific Writing',
                            'Machine Learning', 'Distributed Systems', 'Strategic Management',
                            'Organisational Behaviour', 'Epidemiology', 'Biostatistics',
                            'Health Policy']) a) n ON n.k = 1 + (i * 3 + length(g.ogrno)) % 10;

ANALYZE belvokogr.togrenci, belvokogr.dazevud, belvokogr.tders, belvokogr.tderskaydi, belvokogr.tceza,
        enstitu.eogrenci, enstitu.edersogrd_;
RESET ROLE;
