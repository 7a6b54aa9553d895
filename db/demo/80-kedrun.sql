-- Kedrun's demo: students whose identity numbers the web-service stub knows (see
-- kedrun/stub), their records at the national service, transcript sendings and notes,
-- military sendings and leaves, one of every kind Kedrun shows.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, sinif, ogrtip,
                      vatandaslikno, dogtar, dogumyeri, babaadi, anaadi, ilkod, ilcekod,
                      adres1, adresilkod) VALUES
    ('2103019001', 3, 101, 'KEREM', 'ÖZGÜR', 1, '2021-09-20', 3, 1, '38000000102', '2002-03-14', 'ANKARA', 'HÜSEYİN', 'GÜLŞEN', 6, 1, 'Eski Adres Sok. No: 1', 6),
    ('2237019002', 37, 371, 'ELİF', 'ÇAĞLAR', 2, '2022-09-18', 2, 1, '38000000270', '2003-11-02', 'İZMİR', 'ORHAN', 'SEVGİ', 35, 1, NULL, 35),
    ('2103019003', 3, 101, 'OĞUZ', 'ŞENER', 1, '2021-09-19', 4, 1, '38000000348', '2001-06-21', 'SİVAS', 'MURAT', 'AYTEN', 58, 1, NULL, 58),
    ('2137019004', 37, 371, 'TUNA', 'IŞIK', 1, '2021-09-17', 3, 1, '38000000416', '2002-09-09', 'BURSA', 'EMRE', 'NAZAN', 16, 1, NULL, 16),
    ('2103019005', 3, 101, 'BARIŞ', 'ÖZ', 1, '2022-09-16', 2, 1, '38000000584', '2003-01-30', 'ADANA', 'KEMAL', 'FİLİZ', 1, 1, NULL, 1),
    ('2103019006', 3, 101, 'DENİZ', 'KARTAL', 1, '2020-09-21', 4, 1, '38000000652', '2002-05-05', 'TRABZON', 'YUSUF', 'HACER', 61, 1, NULL, 61),
    ('2203019007', 3, 101, 'EMİNE', 'ALİYEVA', 2, '2022-09-22', 2, 1, '38000000720', '2002-12-12', 'BAKÜ', 'ELŞAN', 'LEYLA', NULL, NULL, NULL, NULL),
    ('2103019008', 3, 101, 'CAN', 'YURT', 1, '2021-09-20', 3, 1, '38000000898', '2000-02-01', 'KONYA', 'ALİ', 'ZEHRA', 42, 1, NULL, 42),
    ('2203019009', 3, 101, 'SELİN', 'AKSOY', 2, '2022-09-20', 2, 1, '38000000966', '2003-07-07', 'ADANA', 'KADİR', 'NERMİN', 1, 2, NULL, 1);

-- Records at the national service; the rejection of 2103019006 is shown by StudentDesk.
INSERT INTO belvokogr.kedrun (ogrno, tcno, birimid, aciklama) VALUES
    ('2103019001', '38000000102', '100101', 'Başarılı'),
    ('2237019002', '38000000270', '137001', 'Başarılı'),
    ('2103019003', '38000000348', '100101', 'Başarılı'),
    ('2137019004', '38000000416', '137001', 'Başarılı'),
    ('2103019006', '38000000652', '100101', 'Hata 17.4-HAZIRLIK_SINIFI_OKUDUMU alanı 4 ise SINIFI alanı 1 olmalıdır.'),
    ('2203019007', '38000000720', '100101', 'Başarılı');

-- Transcript sendings: accepted, refused, waiting, another text (shown as an error) and one
-- that begins with "Created" but goes on (neither). 2137019004 has none yet.
INSERT INTO dorx1.transogrenci (tckimlikno, ogrno, birimid, eklemetar, ygontar, aciklama) VALUES
    ('38000000102', '2103019001', '100101', '2023-10-02 10:15:00', '05.10.2023', 'Created'),
    ('38000000270', '2237019002', '137001', '2023-11-14 09:30:00', '14.11.2023', ' HATA 17.1 Öğrencinin not bilgileri eksik gönderildi'),
    ('38000000348', '2103019003', '100101', '2024-02-01 14:00:00', NULL, NULL),
    ('38000000652', '2103019006', '100101', '2024-03-11 11:45:00', '11.03.2024', 'Kuyrukta bekliyor'),
    ('38000000720', '2203019007', '100101', '2024-04-22 16:20:00', '22.04.2024', 'Created - güncelleme bekliyor');

