-- Student master record, placed-student registration, search and rejections (see README.md).
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Two departments with a preparatory class: 172 compulsory, 173 optional.
INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, normalsure, notharf, hrftip,
                   baraj, hazirlik, tuik) VALUES
    (172, 3, 72, 'Yazılım Mühendisliği', 'Software Engineering', 4, 1, 1, 60, 1, '10300172'),
    (173, 3, 73, 'Mekatronik Mühendisliği', 'Mechatronics Engineering', 4, 1, 1, 60, 2, '10300173');

-- The registration clerk: rights 1, 2, 19, 21, 30 and 36 of his own.
INSERT INTO kullanici (userno, username, hakgurupno, adsoyad) VALUES
    (72, 'TKAYIT', 2, 'Test Kayıt Memuru');
INSERT INTO kullanicihak (programid, userno, hak) VALUES (2, 72, '0000000820140003');
INSERT INTO kullanicifak (userno, bolumsirano) VALUES
    (72, 101), (72, 102), (72, 121), (72, 172), (72, 173);

-- A province without districts.
INSERT INTO til (ilkod, iladi) VALUES (81, 'DÜZCE');

INSERT INTO harctip (harcdurumkodu, harctipadi)
SELECT v.k, v.ad FROM (VALUES (1, 'Harç Ödeyecek'), (2, 'Harçtan Muaf')) v(k, ad)
 WHERE NOT EXISTS (SELECT 1 FROM harctip h WHERE h.harcdurumkodu = v.k);

-- Students of the master record.
INSERT INTO togrenci (ogrno, userno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayityolkod,
                      kayittar, arsiv, dstat, sinif, hakkaytar, harcdurumkodu, dogtar,
                      dogumyeri, vatandaslikno, ulkekodu, askerlikdurumu, adresilkod, okulkodu,
                      lisekol, osymno, osympuani, kayitsilmetarihi) VALUES
    ('2203017201', 72, 3, 101, 'KEMAL', 'AYDEMİR', 1, 2, '2022-09-12', 0, 1, 1, NULL, 1,
     '2003-04-05', 'ANKARA', '10000000146', 1, 1, 6, NULL, NULL, '220000000001', 450.5, NULL),
    ('2203017202', 72, 3, 101, 'SELİN', 'YAVUZ', 2, 2, '2022-09-12', 0, 1, -1, NULL, 1,
     '2004-01-20', 'İZMİR', '10000000214', 1, 1, 6, 60002, 2, '220000000002', 410, NULL),
    ('2203017203', 72, 3, 101, 'CAN', 'ERTAŞ', 1, 2, '2022-09-12', 0, -5, 2, '2024-06-30', 1,
     '2003-02-02', 'BURSA', '10000000382', 1, 1, 16, NULL, NULL, '220000000003', 380, NULL),
    ('2203017204', 72, 3, 101, 'DERYA', 'SOYLU', 2, 2, '2022-09-12', 0, 1, 2, NULL, 1,
     '2003-03-03', 'KONYA', '10000000450', 1, 1, 42, NULL, NULL, '220000000004', NULL, NULL),
    ('2203017205', 72, 3, 101, 'EMRE', 'TOKSÖZ', 1, 2, '2022-09-12', 0, 4, 2, NULL, 1,
     '2003-05-05', 'ADANA', '10000000528', 1, 1, 1, NULL, NULL, '220000000005', 400, NULL),
    ('2203017206', 72, 3, 101, 'FUNDA', 'IŞIK', 2, 2, '2022-09-12', 1, 3, 2, NULL, 1,
     '2003-06-06', 'SAMSUN', '10000000696', 1, 1, 55, NULL, NULL, '220000000006', 395, '2022-09-01'),
    ('2212017207', 72, 12, 121, 'GÖKHAN', 'SEVİNÇ', 1, 2, '2022-09-12', 0, 1, 2, NULL, 1,
     '2003-07-07', 'TRABZON', '10000000764', 1, 1, 61, NULL, NULL, '220000000007', 420, NULL),
    ('2203017209', 72, 3, 101, 'HAKAN', 'ÖZER', 1, 2, '2022-09-12', 0, 1, 2, NULL, 1,
     '2003-08-08', 'KAYSERİ', '12345678901', 1, 1, 38, NULL, NULL, '220000000009', 405, NULL),
    ('2203017210', 72, 3, 101, 'IRMAK', 'EREN', 2, 2, '2022-09-12', 0, 1, 2, NULL, 1,
     '2003-09-09', 'ANTALYA', NULL, 1, 1, 7, NULL, NULL, '220000000010', 415, NULL),
    -- Already registered: his placement row is refused.
    ('2503017304', 72, 3, 101, 'OSMAN', 'KAYITLI', 1, 2, '2025-09-10', 0, 1, 1, NULL, 1,
     '2007-01-01', 'ANKARA', '10000002058', 1, 1, 6, NULL, NULL, '250000000004', 430, NULL);

