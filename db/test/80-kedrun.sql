-- Kedrun's test fixture (see README.md, "Kedrun"): students whose identity numbers the
-- web-service stub knows, their national-service records, transcript and leave rows.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO fakulte (fakno, fakadi, name, adres, tipno) VALUES
    (37, 'Fen-Edebiyat Fakültesi', 'Faculty of Arts and Sciences', 'Kampüs Yerleşkesi', 1)
ON CONFLICT DO NOTHING;
INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure,
                   notharf, hrftip, baraj) VALUES
    (371, 37, 1, 'Matematik', 'Mathematics', 'Prof. Dr. Orhan BULUT', 4, 1, 1, 60)
ON CONFLICT DO NOTHING;

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, sinif, ogrtip,
                      vatandaslikno, dogtar, dogumyeri, babaadi, anaadi, ilkod, ilcekod) VALUES
    ('2103019101', 3, 101, 'KEREM', 'ÖZGÜR', 1, '2021-09-20', 3, 1, '38000000102', '2002-03-14', 'ANKARA', 'HÜSEYİN', 'GÜLŞEN', 6, 1),
    ('2237019102', 37, 371, 'ELİF', 'ÇAĞLAR', 2, '2022-09-18', 2, 1, '38000000270', '2003-11-02', 'İZMİR', 'ORHAN', 'SEVGİ', 35, 1),
    ('2137019103', 37, 371, 'TUNA', 'IŞIK', 1, '2021-09-17', 3, 1, '38000000416', '2002-09-09', 'BURSA', 'EMRE', 'NAZAN', 16, 1),
    ('2103019104', 3, 101, 'BARIŞ', 'ÖZ', 1, '2022-09-16', 2, 1, '38000000584', '2003-01-30', 'ADANA', 'KEMAL', 'FİLİZ', 1, 1);

INSERT INTO belvokogr.kedrun (ogrno, tcno, birimid, aciklama) VALUES
    ('2103019101', '38000000102', '100101', 'Başarılı'),
    ('2237019102', '38000000270', '137001', 'Başarılı'),
    ('2137019103', '38000000416', '137001', 'Başarılı');

INSERT INTO dorx1.transogrenci (tckimlikno, ogrno, birimid, eklemetar, ygontar, aciklama) VALUES
    ('38000000102', '2103019101', '100101', '2023-10-02 10:15:00', '05.10.2023', 'Created'),
    ('38000000270', '2237019102', '137001', '2023-11-14 09:30:00', '14.11.2023', ' HATA 12 Not bilgisi eksik');

INSERT INTO dorx1.transaciklama (ogrno, aciklama, aciklamaeng, kullanici, tarih) VALUES
    ('2237019102', 'İzinli sayılmıştır.', 'On leave.', 'TYONETICI', '2024-01-08 10:00:00');

INSERT INTO dorx1.askerlik_red_nedenleri (neden_no, neden_aciklama) VALUES
    (3, 'Kimlik bilgileri uyuşmuyor');

INSERT INTO taskerlik (ogrno, teklif_turu, sonuc_aciklama, gonderildi_tarihi, imzalayan_adsoyad,
                       sorgu_sonuc_aciklama, red_nedeni, neden, azami_sure_unsuru, kullanici) VALUES
    ('2103019101', 'ı', 'Reddedildi', '2023-05-03 10:12:00', 'Test Yönetici', 'İptal reddedildi',
     3, 1, -1, 'TYONETICI');

INSERT INTO tizin (ogrno, adi, soyadi, tcno, eklemetarihi, kullanici, ipadres, baslamatarihi,
                   bitistarihi, aciklama, yil, donem) VALUES
    ('2237019102', 'ELİF', 'ÇAĞLAR', '38000000270', '2023-10-01 09:00:00', 'TYONETICI', NULL, '2023-10-02', '2023-10-20', 'Sağlık raporu', '2023', '1'),
    ('2237019102', 'ELİF', 'ÇAĞLAR', '38000000270', '2024-03-01 09:00:00', 'TYONETICI', NULL, '2024-03-04', '2024-03-15', 'Aile ziyareti', '2023', '2');

RESET ROLE;