INSERT INTO dorx1.transaciklama (ogrno, aciklama, aciklamaeng, kullanici, tarih) VALUES
    ('2237019002', 'Öğrenci 2023-2024 güz döneminde izinli sayılmıştır.',
     'The student was on leave in the 2023-2024 fall term.', 'YONETICI', '2024-01-08 10:00:00');

INSERT INTO dorx1.askerlik_red_nedenleri (neden_no, neden_aciklama) VALUES
    (1, 'Öğrenim süresi aşılmış'),
    (2, 'Kayıt dondurma süresi dolmuş'),
    (3, 'Kimlik bilgileri uyuşmuyor'),
    (4, 'Yaş sınırı aşılmış');

-- Military sendings: two answered ones of 2103019001 and one of 2103019003 today (which
-- locks his tab until tomorrow).
INSERT INTO taskerlik (ogrno, teklif_turu, sonuc_aciklama, gonderildi_tarihi, imzalayan_adsoyad,
                       sorgu_sonuc_aciklama, erteleme_baslangic_tarihi, erteleme_bitis_tarihi,
                       celp_donemi, red_nedeni, neden, azami_sure_unsuru, kullanici) VALUES
    ('2103019001', 'I', 'Reddedildi', '2022-11-03 10:12:00', 'Sistem Yöneticisi',
     'İptal reddedildi', NULL, NULL, NULL, 3, 1, -1, 'YONETICI'),
    ('2103019001', 'E', 'Erteleme Kabul Edildi', '2023-10-10 09:40:00', 'Sistem Yöneticisi',
     'Ertelendi', '10.10.2023', '31.12.2026', '2027 / 1. Celp', NULL, 0, -1, 'YONETICI'),
    ('2103019003', 'E', 'ASAL''a gönderilmek üzere kaydedildi.', localtimestamp(0), 'Demo Memur',
     NULL, NULL, NULL, NULL, NULL, 2, 0, 'MEMUR1');

-- Leaves: 2023 term 1 (listed), 2023 term 2 and 2024 term 1 (not listed).
INSERT INTO tizin (ogrno, adi, soyadi, tcno, eklemetarihi, kullanici, ipadres, baslamatarihi,
                   bitistarihi, aciklama, yil, donem) VALUES
    ('2237019002', 'ELİF', 'ÇAĞLAR', '38000000270', '2023-10-01 09:00:00', 'YONETICI', '10.1.4.21', '2023-10-02', '2023-10-20', 'Sağlık raporu', '2023', '1'),
    ('2237019002', 'ELİF', 'ÇAĞLAR', '38000000270', '2024-03-01 09:00:00', 'YONETICI', '10.1.4.21', '2024-03-04', '2024-03-15', 'Aile ziyareti', '2023', '2'),
    ('2237019002', 'ELİF', 'ÇAĞLAR', '38000000270', '2024-10-30 09:00:00', 'YONETICI', '10.1.4.21', '2024-11-04', '2024-11-29', 'Değişim programı', '2024', '1'),
    ('2137019004', 'TUNA', 'IŞIK', '38000000416', '2023-11-20 13:00:00', 'MEMUR2', '10.1.4.33', '2023-11-27', '2023-12-08', 'Spor müsabakası', '2023', '1');

-- A lateral-transfer origin already recorded for 2103019003.
INSERT INTO dorx1.yatay_gelisler (ogrno, adi, soyad, vatandaslikno, geldigi_universite,
                                  geldigi_fakulte, geldigi_bolum, geldigi_birim_id,
                                  gel_uni_kay_tar, tip, kayit_eden_kullanici, tarih) VALUES
    ('2103019003', 'OĞUZ', 'ŞENER', '38000000348', 'Doğu Yaylası Üniversitesi',
     'İktisadi ve İdari Bilimler Fakültesi', 'İktisat', '511230', '2019-09-15', '1', 'YONETICI',
     '2021-09-19');

RESET ROLE;