-- A freeze that starts before the registration date.
INSERT INTO kaydondur (ogrno, tip, bastar, bittar, aciklama) VALUES
    ('2203017205', 1, '2022-09-01', '2023-02-01', 'Sağlık nedeniyle kayıt dondurma');

-- National high-school record of 2203017201 only.
INSERT INTO dorx1.lisebilgileri (tcno, adi, soyadi, okulkodu, okuladi, okulturkodu, okulturadi,
                                 okuliladi, okulilkodu, mezuniyettarihi, yil, tarih) VALUES
    ('10000000146', 'KEMAL', 'AYDEMİR', '60001', 'Ankara Fen Lisesi', '1', 'Fen Lisesi',
     'ANKARA', '6', '2021-06-18', 2021, '2022-08-01');

-- Preparatory row of 2203017202 (Tömer).
INSERT INTO dorx1.hazirlik_detay (ogrno, tcno, birimid, ogretimdili, hazirlik_donemi,
                                  basarma_durumu, muafiyet_nedeni, hazirlik_turu) VALUES
    ('2203017202', '10000000214', '1030010', 1, 1, 1, 1, 2);

-- Announcements: the inactive one is not shown.
INSERT INTO dorx1.duyurular (idno, mesaj, aktifmi, tarih) VALUES
    (1, 'Kayıt yenileme 15 Eylül''de başlar.', 1, '2025-09-01'),
    (2, 'Eski duyuru.', 0, '2025-01-01'),
    (3, 'Hazırlık sınıfı bilgilerini eksiksiz giriniz.', 1, '2025-09-05');

-- The national service's answers: rejections of both universities, one success.
INSERT INTO kedrun (ogrno, tcno, birimid, aciklama) VALUES
    ('2203017201', '10000000146', '1030010',
     'Hata 17.4-HAZIRLIK_SINIFI_OKUDUMU alanı 4 ise SINIFI alanı 1 olmalıdır.'),
    ('2203017203', '10000000382', '1030010', 'Hata 08.2-DOGUM_TARIHI alanı hatalıdır.'),
    ('2203017202', '10000000214', '1030010', 'Başarılı'),
    ('2003020001', NULL, '1030020', 'Hata 11.1-UYRUK alanı boş olamaz.');
INSERT INTO kedrun_zrm (ogrno, tcno, birimid, aciklama) VALUES
    ('2212017207', '10000000764', '2120010', 'Hata 05.3-ADRES alanı boş olamaz.'),
    ('2112010001', NULL, '2120010', 'Başarılı');

-- Placement rows.
INSERT INTO osym (ogrno, osymno, fakultesi, bolumu, adi, soyad, cinsiyeti, kimlikno,
                  vatandaslikno, kangurubu, askerlikdurumu, askerlikilkod, askerlikilcekodu,
                  ulkekodu, email, passw, tel, ceptel, derskay, ogrhak, dogtar, dogumyeri, cilt,
                  hane, sayfa, mahkoy, anaadi, babaadi, ilkod, ilcekod, adres1, adresilce,
                  postakodu, adresilkod, okulkodu, lisekol, osympuani, kayityolkod, harcmiktari,
                  ggmiktari, kayittar) VALUES
    ('2503017301', '250000000001', 3, 101, 'ALİ', 'YENİ', 1, 12345, '10000001518', '1', 1, 6, 1,
     1, 'ali@ornek.com', 'a1', '03121234567', '05321234567', 1, 1, '2007-02-02', 'ANKARA', '1',
     '2', '3', 'ÇANKAYA', 'AYŞE', 'VELİ', 6, 1, 'Atatürk Cad. 1', 'ÇANKAYA', '06100', 6, 60001,
     1, 455.25, 2, 0, 0, '2025-09-10'),
    ('2503727302', '250000000002', 3, 172, 'BERK', 'ZORUNLU', 1, NULL, '10000001686', '3', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234568', 1, 1, '2007-03-03', 'İZMİR', NULL, NULL,
     NULL, NULL, NULL, NULL, 35, 1, NULL, NULL, NULL, 35, NULL, NULL, 440, 2, 250075, 0,
     '2025-09-10'),
    ('2503737303', '250000000003', 3, 173, 'CEREN', 'SEÇMELİ', 2, NULL, '10000001754', '5', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234569', 1, 1, '2007-04-04', 'BURSA', NULL, NULL,
     NULL, NULL, NULL, NULL, 16, 1, NULL, NULL, NULL, 16, NULL, NULL, 435, 2, 250075, 0,
     '2025-09-10'),
    ('2503017304', '250000000004', 3, 101, 'OSMAN', 'KAYITLI', 1, NULL, '10000002058', '1', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234570', 1, 1, '2007-01-01', 'ANKARA', NULL, NULL,
     NULL, NULL, NULL, NULL, 6, 1, NULL, NULL, NULL, 6, NULL, NULL, 430, 2, 0, 0, '2025-09-10'),
    ('2555017305', '250000000005', 55, 551, 'DENİZ', 'BAŞKA', 1, NULL, '10000000832', '1', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234571', 1, 1, '2007-05-05', 'ADANA', NULL, NULL,
     NULL, NULL, NULL, NULL, 1, 1, NULL, NULL, NULL, 1, NULL, NULL, 300, 2, 0, 0, '2025-09-10'),
    ('2503017306', '250000000006', 3, 101, 'EDA', 'FORMSUZ', 2, NULL, '10000000900', '1', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234572', 1, 1, '2007-06-06', 'KONYA', NULL, NULL,
     NULL, NULL, NULL, NULL, 42, 1, NULL, NULL, NULL, 42, NULL, NULL, 420, 2, 0, 0, '2025-09-10'),
    ('2503017307', '250000000007', 3, 101, 'FIRAT', 'HARÇSIZ', 1, NULL, '10000001068', '1', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234573', 1, 1, '2007-07-07', 'SAMSUN', NULL, NULL,
     NULL, NULL, NULL, NULL, 55, 1, NULL, NULL, NULL, 55, NULL, NULL, 415, 2, 150000, 0,
     '2025-09-10'),
    ('2503017308', '250000000008', 3, 101, 'GAMZE', 'GİDERSİZ', 2, NULL, '10000001136', '1', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234574', 1, 1, '2007-08-08', 'TRABZON', NULL, NULL,
     NULL, NULL, NULL, NULL, 61, 1, NULL, NULL, NULL, 61, NULL, NULL, 410, 2, 0, 5000,
     '2025-09-10'),
    ('2503017309', '250000000009', 3, 101, 'HALUK', 'YATAYSIZ', 1, NULL, '10000001204', '1', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234575', 1, 1, '2006-09-09', 'ANTALYA', NULL, NULL,
     NULL, NULL, NULL, NULL, 7, 1, NULL, NULL, NULL, 7, NULL, NULL, 405, 16, 0, 0, '2025-09-10'),
    ('2503017310', '250000000010', 3, 101, 'İPEK', 'YATAYLI', 2, NULL, '10000001372', '1', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '05321234576', 1, 1, '2006-10-10', 'KAYSERİ', NULL, NULL,
     NULL, NULL, NULL, NULL, 38, 1, NULL, NULL, NULL, 38, NULL, NULL, 400, 16, 0, 0,
     '2025-09-10'),
    ('2503017311', '250000000011', 3, 101, 'JALE', 'KISATEL', 2, NULL, '10000001440', '1', 1,
     NULL, NULL, 1, NULL, NULL, NULL, '0532123457', 1, 1, '2007-11-11', 'İSTANBUL', NULL, NULL,
     NULL, NULL, NULL, NULL, 34, 1, NULL, NULL, NULL, 34, NULL, NULL, 395, 2, 0, 0,
     '2025-09-10');

-- Statistics forms: everybody but 2503017306.
INSERT INTO ogrenciistatistik (ogrno)
SELECT ogrno FROM osym WHERE ogrno <> '2503017306';

-- 2503727302 paid tuition online; 2503737303 at the desk (no online payment). The rows with an
-- amount but an empty reference are not collected, as the bank's system writes them.
INSERT INTO banka.onlinebanka (ogrno, ucretturu, tutar, tahsilat_tutar, tahsilat_refno,
                               tahsilat_tarihi) VALUES
    ('2503727302', 'LO1', 2500.75, 2500.75, 'REF-0001', '2025-09-08 10:00'),
    ('2503737303', 'LV1', 2500.75, 2500.75, 'VZ-0002', '2025-09-08 11:00'),
    ('2503737303', 'LO1', 2500.75, 2500.75, '', '2025-09-08 11:30'),
    ('2503017307', 'LO1', 1500, NULL, NULL, NULL),
    ('2503017307', 'LO2', 1500, 1500, '', '2025-09-08 12:00'),
    ('2503017308', 'GG1', 50, 50, '', '2025-09-08 12:30');

-- A 16x16 JPEG placement photo of 2503017301.
INSERT INTO osymfotograf (ogrno, fotograf)
SELECT '2503017301', f.fotograf FROM fotograf f WHERE f.ogrno = '2003010001';

RESET ROLE;
